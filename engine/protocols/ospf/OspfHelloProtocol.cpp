/*
 * Sends the periodic hellos of one port. start() runs the timer handler directly; the handler
 * sends a hello and arms the timer for the next one, so the cycle goes on until stop() cancels it.
 * A hello is filled from the port's current settings and the process's neighbor table, then handed
 * to the process to send.
 */
#include "engine/protocols/ospf/OspfHelloProtocol.h"

#include "engine/catalogue/steps/Ospf.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDebug.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ospf/OspfProcess.h"

namespace Ospf {

COspfHelloProtocol::COspfHelloProtocol(COspfProcess* process, COspfArea* area, Port::CRouterPort* port)
    : m_port(port)
    , m_process(process)
    , m_area(area)
{
}

void COspfHelloProtocol::start()
{
    // Drops a pending tick, since the handler called next arms a new one.
    m_timer.cancel();
    onHelloTimer();
}

void COspfHelloProtocol::onHelloTimer()
{
    // A non-broadcast port sends nothing here, yet the timer is still armed, so a change of
    // network type takes effect at the next tick.
    if (m_port->getOspfNetworkType() != Port::CRouterPort::eOspfNonBroadcast)
        sendHello();
    m_timer.start(new CTimer(static_cast<std::int64_t>(m_port->getOspfHelloInterval()) * 1000, this,
        &COspfHelloProtocol::onHelloTimer, true));
}

void COspfHelloProtocol::sendHello()
{
    COspfHelloPacket hello;
    stampPacketHeader(*m_process, *m_area, *m_port, hello);
    hello.setNetworkMask(m_port->getSubnetMask());
    hello.setHelloInterval(m_port->getOspfHelloInterval());
    hello.setRouterDeadInterval(m_port->getOspfDeadInterval());
    hello.setOptions(0);
    hello.setRouterPriority(static_cast<std::uint8_t>(m_port->getOspfPriority() & 0xFF));
    hello.setDesignatedRouter(m_port->getDesignatedRouter());
    hello.setBackupDesignatedRouter(m_port->getBackupDesignatedRouter());
    for (unsigned i = 0; i < m_process->getNeighborCount(); ++i) {
        const COspfNeighbor* neighbor = m_process->getNeighborAt(i);
        // The table covers the whole process, so other ports' neighbors are left out. A router
        // that finds its own ID in this list knows that its hellos are heard here.
        if (neighbor && neighbor->getPort() == m_port)
            hello.addNeighbor(neighbor->getRouterId());
    }
    if (hello.getAuthType() == COspfPacket::kAuthDigest) {
        const int key = m_port->getOspfMessageDigestKeyCount() > 0 ? m_port->getOspfMessageDigestKeyIdAt(0) : 0;
        m_process->debug(m_process->isEventsDebugOn(), " OSPF: Send with youngest Key " + std::to_string(key));
    }
    m_process->sendOwnPacket(
        hello, m_port, allSpfRouters(), Catalogue::Ospf::COspfProcess_k_not_match_received_hello, nullptr);
}

std::string COspfHelloProtocol::getHelloDueText() const
{
    // Milliseconds are cut down to whole seconds: 9999 left shows as 00:00:09.
    return formatDuration(static_cast<long long>(m_timer.getRemainingTime() / 1000));
}

} // namespace Ospf
