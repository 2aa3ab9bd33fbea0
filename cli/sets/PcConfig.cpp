/*
 * Answers the PC prompt's ipconfig, arp and netstat commands. Each callback fetches the parts it
 * needs through PcParts when it runs and keeps nothing between calls, so a missing part leads to
 * zeros, a refusal or a shorter listing. Setting an address runs its checks before anything is
 * changed, and the gateway is set only after the address was accepted. Renewing differs from the
 * rest: the DHCP client is handed the line and goes on using it after the callback has returned.
 */
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/PcParts.h"
#include "cli/sets/PcPrompt.h"
#include "engine/devices/Device.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/ArpTable.h"
#include "engine/protocols/transport/TcpConnection.h"
#include "engine/protocols/transport/TcpProcess.h"

#include <string>

namespace CommandSet {
namespace {

constexpr char kAddressLabel[] = "IP Address......................: ";
constexpr char kMaskLabel[] = "Subnet Mask.....................: ";
constexpr char kGatewayLabel[] = "Default Gateway.................: ";
constexpr char kDnsServersLabel[] = "DNS Servers.....................: ";
constexpr char kDnsServerLabel[] = "DNS Server......................: ";
constexpr char kPhysicalLabel[] = "Physical Address............: ";
constexpr char kNoPorts[] = "Device has no ports.";

std::string orZero(const CIpAddress& address)
{
    return address.isValid() ? address.toString() : std::string("0.0.0.0");
}

std::string rule()
{
    return std::string(75, '=');
}

// The address, mask and gateway lines that every form of ipconfig shows.
void printAddressLines(CLine& line)
{
    // The result is also null when the first port exists but is not a host port; the zeros are
    // shown then too.
    Port::CHostPort* port = PcParts::firstHostPort(line);
    if (port && port->getIpAddress().isValid()) {
        line.println(kAddressLabel + port->getIpAddress().toString());
        line.println(kMaskLabel + port->getSubnetMask().toString());
    } else {
        line.println(std::string(kAddressLabel) + "0.0.0.0");
        line.println(std::string(kMaskLabel) + "0.0.0.0");
    }
    // The gateway belongs to the device, not to the port, so it is shown even while the port has
    // no address.
    line.println(kGatewayLabel + orZero(PcParts::defaultGateway(line)));
}

// The checks of a typed address and mask; true when they may be set, else the refusal is printed.
bool acceptAddress(CLine& line, Port::CHostPort& port, const CIpAddress& address, const CIpAddress& mask)
{
    const std::string typed = address.toString();
    if (!address.isValidHost()) {
        line.println("Not a valid host address - " + typed);
        return false;
    }
    if (!mask.isValidMask() || mask < address.getClassfulMask()) {
        line.println("Bad mask 0x" + mask.toHexString() + " for address " + typed);
        return false;
    }
    if (mask == CIpAddress("0.0.0.0") || mask == CIpAddress("255.255.255.255") || !address.isValidHostForMask(mask)) {
        line.println("Bad mask /" + std::to_string(mask.getMaskBits()) + " for address " + typed);
        return false;
    }
    // The network the PC is in, whichever network the window shows.
    CNetwork* network = port.getDevice() ? port.getDevice()->getNetwork() : nullptr;
    Port::CHostPort* holder = network ? network->findHostPortByIp(address) : nullptr;
    // Finding the port itself is no conflict: its own address can be typed again, for instance
    // with another mask. A port outside any network has nobody to clash with and is accepted.
    if (holder && holder != &port) {
        const std::string device = holder->getDevice() ? holder->getDevice()->getName().toStdString() : std::string();
        line.println("%Duplicate IP address on " + holder->getName() + " of " + device);
        return false;
    }
    return true;
}

// Sets address and mask from the words (address, mask) at the given position; false when refused.
bool setAddress(CLine& line, const CWords& words, std::size_t at)
{
    Port::CPort* first = PcParts::firstPort(line);
    auto* port = dynamic_cast<Port::CHostPort*>(first);
    // The mask is read from the word after the address, so both positions must exist. A first port
    // that cannot hold an address gets the same refusal as no port at all.
    if (!port || at + 1 >= words.size()) {
        line.println(kNoPorts);
        return false;
    }
    const CIpAddress address(words[at]);
    const CIpAddress mask(words[at + 1]);
    if (!acceptAddress(line, *port, address, mask))
        return false;
    // DHCP is stopped only after the checks, so a refused address leaves a running client alone,
    // and before the write, so the client is off the port when the typed address takes effect.
    if (Device::CDhcpClientService* dhcp = PcParts::dhcp(line))
        dhcp->stopOnPort(port);
    port->setIpAddress(address, mask);
    return true;
}

// The connection state that netstat leaves out of its list.
constexpr int kListen = 4;

} // namespace

void pcIpconfigCallBack(const CWords&, CLine& line)
{
    line.println("");
    printAddressLines(line);
    line.println("");
    line.flushOutput(-1);
}

void pcIpconfigAllCallBack(const CWords&, CLine& line)
{
    line.println("");
    Port::CPort* port = PcParts::firstPort(line);
    // The physical address is taken from a first port of whatever kind, whereas the address lines
    // need a host port. A real physical address can therefore stand above zeros.
    line.println(kPhysicalLabel + (port ? port->getMacAddress().toString() : std::string("0000.0000.0000")));
    printAddressLines(line);
    const Device::CDnsClientService* dns = PcParts::dnsSettings(line);
    line.println(kDnsServersLabel + orZero(dns ? dns->getServerAddress() : CIpAddress()));
    line.println("");
    line.flushOutput(-1);
}

void pcIpconfigSetCallBack(const CWords& words, CLine& line)
{
    if (words.size() >= 3)
        setAddress(line, words, words.size() - 2);
    else
        line.println(kNoPorts);
}

void pcIpconfigSetGatewayCallBack(const CWords& words, CLine& line)
{
    // Here the last three words count. With four words the address is at 4 - 3 = 1, the mask at 2
    // and the gateway at 3.
    if (words.size() < 4) {
        line.println(kNoPorts);
        return;
    }
    // Any gateway is taken as typed, even one outside the port's network.
    if (setAddress(line, words, words.size() - 3))
        PcParts::setDefaultGateway(line, CIpAddress(words.back()));
}

void pcIpconfigRenewCallBack(const CWords&, CLine& line)
{
    Port::CHostPort* port = PcParts::firstHostPort(line);
    Device::CDhcpClientService* dhcp = PcParts::dhcp(line);
    if (!port || !dhcp) {
        line.println(kNoPorts);
        return;
    }
    // Settings from an earlier lease are dropped before the new request starts. A port that does
    // not use DHCP yet has no learned settings to clear.
    if (dhcp->usesDhcp(port))
        dhcp->clearLearnedSettings(port);
    // The client makes the line busy while its request runs, and reports there.
    dhcp->startOnPort(port, &line);
}

void pcIpconfigReleaseCallBack(const CWords&, CLine& line)
{
    Port::CHostPort* port = PcParts::firstHostPort(line);
    Device::CDhcpClientService* dhcp = PcParts::dhcp(line);
    if (!port) {
        line.println(kNoPorts);
        return;
    }
    // A device without a DHCP client is answered like a port with a typed address. Nothing is
    // released in either case, so a manual setting survives this command.
    if (!dhcp || !dhcp->usesDhcp(port)) {
        line.println("Port is not using DHCP.");
        return;
    }
    dhcp->releaseAddress(port);
    line.println("");
    // The zeros are fixed text; they are not read back from the port after the release.
    for (const char* label : { kAddressLabel, kMaskLabel, kGatewayLabel, kDnsServerLabel })
        line.println(std::string(label) + "0.0.0.0");
    line.println("");
    line.flushOutput(-1);
}

void pcArpShowCallBack(const CWords&, CLine& line)
{
    line.println("  Internet Address      Physical Address      Type");
    // Without an ARP process the heading and the closing blank line still appear, just as for an
    // empty table.
    if (Arp::CArpProcess* arp = PcParts::arp(line)) {
        const Arp::CArpTable* table = arp->getTable();
        for (unsigned i = 0; i < table->getEntryCount(); ++i) {
            const Arp::CArpEntry* entry = table->getEntryAt(i);
            // Two spaces and two columns of 22 characters put the values under the headings; a
            // change to one needs the same change to the other.
            line.println("  " + padRight(entry->getIpAddress().toString(), 22)
                + padRight(toLower(entry->getMacAddress().toString()), 22) + "dynamic");
        }
    }
    line.println("");
}

void pcArpClearCallBack(const CWords&, CLine& line)
{
    // The command is silent, whether or not there was a cache to clear.
    if (Arp::CArpProcess* arp = PcParts::arp(line))
        arp->clearCache();
}

void pcNetstatCallBack(const CWords&, CLine& line)
{
    const Tcp::CTcpProcess* tcp = PcParts::tcp(line);
    // Without a TCP process not even the headings are printed.
    if (!tcp)
        return;
    line.println("");
    line.println("Active Connections");
    line.println("");
    line.println("  Proto  Local Address          Foreign Address        State");
    for (std::size_t i = 0; i < tcp->getConnectionCount(); ++i) {
        const Tcp::CTcpConnection* connection = tcp->getConnectionAt(i);
        if (connection->getState() == kListen)
            continue;
        const Tcp::CSocketPair pair = connection->getSocketPair();
        line.println("  TCP    " + padRight(pair.localAddress.toString() + ":" + std::to_string(pair.localPort), 23)
            + padRight(pair.remoteAddress.toString() + ":" + std::to_string(pair.remotePort), 23)
            + connection->getStateName().toStdString());
    }
}

void pcNetstatRouteCallBack(const CWords&, CLine& line)
{
    line.println("");
    line.println("Route Table");
    line.println(rule());
    line.println("Interface List");
    Port::CPort* port = PcParts::firstPort(line);
    if (port) {
        line.println("0x1 ........................... CX TCP Loopback interface");
        // The first matching kind names the port, and a port that matches none is listed as a
        // plain interface.
        const char* kind = port->isEthernet() ? "CX Ethernet interface"
            : port->isWireless()              ? "CX Wireless interface"
            : port->getType() == Port::eModem ? "CX Modem interface"
                                              : "CX interface";
        line.println(std::string("0x2 ...00 16 6f 0d 88 ec ...... ") + kind);
    }
    line.println(rule());
    line.println(rule());
    line.println("Active Routes:");
    line.println("Network Destination        Netmask          Gateway       Interface  Metric");
    Port::CHostPort* host = PcParts::firstHostPort(line);
    const CIpAddress gateway = PcParts::defaultGateway(line);
    // The default route needs both an address on the port and a gateway; if either is unset, the
    // table has headings only.
    if (host && host->getIpAddress().isValid() && gateway.isValid()) {
        // The columns are right-aligned under their headings: the two zero addresses end at
        // character 34, the gateway 17 further on and the interface 16 after that.
        line.println("          0.0.0.0          0.0.0.0" + padLeft(gateway.toString(), 17)
            + padLeft(host->getIpAddress().toString(), 16) + "       1");
        line.println("Default Gateway:      " + gateway.toString());
    }
    line.println(rule());
    line.println("Persistent Routes:");
    line.println("  None");
    line.println("");
}

} // namespace CommandSet
