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
        pdu = Traffic::peelHeader<Ethernet::CEthernetIIHeader>(pdu);
    pdu = Traffic::peelHeader<Hdlc::CHdlcFrame>(pdu);
    pdu = Traffic::peelHeader<Ppp::CPppFrame>(pdu);
    pdu = Traffic::peelHeader<FrameRelay::CFrameRelayHeader>(pdu);
    pdu = Traffic::peelHeader<Switching::CDot1qHeader>(pdu);
    pdu = Traffic::peelHeader<Ip::CIpHeader>(pdu);
    pdu = Traffic::peelHeader<Udp::CUdpHeader>(pdu);
    return pdu && typeid(*pdu) == typeid(CRipPacket);
}

} // namespace Rip
