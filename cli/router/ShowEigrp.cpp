#include "cli/router/ShowEigrp.h"

#include "cli/engine/Command.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpNeighbor.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>

namespace CommandSet {
namespace {

std::string eigrpShowNumber(std::uint64_t value)
{
    return std::to_string(value);
}

std::string eigrpShowPortText(const Port::CPort* port)
{
    return port ? port->getShortTypeName() + port->getNumberText() : std::string();
}

std::string eigrpShowPortName(const Port::CPort* port)
{
    return port ? port->getName() : std::string();
}

// The AS number that ends the words, taken off them; false when the last word is a keyword.
bool eigrpShowTakeAs(CWords& words, std::uint32_t& as)
{
    if (words.empty() || words.back().empty() || words.back().size() > 10)
        return false;
    for (const char c : words.back())
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    const unsigned long long value = std::stoull(words.back());
    if (value > 0xffffffffULL)
        return false;
    as = static_cast<std::uint32_t>(value);
    words.pop_back();
    return true;
}

// Runs the listing for every process, or the one of the AS number that ends the words.
void eigrpShowEach(const CWords& typed, CLine& line,
    const std::function<void(const Device::CRouter&, const Eigrp::CEigrpProcess&)>& print)
{
    const auto* router = dynamic_cast<const Device::CRouter*>(line.getDevice());
    const auto* main = router ? dynamic_cast<const Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess()) : nullptr;
    if (!main)
        return;
    CWords words = typed;
    std::uint32_t as = 0;
    const bool filtered = eigrpShowTakeAs(words, as);
    for (int i = 0; i < main->getProcessCount(); ++i) {
        const Eigrp::CEigrpProcess* process = main->getProcessAt(i);
        if (process && (!filtered || process->getAsNumber() == as))
            print(*router, *process);
    }
}

std::string eigrpShowUptime(std::uint64_t milliseconds)
{
    const std::uint64_t seconds = milliseconds / 1000;
    return padLeft(eigrpShowNumber(seconds / 3600), 2, '0') + ":" + padLeft(eigrpShowNumber(seconds % 3600 / 60), 2, '0')
        + ":" + padLeft(eigrpShowNumber(seconds % 60), 2, '0');
}

void eigrpShowNeighbors(const Device::CRouter& router, const Eigrp::CEigrpProcess& process, CLine& line)
{
    line.println("IP-EIGRP neighbors for process " + eigrpShowNumber(process.getAsNumber()));
    line.println("H   Address         Interface      Hold Uptime    SRTT   RTO   Q   Seq");
    line.println("                                   (sec)          (ms)        Cnt  Num");
    if (const Eigrp::CEigrpNeighborTable* table = process.getNeighborTable()) {
        const std::uint64_t now = router.getUpTime();
        for (int i = 0; i < table->getNeighborCount(); ++i) {
            const Eigrp::CEigrpNeighbor* neighbor = table->getNeighborAt(i);
            if (!neighbor)
                continue;
            const std::uint64_t since = neighbor->getUpSince();
            line.println(padRight(eigrpShowNumber(static_cast<unsigned>(i)), 4)
                + padRight(neighbor->getAddress().toString(), 16) + padRight(eigrpShowPortText(neighbor->getPort()), 15)
                + padRight(eigrpShowNumber(neighbor->getHoldTimeRemaining() / 1000), 5)
                + padRight(eigrpShowUptime(now > since ? now - since : 0), 10)
                + padRight(eigrpShowNumber(static_cast<unsigned>(neighbor->getSmoothRoundTripTime())), 7)
                + padRight(eigrpShowNumber(static_cast<unsigned>(neighbor->getRetransmissionInterval())), 6)
                + padRight(eigrpShowNumber(static_cast<unsigned>(neighbor->getPacketInQueueCount())), 4)
                + eigrpShowNumber(neighbor->getLastSequence()));
        }
    }
    line.println("");
}

bool eigrpShowIsNull(const Device::CRouter& router, const Port::CPort* port)
{
    return port && port == static_cast<const Port::CPort*>(router.getNullPort());
}

void eigrpShowTopology(const Device::CRouter& router, const Eigrp::CEigrpProcess& process, CLine& line)
{
    line.println("IP-EIGRP Topology Table for AS " + eigrpShowNumber(process.getAsNumber()));
    line.println("");
    line.println("Codes: P - Passive, A - Active, U - Update, Q - Query, R - Reply,");
    line.println("       r - Reply status");
    line.println("");
    const Eigrp::CEigrpTopologyTable* table = process.getTopologyTable();
    if (!table)
        return;
    for (int i = 0; i < table->getEntryCount(); ++i) {
        const Eigrp::CEigrpTopologyEntry* entry = table->getEntryAt(i);
        if (!entry)
            continue;
        line.println(entry->getStateCode() + " " + entry->getNetwork().toString() + "/"
            + std::to_string(entry->getSubnetMask().getMaskBits()) + ", " + eigrpShowNumber(entry->getSuccessorCount())
            + " successors, FD is " + eigrpShowNumber(entry->getFeasibleDistance()));
        for (int k = 0; k < entry->getEigrpRoutingEntryCount(); ++k) {
            const Eigrp::CEigrpRoutingEntry* path = entry->getEigrpRoutingEntryAt(k);
            if (!path)
                continue;
            const Port::CPort* port = path->getPort();
            const std::string metrics = eigrpShowNumber(path->getMetric()) + "/" + eigrpShowNumber(path->getReportedDistance());
            if (path->getAdminDistance() == 0)
                line.println("         via Connected, " + eigrpShowPortName(port));
            else if (path->getReportedDistance() == 0 && !eigrpShowIsNull(router, port))
                line.println("         via Rstatic (" + metrics + ")");
            else
                line.println("         via " + (eigrpShowIsNull(router, port) ? std::string("Summary") : path->getNextHop().toString())
                    + " (" + metrics + "), " + eigrpShowPortName(port));
        }
    }
}

void eigrpShowEntry(const Device::CRouter& router, const Eigrp::CEigrpProcess& process, const CIpAddress& network,
    const CIpAddress& mask, CLine& line)
{
    const std::string as = eigrpShowNumber(process.getAsNumber());
    const Eigrp::CEigrpTopologyTable* table = process.getTopologyTable();
    const Eigrp::CEigrpTopologyEntry* entry = table ? table->findEntry(network, mask) : nullptr;
    if (!entry) {
        line.println("% IP-EIGRP (AS " + as + "): Route not in topology table");
        return;
    }
    line.println("IP-EIGRP (AS " + as + "): Topology entry for " + network.toString() + "/"
        + std::to_string(mask.getMaskBits()));
    line.println("  State is " + entry->getStateName() + ", Query origin flag is 1, "
        + eigrpShowNumber(entry->getSuccessorCount()) + " Successor(s), FD is "
        + eigrpShowNumber(entry->getFeasibleDistance()));
    line.println("  Routing Descriptor Blocks:");
    for (int k = 0; k < entry->getEigrpRoutingEntryCount(); ++k) {
        const Eigrp::CEigrpRoutingEntry* path = entry->getEigrpRoutingEntryAt(k);
        if (!path)
            continue;
        const Port::CPort* port = path->getPort();
        const std::string nextHop = path->getNextHop().toString();
        line.print("  " + nextHop + " (" + eigrpShowPortName(port) + "), from ");
        line.print(path->getReportedDistance() == 0 && !eigrpShowIsNull(router, port) ? std::string("Connected") : nextHop);
        line.println(", Send flag is 0x0");
        line.println("      Composite metric is (" + eigrpShowNumber(path->getMetric()) + "/"
            + eigrpShowNumber(path->getReportedDistance()) + "), Route is Internal");
        line.println("      Vector metric:");
        const Eigrp::CEigrpInternal* vector = path->getTlv();
        if (!vector)
            continue;
        line.println("        Minimum bandwidth is " + eigrpShowNumber(vector->getBandwidth()) + " Kbit");
        line.println("        Total delay is " + eigrpShowNumber(vector->getDelay()) + " microseconds");
        line.println("        Reliability is " + eigrpShowNumber(vector->getReliability()) + "/255");
        line.println("        Load is " + eigrpShowNumber(vector->getLoad()) + "/255");
        line.println("        Minimum MTU is " + eigrpShowNumber(vector->getMtu()));
        line.println("        Hop count is " + eigrpShowNumber(vector->getHopCount()));
    }
}

void eigrpShowInterfaces(const Eigrp::CEigrpProcess& process, CLine& line)
{
    line.println("IP-EIGRP interfaces for process " + eigrpShowNumber(process.getAsNumber()));
    line.println("");
    line.println("                        Xmit Queue   Mean   Pacing Time   Multicast    Pending");
    line.println("Interface        Peers  Un/Reliable  SRTT   Un/Reliable   Flow Timer   Routes");
    const Eigrp::CEigrpNeighborTable* table = process.getNeighborTable();
    for (int i = 0; i < process.getEigrpPortCount(); ++i) {
        const Port::CRouterPort* port = process.getEigrpPortAt(i);
        if (!port)
            continue;
        unsigned peers = 0;
        for (int n = 0; table && n < table->getNeighborCount(); ++n) {
            const Eigrp::CEigrpNeighbor* neighbor = table->getNeighborAt(n);
            if (neighbor && neighbor->getPort() == port)
                ++peers;
        }
        line.println(padRight(eigrpShowPortText(port), 19) + padRight(eigrpShowNumber(peers), 9)
            + "0/0      1236       0/10           0           0");
    }
}

void eigrpShowTraffic(const Eigrp::CEigrpProcess& process, CLine& line)
{
    using P = Eigrp::CEigrpProcess;
    const auto pair = [&](int sent, int received) {
        return eigrpShowNumber(process.getCounter(sent)) + "/" + eigrpShowNumber(process.getCounter(received));
    };
    line.println("IP-EIGRP Traffic Statistics for process " + eigrpShowNumber(process.getAsNumber()));
    line.println("  Hellos sent/received: " + pair(P::eHellosSent, P::eHellosReceived));
    line.println("  Updates sent/received: " + pair(P::eUpdatesSent, P::eUpdatesReceived));
    line.println("  Queries sent/received: " + pair(P::eQueriesSent, P::eQueriesReceived));
    line.println("  Replies sent/received:  " + pair(P::eRepliesSent, P::eRepliesReceived));
    line.println("  Acks sent/received:  " + pair(P::eAcksSent, P::eAcksReceived));
    line.println("  Input queue high water mark 1, 0 drops");
    line.println("  SIA-Queries sent/received: 0/0");
    line.println("  SIA-Replies sent/received: 0/0");
    line.println("");
}

} // namespace

void showIpEigrpNeighborsCallBack(const CWords& words, CLine& line)
{
    eigrpShowEach(words, line, [&](const Device::CRouter& router, const Eigrp::CEigrpProcess& process) {
        eigrpShowNeighbors(router, process, line);
    });
}

void showIpEigrpTopologyCallBack(const CWords& words, CLine& line)
{
    eigrpShowEach(words, line, [&](const Device::CRouter& router, const Eigrp::CEigrpProcess& process) {
        eigrpShowTopology(router, process, line);
    });
}

void showIpEigrpTopologyAllLinksCallBack(const CWords& words, CLine& line)
{
    showIpEigrpTopologyCallBack(words, line);
}

void showIpEigrpTopologyNumberAddressCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    if (words.empty())
        return;
    CIpAddress network(words.back());
    words.pop_back();
    CIpAddress mask = CIpAddress::nullAddress();
    if (!words.empty()) {
        const CIpAddress first(words.back());
        if (first.isValid()) {
            mask = network;
            network = first;
            words.pop_back();
        }
    }
    if (mask == CIpAddress::nullAddress())
        mask = network.getClassfulMask();
    eigrpShowEach(words, line, [&](const Device::CRouter& router, const Eigrp::CEigrpProcess& process) {
        eigrpShowEntry(router, process, network, mask, line);
    });
}

void showIpEigrpInterfacesCallBack(const CWords& words, CLine& line)
{
    eigrpShowEach(words, line, [&](const Device::CRouter&, const Eigrp::CEigrpProcess& process) {
        eigrpShowInterfaces(process, line);
    });
}

void showIpEigrpTrafficCallBack(const CWords& words, CLine& line)
{
    eigrpShowEach(words, line, [&](const Device::CRouter&, const Eigrp::CEigrpProcess& process) {
        eigrpShowTraffic(process, line);
    });
}

void addShowIpEigrpCommands(CCommand* eigrp)
{
    CCommand* node = eigrp->addCommand("interfaces", "IP-EIGRP interfaces");
    node->setEnterHandler(&showIpEigrpInterfacesCallBack);
    node->addCommand("<1-65535>", "AS Number")->setEnterHandler(&showIpEigrpInterfacesCallBack);
    node = eigrp->addCommand("neighbors", "IP-EIGRP neighbors");
    node->setEnterHandler(&showIpEigrpNeighborsCallBack);
    node->addCommand("<1-65535>", "AS Number")->setEnterHandler(&showIpEigrpNeighborsCallBack);
    CCommand* topology = eigrp->addCommand("topology", "IP-EIGRP Topology Table");
    topology->setEnterHandler(&showIpEigrpTopologyCallBack);
    CCommand* as = topology->addCommand("<1-65535>", "AS Number");
    as->setEnterHandler(&showIpEigrpTopologyCallBack);
    CCommand* address = as->addCommand("A.B.C.D", "Network to display information about");
    address->setEnterHandler(&showIpEigrpTopologyNumberAddressCallBack);
    address->addCommand("A.B.C.D", "Network mask")->setEnterHandler(&showIpEigrpTopologyNumberAddressCallBack);
    // The forms with and without an AS number share the address node.
    topology->addChild(address);
    topology->addCommand("all-links", "Show all links in topology table")
        ->setEnterHandler(&showIpEigrpTopologyAllLinksCallBack);
    node = eigrp->addCommand("traffic", "IP-EIGRP Traffic Statistics");
    node->setEnterHandler(&showIpEigrpTrafficCallBack);
    node->addCommand("<1-65535>", "AS Number")->setEnterHandler(&showIpEigrpTrafficCallBack);
}

} // namespace CommandSet
