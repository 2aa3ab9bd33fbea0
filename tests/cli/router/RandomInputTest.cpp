#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/router/RunningConfig.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/Mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace RouterRandomInputCases {

namespace {

using CLines = std::vector<std::string>;

// Words of the router's commands, so that a random stream reaches the deeper modes and their arguments.
const std::vector<std::string>& routerWords()
{
    static const std::vector<std::string> words = { "enable", "configure terminal", "conf t", "end", "exit", "no",
        "show", "running-config", "startup-config", "ip", "address", "interface FastEthernet0/0", "interface fa0/1",
        "interface Serial0/0/0", "interface fa0/0.10", "interface Loopback0", "encapsulation dot1Q 10",
        "encapsulation ppp", "encapsulation frame-relay", "clock rate 64000", "shutdown", "no shutdown",
        "10.0.0.1 255.255.255.0", "192.168.1.0", "0.0.0.255", "255.255.255.255", "router rip", "router ospf 1",
        "router eigrp 10", "network", "area 0", "version 2", "passive-interface", "default-information originate",
        "line vty 0 4", "line console 0", "password", "login", "login local", "transport input", "exec-timeout 0 1",
        "ip dhcp pool P", "default-router", "dns-server", "ip dhcp excluded-address", "access-list 1 permit any",
        "access-list 101 deny tcp any any eq 80", "ip access-list extended X", "permit ip any any",
        "ip access-group 1 in", "ip nat inside", "ip nat outside",
        "ip nat inside source list 1 interface fa0/0 overload", "ip nat pool N 1.1.1.1 1.1.1.9 netmask 255.0.0.0",
        "ip route 0.0.0.0 0.0.0.0", "hostname", "banner motd #", "#",
        "service password-encryption", "username u password p", "ip host h 1.2.3.4",
        "ip name-server", "clock set 10:00:00 1 Jan 2000", "clock timezone", "ping", "traceroute", "telnet",
        "copy running-config startup-config", "copy tftp running-config", "copy running-config tftp",
        "erase startup-config", "write memory", "debug ip rip", "undebug all", "frame-relay map ip",
        "frame-relay interface-dlci 100", "ppp authentication chap", "description", "bandwidth", "delay",
        "cdp run", "lnq run", "config-register 0x2142", "boot system flash", "dir", "flash:", "history size 5",
        "terminal length 0", "terminal history size 0", "disable", "logout", "clear ip nat translation *",
        "show ip route", "show interfaces", "show ip interface brief", "show version", "show history" };
    return words;
}

// The router's console after a stream of random keys from the mode: never a crash, a typed line within its
// bound, a mode always, and a console that still answers once the stream ends.
void typeStream(RouterKit::CBootedRouter& r, ::Test::CMutator& random, int keys)
{
    CommandSet::CConsoleLine& line = r.console();
    static const std::vector<std::string> paths = { "\x03\r", "\x03\renable\r", "\x03\x1a\renable\rconfigure terminal\r",
        "\x03\x1a\renable\rconf t\rinterface FastEthernet0/0\r", "\x03\x1a\renable\rconf t\rinterface fa0/0.7\r",
        "\x03\x1a\renable\rconf t\rinterface Loopback3\r", "\x03\x1a\renable\rconf t\rrouter rip\r", "\x03\x1a\renable\rconf t\rrouter ospf 1\r",
        "\x03\x1a\renable\rconf t\rrouter eigrp 10\r", "\x03\x1a\renable\rconf t\rline vty 0 4\r", "\x03\x1a\renable\rconf t\rline con 0\r",
        "\x03\x1a\renable\rconf t\rip dhcp pool P\r", "\x03\x1a\renable\rconf t\rip access-list extended X\r",
        "\x03\x1a\renable\rconf t\rip access-list standard S\r", "\x03\x1a\renable\rconf t\rbanner motd $\r",
        // The dialogues and sessions: setup, a reload, the ROM monitor, a telnet to the router itself.
        "\x03\x1a\renable\rsetup\r", "\x03\x1a\renable\rreload\r\r", "\x03\x1a\renable\rreload\r\r\x03",
        "\x03\x1a\renable\rconf t\rinterface fa0/0\rip address 10.0.0.1 255.255.255.0\rno shutdown\r"
        "line vty 0 4\rpassword t\rlogin\rend\rtelnet 10.0.0.1\rt\r",
        "\x03\x1a\renable\rcopy running-config startup-config\r\r", "\x03\x1a\renable\rerase startup-config\r\r",
        "\x03\x1a\renable\rcopy tftp running-config\r10.0.0.9\rr.cfg\r\r", "\x03\x1a\renable\rping\r\r" };
    ::Test::typeRandomKeysFromModes(random, keys, CommandSet::Key::kCtrl, paths, routerWords(),
        [&](int key, int modifiers) {
            line.keyPressed(key, modifiers);
            ASSERT_LE(line.getInput().size(), static_cast<std::size_t>(CommandSet::CLine::kMaxTypedLength));
            // A mode, unless a boot or a dialogue (the setup questions) has the keys.
            ASSERT_TRUE(line.getCurrentMode() || r.router->isBooting()
                || !dynamic_cast<CommandSet::CCommandLineKeyListener*>(line.getKeyListener()));
        },
        [&](std::uint64_t ms) { r.time.runFor(ms); });
}

TEST(RouterRandomInput, RandomKeysInEveryModeNeverBreakTheConsole)
{
    ::Test::CMutator random(::Test::fuzzSeed(31));
    const int rounds = ::Test::fuzzRounds(8);
    const char* const starts[] = { "logout", "user", "enable", "global" };
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        RouterKit::CBootedRouter r;
        r.enter(starts[round % 4]);
        r.type("\renable\rconfigure terminal\rno ip domain-lookup\rend\r");
        r.enter(starts[round % 4]);
        typeStream(r, random, 1000);
        if (std::getenv("CX_FUZZ_SHOW"))
            std::fprintf(stderr, "%s\n", r.screen.text().c_str());
        if (::testing::Test::HasFatalFailure())
            return;
        // Whatever the stream left, the console comes back to a prompt and answers a command.
        r.time.runFor(200000);
        r.console().keyPressed(3, CommandSet::Key::kCtrl);
        r.enter("enable");
        r.type("show version\r");
        r.time.runFor(1000);
        EXPECT_NE(r.screen.take(), "");
    }
}

// Every mode of the router's command set entered as it stands, without the interface, list, pool or process it
// would work on (as when another line deletes that object under it): random keys there give errors, not crashes.
TEST(RouterRandomInput, RandomKeysInEveryModeWithoutItsObjectNeverBreakTheConsole)
{
    ::Test::CMutator random(::Test::fuzzSeed(37));
    RouterKit::CBootedRouter r;
    r.enter("enable");
    r.type("configure terminal\rno ip domain-lookup\rend\r");
    CommandSet::CCommandSet* set = r.console().getCommandSet();
    ASSERT_NE(set, nullptr);
    const std::vector<CommandSet::CCommandMode*> modes = set->getModes();
    ASSERT_GT(modes.size(), 10u);
    const int keys = ::Test::fuzzRounds(150);
    CommandSet::CConsoleLine& line = r.console();
    for (CommandSet::CCommandMode* mode : modes) {
        SCOPED_TRACE(mode->getKeyword());
        line.setCommandMode(mode, false);
        line.getInput().clear();
        ::Test::typeRandomKeys(random, keys, CommandSet::Key::kCtrl, routerWords(),
            [&](int key, int modifiers) {
                line.keyPressed(key, modifiers);
                ASSERT_LE(line.getInput().size(), static_cast<std::size_t>(CommandSet::CLine::kMaxTypedLength));
            },
            [&](std::uint64_t ms) { r.time.runFor(ms); });
        if (::testing::Test::HasFatalFailure())
            return;
        r.time.runFor(60000);
    }
}

// The console works in a sub-interface, a list, a pool and a routing process that a configuration applied on
// a vty line deletes: what the console types next is answered, and nothing comes back to life unasked.
TEST(RouterRandomInput, ObjectsDeletedUnderTheConsoleFromAVtyAreAnswered)
{
    RouterKit::CBootedRouter r;
    auto* vty = dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(0));
    ASSERT_NE(vty, nullptr);
    const struct
    {
        const char* enter;
        const char* remove;
        const char* then;
    } cases[] = {
        { "interface FastEthernet0/0.7\rencapsulation dot1Q 7\r", "no interface FastEthernet0/0.7", "ip address 10.7.0.1 255.255.255.0\rshutdown\r?" },
        { "ip access-list extended X\rpermit ip any any\r", "no ip access-list extended X", "deny tcp any any eq 80\r?" },
        { "ip dhcp pool P\rnetwork 10.0.0.0 255.255.255.0\r", "no ip dhcp pool P", "default-router 10.0.0.1\r?" },
        { "router rip\rnetwork 10.0.0.0\r", "no router rip", "network 10.1.0.0\rversion 2\r?" },
        { "router eigrp 9\rnetwork 10.0.0.0\r", "no router eigrp 9", "network 10.1.0.0\r?" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remove);
        r.enter("global");
        r.type(c.enter);
        const std::string removed = std::string(c.remove).substr(3);
        const CLines before = CommandSet::writeRouterRunningConfig(*r.router);
        ASSERT_NE(std::find(before.begin(), before.end(), removed), before.end()) << removed;
        CommandSet::CQelCommandSet::applyStartupConfig(*vty, { c.remove });
        r.screen.take();
        r.type(c.then);
        const std::string answered = r.screen.take();
        if (std::getenv("CX_FUZZ_SHOW"))
            std::fprintf(stderr, "%s\n", answered.c_str());
        EXPECT_NE(answered.find('?'), std::string::npos) << "the help after the typed lines is shown";
        r.type("\x03\r");
        r.time.runFor(30000);
        const CLines written = CommandSet::writeRouterRunningConfig(*r.router);
        EXPECT_EQ(std::find(written.begin(), written.end(), removed), written.end()) << removed;
    }
}

// A saved configuration with lines dropped, repeated, swapped, cut or with hostile words is applied line by line
// without a crash, and what the router then writes is applied to a fresh router to the same text.
TEST(RouterRandomInput, AMutatedSavedConfigurationAppliesWhatItCanAndWritesBackTheSame)
{
    RouterKit::CBootedRouter from;
    from.enter("global");
    from.type("hostname R1\rservice password-encryption\renable secret s\rusername u password p\r"
              "banner motd #\rHello\r#\rip host h 1.2.3.4\rinterface fa0/0\rip address 10.0.0.1 255.255.255.0\r"
              "no shutdown\rip nat inside\rinterface fa0/1\rip address 10.1.0.1 255.255.0.0\rip nat outside\r"
              "interface fa0/0.5\rencapsulation dot1Q 5\rip address 10.5.0.1 255.255.255.0\rexit\r"
              "router rip\rversion 2\rnetwork 10.0.0.0\rexit\rrouter ospf 1\rnetwork 10.1.0.0 0.0.255.255 area 0\r"
              "exit\rrouter eigrp 10\rnetwork 10.0.0.0\rexit\rip route 0.0.0.0 0.0.0.0 10.1.0.2\r"
              "access-list 1 permit 10.0.0.0 0.0.0.255\rip access-list extended X\rpermit tcp any any eq 80\rexit\r"
              "ip nat inside source list 1 interface fa0/1 overload\rip dhcp pool P\rnetwork 10.0.0.0 255.255.255.0\r"
              "default-router 10.0.0.1\rexit\rip dhcp excluded-address 10.0.0.1 10.0.0.9\r"
              "line vty 0 4\rpassword t\rlogin\rline con 0\rexec-timeout 0 0\rend\r");
    const CLines saved = CommandSet::writeRouterRunningConfig(*from.router);
    ASSERT_GT(saved.size(), 40u);

    ::Test::CMutator random(::Test::fuzzSeed(77));
    const int rounds = ::Test::fuzzRounds(60);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const CLines lines = random.lines(saved);
        RouterKit::CBootedRouter to;
        CommandSet::CQelCommandSet::applyStartupConfig(to.console(), lines);
        const CLines written = CommandSet::writeRouterRunningConfig(*to.router);
        RouterKit::CBootedRouter again;
        CommandSet::CQelCommandSet::applyStartupConfig(again.console(), written);
        EXPECT_EQ(CommandSet::writeRouterRunningConfig(*again.router), written);
    }
}

} // namespace

} // namespace RouterRandomInputCases
