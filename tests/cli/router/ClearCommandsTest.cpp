/*
 * Checks how show commands print access-list match counts and how clear commands reset them, on
 * lists put straight into the router's store. The fixture counts some matches by hand and keeps
 * pointers to those statements, so a test can type a command and then read the counters without
 * parsing the screen.
 */
#include "cli/engine/Line.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>

namespace ClearCommandsCases {
namespace {

// A router in "enable" with standard list 10 (two statements, the first matched three times) and a named
// extended list "1300" with one statement.
class ClearCommands : public ::testing::Test
{
protected:
    // The pointers stay useful after addStatement because the lists hold these same objects: what
    // is counted here is what the show commands print. The lists are built with the flag false,
    // which is shown as "Standard".
    ClearCommands()
    {
        acl = dynamic_cast<Acl::CAclProcess*>(r.router->getAclProcess());
        auto* ten = new Acl::CAccessList("10", false);
        first = new Acl::CStdIpStatement(true, CIpAddress("10.1.0.0"), CIpAddress("0.0.255.255"));
        ten->addStatement(first);
        ten->addStatement(new Acl::CStdIpStatement(false, CIpAddress("10.2.0.0"), CIpAddress("0.0.255.255")));
        acl->addAccessList("10", ten);
        auto* named = new Acl::CAccessList("1300", false);
        other = new Acl::CStdIpStatement(true, CIpAddress("10.3.0.0"), CIpAddress("0.0.255.255"));
        named->addStatement(other);
        acl->addAccessList("1300", named);
        for (int i = 0; i < 3; ++i)
            first->incrementMatchCount();
        other->incrementMatchCount();
        r.enter("enable");
        r.console().showPrompt();
        r.screen.take();
    }
    std::string output(const std::string& typed)
    {
        r.type(typed + "\r");
        const std::string text = r.screen.take();
        // Cuts off the echo with its newline in front and the prompt behind, so the line must end
        // in "enable" mode. For "show access-lists 5" the screen has 19 + 1 + 7 characters, which
        // leaves 0.
        return text.substr(typed.size() + 1, text.size() - typed.size() - 1 - std::string("Router#").size());
    }

    RouterKit::CBootedRouter r;
    Acl::CAclProcess* acl = nullptr;
    Acl::CAclStatement* first = nullptr;
    Acl::CAclStatement* other = nullptr;
};

TEST_F(ClearCommands, ShowAccessListsGivesEachListWithItsMatchCounts)
{
    // A statement that has matched nothing is printed without a count.
    const std::string ten = "Standard IP access list 10\n"
                            "    " + first->getText() + " (3 match(es))\n"
                            "    " + acl->findAccessList("10")->getStatementAt(1)->getText() + "\n";
    const std::string named = "Standard IP access list 1300\n    " + other->getText() + " (1 match(es))\n";
    EXPECT_EQ(output("show access-lists"), ten + named);
    EXPECT_EQ(output("show access-lists 10"), ten);
    EXPECT_EQ(output("show ip access-lists 10"), ten);
    // 1300 lies outside <1-199>: it is found as a name.
    EXPECT_EQ(output("show access-lists 1300"), named);
    // Number 5 is valid but has no list, so nothing is printed.
    EXPECT_EQ(output("show access-lists 5"), "");
}

TEST_F(ClearCommands, CountersAreResetForOneListOrForAll)
{
    // Clearing an unknown list is silent and leaves the other counters alone.
    EXPECT_EQ(output("clear access-list counters 77"), "");
    EXPECT_EQ(first->getMatchCount(), 3u);
    EXPECT_EQ(output("clear access-list counters 10"), "");
    EXPECT_EQ(first->getMatchCount(), 0u);
    EXPECT_EQ(other->getMatchCount(), 1u);
    // Counts once more so that both lists have something to lose when no number is given.
    first->incrementMatchCount();
    EXPECT_EQ(output("clear access-list counters"), "");
    EXPECT_EQ(first->getMatchCount(), 0u);
    EXPECT_EQ(other->getMatchCount(), 0u);
}

TEST_F(ClearCommands, TheOtherClearCommandsPrintNothingButTheInverseArpLine)
{
    // This command answers with an empty line, unlike the silent ones below.
    EXPECT_EQ(output("clear frame-relay inarp"), "\n");
    for (const char* typed : { "clear ip nat translation *", "clear ip route *", "clear ip route 10.1.1.0",
             "clear ip route 172.16.5.0 255.255.255.0", "clear arp-cache", "clear lnq table" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(output(typed), "");
    }
    // The route to clear must be named, or "*" given.
    EXPECT_EQ(output("clear ip route"), "% Incomplete command.\n");
}

} // namespace
} // namespace ClearCommandsCases
