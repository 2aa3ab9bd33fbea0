/*
 * Decides which events the ARP and ICMP filters of the event list show. Each takes the frame's
 * packet, strips the headers around it in a fixed order and tests the class of what is left.
 * Serial link headers are stripped through function pointers that other libraries register, so
 * this code needs no knowledge of their classes.
 */
#include "engine/protocols/ip/PacketFilters.h"

#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"

#include <array>
#include <atomic>

namespace Arp {

CArpPacketFilter::CArpPacketFilter()
    : CPacketFilter("ARP")
{
}

bool CArpPacketFilter::accepts(const Traffic::CEvent* event) const
{
    const Traffic::CSignal* pdu = getFramePdu(event);
    if (!pdu)
        return false;
    if (dynamic_cast<const Ethernet::CJamSignal*>(pdu))
        return true;
    // A tagged frame is itself an Ethernet header: take the tag before the plain frame.
    if (!dynamic_cast<const Switching::CDot1qHeader*>(pdu))
        pdu = Traffic::peelHeader<Ethernet::CEthernetIIHeader>(pdu);
    pdu = Traffic::peelHeader<Switching::CDot1qHeader>(pdu);
    // The exact class counts, and null, left by a header without payload, is refused.
    return pdu && typeid(*pdu) == typeid(CArpPacket);
}

} // namespace Arp

namespace Icmp {

CIcmpPacketFilter::CIcmpPacketFilter()
    : CPacketFilter("ICMP")
{
}

bool CIcmpPacketFilter::accepts(const Traffic::CEvent* event) const
{
    return Ip::chainAccepts(event, &Ip::isExactly<CIcmpMessage>);
}

} // namespace Icmp

namespace Ip {

namespace {

// The table is created on first use, so a library may register a peeler during its own static
// initialisation, whatever the order. Slots start out null, and being atomic they can be replaced
// while a filter reads them.
std::array<std::atomic<LinkHeaderPeeler>, eLinkHeaderCount>& linkPeelers()
{
    static std::array<std::atomic<LinkHeaderPeeler>, eLinkHeaderCount> peelers {};
    return peelers;
}

} // namespace

void registerLinkHeaderPeeler(ELinkHeader kind, LinkHeaderPeeler peeler)
{
    if (kind < 0 || kind >= eLinkHeaderCount)
        return;
    linkPeelers()[static_cast<std::size_t>(kind)].store(peeler);
}

bool chainAccepts(const Traffic::CEvent* event, bool (*holds)(const Traffic::CSignal* inner))
{
    const Traffic::CSignal* pdu = Traffic::CPacketFilter::getFramePdu(event);
    if (!pdu)
        return false;
    if (dynamic_cast<const Ethernet::CJamSignal*>(pdu))
        return true;
    // A tagged frame is itself an Ethernet header: take the tag before the plain frame.
    if (!dynamic_cast<const Switching::CDot1qHeader*>(pdu))
        pdu = Traffic::peelHeader<Ethernet::CEthernetIIHeader>(pdu);
    // Each slot gets one try, in enum order. For ICMP over IP over PPP, the HDLC peeler declines,
    // the PPP peeler yields the IP header and the Frame Relay peeler declines. A header without
    // payload leaves null, and the remaining slots are skipped.
    for (const auto& slot : linkPeelers()) {
        const LinkHeaderPeeler peeler = slot.load();
        const Traffic::CSignal* payload = nullptr;
        if (pdu && peeler && peeler(pdu, payload))
            pdu = payload;
    }
    pdu = Traffic::peelHeader<Switching::CDot1qHeader>(pdu);
    pdu = Traffic::peelHeader<Ip::CIpHeader>(pdu);
    return holds(pdu);
}

} // namespace Ip
