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
#include "engine/protocols/framerelay/FrameRelayProcess.h"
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
        r.console().clearInput();
        screen = screen.substr(std::min(screen.size(), text.size() + 2));
        return screen.substr(0, screen.rfind("\n\n") + 1);
    }
    Port::CRouterPort* port(const char* name) { return dynamic_cast<Port::CRouterPort*>(r.router->getPort(name)); }
    std::string mode() { return r.console().getCurrentModeName(); }
    CLines section(const std::string& name)
    {
        const CLines lines = CommandSet::writeRouterRunningConfig(*r.router);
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
        ASSERT_TRUE(to.router->deserialize(element, &error)) << error.toStdString();
        to.time.runFor(15000);
        EXPECT_EQ(CommandSet::writeRouterRunningConfig(*to.router), text);
    }

    RouterKit::CBootedRouter r { "Router-CX" };
};

// The listing "?" prints for the keywords with their help texts, aligned as the engine aligns them.
std::string listing(const std::vector<std::pair<std::string, std::string>>& rows)
{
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
        ASSERT_EQ(mode(), c.mode);
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::string& keyword : c.keywords)
            rows.emplace_back(keyword, helpOf.at(keyword));
        EXPECT_EQ(help(""), listing(rows)) << "no heading and no <cr>";
    }
    // The three Ethernet-family modes and their sub-interface modes hold the same trees but for speed.
    for (const char* name : { "intE", "intG", "subIntE", "subIntG", "subIntS" }) {
        SCOPED_TRACE(name);
        EXPECT_NE(r.console().getCommandSet()->getMode(name), nullptr);
    }
}

TEST_F(InterfaceModes, WordsMatchAbbreviationsAndTheGlobalModeAsTheParent)
{
    typed("interface FastEthernet0/0");
    EXPECT_NE(typed("s").find("% Ambiguous command:"), std::string::npos) << "shutdown, speed";
    EXPECT_EQ(typed("sh"), "Router(config-if)#") << "shutdown of a port that is off";
    EXPECT_NE(typed("speed 1").find("% Ambiguous command:"), std::string::npos) << "10, 100";
    EXPECT_EQ(typed("speed 10"), "Router(config-if)#");
    EXPECT_EQ(r.router->getPort("FastEthernet0/0")->getBandwidth(), 10000u);
    EXPECT_EQ(typed("ip"), "% Incomplete command.\nRouter(config-if)#");
    EXPECT_EQ(typed("no"), "% Incomplete command.\nRouter(config-if)#");
    EXPECT_EQ(typed("no arp"), "% Incomplete command.\nRouter(config-if)#");
    EXPECT_EQ(help("speed "),
        listing({ { "10", "Force 10 Mbps operation" }, { "100", "Force 100 Mbps operation" },
            { "auto", "Enable AUTO speed configuration" } }));
    EXPECT_EQ(typed("exit"), "Router(config)#");
    EXPECT_EQ(r.console().interfacePorts(), CLines { "FastEthernet0/0" }) << "kept after exit";

    // A global command typed in an interface mode runs there and leaves the line in global configuration.
    typed("interface FastEthernet0/0");
    EXPECT_EQ(typed("hostname TwentyCharacterName1"), "TwentyCharacterName1(config)#");
    EXPECT_EQ(mode(), "global");
    EXPECT_EQ(typed("interface FastEthernet0/0"), "TwentyCharacterNam(config-if)#");
    EXPECT_EQ(typed("interface FastEthernet0/0.3"), "TwentyCharacter(config-subif)#");
    EXPECT_EQ(typed("end"), "%SYS-5-CONFIG_I: Configured from console by console\nTwentyCharacterName1#");
    EXPECT_EQ(mode(), "enable");
}

} // namespace

} // namespace InterfaceModesCases
