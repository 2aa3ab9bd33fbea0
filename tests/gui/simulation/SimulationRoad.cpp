/*
 * Builds a small routed network on the shown main window and works the simulation panel through
 * synthesized clicks and keys. Simulated time is moved by runFor, which drains the document's
 * scheduler; buildRoad uses it to let devices boot, ports settle and a first ping complete. The
 * ping's callbacks write to the fixture's pingFinished and pingReplies, which buildRoad polls
 * between steps. The remaining helpers read the panel's event list by column or feed input to
 * devices, so they need the road to be built first.
 */
#include "tests/gui/simulation/SimulationRoad.h"

#include "cli/engine/Line.h"
#include "documents/NetworkFile.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/Timer.h"
#include "engine/devices/Device.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

namespace SimulationKit {

namespace {

Device::CDeviceDescriptor* model(int type, const char* name)
{
    for (int i = 0; i < Device::getDeviceDescriptorCountOfType(type); ++i)
        if (Device::getDeviceDescriptorOfTypeAt(type, i)->getModel() == name)
            return Device::getDeviceDescriptorOfTypeAt(type, i);
    return nullptr;
}

// Finds the port by its cable: the other device may be at either end, so both are compared. An
// uncabled port fails the cast and is skipped. The result is null when no cable joins the two, or
// when the joining port is not a host port, as on the switch side.
Port::CHostPort* portTo(Device::CDevice* device, Device::CDevice* other)
{
    for (int i = 0; i < device->getPortCount(); ++i) {
        auto* cable = dynamic_cast<Link::CCable*>(device->getPortAt(i)->getLink());
        if (cable && (cable->getFromPort()->getDevice() == other || cable->getToPort()->getDevice() == other))
            return dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
    }
    return nullptr;
}

} // namespace

void CSimulationWindowTest::SetUp()
{
    CShownWindowTest::SetUp();
    QApplication::setActiveWindow(window.get());
}

void CSimulationWindowTest::TearDown()
{
    if (simulation() && simulation()->isSimulationMode())
        simulation()->setSimulationMode(false);
    CShownWindowTest::TearDown();
}

CSimulationPanel* CSimulationWindowTest::panel() const
{
    return window->getSimulationPanel();
}

Simulation::CSimulation* CSimulationWindowTest::simulation() const
{
    return Simulation::getSimulation();
}

void CSimulationWindowTest::runFor(std::uint32_t milliseconds)
{
    Simulation::CScheduler& scheduler = *window->getNetworkFile()->getScheduler();
    {
        std::lock_guard<Simulation::CStateLock> guard(scheduler.stateLock());
        // The end is fixed before anything fires, and it is inclusive. With the clock at 20000, a
        // span of 31000 ends at 51000: a timer due at 51000 fires, one due at 51001 stays queued.
        const std::uint64_t end = scheduler.currentTime() + milliseconds;
        // A last, empty timer carries the clock to the end of the span even when nothing else is due.
        scheduler.schedule(new CNTTimer(milliseconds, false, false));
        // The queue is peeked afresh each round because a fired timer may schedule another one
        // inside the same span, which must run too.
        while (CNTTimer* next = scheduler.peekNextTimer()) {
            if (next->getDueTime() > end)
                break;
            scheduler.fireNextTimer();
        }
    }
    // Runs after the guard's scope has closed, so the handlers of posted events do not execute
    // under the state lock taken above.
    QCoreApplication::sendPostedEvents();
}

void CSimulationWindowTest::buildRoad()
{
    const struct {
        int type;
        const char* model;
        const char* name;
        QPointF point;
        // Points at the fixture's own field, so the loop below fills pc0, sw, router and pc1
        // directly.
        Device::CDevice** device;
    } places[] = { { Device::ePc, "PC-CX", "PC0", { 200, 330 }, &pc0 },
        { Device::eSwitch, "7134-86", "Switch0", { 330, 200 }, &sw },
        { Device::eRouter, "Router-CX", "Router0", { 500, 200 }, &router },
        { Device::ePc, "PC-CX", "PC1", { 630, 330 }, &pc1 } };
    for (const auto& place : places) {
        Device::CDeviceDescriptor* descriptor = model(place.type, place.model);
        // A failed ASSERT only returns from this function; a caller that must not go on with a
        // half-built road has to check for the failure itself.
        ASSERT_NE(descriptor, nullptr) << place.model;
        *place.device = view()->placeDevice(place.point, QPixmap(), descriptor);
        ASSERT_NE(*place.device, nullptr);
        (*place.device)->setName(QString::fromLatin1(place.name));
    }
    runFor(20000);
    if (auto* bridge = dynamic_cast<Device::CSwitch*>(sw)) {
        for (int i = 0; i < bridge->getPortCount(); ++i) {
            // One unpowered switch port is enough to reload the VLAN database; the call is made on
            // the whole switch, so the loop ends there.
            if (dynamic_cast<Port::CSwitchPort*>(bridge->getPortAt(i)) && !bridge->getPortAt(i)->getPower()) {
                bridge->loadVlanDatabase();
                break;
            }
        }
    }
    autoCable(pc0, sw);
    autoCable(sw, router);
    autoCable(router, pc1);
    ASSERT_EQ(network()->getNumberOfLinks(), 3u);
    // The lookups follow cables, so they work only after the cabling above.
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
    // The PCs are in different subnets, so each needs the router's near port as gateway: PC0 for
    // the echo, PC1 for the reply.
    dynamic_cast<Device::CPc*>(pc0)->setDefaultGateway(CIpAddress("10.0.0.1"));
    dynamic_cast<Device::CPc*>(pc1)->setDefaultGateway(CIpAddress("192.168.1.1"));
    // Spanning tree's usual listening and learning phases take 15 s each; 31 s leaves one second
    // beyond them before the ping is sent.
    runFor(31000);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 2));
    for (int i = 0; i < 20 && !pingFinished; ++i)
        runFor(1000);
    ASSERT_TRUE(pingFinished);
    // One reply out of two suffices, since the first echo may be lost while addresses are still
    // being resolved.
    ASSERT_GE(pingReplies, 1);
}

bool CSimulationWindowTest::startPing(Device::CDevice* from, const char* to, int count)
{
    auto* icmp = from ? from->getProcess<Icmp::CIcmpProcess>() : nullptr;
    if (!icmp)
        return false;
    // Reset before the job exists, so the counts belong to this ping alone. Both fields are
    // shared, so overlapping pings would mix their results.
    pingFinished = false;
    pingReplies = 0;
    auto nothing = [](void*) {};
    auto reply = [](void* user) { ++static_cast<CSimulationWindowTest*>(user)->pingReplies; };
    auto finished = [](void* user) { static_cast<CSimulationWindowTest*>(user)->pingFinished = true; };
    // The fixture travels as the user pointer and must outlive the job. The same callback serves
    // two outcomes, so pingFinished means only that the ping is over; pingReplies tells whether it
    // succeeded.
    CJob* job = icmp->startPing(CIpAddress(to), CIpAddress(), count, this, nothing, reply, finished, finished,
        nothing, 2000, 1000, 100);
    if (!job)
        return false;
    job->start();
    return true;
}

void CSimulationWindowTest::typeShift(Qt::Key key)
{
    // Qt matches window shortcuts against the active window, so activation is renewed before the
    // key is sent.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), key, Qt::ShiftModifier);
}

void CSimulationWindowTest::forwardUntilNothingNew(int limit)
{
    QPushButton* forward = panel()->m_forwardBtn;
    for (int i = 0; i < limit; ++i) {
        const int before = panel()->m_eventListView->topLevelItemCount();
        const int index = simulation()->getCurrentEventIndex();
        QTest::mouseClick(forward, Qt::LeftButton);
        // Both must stand still to stop. A click that moves the index from 3 to 4 through existing
        // rows adds none, yet still counts as progress.
        if (panel()->m_eventListView->topLevelItemCount() == before && simulation()->getCurrentEventIndex() == index)
            return;
    }
}

std::vector<std::string> CSimulationWindowTest::rows() const
{
    std::vector<std::string> texts;
    QTreeWidget* list = panel()->m_eventListView;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        texts.push_back((row->text(2) + QLatin1Char('>') + row->text(3) + QLatin1Char(' ') + row->text(4)).toStdString());
    }
    return texts;
}

void CSimulationWindowTest::clickInfo(int row)
{
    QTreeWidget* list = panel()->m_eventListView;
    QTreeWidgetItem* item = list->topLevelItem(row);
    ASSERT_NE(item, nullptr);
    // Scrolling comes first because the item's rectangle is in viewport coordinates and is usable
    // for a click only when the row is visible.
    list->scrollToItem(item);
    const QRect cell = list->visualItemRect(item);
    // Five pixels inside the left edge of column 5; the header's viewport position already
    // accounts for horizontal scrolling.
    const int x = list->header()->sectionViewportPosition(5) + 5;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
}

void CSimulationWindowTest::typeAt(Device::CDevice* device, const std::string& keys)
{
    ASSERT_NE(device, nullptr);
    Simulation::CEngineLock lock;
    auto* terminal = dynamic_cast<Device::CTerminalLineDevice*>(device);
    ASSERT_NE(terminal, nullptr);
    auto* line = dynamic_cast<CommandSet::CLine*>(terminal->getLineAt(0));
    ASSERT_NE(line, nullptr);
    for (const char key : keys) {
        const auto code = static_cast<unsigned char>(key);
        // Codes below 32 are sent as control keys: "\r" is 13 and carries kCtrl, while "a" is 97
        // and carries no modifier.
        line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
    }
}

void CSimulationWindowTest::startRip()
{
    auto* routerDevice = dynamic_cast<Device::CRouter*>(router);
    ASSERT_NE(routerDevice, nullptr);
    Simulation::CEngineLock lock;
    auto* rip = dynamic_cast<Rip::CRipProcess*>(routerDevice->getRipProcess());
    ASSERT_NE(rip, nullptr);
    rip->start();
    rip->addNetwork(CIpAddress("10.0.0.0"));
    rip->addNetwork(CIpAddress("192.168.1.0"));
}

int CSimulationWindowTest::rowsOfType(const QString& type) const
{
    int count = 0;
    QTreeWidget* list = panel()->m_eventListView;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        count += list->topLevelItem(i)->text(4) == type ? 1 : 0;
    return count;
}

} // namespace SimulationKit
