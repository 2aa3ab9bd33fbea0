/*
 * Drives the simulation panel, its toolbar, the filter menu and the PDU window through key
 * presses, clicks and engine steps, then compares what the widgets show with what the engine
 * recorded. A typical case builds the road in real time, enters simulation mode with Shift+S,
 * starts a ping and clicks Forward until the list holds the rows it needs. The fixture's window,
 * panel, animation recorder and scripted prompt answers are the shared state, so a case clears or
 * re-reads them before measuring. Much of the work is posted to the event loop, and a check made
 * before those events are delivered sees the old state. Three cases also hold the help page to the
 * timings they measure.
 */
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Stp.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/server/ServerDialog.h"
#include "gui/devices/server/ServerPages.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/AppWindow.h"
#include "gui/simulation/FilterMenu.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/simulation/SimulationPanelForm.h"
#include "gui/simulation/SimulationToolbar.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <functional>
#include <cstdlib>

namespace SimulationPanelCases {

namespace {

using SimulationKit::CSimulationWindowTest;

// The bare form holds placeholder texts that differ from the running panel's: here the label reads
// "Captured To:" with a capital T and no space before the bracket, while later cases expect
// "Captured to:" and a space.
TEST(SimulationPanelForm, HoldsItsSampleRowUntilTheTextsAreSetAgain)
{
    // These plain TEST cases have no fixture to set up the GUI, and Qt needs its application
    // object before the first widget is constructed.
    GuiKit::startOnce();
    CBaseSimulationPanel form;
    EXPECT_EQ(form.objectName(), QStringLiteral("CBaseSimulationPanel"));
    ASSERT_EQ(form.m_eventListView->topLevelItemCount(), 1);
    EXPECT_EQ(form.m_eventListView->topLevelItem(0)->text(0), QStringLiteral("[\\/]"));
    EXPECT_EQ(form.m_eventListView->topLevelItem(0)->text(1), QStringLiteral("01:00"));
    EXPECT_EQ(form.m_eventListView->headerItem()->text(5), QStringLiteral("Info"));
    EXPECT_TRUE(form.m_constantDelayCBox->isChecked());
    EXPECT_TRUE(form.m_playBtn->isCheckable());
    // Play alone latches among the transport buttons, because its checked state is what starts
    // playback in the cases below. The others act once per click, so a latched one would stay
    // pressed after its action.
    for (QPushButton* button : { form.m_backBtn, form.m_forwardBtn, form.m_resetSimulationBtn, form.m_editFiltersBtn,
             form.m_showAllBtn, form.m_clearEventListBtn })
        EXPECT_FALSE(button->isCheckable()) << button->objectName().toStdString();
    EXPECT_EQ(form.m_capTillLbl->text(), QStringLiteral("Captured To:\n(no captures)"));
    EXPECT_EQ(form.m_playSpeedSlider->value(), 50);
    EXPECT_EQ(form.m_playSpeedSlider->maximum(), 100);
    EXPECT_GE(form.height(), 435);
}

// Play is not checkable on the bar, unlike its twin on the panel. The bar's button therefore has
// to show playback through its down state, which the slider case checks with isDown().
TEST(SimulationToolbarForm, StaysOneRowHighWithOnlyTheEventListToggle)
{
    GuiKit::startOnce();
    CBaseSimulationToolbar bar;
    EXPECT_EQ(bar.objectName(), QStringLiteral("CBaseSimulationToolbar"));
    EXPECT_LE(bar.height(), 25);
    EXPECT_GE(bar.width(), 600);
    EXPECT_TRUE(bar.m_eventListBtn->isCheckable());
    for (QPushButton* button : { bar.m_resetNetwork, bar.m_backBtn, bar.m_playBtn, bar.m_forwardBtn })
        EXPECT_FALSE(button->isCheckable());
    EXPECT_EQ(bar.m_eventListBtn->toolTip(), QStringLiteral("Show/Hide Simulation Panel"));
    EXPECT_FALSE(bar.m_playControlsLabel->isEnabled());
}

// Codes 17 and 18 sit on either side of the upper end of the table, and -1 lies below its start.
// QString treats null and empty as equal, so either kind of empty result satisfies the last two
// checks.
TEST(TrafficTypeText, NamesEveryCodeAndLeavesOthersEmpty)
{
    EXPECT_EQ(trafficTypeText(0), QStringLiteral("ICMP"));
    EXPECT_EQ(trafficTypeText(5), QStringLiteral("ARP"));
    EXPECT_EQ(trafficTypeText(8), QStringLiteral("NAT"));
    EXPECT_EQ(trafficTypeText(17), QStringLiteral("DNS"));
    EXPECT_EQ(trafficTypeText(18), QString());
    EXPECT_EQ(trafficTypeText(-1), QString());
}

// The object's pending timers fire now, as they would once their time had passed.
void fireTimersOf(QObject* object)
{
    // The dispatcher returns the list by value, so a handler may stop its timers while the loop is
    // running. Only timers registered to this very object are found; a QTimer it owns is an object
    // of its own and is left alone.
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(object);
    for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
        // The receiver tells its timers apart by id, so the event has to carry the registered one.
        // Sending it directly neither waits for the interval nor stops the timer; stopping is left
        // to the handler.
        QTimerEvent event(timer.timerId);
        QCoreApplication::sendEvent(object, &event);
    }
}

// Adds to the window fixture the two set-ups that several clicks or calls would otherwise repeat:
// narrowing the filters to one type, and filling the event list without running any traffic.
class SimulationPanelTest : public CSimulationWindowTest
{
protected:
    // Only ICMP shows: the menu's cells cleared but ICMP's, then the menu closes.
    void showOnlyIcmp()
    {
        // Queued before the click, because the callers read the filter label straight after it:
        // the cells must be changed while the click is still being handled, from the event loop
        // that runs while the menu is open. Queued afterwards, the change would come too late.
        QTimer::singleShot(0, [this] {
            CFilterMenu* menu = panel()->filterMenu();
            for (int i = 0; i < 16; ++i) {
                QTableWidgetItem* cell = menu->filterCell(i);
                // Each cell is set either way rather than toggled, so the outcome does not depend
                // on which filters were on before.
                cell->setCheckState(cell->text() == QStringLiteral("ICMP") ? Qt::Checked : Qt::Unchecked);
            }
            // Closing the menu is what ends the choice; the label and the list are read with the
            // new filters after that.
            menu->hide();
        });
        QTest::mouseClick(panel()->m_editFiltersBtn, Qt::LeftButton);
    }

    // Many events of PC0 at the current moment, recorded as its processes record their own.
    void recordOwnEvents(int count)
    {
        // One blank packet serves for all the events, since the caller cares about their number
        // and not about their contents.
        const Traffic::CPdu packet;
        for (int i = 0; i < count; ++i) {
            // Every opened event is closed again before the next one is opened, so the loop leaves
            // none half recorded. The clock is not stepped in between.
            Traffic::CFrameInstance* frame = Traffic::openOwnEvent(pc0, Traffic::eIcmpTraffic, 0x00ff00);
            frame->setInboundPdu(&packet);
            Traffic::closeOwnEvent(frame);
        }
    }
};

// Rows read "sender>receiver type". The first has no sender, because it is PC0's own event for
// making the echo. Three hops out to PC1 and three back complete the seven rows, so a missing or
// doubled hop changes the list.
TEST_F(SimulationPanelTest, ThePingRoadListsEveryHopAndItsLayers)
{
    buildRoad();
    typeShift(Qt::Key_S);
    ASSERT_TRUE(window->isSimulationToolbarShown());
    EXPECT_EQ(panel()->m_capTillLbl->text(), QStringLiteral("Captured to:\n (no captures)"));
    showOnlyIcmp();
    EXPECT_EQ(panel()->m_filtersLbl->text(), QStringLiteral("ICMP"));
    // The last argument asks for a single echo, which is why exactly one reply is expected once
    // the list stops growing.
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    forwardUntilNothingNew();
    const std::vector<std::string> expected { "-->PC0 ICMP", "PC0>Switch0 ICMP", "Switch0>Router0 ICMP",
        "Router0>PC1 ICMP", "PC1>Router0 ICMP", "Router0>Switch0 ICMP", "Switch0>PC0 ICMP" };
    EXPECT_EQ(rows(), expected);
    // The widget must mirror the engine's visible events in both number and order. Times are kept
    // in milliseconds and shown in seconds with three decimals, so an event at 1234 is listed as
    // "1.234".
    const Traffic::CEventList& visible = simulation()->getVisibleEvents();
    ASSERT_EQ(visible.getCount(), panel()->m_eventListView->topLevelItemCount());
    for (int i = 0; i < visible.getCount(); ++i)
        EXPECT_EQ(panel()->m_eventListView->topLevelItem(i)->text(1),
            QString::number(visible.getEventAt(i)->getTime() / 1000.0, 'f', 3));
    EXPECT_EQ(pingReplies, 1);

    // PC0's own event explains how the echo starts on its Out Layer 3.
    clickInfo(0);
    QDockWidget* dock = window->getPduInfoDock();
    auto* info = qobject_cast<CPDUInfo*>(dock->widget());
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(dock->isHidden());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("PDU Information at Device: PC0"));
    EXPECT_EQ(info->currentLabel(), info->m_outLayer3);
    EXPECT_TRUE(info->m_OSIExplanationText->toPlainText().startsWith(
        QStringLiteral("1. The Ping process starts next ping request.\n2. The Ping process creates an ICMP Echo "
                       "Request message and sends it to the lower process.")))
        << info->m_OSIExplanationText->toPlainText().toStdString();

    // The router's arrival opens on the port it came in through; its Out Layer 3 decrements the TTL.
    clickInfo(2);
    // Rows count from 0, so row 2 is "Switch0>Router0 ICMP". The widget is fetched from the dock
    // again, so that nothing relies on the first event's window having survived the second click.
    info = qobject_cast<CPDUInfo*>(dock->widget());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("PDU Information at Device: Router0"));
    EXPECT_EQ(info->currentLabel(), info->m_inLayer1);
    EXPECT_EQ(info->layerInfo(info->m_inLayer1)->text, QStringLiteral("Layer 1: Port FastEthernet0/0"));
    EXPECT_TRUE(info->m_OSIExplanationText->toPlainText().startsWith(
        QStringLiteral("1. FastEthernet0/0 receives the frame.")))
        << info->m_OSIExplanationText->toPlainText().toStdString();
    EXPECT_TRUE(info->layerInfo(info->m_outLayer3)->decisions.contains(
        QStringLiteral("The router decrements the TTL on the packet.")));

    // Resetting frees the events: the list empties and the window goes with them.
    QTest::mouseClick(panel()->m_resetSimulationBtn, Qt::LeftButton);
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
    EXPECT_EQ(dock->widget(), nullptr);
    EXPECT_TRUE(dock->isHidden());
}

// Runs two kinds of traffic with no filter narrowed, then hides and restores them. Hiding must
// affect the view alone: the recorded events have to be there when everything is shown again.
TEST_F(SimulationPanelTest, WithEveryFilterOnATelnetListsItsTcpSegmentsAndTheRouterItsRipUpdates)
{
    buildRoad();
    typeShift(Qt::Key_S);
    ASSERT_TRUE(window->isSimulationToolbarShown());
    typeAt(pc0, "telnet 10.0.0.1\r");
    forwardUntilNothingNew(80);
    // Prints the whole list beside a failed check, since a bare count would not tell which hop is
    // missing. The streamed part is evaluated only when the check fails.
    const auto listed = [this] {
        std::string text;
        for (const std::string& row : rows())
            text += row + "\n";
        return text;
    };
    // The handshake crosses PC0, Switch0 and Router0 both ways.
    EXPECT_GE(rowsOfType(QStringLiteral("TCP")), 6) << listed();
    const std::vector<std::string> telnet = rows();
    // SYN, SYN-ACK and ACK each cross two hops, which gives the minimum of six above. The count
    // alone could be met by traffic in one direction, so both directions of both hops are looked
    // for by name.
    for (const char* hop : { "PC0>Switch0 TCP", "Switch0>Router0 TCP", "Router0>Switch0 TCP", "Switch0>PC0 TCP" })
        EXPECT_NE(std::find(telnet.begin(), telnet.end(), hop), telnet.end()) << hop << "\n" << listed();

    startRip();
    forwardUntilNothingNew(80);
    const int rip = rowsOfType(QStringLiteral("RIPv1"));
    EXPECT_GE(rip, 2) << "an update on each of the router's networks\n" << listed();

    // Hidden and shown again, every recorded row comes back.
    const std::vector<std::string> before = rows();
    // The filter cell is called "RIP" although its rows say "RIPv1", so the two names are not
    // interchangeable here. RIP is carried in UDP, and that type is taken out along with it.
    for (const char* name : { "RIP", "TCP", "UDP" }) {
        SCOPED_TRACE(name);
        CFilterMenu* menu = panel()->filterMenu();
        // The menu is opened once for each name, and the other cells are left as they are, so the
        // hidden types add up over the three rounds. As in showOnlyIcmp(), the callback must be
        // queued before the click.
        QTimer::singleShot(0, [menu, name] {
            for (int i = 0; i < 16; ++i) {
                if (menu->filterCell(i)->text() == QLatin1String(name))
                    menu->filterCell(i)->setCheckState(Qt::Unchecked);
            }
            menu->hide();
        });
        QTest::mouseClick(panel()->m_editFiltersBtn, Qt::LeftButton);
    }
    EXPECT_EQ(rowsOfType(QStringLiteral("RIPv1")), 0);
    EXPECT_EQ(rowsOfType(QStringLiteral("TCP")), 0);
    QTest::mouseClick(panel()->m_showAllBtn, Qt::LeftButton);
    EXPECT_EQ(rows(), before);
}

// Expects the same seven rows and single reply as the undisturbed ping. Changing filters halfway
// must neither drop a step already taken nor repeat one.
TEST_F(SimulationPanelTest, AFilterChangedDuringACaptureLosesNoStep)
{
    buildRoad();
    typeShift(Qt::Key_S);
    showOnlyIcmp();
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    // DNS is ticked off while the echo is on its way; it changes nothing that ICMP shows.
    QTimer::singleShot(0, [this] {
        CFilterMenu* menu = panel()->filterMenu();
        for (int i = 0; i < 16; ++i) {
            // Only the DNS cell is touched, so ICMP stays ticked and the label has to list both
            // names.
            if (menu->filterCell(i)->text() == QStringLiteral("DNS"))
                menu->filterCell(i)->setCheckState(Qt::Checked);
        }
        menu->hide();
    });
    QTest::mouseClick(panel()->m_editFiltersBtn, Qt::LeftButton);
    EXPECT_EQ(panel()->m_filtersLbl->text(), QStringLiteral("ICMP, DNS"));
    forwardUntilNothingNew();
    const std::vector<std::string> expected { "-->PC0 ICMP", "PC0>Switch0 ICMP", "Switch0>Router0 ICMP",
        "Router0>PC1 ICMP", "PC1>Router0 ICMP", "Router0>Switch0 ICMP", "Switch0>PC0 ICMP" };
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(pingReplies, 1);
}

// Clicking a partly hidden cell normally makes an item view scroll until the cell is visible. That
// would push column 0, where the eye marks the current events, out of sight on the left.
TEST_F(SimulationPanelTest, TheVisibilityColumnStaysInViewAfterAPduWindowIsOpened)
{
    buildRoad();
    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    QTreeWidget* list = panel()->m_eventListView;
    // Narrow enough that the Info cell is only partly shown, as when the panel shares the screen: 12 pixels
    // of it in view, beside the vertical scroll bar when the rows need one.
    list->setFixedWidth(list->header()->sectionViewportPosition(5) + 12 + 2 * list->frameWidth());
    // The new width takes effect through the event loop, and a vertical scroll bar may appear with
    // it. The viewport has to be settled before it is measured.
    QCoreApplication::processEvents();
    // Corrects for whatever the scroll bar took. If it uses 17 pixels, infoShown is 12 - 17 = -5,
    // and the list is widened by 12 + 5 = 17, which leaves exactly 12 pixels of the Info column in
    // view.
    const int infoShown = list->viewport()->width() - list->header()->sectionViewportPosition(5);
    list->setFixedWidth(list->width() + 12 - infoShown);
    QCoreApplication::processEvents();
    // Without room to scroll sideways the checks below would pass whatever the panel does, so the
    // case stops here instead.
    ASSERT_GT(list->horizontalScrollBar()->maximum(), 0);
    clickInfo(1);
    // A view scrolls to a clicked cell only once the double-click time has passed.
    fireTimersOf(list);
    ASSERT_NE(qobject_cast<CPDUInfo*>(window->getPduInfoDock()->widget()), nullptr);
    // A position of 0 for the first section means that the view has not moved sideways at all.
    EXPECT_EQ(list->header()->sectionViewportPosition(0), 0);
    // A step selects the newest row, which could scroll the view just as a click could, so the
    // position is checked a second time. The last row must then carry the eye in the column that
    // stayed in view.
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    EXPECT_EQ(list->header()->sectionViewportPosition(0), 0);
    EXPECT_FALSE(list->topLevelItem(list->topLevelItemCount() - 1)->icon(0).isNull());
}

// Checks the widths in three states, because rows can bring a vertical scroll bar that narrows the
// viewport, and a reset can take it away again.
TEST_F(SimulationPanelTest, TheEventListsColumnsFitItsWidthEmptyAndWithRows)
{
    QTreeWidget* list = panel()->m_eventListView;
    auto expectColumnsFit = [list](const char* when) {
        SCOPED_TRACE(when);
        // Column widths follow the viewport through resize and layout events, so these are
        // delivered before the sum is taken.
        QCoreApplication::processEvents();
        int columns = 0;
        for (int i = 0; i < list->columnCount(); ++i)
            columns += list->header()->sectionSize(i);
        EXPECT_LE(columns, list->viewport()->width());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    };
    typeShift(Qt::Key_S);
    ASSERT_EQ(list->topLevelItemCount(), 0);
    expectColumnsFit("empty");

    // Goes back to real time so that the cables are laid before simulation starts; a cable added
    // in simulation mode would start the list afresh and move the clock.
    typeShift(Qt::Key_R);
    buildRoad();
    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    ASSERT_GT(list->topLevelItemCount(), 0);
    expectColumnsFit("with rows");

    QTest::mouseClick(panel()->m_resetSimulationBtn, Qt::LeftButton);
    ASSERT_EQ(list->topLevelItemCount(), 0);
    expectColumnsFit("emptied again");
}

TEST_F(SimulationPanelTest, TheCaptureLabelShowsBothItsLinesWhenThePanelIsShort)
{
    // The main window's height leaves the panel less than it would like: the list gives way, not the label.
    typeShift(Qt::Key_S);
    QCoreApplication::processEvents();
    QLabel* label = panel()->m_capTillLbl;
    // The case means something only while the panel is squeezed below its preferred height. On a
    // taller window the label would have room anyway, so this stops the case rather than letting
    // it pass idly.
    ASSERT_LT(panel()->height(), panel()->sizeHint().height());
    // The click at the end of the first round produces the text that the second round measures, so
    // both the "no captures" text and the one that follows a step are covered.
    for (const char* step : { "empty", "captured" }) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(label->text().contains(QLatin1Char('\n'))) << label->text().toStdString();
        // Measured with an empty rectangle and no word wrap, the text breaks only at its own
        // newline. The height is therefore that of the two full lines, which the label's contents
        // area must reach.
        const int lines = label->fontMetrics().boundingRect(QRect(), Qt::AlignRight, label->text()).height();
        EXPECT_GE(label->contentsRect().height(), lines);
        QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

// Follows one list through its whole use: a capture at its end, steps back and forth inside it, a
// jump by double click, and clicks that must be ignored. The later parts rely on the rows the
// earlier ones captured.
TEST_F(SimulationPanelTest, AStepMarksItsGroupWithTheEyeAndCapturesOnlyAtTheEnd)
{
    buildRoad();
    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    // At the last step a capture runs: the green lamp and "Capturing... " hold for the capture timer.
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    ASSERT_GT(panel()->m_eventListView->topLevelItemCount(), 0);
    EXPECT_EQ(panel()->m_capTillLbl->text(), QStringLiteral("Capturing... "));
    EXPECT_EQ(panel()->m_ledLbl->palette().color(QPalette::WindowText), QColor(Qt::green));
    // The timer has to be running with a one-second interval, but the case calls its slot by hand
    // below instead of waiting for the second to pass.
    EXPECT_TRUE(panel()->captureTimer()->isActive());
    EXPECT_EQ(panel()->captureTimer()->interval(), 1000);
    panel()->captureTimerDone();
    EXPECT_EQ(panel()->m_capTillLbl->text(),
        QStringLiteral("Captured to:\n %1 s").arg(QString::number(simulation()->getSimulationTime() / 1000.0, 'f', 3)));
    EXPECT_EQ(panel()->m_ledLbl->palette().color(QPalette::WindowText), QColor(Qt::gray));
    EXPECT_EQ(animation.calls.back(), "animated");

    forwardUntilNothingNew();
    // The second of the last capture's message passes.
    panel()->captureTimerDone();
    const int count = panel()->m_eventListView->topLevelItemCount();
    ASSERT_GE(count, 4);
    // Every row of the current group carries the eye; the last of them is selected.
    auto eyes = [this] {
        // Gives the indexes of the marked rows in ascending order, so front() is the start of the
        // current group and back() its end.
        std::vector<int> marked;
        for (int i = 0; i < panel()->m_eventListView->topLevelItemCount(); ++i)
            if (!panel()->m_eventListView->topLevelItem(i)->icon(0).isNull())
                marked.push_back(i);
        return marked;
    };
    const Traffic::CEventList current = simulation()->getCurrentEvents();
    // A group may hold several events, so the number of marks is compared with the engine's own
    // current events and not with 1.
    EXPECT_EQ(static_cast<int>(eyes().size()), current.getCount());
    EXPECT_EQ(panel()->m_eventListView->currentItem(), panel()->m_eventListView->topLevelItem(eyes().back()));

    // Back and forward inside the list move the eye and capture nothing.
    animation.calls.clear();
    // The clock and the marked rows are noted before moving about. An unchanged clock later proves
    // that going back and forward ran no capture, and an unchanged row count proves that nothing
    // was recorded.
    const std::uint64_t captured = simulation()->getSimulationTime();
    const std::vector<int> last = eyes();
    QTest::mouseClick(panel()->m_backBtn, Qt::LeftButton);
    // The group before the current one starts higher in the list, so its first index has to be
    // smaller.
    EXPECT_LT(eyes().front(), last.front());
    EXPECT_EQ(animation.calls.back(), "still");
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    // One step back followed by one step forward must land on the same group exactly, not merely
    // on a later one.
    EXPECT_EQ(eyes(), last);
    EXPECT_EQ(simulation()->getSimulationTime(), captured);
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), count);
    EXPECT_FALSE(panel()->captureTimer()->isActive());

    // A double click moves to the group of the row, from the event loop.
    QTreeWidgetItem* first = panel()->m_eventListView->topLevelItem(0);
    panel()->m_eventListView_doubleClicked(first, QPoint(), 1);
    // The double click only posts the move. Until the panel's events are delivered the eye stays
    // where it was, so the same check gives opposite results on either side of sendPostedEvents().
    EXPECT_NE(eyes().front(), 0);
    QCoreApplication::sendPostedEvents(panel());
    EXPECT_EQ(eyes().front(), 0);

    // A click outside the Info column or on a row that is no event opens nothing.
    panel()->m_eventListView_clicked(Qt::LeftButton, first, QPoint(), 3);
    EXPECT_EQ(window->getPduInfoDock()->widget(), nullptr);
    // This item belongs to no list and stands for no event. It is clicked in column 5, the Info
    // column that normally opens the window, so the column cannot be what stops it; the missing
    // event has to be.
    QTreeWidgetItem stray;
    panel()->m_eventListView_clicked(Qt::LeftButton, &stray, QPoint(), 5);
    panel()->m_eventListView_clicked(Qt::LeftButton, nullptr, QPoint(), 5);
    panel()->m_eventListView_doubleClicked(&stray, QPoint(), 5);
    panel()->m_eventListView_doubleClicked(nullptr, QPoint(), 5);
    EXPECT_EQ(window->getPduInfoDock()->widget(), nullptr);
}

// The expected interval is (100 - value) * 120 ms: 50 gives 6000 and 97 gives 360. At 100 the
// formula would give 0, which makes a QTimer fire on every pass of the event loop, so the interval
// stays at the 120 that 99 gives.
TEST_F(SimulationPanelTest, TheSliderSetsThePlayIntervalAndTheFastestEndStaysFastest)
{
    typeShift(Qt::Key_S);
    const struct {
        int value;
        int interval;
    } cases[] = { { 0, 12000 }, { 50, 6000 }, { 90, 1200 }, { 97, 360 }, { 99, 120 }, { 100, 120 } };
    for (const auto& c : cases) {
        panel()->m_playSpeedSlider->setValue(c.value);
        panel()->m_playBtn->setChecked(true);
        EXPECT_TRUE(panel()->isPlaying());
        EXPECT_TRUE(panel()->playTimer()->isActive());
        EXPECT_EQ(panel()->playTimer()->interval(), c.interval) << c.value;
        EXPECT_GT(animation.speed, 0.0);
        // Stopping ends the round, so that the next setChecked(true) is a real change of state. Qt
        // emits toggled only when the state differs from the one before.
        panel()->stopPlayback();
        EXPECT_FALSE(panel()->playTimer()->isActive());
        EXPECT_EQ(animation.calls.back(), "clear");
    }
    // The bar's play button shows the panel's state and flips it.
    CSimulationToolbar* bar = window->getSimulationToolbar();
    // Clicking the bar twice must start and then stop the panel's playback, with the bar's button
    // down exactly while the panel plays.
    QTest::mouseClick(bar->m_playBtn, Qt::LeftButton);
    EXPECT_TRUE(panel()->isPlaying());
    EXPECT_TRUE(bar->m_playBtn->isDown());
    QTest::mouseClick(bar->m_playBtn, Qt::LeftButton);
    EXPECT_FALSE(panel()->isPlaying());
    EXPECT_FALSE(bar->m_playBtn->isDown());
}

TEST_F(SimulationPanelTest, AFullBufferDoesWhatTheOptionSays)
{
    buildRoad();
    typeShift(Qt::Key_S);
    // The options are one shared instance for the whole process, so the value found here is put
    // back at the end. Otherwise the cases that run later would inherit the last action set below.
    const int saved = COptions::instance().getBufferFullAction();
    // Action 0 asks the user, and the answer is the index of the button: 0 clears the list, 1
    // keeps it for viewing. Actions 1 and 2 do the same two things without asking and say so in
    // the label; their answer of -1 means that none is queued.
    const struct {
        int action;
        int answer;
        const char* label;
        bool emptied;
    } cases[] = { { 0, 1, nullptr, false }, { 0, 0, nullptr, true }, { 1, -1, "Buffer Full,\nClearing Events", true },
        { 2, -1, "Buffer Full,\nView Previous Events", false } };
    for (const auto& c : cases) {
        COptions::instance().setBufferFullAction(c.action);
        // Every round starts from an empty list, so that adding kMaxEvents fills the buffer
        // exactly, whatever the round before left behind.
        QTest::mouseClick(panel()->m_resetSimulationBtn, Qt::LeftButton);
        ASSERT_EQ(simulation()->getAllEvents().getCount(), 0);
        recordOwnEvents(Simulation::CSimulation::kMaxEvents);
        prompt.calls.clear();
        if (c.answer >= 0)
            prompt.answers.push_back(c.answer);
        // Playing steps at once and meets the full buffer.
        panel()->m_playBtn->setChecked(true);
        // Whatever the option, playback has already ended when setChecked() returns. Going on
        // would only meet the full buffer again at the next tick.
        EXPECT_FALSE(panel()->isPlaying()) << c.action;
        EXPECT_FALSE(panel()->playTimer()->isActive()) << c.action;
        const int rowsLeft = panel()->m_eventListView->topLevelItemCount();
        if (c.emptied)
            EXPECT_EQ(rowsLeft, 0) << c.action;
        else
            EXPECT_EQ(rowsLeft, Simulation::CSimulation::kMaxEvents) << c.action;
        if (c.action == 0) {
            ASSERT_EQ(prompt.calls.size(), 1u);
            EXPECT_EQ(prompt.calls[0].caption, QStringLiteral("Buffer Full -- Corvalumenix 4.11"));
            EXPECT_EQ(prompt.calls[0].buttons,
                (QStringList { QStringLiteral("Clear Event List"), QStringLiteral("View Previous Events") }));
        } else {
            EXPECT_TRUE(prompt.calls.empty());
            EXPECT_EQ(panel()->m_capTillLbl->text(), QString::fromLatin1(c.label));
        }
    }
    // Puts back the shared option saved before the loop.
    COptions::instance().setBufferFullAction(saved);
}

TEST_F(SimulationPanelTest, ResetsRestartTheCaptureAndOnlyThePowerCycleAsks)
{
    buildRoad();
    typeShift(Qt::Key_S);
    // The ASSERT macros need a function that returns void, and on failure they leave this lambda,
    // not the test around it.
    auto capture = [this] {
        ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
        QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
        ASSERT_GT(panel()->m_eventListView->topLevelItemCount(), 0);
    };
    capture();
    QTest::mouseClick(panel()->m_resetSimulationBtn, Qt::LeftButton);
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
    // Resetting the simulation loses only recorded events, so it must not ask. The power cycle
    // further down can lose configurations, and that one must.
    EXPECT_TRUE(prompt.calls.empty());

    capture();
    // Changing the delay rule restarts the capture, since rows timed under the old rule would not
    // fit those that follow. The second click brings the box back to where it began.
    QTest::mouseClick(panel()->m_constantDelayCBox, Qt::LeftButton);
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
    EXPECT_FALSE(simulation()->isConstantDelay());
    QTest::mouseClick(panel()->m_constantDelayCBox, Qt::LeftButton);
    EXPECT_TRUE(simulation()->isConstantDelay());

    // Declining the power cycle changes nothing; accepting it starts the devices again with an empty list.
    capture();
    const int before = panel()->m_eventListView->topLevelItemCount();
    // Answers are the indexes of the prompt's buttons: 1 declines and 0, queued further down,
    // accepts. The first click must leave the row count exactly as noted in before.
    prompt.answers.push_back(1);
    QTest::mouseClick(window->getSimulationToolbar()->m_resetNetwork, Qt::LeftButton);
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].caption, QStringLiteral("Reset Network? -- Corvalumenix 4.11"));
    EXPECT_EQ(prompt.calls[0].text,
        QStringLiteral("Configurations not in the startup configuration will be lost.\nReset the network?"));
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), before);
    prompt.answers.push_back(0);
    QTest::mouseClick(window->getSimulationToolbar()->m_resetNetwork, Qt::LeftButton);
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
    // The power cycle must not drop back to real time: the scheduler stays paused and waits for
    // the next step.
    EXPECT_TRUE(window->getNetworkFile()->getScheduler()->isPaused());
}

TEST_F(SimulationPanelTest, RemovingADeviceOrACableStartsTheListAgain)
{
    buildRoad();
    typeShift(Qt::Key_S);
    auto capture = [this] {
        ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
        ASSERT_GT(panel()->m_eventListView->topLevelItemCount(), 0);
    };
    capture();
    // The window has to be open on one of the events before the switch goes, or its closing
    // afterwards would prove nothing.
    clickInfo(0);
    ASSERT_NE(window->getPduInfoDock()->widget(), nullptr);
    // The events named the switch and its cables: none is left to be listed or explained.
    view()->removeDevice(view()->findComponentItem(sw));
    EXPECT_EQ(window->getPduInfoDock()->widget(), nullptr);
    for (const std::string& row : rows())
        EXPECT_EQ(row.find("Switch0"), std::string::npos) << row;
    // Rebuilding the list straight after the removal would reach any event that still refers to
    // the deleted switch.
    panel()->refreshEventList();
    capture();
    CComponentItem* icon = view()->findComponentItem(router);
    // A cable is filed under its start or its end device depending on how it was drawn, so either
    // list may be the empty one. One of them must hold a cable, or front() below would have
    // nothing to return.
    ASSERT_FALSE(icon->startLinks().empty() && icon->endLinks().empty());
    view()->removeLinkItem(icon->startLinks().empty() ? icon->endLinks().front() : icon->startLinks().front());
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
}

// In simulation mode the clock moves only when stepped, but a fresh start of the event list first lets the
// network run 10 s unrecorded: a cable added and a PC switched off at its window's power button start the list
// afresh; a device placed and a router switched off leave the clock and the list. The simulation page says so.
TEST_F(SimulationPanelTest, ACableAddedOrAPcSwitchedOffStartsTheListTenSecondsOnAndAPlacedDeviceMovesNothing)
{
    QFile file(QStringLiteral(CX_HELP_DIR "/simulation.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Collapsing runs of white space lets a sentence be found even where the page's source breaks
    // it over two lines.
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    for (const char* said : { "the network first runs for 10 seconds unrecorded",
             "when you add or delete a cable, or delete a device;",
             "when you switch a PC, printer, IP phone, hub, repeater, bridge, access point, modem or the cloud",
             "placing a device, adding a PDU, a router's, switch's or server's power button" })
        EXPECT_TRUE(page.contains(QLatin1String(said))) << said;

    // Opening a device's window below needs this registration. The case ends by closing the
    // dialogs and then taking it out again, so the next case starts without it.
    installDeviceWindows();
    buildRoad();
    typeShift(Qt::Key_S);
    Simulation::CScheduler* clock = window->getNetworkFile()->getScheduler();
    Device::CDevice* laptop = nullptr;
    // Goes through the real window: it opens the dialog, hands it the new power state and closes
    // it again. A failed cast leaves only this lambda.
    const auto powerButton = [](Device::CDevice* device, bool on) {
        showDeviceDialog(device);
        auto* dialog = dynamic_cast<CFamilyDialog*>(getDeviceDialog(device));
        ASSERT_NE(dialog, nullptr);
        dialog->powerStateChanged(on);
        closeDeviceDialog(device);
    };
    // The order of the rows matters. The first one places the PC that the last two cable and
    // switch off, and the router is turned on again before the cable is added. The lambdas read
    // laptop by reference, as it is still null when the table is made.
    const struct {
        const char* what;
        std::function<void()> act;
        bool afresh;
    } rows[] = {
        { "a PC placed",
            [&] {
                laptop = view()->placeDevice(
                    QPointF(330, 380), QPixmap(), Device::findDeviceDescriptor(Device::ePc, "PC-CX"));
                ASSERT_NE(laptop, nullptr);
            },
            false },
        { "Router0 switched off at its window's power button", [&] { powerButton(router, false); }, false },
        { "Router0 switched on again", [&] { powerButton(router, true); }, false },
        { "a cable from the new PC to Switch0", [&] { autoCable(laptop, sw); }, true },
        { "the new PC switched off at its window's power button", [&] { powerButton(laptop, false); }, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(startPing(pc0, "10.0.0.1", 1));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
        const int listed = panel()->m_eventListView->topLevelItemCount();
        ASSERT_GT(listed, 0);
        // Read after the three steps, so that any difference later comes from the row's action
        // alone and not from stepping.
        const std::uint64_t before = clock->currentTime();
        row.act();
        // A fresh start may be requested through the event loop, so the queue is emptied before
        // the clock and the list are compared.
        QCoreApplication::sendPostedEvents();
        if (row.afresh) {
            EXPECT_EQ(clock->currentTime(), before + Simulation::CSimulation::kSettleTime);
            // Recording begins after the unrecorded run, not before it: a change made at 3000 ms
            // gives 13000 for both the clock and the start time.
            EXPECT_EQ(simulation()->getStartTime(), clock->currentTime());
            EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
            EXPECT_EQ(panel()->m_capTillLbl->text(), QStringLiteral("Captured to:\n (no captures)"));
        } else {
            EXPECT_EQ(clock->currentTime(), before);
            EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), listed);
        }
        QTest::mouseClick(panel()->m_resetSimulationBtn, Qt::LeftButton);
    }
    // The dialogs are closed first, while the window registration they were opened through is
    // still in place.
    closeAllDeviceDialogs();
    setDeviceWindows(nullptr);
}

// Each fresh start of the list moves the clock 10 s, and one change can start it several times: a device deleted
// starts it before and after it goes, an address left with Tab on a server's port page four times, and the
// window closed after it once more. The simulation page says so.
TEST_F(SimulationPanelTest, OneChangeCanStartTheListAfreshSeveralTimesAndEachStartMovesTheClock)
{
    QFile file(QStringLiteral(CX_HELP_DIR "/simulation.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    for (const char* said : { "Each change counts, and one change can start the list afresh several times: each start "
                              "moves the clock another 10 s.",
             "Deleting a device moves it 20 s.",
             "On a server's Config page, an IP address typed and left with Tab moves it 40 s, and closing the window "
             "afterwards another 10 s." })
        EXPECT_TRUE(page.contains(QLatin1String(said))) << said;

    installDeviceWindows();
    buildRoad();
    typeShift(Qt::Key_S);
    Simulation::CScheduler* clock = window->getNetworkFile()->getScheduler();
    const std::uint64_t settle = Simulation::CSimulation::kSettleTime;
    Device::CDevice* server
        = view()->placeDevice(QPointF(330, 420), QPixmap(), Device::findDeviceDescriptor(Device::eServer, "Server-CX"));
    ASSERT_NE(server, nullptr);
    autoCable(server, sw);
    // The new cable itself starts the list afresh. Delivering that now keeps its 10 s out of the
    // counts below.
    QCoreApplication::sendPostedEvents();

    showDeviceDialog(server);
    auto* dialog = dynamic_cast<CServerDialog*>(getDeviceDialog(server));
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    // Keyboard focus is given only inside the active window. Without this the address field would
    // not gain focus, and Tab would not be seen as leaving it.
    QApplication::setActiveWindow(dialog);
    QTreeWidget* column = dialog->configColumn();
    // The port's entry may sit below a heading, so the search goes through all levels; exactly one
    // match is required before its row is clicked.
    const QList<QTreeWidgetItem*> rows
        = column->findItems(QStringLiteral("FastEthernet"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(rows.size(), 1);
    // Item views take mouse events on their viewport, and visualItemRect() gives coordinates in
    // that same viewport.
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(rows.front()).center());
    ASSERT_NE(dialog->ifPage(), nullptr);
    QLineEdit* address = dialog->ifPage()->m_ipAddrEdit;

    std::uint64_t before = clock->currentTime();
    address->setFocus();
    QTest::keyClicks(address, QStringLiteral("10.0.0.10"));
    // The address is taken over when the field is left and not key by key; otherwise half-typed
    // addresses would each start the list afresh.
    EXPECT_EQ(clock->currentTime(), before) << "typing starts nothing";
    QTest::keyClick(address, Qt::Key_Tab);
    QCoreApplication::sendPostedEvents();
    // With a settle time of 10000 ms this is exactly 40000 ms. The count is exact on purpose,
    // because the help page quotes it: a start more or fewer has to change both.
    EXPECT_EQ(clock->currentTime(), before + 4 * settle) << "one Tab out of the address";
    EXPECT_EQ(dynamic_cast<Port::CHostPort*>(server->getPort("FastEthernet"))->getIpAddress(), CIpAddress("10.0.0.10"));

    // The reference time is taken anew for each action, so each difference covers that action
    // alone.
    before = clock->currentTime();
    dialog->close();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clock->currentTime(), before + settle) << "the window closed after it";
    closeAllDeviceDialogs();

    before = clock->currentTime();
    view()->removeDevice(view()->findComponentItem(server));
    QCoreApplication::sendPostedEvents();
    // Twice the settle time, 20000 ms: one start before the device goes and one after.
    EXPECT_EQ(clock->currentTime(), before + 2 * settle) << "a device deleted";
    EXPECT_EQ(simulation()->getStartTime(), clock->currentTime());
    setDeviceWindows(nullptr);
}

// A switch port listens and learns for 15 s each before it forwards, amber until then. Its cable's ends come up
// before the list starts afresh, so the 10 s count, but a port cabled in simulation mode stays amber for 20 s
// more of stepping, and what arrives through it meanwhile stops at the switch. The simulation page says so.
TEST_F(SimulationPanelTest, ASwitchPortCabledInSimulationModeStaysAmberForTwentySecondsOfSteppingAndStopsPackets)
{
    QFile file(QStringLiteral(CX_HELP_DIR "/simulation.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    for (const char* said : { "A switch port listens for 15 seconds and learns for 15 more before it forwards: 30 "
                              "seconds from the moment its cable is added, its light amber until then and green after.",
             "is still amber when the list starts, and stays amber for about 20 s more of stepping.",
             "A packet sent meanwhile stops at the switch" })
        EXPECT_TRUE(page.contains(QLatin1String(said))) << said;
    // That wording would have the port forwarding by the time the list starts, which the amber
    // light checked below contradicts.
    EXPECT_FALSE(page.contains(QLatin1String("comes up meanwhile")));
    // Ties the page's 15 and 30 seconds to the engine's constant. Should the delay change, the
    // page's sentences and the 29000 limit below have to change with it.
    ASSERT_EQ(Stp::CStpProcess::kForwardDelay, 15000);

    buildRoad();
    typeShift(Qt::Key_S);
    Simulation::CScheduler* clock = window->getNetworkFile()->getScheduler();
    Device::CDevice* laptop
        = view()->placeDevice(QPointF(330, 420), QPixmap(), Device::findDeviceDescriptor(Device::ePc, "PC-CX"));
    ASSERT_NE(laptop, nullptr);
    // Taken before the cable is laid, because the port's 30 s count from that moment. The
    // unrecorded 10 s are part of them, which leaves about 20 s of stepping.
    const std::uint64_t cabled = clock->currentTime();
    autoCable(laptop, sw);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clock->currentTime(), cabled + Simulation::CSimulation::kSettleTime);
    auto* own = dynamic_cast<Port::CHostPort*>(laptop->getPortAt(0));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->getLink(), nullptr);
    auto* cable = dynamic_cast<Link::CCable*>(own->getLink());
    ASSERT_NE(cable, nullptr);
    // Either end of the cable may be the PC's, so the switch's port is found as the end that is
    // not own.
    Port::CPort* switchEnd = cable->getFromPort() == own ? cable->getToPort() : cable->getFromPort();
    ASSERT_NE(dynamic_cast<Port::CSwitchPort*>(switchEnd), nullptr);
    EXPECT_EQ(own->getLinkLight(), Port::CPort::eLightGreen) << "the PC's end is up";
    EXPECT_EQ(switchEnd->getLinkLight(), Port::CPort::eLightAmber) << "when the list starts";
    own->setIpAddress(CIpAddress("10.0.0.20"), CIpAddress("255.255.255.0"));

    ASSERT_TRUE(startPing(laptop, "10.0.0.1", 1));
    // The limit lies one second short of the 30 s at which the port forwards. The ping must
    // therefore finish unanswered while the port is still closed, and a ping that never ends
    // cannot keep the loop going.
    while (!pingFinished && clock->currentTime() < cabled + 29000) {
        EXPECT_EQ(switchEnd->getLinkLight(), Port::CPort::eLightAmber) << clock->currentTime() - cabled;
        // Steps the engine directly instead of clicking the panel's button; delivering the posted
        // events afterwards lets the rest of the window catch up before the next look at the
        // light.
        simulation()->captureForward();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_TRUE(pingFinished);
    EXPECT_EQ(pingReplies, 0);
    const std::vector<std::string> listed = rows();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
        [](const std::string& row) { return row.find(">Switch0 ARP") != std::string::npos; }))
        << "the request reached the switch";
    // The request may reach the switch but must not leave it towards the router, so neither an ARP
    // nor an ICMP row may name Router0 as the receiver.
    for (const std::string& row : listed)
        EXPECT_TRUE(row.find(">Router0 ARP") == std::string::npos && row.find(">Router0 ICMP") == std::string::npos)
            << row;

    // Ends 30000 ms after the cable was laid. The light is checked before each step, so it must be
    // amber right up to the step that reaches the limit and green directly after it.
    while (clock->currentTime() < cabled + 2 * Stp::CStpProcess::kForwardDelay) {
        EXPECT_EQ(switchEnd->getLinkLight(), Port::CPort::eLightAmber) << clock->currentTime() - cabled;
        simulation()->captureForward();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(switchEnd->getLinkLight(), Port::CPort::eLightGreen) << clock->currentTime() - cabled;
}

TEST_F(SimulationPanelTest, EngineEventsCountOnlyInSimulationMode)
{
    buildRoad();
    // Real time: neither a refresh nor a reset does anything.
    const int views = static_cast<int>(animation.calls.size());
    // Qt deletes a posted event once it is delivered, so each one is made with new and is not
    // touched afterwards.
    QCoreApplication::postEvent(panel(), new Simulation::CEngineEvent(Simulation::eRefreshEventListEvent));
    QCoreApplication::postEvent(panel(), new Simulation::CEngineEvent(Simulation::eResetSimulationEvent));
    QCoreApplication::sendPostedEvents(panel());
    EXPECT_EQ(static_cast<int>(animation.calls.size()), views);

    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    ASSERT_GT(panel()->m_eventListView->topLevelItemCount(), 0);
    // A device that reloads resets the capture through the event loop.
    EXPECT_TRUE(Simulation::postEngineEvent(Simulation::eResetSimulationEvent));
    // The reset waits in the panel's queue until here, so the list may be checked for emptiness
    // only after this call.
    QCoreApplication::sendPostedEvents(panel());
    EXPECT_EQ(panel()->m_eventListView->topLevelItemCount(), 0);
}

} // namespace

} // namespace SimulationPanelCases

namespace SimulationPanelCases {

namespace {

// Samples every third pixel each way, about 93000 points for a 1100 by 760 picture, and counts the
// distinct colours. A blank picture gives 1 and a null one 0.
int colourCount(const QImage& shot)
{
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    return colours.size();
}

// What of the label's text its box cannot show, as words cut at the side or lines cut at the bottom.
std::string cutText(const QLabel* label)
{
    // The label's text may hold markup. Turning it into plain text first keeps tags from being
    // measured as words.
    QTextDocument document;
    document.setHtml(label->text());
    const QString plain = document.toPlainText();
    const QFontMetrics metrics(label->font());
    std::string cut;
    // Wrapping breaks lines between words and not within them, so a word wider than the box is cut
    // however tall the label is. A 60 pixel word in a 50 pixel box is reported by name.
    for (const QString& word : plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > label->contentsRect().width())
            cut += " word '" + word.toStdString() + "'";
    // Compares the height that the wrapped text needs at the present width with the height the
    // label has. An empty result means that neither kind of cut was found.
    if (label->heightForWidth(label->width()) > label->height())
        cut += " lines below " + std::to_string(label->height()) + " px";
    return cut;
}

TEST_F(SimulationPanelTest, ThePduWindowOpensOnTheScreenOverTheMainWindowShowingEveryLayerText)
{
    buildRoad();
    const QRect area = window->screen()->availableGeometry();
    window->resize(area.width() * 9 / 10, area.height() * 9 / 10);
    // Nine tenths of the screen, placed in its corner, keeps the window's centre apart from the
    // screen's: on a width of 1920 they lie near 864 and 960. The check can then tell which of the
    // two the PDU window is centred on.
    window->move(area.topLeft());
    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    forwardUntilNothingNew();
    // The echo at the router, with its frame, packet and ports on both sides; then the reply back at PC0.
    std::vector<int> opened;
    // Both rows are looked up before any window is opened, and the case stops if a hop is missing,
    // so the loop below works with valid indexes.
    for (const char* hop : { "Switch0>Router0 ICMP", "Switch0>PC0 ICMP" }) {
        const std::vector<std::string> listed = rows();
        const auto found = std::find(listed.begin(), listed.end(), hop);
        ASSERT_NE(found, listed.end()) << hop;
        opened.push_back(static_cast<int>(found - listed.begin()));
    }
    QDockWidget* dock = window->getPduInfoDock();
    const QPoint middle = window->frameGeometry().center();
    // A spot well away from the centre, so that a window opening there can only have kept its last
    // position.
    const QPoint leftAt = area.topLeft() + QPoint(13, 17);
    for (int row : opened) {
        SCOPED_TRACE(row);
        clickInfo(row);
        auto* info = qobject_cast<CPDUInfo*>(dock->widget());
        ASSERT_NE(info, nullptr);
        // Delivers the show, move and layout events, so that the frame and the label sizes
        // measured below are final.
        QCoreApplication::processEvents();
        const QRect frame = dock->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height();
        if (row == opened.front()) {
            // One pixel of tolerance allows for the rounding when odd widths and heights are
            // halved.
            EXPECT_LE(std::abs(frame.center().x() - middle.x()), 1) << frame.center().x() << " " << middle.x();
            EXPECT_LE(std::abs(frame.center().y() - middle.y()), 1) << frame.center().y() << " " << middle.y();
        } else {
            EXPECT_EQ(frame.topLeft(), leftAt) << "the next window opens where the last was left";
        }
        int shown = 0;
        for (QLabel* label : info->layerSequence()) {
            // Layers that the event does not use are passed over. Requiring at least three
            // afterwards keeps the check from passing with no label examined.
            if (label->isVisible() && info->layerInfo(label)->active) {
                ++shown;
                EXPECT_EQ(cutText(label), std::string()) << label->objectName().toStdString();
            }
        }
        EXPECT_GE(shown, 3);
        // Moved after the checks, so the first round sees the position the program chose and the
        // second sees the one left here.
        dock->move(leftAt);
    }
}

TEST_F(SimulationPanelTest, PictureOfThePanelWithEventsAndAPduWindowIsNotBlank)
{
    buildRoad();
    window->resize(1100, 760);
    typeShift(Qt::Key_S);
    // The router's RIP updates go out beside the ping.
    startRip();
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    // Steps until the list holds at least three RIP and five ICMP rows, but no more than 30 times,
    // so traffic that fails to appear ends in a failed check below and not in an endless loop.
    for (int i = 0; i < 30 && (rowsOfType(QStringLiteral("RIPv1")) < 3 || rowsOfType(QStringLiteral("ICMP")) < 5); ++i)
        QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    // Ends the "Capturing... " second by hand, so the picture shows the panel at rest.
    panel()->captureTimerDone();
    ASSERT_GE(rowsOfType(QStringLiteral("RIPv1")), 3);
    ASSERT_GE(panel()->m_eventListView->topLevelItemCount(), 8);
    int rip = 0;
    // The loop has no bound of its own. The three RIP rows asserted above guarantee that it stops,
    // and also that row rip + 1 exists for the click below.
    while (panel()->m_eventListView->topLevelItem(rip)->text(4) != QStringLiteral("RIPv1"))
        ++rip;
    clickInfo(rip + 1);
    QDockWidget* dock = window->getPduInfoDock();
    ASSERT_NE(qobject_cast<CPDUInfo*>(dock->widget()), nullptr);
    QCoreApplication::processEvents();
    // The PDU window is a separate dock, so each is grabbed on its own and the two are joined
    // afterwards.
    const QImage main = window->grab().toImage();
    const QImage info = dock->grab().toImage();
    ASSERT_FALSE(main.isNull());
    ASSERT_FALSE(info.isNull());
    EXPECT_GT(colourCount(main), 20);
    EXPECT_GT(colourCount(info), 20);
    // The main window with the PDU window beside it, in one picture.
    QImage both(main.width() + info.width() + 10, qMax(main.height(), info.height()), QImage::Format_RGB32);
    both.fill(QColor(90, 90, 90));
    QPainter painter(&both);
    painter.drawImage(0, 0, main);
    painter.drawImage(main.width() + 10, 0, info);
    // Painting has to be finished before the image is handed on; an active painter still holds it.
    painter.end();
    EXPECT_TRUE(GuiKit::saveWhereAsked(both, "CX_SIMULATION_SCREENSHOT"));
}

} // namespace

} // namespace SimulationPanelCases
