#include "engine/protocols/rip/RipFilter.h"

#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/transport/UdpHeader.h"

#include <typeinfo>

namespace Rip {

namespace {

template <class H> const Traffic::CSignal* peel(const Traffic::CSignal* signal)
{
    if (const auto* header = dynamic_cast<const H*>(signal))
        return header->getPayload();
    return signal;
}

} // namespace

CRipPacketFilter::CRipPacketFilter()
    : CPacketFilter("RIP")
{
}

bool CRipPacketFilter::accepts(const Traffic::CEvent* event) const
{
    const Traffic::CSignal* pdu = getFramePdu(event);
    if (!pdu)
        return false;
    if (dynamic_cast<const Ethernet::CJamSignal*>(pdu))
        return true;
    // A tagged frame is itself an Ethernet header: take the tag before the plain frame.
    if (!dynamic_cast<const Switching::CDot1qHeader*>(pdu))
        pdu = peel<Ethernet::CEthernetIIHeader>(pdu);
    pdu = peel<Hdlc::CHdlcFrame>(pdu);
    pdu = peel<Ppp::CPppFrame>(pdu);
    pdu = peel<FrameRelay::CFrameRelayHeader>(pdu);
    pdu = peel<Switching::CDot1qHeader>(pdu);
    pdu = peel<Ip::CIpHeader>(pdu);
    pdu = peel<Udp::CUdpHeader>(pdu);
    return pdu && typeid(*pdu) == typeid(CRipPacket);
}

} // namespace Rip
