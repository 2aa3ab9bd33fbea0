/*
 * Turns the live state of a switch into the list of commands that would rebuild it. One output
 * vector passes through the head, name service, VTP and VLAN, interface and tail writers in that
 * order, so the order of the calls is the order of the text. Many settings are compared with a
 * fixed default and give no line when they match it. Subsystems are reached through dynamic casts,
 * and one that is absent or of another type adds no settings of its own. Generating the text can
 * also change the device: with encryption on, clear enable and console passwords are encoded and
 * stored back.
 */
#include "cli/switch/SwitchRunningConfig.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/engine/Type7.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/sets/LineConfig.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Switch.h"
#include "engine/ports/PortSecurity.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/switching/PortSecurity.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"

#include <string>
#include <vector>

namespace CommandSet {
namespace {

using CLines = std::vector<std::string>;

// Inclusive upper bound of the scan for spanning-tree priorities.
constexpr int kHighestVlan = 4095;

// Changes password and type together or leaves both alone. Type 0 is clear text and type 7 is
// encoded, so testing for 0 keeps an encoded password from being encoded a second time. If the
// encoding fails, the password stays clear with type 0. Callers compare the type before and after
// to learn whether anything changed.
void encodeIfClear(bool encryption, std::string& password, int& type)
{
    std::string encoded;
    if (encryption && type == 0 && encodeType7Password(password, encoded)) {
        password = encoded;
        type = 7;
    }
}

// Prefers the command set of the current image, but accepts it only if it is a CQelCommandSet.
// With no image the pointer is null, the cast gives null as well, and the device's current command
// set is used. If that is missing too, the text is empty.
std::string versionText(const Device::CSwitch& device)
{
    const CCommandSet* set = device.getCurrentImage() ? device.getCurrentImage()->getCommandSet() : nullptr;
    if (!dynamic_cast<const CQelCommandSet*>(set))
        set = device.getCurrentCommandSet();
    return set ? set->getVersion() : std::string();
}

// A name server or gateway that a VLAN interface's DHCP lease brought is the lease's, not the
// configuration's.
bool learnedByDhcp(const Device::CSwitch& device, const CIpAddress& address, bool gateway)
{
    const auto* client = dynamic_cast<const Dhcp::CDhcpClientProcess*>(device.getDhcpClient());
    if (!client)
        return false;
    // Lease data is held per port, so the address has to be compared with the lease of each port
    // in turn; one match is enough.
    for (int i = 0; i < device.getPortCount(); ++i) {
        const Dhcp::CDhcpPortData* data = client->getPortData(device.getPortAt(i));
        if (data && (gateway ? data->defaultGateway : data->dnsServer) == address)
            return true;
    }
    return false;
}

// The device is not const here because an enable password encoded for the output is also stored
// back.
void writeHead(Device::CSwitch& device, CLines& out)
{
    const bool encryption = device.isPasswordEncryption();
    out.push_back("!");
    out.push_back("version " + versionText(device));
    out.push_back(encryption ? "service password-encryption" : "no service password-encryption");
    out.push_back("!");
    out.push_back("hostname " + quoteIfSpaced(device.getHostName()));
    out.push_back("!");
    if (!device.getEnableSecret().empty())
        out.push_back("enable secret 5 " + device.getEnableSecret());
    if (!device.getEnablePassword().empty()) {
        std::string password = device.getEnablePassword();
        int type = device.getEnablePasswordType();
        encodeIfClear(encryption, password, type);
        // The type differs only when encodeIfClear has just encoded the password. With encryption
        // on, a type 0 password becomes type 7 and is stored; the next run finds 7 on both sides
        // and stores nothing.
        if (type != device.getEnablePasswordType())
            device.setEnablePassword(password, type);
        out.push_back((type == 7 ? "enable password 7 " : "enable password ") + password);
    }
    // Closes the password block only if it wrote something. With neither a secret nor a password,
    // the last line is still the "!" after the hostname, and a second one would follow it.
    if (out.back() != "!")
        out.push_back("!");
    if (!device.getTimeZoneName().empty()) {
        std::string zone
            = "clock timezone " + device.getTimeZoneName() + " " + std::to_string(device.getTimeZoneHours());
        // Minutes are written after the hours only when they are not zero: 5 hours and 30 minutes
        // end the line in "5 30", 5 hours and 0 minutes in "5".
        if (device.getTimeZoneMinutes() != 0)
            zone += " " + std::to_string(device.getTimeZoneMinutes());
        out.push_back(zone);
        out.push_back("!");
    }
}

void writeNameService(const Device::CSwitch& device, CLines& out)
{
    if (const auto* dns = dynamic_cast<const Dns::CDnsClient*>(device.getDnsClient())) {
        // A server learned from a lease counts as no server here, which also decides where the
        // look-up line goes.
        const bool server
            = dns->getServerAddress().isValid() && !learnedByDhcp(device, dns->getServerAddress(), false);
        // "ip name-server" turns look-up on as it is read back, so look-up off follows it when both are
        // written.
        const bool lookupOff = !dns->isDomainLookupEnabled();
        if (lookupOff && !server)
            out.push_back("no ip domain-lookup");
        for (int i = 0; i < dns->getHostCount(); ++i) {
            const Dns::CDnsHostEntry entry = dns->getHostAt(i);
            std::string text = "ip host " + entry.name + " ";
            // One host may have several addresses; they share one line, and a space follows each,
            // the last included.
            for (const CIpAddress& address : entry.addresses)
                text += address.toString() + " ";
            out.push_back(text);
        }
        if (server)
            out.push_back("ip name-server " + dns->getServerAddress().toString());
        if (lookupOff && server)
            out.push_back("no ip domain-lookup");
    }
    out.push_back("!");
}

// VTP settings and VLAN definitions are written only in transparent mode, while spanning-tree
// priorities are written in any mode.
void writeVtpAndVlans(const Device::CSwitch& device, CLines& out)
{
    const auto* vtp = dynamic_cast<const Vtp::CVtpProcess*>(device.getVtp());
    const bool transparent = vtp && vtp->getMode() == Vtp::CVtpProcess::eTransparent;
    if (transparent) {
        if (!vtp->getDomainName().empty())
            out.push_back("vtp domain " + vtp->getDomainName());
        out.push_back("vtp mode transparent");
        if (!vtp->getPassword().empty())
            out.push_back("vtp password " + vtp->getPassword());
        if (vtp->getVersion() != 1)
            out.push_back("vtp version " + std::to_string(vtp->getVersion()));
        out.push_back("!");
    }
    if (const auto* stp = dynamic_cast<const Stp::CStpMainProcess*>(device.getSpanningTree())) {
        for (int vlan = 1; vlan <= kHighestVlan; ++vlan) {
            // A negative priority means there is nothing to write for this VLAN. Zero is a real
            // value and does get a line, so the test must stay at >= 0.
            const int priority = stp->getVlanPriority(vlan);
            if (priority >= 0)
                out.push_back(
                    "spanning-tree vlan " + std::to_string(vlan) + " priority " + std::to_string(priority));
        }
    }
    out.push_back("!");
    const auto* vlans = dynamic_cast<const Switching::CVlanManager*>(device.getVlanManager());
    // In other VTP modes the VLAN list is left out of the text, so the function ends after the
    // priorities.
    if (!transparent || !vlans)
        return;
    for (int i = 0; i < vlans->getVlanCount(); ++i) {
        const Switching::CVlan* vlan = vlans->getVlanAt(i);
        if (vlan->isBuiltIn())
            continue;
        out.push_back("vlan " + std::to_string(vlan->getNumber()));
        // A VLAN still carrying the default name made from its number gets no name line; creating
        // it by number is enough.
        if (vlan->getName() != Switching::makeDefaultVlanName(vlan->getNumber()))
            out.push_back(" name " + vlan->getName().toStdString());
        out.push_back("!");
    }
}

// Joins the port's trunk ranges into one text. An empty result means that no range is stored,
// which the caller must tell apart from the default range.
std::string allowedVlanText(const Port::CSwitchPort& port)
{
    CPairList ranges;
    for (int i = 0; i < port.getTrunkVlanRangeCount(); ++i)
        ranges.push_back(port.getTrunkVlanRangeAt(i));
    return vectorOfPairsToString(ranges);
}

// The order matters when the lines are read back through addSecureAddress. The maximum comes
// before the addresses: with three static addresses and the maximum still at 1, the second would
// be refused. Sticky mode comes before the sticky addresses, which are refused while it is off.
// Apart from the first line, the settings are written even when port security is disabled.
void writePortSecurity(const Port::CSwitchPort& port, CLines& out)
{
    const Switching::CPortSecurity* record = port.findPortSecurity();
    if (!record)
        return;
    if (record->isEnabled())
        out.push_back(" switchport port-security");
    const auto* security = dynamic_cast<const Switching::CPortSecurityProcess*>(record);
    if (!security)
        return;
    if (security->getMaximum() != 1)
        out.push_back(" switchport port-security maximum " + std::to_string(security->getMaximum()));
    if (security->isStickyEnabled())
        out.push_back(" switchport port-security mac-address sticky ");
    for (const auto& [address, kind] : security->getSecureAddresses()) {
        if (kind != Switching::CPortSecurityProcess::eSticky)
            out.push_back(" switchport port-security mac-address " + address.toString());
    }
    // Sticky addresses take a second pass, after the static ones, and are left out entirely while
    // sticky mode is off.
    for (const auto& [address, kind] : security->getSecureAddresses()) {
        if (security->isStickyEnabled() && kind == Switching::CPortSecurityProcess::eSticky)
            out.push_back(" switchport port-security mac-address sticky " + address.toString());
    }
}

void writeSwitchPort(const Port::CSwitchPort& port, CLines& out)
{
    out.push_back("interface " + port.getName());
    if (!port.getDescription().isEmpty())
        out.push_back(" description " + port.getDescription().toStdString());
    if (port.getAccessVlan() != 1)
        out.push_back(" switchport access vlan " + std::to_string(port.getAccessVlan()));
    if (port.getNativeVlan() != 1)
        out.push_back(" switchport trunk native vlan " + std::to_string(port.getNativeVlan()));
    const std::string allowed = allowedVlanText(port);
    // Three cases: no ranges must be written as "none", the text "1-1005" is the default and gives
    // no line, and anything else, such as "1-10", is written as it stands.
    if (allowed.empty())
        out.push_back(" switchport trunk allowed vlan none");
    else if (allowed != "1-1005")
        out.push_back(" switchport trunk allowed vlan " + allowed);
    if (port.getSwitchportMode() != port.getDefaultSwitchportMode()) {
        // Indexed by the port's mode number: 0 is desirable, 1 auto, 2 trunk and 3 access. The
        // order of the texts must follow those numbers; a mode outside 0 to 3 gives no line.
        static const char* const kModes[] = { " switchport mode dynamic desirable",
            " switchport mode dynamic auto", " switchport mode trunk", " switchport mode access" };
        if (port.getSwitchportMode() >= 0 && port.getSwitchportMode() <= 3)
            out.push_back(kModes[port.getSwitchportMode()]);
    }
    if (port.isNonegotiate())
        out.push_back(" switchport nonegotiate");
    if (port.getMacAddress() != port.getBurnedInAddress())
        out.push_back(" mac-address " + toLower(port.getMacAddress().toString()));
    if (port.getVoiceVlan() != 0)
        out.push_back(" switchport voice vlan " + std::to_string(port.getVoiceVlan()));
    writePortSecurity(port, out);
    // Each of duplex and speed is written once, whichever flag holds it fixed.
    if (port.isCopperEthernet()) {
        // A fixed duplex alone gives only the duplex line, and a fixed bandwidth alone only the
        // speed line; with overall negotiation off, both are written.
        if (!port.isAutoNegotiate() || !port.isAutoNegotiateDuplex())
            out.push_back(port.isFullDuplex() ? " duplex full" : " duplex half");
        // The bandwidth is scaled down by 1000, so a stored 100000 is written as "speed 100".
        if (!port.isAutoNegotiate() || !port.isAutoNegotiateBandwidth())
            out.push_back(" speed " + std::to_string(port.getBandwidth() / 1000));
    }
    if (!port.isLnqEnabled())
        out.push_back(" no lnq enable");
    // A port that is down because it was error-disabled is not written as shut down, since that
    // state did not come from the configuration.
    if (!port.getPower() && !port.isErrorDisabled())
        out.push_back(" shutdown");
    out.push_back("!");
}

void writeVlanInterface(const Device::CSwitch& device, const Port::CVlanInterface& port, CLines& out)
{
    out.push_back("interface " + port.getName());
    if (!port.getDescription().isEmpty())
        out.push_back(" description " + port.getDescription().toStdString());
    // The comparison is with the switch's base address, not with a burned-in address as for the
    // switch ports.
    if (port.getMacAddress() != device.getBaseMacAddress())
        out.push_back(" mac-address " + toLower(port.getMacAddress().toString()));
    out.push_back(interfaceAddressLine(port));
    // The stored timeout is 1000 times the number in the command: 60000 would be written as 60.
    if (port.getArpTimeout() != Port::CHostPort::kDefaultArpTimeout)
        out.push_back(" arp timeout " + std::to_string(port.getArpTimeout() / 1000));
    if (!port.getPower())
        out.push_back(" shutdown");
    out.push_back("!");
}

// Switch ports come from the device's own port list and VLAN interfaces from the VLAN manager, so
// two loops are needed; ports of other types in the first list are passed over.
void writeInterfaces(const Device::CSwitch& device, CLines& out)
{
    for (int i = 0; i < device.getPortCount(); ++i) {
        if (const auto* port = dynamic_cast<const Port::CSwitchPort*>(device.getPortAt(i)))
            writeSwitchPort(*port, out);
    }
    if (const auto* vlans = dynamic_cast<const Switching::CVlanManager*>(device.getVlanManager())) {
        for (int i = 0; i < vlans->getVlanInterfaceCount(); ++i)
            writeVlanInterface(device, *vlans->getVlanInterfaceAt(i), out);
    }
    if (const auto* ip = dynamic_cast<const Device::CDefaultGatewayHolder*>(device.getHostIp())) {
        const CIpAddress gateway = ip->getDefaultGateway();
        // A gateway that came from a DHCP lease is left out, as otherwise a temporary address
        // would become a configured one.
        if (gateway.isValid() && !learnedByDhcp(device, gateway, true)) {
            out.push_back("ip default-gateway " + gateway.toString());
            out.push_back("!");
        }
    }
    const auto* lnq = dynamic_cast<const Lnq::CLnqProcess*>(device.getLnq());
    if (lnq && !lnq->isRunning()) {
        out.push_back("no lnq run");
        out.push_back("!");
    }
}

// Handles the password as writeHead does: an encoded one is stored back on the line, which is
// therefore not const. Login mode 1 gives "login", 2 gives "login local", and other values give no
// line.
void writeConsoleLine(bool encryption, CLine& line, CLines& out)
{
    out.push_back("line con 0");
    writeAccessLines(line, out);
    if (!line.getPassword().empty()) {
        std::string password = line.getPassword();
        int type = line.getPasswordType();
        encodeIfClear(encryption, password, type);
        if (type != line.getPasswordType())
            line.setPassword(password, type);
        out.push_back((type == 7 ? " password 7 " : " password ") + password);
    }
    if (line.getLoginMode() == 1)
        out.push_back(" login");
    else if (line.getLoginMode() == 2)
        out.push_back(" login local");
    if (line.getHistorySize() != 10)
        out.push_back(" history size " + std::to_string(line.getHistorySize()));
    if (line.getSpeed() != 9600)
        out.push_back(" speed " + std::to_string(line.getSpeed()));
    if (line.getDataBits() != 8)
        out.push_back(" databits " + std::to_string(line.getDataBits()));
    // Indexed by the parity number. The null at 2 marks the value that gets no line, so it has to
    // be tested before use: 3 gives "parity odd", while 2 and numbers outside 0 to 4 give nothing.
    static const char* const kParity[] = { "even", "mark", nullptr, "odd", "space" };
    if (line.getParity() >= 0 && line.getParity() <= 4 && kParity[line.getParity()])
        out.push_back(std::string(" parity ") + kParity[line.getParity()]);
    if (line.getStopBits() != "1")
        out.push_back(" stopbits " + line.getStopBits());
    if (line.getFlowControl() == 1)
        out.push_back(" flowcontrol hardware");
    else if (line.getFlowControl() == 2)
        out.push_back(" flowcontrol software");
    // Kept so that a saved switch opens with the banner still off on its console.
    if (!line.isMotdBannerEnabled())
        out.push_back(" no motd-banner");
    out.push_back("!");
}

void writeTail(Device::CSwitch& device, CLines& out)
{
    // The stored banner holds its delimiter at both ends; an emptied one is not written.
    if (device.getBannerDelimiter() != ' ' && !device.getBannerMotd().empty())
        out.push_back("banner motd " + device.getBannerMotd());
    // The console heading is written even when there is no CLine to read settings from.
    if (auto* console = dynamic_cast<CLine*>(device.getConsoleLine()))
        writeConsoleLine(device.isPasswordEncryption(), *console, out);
    else
        out.push_back("line con 0");
    const CLines vty = writeLineConfig(device);
    out.insert(out.end(), vty.begin(), vty.end());
    out.push_back("!");
    const auto* table = dynamic_cast<const Device::CStaticMacTable*>(device.getMacSwitcher());
    const auto* vlans = dynamic_cast<const Switching::CVlanManager*>(device.getVlanManager());
    // The pointer tests sit in the loop condition, so a missing table or VLAN manager means that
    // no pass is made.
    for (int i = 0; table && vlans && i < table->getStaticMacCount(); ++i) {
        const Device::CStaticMacTable::CEntry entry = table->getStaticMacAt(i);
        // The command names both a port and a VLAN, so an entry that lacks its port or whose VLAN
        // no longer exists is left out.
        if (!entry.port || !vlans->getVlan(entry.vlan))
            continue;
        out.push_back("mac-address-table static " + toLower(entry.address.toString()) + " vlan "
            + std::to_string(entry.vlan) + " interface " + entry.port->getName());
    }
    out.push_back("!");
    out.push_back("end");
    out.push_back("");
}

} // namespace

std::vector<std::string> writeSwitchRunningConfig(Device::CTerminalLineDevice& device)
{
    auto* sw = dynamic_cast<Device::CSwitch*>(&device);
    if (!sw)
        return {};
    CLines out;
    // VLAN definitions go out before the interfaces that refer to them by number, and the tail
    // must stay last because it writes "end".
    writeHead(*sw, out);
    writeNameService(*sw, out);
    writeVtpAndVlans(*sw, out);
    writeInterfaces(*sw, out);
    writeTail(*sw, out);
    return out;
}

} // namespace CommandSet
