/*
 * Carries out the switch commands for spanning tree, static and learnt MAC addresses, the default
 * gateway, the boot list, LNQ and VTP debugging. A handler gets the typed words and the line,
 * reaches the device through the line, and casts it and its processes to the types it needs. Where
 * such a cast fails, most commands do nothing, while the show commands still print a heading or a
 * message. Values are mostly picked by their distance from the end of the words, so the handlers
 * depend on the word order that the command tree lays down.
 */
#include "cli/switch/SwitchCommands.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/core/Exception.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/PortSecurity.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ip/HostIp.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

// The upper bound for VLAN numbers typed into the spanning tree commands and for the scan that
// lists the instances.
constexpr int kHighestStpVlan = 4095;
// What the "no" form writes back. It is 8 x 4096, so it meets the same step rule as a typed
// priority.
constexpr int kDefaultBridgePriority = 32768;
constexpr char kNoInstance[] = "\nNo spanning tree instance exists.\n";

// Null when the device of the line is not a switch, so callers test the result before use.
Device::CSwitch* lineSwitch(CLine& line)
{
    return dynamic_cast<Device::CSwitch*>(line.getDevice());
}

// A router and a switch hand out their spanning tree through different getters, so the router is
// tried first and the switch second. A null or foreign process also comes back as null, because
// dynamic_cast passes null through.
Stp::CStpMainProcess* lineStp(CLine& line)
{
    if (auto* router = dynamic_cast<Device::CRouter*>(line.getDevice()))
        return dynamic_cast<Stp::CStpMainProcess*>(router->getStpProcess());
    Device::CSwitch* device = lineSwitch(line);
    return device ? dynamic_cast<Stp::CStpMainProcess*>(device->getSpanningTree()) : nullptr;
}

// The VLAN must be the one the instance was looked up with: it is printed as the system ID
// extension and subtracted from the bridge priority.
void printInstance(CLine& line, const Stp::CStpProcess& instance, int vlan)
{
    const Stp::CStpId root = instance.getRootId();
    const Stp::CStpId bridge = instance.getBridgeId();
    line.println("");
    // Four digits with leading zeros: VLAN 7 prints as "VLAN0007".
    line.println("VLAN" + padLeft(std::to_string(vlan), 4, '0'));
    line.println("  Spanning tree enabled protocol ieee");
    line.println("  Root ID    Priority    " + std::to_string(root.getPriority()));
    line.println("             Address     " + root.getMacAddress().toString());
    if (instance.isRoot())
        line.println("             This bridge is the root");
    line.println("             Hello Time   2 sec  Max Age 20 sec  Forward Delay 15 sec");
    // The bridge priority is shown whole and then split. With 32778 in VLAN 10 the line reads
    // 32778, priority 32768, sys-id-ext 10. The cast to int keeps the subtraction signed.
    line.println("  Bridge ID  Priority    " + std::to_string(bridge.getPriority()) + "  (priority "
        + std::to_string(static_cast<int>(bridge.getPriority()) - vlan) + " sys-id-ext "
        + std::to_string(vlan) + ")");
    line.println("             Address     " + bridge.getMacAddress().toString());
    line.println("             Aging Time 300");
    line.println("");
    line.println("Interface        Role Sts Cost      Prio.Nbr Type");
    line.println("---------------- ---- --- --------- -------- --------------------------------");
    line.println(instance.formatPortLine().toStdString());
}

// The priority for one VLAN, recorded and given to its instance when it has one.
void applyPriority(Stp::CStpMainProcess& stp, int vlan, int priority)
{
    stp.setVlanPriority(vlan, priority);
    if (Stp::CStpProcess* instance = stp.getProcess(vlan))
        instance->setPriority(priority);
}

// Lists the tables VLAN by VLAN. The heading comes out first, so a device without a VLAN manager
// shows an empty table rather than nothing.
void listMacTable(CLine& line, bool staticOnly)
{
    line.println("          Mac Address Table\n"
                 "-------------------------------------------\n"
                 "\n"
                 "Vlan    Mac Address       Type        Ports\n"
                 "----    -----------       --------    -----\n");
    const Switching::CVlanManager* vlans = lineVlanManager(line);
    for (int i = 0; vlans && i < vlans->getVlanCount(); ++i) {
        const Switching::CVlan* vlan = vlans->getVlanAt(i);
        const Switching::CMacTable* table = vlan->getMacTable();
        for (int e = 0; e < table->getEntryCount(); ++e) {
            const Switching::CMacEntry* entry = table->getEntryAt(e);
            if (staticOnly && entry->isDynamic())
                continue;
            const Port::CPort* port = entry->getPort();
            // No spaces are added around the type text, so the gaps between the last three columns
            // must come from the texts themselves. An entry without a port leaves its last column
            // empty.
            line.println(padLeft(std::to_string(vlan->getNumber()), 4) + "    "
                + toLower(entry->getMacAddress().toString()) + entry->getTypeText()
                + (port ? port->getShortTypeName() + port->getNumberText() : std::string()));
        }
    }
}

} // namespace

// Serves "debug", "no debug" and "undebug" alike, since the command tree shares one node among
// them; the first word decides between on and off. The words must not be empty, because front() is
// read.
void debugSwVlanPacketsCallBack(const CWords& words, CLine& line)
{
    if (Vtp::CVtpProcess* vtp = lineVtp(line))
        vtp->setPacketDebugging(!isNoForm(words) && words.front() != "undebug");
}

void debugSwVlanVtpEventsCallBack(const CWords& words, CLine& line)
{
    if (Vtp::CVtpProcess* vtp = lineVtp(line))
        vtp->setEventDebugging(!isNoForm(words) && words.front() != "undebug");
}

void noDebugAllCallBack(const CWords&, CLine& line)
{
    if (Vtp::CVtpProcess* vtp = lineVtp(line)) {
        vtp->setPacketDebugging(false);
        vtp->setEventDebugging(false);
    }
}

// The address is the last word. It is checked before a CIpAddress is made from it, and a bad one
// leaves the gateway as it was.
void ipDefaultGatewayCallBack(const CWords& words, CLine& line)
{
    Device::CSwitch* device = lineSwitch(line);
    auto* ip = device ? dynamic_cast<Ip::CHostIp*>(device->getHostIp()) : nullptr;
    if (ip && !words.empty() && CIpAddress::isValidAddress(words.back()))
        ip->setDefaultGateway(CIpAddress(words.back()));
}

void noIpDefaultGatewayCallBack(const CWords&, CLine& line)
{
    Device::CSwitch* device = lineSwitch(line);
    // Clearing the gateway means storing a default-constructed address.
    if (auto* ip = device ? dynamic_cast<Ip::CHostIp*>(device->getHostIp()) : nullptr)
        ip->setDefaultGateway(CIpAddress());
}

// The old list is dropped before the words are looked at, so a new command replaces the list
// instead of extending it, and the "no" form is done after the clearing.
void bootSystemCallBack(const CWords& words, CLine& line)
{
    Device::CSwitch* device = lineSwitch(line);
    if (!device)
        return;
    device->clearBootSystems();
    if (words.empty() || isNoForm(words))
        return;
    const std::string& list = words.back();
    std::string::size_type start = 0;
    // Splits at semicolons and skips empty parts: "a.bin;;b.bin" adds "a.bin" and "b.bin". The
    // loop may run once with start equal to the size, after a trailing semicolon, and then adds
    // nothing.
    while (start <= list.size()) {
        // Without a further semicolon find gives npos; min turns that into the end of the text,
        // and start then moves past the size and ends the loop.
        const auto end = std::min(list.find(';', start), list.size());
        if (end > start)
            device->addBootSystem(list.substr(start, end - start));
        start = end + 1;
    }
}

void switchLnqRunCallBack(const CWords&, CLine& line)
{
    Device::CSwitch* device = lineSwitch(line);
    auto* lnq = device ? dynamic_cast<Lnq::CLnqProcess*>(device->getLnq()) : nullptr;
    // A second "lnq run" leaves a running process alone.
    if (lnq && !lnq->isRunning())
        lnq->start();
}

void switchNoLnqRunCallBack(const CWords&, CLine& line)
{
    Device::CSwitch* device = lineSwitch(line);
    if (auto* lnq = device ? dynamic_cast<Lnq::CLnqProcess*>(device->getLnq()) : nullptr)
        lnq->stop();
}

void showSpanningTreeCallBack(const CWords&, CLine& line)
{
    const Stp::CStpMainProcess* stp = lineStp(line);
    bool any = false;
    // Tries the VLAN numbers in rising order, as the process is asked by number; a null answer
    // means that the VLAN has no instance.
    for (int vlan = 1; stp && vlan <= kHighestStpVlan; ++vlan) {
        if (const Stp::CStpProcess* instance = stp->getProcess(vlan)) {
            printInstance(line, *instance, vlan);
            any = true;
        }
    }
    if (!any)
        line.println(kNoInstance);
}

void showSpanningTreeVlanCallBack(const CWords& words, CLine& line)
{
    const Stp::CStpMainProcess* stp = lineStp(line);
    const std::optional<std::uint32_t> vlan = words.empty() ? std::nullopt : numberWord(words.back());
    // A word that is not a number is an input error, while a number without an instance, or one
    // above the limit, gets the "no instance" text.
    if (!vlan && !words.empty()) {
        line.println("% Invalid input detected at '^' marker.");
        return;
    }
    const Stp::CStpProcess* instance
        = stp && vlan && *vlan <= kHighestStpVlan ? stp->getProcess(static_cast<int>(*vlan)) : nullptr;
    if (instance)
        printInstance(line, *instance, static_cast<int>(*vlan));
    else
        line.println(kNoInstance);
}

// Counts from the end: in "spanning-tree vlan 3-5 priority 4096" the value is the last word and
// the VLAN list the third from last. Fewer than four words or an unreadable value end the command
// silently.
void spanningTreeVlanPriorityCallBack(const CWords& words, CLine& line)
{
    Stp::CStpMainProcess* stp = lineStp(line);
    const std::optional<std::uint32_t> priority = words.empty() ? std::nullopt : numberWord(words.back());
    if (!stp || !priority || words.size() < 4)
        return;
    // The low 12 bits must be clear, which holds just for multiples of 4096: 8192 passes, 8193
    // leaves 1 and is refused.
    if ((*priority & 0xFFF) != 0) {
        line.println("% Bridge Priority must be in increments of 4096.");
        line.println("% Allowed values are:");
        line.println("  0     4096  8192  12288 16384 20480 24576 28672");
        line.println("  32768 36864 40960 45056 49152 53248 57344 61440");
        return;
    }
    // The list is read whole before any VLAN changes, so a bad word changes nothing.
    CPairList ranges;
    try {
        ranges = stringToVectorOfPairs(words[words.size() - 3]);
    } catch (const Util::CEngineException&) {
        // A list that cannot be parsed is treated like an empty one, so both end in the same error
        // below.
        ranges.clear();
    }
    // The test for an empty list is needed because all_of is true for one. A reversed range such
    // as 5-3 is refused too.
    const bool good = !ranges.empty() && std::all_of(ranges.begin(), ranges.end(), [](const auto& range) {
        return range.first >= 1 && range.first <= range.second && range.second <= kHighestStpVlan;
    });
    if (!good) {
        line.println("% Invalid input detected at '^' marker.");
        return;
    }
    for (const auto& [first, last] : ranges) {
        // Both ends count: the pair (3, 5) sets VLANs 3, 4 and 5.
        for (std::uint32_t vlan = first; vlan <= last; ++vlan)
            applyPriority(*stp, static_cast<int>(vlan), static_cast<int>(*priority));
    }
}

void noSpanningTreeVlanPriorityCallBack(const CWords& words, CLine& line)
{
    Stp::CStpMainProcess* stp = lineStp(line);
    if (!stp || words.size() < 2)
        return;
    // The "no" form ends with the word "priority", so the VLAN is the second word from the end.
    const std::optional<std::uint32_t> vlan = numberWord(words[words.size() - 2]);
    if (!vlan || *vlan < 1 || *vlan > kHighestStpVlan) {
        line.println("% Invalid input detected at '^' marker.");
        return;
    }
    applyPriority(*stp, static_cast<int>(*vlan), kDefaultBridgePriority);
}

// Finds its values by their distance from "interface": the VLAN number stands one word before it
// and the MAC address three. The "no" form uses the same distances, since the extra word is at the
// front.
void macAddressTableStaticVlanInterfaceCallBack(const CWords& words, CLine& line)
{
    Device::CSwitch* device = lineSwitch(line);
    const auto at = std::find(words.begin(), words.end(), "interface");
    // At least four words must come before "interface", which keeps the backward reads at - 1 and
    // at - 3 inside the words.
    if (!device || at == words.end() || at - words.begin() < 4)
        return;
    // The port name may arrive in several words; "FastEthernet" and "0/1" are joined to
    // "FastEthernet0/1" for the lookup.
    std::string name;
    for (auto it = at + 1; it != words.end(); ++it)
        name += *it;
    auto* port = dynamic_cast<Port::CPort*>(device->getPortByName(name));
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port);
    if (!switchPort)
        return;
    const Switching::CPortSecurity* security = switchPort->findPortSecurity();
    if (security && security->isEnabled()) {
        line.println("Cannot add static address on " + switchPort->getShortTypeName()
            + " because port security is enabled");
        return;
    }
    const std::optional<std::uint32_t> vlan = numberWord(*(at - 1));
    const std::string& address = *(at - 3);
    auto* switcher = dynamic_cast<Switching::CMacSwitcher*>(device->getSwitcher());
    if (!vlan || !switcher || !CMacAddress::isValid(address))
        return;
    const Switching::CVlanManager* vlans = lineVlanManager(line);
    if (!vlans || !vlans->getVlan(*vlan)) {
        line.println("%The Vlan does not exist");
        return;
    }
    const CMacAddress mac(address);
    if (isNoForm(words)) {
        // A temporary entry with the same address, VLAN and port describes what to remove; a false
        // result means that nothing was found.
        if (!switcher->removeStaticEntry(Switching::CStaticMacEntry(mac, *vlan, switchPort))) {
            line.println("MAC address could not be removed");
            line.println("Address not found");
            line.println("");
        }
        return;
    }
    switcher->addStaticEntry(new Switching::CStaticMacEntry(mac, *vlan, switchPort));
}

void clearMacAddressTableDynamicCallBack(const CWords&, CLine& line)
{
    Switching::CVlanManager* vlans = lineVlanManager(line);
    for (int i = 0; vlans && i < vlans->getVlanCount(); ++i) {
        Switching::CMacTable* table = vlans->getVlanAt(i)->getMacTable();
        // The learnt entries are gathered first and removed afterwards, because removing during
        // the scan would change the count and the indexes it walks by. Static entries stay.
        std::vector<Switching::CMacEntry*> learnt;
        for (int e = 0; e < table->getEntryCount(); ++e) {
            if (table->getEntryAt(e)->isDynamic())
                learnt.push_back(table->getEntryAt(e));
        }
        for (Switching::CMacEntry* entry : learnt)
            table->removeEntry(entry);
    }
}

void showMacAddressTableCallBack(const CWords&, CLine& line)
{
    listMacTable(line, false);
}

void showMacAddressTableStaticCallBack(const CWords&, CLine& line)
{
    listMacTable(line, true);
}

} // namespace CommandSet
