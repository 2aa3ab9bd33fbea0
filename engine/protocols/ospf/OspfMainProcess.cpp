/*
 * Creates and tears down a router's OSPF processes and steers packets between them and the one
 * process below. A received packet goes to the first process, in creation order, that is active on
 * the port and runs on it; a sent packet drops straight to the lower process stored by init, so
 * init must come first or sending returns false. Adding a process reserves a router ID and links
 * the process to this object, the device events and the routing process. Removal undoes those
 * links while the process is still alive.
 */
#include "engine/core/TypeCast.h"
#include "engine/protocols/ospf/OspfMainProcess.h"

#include "engine/catalogue/steps/Ospf.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <algorithm>
#include <iostream>

namespace Ospf {

COspfMainProcess::COspfMainProcess(Device::CDevice* router, Routing::CRoutingProcess* routingProcess)
    : CProcess(router)
    , m_routingProcess(routingProcess)
{
}

COspfMainProcess::~COspfMainProcess()
{
    // Going through removeProcess unregisters each process from the device and the routing process
    // before it is destroyed.
    reset();
}

void COspfMainProcess::init()
{
    // Zero lower processes are refused as well as several, because m_lower takes index 0 without a
    // further check.
    if (getLowerProcessCount() != 1) {
        std::cerr << "Ospf::COspfMainProcess has more than one lower process.\n";
        throw Util::CEngineException("Ospf::COspfMainProcess has more than one lower process.");
    }
    m_lower = getLowerProcessAt(0);
}

bool COspfMainProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!Util::typeCast<COspfPacket>(signal))
        return false;
    // A missing port, or one that is no router port, reaches the tests below as null.
    auto* routerPort = port ? port->asRouterPort() : nullptr;
    for (const auto& process : m_processes) {
        if (process->isPortActive(routerPort) && process->runsOnPort(routerPort))
            return process->processReceive(signal, port, param, this, frame);
    }
    Traffic::dropWithStep(frame, Catalogue::Ospf::COspfMainProcess_no_id);
    return false;
}

std::uint32_t COspfMainProcess::findProcessIdForPort(const Port::CRouterPort* port) const
{
    for (const auto& process : m_processes) {
        if (process->runsOnPort(port))
            return process->getProcessId();
    }
    return 0;
}

bool COspfMainProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    return m_lower && m_lower->processSend(signal, port, param, this, frame);
}

void COspfMainProcess::reset()
{
    while (!m_processes.empty())
        removeProcess(m_processes.front()->getProcessId());
}

CIpAddress COspfMainProcess::bestAddress(bool loopbacksOnly) const
{
    CIpAddress best(0u);
    Device::CDevice* device = getDevice();
    if (!device)
        return best;
    for (int i = 0; i < device->getPortCount(); ++i) {
        auto* port = dynamic_cast<Port::CRouterPort*>(device->getPortAt(i));
        if (!port || !port->getPower() || (loopbacksOnly && port->getType() != Port::eLoopback))
            continue;
        const CIpAddress address = port->getIpAddress();
        // Skipping the reserved addresses is what gives two processes on one router different IDs.
        if (std::find(m_routerIdsInUse.begin(), m_routerIdsInUse.end(), address) != m_routerIdsInUse.end())
            continue;
        if (address.toInt() > best.toInt())
            best = address;
    }
    return best;
}

CIpAddress COspfMainProcess::chooseRouterId()
{
    CIpAddress best = bestAddress(true);
    if (best.toInt() == 0)
        best = bestAddress(false);
    // Only a real address is reserved; it stays taken until removeProcess gives it back.
    if (best.toInt() != 0)
        m_routerIdsInUse.push_back(best);
    return best;
}

bool COspfMainProcess::addProcess(std::uint32_t processId)
{
    if (findProcess(processId))
        return false;
    const CIpAddress routerId = chooseRouterId();
    // Nothing has been reserved or registered at this point, so a failure leaves the router as it
    // was.
    if (routerId.toInt() == 0)
        return false;
    auto process = std::make_unique<COspfProcess>(getDevice(), processId, m_routingProcess);
    COspfProcess* added = process.get();
    added->setRouterId(routerId);
    m_processes.push_back(std::move(process));
    added->addLowerProcess(this);
    added->init();
    m_processMap[processId] = added;
    if (Device::CDevice* device = getDevice())
        device->addEventListener(added);
    if (m_routingProcess)
        m_routingProcess->addRoutingProtocol(added);
    return true;
}

bool COspfMainProcess::removeProcess(std::uint32_t processId)
{
    const auto it = std::find_if(m_processes.begin(), m_processes.end(),
        [&](const auto& process) { return process->getProcessId() == processId; });
    if (it == m_processes.end())
        return false;
    // Ownership moves to a local before the erase, so the process lives through the unregistering
    // below and is destroyed on return.
    std::unique_ptr<COspfProcess> process = std::move(*it);
    m_processes.erase(it);
    const auto inUse = std::find(m_routerIdsInUse.begin(), m_routerIdsInUse.end(), process->getRouterId());
    if (inUse != m_routerIdsInUse.end())
        m_routerIdsInUse.erase(inUse);
    process->reset();
    m_processMap.erase(processId);
    if (Device::CDevice* device = getDevice())
        device->removeEventListener(process.get());
    process->removeLowerProcess(this);
    if (m_routingProcess)
        m_routingProcess->removeRoutingProtocol(process.get());
    return true;
}

COspfProcess* COspfMainProcess::findProcess(std::uint32_t processId) const
{
    for (const auto& process : m_processes) {
        if (process->getProcessId() == processId)
            return process.get();
    }
    return nullptr;
}

} // namespace Ospf
