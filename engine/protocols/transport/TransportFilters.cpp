/*
 * Picks TCP or UDP events for the event list by handing Ip::chainAccepts a test for one exact
 * header class, so a class derived from that header does not match.
 */
#include "engine/protocols/transport/TransportFilters.h"

#include "engine/protocols/ip/PacketFilters.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"

namespace Tcp {

CTcpFilter::CTcpFilter()
    : CPacketFilter("TCP")
{
}

bool CTcpFilter::accepts(const Traffic::CEvent* event) const
{
    return Ip::chainAccepts(event, &Ip::isExactly<CTcpHeader>);
}

} // namespace Tcp

namespace Udp {

CUdpSegmentFilter::CUdpSegmentFilter()
    : CPacketFilter("UDP")
{
}

bool CUdpSegmentFilter::accepts(const Traffic::CEvent* event) const
{
    return Ip::chainAccepts(event, &Ip::isExactly<CUdpHeader>);
}

} // namespace Udp
