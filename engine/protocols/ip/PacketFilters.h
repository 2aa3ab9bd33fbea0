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

// The event list's ICMP filter: ICMP messages under at most one link-layer header, one 802.1Q tag and one
// IP header; and collision jam signals.
class CIcmpPacketFilter : public Traffic::CPacketFilter
{
public:
    CIcmpPacketFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Icmp
