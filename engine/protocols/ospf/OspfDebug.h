#pragma once

#include "engine/core/IpAddress.h"

#include <cstdint>
#include <string>

namespace Device {
class CDevice;
}
namespace Port {
class CRouterPort;
}

namespace Ospf {

class COspfArea;
class COspfPacket;
class COspfProcess;

// The prefix of every OSPF debug line: a line break and the device clock as "hh:mm:ss:".
std::string formatDebugTimestamp(const Device::CDevice& device);
// Seconds as a time of day after midnight, "hh:mm:ss", wrapping at a day.
std::string formatDuration(long long seconds);

// The authentication type a port sends with: its own kind, or its area's when it follows the area.
std::uint16_t authenticationTypeFor(const Port::CRouterPort& port, const COspfArea& area);
// Router ID, area ID and authentication type of an outgoing packet.
void stampPacketHeader(const COspfProcess& process, const COspfArea& area, const Port::CRouterPort& port,
    COspfPacket& packet);

// AllSPFRouters, 224.0.0.5, and AllDRouters, 224.0.0.6.
CIpAddress allSpfRouters();
CIpAddress allDRouters();

} // namespace Ospf
