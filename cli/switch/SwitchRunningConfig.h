#pragma once

#include <string>
#include <vector>

namespace Device {
class CTerminalLineDevice;
}

namespace CommandSet {

// A switch's running configuration, one command per line in the order they re-apply in global
// configuration mode; settings at their defaults are left out. Its last lines are "end" and an empty line.
// With password encryption on, the clear enable and console passwords are first stored encoded. Empty for a
// device that is not a switch.
std::vector<std::string> writeSwitchRunningConfig(Device::CTerminalLineDevice& device);

} // namespace CommandSet
