/*
 * Runs a small simulated network in which one router hands out addresses, filters with access
 * lists and translates to an outside server, all configured by typing at its console. PC0 then
 * renews its address, pings and tries telnet, and the router's counters, translations and written
 * configuration are compared with that traffic. Finally the network is serialized and opened
 * again, and the same configuration and traffic are expected from the copy. Things happen in
 * simulated time, so the code must advance the clock after cabling or configuring before it can
 * expect an answer.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/router/RunningConfig.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/Switch.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "tests/support/TypedConsole.h"
#include "tests/support/WiredNetwork.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace AclNatDhcpRoadCases {

namespace {

using CLines = std::vector<std::string>;

// A device's console as the student types at it: keys in, the screen read back.
class CRoadConsole : public ::Test::CTypedConsole
{
public:
    using CTypedConsole::CTypedConsole;
    // At "R1(config)#": the EXEC commands that lead there belong to the EXEC modes.
    void configure()
    {
        // The Enter and the prompts shown here are taken off the screen at the end, so that the
        // first configuration command starts from an empty one.
        type("\r");
        m_line->setMode("global", false);
        m_line->showPrompt();
        take();
    }
    bool idle() const
    {
        // The console counts as idle when its prompt's own key listener is in place again. A
        // command that is still running is recognised by the absence of that listener.
        return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(m_line->getKeyListener()) != nullptr;
    }
    // A PC's command, run in simulated time until its prompt is back.
    std::string run(::Test::CWiredNetwork& net, const std::string& command)
    {
        // Output left from before is dropped, so the result belongs to this command alone. If the
        // prompt is not back within 200000 ms of simulated time, the test is marked as failed but
        // goes on with the screen as it is.
        take();
        type(command + "\r");
        EXPECT_TRUE(net.time.runUntilDone([this] { return idle(); }, 200000)) << command << ": still busy";
        return take();
    }
};

bool holds(const std::string& screen, const std::string& text)
{
    return screen.find(text) != std::string::npos;
}

// The lines appear in the text in this order.
bool inOrder(const CLines& text, const CLines& lines)
{
    // The search goes on behind the last hit, so other lines may stand between and a repeated line
    // needs an occurrence of its own. In the text a, !, b, ! the lines !, b, ! are found, but !,
    // !, b are not.
    auto at = text.begin();
    for (const std::string& line : lines) {
        at = std::find(at, text.end(), line);
        if (at == text.end())
            return false;
        ++at;
    }
    return true;
}

// A missing process, list or statement counts as 0 matches, so an expectation of at least one
// match fails normally instead of stopping on a null pointer.
std::uint32_t matchesOf(Device::CRouter* router, const std::string& list, int index)
{
    auto* acl = dynamic_cast<Acl::CAclProcess*>(router->getAclProcess());
    Acl::CAccessList* found = acl ? acl->findAccessList(list) : nullptr;
    return found && index < found->getStatementCount() ? found->getStatementAt(index)->getMatchCount() : 0;
}

// R1 with Fa0/0 192.168.1.1/24 to a switch with PC0 and PC1, Fa0/1 200.0.0.1/24 to Server0 200.0.0.10; its
// DHCP pool, lists and NAT typed at its console.
class AclNatDhcpRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(r1 && sw && pc0 && pc1 && server);
        // The switch and the router have to settle before the first cable is attached, since their
        // ports are looked up right after.
        ASSERT_TRUE(net.settle(sw) && net.settle(r1));
        ASSERT_TRUE(net.cable(r1->getPort("FastEthernet0/0"), ::Test::switchPortAt(sw, 0)));
        ASSERT_TRUE(net.cable(pc0->getPort("FastEthernet"), ::Test::switchPortAt(sw, 1)));
        ASSERT_TRUE(net.cable(pc1->getPort("FastEthernet"), ::Test::switchPortAt(sw, 2)));
        ASSERT_NE(net.cable(r1, "FastEthernet0/1", server, "FastEthernet", true), nullptr);
        ASSERT_TRUE(console.valid() && prompt0.valid());
        // The server needs a fixed address, with R1's outside port as its gateway. Its console is
        // used just for this and ends with the function.
        CRoadConsole serverPrompt(server);
        ASSERT_TRUE(serverPrompt.valid());
        serverPrompt.run(net, "ipconfig 200.0.0.10 255.255.255.0 200.0.0.1");
        // Gives the links 35 simulated seconds to come up before the test begins.
        net.time.runFor(35000);
    }

    ::Test::CWiredNetwork net;
    // Members are built in the order they are declared. The network must come before the devices
    // it adds, and the devices before the consoles that are opened on them.
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "5457QV", "R1");
    Device::CSwitch* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Device::CServer* server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
    CRoadConsole console { r1 };
    CRoadConsole prompt0 { pc0 };
};

} // namespace

TEST_F(AclNatDhcpRoad, TheTypedListsNatAndPoolServeThePcsAndReopenTheSame)
{
    console.configure();
    // GUARD is bound to the inside interface before the list exists, which the router accepts. The
    // list denies telnet and lets in DHCP requests and ICMP. The NAT rule translates what list 1
    // permits, which is the whole inside network.
    const char* const typed[] = { "hostname R1", "interface FastEthernet0/0", "ip address 192.168.1.1 255.255.255.0",
        "no shutdown", "ip nat inside", "ip access-group GUARD in", "exit", "interface FastEthernet0/1",
        "ip address 200.0.0.1 255.255.255.0", "no shutdown", "ip nat outside", "exit",
        "ip dhcp excluded-address 192.168.1.1 192.168.1.9", "ip dhcp pool LAN", "network 192.168.1.0 255.255.255.0",
        "default-router 192.168.1.1", "exit", "access-list 1 permit 192.168.1.0 0.0.0.255",
        "ip nat inside source list 1 interface FastEthernet0/1", "ip access-list extended GUARD",
        "deny tcp any any eq telnet", "permit udp any any eq bootps", "permit icmp any any", "exit" };
    for (const char* command : typed) {
        console.type(std::string(command) + "\r");
        const std::string screen = console.take();
        // A configuration command that works prints no message, so a percent sign followed by a
        // space, or "%Invalid", means that the line was refused.
        EXPECT_FALSE(holds(screen, "% ") || holds(screen, "%Invalid")) << command << ": " << screen;
    }
    // The interfaces came up with "no shutdown" only now, so the links get time again before PC0
    // asks for an address.
    net.time.runFor(35000);

    // Addresses .1 to .9 are excluded from the pool, so the first one free is 192.168.1.10. The
    // request reaches the router because GUARD permits UDP to the bootps port.
    const std::string renew = prompt0.run(net, "ipconfig /renew");
    EXPECT_TRUE(holds(renew, "IP Address......................: 192.168.1.10")) << renew;
    EXPECT_TRUE(holds(renew, "Default Gateway.................: 192.168.1.1")) << renew;
    const std::string ping = prompt0.run(net, "ping 200.0.0.10");
    // The first echo may wait at R1 for Server0's address to resolve, as on every routed first ping.
    EXPECT_TRUE(holds(ping, "Received = 4") || holds(ping, "Request timed out.\nReply from 200.0.0.10")) << ping;
    EXPECT_TRUE(holds(ping, "Reply from 200.0.0.10: bytes=32")) << ping;
    // The connection must not open, and the counter of statement 0 shows that the telnet entry of
    // GUARD was what stopped it.
    const std::string telnet = prompt0.run(net, "telnet 200.0.0.10");
    EXPECT_FALSE(holds(telnet, "Open")) << telnet;
    EXPECT_GE(matchesOf(r1, "GUARD", 0), 1u);

    console.type("end\r");
    console.take();
    console.type("show access-lists\r");
    const std::string lists = console.take();
    // The four echoes of the ping give exactly 4 matches here and in the ICMP entry of GUARD. The
    // counts for telnet and bootps are left open, because they depend on how often a packet is
    // repeated.
    EXPECT_TRUE(holds(lists, "Standard IP access list 1\n    permit 192.168.1.0 0.0.0.255 (4 match(es))\n")) << lists;
    EXPECT_TRUE(holds(lists, "Extended IP access list GUARD\n    deny tcp any any eq telnet (")) << lists;
    EXPECT_TRUE(holds(lists, "\n    permit udp any any eq bootps (")) << lists;
    EXPECT_TRUE(holds(lists, "\n    permit icmp any any (4 match(es))")) << lists;
    EXPECT_GE(matchesOf(r1, "GUARD", 1), 1u);

    // The echoes went out translated onto Fa0/1's address, one row each; they time out a minute after.
    console.type("show ip nat translations\r");
    const std::string translations = console.take();
    EXPECT_TRUE(holds(translations,
        "show ip nat translations\nPro  Inside global     Inside local       Outside local      Outside global\n"
        "icmp 200.0.0.1:"))
        << translations;
    EXPECT_TRUE(holds(translations, "192.168.1.10:")) << translations;
    // With 61 seconds gone the ICMP rows have expired, and an empty table prints no heading
    // either.
    net.time.runFor(61000);
    console.type("show ip nat translations\r");
    EXPECT_EQ(console.take(), "show ip nat translations\nR1#");

    // Kept for comparison with the reopened router. The NAT rule is written with "overload",
    // although it was typed without it.
    const CLines written = CommandSet::writeRouterRunningConfig(*r1);
    EXPECT_TRUE(inOrder(written,
        { "ip nat inside source list 1 interface FastEthernet0/1 overload", "ip classless", "!",
            "access-list 1 permit 192.168.1.0 0.0.0.255", "ip access-list extended GUARD", " deny tcp any any eq telnet",
            " permit udp any any eq bootps", " permit icmp any any", "!",
            "ip dhcp excluded-address 192.168.1.1 192.168.1.9", "!", "ip dhcp pool LAN",
            " network 192.168.1.0 255.255.255.0", " default-router 192.168.1.1" }));
    console.type("configure terminal\r");
    console.take();
    // This line and the next are refused and must leave the configuration as it was written above;
    // otherwise the comparison after reopening would fail.
    console.type("no ip nat pool Q\r");
    EXPECT_TRUE(holds(console.take(), "\n%Pool Q not found\n"));
    console.type("ip access-list standard GUARD\r");
    EXPECT_TRUE(holds(console.take(),
        "\nAccess-list type conflicts with prior definition\n"
        "% A named extended IP access list with this name already exists\n"));

    // Saved and opened again: the same configuration, and PC0 gets its address and pings through once more.
    QDomDocument doc;
    const QDomElement saved = net.network.serialize(doc, nullptr);
    ::Test::CWiredNetwork opened(2);
    QString error;
    ASSERT_TRUE(opened.network.deserialize(saved, nullptr, &error)) << error.toStdString();
    auto* o1 = dynamic_cast<Device::CRouter*>(opened.network.getDevice(QStringLiteral("R1")));
    auto* oSwitch = dynamic_cast<Device::CSwitch*>(opened.network.getDevice(QStringLiteral("Switch0")));
    auto* oPc0 = dynamic_cast<Device::CPc*>(opened.network.getDevice(QStringLiteral("PC0")));
    ASSERT_TRUE(o1 && oSwitch && oPc0);
    // The opened network starts from its saved state and needs the same settling and the same 35
    // seconds as the first one.
    ASSERT_TRUE(opened.settle(oSwitch) && opened.settle(o1));
    opened.time.runFor(35000);
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*o1), written);
    CRoadConsole reopened(oPc0);
    const std::string again = reopened.run(opened, "ipconfig /renew");
    EXPECT_TRUE(holds(again, "IP Address......................: 192.168.1.10")) << again;
    const std::string pingAgain = reopened.run(opened, "ping 200.0.0.10");
    // Three replies are enough, because the first echo may be lost while an address is being
    // resolved.
    EXPECT_TRUE(holds(pingAgain, "Received = 4") || holds(pingAgain, "Received = 3")) << pingAgain;
    EXPECT_TRUE(holds(pingAgain, "Reply from 200.0.0.10: bytes=32")) << pingAgain;
}

} // namespace AclNatDhcpRoadCases
