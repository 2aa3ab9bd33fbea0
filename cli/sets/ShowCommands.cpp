/*
 * Prints the output of the show commands for version, ARP, hosts, clock, history and TCP. Each
 * handler fetches its source from the line or its device and returns without output when that
 * source is missing. The tables pad their values with blanks to stand under a fixed heading, so a
 * change to a heading needs the same change in the widths. Both TCP commands take their
 * connections from one helper, which leaves out the listeners.
 */
#include "cli/sets/ShowCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/PcParts.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/ports/Port.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/transport/TcpConnection.h"
#include "engine/protocols/transport/TcpProcess.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <cstdint>

namespace CommandSet {
namespace {

// An entry without a port shows an empty interface column.
std::string portName(const Port::CPort* port)
{
    return port ? port->getName() : std::string();
}

// The connections a show lists: all but the listeners.
std::vector<Tcp::CTcpConnection*> shownConnections(Tcp::CTcpProcess& tcp)
{
    // The state number of a connection that is still listening; it has no peer to show.
    constexpr int kListen = 4;
    std::vector<Tcp::CTcpConnection*> list;
    for (std::size_t i = 0; i < tcp.getConnectionCount(); ++i) {
        Tcp::CTcpConnection* connection = tcp.getConnectionAt(i);
        // The list holds plain pointers to the process's own connections, so it is built anew for
        // each command and not kept.
        if (connection && connection->getState() != kListen)
            list.push_back(connection);
    }
    return list;
}

} // namespace

// The text comes from a callback held by the line's command set, so different sets can print
// different versions. Without a CQelCommandSet or a callback nothing is printed.
void showVersionCallBack(const CWords&, CLine& line)
{
    auto* set = dynamic_cast<CQelCommandSet*>(line.getCommandSet());
    if (set && set->getShowVersionCallBack())
        set->getShowVersionCallBack()(line);
}

// Requests still waiting for an answer come first, then the resolved entries of the table.
void showArpCallBack(const CWords&, CLine& line)
{
    Arp::CArpProcess* arp = PcParts::arp(line);
    if (!arp)
        return;
    line.println("Protocol  Address          Age (min)  Hardware Addr   Type   Interface");
    for (unsigned i = 0; i < arp->getPendingRequestCount(); ++i) {
        const Arp::CArpPendingRequest* request = arp->getPendingRequestAt(i);
        // Address and age take 24 + 4 = 28 characters here, the same as in the table rows below,
        // so that the hardware column lines up.
        line.println("Internet  " + padRight(request->getAddress().toString(), 24) + "-   " + "Incomplete      "
            + "ARPA   " + portName(request->getPort()));
    }
    const Arp::CArpTable* table = arp->getTable();
    const std::uint64_t upTime = line.getDevice()->getUpTime();
    for (unsigned i = 0; i < table->getEntryCount(); ++i) {
        const Arp::CArpEntry* entry = table->getEntryAt(i);
        // Times are in milliseconds: an up time of 200000 and a stamp of 20000 leave 180000, shown
        // as 3 minutes. The std::min keeps the unsigned subtraction from wrapping when a stamp
        // lies after the up time; the age is then 0. An entry without a stamp shows a dash.
        const std::string age = entry->hasTimeStamp()
            ? padRight(std::to_string((upTime - std::min(upTime, entry->getTimeStamp())) / 1000 / 60), 4)
            : std::string("-   ");
        // A longer age takes its room from the address column: "12345" leaves 23 characters
        // instead of 24, and the hardware address stays in place. The test keeps the unsigned
        // width from wrapping.
        const std::size_t width = age.size() < 28 ? 28 - age.size() : 0;
        line.println("Internet  " + padRight(entry->getIpAddress().toString(), width) + age
            + padRight(entry->getMacAddress().toString(), 16) + "ARPA   " + portName(entry->getPort()));
    }
}

void showHostsCallBack(const CWords&, CLine& line)
{
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    auto* dns = device ? dynamic_cast<Dns::CDnsClient*>(device->getDnsClient()) : nullptr;
    if (!dns)
        return;
    const CIpAddress server = dns->getServerAddress();
    line.println("Default Domain is not set");
    line.println("Name/address lookup uses domain service");
    // Without a valid name server the broadcast address is shown in its place.
    line.println("Name servers are " + (server.isValid() ? server.toString() : std::string("255.255.255.255")));
    line.println("");
    line.println("Codes: UN - unknown, EX - expired, OK - OK, ?? - revalidate");
    line.println("       temp - temporary, perm - permanent");
    line.println("       NA - Not Applicable None - Not defined");
    line.println("");
    line.println("Host                      Port  Flags      Age Type   Address(es)");
    for (int i = 0; i < dns->getHostCount(); ++i) {
        const Dns::CDnsHostEntry entry = dns->getHostAt(i);
        // The name is cut to 25 characters and padded to 26, so at least one blank follows it. No
        // line end is printed yet, because the first address belongs on the same line.
        line.print(padRight(entry.name.substr(0, 25), 26) + "None  (perm, OK)  0   IP    ");
        // Further addresses are indented by 54 characters, the 26 of the name plus the 28 of the
        // fixed text, and so stand under the first.
        for (std::size_t a = 0; a < entry.addresses.size(); ++a)
            line.println((a == 0 ? std::string() : spaces(54)) + entry.addresses[a].toString());
        // A host without addresses still needs its line ended.
        if (entry.addresses.empty())
            line.println("");
    }
}

void showClockCallBack(const CWords&, CLine& line)
{
    Device::CDevice* device = line.getDevice();
    if (!device)
        return;
    QDateTime when = device->getDateTime();
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
    // Only a CHalvoDevice can have a time zone, and an empty name means that none is set.
    const bool zoned = halvo && !halvo->getTimeZoneName().empty();
    std::string text;
    // The offset is added in seconds: 5 hours and 30 minutes make 18000 + 1800 = 19800. Without a
    // zone the time stays as the device gives it and is marked with a star.
    if (zoned)
        when = when.addSecs(halvo->getTimeZoneHours() * 3600 + halvo->getTimeZoneMinutes() * 60);
    else
        text = "*";
    const QTime time = when.time();
    const QDate date = when.date();
    text += std::to_string(time.hour()) + ":" + std::to_string(time.minute()) + ":" + std::to_string(time.second())
        + "." + std::to_string(time.msec());
    text += zoned ? " " + halvo->getTimeZoneName() + " " : std::string(" UTC ");
    // The C locale keeps day and month names in English whatever language the host system uses.
    const QLocale c = QLocale::c();
    text += c.dayName(date.dayOfWeek(), QLocale::ShortFormat).toStdString() + " "
        + c.monthName(date.month(), QLocale::ShortFormat).toStdString() + " " + std::to_string(date.day()) + " "
        + std::to_string(date.year());
    line.println(text);
}

void showHistoryCallBack(const CWords&, CLine& line)
{
    CCommandHistory* history = line.getHistory();
    if (!history)
        return;
    for (int i = 0; i < history->getLineCount(); ++i)
        line.println("  " + history->getLineAt(i));
}

void showTcpCallBack(const CWords&, CLine& line)
{
    Tcp::CTcpProcess* tcp = PcParts::tcp(line);
    if (!tcp)
        return;
    // These lines are constant text, the same for every connection and every call. What varies is
    // printed in the loop before them: direction, state, addresses and ports.
    static const char* const kFixed[] = { "",
        "Enqueued packets for retransmit: 0, input: 0  mis-ordered: 0 (0 bytes)", "",
        "Event Timers (current time is 0x162C53F0):", "Timer          Starts    Wakeups            Next",
        "Retrans            19          0             0x0", "TimeWait            0          0             0x0",
        "AckHold            16          3             0x0", "SendWnd             0          0             0x0",
        "KeepAlive           0          0             0x0", "GiveUp              0          0             0x0",
        "PmtuAger            0          0             0x0", "DeadWait            0          0             0x0", "",
        "iss: 4032814712  snduna: 4032814769  sndnxt: 4032814769     sndwnd:   4072",
        "irs: 3162756638  rcvnxt: 3162756998  rcvwnd:       3769  delrcvwnd:    359", "",
        "SRTT: 276 ms, RTTO: 466 ms, RTV: 190 ms, KRTT: 0 ms", "minRTT: 0 ms, maxRTT: 300 ms, ACK hold: 200 ms",
        "Flags: active open, retransmission timeout", "IP Precedence value : 6", "",
        "Datagrams (max data segment is 1460 bytes):",
        "Rcvd: 25 (out of order: 0), with data: 21, total data bytes: 359",
        "Sent: 30 (retransmit: 0, fastretransmit: 0, partialack: 0, Second Congestion: 0), with data: 24, total "
        "data bytes: 56" };
    for (const Tcp::CTcpConnection* connection : shownConnections(*tcp)) {
        const Tcp::CSocketPair pair = connection->getSocketPair();
        const std::string foreign = pair.remoteAddress.toString();
        line.println("");
        // An active open means that this device started the connection, hence "to"; otherwise the
        // peer did, hence "from".
        line.println(std::string("Stand-alone TCP connection ") + (connection->isActiveOpen() ? "to" : "from")
            + " host " + foreign);
        line.println("Connection state is " + connection->getStateName().toStdString()
            + ", I/O status: 1, unread input bytes: 0");
        line.println("Connection is ECN Disabled");
        line.println("Local host: " + pair.localAddress.toString() + ", Local port: " + std::to_string(pair.localPort));
        line.println("Foreign host: " + foreign + ", Foreign port: " + std::to_string(pair.remotePort));
        for (const char* text : kFixed)
            line.println(text);
    }
}

void showTcpBriefCallBack(const CWords&, CLine& line)
{
    Tcp::CTcpProcess* tcp = PcParts::tcp(line);
    if (!tcp)
        return;
    line.println("TCB       Local Address           Foreign Address        (state)");
    for (const Tcp::CTcpConnection* connection : shownConnections(*tcp)) {
        const Tcp::CSocketPair pair = connection->getSocketPair();
        // The TCB column shows the low 32 bits of the object's address as eight hex digits. It is
        // a label for display and changes from run to run, so nothing should look a connection up
        // by it.
        const auto identity = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(connection));
        line.println(toUpper(toHexString(identity, 8)) + "  "
            + padRight(pair.localAddress.toString() + "." + std::to_string(pair.localPort), 24)
            + padRight(pair.remoteAddress.toString() + "." + std::to_string(pair.remotePort), 23)
            + connection->getStateName().toStdString());
    }
}

} // namespace CommandSet
