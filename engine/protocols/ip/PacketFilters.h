#pragma once

#include "engine/core/EventFilter.h"

namespace Arp {

// The event list's ARP filter: ARP packets, bare or in an Ethernet II frame, at most once 802.1Q-tagged;
// and collision jam signals.
class CArpPacketFilter : public Traffic::CPacketFilter
{
public:
    CArpPacketFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Arp

namespace Icmp {

// The serial link headers the ICMP filter looks through, in the order it peels them (after Ethernet II,
// before the 802.1Q tag). Their classes live in libraries above this one, which register their peelers
// at start-up.
enum ELinkHeader : int { eHdlcHeader = 0, ePppHeader = 1, eFrameRelayHeader = 2, eLinkHeaderCount = 3 };
// True, with its payload (maybe null), when the signal is a header of that kind.
using LinkHeaderPeeler = bool (*)(const Traffic::CSignal* signal, const Traffic::CSignal*& payload);
// A null peeler clears the slot; an out-of-range kind changes nothing.
void registerLinkHeaderPeeler(ELinkHeader kind, LinkHeaderPeeler peeler);

// The event list's ICMP filter: ICMP messages under at most one Ethernet II, HDLC, PPP and Frame Relay
// header, one 802.1Q tag and one IP header; and collision jam signals.
class CIcmpPacketFilter : public Traffic::CPacketFilter
{
public:
    CIcmpPacketFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Icmp
