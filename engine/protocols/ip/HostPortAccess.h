#pragma once

#include "engine/core/IpAddress.h"

#include <cstdint>

namespace Device {
class CDevice;
}
namespace Port {
class CPort;
class CHostPort;
} // namespace Port
namespace Traffic {
class CFrameInstance;
class CUserTraffic;
} // namespace Traffic

// What the IP stack reads of ports and devices, in one place, so that the stack sees ports that carry an
// address through one narrow view.
namespace Ip {

inline constexpr std::uint64_t kDefaultArpTimeout = 14400000; // four hours, in ms

// The port as a host port (one that carries an IP address), or null (a switch port, a serial port of a
// device without IP).
Port::CHostPort* hostView(Port::CPort* port);
const Port::CHostPort* hostView(const Port::CPort* port);
inline bool isHostPort(const Port::CPort* port)
{
    return hostView(port) != nullptr;
}
// Invalid addresses for a port that is no host port.
CIpAddress portAddress(const Port::CPort* port);
CIpAddress portMask(const Port::CPort* port);
std::uint64_t portArpTimeout(const Port::CPort* port);
// A host port whose line protocol is up and whose address is valid.
bool isUsableHostPort(const Port::CPort* port);

// Device kinds, by type code.
bool isEndHost(const Device::CDevice* device); // PCs, servers, printers
bool isSwitch(const Device::CDevice* device); // switches, bridges, IP phones
bool isRouter(const Device::CDevice* device); // routers, home wireless routers
// Routers and switches: the devices that run the command language.
bool isCommandLanguageDevice(const Device::CDevice* device);

// A switch's VLAN interface that is up and has an address, or null. Switches gain one with LAN
// switching; until then there is none.
Port::CPort* activeVlanInterface(const Device::CDevice* device);
// The switch's active VLAN interface when its line protocol is up, with or without an address: a management
// interface that waits for DHCP takes the server's answers through it. Null otherwise.
Port::CPort* receivingVlanInterface(const Device::CDevice* device);

// A frame instance at the device for a traffic record that already exists, registered with the
// simulation controller when there is one.
Traffic::CFrameInstance* openFrame(Traffic::CUserTraffic* traffic, Device::CDevice* device);
// Records it as an event and hands it back; without a controller it is simply deleted.
void closeFrame(Traffic::CFrameInstance* frame);

} // namespace Ip
