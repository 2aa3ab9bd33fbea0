/*
 * Types user, host table, name server and LNQ commands in global configuration mode and checks
 * both the printed reply and the state they leave in the router. The fixture boots a router and
 * enters the mode once; answer() then types one command and strips the echo and the prompt, so an
 * accepted command gives an empty string. State is read straight from the router, its DNS client
 * and its LNQ process, not from a "show" command. Commands within a test build on each other, so
 * their order matters.
 */
#include "cli/engine/Type7.h"
#include "cli/router/RunningConfig.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UsersAndHostsCases {

namespace {

class UsersAndHostsTest : public ::testing::Test
{
protected:
    UsersAndHostsTest()
    {
        // The prompt is shown and thrown away so that the first answer() finds its echo at the
        // very start of the screen text.
        r.enter("global");
        r.console().showPrompt();
        r.screen.take();
    }

    std::string answer(const std::string& typed)
    {
        r.type(typed + "\r");
        std::string screen = r.screen.take();
        const std::string echo = typed + "\n";
        // Echo and prompt are cut only when they are really there, so unexpected output stays
        // visible in the failure message. For "username bob password 7" just "% Incomplete
        // command.\n" remains.
        if (screen.rfind(echo, 0) == 0)
            screen.erase(0, echo.size());
        // Asked for after the command has run, so the new prompt is the one removed if the command
        // changed the mode or the host name.
        const std::string prompt = r.console().getPrompt();
        if (screen.size() >= prompt.size() && screen.compare(screen.size() - prompt.size(), prompt.size(), prompt) == 0)
            screen.erase(screen.size() - prompt.size());
        return screen;
    }

    Dns::CDnsClient& dns() { return *dynamic_cast<Dns::CDnsClient*>(r.router->getDnsClient()); }
    std::vector<CIpAddress> addresses(const std::string& name) { return dns().getHostAddressList(name); }

    RouterKit::CBootedRouter r;
};

TEST_F(UsersAndHostsTest, PlainUserPasswordsAreKeptAsTypedInsideTheirBlanks)
{
    // The blanks before and after the password are dropped, the three between its words are kept.
    EXPECT_EQ(answer("username bob password   two words  "), "");
    EXPECT_EQ(r.router->getRawUserPassword("bob"), "two words");
    EXPECT_EQ(r.router->getUserPasswordType("bob"), 0);
    EXPECT_EQ(answer("username bob password 0 other"), "") << "a listed name is replaced";
    EXPECT_EQ(r.router->getRawUserPassword("bob"), "other");
    EXPECT_EQ(answer("username Bob password upper"), "");
    EXPECT_EQ(r.router->getUserCount(), 2) << "names differ by case";
    // "Bob" was added last but comes first: the list is in character order, capitals before small
    // letters, not in order of entry.
    EXPECT_EQ(r.router->getUserNameAt(0), "Bob");
    EXPECT_EQ(r.router->getUserNameAt(1), "bob");
    // A lone 7 or 0 is read as the type with the password still to come, not as a password of one
    // digit. The stored password stays as it was.
    EXPECT_EQ(answer("username bob password 7"), "% Incomplete command.\n");
    EXPECT_EQ(answer("username bob password 0"), "% Incomplete command.\n");
    EXPECT_EQ(r.router->getRawUserPassword("bob"), "other");
}

// Stored hidden, a password keeps 25 characters: a longer one is cut, and said so, as "enable password" does.
TEST_F(UsersAndHostsTest, AnOverlongPasswordStoredHiddenIsCutAndTheUserIsTold)
{
    ASSERT_EQ(answer("service password-encryption"), "");
    // 30 characters, so the last five, from "z" on, are lost when the password is cut to 25.
    const std::string typed = "abcdefghijklmnopqrstuvwxyz0123";
    EXPECT_EQ(answer("username bob password " + typed), "% Overly long Password truncated after 25 characters\n");
    EXPECT_EQ(r.router->getUserPasswordType("bob"), 7);
    // The hidden form has two digits for the starting offset and two for each character: 2 + 2 *
    // 25 = 52.
    EXPECT_EQ(r.router->getRawUserPassword("bob").size(), 52u);
    EXPECT_EQ(r.router->getUserPassword("bob"), typed.substr(0, 25));
    EXPECT_EQ(answer("username al password 0 " + typed.substr(0, 25)), "") << "25 characters fit";
    EXPECT_EQ(r.router->getUserPassword("al"), typed.substr(0, 25));
    ASSERT_EQ(answer("no service password-encryption"), "");
    EXPECT_EQ(answer("username cy password " + typed), "") << "kept whole in plain text";
    EXPECT_EQ(r.router->getRawUserPassword("cy"), typed);
}

TEST_F(UsersAndHostsTest, AHiddenUserPasswordIsCheckedAndKeptAsTyped)
{
    std::string hidden;
    ASSERT_TRUE(CommandSet::encodeType7Password("rabbit", hidden));
    // Without its first digit the hidden text has an odd length, 13 instead of 14, and cannot be
    // split into pairs. A refused password must not leave a user behind either.
    for (const std::string& bad : { hidden.substr(1), std::string("1612"), std::string("0822455d") }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(answer("username bob password 7 " + bad), "Invalid encrypted password: " + bad + "\n");
        EXPECT_FALSE(r.router->hasUser("bob"));
    }
    EXPECT_EQ(answer("username bob password 7 " + hidden), "");
    EXPECT_EQ(r.router->getRawUserPassword("bob"), hidden);
    EXPECT_EQ(r.router->getUserPasswordType("bob"), 7);
    EXPECT_EQ(r.router->getUserPassword("bob"), "rabbit");

    EXPECT_EQ(answer("no username bob password x"), "") << "the words after the name are passed over";
    EXPECT_FALSE(r.router->hasUser("bob"));
    // Removing a user who is already gone is accepted without a message.
    EXPECT_EQ(answer("no username bob"), "");
    EXPECT_EQ(answer("username \"a b\" password x"), "");
    EXPECT_TRUE(r.router->hasUser("a b"));
}

TEST_F(UsersAndHostsTest, TheHostTableTakesUpToThreeAddressesPerName)
{
    struct CRow
    {
        const char* typed;
        const char* name;
        std::vector<CIpAddress> after;
        const char* output;
    };
    const CIpAddress a1("10.0.0.1");
    const CIpAddress a2("10.0.0.2");
    const CIpAddress a3("10.0.0.3");
    // The rows run in order on one router, each starting from the table the row before left. A new
    // "ip host" replaces the whole list, a repeated address is kept once, and "no" with addresses
    // removes just those.
    const std::vector<CRow> rows = {
        { "ip host srv 10.0.0.1 10.0.0.2", "srv", { a1, a2 }, "" },
        { "ip host srv 10.0.0.3", "srv", { a3 }, "" },
        { "ip host srv 10.0.0.1 10.0.0.1", "srv", { a1 }, "" },
        { "ip host SRV 10.0.0.2", "srv", { a1 }, "" },
        { "ip host srv 10.0.0.1 10.0.0.2 10.0.0.3", "srv", { a1, a2, a3 }, "" },
        { "no ip host srv 10.0.0.2", "srv", { a1, a3 }, "" },
        { "no ip host srv 10.0.0.9", "srv", { a1, a3 }, "" },
        { "no ip host srv 10.0.0.3 10.0.0.1", "srv", {}, "" },
        { "no ip host srv", "srv", {}, "No such hostname\n" },
        { "no ip host ghost", "ghost", {}, "No such hostname\n" },
        { "ip host web. 10.0.0.1", "web.", {}, "" },
        { "ip host SRV 10.0.0.3", "SRV", { a3 }, "" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(answer(row.typed), row.output);
        EXPECT_EQ(addresses(row.name), row.after);
    }
    // The entry went away with its last address, which is also why a later "no ip host srv" found
    // no such name. SRV is a separate entry and the one host left.
    EXPECT_FALSE(dns().hasHost("srv"));
    EXPECT_EQ(dns().getHostCount(), 1);
}

TEST_F(UsersAndHostsTest, NameServerAndLookUpAndNeighbourDiscovery)
{
    EXPECT_EQ(answer("ip name-server 10.0.0.1"), "");
    EXPECT_EQ(answer("ip name-server 10.0.0.2"), "");
    EXPECT_EQ(dns().getServerAddress(), CIpAddress("10.0.0.2")) << "one server";
    EXPECT_EQ(answer("no ip domain-lookup"), "");
    EXPECT_FALSE(dns().isDomainLookupEnabled());
    // Removing the server also turns the look-up back on, although it was switched off two
    // commands earlier.
    EXPECT_EQ(answer("no ip name-server"), "");
    EXPECT_FALSE(dns().getServerAddress().isValid());
    EXPECT_TRUE(dns().isDomainLookupEnabled());
    EXPECT_EQ(answer("no ip domain-lookup"), "");
    EXPECT_EQ(answer("ip domain-lookup"), "");
    EXPECT_TRUE(dns().isDomainLookupEnabled());

    // The process is fetched once and keeps being used: "no lnq run" stops it but does not take it
    // away. Repeating either command changes nothing and prints nothing.
    auto* lnq = dynamic_cast<Lnq::CLnqProcess*>(r.router->getLnq());
    ASSERT_NE(lnq, nullptr);
    ASSERT_TRUE(lnq->isRunning()) << "a booted router runs it";
    EXPECT_EQ(answer("lnq run"), "");
    EXPECT_TRUE(lnq->isRunning());
    EXPECT_EQ(answer("no lnq run"), "");
    EXPECT_FALSE(lnq->isRunning());
    EXPECT_EQ(answer("no lnq run"), "");
    EXPECT_EQ(answer("lnq run"), "");
    EXPECT_TRUE(lnq->isRunning());
}

} // namespace

} // namespace UsersAndHostsCases
