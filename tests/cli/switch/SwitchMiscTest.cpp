/*
 * Types commands at the console of a booted switch and compares the screen text, the state of the
 * protocol objects and the running configuration with what each command should leave behind. The
 * first tests expect exact text for spanning tree, MAC table, debugging and neighbour discovery
 * commands. The later ones feed random keys, delete objects under the console or apply mutated
 * configurations, and check bounds and round trips instead. State builds up in the switch, so the
 * steps inside a test depend on their order, while each test boots a switch of its own.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "engine/devices/Pc.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortSecurity.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "tests/cli/switch/SwitchKit.h"
#include "tests/support/Mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SwitchMiscCases {
namespace {

using SwitchKit::CBootedSwitch;

Stp::CStpMainProcess& stp(CBootedSwitch& s)
{
    return *dynamic_cast<Stp::CStpMainProcess*>(s.sw->getSpanningTree());
}

Switching::CVlanManager& vlans(CBootedSwitch& s)
{
    return *dynamic_cast<Switching::CVlanManager*>(s.sw->getVlanManager());
}

// Matches a whole line only, so an indented line or one with further words after the text does not
// count.
bool holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The sixteen multiples of 4096 from 0 to 61440, which is 15 times 4096. A priority inside that
// range but off the step, such as 100, is answered with this table.
const char kIncrements[] = "% Bridge Priority must be in increments of 4096.\n"
                           "% Allowed values are:\n"
                           "  0     4096  8192  12288 16384 20480 24576 28672\n"
                           "  32768 36864 40960 45056 49152 53248 57344 61440\n";

TEST(SwitchSpanningTree, PrioritiesAreSetPerVlanInIncrementsOf4096)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    EXPECT_EQ(s.type("spanning-tree vlan 1 priority 100\r"),
        std::string("spanning-tree vlan 1 priority 100\n") + kIncrements + "Switch(config)#");
    // -1 means that no priority was ever set for the VLAN, so the refused 100 left no trace.
    EXPECT_EQ(stp(s).getVlanPriority(1), -1);
    EXPECT_EQ(s.type("spanning-tree vlan 1-3,5 priority 8192\r"),
        "spanning-tree vlan 1-3,5 priority 8192\nSwitch(config)#");
    // The list "1-3,5" stands for 1, 2, 3 and 5. VLAN 4 lies in the gap and has to keep its -1,
    // which shows that the range does not run on to the last number.
    for (int vlan : { 1, 2, 3, 5 })
        EXPECT_EQ(stp(s).getVlanPriority(vlan), 8192) << vlan;
    EXPECT_EQ(stp(s).getVlanPriority(4), -1);
    // One above the largest multiple is out of range altogether, so it gets the general
    // invalid-input text and not the table of increments.
    EXPECT_NE(
        s.type("spanning-tree vlan 1 priority 61441\r").find("% Invalid input detected"), std::string::npos);
    s.type("spanning-tree vlan 1 priority 4096\r");
    s.type("no spanning-tree vlan 2 priority\r");
    // The "no" form stores the default 32768 and does not go back to -1. That is why the running
    // configuration below still has a line for VLAN 2.
    EXPECT_EQ(stp(s).getVlanPriority(2), 32768);
    const std::vector<std::string> running = s.runningConfig();
    EXPECT_TRUE(holds(running, "spanning-tree vlan 1 priority 4096"));
    EXPECT_TRUE(holds(running, "spanning-tree vlan 2 priority 32768"));
    EXPECT_TRUE(holds(running, "spanning-tree vlan 5 priority 8192"));
    // A port that comes up gives VLAN 1 its instance.
    auto* pc = s.net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    ASSERT_TRUE(pc && s.net.cable(pc->getPort("FastEthernet"), ::Test::switchPortAt(s.sw, 0)));
    s.net.time.runFor(1000);
    s.enter("enable");
    // A screen of 200 lines leaves room for the whole listing, so that it arrives in one answer
    // and can be searched.
    s.console().setScreenLength(200);
    const std::string shown = s.type("show spanning-tree vlan 1\r");
    EXPECT_NE(shown.find("\nVLAN0001\n  Spanning tree enabled protocol ieee\n"), std::string::npos) << shown;
    // The bridge ID shows the sum of the configured priority and the VLAN number: 4096 + 1 = 4097.
    EXPECT_NE(
        shown.find("\n  Bridge ID  Priority    4097  (priority 4096 sys-id-ext 1)\n"), std::string::npos)
        << shown;
    // VLAN 30 was never made on this switch, so there is no instance to show, unlike VLAN 1 with
    // its live port.
    EXPECT_EQ(s.type("show spanning-tree vlan 30\r"),
        "show spanning-tree vlan 30\n\nNo spanning tree instance exists.\n\nSwitch#");
}

// A word that is no VLAN list is refused with the invalid-input text and changes nothing.
TEST(SwitchSpanningTree, AWordThatIsNoVlanListChangesNothing)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    // The cases are a word of letters, a range that runs backwards, a VLAN number below 1, and the
    // "no" form with a bad list.
    for (const char* typed : { "spanning-tree vlan abc priority 4096", "spanning-tree vlan 3-1 priority 4096",
             "spanning-tree vlan 0 priority 4096", "no spanning-tree vlan abc priority" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(s.type(std::string(typed) + "\r"),
            std::string(typed) + "\n% Invalid input detected at '^' marker.\nSwitch(config)#");
    }
    // VLANs 1 to 3 would change if "3-1" were turned round and accepted, or if only one of its
    // ends were used.
    for (int vlan = 1; vlan <= 4; ++vlan)
        EXPECT_EQ(stp(s).getVlanPriority(vlan), -1);
    s.enter("enable");
    EXPECT_EQ(s.type("show spanning-tree vlan abc\r"),
        "show spanning-tree vlan abc\n% Invalid input detected at '^' marker.\nSwitch#");
}

TEST(SwitchMacTable, StaticEntriesNeedTheirVlanAndAPortWithoutPortSecurity)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    // The address is typed with capitals and the port in short form. The running configuration
    // below must give it back as 0001.4a2b.3c4d on FastEthernet0/3, so both are normalised on the
    // way in or out.
    const std::string add = "mac-address-table static 0001.4A2B.3C4D vlan 10 interface fa0/3";
    EXPECT_EQ(s.type(add + "\r"), add + "\n%The Vlan does not exist\nSwitch(config)#");
    // The same command that was refused above succeeds once the VLAN exists. The "exit" goes back
    // to global mode, where the next command is expected.
    s.type("vlan 10\rexit\r");
    EXPECT_EQ(s.type(add + "\r"), add + "\nSwitch(config)#");
    // Removal has to name the right port as well as the address and the VLAN. The entry is on
    // Fa0/3, so asking for fa0/4 finds nothing and leaves the entry in place.
    EXPECT_EQ(s.type("no mac-address-table static 0001.4a2b.3c4d vlan 10 interface fa0/4\r"),
        "no mac-address-table static 0001.4a2b.3c4d vlan 10 interface fa0/4\n"
        "MAC address could not be removed\nAddress not found\n\nSwitch(config)#");
    // Port security is switched on directly in the port object, so this step does not depend on
    // the interface commands.
    dynamic_cast<Port::CSwitchPort*>(s.sw->getPortByName("FastEthernet0/5"))
        ->getPortSecurity()
        ->setEnabled(true);
    EXPECT_EQ(s.type("mac-address-table static 0001.0000.0001 vlan 10 interface fa0/5\r"),
        "mac-address-table static 0001.0000.0001 vlan 10 interface fa0/5\n"
        "Cannot add static address on Fa because port security is enabled\nSwitch(config)#");
    EXPECT_TRUE(holds(
        s.runningConfig(), "mac-address-table static 0001.4a2b.3c4d vlan 10 interface FastEthernet0/3"));
    // A learnt entry goes with "clear"; the static one stays.
    vlans(s).getVlan(1)->getMacTable()->addEntry(
        new Switching::CMacEntry(s.sw->getPortByName("FastEthernet0/7")
                ? dynamic_cast<Port::CPort*>(s.sw->getPortByName("FastEthernet0/7"))
                : nullptr,
            true, CMacAddress(std::string("0002.0000.0007"))));
    s.enter("enable");
    // Both listings and the empty table at the end share this header, so it is compared as one
    // piece, down to its closing empty line.
    const std::string head = "          Mac Address Table\n"
                             "-------------------------------------------\n"
                             "\n"
                             "Vlan    Mac Address       Type        Ports\n"
                             "----    -----------       --------    -----\n"
                             "\n";
    EXPECT_EQ(s.type("show mac-address-table\r"),
        "show mac-address-table\n" + head
            + "   1    0002.0000.0007    DYNAMIC     Fa0/7\n"
              "  10    0001.4a2b.3c4d    STATIC      Fa0/3\n"
              "Switch#");
    // The filter drops the learnt entry of VLAN 1, which the full listing above still has.
    EXPECT_EQ(s.type("show mac-address-table static\r"),
        "show mac-address-table static\n" + head
            + "  10    0001.4a2b.3c4d    STATIC      Fa0/3\n"
              "Switch#");
    s.type("clear mac-address-table dynamic\r");
    // The learnt entry is in VLAN 1 and the static one in VLAN 10, so the two counts tell which
    // kind the clear removed.
    EXPECT_EQ(vlans(s).getVlan(1)->getMacTable()->getEntryCount(), 0);
    EXPECT_EQ(vlans(s).getVlan(10)->getMacTable()->getEntryCount(), 1);
    s.enter("global");
    // This time the port matches the entry, so the removal prints nothing and the table of VLAN 10
    // becomes empty.
    EXPECT_EQ(s.type("no " + add + "\r"), "no " + add + "\nSwitch(config)#");
    EXPECT_EQ(vlans(s).getVlan(10)->getMacTable()->getEntryCount(), 0);
    // The empty table keeps the header's closing empty line before the prompt.
    s.enter("enable");
    EXPECT_EQ(s.type("show mac-address-table\r"), "show mac-address-table\n" + head + "Switch#");
}

TEST(SwitchMisc, DebuggingGatewayAndNeighbourDiscovery)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    auto& vtp = *dynamic_cast<Vtp::CVtpProcess*>(s.sw->getVtp());
    s.enter("enable");
    // Packet and event debugging are two separate flags. Both are set first, so that turning one
    // off can be seen to leave the other on.
    s.type("debug sw-vlan packets\rdebug sw-vlan vtp events\r");
    EXPECT_TRUE(vtp.isPacketDebugging());
    EXPECT_TRUE(vtp.isEventDebugging());
    s.type("undebug sw-vlan packets\r");
    EXPECT_FALSE(vtp.isPacketDebugging());
    EXPECT_TRUE(vtp.isEventDebugging());
    // Packet debugging is already off here, so the event flag is the one that shows "all" at work.
    s.type("no debug all\r");
    EXPECT_FALSE(vtp.isEventDebugging());
    s.enter("global");
    s.type("ip default-gateway 10.0.0.1\rno lnq run\r");
    auto& lnq = *dynamic_cast<Lnq::CLnqProcess*>(s.sw->getLnq());
    EXPECT_FALSE(lnq.isRunning());
    std::vector<std::string> running = s.runningConfig();
    EXPECT_TRUE(holds(running, "ip default-gateway 10.0.0.1"));
    // Only the stopped state is written to the configuration. After "lnq run" the line disappears,
    // and no line for the running state is checked for.
    EXPECT_TRUE(holds(running, "no lnq run"));
    s.type("no ip default-gateway\rlnq run\r");
    EXPECT_TRUE(lnq.isRunning());
    running = s.runningConfig();
    EXPECT_FALSE(holds(running, "ip default-gateway 10.0.0.1"));
    EXPECT_FALSE(holds(running, "no lnq run"));
}

// A stream of random keys from each mode: never a crash, a typed line within its bound, a mode always, and a
// console that still answers after it.
TEST(SwitchRandomInput, RandomKeysInEveryModeNeverBreakTheConsole)
{
    // Complete commands stand beside incomplete ones such as "hostname" and out-of-range ones such
    // as "vlan 4095", so that the refusing paths are reached as well as the accepting ones.
    static const std::vector<std::string> words = { "enable", "configure terminal", "end", "exit", "no", "show",
        "running-config", "interface FastEthernet0/1", "interface range fa0/1 - 4", "interface vlan 1",
        "interface GigabitEthernet0/1", "switchport mode access", "switchport mode trunk", "switchport access vlan 10",
        "switchport trunk allowed vlan 1-4094", "switchport trunk native vlan 99", "switchport port-security",
        "switchport port-security maximum 2", "switchport port-security mac-address sticky",
        "switchport port-security violation shutdown", "vlan 10", "vlan 4095", "name", "vlan database",
        "spanning-tree vlan 1 priority 4096", "spanning-tree portfast", "vtp mode client", "vtp domain D",
        "vtp password", "mac-address-table static", "ip address 10.0.0.2 255.255.255.0", "ip default-gateway",
        "shutdown", "no shutdown", "duplex full", "speed 100", "hostname", "line vty 0 15", "password", "login",
        "banner motd #", "#", "copy running-config startup-config", "erase startup-config",
        "delete flash:vlan.dat", "reload", "ping", "telnet", "show vlan", "show interfaces", "show mac-address-table",
        "show spanning-tree", "show vtp status", "show port-security", "clear mac-address-table dynamic",
        "debug", "undebug all", "terminal length 0", "disable", "logout", "cdp run", "lnq run" };
    // \x03 is Ctrl-C, \x1a is Ctrl-Z and \r is the return key. Paths begin with Ctrl-C to drop
    // whatever was half typed, and most then send Ctrl-Z and "enable" to reach a known mode. A hex
    // escape swallows hex digits that follow it, so each one here is followed by another escape or
    // by the end of the string.
    static const std::vector<std::string> paths = { "\x03\r", "\x03\renable\r", "\x03\x1a\renable\rconfigure terminal\r",
        "\x03\x1a\renable\rconf t\rinterface FastEthernet0/1\r", "\x03\x1a\renable\rconf t\rinterface range fa0/1 - 4\r",
        "\x03\x1a\renable\rconf t\rinterface GigabitEthernet0/1\r", "\x03\x1a\renable\rconf t\rinterface vlan 1\r",
        "\x03\x1a\renable\rconf t\rvlan 10\r", "\x03\x1a\renable\rconf t\rline vty 0 15\r", "\x03\x1a\renable\rconf t\rline con 0\r",
        "\x03\x1a\renable\rvlan database\r", "\x03\x1a\renable\rconf t\rbanner motd $\r",
        // The dialogues and sessions: a reload, the boot loader, a telnet to the switch itself, a saved VLAN file.
        "\x03\x1a\renable\rreload\r\r", "\x03\x1a\renable\rreload\r\r\x03",
        "\x03\x1a\renable\rconf t\rinterface vlan 1\rip address 10.0.0.2 255.255.255.0\rno shutdown\r"
        "line vty 0 4\rpassword t\rlogin\rend\rtelnet 10.0.0.2\rt\r",
        "\x03\x1a\renable\rcopy running-config startup-config\r\r", "\x03\x1a\renable\rdelete flash:vlan.dat\r\r\r",
        "\x03\x1a\renable\rerase startup-config\r\r", "\x03\x1a\renable\rsetup\r" };
    ::Test::CMutator random(::Test::fuzzSeed(41));
    const int rounds = ::Test::fuzzRounds(8);
    const char* const starts[] = { "logout", "user", "enable", "global" };
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        CBootedSwitch s;
        ASSERT_TRUE(s.booted);
        // The rounds take the starting modes in turn: round 5 gives 5 % 4 = 1, "user". Eight
        // rounds would use each mode twice.
        s.enter(starts[round % 4]);
        // The leading return leaves the logout screen when the round starts there. Name lookup is
        // turned off so that an unknown random word is not tried as a host name.
        s.type("\renable\rconfigure terminal\rno ip domain-lookup\rend\r");
        // The set-up commands above end in another mode than some rounds are meant to start from,
        // so the mode is set again.
        s.enter(starts[round % 4]);
        CommandSet::CConsoleLine& line = s.console();
        ::Test::typeRandomKeysFromModes(random, 1000, CommandSet::Key::kCtrl, paths, words,
            [&](int key, int modifiers) {
                line.keyPressed(key, modifiers);
                // Checked after every key and not once at the end, so a failure points at the key
                // that broke the bound.
                ASSERT_LE(line.getInput().size(), static_cast<std::size_t>(CommandSet::CLine::kMaxTypedLength));
                // A mode, unless a boot or a dialogue (the setup questions) has the keys.
                ASSERT_TRUE(line.getCurrentMode() || s.sw->isBooting()
                    || !dynamic_cast<CommandSet::CCommandLineKeyListener*>(line.getKeyListener()));
            },
            [&](std::uint64_t ms) { s.net.time.runFor(ms); });
        // A failed ASSERT inside the lambda leaves only the lambda. The fatal failure has to be
        // asked for here to end the whole test.
        if (::testing::Test::HasFatalFailure())
            return;
        // Simulated time for a reload, a ping or a session started by the last keys to finish
        // before the console is tried again.
        s.net.time.runFor(200000);
        line.keyPressed(3, CommandSet::Key::kCtrl);
        s.enter("enable");
        // Any text will do, since the random keys may have changed the host name that the prompt
        // shows.
        EXPECT_NE(s.type("show version\r"), "");
    }
}

// Every mode of the switch's command set entered as it stands, without the port, VLAN or line it would work on
// (as when another line deletes that object under it): random keys there give errors, not crashes.
TEST(SwitchRandomInput, RandomKeysInEveryModeWithoutItsObjectNeverBreakTheConsole)
{
    static const std::vector<std::string> words = { "no", "show", "exit", "end", "switchport", "mode", "access",
        "trunk", "vlan", "10", "name", "shutdown", "spanning-tree", "ip address 10.0.0.2 255.255.255.0", "password",
        "login", "description", "speed", "duplex", "port-security", "?" };
    ::Test::CMutator random(::Test::fuzzSeed(47));
    // One switch serves all the modes here, so what the keys configure in one mode is still there
    // in the next.
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    CommandSet::CCommandSet* set = s.console().getCommandSet();
    ASSERT_NE(set, nullptr);
    // This is the number of keys for each mode, not a number of rounds; the loop below runs once
    // for each mode of the set.
    const int keys = ::Test::fuzzRounds(150);
    CommandSet::CConsoleLine& line = s.console();
    for (CommandSet::CCommandMode* mode : set->getModes()) {
        // A failure then names the mode by its keyword, which the random keys alone would not
        // tell.
        SCOPED_TRACE(mode->getKeyword());
        line.setCommandMode(mode, false);
        // Drops what the keys of the previous mode left on the line, so that it does not run
        // together with the first keys of this one.
        line.getInput().clear();
        ::Test::typeRandomKeys(random, keys, CommandSet::Key::kCtrl, words,
            [&](int key, int modifiers) {
                line.keyPressed(key, modifiers);
                ASSERT_LE(line.getInput().size(), static_cast<std::size_t>(CommandSet::CLine::kMaxTypedLength));
            },
            [&](std::uint64_t ms) { s.net.time.runFor(ms); });
        if (::testing::Test::HasFatalFailure())
            return;
        // Lets anything the keys started in this mode run on before the next mode is set.
        s.net.time.runFor(60000);
    }
}

// The console works in a VLAN and a VLAN interface that a configuration applied on a vty line deletes: what it
// types next is answered, and nothing comes back to life unasked.
TEST(SwitchRandomInput, ObjectsDeletedUnderTheConsoleFromAVtyAreAnswered)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    // The deletion has to come from another line, because the console must stay in the mode of the
    // object while it disappears.
    auto* vty = dynamic_cast<CommandSet::CLine*>(s.sw->getVirtualLine(0));
    ASSERT_NE(vty, nullptr);
    const struct
    {
        const char* enter;
        // Applied on the vty line, after the console has entered the object and set it up.
        const char* remove;
        const char* then;
        // Comes from the commands typed after the deletion, not from those before it. Finding it
        // later would mean that the late command made the object again.
        const char* gone;
    } cases[] = {
        { "vlan 30\rname Lab\r", "no vlan 30", "name Other\r?", "Other" },
        { "interface vlan 5\rip address 10.5.0.2 255.255.255.0\r", "no interface vlan 5",
            "ip address 10.6.0.2 255.255.255.0\rshutdown\r?", "10.6.0.2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remove);
        s.enter("global");
        s.type(c.enter);
        CommandSet::CQelCommandSet::applyStartupConfig(*vty, { c.remove });
        // The "?" is the last key of each case, so seeing it or its help on the screen shows that
        // the console still took keys after the deletion.
        EXPECT_NE(s.type(c.then).find('?'), std::string::npos);
        s.type("\x03\r");
        // Thirty simulated seconds give any delayed work the chance to bring the object back
        // before the checks look for it.
        s.net.time.runFor(30000);
        for (const std::string& line : s.runningConfig())
            EXPECT_EQ(line.find(c.gone), std::string::npos) << line;
        EXPECT_EQ(s.type("show vlan brief\r").find(c.gone), std::string::npos);
    }
}

// A saved switch configuration, mutated, is applied line by line without a crash, and what the switch then
// writes is applied to a fresh switch to the same text.
TEST(SwitchRandomInput, AMutatedSavedConfigurationAppliesWhatItCanAndWritesBackTheSame)
{
    CBootedSwitch from;
    ASSERT_TRUE(from.booted);
    from.enter("global");
    // Mixes global, VLAN, port, VLAN interface, banner and line settings, so that a mutation can
    // hit a line in many modes, or cut a mode line away from the settings that belong under it.
    from.type("hostname S1\renable secret s\rvlan 10\rname Staff\rvlan 20\rexit\rinterface fa0/1\r"
              "switchport mode access\rswitchport access vlan 10\rswitchport port-security\r"
              "switchport port-security maximum 2\rswitchport port-security mac-address sticky\rinterface fa0/2\r"
              "switchport mode trunk\rswitchport trunk native vlan 20\rswitchport trunk allowed vlan 1,10,20\r"
              "interface fa0/3\rshutdown\rspanning-tree portfast\rduplex full\rspeed 100\rinterface vlan 1\r"
              "ip address 10.0.0.2 255.255.255.0\rno shutdown\rexit\rip default-gateway 10.0.0.1\r"
              "spanning-tree vlan 10 priority 4096\rbanner motd #Hi#\rline vty 0 4\rpassword t\rlogin\rend\r");
    const std::vector<std::string> saved = from.runningConfig();
    // Guards the test itself: if the commands above stopped taking effect, the rounds would mutate
    // a nearly empty configuration and prove little.
    ASSERT_GT(saved.size(), 30u);
    ::Test::CMutator random(::Test::fuzzSeed(43));
    const int rounds = ::Test::fuzzRounds(30);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        CBootedSwitch to;
        CommandSet::CQelCommandSet::applyStartupConfig(to.console(), random.lines(saved));
        // The text the first switch writes is the reference, not the saved one, because mutated
        // lines may be refused or may change a setting.
        const std::vector<std::string> written = to.runningConfig();
        CBootedSwitch again;
        CommandSet::CQelCommandSet::applyStartupConfig(again.console(), written);
        // A line that the switch writes but does not accept, or reads back with another meaning,
        // would make the two texts differ.
        EXPECT_EQ(again.runningConfig(), written);
    }
}

} // namespace
} // namespace SwitchMiscCases
