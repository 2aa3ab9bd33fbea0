#include "cli/switch/RouterSwitchModule.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/router/InterfaceModes.h"
#include "cli/router/RouterImages.h"
#include "cli/router/RoutingCommands.h"
#include "cli/sets/SharedHandlers.h"
#include "cli/switch/SwitchCommands.h"
#include "cli/switch/SwitchModes.h"
#include "engine/core/MacAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/Vlan.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace CommandSet {
namespace {

const char* const kKinds[] = { "Ethernet", "FastEthernet", "GigabitEthernet", "Serial" };
const char* const kEthernetKinds[] = { "Ethernet", "FastEthernet", "GigabitEthernet" };

// The node at the end of the path of exact keywords, or null when the tree has no such path.
CCommand* reach(CCommand& root, std::initializer_list<const char*> path)
{
    CCommand* node = &root;
    for (const char* keyword : path) {
        node = node->findChild(keyword);
        if (!node)
            return nullptr;
    }
    return node;
}

CCommand* add(CCommand* parent, const std::string& keyword, const std::string& help, Handler handler = {})
{
    CCommand* node = parent->addCommand(keyword, help);
    if (handler)
        node->setEnterHandler(std::move(handler));
    return node;
}

// Opens the slot nodes of the four kinds below the node.
void openKinds(CCommand* anchor, bool withDot = true)
{
    if (!anchor)
        return;
    for (const char* kind : kKinds) {
        CCommand* slot = reach(*anchor, { kind, "<0-9>" });
        if (!slot)
            continue;
        setSlotPortRanges(*slot);
        if (!withDot)
            (*slot)["<0-24>"].setAllowDot(false);
    }
}

void addVlanChoice(CCommand* anchor, const char* help, Handler handler)
{
    if (anchor)
        add(add(anchor, "Vlan", help), "<1-1005>", "Vlan interface number", std::move(handler));
}

// The show commands that user and enable mode share: the wider numbers, the switchport and trunk views,
// the VLAN interfaces, the VLAN table and VTP.
void extendShows(CCommand& root)
{
    CCommand* show = reach(root, { "show" });
    if (!show)
        return;
    openKinds(reach(*show, { "lnq", "interface" }));
    openKinds(reach(*show, { "controllers" }), false);
    if (CCommand* interfaces = reach(*show, { "interfaces" })) {
        for (const char* kind : kEthernetKinds) {
            if (CCommand* sub = reach(*interfaces, { kind, "<0-9>", "<0-24>", "<0-4294967295>" }))
                add(sub, "switchport", "Show interface switchport information", &showInterfacesInterfaceCallBack);
        }
        openKinds(interfaces);
        add(interfaces, "switchport", "Show interface switchport information", &showInterfacesSwitchportCallBack);
        add(interfaces, "trunk", "Show interface trunk information", &showInterfacesTrunkCallBack);
        addVlanChoice(interfaces, "Dravent Vlans", &showVlanInterface);
    }
    if (CCommand* ipInterface = reach(*show, { "ip", "interface" })) {
        openKinds(ipInterface);
        addVlanChoice(ipInterface, "Dravent Vlans", &showIpInterfaceVlanCallBack);
    }
    CCommand* vlans = add(show, "vlan-switch", "VTP VLAN status", &showVlanCallBack);
    add(vlans, "brief", "VTP all VLAN status in brief", &showVlanBriefCallBack);
    add(add(vlans, "id", "VTP VLAN status by VLAN id"), "<1-1005>", "ISL VLAN IDs 1-1005", &showVlanIdCallBack);
    add(add(vlans, "name", "VTP VLAN status by VLAN name"), "WORD", "A VTP VLAN name", &showVlanNameCallBack);
    CCommand* vtp = add(show, "vtp", "VTP information");
    add(vtp, "counters", "VTP statistics", &showVtpCountersCallBack);
    add(vtp, "status", "VTP domain status", &showVtpStatusCallBack);
}

// "[no] mac-address-table static H.H.H interface <port> vlan <n>" on a router's switch module.
void macAddressTableStaticInterfaceVlanCallBack(const CWords& words, CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    const auto at = std::find(words.begin(), words.end(), "interface");
    const auto vlanWord = std::find(words.begin(), words.end(), "vlan");
    if (!router || at == words.end() || at - words.begin() < 3 || vlanWord == words.end() || vlanWord + 1 == words.end())
        return;
    std::string name;
    for (auto it = at + 1; it != vlanWord; ++it)
        name += *it;
    if (name.size() > 2 && name.compare(name.size() - 2, 2, ".0") == 0)
        name.erase(name.size() - 2);
    auto* port = dynamic_cast<Port::CSwitchPort*>(router->getPort(name));
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    const std::optional<std::uint32_t> vlan = numberWord(*(vlanWord + 1));
    const std::string& address = *(at - 1);
    auto* switcher = dynamic_cast<Switching::CMacSwitcher*>(router->getMacSwitcher());
    if (!vlan || !switcher || !CMacAddress::isValid(address))
        return;
    const Switching::CVlanManager* vlans = lineVlanManager(line);
    if (!vlans || !vlans->getVlan(*vlan)) {
        line.println("%The Vlan does not exist");
        return;
    }
    const CMacAddress mac(address);
    if (isNoForm(words)) {
        if (!switcher->removeStaticEntry(Switching::CStaticMacEntry(mac, *vlan, port))) {
            line.println("MAC address could not be removed");
            line.println("Address not found");
            line.println("");
        }
        return;
    }
    switcher->addStaticEntry(new Switching::CStaticMacEntry(mac, *vlan, port));
}

void addMacTable(CCommand* anchor)
{
    CCommand* interface = add(add(add(anchor, "mac-address-table", "Configure the MAC address table"), "static",
                                  "Configure a static 802.1d static address"),
        "H.H.H", "48-bit hardware address");
    interface = add(interface, "interface", "Configure output interfaces");
    for (const char* kind : kEthernetKinds) {
        const std::string numberHelp = std::string(kind) + " interface number";
        CCommand* slot = interface->addCommandJoinable(kind, std::string(kind) + " IEEE 802.3")
                             ->addCommandSlotted("<0-9>", numberHelp);
        slot->addCommandDotted("<0-24>", numberHelp)
            ->addCommand("<0-4294967295>", numberHelp)
            ->addCommand("vlan", "vlan name")
            ->addCommand("<1-1005>", "vlan number")
            ->setEnterHandler(&macAddressTableStaticInterfaceVlanCallBack);
        setSlotPortRanges(*slot);
    }
}

void addSpanningTree(CCommand* anchor, bool withValue)
{
    CCommand* priority = add(add(add(anchor, "spanning-tree", "Spanning Tree Subsystem"), "vlan",
                                 "VLAN Switch Spanning Tree"),
        "<1-1005>", "Spanning tree VLAN id");
    priority = add(priority, "priority", "Set the bridge priority for the spanning tree");
    if (withValue)
        add(priority, "<0-61440>", "bridge priority in increments of 4096", &spanningTreeVlanPriorityCallBack);
    else
        priority->setEnterHandler(&noSpanningTreeVlanPriorityCallBack);
}

void addRouteThroughVlan(CCommand* mask, bool no)
{
    if (!mask)
        return;
    openKinds(mask);
    CCommand* number = mask->addCommandJoinable("Vlan", "Dravent Vlans")->addCommand("<1-1005>", "Vlan interface number");
    number->setEnterHandler(no ? Handler(&noIpRouteInterfaceCallBack) : Handler(&ipRouteInterfaceCallBack));
    add(number, "<1-255>", "Distance metric for this route",
        no ? Handler(&noIpRouteInterfaceDistanceCallBack) : Handler(&ipRouteInterfaceDistanceCallBack));
}

void extendPassiveInterface(CCommand& root, const Handler& handler)
{
    for (CCommand* passive : { reach(root, { "passive-interface" }), reach(root, { "no", "passive-interface" }) }) {
        if (!passive)
            continue;
        passive->addCommandJoinable("Vlan", "Vlan interface")
            ->addCommand("<1-1005>", "Vlan interface number")
            ->setEnterHandler(handler);
        openKinds(passive);
    }
}

CCommandMode* buildSwitchPortMode(CCommandSet* set, const char* name, std::initializer_list<const char*> speeds)
{
    auto* mode = new CCommandMode(name);
    mode->setCommandSet(set);
    mode->setPrompt("[[NAME]](config-if)#");
    mode->setKeyListener(new CCommandLineKeyListener);
    add(add(mode, "lnq", "Global LNQ configuration subcommands"), "enable", "Enable LNQ on interface",
        &switchLnqEnableCallBack);
    add(add(mode, "description", "Interface specific description"), "LINE",
        "Up to 240 characters describing this interface", &descriptionCallBack);
    CCommand* duplex = add(mode, "duplex", "Configure duplex operation.");
    add(duplex, "auto", "Enable AUTO duplex configuration", &duplexCallBack);
    add(duplex, "full", "Force full duplex operation", &duplexCallBack);
    add(duplex, "half", "Force half-duplex operation", &duplexCallBack);
    add(mode, "exit", "Exit from interface configuration mode", &extNaclExitCallBack);
    add(add(mode, "mac-address", "Manually set interface MAC address"), "H.H.H", "MAC address", &macAddressCallBack);

    CCommand* no = add(mode, "no", "Negate a command or set its defaults");
    add(no, "description", "Interface specific description", &descriptionCallBack);
    add(no, "duplex", "Configure duplex operation.", &duplexCallBack);
    add(add(no, "lnq", "Global LNQ configuration subcommands"), "enable", "Enable LNQ on interface",
        &switchNoLnqEnableCallBack);
    add(no, "mac-address", "Manually set interface MAC address", &macAddressCallBack);
    add(no, "shutdown", "Shutdown the selected interface", &shutdownCallBack);
    add(no, "speed", "Configure speed operation.", &speedCallBack);
    CCommand* noSwitchport = add(no, "switchport", "Set switching mode characteristics");
    add(add(noSwitchport, "access", "Set access mode characteristics of the interface"), "vlan",
        "Set VLAN when interface is in access mode", &noSwitchportAccessVlanCallBack);
    add(noSwitchport, "mode", "Set trunking mode of the interface", &noSwitchportModeCallBack);
    CCommand* noNative
        = add(noSwitchport, "native", "Set trunking native characteristics when interface is in trunking mode");
    add(noNative, "vlan", "Set native VLAN when interface is in trunking mode", &switchportNativeVlanCallBack);
    CCommand* noTrunk = add(noSwitchport, "trunk", "Set trunking characteristics of the interface");
    add(add(noTrunk, "allowed", "Set allowed VLAN characteristics when interface is in trunking mode"), "vlan",
        "Set allowed VLANs when interface is in trunking mode", &switchportTrunkAllowedVlanAllCallBack);
    noTrunk->addChild(noNative);

    add(mode, "shutdown", "Shutdown the selected interface", &shutdownCallBack);
    CCommand* speed = add(mode, "speed", "Configure speed operation.");
    for (const char* value : speeds)
        add(speed, value, std::string("Force ") + value + " Mbps operation", &speedCallBack);
    add(speed, "auto", "Enable AUTO speed configuration", &speedCallBack);

    CCommand* switchport = add(mode, "switchport", "Set switching mode characteristics");
    add(add(add(switchport, "access", "Set access mode characteristics of the interface"), "vlan",
            "Set VLAN when interface is in access mode"),
        "<1-1005>", "VLAN ID of the VLAN when this port is in access mode", &switchportAccessVlanCallBack);
    CCommand* modes = add(switchport, "mode", "Set trunking mode of the interface");
    add(modes, "access", "Set trunking mode to ACCESS unconditionally", &switchportModeAccessCallBack);
    add(modes, "trunk", "Set trunking mode to TRUNK unconditionally", &switchportModeTrunkCallBack);
    CCommand* native
        = add(switchport, "native", "Set trunking native characteristics when interface is in trunking mode");
    add(add(native, "vlan", "Set native VLAN when interface is in trunking mode"), "<1-1005>",
        "VLAN ID of the native VLAN when this port is in trunking mode", &switchportNativeVlanCallBack);
    CCommand* trunk = add(switchport, "trunk", "Set trunking characteristics of the interface");
    CCommand* allowed = add(add(trunk, "allowed", "Set allowed VLAN characteristics when interface is in trunking mode"),
        "vlan", "Set allowed VLANs when interface is in trunking mode");
    const char allowedHelp[] = "VLAN ID of a allowed VLAN when this port is in trunking mode";
    add(allowed, "WORD", "VLAN IDs of the allowed VLANs when this port is in trunking mode",
        &switchportTrunkAllowedVlanCallBack);
    add(add(allowed, "add", "add VLANs to the current list"), "<1-1005>", allowedHelp,
        &switchportTrunkAllowedVlanAddCallBack);
    add(allowed, "all", "all VLANs", &switchportTrunkAllowedVlanAllCallBack);
    add(add(allowed, "except", "all VLANs except the following"), "<1-1005>", allowedHelp,
        &switchportTrunkAllowedVlanExceptCallBack);
    add(allowed, "none", "no VLANs", &switchportTrunkAllowedVlanNoneCallBack);
    add(add(allowed, "remove", "remove VLANs from the current list"), "<1-1005>", allowedHelp,
        &switchportTrunkAllowedVlanRemoveCallBack);
    trunk->addChild(native);
    return mode;
}

} // namespace

void setSlotPortRanges(CCommand& slot)
{
    slot.setAllowSlash(true);
    CCommand& port = slot["<0-24>"];
    port.setAllowDot(true);
    port.addChild(&port);
}

void extendRouterUserMode(CCommand& root)
{
    extendShows(root);
}

void extendRouterEnableMode(CCommand& root)
{
    extendShows(root);
    if (CCommand* loopback = reach(root, { "show", "interfaces", "Loopback", "<0-2147483647>" }))
        add(loopback, "switchport", "Show interface switchport information", &showInterfacesInterfaceCallBack);
    if (CCommand* show = reach(root, { "show" })) {
        CCommand* table = add(show, "mac-address-table", "MAC forwarding table", &showMacAddressTableCallBack);
        add(table, "static", "static entry type", &showMacAddressTableStaticCallBack);
        CCommand* tree = add(show, "spanning-tree", "Spanning tree topology", &showSpanningTreeCallBack);
        add(add(tree, "vlan", "VLAN Switch Spanning Trees"), "<1-1005>", "VLAN id", &showSpanningTreeVlanCallBack);
        if (CCommand* serial = reach(*show, { "frame-relay", "pvc", "interface", "Serial", "<0-9>" }))
            setSlotPortRanges(*serial);
    }
    CCommand* clear = reach(root, { "clear" });
    if (!clear)
        clear = add(&root, "clear", "Reset functions");
    add(add(clear, "mac-address-table", "MAC forwarding table"), "dynamic", "Clear 802.1d dynamic addresses",
        &clearMacAddressTableDynamicCallBack);
    add(add(clear, "vtp", "Clear VTP items"), "counters", "Clear VTP counters", &clearVtpCountersCallBack);
    add(add(&root, "vlan", "Configure VLAN parameters"), "database", "Configure VLAN database", &vlanDatabaseCallBack);
}

void extendRouterGlobalMode(CCommand& root)
{
    CCommand& interface = root["interface"];
    interface.addCommandJoinable("Vlan", "Dravent Vlans")
        ->addCommand("<1-1005>", "Vlan interface number")
        ->setEnterHandler(&interfaceVlanCallBack);
    openKinds(&interface);
    CCommand& noInterface = root["no"]["interface"];
    add(add(&noInterface, "Vlan", "Dravent Vlans"), "<1-1005>", "Vlan interface number", &noInterfaceVlanCallBack);
    openKinds(&noInterface);
    addRouteThroughVlan(reach(root, { "ip", "route", "A.B.C.D", "A.B.C.D" }), false);
    addRouteThroughVlan(reach(root, { "no", "ip", "route", "A.B.C.D", "A.B.C.D" }), true);
    openKinds(reach(root, { "ip", "nat", "inside", "source", "list", "<1-199>", "interface" }));
    addMacTable(&root);
    addMacTable(&root["no"]);
    addSpanningTree(&root["no"], false);
    addSpanningTree(&root, true);
}

void extendRouterIntVMode(CCommand& root)
{
    CCommand& ip = root["ip"];
    CCommand& noIp = root["no"]["ip"];
    add(add(&root, "bandwidth", "Set bandwidth informational parameter"), "<1-10000000>", "Bandwidth in kilobits",
        &bandwidthCallBack);
    add(add(&root, "delay", "Specify interface throughput delay"), "<1-16777215>",
        "Throughput delay (tens of microseconds)", &delayCallBack);
    CCommand* group = add(&ip, "access-group", "Specify access control for packets");
    CCommand* number = add(group, "<1-199>", "IP access list (standard or extended)");
    add(number, "in", "inbound packets", &ipAccessGroupCallBack);
    add(number, "out", "outbound packets", &ipAccessGroupCallBack);
    add(group, "WORD", "Access-list name")->addChildrenOf(*number);
    add(add(add(add(&ip, "hello-interval", "Configures IP-EIGRP hello interval"), "eigrp",
                "Enhanced Interior Gateway Routing Protocol (EIGRP)"),
            "<1-65535>", "Autonomous system number"),
        "<1-65535>", "Seconds between hello transmissions", &ipHelloIntervalEigrpCallBack);
    CCommand* nat = add(&ip, "nat", "NAT interface commands");
    add(nat, "inside", "Inside interface for address translation", &ipNatInsideCallBack);
    add(nat, "outside", "Outside interface for address translation", &ipNatOutsideCallBack);
    CCommand* ospf = add(&ip, "ospf", "OSPF interface commands");
    CCommand* authentication = add(ospf, "authentication", "Enable authentication", &ipOspfAuthenticationCallBack);
    add(authentication, "message-digest", "Use message-digest authentication", &ipOspfAuthenticationCallBack);
    add(authentication, "null", "Use no authentication", &ipOspfAuthenticationCallBack);
    add(add(ospf, "authentication-key", "Authentication password (key)"), "LINE",
        "The OSPF password (key) (maximum 8 characters)", &ipOspfAuthenticationKeyCallBack);
    add(add(ospf, "cost", "Interface cost"), "<1-65535>", "Cost", &ipOspfCostCallBack);
    add(add(ospf, "dead-interval", "Interval after which a neighbor is declared dead"), "<1-65535>", "Seconds",
        &ipOspfDeadIntervalCallBack);
    add(add(ospf, "hello-interval", "Time between HELLO packets"), "<1-65535>", "Seconds",
        &ipOspfHelloIntervalCallBack);
    add(add(add(add(ospf, "message-digest-key", "Message digest authentication password (key)"), "<1-255>", "Key ID"),
            "md5", "Use MD5 algorithm"),
        "LINE", "The OSPF password (key) (maximum 16 characters)", &ipOspfMessageDigestKeyMd5CallBack);
    add(add(ospf, "priority", "Router priority"), "<0-255>", "Priority", &ipOspfPriorityCallBack);
    CCommand* splitHorizon = add(&ip, "split-horizon", "Perform split horizon", &ipSplitHorizonCallBack);
    CCommand* mask = add(add(add(add(&ip, "summary-address", "Perform address summarization"), "eigrp",
                                 "Enhanced Interior Gateway Routing Protocol (EIGRP)"),
                             "<1-65535>", "Autonomous system number"),
        "A.B.C.D", "IP address");
    mask = add(mask, "A.B.C.D", "IP network mask", &ipSummaryAddressEigrpCallBack);
    add(mask, "<1-255>", "Administrative distance", &ipSummaryAddressEigrpCallBack);

    CCommand& no = root["no"];
    add(&no, "bandwidth", "Set bandwidth informational parameter", &bandwidthCallBack);
    add(&no, "delay", "Specify interface throughput delay", &delayCallBack);
    CCommand* noGroup = add(&noIp, "access-group", "Specify access control for packets");
    for (const char* list : { "<1-199>", "WORD" }) {
        CCommand* name = add(noGroup, list, list[0] == '<' ? "IP access list (standard or extended)" : "Access-list name");
        add(name, "in", "inbound packets", &noIpAccessGroupCallBack);
        add(name, "out", "outbound packets", &noIpAccessGroupCallBack);
    }
    add(add(add(&noIp, "hello-interval", "Configures IP-EIGRP hello interval"), "eigrp",
            "Enhanced Interior Gateway Routing Protocol (EIGRP)"),
        "<1-65535>", "Autonomous system number", &ipHelloIntervalEigrpCallBack);
    CCommand* noNat = add(&noIp, "nat", "NAT interface commands");
    add(noNat, "inside", "Inside interface for address translation", &ipNatInsideCallBack);
    add(noNat, "outside", "Outside interface for address translation", &ipNatOutsideCallBack);
    CCommand* noOspf = add(&noIp, "ospf", "OSPF interface commands");
    add(noOspf, "authentication", "Enable authentication", &ipOspfAuthenticationCallBack);
    add(noOspf, "authentication-key", "Authentication password (key)", &ipOspfAuthenticationKeyCallBack);
    add(noOspf, "cost", "Interface cost", &ipOspfCostCallBack);
    add(noOspf, "dead-interval", "Interval after which a neighbor is declared dead", &ipOspfDeadIntervalCallBack);
    add(noOspf, "hello-interval", "Time between HELLO packets", &ipOspfHelloIntervalCallBack);
    add(add(noOspf, "message-digest-key", "Message digest authentication password (key)"), "<1-255>", "Key ID",
        &ipOspfMessageDigestKeyMd5CallBack);
    add(noOspf, "priority", "Router priority", &ipOspfPriorityCallBack);
    noIp.addChild(splitHorizon);
    noIp.addChild(&ip["summary-address"]);
}

void extendRouterRipMode(CCommand& root)
{
    extendPassiveInterface(root, &routerRipPassiveInterfaceCallBack);
}

void extendRouterEigrpMode(CCommand& root)
{
    extendPassiveInterface(root, &routerEigrpPassiveInterfaceCallBack);
}

void extendRouterOspfMode(CCommand& root)
{
    extendPassiveInterface(root, &routerOspfPassiveInterfaceCallBack);
}

CCommandMode* buildRouterSwitchIntEMode(CCommandSet* set)
{
    return buildSwitchPortMode(set, "switchIntE", { "10" });
}

CCommandMode* buildRouterSwitchIntFMode(CCommandSet* set)
{
    return buildSwitchPortMode(set, "switchIntF", { "10", "100" });
}

CCommandMode* buildRouterSwitchIntGMode(CCommandSet* set)
{
    return buildSwitchPortMode(set, "switchIntG", { "10", "100", "1000" });
}

void installRouterSwitchModuleTrees()
{
    CSwitchModuleTrees trees;
    trees.vlanDatabase = &buildSwitchVlanDatabaseMode;
    trees.intV = &buildSwitchIntVMode;
    trees.switchIntE = &buildRouterSwitchIntEMode;
    trees.switchIntF = &buildRouterSwitchIntFMode;
    trees.switchIntG = &buildRouterSwitchIntGMode;
    trees.extendUser = &extendRouterUserMode;
    trees.extendEnable = &extendRouterEnableMode;
    trees.extendGlobal = &extendRouterGlobalMode;
    trees.extendIntV = &extendRouterIntVMode;
    trees.extendRip = &extendRouterRipMode;
    trees.extendEigrp = &extendRouterEigrpMode;
    trees.extendOspf = &extendRouterOspfMode;
    setRouterSwitchModuleTrees(trees);
}

} // namespace CommandSet
