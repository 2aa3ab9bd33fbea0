/*
 * Types access-list commands at a booted router's console and checks both what the screen answers
 * and what ends up in the router's access-list store. The fixture turns a typed line into its bare
 * answer, and its helpers read the store directly, so a test can compare the two sides. Some tests
 * go further and match the stored statements against hand-built IP headers, and the last one
 * writes the running configuration and replays it on a second router. The console keeps its mode
 * between lines of a test, so entries typed after "ip access-list" go to that list until "exit" or
 * a global command.
 */
#include "cli/engine/CommandSet.h"
#include "cli/router/RunningConfig.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/acl/ExtStatements.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace AccessListCliCases {

namespace {

using CLines = std::vector<std::string>;

class AccessListCliTest : public ::testing::Test
{
protected:
    // Enters global configuration directly and throws away the first prompt, so the first answer()
    // of a test sees nothing but its own line. The test framework builds a new fixture for each
    // test, so no list carries over from one to the next.
    AccessListCliTest()
    {
        r.enter("global");
        r.console().showPrompt();
        r.screen.take();
    }

    // The screen after the keys, without the echo of the typed line and the prompt that follows.
    std::string answer(const std::string& typed)
    {
        // The carriage return is the Enter key. It appears on the screen as a newline, which is
        // why the echo compared below ends in one.
        r.type(typed + "\r");
        std::string screen = r.screen.take();
        const std::string echo = typed + "\n";
        if (screen.rfind(echo, 0) == 0)
            screen.erase(0, echo.size());
        // The prompt is read after the command has run, so a command that changes the mode has its
        // new prompt cut off. "ip access-list extended GUARD" ends in "Router(config-ext-nacl)#"
        // and still gives "", the answer expected of a silent command.
        const std::string prompt = r.console().getPrompt();
        if (screen.size() >= prompt.size() && screen.compare(screen.size() - prompt.size(), prompt.size(), prompt) == 0)
            screen.erase(screen.size() - prompt.size());
        return screen;
    }

    // Returns the whole screen, with the echo and the prompt, because help acts on "?" without
    // Enter. The typed text stays in the input line afterwards and has to be cleared, or the next
    // line typed would be appended to it.
    std::string help(const std::string& typed)
    {
        r.type(typed + "?");
        std::string screen = r.screen.take();
        r.console().clearInput();
        return screen;
    }

    Acl::CAclProcess& store() { return *dynamic_cast<Acl::CAclProcess*>(r.router->getAclProcess()); }
    Acl::CAccessList* list(const std::string& name) { return store().findAccessList(name); }
    // The statement texts in stored order, without remarks. A list that does not exist gives the
    // same empty result as one without statements, so a test that must tell them apart checks
    // list() as well.
    CLines texts(const std::string& name)
    {
        CLines out;
        Acl::CAccessList* found = list(name);
        for (int i = 0; found && i < found->getStatementCount(); ++i)
            out.push_back(found->getStatementAt(i)->getText());
        return out;
    }

    RouterKit::CBootedRouter r;
};

const std::string kInvalidAclInput = "% Invalid input detected at '^' marker.";

// Searches the answer for the message instead of comparing all of it, so the position of the
// marker is not part of the check.
bool isAclInvalid(const std::string& screen)
{
    return screen.find(kInvalidAclInput) != std::string::npos;
}

// Byte order puts "<" before capitals and capitals before small letters: "<0-65535>" comes before
// "bootpc", and "A.B.C.D" before "any". The exception is "<cr>", which stands last, and among
// these rows appears just where the line may already end.
TEST_F(AccessListCliTest, TheHelpListsEachLevelInByteOrder)
{
    struct CRow
    {
        const char* typed;
        const char* listing;
    };
    // Each text ends in a space, so the help is about the next word. The descriptions start two
    // columns after the longest word of their own listing: "established" has 11 letters, so they
    // begin 13 columns after the start of the words.
    const std::vector<CRow> rows = {
        { "access-list ", "  <1-99>     IP standard access list\n  <100-199>  IP extended access list\n" },
        { "access-list 100 ",
            "  deny    Specify packets to reject\n  permit  Specify packets to forward\n"
            "  remark  Access list entry comment\n" },
        { "access-list 100 deny ",
            "  icmp  Internet Control Message Protocol\n  ip    Any Internet Protocol\n"
            "  tcp   Transmission Control Protocol\n  udp   User Datagram Protocol\n" },
        { "access-list 10 permit ",
            "  A.B.C.D  Address to match\n  any      Any source host\n  host     A single host address\n" },
        { "access-list 101 deny udp any any range ",
            "  <0-65535>  Port number\n"
            "  bootpc     Bootstrap Protocol (BOOTP) client (68)\n"
            "  bootps     Bootstrap Protocol (BOOTP) server (67)\n"
            "  domain     Domain Name Service (DNS, 53)\n"
            "  snmp       Simple Network Management Protocol (161)\n"
            "  tftp       Trivial File Transfer Protocol (69)\n" },
        { "access-list 101 deny tcp any any ",
            "  eq           Match only packets on a given port number\n"
            "  established  established\n"
            "  gt           Match only packets with a greater port number\n"
            "  lt           Match only packets with a lower port number\n"
            "  neq          Match only packets not on a given port number\n"
            "  range        Match only packets in the range of port numbers\n"
            "  <cr>\n" },
        { "access-list 101 permit tcp any ",
            "  A.B.C.D  Destination address\n"
            "  any      Any destination host\n"
            "  eq       Match only packets on a given port number\n"
            "  gt       Match only packets with a greater port number\n"
            "  host     A single destination host\n"
            "  lt       Match only packets with a lower port number\n"
            "  neq      Match only packets not on a given port number\n"
            "  range    Match only packets in the range of port numbers\n" },
        { "no access-list ", "  <1-99>     IP standard access list\n  <100-199>  IP extended access list\n" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        // After the listing come an empty line and the prompt with the typed text put back, so
        // that the user can go on with the same line.
        EXPECT_EQ(help(row.typed), std::string(row.typed) + "?\n" + row.listing + "\nRouter(config)#" + row.typed);
    }
}

TEST_F(AccessListCliTest, TheGrammarEndsCommandsWhereTheirHandlersAre)
{
    const std::string incomplete = "% Incomplete command.\n";
    // These lines are right as far as they go but stop too early. "range 20" lacks its upper port,
    // and "permit tcp any eq www" has tested the source port but names no destination yet.
    for (const char* typed : { "access-list", "access-list 10", "access-list 10 deny", "access-list 10 remark",
             "access-list 101 deny tcp any any range 20", "access-list 101 permit tcp any eq www",
             "access-list 10 permit host" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(answer(typed), incomplete);
    }
    // Each line breaks one rule. Numbers 0 and 200 lie outside both ranges, 99 is standard and
    // takes no protocol, and 100 is extended and needs one. A numbered "ip" entry takes no ICMP
    // message, 257 is above the highest accepted type of 256, "established" ends a TCP line and is
    // unknown to UDP, and the names smtp and tftp belong to TCP and UDP respectively.
    for (const char* typed : { "access-list 0 permit any", "access-list 200 permit any",
             "access-list 99 permit icmp any any", "access-list 100 permit any",
             "access-list 100 permit ip any any echo", "access-list 100 deny icmp any any 257",
             "access-list 101 deny tcp any any established eq 80", "access-list 101 deny udp any any established",
             "access-list 101 deny udp any any eq smtp", "access-list 101 deny tcp any any eq tftp" }) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(isAclInvalid(answer(typed)));
    }
    // A refused line must not leave an empty list behind, although its number was already read.
    // This has to be checked before the accepted lines below create list 101.
    EXPECT_EQ(store().getAccessListCount(), 0);
    // Source ports stand before the destination address and destination ports after it, and
    // "established" may follow a port test. The last line shortens "eq" to "e", which is enough
    // for UDP because no other word there starts with that letter.
    for (const char* typed : { "access-list 101 permit tcp any eq www any",
             "access-list 101 permit tcp any eq www host 10.0.0.1",
             "access-list 101 permit tcp any eq www 10.0.0.0 0.0.0.255",
             "access-list 101 permit udp any eq domain any", "access-list 101 permit udp any range 67 68 any eq tftp",
             "access-list 101 deny tcp any any range ftp telnet established",
             "access-list 101 deny tcp any any eq 80 established", "access-list 101 deny udp any any e 80" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(answer(typed), "");
    }
    // Port numbers with a known name read back as that name: 67 68 becomes "bootps bootpc" and 80
    // becomes "www", for UDP too. The abbreviated "e" reads back as "eq".
    EXPECT_EQ(texts("101"),
        (CLines { "permit tcp any eq www any", "permit tcp any eq www host 10.0.0.1",
            "permit tcp any eq www 10.0.0.0 0.0.0.255", "permit udp any eq domain any",
            "permit udp any range bootps bootpc any eq tftp", "deny tcp any any range ftp telnet established",
            "deny tcp any any eq www established", "deny udp any any eq www" }));
    // TCP also offers "established" at this place, so the "e" that was accepted for UDP now fits
    // two words.
    EXPECT_NE(answer("access-list 101 deny tcp any any e 80").find("% Ambiguous command"), std::string::npos);
}

TEST_F(AccessListCliTest, StandardEntriesOfOneMeaningAreOneEntry)
{
    answer("access-list 10 permit 10.1.1.1");
    answer("access-list 10 permit host 10.1.1.1");
    answer("access-list 10 permit 10.1.1.1 0.0.0.0");
    answer("access-list 10 permit any");
    answer("access-list 10 permit 1.2.3.4 255.255.255.255");
    answer("access-list 10 deny 10.1.1.5 0.0.0.255");
    answer("access-list 10 remark   keep the rest out  ");
    EXPECT_EQ(texts("10"), (CLines { "permit host 10.1.1.1", "permit any", "deny 10.1.1.0 0.0.0.255" }));
    EXPECT_FALSE(list("10")->isExtended());
    // Remarks are counted apart from statements. The spaces around the text are dropped, while
    // those between its words stay.
    ASSERT_EQ(list("10")->getRemarkCount(), 1);
    EXPECT_EQ(list("10")->getRemarkAt(0), "keep the rest out");

    // A remark alone is enough to create a list, and the number decides its kind: 150 lies in
    // 100-199, so the list is extended even before it has a statement.
    answer("access-list 150 remark first");
    ASSERT_NE(list("150"), nullptr);
    EXPECT_TRUE(list("150")->isExtended());
    EXPECT_EQ(list("150")->getStatementCount(), 0);

    // A "no" line running past the number still removes the whole list.
    EXPECT_EQ(answer("no access-list 10 deny any"), "");
    EXPECT_EQ(list("10"), nullptr);
    // Removing a list that was never defined is silent and not an error.
    EXPECT_EQ(answer("no access-list 7"), "");
}

// Checks that each value lands on the right side of the statement. Texts are compared first, then
// the parsed operators and ports, since a text could read back correctly while the fields used for
// matching are wrong.
TEST_F(AccessListCliTest, PortTestsAndIcmpMessagesTakeTheirValues)
{
    answer("access-list 101 permit tcp any host 10.0.0.1 eq www");
    answer("access-list 101 permit tcp any range ftp telnet host 10.0.0.1");
    // A range whose bounds are reversed is accepted and kept as typed; the two ports are not
    // swapped.
    answer("access-list 101 permit tcp any any range 100 50");
    answer("access-list 101 permit icmp any any echo");
    // The number 8 is the type that "echo" stands for, yet both entries are kept, each with the
    // text it was typed with. Duplicates are not merged across the two spellings.
    answer("access-list 101 permit icmp any any 8");
    answer("access-list 101 permit icmp any any unreachable");
    answer("access-list 101 deny icmp any any 256");
    answer("access-list 101 deny icmp any any 13");
    ASSERT_NE(list("101"), nullptr);
    EXPECT_EQ(texts("101"),
        (CLines { "permit tcp any host 10.0.0.1 eq www", "permit tcp any range ftp telnet host 10.0.0.1",
            "permit tcp any any range 100 50", "permit icmp any any echo", "permit icmp any any 8",
            "permit icmp any any unreachable", "deny icmp any any 256", "deny icmp any any 13" }));
    const auto* www = dynamic_cast<Acl::CExtTcpStatement*>(list("101")->getStatementAt(0));
    ASSERT_NE(www, nullptr);
    // The port test follows the destination address, so it belongs to the destination, and the
    // source side reports that it has no operator.
    EXPECT_EQ(www->getDestinationPortOperator(), Acl::eEq);
    EXPECT_EQ(www->getDestinationPortLow(), 80u);
    EXPECT_EQ(www->getSourcePortOperator(), Acl::eNoOperator);
    const auto* range = dynamic_cast<Acl::CExtTcpStatement*>(list("101")->getStatementAt(1));
    // Here the range stands before the destination address and so tests the source port, with ftp
    // giving 21 and telnet 23.
    EXPECT_EQ(range->getSourcePortOperator(), Acl::eRange);
    EXPECT_EQ(range->getSourcePortLow(), 21u);
    EXPECT_EQ(range->getSourcePortHigh(), 23u);
    // The reversed range belongs to the destination, so the source arguments keep their zeros.
    EXPECT_EQ(dynamic_cast<Acl::CExtTcpStatement*>(list("101")->getStatementAt(2))->getSourcePortArgs(),
        std::make_pair(0u, 0u));
}

// Covers the edges of the value ranges, where an entry is accepted and stored but may match
// nothing.
TEST_F(AccessListCliTest, LessThanZeroMatchesNoPortAndType256NoPacket)
{
    answer("access-list 101 deny tcp any any lt 0");
    answer("access-list 101 deny tcp any any lt 1");
    answer("access-list 101 deny icmp any any 256");
    answer("access-list 101 deny icmp any any 0");
    ASSERT_EQ(list("101")->getStatementCount(), 4);

    // Protocol 6 is TCP, and this segment goes from port 1025 to port 0. The test "lt 0" fails
    // because 0 is not below 0, while "lt 1" matches because 0 is below 1.
    const Ip::CIpHeader tcp(6, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"),
        new Tcp::CTcpHeader(nullptr, 1025, 0, 1, 0, Tcp::CTcpHeader::eAck));
    EXPECT_FALSE(list("101")->getStatementAt(0)->match(&tcp));
    EXPECT_TRUE(list("101")->getStatementAt(1)->match(&tcp));

    // Protocol 1 is ICMP, and this message is an echo reply of type 0. The ICMP type field holds
    // one byte, so a packet can never carry type 256, and the entry for 256 must not wrap round to
    // match type 0.
    const Ip::CIpHeader echoReply(
        1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), new Icmp::CIcmpMessage(0, 0, 0));
    EXPECT_FALSE(list("101")->getStatementAt(2)->match(&echoReply));
    EXPECT_TRUE(list("101")->getStatementAt(3)->match(&echoReply));

    // In the named mode an "ip" entry with a message is ICMP of that type (and code, when the word has one).
    answer("ip access-list extended GUARD");
    answer("deny ip any any echo");
    answer("deny ip any any 13");
    answer("deny ip any any 256");
    const Ip::CIpHeader echo(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), new Icmp::CIcmpMessage(8, 0, 0));
    // Code 5 shows that an entry given as a number tests the type alone: "13" has to match this
    // message whatever its code is.
    const Ip::CIpHeader timestamp(
        1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), new Icmp::CIcmpMessage(13, 5, 0));
    Acl::CAccessList* guard = list("GUARD");
    ASSERT_EQ(guard->getStatementCount(), 3);
    EXPECT_TRUE(guard->getStatementAt(0)->match(&echo));
    EXPECT_FALSE(guard->getStatementAt(0)->match(&echoReply));
    // The message narrows the "ip" entry to ICMP, so a TCP segment between the same hosts does not
    // match even though both addresses are "any".
    EXPECT_FALSE(guard->getStatementAt(0)->match(&tcp));
    EXPECT_TRUE(guard->getStatementAt(1)->match(&timestamp));
    EXPECT_FALSE(guard->getStatementAt(1)->match(&echo));
    EXPECT_FALSE(guard->getStatementAt(2)->match(&echo));
    EXPECT_EQ(guard->getStatementAt(2)->getText(), "deny ip any any 256");
}

TEST_F(AccessListCliTest, NamedModesAddAndRemoveSingleEntries)
{
    EXPECT_EQ(answer("ip access-list extended GUARD"), "");
    EXPECT_EQ(r.console().getPrompt(), "Router(config-ext-nacl)#");
    // With nothing typed before the "?", the listing shows the commands of the mode itself, and
    // the prompt returns with an empty input line.
    EXPECT_EQ(help(""),
        "?\n  default  Set a command to its defaults\n  deny     Specify packets to reject\n"
        "  exit     Exit from access-list configuration mode\n  no       Negate a command or set its defaults\n"
        "  permit   Specify packets to forward\n  remark   Access list entry comment\n\nRouter(config-ext-nacl)#");
    for (const char* typed : { "deny tcp any any eq telnet", "permit udp any any eq bootps", "permit icmp any any",
             "deny ip any host 10.0.0.1 echo", "permit ip any any", "remark web" })
        EXPECT_EQ(answer(typed), "") << typed;
    EXPECT_EQ(texts("GUARD"),
        (CLines { "deny tcp any any eq telnet", "permit udp any any eq bootps", "permit icmp any any",
            "deny ip any host 10.0.0.1 echo", "permit ip any any" }));
    // Behind "no" or "default" the entry is written out in full, and the statement with that
    // meaning is taken out. The others keep their order.
    EXPECT_EQ(answer("no permit icmp any any"), "");
    EXPECT_EQ(answer("default deny ip any host 10.0.0.1 echo"), "");
    EXPECT_EQ(texts("GUARD"), (CLines { "deny tcp any any eq telnet", "permit udp any any eq bootps", "permit ip any any" }));
    // Without a complete entry there is nothing to look for, so a bare "no deny" does not remove
    // the deny entries.
    EXPECT_EQ(answer("no deny"), "% Incomplete command.\n");
    EXPECT_EQ(answer("exit"), "");
    EXPECT_EQ(r.console().getCurrentModeName(), "global");

    EXPECT_EQ(answer("ip access-list standard ADMIN"), "");
    EXPECT_EQ(r.console().getPrompt(), "Router(config-std-nacl)#");
    answer("permit 10.1.1.5 0.0.0.255");
    answer("deny any");
    EXPECT_EQ(texts("ADMIN"), (CLines { "permit 10.1.1.0 0.0.0.255", "deny any" }));
    answer("no permit 10.1.1.9 0.0.0.255");
    answer("default deny any");
    EXPECT_EQ(texts("ADMIN"), CLines {});
    // A global command typed here runs in global configuration.
    EXPECT_EQ(answer("access-list 10 permit any"), "");
    EXPECT_EQ(r.console().getCurrentModeName(), "global");
    // A number within the standard range also works as a name here and opens the existing list 10,
    // so the new entry goes behind the "permit any" already in it.
    EXPECT_EQ(answer("ip access-list standard 10"), "");
    answer("deny host 10.9.9.9");
    EXPECT_EQ(texts("10"), (CLines { "permit any", "deny host 10.9.9.9" }));
}

TEST_F(AccessListCliTest, NamesOutOfRangeAndKindsInConflictAreRefused)
{
    // A name made of digits must lie in the range of the kind it is typed with. 99999999999 does
    // not fit into 32 bits and must be refused, not cut down to a number that might fall into a
    // range.
    for (const char* typed : { "ip access-list extended 5", "ip access-list standard 150",
             "ip access-list standard 0", "ip access-list extended 99999999999" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(answer(typed), "% Invalid access list name.\n");
        EXPECT_EQ(r.console().getCurrentModeName(), "global");
    }
    EXPECT_EQ(store().getAccessListCount(), 0);
    answer("ip access-list extended GUARD");
    answer("exit");
    EXPECT_EQ(answer("ip access-list standard GUARD"),
        "Access-list type conflicts with prior definition\n"
        "% A named extended IP access list with this name already exists\n");
    EXPECT_EQ(r.console().getCurrentModeName(), "global");
    // Names are compared with their case, so "Guard" is a new list beside "GUARD" and causes no
    // conflict of kinds.
    answer("ip access-list standard Guard");
    EXPECT_EQ(r.console().getCurrentModeName(), "stdNacl");
    EXPECT_EQ(store().getAccessListCount(), 2);
    // The kind word of the "no" form is not compared.
    answer("no ip access-list standard GUARD");
    EXPECT_EQ(list("GUARD"), nullptr);
}

// Another line removes the list this one edits: its entries say so and change nothing, also once a list of
// the other kind takes the name.
TEST_F(AccessListCliTest, ALineWhoseListWasRemovedIsToldAndChangesNothing)
{
    answer("ip access-list extended GUARD");
    // Removes the list through the store, behind the back of the console, which stays in the mode
    // that edits it.
    store().removeAccessList("GUARD");
    EXPECT_EQ(answer("permit ip any any"), "% Access list GUARD does not exist any more.\n");
    EXPECT_EQ(answer("remark gone"), "% Access list GUARD does not exist any more.\n");
    EXPECT_EQ(store().getAccessListCount(), 0);
    // The new list has the same name but is another object and of the standard kind. Looking up
    // the name alone would find it, so the extended line must notice that this is not the list it
    // opened.
    store().addAccessList("GUARD", new Acl::CAccessList("GUARD", false));
    EXPECT_EQ(answer("deny tcp any any"), "% Access list GUARD does not exist any more.\n");
    EXPECT_EQ(list("GUARD")->getStatementCount(), 0);
}

// A round trip through text: whatever can be typed has to be written so that a fresh router
// accepts it and ends up with equal lists. The "exit" lines matter, as they return the console to
// global configuration before the next list is opened.
TEST_F(AccessListCliTest, EveryKindOfListLineReadsBackTheSame)
{
    for (const char* typed : { "access-list 1 permit 192.168.1.0 0.0.0.255", "access-list 1 deny host 10.0.0.1",
             "access-list 1 remark the rest", "access-list 1 permit any", "access-list 101 deny tcp any any lt 0",
             "access-list 101 permit udp any range 67 68 any eq tftp", "access-list 101 deny icmp any any 256",
             "access-list 101 permit icmp any host 10.0.0.1 echo-reply", "access-list 101 permit ip any any",
             "ip access-list extended GUARD", "deny tcp any any eq telnet established", "deny ip any any echo",
             "permit ip any any", "exit", "ip access-list standard ADMIN", "permit 10.0.0.0 0.255.255.255", "exit",
             "ip access-list standard \"TWO WORDS\"", "remark for the lab", "deny any", "exit",
             "access-list 150 permit ip any any", "ip access-list extended 150", "permit ip any any echo-reply",
             "exit" })
        EXPECT_EQ(answer(typed), "") << typed;
    // Lines that belong to a named list are written with one leading space under their header, so
    // the checks below include that space.
    const CLines text = CommandSet::writeRouterRunningConfig(*r.router);
    EXPECT_NE(std::find(text.begin(), text.end(), "access-list 1 remark the rest"), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(), "ip access-list standard \"TWO WORDS\""), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(), " deny ip any any echo"), text.end());
    // A numbered list with an ICMP message on an "ip" entry is written in the form that takes it.
    EXPECT_NE(std::find(text.begin(), text.end(), "ip access-list extended 150"), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(), " permit ip any any echo-reply"), text.end());

    RouterKit::CBootedRouter to;
    // The result holds the lines the second router refused, so an empty result means that it
    // understood the whole configuration.
    const CLines failed = CommandSet::CQelCommandSet::applyStartupConfig(to.console(), text);
    EXPECT_EQ(failed, CLines {});
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*to.router), text);
    auto* copy = dynamic_cast<Acl::CAclProcess*>(to.router->getAclProcess());
    // The counts must agree before the loop, which uses one index for both stores. Comparing by
    // position also proves that the lists come back in the same order.
    ASSERT_EQ(copy->getAccessListCount(), store().getAccessListCount());
    for (int i = 0; i < copy->getAccessListCount(); ++i)
        EXPECT_TRUE(copy->getAccessListAt(i)->isEqual(*store().getAccessListAt(i))) << i;
}

} // namespace

} // namespace AccessListCliCases
