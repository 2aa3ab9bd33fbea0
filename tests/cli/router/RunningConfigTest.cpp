/*
 * Checks the text that writeRouterRunningConfig produces for a router, and that the same text
 * works as input again. Tests of the writer set state directly on the router or its DNS, routing,
 * access list and DHCP objects, write the configuration as a list of lines, and compare either the
 * whole list or one section of it. Tests of global mode go the other way: they type commands at a
 * console and look at the screen and at the router's state. The remaining tests close the circle
 * by applying the written lines, or a serialized router, to a second router. Sections are
 * delimited by "!" lines, so the exact number and place of these separators is part of what is
 * checked.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/Type7.h"
#include "cli/engine/VirtualLine.h"
#include "cli/router/RunningConfig.h"
#include "cli/sets/LineConfig.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "tests/support/WiredNetwork.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RunningConfigCases {

namespace {

using CLines = std::vector<std::string>;

// Writes the text anew at each call, so a test can change the router between two calls and compare
// the results.
CLines written(RouterKit::CBootedRouter& r)
{
    return CommandSet::writeRouterRunningConfig(*r.router);
}

// The lines from the first that begins with the text, up to (without) the next "!".
CLines block(const CLines& lines, const std::string& start)
{
    // rfind with position 0 can only match at the very beginning, which makes it a prefix test.
    // The first match wins, so a later section with the same prefix is not seen.
    auto it = std::find_if(
        lines.begin(), lines.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    // When no line matches, the list stays empty, so a missing section shows up as a mismatch with
    // the expected lines. A section that runs to the end of the text without a "!" is also
    // accepted.
    CLines found;
    for (; it != lines.end() && *it != "!"; ++it)
        found.push_back(*it);
    return found;
}

TEST(RouterRunningConfig, ADefaultRouterWritesTheLayoutWithItsSeparators)
{
    RouterKit::CBootedRouter r;
    // Empty sections still leave their "!" behind, which is why several stand in a row. The list
    // ends with an empty string after "end", so joining the lines gives a final line break.
    const CLines expected = { "!", "version 31.6", "no service password-encryption", "!", "hostname Router", "!",
        "!", "!", "!", "interface FastEthernet0/0", " no ip address", " duplex auto", " speed auto", " shutdown",
        "!", "ip classless", "!", "!", "!", "!", "line con 0", "line vty 0 4", " login", "!", "!", "end", "" };
    EXPECT_EQ(written(r), expected);
    // This is the second write on the same router. Had the writer kept lines or state from the
    // first, the count would differ from the 27 expected.
    EXPECT_TRUE(CommandSet::writeRouterRunningConfig(*r.router).size() == expected.size()) << "nothing accumulates";
}

TEST(RouterRunningConfig, TheGlobalLinesHaveTheirFormsAndSeparators)
{
    RouterKit::CBootedRouter r;
    // The space in the name is what makes the writer put quotes around it; the plain name "Router"
    // in the default layout has none.
    r.router->setHostName("Core 1");
    r.router->addBootSystem("a.bin");
    r.router->addBootSystem("b.bin");
    r.router->setTimeZone("EST", -5, 0);
    auto* dns = dynamic_cast<Dns::CDnsClient*>(r.router->getDnsClient());
    ASSERT_NE(dns, nullptr);
    // Adding the same host again appends an address instead of replacing the first. Both land on
    // one "ip host" line, where a space follows each address, hence the trailing space in the
    // expected text.
    dns->addHost("h", CIpAddress("10.0.0.1"));
    dns->addHost("h", CIpAddress("10.0.0.2"));
    dns->setDomainLookup(false);
    dns->setServerAddress(CIpAddress("10.0.0.53"));
    const CLines lines = written(r);
    // Skips the first four lines, which are "!", the version, the password-encryption line and
    // "!", and takes the next ten, from the host name to the look-up line. A line added earlier in
    // the layout shifts this window.
    const CLines head(lines.begin() + 4, lines.begin() + 14);
    const CLines expected = { "hostname \"Core 1\"", "!", "boot system flash a.bin", "boot system flash b.bin", "!",
        "clock timezone EST -5", "!", "ip host h 10.0.0.1 10.0.0.2 ", "ip name-server 10.0.0.53",
        "no ip domain-lookup" };
    EXPECT_EQ(head, expected) << "one \"!\" after the boot lines without enable passwords";
    // A default-constructed address stands for no name server. The "ip name-server" line
    // disappears and the order of the other two lines turns round, so the block is now searched
    // from the look-up line.
    dns->setServerAddress(CIpAddress());
    EXPECT_EQ(block(written(r), "no ip domain-lookup"), (CLines { "no ip domain-lookup", "ip host h 10.0.0.1 10.0.0.2 " }))
        << "without a name server, look-up off leads the host table";

    // Minutes appear only when they are not zero: an offset of 1 and 30 gives "CET 1 30", while -5
    // and 0 above gave "EST -5".
    r.router->setTimeZone("CET", 1, 30);
    EXPECT_EQ(block(written(r), "clock"), CLines { "clock timezone CET 1 30" });
}

TEST(RouterRunningConfig, ABannerIsWrittenBetweenItsDelimitersAndAnEmptiedOneNotAtAll)
{
    RouterKit::CBootedRouter r;
    r.router->setBannerMotd("#Authorised users only#");
    // Needed for the negative case, because block() would return an empty list without telling
    // why.
    const auto hasBanner = [](const CLines& lines) {
        return std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("banner motd", 0) == 0;
        }) != lines.end();
    };
    // The "#" at both ends of the stored banner is its delimiter and is replaced by the character
    // 3 in the text. The literal is split after \x03 because the "A" that follows is a hexadecimal
    // digit and would otherwise be read as part of the escape. No "!" separates the banner from
    // the console line, so the block runs on into the line sections.
    EXPECT_EQ(block(written(r), "banner motd"),
        (CLines { "banner motd \x03" "Authorised users only\x03", "line con 0", "line vty 0 4", " login" }));
    // Written without delimiters, its reader would take every later line as the banner.
    r.router->setBannerMotd("");
    // The end of the text is checked too, so that dropping the banner does not take the closing
    // lines with it.
    const CLines emptied = written(r);
    EXPECT_FALSE(hasBanner(emptied));
    EXPECT_EQ(emptied.back(), "");
    EXPECT_EQ(emptied[emptied.size() - 2], "end");
}

TEST(RouterRunningConfig, WithEncryptionOnClearPasswordsAreStoredEncodedOnceAndWrittenTheSameAgain)
{
    RouterKit::CBootedRouter r;
    // The last argument is the password type: 0 for clear text, 7 for the encoded form. Bob's
    // password is handed over already encoded, so the test covers both kinds side by side.
    r.router->setEnablePassword("class", 0);
    r.router->setUserPassword("alice", "wonder", 0);
    std::string hidden;
    ASSERT_TRUE(CommandSet::encodeType7Password("rabbit", hidden));
    r.router->setUserPassword("bob", hidden, 7);
    auto* console = dynamic_cast<CommandSet::CLine*>(r.router->getConsoleLine());
    console->setPassword("con", 0);

    // An enable password of type 0 is written without its type number, whereas a user's password
    // carries the 0.
    EXPECT_EQ(block(written(r), "enable"), CLines { "enable password class" });
    EXPECT_EQ(block(written(r), "username"),
        (CLines { "username alice password 0 wonder", "username bob password 7 " + hidden }));
    EXPECT_EQ(r.router->getEnablePasswordType(), 0) << "encryption off changes nothing";

    r.router->setPasswordEncryption(true);
    // Alice's, the console's and the enable password were all set in clear, and by the time this
    // text exists they must have turned into type 7 on the router itself, not just in the output.
    const CLines first = written(r);
    EXPECT_EQ(first[2], "service password-encryption");
    EXPECT_EQ(r.router->getEnablePasswordType(), 7);
    // The encoded form is fetched from the router and decoded rather than compared with a fixed
    // string, so the test does not depend on which encoding was chosen.
    const std::string encoded = r.router->getEnablePassword();
    std::string clear;
    ASSERT_TRUE(CommandSet::decodeType7Password(encoded, clear));
    EXPECT_EQ(clear, "class");
    EXPECT_EQ(block(first, "enable"), CLines { "enable password 7 " + encoded });
    EXPECT_EQ(r.router->getUserPasswordType("alice"), 7);
    // The user getter gives back the clear password even when the stored type is 7, unlike
    // getEnablePassword above, which returned the encoded text.
    EXPECT_EQ(r.router->getUserPassword("alice"), "wonder");
    EXPECT_EQ(console->getPasswordType(), 7);
    EXPECT_EQ(console->getClearPassword(), "con");
    // Encoding an already encoded password again, or choosing a new encoding at each write, would
    // make the two texts differ.
    EXPECT_EQ(written(r), first) << "the second text writes the stored encoded passwords";
}

TEST(RouterRunningConfig, TheVirtualLinesShareSectionsWhileTheirSettingsAgree)
{
    RouterKit::CBootedRouter r;
    // All five virtual lines have equal settings here, so one range 0 to 4 covers them.
    EXPECT_EQ(CommandSet::writeLineConfig(*r.router), (CLines { "line vty 0 4", " login" }));
    auto* vty2 = dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(2));
    ASSERT_NE(vty2, nullptr);
    // One differing line in the middle splits the range in three: 0 to 1, 2 alone, and 3 to 4. The
    // last two lines match the first two again but are not merged with them, since a range has to
    // be contiguous.
    vty2->setPassword("telnet", 0);
    EXPECT_EQ(CommandSet::writeLineConfig(*r.router),
        (CLines { "line vty 0 1", " login", "line vty 2", " password telnet", " login", "line vty 3 4", " login" }));
    r.router->setPasswordEncryption(true);
    const CLines encrypted = CommandSet::writeLineConfig(*r.router);
    EXPECT_EQ(vty2->getPasswordType(), 7);
    // Index 3 is the password line of "line vty 2", after the two lines of the first section and
    // the section's own header.
    EXPECT_EQ(encrypted[3], " password 7 " + vty2->getPassword());
}

// What the writer produces is read back as commands: the global lines it writes come back, the lines whose
// commands the router lacks so far are reported and the rest still run.
TEST(RouterRunningConfig, TheWrittenTextReadBackRestoresTheGlobalSettings)
{
    RouterKit::CBootedRouter from;
    from.router->setHostName("Core 1");
    from.router->addBootSystem("a.bin");
    from.router->setEnableSecret("$1$Lq7v$2c0zgQvjh8KVviQmzWbnD0");
    from.router->setEnablePassword("class", 0);
    from.router->setTimeZone("EST", -5, 0);
    from.router->setUserPassword("alice", "wonder", 0);
    from.router->setPasswordEncryption(true);
    auto* dns = dynamic_cast<Dns::CDnsClient*>(from.router->getDnsClient());
    ASSERT_NE(dns, nullptr);
    dns->addHost("h", CIpAddress("10.0.0.1"));
    dns->addHost("h", CIpAddress("10.0.0.2"));
    dns->setServerAddress(CIpAddress("10.0.0.53"));
    dns->setDomainLookup(false);
    // Stopped so that this state, too, has to reach the second router through the text, the only
    // link between the two.
    dynamic_cast<Lnq::CLnqProcess*>(from.router->getLnq())->stop();
    const CLines text = written(from);

    RouterKit::CBootedRouter to;
    // applyStartupConfig returns the lines that did not run. An empty list means that each line
    // written above was accepted as a command.
    const CLines failed = CommandSet::CQelCommandSet::applyStartupConfig(to.console(), text);
    EXPECT_EQ(failed, CLines {});
    EXPECT_EQ(to.router->getHostName(), "Core 1");
    EXPECT_FALSE(dynamic_cast<Dns::CDnsClient*>(to.router->getDnsClient())->isDomainLookupEnabled());
    EXPECT_FALSE(dynamic_cast<Lnq::CLnqProcess*>(to.router->getLnq())->isRunning());
    // Writing the second router again and comparing the whole text covers the settings not checked
    // one by one, such as the boot file, the time zone, the secret and the encoded passwords.
    EXPECT_EQ(written(to), text);
}

TEST(RouterGlobalMode, HostnameRenamesThePromptAndNoHostnameGivesBackTheTypeName)
{
    RouterKit::CBootedRouter r;
    // The "\r" in a typed string is what submits the command. Taking the screen also empties it,
    // so each check sees just the echo, message and prompt that came since the last take.
    r.enter("global");
    r.type("hostname R1\r");
    EXPECT_EQ(r.screen.take(), "hostname R1\nR1(config)#");
    EXPECT_EQ(r.router->getHostName(), "R1");
    r.type("hostname \"Core 1\"\r");
    EXPECT_EQ(r.router->getHostName(), "Core 1");
    // Drops the output of the previous command, whose prompt would otherwise precede the text
    // compared next.
    r.screen.take();
    r.type("no hostname\r");
    EXPECT_EQ(r.screen.take(), "no hostname\nRouter(config)#");
    r.type("hostname\r");
    // Without an argument the command is refused and the prompt still shows "Router", so the name
    // is left alone.
    EXPECT_EQ(r.screen.take(), "hostname\n% Incomplete command.\nRouter(config)#");
    r.type("end\r");
    EXPECT_EQ(r.screen.take(), "end\n%SYS-5-CONFIG_I: Configured from console by console\nRouter#");
}

TEST(RouterGlobalMode, PasswordsTimeZoneAndUsersKeepTheirRules)
{
    RouterKit::CBootedRouter r;
    r.enter("global");
    // The alphabet has 26 letters, one more than the limit, so the stored password ends at "y".
    r.type("enable password abcdefghijklmnopqrstuvwxyz\r");
    EXPECT_NE(r.screen.take().find("% Overly long Password truncated after 25 characters"), std::string::npos);
    EXPECT_EQ(r.router->getEnablePassword(), "abcdefghijklmnopqrstuvwxy");
    // "0X" is not a valid type 7 text. The command is rejected and the truncated password from
    // before must survive it.
    r.type("enable password 7 0X\r");
    EXPECT_NE(r.screen.take().find("Invalid encrypted password: 0X"), std::string::npos);
    EXPECT_EQ(r.router->getEnablePassword(), "abcdefghijklmnopqrstuvwxy");
    r.type("enable secret s3cret\r");
    // The "$1$" prefix marks an MD5 crypt hash, so the typed word is not what gets stored.
    EXPECT_EQ(r.router->getEnableSecret().rfind("$1$", 0), 0u);
    // "LONGNAME" has 8 characters, one over the limit. The name stays empty because the command is
    // refused as a whole, not cut to 7 as the password was cut to 25.
    r.type("clock timezone LONGNAME 1\r");
    EXPECT_NE(r.screen.take().find("Time zone is limited to 7 characters"), std::string::npos);
    EXPECT_EQ(r.router->getTimeZoneName(), "");
    r.type("clock timezone PST -8\r");
    EXPECT_EQ(r.router->getTimeZoneHours(), -8);
    // Two commands in one string, run in order: encryption is already on when the user is added,
    // so the password is stored as type 7 at once. The password takes the rest of the line,
    // including the space.
    r.type("service password-encryption\rusername alice password two words\r");
    EXPECT_EQ(r.router->getUserPasswordType("alice"), 7);
    EXPECT_EQ(r.router->getUserPassword("alice"), "two words");
    // The same boot file is entered twice but counted once, so a single "no boot system" below is
    // enough to empty the list.
    r.type("no username alice\rboot system flash a.bin\rboot system flash a.bin\r");
    EXPECT_FALSE(r.router->hasUser("alice"));
    EXPECT_EQ(r.router->getBootSystemCount(), 1);
    r.type("no boot system flash a.bin\rno clock timezone\r");
    EXPECT_EQ(r.router->getBootSystemCount(), 0);
    EXPECT_EQ(r.router->getTimeZoneName(), "");
}

// Two generic routers, R1 the DCE end of the serial cable between their Serial2/0 ports.
class InterfaceSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The routers are created by the member initialisers before SetUp runs, so this is the
        // first place a failed creation can be caught. A fatal failure here keeps the test body
        // from using a null router.
        ASSERT_TRUE(r1 && r2);
        ASSERT_TRUE(net.settle(r1) && net.settle(r2));
    }

    // The port name is matched as a prefix: "FastEthernet0/0" also fits "interface
    // FastEthernet0/0.10", and the earlier of the two in the text is returned.
    CLines section(Device::CRouter* router, const std::string& port)
    {
        return block(CommandSet::writeRouterRunningConfig(*router), "interface " + port);
    }

    ::Test::CWiredNetwork net;
    // Members are initialised in the order of their declaration. The network must stay above the
    // two routers, because their initialisers call it.
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
};

TEST_F(InterfaceSections, AnEthernetPortWritesItsAddressDuplexSpeedArpTimeoutAndShutdown)
{
    auto* port = dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet0/0"));
    ASSERT_NE(port, nullptr);
    port->setIpAddress(CIpAddress("192.168.1.1"), CIpAddress("255.255.255.0"));
    port->setPower(true);
    const CLines powered = { "interface FastEthernet0/0", " ip address 192.168.1.1 255.255.255.0", " duplex auto",
        " speed auto" };
    EXPECT_EQ(section(r1, "FastEthernet0/0"), powered);
    // The timeout is set in milliseconds and written in seconds, so 300000 becomes 300. Its line
    // comes between the address and the duplex setting and was absent while the timeout was
    // untouched.
    port->setArpTimeout(300000);
    port->setPower(false);
    EXPECT_EQ(section(r1, "FastEthernet0/0"),
        (CLines { "interface FastEthernet0/0", " ip address 192.168.1.1 255.255.255.0", " arp timeout 300",
            " duplex auto", " speed auto", " shutdown" }));
}

TEST_F(InterfaceSections, OnlyTheDceEndOfASerialCableOrAnUncabledPortWritesItsClockRate)
{
    Port::CPort* dce = r1->getPort("Serial2/0");
    Port::CPort* dte = r2->getPort("Serial2/0");
    ASSERT_TRUE(dce && dte);
    // Both ends get the same rate before the cable exists, so a later difference between the two
    // sections comes from the cable and its DCE end, not from the settings.
    dce->setClockRate(64000);
    dte->setClockRate(64000);
    for (Device::CRouter* router : { r1, r2 }) {
        const CLines lines = section(router, "Serial2/0");
        EXPECT_NE(std::find(lines.begin(), lines.end(), " clock rate 64000"), lines.end()) << "without a cable";
    }
    // The cable is allocated here and handed to the network with addLink; the test does not delete
    // it. The DCE end is named explicitly, since the two sections compared below depend on it.
    auto* cable = new Link::CSerial(0);
    ASSERT_TRUE(cable->connectPorts(dce, dte));
    net.network.addLink(cable);
    cable->setDcePort(dce);
    const CLines dceLines = section(r1, "Serial2/0");
    const CLines dteLines = section(r2, "Serial2/0");
    EXPECT_NE(std::find(dceLines.begin(), dceLines.end(), " clock rate 64000"), dceLines.end());
    EXPECT_EQ(std::find(dteLines.begin(), dteLines.end(), " clock rate 64000"), dteLines.end());
}

TEST_F(InterfaceSections, ATaggedSubInterfaceWritesItsVlanAndWhetherItIsTheNativeOne)
{
    auto* parent = dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet0/0"));
    ASSERT_NE(parent, nullptr);
    Port::CSubInterface* sub = r1->createSubInterface(parent, 10, false);
    ASSERT_NE(sub, nullptr);
    // Comes before the cast below, which expects the sub-interface to have a dot1Q encapsulation
    // process.
    ASSERT_TRUE(r1->setSerialEncapsulation(sub, 4));
    auto* tagging = dynamic_cast<Ethernet::CDot1QEncap*>(sub->getEncapsulationProcess());
    ASSERT_NE(tagging, nullptr);
    tagging->setVlan(10);
    const CLines lines = section(r1, "FastEthernet0/0.10");
    // Guards the access to the second line: a missing section would give an empty list.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], " encapsulation dot1Q 10");
    // The native VLAN is kept by the dispatcher of the parent port, not by the sub-interface. The
    // word "native" appears when that number equals the sub-interface's own VLAN, here 10 in both.
    auto* dispatcher = dynamic_cast<Ethernet::CDot1QSubIntDispatcher*>(parent->getSubInterfaceDispatcher());
    ASSERT_NE(dispatcher, nullptr);
    dispatcher->setNativeVlan(10);
    EXPECT_EQ(section(r1, "FastEthernet0/0.10")[1], " encapsulation dot1Q 10 native");
}

TEST_F(InterfaceSections, RoutingProcessesStaticRoutesAccessListsAndDhcpHaveTheirSections)
{
    auto* eigrp = dynamic_cast<Eigrp::CEigrpMainProcess*>(r1->getEigrpMainProcess());
    ASSERT_NE(eigrp, nullptr);
    ASSERT_TRUE(eigrp->addProcess(100));
    eigrp->findProcess(100)->addNetwork(CIpNetwork(CIpAddress("10.0.0.0"), CIpAddress("0.255.255.255")));
    eigrp->findProcess(100)->addNetwork(CIpNetwork(CIpAddress("10.1.0.0"), CIpAddress("0.0.255.255")));
    auto* rip = dynamic_cast<Rip::CRipProcess*>(r1->getRipProcess());
    ASSERT_NE(rip, nullptr);
    rip->start();
    rip->setVersion(2);
    // The timers are in milliseconds, the text in seconds: 30000, 180000, 180000 and 240000 become
    // 30 180 180 240.
    rip->setTimers(30000, 180000, 180000, 240000);
    rip->setTimersBasicSet(true);
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(r1->getRoutingProcess());
    ASSERT_NE(routing, nullptr);
    // The last argument is the administrative distance. The default of 1 is left out, though the
    // space before it remains in the text, while the 5 of the next route is written.
    routing->addStaticRoute(new Routing::CStaticRoute(
        CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("192.168.1.2"), nullptr, 1));
    routing->addStaticRoute(new Routing::CStaticRoute(
        CIpAddress("172.16.0.0"), CIpAddress("255.255.0.0"), CIpAddress("192.168.1.2"), nullptr, 5));
    auto* acl = dynamic_cast<Acl::CAclProcess*>(r1->getAclProcess());
    ASSERT_NE(acl, nullptr);
    // A named list gets a header with indented statements, a numbered one repeats its number on a
    // single line without a header. The first argument of a statement chooses between permit
    // (true) and deny (false).
    auto* named = new Acl::CAccessList("MYLIST", false);
    named->addStatement(new Acl::CStdIpStatement(true, CIpAddress("10.0.0.0"), CIpAddress("0.255.255.255")));
    ASSERT_TRUE(acl->addAccessList("MYLIST", named));
    auto* numbered = new Acl::CAccessList("10", false);
    numbered->addStatement(new Acl::CStdIpStatement(false, CIpAddress("10.0.0.0"), CIpAddress("0.255.255.255")));
    ASSERT_TRUE(acl->addAccessList("10", numbered));
    auto* dhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(r1->getDhcpServerProcess());
    ASSERT_NE(dhcp, nullptr);
    // A range whose two ends are equal is written as a single address; the next one keeps both
    // ends.
    dhcp->addExcludedRange(CIpAddress("192.168.1.1"), CIpAddress("192.168.1.1"));
    dhcp->addExcludedRange(CIpAddress("192.168.1.5"), CIpAddress("192.168.1.10"));

    const CLines lines = CommandSet::writeRouterRunningConfig(*r1);
    EXPECT_EQ(block(lines, "router eigrp"),
        (CLines { "router eigrp 100", " network 10.0.0.0", " network 10.1.0.0 0.0.255.255", " auto-summary" }));
    EXPECT_EQ(block(lines, "router rip"),
        (CLines { "router rip", " version 2", " timers basic 30 180 180 240" }));
    EXPECT_EQ(block(lines, "ip classless"),
        (CLines { "ip classless", "ip route 10.0.0.0 255.0.0.0 192.168.1.2 ",
            "ip route 172.16.0.0 255.255.0.0 192.168.1.2 5" }));
    const auto lists = std::find(lines.begin(), lines.end(), "ip access-list standard MYLIST");
    ASSERT_NE(lists, lines.end());
    // Six lines in a row fix the order as well as the content: the access lists, one "!", then the
    // exclusions.
    EXPECT_EQ(CLines(lists, lists + 6),
        (CLines { "ip access-list standard MYLIST", " permit 10.0.0.0 0.255.255.255",
            "access-list 10 deny 10.0.0.0 0.255.255.255", "!", "ip dhcp excluded-address 192.168.1.1",
            "ip dhcp excluded-address 192.168.1.5 192.168.1.10" }));

    // Without lists, exclusions and pools, three "!" stand in a row after the static routes.
    acl->reset();
    dhcp->reset();
    const CLines bare = CommandSet::writeRouterRunningConfig(*r1);
    // The static route with distance 5 is the last line of the routing section, so the separators
    // are counted from just after it.
    const auto end = std::find(bare.begin(), bare.end(), "ip route 172.16.0.0 255.255.0.0 192.168.1.2 5");
    ASSERT_NE(end, bare.end());
    EXPECT_EQ(CLines(end + 1, end + 4), (CLines { "!", "!", "!" }));
}

TEST(RouterGlobalMode, TheHostTableAndTheNameServerFollowTheirCommands)
{
    RouterKit::CBootedRouter r;
    auto* dns = dynamic_cast<Dns::CDnsClient*>(r.router->getDnsClient());
    ASSERT_NE(dns, nullptr);
    r.enter("global");
    // The second command replaces the three addresses of the first, unlike addHost, which appends
    // to the list.
    r.type("ip host web 10.0.0.1 10.0.0.2 10.0.0.3\rip host web 10.0.0.4 10.0.0.5\r");
    EXPECT_EQ(dns->getHostAddressList("web"), (std::vector<CIpAddress> { CIpAddress("10.0.0.4"), CIpAddress("10.0.0.5") }));
    // Given an address, the command removes just that one and the host keeps the other. Without an
    // address, as typed further below, the host goes entirely.
    r.type("no ip host web 10.0.0.5\r");
    EXPECT_EQ(dns->getHostAddressList("web"), std::vector<CIpAddress> { CIpAddress("10.0.0.4") });
    r.screen.take();
    r.type("no ip host mail\r");
    EXPECT_EQ(r.screen.take(), "no ip host mail\nNo such hostname\nRouter(config)#");
    r.type("no ip host web\rno ip domain-lookup\r");
    EXPECT_FALSE(dns->hasHost("web"));
    EXPECT_FALSE(dns->isDomainLookupEnabled());
    // Look-up was switched off by the commands just before, so the change seen here is due to this
    // one.
    r.type("no ip name-server\r");
    EXPECT_TRUE(dns->isDomainLookupEnabled()) << "no ip name-server turns look-up on";
    r.type("ip name-server 10.0.0.53\r");
    EXPECT_EQ(dns->getServerAddress(), CIpAddress("10.0.0.53"));
    auto* lnq = dynamic_cast<Lnq::CLnqProcess*>(r.router->getLnq());
    ASSERT_NE(lnq, nullptr);
    r.type("no lnq run\r");
    EXPECT_FALSE(lnq->isRunning());
    r.type("lnq run\r");
    EXPECT_TRUE(lnq->isRunning());
}

// The written configuration is read back when the router opens again: the interfaces it shuts down stay down,
// the others come up.
TEST_F(InterfaceSections, ASavedRouterOpensWithTheInterfacesItShutStillDown)
{
    Port::CPort* up = r1->getPort("FastEthernet0/0");
    Port::CPort* down = r1->getPort("Serial2/0");
    ASSERT_TRUE(up && down);
    // Only this port is powered. The serial port is left as it was, so the reopened router must
    // tell the two apart.
    up->setPower(true);
    QDomDocument doc;
    const QDomElement element = r1->serialize(doc);
    QString error;
    // The second router of the fixture plays the reopened one and takes over the state saved from
    // the first.
    ASSERT_TRUE(r2->deserialize(element, &error)) << error.toStdString();
    EXPECT_TRUE(r2->getPort("FastEthernet0/0")->getPower());
    EXPECT_FALSE(r2->getPort("Serial2/0")->getPower());
    EXPECT_FALSE(r2->getPort("FastEthernet4/0")->getPower());
}

// A router with switch modules: its spanning-tree priorities in the head, its VLAN interfaces after the ports,
// without the lines of a physical port.
TEST(RouterRunningConfig, ARouterWithSwitchModulesWritesItsSpanningTreeAndVlanInterfaces)
{
    RouterKit::CBootedRouter r("4375");
    auto* stp = dynamic_cast<Stp::CStpMainProcess*>(r.router->getStpProcess());
    ASSERT_NE(stp, nullptr);
    stp->setVlanPriority(1, 4096);
    auto* vlan1 = dynamic_cast<Port::CRouterPort*>(r.router->getPort("Vlan1"));
    ASSERT_NE(vlan1, nullptr);
    vlan1->setDescription(QStringLiteral("Office"));
    vlan1->setArpTimeout(300000);
    const CLines lines = written(r);
    EXPECT_EQ(block(lines, "spanning-tree"), CLines { "spanning-tree vlan 1 priority 4096" });
    // The duplex and speed lines of an Ethernet port are missing here, while the description,
    // address, ARP timeout and shutdown lines remain.
    EXPECT_EQ(block(lines, "interface Vlan1"),
        (CLines { "interface Vlan1", " description Office", " no ip address", " arp timeout 300", " shutdown" }));
    // block() returns the first match only and would hide a second section, so the headers are
    // counted.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "interface Vlan1"), 1) << "not among the ports";
}

// Saved and opened again, a router keeps the host name that only its running configuration carries.
TEST(RouterRunningConfig, ASavedRouterNamedCore1ComesBackNamedCore1)
{
    RouterKit::CBootedRouter saved;
    saved.enter("global");
    saved.type("hostname \"Core 1\"\r");
    QDomDocument doc;
    const QDomElement element = saved.router->serialize(doc);

    RouterKit::CBootedRouter opened("5453QV", false);
    QString error;
    ASSERT_TRUE(opened.router->deserialize(element, &error)) << error.toStdString();
    // The name is read only after 15 simulated seconds, which gives the opened router time to
    // start and run its saved configuration.
    opened.time.runFor(15000);
    EXPECT_EQ(opened.router->getHostName(), "Core 1");
}

} // namespace

} // namespace RunningConfigCases
