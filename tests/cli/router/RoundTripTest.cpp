/*
 * Checks that a router's settings survive being written out and read back, both as configuration
 * text and as the XML element of a saved router. Settings are typed at one router, written, and
 * applied to a second, fresh one, whose own text or state is then compared with the first.
 * Settings outside the configuration text, such as the next configuration register, go through
 * serialize and deserialize instead. The last test feeds in a text with bad lines and checks which
 * are reported, which are dropped silently and what still takes effect.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/Type7.h"
#include "cli/router/RunningConfig.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <algorithm>
#include <string>
#include <vector>

namespace RoundTripCases {

namespace {

using CLines = std::vector<std::string>;

CLines written(Device::CRouter& router)
{
    return CommandSet::writeRouterRunningConfig(router);
}

// The part must appear as one unbroken run, not merely in the same order: { a, b } is not found in
// { a, x, b }. An empty part is always found.
bool holdsInOrder(const CLines& text, const CLines& part)
{
    return std::search(text.begin(), text.end(), part.begin(), part.end()) != text.end();
}

// Used for failure messages only; the bar keeps line ends visible even where a banner line
// contains line breaks of its own.
std::string joined(const CLines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "|";
    return text;
}

// Typed at "Router(config)#"; each keys string is typed as it stands ("\r" ends a line).
void configure(RouterKit::CBootedRouter& r, const std::string& keys)
{
    // The mode is entered directly, without typing "enable" and its successors. Entering it again
    // afterwards leaves any line or interface mode the keys ended in, and throws away their echo.
    r.enter("global");
    r.type(keys);
    r.enter("global");
}

// The expected rows call this separately from the router's own encoding, so they rely on equal
// clear text giving equal hidden text.
std::string hidden(const std::string& clear)
{
    std::string text;
    EXPECT_TRUE(CommandSet::encodeType7Password(clear, text));
    return text;
}

// Configure, write, apply the text to a fresh router, write again: the two texts are the same, and only the
// lines of other parts failed.
TEST(RoundTrip, EverySettingComesBackFromTheWrittenConfiguration)
{
    // Here typed is the raw key input and expected an unbroken excerpt of the written text, not
    // the whole of it.
    struct CRow
    {
        std::string typed;
        CLines expected;
    };
    // The rows also fix the written form. Users and hosts come sorted with capitals first, and
    // host names differing only in case stay separate. Line settings follow a fixed order,
    // whatever order they were typed in. Neighbouring vty lines with equal settings share a
    // heading: changing vty 2 alone splits 0 4 into 0 1, 2 and 3 4. Vty 0 4 and 5 15 stay apart
    // even when equal. A password typed in form 7 stays so without the encryption service.
    const std::vector<CRow> rows = {
        { "hostname R1\r", { "hostname R1" } },
        { "hostname \"Core 1\"\r", { "hostname \"Core 1\"" } },
        { "enable password class\r", { "enable password class" } },
        { "service password-encryption\renable password class\r",
            { "service password-encryption", "!", "hostname Router", "!", "!", "enable password 7 " + hidden("class") } },
        { "boot system flash a.bin\rboot system flash b.bin\r", { "boot system flash a.bin", "boot system flash b.bin" } },
        { "clock timezone CET 1 30\r", { "clock timezone CET 1 30" } },
        { "clock timezone PST -8\r", { "clock timezone PST -8" } },
        { "banner motd #Welcome#\r", { "banner motd \x03" "Welcome\x03", "line con 0" } },
        { "banner motd #\rFirst line\rSecond line#\r", { "banner motd \x03\nFirst line\nSecond line\x03" } },
        { "banner motd ##\r", { "banner motd \x03\x03" } },
        { "username bob password secret\r", { "username bob password 0 secret", "!" } },
        { "username bob password 0 two words\rusername Al password x\r",
            { "username Al password 0 x", "username bob password 0 two words" } },
        { "service password-encryption\rusername bob password secret\r",
            { "username bob password 7 " + hidden("secret") } },
        { "username bob password 7 " + hidden("rabbit") + "\r", { "username bob password 7 " + hidden("rabbit") } },
        // A name with a blank is quoted, as the host name is, so that it reads back whole.
        { "username \"a b\" password x\r", { "username \"a b\" password 0 x" } },
        { "ip host srv 10.0.0.1 10.0.0.2\rip host SRV 10.0.0.9\r",
            { "ip host SRV 10.0.0.9 ", "ip host srv 10.0.0.1 10.0.0.2 " } },
        { "no ip domain-lookup\r", { "no ip domain-lookup", "!" } },
        // "ip name-server" turns look-up on as it is read: look-up off is written after it.
        { "no ip domain-lookup\rip name-server 10.0.0.53\rno ip domain-lookup\r",
            { "ip name-server 10.0.0.53", "no ip domain-lookup" } },
        { "no lnq run\r", { "!", "no lnq run" } },
        { "line console 0\rpassword cx\rlogin\rspeed 19200\rdatabits 7\rparity odd\rstopbits 2\rflowcontrol hardware\r"
          "history size 20\raccess-class 10 in\raccess-class NAMED out\rsession-limit 2\rno motd-banner\r",
            { "line con 0", " access-class 10 in", " access-class NAMED out", " session-limit 2", " history size 20",
                " speed 19200", " databits 7", " password cx", " no motd-banner", " login", " parity odd",
                " stopbits 2", " flowcontrol hardware", "line vty 0 4" } },
        { "line 0\rlogin local\rflowcontrol software\rparity mark\r",
            { "line con 0", " login local", " parity mark", " flowcontrol software", "line vty 0 4" } },
        { "service password-encryption\rline con 0\rpassword cx\r", { "line con 0", " password 7 " + hidden("cx") } },
        { "line vty 0 15\rpassword cx\rlogin\r",
            { "line vty 0 4", " password cx", " login", "line vty 5 15", " password cx", " login", "!" } },
        { "line vty 0 4\raccess-class 5 in\raccess-class OUT out\rsession-limit 4\rno motd-banner\rlogin local\r"
          "history size 0\rdatabits 7\rparity even\rstopbits 1.5\rflowcontrol software\rline vty 2\rno login\r"
          "no history\r",
            { "line vty 0 1", " access-class 5 in", " access-class OUT out", " session-limit 4", " no motd-banner",
                " login local", " history size 0", " databits 7", " parity even", " stopbits 1.5",
                " flowcontrol software", "line vty 2", " access-class 5 in", " access-class OUT out",
                " session-limit 4", " no motd-banner", " no login", " no history", " databits 7", " parity even",
                " stopbits 1.5", " flowcontrol software", "line vty 3 4" } },
        { "line vty 0 4\rpassword 7 " + hidden("telnet") + "\r", { "line vty 0 4", " password 7 " + hidden("telnet") } },
        { "interface Loopback0\rip address 1.1.1.1 255.255.255.255\r",
            { "interface Loopback0", " ip address 1.1.1.1 255.255.255.255" } },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        // Every row gets its own pair of routers, so no setting leaks from one row into the next.
        // The second router is built while the first is alive, which the kit allows by nesting
        // their simulations.
        RouterKit::CBootedRouter from;
        configure(from, row.typed);
        EXPECT_EQ(from.screen.take(), "");
        const CLines text = written(*from.router);
        EXPECT_TRUE(holdsInOrder(text, row.expected)) << joined(text);

        RouterKit::CBootedRouter to;
        // The call returns the lines that did not parse; the empty list demands that the router
        // can read every line it wrote.
        EXPECT_EQ(CommandSet::CQelCommandSet::applyStartupConfig(to.console(), text), CLines {});
        // This compares the whole text, so it also catches a setting that was lost or added
        // outside the row's excerpt.
        EXPECT_EQ(written(*to.router), text);
    }
}

TEST(RoundTrip, ReadBackNoIpDomainLookupStaysOffAfterTheNameServer)
{
    RouterKit::CBootedRouter from;
    configure(from, "ip name-server 10.0.0.53\rno ip domain-lookup\r");
    RouterKit::CBootedRouter to;
    CommandSet::CQelCommandSet::applyStartupConfig(to.console(), written(*from.router));
    // The state is read from the DNS client itself, because the text alone would not show whether
    // the name server switched look-up on again.
    const auto* dns = dynamic_cast<Dns::CDnsClient*>(to.router->getDnsClient());
    ASSERT_NE(dns, nullptr);
    EXPECT_FALSE(dns->isDomainLookupEnabled());
    EXPECT_EQ(dns->getServerAddress(), CIpAddress("10.0.0.53"));
}

// The configuration register is kept with the saved router, not in its configuration text.
TEST(RoundTrip, TheNextConfigurationRegisterSurvivesSaveAndOpen)
{
    RouterKit::CBootedRouter saved;
    configure(saved, "config-register 0x2142\r");
    // Makes sure the command took effect before saving; otherwise a failure below could not be
    // told from a failed command.
    ASSERT_EQ(saved.router->getNextConfigRegister(), 0x2142);
    QDomDocument doc;
    const QDomElement element = saved.router->serialize(doc);
    RouterKit::CBootedRouter opened;
    QString error;
    ASSERT_TRUE(opened.router->deserialize(element, &error)) << error.toStdString();
    EXPECT_EQ(opened.router->getNextConfigRegister(), 0x2142);
}

// The banner's delimiters and line breaks are kept by the saved file, whose text is XML.
TEST(RoundTrip, AMultiLineBannerSurvivesSaveAndOpen)
{
    RouterKit::CBootedRouter saved;
    configure(saved, "banner motd #\rFirst line\rSecond line#\r");
    const std::string banner = saved.router->getBannerMotd();
    // The typed delimiter "#" is not kept: the stored banner is enclosed in \x03 characters, and
    // the return after the opening delimiter becomes its first line break.
    ASSERT_EQ(banner, "\x03\nFirst line\nSecond line\x03");
    QDomDocument doc;
    doc.appendChild(saved.router->serialize(doc));
    // The detour through text is the point of the test. XML 1.0 does not permit the character
    // \x03, and parsing may alter line breaks, so a loss would stay hidden if the element were
    // handed over in memory as in the test above.
    const QString text = doc.toString();
    QDomDocument reread;
    ASSERT_TRUE(reread.setContent(text));
    // The second router is left unbooted, so it starts from the saved state. The test never
    // switches it on itself; it only runs time after deserialize and expects a working console.
    RouterKit::CBootedRouter opened("5453QV", false);
    QString error;
    ASSERT_TRUE(opened.router->deserialize(reread.documentElement(), &error)) << error.toStdString();
    opened.time.runFor(15000);
    EXPECT_EQ(opened.router->getBannerMotd(), banner);
    opened.screen.take();
    opened.type("\r");
    // The banner is shown without its \x03 delimiters, ahead of the first prompt.
    EXPECT_EQ(opened.screen.take(), "\nFirst line\nSecond line\n\nRouter>");
}

// A saved configuration with refused values opens with the rest applied; the lines that do not parse are
// reported, and the lines after a refused "line" fall back to global configuration.
TEST(RoundTrip, RefusedLinesOfASavedConfigurationChangeNothingAndTheRestApplies)
{
    RouterKit::CBootedRouter r;
    r.screen.take();
    const std::uint16_t next = r.router->getNextConfigRegister();
    const CLines failed = CommandSet::CQelCommandSet::applyStartupConfig(r.console(),
        { "config-register 12345", "clock timezone LONGNAME 1", "username u password 7 XYZ",
            "enable password 7 1", "line 3", " password lost", "line vty 16", " login", "!", "hostname R9",
            "line vty 0 4", " password 7 0", " password kept" });
    EXPECT_EQ(failed, (CLines { " password lost", "line vty 16", " login" }));
    EXPECT_EQ(r.router->getHostName(), "R9");
    EXPECT_EQ(r.router->getNextConfigRegister(), next);
    EXPECT_EQ(r.router->getTimeZoneName(), "");
    EXPECT_FALSE(r.router->hasUser("u"));
    EXPECT_EQ(r.router->getEnablePassword(), "");
    // Six lines are the console and vty 0 to 4, so the refused "line" commands created none.
    EXPECT_EQ(r.router->getLineCount(), 6);
    // The refused form 7 password leaves the line mode in place, so the next line still reaches
    // vty 0.
    EXPECT_EQ(dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(0))->getPassword(), "kept");
    // The refused lines are reported on the console as typed lines are.
    EXPECT_EQ(r.screen.take(),
        " password lost\n ^\n% Invalid input detected at '^' marker.\n\t\n"
        "line vty 16\n         ^\n% Invalid input detected at '^' marker.\n\t\n"
        " login\n  ^\n% Invalid input detected at '^' marker.\n\t\n");
}

} // namespace

} // namespace RoundTripCases
