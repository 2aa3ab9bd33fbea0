/*
 * Holds the tools the routing commands share. One group builds the interface-name branches of a
 * command tree; the other turns typed words back into ports, numbers and wildcard masks. The two
 * depend on each other: takePortName reads words from the end in the order in which
 * addInterfaceNames lays out its nodes. applyPassiveInterface joins them up and leaves the actual
 * setting to the functions its caller passes in.
 */
#include "cli/router/RoutingCommands.h"

#include "cli/engine/Line.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/Port.h"

#include <algorithm>
#include <cctype>

namespace CommandSet {
namespace RoutingCli {

Device::CRouter* routerOf(CLine& line)
{
    return dynamic_cast<Device::CRouter*>(line.getDevice());
}

// Removes the name's words from the end of the list, so a caller that needs them later must pass a
// copy. The pieces are joined without separators, so slash and dot have to be part of the words:
// "FastEthernet", "0/", "1.", "0" become "FastEthernet0/1.0", then "FastEthernet0/1".
std::string takePortName(CWords& words)
{
    if (words.empty())
        return std::string();
    std::string name = words.back();
    words.pop_back();
    // Collects the words that begin with a digit; the first word that does not is taken as the
    // port type after the loop.
    while (!words.empty() && !words.back().empty()
        && std::isdigit(static_cast<unsigned char>(words.back()[0]))) {
        name.insert(0, words.back());
        words.pop_back();
    }
    if (!words.empty()) {
        name.insert(0, words.back());
        words.pop_back();
    }
    // Sub-interface 0 stands for the port itself. A name ending in ".10" is kept, because its last
    // two characters are "10".
    if (name.size() > 2 && name.compare(name.size() - 2, 2, ".0") == 0)
        name.erase(name.size() - 2);
    return name;
}

Port::CPort* takePort(CWords& words, CLine& line)
{
    Device::CRouter* router = routerOf(line);
    const std::string name = takePortName(words);
    if (!router || name.empty())
        return nullptr;
    Port::CPort* port = router->getPort(name);
    // The device also answers "Port <n>" names by slot; only the port of exactly this name counts here.
    return port && port->getName() == name ? port : nullptr;
}

// Handler and below are attached to the last node of each branch, so a name broken off after the
// slot runs nothing. An empty below is allowed and adds no further words.
void addInterfaceNames(CCommand* anchor, const CInterfaceHelp& help, const Handler& handler,
    const std::function<void(CCommand*)>& below)
{
    struct CType
    {
        const char* keyword;
        const char* help;
        const char* slot;
        const char* number;
    };
    // Built on each call because the help texts come from the caller; Serial and Loopback have
    // fixed texts.
    const CType types[] = {
        { "Ethernet", help.ethernet, help.ethernetNumber, help.ethernetNumber },
        { "FastEthernet", help.fastEthernet, help.fastEthernetSlot, help.fastEthernetNumber },
        { "GigabitEthernet", help.gigabitEthernet, help.gigabitEthernetNumber, help.gigabitEthernetNumber },
        { "Serial", "Serial", "Serial interface number", "Serial interface number" },
    };
    for (const CType& type : types) {
        CCommand* sub = anchor->addCommandJoinable(type.keyword, type.help)
                            ->addCommandSlotted("<0-9>", type.slot)
                            ->addCommandDotted("<0-24>", type.number)
                            ->addCommand("<0-4294967295>", type.number);
        sub->setEnterHandler(handler);
        if (below)
            below(sub);
    }
    CCommand* loopback = anchor->addCommandJoinable("Loopback", "Loopback interface")
                             ->addCommand("<0-2147483647>", "Loopback interface number");
    loopback->setEnterHandler(handler);
    if (below)
        below(loopback);
}

const CInterfaceHelp& globalInterfaceHelp()
{
    static const CInterfaceHelp texts { "IEEE 802.3", "Ethernet interface number", "FastEthernet IEEE 802.3",
        "FastEthernet interface number", "FastEthernet interface number", "GigabitEthernet IEEE 802.3z",
        "GigabitEthernet interface number" };
    return texts;
}

const CInterfaceHelp& eigrpOspfInterfaceHelp()
{
    static const CInterfaceHelp texts { "IEEE 802.3", "Ethernet interface number", "FastEthternet IEEE 802.3",
        "FastEthternet interface number", "FastEthernet interface number", "GigabitEthernet IEEE 802.3",
        "GigabitEthernet interface number" };
    return texts;
}

bool wildcardOf(const CIpAddress& operand, CIpAddress& wildcard)
{
    if (operand.isValidMask() && operand.toInt() != 0) {
        wildcard = ~operand;
        return true;
    }
    if ((~operand).isValidMask()) {
        wildcard = CIpAddress(operand.toInt());
        return true;
    }
    return false;
}

bool isNoForm(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

// The order of the tests matters: stoull throws on empty text or letters, and ten digits cannot
// overflow it. 4294967295 passes, 4294967296 does not.
bool isNumberWord(const std::string& text)
{
    return !text.empty() && text.size() <= 10
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })
        && std::stoull(text) <= 0xFFFFFFFFull;
}

// Splits a key such as "eigrp 100": with the kind "eigrp" the number becomes 100. Another kind or
// a bad number gives false and leaves number as it was.
bool processNumberOf(const std::string& key, const std::string& kind, unsigned int& number)
{
    const std::string prefix = kind + " ";
    if (key.compare(0, prefix.size(), prefix) != 0 || !isNumberWord(key.substr(prefix.size())))
        return false;
    number = static_cast<unsigned int>(std::stoull(key.substr(prefix.size())));
    return true;
}

void addPassiveInterface(CCommand* parent, const Handler& handler)
{
    CCommand* passive = parent->addCommand("passive-interface", "Suppress routing updates on an interface");
    addInterfaceNames(passive, eigrpOspfInterfaceHelp(), handler);
    passive->addCommand("default", "Suppress routing updates on all interfaces")->setEnterHandler(handler);
}

// A leading "no" turns the value passed on to false. The "default" form sets the default first and
// then each router port, so it also overrides ports set one by one before.
void applyPassiveInterface(const CWords& typed, CLine& line, const std::function<void(bool)>& setDefault,
    const std::function<void(Port::CRouterPort*, bool)>& setPort)
{
    Device::CRouter* router = routerOf(line);
    if (!router || typed.empty())
        return;
    const bool passive = !isNoForm(typed);
    if (typed.back() == "default") {
        setDefault(passive);
        for (int i = 0; i < router->getPortCount(); ++i)
            if (auto* port = dynamic_cast<Port::CRouterPort*>(router->getPortAt(i)))
                setPort(port, passive);
        return;
    }
    // takePort uses up the words it reads, and typed is constant, hence the copy.
    CWords words = typed;
    auto* port = dynamic_cast<Port::CRouterPort*>(takePort(words, line));
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    setPort(port, passive);
}

} // namespace RoutingCli
} // namespace CommandSet
