/*
 * Prints a router's Frame Relay listings: LMI statistics, DLCI maps and PVC rows. Each callback
 * walks the ports from routerPorts, finds a port's process through frameRelayOf and skips the port
 * if there is none. The PVC listing gathers filtered rows from three parts of the DLCI table into
 * CPvcListEntry values, then sorts them, drops repeats and prints the rest.
 * addRouterShowFrameRelay ties the callbacks to the command tree, and the PVC callback relies on
 * that tree's word counts to tell its forms apart.
 */
#include "cli/router/ShowFrameRelay.h"

#include "cli/engine/Line.h"
#include "cli/router/InterfaceEntry.h"
#include "engine/devices/Router.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Link.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

using FrameRelay::CFrameRelayProcess;

// A serial router port's Frame Relay process; a sub-interface shares its parent's.
CFrameRelayProcess* frameRelayOf(const Port::CPort& port)
{
    // Ports that are not serial router ports give null, which all three callbacks read as a port
    // to skip.
    if (!dynamic_cast<const Port::CRouterPort*>(&port) || !Port::isSerialType(port.getType()))
        return nullptr;
    if (auto* process = dynamic_cast<CFrameRelayProcess*>(port.getEncapsulationProcess()))
        return process;
    // Reached only when the port's own process is not Frame Relay. A parent with another
    // encapsulation also yields null, through the same cast.
    if (const auto* sub = dynamic_cast<const Port::CFRSubInterface*>(&port); sub && sub->getParentPort())
        return dynamic_cast<CFrameRelayProcess*>(sub->getParentPort()->getEncapsulationProcess());
    return nullptr;
}

// Null both for a port with no link and for one linked by something other than a serial cable.
const Link::CSerial* serialCableOf(const Port::CPort& port)
{
    return dynamic_cast<const Link::CSerial*>(port.getLink());
}

// The port at the other end of the port's serial cable, or null.
const Port::CPort* farEndOf(const Port::CPort& port)
{
    const Link::CSerial* cable = serialCableOf(port);
    if (!cable)
        return nullptr;
    for (const Port::CPort* end : port.getLinkedPorts())
        if (end != &port)
            return end;
    return nullptr;
}

// A port without a serial cable counts as talking to the cloud. With a cable, the far end must be
// a cloud serial port, so a missing far end gives false.
bool talksToCloud(const Port::CPort& port)
{
    return !serialCableOf(port) || dynamic_cast<const Port::CCloudSerialPort*>(farEndOf(port));
}

// STATIC for a port cabled straight to another router, ACTIVE otherwise.
std::int32_t pvcStatusOf(const Port::CPort* port)
{
    // 2 and 0 are the codes that pvcStatusText turns into STATIC and ACTIVE; a null port yields 0.
    return port && serialCableOf(*port) && !dynamic_cast<const Port::CCloudSerialPort*>(farEndOf(*port)) ? 2 : 0;
}

std::string frStatusWord(const Port::CPort& port)
{
    if (!port.getPower())
        return "administratively down";
    return port.isLinkUp() ? "up" : "down";
}

std::string frActivityWord(const Port::CPort& port)
{
    return port.isLinkUp() ? "active" : "inactive";
}

// Empty when the line's device is not a router, so loops over it print nothing. Null slots are
// dropped, which lets callers dereference each port unchecked.
std::vector<const Port::CPort*> routerPorts(CLine& line)
{
    std::vector<const Port::CPort*> ports;
    if (const auto* router = dynamic_cast<const Device::CRouter*>(line.getDevice()))
        for (int i = 0; i < router->getPortCount(); ++i)
            if (const Port::CPort* port = router->getPortAt(i))
                ports.push_back(port);
    return ports;
}

bool lmiListHas(const FrameRelay::CDlciTable& table, std::uint16_t dlci)
{
    for (int i = 0; i < table.getLmiPvcCount(); ++i)
        if (table.getLmiPvcDlciAt(i) == dlci)
            return true;
    return false;
}

// Prints one line for each map entry the table holds under this port, ending for example in "dlci
// 102, static, broadcast, HALVO, status defined, active".
void printMapEntries(CLine& line, const Port::CPort& port, const CFrameRelayProcess& process)
{
    FrameRelay::CDlciTable* table = process.getTable();
    if (!table)
        return;
    // The table is keyed by a non-const port pointer, hence the cast; nothing here changes the
    // port.
    auto* key = const_cast<Port::CPort*>(&port);
    for (int i = 0; i < table->getMapEntryCount(key); ++i) {
        const FrameRelay::CDlciMapEntry* entry = table->getMapEntryAt(i, key);
        if (!entry)
            continue;
        // Once the LMI list has entries, a DLCI missing from it counts as deleted: with 102 and
        // 103 listed, an entry for 104 prints as administratively down and "status deleted". While
        // the list is empty, no entry is treated as deleted.
        const bool deleted = table->getLmiPvcCount() > 0 && !lmiListHas(*table, entry->getDlci());
        const Port::CPort& owner = entry->getPort() ? *entry->getPort() : port;
        std::string text = owner.getName() + " (" + (deleted ? "administratively down" : frStatusWord(owner)) + "):";
        text += " ip " + entry->getAddress().toString() + " dlci " + std::to_string(entry->getDlci());
        text += entry->isDynamic() ? ", dynamic, " : ", static, ";
        if (entry->isBroadcast())
            text += "broadcast, ";
        // An entry with encapsulation 2 takes the process's setting. After that, 0 prints HALVO
        // and any other value IETF.
        const int encapsulation = entry->getEncapsulation() == 2 ? process.getEncapsulation() : entry->getEncapsulation();
        text += encapsulation == 0 ? "HALVO," : "IETF,";
        text += deleted ? " status deleted" : " status defined, " + frActivityWord(owner);
        line.println(text);
    }
}

// Only the first line depends on the row; the traffic counters are constant text, the same for
// each PVC.
void printPvcRow(CLine& line, const CPvcListEntry& row)
{
    line.println("DLCI = " + std::to_string(row.dlci) + ", DLCI USAGE = " + pvcUsageText(row)
        + ", PVC STATUS = " + pvcStatusText(row) + ", INTERFACE = " + row.interfaceName);
    line.println("");
    line.println("input pkts 14055       output pkts 32795        in bytes 1096228");
    line.println("out bytes 6216155      dropped pkts 0           in FECN pkts 0");
    line.println("in BECN pkts 0         out FECN pkts 0          out BECN pkts 0");
    line.println("in DE pkts 0           out DE pkts 0");
    line.println("out bcast pkts 32795   out bcast bytes 6216155");
    line.println("");
}

} // namespace

std::string pvcStatusText(const CPvcListEntry& row)
{
    switch (row.status) {
    case 0:
        return "ACTIVE";
    case 1:
        return "INACTIVE";
    case 2:
        return "STATIC";
    default:
        return "DELETED";
    }
}

std::string pvcUsageText(const CPvcListEntry& row)
{
    switch (row.usage) {
    case 0:
        return "LOCAL";
    case 1:
        return "SWITCHED";
    default:
        return "UNUSED";
    }
}

void showFrameRelayLmiCallBack(const CWords&, CLine& line)
{
    for (const Port::CPort* port : routerPorts(line)) {
        const CFrameRelayProcess* process = frameRelayOf(*port);
        // LMI runs between a router and the Frame Relay switch, so a port cabled to something
        // other than the cloud is left out.
        if (!process || !talksToCloud(*port))
            continue;
        const int type = process->getLmiType();
        line.print("LMI Statistics for interface " + port->getName() + " (Frame Relay DTE) LMI TYPE = ");
        line.println(type == CFrameRelayProcess::eHalvo ? "HALVO" : type == CFrameRelayProcess::eAnsi ? "ANSI" : "CCITT");
        line.println(" Invalid Unnumbered info 0      Invalid Prot Disc 0");
        line.println(" Invalid dummy Call Ref 0       Invalid Msg Type 0");
        line.println(" Invalid Status Message 0       Invalid Lock Shift 0");
        line.println(" Invalid Information ID 0       Invalid Report IE Len 0");
        line.println(" Invalid Report Request 0       Invalid Keep IE Len 0");
        line.println(" Num Status Enq. Sent 159       Num Status msgs Rcvd 144");
        line.println(" Num Update Status Rcvd 0       Num Status Timeouts 16");
        line.println(" ");
    }
}

void showFrameRelayMapCallBack(const CWords&, CLine& line)
{
    for (const Port::CPort* port : routerPorts(line)) {
        const CFrameRelayProcess* process = frameRelayOf(*port);
        if (!process)
            continue;
        const auto* sub = dynamic_cast<const Port::CFRSubInterface*>(port);
        // A point-to-point sub-interface gets one line built from its first PVC instead of map
        // entries. Without a PVC it prints nothing.
        if (sub && sub->isPointToPointFrameRelay()) {
            FrameRelay::CDlciTable* table = process->getTable();
            auto* key = const_cast<Port::CPort*>(port);
            if (table && table->getPvcCount(key) > 0)
                line.println(port->getName() + " (" + frStatusWord(*port) + "): point-to-point dlci, dlci "
                    + std::to_string(table->getPvcAt(0, key)) + ", broadcast, status defined, "
                    + frActivityWord(*port));
            continue;
        }
        printMapEntries(line, *port, *process);
    }
}

void showFrameRelayPvcCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    long dlciFilter = 0;
    // Four words are "show frame-relay pvc 102"; eight are the interface form with a DLCI at the
    // end. The forms with three and seven words carry no DLCI and leave the filter at 0.
    if (words.size() == 4 || words.size() == 8) {
        try {
            dlciFilter = std::stol(words.back());
        } catch (const std::exception&) {
            dlciFilter = 0;
        }
        // Dropping the DLCI leaves the seven words of the plain interface form, so the check and
        // the port name lookup below treat both forms alike.
        if (words.size() == 8)
            words.pop_back();
    }
    const Port::CPort* only = nullptr;
    if (words.size() == 7 && line.getDevice())
        only = line.getDevice()->getPort(getPortNameFromWords(words, line));
    // 0 can stand for "no filter" because the DLCIs the commands offer start at 16. Text that stol
    // rejects also ends up as 0.
    const auto passes = [dlciFilter](long dlci) { return dlciFilter == 0 || dlci == dlciFilter; };

    line.println("");
    for (const Port::CPort* port : routerPorts(line)) {
        // Sub-interfaces get no block of their own; their DLCIs come from the shared table and are
        // listed under the parent, with the owning port's name.
        if (port->getType() == Port::eFRSerial || (only && port != only))
            continue;
        const CFrameRelayProcess* process = frameRelayOf(*port);
        FrameRelay::CDlciTable* table = process ? process->getTable() : nullptr;
        if (!table)
            continue;
        std::string end;
        // Stays empty without a serial cable or when the cable has no DCE port.
        if (const Link::CSerial* cable = serialCableOf(*port); cable && cable->getDcePort())
            end = cable->getDcePort() == port ? "DCE" : "DTE";

        std::vector<CPvcListEntry> rows;
        const auto add = [&](std::uint16_t dlci, const std::string& name, std::int32_t status, std::int32_t usage) {
            if (passes(dlci))
                rows.push_back(CPvcListEntry { static_cast<std::int16_t>(dlci), name, status, usage });
        };
        // The order of the three loops decides which row wins for a repeated DLCI: static maps,
        // then PVCs, then the LMI list. If 102 is mapped statically and LMI also lists it as
        // inactive, the map's row stays and the INACTIVE one is dropped.
        for (int i = 0; i < table->getMapEntryCount(); ++i) {
            const FrameRelay::CDlciMapEntry* entry = table->getMapEntryAt(i);
            if (entry && !entry->isDynamic())
                add(entry->getDlci(), entry->getPort() ? entry->getPort()->getName() : port->getName(),
                    pvcStatusOf(entry->getPort()), 0);
        }
        for (int i = 0; i < table->getPvcCount(); ++i) {
            const std::uint16_t dlci = table->getPvcAt(i);
            const Port::CPort* owner = table->findPvcPort(dlci);
            add(dlci, owner ? owner->getName() : port->getName(), pvcStatusOf(owner ? owner : port), 0);
        }
        for (int i = 0; i < table->getLmiPvcCount(); ++i) {
            // An active DLCI gets codes 0 and 0, ACTIVE and LOCAL; an inactive one gets 1 and 2,
            // INACTIVE and UNUSED.
            const bool active = table->isLmiPvcActiveAt(i);
            add(table->getLmiPvcDlciAt(i), port->getName(), active ? 0 : 1, active ? 0 : 2);
        }
        // The sort must be stable to keep the loops' order among equal DLCIs. It must also come
        // before unique, which compares neighbours only and keeps the first.
        std::stable_sort(rows.begin(), rows.end(),
            [](const CPvcListEntry& a, const CPvcListEntry& b) { return a.dlci < b.dlci; });
        rows.erase(std::unique(rows.begin(), rows.end(),
                       [](const CPvcListEntry& a, const CPvcListEntry& b) { return a.dlci == b.dlci; }),
            rows.end());
        // A port whose DLCIs were all filtered out gets no heading either.
        if (rows.empty())
            continue;
        line.println("PVC Statistics for interface " + port->getName() + " (Frame Relay " + end + ")");
        for (const CPvcListEntry& row : rows)
            printPvcRow(line, row);
    }
}

void addRouterShowFrameRelay(CCommand* show)
{
    CCommand* frameRelay = show->addCommand("frame-relay", "Frame-Relay information");
    frameRelay->addCommand("lmi", "show frame relay lmi statistics")->setEnterHandler(&showFrameRelayLmiCallBack);
    frameRelay->addCommand("map", "Frame-Relay map table")->setEnterHandler(&showFrameRelayMapCallBack);
    // One handler serves all four PVC forms and tells them apart by word count: 3, 4, 7 and 8.
    // Adding or removing a level in this branch means changing the counts in
    // showFrameRelayPvcCallBack too.
    CCommand* pvc = frameRelay->addCommand("pvc", "show frame relay pvc statistics");
    pvc->setEnterHandler(&showFrameRelayPvcCallBack);
    pvc->addCommand("<16-1022>", "DLCI")->setEnterHandler(&showFrameRelayPvcCallBack);
    CCommand* port = pvc->addCommandJoinable("interface", "show frame relay information on one interface")
                         ->addCommandJoinable("Serial", "Serial")
                         ->addCommandSlotted("<0-9>", "Serial interface number")
                         ->addCommand("<0-24>", "Serial interface number");
    port->setEnterHandler(&showFrameRelayPvcCallBack);
    port->addCommand("<16-1022>", "DLCI")->setEnterHandler(&showFrameRelayPvcCallBack);
}

} // namespace CommandSet
