/*
 * Tests the commands inside the interface modes: help listings, abbreviations, metrics, routing
 * settings, serial encapsulations, VLAN tagging, access groups and NAT roles. A typical test types
 * a setting, reads it from the port or from the protocol process above it, looks for it in
 * section(), reloads the router with expectRoundTrip() and then negates it. The processes belong
 * to the port's current encapsulation, so their pointers are fetched after the encapsulation is
 * typed and are not used once it has been replaced. Tests with Frame Relay also run simulated time
 * past pending timers after a change of encapsulation.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/router/RunningConfig.h"
#include "engine/devices/Router.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SummaryAddress.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/hdlc/HdlcProcess.h"
#include "engine/protocols/ppp/Authentication.h"
#include "engine/protocols/ppp/PppProcess.h"
#include "tests/cli/router/RouterKit.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace InterfaceModesCases {

namespace {

using CLines = std::vector<std::string>;

// A Router-CX at "Router(config)#".
class InterfaceModes : public ::testing::Test
{
protected:
    void SetUp() override { r.enter("global"); }

    std::string typed(const std::string& text)
    {
        r.type(text + "\r");
        const std::string screen = r.screen.take();
        // Removes the echo and its line break, or gives an empty string if the screen is shorter.
        return screen.substr(std::min(screen.size(), text.size() + 1));
    }
    void typeAll(const CLines& lines)
    {
        for (const std::string& line : lines)
            typed(line);
    }
    // "?" typed after the text, as the screen shows it between the echo and the prompt again.
    std::string help(const std::string& text)
    {
        r.type(text + "?");
        std::string screen = r.screen.take();
        // The engine puts the text back after the prompt, so it has to go before the next line is
        // typed.
        r.console().clearInput();
        // Two more than the text: the "?" and the line break after it.
        screen = screen.substr(std::min(screen.size(), text.size() + 2));
        // The last empty line separates the listing from the prompt; the +1 keeps the final row's
        // own line break. If there is no empty line, npos + 1 wraps to 0 and the result is empty.
        return screen.substr(0, screen.rfind("\n\n") + 1);
    }
    // Null if the port is missing or is not a router port; callers use it without a check, so the
    // name must exist.
    Port::CRouterPort* port(const char* name) { return dynamic_cast<Port::CRouterPort*>(r.router->getPort(name)); }
    std::string mode() { return r.console().getCurrentModeName(); }
    CLines section(const std::string& name)
    {
        const CLines lines = CommandSet::writeRouterRunningConfig(*r.router);
        // Compares the whole line, so "FastEthernet0/0" does not pick up "FastEthernet0/0.5". An
        // interface that is not written gives an empty result.
        auto it = std::find(lines.begin(), lines.end(), "interface " + name);
        CLines found;
        for (; it != lines.end() && *it != "!"; ++it)
            found.push_back(*it);
        return found;
    }
    // Saved and opened again as a fresh router that boots on the saved configuration: the same text.
    void expectRoundTrip()
    {
        const CLines text = CommandSet::writeRouterRunningConfig(*r.router);
        QDomDocument doc;
        const QDomElement element = r.router->serialize(doc);
        RouterKit::CBootedRouter to("Router-CX", false);
        QString error;
        // On failure this returns from the helper only; the test that called it goes on.
        ASSERT_TRUE(to.router->deserialize(element, &error)) << error.toStdString();
        // Gives the second router time to boot on what it has just loaded; before that its
        // configuration need not match.
        to.time.runFor(15000);
        EXPECT_EQ(CommandSet::writeRouterRunningConfig(*to.router), text);
    }

    RouterKit::CBootedRouter r { "Router-CX" };
};

// The listing "?" prints for the keywords with their help texts, aligned as the engine aligns them.
std::string listing(const std::vector<std::pair<std::string, std::string>>& rows)
{
    // The help column starts two blanks after the longest keyword. For 10, 100 and auto the width
    // is 4, so "10" is followed by 4 blanks and "auto" by 2. Rows keep the order they are given
    // in.
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    std::string text;
    for (const auto& [keyword, helpText] : rows)
        text += "  " + keyword + std::string(width - keyword.size() + 2, ' ') + helpText + "\n";
    return text;
}

TEST_F(InterfaceModes, EachModeListsItsOwnTopLevelCommands)
{
    // Shared by the four modes below, so a keyword must have the same help text in each of them.
    // at() throws for a keyword without an entry here.
    const std::map<std::string, std::string> helpOf = {
        { "arp", "Set arp type (arpa, probe, snap) or timeout" },
        { "bandwidth", "Set bandwidth informational parameter" },
        { "clock", "Configure serial interface clock" }, { "delay", "Specify interface throughput delay" },
        { "description", "Interface specific description" }, { "duplex", "Configure duplex operation." },
        { "encapsulation", "Set encapsulation type for an interface" },
        { "exit", "Exit from interface configuration mode" }, { "frame-relay", "Set frame relay parameters" },
        { "ip", "Interface Internet Protocol config commands" }, { "keepalive", "Enable keepalive" },
        { "lnq", "LNQ interface subcommands" }, { "mac-address", "Manually set interface MAC address" },
        { "no", "Negate a command or set its defaults" }, { "ppp", "Point-to-Point Protocol" },
        { "shutdown", "Shutdown the selected interface" }, { "speed", "Configure speed operation." },
    };
    struct CCase
    {
        const char* entry;
        const char* mode;
        CLines keywords;
    };
    const CLines ethernet = { "arp", "bandwidth", "delay", "description", "duplex", "exit", "ip", "lnq",
        "mac-address", "no", "shutdown", "speed" };
    // The keywords are in the order in which the help prints them. A loopback has no duplex, MAC
    // address or speed; a serial port has no ARP but adds clock, encapsulation, Frame Relay,
    // keepalive and PPP; an Ethernet sub-interface gains encapsulation and loses lnq.
    const std::vector<CCase> cases = {
        { "interface FastEthernet0/0", "intF", ethernet },
        { "interface Loopback1", "intLoopback",
            { "arp", "bandwidth", "delay", "description", "exit", "ip", "lnq", "no", "shutdown" } },
        { "interface Serial2/0", "intS",
            { "bandwidth", "clock", "delay", "description", "encapsulation", "exit", "frame-relay", "ip",
                "keepalive", "lnq", "no", "ppp", "shutdown" } },
        { "interface FastEthernet0/0.1", "subIntF",
            { "arp", "bandwidth", "delay", "description", "encapsulation", "exit", "ip", "no", "shutdown" } },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.mode);
        r.enter("global");
        typed(c.entry);
        // Ends the test at once, since comparing the listing of a wrong mode would say nothing.
        ASSERT_EQ(mode(), c.mode);
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::string& keyword : c.keywords)
            rows.emplace_back(keyword, helpOf.at(keyword));
        EXPECT_EQ(help(""), listing(rows)) << "no heading and no <cr>";
    }
    // The three Ethernet-family modes and their sub-interface modes hold the same trees but for speed.
    for (const char* name : { "intE", "intG", "subIntE", "subIntG", "subIntS" }) {
        SCOPED_TRACE(name);
        // Looked up in the command set and not entered, so this shows that the modes exist, not
        // what they list.
        EXPECT_NE(r.console().getCommandSet()->getMode(name), nullptr);
    }
}

TEST_F(InterfaceModes, WordsMatchAbbreviationsAndTheGlobalModeAsTheParent)
{
    typed("interface FastEthernet0/0");
    EXPECT_NE(typed("s").find("% Ambiguous command:"), std::string::npos) << "shutdown, speed";
    EXPECT_EQ(typed("sh"), "Router(config-if)#") << "shutdown of a port that is off";
    EXPECT_NE(typed("speed 1").find("% Ambiguous command:"), std::string::npos) << "10, 100";
    // "10" is also the beginning of "100", but an exact keyword wins over a longer match, unlike
    // the "1" above.
    EXPECT_EQ(typed("speed 10"), "Router(config-if)#");
    EXPECT_EQ(r.router->getPort("FastEthernet0/0")->getBandwidth(), 10000u);
    EXPECT_EQ(typed("ip"), "% Incomplete command.\nRouter(config-if)#");
    EXPECT_EQ(typed("no"), "% Incomplete command.\nRouter(config-if)#");
    EXPECT_EQ(typed("no arp"), "% Incomplete command.\nRouter(config-if)#");
    EXPECT_EQ(help("speed "),
        listing({ { "10", "Force 10 Mbps operation" }, { "100", "Force 100 Mbps operation" },
            { "auto", "Enable AUTO speed configuration" } }));
    EXPECT_EQ(typed("exit"), "Router(config)#");
    // The port list survives leaving the mode, so a filled list does not mean that the line is
    // still in an interface mode.
    EXPECT_EQ(r.console().interfacePorts(), CLines { "FastEthernet0/0" }) << "kept after exit";

    // A global command typed in an interface mode runs there and leaves the line in global configuration.
    typed("interface FastEthernet0/0");
    // The name has 20 characters and "(config)#" has 9, which together stay under the 30 at which
    // the next two prompts are cut.
    EXPECT_EQ(typed("hostname TwentyCharacterName1"), "TwentyCharacterName1(config)#");
    EXPECT_EQ(mode(), "global");
    // The host name is shortened so that the prompt has 30 characters: 18 of the name plus 12 for
    // "(config-if)#", then 15 plus 15 for "(config-subif)#".
    EXPECT_EQ(typed("interface FastEthernet0/0"), "TwentyCharacterNam(config-if)#");
    EXPECT_EQ(typed("interface FastEthernet0/0.3"), "TwentyCharacter(config-subif)#");
    // Goes straight from the sub-interface to the enable mode without passing through global
    // configuration.
    EXPECT_EQ(typed("end"), "%SYS-5-CONFIG_I: Configured from console by console\nTwentyCharacterName1#");
    EXPECT_EQ(mode(), "enable");
}

TEST_F(InterfaceModes, BandwidthAndDelayFeedTheMetricsAndNeighbourDiscoveryIsSwitchedPerPort)
{
    typed("interface FastEthernet0/0");
    Port::CRouterPort* fa = port("FastEthernet0/0");
    struct CCase
    {
        const char* line;
        std::uint32_t bandwidth;
        std::uint16_t ospfCost;
    };
    // The cost is 100000 divided by the bandwidth, cut to a whole number and held between 1 and
    // 65535: 64 gives 1562.5 and so 1562, and 200000 gives 0, raised to 1. The negated form
    // ignores its 5000 and restores the default of 100000.
    for (const CCase& c : std::vector<CCase> { { "bandwidth 64", 64, 1562 }, { "bandwidth 200000", 200000, 1 },
             // 100000 does not fit the 16-bit cost: the worst cost instead of a cut one.
             { "bandwidth 1", 1, 65535 }, { "bandwidth 10000000", 10000000, 1 },
             { "no bandwidth 5000", 100000, 1 } }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(typed(c.line), "Router(config-if)#");
        EXPECT_EQ(fa->getMetricBandwidth(), c.bandwidth);
        EXPECT_EQ(fa->getOspfCost(), c.ospfCost);
    }
    // The values just outside the ranges 1 to 10000000 and 1 to 16777215. They are stopped by the
    // parser and never reach the port; the limits themselves are accepted in this test.
    for (const char* line : { "bandwidth 0", "bandwidth 10000001", "delay 16777216", "delay 0" }) {
        SCOPED_TRACE(line);
        EXPECT_NE(typed(line).find("% Invalid input detected at '^' marker."), std::string::npos);
    }
    typed("delay 16777215");
    // The port keeps ten times the typed number. The largest one gives 167772150, far beyond 16
    // bits.
    EXPECT_EQ(fa->getDelay(), 167772150u);
    typed("delay 1");
    EXPECT_EQ(fa->getDelay(), 10u);
    typed("no delay");
    EXPECT_EQ(fa->getDelay(), 100u);
    EXPECT_EQ(typed("bandwidth"), "% Incomplete command.\nRouter(config-if)#");

    // A sub-interface has the defaults of its own type, whatever its parent's bandwidth.
    typeAll({ "bandwidth 10000", "interface FastEthernet0/0.5", "bandwidth 64", "no bandwidth" });
    // The parent was set to 10000 just before. Getting 100000 back shows that the default comes
    // from the sub-interface's type and is not inherited.
    EXPECT_EQ(port("FastEthernet0/0.5")->getMetricBandwidth(), 100000u);

    typed("interface Loopback0");
    EXPECT_EQ(typed("lnq enable"), "% LNQ is not supported on this interface, or for this encapsulation\nRouter(config-if)#");
    // Switching it off is accepted without a message even where it cannot be switched on.
    EXPECT_EQ(typed("no lnq enable"), "Router(config-if)#");
    EXPECT_FALSE(port("Loopback0")->isLnqEnabled());
    // None of these is the default, so the writer has to put out a line for each.
    typeAll({ "interface FastEthernet0/0", "bandwidth 64", "delay 2000", "no lnq enable" });
    EXPECT_FALSE(fa->isLnqEnabled());
    const CLines written = section("FastEthernet0/0");
    for (const char* line : { " bandwidth 64", " delay 2000", " no lnq enable" })
        EXPECT_NE(std::find(written.begin(), written.end(), line), written.end()) << line;
    expectRoundTrip();
    // The reload used a second router, so this console is still in FastEthernet0/0.
    typed("lnq enable");
    EXPECT_TRUE(fa->isLnqEnabled());
}

TEST_F(InterfaceModes, RoutingProtocolSettingsAreStoredWrittenAndReadBack)
{
    typed("interface FastEthernet0/0");
    Port::CRouterPort* fa = port("FastEthernet0/0");
    // The number after "eigrp" is part of the key: the two intervals are kept side by side on one
    // port.
    typeAll({ "ip hello-interval eigrp 1 10", "ip hello-interval eigrp 2 65535" });
    // Typed in seconds, kept in the milliseconds the hello timer counts, wider than 16 bits.
    EXPECT_EQ(fa->getEigrpHelloInterval(1), 10000u);
    EXPECT_EQ(fa->getEigrpHelloInterval(2), 65535000u);
    EXPECT_EQ(typed("ip hello-interval eigrp 3"), "% Incomplete command.\nRouter(config-if)#");
    struct CCase
    {
        const char* line;
        int authentication;
    };
    // The order matters, as each line replaces the value before it. The negated form gives 3,
    // which is not the 0 of "null", so an unset type can be told from authentication switched off.
    // The last case leaves message-digest in place for the written text checked further down.
    for (const CCase& c : std::vector<CCase> { { "ip ospf authentication", 1 },
             { "ip ospf authentication mess", 2 }, { "ip ospf authentication null", 0 },
             { "no ip ospf authentication message-digest", 3 }, { "ip ospf authentication message-digest", 2 } }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(typed(c.line), "Router(config-if)#");
        EXPECT_EQ(fa->getOspfAuthenticationType(), c.authentication);
    }
    typeAll({ "ip ospf authentication-key abcdefghijkl", "ip ospf message-digest-key 7 md5 secret key",
        "ip ospf cost 10", "ip ospf hello-interval 5", "ip ospf dead-interval 20", "ip ospf priority 0",
        "no ip split-horizon", "ip summary-address eigrp 1 10.1.2.3 255.255.0.0" });
    EXPECT_EQ(fa->getOspfAuthenticationKey(), "abcdefgh");
    EXPECT_EQ(fa->getOspfMessageDigestKey(7), "secret key");
    // The key number is read as a number, so 007 is key 7 again. An existing key is not
    // overwritten; it has to be removed first.
    EXPECT_EQ(typed("ip ospf message-digest-key 007 md5 other"), "OSPF: Key 7 already exists\nRouter(config-if)#");
    EXPECT_EQ(fa->getOspfMessageDigestKey(7), "secret key");
    EXPECT_EQ(fa->getOspfCost(), 10);
    EXPECT_EQ(fa->getOspfHelloInterval(), 5);
    EXPECT_EQ(fa->getOspfDeadInterval(), 20) << "independent of the hello interval";
    EXPECT_EQ(fa->getOspfPriority(), 0);
    EXPECT_FALSE(fa->getSplitHorizon());
    // Must hold before index 0 is read in the next two checks.
    ASSERT_EQ(fa->getEigrpSummaryAddressCount(1), 1);
    EXPECT_EQ(fa->getEigrpSummaryAddressAt(1, 0)->getNetwork().toString(), "10.1.0.0");
    // No distance was typed; 5 is filled in, and the configuration writes it out.
    EXPECT_EQ(fa->getEigrpSummaryAddressAt(1, 0)->getDistance(), 5);
    EXPECT_EQ(typed("ip summary-address eigrp 1 10.0.0.0 255.0.255.0"),
        "IP-EIGRP: Discontiguous mask is not supported\nRouter(config-if)#");
    EXPECT_EQ(fa->getEigrpSummaryAddressCount(1), 1);

    const CLines written = section("FastEthernet0/0");
    // These are the stored forms, not the typed ones: the shortened key, the masked network and
    // the added distance.
    for (const char* line : { " ip hello-interval eigrp 1 10", " ip hello-interval eigrp 2 65535",
             " no ip split-horizon", " ip ospf authentication message-digest", " ip ospf authentication-key abcdefgh",
             " ip ospf message-digest-key 7 md5 secret key", " ip ospf cost 10", " ip ospf hello-interval 5",
             " ip ospf dead-interval 20", " ip ospf priority 0", " ip summary-address eigrp 1 10.1.0.0 255.255.0.0 5" })
        EXPECT_NE(std::find(written.begin(), written.end(), line), written.end()) << line;
    expectRoundTrip();

    typeAll({ "no ip hello-interval eigrp 1", "no ip ospf authentication-key", "no ip ospf message-digest-key 7",
        "no ip ospf cost", "no ip ospf hello-interval", "no ip ospf dead-interval", "no ip ospf priority",
        "ip split-horizon", "no ip summary-address eigrp 1 10.1.9.9 255.255.0.0" });
    // Process 1 alone is reset here; the interval of process 2 is a separate entry.
    EXPECT_EQ(fa->getEigrpHelloInterval(1), fa->getDefaultEigrpHelloInterval());
    EXPECT_EQ(fa->getOspfAuthenticationKey(), "");
    EXPECT_EQ(fa->getOspfMessageDigestKeyCount(), 0);
    EXPECT_EQ(fa->getOspfCost(), fa->getDefaultOspfCost());
    EXPECT_EQ(fa->getOspfHelloInterval(), 10);
    EXPECT_EQ(fa->getOspfDeadInterval(), 40);
    EXPECT_EQ(fa->getOspfPriority(), 1);
    EXPECT_TRUE(fa->getSplitHorizon());
    EXPECT_EQ(fa->getEigrpSummaryAddressCount(1), 0);
    const CLines after = section("FastEthernet0/0");
    // The interval is held as 5000 milliseconds but written as 5 seconds. Comparing one with the
    // other would make the default look changed and put this line in the text.
    EXPECT_EQ(std::find(after.begin(), after.end(), " ip hello-interval eigrp 1 5"), after.end())
        << "the default, compared in one unit, is not written";
}

TEST_F(InterfaceModes, SerialLinesTakeAListedClockRateKeepaliveAndAnEncapsulation)
{
    typed("interface Serial2/0");
    Port::CRouterPort* serial = port("Serial2/0");
    // A leading zero does not matter, since the rate is compared as a number.
    EXPECT_EQ(typed("clock rate 064000"), "Router(config-if)#");
    EXPECT_EQ(serial->getClockRate(), 64000u);
    // Both values lie within the parser's range of 300 to 4000000 but are not in the list of
    // rates, so the command itself refuses them and keeps the old rate. 299 below is outside the
    // range and fails in the parser.
    for (const char* line : { "clock rate 300", "clock rate 3999999" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(typed(line), "Unknown clock rate\nRouter(config-if)#");
        EXPECT_EQ(serial->getClockRate(), 64000u);
    }
    EXPECT_NE(typed("clock rate 299").find("% Invalid input detected"), std::string::npos);
    EXPECT_NE(typed("keepalive 10").find("% Invalid input detected"), std::string::npos);
    std::string rates = "Speed (bits per second\n";
    // Each rate is padded to 15 columns, the 13 characters of "<300-4000000>" plus two blanks, and
    // has no help text of its own.
    for (const char* rate : { "1200", "2400", "4800", "9600", "19200", "38400", "56000", "64000", "72000", "125000",
             "128000", "148000", "250000", "500000", "800000", "1000000", "1300000", "2000000", "4000000" })
        rates += "  " + std::string(rate) + std::string(15 - std::string(rate).size(), ' ') + "\n";
    rates += "  <300-4000000>  Choose clockrate from list above\n";
    EXPECT_EQ(help("clock rate "), rates);
    EXPECT_EQ(help("encapsulation "),
        listing({ { "frame-relay", "Frame Relay networks" }, { "hdlc", "Serial HDLC synchronous" },
            { "ppp", "Point-to-Point protocol" } }));

    // Keepalive is switched off before the encapsulation changes, to see whether the new process
    // takes that over. PPP is typed twice with the authentication between, because a process built
    // anew would have lost it.
    typeAll({ "no keepalive", "encapsulation ppp", "ppp authentication chap", "encapsulation ppp" });
    auto* ppp = dynamic_cast<Ppp::CPppProcess*>(serial->getEncapsulationProcess());
    ASSERT_NE(ppp, nullptr);
    EXPECT_EQ(ppp->getAuthentication(), 1) << "the same encapsulation again keeps its process";
    EXPECT_FALSE(serial->getKeepAliveProcess()->isKeepAliveEnabled()) << "carried over";
    expectRoundTrip();

    typeAll({ "keepalive", "encapsulation frame-relay ietf", "frame-relay interface-dlci 100" });
    auto* frameRelay = dynamic_cast<FrameRelay::CFrameRelayProcess*>(serial->getEncapsulationProcess());
    ASSERT_NE(frameRelay, nullptr);
    // 1 stands for the ietf form and 0 for the plain one typed next, which changes the setting on
    // the running process.
    EXPECT_EQ(frameRelay->getEncapsulation(), 1);
    typed("encapsulation frame-relay");
    EXPECT_EQ(serial->getEncapsulationProcess(), frameRelay) << "the same process";
    EXPECT_EQ(frameRelay->getEncapsulation(), 0);
    // DLCI 100 was assigned before the command was repeated and must still be there.
    EXPECT_EQ(frameRelay->getTable()->getPvcCount(serial), 1);
    // The port runs Frame Relay at this point. The negated form returns it to HDLC whatever
    // encapsulation is named, and a clock rate of 0 means that none is set.
    typeAll({ "no clock rate 64000", "no encapsulation ppp" });
    EXPECT_EQ(serial->getClockRate(), 0u);
    EXPECT_NE(dynamic_cast<Hdlc::CHdlcProcess*>(serial->getEncapsulationProcess()), nullptr);
}

TEST_F(InterfaceModes, PppAuthenticationAndThePapNameSentNeedPpp)
{
    typed("interface Serial2/0");
    // The negated forms are refused as well, since without PPP there is no process to hold these
    // settings.
    for (const char* line : { "ppp authentication chap", "no ppp authentication", "ppp pap sent-username a password b",
             "no ppp pap sent-username" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(typed(line), "Must set encapsulation to PPP before using PPP subcommands\nRouter(config-if)#");
    }
    typed("encapsulation ppp");
    auto* ppp = dynamic_cast<Ppp::CPppProcess*>(port("Serial2/0")->getEncapsulationProcess());
    ASSERT_NE(ppp, nullptr);
    struct CCase
    {
        const char* line;
        int code;
    };
    // The order of the two methods is part of the setting: pap chap is 3 and chap pap is 4.
    // Negating gives 0 whichever method is named. The final case sets 4 again, so that the reload
    // below has authentication to carry.
    for (const CCase& c : std::vector<CCase> { { "ppp authentication chap", 1 }, { "ppp authentication pap", 2 },
             { "ppp authentication pap chap", 3 }, { "ppp authentication chap pap", 4 },
             { "no ppp authentication chap", 0 }, { "ppp authentication chap pap", 4 } }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(typed(c.line), "Router(config-if)#");
        EXPECT_EQ(ppp->getAuthentication(), c.code);
    }
    // The 0 before the password is a separate word and not part of it. The password is the rest of
    // the line without the blank at its end.
    EXPECT_EQ(typed("ppp pap sent-username R1 password 0 two words "), "Router(config-if)#");
    EXPECT_EQ(ppp->getPap()->getSentUsername(), "R1");
    EXPECT_EQ(ppp->getPap()->getSentPassword(), "two words");
    // The warning depends on a local user with the same name and password, so that user has to
    // exist before the line is typed.
    r.router->setUserPassword("R1", "lantern", 0);
    EXPECT_EQ(typed("ppp pap sent-username R1 password lantern"),
        "PPP: Warning:  You have chosen a username/password combination that\n"
        "               is valid for CHAP.  This is a potential security hole.\nRouter(config-if)#");
    EXPECT_EQ(ppp->getPap()->getSentPassword(), "lantern") << "stored all the same";
    // A name with a blank is written quoted, so that it reads back whole.
    typed("ppp pap sent-username \"branch office\" password secret");
    EXPECT_EQ(ppp->getPap()->getSentUsername(), "branch office");
    const CLines written = section("Serial2/0");
    EXPECT_NE(std::find(written.begin(), written.end(), " ppp pap sent-username \"branch office\" password 0 secret"),
        written.end());
    expectRoundTrip();
    // The name is given without quotes here, and the stored name is still cleared.
    typed("no ppp pap sent-username branch office");
    EXPECT_EQ(ppp->getPap()->getSentUsername(), "");
}

TEST_F(InterfaceModes, FrameRelayDlcisMapsAndLmiTypeLiveInTheSerialPortsProcess)
{
    typed("interface Serial2/0");
    // Without Frame Relay there is no process to hold DLCIs, maps or the LMI type, so the negated
    // map is refused too.
    for (const char* line : { "frame-relay interface-dlci 100", "frame-relay map ip 10.1.1.2 100", "frame-relay lmi-type ansi",
             "no frame-relay map ip 10.1.1.2" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(typed(line),
            "Must set encapsulation to FrameRelay before using FrameRelay subcommands\nRouter(config-if)#");
    }
    typeAll({ "encapsulation frame-relay", "frame-relay lmi-type ansi", "frame-relay map ip 10.1.1.2 100 ietf broadcast" });
    auto* frameRelay = dynamic_cast<FrameRelay::CFrameRelayProcess*>(port("Serial2/0")->getEncapsulationProcess());
    ASSERT_NE(frameRelay, nullptr);
    EXPECT_EQ(frameRelay->getLmiType(), 0);
    // The IP address is the key of the map: a second entry for it is refused even with another
    // DLCI.
    EXPECT_EQ(typed("frame-relay map ip 10.1.1.2 101"), "%Address already in map\nRouter(config-if)#");
    // DLCI 100 came in with the map line and stays in use as long as that map exists.
    EXPECT_EQ(typed("no frame-relay interface-dlci 100"),
        "%Cannot remove PVC as being referenced by map statement\nRouter(config-if)#");
    EXPECT_EQ(typed("no frame-relay map ip 10.9.9.9"), "%Can't find address map for ip 10.9.9.9\nRouter(config-if)#");
    // Prepares the cases below: DLCI 200 belongs to the multipoint .1, and the line is left in the
    // point-to-point .2.
    typeAll({ "interface Serial2/0.1 multipoint", "frame-relay interface-dlci 200", "interface Serial2/0.2 point-to-point" });
    // A DLCI belongs to one interface of the serial port, and the message names the one that has
    // it.
    EXPECT_EQ(typed("frame-relay interface-dlci 200"), "%PVC already assigned to interface Serial2/0.1\nRouter(config-subif)#");
    EXPECT_EQ(typed("frame-relay map ip 10.2.2.2 300"),
        " Only frame-relay interface-dlci command should be used on point-to-point interfaces not frame-relay map\n"
        "Router(config-subif)#");
    typed("frame-relay interface-dlci 300");
    // Removal looks at the interface being configured: 200 exists on .1 but may not be removed
    // from .2.
    EXPECT_EQ(typed("no frame-relay interface-dlci 200"),
        "%error on NO FR INTERFACE-DLCI cmd - no DLCI 200 on interface Serial2/0.2\nRouter(config-subif)#");
    EXPECT_EQ(help("frame-relay "),
        listing({ { "interface-dlci", "Define a DLCI on an interface/subinterface" },
            { "map", "Map a protocol address to a DLCI address" } }))
        << "no LMI type on a sub-interface";
    // The map's options are written in a fixed order, broadcast before ietf, although they were
    // typed the other way round. The sub-interfaces have sections of their own and do not appear
    // here.
    EXPECT_EQ(section("Serial2/0"),
        (CLines { "interface Serial2/0", " no ip address", " encapsulation frame-relay",
            " frame-relay map ip 10.1.1.2 100 broadcast ietf", " frame-relay lmi-type ansi", " shutdown" }));
    expectRoundTrip();

    // Leaving Frame Relay while its LMI and inverse ARP timers are due deletes the processes that own them.
    typed("interface Serial2/0");
    typed("no shutdown");
    // Stops just before the timers expire, so that they are still pending when the encapsulation
    // changes.
    r.time.runFor(4999);
    typed("encapsulation hdlc");
    EXPECT_EQ(r.router->getPort("Serial2/0.1"), nullptr);
    // Runs well past the moment when the old timers would have fired; one that still pointed to a
    // deleted process would show up here.
    r.time.runFor(60000);
    EXPECT_NE(dynamic_cast<Hdlc::CHdlcProcess*>(port("Serial2/0")->getEncapsulationProcess()), nullptr);
}

TEST_F(InterfaceModes, EthernetSubInterfacesTakeOneVlanEachAndMayMakeItNative)
{
    // VLAN 10 goes to a sub-interface of another main interface, and the next line shows that this
    // is enough to block it on FastEthernet0/0.20.
    typeAll({ "interface FastEthernet1/0.7", "encapsulation dot1Q 10", "interface FastEthernet0/0.20" });
    EXPECT_EQ(typed("encapsulation dot1Q 10"),
        "\n%Configuration of multiple subinterfaces of the same main\n"
        "interface with the same VID (10) is not permitted.\n"
        "This VID is already configured on FastEthernet1/0.7.\n\nRouter(config-subif)#");
    auto* sub = dynamic_cast<Port::CSubInterface*>(r.router->getPort("FastEthernet0/0.20"));
    ASSERT_NE(sub, nullptr);
    auto* tagging = dynamic_cast<Ethernet::CDot1QEncap*>(sub->getHigherProcessAt(0));
    ASSERT_NE(tagging, nullptr);
    // The dispatcher is shared by the sub-interfaces of one main interface, so the changes made
    // through .30 below can be seen from the .20 side.
    Ethernet::CDot1QSubIntDispatcher* dispatcher = tagging->getDispatcher();
    // 0 means no VLAN: the refused command did not assign one.
    EXPECT_EQ(tagging->getVlan(), 0);
    // VLAN 1 becomes native by itself while the main interface has none.
    typeAll({ "encapsulation dot1Q 1", "ip address 10.20.0.1 255.255.255.0" });
    EXPECT_EQ(dispatcher->getNativeVlan(), 1);
    EXPECT_EQ(dispatcher->getSubInterface(1), sub);
    typeAll({ "interface FastEthernet0/0.30", "encapsulation dot1Q 30 nat" });
    // An explicit native takes the role away from VLAN 1, which had it by default.
    EXPECT_EQ(dispatcher->getNativeVlan(), 30) << "abbreviated native";
    typeAll({ "interface FastEthernet0/0.20", "encapsulation dot1Q 21" });
    // Changing the VLAN moves the sub-interface from entry 1 to entry 21; an entry left behind
    // would keep VLAN 1 occupied.
    EXPECT_EQ(dispatcher->getSubInterface(1), nullptr);
    EXPECT_EQ(dispatcher->getSubInterface(21), sub);
    EXPECT_EQ(sub->getIpAddress().toString(), "10.20.0.1") << "a new VLAN keeps the address";
    EXPECT_EQ(section("FastEthernet0/0.30"),
        (CLines { "interface FastEthernet0/0.30", " encapsulation dot1Q 30 native", " no ip address" }));
    expectRoundTrip();
    // Removing the VLAN also clears the IP address, and a new address is refused until a VLAN is
    // set again.
    typed("no encapsulation dot1Q");
    EXPECT_EQ(dispatcher->getSubInterface(21), nullptr);
    EXPECT_FALSE(sub->getIpAddress().isValid());
    EXPECT_NE(typed("ip address 10.20.0.1 255.255.255.0").find("% Configuring IP routing on a LAN subinterface"),
        std::string::npos);
    // A deleted sub-interface gives its VLAN back.
    typeAll({ "no interface FastEthernet1/0.7", "interface FastEthernet0/0.20" });
    EXPECT_EQ(typed("encapsulation dot1Q 10"), "Router(config-subif)#");
}

TEST_F(InterfaceModes, AccessGroupsAndNatRolesAreKeptByNameAndWritten)
{
    typed("interface FastEthernet0/0");
    Port::CRouterPort* fa = port("FastEthernet0/0");
    // The last two fields are the names expected on the port after the line has run, so each case
    // builds on the ones before it.
    struct CCase
    {
        const char* line;
        const char* output;
        const char* in;
        const char* out;
    };
    // Numbers lose their leading zeros, so 010 is kept as "10". 0 and 0500 are refused and leave
    // both directions as they were. 99999999999 does not fit 32 bits and is kept as text. The
    // negated form clears the inbound list although it names 7 while 10 is applied.
    const std::vector<CCase> cases = {
        { "ip access-group 10 in", "", "10", "" },
        { "ip access-group 010 out", "", "10", "10" },
        { "ip access-group 0 in", "% Invalid access list name.\n", "10", "10" },
        { "ip access-group 0500 out", "% Invalid access list name.\n", "10", "10" },
        { "ip access-group Sales out", "", "10", "Sales" },
        { "ip access-group 99999999999 in", "", "99999999999", "Sales" },
        { "no ip access-group 7 in", "", "", "Sales" },
        { "ip acc 20 i", "", "20", "Sales" },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(typed(c.line), std::string(c.output) + "Router(config-if)#");
        EXPECT_EQ(fa->getInboundAccessList(), c.in);
        EXPECT_EQ(fa->getOutboundAccessList(), c.out);
    }
    EXPECT_EQ(typed("ip access-group 10"), "% Incomplete command.\nRouter(config-if)#");
    // A port has one NAT role, so the second line replaces the first.
    typeAll({ "ip nat inside", "ip nat outside" });
    EXPECT_EQ(fa->getNatSide(), Port::CRouterPort::eNatOutside);
    // The role is inside when outside is negated, and it is cleared all the same.
    typeAll({ "ip nat inside", "no ip nat outside" });
    EXPECT_EQ(fa->getNatSide(), Port::CRouterPort::eNatNone);
    // Set once more, so that there is a role to write and to read back.
    typed("ip nat inside");
    const CLines written = section("FastEthernet0/0");
    for (const char* line : { " ip access-group 20 in", " ip access-group Sales out", " ip nat inside" })
        EXPECT_NE(std::find(written.begin(), written.end(), line), written.end()) << line;
    expectRoundTrip();

    // A Frame Relay sub-interface takes a NAT role but no access group.
    typeAll({ "interface Serial2/0", "encapsulation frame-relay", "interface Serial2/0.1 point-to-point" });
    EXPECT_EQ(typed("ip nat outside"), "Router(config-subif)#");
    EXPECT_NE(typed("ip access-group 10 in").find("% Invalid input detected"), std::string::npos);
}

// A virtual line (a telnet session) changes the encapsulation while the LMI and inverse ARP timers are due:
// the processes that own them go, and the console configuring a sub-interface that went with them is sent
// back to global configuration.
TEST_F(InterfaceModes, AnEncapsulationChangeFromAnotherLineWhileLmiTimersAreDue)
{
    typeAll({ "interface Serial2/0", "no shutdown", "encapsulation frame-relay", "interface Serial2/0.1 point-to-point" });
    ASSERT_EQ(mode(), "subIntS");
    // The second line works on the same router as the console; the cast is needed to reach the
    // mode and key functions.
    auto* vty = dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(0));
    ASSERT_NE(vty, nullptr);
    // Puts the virtual line straight into global configuration, so the keys below can begin with
    // the interface command.
    vty->setMode("global", true);
    r.time.runFor(4999);
    // Keys are sent one at a time, as a session would deliver them. Characters below 32, here the
    // carriage return, go with the control modifier and the printable ones without.
    for (const char key : std::string("interface Serial2/0\rencapsulation ppp\r"))
        vty->keyPressed(static_cast<unsigned char>(key), key < 32 ? CommandSet::Key::kCtrl : 0);
    // The change takes effect at once, while the console still shows the mode of the deleted
    // Serial2/0.1.
    EXPECT_NE(dynamic_cast<Ppp::CPppProcess*>(port("Serial2/0")->getEncapsulationProcess()), nullptr);
    EXPECT_EQ(r.router->getPort("Serial2/0.1"), nullptr);
    // Passes the time at which the old timers were due, now that their processes are gone.
    r.time.runFor(60000);
    // Throws away what reached the console in the meantime, because typed() expects the screen to
    // begin with its own echo.
    r.screen.take();
    // The command is not run, neither on the deleted sub-interface nor on its parent; the line is
    // sent back first.
    EXPECT_EQ(typed("frame-relay interface-dlci 100"), "%Invalid interface type and number\nRouter(config)#");
    EXPECT_EQ(mode(), "global");
}

} // namespace

} // namespace InterfaceModesCases
