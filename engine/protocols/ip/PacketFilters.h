#pragma once

#include "engine/core/EventFilter.h"

#include <typeinfo>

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

// The event list's ICMP filter: ICMP messages under the chain of Ip::chainAccepts; and collision jam signals.
class CIcmpPacketFilter : public Traffic::CPacketFilter
{
public:
    CIcmpPacketFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Icmp

namespace Ip {

// The serial link headers the chain filters look through, in the order they peel them (after Ethernet II,
// before the 802.1Q tag). Their classes live in libraries above this one, which register their peelers
// at start-up.
enum ELinkHeader : int { eHdlcHeader = 0, ePppHeader = 1, eFrameRelayHeader = 2, eLinkHeaderCount = 3 };
// True, with its payload (maybe null), when the signal is a header of that kind.
using LinkHeaderPeeler = bool (*)(const Traffic::CSignal* signal, const Traffic::CSignal*& payload);
// A null peeler clears the slot; an out-of-range kind changes nothing.
void registerLinkHeaderPeeler(ELinkHeader kind, LinkHeaderPeeler peeler);

// The rule the event list's chain filters (ICMP, TCP, UDP, RIP) share. An event without a packet copy is
// refused and a collision jam signal accepted; any other packet is accepted when `holds` accepts what lies
// under at most one Ethernet II header, one each of the registered serial headers, one 802.1Q tag and one
// IP header, taken off in that order. `holds` may be given null (a header without payload).
bool chainAccepts(const Traffic::CEvent* event, bool (*holds)(const Traffic::CSignal* inner));

// The signal is of class T itself, not of a class derived from it.
template <class T> bool isExactly(const Traffic::CSignal* signal)
{
    return signal && typeid(*signal) == typeid(T);
}

} // namespace Ip
