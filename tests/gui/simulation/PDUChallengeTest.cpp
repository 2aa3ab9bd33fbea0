/*
 * Runs the layer-by-layer quiz of the PDU window against events made by hand. Each event carries
 * flow chart decisions for chosen layers and a flag for how it ended, and together these fix the
 * right answer at every layer. The tests press the window's own buttons through answer() and read
 * the question text, label colours and current label back. Challenge mode is a process-wide option
 * that the window reads when it opens and writes when toggled, so it has to be reset between
 * windows and between tests.
 */
#include "documents/Options.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Port.h"
#include "gui/shell/AppWindow.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>

namespace PDUChallengeCases {

namespace {

// The nodes below take this string's address, so it must be defined before them and live as long
// as they do.
const QString kStep = QStringLiteral("The device decides.");
// Each node places one decision on one layer of the In or Out side, so the nodes chosen for an
// event decide which layers the quiz visits. In 1, In 2, Out 2, Out 1 makes four questions.
const Traffic::CFlowChartNode quizIn1("quiz_in1", &kStep, Traffic::CFlowChartNode::kIn, 1);
const Traffic::CFlowChartNode quizIn2("quiz_in2", &kStep, Traffic::CFlowChartNode::kIn, 2);
const Traffic::CFlowChartNode quizIn3("quiz_in3", &kStep, Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode quizOut2("quiz_out2", &kStep, Traffic::CFlowChartNode::kOut, 2);
const Traffic::CFlowChartNode quizOut1("quiz_out1", &kStep, Traffic::CFlowChartNode::kOut, 1);

// Both replies end with the same question. The first question of a quiz comes without a line in
// front, which is how the tests tell the three states apart.
const QString kAgain = QStringLiteral(
    "Sorry. That's not the right answer. Please try again.\nWhat is the device decision in this layer?");
const QString kGood
    = QStringLiteral("Good Job! What about this layer?\nWhat is the device decision in this layer?");

// Says how an event ended. It decides the right answer at the last layer: Transmit, Accept or
// Queue.
enum EMark { eNone, eTransmitted, eAccepted, eBuffered };

class PDUChallengeTest : public SimulationKit::CSimulationWindowTest
{
protected:
    void SetUp() override
    {
        CSimulationWindowTest::SetUp();
        // The base set-up comes first because view() needs its window. The PC is the device that
        // all events of these tests happen at.
        pc0 = view()->placeDevice(QPointF(200, 200), QPixmap(), GuiKit::firstModel(Device::ePc));
        ASSERT_NE(pc0, nullptr);
        typeShift(Qt::Key_S);
        ASSERT_TRUE(simulation()->isSimulationMode());
    }
    void TearDown() override
    {
        // A window opens in the mode the last one left, so without this the next test would start
        // inside the quiz.
        COptions::instance().setChallengeMode(false);
        CSimulationWindowTest::TearDown();
    }

    // Builds a finished event at the PC. It has a PDU and a port on both sides whatever the steps,
    // so the quiz differs between events by their decisions and the mark alone.
    Traffic::CFrameInstance* event(std::initializer_list<const Traffic::CFlowChartNode*> steps, EMark mark)
    {
        Traffic::CFrameInstance* frame
            = Traffic::openOwnEvent(pc0, Traffic::eIcmpTraffic, 0xff0000, QStringLiteral("10.0.0.9"));
        const Traffic::CPdu packet;
        frame->setInboundPdu(&packet);
        frame->setOutboundPdu(&packet);
        frame->setPort(pc0->getPortAt(0));
        frame->addOutgoingPort(pc0->getPortAt(0));
        for (const Traffic::CFlowChartNode* step : steps)
            frame->addNodeDecision(step);
        // At most one of the three flags is set, since a mark has one value.
        if (mark == eTransmitted)
            frame->setForwarded(true);
        if (mark == eAccepted)
            frame->setAccepted(true);
        if (mark == eBuffered)
            frame->setBuffered(true);
        Traffic::closeOwnEvent(frame);
        return frame;
    }

    // Chooses the answer (none for -1) and presses "Next Layer >>".
    static void answer(CPDUInfo& info, int id)
    {
        // ASSERT leaves this helper, not the calling test. If the answer is not on offer, Next is
        // not pressed and the caller's next check runs on the unchanged question.
        if (id >= 0) {
            ASSERT_FALSE(info.m_challengeButtons->button(id)->isHidden()) << "answer " << id << " is offered";
            info.m_challengeButtons->button(id)->click();
        }
        info.m_nextButton->click();
    }

    static bool congratulated(const CPDUInfo& info)
    {
        return info.m_questionLbl->text().startsWith(QStringLiteral("Congratulations!"));
    }
};

TEST_F(PDUChallengeTest, EachLayerExpectsItsDecisionAndTheLastCongratulates)
{
    struct CCase
    {
        const char* name;
        std::initializer_list<const Traffic::CFlowChartNode*> steps;
        EMark mark;
        // One button id per visited layer, in the order the quiz asks.
        std::vector<int> answers;
    };
    // The ids are 0 De-encapsulate, 1 Encapsulate, 2 Transfer, 3 Accept, 4 Queue, 5 Drop and 6
    // Transmit. The forwarded event goes up from In 1 (0), across at In 2 (2), down from Out 2 (1)
    // and out at Out 1 (6). The accepted one climbs two layers and stops at In 3 (3), and the
    // buffered one is queued at In 2 (4).
    const CCase cases[] = {
        { "forwarded", { &quizIn1, &quizIn2, &quizOut2, &quizOut1 }, eTransmitted, { 0, 2, 1, 6 } },
        { "accepted", { &quizIn1, &quizIn2, &quizIn3 }, eAccepted, { 0, 0, 3 } },
        { "buffered", { &quizIn1, &quizIn2 }, eBuffered, { 0, 4 } },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each window opens in the mode the last one left; these start outside it.
        COptions::instance().setChallengeMode(false);
        CPDUInfo info(nullptr, event(c.steps, c.mark));
        info.m_challengeBtn->click();
        ASSERT_TRUE(info.m_challengeBtn->isChecked());
        EXPECT_TRUE(COptions::instance().isChallengeMode());
        EXPECT_EQ(info.m_questionLbl->text(), QStringLiteral("What is the device decision in this layer?"));
        for (size_t i = 0; i < c.answers.size(); ++i) {
            SCOPED_TRACE(i);
            // Checked before every answer, so a quiz that ends a layer too early is caught at the
            // layer where it happens.
            EXPECT_FALSE(congratulated(info));
            answer(info, c.answers[i]);
            // After the last answer the congratulation replaces the usual praise, so the praise is
            // expected for all answers but that one.
            if (i + 1 < c.answers.size()) {
                EXPECT_EQ(info.m_questionLbl->text(), kGood);
            }
        }
        EXPECT_TRUE(congratulated(info));
        EXPECT_TRUE(info.m_hintBtn->isHidden());
        for (QAbstractButton* button : info.m_challengeButtons->buttons())
            EXPECT_TRUE(button->isHidden());
        // Pressing on congratulates once more.
        info.m_nextButton->click();
        EXPECT_TRUE(congratulated(info));
    }
}

TEST_F(PDUChallengeTest, AWrongAnswerTurnsRedAndAsksAgain)
{
    CPDUInfo info(nullptr, event({ &quizIn1, &quizIn2, &quizOut2, &quizOut1 }, eTransmitted));
    info.m_challengeBtn->click();
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);
    // In Layers offer De-encapsulate, Transfer, Accept, Queue and Drop.
    std::vector<int> shown;
    for (int id = 0; id < 7; ++id)
        if (!info.m_challengeButtons->button(id)->isHidden())
            shown.push_back(id);
    // Encapsulate (1) and Transmit (6) are missing because they belong to the Out side.
    EXPECT_EQ(shown, (std::vector<int> { 0, 2, 3, 4, 5 }));
    // Pressing Next with nothing chosen counts as a wrong answer and does not move on.
    answer(info, -1);
    EXPECT_EQ(info.m_questionLbl->text(), kAgain);
    answer(info, 5);
    EXPECT_EQ(info.m_questionLbl->text(), kAgain);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);
    EXPECT_EQ(info.m_dropRB->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    answer(info, 0);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer2);
    // The red mark belongs to the question it was given for, so moving to In 2 must clear it.
    EXPECT_EQ(info.m_dropRB->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // A button group reports -1 when no button is checked; the old choice must not carry over as
    // an answer to the new layer.
    EXPECT_EQ(info.m_challengeButtons->checkedId(), -1);
    // The answered label shows its whole text; the ones not reached stay grey and bare.
    EXPECT_NE(info.m_inLayer1->text(), QStringLiteral("Layer 1: "));
    EXPECT_EQ(info.m_outLayer1->text(), QStringLiteral("Layer 1: "));
    EXPECT_EQ(info.m_outLayer1->palette().color(QPalette::WindowText), QColor(200, 200, 200));
    // Clicking a label not yet reached must not jump ahead, as that would give away its text.
    QTest::mouseClick(info.m_outLayer1, Qt::LeftButton);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer2);
}

TEST_F(PDUChallengeTest, HintShowsTheStepsAndTurningTheModeOffShowsEveryLayer)
{
    CPDUInfo info(nullptr, event({ &quizIn1, &quizIn2, &quizOut2, &quizOut1 }, eTransmitted));
    info.m_challengeBtn->click();
    EXPECT_TRUE(info.m_OSIExplanationText->isHidden());
    EXPECT_FALSE(info.m_challengeWS->isHidden());
    info.m_hintBtn->click();
    EXPECT_FALSE(info.m_OSIExplanationText->isHidden());
    // Layer 1 In has a single decision, so the hint is one numbered line.
    EXPECT_EQ(info.m_OSIExplanationText->toPlainText(), QStringLiteral("1. ") + kStep + QLatin1Char('\n'));
    EXPECT_TRUE(info.m_inArrowLabel->isHidden());
    EXPECT_TRUE(info.m_acrossArrowLabel->isHidden());

    // The second click on the same button unchecks it, which ends the quiz and brings back the
    // explanation, the arrows and the text of all layers.
    info.m_challengeBtn->click();
    EXPECT_FALSE(COptions::instance().isChallengeMode());
    EXPECT_TRUE(info.m_challengeWS->isHidden());
    EXPECT_TRUE(info.m_hintBtn->isHidden());
    EXPECT_FALSE(info.m_OSIExplanationText->isHidden());
    EXPECT_FALSE(info.m_inArrowLabel->isHidden());
    for (QLabel* label : { info.m_inLayer1, info.m_inLayer2, info.m_outLayer2, info.m_outLayer1 }) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // During the quiz a layer not reached shows its bare prefix, so a text that differs from
        // it proves the details are back.
        EXPECT_NE(label->text(), info.layerInfo(label)->prefix);
    }
}

// The quiz judges from what the window copied: emptying the event list mid-quiz frees the event it came from.
TEST_F(PDUChallengeTest, ClearingTheListDuringTheQuizLeavesItsVerdicts)
{
    CPDUInfo info(nullptr, event({ &quizIn1, &quizIn2, &quizOut2, &quizOut1 }, eTransmitted));
    info.m_challengeBtn->click();
    answer(info, 0);
    EXPECT_EQ(info.m_questionLbl->text(), kGood);
    panel()->clearEventList();
    // Without an empty list the rest would not show that the window manages without the event.
    ASSERT_EQ(simulation()->getAllEvents().getCount(), 0);

    // In 2 moves across, Out 2 goes down, Out 1 sends on: named as the student reads them.
    const auto byText = [&info](const char* text) {
        for (QAbstractButton* button : info.m_challengeButtons->buttons())
            if (button->text() == QLatin1String(text))
                return info.m_challengeButtons->id(button);
        // Given to answer(), -1 presses Next without a choice, so a wording that no button has
        // cannot move the quiz on.
        return -1;
    };
    // Ties the wording to the ids used by the other tests.
    EXPECT_EQ(byText("De-encapsulate"), 0);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer2);
    answer(info, byText("Accept"));
    EXPECT_EQ(info.m_questionLbl->text(), kAgain);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer2);
    answer(info, byText("Transfer"));
    EXPECT_EQ(info.currentLabel(), info.m_outLayer2);
    answer(info, byText("Drop"));
    EXPECT_EQ(info.m_questionLbl->text(), kAgain);
    answer(info, byText("Encapsulate"));
    EXPECT_EQ(info.currentLabel(), info.m_outLayer1);
    EXPECT_FALSE(congratulated(info));
    answer(info, byText("Transmit"));
    EXPECT_TRUE(congratulated(info));
}

TEST_F(PDUChallengeTest, AWindowOpenedInTheModeStartsTheQuizAtOnce)
{
    // Must be set before the window is built, because the quiz starts during construction and the
    // challenge button is not clicked here.
    COptions::instance().setChallengeMode(true);
    CPDUInfo info(nullptr, event({ &quizIn1, &quizIn2, &quizOut2, &quizOut1 }, eTransmitted));
    EXPECT_TRUE(info.m_challengeBtn->isChecked());
    EXPECT_TRUE(info.m_inArrowLabel->isHidden());
    EXPECT_TRUE(info.m_outArrowLabel->isHidden());
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);
    // Black marks the layer being asked and grey the ones still to come, so exactly one label may
    // be black at the start.
    for (QLabel* label : info.layerSequence())
        EXPECT_EQ(label->palette().color(QPalette::WindowText),
            label == info.m_inLayer1 ? QColor(0, 0, 0) : QColor(200, 200, 200))
            << label->objectName().toStdString();
    EXPECT_EQ(info.m_forwardRB->toolTip(), QStringLiteral("Sends the signal out the physical media."));
}

} // namespace

} // namespace PDUChallengeCases
