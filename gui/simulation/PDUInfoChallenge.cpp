// The quiz of the PDU information window: layer after layer the student names the device's decision.
#include "gui/simulation/PDUInfo.h"

#include "documents/Options.h"
#include "gui/simulation/SimulationWidgets.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

enum EChallengeAnswer { eDeencapsulate, eEncapsulate, eTransfer, eAccept, eQueue, eDrop, eTransmit, eNoAnswer = -1 };

const QColor kGreyLabel(200, 200, 200);

void paintText(QWidget* widget, const QColor& colour)
{
    SimulationWidgets::setColour(widget, QPalette::WindowText, colour);
    SimulationWidgets::setColour(widget, QPalette::ButtonText, colour);
}

QString challengeQuestion()
{
    return CPDUInfo::tr("What is the device decision in this layer?");
}

} // namespace

void CPDUInfo::setupChallenge()
{
    m_deencapRB->setToolTip(tr("Removes a header or a header and trailer from this\nlayer's PDU to create the PDU at "
                               "the next higher layer."));
    m_encapRB->setToolTip(
        tr("Adds a header or a header and trailer to this layer's\nPDU to create the PDU at the next lower layer."));
    m_processRB->setToolTip(tr("Moves the PDU from the inbound OSI stack to the\noutbound OSI stack."));
    m_acceptRB->setToolTip(tr("Accepts and finishes processing of the PDU."));
    m_queueRB->setToolTip(tr("Holds the PDU for processing or sending at a later time."));
    m_dropRB->setToolTip(tr("Eliminates the PDU."));
    m_forwardRB->setToolTip(tr("Sends the signal out the physical media."));
}

void CPDUInfo::placeChallengeGroup()
{
    // The question scrolls inside the challenge area when the window is small.
    auto* scroll = new QScrollArea(m_challengeWS);
    scroll->setObjectName(QStringLiteral("m_challengeScroll"));
    scroll->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    SimulationWidgets::setColour(scroll->viewport(), QPalette::Window, Qt::white);
    auto* box = new QWidget();
    box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    SimulationWidgets::setColour(box, QPalette::Window, Qt::white);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    m_challengeWSLayout->removeWidget(m_challengeBtnGroup);
    column->addWidget(m_challengeBtnGroup);
    scroll->setWidget(box);
    m_challengeWSLayout->addWidget(scroll);
}

void CPDUInfo::setChallengeMode(bool on)
{
    m_challengeMode = on;
    {
        const QSignalBlocker quiet(m_challengeBtn);
        m_challengeBtn->setChecked(on);
    }
    if (on) {
        m_challengeWS->show();
        m_hintBtn->show();
        m_questionLbl->setText(challengeQuestion());
        m_OSIExplanationText->setVisible(m_hintBtn->isChecked());
        for (QLabel* label : m_sequence) {
            CLayerInfo& info = m_layers[label];
            label->setText(info.prefix);
            paintText(label, kGreyLabel);
            label->removeEventFilter(this);
        }
        if (QLabel* first = nextActiveLabel(nullptr)) {
            activateLabel(first);
            gotoLayer(first);
            showChoices(first);
        }
    } else {
        m_challengeWS->hide();
        m_hintBtn->hide();
        m_OSIExplanationText->show();
        for (QLabel* label : m_sequence) {
            CLayerInfo& info = m_layers[label];
            if (info.active) {
                activateLabel(label);
                setLayerText(info);
            }
        }
    }
    COptions::instance().setChallengeMode(on);
    arrangeArrows();
}

void CPDUInfo::m_hintBtn_toggled(bool on)
{
    m_OSIExplanationText->setVisible(on || !m_challengeMode);
}

QLabel* CPDUInfo::nextActiveLabel(QLabel* after) const
{
    auto at = after ? std::find(m_sequence.begin(), m_sequence.end(), after) : m_sequence.begin();
    if (at == m_sequence.end())
        return nullptr;
    if (after)
        ++at;
    for (; at != m_sequence.end(); ++at) {
        if (m_layers.at(*at).active)
            return *at;
    }
    return nullptr;
}

void CPDUInfo::activateLabel(QLabel* label)
{
    paintText(label, Qt::black);
    label->removeEventFilter(this);
    label->installEventFilter(this);
}

bool CPDUInfo::isInLayer(QLabel* label) const
{
    const auto at = std::find(m_sequence.begin(), m_sequence.end(), label);
    return at != m_sequence.end() && at - m_sequence.begin() < 7;
}

void CPDUInfo::showChoices(QLabel* label)
{
    m_hintBtn->show();
    // Unchecking needs the group's exclusivity off for a moment.
    m_challengeButtons->setExclusive(false);
    for (QAbstractButton* answer : m_challengeButtons->buttons()) {
        answer->hide();
        answer->setChecked(false);
        paintText(answer, Qt::black);
    }
    m_challengeButtons->setExclusive(true);
    if (!label)
        return;
    std::vector<QRadioButton*> offered;
    if (isInLayer(label))
        offered = { m_deencapRB, m_processRB, m_acceptRB, m_queueRB, m_dropRB };
    else if (label == m_outLayer1)
        offered = { m_queueRB, m_dropRB, m_forwardRB };
    else
        offered = { m_encapRB, m_queueRB, m_dropRB };
    for (QRadioButton* answer : offered)
        answer->show();
}

int CPDUInfo::expectedAnswer(QLabel* label) const
{
    QLabel* next = nextActiveLabel(label);
    const bool in = isInLayer(label);
    if (in && next && isInLayer(next))
        return eDeencapsulate;
    if (in && next)
        return eTransfer;
    if (in && m_accepted)
        return eAccept;
    if (m_buffered)
        return eQueue;
    if (m_dropped)
        return eDrop;
    if (next)
        return eEncapsulate;
    if (m_transmitted)
        return eTransmit;
    return eNoAnswer;
}

void CPDUInfo::judgeAnswer()
{
    if (!m_currentLabel)
        return;
    QAbstractButton* chosen = m_challengeButtons->checkedButton();
    const int answer = chosen ? m_challengeButtons->id(chosen) : eNoAnswer;
    if (answer != expectedAnswer(m_currentLabel)) {
        m_questionLbl->setText(tr("Sorry. That's not the right answer. Please try again.\n") + challengeQuestion());
        if (chosen)
            paintText(chosen, QColor(255, 0, 0));
        return;
    }
    setLayerText(m_layers[m_currentLabel]);
    if (QLabel* next = nextActiveLabel(m_currentLabel)) {
        m_currentLabel = next;
        m_questionLbl->setText(tr("Good Job! What about this layer?\n") + challengeQuestion());
        showChoices(next);
    } else {
        m_questionLbl->setText(tr("Congratulations! You've successfully completed this challenge. You may repeat this "
                                  "challenge by toggling the \"Challenge Me\" button, or you may try your knowledge "
                                  "at another protocol data unit (PDU)."));
        m_hintBtn->hide();
        for (QAbstractButton* each : m_challengeButtons->buttons())
            each->hide();
    }
    activateLabel(m_currentLabel);
    gotoLayer(m_currentLabel);
}
