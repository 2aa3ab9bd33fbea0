#include "gui/simulation/PDUInfoForm.h"

#include "gui/simulation/SimulationWidgets.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

using SimulationWidgets::setColour;

template <class T> T* make(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFocusPolicy(Qt::StrongFocus);
    return widget;
}

QLabel* layerBox(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    setColour(label, QPalette::WindowText, QColor(200, 200, 200));
    setColour(label, QPalette::Window, QColor(255, 255, 255));
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setLineWidth(1);
    label->setMargin(1);
    label->setTextFormat(Qt::RichText);
    label->setFont(parent->font());
    return label;
}

QLabel* columnHead(QWidget* parent, const char* name)
{
    auto* label = make<QLabel>(parent, name);
    setColour(label, QPalette::Window, QColor(232, 232, 232));
    return label;
}

void raisedPanel(QFrame* frame)
{
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
}

QVBoxLayout* groupColumn(QGroupBox* box)
{
    auto* column = new QVBoxLayout(box);
    column->setSpacing(6);
    column->setContentsMargins(11, 11, 11, 11);
    auto* inner = new QVBoxLayout();
    inner->setAlignment(Qt::AlignTop);
    column->addLayout(inner);
    return inner;
}

} // namespace

CBasePDUInfo::CBasePDUInfo(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBasePDUInfo") : name);
    setMinimumSize(350, 0);
    CBasePDUInfoLayout = new QVBoxLayout(this);
    CBasePDUInfoLayout->setObjectName(QStringLiteral("CBasePDUInfoLayout"));
    CBasePDUInfoLayout->setContentsMargins(0, 0, 0, 0);
    CBasePDUInfoLayout->setSpacing(0);

    m_PDUInfoTabWidget = make<QTabWidget>(this, "m_PDUInfoTabWidget");
    m_PDUInfoTabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setColour(m_PDUInfoTabWidget, QPalette::Window, QColor(248, 248, 248));
    QFont verdana = m_PDUInfoTabWidget->font();
    verdana.setFamily(QStringLiteral("Verdana"));
    m_PDUInfoTabWidget->setFont(verdana);
    CBasePDUInfoLayout->addWidget(m_PDUInfoTabWidget);

    m_osiModelPage = new QWidget(m_PDUInfoTabWidget);
    m_osiModelPage->setObjectName(QStringLiteral("m_osiModelPage"));
    m_osiModelPage->setFont(verdana);
    m_osiModelPageLayout = new QVBoxLayout(m_osiModelPage);
    m_osiModelPageLayout->setObjectName(QStringLiteral("m_osiModelPageLayout"));
    m_osiModelPageLayout->setContentsMargins(11, 11, 11, 11);
    m_osiModelPageLayout->setSpacing(6);
    QWidget* page = m_osiModelPage;
    m_headerInfo = make<QLabel>(page, "m_headerInfo");
    m_headerInfo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    raisedPanel(m_headerInfo);
    m_headerInfo->setMargin(1);
    m_outArrowLabel = make<QLabel>(page, "m_outArrowLabel");
    m_outLayer3 = layerBox(page, "m_outLayer3");
    textLabel1_2 = columnHead(page, "textLabel1_2");
    m_inLayer3 = layerBox(page, "m_inLayer3");
    m_inLayer1 = layerBox(page, "m_inLayer1");
    m_acrossArrowLabel = make<QLabel>(page, "m_acrossArrowLabel");
    m_acrossArrowLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_outLayer2 = layerBox(page, "m_outLayer2");
    m_outLayer1 = layerBox(page, "m_outLayer1");
    m_inLayer2 = layerBox(page, "m_inLayer2");
    textLabel1 = columnHead(page, "textLabel1");
    m_outLayer7 = layerBox(page, "m_outLayer7");
    m_outLayer6 = layerBox(page, "m_outLayer6");
    m_outLayer5 = layerBox(page, "m_outLayer5");
    m_inArrowLabel = make<QLabel>(page, "m_inArrowLabel");
    m_inLayer7 = layerBox(page, "m_inLayer7");
    m_inLayer5 = layerBox(page, "m_inLayer5");
    m_inLayer6 = layerBox(page, "m_inLayer6");
    m_inLayer4 = layerBox(page, "m_inLayer4");
    m_outLayer4 = layerBox(page, "m_outLayer4");

    m_layersLayout = new QGridLayout();
    m_layersLayout->setObjectName(QStringLiteral("m_layersLayout"));
    m_layersLayout->setContentsMargins(0, 0, 0, 0);
    m_layersLayout->setSpacing(0);
    m_layersLayout->addWidget(textLabel1, 0, 0);
    m_layersLayout->addWidget(textLabel1_2, 0, 4);
    QLabel* in[] = { m_inLayer1, m_inLayer2, m_inLayer3, m_inLayer4, m_inLayer5, m_inLayer6, m_inLayer7 };
    QLabel* out[] = { m_outLayer1, m_outLayer2, m_outLayer3, m_outLayer4, m_outLayer5, m_outLayer6, m_outLayer7 };
    for (int layer = 1; layer <= 7; ++layer) {
        m_layersLayout->addWidget(in[layer - 1], 8 - layer, 0);
        m_layersLayout->addWidget(out[layer - 1], 8 - layer, 4);
    }
    m_layersLayout->addItem(new QSpacerItem(10, 16, QSizePolicy::Fixed, QSizePolicy::Minimum), 4, 1);
    m_layersLayout->addWidget(m_acrossArrowLabel, 4, 2);
    m_layersLayout->addItem(new QSpacerItem(10, 16, QSizePolicy::Fixed, QSizePolicy::Minimum), 4, 3);
    layout4 = new QHBoxLayout();
    layout4->setObjectName(QStringLiteral("layout4"));
    layout4->setContentsMargins(0, 0, 0, 0);
    layout4->setSpacing(6);
    layout4->addItem(new QSpacerItem(46, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout4->addWidget(m_inArrowLabel);
    layout4->addItem(new QSpacerItem(46, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_layersLayout->addLayout(layout4, 8, 0);
    layout5 = new QHBoxLayout();
    layout5->setObjectName(QStringLiteral("layout5"));
    layout5->setContentsMargins(0, 0, 0, 0);
    layout5->setSpacing(6);
    layout5->addItem(new QSpacerItem(46, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout5->addWidget(m_outArrowLabel);
    layout5->addItem(new QSpacerItem(46, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_layersLayout->addLayout(layout5, 8, 4);

    m_challengeWS = make<QFrame>(page, "m_challengeWS");
    raisedPanel(m_challengeWS);
    m_challengeWSLayout = new QVBoxLayout(m_challengeWS);
    m_challengeWSLayout->setObjectName(QStringLiteral("m_challengeWSLayout"));
    m_challengeWSLayout->setContentsMargins(0, 0, 0, 0);
    m_challengeWSLayout->setSpacing(0);
    m_challengeBtnGroup = make<QGroupBox>(m_challengeWS, "m_challengeBtnGroup");
    m_challengeBtnGroup->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    setColour(m_challengeBtnGroup, QPalette::Window, QColor(255, 255, 255));
    m_challengeBtnGroup->setFlat(true);
    m_challengeWSLayout->addWidget(m_challengeBtnGroup);
    QVBoxLayout* question = groupColumn(m_challengeBtnGroup);
    m_challengeButtons = new QButtonGroup(m_challengeBtnGroup);
    m_questionLbl = make<QLabel>(m_challengeBtnGroup, "m_questionLbl");
    m_questionLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_questionLbl->setWordWrap(true);
    question->addWidget(m_questionLbl);
    m_deencapRB = make<QRadioButton>(m_challengeBtnGroup, "m_deencapRB");
    m_encapRB = make<QRadioButton>(m_challengeBtnGroup, "m_encapRB");
    m_processRB = make<QRadioButton>(m_challengeBtnGroup, "m_processRB");
    m_acceptRB = make<QRadioButton>(m_challengeBtnGroup, "m_acceptRB");
    m_queueRB = make<QRadioButton>(m_challengeBtnGroup, "m_queueRB");
    m_dropRB = make<QRadioButton>(m_challengeBtnGroup, "m_dropRB");
    m_forwardRB = make<QRadioButton>(m_challengeBtnGroup, "m_forwardRB");
    int id = 0;
    for (QRadioButton* answer : { m_deencapRB, m_encapRB, m_processRB, m_acceptRB, m_queueRB, m_dropRB, m_forwardRB }) {
        m_challengeButtons->addButton(answer, id++);
        question->addWidget(answer);
    }
    m_OSIExplanationText = make<QTextBrowser>(page, "m_OSIExplanationText");
    m_OSIExplanationText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    m_OSIExplanationText->setMinimumSize(0, 30);
    setColour(m_OSIExplanationText, QPalette::Base, QColor(255, 255, 255));
    raisedPanel(m_OSIExplanationText);
    m_OSIExplanationText->setLineWidth(1);
    m_explanationLayout = new QHBoxLayout();
    m_explanationLayout->setObjectName(QStringLiteral("m_explanationLayout"));
    m_explanationLayout->setContentsMargins(0, 0, 0, 0);
    m_explanationLayout->setSpacing(6);
    m_explanationLayout->addWidget(m_challengeWS);
    m_explanationLayout->addWidget(m_OSIExplanationText);

    m_navigationFrame = make<QFrame>(page, "m_navigationFrame");
    m_navigationFrame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    raisedPanel(m_navigationFrame);
    m_navigationFrameLayout = new QHBoxLayout(m_navigationFrame);
    m_navigationFrameLayout->setObjectName(QStringLiteral("m_navigationFrameLayout"));
    m_navigationFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_navigationFrameLayout->setSpacing(4);
    m_challengeBtn = make<QPushButton>(m_navigationFrame, "m_challengeBtn");
    m_challengeBtn->setCheckable(true);
    m_hintBtn = make<QPushButton>(m_navigationFrame, "m_hintBtn");
    m_hintBtn->setCheckable(true);
    m_hintBtn->setFlat(false);
    m_hintBtn->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_hintBtn->setMinimumSize(30, 0);
    m_backButton = make<QPushButton>(m_navigationFrame, "m_backButton");
    m_backButton->setMinimumSize(120, 0);
    m_nextButton = make<QPushButton>(m_navigationFrame, "m_nextButton");
    m_nextButton->setMinimumSize(120, 0);
    m_navigationFrameLayout->addWidget(m_challengeBtn);
    m_navigationFrameLayout->addWidget(m_hintBtn);
    m_navigationFrameLayout->addItem(new QSpacerItem(65, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_navigationFrameLayout->addWidget(m_backButton);
    m_navigationFrameLayout->addWidget(m_nextButton);

    m_osiModelPageLayout->addWidget(m_headerInfo);
    m_osiModelPageLayout->addLayout(m_layersLayout);
    m_osiModelPageLayout->addLayout(m_explanationLayout);
    m_osiModelPageLayout->addWidget(m_navigationFrame);
    m_osiModelPageLayout->addItem(new QSpacerItem(30, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_PDUInfoTabWidget->addTab(m_osiModelPage, QString());

    m_InPDUDetailsPage = new QWidget(m_PDUInfoTabWidget);
    m_InPDUDetailsPage->setObjectName(QStringLiteral("m_InPDUDetailsPage"));
    m_InPDUDetailsPageLayout = new QVBoxLayout(m_InPDUDetailsPage);
    m_InPDUDetailsPageLayout->setObjectName(QStringLiteral("m_InPDUDetailsPageLayout"));
    m_InPDUDetailsPageLayout->setContentsMargins(11, 11, 11, 11);
    m_InPDUDetailsPageLayout->setSpacing(6);
    m_InPDUGroupBox = new QGroupBox(m_InPDUDetailsPage);
    m_InPDUGroupBox->setObjectName(QStringLiteral("m_InPDUGroupBox"));
    m_inGroupLayout = groupColumn(m_InPDUGroupBox);
    m_PDUPlaceHolder = new QTextEdit(m_InPDUGroupBox);
    m_PDUPlaceHolder->setObjectName(QStringLiteral("m_PDUPlaceHolder"));
    m_inGroupLayout->addWidget(m_PDUPlaceHolder);
    m_InPDUDetailsPageLayout->addWidget(m_InPDUGroupBox);
    m_PDUInfoTabWidget->addTab(m_InPDUDetailsPage, QString());

    m_OutPDUDetailsPage = new QWidget(m_PDUInfoTabWidget);
    m_OutPDUDetailsPage->setObjectName(QStringLiteral("m_OutPDUDetailsPage"));
    m_OutPDUDetailsPageLayout = new QHBoxLayout(m_OutPDUDetailsPage);
    m_OutPDUDetailsPageLayout->setObjectName(QStringLiteral("m_OutPDUDetailsPageLayout"));
    m_OutPDUDetailsPageLayout->setContentsMargins(11, 11, 11, 11);
    m_OutPDUDetailsPageLayout->setSpacing(6);
    m_OutPDUGroupBox = new QGroupBox(m_OutPDUDetailsPage);
    m_OutPDUGroupBox->setObjectName(QStringLiteral("m_OutPDUGroupBox"));
    m_outGroupLayout = groupColumn(m_OutPDUGroupBox);
    m_outPDUPlaceHolder = new QTextEdit(m_OutPDUGroupBox);
    m_outPDUPlaceHolder->setObjectName(QStringLiteral("m_outPDUPlaceHolder"));
    m_outGroupLayout->addWidget(m_outPDUPlaceHolder);
    m_OutPDUDetailsPageLayout->addWidget(m_OutPDUGroupBox);
    m_PDUInfoTabWidget->addTab(m_OutPDUDetailsPage, QString());

    CBasePDUInfo::languageChange();
    resize(QSize(583, 570).expandedTo(minimumSizeHint()));
    setAttribute(Qt::WA_WState_Polished, false);
}

void CBasePDUInfo::languageChange()
{
    setWindowTitle(tr("PDU Info Base Dialog"));
    m_headerInfo->setText(tr("At Device:\nSource:\nDestination:"));
    m_outArrowLabel->setText(tr("down arrow"));
    m_outLayer3->setText(tr("Layer3"));
    textLabel1_2->setText(tr("<b>Out Layers</b>"));
    m_inLayer3->setText(tr("Layer3"));
    m_inLayer1->setText(tr("Layer1"));
    m_acrossArrowLabel->setText(tr("->"));
    m_outLayer2->setText(tr("Layer2"));
    m_outLayer1->setText(tr("Layer1"));
    m_inLayer2->setText(tr("Layer2"));
    textLabel1->setText(tr("<b>In Layers</b>"));
    m_outLayer7->setText(tr("Layer7"));
    m_outLayer6->setText(tr("Layer6"));
    m_outLayer5->setText(tr("Layer5"));
    m_inArrowLabel->setText(tr("up arrow"));
    m_inLayer7->setText(tr("Layer7"));
    m_inLayer5->setText(tr("Layer5"));
    m_inLayer6->setText(tr("Layer6"));
    m_inLayer4->setText(tr("Layer4"));
    m_outLayer4->setText(tr("Layer4"));
    m_challengeBtnGroup->setTitle(tr("Challenge Question:"));
    m_questionLbl->setText(tr("What is the device decision in this layer?"));
    const std::pair<QRadioButton*, const char*> answers[] = { { m_deencapRB, "De-encapsulate" },
        { m_encapRB, "Encapsulate" }, { m_processRB, "Transfer" }, { m_acceptRB, "Accept" }, { m_queueRB, "Queue" },
        { m_dropRB, "Drop" }, { m_forwardRB, "Transmit" } };
    for (const auto& [answer, text] : answers) {
        answer->setText(tr(text));
        answer->setToolTip(QString());
    }
    m_OSIExplanationText->setText(tr("PDU INFO"));
    m_challengeBtn->setText(tr("Challenge Me"));
    m_hintBtn->setText(tr("Hint"));
    m_backButton->setText(tr("<< Previous Layer"));
    m_nextButton->setText(tr("Next Layer >>"));
    m_nextButton->setToolTip(QString());
    m_PDUInfoTabWidget->setTabText(m_PDUInfoTabWidget->indexOf(m_osiModelPage), tr("OSI Model"));
    m_InPDUGroupBox->setTitle(tr("PDU Formats"));
    m_PDUInfoTabWidget->setTabText(m_PDUInfoTabWidget->indexOf(m_InPDUDetailsPage), tr("Inbound PDU Details"));
    m_OutPDUGroupBox->setTitle(tr("PDU Formats"));
    m_PDUInfoTabWidget->setTabText(m_PDUInfoTabWidget->indexOf(m_OutPDUDetailsPage), tr("Outbound PDU Details"));
}
