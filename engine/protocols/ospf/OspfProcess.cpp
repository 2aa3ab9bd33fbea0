#include "engine/protocols/ospf/OspfProcess.h"

#include "engine/core/Exception.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfDebug.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <iostream>

namespace Ospf {

COspfProcess::COspfProcess(
    Device::CDevice* device, std::uint32_t processId, Routing::CRoutingProcess* routingProcess)
    : CProcess(device)
    , Routing::CRoutingProtocol(routingProcess ? routingProcess->getRoutingTable() : nullptr, routingProcess)
    , m_processId(processId)
{
    m_adminDistance = kDistance;
}

COspfProcess::~COspfProcess() = default;

void COspfProcess::init()
{
    if (getLowerProcessCount() != 1) {
        std::cerr << "There is more than one lower process.\n";
        throw Util::CEngineException("There is more than one lower process.");
    }
    m_main = dynamic_cast<COspfMainProcess*>(getLowerProcessAt(0));
    if (!m_main) {
        std::cerr << "The process at location 0 is not a COspfMainProcess\n";
        throw Util::CEngineException("The process at location 0 is not a COspfMainProcess");
    }
}

bool COspfProcess::processReceive(
    Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*)
{
    return false; // no interface of this process takes packets yet
}

bool COspfProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    return m_main && m_main->processSend(signal, port, param, this, frame);
}

void COspfProcess::reset()
{
    m_adminDistance = kDistance;
    m_defaultInformation = kDefaultOff;
    m_logAdjacency = kLogOn;
    m_passiveDefault = false;
    m_cryptoSequence = 1;
}

void COspfProcess::setDefaultInformationOriginate(std::uint32_t mode)
{
    if (mode == m_defaultInformation)
        return;
    m_defaultInformation = mode;
}

void COspfProcess::setPassiveInterface(Port::CRouterPort* port, bool passive)
{
    if (!port || port->isOspfPassive(static_cast<std::int32_t>(m_processId)) == passive)
        return;
    port->setOspfPassive(static_cast<std::int32_t>(m_processId), passive);
    // Written even for a port that runs in no area.
    if (auto* device = dynamic_cast<Device::CTerminalLineDevice*>(getDevice())) {
        device->printDebug(m_main && m_main->isEventsDebugOn(),
            formatDebugTimestamp(*device) + " OSPF: Interface " + port->getName() + " going Up");
    }
}

} // namespace Ospf
