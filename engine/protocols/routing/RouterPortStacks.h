#pragma once

#include "engine/devices/RouterStacks.h"

#include <cstdint>

namespace Port {
class CPort;
}
namespace Device {
class CRouter;
}

namespace Routing {

// The router port stacks of the Ethernet family. An Ethernet port gets CSMA/CD, the 802.1Q sub-interface
// dispatcher, the Ethernet encapsulation and an ARP look-up mapped in the router's port dispatcher; an
// Ethernet sub-interface gets an 802.1Q encapsulation and an ARP look-up above itself, with its parent's
// 802.1Q dispatcher below. The router's ARP process answers on every such port, by proxy through the
// routing table. With a switching part, a switch-module port gets its own CSMA/CD under the MAC switcher
// and a VLAN interface is mapped in the switcher and, through the switching ARP look-up, in the port
// dispatcher. Serial ports are the serial link layer's (hdlc/SerialStacks).
class CEthernetPortStacks : public Device::CRouterPortStacks
{
public:
    void buildStack(Device::CRouter& router, Port::CPort& port) override;
    void tearDownStack(Device::CRouter& router, Port::CPort& port) override;
    void setSerialEncapsulation(Device::CRouter& router, Port::CPort& port, int kind) override;
};

// The one instance the start-up installs.
CEthernetPortStacks& ethernetPortStacks();

// "encapsulation dot1Q <vlan> [native]" on an Ethernet sub-interface: its frames are tagged with the VLAN
// (untagged on the native VLAN) and its parent hands it the frames of that VLAN. 0 switches tagging off.
// False for a port without an 802.1Q stack or a VLAN outside 0..4094.
bool setSubInterfaceVlan(Device::CRouter& router, Port::CPort& subInterface, std::int32_t vlan, bool native);

} // namespace Routing
