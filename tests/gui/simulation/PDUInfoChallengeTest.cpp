/*
 * Drives the quiz mode of the PDU information window with real mouse clicks, against events
 * recorded by hand at one PC. The steps added to an event decide which layer labels the quiz
 * visits, and the event's mark decides the answer expected where the walk ends. After each click
 * the tests read the question, the label colours and the buttons on offer. Challenge mode is held
 * in a process-wide options object, so the fixture turns it off around each test. The step nodes
 * have namespace scope and so outlive the events built from them.
 */
#include "documents/Options.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/ports/Port.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>

namespace PDUInfoChallengeCases {

namespace {

// The nodes below take the address of this string, so it comes first: objects at namespace scope
// in one file are constructed in the order they are defined.
const QString kStep = QStringLiteral("The device takes a decision.");
// The last two arguments place a step in the window: kIn with 1 makes the "in" label of layer 1
// active, kOut with 2 the "out" label of layer 2.
const Traffic::CFlowChartNode quizIn1("quiz_in1", &kStep, Traffic::CFlowChartNode::kIn, 1);
const Traffic::CFlowChartNode quizIn2("quiz_in2", &kStep, Traffic::CFlowChartNode::kIn, 2);
const Traffic::CFlowChartNode quizIn3("quiz_in3", &kStep, Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode quizOut2("quiz_out2", &kStep, Traffic::CFlowChartNode::kOut, 2);
const Traffic::CFlowChartNode quizOut1("quiz_out1", &kStep, Traffic::CFlowChartNode::kOut, 1);

const QString kQuestion = QStringLiteral("What is the device decision in this layer?");
// The verdict texts end with the question itself, so they are built after kQuestion and can be
// compared with the whole label.
const QString kWrong = QStringLiteral("Sorry. That's not the right answer. Please try again.\n") + kQuestion;
const QString kGood = QStringLiteral("Good Job! What about this layer?\n") + kQuestion;

// Picks the flag event() sets on the frame. The flag settles the answer at the end of the walk:
// transmitted asks for Transmit, accepted for Accept and buffered for Queue.
enum EMark { eNoMark, eTransmitted, eAccepted, eBuffered };

class PDUInfoChallengeTest : public SimulationKit::CSimulationWindowTest
{
protected:
    void SetUp() override
    {
        CSimulationWindowTest::SetUp();
        pc = view()->placeDevice(QPointF(200, 200), QPixmap(), GuiKit::firstModel(Device::ePc));
        // A fatal failure here ends SetUp, and the test body is then not run, so the tests may use
        // pc without checking it.
        ASSERT_NE(pc, nullptr);
        pc->setName(QStringLiteral("PC0"));
        // Shift+S is the shortcut into simulation mode; the next line makes sure that it worked.
        typeShift(Qt::Key_S);
        ASSERT_TRUE(simulation()->isSimulationMode());
        // The option outlives a single test. It must be off here because the first test expects a
        // window that opens without the quiz.
        COptions::instance().setChallengeMode(false);
    }
    void TearDown() override
    {
        // A test may leave the option on, as the second one does. Left on, it would start the quiz
        // in windows that later tests of the same process open.
        COptions::instance().setChallengeMode(false);
        CSimulationWindowTest::TearDown();
    }

    // Records one finished event at the PC and returns its frame. The simulation keeps the frame,
    // so the caller must not delete it, and the pointer is good only until the event list is
    // emptied.
    Traffic::CFrameInstance* event(std::initializer_list<const Traffic::CFlowChartNode*> steps, EMark mark)
    {
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(pc, Traffic::eIcmpTraffic, 0xff0000, QStringLiteral("10.0.0.9"));
        const Traffic::CPdu packet;
        frame->setInboundPdu(&packet);
        frame->setOutboundPdu(&packet);
        // The same port serves for arrival and departure. Its name ends up in the text of the
        // layer 1 labels, such as "Layer 1: Port " and the name.
        frame->setPort(pc->getPortAt(0));
        frame->addOutgoingPort(pc->getPortAt(0));
        for (const Traffic::CFlowChartNode* step : steps)
            frame->addNodeDecision(step);
        // One mark value sets at most one of the three flags, so no two of them compete for the
        // right answer.
        if (mark == eTransmitted)
            frame->setForwarded(true);
        if (mark == eAccepted)
            frame->setAccepted(true);
        if (mark == eBuffered)
            frame->setBuffered(true);
        Traffic::closeOwnEvent(frame);
        return frame;
    }

    // Clicks the answer by its object name and presses "Next Layer >>".
    static void answer(CPDUInfo& info, const char* button)
    {
        auto* choice = info.findChild<QRadioButton*>(QString::fromLatin1(button));
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // with its next line.
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(choice->isVisibleTo(&info)) << button;
        // A radio button reacts only on its indicator and text, not over its full width. A click
        // in the middle of a stretched button could miss, hence the point 8 pixels from the left
        // edge at half height.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
        ASSERT_TRUE(choice->isChecked()) << button;
        // Next judges the checked choice: a right one moves to the following layer, a wrong one
        // stays on the same label.
        QTest::mouseClick(info.findChild<QPushButton*>(QStringLiteral("m_nextButton")), Qt::LeftButton);
    }

    // Returns the texts of the answers the current layer allows, in the button group's own order.
    // isVisibleTo() also sees a hidden parent, so the list is empty once the quiz has put its
    // answers away.
    static std::vector<QString> offered(CPDUInfo& info)
    {
        std::vector<QString> texts;
        for (QAbstractButton* each : info.m_challengeButtons->buttons()) {
            if (each->isVisibleTo(&info))
                texts.push_back(each->text());
        }
        return texts;
    }

    Device::CDevice* pc = nullptr;
};

TEST_F(PDUInfoChallengeTest, TheQuizAsksEachLayerAndSurvivesTheListBeingCleared)
{
    // The walk runs In 1, In 2, Out 2, Out 1, and its right answers are De-encapsulate, Transfer,
    // Encapsulate and Transmit.
    CPDUInfo info(nullptr, event({ &quizIn1, &quizIn2, &quizOut2, &quizOut1 }, eTransmitted));
    info.show();
    EXPECT_TRUE(info.m_challengeWS->isHidden());
    EXPECT_TRUE(info.m_hintBtn->isHidden());
    QTest::mouseClick(info.m_challengeBtn, Qt::LeftButton);
    ASSERT_TRUE(info.m_challengeBtn->isChecked());
    EXPECT_TRUE(COptions::instance().isChallengeMode());
    EXPECT_FALSE(info.m_challengeWS->isHidden());
    EXPECT_FALSE(info.m_hintBtn->isHidden());
    // The explanation and the arrows would give the decisions away, so they disappear while the
    // quiz runs.
    EXPECT_TRUE(info.m_OSIExplanationText->isHidden());
    EXPECT_TRUE(info.m_acrossArrowLabel->isHidden());
    EXPECT_TRUE(info.m_inArrowLabel->isHidden());
    EXPECT_EQ(info.m_questionLbl->text(), kQuestion);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);
    EXPECT_EQ(info.m_inLayer1->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(info.m_inLayer2->palette().color(QPalette::WindowText), QColor(200, 200, 200));
    // A layer not yet reached shows only its heading; the rest of its text is held back until the
    // quiz is past it or switched off.
    EXPECT_EQ(info.m_inLayer2->text(), QStringLiteral("Layer 2: "));
    EXPECT_EQ(offered(info), (std::vector<QString> { "De-encapsulate", "Transfer", "Accept", "Queue", "Drop" }));
    EXPECT_EQ(info.m_deencapRB->toolTip(), QStringLiteral("Removes a header or a header and trailer from this\n"
                                                          "layer's PDU to create the PDU at the next higher layer."));

    // A grey label takes no click before it is reached.
    QTest::mouseClick(info.m_outLayer2, Qt::LeftButton);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);

    // The marks were copied: the quiz goes on after the events are freed.
    simulation()->enterSimulationMode();
    ASSERT_EQ(simulation()->getAllEvents().getCount(), 0);

    // No answer and a wrong answer are both wrong; the wrong one turns red.
    QTest::mouseClick(info.m_nextButton, Qt::LeftButton);
    EXPECT_EQ(info.m_questionLbl->text(), kWrong);
    answer(info, "m_acceptRB");
    EXPECT_EQ(info.m_questionLbl->text(), kWrong);
    EXPECT_EQ(info.m_acceptRB->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);

    answer(info, "m_deencapRB");
    EXPECT_EQ(info.m_questionLbl->text(), kGood);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer2);
    // Moving on turns the red answer black and clears the choice, so a press of Next on the new
    // layer cannot reuse the old answer.
    EXPECT_EQ(info.m_acceptRB->palette().color(QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(info.m_challengeButtons->checkedButton(), nullptr);
    EXPECT_TRUE(info.m_inLayer1->text().startsWith(QStringLiteral("Layer 1: Port ")));
    // The button named m_processRB reads "Transfer". It is right here because In 2 is the highest
    // "in" layer and the walk crosses over to Out 2.
    answer(info, "m_processRB");
    EXPECT_EQ(info.currentLabel(), info.m_outLayer2);
    EXPECT_EQ(offered(info), (std::vector<QString> { "Encapsulate", "Queue", "Drop" }));
    answer(info, "m_encapRB");
    EXPECT_EQ(info.currentLabel(), info.m_outLayer1);
    // The choices depend on side and layer: Out 2 offers Encapsulate, while Out 1, with no layer
    // below it, offers Transmit instead.
    EXPECT_EQ(offered(info), (std::vector<QString> { "Queue", "Drop", "Transmit" }));

    // Hint shows the layer's steps while the quiz runs.
    QTest::mouseClick(info.m_hintBtn, Qt::LeftButton);
    EXPECT_FALSE(info.m_OSIExplanationText->isHidden());
    EXPECT_EQ(info.m_OSIExplanationText->toPlainText(), QStringLiteral("1. ") + kStep + QLatin1Char('\n'));

    answer(info, "m_forwardRB");
    EXPECT_TRUE(info.m_questionLbl->text().startsWith(
        QStringLiteral("Congratulations! You've successfully completed this challenge. You may repeat this challenge "
                       "by toggling the \"Challenge Me\" button")));
    // Out 1 is the last label, so the right answer leaves the selection where it is.
    EXPECT_EQ(info.currentLabel(), info.m_outLayer1);
    EXPECT_TRUE(info.m_hintBtn->isHidden());
    EXPECT_TRUE(offered(info).empty());
    EXPECT_EQ(info.m_outLayer1->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Off again: every active label in black with its whole text, the explanation back.
    QTest::mouseClick(info.m_challengeBtn, Qt::LeftButton);
    EXPECT_FALSE(COptions::instance().isChallengeMode());
    EXPECT_TRUE(info.m_challengeWS->isHidden());
    EXPECT_TRUE(info.m_hintBtn->isHidden());
    EXPECT_FALSE(info.m_OSIExplanationText->isHidden());
    EXPECT_FALSE(info.m_acrossArrowLabel->isHidden());
    for (QLabel* label : { info.m_inLayer1, info.m_inLayer2, info.m_outLayer2, info.m_outLayer1 })
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(info.m_inLayer2->text(), QStringLiteral("Layer 2: <br>"));
}

TEST_F(PDUInfoChallengeTest, TheMarksDecideTheLastAnswer)
{
    struct Case
    {
        std::vector<const Traffic::CFlowChartNode*> steps;
        EMark mark;
        std::vector<const char*> answers;
    };
    // In the first case In 1 and In 2 pass the PDU up and In 3, the top, accepts it. In the second
    // the walk ends at In 2, where the buffered mark makes Queue right. In the third both "out"
    // layers expect Queue, so the buffered mark takes the place of Encapsulate on Out 2 as well.
    const Case cases[] = {
        { { &quizIn1, &quizIn2, &quizIn3 }, eAccepted, { "m_deencapRB", "m_deencapRB", "m_acceptRB" } },
        { { &quizIn1, &quizIn2 }, eBuffered, { "m_deencapRB", "m_queueRB" } },
        { { &quizOut2, &quizOut1 }, eBuffered, { "m_queueRB", "m_queueRB" } },
    };
    for (const Case& each : cases) {
        // Unlike event(), this sets no PDUs and no ports: the quiz needs only the steps and the
        // mark.
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(pc, Traffic::eIcmpTraffic, 0xff0000, QStringLiteral("10.0.0.9"));
        for (const Traffic::CFlowChartNode* step : each.steps)
            frame->addNodeDecision(step);
        if (each.mark == eAccepted)
            frame->setAccepted(true);
        if (each.mark == eBuffered)
            frame->setBuffered(true);
        Traffic::closeOwnEvent(frame);
        // A window opened in challenge mode starts the quiz at once.
        COptions::instance().setChallengeMode(true);
        // The option has to be set before this line, because the window takes its starting mode
        // from it.
        CPDUInfo info(nullptr, frame);
        info.show();
        ASSERT_TRUE(info.m_challengeBtn->isChecked());
        EXPECT_TRUE(info.m_outArrowLabel->isHidden());
        for (std::size_t i = 0; i < each.answers.size(); ++i) {
            answer(info, each.answers[i]);
            // A right answer leaves either the "Good Job!" or the "Congratulations!" text, so
            // ruling out kWrong fits the middle layers and the last one alike.
            EXPECT_NE(info.m_questionLbl->text(), kWrong) << each.answers[i] << " at " << i;
        }
        EXPECT_TRUE(info.m_questionLbl->text().startsWith(QStringLiteral("Congratulations!")));
        // Judging the last layer again congratulates again.
        QTest::mouseClick(info.m_nextButton, Qt::LeftButton);
        EXPECT_TRUE(info.m_questionLbl->text().startsWith(QStringLiteral("Congratulations!")));
        // Back a layer, its choices show again.
        QTest::mouseClick(info.m_backButton, Qt::LeftButton);
        EXPECT_FALSE(offered(info).empty());
    }
}

} // namespace

} // namespace PDUInfoChallengeCases
