#pragma once

#include "engine/core/EventFilter.h"

namespace Tcp {

// The event list's TCP filter: TCP segments under the chain of Ip::chainAccepts, over Ethernet or a serial
// link; and collision jam signals.
class CTcpFilter : public Traffic::CPacketFilter
{
public:
    CTcpFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Tcp

namespace Udp {

// The same for UDP datagrams.
class CUdpSegmentFilter : public Traffic::CPacketFilter
{
public:
    CUdpSegmentFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Udp
