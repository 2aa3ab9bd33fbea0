/*
 * Explains one frame at one device as a walk over seven In Layer and seven Out Layer labels. The
 * constructor copies the PDUs, port names, decisions and outcome flags from the frame, and the
 * later steps work from these copies. m_sequence holds the labels in processing order; stepping,
 * searching and the challenge all follow it, with m_currentLabel as the shared position. In
 * challenge mode the layer texts are withheld and the Next button submits an answer. Tabs that the
 * interface locks close off are covered or switched away from.
 */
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
#include "gui/shell/CoveredKeys.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/simulation/SimulationArt.h"
#include "gui/simulation/SimulationWidgets.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// cover() gives this name to its widgets and pageCovers() searches by it, so both must use the one
// constant.
const char* const kCoverName = "pageCover";

void setBackground(QWidget* widget, const QColor& colour)
{
    SimulationWidgets::setColour(widget, QPalette::Window, colour);
}

} // namespace

// A null frame is accepted: no PDU is copied, both detail tabs are removed and no layer becomes
// active. The order of the steps matters, since the labels must be registered before decisions are
// placed, and the decisions placed before a first layer or the challenge can be chosen.
CPDUInfo::CPDUInfo(QWidget* parent, Traffic::CFrameInstance* frame, const QString& name, Qt::WindowFlags flags)
    : CBasePDUInfo(parent, name.isEmpty() ? QStringLiteral("CPDUInfo") : name, flags)
{
    // Kept from the moment of opening, so later lock queries still name this scenario if another
    // one becomes current.
    m_scenario = SimulationWidgets::currentScenarioName();
    if (frame) {
        if (parent) {
            const Device::CDeviceBase* device = frame->getDevice();
            parent->setWindowTitle(tr("PDU Information at Device: %1").arg(device ? device->getName() : QString()));
        }
        // Clones, so the detail pages do not depend on the frame keeping its PDUs.
        if (frame->getInboundPdu())
            m_inboundCopy.reset(frame->getInboundPdu()->clone());
        if (frame->getOutboundPdu())
            m_outboundCopy.reset(frame->getOutboundPdu()->clone());
        // By name: the port may have gone since the frame passed.
        m_portName = QString::fromStdString(frame->getPortName());
        // Ports without a name are left out, so the list can be shorter than the frame's port
        // count.
        for (int i = 0; i < frame->getOutgoingPortCount(); ++i) {
            const std::string name = frame->getOutgoingPortNameAt(i);
            if (!name.empty())
                m_outgoingPortNames.push_back(QString::fromStdString(name));
        }
        // Layer and direction come from the decision's flow chart node, so a decision without a
        // node has no label to go to and is skipped.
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
            // The subscript creates the entry. All fourteen labels get one here, so later
            // subscripts with these labels find it and add nothing.
            CLayerInfo& info = m_layers[label];
            info.label = label;
            info.prefix = tr("Layer %1: ").arg(layer);
        }
    }
    // Processing order: In Layers 1 to 7, then Out Layers 7 to 1. In Layer 3 is at index 2 and Out
    // Layer 3 at index 11. isInLabel relies on the In Layers being the first seven.
    for (QLabel* label : in)
        m_sequence.push_back(label);
    for (int layer = 7; layer >= 1; --layer)
        m_sequence.push_back(out[layer - 1]);

    // The question scrolls inside its frame when the window is small.
    auto* questionScroll = new QScrollArea(m_challengeWS);
    auto* questionBox = new QWidget();
    auto* questionColumn = new QVBoxLayout(questionBox);
    questionColumn->setContentsMargins(0, 0, 0, 0);
    // The group leaves its old layout first, so that only the new column places it; adding it
    // there also moves it under questionBox.
    m_challengeWSLayout->removeWidget(m_challengeBtnGroup);
    questionColumn->addWidget(m_challengeBtnGroup);
    questionBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    questionScroll->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    questionScroll->setWidget(questionBox);
    // Lets the box follow the viewport's width and height; otherwise it would keep its own size
    // and leave the frame partly unused.
    questionScroll->setWidgetResizable(true);
    setBackground(questionScroll->viewport(), Qt::white);
    setBackground(questionBox, Qt::white);
    m_challengeWSLayout->addWidget(questionScroll);
    m_deencapRB->setToolTip(tr("Removes a header or a header and trailer from this\nlayer's PDU to create the PDU "
                               "at the next higher layer."));
    m_encapRB->setToolTip(
        tr("Adds a header or a header and trailer to this layer's\nPDU to create the PDU at the next lower layer."));
    m_processRB->setToolTip(tr("Moves the PDU from the inbound OSI stack to the\noutbound OSI stack."));
    m_acceptRB->setToolTip(tr("Accepts and finishes processing of the PDU."));
    m_queueRB->setToolTip(tr("Holds the PDU for processing or sending at a later time."));
    m_dropRB->setToolTip(tr("Eliminates the PDU."));
    m_forwardRB->setToolTip(tr("Sends the signal out the physical media."));
    // These calls also set m_inBox and m_outBox, which buildDetails needs below.
    m_inScroll = detailsBox(m_InPDUGroupBox, m_PDUPlaceHolder, m_inGroupLayout, &m_inBox);
    m_outScroll = detailsBox(m_OutPDUGroupBox, m_outPDUPlaceHolder, m_outGroupLayout, &m_outBox);
    connect(m_backButton, &QPushButton::clicked, this, &CPDUInfo::prevLayer);
    connect(m_nextButton, &QPushButton::clicked, this, &CPDUInfo::nextLayer);
    connect(m_challengeBtn, &QPushButton::toggled, this, &CPDUInfo::setChallengeMode);
    connect(m_hintBtn, &QPushButton::toggled, this, &CPDUInfo::m_hintBtn_toggled);
    writeHeading(frame);
    if (m_inboundCopy)
        buildDetails(m_inboundCopy.get(), m_inBox, 1, true);
    if (m_outboundCopy)
        buildDetails(m_outboundCopy.get(), m_outBox, 1, false);
    // removeTab only takes the page out of the tabs and does not delete it, so the page pointer
    // can still be compared later.
    if (!m_inboundCopy)
        m_PDUInfoTabWidget->removeTab(m_PDUInfoTabWidget->indexOf(m_InPDUDetailsPage));
    if (!m_outboundCopy)
        m_PDUInfoTabWidget->removeTab(m_PDUInfoTabWidget->indexOf(m_OutPDUDetailsPage));
    placeDecisions();
    for (QLabel* label : m_sequence)
        label->setWordWrap(true);
    // The walk starts at the earliest active layer, which is an Out Layer if the frame has no
    // inbound decisions.
    for (QLabel* label : m_sequence) {
        if (m_layers[label].active) {
            gotoLayer(label);
            break;
        }
    }
    // Comes after the decisions are placed, because it looks for the first active layer and
    // rewrites the label texts.
    setChallengeMode(COptions::instance().isChallengeMode());
    if (parent)
        parent->resize(sizeHint());
    // Connected only now, so that the tab removals above do not run the lock handling.
    connect(m_PDUInfoTabWidget, &QTabWidget::currentChanged, this,
        [this](int index) { m_PDUInfoTabWidget_currentChanged(m_PDUInfoTabWidget->widget(index)); });
    // The checks pass false to ask without a message, as the user has not chosen a tab yet. A
    // detail page is covered only if its PDU exists.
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

// Tells how many pixels the layer labels lack. The width is the largest lack of any one label; the
// height adds up the seven rows, each counted by the worse of its two labels. If one row lacks 10
// on the left and 4 on the right, and another lacks 6, the height is 16.
QSize CPDUInfo::layerTextShortfall() const
{
    int wider = 0;
    int taller = 0;
    // The sequence runs up the In Layers and down the Out Layers: layer i's pair is i and 13 - i.
    for (std::size_t i = 0; i < 7; ++i) {
        int row = 0;
        for (QLabel* label : { m_sequence[i], m_sequence[13 - i] }) {
            if (!label->isVisible())
                continue;
            // With a text width of 0 the document wraps wherever it can, so its ideal width is
            // that of the longest piece that cannot be broken. It is a real number and is rounded
            // up so that the word fits.
            QTextDocument text;
            text.setDefaultFont(label->font());
            text.setDocumentMargin(0);
            text.setHtml(label->text());
            text.setTextWidth(0);
            const int longestWord = static_cast<int>(std::ceil(text.idealWidth()));
            wider = std::max(wider, longestWord - label->contentsRect().width());
            // row starts at 0, so a label with room to spare does not offset another row's lack.
            row = std::max(row, label->heightForWidth(label->width()) - label->height());
        }
        taller += row;
    }
    return QSize(std::max(0, wider), taller);
}

// Uses find because a subscript would add an entry for an unknown label and is not possible in a
// const method. The result is null for a label outside the layer stacks.
const CPDUInfo::CLayerInfo* CPDUInfo::layerInfo(QLabel* label) const
{
    const auto found = m_layers.find(label);
    return found == m_layers.end() ? nullptr : &found->second;
}

// Puts a scroll area where the form has a placeholder and hands its content widget back through
// box. The scroll area takes ownership of that widget.
QScrollArea* CPDUInfo::detailsBox(QGroupBox* group, QTextEdit* placeHolder, QVBoxLayout* layout, QWidget** box)
{
    auto* scroll = new QScrollArea(group);
    setBackground(scroll->viewport(), Qt::white);
    setBackground(group, Qt::white);
    *box = new QWidget();
    setBackground(*box, Qt::white);
    auto* column = new QVBoxLayout(*box);
    column->setContentsMargins(0, 0, 0, 0);
    // Keeps short content at the top instead of spreading it over the full height.
    column->setAlignment(Qt::AlignTop);
    scroll->setWidget(*box);
    scroll->setWidgetResizable(true);
    // Replacing the placeholder removes it from the layout but not from the group, so it would
    // stay visible if it were not hidden.
    placeHolder->hide();
    // replaceWidget returns the placeholder's layout item, which the caller must free; the
    // deletion does not touch the text box itself.
    delete layout->replaceWidget(placeHolder, scroll);
    return scroll;
}

// Each pointer may be null: a missing frame, traffic or source leaves its part of the heading
// empty. Without a destination device, the traffic's own destination text is used.
void CPDUInfo::writeHeading(Traffic::CFrameInstance* frame)
{
    const Device::CDeviceBase* device = frame ? frame->getDevice() : nullptr;
    const Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
    const Device::CDeviceBase* source = traffic ? traffic->getSourceDevice() : nullptr;
    const Device::CDeviceBase* destination = traffic ? traffic->getDestinationDevice() : nullptr;
    QString destinationText = destination ? destination->getName() : QString();
    if (!destination && traffic)
        destinationText = traffic->getDestinationText();
    // Device names are the user's: a name with markup is shown as typed.
    m_headerInfo->setTextFormat(Qt::PlainText);
    // One arg call fills all three places in a single pass, so a device name containing %2 is not
    // replaced in its turn.
    m_headerInfo->setText(tr("At Device: %1\nSource: %2\nDestination: %3")
                              .arg(device ? device->getName() : QString(), source ? source->getName() : QString(),
                                  destinationText));
}

// Attaches each recorded decision to the label of its layer and direction. Several decisions on
// one label keep their order, which explain() later numbers.
void CPDUInfo::placeDecisions()
{
    QLabel* in[] = { m_inLayer1, m_inLayer2, m_inLayer3, m_inLayer4, m_inLayer5, m_inLayer6, m_inLayer7 };
    QLabel* out[] = { m_outLayer1, m_outLayer2, m_outLayer3, m_outLayer4, m_outLayer5, m_outLayer6, m_outLayer7 };
    for (const CStep& step : m_steps) {
        // Guards the array index below: layer 3 inbound becomes in[2], and a layer of 0 or 8 would
        // fall outside.
        if (step.layer < 1 || step.layer > 7)
            continue;
        QLabel* label = step.inbound ? in[step.layer - 1] : out[step.layer - 1];
        CLayerInfo& info = m_layers[label];
        info.decisions.push_back(step.text);
        // Only the first decision activates a label: it gets its text, turns black and starts to
        // react to clicks. Later ones just extend the list.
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

// Rebuilds the text from the stored parts, so it can be restored after a challenge has cut the
// label down to its prefix. Layer 1 shows ports; the other layers show pairs of header name and
// summary.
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
        // value(i) gives an empty name if there are fewer names than summaries, where a plain
        // index would run past the end.
        for (int i = 0; i < info.summaries.size(); ++i)
            info.text += QStringLiteral("\n%1\n%2").arg(info.headerNames.value(i), info.summaries[i]);
    }
    // Escaping comes before the line breaks are inserted, otherwise the breaks would be escaped as
    // well. Markup in a port name or summary is thus shown as typed.
    info.label->setText(info.text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

// Starts with all arrows hidden and shows those that fit the recorded path. A challenge stops
// after the hiding, since the arrows would give away the answers.
void CPDUInfo::arrangeArrows()
{
    m_acrossArrowLabel->hide();
    m_inArrowLabel->hide();
    m_outArrowLabel->hide();
    if (m_challengeMode)
        return;
    // The arrow is taken out before it is placed again, so that repeated calls do not leave it in
    // two rows.
    m_layersLayout->removeWidget(m_acrossArrowLabel);
    auto active = [this](QLabel* label) { return m_layers[label].active; };
    if (m_inboundCopy) {
        if (active(m_inLayer1))
            m_inArrowLabel->show();
        if (m_outboundCopy) {
            // Rows count down from the top, so a layer's row is 8 minus its number, and 0 means no
            // arrow. With In Layers 1 to 3 active the arrow goes to row 5, beside layer 3. The top
            // row needs layer 7 active on both sides.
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
    // Follows the forwarded flag and not the outbound copy, so an outbound PDU that was not sent
    // shows no downward arrow.
    if (m_transmitted)
        m_outArrowLabel->show();
}

// Numbers the decisions from 1, one to a line. A label without decisions clears the text.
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
    // Every label is repainted, which also clears the previous highlight.
    for (QLabel* each : m_sequence)
        setBackground(each, each == label ? QColor(255, 255, 200) : QColor(255, 255, 255));
}

// Moves the current position and brings highlight and explanation along. The count check comes
// first because the subscript in explain() would add an entry for an unknown label.
void CPDUInfo::gotoLayer(QLabel* label)
{
    if (!label || !m_layers.count(label))
        return;
    m_currentLabel = label;
    highlight(label);
    explain(label);
}

// In a challenge the same button submits the answer, and judgeAnswer decides whether to move on.
// Otherwise it skips inactive layers and stays where it is after the last active one.
void CPDUInfo::nextLayer()
{
    if (m_challengeMode) {
        judgeAnswer();
        return;
    }
    const auto at = std::find(m_sequence.begin(), m_sequence.end(), m_currentLabel);
    // Without a current layer the search gives end(), and at + 1 must not be formed from it.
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
    // Steps back before looking, so the loop never reads end() or moves ahead of begin(). If no
    // earlier layer is active, the current one is kept.
    for (auto previous = at; previous != m_sequence.begin();) {
        --previous;
        if (m_layers[*previous].active) {
            m_currentLabel = *previous;
            break;
        }
    }
    gotoLayer(m_currentLabel);
    // The answers must match the layer returned to, since an In Layer offers other choices than an
    // Out Layer.
    if (m_challengeMode)
        showChoices(m_currentLabel);
}

// Switches between the explained view and the quiz, for the button as well as the constructor.
// Turning it on starts again from the first active layer.
void CPDUInfo::setChallengeMode(bool on)
{
    m_challengeMode = on;
    {
        // setChecked would emit toggled and call this method again; the blocker covers just this
        // inner block.
        const QSignalBlocker quiet(m_challengeBtn);
        m_challengeBtn->setChecked(on);
    }
    if (on) {
        m_challengeWS->show();
        m_hintBtn->show();
        m_questionLbl->setText(tr("What is the device decision in this layer?"));
        m_OSIExplanationText->setVisible(m_hintBtn->isChecked());
        // Each label falls back to its bare prefix, turns grey and stops reacting to clicks, so
        // the layers ahead give nothing away.
        for (QLabel* label : m_sequence) {
            label->setText(m_layers[label].prefix.toHtmlEscaped());
            lightLabel(label, false);
        }
        QLabel* first = nullptr;
        for (QLabel* label : m_sequence) {
            if (m_layers[label].active) {
                first = label;
                break;
            }
        }
        // Only the first active layer is lit here; judgeAnswer lights the others one by one.
        if (first) {
            lightLabel(first, true);
            gotoLayer(first);
        }
        // Without an active layer this passes null, which hides all answers.
        showChoices(first);
    } else {
        m_challengeWS->hide();
        m_hintBtn->hide();
        m_OSIExplanationText->show();
        for (QLabel* label : m_sequence) {
            CLayerInfo& info = m_layers[label];
            if (info.active) {
                lightLabel(label, true);
                setLayerText(info);
            }
        }
    }
    // Stored in the options, from which the next dialog takes its starting mode.
    COptions::instance().setChallengeMode(on);
    arrangeArrows();
}

// Ties the colour to the click handling: a grey label cannot be selected. Lighting a label twice
// is harmless, as Qt keeps one entry per filter object.
void CPDUInfo::lightLabel(QLabel* label, bool lit)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, lit ? QColor(0, 0, 0) : QColor(200, 200, 200));
    label->setPalette(palette);
    if (lit)
        label->installEventFilter(this);
    else
        label->removeEventFilter(this);
}

// Tests the first seven entries of m_sequence; null or an unknown label gives false.
bool CPDUInfo::isInLabel(QLabel* label) const
{
    return std::find(m_sequence.begin(), m_sequence.begin() + 7, label) != m_sequence.begin() + 7;
}

// The search runs on from the In Layers into the Out Layers. Null means that the label is the last
// active one or is not in the sequence.
QLabel* CPDUInfo::nextActive(QLabel* label) const
{
    auto at = std::find(m_sequence.begin(), m_sequence.end(), label);
    if (at == m_sequence.end())
        return nullptr;
    for (++at; at != m_sequence.end(); ++at) {
        const auto found = m_layers.find(*at);
        if (found != m_layers.end() && found->second.active)
            return *at;
    }
    return nullptr;
}

// Clears every answer's mark and red colour before offering those that fit the layer, so nothing
// carries over from the previous question.
void CPDUInfo::showChoices(QLabel* label)
{
    // judgeAnswer hides this button at the end of a challenge, so stepping back from there has to
    // bring it out again.
    m_hintBtn->show();
    // Unchecking needs the group's exclusivity off for a moment.
    m_challengeButtons->setExclusive(false);
    for (QAbstractButton* answer : m_challengeButtons->buttons()) {
        answer->hide();
        answer->setChecked(false);
        QPalette palette = answer->palette();
        palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
        palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
        answer->setPalette(palette);
    }
    // Exclusivity must be back before the user chooses, or several answers could be checked
    // together.
    m_challengeButtons->setExclusive(true);
    if (!label)
        return;
    std::vector<int> offered;
    // The ids are the values expectedAnswer returns. In Layers offer going up (0), crossing over
    // (2) and accepting (3); the lowest Out Layer offers sending (6), the other Out Layers going
    // down (1). Holding (4) and dropping (5) are offered throughout.
    if (isInLabel(label))
        offered = { 0, 2, 3, 4, 5 };
    else if (label == m_outLayer1)
        offered = { 4, 5, 6 };
    else
        offered = { 1, 4, 5 };
    // button() returns null for an unknown id, so each id listed above must be registered in the
    // group.
    for (int id : offered)
        m_challengeButtons->button(id)->show();
}

// Derives the right answer from the next active layer and the frame's outcome flags; the order of
// the tests decides when several apply. With In Layers 1 and 2 and Out Layer 1 active and the
// frame just forwarded, the answers are 0, 2 and 6.
int CPDUInfo::expectedAnswer(QLabel* label) const
{
    QLabel* next = nextActive(label);
    const bool in = isInLabel(label);
    if (in && next && isInLabel(next))
        return 0;
    if (in && next && !isInLabel(next))
        return 2;
    // An In Layer that gets here has no active layer after it, so the PDU ended its way there.
    if (in && m_accepted)
        return 3;
    if (m_buffered)
        return 4;
    if (m_dropped)
        return 5;
    if (next && !isInLabel(next))
        return 1;
    if (m_transmitted)
        return 6;
    // No outcome is known. The value equals what checkedId() gives when no answer is checked.
    return -1;
}

// A wrong answer leaves the position as it is and allows another try. A right one reveals the
// layer's text and moves to the next active layer, or ends the challenge after the last.
void CPDUInfo::judgeAnswer()
{
    if (!m_currentLabel)
        return;
    if (expectedAnswer(m_currentLabel) != m_challengeButtons->checkedId()) {
        m_questionLbl->setText(
            tr("Sorry. That's not the right answer. Please try again.\nWhat is the device decision in this layer?"));
        // Null if Next was pressed without a choice. The red stays on a wrong answer until
        // showChoices resets it, so several can be red at once.
        if (QAbstractButton* chosen = m_challengeButtons->checkedButton()) {
            QPalette palette = chosen->palette();
            palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
            palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
            chosen->setPalette(palette);
        }
        return;
    }
    // Reveals the answered layer and so must run before m_currentLabel moves on.
    setLayerText(m_layers[m_currentLabel]);
    if (QLabel* next = nextActive(m_currentLabel)) {
        m_currentLabel = next;
        m_questionLbl->setText(tr("Good Job! What about this layer?\nWhat is the device decision in this layer?"));
        showChoices(next);
    } else {
        m_questionLbl->setText(tr("Congratulations! You've successfully completed this challenge. You may repeat "
                                  "this challenge by toggling the \"Challenge Me\" button, or you may try your "
                                  "knowledge at another protocol data unit (PDU)."));
        m_hintBtn->hide();
        for (QAbstractButton* answer : m_challengeButtons->buttons())
            answer->hide();
    }
    // Lights the next layer, or after the last answer the same one again.
    lightLabel(m_currentLabel, true);
    gotoLayer(m_currentLabel);
}

void CPDUInfo::m_hintBtn_toggled(bool on)
{
    // Outside a challenge the explanation stays visible whatever the hint button's state.
    m_OSIExplanationText->setVisible(on || !m_challengeMode);
}

// Receives events from the labels that placeDecisions or lightLabel hooked up. A mouse press
// selects the layer and is consumed; other label events go on to the label.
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

// Checks two locks: one for all scenarios and one tied to the scenario remembered at opening.
// Either is enough. Without withMessage, both keys carry the suppression token.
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
        // A page outside these three has no lock.
        return false;
    }
    return isInterfaceLocked(all + quiet) || isInterfaceLocked(one + quiet, m_scenario);
}

// Lays an opaque widget over the page. It is far larger than the page and clipped by it, so it
// needs no resizing up to 2000 pixels either way. Each call adds another cover.
void CPDUInfo::cover(QWidget* page)
{
    auto* blind = new QWidget(page);
    blind->setObjectName(QString::fromLatin1(kCoverName));
    setBackground(blind, palette().color(QPalette::Window));
    blind->setGeometry(0, 0, 2000, 2000);
    blind->show();
    // Puts the cover above the page's existing children.
    blind->raise();
    // The page's fields stay beneath it; no key may press them unseen.
    CoveredKeys::keepOffWhileShown(blind, page);
}

QList<QWidget*> CPDUInfo::pageCovers() const
{
    // The covers are children of the pages and not of the dialog; findChildren searches all levels
    // by default and so finds them.
    return findChildren<QWidget*>(QString::fromLatin1(kCoverName));
}

// Runs on each tab change. For a locked page it asks with the message on, then moves to the first
// page that is open; if there is none, the locked page stays in front.
void CPDUInfo::m_PDUInfoTabWidget_currentChanged(QWidget* page)
{
    if (!page || !isPageLocked(page, true))
        return;
    // Changing the page emits currentChanged and enters this method again. That call ends at the
    // first check, because the target has just been found unlocked.
    auto showPage = [this](QWidget* target) { m_PDUInfoTabWidget->setCurrentWidget(target); };
    // A detail page counts as a way out only if its PDU exists, since its tab was removed
    // otherwise.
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
