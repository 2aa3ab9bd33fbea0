#include "cli/switch/SwitchCommands.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/InterfaceEntry.h"
#include "engine/devices/Switch.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/dtp/DtpProcess.h"
#include "engine/protocols/switching/Vlan.h"

#include <string>
#include <vector>

namespace CommandSet {
namespace {

using Port::CSwitchPort;

// The port named by the words after the "interfaces" keyword (type, slot and number), or the last word alone.
Port::CPort* portFromWords(const CWords& words, const Device::CDevice* device)
{
    if (!device || words.empty())
        return nullptr;
    if (auto* port = dynamic_cast<Port::CPort*>(device->getPortByName(words.back())))
        return port;
    std::string name;
    for (std::size_t i = words.size(); i-- > 0;) {
        name = words[i] + name;
        if (!words[i].empty() && !std::isdigit(static_cast<unsigned char>(words[i][0])))
            break;
    }
    return dynamic_cast<Port::CPort*>(device->getPortByName(name));
}

std::string shortName(const Port::CPort& port)
{
    return port.getShortTypeName() + port.getNumberText();
}

std::string accessVlanText(CLine& line, std::int32_t vlan)
{
    if (vlan == 1)
        return "1 (default)";
    const Switching::CVlanManager* vlans = lineVlanManager(line);
    const Switching::CVlan* found
        = vlans && vlan > 0 ? vlans->getVlan(static_cast<std::uint32_t>(vlan)) : nullptr;
    return found ? std::to_string(vlan) + " (" + found->getName().toStdString() + ")"
                 : std::to_string(vlan) + " (Inactive)";
}

std::string adminModeText(const CSwitchPort& port)
{
    switch (port.getSwitchportMode()) {
    case CSwitchPort::eDynamicDesirable:
        return "dynamic desirable";
    case CSwitchPort::eModeTrunk:
        return "trunk";
    case CSwitchPort::eModeAccess:
        return "static access";
    default:
        return "dynamic auto";
    }
}

std::string allowedText(const CSwitchPort& port)
{
    CPairList ranges;
    for (int i = 0; i < port.getTrunkVlanRangeCount(); ++i)
        ranges.push_back(port.getTrunkVlanRangeAt(i));
    return vectorOfPairsToString(ranges);
}

// The name, modes and encapsulation that open every switchport listing.
void printSwitchportHead(CLine& line, const CSwitchPort& port)
{
    line.println("Name: " + shortName(port));
    line.println("Switchport: Enabled");
    line.println("Administrative Mode: " + adminModeText(port));
    line.println(std::string("Operational Mode: ")
        + (!port.isProtocolUp()       ? "down"
                : port.isAccessMode() ? "static access"
                                      : "trunk"));
    line.println("Administrative Trunking Encapsulation: dot1q");
}

void printSwitchportListing(CLine& line, const CSwitchPort& port, bool ownNative)
{
    printSwitchportHead(line, port);
    line.println(
        std::string("Operational Trunking Encapsulation: ") + (port.isAccessMode() ? "native" : "dot1q"));
    line.println(std::string("Negotiation of Trunking: ") + (port.isNonegotiate() ? "Off" : "On"));
    line.println("Access Mode VLAN: " + accessVlanText(line, port.getAccessVlan()));
    line.println("Trunking Native Mode VLAN: "
        + (ownNative ? accessVlanText(line, port.getNativeVlan()) : "1 (default)"));
    for (const char* text : { "Voice VLAN: none", "Administrative private-vlan host-association: none",
             "Administrative private-vlan mapping: none",
             "Administrative private-vlan trunk native VLAN: none",
             "Administrative private-vlan trunk encapsulation: dot1q",
             "Administrative private-vlan trunk normal VLANs: none",
             "Administrative private-vlan trunk private VLANs: none", "Operational private-vlan: none",
             "Trunking VLANs Enabled: ALL", "Pruning VLANs Enabled: 2-1001", "Capture Mode Disabled",
             "Capture VLANs Allowed: ALL", "Protected: false", "Appliance trust: none" })
        line.println(text);
}

void printPortText(CLine& line, const Port::CPort& port)
{
    const auto* switchPort = dynamic_cast<const CSwitchPort*>(&port);
    const bool errorDisabled = switchPort && switchPort->isErrorDisabled();
    const std::string state = !port.getPower() && !errorDisabled ? "administratively down"
        : port.isLinkUp()                                        ? "up"
                                                                 : "down";
    const std::string protocol = port.isProtocolUp() ? "up (connected)"
        : errorDisabled                              ? "down (err-disabled)"
                                                     : "down (disabled)";
    line.println(port.getName() + " is " + state + ", line protocol is " + protocol);
    line.println("  Hardware is Lance, address is " + toLower(port.getMacAddress().toString()) + " (bia "
        + toLower(port.getBurnedInAddress().toString()) + ")");
    if (!port.getDescription().isEmpty())
        line.println("  Description: " + port.getDescription().toStdString());
    line.println("  MTU 1500 bytes, BW " + std::to_string(port.getBandwidth()) + " Kbit, DLY 1000 usec,");
    line.println("     reliability 255/255, txload 1/255, rxload 1/255");
    line.println("  Encapsulation ARPA, loopback not set");
    line.println("  Keepalive set (10 sec)");
    line.println(std::string("  ") + (port.isFullDuplex() ? "Full" : "Half") + "-duplex, "
        + std::to_string(port.getBandwidth() / 1000) + "Mb/s");
    for (const char* text :
        { "  input flow-control is off, output flow-control is off", "  ARP type: ARPA, ARP Timeout 04:00:00",
            "  Last input 00:00:08, output 00:00:05, output hang never",
            "  Last clearing of \"show interface\" counters never",
            "  Input queue: 0/75/0/0 (size/max/drops/flushes); Total output drops: 0",
            "  Queueing strategy: fifo", "  Output queue :0/40 (size/max)",
            "  5 minute input rate 0 bits/sec, 0 packets/sec",
            "  5 minute output rate 0 bits/sec, 0 packets/sec",
            "     956 packets input, 193351 bytes, 0 no buffer",
            "     Received 956 broadcasts, 0 runts, 0 giants, 0 throttles",
            "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort",
            "     0 watchdog, 0 multicast, 0 pause input",
            "     0 input packets with dribble condition detected",
            "     2357 packets output, 263570 bytes, 0 underruns",
            "     0 output errors, 0 collisions, 10 interface resets",
            "     0 babbles, 0 late collision, 0 deferred", "     0 lost carrier, 0 no carrier",
            "     0 output buffer failures, 0 output buffers swapped out" })
        line.println(text);
}

std::string firstLine(const Port::CVlanInterface& port)
{
    const std::string state = !port.getPower() ? "administratively down" : port.isLinkUp() ? "up" : "down";
    return port.getName() + " is " + state + ", line protocol is " + (port.isProtocolUp() ? "up" : "down");
}

std::string addressText(const Port::CHostPort& port)
{
    return port.getIpAddress().toString() + "/" + std::to_string(port.getSubnetMask().getMaskBits());
}

void printVlanInterfaceText(CLine& line, const Port::CVlanInterface& port)
{
    line.println(firstLine(port));
    line.println("  Hardware is CPU Interface, address is " + toLower(port.getMacAddress().toString())
        + " (bia " + toLower(port.getBurnedInAddress().toString()) + ")");
    if (!port.getDescription().isEmpty())
        line.println("  Description: " + port.getDescription().toStdString());
    if (port.getIpAddress().isValid())
        line.println("  Internet address is " + addressText(port));
    line.println("  MTU 1500 bytes, BW " + std::to_string(port.getMetricBandwidth()) + " Kbit, DLY "
        + std::to_string(port.getDelay()) + " usec,");
    for (const char* text : { "     reliability 255/255, txload 1/255, rxload 1/255",
             "  Encapsulation ARPA, loopback not set", "  ARP type: ARPA, ARP Timeout 04:00:00",
             "  Last input 21:40:21, output never, output hang never",
             "  Last clearing of \"show interface\" counters never",
             "  Input queue: 0/75/0/0 (size/max/drops/flushes); Total output drops: 0",
             "  Queueing strategy: fifo", "  Output queue: 0/40 (size/max)",
             "  5 minute input rate 0 bits/sec, 0 packets/sec",
             "  5 minute output rate 0 bits/sec, 0 packets/sec",
             "     1682 packets input, 530955 bytes, 0 no buffer",
             "     Received 0 broadcasts (0 IP multicast)", "     0 runts, 0 giants, 0 throttles",
             "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored",
             "     563859 packets output, 0 bytes, 0 underruns", "     0 output errors, 23 interface resets",
             "     0 output buffer failures, 0 output buffers swapped out" })
        line.println(text);
}

void printIpBlock(CLine& line, const Port::CVlanInterface& port)
{
    line.println(firstLine(port));
    if (!port.getIpAddress().isValid()) {
        line.println("  Internet protocol processing disabled");
        return;
    }
    line.println("  Internet address is " + addressText(port));
    for (const char* text : { "  Broadcast address is 255.255.255.255 ",
             "  Address determined by setup command ", "  MTU is 1500 bytes ", "  Helper address is not set ",
             "  Directed broadcast forwarding is disabled ", "  Outgoing access list is not set ",
             "  Inbound  access list is not set ", "  Proxy ARP is enabled ",
             "  Local Proxy ARP is disabled ", "  Security level is default ", "  Split horizon is enabled ",
             "  ICMP redirects are always sent ", "  ICMP unreachables are always sent ",
             "  ICMP mask replies are never sent ", "  IP fast switching is disabled ",
             "  IP fast switching on the same interface is disabled ", "  IP Null turbo vector ",
             "  IP multicast fast switching is disabled ",
             "  IP multicast distributed fast switching is disabled ", "  IP route-cache flags are None ",
             "  Router Discovery is disabled ", "  IP output packet accounting is disabled ",
             "  IP access violation accounting is disabled ", "  TCP/IP header compression is disabled ",
             "  RTP/IP header compression is disabled ", "  Probe proxy name replies are disabled ",
             "  Policy routing is disabled ", "  Network address translation is disable ",
             "  WCCP Redirect outbound is disabled ", "  WCCP Redirect inbound is disabled ",
             "  WCCP Redirect exclude is disabled ", "  BGP Policy Mapping is disabled " })
        line.println(text);
}

// The VLAN interface named by the last word, or the missing-interface text.
const Port::CVlanInterface* vlanInterfaceFromWords(const CWords& words, CLine& line)
{
    const Switching::CVlanManager* vlans = lineVlanManager(line);
    const std::optional<std::uint32_t> number = words.empty() ? std::nullopt : numberWord(words.back());
    if (!vlans || !number)
        return nullptr;
    const Port::CVlanInterface* port = vlans->getVlanInterface(*number);
    if (!port)
        line.println("%Interface Vlan" + std::to_string(*number) + " does not exist.");
    return port;
}

std::string activeAllowedVlans(CLine& line, const CSwitchPort& port)
{
    std::string text;
    const Switching::CVlanManager* vlans = lineVlanManager(line);
    for (int i = 0; vlans && i < vlans->getVlanCount(); ++i) {
        const std::uint32_t number = vlans->getVlanAt(i)->getNumber();
        if (!port.isVlanAllowed(number))
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(number);
    }
    return text;
}

} // namespace

void showDtpCallBack(const CWords&, CLine& line)
{
    auto* device = dynamic_cast<Device::CSwitch*>(line.getDevice());
    const auto* dtp = device ? dynamic_cast<const Dtp::CDtpProcess*>(device->getDtp()) : nullptr;
    line.println("Global DTP information");
    line.println("    Sending DTP Hello packets every 30 seconds");
    line.println("    Dynamic Trunk timeout is 300 seconds");
    line.println("    " + std::to_string(dtp ? dtp->getPortRecordCount() : 0) + " interfaces using DTP");
}

void switchShowInterfacesEthernetCallBack(const CWords& words, CLine& line)
{
    CWords named(words.begin(), words.empty() ? words.end() : words.end() - 1);
    const auto* port = dynamic_cast<const CSwitchPort*>(portFromWords(named, line.getDevice()));
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    printSwitchportListing(line, *port, true);
}

void showInterfacesInterfaceCallBack(const CWords& words, CLine& line)
{
    CWords named(words.begin(), words.empty() ? words.end() : words.end() - 1);
    const Port::CPort* found = findPortByName(named, line);
    if (!found) {
        line.println("%Invalid interface type and number");
        return;
    }
    const auto* port = dynamic_cast<const CSwitchPort*>(found);
    if (!port) {
        line.println("% " + shortName(*found) + " is not a switchable port");
        return;
    }
    printSwitchportHead(line, *port);
    line.println("Negotiation of Trunking: Disabled");
    line.println("Access Mode VLAN: " + accessVlanText(line, port->getAccessVlan()));
    for (const char* text : { "Trunking Native Mode VLAN: 1 (default)", "Trunking VLANs Enabled: ALL",
             "Trunking VLANs Active: none", "Priority for untagged frames: 0", "Override vlan tag priority: FALSE",
             "Voice VLAN: none", "Appliance trust: none" })
        line.println(text);
}

void showInterfacesSwitchportCallBack(const CWords&, CLine& line)
{
    const Device::CDevice* device = line.getDevice();
    for (int i = 0; device && i < device->getOrderedPortCount(); ++i) {
        if (const auto* port = dynamic_cast<const CSwitchPort*>(device->getOrderedPortAt(i))) {
            printSwitchportListing(line, *port, false);
            line.println("");
        }
    }
}

void showInterfacesTrunkCallBack(const CWords&, CLine& line)
{
    std::vector<const CSwitchPort*> trunks;
    const Device::CDevice* device = line.getDevice();
    for (int i = 0; device && i < device->getOrderedPortCount(); ++i) {
        const auto* port = dynamic_cast<const CSwitchPort*>(device->getOrderedPortAt(i));
        if (port && !port->isAccessMode() && port->isProtocolUp())
            trunks.push_back(port);
    }
    if (trunks.empty()) {
        line.println("");
        return;
    }
    const auto name = [](const CSwitchPort* port) { return padRight(shortName(*port), 12); };
    line.println("Port        Mode         Encapsulation  Status        Native vlan");
    for (const CSwitchPort* port : trunks)
        line.println(name(port) + "on           802.1q         trunking      "
            + std::to_string(port->getNativeVlan()));
    line.println("");
    line.println("Port        Vlans allowed on trunk");
    for (const CSwitchPort* port : trunks)
        line.println(name(port) + allowedText(*port));
    for (const char* heading : { "Port        Vlans allowed and active in management domain",
             "Port        Vlans in spanning tree forwarding state and not pruned" }) {
        line.println("");
        line.println(heading);
        for (const CSwitchPort* port : trunks)
            line.println(name(port) + activeAllowedVlans(line, *port));
    }
}

void switchShowInterfacesCallBack(const CWords& words, CLine& line)
{
    const Device::CDevice* device = line.getDevice();
    const int count = device ? device->getOrderedPortCount() : 0;
    for (int i = 0; i < count; ++i) {
        const Port::CPort* port = device->getOrderedPortAt(i);
        if (const auto* vlanPort = dynamic_cast<const Port::CVlanInterface*>(port))
            printVlanInterfaceText(line, *vlanPort);
        else if (port && port->isEthernet())
            printPortText(line, *port);
        if (i + 1 < count)
            line.printStop();
    }
}

void showSwitchPortInterface(const CWords& words, CLine& line)
{
    const Port::CPort* port = portFromWords(words, line.getDevice());
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    printPortText(line, *port);
}

void showVlanInterface(const CWords& words, CLine& line)
{
    if (const Port::CVlanInterface* port = vlanInterfaceFromWords(words, line))
        printVlanInterfaceText(line, *port);
}

void showSwitchIpInterface(const CWords&, CLine& line)
{
    const Switching::CVlanManager* vlans = lineVlanManager(line);
    for (int i = 0; vlans && i < vlans->getVlanInterfaceCount(); ++i)
        printIpBlock(line, *vlans->getVlanInterfaceAt(i));
}

void showIpInterfaceVlanCallBack(const CWords& words, CLine& line)
{
    if (const Port::CVlanInterface* port = vlanInterfaceFromWords(words, line))
        printIpBlock(line, *port);
}

void switchShowIpInterfaceBriefCallBack(const CWords&, CLine& line)
{
    const Device::CDevice* device = line.getDevice();
    line.println("Interface              IP-Address      OK? Method Status                Protocol");
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        const Port::CPort* port = device->getPortAt(i);
        const auto* host = dynamic_cast<const Port::CHostPort*>(port);
        const auto* switchPort = dynamic_cast<const CSwitchPort*>(port);
        const std::string address
            = host && host->getIpAddress().isValid() ? host->getIpAddress().toString() : "unassigned";
        const std::string method = host && host->isDhcpEnabled() ? "DHCP" : "manual";
        const bool shownByLink = port->getPower() || (switchPort && switchPort->isErrorDisabled());
        const std::string status = shownByLink ? (port->isLinkUp() ? "up" : "down") : "administratively down";
        line.println(" ");
        line.println(padRight(port->getName(), 23) + padRight(address, 16) + padRight("YES", 4)
            + padRight(method, 7) + padRight(status, 22) + (port->isProtocolUp() ? "up" : "down"));
    }
}

} // namespace CommandSet
