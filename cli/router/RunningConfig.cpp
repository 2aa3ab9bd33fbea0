/*
 * Turns the live state of a router into the list of text lines that make up its running
 * configuration. One entry point calls the section writers in a fixed order, and they append to a
 * shared list: head, name service and spanning tree, interfaces, routing and services, then the
 * tail with the terminal lines and "end". Many settings are written only when they differ from
 * their default, and the order of lines matters where one command affects another on being read
 * back. Most writers only read the router, but the head and the console section also store
 * passwords back in encoded form, so producing the text can change the device.
 */
#include "cli/router/RunningConfig.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/engine/Type7.h"
#include "cli/router/DhcpMode.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/sets/LineConfig.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Router.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/PortType.h"
#include "engine/ports/Link.h"
#include "engine/ports/SummaryAddress.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/core/IpNetwork.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/acl/ExtStatements.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/ppp/Authentication.h"
#include "engine/protocols/ppp/PppProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"

#include <algorithm>
#include <typeinfo>
#include <string>
#include <unordered_set>
#include <vector>

namespace CommandSet {
namespace {

using CLines = std::vector<std::string>;

// The last VLAN number looked at for a spanning-tree priority, itself included.
constexpr int kHighestVlan = 4095;
// A RIP distance equal to this is left out of the text.
constexpr int kDefaultRipDistance = 120;

// With encryption on, a clear password is stored encoded before it is written.
void encodeIfClear(bool encryption, std::string& password, int& type)
{
    // Type 0 is a clear password and type 7 an encoded one. A password that is already encoded is
    // not encoded again, and when encoding fails both arguments stay as they were, which lets
    // callers see by comparison whether anything must be stored back.
    std::string encoded;
    if (encryption && type == 0 && encodeType7Password(password, encoded)) {
        password = encoded;
        type = 7;
    }
}

// The version comes from the running image's command set if that is a CQelCommandSet; a missing
// image or another kind of set falls back to the router's current set. With no set at all the text
// is empty and the line reads "version " alone.
std::string versionText(Device::CRouter& router)
{
    const CCommandSet* set = router.getCurrentImage() ? router.getCurrentImage()->getCommandSet() : nullptr;
    if (!dynamic_cast<const CQelCommandSet*>(set))
        set = router.getCurrentCommandSet();
    return set ? set->getVersion() : std::string();
}

// Takes the router as non-const because clear enable and user passwords are replaced in the router
// itself once encryption has encoded them. The written text and the stored state therefore agree
// afterwards.
void writeHead(Device::CRouter& router, CLines& out)
{
    const bool encryption = router.isPasswordEncryption();
    out.push_back("!");
    out.push_back("version " + versionText(router));
    out.push_back(encryption ? "service password-encryption" : "no service password-encryption");
    out.push_back("!");
    out.push_back("hostname " + quoteIfSpaced(router.getHostName()));
    out.push_back("!");
    for (int i = 0; i < router.getBootSystemCount(); ++i)
        out.push_back("boot system flash " + router.getBootSystemAt(static_cast<unsigned>(i)));
    out.push_back("!");
    if (!router.getEnableSecret().empty())
        out.push_back("enable secret 5 " + router.getEnableSecret());
    if (!router.getEnablePassword().empty()) {
        std::string password = router.getEnablePassword();
        int type = router.getEnablePasswordType();
        encodeIfClear(encryption, password, type);
        // Storing back happens only after a real change, so an already encoded password, or any
        // password while encryption is off, is not set again.
        if (password != router.getEnablePassword())
            router.setEnablePassword(password, type);
        out.push_back((type == 7 ? "enable password 7 " : "enable password ") + password);
    }
    // A separator is added only if a secret or password line came after the last one. With
    // neither, the list still ends in the "!" pushed above and a second one is avoided.
    if (out.back() != "!")
        out.push_back("!");
    if (!router.getTimeZoneName().empty()) {
        std::string zone = "clock timezone " + router.getTimeZoneName() + " "
            + std::to_string(router.getTimeZoneHours());
        // The minutes are an optional last operand: an offset of 5 hours and 30 minutes ends in "5
        // 30", one of 5 hours and 0 minutes in "5".
        if (router.getTimeZoneMinutes() != 0)
            zone += " " + std::to_string(router.getTimeZoneMinutes());
        out.push_back(zone);
        out.push_back("!");
    }
    for (int i = 0; i < router.getUserCount(); ++i) {
        const std::string name = router.getUserNameAt(i);
        std::string password = router.getRawUserPassword(name);
        int type = router.getUserPasswordType(name);
        encodeIfClear(encryption, password, type);
        // Here the type shows the change: it goes from 0 to 7 exactly when the encoding succeeded.
        if (type != router.getUserPasswordType(name))
            router.setUserPassword(name, password, type);
        out.push_back("username " + quoteIfSpaced(name) + (type == 7 ? " password 7 " : " password 0 ") + password);
    }
    if (router.getUserCount() > 0)
        out.push_back("!");
}

// A name server that a port's DHCP lease brought is the lease's, not the configuration's.
bool learnedByDhcp(const Device::CRouter& router, const CIpAddress& server)
{
    // Compares the address with the lease data of the router's Ethernet ports and stops at the
    // first match. Without a DHCP client no server can have been learned, so the answer is false
    // and the server is written.
    const auto* client = dynamic_cast<const Dhcp::CDhcpClientProcess*>(router.getDhcpClientProcess());
    if (!client)
        return false;
    for (int i = 0; i < router.getPortCount(); ++i) {
        Port::CPort* port = router.getPortAt(i);
        if (!port->isEthernet())
            continue;
        const Dhcp::CDhcpPortData* data = client->getPortData(port);
        if (data && data->dnsServer == server)
            return true;
    }
    return false;
}

void writeNameService(const Device::CRouter& router, CLines& out)
{
    const auto* dns = dynamic_cast<const Dns::CDnsClient*>(router.getDnsClient());
    if (dns) {
        // An address learned from a lease counts as no server here. With look-up off, the "no"
        // line then goes out at once, before the hosts, since no "ip name-server" line will follow
        // to turn it on again.
        const bool server = dns->getServerAddress().isValid() && !learnedByDhcp(router, dns->getServerAddress());
        // "ip name-server" turns look-up on as it is read back, so look-up off follows it when both are written.
        const bool lookupOff = !dns->isDomainLookupEnabled();
        if (lookupOff && !server)
            out.push_back("no ip domain-lookup");
        for (int i = 0; i < dns->getHostCount(); ++i) {
            const Dns::CDnsHostEntry entry = dns->getHostAt(i);
            std::string text = "ip host " + entry.name + " ";
            // A host may have several addresses. Each is followed by a blank, so the finished line
            // ends in one.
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
    if (const auto* stp = dynamic_cast<const Stp::CStpMainProcess*>(router.getStpProcess())) {
        // A negative priority means there is nothing to write for that VLAN, while 0 is a real
        // value and gives a line. The whole range is tried because the process is asked by VLAN
        // number.
        for (int vlan = 1; vlan <= kHighestVlan; ++vlan) {
            const int priority = stp->getVlanPriority(vlan);
            if (priority >= 0)
                out.push_back("spanning-tree vlan " + std::to_string(vlan) + " priority " + std::to_string(priority));
        }
    }
    out.push_back("!");
}

// Collects the trunk's ranges and leaves their spelling to the shared helper. The caller relies on
// two results: empty text for no VLAN at all, and "1-1005" for the range it leaves unwritten.
std::string allowedVlanText(const Port::CSwitchPort& port)
{
    CPairList ranges;
    for (int i = 0; i < port.getTrunkVlanRangeCount(); ++i)
        ranges.push_back(port.getTrunkVlanRangeAt(i));
    return vectorOfPairsToString(ranges);
}

// Decides whether a clock rate belongs to this end. A port with no link counts as the DCE end, so
// its configured rate is not lost from the text; on a serial link only the port the link names as
// DCE qualifies, and any other link gives false.
bool isDceEnd(const Port::CPort& port)
{
    const auto* serial = dynamic_cast<const Link::CSerial*>(port.getLink());
    return !port.getLink() || (serial && serial->getDcePort() == &port);
}

void writeDuplexAndSpeed(const Port::CPort& port, bool routerPort, CLines& out)
{
    if (!port.isCopperEthernet())
        return;
    // The bandwidth is divided by 1000 for the command, so 100000 gives " speed 100".
    const std::string speed = " speed " + std::to_string(port.getBandwidth() / 1000);
    const std::string duplex = port.isFullDuplex() ? " duplex full" : " duplex half";
    // A router port gets both lines whatever its settings, with "auto" where that value is
    // negotiated. A switch port, handled below, gets a line only for a fixed value, so a fully
    // negotiating one adds nothing.
    if (routerPort) {
        out.push_back(port.isAutoNegotiateDuplex() ? " duplex auto" : duplex);
        out.push_back(port.isAutoNegotiateBandwidth() ? " speed auto" : speed);
        return;
    }
    if (!port.isAutoNegotiate() || !port.isAutoNegotiateDuplex())
        out.push_back(duplex);
    if (!port.isAutoNegotiate() || !port.isAutoNegotiateBandwidth())
        out.push_back(speed);
}

// The OSPF and EIGRP interface settings, from the EIGRP hello intervals to the OSPF priority.
void writeRoutingSettings(const Port::CRouterPort& port, CLines& out)
{
    // Intervals are held per autonomous system. One of 10000 milliseconds for system 20 gives " ip
    // hello-interval eigrp 20 10", unless 10000 is the port's default, which is skipped.
    for (int i = 0; i < port.getEigrpHelloIntervalCount(); ++i) {
        const auto [as, interval] = port.getEntryAs2helloIntAt(i);
        // Kept in milliseconds, typed in seconds.
        if (interval != port.getDefaultEigrpHelloInterval())
            out.push_back(" ip hello-interval eigrp " + std::to_string(as) + " " + std::to_string(interval / 1000));
    }
    if (!port.getSplitHorizon())
        out.push_back(" no ip split-horizon");
    // The index is the port's authentication type. The range test below guards the array, and a
    // type outside 0 to 2 gives no line; "null" is thus an explicit setting, different from having
    // none.
    static const char* const kAuthentication[]
        = { " ip ospf authentication null", " ip ospf authentication", " ip ospf authentication message-digest" };
    if (port.getOspfAuthenticationType() >= 0 && port.getOspfAuthenticationType() <= 2)
        out.push_back(kAuthentication[port.getOspfAuthenticationType()]);
    if (!port.getOspfAuthenticationKey().empty())
        out.push_back(" ip ospf authentication-key " + port.getOspfAuthenticationKey());
    // Keys are walked by position to learn the ID, and the key text is then fetched by that ID.
    for (int i = 0; i < port.getOspfMessageDigestKeyCount(); ++i) {
        const std::uint16_t id = port.getOspfMessageDigestKeyIdAt(i);
        out.push_back(" ip ospf message-digest-key " + std::to_string(id) + " md5 " + port.getOspfMessageDigestKey(id));
    }
    // Cost, both intervals and priority are compared with what the port reports as its own
    // defaults, so a value typed equal to the default is not written.
    if (port.getOspfCost() != port.getDefaultOspfCost())
        out.push_back(" ip ospf cost " + std::to_string(port.getOspfCost()));
    if (port.getOspfHelloInterval() != port.getDefaultOspfHelloInterval())
        out.push_back(" ip ospf hello-interval " + std::to_string(port.getOspfHelloInterval()));
    if (port.getOspfDeadInterval() != port.getDefaultOspfDeadInterval())
        out.push_back(" ip ospf dead-interval " + std::to_string(port.getOspfDeadInterval()));
    if (port.getOspfPriority() != port.getDefaultOspfPriority())
        out.push_back(" ip ospf priority " + std::to_string(port.getOspfPriority()));
}

// Empty text means the default and no line, which the caller handles through pushIfAny. Other
// values are divided by 1000, so 60000 gives " arp timeout 60".
std::string arpTimeoutLine(const Port::CHostPort& port)
{
    if (port.getArpTimeout() == Port::CHostPort::kDefaultArpTimeout)
        return std::string();
    return " arp timeout " + std::to_string(port.getArpTimeout() / 1000);
}

// The delay, the access groups, the NAT side and the EIGRP summaries.
void writeServiceSettings(const Port::CRouterPort& port, CLines& out)
{
    if (!port.getInboundAccessList().empty())
        out.push_back(" ip access-group " + port.getInboundAccessList() + " in");
    if (!port.getOutboundAccessList().empty())
        out.push_back(" ip access-group " + port.getOutboundAccessList() + " out");
    // The side has its own value for "none"; whatever is neither that nor inside is written as
    // outside.
    if (port.getNatSide() == Port::CRouterPort::eNatInside)
        out.push_back(" ip nat inside");
    else if (port.getNatSide() != Port::CRouterPort::eNatNone)
        out.push_back(" ip nat outside");
    // Summaries are grouped by autonomous system: the outer loop finds the system numbers and the
    // inner one the addresses under each. The distance is written in every case, even when it is a
    // default.
    for (int i = 0; i < port.getEigrpSummaryAsCount(); ++i) {
        const std::uint16_t as = port.getEigrpSummaryAsAt(i);
        for (int j = 0; j < port.getEigrpSummaryAddressCount(as); ++j) {
            const Eigrp::CSummaryAddress* summary = port.getEigrpSummaryAddressAt(as, j);
            out.push_back(" ip summary-address eigrp " + std::to_string(as) + " " + summary->getNetwork().toString()
                + " " + summary->getMask().toString() + " " + std::to_string(summary->getDistance()));
        }
    }
}

// The stored delay is ten times the typed number, so 20000 gives " delay 2000". The default gives
// empty text and no line.
std::string delayLine(const Port::CRouterPort& port)
{
    if (port.getDelay() == port.getDefaultDelay())
        return std::string();
    return " delay " + std::to_string(port.getDelay() / 10);
}

// Writes the frame relay or the PPP settings, whichever process the port carries. Any other
// encapsulation gives no line at all, so a new one needs its own branch here.
void writeSerialEncapsulation(const Port::CPort& port, CLines& out)
{
    const bool subInterface = dynamic_cast<const Port::CFRSubInterface*>(&port) != nullptr;
    if (const auto* frameRelay = dynamic_cast<const FrameRelay::CFrameRelayProcess*>(port.getEncapsulationProcess())) {
        // The table's methods take a non-const port to tell whose entries are meant. The cast
        // serves only as that argument; nothing is changed through it here.
        auto* self = const_cast<Port::CPort*>(&port);
        // The encapsulation and, further down, the LMI type are written for the main interface
        // alone. A sub-interface lists just its own maps and DLCIs.
        if (!subInterface)
            out.push_back(frameRelay->getEncapsulation() == FrameRelay::CDlciMapEntry::eIetf
                    ? " encapsulation frame-relay ietf"
                    : " encapsulation frame-relay");
        if (const FrameRelay::CDlciTable* table = frameRelay->getTable()) {
            for (int i = 0; i < table->getMapEntryCount(self); ++i) {
                const FrameRelay::CDlciMapEntry* entry = table->getMapEntryAt(i, self);
                // Dynamic map entries are left out, since they are not typed configuration.
                if (entry && !entry->isDynamic())
                    out.push_back(" frame-relay map ip " + entry->getOptionsText());
            }
            for (int i = 0; i < table->getPvcCount(self); ++i) {
                // A DLCI of 0 is treated as no circuit and skipped.
                if (const std::uint16_t dlci = table->getPvcAt(i, self); dlci != 0)
                    out.push_back(" frame-relay interface-dlci " + std::to_string(dlci));
            }
        }
        // LMI type 1 gives no line, 0 is ansi, and every other value is written as q933a.
        if (!subInterface && frameRelay->getLmiType() != 1)
            out.push_back(frameRelay->getLmiType() == 0 ? " frame-relay lmi-type ansi" : " frame-relay lmi-type q933a");
        return;
    }
    if (const auto* ppp = dynamic_cast<const Ppp::CPppProcess*>(port.getEncapsulationProcess())) {
        out.push_back(" encapsulation ppp");
        // Indexed by the authentication value. Entry 0 is null and stands for no authentication,
        // so the lower bound of the test below must stay at 1. Values 3 and 4 name the same two
        // methods in opposite orders.
        static const char* const kAuthentication[] = { nullptr, " ppp authentication chap",
            " ppp authentication pap", " ppp authentication pap chap", " ppp authentication chap pap" };
        if (ppp->getAuthentication() >= 1 && ppp->getAuthentication() <= 4)
            out.push_back(kAuthentication[ppp->getAuthentication()]);
        if (const Ppp::CPAPProcess* pap = ppp->getPap(); pap && !pap->getSentUsername().empty()) {
            // A name with a blank came typed in double quotes and reads back only so.
            const std::string& name = pap->getSentUsername();
            const std::string word = name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
            out.push_back(" ppp pap sent-username " + word + " password 0 " + pap->getSentPassword());
        }
    }
}

// Lets the one-line helpers answer with empty text when a setting has its default.
void pushIfAny(const std::string& line, CLines& out)
{
    if (!line.empty())
        out.push_back(line);
}

std::string headLine(const Port::CPort& port)
{
    const auto* frameRelay = dynamic_cast<const Port::CFRSubInterface*>(&port);
    if (frameRelay && dynamic_cast<const FrameRelay::CFrameRelayProcess*>(port.getEncapsulationProcess())) {
        if (frameRelay->getSubInterfaceType() == Port::CFRSubInterface::eMultipoint)
            return "interface " + port.getName() + " multipoint";
        if (frameRelay->getSubInterfaceType() == Port::CFRSubInterface::ePointToPoint)
            return "interface " + port.getName() + " point-to-point";
    }
    return "interface " + port.getName();
}

// Only an address that differs from the given reference is written, in lower case. A physical port
// is compared with its burned-in address, a VLAN interface with the router's base address.
std::string macAddressLine(const CMacAddress& current, const CMacAddress& burnedIn)
{
    return current == burnedIn ? std::string() : " mac-address " + toLower(current.toString());
}

// Writes one physical port or sub-interface, from its "interface" line to the closing "!". The
// port is tested for being a router port and a switch port, and each block runs only for its kind;
// a port that is neither still gets its name, description, MAC address and shutdown state.
void writePortSection(const Port::CPort& port, CLines& out)
{
    const auto* routerPort = dynamic_cast<const Port::CRouterPort*>(&port);
    const auto* switchPort = dynamic_cast<const Port::CSwitchPort*>(&port);
    out.push_back(headLine(port));
    if (!port.getDescription().isEmpty())
        out.push_back(" description " + port.getDescription().toStdString());
    pushIfAny(macAddressLine(port.getMacAddress(), port.getBurnedInAddress()), out);
    if (routerPort && routerPort->getMetricBandwidth() != routerPort->getDefaultBandwidth())
        out.push_back(" bandwidth " + std::to_string(routerPort->getMetricBandwidth()));
    if (switchPort) {
        if (switchPort->getAccessVlan() != 1)
            out.push_back(" switchport access vlan " + std::to_string(switchPort->getAccessVlan()));
        if (switchPort->getNativeVlan() != 1)
            out.push_back(" switchport trunk native vlan " + std::to_string(switchPort->getNativeVlan()));
        const std::string allowed = allowedVlanText(*switchPort);
        // An empty list must be spelled "none". Leaving the line out would read as the default,
        // which is the unwritten "1-1005".
        if (allowed.empty())
            out.push_back(" switchport trunk allowed vlan none");
        else if (allowed != "1-1005")
            out.push_back(" switchport trunk allowed vlan " + allowed);
        if (!switchPort->isAccessMode())
            out.push_back(" switchport mode trunk");
    }
    if (const auto* sub = dynamic_cast<const Port::CSubInterface*>(&port)) {
        // The tag comes before the address line written below. A sub-interface whose encapsulation
        // is not 802.1Q gets no line from this block.
        if (const auto* tagging = dynamic_cast<const Ethernet::CDot1QEncap*>(port.getEncapsulationProcess())) {
            std::string line = " encapsulation dot1Q " + std::to_string(tagging->getVlan());
            const Port::CRouterPort* parent = sub->getParentPort();
            const auto* dispatcher = dynamic_cast<const Ethernet::CDot1QSubIntDispatcher*>(
                parent ? parent->getSubInterfaceDispatcher() : nullptr);
            // The native VLAN is kept by the parent port's dispatcher, not by the tagging itself,
            // so the two numbers are compared. Without a parent or a dispatcher of this type the
            // word is left out.
            if (dispatcher && dispatcher->getNativeVlan() == tagging->getVlan())
                line += " native";
            out.push_back(line);
        }
    }
    if (routerPort) {
        out.push_back(interfaceAddressLine(*routerPort));
        writeRoutingSettings(*routerPort, out);
        if (port.isEthernet())
            pushIfAny(arpTimeoutLine(*routerPort), out);
        pushIfAny(delayLine(*routerPort), out);
        if (port.isSerial() || port.getType() == Port::eModem)
            writeSerialEncapsulation(port, out);
        // A port without a keepalive process is passed over, so the "no" line appears only where
        // keepalive exists and is off.
        if (port.getKeepAliveProcess() && !port.getKeepAliveProcess()->isKeepAliveEnabled())
            out.push_back(" no keepalive");
        writeServiceSettings(*routerPort, out);
    }
    if (routerPort || switchPort)
        writeDuplexAndSpeed(port, routerPort != nullptr, out);
    if ((routerPort && !routerPort->isLnqEnabled()) || (switchPort && !switchPort->isLnqEnabled()))
        out.push_back(" no lnq enable");
    // The rate needs a router port of serial type with a nonzero rate at the DCE end; the other
    // end of the cable does not write one.
    if (routerPort && port.isSerial() && port.getClockRate() != 0 && isDceEnd(port))
        out.push_back(" clock rate " + std::to_string(port.getClockRate()));
    if (!port.getPower())
        out.push_back(" shutdown");
    out.push_back("!");
}

// A VLAN interface is virtual, so this shorter form of writePortSection has no encapsulation,
// keepalive, duplex, speed or clock rate. A routing or service setting added to the shared helpers
// shows up in both.
void writeVlanInterfaceSection(const Device::CRouter& router, const Port::CVlanInterface& port, CLines& out)
{
    out.push_back("interface " + port.getName());
    if (!port.getDescription().isEmpty())
        out.push_back(" description " + port.getDescription().toStdString());
    pushIfAny(macAddressLine(port.getMacAddress(), router.getBaseMacAddress()), out);
    if (port.getMetricBandwidth() != port.getDefaultBandwidth())
        out.push_back(" bandwidth " + std::to_string(port.getMetricBandwidth()));
    out.push_back(interfaceAddressLine(port));
    writeRoutingSettings(port, out);
    pushIfAny(arpTimeoutLine(port), out);
    pushIfAny(delayLine(port), out);
    writeServiceSettings(port, out);
    if (!port.getPower())
        out.push_back(" shutdown");
    out.push_back("!");
}

void writeInterfaces(const Device::CRouter& router, CLines& out)
{
    // Guards against writing a port twice should the ordered list name it more than once. The
    // insertion is the last test of the condition, so null and VLAN entries are not recorded.
    std::unordered_set<const Port::CPort*> written;
    for (int i = 0; i < router.getOrderedPortCount(); ++i) {
        Port::CPort* port = router.getOrderedPortAt(i);
        if (port && !dynamic_cast<Port::CVlanInterface*>(port) && written.insert(port).second)
            writePortSection(*port, out);
    }
    // VLAN interfaces were skipped above and are taken from the VLAN manager, which places them
    // after all the other ports.
    if (const auto* vlans = dynamic_cast<const Switching::CVlanManager*>(router.getVlanManager())) {
        for (int i = 0; i < vlans->getVlanInterfaceCount(); ++i)
            if (const Port::CVlanInterface* port = vlans->getVlanInterfaceAt(i))
                writeVlanInterfaceSection(router, *port, out);
    }
}

// The passive-interface lines of a routing process: the exceptions to its default, over the router ports.
template <class IsPassive>
void writePassiveInterfaces(const Device::CRouter& router, bool passiveDefault, IsPassive isPassive, CLines& out)
{
    // The default must come first: read back, it applies to every router port and would overwrite
    // exceptions that stood before it.
    if (passiveDefault)
        out.push_back(" passive-interface default");
    for (int i = 0; i < router.getPortCount(); ++i) {
        const auto* port = dynamic_cast<const Port::CRouterPort*>(router.getPortAt(i));
        if (!port)
            continue;
        // Only ports that differ from the default get a line. With a passive default, an active
        // FastEthernet0/1 gives " no passive-interface FastEthernet0/1", while a passive one adds
        // nothing.
        const bool passive = isPassive(*port);
        if (passiveDefault && !passive)
            out.push_back(" no passive-interface " + port->getName());
        else if (!passiveDefault && passive)
            out.push_back(" passive-interface " + port->getName());
    }
}

void writeEigrp(const Device::CRouter& router, CLines& out)
{
    // A router without an EIGRP main process yields null, and the loop condition then ends the
    // loop before its first pass. The OSPF writer does the same.
    const auto* main = dynamic_cast<const Eigrp::CEigrpMainProcess*>(router.getEigrpMainProcess());
    for (int i = 0; main && i < main->getProcessCount(); ++i) {
        const Eigrp::CEigrpProcess* eigrp = main->getProcessAt(i);
        const auto as = static_cast<std::int32_t>(eigrp->getAsNumber());
        out.push_back("router eigrp " + std::to_string(eigrp->getAsNumber()));
        if (eigrp->getVariance() != 1)
            out.push_back(" variance " + std::to_string(eigrp->getVariance()));
        writePassiveInterfaces(router, eigrp->getPassiveDefault(),
            [as](const Port::CRouterPort& port) { return port.isEigrpPassive(as); }, out);
        for (int j = 0; j < eigrp->getNetworkCount(); ++j) {
            const CIpNetwork network = eigrp->getNetworkAt(j);
            std::string line = " network " + network.getAddress().toString();
            // The mask of the statement is a wildcard; a classful one is not written.
            if (~network.getMask() != network.getAddress().getClassfulMask())
                line += " " + network.getMask().toString();
            out.push_back(line);
        }
        // The five K values are written together as soon as they are not the defaults. The leading
        // 0 is the type-of-service operand of the command and is fixed.
        if (!eigrp->hasDefaultMetricWeights())
            out.push_back(" metric weights 0 " + std::to_string(eigrp->getK1()) + " " + std::to_string(eigrp->getK2())
                + " " + std::to_string(eigrp->getK3()) + " " + std::to_string(eigrp->getK4()) + " "
                + std::to_string(eigrp->getK5()));
        // Both states are spelled out, unlike RIP, which writes only the "no" form.
        out.push_back(eigrp->getAutoSummary() ? " auto-summary" : " no auto-summary");
        out.push_back("!");
    }
}

// An area ID in the form it was typed: one decimal number or dotted.
std::string areaText(const CIpAddress& area)
{
    return area.isDecimalForm() ? std::to_string(area.toInt()) : area.toString();
}

void writeOspf(const Device::CRouter& router, CLines& out)
{
    const auto* main = dynamic_cast<const Ospf::COspfMainProcess*>(router.getOspfMainProcess());
    for (int i = 0; main && i < main->getProcessCount(); ++i) {
        const Ospf::COspfProcess* ospf = main->getProcessAt(i);
        const auto id = static_cast<std::int32_t>(ospf->getProcessId());
        out.push_back("router ospf " + std::to_string(ospf->getProcessId()));
        static const char* const kLogging[] = { " no log-adjacency-changes", " log-adjacency-changes",
            " log-adjacency-changes detail" };
        // The value selects the text, and one above 2 falls back to entry 0 so the array is not
        // overrun. Some line about logging is therefore written for every process.
        out.push_back(kLogging[ospf->getLogAdjacencyChanges() <= 2 ? ospf->getLogAdjacencyChanges() : 0]);
        for (int j = 0; j < ospf->getAreaCount(); ++j) {
            // Kind 1 is plain authentication and kind 2 message digest. An area of another kind
            // gives no line here, though its network statements still name it below.
            const auto [area, kind] = ospf->getAreaSettingsAt(j);
            if (kind == 1)
                out.push_back(" area " + areaText(area) + " authentication");
            else if (kind == 2)
                out.push_back(" area " + areaText(area) + " authentication message-digest");
        }
        writePassiveInterfaces(router, ospf->isPassiveInterfaceDefault(),
            [id](const Port::CRouterPort& port) { return port.isOspfPassive(id); }, out);
        for (int j = 0; j < ospf->getNetworkStatementCount(); ++j) {
            const Ospf::COspfNetworkStatement statement = ospf->getNetworkStatementAt(j);
            out.push_back(" network " + statement.network.getAddress().toString() + " "
                + statement.network.getMask().toString() + " area "
                + (statement.network.getAddress().isDecimalForm() ? std::to_string(statement.areaId.toInt())
                                                                  : statement.areaId.toString()));
        }
        // 1 is the plain form and 2 adds "always"; any other value writes nothing.
        if (ospf->getDefaultInformationOriginate() == 1)
            out.push_back(" default-information originate");
        else if (ospf->getDefaultInformationOriginate() == 2)
            out.push_back(" default-information originate always");
        out.push_back("!");
    }
}

void writeRip(const Device::CRouter& router, CLines& out)
{
    const auto* rip = dynamic_cast<const Rip::CRipProcess*>(router.getRipProcess());
    // A process that exists but does not run writes nothing, not even a separator, because "router
    // rip" read back would start it.
    if (!rip || !rip->isRunning())
        return;
    out.push_back("router rip");
    // Any value other than 1 or 2 means no version was fixed, and the line is left out.
    if (rip->getVersion() == 1 || rip->getVersion() == 2)
        out.push_back(" version " + std::to_string(rip->getVersion()));
    // The timers are kept in milliseconds and typed in seconds, in the order update, invalid,
    // holddown, flush. 30000, 180000, 180000 and 240000 give " timers basic 30 180 180 240".
    if (rip->isTimersBasicSet())
        out.push_back(" timers basic " + std::to_string(rip->getUpdateInterval() / 1000) + " "
            + std::to_string(rip->getInvalidInterval() / 1000) + " " + std::to_string(rip->getHolddownInterval() / 1000)
            + " " + std::to_string(rip->getFlushInterval() / 1000));
    writePassiveInterfaces(router, rip->isPassiveInterfaceDefault(),
        [](const Port::CRouterPort& port) { return port.isRipPassive(); }, out);
    for (int i = 0; i < rip->getNetworkCount(); ++i)
        out.push_back(" network " + rip->getNetworkAt(i).toString());
    if (rip->isDefaultInformationOriginate())
        out.push_back(" default-information originate");
    if (rip->getAdminDistance() != kDefaultRipDistance)
        out.push_back(" distance " + std::to_string(rip->getAdminDistance()));
    if (!rip->isAutoSummary())
        out.push_back(" no auto-summary");
    out.push_back("!");
}

void writeNat(const Device::CRouter& router, CLines& out)
{
    const auto* nat = dynamic_cast<const Nat::CNatProcess*>(router.getNatProcess());
    if (!nat)
        return;
    // Pools are written before the rules, which refer to them by name, so a pool is already there
    // when its rule is read back.
    for (int i = 0; i < nat->getPoolCount(); ++i) {
        const Nat::CNatPool* pool = nat->getPoolAt(i);
        out.push_back("ip nat pool " + quotedConfigName(pool->getName()) + " " + pool->getStartAddress().toString() + " "
            + pool->getEndAddress().toString() + " netmask " + pool->getNetmask().toString());
    }
    for (int i = 0; i < nat->getRuleCount(); ++i) {
        const Nat::CNatList* rule = nat->getRuleAt(i);
        std::string text = "ip nat inside source list " + quotedConfigName(rule->getAccessListName());
        // A rule translates to a pool or to an interface's address, told apart by its class. The
        // pool name may need quotes; the interface name is written as it is.
        if (const auto* onPool = dynamic_cast<const Nat::CNatListPool*>(rule))
            text += " pool " + quotedConfigName(onPool->getPoolName());
        else if (const auto* onInterface = dynamic_cast<const Nat::CNatListInterface*>(rule))
            text += " interface " + onInterface->getInterfaceName();
        out.push_back(text + (rule->isOverload() ? " overload" : ""));
    }
    for (int i = 0; i < nat->getStaticEntryCount(); ++i)
        out.push_back("ip nat inside source static " + nat->getStaticEntryAt(i)->toString());
}

} // namespace

// Quotes the name only if it holds a blank, so "branch pool" stays one word when read back. It
// stands outside the unnamed namespaces because other source files can call it too, and the NAT
// writer above uses it through its declaration.
std::string quotedConfigName(const std::string& name)
{
    return name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
}

namespace {

// Empty text is not a number, which the separate test ensures: all_of alone would be true for it.
bool isNumberText(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void writeAccessLists(const Device::CRouter& router, CLines& out)
{
    const auto* acl = dynamic_cast<const Acl::CAclProcess*>(router.getAclProcess());
    for (int i = 0; acl && i < acl->getAccessListCount(); ++i) {
        const Acl::CAccessList* list = acl->getAccessListAt(i);
        // The numbered "ip" entry takes no ICMP message: a list holding one is written in its named form.
        bool numbered = isNumberText(list->getName());
        // The search ends at the first statement that rules the numbered form out, so a list with
        // a name such as "101" may still be written under "ip access-list extended 101".
        for (int j = 0; numbered && j < list->getStatementCount(); ++j) {
            const Acl::CAclStatement* statement = list->getStatementAt(j);
            // The type is compared exactly, so statements of classes derived from CExtIpStatement
            // do not count as the plain "ip" entry. The match is also what makes the static_cast
            // below valid.
            numbered = typeid(*statement) != typeid(Acl::CExtIpStatement)
                || static_cast<const Acl::CExtIpStatement*>(statement)->getIcmpSelector().empty();
        }
        // The named form has one header with its entries indented under it. The numbered form has
        // no header and repeats "access-list" and the number on every entry.
        if (!numbered)
            out.push_back(std::string("ip access-list ") + (list->isExtended() ? "extended " : "standard ")
                + quotedConfigName(list->getName()));
        // Remarks stand among the statements where they were typed.
        for (int j = 0; j < list->getEntryCount(); ++j) {
            const std::string text = list->getEntryTextAt(j);
            out.push_back(numbered ? "access-list " + list->getName() + " " + text : " " + text);
        }
    }
}

void writeRoutingAndServices(const Device::CRouter& router, CLines& out)
{
    writeEigrp(router, out);
    writeOspf(router, out);
    writeRip(router, out);
    writeNat(router, out);
    out.push_back("ip classless");
    if (const auto* routing = dynamic_cast<const Routing::CRoutingProcess*>(router.getRoutingProcess())) {
        if (const Routing::CDefaultNetworks* defaults = routing->getDefaultNetworks())
            for (const CIpAddress& network : defaults->getConfiguredNetworks())
                out.push_back("ip default-network " + network.toString());
        for (int i = 0; i < routing->getStaticRouteCount(); ++i) {
            const Routing::CStaticRoute* route = routing->getStaticRouteAt(i);
            // Routes that are not marked for the running configuration are installed but not
            // written.
            if (!route || !route->isInRunningConfig())
                continue;
            std::string text = "ip route " + route->getNetwork().toString() + " " + route->getSubnetMask().toString()
                + " ";
            // A next-hop address takes precedence over the outgoing port. With neither, the
            // operand is empty.
            text += route->hasNextHop() ? route->getNextHop().toString()
                                        : (route->getPort() ? route->getPort()->getName() : std::string());
            // This blank is added before the distance is looked at, so a route with the default
            // distance of 1 ends in a blank, while one with 5 ends in " 5".
            text += " ";
            if (route->getAdminDistance() != 1)
                text += std::to_string(route->getAdminDistance());
            out.push_back(text);
        }
    }
    out.push_back("!");
    writeAccessLists(router, out);
    if (const auto* server = dynamic_cast<const Dhcp::CDhcpServerProcess*>(router.getDhcpServerProcess())) {
        const CLines dhcp = dhcpServerConfigLines(*server);
        out.insert(out.end(), dhcp.begin(), dhcp.end());
    }
}

// Writes the settings of line con 0, leaving out serial values equal to 9600 baud, 8 data bits, no
// parity, 1 stop bit and no flow control. The line is non-const because its clear password may be
// replaced by the encoded one, as writeHead does for the router's.
void writeConsoleLine(bool encryption, CLine& line, CLines& out)
{
    out.push_back("line con 0");
    writeAccessLines(line, out);
    if (line.getHistorySize() != 10)
        out.push_back(" history size " + std::to_string(line.getHistorySize()));
    if (line.getSpeed() != 9600)
        out.push_back(" speed " + std::to_string(line.getSpeed()));
    if (line.getDataBits() != 8)
        out.push_back(" databits " + std::to_string(line.getDataBits()));
    if (!line.getPassword().empty()) {
        std::string password = line.getPassword();
        int type = line.getPasswordType();
        encodeIfClear(encryption, password, type);
        if (type != line.getPasswordType())
            line.setPassword(password, type);
        out.push_back((type == 7 ? " password 7 " : " password ") + password);
    }
    if (!line.isMotdBannerEnabled())
        out.push_back(" no motd-banner");
    // Mode 1 asks for the line's own password and mode 2 for a local user. Other modes write no
    // login line.
    if (line.getLoginMode() == 1)
        out.push_back(" login");
    else if (line.getLoginMode() == 2)
        out.push_back(" login local");
    // Indexed by the parity value. The null in the middle is no parity, the default, which the
    // test below skips along with values outside the array.
    static const char* const kParity[] = { "even", "mark", nullptr, "odd", "space" };
    if (line.getParity() >= 0 && line.getParity() <= 4 && kParity[line.getParity()])
        out.push_back(std::string(" parity ") + kParity[line.getParity()]);
    if (line.getStopBits() != "1")
        out.push_back(" stopbits " + line.getStopBits());
    // 1 is hardware and 0 is none; every other value is written as software.
    if (line.getFlowControl() == 1)
        out.push_back(" flowcontrol hardware");
    else if (line.getFlowControl() != 0)
        out.push_back(" flowcontrol software");
}

void writeTail(Device::CRouter& router, CLines& out)
{
    const auto* lnq = dynamic_cast<const Lnq::CLnqProcess*>(router.getLnq());
    // Only a process that exists and is stopped gives the "no" line; running counts as the
    // default.
    if (lnq && !lnq->isRunning()) {
        out.push_back("!");
        out.push_back("no lnq run");
    }
    out.push_back("!");
    // The stored banner already has the character 3 at both ends, where the reader looks for them.
    // An emptied banner has no delimiters: written, its reader would swallow every line after it.
    if (router.getBannerDelimiter() != ' ' && !router.getBannerMotd().empty())
        out.push_back("banner motd " + router.getBannerMotd());
    // If the console is not a CLine, its settings cannot be read and just the bare header is
    // written, so the section is still present.
    if (auto* console = dynamic_cast<CLine*>(router.getConsoleLine()))
        writeConsoleLine(router.isPasswordEncryption(), *console, out);
    else
        out.push_back("line con 0");
    const CLines vty = writeLineConfig(router);
    out.insert(out.end(), vty.begin(), vty.end());
    out.push_back("!");
    if (const auto* table = dynamic_cast<const Device::CStaticMacTable*>(router.getMacSwitcher())) {
        // Without a VLAN database the loop condition fails at once and no static address is
        // written.
        const auto* vlans = router.getVlanDatabase();
        for (int i = 0; vlans && i < table->getStaticMacCount(); ++i) {
            const Device::CStaticMacTable::CEntry entry = table->getStaticMacAt(i);
            // Entries whose port is missing or whose VLAN is not in the database are left out of
            // the text, but they stay in the table.
            if (!entry.port || !vlans->hasVlan(static_cast<std::int32_t>(entry.vlan)))
                continue;
            // The router's global mode takes the interface before the VLAN.
            out.push_back("mac-address-table static " + toLower(entry.address.toString()) + " interface "
                + entry.port->getName() + " vlan " + std::to_string(entry.vlan));
        }
    }
    out.push_back("!");
    out.push_back("end");
    // The empty last entry gives a line end after "end" when the lines are joined.
    out.push_back("");
}

} // namespace

// A device that is not a router gives an empty list. Otherwise the sections are written in the
// order of the calls, which is the order in which the text will be read back; calling this can
// also store encoded passwords in the router and its console line.
std::vector<std::string> writeRouterRunningConfig(Device::CTerminalLineDevice& device)
{
    auto* router = dynamic_cast<Device::CRouter*>(&device);
    if (!router)
        return {};
    CLines out;
    writeHead(*router, out);
    writeNameService(*router, out);
    writeInterfaces(*router, out);
    writeRoutingAndServices(*router, out);
    writeTail(*router, out);
    return out;
}

} // namespace CommandSet
