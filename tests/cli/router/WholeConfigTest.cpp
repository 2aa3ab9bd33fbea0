/*
 * Checks that a router's configuration survives being written as text and read again. Commands are
 * typed on one router, its running configuration is written out, and a fresh router with the same
 * card boots from that text; what it writes must be the same line for line. The text is then
 * applied once more over itself to show that no line is refused or doubled. One test also sends
 * the router through its XML form. routerWithCard() supplies both kinds of router, one booted
 * plain and one booted from a given text.
 */
#include "cli/engine/CommandSet.h"
#include "cli/router/RunningConfig.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace WholeConfigCases {

namespace {

using CLines = std::vector<std::string>;

// Makes one string of the lines, so that a failed comparison shows a readable difference between
// two configurations.
std::string joined(const CLines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Looks for a whole line, so the blank before a subcommand, and any at the end of a line, must be
// given too.
bool holds(const CLines& text, const std::string& line)
{
    return std::find(text.begin(), text.end(), line) != text.end();
}

// A 5457QV with a card in its first card bay, on simulated time; booted from the configuration when one is
// given.
std::unique_ptr<RouterKit::CBootedRouter> routerWithCard(const char* card, const CLines& startup = {})
{
    // The router is made without booting, because the card and the startup configuration have to
    // be in place before the power goes on. A later boot would otherwise meet an interface section
    // without its interface.
    auto r = std::make_unique<RouterKit::CBootedRouter>("5457QV", false);
    Port::CModule* board = r->router->getModuleTree()->getSlotModuleAt(0);
    EXPECT_NE(board, nullptr);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
    // above and the function leaves before the null board is used. The caller still gets a router,
    // without the card.
    if (!board)
        return r;
    EXPECT_TRUE(board->insertModule(Port::createModule(Port::eInterfaceCard, card), 0));
    // An empty list means no startup configuration, so the router takes the kit's ordinary way
    // through its boot.
    if (startup.empty()) {
        r->powerOnAndBoot();
    } else {
        r->router->setStartupConfig(startup);
        r->router->setPower(true);
        // Booting happens on the simulated clock; the configuration has been read by the end of
        // this time, and callers can write it out at once.
        r->time.runFor(15000);
    }
    return r;
}

// Every section of the configuration, typed at "Router(config)#".
const char kTyped[] = "hostname \"Core 1\"\r"
                      "service password-encryption\r"
                      "enable secret letmein\r"
                      "enable password class\r"
                      "username \"lab user\" password pw1\r"
                      "clock timezone CET 1\r"
                      "banner motd #Authorised users only#\r"
                      "ip host srv 10.9.9.9\r"
                      "no ip domain-lookup\r"
                      "interface FastEthernet0/0\r"
                      "description Office LAN\r"
                      "ip address 192.168.1.1 255.255.255.0\r"
                      "ip nat inside\r"
                      "ip access-group 110 in\r"
                      "no shutdown\r"
                      "interface Serial0/0\r"
                      "ip address 10.2.2.1 255.255.255.252\r"
                      "encapsulation ppp\r"
                      "ppp authentication pap\r"
                      "ppp pap sent-username \"lab user\" password pw1\r"
                      "clock rate 64000\r"
                      "ip nat outside\r"
                      "no shutdown\r"
                      "router ospf 1\r"
                      "network 10.2.2.0 0.0.0.3 area 0\r"
                      "network 192.168.1.0 0.0.0.255 area 0.0.0.0\r"
                      "router eigrp 100\r"
                      "network 10.0.0.0\r"
                      "no auto-summary\r"
                      "router rip\r"
                      "version 2\r"
                      "network 192.168.1.0\r"
                      "exit\r"
                      "ip route 0.0.0.0 0.0.0.0 10.2.2.2\r"
                      "ip route 172.16.0.0 255.255.0.0 Serial0/0 5\r"
                      "access-list 1 permit 192.168.1.0 0.0.0.255\r"
                      "access-list 110 permit tcp any any eq 80\r"
                      "ip access-list standard \"Mgmt hosts\"\r"
                      "permit host 192.168.1.20\r"
                      "exit\r"
                      "ip nat inside source list 1 interface Serial0/0 overload\r"
                      "ip dhcp excluded-address 192.168.1.1 192.168.1.10\r"
                      "ip dhcp pool LAN\r"
                      "network 192.168.1.0 255.255.255.0\r"
                      "default-router 192.168.1.1\r"
                      "dns-server 192.168.1.5\r"
                      "exit\r"
                      "line con 0\r"
                      "password cons\r"
                      "login\r"
                      "line vty 0 4\r"
                      "password tel\r"
                      "login\r"
                      "end\r";

// A router configured only by typing shows its configuration; replayed on a fresh router no line is refused
// and the text comes back line for line; saved and opened, the router shows the same text.
TEST(WholeConfig, ATypedRouterComesBackFromItsTextAndFromItsFile)
{
    auto from = routerWithCard("KRD-2G");
    from->enter("global");
    from->type(kTyped);
    const std::string typedScreen = from->screen.take();
    // Refusals are recognised by a percent sign followed by a blank, as in "% Incomplete
    // command.". One search over the whole screen therefore covers all the typed lines.
    EXPECT_EQ(typedScreen.find("% "), std::string::npos) << typedScreen;
    const CLines t1 = CommandSet::writeRouterRunningConfig(*from->router);
    // One or more lines from the main sections, since the comparisons further down cannot notice a
    // setting that was never written: both texts would lack it. The user's password is expected in
    // hidden form, because encryption was switched on before it was typed, but the PAP password is
    // still written with type 0.
    for (const char* line : { "hostname \"Core 1\"", "username \"lab user\" password 7 ", "interface Serial0/0",
             " network 10.2.2.0 0.0.0.3 area 0", " network 192.168.1.0 0.0.0.255 area 0.0.0.0",
             " ppp authentication pap", " ppp pap sent-username \"lab user\" password 0 pw1",
             "ip access-list standard \"Mgmt hosts\"", "no ip domain-lookup", "router eigrp 100",
             "router rip", "ip nat inside source list 1 interface Serial0/0 overload",
             "ip route 172.16.0.0 255.255.0.0 Serial0/0 5", "ip dhcp pool LAN", " clock rate 64000" }) {
        const std::string wanted(line);
        // Compares only the start of each line. That is enough for the user line, whose hidden
        // password is left out of the list above.
        const bool found = std::any_of(t1.begin(), t1.end(),
            [&wanted](const std::string& text) { return text.compare(0, wanted.size(), wanted) == 0; });
        EXPECT_TRUE(found) << wanted << "\n" << joined(t1);
    }

    // Booted from it as its startup configuration: the same text; replayed once more, no line is refused.
    {
        // The same card is needed here, or the text would speak of a Serial0/0 that this router
        // does not have.
        auto booted = routerWithCard("KRD-2G", t1);
        EXPECT_EQ(joined(CommandSet::writeRouterRunningConfig(*booted->router)), joined(t1));
        // Throws away what the boot printed, so that the search below sees only the replay.
        booted->screen.take();
        // Gives back the lines that were refused, so an empty list means that all of them were
        // taken. The router already holds these settings, so this also checks that each command
        // may be repeated.
        EXPECT_EQ(CommandSet::CQelCommandSet::applyStartupConfig(booted->console(), t1), CLines {});
        EXPECT_EQ(booted->screen.take().find("% "), std::string::npos);
        EXPECT_EQ(joined(CommandSet::writeRouterRunningConfig(*booted->router)), joined(t1));
    }

    // Saved and opened: the same text.
    QDomDocument doc;
    doc.appendChild(from->router->serialize(doc));
    QDomDocument reread;
    // Goes through the text of the document instead of handing over the tree, so names with blanks
    // and quotes are also tested against being written and parsed as XML.
    ASSERT_TRUE(reread.setContent(doc.toString()));
    // No card is inserted by hand: it has to come back from the saved router, or the Serial0/0
    // section would be missing from the text.
    RouterKit::CBootedRouter opened("5457QV", false);
    QString error;
    ASSERT_TRUE(opened.router->deserialize(reread.documentElement(), &error)) << error.toStdString();
    // The power goes on only after the saved state has been read, and the router then boots from
    // it within the same time as in routerWithCard().
    opened.router->setPower(true);
    opened.time.runFor(15000);
    EXPECT_EQ(joined(CommandSet::writeRouterRunningConfig(*opened.router)), joined(t1));
    // The comparison above would hold even if both texts had lost the name, so the quoted form
    // with its blank is looked for by itself.
    EXPECT_TRUE(holds(CommandSet::writeRouterRunningConfig(*opened.router), "hostname \"Core 1\""));
}

// Per section: typed, written, booted from on a fresh router, written again: the same text, no line refused.
TEST(WholeConfig, EachSectionComesBackThroughABoot)
{
    // One section typed in global mode, and one line that shows it was written. The line is needed
    // because a setting lost at the first writing would be missing from both texts, and comparing
    // them would not reveal it.
    struct CRow
    {
        const char* typed;
        const char* line; // a line the text must hold
    };
    // The expected line is as the router writes it, which may differ from what was typed: the
    // summary address gains the distance 5, and the static NAT line ends in a blank. Some rows
    // need several commands first, such as the Frame Relay encapsulation before a point-to-point
    // sub-interface.
    const CRow rows[] = {
        { "interface FastEthernet0/0\rip hello-interval eigrp 100 7\r", " ip hello-interval eigrp 100 7" },
        { "interface FastEthernet0/0\rno ip split-horizon\rip summary-address eigrp 10 10.0.0.0 255.0.0.0\r",
            " ip summary-address eigrp 10 10.0.0.0 255.0.0.0 5" },
        { "interface FastEthernet0/0\rip ospf authentication message-digest\rip ospf message-digest-key 1 md5 k1\r"
          "ip ospf cost 7\rip ospf hello-interval 5\rip ospf dead-interval 20\rip ospf priority 0\r",
            " ip ospf dead-interval 20" },
        { "interface FastEthernet0/0\rdescription Link to the lab\rmac-address 0001.0002.0003\rbandwidth 5000\r"
          "delay 30\rarp timeout 300\rduplex full\rspeed 10\rno lnq enable\r",
            " description Link to the lab" },
        { "interface FastEthernet0/0.10\rencapsulation dot1Q 10\rip address 10.10.0.1 255.255.255.0\r",
            " encapsulation dot1Q 10" },
        { "interface Serial0/0\rencapsulation frame-relay ietf\rframe-relay map ip 10.0.0.2 102 broadcast\r"
          "frame-relay lmi-type ansi\rno keepalive\r",
            " frame-relay lmi-type ansi" },
        { "interface Serial0/0\rencapsulation frame-relay\rinterface Serial0/0.1 point-to-point\r"
          "frame-relay interface-dlci 101\rip address 10.1.0.1 255.255.255.252\r",
            "interface Serial0/0.1 point-to-point" },
        { "interface Serial0/0\rencapsulation ppp\rppp authentication chap pap\r", " ppp authentication chap pap" },
        { "router rip\rversion 2\rtimers basic 30 180 180 240\rpassive-interface FastEthernet0/0\r"
          "network 10.0.0.0\rdefault-information originate\rdistance 100\rno auto-summary\r",
            " timers basic 30 180 180 240" },
        { "router eigrp 10\rvariance 2\rpassive-interface default\rno passive-interface FastEthernet0/0\r"
          "network 10.1.0.0 0.0.255.255\rmetric weights 0 1 0 1 0 1\r",
            " metric weights 0 1 0 1 0 1" },
        { "router ospf 5\rlog-adjacency-changes detail\rarea 0 authentication\rpassive-interface Serial0/0\r"
          "network 10.5.0.0 0.0.255.255 area 0\rdefault-information originate\r",
            " area 0 authentication" },
        { "router ospf 6\rnetwork 10.6.0.0 0.0.255.255 area 0\rdefault-information originate always\r",
            " default-information originate always" },
        { "ip access-list extended \"Web in\"\rremark only the web\rpermit tcp any host 10.0.0.5 eq 80\r"
          "deny icmp any any echo\r",
            " remark only the web" },
        { "access-list 5 remark the lab\raccess-list 5 deny host 10.0.0.9\raccess-list 5 permit any\r",
            "access-list 5 deny host 10.0.0.9" },
        { "ip nat pool \"Out pool\" 200.0.0.1 200.0.0.9 netmask 255.255.255.0\raccess-list 2 permit any\r"
          "ip nat inside source list 2 pool \"Out pool\" overload\r"
          "ip nat inside source static 10.0.0.5 200.0.0.20\r",
            "ip nat inside source static 10.0.0.5 200.0.0.20 " },
        { "ip dhcp excluded-address 10.0.0.1\rip dhcp pool \"Lab pool\"\rnetwork 10.0.0.0 255.255.255.0\r",
            "ip dhcp excluded-address 10.0.0.1" },
        { "ip default-network 10.0.0.0\rip route 10.9.0.0 255.255.0.0 Serial0/0\r", "ip default-network 10.0.0.0" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        // A fresh router for each row, so that no section leans on settings left by the one before
        // and a failure points to its own row.
        auto from = routerWithCard("KRD-2G");
        from->enter("global");
        // Both interfaces get an address and are switched on first, as the sections build on them.
        // The "exit" returns to global mode, where each row's text begins, and the closing "end"
        // leaves whatever mode the row finished in.
        from->type(std::string("interface FastEthernet0/0\rip address 10.0.0.1 255.255.255.0\rno shutdown\r"
                               "interface Serial0/0\rip address 10.2.2.1 255.255.255.252\rno shutdown\rexit\r")
            + row.typed + "end\r");
        const std::string screen = from->screen.take();
        EXPECT_EQ(screen.find("% "), std::string::npos) << screen;
        // Written from the live router after typing. This text is at once the startup
        // configuration of the second router and the measure for everything that router writes.
        const CLines text = CommandSet::writeRouterRunningConfig(*from->router);
        EXPECT_TRUE(holds(text, row.line)) << joined(text);
        // This boot is the real test of the text: the new router knows nothing of the typed
        // commands, only of the lines written from them.
        auto booted = routerWithCard("KRD-2G", text);
        EXPECT_EQ(joined(CommandSet::writeRouterRunningConfig(*booted->router)), joined(text));
        // Read once more over itself (a copy to the running configuration), no line is refused and nothing
        // doubles.
        EXPECT_EQ(CommandSet::CQelCommandSet::applyStartupConfig(booted->console(), text), CLines {});
        // Compares after the second reading, so a list that grows when its command is repeated,
        // such as access list entries or NAT rules, would show up here.
        EXPECT_EQ(joined(CommandSet::writeRouterRunningConfig(*booted->router)), joined(text));
    }
}

// A modem card's port writes its PPP settings, and its section reads back.
TEST(WholeConfig, AModemPortKeepsItsPppAuthentication)
{
    auto from = routerWithCard("KRD-1UX");
    from->enter("global");
    // PPP authentication is typed without choosing an encapsulation first, and the exact screen
    // below shows that the modem port takes it without a message.
    from->type("interface Modem0/0\rppp authentication chap pap\rip address 10.5.5.1 255.255.255.0\r");
    EXPECT_EQ(from->screen.take(), "interface Modem0/0\nRouter(config-if)#ppp authentication chap pap\n"
                                   "Router(config-if)#ip address 10.5.5.1 255.255.255.0\nRouter(config-if)#");
    const CLines text = CommandSet::writeRouterRunningConfig(*from->router);
    // The section is found by its heading, as its place in the text depends on the other
    // interfaces. The check after this must stop the test when it is missing, because the five
    // lines are counted from here.
    const auto head = std::find(text.begin(), text.end(), "interface Modem0/0");
    ASSERT_NE(head, text.end()) << joined(text);
    // The order is the writer's, not the typed one: the address comes before the authentication.
    // "encapsulation ppp" is written although it was never typed, and "shutdown" because the port
    // was never switched on.
    EXPECT_EQ(CLines(head, head + 5),
        (CLines { "interface Modem0/0", " ip address 10.5.5.1 255.255.255.0", " encapsulation ppp",
            " ppp authentication chap pap", " shutdown" }));
    // Needs the modem card again for the section to have its port. The written "encapsulation ppp"
    // and "shutdown" must now be accepted as commands too, both at the boot and in the replay.
    auto booted = routerWithCard("KRD-1UX", text);
    EXPECT_EQ(joined(CommandSet::writeRouterRunningConfig(*booted->router)), joined(text));
    EXPECT_EQ(CommandSet::CQelCommandSet::applyStartupConfig(booted->console(), text), CLines {});
}

} // namespace

} // namespace WholeConfigCases

