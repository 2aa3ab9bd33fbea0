#include "cli/router/InterfaceEntry.h"

#include "cli/engine/Line.h"
#include "cli/router/RoutingCommands.h"
#include "engine/core/Conversions.h"
#include "engine/core/Exception.h"
#include "engine/devices/Router.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace CommandSet {
namespace {

const char kInvalidInterface[] = "%Invalid interface type and number";
const char kCannotCreate[] = "%Cannot create sub-interface";

struct CInterfaceType
{
    const char* keyword;
    const char* help;
};

constexpr CInterfaceType kTypes[] = {
    { "Ethernet", "IEEE 802.3" },
    { "FastEthernet", "FastEthernet IEEE 802.3" },
    { "GigabitEthernet", "GigabitEthernet IEEE 802.3z" },
    { "Serial", "Serial" },
};

bool isSubInterfaceType(int type)
{
    return type == Port::eSubInterface || type == Port::eFRSerial;
}

bool isSerialType(int type)
{
    return type == Port::eSerial || type == Port::eSmartSerial || type == Port::eFRSerial;
}

// The mode that configures the port: by its kind and the first letter of its name.
std::string modeNameFor(const Port::CPort& port)
{
    if (port.getType() == Port::eLoopback)
        return "intLoopback";
    const std::string letter = port.getName().substr(0, 1);
    if (isSubInterfaceType(port.getType()))
        return "subInt" + letter;
    // A dial-up port takes the serial commands: its PPP settings are configured there.
    if (port.getType() == Port::eModem)
        return "intS";
    if (dynamic_cast<const Port::CSwitchPort*>(&port))
        return "switchInt" + letter;
    return "int" + letter;
}

bool entryIsNegated(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

Device::CRouter* routerOf(CLine& line)
{
    return dynamic_cast<Device::CRouter*>(line.getDevice());
}

// Splits "<parent>.<number>"; false when there is no dot or the number is no sub-interface number the router
// can name (its sub-interface numbers are signed 32-bit).
bool splitSubInterfaceName(const std::string& name, std::string& parent, std::int32_t& number)
{
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return false;
    parent = name.substr(0, dot);
    try {
        const auto value = fromString<unsigned int>(name.substr(dot + 1), true);
        if (value > static_cast<unsigned int>(std::numeric_limits<std::int32_t>::max()))
            return false;
        number = static_cast<std::int32_t>(value);
    } catch (const Util::CInvalidConversion&) {
        return false;
    }
    return true;
}

// The state lines of a port that came or went end without a line break; the command's own output ends them.
bool wasUp(const Port::CPort* port)
{
    return port && (port->isLinkUp() || port->isProtocolUp());
}

} // namespace

void addInterfaceNames(CCommand* anchor, bool withLoopback)
{
    for (const CInterfaceType& type : kTypes) {
        const std::string numberHelp = std::string(type.keyword) + " interface number";
        CCommand* kind = anchor->addCommandJoinable(type.keyword, type.help);
        CCommand* slot = kind->addCommandSlotted("<0-9>", numberHelp);
        CCommand* port = slot->addCommandDotted("<0-24>", numberHelp);
        port->addCommand("<0-4294967295>", numberHelp);
    }
    if (withLoopback)
        anchor->addCommandJoinable("Loopback", "Loopback interface")
            ->addCommand("<0-2147483647>", "Loopback interface number");
}

void addInterfaceEntryCommands(CCommand* global)
{
    const char help[] = "Select an interface to configure";
    CCommand* interface = global->addCommand("interface", help);
    addInterfaceNames(interface);
    CCommand* serial = &(*interface)["Serial"]["<0-9>"]["<0-24>"]["<0-4294967295>"];
    serial->addCommand("multipoint", "Treat as a multipoint link");
    serial->addCommand("point-to-point", "Treat as a point-to-point link");

    CCommand* no = global->findChild("no");
    if (!no)
        no = global->addCommand("no", "Negate a command or set its defaults");
    CCommand* noInterface = no->addCommand("interface", help);
    addInterfaceNames(noInterface, false);
    // One node, so that both forms list and run the same loopback numbers.
    noInterface->addChild(&(*interface)["Loopback"]);

    for (CCommand* anchor : { interface, noInterface }) {
        for (const CInterfaceType& type : kTypes)
            (*anchor)[type.keyword]["<0-9>"]["<0-24>"]["<0-4294967295>"].setEnterHandler(&routerInterfaceCallBack);
    }
    // A modem card's port, so that its section of the configuration reads back.
    interface->addCommandJoinable("Modem", "Modem interface")
        ->addCommandSlotted("<0-9>", "Modem interface number")
        ->addCommand("<0-24>", "Modem interface number")
        ->setEnterHandler(&routerInterfaceCallBack);
    (*serial)["multipoint"].setEnterHandler(&interfaceSerialMultipointOrPointToPointCallBack);
    (*serial)["point-to-point"].setEnterHandler(&interfaceSerialMultipointOrPointToPointCallBack);
    (*interface)["Loopback"]["<0-2147483647>"].setEnterHandler(&interfaceLoopbackCallBack);
}

std::string getPortNameFromWords(CWords& words, CLine& line)
{
    Device::CDevice* device = line.getDevice();
    if (!words.empty() && device && device->getPort(words.back())) {
        std::string name = words.back();
        words.pop_back();
        return name;
    }
    return RoutingCli::takePortName(words);
}

Port::CPort* findPortByName(CWords& words, CLine& line)
{
    const std::string name = getPortNameFromWords(words, line);
    Device::CDevice* device = line.getDevice();
    return device && !name.empty() ? device->getPort(name) : nullptr;
}

void enterInterfaceMode(CLine& line, Port::CPort& port)
{
    line.interfacePorts().assign(1, port.getName());
    line.setMode(modeNameFor(port), false);
}

void routerInterfaceCallBack(const CWords& typed, CLine& line)
{
    Device::CRouter* router = routerOf(line);
    if (!router)
        return;
    CWords words = typed;
    const std::string name = getPortNameFromWords(words, line);
    Port::CPort* port = router->getPort(name);
    if (entryIsNegated(typed)) {
        if (!port)
            line.println(kInvalidInterface);
        else if (isSubInterfaceType(port->getType())) {
            const bool up = wasUp(port);
            router->deletePort(port);
            if (up)
                line.println("");
        }
        else
            line.println("% Removal of physical interfaces is not permitted");
        return;
    }
    if (!port) {
        std::string parentName;
        std::int32_t number = 0;
        if (name.find('.') == std::string::npos) {
            line.println(kInvalidInterface);
            return;
        }
        const bool numbered = splitSubInterfaceName(name, parentName, number);
        Port::CPort* parent = router->getPort(parentName);
        if (!parent) {
            line.println(kInvalidInterface);
            return;
        }
        auto* routerParent = dynamic_cast<Port::CRouterPort*>(parent);
        // Serial sub-interfaces are made only by the point-to-point and multipoint forms.
        if (!numbered || !routerParent || isSerialType(parent->getType()) || isSubInterfaceType(parent->getType())
            || parent->getType() == Port::eLoopback) {
            line.println(kCannotCreate);
            return;
        }
        router->createSubInterface(routerParent, number, false);
        port = router->getPort(name);
        if (!port) {
            line.println(kCannotCreate);
            return;
        }
        if (wasUp(port))
            line.println("");
    }
    enterInterfaceMode(line, *port);
}

void interfaceSerialMultipointOrPointToPointCallBack(const CWords& typed, CLine& line)
{
    Device::CRouter* router = routerOf(line);
    if (!router || typed.empty())
        return;
    CWords words = typed;
    const bool pointToPoint = words.back() == "point-to-point";
    const std::int32_t kind = pointToPoint ? Port::CFRSubInterface::ePointToPoint : Port::CFRSubInterface::eMultipoint;
    words.pop_back();
    const std::string name = getPortNameFromWords(words, line);
    if (Port::CPort* port = router->getPort(name)) {
        if (auto* frameRelay = dynamic_cast<Port::CFRSubInterface*>(port); frameRelay
            && frameRelay->getSubInterfaceType() != kind)
            line.println("% Warning:  cannot change link type");
        enterInterfaceMode(line, *port);
        return;
    }
    std::string parentName;
    std::int32_t number = 0;
    if (name.find('.') == std::string::npos) {
        line.println(kInvalidInterface);
        return;
    }
    const bool numbered = splitSubInterfaceName(name, parentName, number);
    auto* parent = dynamic_cast<Port::CRouterPort*>(router->getPort(parentName));
    if (!parent) {
        line.println(kInvalidInterface);
        return;
    }
    if (!dynamic_cast<FrameRelay::CFrameRelayProcess*>(parent->getEncapsulationProcess())) {
        line.println("%Unable to create frame-relay subinterface");
        return;
    }
    Port::CSubInterface* created = numbered ? router->createSubInterface(parent, number, pointToPoint) : nullptr;
    Port::CPort* port = created ? router->getPort(name) : nullptr;
    if (!port) {
        line.println(kCannotCreate);
        return;
    }
    if (auto* frameRelay = dynamic_cast<Port::CFRSubInterface*>(port))
        frameRelay->setSubInterfaceType(kind);
    if (wasUp(port))
        line.println("");
    enterInterfaceMode(line, *port);
}

void interfaceLoopbackCallBack(const CWords& words, CLine& line)
{
    Device::CRouter* router = routerOf(line);
    Loopback::CLoopbackManager* loopbacks = router ? router->getLoopbackManager() : nullptr;
    if (!loopbacks || words.empty())
        return;
    std::uint32_t number = 0;
    try {
        number = fromString<unsigned int>(words.back(), true);
    } catch (const Util::CInvalidConversion&) {
        line.println(kInvalidInterface);
        return;
    }
    if (entryIsNegated(words)) {
        const bool up = wasUp(loopbacks->getLoopback(number));
        if (!loopbacks->removeLoopback(number))
            line.println(kInvalidInterface);
        else if (up)
            line.println("");
        return;
    }
    if (!loopbacks->getLoopback(number) && loopbacks->addLoopback(number) && wasUp(loopbacks->getLoopback(number)))
        line.println("");
    if (Port::CRouterPort* loopback = loopbacks->getLoopback(number))
        enterInterfaceMode(line, *loopback);
}

} // namespace CommandSet
