#pragma once

#include <string>
#include <vector>

namespace Device {
class CTerminalLineDevice;
}

namespace CommandSet {

// A router's running configuration, one command per line in the order they re-apply when the text is read
// back in global configuration mode; settings at their defaults are left out. Its last lines are "end" and an
// empty line. With password encryption on, clear enable, user and line passwords are first stored encoded in
// the router. Empty for a device that is not a router.
std::vector<std::string> writeRouterRunningConfig(Device::CTerminalLineDevice& device);

// A name as a configuration line writes it: between double quotes when it holds a blank, so that it reads back.
std::string quotedConfigName(const std::string& name);

} // namespace CommandSet
