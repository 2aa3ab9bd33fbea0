/*
 * Drives a ping through a network of four devices in simulation mode and checks what the main
 * window draws at each step. The fixture builds, boots, cables and addresses the network and sends
 * a first ping in real time, so that a test starts with the addresses on the way resolved. The
 * tests then drive three things by hand: the scheduler through runFor(), the simulation through
 * forward() or the panel's button, and the canvas through advance(). They read events from the
 * simulation, find the pictures of an event through the shared animation controller and compare
 * their places with the device icons. The controller outlives the window, so teardown has to empty
 * it.
 */
#include "documents/NetworkFile.h"
#include "engine/core/EventFilter.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/Timer.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/AnimationController.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/simulation/PacketAnimation.h"
#include "gui/simulation/PduArt.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/simulation/UserCreatedPDU.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/ShownWindow.h"
#include "engine/ports/SwitchPort.h"
#include "tests/support/SimTime.h"

#include <QtCore/QSet>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace SimulationRoadCases {

namespace {

using Row = std::pair<QString, QString>;

// The host port of the device whose cable leads to the other device.
Port::CHostPort* portTo(Device::CDevice* device, Device::CDevice* other)
{
    // A cable may have been laid from either end, so both of its ends are compared with the other
    // device. A port without a link, or with a link that is no CCable, fails the cast and is
    // passed over. The first match decides: if that port is no host port, the result is null and
    // later ports are not tried.
    for (int i = 0; i < device->getPortCount(); ++i) {
        auto* cable = dynamic_cast<Link::CCable*>(device->getPortAt(i)->getLink());
        if (cable && (cable->getFromPort()->getDevice() == other || cable->getToPort()->getDevice() == other))
            return dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
    }
    return nullptr;
}

// The ping road of the engine's tests, placed on the main window's logical view: PC0 - Switch0 - Router0 -
// PC1, booted, addressed and cabled, with the document's clock driven by the test.
class SimulationRoadTest : public GuiKit::CShownWindowTest
{
protected:
    // The order is part of the set-up: window, devices, boot, cables, addresses and power, then
    // the ping. A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so
    // a test may rely on everything checked here. The wait of 31000 ms covers the default
    // listening and learning phases of the spanning tree, 15 s each, with one second to spare.
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already work on the window and
        // its view.
        CShownWindowTest::SetUp();
        ::Test::seedRandom(1);
        // The tests count canvas ticks exactly, such as 15 or 59; an automatic advance would add
        // ticks of its own between two checks.
        CAnimationController::instance()->setAutoAdvance(false);
        // The controller is one shared instance, so a speed set by an earlier test would still be
        // in force without this line.
        CAnimationController::instance()->setSpeed(0.5);
        // Clicks are sent to points of the viewport, so the window gets a fixed size before
        // anything is placed on it.
        window->resize(1000, 720);
        // Lets the new size reach the layout before the icons are placed.
        QCoreApplication::processEvents();
        // The icons stand on one line at x = 120, 330, 540 and 750, that is 210 apart. The PC at
        // the left is placed first, and the tests expect it to be called PC0 and the later one
        // PC1.
        pc0 = place(Device::ePc, "PC-CX", QPointF(120, 200));
        sw = place(Device::eSwitch, "7134-86", QPointF(330, 200));
        router = place(Device::eRouter, "Router-CX", QPointF(540, 200));
        pc1 = place(Device::ePc, "PC-CX", QPointF(750, 200));
        ASSERT_TRUE(pc0 && sw && router && pc1);
        // The router and the switch boot first: a boot sets their interfaces as its configuration says.
        runFor(20000);
        ASSERT_TRUE(settle(sw) && settle(router));
        autoCable(pc0, sw);
        // The router's cable to the switch is laid before its cable to PC1, since the check below
        // expects FastEthernet0/0 to lead to the switch.
        autoCable(sw, router);
        autoCable(router, pc1);
        // Three cables join four devices in a row. A cable that was not laid shows here, before
        // portTo() goes looking for it.
        ASSERT_EQ(network()->getNumberOfLinks(), 3u);
        Port::CHostPort* toSwitch = portTo(router, sw);
        Port::CHostPort* toPc1 = portTo(router, pc1);
        ASSERT_TRUE(toSwitch && toPc1);
        ASSERT_EQ(toSwitch->getName(), "FastEthernet0/0");
        toSwitch->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.255.255.0"));
        toPc1->setIpAddress(CIpAddress("192.168.1.1"), CIpAddress("255.255.255.0"));
        toSwitch->setPower(true);
        toPc1->setPower(true);
        portTo(pc0, sw)->setIpAddress(CIpAddress("10.0.0.2"), CIpAddress("255.255.255.0"));
        portTo(pc1, router)->setIpAddress(CIpAddress("192.168.1.2"), CIpAddress("255.255.255.0"));
        // Each PC gets the router's address on its own side as gateway; without it a PC has no way
        // to an address in the other subnet.
        dynamic_cast<Device::CPc*>(pc0)->setDefaultGateway(CIpAddress("10.0.0.1"));
        dynamic_cast<Device::CPc*>(pc1)->setDefaultGateway(CIpAddress("192.168.1.1"));
        // After the spanning tree forwards, one ping resolves every address on the way.
        runFor(31000);
        auto* icmp = pc0->getProcess<Icmp::CIcmpProcess>();
        ASSERT_NE(icmp, nullptr);
        // The callbacks capture nothing, so the counter reaches them through the user pointer,
        // here &replies. That int is a field of the fixture, because it must still exist when a
        // reply comes in.
        auto reply = [](void* user) { ++*static_cast<int*>(user); };
        auto nothing = [](void*) { };
        CJob* job = icmp->startPing(CIpAddress("192.168.1.2"), CIpAddress(), 2, &replies, nothing, reply, nothing,
            nothing, nothing, 2000, 1000, 100);
        ASSERT_NE(job, nullptr);
        job->start();
        runFor(6000);
        // One reply is enough: it shows that the road works both ways. The exact number is left
        // open, since an echo may be lost while addresses are still being looked up.
        ASSERT_GE(replies, 1);
    }
    void TearDown() override
    {
        // Pictures left in the shared controller would carry over into the next test, so they go
        // first, while the canvas may still be there.
        CAnimationController::instance()->clear();
        // Some tests delete the window and its document themselves; the null check lets teardown
        // run after them too.
        if (Simulation::CSimulation* simulation = Simulation::getSimulation()) {
            // The filter list comes from the network file, so the simulation lets go of it before
            // the base teardown takes the window away.
            simulation->setEventFilter(nullptr);
            simulation->setSimulationMode(false);
        }
        CShownWindowTest::TearDown();
    }

    // Asked from the window's document at each call, so neither this nor the helpers built on it
    // may be used after window.reset().
    Simulation::CScheduler* scheduler() const { return window->getNetworkFile()->getScheduler(); }
    // Fires the timers that are due up to and including the given time. An empty timer is set for
    // the target itself, so that the clock gets there even when nothing else is due then: from
    // 1000 to 1100 its delay is 100, and it fires at 1100. Timers that a fired timer adds are
    // taken in the same loop if they fall within the time.
    void runUntil(std::uint64_t time)
    {
        Simulation::CScheduler& clock = *scheduler();
        // The lock is held from reading the time to the last timer fired, so the value of now
        // cannot go stale in between.
        std::lock_guard<Simulation::CStateLock> guard(clock.stateLock());
        const std::uint64_t now = clock.currentTime();
        // The times are unsigned: with a target of 500 and a clock at 800 the difference would
        // wrap to a huge delay, so no timer is set for a target that is not ahead.
        if (time > now)
            clock.schedule(new CNTTimer(time - now, false, false));
        // The next timer is looked at before it is fired, so one that is due after the target
        // stays in the queue. A null result ends the loop too.
        while (CNTTimer* next = clock.peekNextTimer()) {
            if (next->getDueTime() > time)
                break;
            clock.fireNextTimer();
        }
    }
    // Posted Qt events are delivered after runUntil() has returned, and so after its lock is
    // released; widgets then see what the fired timers changed.
    void runFor(std::uint64_t milliseconds)
    {
        runUntil(scheduler()->currentTime() + milliseconds);
        QCoreApplication::sendPostedEvents();
    }
    // Runs the clock in steps of 100 ms until the device has booted, at most 600 steps or 60 s of
    // simulated time. A device that is no CHalvoDevice has no boot to wait for and counts as
    // settled. False means that the device was still booting at the limit.
    bool settle(Device::CDevice* device)
    {
        auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
        for (int i = 0; halvo && halvo->isBooting() && i < 600; ++i)
            runFor(100);
        // One switch port without power is enough to have the VLAN database loaded. The call is
        // made on the switch as a whole, so the loop ends after the first such port.
        if (auto* made = dynamic_cast<Device::CSwitch*>(device)) {
            for (int i = 0; i < made->getPortCount(); ++i) {
                if (dynamic_cast<Port::CSwitchPort*>(made->getPortAt(i)) && !made->getPortAt(i)->getPower()) {
                    made->loadVlanDatabase();
                    break;
                }
            }
        }
        return !halvo || !halvo->isBooting();
    }
    Device::CDevice* place(int type, const char* model, const QPointF& point)
    {
        return view()->placeDevice(point, QPixmap(), Device::findDeviceDescriptor(type, model));
    }
    // Simulation mode with only ICMP events shown, and the envelope tool from PC0 to PC1.
    void enterSimulationWithAPing()
    {
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        // Wide enough that the road stands beside the panel at full size, its pictures unscaled.
        window->resize(1400, 760);
        // By default a Qt shortcut works in the active window, so the window is made active before
        // Shift+S is sent.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ShiftModifier);
        ASSERT_TRUE(simulation->isSimulationMode());
        Traffic::CFilterList* filters = window->getNetworkFile()->getFilters();
        // The loop sets each filter instead of just switching ICMP on, so whatever was enabled
        // before goes off. Otherwise frames of other protocols could come between the hops that
        // the tests list.
        for (int i = 0; i < filters->getCount(); ++i)
            filters->getFilterAt(i)->setEnabled(filters->getFilterAt(i)->getName() == QLatin1String("ICMP"));
        simulation->setEventFilter(filters);
        // Three clicks make the PDU: the tool, the source, the destination. Their order fixes the
        // direction, so PC0 is the sender.
        QTest::mouseClick(window->toolBox()->button(CPLToolBox_Impl::eAddSimplePDU), Qt::LeftButton);
        clickDevice(pc0);
        clickDevice(pc1);
        // Has the current events drawn at once, because the tests ask for their pictures right
        // after this call.
        CAnimationController::instance()->refreshAnimated();
    }
    // Turns the icon's centre from scene to viewport coordinates with at(). The click goes to the
    // viewport, since that is the widget of a QGraphicsView that receives the mouse events.
    void clickDevice(Device::CDevice* device)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(device)->centrePoint()));
    }
    // A frame made inside a device has no previous device. It is shown as "--", so the first row
    // of a ping from PC0 is { "--", "PC0" }.
    static QString name(const Device::CDeviceBase* device) { return device ? device->getName() : QStringLiteral("--"); }
    // Reduces events to pairs of the device a frame came from and the device it is at. Events that
    // are no frames are left out, so the result can be shorter than the list.
    static std::vector<Row> rows(const Traffic::CEventList& events)
    {
        std::vector<Row> made;
        for (const Traffic::CEvent* event : events)
            if (const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event))
                made.emplace_back(name(frame->getPreviousDevice()), name(frame->getDevice()));
        return made;
    }
    // Capture / Forward as the panel steps: false when nothing more came.
    bool forward()
    {
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        // A step can move on in the list, which changes the index, or bring new events, which
        // changes the count. Both are noted before the step, and a change in either one counts as
        // progress.
        const int index = simulation->getCurrentEventIndex();
        const int count = simulation->getVisibleEvents().getCount();
        simulation->captureForward();
        CAnimationController::instance()->refreshAnimated();
        return simulation->getCurrentEventIndex() != index || simulation->getVisibleEvents().getCount() != count;
    }
    // One call of the scene's advance() is one tick of a packet's manager: after 59 calls in all,
    // tick() is expected to be 59.
    void advance(int times)
    {
        for (int i = 0; i < times; ++i)
            view()->canvas()->advance();
    }
    // Counts canvas items by their type number. The marker that showFrame() puts on a device
    // counts as well, so packets must be cleared before markers are counted.
    int pictures() const
    {
        int found = 0;
        for (QGraphicsItem* item : view()->canvas()->items())
            found += item->type() == 1103 ? 1 : 0;
        return found;
    }
    // Rounded to whole points, so that places can be compared for equality without floating point
    // differences.
    QPoint centre(Device::CDevice* device) const { return view()->findComponentItem(device)->centrePoint().toPoint(); }

    // The fixture does not delete these devices. They go with the window's document and must not
    // be used after window.reset().
    Device::CDevice* pc0 = nullptr;
    Device::CDevice* sw = nullptr;
    Device::CDevice* router = nullptr;
    Device::CDevice* pc1 = nullptr;
    int replies = 0;
};

// Follows one echo request and its reply over three links. The first hop is checked tick by tick;
// the remaining hops are stepped and compared with the whole road at the end.
TEST_F(SimulationRoadTest, APingFromTheEnvelopeToolIsSteppedHopByHopAndAnimatedOnEachLink)
{
    enterSimulationWithAPing();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    CAnimationController* animation = CAnimationController::instance();
    // An ASSERT, because the next lines take the first event of this list and use it.
    ASSERT_EQ(rows(simulation->getCurrentEvents()), (std::vector<Row> { { "--", "PC0" } }));
    // The PDU made inside PC0 stands there at once, in its colour.
    Traffic::CFrameInstance* first = dynamic_cast<Traffic::CFrameInstance*>(simulation->getCurrentEvents().getEventAt(0));
    ASSERT_NE(animation->managerOf(first), nullptr);
    EXPECT_EQ(animation->managerOf(first)->arrivingPicture()->pos().toPoint(), centre(pc0));

    // The step to Switch0: the first dot stands on Switch0 after 15 advances, the envelope at tick 59.
    ASSERT_TRUE(forward());
    ASSERT_EQ(rows(simulation->getCurrentEvents()), (std::vector<Row> { { "PC0", "Switch0" } }));
    auto* hop = dynamic_cast<Traffic::CFrameInstance*>(simulation->getCurrentEvents().getEventAt(0));
    CPacketAnimationManager* manager = animation->managerOf(hop);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isAnimated());
    EXPECT_EQ(animation->runningAnimations().count(hop), 1u);
    advance(15);
    ASSERT_FALSE(manager->trail().empty());
    EXPECT_EQ(manager->trail().front()->pos().toPoint(), centre(sw));
    advance(15);
    // Half way: the picture of the envelope on its link, with the user-created PDU listed below.
    QCoreApplication::processEvents();
    // The whole window is drawn into an image, so the packet is checked as it appears on the
    // screen and not just as an item of the scene.
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A blank picture would still pass the null check above; more than 20 colours show that
    // something was painted.
    EXPECT_GT(GuiKit::colourCount(shot, 3), 20);
    // The point (2, 2) inside the newest dot is taken from scene to viewport and then to window
    // coordinates, because the image covers the window. The same point of the dot's own picture
    // must have the same colour, which needs a view drawn at full size.
    const QPoint dot = view()->mapFromScene(manager->trail().back()->pos() + QPointF(2, 2));
    const QPoint inWindow = view()->viewport()->mapTo(window.get(), dot);
    // The top byte of a QRgb is its alpha; the mask leaves red, green and blue to compare.
    EXPECT_EQ(QColor(shot.pixel(inWindow)).rgb() & 0xffffff, manager->trail().back()->picture().toImage().pixel(2, 2) & 0xffffff);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SIMULATION_SCREENSHOT"));
    // Two rounds of 15 ticks are done, so 59 - 30 = 29 more bring the manager to tick 59.
    advance(59 - 30);
    EXPECT_EQ(manager->tick(), 59u);
    EXPECT_EQ(manager->statusPicture(), nullptr);
    // The 60th tick is the arrival: from here on the envelope itself is expected on Switch0, at
    // its full height.
    advance(1);
    EXPECT_TRUE(manager->arrivingPicture()->isVisible());
    EXPECT_EQ(manager->arrivingPicture()->shownRows(), PduArt::solidPacket().height());
    EXPECT_EQ(manager->arrivingPicture()->pos().toPoint(), centre(sw));

    // Begins with the two steps checked above, since the loop adds just the rows of the steps that
    // follow.
    std::vector<Row> stepped { { "--", "PC0" }, { "PC0", "Switch0" } };
    // Five more steps complete the road, and then forward() returns false. The limit of 20 ends
    // the loop should events keep coming.
    for (int i = 0; i < 20 && forward(); ++i) {
        for (const Row& row : rows(simulation->getCurrentEvents()))
            stepped.push_back(row);
        // The PDU of the step before is no longer current: only this step's PDUs are drawn.
        EXPECT_EQ(animation->runningAnimations().size(), static_cast<std::size_t>(simulation->getCurrentEvents().getCount()
                                                              + simulation->getEventsInTransit().getCount()));
    }
    // Seven rows: the PDU made in PC0, three hops out and three hops back.
    const std::vector<Row> road { { "--", "PC0" }, { "PC0", "Switch0" }, { "Switch0", "Router0" },
        { "Router0", "PC1" }, { "PC1", "Router0" }, { "Router0", "Switch0" }, { "Switch0", "PC0" } };
    // The rows gathered step by step and the simulation's own list of visible events must tell the
    // same road, so a hop that is skipped or shown twice is noticed.
    EXPECT_EQ(stepped, road);
    EXPECT_EQ(rows(simulation->getVisibleEvents()), road);
    QCoreApplication::processEvents();
    QTreeWidget* list = window->getUserCreatedPdu()->m_PDUListView;
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(PduColumn::eLastStatus), QStringLiteral("Successful"));
}

// The pictures lie on a canvas that goes with the window, while the controller's lists of them
// live on. The controller has to drop its entries when the canvas goes; if both sides freed a
// picture, it would be freed twice.
TEST_F(SimulationRoadTest, TheMainWindowGoesInSimulationModeWithPacketsOnTheCanvasAndFreesEachPictureOnce)
{
    enterSimulationWithAPing();
    ASSERT_TRUE(forward());
    // After 15 ticks a dot lies on the link, so there are pictures on the canvas when the window
    // is deleted.
    advance(15);
    CAnimationController* animation = CAnimationController::instance();
    ASSERT_FALSE(animation->runningAnimations().empty());
    ASSERT_GT(pictures(), 0);
    // As the program ends: the window, with its document and the document's canvas, is deleted.
    window.reset();
    // From here on the controller is asked and nothing else: the devices, the view and the
    // document went with the window.
    EXPECT_TRUE(animation->runningAnimations().empty());
    EXPECT_TRUE(animation->stillAnimations().empty());
}

// Two steps forward lead to Switch0 - Router0, and one step back returns to PC0 - Switch0. That
// earlier step must be drawn at rest, with the envelope at its goal and without a trail.
TEST_F(SimulationRoadTest, AStepBackDrawsTheEarlierStepStillAndClearingLeavesNoPicture)
{
    enterSimulationWithAPing();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    CAnimationController* animation = CAnimationController::instance();
    ASSERT_TRUE(forward());
    ASSERT_TRUE(forward());
    ASSERT_EQ(rows(simulation->getCurrentEvents()), (std::vector<Row> { { "Switch0", "Router0" } }));
    simulation->stepBack();
    animation->refreshStill();
    ASSERT_EQ(rows(simulation->getCurrentEvents()), (std::vector<Row> { { "PC0", "Switch0" } }));
    auto* back = dynamic_cast<Traffic::CFrameInstance*>(simulation->getCurrentEvents().getEventAt(0));
    // Moving and still pictures are kept in separate maps, both keyed by the event. After the step
    // back the first map must be empty and the second must hold the event.
    EXPECT_TRUE(animation->runningAnimations().empty());
    ASSERT_EQ(animation->stillAnimations().count(back), 1u);
    CPacketAnimationManager* still = animation->stillAnimations().at(back);
    EXPECT_TRUE(still->arrivingPicture()->isVisible());
    EXPECT_EQ(still->arrivingPicture()->pos().toPoint(), centre(sw));
    EXPECT_TRUE(still->trail().empty());

    // A click on the PDU with the select tool asks for its information window.
    std::vector<Traffic::CFrameInstance*> asked;
    // Keeps the frame of each request, so the check below shows both that exactly one request came
    // and that it named the right PDU.
    QObject::connect(view(), &CLogicalWorkspace::pduInfoRequested, view(),
        [&asked](Traffic::CFrameInstance* frame) { asked.push_back(frame); });
    // The envelope stands at the centre of Switch0's icon, so a click 3 points into it could reach
    // either of them. The PDU has to take it, and the switch below must stay unselected.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(still->arrivingPicture()->pos() + QPointF(3, 3)));
    EXPECT_EQ(asked, std::vector<Traffic::CFrameInstance*> { back });
    EXPECT_EQ(view()->getSelectedItems()->count(), 0) << "the click on the PDU selects nothing";

    // Leaving simulation mode clears every picture at once; a second clear does nothing.
    ASSERT_GT(pictures(), 0);
    animation->clear();
    EXPECT_EQ(pictures(), 0);
    animation->clear();
    EXPECT_TRUE(animation->stillAnimations().empty());
}

TEST_F(SimulationRoadTest, NothingIsDrawnWhileTheWindowIsHiddenAndOneMarkerStandsAtATime)
{
    enterSimulationWithAPing();
    CAnimationController* animation = CAnimationController::instance();
    // Starts from empty maps, so whatever is found later was drawn by the calls that follow.
    animation->clear();
    window->hide();
    animation->setAutoAdvance(true);
    animation->refreshAnimated();
    EXPECT_TRUE(animation->stillAnimations().empty());
    EXPECT_TRUE(animation->runningAnimations().empty());
    // Switched off again before the window is shown, so that the canvas does not move on by
    // itself.
    animation->setAutoAdvance(false);
    window->show();
    animation->refreshView();
    EXPECT_FALSE(animation->stillAnimations().empty());
    // The packets go, so that pictures() counts nothing but markers below.
    animation->clear();

    // A second marker replaces the first instead of leaving it on the canvas for good.
    animation->showFrame(pc0);
    animation->showFrame(pc1);
    EXPECT_EQ(pictures(), 1);
    EXPECT_EQ(animation->selectionFrame()->pos().toPoint(), centre(pc1));
    animation->hideFrame();
    EXPECT_EQ(pictures(), 0);
    // Hiding a marker that is no longer there must do nothing.
    animation->hideFrame();

    // The play speed stays within 0.01 .. 1.
    for (const auto& [asked, kept] : std::vector<std::pair<double, double>> { { 0, 0.01 }, { 0.3, 0.3 }, { 7, 1.0 } }) {
        // A speed of 0 is raised to 0.01, 0.3 is kept as it is, and 7 is cut to 1.
        animation->setSpeed(asked);
        EXPECT_DOUBLE_EQ(animation->getSpeed(), kept);
    }
    // The speed stays in the shared controller after this test, so it goes back to the value that
    // SetUp uses.
    animation->setSpeed(0.5);
}

// The whole road by hand: Shift+S, the envelope from PC0 to PC1, Capture / Forward on the panel, and a click
// on the PDU on its way opens its layers.
TEST_F(SimulationRoadTest, ShiftSTheEnvelopeAndCaptureForwardDrawThePduAndItsPictureOpensItsLayers)
{
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ShiftModifier);
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    ASSERT_TRUE(simulation->isSimulationMode());
    CSimulationPanel* panel = window->getSimulationPanel();
    Traffic::CFilterList* filters = window->getNetworkFile()->getFilters();
    for (int i = 0; i < filters->getCount(); ++i)
        filters->getFilterAt(i)->setEnabled(filters->getFilterAt(i)->getName() == QLatin1String("ICMP"));
    simulation->setEventFilter(filters);
    // The filters were changed directly in the document's list, so the panel is told to take over
    // the new choice.
    panel->updateFilters();
    QTest::mouseClick(window->toolBox()->button(CPLToolBox_Impl::eAddSimplePDU), Qt::LeftButton);
    clickDevice(pc0);
    clickDevice(pc1);

    CAnimationController* animation = CAnimationController::instance();
    // Nothing calls refreshAnimated() here, unlike in forward(): the panel's own step has to draw
    // the PDU.
    QTest::mouseClick(panel->m_forwardBtn, Qt::LeftButton);
    ASSERT_EQ(rows(simulation->getCurrentEvents()), (std::vector<Row> { { "PC0", "Switch0" } }));
    auto* hop = dynamic_cast<Traffic::CFrameInstance*>(simulation->getCurrentEvents().getEventAt(0));
    CPacketAnimationManager* manager = animation->managerOf(hop);
    ASSERT_NE(manager, nullptr) << "the panel's step draws the PDU";
    EXPECT_TRUE(manager->isAnimated());
    advance(60);
    ASSERT_TRUE(manager->arrivingPicture()->isVisible());
    EXPECT_EQ(manager->arrivingPicture()->pos().toPoint(), centre(sw));

    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(manager->arrivingPicture()->pos() + QPointF(3, 3)));
    QDockWidget* dock = window->getPduInfoDock();
    // The cast gives null if the dock holds another kind of widget, so this checks what the click
    // opened and not just that a dock exists.
    ASSERT_NE(qobject_cast<CPDUInfo*>(dock->widget()), nullptr);
    EXPECT_FALSE(dock->isHidden());
    // The title names the device the PDU has arrived at, not PC0, which it came from.
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("PDU Information at Device: Switch0"));

    // Clicks on until a step leaves no current event, with 20 clicks as the limit.
    for (int i = 0; i < 20 && simulation->getCurrentEvents().getCount() > 0; ++i)
        QTest::mouseClick(panel->m_forwardBtn, Qt::LeftButton);
    const std::vector<Row> road { { "--", "PC0" }, { "PC0", "Switch0" }, { "Switch0", "Router0" },
        { "Router0", "PC1" }, { "PC1", "Router0" }, { "Router0", "Switch0" }, { "Switch0", "PC0" } };
    EXPECT_EQ(rows(simulation->getVisibleEvents()), road);
    // The panel lists one row for each visible event, seven for this road.
    EXPECT_EQ(panel->m_eventListView->topLevelItemCount(), static_cast<int>(road.size()));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->getUserCreatedPdu()->m_PDUListView->topLevelItem(0)->text(PduColumn::eLastStatus),
        QStringLiteral("Successful"));
}

// Closing the main window while simulation mode shows PDUs on their links, as a student closes the program,
// takes the pictures away with their view.
TEST_F(SimulationRoadTest, TheWindowClosesInSimulationModeWithPdusOnTheirLinks)
{
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ShiftModifier);
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    ASSERT_TRUE(simulation->isSimulationMode());
    // The filters are left as they are in this test, so the steps below may show frames of other
    // protocols beside the ping.
    QTest::mouseClick(window->toolBox()->button(CPLToolBox_Impl::eAddSimplePDU), Qt::LeftButton);
    clickDevice(pc0);
    clickDevice(pc1);
    CSimulationPanel* panel = window->getSimulationPanel();
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(panel->m_forwardBtn, Qt::LeftButton);
    // Fails only if both maps are empty. Whether the last of the six steps left moving or still
    // pictures does not matter; something must be drawn when the window goes.
    ASSERT_FALSE(CAnimationController::instance()->stillAnimations().empty()
        && CAnimationController::instance()->runningAnimations().empty());
    window.reset();
    EXPECT_TRUE(CAnimationController::instance()->stillAnimations().empty());
    EXPECT_TRUE(CAnimationController::instance()->runningAnimations().empty());
}

} // namespace

} // namespace SimulationRoadCases
