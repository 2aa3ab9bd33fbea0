/*
 * Builds networks of catalogue devices on seeded simulated time and records pings sent across
 * them. Creating a network starts the engine once per process and makes the network current; a
 * test then adds devices, waits for them to boot, addresses and cables them, and runs the clock.
 * The ready-made ping road follows these steps in that order. The ping recorder hands itself to
 * the ICMP process as user pointer, and its static callbacks turn each outcome into a time-stamped
 * line until the ping finishes or aborts.
 */
#include "tests/support/WiredNetwork.h"

#include "app/EngineHooks.h"

#include "engine/core/Engine.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/PingProcess.h"

#include <cstdlib>

namespace Test {

void startWiredEngine()
{
    // The static initialiser runs on the first call only, however many networks a test creates.
    // startup is static as well, so the exit handler can use it without a capture, which atexit
    // requires. It is constructed before the handler is registered, so the handler runs before it
    // is destroyed.
    static const bool started = [] {
        // The same hooks, in the same order, as the program's main function.
        static Simulation::CEngineStartup startup;
        App::addEngineStartupHooks(startup);
        startup.runStartup(1);
        // The engine's shut-down deletes the registered command sets before the process ends, as the program's
        // does when its window closes.
        std::atexit([] { startup.runShutdown(); });
        return true;
    }();
    (void)started;
}

CWiredNetwork::CWiredNetwork(std::uint32_t seed)
    : time(seed)
{
    startWiredEngine();
    // Seeding follows the engine start, so random numbers drawn by that one-time start don't shift
    // the sequence: the first network and a later one with the same seed begin alike.
    seedRandom(seed);
    Simulation::setSimulation(&simulation);
    CNetwork::setCurrentNetwork(&network);
}

CWiredNetwork::~CWiredNetwork() = default;

CWiredNetwork::CRestore::~CRestore()
{
    CNetwork::setCurrentNetwork(network);
    Simulation::setSimulation(simulation);
}

Device::CDevice* CWiredNetwork::add(int type, const char* model, const char* name)
{
    Device::CDevice* device = Device::createDevice(type, model);
    // A type and model that yield no device give null, and the network stays unchanged. A device
    // that is returned has power but may still be booting; see settle().
    if (!device)
        return nullptr;
    device->setName(QString::fromLatin1(name));
    network.addDevice(device);
    device->setPower(true);
    return device;
}

Link::CCopper* CWiredNetwork::cable(Device::CDevice* a, const std::string& portA, Device::CDevice* b,
    const std::string& portB, bool crossOver)
{
    // A missing device or an unknown port name ends up as a null port, which the other overload
    // answers with null.
    return cable(a ? a->getPort(portA) : nullptr, b ? b->getPort(portB) : nullptr, crossOver);
}

Link::CCopper* CWiredNetwork::cable(Port::CPort* first, Port::CPort* second, bool crossOver)
{
    if (!first || !second)
        return nullptr;
    auto* copper
        = new Link::CCopper(crossOver ? Link::CCopper::eCrossOver : Link::CCopper::eStraightThrough, 0);
    // Until addLink the cable belongs to this function, so a refused connection has to delete it
    // here.
    if (!copper->connectPorts(first, second)) {
        delete copper;
        return nullptr;
    }
    network.addLink(copper);
    return copper;
}

bool CWiredNetwork::settle(Device::CDevice* device)
{
    // Anything that is not a CHalvoDevice counts as ready at once, a null pointer included, since
    // the cast gives null for both.
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
    if (!halvo)
        return true;
    // Waits at most 60000 ms of simulated time; a device still booting then makes the call answer
    // false.
    if (!time.runUntilDone([halvo] { return !halvo->isBooting(); }, 60000))
        return false;
    // One switch port without power is enough to load the VLAN database. The call is made on the
    // whole switch, so the loop stops after the first such port.
    if (auto* sw = dynamic_cast<Device::CSwitch*>(device)) {
        for (int i = 0; i < sw->getPortCount(); ++i) {
            if (dynamic_cast<Port::CSwitchPort*>(sw->getPortAt(i)) && !sw->getPortAt(i)->getPower()) {
                sw->loadVlanDatabase();
                break;
            }
        }
    }
    return true;
}

bool CWiredNetwork::setAddress(
    Device::CDevice* device, const std::string& port, const char* address, const char* mask)
{
    // A null device, an unknown port and a port that takes no address all become null here and
    // answer false.
    auto* host = dynamic_cast<Port::CHostPort*>(device ? device->getPort(port) : nullptr);
    if (!host)
        return false;
    host->setIpAddress(CIpAddress(address), CIpAddress(mask));
    return true;
}

Port::CPort* switchPortAt(const Device::CSwitch* sw, int n)
{
    for (int i = 0; sw && i < sw->getOrderedPortCount(); ++i) {
        // n counts switch ports only. In a list of another port, then switch ports A and B, n = 1
        // skips the first without counting, passes A as n drops to 0, and returns B. Too large an
        // n, or a null switch, gives null.
        if (auto* port = dynamic_cast<Port::CSwitchPort*>(sw->getOrderedPortAt(i)); port && n-- == 0)
            return port;
    }
    return nullptr;
}

CPingRoad buildPingRoad(CWiredNetwork& net)
{
    CPingRoad road;
    auto* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    auto* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Router0");
    auto* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    if (!pc0 || !sw || !router || !pc1 || !net.settle(sw) || !net.settle(router))
        return road;
    const bool addressed = CWiredNetwork::setAddress(pc0, "FastEthernet", "10.0.0.2", "255.255.255.0")
        && CWiredNetwork::setAddress(pc1, "FastEthernet", "192.168.1.2", "255.255.255.0")
        && CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.0.0.1", "255.255.255.0")
        && CWiredNetwork::setAddress(router, "FastEthernet1/0", "192.168.1.1", "255.255.255.0");
    if (!addressed)
        return road;
    pc0->setDefaultGateway(CIpAddress("10.0.0.1"));
    pc1->setDefaultGateway(CIpAddress("192.168.1.1"));
    // A router's interfaces start shut down.
    router->getPort("FastEthernet0/0")->setPower(true);
    router->getPort("FastEthernet1/0")->setPower(true);
    // A router and a PC are wired alike at the Ethernet jack, so their direct link asks for a
    // cross-over cable. The && chain stops at the first cable that fails.
    const bool cabled = net.cable(pc0->getPort("FastEthernet"), switchPortAt(sw, 0))
        && net.cable(switchPortAt(sw, 1), router->getPort("FastEthernet0/0"))
        && net.cable(router->getPort("FastEthernet1/0"), pc1->getPort("FastEthernet"), true);
    if (!cabled)
        return road;
    // Lets the events due within 100 ms of cabling happen before the caller gets the network.
    net.time.runFor(100);
    road.pc0 = pc0;
    road.sw = sw;
    road.router = router;
    road.pc1 = pc1;
    return road;
}

using Ping = CPingProcess<Device::CDevice>;

bool CPingRecorder::start(Device::CDevice* device, const char* destination, int count, int timeout)
{
    auto* icmp = device ? device->getProcess<Icmp::CIcmpProcess>() : nullptr;
    if (!icmp)
        return false;
    lines.clear();
    finished = false;
    // The job keeps this recorder as its user pointer, so the recorder must stay at its address
    // while the ping runs. m_job is set before the job starts because the callbacks read it.
    m_job = icmp->startPing(CIpAddress(destination), CIpAddress(), count, this, &onTimeout, &onReply,
        &onFinished, &onAbort, &onUnreachable, timeout, 1000, 100);
    if (!m_job)
        return false;
    m_job->start();
    return true;
}

bool CPingRecorder::runToEnd(std::uint64_t limit)
{
    // An abort sets the flag too, so true means the ping ended, not that it was answered.
    return m_time->runUntilDone([this] { return finished; }, limit);
}

void CPingRecorder::add(const std::string& text)
{
    // At 2104 ms, add("timeout") stores "2104 timeout", so comparing lines also compares the
    // timing.
    lines.push_back(std::to_string(m_time->now()) + " " + text);
}

void CPingRecorder::onReply(void* user)
{
    auto* r = static_cast<CPingRecorder*>(user);
    // m_job is held by a base type, so the cast is needed to reach the figures of the latest
    // reply. They are copied into text at once, before the next reply can replace them.
    auto* job = dynamic_cast<Ping*>(r->m_job);
    r->add("reply " + job->getReplyAddress().toString() + " time="
        + std::to_string(job->getLastRoundTripTime()) + " TTL=" + std::to_string(job->getLastTtl()));
}

void CPingRecorder::onTimeout(void* user)
{
    static_cast<CPingRecorder*>(user)->add("timeout");
}

void CPingRecorder::onUnreachable(void* user)
{
    auto* r = static_cast<CPingRecorder*>(user);
    r->add("unreachable " + dynamic_cast<Ping*>(r->m_job)->getReplyAddress().toString());
}

void CPingRecorder::onFinished(void* user)
{
    auto* r = static_cast<CPingRecorder*>(user);
    auto* job = dynamic_cast<Ping*>(r->m_job);
    // Four replies to five requests give "finished sent=5 received=4" after the time stamp. The
    // counts are read while the job is still calling back.
    r->add("finished sent=" + std::to_string(job->getSentCount())
        + " received=" + std::to_string(job->getReceivedCount()));
    r->finished = true;
}

void CPingRecorder::onAbort(void* user)
{
    auto* r = static_cast<CPingRecorder*>(user);
    // Writes no counts, so an aborted ping is told from a finished one by its last line.
    r->add("abort");
    r->finished = true;
}

} // namespace Test
