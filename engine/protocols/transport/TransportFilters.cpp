#include "engine/protocols/transport/TransportFilters.h"

#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"

#include <typeinfo>

namespace {

// What is left under the link layer, the tag and the IP header; the jam signal stands for itself.
const Traffic::CSignal* transportOf(const Traffic::CSignal* pdu)
{
    // A tagged frame is itself an Ethernet header: take the tag before the plain frame.
    if (!dynamic_cast<const Switching::CDot1qHeader*>(pdu))
        pdu = Traffic::peelHeader<Ethernet::CEthernetIIHeader>(pdu);
    pdu = Traffic::peelHeader<Switching::CDot1qHeader>(pdu);
    return Traffic::peelHeader<Ip::CIpHeader>(pdu);
}

template <class T> bool acceptsSegment(const Traffic::CSignal* pdu)
{
    if (!pdu)
        return false;
    if (dynamic_cast<const Ethernet::CJamSignal*>(pdu))
        return true;
    pdu = transportOf(pdu);
    return pdu && typeid(*pdu) == typeid(T);
}

} // namespace

namespace Tcp {

CTcpFilter::CTcpFilter()
    : CPacketFilter("TCP")
{
}

bool CTcpFilter::accepts(const Traffic::CEvent* event) const
{
    return acceptsSegment<CTcpHeader>(getFramePdu(event));
}

} // namespace Tcp

namespace Udp {

CUdpSegmentFilter::CUdpSegmentFilter()
    : CPacketFilter("UDP")
{
}

bool CUdpSegmentFilter::accepts(const Traffic::CEvent* event) const
{
    return acceptsSegment<CUdpHeader>(getFramePdu(event));
}

} // namespace Udp
