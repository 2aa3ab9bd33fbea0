#include "gui/simulation/PDUInfo.h"

#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/DeviceBase.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/PortBase.h"
#include "engine/core/Scenario.h"
#include "engine/core/UserTraffic.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/simulation/SimulationArt.h"
#include "gui/simulation/SimulationWidgets.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kCoverName = "pageCover";

void setBackground(QWidget* widget, const QColor& colour)
{
    SimulationWidgets::setColour(widget, QPalette::Window, colour);
}

} // namespace

CPDUInfo::CPDUInfo(QWidget* parent, Traffic::CFrameInstance* frame, const QString& name, Qt::WindowFlags flags)
    : CBasePDUInfo(parent, name.isEmpty() ? QStringLiteral("CPDUInfo") : name, flags)
{
    m_scenario = SimulationWidgets::currentScenarioName();
    setupChallenge();
    if (frame) {
        if (parent) {
            const Device::CDeviceBase* device = frame->getDevice();
            parent->setWindowTitle(tr("PDU Information at Device: %1").arg(device ? device->getName() : QString()));
        }
        if (frame->getInboundPdu())
            m_inboundCopy.reset(frame->getInboundPdu()->clone());
        if (frame->getOutboundPdu())
            m_outboundCopy.reset(frame->getOutboundPdu()->clone());
        if (const Port::CPortBase* port = frame->getPort())
            m_portName = QString::fromStdString(port->getName());
        for (int i = 0; i < frame->getOutgoingPortCount(); ++i) {
            if (const Port::CPortBase* port = frame->getOutgoingPortAt(i))
                m_outgoingPortNames.push_back(QString::fromStdString(port->getName()));
        }
        for (int i = 0; i < frame->getDecisionCount(); ++i) {
            const Traffic::CDecision* decision = frame->getDecisionAt(i);
            const Traffic::CFlowChartNode* node = decision ? decision->getNode() : nullptr;
            if (node)
                m_steps.push_back({ node->getLayer(), node->getDirection(), decision->getText() });
        }
        m_transmitted = frame->isForwarded();
        m_accepted = frame->isAccepted();
        m_buffered = frame->isBuffered();
        m_dropped = frame->isDropped();
    }

    QLabel* in[] = { m_inLayer1, m_inLayer2, m_inLayer3, m_inLayer4, m_inLayer5, m_inLayer6, m_inLayer7 };
    QLabel* out[] = { m_outLayer1, m_outLayer2, m_outLayer3, m_outLayer4, m_outLayer5, m_outLayer6, m_outLayer7 };
    for (int layer = 1; layer <= 7; ++layer) {
        for (QLabel* label : { in[layer - 1], out[layer - 1] }) {
            CLayerInfo& info = m_layers[label];
            info.label = label;
            info.prefix = tr("Layer %1: ").arg(layer);
        }
    }
    for (QLabel* label : in)
        m_sequence.push_back(label);
    for (int layer = 7; layer >= 1; --layer)
        m_sequence.push_back(out[layer - 1]);

    m_inScroll = detailsBox(m_InPDUGroupBox, m_PDUPlaceHolder, m_inGroupLayout, &m_inBox);
    m_outScroll = detailsBox(m_OutPDUGroupBox, m_outPDUPlaceHolder, m_outGroupLayout, &m_outBox);
    connect(m_backButton, &QPushButton::clicked, this, &CPDUInfo::prevLayer);
    connect(m_nextButton, &QPushButton::clicked, this, &CPDUInfo::nextLayer);
    connect(m_challengeBtn, &QPushButton::toggled, this, &CPDUInfo::setChallengeMode);
    connect(m_hintBtn, &QPushButton::toggled, this, &CPDUInfo::m_hintBtn_toggled);
    writeHeading(frame);
    if (!m_inboundCopy)
        m_PDUInfoTabWidget->removeTab(m_PDUInfoTabWidget->indexOf(m_InPDUDetailsPage));
    if (!m_outboundCopy)
        m_PDUInfoTabWidget->removeTab(m_PDUInfoTabWidget->indexOf(m_OutPDUDetailsPage));
    placeDecisions();
    for (QLabel* label : m_sequence)
        label->setWordWrap(true);
    for (QLabel* label : m_sequence) {
        if (m_layers[label].active) {
            gotoLayer(label);
            break;
        }
    }
    setChallengeMode(COptions::instance().isChallengeMode());
    placeChallengeGroup();
    if (parent)
        parent->resize(sizeHint());
    connect(m_PDUInfoTabWidget, &QTabWidget::currentChanged, this,
        [this](int index) { m_PDUInfoTabWidget_currentChanged(m_PDUInfoTabWidget->widget(index)); });
    if (isPageLocked(m_osiModelPage, false))
        cover(m_osiModelPage);
    if (m_outboundCopy && isPageLocked(m_OutPDUDetailsPage, false))
        cover(m_OutPDUDetailsPage);
    if (m_inboundCopy && isPageLocked(m_InPDUDetailsPage, false))
        cover(m_InPDUDetailsPage);
}

CPDUInfo::~CPDUInfo() = default;

void CPDUInfo::languageChange()
{
    setWindowTitle(tr("PDU Info Dialog"));
}

const CPDUInfo::CLayerInfo* CPDUInfo::layerInfo(QLabel* label) const
{
    const auto found = m_layers.find(label);
    return found == m_layers.end() ? nullptr : &found->second;
}

QScrollArea* CPDUInfo::detailsBox(QGroupBox* group, QTextEdit* placeHolder, QVBoxLayout* layout, QWidget** box)
{
    auto* scroll = new QScrollArea(group);
    setBackground(scroll->viewport(), Qt::white);
    setBackground(group, Qt::white);
    *box = new QWidget();
    setBackground(*box, Qt::white);
    auto* column = new QVBoxLayout(*box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setAlignment(Qt::AlignTop);
    scroll->setWidget(*box);
    scroll->setWidgetResizable(true);
    placeHolder->hide();
    delete layout->replaceWidget(placeHolder, scroll);
    return scroll;
}

void CPDUInfo::writeHeading(Traffic::CFrameInstance* frame)
{
    const Device::CDeviceBase* device = frame ? frame->getDevice() : nullptr;
    const Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
    const Device::CDeviceBase* source = traffic ? traffic->getSourceDevice() : nullptr;
    const Device::CDeviceBase* destination = traffic ? traffic->getDestinationDevice() : nullptr;
    QString destinationText = destination ? destination->getName() : QString();
    if (!destination && traffic)
        destinationText = traffic->getDestinationText();
    m_headerInfo->setText(tr("At Device: %1\nSource: %2\nDestination: %3")
                              .arg(device ? device->getName() : QString(), source ? source->getName() : QString(),
                                  destinationText));
}

void CPDUInfo::placeDecisions()
{
    QLabel* in[] = { m_inLayer1, m_inLayer2, m_inLayer3, m_inLayer4, m_inLayer5, m_inLayer6, m_inLayer7 };
    QLabel* out[] = { m_outLayer1, m_outLayer2, m_outLayer3, m_outLayer4, m_outLayer5, m_outLayer6, m_outLayer7 };
    for (const CStep& step : m_steps) {
        if (step.layer < 1 || step.layer > 7)
            continue;
        QLabel* label = step.inbound ? in[step.layer - 1] : out[step.layer - 1];
        CLayerInfo& info = m_layers[label];
        info.decisions.push_back(step.text);
        if (!info.active) {
            setLayerText(info);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
            label->installEventFilter(this);
            info.active = true;
        }
    }
    m_inArrowLabel->setPixmap(SimulationArt::upArrow());
    m_outArrowLabel->setPixmap(SimulationArt::downArrow());
    m_acrossArrowLabel->setPixmap(SimulationArt::acrossArrow());
    arrangeArrows();
}

void CPDUInfo::setLayerText(CLayerInfo& info)
{
    if (info.label == m_inLayer1) {
        info.text = tr("Layer 1: Port %1").arg(m_portName);
    } else if (info.label == m_outLayer1) {
        info.text = tr("Layer 1: Port(s): ");
        for (const QString& port : m_outgoingPortNames)
            info.text += port + QLatin1Char(' ');
    } else {
        info.text = info.prefix + QLatin1Char('\n');
        for (int i = 0; i < info.summaries.size(); ++i)
            info.text += QStringLiteral("\n%1\n%2").arg(info.headerNames.value(i), info.summaries[i]);
    }
    info.label->setText(info.text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

void CPDUInfo::arrangeArrows()
{
    m_acrossArrowLabel->hide();
    m_inArrowLabel->hide();
    m_outArrowLabel->hide();
    if (m_challengeMode)
        return;
    m_layersLayout->removeWidget(m_acrossArrowLabel);
    auto active = [this](QLabel* label) { return m_layers[label].active; };
    if (m_inboundCopy) {
        if (active(m_inLayer1))
            m_inArrowLabel->show();
        if (m_outboundCopy) {
            int row = 0;
            if (active(m_inLayer7) && active(m_outLayer7))
                row = 1;
            else if (active(m_inLayer4))
                row = 4;
            else if (active(m_inLayer3))
                row = 5;
            else if (active(m_inLayer2))
                row = 6;
            else if (active(m_inLayer1))
                row = 7;
            if (row > 0) {
                m_layersLayout->addWidget(m_acrossArrowLabel, row, 2);
                m_acrossArrowLabel->show();
            }
        }
    }
    if (m_transmitted)
        m_outArrowLabel->show();
}

void CPDUInfo::explain(QLabel* label)
{
    const CLayerInfo& info = m_layers[label];
    QString text;
    for (int i = 0; i < info.decisions.size(); ++i)
        text += QString::number(i + 1) + QStringLiteral(". ") + info.decisions[i] + QLatin1Char('\n');
    m_OSIExplanationText->setPlainText(text);
}

void CPDUInfo::highlight(QLabel* label)
{
    if (!label)
        return;
    for (QLabel* each : m_sequence)
        setBackground(each, each == label ? QColor(255, 255, 200) : QColor(255, 255, 255));
}

void CPDUInfo::gotoLayer(QLabel* label)
{
    if (!label || !m_layers.count(label))
        return;
    m_currentLabel = label;
    highlight(label);
    explain(label);
}

void CPDUInfo::nextLayer()
{
    if (m_challengeMode) {
        judgeAnswer();
        return;
    }
    const auto at = std::find(m_sequence.begin(), m_sequence.end(), m_currentLabel);
    if (at == m_sequence.end())
        return;
    for (auto next = at + 1; next != m_sequence.end(); ++next) {
        if (m_layers[*next].active) {
            gotoLayer(*next);
            return;
        }
    }
}

void CPDUInfo::prevLayer()
{
    const auto at = std::find(m_sequence.begin(), m_sequence.end(), m_currentLabel);
    if (at == m_sequence.end())
        return;
    for (auto previous = at; previous != m_sequence.begin();) {
        --previous;
        if (m_layers[*previous].active) {
            m_currentLabel = *previous;
            break;
        }
    }
    gotoLayer(m_currentLabel);
    if (m_challengeMode)
        showChoices(m_currentLabel);
}

bool CPDUInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* label = qobject_cast<QLabel*>(watched)) {
        if (event->type() == QEvent::MouseButtonPress) {
            gotoLayer(label);
            return true;
        }
        return false;
    }
    return CBasePDUInfo::eventFilter(watched, event);
}

bool CPDUInfo::isPageLocked(QWidget* page, bool withMessage) const
{
    const QString quiet = withMessage ? QString() : messageSuppressionToken();
    QString all;
    QString one;
    if (page == m_osiModelPage) {
        all = QStringLiteral("Open All OSI PDU Info");
        one = QStringLiteral("Open OSI PDU Info");
    } else if (page == m_InPDUDetailsPage) {
        all = QStringLiteral("Open All InBound PDU Info");
        one = QStringLiteral("Open InBound PDU Info");
    } else if (page == m_OutPDUDetailsPage) {
        all = QStringLiteral("Open All OutBound PDU Info");
        one = QStringLiteral("Open OutBound PDU Info");
    } else {
        return false;
    }
    return isInterfaceLocked(all + quiet) || isInterfaceLocked(one + quiet, m_scenario);
}

void CPDUInfo::cover(QWidget* page)
{
    auto* blind = new QWidget(page);
    blind->setObjectName(QString::fromLatin1(kCoverName));
    setBackground(blind, palette().color(QPalette::Window));
    blind->setGeometry(0, 0, 2000, 2000);
    blind->show();
    blind->raise();
}

QList<QWidget*> CPDUInfo::pageCovers() const
{
    return findChildren<QWidget*>(QString::fromLatin1(kCoverName));
}

void CPDUInfo::m_PDUInfoTabWidget_currentChanged(QWidget* page)
{
    if (!page || !isPageLocked(page, true))
        return;
    auto showPage = [this](QWidget* target) { m_PDUInfoTabWidget->setCurrentWidget(target); };
    const bool inFree = m_inboundCopy && !isPageLocked(m_InPDUDetailsPage, false);
    const bool outFree = m_outboundCopy && !isPageLocked(m_OutPDUDetailsPage, false);
    const bool osiFree = !isPageLocked(m_osiModelPage, false);
    if (page == m_osiModelPage) {
        if (inFree)
            showPage(m_InPDUDetailsPage);
        else if (outFree)
            showPage(m_OutPDUDetailsPage);
    } else if (page == m_OutPDUDetailsPage) {
        cover(m_OutPDUDetailsPage);
        if (osiFree)
            showPage(m_osiModelPage);
        else if (inFree)
            showPage(m_InPDUDetailsPage);
    } else if (page == m_InPDUDetailsPage) {
        if (osiFree)
            showPage(m_osiModelPage);
        else if (outFree)
            showPage(m_OutPDUDetailsPage);
    }
}
