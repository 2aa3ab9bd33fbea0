#include "cli/router/InterfaceModes.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/sets/SharedHandlers.h"
#include "engine/core/Conversions.h"
#include "engine/core/Exception.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/ethernet/Dot1Q.h"

namespace CommandSet {
namespace {

using M = EInterfaceMode;

const char kModeIpHelp[] = "Interface Internet Protocol config commands";
const char kModeAddressHelp[] = "Set the IP address of an interface";
const char kModeNoHelp[] = "Negate a command or set its defaults";

struct CModeTraits
{
    explicit CModeTraits(M kind)
        : kind(kind)
    {
    }
    bool ethernet() const { return kind == M::E || kind == M::F || kind == M::G; }
    bool ethernetSub() const { return kind == M::SubE || kind == M::SubF || kind == M::SubG; }
    bool loopback() const { return kind == M::Loopback; }
    bool serial() const { return kind == M::S; }
    bool serialSub() const { return kind == M::SubS; }
    bool physical() const { return ethernet() || loopback() || serial(); }
    M kind;
};

// Both the positive and the negated tree: the node under the parent, made when missing.
CCommand* node(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* child = parent->findChild(keyword);
    return child ? child : parent->addCommand(keyword, help);
}

void addCommonCommands(CCommandMode* mode, CCommand* no, const CModeTraits& t)
{
    const bool hasArp = t.ethernet() || t.loopback() || t.ethernetSub();
    if (hasArp) {
        const char arpHelp[] = "Set arp type (arpa, probe, snap) or timeout";
        const char timeoutHelp[] = "Set ARP cache timeout";
        CCommand* timeout = node(mode, "arp", arpHelp)->addCommand("timeout", timeoutHelp);
        timeout->addCommand("<0-2147483>", " Seconds ")->setEnterHandler(&arpTimeoutCallBack);
        node(no, "arp", arpHelp)->addCommand("timeout", timeoutHelp)->setEnterHandler(&arpTimeoutCallBack);
    }

    const char descriptionHelp[] = "Interface specific description";
    node(mode, "description", descriptionHelp)
        ->addCommand("LINE", "Up to 240 characters describing this interface")
        ->setEnterHandler(&descriptionCallBack);
    node(no, "description", descriptionHelp)->setEnterHandler(&descriptionCallBack);

    if (t.ethernet()) {
        const char duplexHelp[] = "Configure duplex operation.";
        CCommand* duplex = node(mode, "duplex", duplexHelp);
        duplex->addCommand("auto", "Enable AUTO duplex configuration")->setEnterHandler(&duplexCallBack);
        duplex->addCommand("full", "Force full duplex operation")->setEnterHandler(&duplexCallBack);
        duplex->addCommand("half", "Force half-duplex operation")->setEnterHandler(&duplexCallBack);
        node(no, "duplex", duplexHelp)->setEnterHandler(&duplexCallBack);

        const char macHelp[] = "Manually set interface MAC address";
        node(mode, "mac-address", macHelp)->addCommand("H.H.H", "MAC address")->setEnterHandler(&macAddressCallBack);
        node(no, "mac-address", macHelp)->setEnterHandler(&macAddressCallBack);

        const char speedHelp[] = "Configure speed operation.";
        CCommand* speed = node(mode, "speed", speedHelp);
        speed->addCommand("10", "Force 10 Mbps operation")->setEnterHandler(&speedCallBack);
        if (t.kind != M::E)
            speed->addCommand("100", "Force 100 Mbps operation")->setEnterHandler(&speedCallBack);
        if (t.kind == M::G)
            speed->addCommand("1000", "Force 1000 Mbps operation")->setEnterHandler(&speedCallBack);
        speed->addCommand("auto", "Enable AUTO speed configuration")->setEnterHandler(&speedCallBack);
        node(no, "speed", speedHelp)->setEnterHandler(&speedCallBack);
    }

    mode->addCommand("exit", "Exit from interface configuration mode")->setEnterHandler(&extNaclExitCallBack);

    const char shutdownHelp[] = "Shutdown the selected interface";
    mode->addCommand("shutdown", shutdownHelp)->setEnterHandler(&shutdownCallBack);
    no->addCommand("shutdown", shutdownHelp)->setEnterHandler(&shutdownCallBack);
}

void addAddressCommands(CCommandMode* mode, CCommand* no, const CModeTraits& t)
{
    const Handler address = t.ethernetSub() ? Handler(&subInterfaceIpAddressCallBack) : Handler(&ipAddressCallBack);
    node(node(mode, "ip", kModeIpHelp), "address", kModeAddressHelp)
        ->addCommand("A.B.C.D", "IP address")
        ->addCommand("A.B.C.D", "IP subnet mask")
        ->setEnterHandler(address);
    node(node(no, "ip", kModeIpHelp), "address", kModeAddressHelp)->setEnterHandler(address);
    if (t.ethernet())
        addIpAddressDhcpCommands(mode, &ipAddressDhcpCallBack);
    else if (t.ethernetSub())
        addIpAddressDhcpCommands(mode, &subInterfaceIpAddressDhcpCallBack);
}

void addDot1QCommands(CCommandMode* mode, CCommand* no)
{
    const char encapsulationHelp[] = "Set encapsulation type for an interface";
    const char dot1QHelp[] = "IEEE 802.1Q Virtual LAN";
    CCommand* vlan = node(node(mode, "encapsulation", encapsulationHelp), "dot1Q", dot1QHelp)
                         ->addCommand("<1-1005>", "IEEE 802.1Q VLAN ID");
    vlan->setEnterHandler(&encapsulationDot1QCallBack);
    vlan->addCommand("native", "Make this as native vlan")->setEnterHandler(&encapsulationDot1QCallBack);
    node(node(no, "encapsulation", encapsulationHelp), "dot1Q", dot1QHelp)
        ->setEnterHandler(&encapsulationDot1QCallBack);
}

bool modeIsNegated(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

// The port's 802.1Q tagging while it carries a VLAN.
const Ethernet::CDot1QEncap* boundTagging(const Port::CPort& port)
{
    const auto* tagging = dynamic_cast<const Ethernet::CDot1QEncap*>(port.getEncapsulationProcess());
    return tagging && tagging->getVlan() != 0 ? tagging : nullptr;
}

Ethernet::CDot1QSubIntDispatcher* dispatcherOf(Port::CSubInterface& sub)
{
    return sub.getLowerProcessCount() > 0
        ? dynamic_cast<Ethernet::CDot1QSubIntDispatcher*>(sub.getLowerProcessAt(0))
        : nullptr;
}

} // namespace

void addInterfaceModeCommands(CCommandMode* mode, EInterfaceMode kind)
{
    const CModeTraits traits(kind);
    CCommand* no = node(mode, "no", kModeNoHelp);
    addCommonCommands(mode, no, traits);
    addAddressCommands(mode, no, traits);
    addMetricCommands(mode, no, traits.physical());
    CCommand* ip = node(mode, "ip", kModeIpHelp);
    CCommand* noIp = node(no, "ip", kModeIpHelp);
    addRoutingProtocolCommands(ip, noIp);
    addAccessGroupAndNatCommands(ip, noIp, !traits.serialSub());
    if (traits.ethernetSub())
        addDot1QCommands(mode, no);
    if (traits.serial()) {
        addSerialLineCommands(mode, no);
        addPppCommands(mode, no);
    }
    if (traits.serial() || traits.serialSub())
        addFrameRelayCommands(mode, no, traits.serial());
}

void subInterfaceIpAddressCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port)
        return;
    if (boundTagging(*port)) {
        ipAddressCallBack(words, line);
        return;
    }
    line.println("");
    line.println("% Configuring IP routing on a LAN subinterface is only allowed if that");
    line.println("subinterface is already configured as part of an IEEE 802.10, IEEE 802.1Q,");
    line.println("or ISL vLAN.");
    line.println("");
}

void encapsulationDot1QCallBack(const CWords& typed, CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    auto* sub = dynamic_cast<Port::CSubInterface*>(interfacePortOrLeave(line));
    if (!router || !sub)
        return;
    if (modeIsNegated(typed)) {
        router->setSerialEncapsulation(sub, 3);
        sub->setIpAddress(CIpAddress(), CIpAddress());
        return;
    }
    CWords words = typed;
    const bool native = !words.empty() && words.back() == "native";
    if (native)
        words.pop_back();
    std::int32_t vlan = 0;
    try {
        vlan = static_cast<std::int32_t>(fromString<unsigned int>(words.empty() ? std::string() : words.back(), true));
    } catch (const Util::CInvalidConversion&) {
        return;
    }
    if (vlan < 1 || vlan > 1005)
        return;
    for (int i = 0; i < router->getPortCount(); ++i) {
        const auto* other = dynamic_cast<const Port::CRouterPort*>(router->getPortAt(i));
        if (!other || other == sub)
            continue;
        if (const Ethernet::CDot1QEncap* tagging = boundTagging(*other); tagging && tagging->getVlan() == vlan) {
            line.println("");
            line.println("%Configuration of multiple subinterfaces of the same main");
            line.println("interface with the same VID (" + std::to_string(vlan) + ") is not permitted.");
            line.println("This VID is already configured on " + other->getName() + ".");
            line.println("");
            return;
        }
    }
    if (const auto* bound = dynamic_cast<const Ethernet::CDot1QEncap*>(sub->getEncapsulationProcess());
        bound && bound->getVlan() != vlan)
        router->setSerialEncapsulation(sub, 3);
    if (sub->getHigherProcessCount() > 0) {
        if (auto* tagging = dynamic_cast<Ethernet::CDot1QEncap*>(sub->getHigherProcessAt(0)))
            tagging->setVlan(vlan);
    }
    router->setSerialEncapsulation(sub, 4);
    if (Ethernet::CDot1QSubIntDispatcher* dispatcher = dispatcherOf(*sub)) {
        if (native || (vlan == 1 && dispatcher->getNativeVlan() == 0))
            dispatcher->setNativeVlan(vlan);
    }
}

} // namespace CommandSet
