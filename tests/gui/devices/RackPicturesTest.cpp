#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "gui/devices/ModuleViews.h"
#include "gui/shell/ModeBars.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/PhysicalCable.h"
#include "gui/workspace/RackPictures.h"
#include "gui/workspace/RackView.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QSet>
#include <QtCore/QTimerEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>
#include <set>

namespace RackPicturesCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

const QColor kBlack(0, 0, 0);
const QColor kAmber(250, 180, 85);
const QColor kGreen(0, 255, 0);
const QColor kTraffic(0, 150, 0);

std::vector<CModuleTarget*> portAreasOf(QWidget* picture)
{
    std::vector<CModuleTarget*> areas;
    for (CModuleTarget* target : picture->findChildren<CModuleTarget*>())
        if (target->kind() == CModuleTarget::ePort)
            areas.push_back(target);
    return areas;
}

std::vector<CPhysicalCable*> cablesOf(QWidget* owner)
{
    const QList<CPhysicalCable*> cables
        = owner->findChildren<CPhysicalCable*>(QStringLiteral("Physical Cable"), Qt::FindDirectChildrenOnly);
    return std::vector<CPhysicalCable*>(cables.begin(), cables.end());
}

Port::CPort* cabledPort(Device::CDevice* device, int skip = 0)
{
    for (int i = 0; i < device->getPortCount(); ++i)
        if (Port::CPort* port = device->getPortAt(i); port && port->getLink() && skip-- == 0)
            return port;
    return nullptr;
}

QColor colourOf(const QObject* light)
{
    const auto* widget = qobject_cast<const QWidget*>(light);
    return widget ? widget->palette().color(QPalette::Window) : QColor();
}

class RackPicturesTest : public CDeviceWindowTest
{
protected:
    // A router and a switch in the rack, two PCs on the table; the PCs and the router cabled to the switch.
    void buildCloset()
    {
        router = place(Device::eRouter, "Router-CX", QPointF(420, 70));
        sw = place(Device::eSwitch, "7134-86", QPointF(420, 220));
        pc0 = place(Device::ePc, "PC-CX", QPointF(250, 380));
        pc1 = place(Device::ePc, "PC-CX", QPointF(590, 380));
        ASSERT_TRUE(router && sw && pc0 && pc1);
        autoCable(pc0, sw);
        autoCable(pc1, sw);
        autoCable(router, sw);
        ASSERT_EQ(network()->getNumberOfLinks(), 3u);
    }
    CRackView* showCloset()
    {
        CWorkspace* workspace = window->currentWorkspace();
        EXPECT_TRUE(workspace->showCloset(workspace->homeCloset()));
        return workspace->rackView();
    }
    // The rack's or table's picture of the device.
    static CModuleContainer* pictureOf(CRackView* view, Device::CDevice* device)
    {
        for (CRackWidget* widget : view->containers())
            for (std::size_t i = 0; i < widget->pictures().size(); ++i)
                if (widget->devices()[i] == device)
                    return qobject_cast<CModuleContainer*>(widget->pictures()[i]);
        return nullptr;
    }
    static Port::CPort* portTo(Device::CDevice* from, Device::CDevice* to)
    {
        for (int i = 0; i < from->getPortCount(); ++i)
            if (auto* cable = dynamic_cast<Link::CCable*>(from->getPortAt(i)->getLink()))
                if (Port::CPort* other = cable->getOtherPort(from->getPortAt(i)); other && other->getDevice() == to)
                    return from->getPortAt(i);
        return nullptr;
    }

    // Simulated time, then the view's traffic tick, which gives flashed ports their own light back.
    void runAndSettle(int seconds)
    {
        runSeconds(seconds);
        if (CRackView* view = window->currentWorkspace()->rackView()) {
            view->restoreTrafficLights();
            QCoreApplication::sendPostedEvents();
        }
    }

    Device::CDevice* router = nullptr;
    Device::CDevice* sw = nullptr;
    Device::CDevice* pc0 = nullptr;
    Device::CDevice* pc1 = nullptr;
};

} // namespace

TEST_F(RackPicturesTest, TheClosetViewShowsTheRackAndTableWithCablesAndLightsThatFollowTheEngine)
{
    buildCloset();
    {
        Simulation::CEngineLock lock;
        portTo(router, sw)->setPower(true);
    }
    // The switch boots and lets its ports forward.
    runSeconds(60);
    QTest::mouseClick(window->getPLSwitch()->secondButton(), Qt::LeftButton);
    // The physical view opens on the Intercity; the home closet is a few places down.
    window->currentWorkspace()->switchToHomeCloset();
    CRackView* closetView = window->currentWorkspace()->rackView();
    ASSERT_NE(closetView, nullptr);
    runAndSettle(0);
    EXPECT_TRUE(closetView->isVisible());
    ASSERT_EQ(closetView->containers().size(), 2u);
    CRackWidget* rack = closetView->containers()[0];
    CRackWidget* table = closetView->containers()[1];
    EXPECT_FALSE(rack->isTable());
    EXPECT_TRUE(table->isTable());
    ASSERT_EQ(rack->devices(), (std::vector<Device::CDevice*> { router, sw }));
    ASSERT_EQ(table->devices(), (std::vector<Device::CDevice*> { pc0, pc1 }));
    // Left to right, top to bottom: the switch hangs below the router's two units.
    EXPECT_LT(rack->pictures()[0]->y(), rack->pictures()[1]->y());
    EXPECT_LT(table->pictures()[0]->geometry().right(), table->pictures()[1]->x());
    // The pictures are the device windows' chassis pictures in their rack mode, at 1 / scale / 2.
    for (QWidget* picture : rack->pictures()) {
        auto* chassis = qobject_cast<CModuleContainer*>(picture);
        ASSERT_NE(chassis, nullptr);
        EXPECT_EQ(chassis->mode(), 1);
        EXPECT_EQ(chassis->divisor(), 2.0);
        EXPECT_EQ(chassis->objectName(), chassis->device()->getName());
    }

    // Every cabled port with a light place shows a light in its light's colour; a free port shows none.
    for (Device::CDevice* device : { router, sw, pc0, pc1 })
        for (int i = 0; i < device->getPortCount(); ++i) {
            Port::CPort* port = device->getPortAt(i);
            SCOPED_TRACE(device->getName().toStdString() + " " + port->getName());
            if (!port->getLink()) {
                EXPECT_EQ(closetView->lightOf(port), nullptr);
                continue;
            }
            QWidget* light = closetView->lightOf(port);
            ASSERT_NE(light, nullptr);
            EXPECT_TRUE(pictureOf(closetView, device)->isAncestorOf(light));
            EXPECT_EQ(colourOf(light), RackPictures::lightColour(port->getLinkLight()));
        }
    // The rack hangs one cable from each cabled port of its devices; the table hangs none.
    const std::vector<CPhysicalCable*> cables = cablesOf(rack);
    ASSERT_EQ(cables.size(), 4u);
    std::set<const Port::CPort*> hanging;
    for (CPhysicalCable* cable : cables)
        hanging.insert(cable->port());
    EXPECT_EQ(hanging, (std::set<const Port::CPort*> { portTo(router, sw), portTo(sw, router), portTo(sw, pc0), portTo(sw, pc1) }));
    EXPECT_TRUE(cablesOf(table).empty());

    // A traffic flash shows in the traffic colour until the next tick gives the port its own light back.
    Port::CPort* port = cabledPort(pc0);
    ASSERT_NE(port, nullptr);
    QWidget* light = closetView->lightOf(port);
    ASSERT_NE(light, nullptr);
    {
        Simulation::CEngineLock lock;
        port->flashLinkLight();
    }
    QCoreApplication::sendPostedEvents(closetView);
    EXPECT_EQ(colourOf(light), kTraffic);
    closetView->restoreTrafficLights();
    QCoreApplication::sendPostedEvents(closetView);
    EXPECT_EQ(colourOf(light), RackPictures::lightColour(port->getLinkLight()));
    EXPECT_NE(port->getLinkLight(), 3);

    window->resize(1000, 720);
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 3), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));

    // Zooming in twice goes to step 160 and stays; each step builds the view anew at its scale and divisor.
    window->zoomIn();
    window->zoomIn();
    EXPECT_EQ(window->currentWorkspace()->getPhysicalZoomStep(), 160);
    ASSERT_NE(window->currentWorkspace()->rackView(), nullptr);
    EXPECT_EQ(window->currentWorkspace()->rackView()->scale(), 0.4);
    EXPECT_EQ(pictureOf(window->currentWorkspace()->rackView(), router)->divisor(), 1.25);
    EXPECT_NE(window->currentWorkspace()->rackView()->lightOf(port), nullptr);
    window->zoomReset();
    EXPECT_EQ(window->currentWorkspace()->getPhysicalZoomStep(), 200);

    // Back to the logical view: the pictures' lights are let go.
    window->currentWorkspace()->switchToLogical();
    EXPECT_EQ(window->currentWorkspace()->rackView(), nullptr);
    for (Device::CDevice* device : { router, sw, pc0, pc1 })
        for (int i = 0; i < device->getPortCount(); ++i)
            EXPECT_FALSE(device->getPortAt(i)->hasLightWidget()) << device->getName().toStdString();
}

TEST_F(RackPicturesTest, ACabledPortsLightOnTheRackTurnsGreenWhenItsLinkComesUp)
{
    buildCloset();
    Port::CPort* routerPort = portTo(router, sw);
    Port::CPort* switchPort = portTo(sw, router);
    ASSERT_TRUE(routerPort && switchPort);
    {
        Simulation::CEngineLock lock;
        routerPort->setPower(false);
    }
    // The switch boots meanwhile.
    runSeconds(30);
    CRackView* closetView = showCloset();
    ASSERT_NE(closetView, nullptr);
    QWidget* routerLight = closetView->lightOf(routerPort);
    QWidget* switchLight = closetView->lightOf(switchPort);
    ASSERT_TRUE(routerLight && switchLight);
    EXPECT_EQ(colourOf(routerLight), kBlack);
    EXPECT_EQ(colourOf(switchLight), kBlack);

    // The port comes up; the engine's light events recolour the same widgets as simulated time passes.
    {
        Simulation::CEngineLock lock;
        routerPort->setPower(true);
    }
    runAndSettle(1);
    EXPECT_EQ(colourOf(routerLight), kGreen);
    EXPECT_EQ(switchPort->getLinkLight(), Port::CPort::eLightAmber);
    EXPECT_EQ(colourOf(switchLight), kAmber);
    // The switch holds the port out of forwarding (amber) for the spanning-tree delay, then lets it forward.
    runAndSettle(60);
    EXPECT_EQ(switchPort->getLinkLight(), Port::CPort::eLightGreen);
    EXPECT_EQ(colourOf(switchLight), kGreen);
    EXPECT_EQ(closetView->lightOf(switchPort), switchLight);

    // Shut down again, the light goes out.
    {
        Simulation::CEngineLock lock;
        routerPort->setPower(false);
    }
    runAndSettle(1);
    EXPECT_EQ(colourOf(routerLight), kBlack);
}

TEST_F(RackPicturesTest, LightEventsNamingFreedOrForeignDevicesAndPortsChangeNothing)
{
    buildCloset();
    CRackView* closetView = showCloset();
    ASSERT_NE(closetView, nullptr);
    Port::CPort* port = cabledPort(pc0);
    QWidget* light = closetView->lightOf(port);
    ASSERT_NE(light, nullptr);
    const QColor before = colourOf(light);

    // A device the network never held, a port of another device, and a device and port freed meanwhile.
    std::unique_ptr<Device::CDevice> stray(Device::createDevice(Device::ePc, "PC-CX"));
    ASSERT_NE(stray, nullptr);
    Device::CDevice* gone = pc1;
    Port::CPort* gonePort = cabledPort(pc1);
    view()->removeDevice(view()->findComponentItem(pc1));
    ASSERT_FALSE(network()->hasDevice(gone));
    closetView = window->currentWorkspace()->rackView();
    ASSERT_NE(closetView, nullptr);
    light = closetView->lightOf(port);
    ASSERT_NE(light, nullptr);
    const struct {
        Port::CPort* port;
        Device::CDevice* device;
    } events[] = { { stray->getPortAt(0), stray.get() }, { port, stray.get() }, { port, sw }, { gonePort, gone },
        { port, gone }, { gonePort, pc0 }, { nullptr, pc0 }, { port, nullptr } };
    for (const auto& e : events)
        QCoreApplication::postEvent(closetView, new CRackLightEvent(3, e.port, e.device));
    QCoreApplication::sendPostedEvents(closetView);
    EXPECT_EQ(colourOf(light), before);
    EXPECT_EQ(closetView->lightOf(gonePort), nullptr);
    // The same event naming the live pair is taken.
    QCoreApplication::postEvent(closetView, new CRackLightEvent(3, port, pc0));
    QCoreApplication::sendPostedEvents(closetView);
    EXPECT_EQ(colourOf(light), kTraffic);
}

// The closet view's running 100 ms timer, as the event dispatcher holds it; 0 while none runs.
int trafficTimerOf(QObject* view)
{
    for (const QAbstractEventDispatcher::TimerInfo& timer : QAbstractEventDispatcher::instance()->registeredTimers(view))
        if (timer.interval == 100)
            return timer.timerId;
    return 0;
}

TEST_F(RackPicturesTest, TheTrafficTickRunsWhileTheWorkspaceIsStartedAndStopsWithIt)
{
    buildCloset();
    CWorkspace* workspace = window->currentWorkspace();
    workspace->start();
    CRackView* closetView = showCloset();
    ASSERT_NE(closetView, nullptr);
    Port::CPort* port = cabledPort(pc0);
    ASSERT_NE(port, nullptr);
    QWidget* light = closetView->lightOf(port);
    ASSERT_NE(light, nullptr);
    const QColor steady = colourOf(light);
    ASSERT_NE(steady, kTraffic);
    auto flash = [&] {
        {
            Simulation::CEngineLock lock;
            port->flashLinkLight();
        }
        QCoreApplication::sendPostedEvents(closetView);
        EXPECT_EQ(colourOf(light), kTraffic);
    };
    // The timer's own event, delivered now rather than after 100 ms of wall-clock time.
    auto tick = [&](int timerId) {
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(closetView, &event);
        QCoreApplication::sendPostedEvents(closetView);
    };

    const int running = trafficTimerOf(closetView);
    ASSERT_NE(running, 0) << "the started workspace's closet view runs its tick";
    flash();
    tick(running);
    EXPECT_EQ(colourOf(light), steady);
    EXPECT_NE(port->getLinkLight(), Port::CPort::eLightTraffic);

    // Stopped, the view holds no timer, and the old tick no longer gives the light back.
    workspace->stop();
    EXPECT_EQ(trafficTimerOf(closetView), 0);
    flash();
    tick(running);
    EXPECT_EQ(colourOf(light), kTraffic);
    EXPECT_EQ(port->getLinkLight(), Port::CPort::eLightTraffic);

    // Started again, a new tick restores the flash that waited.
    workspace->start();
    const int restarted = trafficTimerOf(closetView);
    ASSERT_NE(restarted, 0);
    tick(restarted);
    EXPECT_EQ(colourOf(light), steady);
    EXPECT_NE(port->getLinkLight(), Port::CPort::eLightTraffic);
}

TEST_F(RackPicturesTest, PortAreasNameTheirPortsAndOnlyRoutersAndTheGenericSwitchShowTheirConsole)
{
    Device::CDevice* generic = place(Device::eSwitch, "Switch-CX", QPointF(200, 100));
    Device::CDevice* sw7134 = place(Device::eSwitch, "7134-86", QPointF(400, 100));
    Device::CDevice* rt = place(Device::eRouter, "Router-CX", QPointF(600, 100));
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(600, 300));
    ASSERT_TRUE(generic && sw7134 && rt && pc);
    auto* routerConsole = dynamic_cast<Device::CHalvoDevice*>(rt)->getConsolePort();
    {
        Simulation::CEngineLock lock;
        auto* rollOver = new Link::CCopper(Link::CCopper::eRollOver, 0);
        ASSERT_TRUE(rollOver->connectPorts(dynamic_cast<Device::CPc*>(pc)->getRs232(), routerConsole));
        network()->addLink(rollOver);
    }
    CRackView* closetView = showCloset();
    ASSERT_NE(closetView, nullptr);

    // One area per port of the device's modules (a switch's VLAN interface has none), and the console.
    auto modulePorts = [](Device::CDevice* device) {
        int count = 0;
        for (int i = 0; i < device->getPortCount(); ++i)
            count += device->getPortAt(i)->getType() != Port::eVlan;
        return count;
    };
    struct Case {
        Device::CDevice* device;
        int areas;
        bool console;
    } cases[] = { { generic, modulePorts(generic) + 1, true }, { sw7134, 24, false }, { rt, modulePorts(rt) + 1, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device->getName().toStdString());
        CModuleContainer* picture = pictureOf(closetView, c.device);
        ASSERT_NE(picture, nullptr);
        const std::vector<CModuleTarget*> areas = portAreasOf(picture);
        EXPECT_EQ(static_cast<int>(areas.size()), c.areas);
        Port::CPort* console = dynamic_cast<Device::CHalvoDevice*>(c.device)->getConsolePort();
        EXPECT_EQ(std::count_if(areas.begin(), areas.end(), [&](CModuleTarget* a) { return a->port() == console; }),
            c.console ? 1 : 0);
        // Resting on an area names its port.
        for (CModuleTarget* area : areas) {
            EXPECT_TRUE(area->picture().isNull());
            QMouseEvent move(QEvent::MouseMove, QPointF(area->rect().center()), area->mapToGlobal(QPointF(area->rect().center())),
                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(area, &move);
            EXPECT_EQ(area->toolTip(), QString::fromStdString(area->port()->getName()));
        }
    }
    // The router's console cable hangs from its console connector; the PC on the table hangs none.
    CRackWidget* rack = closetView->containers()[0];
    const std::vector<CPhysicalCable*> cables = cablesOf(rack);
    ASSERT_EQ(cables.size(), 1u);
    EXPECT_EQ(cables[0]->port(), routerConsole);
    const Port::CPortView* connector = rt->getDescriptor()->getChassisModel()->getFixedPortViewAt(0);
    CModuleContainer* picture = pictureOf(closetView, rt);
    const QPoint corner = picture->mapTo(rack, QPoint(int(connector->getLeft() / 2.0), int(connector->getTop() / 2.0)));
    EXPECT_EQ(cables[0]->pos(), corner);
    EXPECT_TRUE(cablesOf(closetView->containers()[1]).empty());
}

TEST_F(RackPicturesTest, AClickOnARackPictureOpensTheDeviceWindowAndItsSwitchWaitsForOne)
{
    buildCloset();
    CRackView* closetView = showCloset();
    ASSERT_NE(closetView, nullptr);
    CModuleContainer* picture = pictureOf(closetView, sw);
    ASSERT_NE(picture, nullptr);
    // With no device window active the switch of a rack picture does nothing.
    CModuleTarget* power = pictureOf(closetView, router)->powerSwitch();
    ASSERT_NE(power, nullptr);
    ASSERT_TRUE(router->isPowerOn());
    QTest::mouseClick(power, Qt::LeftButton);
    EXPECT_TRUE(router->isPowerOn());
    EXPECT_TRUE(power->isPowerOn());
    EXPECT_EQ(windowOf(router), nullptr);
    // A click on a port area goes through to the chassis, which opens the window.
    const std::vector<CModuleTarget*> areas = portAreasOf(picture);
    ASSERT_FALSE(areas.empty());
    QTest::mouseClick(areas.front(), Qt::LeftButton);
    EXPECT_NE(windowOf(sw), nullptr);
    EXPECT_EQ(windowOf(router), nullptr);
}

// With the move tool on, a click on a rack picture hands the device to the workspace's move menu instead of
// opening its window.
TEST_F(RackPicturesTest, WithTheMoveToolOnAClickOnARackPictureMovesTheDevice)
{
    buildCloset();
    CRackView* closetView = showCloset();
    ASSERT_NE(closetView, nullptr);
    window->currentWorkspace()->doHand();
    ASSERT_EQ(view()->getState(), CLogicalWorkspace::eHand);
    CModuleContainer* picture = pictureOf(closetView, sw);
    ASSERT_NE(picture, nullptr);
    const std::size_t menusBefore = seam.menus.size();
    // On a port area, which passes the click to the chassis.
    ASSERT_FALSE(portAreasOf(picture).empty());
    QTest::mouseClick(portAreasOf(picture).front(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(windowOf(sw), nullptr);
    ASSERT_EQ(seam.menus.size(), menusBefore + 1);
    EXPECT_EQ(seam.menuNames.back(), QStringLiteral("MoveMenu"));
    // The menu was dismissed: the closet is shown again with the switch where it was.
    ASSERT_NE(window->currentWorkspace()->rackView(), nullptr);
    EXPECT_NE(pictureOf(window->currentWorkspace()->rackView(), sw), nullptr);

    // With the select tool the same click opens the window.
    window->currentWorkspace()->doSelect();
    picture = pictureOf(window->currentWorkspace()->rackView(), sw);
    ASSERT_NE(picture, nullptr);
    QTest::mouseClick(portAreasOf(picture).front(), Qt::LeftButton);
    EXPECT_NE(windowOf(sw), nullptr);
    EXPECT_EQ(seam.menus.size(), menusBefore + 1);
}

// A link taken away or made while the closet is shown changes its cables and lights at once.
TEST_F(RackPicturesTest, ALinkTakenAwayOrMadeWhileTheClosetIsShownChangesItsCablesAndLights)
{
    buildCloset();
    CRackView* closetView = showCloset();
    ASSERT_NE(closetView, nullptr);
    const auto rackCables = [this] { return cablesOf(window->currentWorkspace()->rackView()->containers()[0]).size(); };
    ASSERT_EQ(rackCables(), 4u);
    Port::CPort* routerPort = portTo(router, sw);
    Port::CPort* switchPort = portTo(sw, router);
    ASSERT_TRUE(routerPort && switchPort);
    ASSERT_NE(closetView->lightOf(routerPort), nullptr);

    // Deleted as the delete tool would, while the closet is on the screen.
    ASSERT_TRUE(view()->removeLinkItem(view()->findLinkItem(routerPort->getLink())));
    QCoreApplication::sendPostedEvents();
    CRackView* shown = window->currentWorkspace()->rackView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(rackCables(), 2u);
    EXPECT_EQ(shown->lightOf(routerPort), nullptr);
    EXPECT_EQ(shown->lightOf(switchPort), nullptr);
    EXPECT_FALSE(routerPort->hasLightWidget());

    // Undone, the cable is back on the rack with its lights.
    view()->undo();
    QCoreApplication::sendPostedEvents();
    shown = window->currentWorkspace()->rackView();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(rackCables(), 4u);
    ASSERT_NE(routerPort->getLink(), nullptr);
    EXPECT_NE(shown->lightOf(routerPort), nullptr);
    EXPECT_NE(shown->lightOf(switchPort), nullptr);
}

TEST_F(RackPicturesTest, LightsTakeTheStateTheyAreBuiltWithAndLetGoWhenThePictureGoes)
{
    Device::CDevice* device = place(Device::eSwitch, "7134-86", QPointF(200, 100));
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(200, 300));
    ASSERT_TRUE(device && pc);
    autoCable(pc, device);
    Port::CPort* port = cabledPort(device);
    Port::CPort* free = device->getPortAt(device->getPortCount() - 1);
    ASSERT_TRUE(port && free && !free->getLink());
    const Port::CPortView* view = device->getModuleTree()->getSlotModuleAt(0)->getModel()->getPortViewAt(0);
    ASSERT_EQ(device->getModuleTree()->getSlotModuleAt(0)->getPortAt(0), port);

    const struct {
        int state;
        QColor colour;
    } cases[] = { { 3, kTraffic }, { 2, kGreen }, { 1, kAmber }, { 0, kBlack } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        {
            Simulation::CEngineLock lock;
            port->setLinkLight(c.state);
        }
        QWidget host;
        auto* picture = new CModuleContainer(device, &host, true, "picture", 2.0, 1, &host);
        {
            Simulation::CEngineLock lock;
            EXPECT_EQ(colourOf(port->getLightWidget()), c.colour);
            EXPECT_TRUE(picture->isAncestorOf(qobject_cast<QWidget*>(port->getLightWidget())));
            EXPECT_FALSE(free->hasLightWidget());
        }
        EXPECT_EQ(picture->litModules().size(), 1u);
        picture->layoutAllCables(800);
        const std::vector<CPhysicalCable*> cables = cablesOf(&host);
        ASSERT_EQ(cables.size(), 1u);
        // From the connector's top left (divided by 2) down to the limit: |800 - 25 x 2| / 2.
        EXPECT_EQ(cables[0]->pos(), QPoint(view->getLeft() / 2, view->getTop() / 2));
        EXPECT_EQ(cables[0]->height(), 375);
        delete picture;
        EXPECT_FALSE(port->hasLightWidget());
    }

    // A device window's picture makes no port areas, lights or cables.
    QWidget host;
    auto* picture = new CModuleContainer(device, &host, true, nullptr, 2.0, 0, nullptr);
    EXPECT_TRUE(portAreasOf(picture).empty());
    EXPECT_FALSE(port->hasLightWidget());
    picture->layoutAllCables(800);
    EXPECT_TRUE(cablesOf(&host).empty());
}

} // namespace RackPicturesCases
