#pragma once

#include <string>
#include <vector>

namespace Device {
class CDevice;
}

namespace CommandSet {

class CLine;

// The access classes in and out and the session limit, as the console and the virtual lines both open their
// sections with them.
void writeAccessLines(const CLine& line, std::vector<std::string>& out);

// The "line vty" sections of a router's or switch's running configuration: neighbouring virtual lines with
// equal settings share one section (never across lines 4 and 5), each setting is written only where it
// differs from the virtual-line default, the login setting always. With password encryption on, clear line
// passwords are stored encoded first. Empty for a device that does not run the maker's system.
std::vector<std::string> writeLineConfig(Device::CDevice& device);

} // namespace CommandSet
