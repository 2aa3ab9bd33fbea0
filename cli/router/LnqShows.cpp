#include "cli/router/LnqShows.h"

#include "cli/engine/Line.h"
#include "cli/router/InterfaceEntry.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Router.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/lnq/LnqProcess.h"

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

constexpr char kLnqNotEnabled[] = "% LNQ is not enabled";
constexpr char kLnqSeparator[] = "---------------------------";

// The device's process when it runs; otherwise the line has been told so and the answer is null.
Lnq::CLnqProcess* runningLnq(CLine& line)
{
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    auto* lnq = device ? dynamic_cast<Lnq::CLnqProcess*>(device->getNeighbourDiscovery()) : nullptr;
    if (!lnq || !lnq->isRunning()) {
        line.println(kLnqNotEnabled);
        return nullptr;
    }
    return lnq;
}

// The text, then spaces up to the width.
void appendPadded(std::string& row, const std::string& text, std::size_t width)
{
    row += text;
    if (text.size() < width)
        row.append(width - text.size(), ' ');
}

// "Fas 0/1" of FastEthernet0/1.
std::string lnqShortPortName(const std::string& name)
{
    std::size_t digit = 0;
    while (digit < name.size() && !std::isdigit(static_cast<unsigned char>(name[digit])))
        ++digit;
    if (digit == name.size())
        return name;
    return name.substr(0, 3) + " " + name.substr(digit);
}

std::string lnqCapabilityWord(std::uint8_t bits, bool letters)
{
    std::string word;
    if (bits & 8)
        word = letters ? "S" : "Switch";
    else if (bits & 1)
        word = letters ? "R" : "Router";
    else if (bits & 16)
        word = letters ? "H" : "Host";
    if (bits & 128)
        word += letters ? " P" : " Phone";
    return word;
}

std::string lnqHoldtime(const Lnq::CLnqNeighbor& neighbor)
{
    return std::to_string(neighbor.getRemainingHoldTime() / 1000);
}

std::string lnqLocalPortName(const Lnq::CLnqNeighbor& neighbor)
{
    return neighbor.getLocalPort() ? neighbor.getLocalPort()->getName() : std::string();
}

// Line by line, so that paging counts each line of a multi-line version text.
void lnqPrintLines(CLine& line, const std::string& text)
{
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        line.println(text.substr(start, end - start));
        start = end + 1;
    }
    line.println(text.substr(start));
}

// The neighbours in table order, or only those whose device ID is the word.
std::vector<Lnq::CLnqNeighbor*> lnqSelected(const Lnq::CLnqProcess& lnq, const std::string* id)
{
    std::vector<Lnq::CLnqNeighbor*> selected;
    const Lnq::CLnqNeighborTable& table = lnq.getNeighborTable();
    for (int i = 0; i < table.getNeighborCount(); ++i) {
        Lnq::CLnqNeighbor* neighbor = table.getNeighborAt(i);
        if (neighbor && (!id || neighbor->getDeviceId() == *id))
            selected.push_back(neighbor);
    }
    return selected;
}

void lnqPrintEach(CLine& line, const std::vector<Lnq::CLnqNeighbor*>& neighbors,
    const std::function<void(const Lnq::CLnqNeighbor&)>& print)
{
    for (std::size_t i = 0; i < neighbors.size(); ++i) {
        if (i > 0)
            line.println(kLnqSeparator);
        print(*neighbors[i]);
    }
    line.println("");
}

void lnqPrintDetail(CLine& line, const Lnq::CLnqNeighbor& neighbor)
{
    line.println("");
    line.println("Device ID: " + neighbor.getDeviceId());
    line.println("Entry address(es): ");
    for (int i = 0; i < neighbor.getAddressCount(); ++i) {
        const std::string& address = neighbor.getAddressAt(i)->getAddress();
        if (CIpAddress::isValidAddress(address))
            line.println("  IP address : " + address);
    }
    line.println("Platform: halvo " + neighbor.getPlatform() + ", Capabilities: "
        + lnqCapabilityWord(neighbor.getCapabilities(), false));
    line.println("Interface: " + lnqLocalPortName(neighbor) + ", Port ID (outgoing port): " + neighbor.getRemotePortId());
    line.println("Holdtime: " + lnqHoldtime(neighbor));
    line.println("");
    line.println("Version :");
    lnqPrintLines(line, neighbor.getSoftwareVersion());
    line.println("");
    line.println("advertisement version: 2");
    line.println("Duplex: full");
}

void lnqDetail(CLine& line, const std::string* id)
{
    if (const Lnq::CLnqProcess* lnq = runningLnq(line))
        lnqPrintEach(line, lnqSelected(*lnq, id),
            [&line](const Lnq::CLnqNeighbor& neighbor) { lnqPrintDetail(line, neighbor); });
}

void lnqVersion(CLine& line, const std::string* id)
{
    if (const Lnq::CLnqProcess* lnq = runningLnq(line))
        lnqPrintEach(line, lnqSelected(*lnq, id), [&line](const Lnq::CLnqNeighbor& neighbor) {
            line.println("");
            line.println("Version information for " + neighbor.getDeviceId() + " :");
            lnqPrintLines(line, neighbor.getSoftwareVersion());
        });
}

void lnqProtocol(CLine& line, const std::string* id)
{
    if (const Lnq::CLnqProcess* lnq = runningLnq(line))
        lnqPrintEach(line, lnqSelected(*lnq, id), [&line](const Lnq::CLnqNeighbor& neighbor) {
            line.println("");
            line.println("Protocol information for " + neighbor.getDeviceId() + " : ");
            std::string addresses;
            for (int i = 0; i < neighbor.getAddressCount(); ++i)
                addresses += (i > 0 ? ", " : "") + neighbor.getAddressAt(i)->getAddress();
            line.println("  IP Address: " + addresses);
        });
}

// The entry word: the one after "entry" (the commands are show lnq entry WORD [version|protocol]).
const std::string* lnqEntryWord(const CWords& words)
{
    return words.size() > 3 ? &words[3] : nullptr;
}

// A router lists its router ports, a switch its switch ports, each when LNQ is on for it.
bool lnqOnPort(const Port::CPort& port, const Device::CDevice* device)
{
    if (port.getType() == Port::eLoopback)
        return false;
    if (dynamic_cast<const Device::CRouter*>(device)) {
        const auto* routerPort = dynamic_cast<const Port::CRouterPort*>(&port);
        return routerPort && routerPort->isLnqEnabled();
    }
    const auto* switchPort = dynamic_cast<const Port::CSwitchPort*>(&port);
    return switchPort && switchPort->isLnqEnabled();
}

void lnqPrintInterface(CLine& line, const Port::CPort& port)
{
    const std::string state = !port.getPower() ? "administratively down" : port.isLinkUp() ? "up" : "down";
    line.println(port.getName() + " is " + state + ", line protocol is " + (port.isProtocolUp() ? "up" : "down"));
    line.println("  Sending LNQ packets every 60 seconds");
    line.println("  Holdtime is 180 seconds");
}

} // namespace

void showLnqCallBack(const CWords&, CLine& line)
{
    if (!runningLnq(line))
        return;
    line.println("Global LNQ information:");
    line.println("    Sending LNQ packets every 60 seconds");
    line.println("    Sending a holdtime value of 180 seconds");
    line.println("    Sending LNQv2 advertisements is enabled");
}

void showLnqNeighborsCallBack(const CWords&, CLine& line)
{
    const Lnq::CLnqProcess* lnq = runningLnq(line);
    if (!lnq)
        return;
    line.println("Capability Codes: R - Router, T - Trans Bridge, B - Source Route Bridge");
    line.println("                  S - Switch, H - Host, I - IGMP, r - Repeater, P - Phone");
    line.println("Device ID    Local Intrfce   Holdtme    Capability   Platform    Port ID");
    for (const Lnq::CLnqNeighbor* neighbor : lnqSelected(*lnq, nullptr)) {
        std::string row;
        appendPadded(row, neighbor->getDeviceId(), 13);
        if (neighbor->getDeviceId().size() > 11) {
            line.println(row);
            row.assign(13, ' ');
        }
        appendPadded(row, lnqShortPortName(lnqLocalPortName(*neighbor)), 17);
        appendPadded(row, lnqHoldtime(*neighbor), 15);
        appendPadded(row, lnqCapabilityWord(neighbor->getCapabilities(), true), 8);
        appendPadded(row, neighbor->getPlatform(), 12);
        row += lnqShortPortName(neighbor->getRemotePortId());
        line.println(row);
    }
}

void showLnqNeighborsDetailCallBack(const CWords&, CLine& line)
{
    lnqDetail(line, nullptr);
}

void showLnqEntryAllCallBack(const CWords&, CLine& line)
{
    lnqDetail(line, nullptr);
}

void showLnqEntryWordCallBack(const CWords& words, CLine& line)
{
    static const std::string none;
    const std::string* id = lnqEntryWord(words);
    lnqDetail(line, id ? id : &none);
}

void showLnqEntryVersionAllCallBack(const CWords&, CLine& line)
{
    lnqVersion(line, nullptr);
}

void showLnqEntryVersionWordCallBack(const CWords& words, CLine& line)
{
    static const std::string none;
    const std::string* id = lnqEntryWord(words);
    lnqVersion(line, id ? id : &none);
}

void showLnqEntryProtocolAllCallBack(const CWords&, CLine& line)
{
    lnqProtocol(line, nullptr);
}

void showLnqEntryProtocolWordCallBack(const CWords& words, CLine& line)
{
    static const std::string none;
    const std::string* id = lnqEntryWord(words);
    lnqProtocol(line, id ? id : &none);
}

void showLnqInterfaceCallBack(const CWords&, CLine& line)
{
    if (!runningLnq(line))
        return;
    const Device::CDevice* device = line.getDevice();
    for (int i = 0; i < device->getPortCount(); ++i) {
        const Port::CPort* port = device->getPortAt(i);
        if (port && lnqOnPort(*port, device))
            lnqPrintInterface(line, *port);
    }
}

void showLnqInterfaceEthernetCallBack(const CWords& typed, CLine& line)
{
    if (!runningLnq(line))
        return;
    CWords words = typed;
    const Port::CPort* port = findPortByName(words, line);
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    if (lnqOnPort(*port, line.getDevice()))
        lnqPrintInterface(line, *port);
}

void showLnqInterfaceSerialCallBack(const CWords& words, CLine& line)
{
    showLnqInterfaceEthernetCallBack(words, line);
}

void addRouterLnqShowCommands(CCommand* show)
{
    CCommand* lnq = show->addCommand("lnq", "LNQ information");
    lnq->setEnterHandler(&showLnqCallBack);
    CCommand* entry = lnq->addCommand("entry", "Information for specific neighbor entry");
    CCommand* all = entry->addCommand("*", "all LNQ neighbor entries");
    all->setEnterHandler(&showLnqEntryAllCallBack);
    all->addCommand("protocol", "Protocol information")->setEnterHandler(&showLnqEntryProtocolAllCallBack);
    all->addCommand("version", "Version information")->setEnterHandler(&showLnqEntryVersionAllCallBack);
    CCommand* named = entry->addCommand("WORD", "Name of LNQ neighbor entry");
    named->setEnterHandler(&showLnqEntryWordCallBack);
    named->addCommand("protocol", "Protocol information")->setEnterHandler(&showLnqEntryProtocolWordCallBack);
    named->addCommand("version", "Version information")->setEnterHandler(&showLnqEntryVersionWordCallBack);

    CCommand* interface = lnq->addCommand("interface", "LNQ interface status and configuration");
    interface->setEnterHandler(&showLnqInterfaceCallBack);
    struct CType
    {
        const char* keyword;
        const char* help;
        const char* numberHelp;
        Handler handler;
    };
    const CType types[] = {
        { "Ethernet", "IEEE 802.3", "Ethernet interface number", &showLnqInterfaceEthernetCallBack },
        { "FastEthernet", "FastEthernet IEEE 802.3", "FastEthernet interface number", &showLnqInterfaceEthernetCallBack },
        { "GigabitEthernet", "GigabitEthernet IEEE 802.3z", "GigabitEthernet interface number",
            &showLnqInterfaceEthernetCallBack },
        { "Serial", "Serial", "Serial interface number", &showLnqInterfaceSerialCallBack },
    };
    for (const CType& type : types) {
        CCommand* port = interface->addCommandJoinable(type.keyword, type.help)
                             ->addCommandSlotted("<0-9>", type.numberHelp)
                             ->addCommandDotted("<0-24>", type.numberHelp);
        port->setEnterHandler(type.handler);
        port->addCommand("<0-4294967295>", type.numberHelp)->setEnterHandler(type.handler);
    }

    CCommand* neighbors = lnq->addCommand("neighbors", "LNQ neighbor entries");
    neighbors->setEnterHandler(&showLnqNeighborsCallBack);
    neighbors->addCommand("detail", "Show detailed information")->setEnterHandler(&showLnqNeighborsDetailCallBack);
}

} // namespace CommandSet
