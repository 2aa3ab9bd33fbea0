#include "tests/support/WiredNetwork.h"

#include "cli/engine/Startup.h"
#include "engine/core/Engine.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Startup.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ethernet/Startup.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/PingProcess.h"
#include "engine/protocols/ip/Startup.h"
#include "engine/protocols/routing/Startup.h"
#include "engine/protocols/switching/Startup.h"

namespace Test {

void startWiredEngine()
{
    static const bool started = [] {
        // The same hooks, in the same order, as the program's main function.
        static Simulation::CEngineStartup startup;
        Ethernet::addEthernetStartupHooks(startup);
        Ip::addIpStartupHooks(startup);
        Routing::addRoutingStartupHooks(startup);
        Device::addCatalogueStartupHooks(startup);
        Switching::addSwitchingStartupHooks(startup);
        CommandSet::addCommandLineStartupHooks(startup);
        startup.runStartup(1);
        return true;
    }();
    (void)started;
}

CWiredNetwork::CWiredNetwork(std::uint32_t seed)
    : time(seed)
{
    startWiredEngine();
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
    if (!device)
        return nullptr;
    device->setName(QString::fromLatin1(name));
    network.addDevice(device);
    device->setPower(true);
    return device;
}

Link::CCopper* CWiredNetwork::cable(
    Device::CDevice* a, const std::string& portA, Device::CDevice* b, const std::string& portB, bool crossOver)
{
    Port::CPort* first = a ? a->getPort(portA) : nullptr;
    Port::CPort* second = b ? b->getPort(portB) : nullptr;
    if (!first || !second)
        return nullptr;
    auto* copper = new Link::CCopper(crossOver ? Link::CCopper::eCrossOver : Link::CCopper::eStraightThrough, 0);
    if (!copper->connectPorts(first, second)) {
        delete copper;
        return nullptr;
    }
    network.addLink(copper);
    return copper;
}

bool CWiredNetwork::setAddress(Device::CDevice* device, const std::string& port, const char* address, const char* mask)
{
    auto* host = dynamic_cast<Port::CHostPort*>(device ? device->getPort(port) : nullptr);
    if (!host)
        return false;
    host->setIpAddress(CIpAddress(address), CIpAddress(mask));
    return true;
}

using Ping = CPingProcess<Device::CDevice>;

bool CPingRecorder::start(Device::CDevice* device, const char* destination, int count, int timeout)
{
    auto* icmp = device ? device->getProcess<Icmp::CIcmpProcess>() : nullptr;
    if (!icmp)
        return false;
    lines.clear();
    finished = false;
    m_job = icmp->startPing(CIpAddress(destination), CIpAddress(), count, this, &onTimeout, &onReply, &onFinished,
        &onAbort, &onUnreachable, timeout, 1000, 100);
    if (!m_job)
        return false;
    m_job->start();
    return true;
}

bool CPingRecorder::runToEnd(std::uint64_t limit)
{
    return m_time->runUntilDone([this] { return finished; }, limit);
}

void CPingRecorder::add(const std::string& text)
{
    lines.push_back(std::to_string(m_time->now()) + " " + text);
}

void CPingRecorder::onReply(void* user)
{
    auto* r = static_cast<CPingRecorder*>(user);
    auto* job = dynamic_cast<Ping*>(r->m_job);
    r->add("reply " + job->getReplyAddress().toString() + " time=" + std::to_string(job->getLastRoundTripTime())
        + " TTL=" + std::to_string(job->getLastTtl()));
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
    r->add("finished sent=" + std::to_string(job->getSentCount()) + " received=" + std::to_string(job->getReceivedCount()));
    r->finished = true;
}

void CPingRecorder::onAbort(void* user)
{
    auto* r = static_cast<CPingRecorder*>(user);
    r->add("abort");
    r->finished = true;
}

} // namespace Test
