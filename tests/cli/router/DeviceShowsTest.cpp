/*
 * Checks the tables and texts of a router's device displays: ARP, host names, clock and TCP. Each
 * test puts its data straight into the ARP table, the DNS client or the router's clock, then types
 * the show command at the console and compares columns character by character. Simulated time is
 * moved by hand, which makes the ages predictable.
 */
#include "cli/engine/Line.h"
#include "engine/core/MacAddress.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>

namespace DeviceShowsCases {
namespace {

class DeviceShows : public ::testing::Test
{
protected:
    DeviceShows()
    {
        r.enter("enable");
        r.console().showPrompt();
        r.screen.take();
    }
    std::string output(const std::string& typed)
    {
        r.type(typed + "\r");
        const std::string text = r.screen.take();
        // Leaves out the echo with its line break in front and the 7 characters of "Router#"
        // behind, so the prompt must still be that one after the command.
        return text.substr(typed.size() + 1, text.size() - typed.size() - 1 - std::string("Router#").size());
    }
    Arp::CArpProcess& arp() { return *r.router->getProcess<Arp::CArpProcess>(); }

    RouterKit::CBootedRouter r;
};

TEST_F(DeviceShows, ShowArpAgesEntriesInWholeMinutesAndKeepsTheMacColumn)
{
    Port::CPort* port = r.router->getPort("FastEthernet0/0");
    auto* fresh = new Arp::CArpEntry(CIpAddress("10.0.0.2"), CMacAddress("0001.0002.0003"), port);
    arp().getTable()->addEntry(fresh);
    auto* old = new Arp::CArpEntry(CIpAddress("10.0.0.3"), CMacAddress("0001.0002.0004"), port);
    // Moves the clock far enough that a time stamp 90000 back still lies after the router's start.
    r.time.runFor(100000);
    // An age of 90000 milliseconds is 1.5 minutes and is shown as 1. The other entry is given no
    // time stamp here and shows "-" although time has passed.
    old->setTimeStamp(r.router->getUpTime() - 90000);
    arp().getTable()->addEntry(old);
    EXPECT_EQ(output("show arp"),
        "Protocol  Address          Age (min)  Hardware Addr   Type   Interface\n"
        "Internet  10.0.0.2                -   0001.0002.0003  ARPA   FastEthernet0/0\n"
        "Internet  10.0.0.3                1   0001.0002.0004  ARPA   FastEthernet0/0\n");
    // Clears the entry without an age too, leaving just the heading.
    EXPECT_EQ(output("clear arp-cache"), "");
    EXPECT_EQ(output("show arp"), "Protocol  Address          Age (min)  Hardware Addr   Type   Interface\n");
}

TEST_F(DeviceShows, ShowHostsCutsLongNamesAndLinesUpFurtherAddresses)
{
    auto* dns = dynamic_cast<Dns::CDnsClient*>(r.router->getDnsClient());
    ASSERT_NE(dns, nullptr);
    // The name is cut to its first 25 characters, which keeps one space before the next column. It
    // is added first but listed after "r2".
    dns->addHost("router-in-the-basement-of-building-7", CIpAddress("10.0.0.7"));
    dns->addHost("r2", CIpAddress("10.0.0.2"));
    dns->addHost("r2", CIpAddress("10.0.1.2"));
    // A further address of the same host gets a line of its own, indented by 54 spaces: 26 for the
    // name column and 28 for the columns up to the address.
    EXPECT_EQ(output("show hosts"),
        "Default Domain is not set\nName/address lookup uses domain service\nName servers are 255.255.255.255\n\n"
        "Codes: UN - unknown, EX - expired, OK - OK, ?? - revalidate\n       temp - temporary, perm - permanent\n"
        "       NA - Not Applicable None - Not defined\n\n"
        "Host                      Port  Flags      Age Type   Address(es)\n"
        "r2                        None  (perm, OK)  0   IP    10.0.0.2\n"
        + std::string(54, ' ') + "10.0.1.2\n"
        + "router-in-the-basement-of None  (perm, OK)  0   IP    10.0.0.7\n");
}

TEST_F(DeviceShows, ShowClockMarksAClockWithoutZoneAndShiftsByTheZone)
{
    const std::string plain = output("show clock");
    EXPECT_EQ(plain.front(), '*');
    EXPECT_NE(plain.find(" UTC "), std::string::npos) << plain;
    r.router->setDateTime(9, 5, 3, 1, 3, 1993);
    // Hours, minutes and seconds are written without leading zeros. The "M" begins the weekday, 1
    // March 1993 being a Monday, so the fourth and fifth arguments are day and month.
    EXPECT_EQ(output("show clock").substr(0, 14), "*9:5:3.0 UTC M");
    r.router->setTimeZone("NST", -3, 30);
    EXPECT_EQ(output("show clock").substr(0, 12), "6:35:3.0 NST");
}

TEST_F(DeviceShows, TcpDisplaysLeaveTheListenerOut)
{
    // With no connections the brief form still prints its heading, while the full form prints
    // nothing.
    EXPECT_EQ(output("show tcp brief"), "TCB       Local Address           Foreign Address        (state)\n");
    EXPECT_EQ(output("show tcp"), "");
}

} // namespace
} // namespace DeviceShowsCases
