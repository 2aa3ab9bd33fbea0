#include "engine/protocols/transport/TcpUserTraffic.h"

#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpConnection.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpProcess.h"

namespace Tcp {

namespace {

void refreshList()
{
    Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);
}

void release(Traffic::CUserTraffic* traffic)
{
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->releaseReference(traffic);
}

} // namespace

CTcpUserTrafficProcess::CTcpUserTrafficProcess(Device::CDevice* device, CTcpProcess* tcp)
    : CProcess(device)
    , m_tcp(tcp)
{
}

CTcpUserTrafficProcess::~CTcpUserTrafficProcess()
{
    reset();
}

bool CTcpUserTrafficProcess::processUserTraffic(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return false;
    const auto* ip = dynamic_cast<const Ip::CIpHeader*>(traffic->getPdu());
    const auto* user = ip ? dynamic_cast<const CTcpHeader*>(ip->getPayload()) : nullptr;
    if (!user || user->getSourcePort() > CTcpProcess::kMaxPort || user->getDestinationPort() > CTcpProcess::kMaxPort
        || !m_tcp) {
        traffic->setState(Traffic::eStateFailed);
        refreshList();
        return false;
    }
    Traffic::CFrameInstance* frame = Ip::openFrame(traffic, getDevice());
    CTcpConnection* connection = m_tcp->openConnection(ip->getDestinationAddress(), user->getDestinationPort(),
        kConnectTimeout, this, frame, user->getSourcePort());
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (connection) {
        traffic->setState(Traffic::eStateInProgress);
        if (simulation && simulation->addReference(traffic))
            m_pending[connection] = traffic;
        else
            m_pending[connection] = nullptr;
    } else {
        traffic->setState(Traffic::eStateFailed);
    }
    Ip::closeFrame(frame);
    refreshList();
    return connection != nullptr;
}

void CTcpUserTrafficProcess::processEvent(Device::CDeviceEvent* event)
{
    const auto* tcpEvent = dynamic_cast<const CTcpEvent*>(event);
    if (!tcpEvent)
        return;
    const auto it = m_pending.find(tcpEvent->getConnection());
    if (it == m_pending.end())
        return;
    Traffic::CUserTraffic* traffic = it->second;
    // Gone from the table before anything else runs: closing below raises no second decision.
    m_pending.erase(it);
    if (tcpEvent->getCode() == CTcpEvent::eEstablished) {
        tcpEvent->getConnection()->close(nullptr);
        if (traffic)
            traffic->setState(Traffic::eStateSuccessful);
    } else if (traffic) {
        traffic->setState(Traffic::eStateFailed);
    }
    refreshList();
    release(traffic);
}

void CTcpUserTrafficProcess::reset()
{
    for (auto& [connection, traffic] : m_pending)
        release(traffic);
    const bool had = !m_pending.empty();
    m_pending.clear();
    if (had)
        refreshList();
}

} // namespace Tcp
