#pragma once

#include <string>

namespace Device {
class CDevice;
}

namespace Ospf {

// The prefix of every OSPF debug line: a line break and the device clock as "hh:mm:ss:".
std::string formatDebugTimestamp(const Device::CDevice& device);
// Seconds as a time of day after midnight, "hh:mm:ss", wrapping at a day.
std::string formatDuration(long long seconds);

} // namespace Ospf
