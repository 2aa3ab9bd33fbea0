#pragma once

#include "engine/core/IpAddress.h"

namespace Arp {
class CArpProcess;
}
namespace Icmp {
class CIcmpProcess;
}
namespace Port {
class CPort;
class CHostPort;
} // namespace Port
namespace Device {
class CDhcpClientService;
class CDnsClientService;
class CDnsResolver;
} // namespace Device
namespace Tcp {
class CTcpProcess;
}

namespace CommandSet {

class CLine;

// What the prompt's commands reach of the PC behind a line. A PC answers through its own accessors; any other
// device through the processes it registered, so that the commands also run on test hosts. Each is null (or
// unset) when the device has no such part, or only a stand-in for it.
namespace PcParts {

Icmp::CIcmpProcess* icmp(CLine& line);
Arp::CArpProcess* arp(CLine& line);
// The first network port; null when the device has none.
Port::CPort* firstPort(CLine& line);
Port::CHostPort* firstHostPort(CLine& line);
CIpAddress defaultGateway(CLine& line);
void setDefaultGateway(CLine& line, const CIpAddress& gateway);
Device::CDhcpClientService* dhcp(CLine& line);
Device::CDnsClientService* dnsSettings(CLine& line);
Device::CDnsResolver* resolver(CLine& line);
// The TCP process; null when the device has none (or only a stand-in).
Tcp::CTcpProcess* tcp(CLine& line);

} // namespace PcParts
} // namespace CommandSet
