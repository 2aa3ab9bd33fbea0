/*
 * Checks the debug commands of a router: the message each one prints, the flags it sets and what
 * "show debugging" then lists. Commands are typed at the console in enable mode and compared with
 * the echo and prompt cut away. Some flags do not appear in the listing or are set without a
 * command, so those are read or set on the RIP and EIGRP processes directly. The flags stay on
 * between commands, which is why the tests switch topics off again before expecting an empty
 * listing.
 */
#include "cli/engine/Line.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DebuggingCases {
namespace {

class Debugging : public ::testing::Test
{
protected:
    Debugging()
    {
        r.enter("enable");
        r.console().showPrompt();
        // Removes the first prompt, because output() cuts a fixed length from the front and counts
        // on the text starting with the echo.
        r.screen.take();
    }
    // The lines a command prints, without its echo and the prompt after it.
    std::string output(const std::string& typed)
    {
        r.type(typed + "\r");
        std::string text = r.screen.take();
        // Drops the echo and its line break: for "debug ip rip" that is 12 + 1 = 13 characters.
        text = text.substr(typed.size() + 1);
        // Drops the last 7 characters, the length of "Router#". The helper therefore suits
        // commands that leave both the host name and enable mode unchanged.
        return text.substr(0, text.size() - std::string("Router#").size());
    }

    RouterKit::CBootedRouter r;
};

TEST_F(Debugging, EachTopicIsSwitchedByDebugAndByBothNegativeForms)
{
    struct CRow
    {
        std::string topic;
        std::string on;
        std::string off;
        std::string listed;
    };
    // The confirmation and the listing can differ in wording, as for "ip packet". The two EIGRP
    // topics have an empty last column: they confirm being switched on, but "show debugging" does
    // not list them.
    const std::vector<CRow> rows = {
        { "ip rip", "RIP protocol debugging is on\n", "RIP protocol debugging is off\n",
            "IP routing:\n  RIP protocol debugging is on\n" },
        { "ip rip events", "RIP event debugging is on\n", "RIP event debugging is off\n",
            "IP routing:\n  RIP event debugging is on\n" },
        { "ip routing", "IP routing debugging is on\n", "IP routing debugging is off\n",
            "IP routing:\n  IP routing debugging is on\n" },
        { "ip packet", "Packet debugging is on\n", "Packet debugging is off\n",
            "Generic IP:\n  IP packet debugging is on\n" },
        { "ip ospf adj", "OSPF adjacency events debugging is on\n", "OSPF adjacency events debugging is off\n",
            "IP routing:\n  OSPF adjacency events debugging is on\n" },
        { "ip ospf events", "OSPF events debugging is on\n", "OSPF events debugging is off\n",
            "IP routing:\n  OSPF events debugging is on\n" },
        { "eigrp fsm", "EIGRP FSM Events/Actions debugging is on\n", "EIGRP FSM Events/Actions debugging is off\n",
            "" },
        { "eigrp packets", "EIGRP Packets debugging is on\n    (UPDATE, REQUEST, QUERY, REPLY, HELLO, ACK )\n",
            "EIGRP Packets debugging is off\n", "" },
    };
    for (const CRow& row : rows) {
        // Both negative forms run the full cycle from off to on to off. The listing must name this
        // topic alone, so each cycle has to end with everything switched off.
        for (const char* negative : { "no debug ", "undebug " }) {
            SCOPED_TRACE(negative + row.topic);
            EXPECT_EQ(output("debug " + row.topic), row.on);
            // Twice on stays on.
            EXPECT_EQ(output("debug " + row.topic), row.on);
            EXPECT_EQ(output("show debugging"), row.listed);
            EXPECT_EQ(output(negative + row.topic), row.off);
            EXPECT_EQ(output("show debugging"), "");
        }
    }
}

TEST_F(Debugging, AbbreviatedFormsArriveInFull)
{
    EXPECT_EQ(output("deb ip rip"), "RIP protocol debugging is on\n");
    EXPECT_EQ(output("undeb ip rip"), "RIP protocol debugging is off\n");
    // "all" is accepted after "undebug" but not after "debug". The marker stands under the refused
    // word: 7 characters of prompt plus 6 of "debug " make 13 spaces.
    EXPECT_EQ(output("debug all"), "             ^\n% Invalid input detected at '^' marker.\n\t\n");
}

TEST_F(Debugging, ShowDebuggingListsGenericIpFirstAndTheRoutingTopicsInOrder)
{
    // Typed in a different order from the one expected below, to show that the listing has a fixed
    // order of its own. "eigrp fsm" is on as well and must not appear.
    for (const char* topic : { "ip routing", "ip rip events", "ip rip", "ip ospf events", "ip ospf adj", "ip packet",
             "eigrp fsm" })
        output(std::string("debug ") + topic);
    EXPECT_EQ(output("show debugging"),
        "Generic IP:\n  IP packet debugging is on\nIP routing:\n"
        "  OSPF adjacency events debugging is on\n  OSPF events debugging is on\n"
        "  RIP protocol debugging is on\n  RIP event debugging is on\n  IP routing debugging is on\n");
}

TEST_F(Debugging, UndebugAllClearsEveryFlagTheUncommandedOnesToo)
{
    // The getters return a more general type, and the debug flags are reached through the concrete
    // processes.
    auto* rip = dynamic_cast<Rip::CRipProcess*>(r.router->getRipProcess());
    auto* eigrp = dynamic_cast<Eigrp::CEigrpMainProcess*>(r.router->getEigrpMainProcess());
    ASSERT_NE(rip, nullptr);
    ASSERT_NE(eigrp, nullptr);
    // The flags are switched on again in each round, so the second form has to clear them by
    // itself.
    for (const char* all : { "undebug all", "no debug all" }) {
        SCOPED_TRACE(all);
        output("debug ip rip");
        output("debug ip packet");
        output("debug eigrp fsm");
        output("debug ip ospf adj");
        // These two flags are set directly on the process, so clearing them shows that the command
        // does more than undo what was typed.
        rip->setDebugTrigger(true);
        rip->setDebugDatabase(true);
        EXPECT_EQ(output(all), "All possible debugging has been turned off\n");
        EXPECT_EQ(output("show debugging"), "");
        EXPECT_FALSE(rip->isDebugTrigger());
        EXPECT_FALSE(rip->isDebugDatabase());
        // Read from the process, since the empty listing above says nothing about the EIGRP flag.
        EXPECT_FALSE(eigrp->isDebugFsm());
    }
    // With nothing left to switch off, the answer is the same.
    EXPECT_EQ(output("undebug all"), "All possible debugging has been turned off\n");
}

TEST_F(Debugging, TheFlagsBelongToTheRouterNotToTheLine)
{
    auto* vty = dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(0));
    ASSERT_NE(vty, nullptr);
    // Puts the virtual line into enable mode directly, so no login has to be typed. The command
    // given there must then show up in the console's listing.
    vty->setMode("enable", true);
    CliTest::type(*vty, "debug ip ospf adj\r");
    EXPECT_EQ(output("show debugging"), "IP routing:\n  OSPF adjacency events debugging is on\n");
}

} // namespace
} // namespace DebuggingCases
