/*
 * Checks the PDU information window outside its quiz: the bare form, the labels and texts made
 * from an event, and its life inside the panel's dock, with locked pages too. The fixture places
 * two PCs in simulation mode, and event() records a frame at PC0 with chosen steps and PDUs. A
 * window built from that frame is then walked with Next, Back and clicks on labels. Restarting the
 * capture frees the recorded events while a window may still be open, so the window has to keep
 * its own copies. CLocks replaces the program's lock query for as long as one object lives.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/simulation/PDUInfoForm.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextBrowser>

#include <set>

namespace PDUInfoCases {

namespace {

TEST(PDUInfoForm, BuildsItsPagesAnswersAndLayerBoxes)
{
    // This test has no fixture to start the GUI, and a QWidget may be created only once a
    // QApplication exists.
    GuiKit::startOnce();
    CBasePDUInfo form;
    EXPECT_EQ(form.objectName(), QStringLiteral("CBasePDUInfo"));
    // These are lower bounds, since the layout may make the form larger than its nominal size.
    EXPECT_GE(form.width(), 583);
    EXPECT_GE(form.height(), 570);
    EXPECT_EQ(form.minimumWidth(), 350);
    ASSERT_EQ(form.m_PDUInfoTabWidget->count(), 3);
    EXPECT_EQ(form.m_PDUInfoTabWidget->tabText(0), QStringLiteral("OSI Model"));
    EXPECT_EQ(form.m_PDUInfoTabWidget->tabText(1), QStringLiteral("Inbound PDU Details"));
    EXPECT_EQ(form.m_PDUInfoTabWidget->tabText(2), QStringLiteral("Outbound PDU Details"));
    EXPECT_EQ(form.m_challengeButtons->id(form.m_deencapRB), 0);
    EXPECT_EQ(form.m_challengeButtons->id(form.m_processRB), 2);
    EXPECT_EQ(form.m_processRB->text(), QStringLiteral("Transfer"));
    EXPECT_EQ(form.m_challengeButtons->id(form.m_forwardRB), 6);
    EXPECT_EQ(form.m_forwardRB->text(), QStringLiteral("Transmit"));
    form.m_acceptRB->setChecked(true);
    // The answers share one exclusive button group, so checking Drop must release Accept.
    form.m_dropRB->setChecked(true);
    EXPECT_FALSE(form.m_acceptRB->isChecked());
    EXPECT_EQ(form.m_inLayer4->text(), QStringLiteral("Layer4"));
    // Grey is the resting state of a layer label; a window built from an event blackens those that
    // its steps reach.
    EXPECT_EQ(form.m_inLayer4->palette().color(QPalette::WindowText), QColor(200, 200, 200));
    EXPECT_EQ(form.textLabel1->text(), QStringLiteral("<b>In Layers</b>"));
    int row = 0, column = 0, rows = 0, columns = 0;
    form.m_layersLayout->getItemPosition(form.m_layersLayout->indexOf(form.m_inLayer7), &row, &column, &rows, &columns);
    // The layers run downwards from 7 to 1 below the headings, so a label's row is 8 minus its
    // layer: layer 7 is in row 1 and layer 1 in row 7.
    EXPECT_EQ(row, 1);
    form.m_layersLayout->getItemPosition(form.m_layersLayout->indexOf(form.m_outLayer1), &row, &column, &rows, &columns);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(column, 4);
}

// Each string is distinct, so the explanation shown reveals which step it came from. They precede
// the nodes, which take their addresses during construction.
const QString kIn1 = QStringLiteral("The port receives the frame.");
const QString kIn2 = QStringLiteral("The frame's destination is this port.");
const QString kOut3a = QStringLiteral("The device builds the packet.");
const QString kOut3b = QStringLiteral("The device looks up the route.");
const QString kOut2 = QStringLiteral("The device frames the packet.");
const QString kOut1 = QStringLiteral("The port sends the frame.");
const Traffic::CFlowChartNode nodeIn1("test_in1", &kIn1, Traffic::CFlowChartNode::kIn, 1);
const Traffic::CFlowChartNode nodeIn2("test_in2", &kIn2, Traffic::CFlowChartNode::kIn, 2);
const Traffic::CFlowChartNode nodeOut3a("test_out3a", &kOut3a, Traffic::CFlowChartNode::kOut, 3);
// Shares "out" layer 3 with the node above, to give one label two numbered steps.
const Traffic::CFlowChartNode nodeOut3b("test_out3b", &kOut3b, Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode nodeOut2("test_out2", &kOut2, Traffic::CFlowChartNode::kOut, 2);
const Traffic::CFlowChartNode nodeOut1("test_out1", &kOut1, Traffic::CFlowChartNode::kOut, 1);
// Layer 9 has no label in the window, whose layers are 1 to 7; a step like this must be left out
// of the walk.
const Traffic::CFlowChartNode nodeLayer9("test_layer9", &kOut1, Traffic::CFlowChartNode::kOut, 9);

// Locks the items named, as an activity's locking tree would.
class CLocks : public CInterfaceLockQuery
{
public:
    explicit CLocks(std::set<QString> items)
        : m_items(std::move(items))
    {
        // The object's scope is the time the locks hold. The destructor sets the query back to
        // null, not to an earlier one, so two of these must not overlap: the first to go would
        // switch off the other's locks.
        setInterfaceLockQuery(this);
    }
    ~CLocks() override { setInterfaceLockQuery(nullptr); }
    // Goes by the item name alone and ignores the two arguments after it. The item's name is
    // written to text even when it is not locked, and it is what the lock message then shows, as
    // in "Open All PDU Info is locked."
    bool isLocked(const QString& item, const QString&, const QString&, QString* text) const override
    {
        *text = item;
        // Names must match in full, so locking "Open All PDU Info" does not lock "Open All OSI PDU
        // Info".
        return m_items.count(item) > 0;
    }

private:
    std::set<QString> m_items;
};

class PDUInfoTest : public SimulationKit::CSimulationWindowTest
{
protected:
    void SetUp() override
    {
        CSimulationWindowTest::SetUp();
        // Looping over the addresses of the two pointers lets one body place both PCs, PC0 at x
        // 200 and PC1 at x 400, so that they do not land on the same spot.
        for (Device::CDevice** device : { &pc0, &pc1 }) {
            *device = view()->placeDevice(QPointF(device == &pc0 ? 200 : 400, 200), QPixmap(), GuiKit::firstModel(Device::ePc));
            ASSERT_NE(*device, nullptr);
        }
        pc0->setName(QStringLiteral("PC0"));
        pc1->setName(QStringLiteral("PC1"));
        typeShift(Qt::Key_S);
        ASSERT_TRUE(simulation()->isSimulationMode());
    }

    // An event at PC0 with the steps given, recorded as the engine records one; the controller keeps it.
    Traffic::CFrameInstance* event(std::initializer_list<const Traffic::CFlowChartNode*> steps, bool inbound,
        bool outbound, bool transmitted = false)
    {
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(pc0, Traffic::eIcmpTraffic, 0xff0000, QStringLiteral("10.0.0.9"));
        const Traffic::CPdu packet;
        // The PDUs set here decide the tabs: both give three pages, one alone gives two, and none
        // leaves just the OSI page.
        if (inbound)
            frame->setInboundPdu(&packet);
        if (outbound)
            frame->setOutboundPdu(&packet);
        frame->setPort(pc0->getPortAt(0));
        frame->addOutgoingPort(pc0->getPortAt(0));
        for (const Traffic::CFlowChartNode* step : steps)
            frame->addNodeDecision(step);
        // The forwarded flag is what brings up the outgoing arrow; an outbound PDU alone does not.
        if (transmitted)
            frame->setForwarded(true);
        Traffic::closeOwnEvent(frame);
        return frame;
    }

    // Presses Next until the label stops changing and returns the labels in the order visited. The
    // window is left on its last layer, which callers can build on. Without any active layer the
    // result is a single null.
    static std::vector<QLabel*> walk(CPDUInfo& info)
    {
        std::vector<QLabel*> seen { info.currentLabel() };
        // There are 14 labels at most, seven on each side, so 16 presses reach the end and still
        // stop a walk that never settles.
        for (int i = 0; i < 16; ++i) {
            info.m_nextButton->click();
            if (info.currentLabel() == seen.back())
                break;
            seen.push_back(info.currentLabel());
        }
        return seen;
    }

    // Gives the widget's row in the layer grid, or -1 if the grid does not hold it.
    static int rowOf(CPDUInfo& info, QWidget* widget)
    {
        int row = -1, column = 0, rows = 0, columns = 0;
        const int index = info.m_layersLayout->indexOf(widget);
        if (index >= 0)
            info.m_layersLayout->getItemPosition(index, &row, &column, &rows, &columns);
        return row;
    }
};

TEST_F(PDUInfoTest, AnEventWithoutInboundPduStartsOnItsFirstOutLayer)
{
    // Declared before the window so that it is destroyed after it. The other way round, the parent
    // would delete a child that lives on the stack.
    QWidget holder;
    CPDUInfo info(&holder, event({ &nodeOut3a, &nodeOut2, &nodeOut1, &nodeLayer9 }, false, true, true));
    EXPECT_EQ(holder.windowTitle(), QStringLiteral("PDU Information at Device: PC0"));
    EXPECT_EQ(info.objectName(), QStringLiteral("CPDUInfo"));
    EXPECT_EQ(info.m_headerInfo->text(), QStringLiteral("At Device: PC0\nSource: PC0\nDestination: 10.0.0.9"));
    // Without an inbound PDU its page is taken out, and the outbound page moves from index 2 to
    // index 1.
    ASSERT_EQ(info.m_PDUInfoTabWidget->count(), 2);
    EXPECT_EQ(info.m_PDUInfoTabWidget->tabText(1), QStringLiteral("Outbound PDU Details"));
    EXPECT_EQ(walk(info), (std::vector<QLabel*> { info.m_outLayer3, info.m_outLayer2, info.m_outLayer1 }));
    EXPECT_TRUE(info.m_inArrowLabel->isHidden());
    EXPECT_TRUE(info.m_acrossArrowLabel->isHidden());
    EXPECT_FALSE(info.m_outArrowLabel->isHidden());
    // Outgoing ports are listed with a space after each name, which is why one port still leaves a
    // trailing space.
    EXPECT_EQ(info.layerInfo(info.m_outLayer1)->text,
        QStringLiteral("Layer 1: Port(s): ") + QString::fromStdString(pc0->getPortAt(0)->getName()) + QLatin1Char(' '));
    EXPECT_EQ(info.layerInfo(info.m_outLayer3)->text, QStringLiteral("Layer 3: \n"));
    // A grey label keeps the form's text.
    EXPECT_EQ(info.m_inLayer3->text(), QStringLiteral("Layer3"));
}

TEST_F(PDUInfoTest, ADeviceNameWithMarkupIsShownAsTyped)
{
    pc0->setName(QStringLiteral("<b>x</b>"));
    QWidget holder;
    CPDUInfo info(&holder, event({ &nodeOut3a, &nodeOut1 }, false, true, true));
    EXPECT_EQ(info.m_headerInfo->text(), QStringLiteral("At Device: <b>x</b>\nSource: <b>x</b>\nDestination: 10.0.0.9"));
    // The text would compare equal even if the label drew it in bold, because text() returns the
    // raw string. The plain format is what keeps a QLabel from treating the tags as markup.
    EXPECT_EQ(info.m_headerInfo->textFormat(), Qt::PlainText);
}

TEST_F(PDUInfoTest, BothPdusWalkUpTheInLayersAndDownTheOutLayers)
{
    // The transmitted argument stays false, so the outgoing arrow is expected to be hidden
    // although there is an outbound PDU.
    CPDUInfo info(nullptr, event({ &nodeIn1, &nodeIn2, &nodeOut2, &nodeOut1 }, true, true));
    EXPECT_EQ(info.m_PDUInfoTabWidget->count(), 3);
    EXPECT_EQ(walk(info),
        (std::vector<QLabel*> { info.m_inLayer1, info.m_inLayer2, info.m_outLayer2, info.m_outLayer1 }));
    EXPECT_FALSE(info.m_inArrowLabel->isHidden());
    EXPECT_FALSE(info.m_acrossArrowLabel->isHidden());
    // The arrow across sits level with the highest layer reached: layer 2 is in row 8 - 2 = 6.
    EXPECT_EQ(rowOf(info, info.m_acrossArrowLabel), 6);
    EXPECT_TRUE(info.m_outArrowLabel->isHidden());
    EXPECT_EQ(info.layerInfo(info.m_inLayer1)->text,
        QStringLiteral("Layer 1: Port ") + QString::fromStdString(pc0->getPortAt(0)->getName()));

    // Back on the first label it stays, explained again.
    info.gotoLayer(info.m_inLayer1);
    info.m_backButton->click();
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);
    EXPECT_EQ(info.m_OSIExplanationText->toPlainText(), QStringLiteral("1. ") + kIn1 + QLatin1Char('\n'));

    // A click on a grey label does nothing; on an active one it selects it in light yellow.
    QTest::mouseClick(info.m_inLayer5, Qt::LeftButton);
    EXPECT_EQ(info.currentLabel(), info.m_inLayer1);
    QTest::mouseClick(info.m_outLayer2, Qt::LeftButton);
    EXPECT_EQ(info.currentLabel(), info.m_outLayer2);
    // Exactly one label may carry the highlight, so the remaining labels in the sequence must be
    // white again.
    for (QLabel* label : info.layerSequence())
        EXPECT_EQ(label->palette().color(QPalette::Window),
            label == info.m_outLayer2 ? QColor(255, 255, 200) : QColor(255, 255, 255));
}

TEST_F(PDUInfoTest, TwoStepsOnOneLayerAreNumberedInOrder)
{
    CPDUInfo info(nullptr, event({ &nodeOut3a, &nodeOut3b }, false, false));
    EXPECT_EQ(info.m_PDUInfoTabWidget->count(), 1);
    EXPECT_EQ(info.currentLabel(), info.m_outLayer3);
    // Numbers follow the order in which the steps were added, and each step ends its own line.
    EXPECT_EQ(info.m_OSIExplanationText->toPlainText(),
        QStringLiteral("1. ") + kOut3a + QStringLiteral("\n2. ") + kOut3b + QLatin1Char('\n'));
    // An event without steps leaves no current label, and the form's placeholder text stays. Next
    // and Back must then do nothing with the null label.
    CPDUInfo none(nullptr, event({}, false, false));
    EXPECT_EQ(none.currentLabel(), nullptr);
    EXPECT_EQ(none.m_OSIExplanationText->toPlainText(), QStringLiteral("PDU INFO"));
    none.m_nextButton->click();
    none.m_backButton->click();
    EXPECT_EQ(none.currentLabel(), nullptr);
}

TEST_F(PDUInfoTest, TheWindowKeepsWhatItShowsAfterTheEventsAreFreed)
{
    auto info = std::make_unique<CPDUInfo>(nullptr, event({ &nodeIn1, &nodeIn2, &nodeOut2, &nodeOut1 }, true, true, true));
    // Restarting the capture frees every recorded event.
    simulation()->enterSimulationMode();
    EXPECT_EQ(simulation()->getAllEvents().getCount(), 0);
    EXPECT_EQ(walk(*info),
        (std::vector<QLabel*> { info->m_inLayer1, info->m_inLayer2, info->m_outLayer2, info->m_outLayer1 }));
    // The walk stopped on Out 1, so one step back is Out 2, and its explanation must still be
    // there with the event gone.
    info->m_backButton->click();
    EXPECT_EQ(info->m_OSIExplanationText->toPlainText(), QStringLiteral("1. ") + kOut2 + QLatin1Char('\n'));
    // Leaving challenge mode decides again which arrows to show, and the outgoing one depends on a
    // transmitted mark that the window has to remember by itself.
    info->setChallengeMode(false);
    EXPECT_FALSE(info->m_outArrowLabel->isHidden());
    ASSERT_NE(info->inboundCopy(), nullptr);

    // The panel's window goes whenever the list is emptied, and with a switch to real time.
    CSimulationPanel* simulationPanel = panel();
    QDockWidget* dock = window->getPduInfoDock();
    simulationPanel->showPDUInfoWindow(event({ &nodeOut1 }, false, true));
    ASSERT_NE(dock->widget(), nullptr);
    EXPECT_FALSE(dock->isHidden());
    simulationPanel->clearEventList();
    EXPECT_EQ(dock->widget(), nullptr);
    EXPECT_TRUE(dock->isHidden());
    simulationPanel->showPDUInfoWindow(event({ &nodeOut1 }, false, true));
    ASSERT_NE(dock->widget(), nullptr);
    // Shift+R switches to real time, the counterpart of the Shift+S in SetUp.
    typeShift(Qt::Key_R);
    EXPECT_EQ(dock->widget(), nullptr);
    EXPECT_TRUE(dock->isHidden());
}

TEST_F(PDUInfoTest, LockedViewsAreCoveredOrRefused)
{
    QDockWidget* dock = window->getPduInfoDock();
    {
        // The braces end this lock's life before the next one is created; otherwise its destructor
        // would clear the newer query.
        CLocks locks({ QStringLiteral("Open All PDU Info") });
        panel()->showPDUInfoWindow(event({ &nodeOut1 }, true, true));
        EXPECT_EQ(dock->widget(), nullptr);
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_EQ(seam.informations[0], QStringLiteral("Interface Locked -- Corvalumenix 4.11: Open All PDU Info is locked."));
    }
    {
        // Without either PDU and with the OSI page locked nothing is left to show.
        CLocks locks({ QStringLiteral("Open All OSI PDU Info") });
        // With no PDUs both detail pages are gone, and the lock takes the one page left, so the
        // panel refuses to open a window.
        panel()->showPDUInfoWindow(event({ &nodeOut1 }, false, false));
        EXPECT_EQ(dock->widget(), nullptr);
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].text, QStringLiteral("All PDU views are locked"));

        // Emptied so that the counts below cover only messages raised from here on.
        seam.informations.clear();
        panel()->showPDUInfoWindow(event({ &nodeIn1, &nodeOut1 }, true, true));
        auto* info = qobject_cast<CPDUInfo*>(dock->widget());
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->pageCovers().size(), 1);
        EXPECT_EQ(info->pageCovers().front()->parentWidget(), info->m_osiModelPage);
        // Opening on the locked page covers it silently; the message is for a user who returns to
        // the page later.
        EXPECT_TRUE(seam.informations.empty());
        // Coming back to the OSI page says it is locked and moves on to the inbound page.
        info->m_PDUInfoTabWidget->setCurrentWidget(info->m_OutPDUDetailsPage);
        info->m_PDUInfoTabWidget->setCurrentWidget(info->m_osiModelPage);
        EXPECT_EQ(info->m_PDUInfoTabWidget->currentWidget(), info->m_InPDUDetailsPage);
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_EQ(seam.informations[0],
            QStringLiteral("Interface Locked -- Corvalumenix 4.11: Open All OSI PDU Info is locked."));
    }
}

// The locked OSI page the window opens on lies under its cover: Tab walks the tabs and never presses Next Layer
// or Challenge Me unseen beneath it.
TEST_F(PDUInfoTest, TabNeverReachesTheFieldsOfALockedPageUnderItsCover)
{
    // Held to the end of the test, so the page stays locked through all the key presses.
    CLocks locks({ QStringLiteral("Open All OSI PDU Info") });
    panel()->showPDUInfoWindow(event({ &nodeIn1, &nodeOut1 }, true, true));
    auto* info = qobject_cast<CPDUInfo*>(window->getPduInfoDock()->widget());
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->m_PDUInfoTabWidget->currentWidget(), info->m_osiModelPage);
    ASSERT_EQ(info->pageCovers().size(), 1);
    // Qt reports a focus widget only for the active window, so the window is activated before the
    // tab bar asks for focus.
    QApplication::setActiveWindow(info->window());
    QTabBar* tabs = info->m_PDUInfoTabWidget->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), tabs);
    for (int i = 0; i < 12; ++i) {
        // Each key goes to whatever holds the focus at that moment, so the loop follows the real
        // tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The cover is itself a child of the OSI page, so focus landing on the cover would fail
        // here just like focus on a field beneath it.
        EXPECT_FALSE(info->m_osiModelPage->isAncestorOf(focus)) << "Tab " << i + 1 << " reached "
            << focus->objectName().toStdString() << ", under the cover";
    }
}

} // namespace

} // namespace PDUInfoCases
