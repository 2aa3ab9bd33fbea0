#pragma once

#include "engine/core/EventFilter.h"

namespace Rip {

// The event list's RIP filter: RIP messages under an Ethernet, HDLC, PPP or Frame Relay header, a tag, IP
// and UDP; and collision jam signals.
class CRipPacketFilter : public Traffic::CPacketFilter
{
public:
    CRipPacketFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Rip
