/*
 * Adds the "show ip ospf" commands to a mode's command tree and prints a router's OSPF state when
 * one of them is entered. buildShowIpOspf hangs the same database, interface and neighbor subtrees
 * under four heads: no filter, a process, and a process with a decimal or a dotted area. A listing
 * callback looks up the main OSPF process, takes "detail" and the interface name off the end of
 * its copy of the words where its form has them, and only then reads the process and area, because
 * those are recognised by word count. It then walks processes, areas and their ports, LSAs or
 * neighbours through const pointers, so the listings read the protocol state without keeping any
 * of their own between calls.
 */
#include "cli/router/ShowOspf.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/InterfaceEntry.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfHelloProtocol.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfNeighborTable.h"
#include "engine/protocols/ospf/OspfProcess.h"

#include <cstdint>
#include <string>

namespace CommandSet {
namespace {

// Shared by the interface and neighbor listings, so that both reject an unknown port in the same
// words.
const char* const kOspfShowInvalidInterface = "%Invalid interface type and number";

// Null when the line's device is not a router or has no main OSPF process; the callbacks then
// return without printing anything.
const Ospf::COspfMainProcess* ospfShowMain(CLine& line)
{
    const auto* router = dynamic_cast<const Device::CRouter*>(line.getDevice());
    return router ? dynamic_cast<const Ospf::COspfMainProcess*>(router->getOspfMainProcess()) : nullptr;
}

// The parameter is unsigned and 32 bits wide, so arguments are converted before they are printed:
// a signed -1 would come out as 4294967295.
std::string ospfShowNumber(std::uint32_t value)
{
    return std::to_string(value);
}

std::string ospfShowArea(const CIpAddress& area)
{
    return area.isDecimalForm() ? std::to_string(area.toInt()) : area.toString();
}

// An area word: one decimal number, or dotted; the mark keeps which, for the messages.
// The word as a decimal number; 0 for anything else, so that a stray word never throws.
std::uint32_t ospfShowDecimal(const std::string& word)
{
    // Ten digits are enough for 4294967295, the largest 32-bit value, and the limit also keeps the
    // 64-bit sum below from overflowing.
    if (word.empty() || word.size() > 10)
        return 0;
    std::uint64_t value = 0;
    for (const char c : word) {
        // One character that is not a digit rejects the whole word, so "12a" gives 0 and not 12.
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Ten digits can still exceed 32 bits: "4294967295" is returned as it is, while "4294967296"
    // gives 0 instead of wrapping round.
    return value > 0xffffffffULL ? 0 : static_cast<std::uint32_t>(value);
}

CIpAddress ospfShowAreaFromWord(const std::string& word)
{
    // A dot anywhere selects the dotted form, and the address is then left without a call to set
    // the decimal mark.
    if (word.find('.') != std::string::npos)
        return CIpAddress(word);
    CIpAddress area(static_cast<unsigned int>(ospfShowDecimal(word)));
    area.setDecimalForm(true);
    return area;
}

// Numbers beyond 16 bits become 0 instead of being cut down: 65537 would otherwise turn into
// process 1. The callers read 0 as "no process filter".
std::uint16_t ospfShowProcessId(const std::string& word)
{
    const std::uint32_t value = ospfShowDecimal(word);
    return value > 0xffff ? 0 : static_cast<std::uint16_t>(value);
}

// What a listing is limited to. A processId of 0 means every process, which works because the
// command tree accepts process numbers from 1. Area 0 is a real area, so hasArea has to say
// whether the area field counts.
struct COspfShowFilter
{
    std::uint16_t processId = 0;
    bool hasArea = false;
    CIpAddress area;
};

// The process and area of the words left once the interface and "detail" are taken; false after a message.
bool ospfShowReadFilter(const CWords& words, const Ospf::COspfMainProcess& main, COspfShowFilter& filter,
    CLine& line)
{
    // The count tells the forms apart: "show ip ospf database" has four words, "show ip ospf 1
    // database" five and "show ip ospf 1 0 database" six. The process is therefore words[3] and
    // the area words[4]. An interface name or "detail" still at the end would shift the count and
    // select the wrong form.
    if (words.size() == 5 || words.size() == 6)
        filter.processId = ospfShowProcessId(words[3]);
    if (words.size() == 6) {
        filter.hasArea = true;
        filter.area = ospfShowAreaFromWord(words[4]);
    }
    // Without a process there is nothing to check against, so the listing goes ahead over all
    // processes.
    if (filter.processId == 0)
        return true;
    const Ospf::COspfProcess* process = main.findProcess(filter.processId);
    // An unknown process is reported here, so the callers can tell it from a process that merely
    // has nothing to list.
    if (!process) {
        line.println("%OSPF: No router process " + ospfShowNumber(filter.processId));
        return false;
    }
    // The area is looked up in the named process only; the same area in another process does not
    // satisfy the check.
    if (filter.hasArea && !process->findArea(filter.area)) {
        line.println("%OSPF: No area " + ospfShowArea(filter.area) + " for process "
            + ospfShowNumber(filter.processId));
        return false;
    }
    return true;
}

bool ospfShowSkipsProcess(const COspfShowFilter& filter, const Ospf::COspfProcess& process)
{
    return filter.processId != 0 && process.getProcessId() != filter.processId;
}

bool ospfShowSkipsArea(const COspfShowFilter& filter, const Ospf::COspfArea& area)
{
    // Compares the numeric values, so the way the area was typed plays no part.
    return filter.hasArea && area.getAreaId().toInt() != filter.area.toInt();
}

// The port the trailing interface words name; null when the router has none of that name.
Port::CRouterPort* ospfShowTakePort(CWords& words, CLine& line)
{
    // The words are passed by reference so that the interface part can be taken off their end;
    // what remains is what ospfShowReadFilter counts.
    const std::string name = getPortNameFromWords(words, line);
    Device::CDevice* device = line.getDevice();
    Port::CPort* port = device && !name.empty() ? device->getPort(name) : nullptr;
    // The port's own name must equal the one asked for, so a port handed back under a different
    // name counts as not found.
    if (!port || port->getName() != name)
        return nullptr;
    // A port that is not a router port also gives null, and the callers report it just like an
    // unknown name.
    return dynamic_cast<Port::CRouterPort*>(port);
}

std::string ospfShowHex(std::uint32_t value, std::size_t width)
{
    return toHexString(value, width);
}

std::string ospfShowLsaRow(const Ospf::COspfLSA& lsa)
{
    // The widths follow the table headings: 16 for the link ID, 16 for the advertising router, 12
    // for the age, then "0x" plus 9 to fill the 11 columns of "Seq#". A sequence number such as
    // 0x80000001 takes eight of those nine and leaves one space before the checksum. Changing a
    // width here means changing the headings in showIpOspfDatabaseCallBack too.
    return padRight(lsa.getLinkStateId().toString(), 16) + padRight(lsa.getAdvertisingRouter().toString(), 16)
        + padRight(ospfShowNumber(lsa.getAge()), 12)
        + "0x" + padRight(ospfShowHex(static_cast<std::uint32_t>(lsa.getSequenceNumber()), 0), 9)
        + "0x" + ospfShowHex(lsa.getChecksum(), 6);
}

std::string ospfShowNetworkType(int type)
{
    switch (type) {
    case Port::CRouterPort::eOspfPointToPoint:
        return "POINT-TO-POINT";
    case Port::CRouterPort::eOspfNonBroadcast:
        return "NON-BROADCAST";
    case Port::CRouterPort::eOspfLoopback:
        return "LOOPBACK";
    case Port::CRouterPort::eOspfPointToMultipoint:
        return "POINT-TO-MULTIPOINT";
    // Any type without a case of its own is shown as broadcast, so a new network type needs its
    // own case to show up under its name.
    default:
        return "BROADCAST";
    }
}

// Prints the authentication lines that close an interface block. Kinds other than 1 and 2 print
// nothing, so an interface without authentication has no line at all.
void ospfShowAuthentication(const Port::CRouterPort& port, const Ospf::COspfArea& area, CLine& line)
{
    std::int32_t kind = port.getOspfAuthenticationType();
    // A 3 on the port defers to the area: with 3 on the port and 2 on the area, the block reports
    // message digest. Any other port value overrides the area.
    if (kind == 3)
        kind = static_cast<std::int32_t>(area.getAuthentication());
    if (kind == 1) {
        line.println("  Simple password authentication enabled");
    } else if (kind == 2) {
        line.println("  Message digest authentication enabled");
        // The count is tested first because position 0 exists only when at least one key is
        // configured.
        if (port.getOspfMessageDigestKeyCount() > 0)
            line.println("    Youngest key id is " + ospfShowNumber(port.getOspfMessageDigestKeyIdAt(0)));
        else
            line.println("      No key configured, using default key id 0");
    }
}

// Prints the block of one interface from top to bottom. The order of the lines is the output
// format, and the network type decides which of them appear. The index is the caller's running
// port number and is only printed.
void ospfShowInterfaceBlock(const Ospf::COspfProcess& process, const Ospf::COspfArea& area,
    const Port::CRouterPort& port, unsigned index, CLine& line)
{
    // Power is tested before the link, so a port that is shut down reads "administratively down"
    // whatever its link state is.
    const std::string status = !port.getPower() ? "administratively down" : port.isLinkUp() ? "up" : "down";
    line.println(port.getName() + " is " + status + ", line protocol is " + (port.isProtocolUp() ? "up" : "down"));
    line.println("  Internet address is " + port.getIpAddress().toString() + "/"
        + std::to_string(port.getSubnetMask().getMaskBits()) + ", Area " + ospfShowArea(area.getAreaId()));
    const int type = port.getOspfNetworkType();
    const std::string typeText = ospfShowNetworkType(type);
    line.println("  Process ID " + ospfShowNumber(process.getProcessId()) + ", Router ID "
        + process.getRouterId().toString() + ", Network Type " + typeText + ", Cost: "
        + ospfShowNumber(port.getOspfCost()));
    // A loopback block ends here: the designated router, timer, flood and neighbour lines below
    // are not printed for it.
    if (type == Port::CRouterPort::eOspfLoopback) {
        line.println("  Loopback interface is treated as a stub Host");
        return;
    }
    // Kept for two decisions: point-to-point links show neither priority nor designated routers,
    // and they list their neighbour differently further down.
    const bool pointToPoint = type == Port::CRouterPort::eOspfPointToPoint;
    // Both addresses are read once and used twice, for the lines just below and to mark the
    // adjacent neighbours; a value of 0 means that none has been elected.
    const CIpAddress dr = port.getDesignatedRouter();
    const CIpAddress bdr = port.getBackupDesignatedRouter();
    if (pointToPoint) {
        line.println("  Transmit Delay is 1 sec, State POINT-TO-POINT,");
    } else {
        line.println("  Transmit Delay is 1 sec, State " + port.getOspfInterfaceStateName() + ", Priority "
            + ospfShowNumber(static_cast<std::uint16_t>(port.getOspfPriority())));
        if (dr.toInt() == 0)
            line.println("  No designated router on this network");
        else
            line.println("  Designated Router (ID) " + port.getDesignatedRouterId().toString()
                + ", Interface address " + dr.toString());
        if (bdr.toInt() == 0)
            line.println("  No backup designated router on this network");
        else
            line.println("  Backup Designated Router (ID) " + port.getBackupDesignatedRouterId().toString()
                + ", Interface address " + bdr.toString());
    }
    // One interval serves for both Dead and Wait, so the two always print alike.
    const std::string dead = ospfShowNumber(port.getOspfDeadInterval());
    line.println("  Timer intervals configured, Hello " + ospfShowNumber(port.getOspfHelloInterval()) + ", Dead "
        + dead + ", Wait " + dead + ", Retransmit 5");
    // Passive is asked per process, so the process that owns this block must be the one passed in.
    if (port.isOspfPassive(process.getProcessId())) {
        line.println("    No Hellos (Passive interface)");
    } else {
        // The hello process for this port may be null, in which case the due time falls back to
        // 00:00:00.
        const Ospf::COspfHelloProtocol* hello = area.findPort(&port);
        line.println("    Hello due in " + (hello ? hello->getHelloDueText() : std::string("00:00:00")));
    }
    line.println("  Index " + ospfShowNumber(index) + "/" + ospfShowNumber(index) + ", flood queue length "
        + ospfShowNumber(area.getFloodQueueLength(&port)));
    line.println("  Next 0x0(0)/0x0(0)");
    line.println("  Last flood scan length is " + ospfShowNumber(area.getLastFloodScanLength(&port))
        + ", maximum is " + ospfShowNumber(area.getMaxFloodScanLength(&port)));
    line.println("  Last flood scan time is " + ospfShowNumber(area.getLastFloodScanTime(&port))
        + " msec, maximum is " + ospfShowNumber(area.getMaxFloodScanTime(&port)) + " msec");
    // With no neighbour table for the port the whole neighbour part is left out, but the closing
    // lines still follow.
    if (const Ospf::COspfNeighborTable* table = area.getNeighborTable(&port)) {
        const unsigned count = table->getNeighborCount();
        if (pointToPoint) {
            // Only the first entry is used on a point-to-point link, and an empty table prints no
            // count line, unlike the other network types, which print a count of 0.
            const Ospf::COspfNeighbor* first = count > 0 ? table->getNeighborAt(0) : nullptr;
            if (first) {
                line.println("  Neighbor Count is 1 , Adjacent neighbor count is 1");
                line.println("    Adjacent with neighbor " + first->getAddress().toString());
            }
        } else {
            const unsigned adjacent = table->getAdjacentCount();
            line.println("  Neighbor Count is " + ospfShowNumber(count) + ", Adjacent neighbor count is "
                + ospfShowNumber(adjacent));
            // k runs over the adjacent neighbours and not over the whole table: with three
            // neighbours of which two are adjacent, the count line shows 3 and 2 and the loop
            // makes two passes.
            for (unsigned k = 0; k < adjacent; ++k) {
                const CIpAddress address = table->getAdjacentNeighborAt(k);
                std::string text = "    Adjacent with neighbor " + address.toString();
                if (address.toInt() == dr.toInt())
                    text += "  (Designated Router)";
                else if (address.toInt() == bdr.toInt())
                    text += "  (Backup Designated Router)";
                line.println(text);
            }
        }
    }
    line.println("  Suppress hello for 0 neighbor(s)");
    ospfShowAuthentication(port, area, line);
}

// Works out the role shown after the state by comparing the neighbour's address with the routers
// elected on the local port, not with what the neighbour itself declares.
std::string ospfShowRole(const Ospf::COspfNeighbor& neighbor)
{
    const Port::CRouterPort* port = neighbor.getPort();
    // Point-to-point links elect no designated router, so the role is "-" there, as it is when the
    // neighbour has no port to compare with.
    if (!port || port->getOspfNetworkType() == Port::CRouterPort::eOspfPointToPoint)
        return "-";
    const unsigned address = neighbor.getAddress().toInt();
    if (address == port->getDesignatedRouter().toInt())
        return "DR";
    if (address == port->getBackupDesignatedRouter().toInt())
        return "BDR";
    return "DROTHER";
}

// Prints one neighbour in full. The index is its position in the process's list, counted from 1 by
// showIpOspfNeighborCallBack, and fills both halves of the Index line.
void ospfShowNeighborDetail(const Ospf::COspfNeighbor& neighbor, unsigned index, CLine& line)
{
    const Port::CRouterPort* port = neighbor.getPort();
    const Ospf::COspfArea* area = neighbor.getArea();
    const std::string position = ospfShowNumber(index);
    line.println(" Neighbor " + neighbor.getRouterId().toString() + ", interface address "
        + neighbor.getAddress().toString());
    // Area and port may each be null; the line is still printed, with area 0 or an empty interface
    // name in their place.
    line.println("    In the area " + (area ? ospfShowArea(area->getAreaId()) : std::string("0")) + " via interface "
        + (port ? port->getName() : std::string()));
    line.println("    Neighbor priority is " + ospfShowNumber(neighbor.getPriority()) + ", State is "
        + neighbor.getStateName() + ", " + ospfShowNumber(neighbor.getStateChangeCount()) + " state changes");
    line.println("    DR is " + neighbor.getDeclaredDr().toString() + " BDR is " + neighbor.getDeclaredBdr().toString());
    line.println("    Options is 0x" + ospfShowHex(neighbor.getOptions(), 2));
    line.println("    Dead timer due in " + neighbor.getDeadTimeText());
    line.println("    Neighbor is up for " + neighbor.getUpTimeText());
    line.println("    Index " + position + "/" + position + ", retransmission queue length "
        + ospfShowNumber(static_cast<std::uint32_t>(neighbor.getRetransmissionCount()))
        + ", number of retransmission " + ospfShowNumber(neighbor.getRetransmissionCounter()));
    line.println("    First 0x0(0)/0x0(0) Next 0x0(0)/0x0(0)");
    line.println("    Last retransmission scan length is " + ospfShowNumber(neighbor.getLastScanLength())
        + ", maximum is " + ospfShowNumber(neighbor.getMaxScanLength()));
    line.println("    Last retransmission scan time is " + std::to_string(neighbor.getLastScanTime())
        + " msec, maximum is " + std::to_string(neighbor.getMaxScanTime()) + " msec");
}

} // namespace

// Adds the interface names that may follow "interface", "neighbor" or "neighbor detail". The flag
// only selects the callback; the grammar is the same for both.
void buildShowInterfaceCommands(CCommand* anchor, bool neighbor)
{
    const Handler handler = neighbor ? Handler(&showIpOspfNeighborCallBack) : Handler(&showIpOspfInterfaceCallBack);
    struct CType
    {
        const char* keyword;
        const char* help;
        const char* number;
        const char* sub;
    };
    static const CType kTypes[] = {
        { "Ethernet", "IEEE 802.3", "Ethernet interface number", "Ethernet interface number" },
        { "FastEthernet", "FastEthernet IEEE 802.3", "FastEthernet interface number", "Ethernet interface number" },
        { "GigabitEthernet", "GigabitEthernet IEEE 802.3z", "GigabitEthernet interface number",
            "Ethernet interface number" },
        { "Serial", "Serial", "Serial interface number", "Serial interface number" },
    };
    // Each call in the chain adds its node below the one before it, so the order is the order of
    // typing: type, slot, port, subinterface number.
    for (const CType& type : kTypes)
        anchor->addCommandJoinable(type.keyword, type.help)
            ->addCommandSlotted("<0-9>", type.number)
            ->addCommandDotted("<0-24>", type.number)
            ->addCommand("<0-4294967295>", type.sub)
            ->setEnterHandler(handler);
    // Loopbacks have a single number, with neither slot nor port, and so do not fit the table
    // above.
    anchor->addCommandJoinable("Loopback", "Loopback interface")
        ->addCommand("<0-2147483647>", "Loopback interface number")
        ->setEnterHandler(handler);
}

// Adds the database, interface and neighbor commands below one head. It is called once for each
// place they may follow, so a command added here appears in the filtered and unfiltered forms
// alike.
void buildShowIpOspfCommands(CCommand* head)
{
    head->addCommand("database", "Database summary")->setEnterHandler(&showIpOspfDatabaseCallBack);
    CCommand* interface = head->addCommand("interface", "Interface information");
    interface->setEnterHandler(&showIpOspfInterfaceCallBack);
    buildShowInterfaceCommands(interface, false);
    CCommand* neighbor = head->addCommand("neighbor", "Neighbor list");
    neighbor->setEnterHandler(&showIpOspfNeighborCallBack);
    buildShowInterfaceCommands(neighbor, true);
    // Walks the nodes that buildShowInterfaceCommands has just added below neighbor, so that call
    // has to come first. The type names and range strings must stay identical to the ones used
    // there, or these paths no longer lead to the same nodes.
    for (const char* type : { "Ethernet", "FastEthernet", "GigabitEthernet", "Serial" })
        (*neighbor)[type]["<0-9>"]["<0-24>"]["<0-4294967295>"]
            .addCommand("detail", "detail of all neighbors")
            ->setEnterHandler(&showIpOspfNeighborCallBack);
    (*neighbor)["Loopback"]["<0-2147483647>"]
        .addCommand("detail", "detail of all neighbors")
        ->setEnterHandler(&showIpOspfNeighborCallBack);
    // "detail" may also come before the interface, so "neighbor detail Serial ..." is accepted as
    // well as "neighbor Serial ... detail"; the callback sorts out the two orders.
    CCommand* detail = neighbor->addCommand("detail", "detail of all neighbors");
    detail->setEnterHandler(&showIpOspfNeighborCallBack);
    buildShowInterfaceCommands(detail, true);
}

// Works on the "show" and "ip" nodes of the mode and adds "ospf" beneath them. Enter is accepted
// directly after "ospf" and after a process number, while an area must be followed by one of the
// listing commands.
void buildShowIpOspf(CCommandMode* mode)
{
    CCommand& ip = (*mode)["show"]["ip"];
    CCommand* ospf = ip.addCommand("ospf", "OSPF information");
    ospf->setEnterHandler(&showIpOspfCallBack);
    CCommand* process = ospf->addCommand("<1-65535>", "Process ID number");
    process->setEnterHandler(&showIpOspfCallBack);
    buildShowIpOspfCommands(process->addCommand("<0-4294967295>", "OSPF area ID as a decimal number"));
    buildShowIpOspfCommands(process->addCommand("A.B.C.D", "OSPF area ID in IP address format"));
    buildShowIpOspfCommands(process);
    buildShowIpOspfCommands(ospf);
}

void showIpOspfCallBack(const CWords& words, CLine& line)
{
    const Ospf::COspfMainProcess* main = ospfShowMain(line);
    if (!main)
        return;
    // Four words are "show ip ospf 1", with the process in words[3]; in the shorter form the 0
    // lets every process through.
    const std::uint16_t processId = words.size() == 4 ? ospfShowProcessId(words[3]) : 0;
    for (int i = 0; i < main->getProcessCount(); ++i) {
        const Ospf::COspfProcess* process = main->getProcessAt(i);
        if (!process || (processId != 0 && process->getProcessId() != processId))
            continue;
        // The external LSAs are held per area but reported per process, above the area blocks, so
        // a first pass over the areas has to add them up before anything is printed. The checksum
        // total is unsigned and wraps at 32 bits: 0x1234 and 0x0f00 add up to 0x2134.
        std::uint32_t externals = 0;
        std::uint32_t externalSum = 0;
        for (int a = 0; a < process->getAreaCount(); ++a) {
            const Ospf::COspfArea* area = process->getAreaAt(a);
            if (!area)
                continue;
            const Ospf::COspfDatabase& database = area->getDatabase();
            externals += static_cast<std::uint32_t>(database.getAsExternalLsaCount());
            for (int k = 0; k < database.getAsExternalLsaCount(); ++k)
                externalSum += database.getAsExternalLsaAt(k).getChecksum();
        }
        const std::string areas = ospfShowNumber(static_cast<std::uint32_t>(process->getAreaCount()));
        line.println(std::string(" Routing Process \"ospf ") + ospfShowNumber(process->getProcessId()) + "\" with ID "
            + process->getRouterId().toString());
        line.println(" Supports only single TOS(TOS0) routes");
        line.println(" Supports opaque LSA");
        line.println(" SPF schedule delay 5 secs, Hold time between two SPFs 10 secs");
        line.println(" Minimum LSA interval 5 secs. Minimum LSA arrival 1 secs");
        line.println(" Number of external LSA " + ospfShowNumber(externals) + ". Checksum Sum 0x"
            + ospfShowHex(externalSum, 6));
        line.println(" Number of opaque AS LSA 0. Checksum Sum 0x000000");
        line.println(" Number of DCbitless external and opaque AS LSA 0");
        line.println(" Number of DoNotAge external and opaque AS LSA 0");
        // The same count stands for the total and for the normal areas, as stub and nssa are fixed
        // at 0.
        line.println(" Number of areas in this router is " + areas + ". " + areas + " normal 0 stub 0 nssa");
        line.println(" External flood list length 0");
        for (int a = 0; a < process->getAreaCount(); ++a) {
            const Ospf::COspfArea* area = process->getAreaAt(a);
            if (!area)
                continue;
            const Ospf::COspfDatabase& database = area->getDatabase();
            // An area without ports is still listed, but marked inactive.
            line.println(area->getPortCount() > 0 ? "    Area BACKBONE(0)" : "    Area BACKBONE(0) (Inactive)");
            line.println("        Number of interfaces in this area is "
                + ospfShowNumber(static_cast<std::uint32_t>(area->getPortCount())));
            // The codes are the ones ospfShowAuthentication uses, but here every other value gets
            // a line of its own.
            switch (area->getAuthentication()) {
            case 1:
                line.println("        Area has simple password authentication");
                break;
            case 2:
                line.println("        Area has message digest authentication");
                break;
            default:
                line.println("        Area has no authentication");
            }
            line.println("        SPF algorithm executed " + ospfShowNumber(area->getSpfRunCount()) + " times");
            line.println("        Area ranges are");
            // The externals are subtracted because the process lines above already count them: 7
            // LSAs of which 2 are external show as 5.
            line.println("        Number of LSA "
                + ospfShowNumber(static_cast<std::uint32_t>(database.getLsaCount() - database.getAsExternalLsaCount()))
                + ". Checksum Sum 0x" + ospfShowHex(database.getChecksumSum(), 6));
            line.println("        Number of opaque link LSA 0. Checksum Sum 0x000000");
            line.println("        Number of DCbitless LSA 0");
            line.println("        Number of indication LSA 0");
            line.println("        Number of DoNotAge LSA 0");
            line.println("        Flood list length 0");
        }
        line.println("");
    }
}

void showIpOspfDatabaseCallBack(const CWords& words, CLine& line)
{
    const Ospf::COspfMainProcess* main = ospfShowMain(line);
    if (!main)
        return;
    COspfShowFilter filter;
    if (!ospfShowReadFilter(words, *main, filter, line))
        return;
    for (int i = 0; i < main->getProcessCount(); ++i) {
        const Ospf::COspfProcess* process = main->getProcessAt(i);
        if (!process || ospfShowSkipsProcess(filter, *process))
            continue;
        // Belongs to one process: it starts false on each pass, so every process can print its own
        // title once.
        bool header = false;
        // Called before each table instead of once at the top, so a process whose areas hold no
        // router or network LSA prints no title. The flag makes the repeated calls harmless.
        const auto printHeader = [&] {
            if (header)
                return;
            header = true;
            line.println("            OSPF Router with ID (" + process->getRouterId().toString() + ") (Process ID "
                + ospfShowNumber(process->getProcessId()) + ")");
        };
        for (int a = 0; a < process->getAreaCount(); ++a) {
            const Ospf::COspfArea* area = process->getAreaAt(a);
            if (!area || ospfShowSkipsArea(filter, *area))
                continue;
            const Ospf::COspfDatabase& database = area->getDatabase();
            if (database.getRouterLsaCount() > 0) {
                printHeader();
                line.println("\n                Router Link States (Area 0)");
                line.println("\nLink ID         ADV Router      Age         Seq#       Checksum Link count");
                for (int k = 0; k < database.getRouterLsaCount(); ++k) {
                    const Ospf::COspfRouterLSA lsa = database.getRouterLsaAt(k);
                    // The shared row ends with the checksum; the column peculiar to this kind of
                    // LSA is added after it.
                    line.println(ospfShowLsaRow(lsa) + " " + ospfShowNumber(static_cast<std::uint16_t>(lsa.getLinkCount())));
                }
            }
            if (database.getNetworkLsaCount() > 0) {
                printHeader();
                line.println("\n                Net Link States (Area 0)");
                line.println("Link ID         ADV Router      Age         Seq#       Checksum");
                for (int k = 0; k < database.getNetworkLsaCount(); ++k)
                    line.println(ospfShowLsaRow(database.getNetworkLsaAt(k)));
            }
        }
        // AS external LSAs belong to no single area, so a listing limited to one area leaves them
        // out.
        if (filter.hasArea)
            continue;
        // Declared outside the area loop so that the externals of all areas of the process come
        // under one heading, printed when the first of them is found.
        bool externalHeading = false;
        for (int a = 0; a < process->getAreaCount(); ++a) {
            const Ospf::COspfArea* area = process->getAreaAt(a);
            if (!area)
                continue;
            const Ospf::COspfDatabase& database = area->getDatabase();
            for (int k = 0; k < database.getAsExternalLsaCount(); ++k) {
                if (!externalHeading) {
                    externalHeading = true;
                    line.println("\n                Type-5 AS External Link States");
                    line.println("Link ID         ADV Router      Age         Seq#       Checksum Tag");
                }
                const Ospf::COspfAsExternalLSA lsa = database.getAsExternalLsaAt(k);
                line.println(ospfShowLsaRow(lsa) + " " + ospfShowNumber(lsa.getTag()));
            }
        }
    }
}

// Prints a block for each OSPF interface, or only for the one named at the end of the command.
void showIpOspfInterfaceCallBack(const CWords& typed, CLine& line)
{
    const Ospf::COspfMainProcess* main = ospfShowMain(line);
    if (!main)
        return;
    // A copy, because taking the interface name off the end changes the words and the typed ones
    // are const.
    CWords words = typed;
    const Port::CRouterPort* only = nullptr;
    // If the last word is "interface", no name was given and only stays null, which means every
    // port. Otherwise the name must be taken off here, before the filter is read: "show ip ospf 1
    // interface Loopback 0" has to shrink to its first five words for words[3] to be read as the
    // process.
    if (!words.empty() && words.back() != "interface") {
        only = ospfShowTakePort(words, line);
        if (!only) {
            line.println(kOspfShowInvalidInterface);
            return;
        }
    }
    COspfShowFilter filter;
    if (!ospfShowReadFilter(words, *main, filter, line))
        return;
    unsigned index = 0;
    for (int i = 0; i < main->getProcessCount(); ++i) {
        const Ospf::COspfProcess* process = main->getProcessAt(i);
        if (!process || ospfShowSkipsProcess(filter, *process))
            continue;
        for (int a = 0; a < process->getAreaCount(); ++a) {
            const Ospf::COspfArea* area = process->getAreaAt(a);
            if (!area || ospfShowSkipsArea(filter, *area))
                continue;
            for (int p = 0; p < area->getPortCount(); ++p) {
                const Port::CRouterPort* port = area->getPortAt(p);
                // Counted before the port tests, so a port keeps its number when it alone is asked
                // for: the third port prints 3/3 in both cases. Ports of processes or areas that
                // the filter skips are not counted.
                ++index;
                if (!port || (only && port != only))
                    continue;
                ospfShowInterfaceBlock(*process, *area, *port, index, line);
            }
        }
    }
}

void showIpOspfNeighborCallBack(const CWords& typed, CLine& line)
{
    const Ospf::COspfMainProcess* main = ospfShowMain(line);
    if (!main)
        return;
    CWords words = typed;
    bool detail = false;
    // Remembers that an interface was typed; a null only cannot tell "none given" from "not
    // found".
    bool named = false;
    const Port::CRouterPort* only = nullptr;
    const auto takeDetail = [&] {
        if (!words.empty() && words.back() == "detail") {
            detail = true;
            words.pop_back();
        }
    };
    const auto takeInterface = [&] {
        if (!words.empty() && words.back() != "neighbor") {
            named = true;
            only = ospfShowTakePort(words, line);
        }
    };
    // Both words are taken from the end, so the last one decides the order. "neighbor Serial ...
    // detail" gives up "detail" first, "neighbor detail Serial ..." the interface first. Either
    // way "neighbor" is left as the last word, which ospfShowReadFilter needs for its count.
    if (!words.empty() && words.back() == "detail") {
        takeDetail();
        takeInterface();
    } else {
        takeInterface();
        takeDetail();
    }
    // A name the router lacks is an error, as for the interface listing, not a listing of every neighbour.
    if (named && !only) {
        line.println(kOspfShowInvalidInterface);
        return;
    }
    COspfShowFilter filter;
    if (!ospfShowReadFilter(words, *main, filter, line))
        return;
    // Set outside the process loop, so the table has one heading for all processes, and none when
    // no neighbour matches.
    bool header = false;
    for (int i = 0; i < main->getProcessCount(); ++i) {
        const Ospf::COspfProcess* process = main->getProcessAt(i);
        if (!process || ospfShowSkipsProcess(filter, *process))
            continue;
        const unsigned count = process->getNeighborCount();
        for (unsigned n = 0; n < count; ++n) {
            const Ospf::COspfNeighbor* neighbor = process->getNeighborAt(n);
            if (!neighbor)
                continue;
            // A neighbour without an area cannot match an area filter and is left out; without the
            // filter it is listed.
            if (filter.hasArea
                && (!neighbor->getArea() || neighbor->getArea()->getAreaId().toInt() != filter.area.toInt()))
                continue;
            if (only && neighbor->getPort() != only)
                continue;
            if (detail) {
                // n + 1 is the place in the process's full list, so a neighbour keeps its index
                // when the filters above drop others. The detailed form needs no table heading and
                // goes on to the next neighbour.
                ospfShowNeighborDetail(*neighbor, n + 1, line);
                continue;
            }
            if (!header) {
                header = true;
                line.println("Neighbor ID     Pri   State           Dead Time   Address         Interface");
            }
            // The widths match the heading: 16 for the ID, 3 plus three spaces for the priority,
            // 16 for state and role together, 12 for the dead time and 16 for the address.
            // "FULL/DR", for instance, takes seven of its 16 columns.
            line.println(padRight(neighbor->getRouterId().toString(), 16)
                + padLeft(ospfShowNumber(neighbor->getPriority()), 3) + "   "
                + padRight(neighbor->getStateName() + "/" + ospfShowRole(*neighbor), 16)
                + padRight(neighbor->getDeadTimeText(), 12) + padRight(neighbor->getAddress().toString(), 16)
                + (neighbor->getPort() ? neighbor->getPort()->getName() : std::string()));
        }
    }
}

} // namespace CommandSet
