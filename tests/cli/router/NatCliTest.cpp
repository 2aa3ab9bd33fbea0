/*
 * Types NAT commands on a booted router's console and checks them from three sides: the text
 * printed, the NAT process's own objects and counts, and the "ip nat " lines of the running
 * configuration. The fixture brings the console to global configuration mode and empties the
 * captured screen, so what a helper then takes belongs to its own command. Commands within a test
 * build on each other, so their order matters, while each test starts with a router of its own.
 * The last test also applies the written text to a second router and compares both NAT processes
 * entry by entry.
 */
#include "cli/engine/CommandSet.h"
#include "cli/router/RunningConfig.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace NatCliCases {

namespace {

using CLines = std::vector<std::string>;

class NatCliTest : public ::testing::Test
{
protected:
    NatCliTest()
    {
        r.enter("global");
        r.console().showPrompt();
        r.screen.take();
    }

    // Gives only what the command itself printed, so an empty string means it was accepted
    // silently. Echo and prompt are cut only where they match exactly; anything unexpected stays
    // in the result and shows up in the failed comparison.
    std::string answer(const std::string& typed)
    {
        r.type(typed + "\r");
        std::string screen = r.screen.take();
        const std::string echo = typed + "\n";
        if (screen.rfind(echo, 0) == 0)
            screen.erase(0, echo.size());
        // The prompt is read after the command has run, because a command such as "interface
        // FastEthernet0/0.5" changes the mode and with it the prompt that ends the screen.
        const std::string prompt = r.console().getPrompt();
        if (screen.size() >= prompt.size() && screen.compare(screen.size() - prompt.size(), prompt.size(), prompt) == 0)
            screen.erase(screen.size() - prompt.size());
        return screen;
    }

    // No return is typed, so nothing runs. The console puts the typed words back after the help,
    // and they must be cleared or the next command would be appended to them.
    std::string help(const std::string& typed)
    {
        r.type(typed + "?");
        std::string screen = r.screen.take();
        r.console().clearInput();
        return screen;
    }

    Nat::CNatProcess& nat() { return *dynamic_cast<Nat::CNatProcess*>(r.router->getNatProcess()); }
    // The prefix must stand at the very start of a line, so indented lines of a sub-mode are not
    // collected.
    CLines natLines()
    {
        CLines out;
        for (const std::string& text : CommandSet::writeRouterRunningConfig(*r.router))
            if (text.rfind("ip nat ", 0) == 0)
                out.push_back(text);
        return out;
    }

    RouterKit::CBootedRouter r;
};

TEST_F(NatCliTest, TheTreeOffersEachFormAndEndsWhereItsHandlerIs)
{
    EXPECT_EQ(help("ip nat "),
        "ip nat ?\n  inside  Inside address translation\n  pool    Define pool of addresses\n\nRouter(config)#ip nat ");
    EXPECT_EQ(help("ip nat inside source list INSIDE "),
        "ip nat inside source list INSIDE ?\n  interface  Specify interface for global address\n"
        "  pool       Name pool of global addresses\n\nRouter(config)#ip nat inside source list INSIDE ");
    const std::string incomplete = "% Incomplete command.\n";
    // Each line stops short of a complete form: the pool lacks its netmask, the tcp static its
    // outside address and port, the list its interface or pool, and the "no" line its second
    // address.
    for (const char* typed : { "ip nat pool P 10.0.0.1 10.0.0.9", "ip nat inside source static tcp 10.0.0.1 80",
             "ip nat inside source list 1", "no ip nat inside source static 10.0.0.1" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(answer(typed), incomplete);
    }
    // Ports 0 and 65536 lie just outside the range 1 to 65535. The marker's column differs from
    // line to line, so only the message is searched for.
    for (const char* typed : { "ip nat inside source list 1 interface Loopback0",
             "ip nat inside source static tcp 10.0.0.1 0 10.0.0.2 80",
             "ip nat inside source static udp 10.0.0.1 80 10.0.0.2 65536" }) {
        SCOPED_TRACE(typed);
        EXPECT_NE(answer(typed).find("% Invalid input detected at '^' marker."), std::string::npos);
    }
    // Counts cannot cancel each other out, so a sum of 0 shows that no refused line left a rule,
    // static or pool behind.
    EXPECT_EQ(nat().getRuleCount() + nat().getStaticEntryCount() + nat().getPoolCount(), 0);
}

TEST_F(NatCliTest, PoolsStaticsAndRulesFollowTheirCommandsAndSayWhatIsMissing)
{
    // The range runs backwards and the mask has a gap, yet nothing is printed. The written lines
    // further down hold a single P, with the range of the next command.
    EXPECT_EQ(answer("ip nat pool P 10.0.0.20 10.0.0.10 netmask 255.255.0.255"), "");
    EXPECT_EQ(answer("ip nat pool P 10.0.0.1 10.0.0.9 netmask 255.255.255.0"), "");
    EXPECT_EQ(answer("no ip nat pool Q"), "%Pool Q not found\n");
    EXPECT_EQ(answer("ip nat inside source static 192.168.1.5 10.0.0.5"), "");
    EXPECT_EQ(answer("ip nat inside source static 192.168.1.5 10.0.0.5"), "");
    // The translation table keeps one static per inside address: a second one for it is refused.
    EXPECT_EQ(answer("ip nat inside source static 192.168.1.5 10.0.0.6"), "");
    EXPECT_EQ(nat().getStaticEntryCount(), 1);
    // Port forms may stand beside the address form of the same inside address, and tcp and udp
    // with equal ports are separate entries.
    EXPECT_EQ(answer("ip nat inside source static tcp 192.168.1.5 80 10.0.0.5 8080"), "");
    EXPECT_EQ(answer("ip nat inside source static udp 192.168.1.5 80 10.0.0.5 8080"), "");
    EXPECT_EQ(answer("no ip nat inside source static 192.168.1.5 10.0.0.7"), "%Translation not found\n");
    EXPECT_EQ(answer("ip nat inside source list 1 interface FastEthernet0/0"), "");
    EXPECT_EQ(answer("ip nat inside source list 2 interface FastEthernet9/0"),
        "%Invalid interface number (Slot is empty)\n");
    // A rule may name a pool that does not exist; it is stored and written like the others.
    EXPECT_EQ(answer("ip nat inside source list 7 pool NOPOOL"), "");
    EXPECT_EQ(answer("ip nat inside source list INSIDE pool P overload"), "");
    // Pools are written first, then rules, then statics, whatever the order of typing. The
    // interface rule gains "overload" although it was not typed, and each static line ends in a
    // blank that the comparison needs.
    EXPECT_EQ(natLines(),
        (CLines { "ip nat pool P 10.0.0.1 10.0.0.9 netmask 255.255.255.0",
            "ip nat inside source list 1 interface FastEthernet0/0 overload",
            "ip nat inside source list 7 pool NOPOOL", "ip nat inside source list INSIDE pool P overload",
            "ip nat inside source static 192.168.1.5 10.0.0.5 ",
            "ip nat inside source static tcp 192.168.1.5 80 10.0.0.5 8080 ",
            "ip nat inside source static udp 192.168.1.5 80 10.0.0.5 8080 " }));

    // The address form never removes a port form; a "no" line past the list or pool name still runs.
    EXPECT_EQ(answer("no ip nat inside source static 192.168.1.5 10.0.0.5"), "");
    EXPECT_EQ(answer("no ip nat inside source static tcp 192.168.1.5 80 10.0.0.5 8080"), "");
    EXPECT_EQ(natLines().back(), "ip nat inside source static udp 192.168.1.5 80 10.0.0.5 8080 ");
    EXPECT_EQ(nat().getStaticEntryCount(), 1);
    // A second command for list 1 replaces its interface rule instead of adding one. The pool form
    // overloads only when told to, so the flag is now off.
    EXPECT_EQ(answer("ip nat inside source list 1 pool P"), "");
    EXPECT_EQ(nat().findRule("1")->isOverload(), false);
    EXPECT_EQ(answer("no ip nat inside source list 1 pool OTHER"), "");
    // The line before named pool OTHER while the rule used P; this answer proves that the rule
    // went anyway, matched by its list alone.
    EXPECT_EQ(answer("no ip nat inside source list 1"), "%Dynamic mapping not found\n");
    EXPECT_EQ(answer("no ip nat inside source list INSIDE"), "");
    EXPECT_EQ(answer("no ip nat pool P 10.0.0.1 10.0.0.9 netmask 255.255.255.0"), "");
    EXPECT_EQ(nat().getPoolCount(), 0);
    // Of the lists 1, 7 and INSIDE only 7 is left, since 1 and INSIDE were removed.
    EXPECT_EQ(nat().getRuleCount(), 1);
}

// "no interface" deletes the port an interface rule names: the rule stays, reaches no port while it is
// gone, and finds the new port of that name.
TEST_F(NatCliTest, AnInterfaceRuleFindsItsPortAgainByName)
{
    // Naming the sub-interface creates it and enters its mode, so "exit" is needed before the next
    // global command.
    answer("interface FastEthernet0/0.5");
    answer("exit");
    EXPECT_EQ(answer("ip nat inside source list 1 interface FastEthernet0/0.5"), "");
    auto* rule = dynamic_cast<Nat::CNatListInterface*>(nat().findRule("1"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getInterface(), r.router->getPort("FastEthernet0/0.5"));
    EXPECT_EQ(answer("no interface FastEthernet0/0.5"), "");
    ASSERT_EQ(r.router->getPort("FastEthernet0/0.5"), nullptr);
    // The same object must survive the port's deletion, which also keeps the pointer taken earlier
    // good for the checks below.
    ASSERT_EQ(nat().findRule("1"), rule);
    EXPECT_EQ(rule->getInterface(), nullptr);
    EXPECT_EQ(rule->createTranslation(nullptr), nullptr);
    answer("interface FastEthernet0/0.5");
    answer("exit");
    // Checked apart from the next line, which would also pass if both sides were null.
    EXPECT_NE(rule->getInterface(), nullptr);
    EXPECT_EQ(rule->getInterface(), r.router->getPort("FastEthernet0/0.5"));
}

TEST_F(NatCliTest, EveryNatLineAndNamesWithBlanksReadBackTheSame)
{
    // The DHCP pool opens a mode of its own: "network" is typed inside it and "exit" leads back.
    // Names with blanks need their quotes both here and in the written text.
    for (const char* typed : { "ip nat pool \"MY POOL\" 200.0.0.5 200.0.0.9 netmask 255.255.255.0",
             "ip nat pool P 10.0.0.1 10.0.0.9 netmask 255.255.255.0",
             "ip nat inside source list 1 interface FastEthernet0/0", "ip nat inside source list 2 pool P",
             "ip nat inside source list \"LAN HOSTS\" pool \"MY POOL\" overload",
             "ip nat inside source static 192.168.1.5 10.0.0.5",
             "ip nat inside source static udp 192.168.1.5 53 10.0.0.5 5353", "ip dhcp pool \"GUEST NET\"",
             "network 10.9.0.0 255.255.0.0", "exit" })
        EXPECT_EQ(answer(typed), "") << typed;
    const CLines text = CommandSet::writeRouterRunningConfig(*r.router);
    EXPECT_NE(std::find(text.begin(), text.end(), "ip dhcp pool \"GUEST NET\""), text.end());
    EXPECT_NE(
        std::find(text.begin(), text.end(), "ip nat inside source list \"LAN HOSTS\" pool \"MY POOL\" overload"),
        text.end());

    RouterKit::CBootedRouter to;
    const CLines failed = CommandSet::CQelCommandSet::applyStartupConfig(to.console(), text);
    EXPECT_EQ(failed, CLines {});
    // Equal text could still hide a difference that is never written, so the objects themselves
    // are compared next.
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*to.router), text);
    auto* copy = dynamic_cast<Nat::CNatProcess*>(to.router->getNatProcess());
    // The counts are asserted before each loop so that no index runs past the end of either
    // router's list. Comparing by index also requires the same order.
    ASSERT_EQ(copy->getRuleCount(), nat().getRuleCount());
    for (int i = 0; i < copy->getRuleCount(); ++i)
        EXPECT_TRUE(copy->getRuleAt(i)->equals(*nat().getRuleAt(i))) << i;
    ASSERT_EQ(copy->getPoolCount(), nat().getPoolCount());
    for (int i = 0; i < copy->getPoolCount(); ++i)
        EXPECT_TRUE(copy->getPoolAt(i)->equals(*nat().getPoolAt(i))) << i;
    ASSERT_EQ(copy->getStaticEntryCount(), nat().getStaticEntryCount());
    for (int i = 0; i < copy->getStaticEntryCount(); ++i)
        EXPECT_TRUE(copy->getStaticEntryAt(i)->equals(*nat().getStaticEntryAt(i))) << i;
}

} // namespace

} // namespace NatCliCases
