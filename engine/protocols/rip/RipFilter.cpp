/*
 * Tests an event's signal by what it carries: the UDP header is peeled off and the payload's class
 * decides, not a port number.
 */
#include "engine/protocols/rip/RipFilter.h"

#include "engine/protocols/ip/PacketFilters.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/transport/UdpHeader.h"

namespace Rip {

CRipPacketFilter::CRipPacketFilter()
    : CPacketFilter("RIP")
{
}

bool CRipPacketFilter::accepts(const Traffic::CEvent* event) const
{
    return Ip::chainAccepts(event, [](const Traffic::CSignal* inner) {
        return Ip::isExactly<CRipPacket>(Traffic::peelHeader<Udp::CUdpHeader>(inner));
    });
}

} // namespace Rip
