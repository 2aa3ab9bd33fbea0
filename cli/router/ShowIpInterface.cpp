/*
 * Prints the IP side of a router's ports: one named port, the full listing, or a table with a row
 * per port. The three per-interface handlers hand a block kind to a common lookup that finds the
 * port from the words. The full listing instead walks the device's ordered ports and picks the
 * kind from the port's class and type. Both routes end in the same two block printers, one for
 * switch ports and one for router ports. No state is kept between calls, so the text reflects the
 * ports at the moment of printing.
 */
#include "cli/router/ShowIpInterface.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/InterfaceWords.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"

#include <string>

namespace CommandSet {
namespace {

// Selects wording only: eEthernet lets the address source read "DHCP", eLoopback changes the MTU
// line, and eSerial takes the ordinary text for both.
enum class EIpBlockKind { eEthernet, eLoopback, eSerial };

const char* const kIpDisabled = "  Internet protocol processing disabled";
const char* const kIpInvalidInterface = "%Invalid interface type and number";

// Power is tested before the link, so a port that is switched off reads "administratively down"
// whatever its link reports.
std::string ipLineStatus(const Port::CPort& port)
{
    if (!port.getPower())
        return "administratively down";
    return port.isLinkUp() ? "up" : "down";
}

std::string ipStatusLine(const Port::CPort& port, const std::string& protocol)
{
    return port.getName() + " is " + ipLineStatus(port) + ", line protocol is " + protocol;
}

// The bare word, used by the switch-port block and the brief table; router blocks add
// "(connected)" or "(disabled)" themselves.
std::string ipShortProtocol(const Port::CPort& port)
{
    return port.isProtocolUp() ? "up" : "down";
}

void printSwitchPort(const Port::CPort& port, CLine& line)
{
    line.println(ipStatusLine(port, ipShortProtocol(port)));
    line.println(kIpDisabled);
}

// The kind is the caller's choice and is not checked against the port here.
void printRouterBlock(const Port::CRouterPort& port, EIpBlockKind kind, CLine& line)
{
    line.println(ipStatusLine(port, port.isProtocolUp() ? "up (connected)" : "down (disabled)"));
    // A port without a valid address ends after two lines, so everything below may rely on having
    // an address to print.
    if (!port.getIpAddress().isValid()) {
        line.println(kIpDisabled);
        return;
    }
    // DHCP is named for the Ethernet kind alone; a serial or loopback block says "setup command"
    // even if the port's DHCP flag is on.
    const std::string source = kind == EIpBlockKind::eEthernet && port.isDhcpEnabled() ? "DHCP" : "setup command";
    const std::string out = port.getOutboundAccessList();
    const std::string in = port.getInboundAccessList();
    line.println("  Internet address is " + port.getIpAddress().toString() + "/"
        + std::to_string(port.getSubnetMask().getMaskBits()));
    line.println("  Broadcast address is 255.255.255.255");
    line.println("  Address determined by " + source);
    line.println(kind == EIpBlockKind::eLoopback ? "  MTU is 1514 bytes" : "  MTU is 1500 bytes");
    for (const char* text : { "  Helper address is not set", "  Directed broadcast forwarding is disabled" })
        line.println(text);
    // An empty list name means that no list is applied in that direction.
    line.println("  Outgoing access list is " + (out.empty() ? std::string("not set") : out));
    line.println("  Inbound  access list is " + (in.empty() ? std::string("not set") : in));
    static const char* const kFixed[] = {
        "  Proxy ARP is enabled",
        "  Security level is default",
        "  Split horizon is enabled",
        "  ICMP redirects are always sent",
        "  ICMP unreachables are always sent",
        "  ICMP mask replies are never sent",
        "  IP fast switching is disabled",
        "  IP fast switching on the same interface is disabled",
        "  IP Flow switching is disabled",
        "  IP Fast switching turbo vector",
        "  IP multicast fast switching is disabled",
        "  IP multicast distributed fast switching is disabled",
        "  Router Discovery is disabled",
        "  IP output packet accounting is disabled",
        "  IP access violation accounting is disabled",
        "  TCP/IP header compression is disabled",
        "  RTP/IP header compression is disabled",
        "  Probe proxy name replies are disabled",
        "  Policy routing is disabled",
        "  Network address translation is disabled",
        "  WCCP Redirect outbound is disabled",
        "  WCCP Redirect exclude is disabled",
        "  BGP Policy Mapping is disabled",
    };
    for (const char* text : kFixed)
        line.println(text);
}

// The block of the port the words name, when it is of the kind asked for.
void printNamedIpBlock(const CWords& words, CLine& line, EIpBlockKind kind)
{
    // The port is not tested for null here, because dynamic_cast turns a null pointer into null
    // and such a port ends at the invalid-interface message below.
    Port::CPort* port = findPortFromWords(words, line);
    if (kind == EIpBlockKind::eEthernet) {
        if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port)) {
            printSwitchPort(*switchPort, line);
            return;
        }
    }
    auto* routerPort = dynamic_cast<Port::CRouterPort*>(port);
    if (!routerPort) {
        line.println(kIpInvalidInterface);
        return;
    }
    printRouterBlock(*routerPort, kind, line);
}

// Gives null when the session's device is not a CDevice; both listings then return without
// printing.
Device::CDevice* ipDeviceOf(CLine& line)
{
    return dynamic_cast<Device::CDevice*>(line.getDevice());
}

} // namespace

void showIpInterfaceEthernetCallBack(const CWords& words, CLine& line)
{
    printNamedIpBlock(words, line, EIpBlockKind::eEthernet);
}

void showIpInterfaceLoopbackCallBack(const CWords& words, CLine& line)
{
    printNamedIpBlock(words, line, EIpBlockKind::eLoopback);
}

void showIpInterfaceSerialCallBack(const CWords& words, CLine& line)
{
    printNamedIpBlock(words, line, EIpBlockKind::eSerial);
}

void showIpInterfaceCallBack(const CWords&, CLine& line)
{
    Device::CDevice* device = ipDeviceOf(line);
    if (!device)
        return;
    const int count = device->getOrderedPortCount();
    // The order of the tests matters: switch ports first, then anything that is not a router port
    // is dropped, and only then is the port type consulted.
    for (int i = 0; i < count; ++i) {
        Port::CPort* port = device->getOrderedPortAt(i);
        // The continue here and the one for VLAN interfaces jump over the page stop at the foot of
        // the loop.
        if (dynamic_cast<Port::CSwitchPort*>(port)) {
            printSwitchPort(*port, line);
            continue;
        }
        auto* routerPort = dynamic_cast<Port::CRouterPort*>(port);
        if (!routerPort)
            continue;
        // Recognised by class before the type is read, so a VLAN interface gets the Ethernet block
        // whatever getType returns for it.
        if (dynamic_cast<Port::CVlanInterface*>(port)) {
            printRouterBlock(*routerPort, EIpBlockKind::eEthernet, line);
            continue;
        }
        const int type = port->getType();
        if (Port::isEthernetType(type))
            printRouterBlock(*routerPort, EIpBlockKind::eEthernet, line);
        else if (type == Port::eSerial || type == Port::eSmartSerial)
            printRouterBlock(*routerPort, EIpBlockKind::eSerial, line);
        else if (type == Port::eLoopback)
            printRouterBlock(*routerPort, EIpBlockKind::eLoopback, line);
        else if (type == Port::eSubInterface) {
            // A sub-interface is judged by its parent's type. With an Ethernet parent it prints as
            // Ethernet; with another parent, or none, it prints nothing but still reaches the page
            // stop.
            const auto* sub = dynamic_cast<const Port::CSubInterface*>(port);
            const Port::CPort* parent = sub ? sub->getParentPort() : nullptr;
            if (parent && Port::isEthernetType(parent->getType()))
                printRouterBlock(*routerPort, EIpBlockKind::eEthernet, line);
        }
        // Every router port ends its page, even one that printed nothing.
        if (i + 1 < count)
            line.printStop();
    }
}

void routerShowIpInterfaceBriefCallBack(const CWords&, CLine& line)
{
    Device::CDevice* device = ipDeviceOf(line);
    if (!device)
        return;
    line.println("Interface              IP-Address      OK? Method Status                Protocol");
    for (int i = 0; i < device->getOrderedPortCount(); ++i) {
        const Port::CPort& port = *device->getOrderedPortAt(i);
        // Address and DHCP state are read through CHostPort; a port of another class is still
        // listed, as "unassigned" and "manual".
        const auto* host = dynamic_cast<const Port::CHostPort*>(&port);
        const bool assigned = host && host->getIpAddress().isValid();
        const bool dhcp = host && host->isDhcpEnabled();
        line.println(" ");
        // The widths 23, 16, 4, 7 and 22 match the columns of the heading, so a change to one
        // needs the same change in the other. The longest status, "administratively down", has 21
        // characters and just fits its 22.
        line.println(padRight(port.getName(), 23)
            + padRight(assigned ? host->getIpAddress().toString() : std::string("unassigned"), 16)
            + padRight("YES", 4) + padRight(dhcp ? "DHCP" : "manual", 7) + padRight(ipLineStatus(port), 22)
            + ipShortProtocol(port));
    }
}

} // namespace CommandSet
