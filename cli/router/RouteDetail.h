#pragma once

#include <string>

class CIpAddress;

namespace Device {
class CDevice;
}

namespace Routing {
class CRoutingEntry;
class CRoutingNetwork;
class CRoutingProcess;
} // namespace Routing

namespace CommandSet {

class CLine;

// "Routing entry for ...": how one network of the table was learned and one descriptor block per path.
void printRouteDetail(const Routing::CRoutingNetwork& network, CLine& line);
// The routing protocols that also hold the network ("rip, eigrp 100"), with "Advertised by rip" on a line
// of its own when RIP does; empty when none does.
std::string printRouteRedistribution(
    const Routing::CRoutingProcess& routing, const CIpAddress& network, const CIpAddress& mask);
// A path of distance 0, or a static path without a next hop.
bool hasConnectedPath(const Routing::CRoutingNetwork& network);
// The index of the youngest path (the first of equally young ones), or -1 for a network without paths.
int findNewestPath(const Device::CDevice& device, const Routing::CRoutingNetwork& network);
// hh:mm:ss from the path's time stamp to the device clock, by time of day; a stamp from before midnight
// counts on into the next day.
std::string formatRouteAge(const Device::CDevice& device, const Routing::CRoutingEntry& path);

} // namespace CommandSet
