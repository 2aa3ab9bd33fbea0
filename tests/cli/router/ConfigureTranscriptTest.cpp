/*
 * Plays one long console session on a Router-CX, checking the echo, output and prompt of every
 * line, and then reads the running configuration that the session produced. The same router is
 * next logged out and in again, saved to XML and loaded into a second router. That router must
 * write the identical configuration and ask for the same password. The steps build on each other,
 * so moving or removing one changes the prompts and the configuration expected later.
 */
#include "cli/engine/Type7.h"
#include "cli/router/RunningConfig.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <algorithm>
#include <string>
#include <vector>

namespace ConfigureTranscriptCases {

namespace {

using CLines = std::vector<std::string>;

// The lines from the first one equal to the head, up to (without) the next "!".
CLines section(const CLines& lines, const std::string& head)
{
    // An unknown head gives an empty result. Only "!" ends a section, so blocks written without
    // one between them come back together, as "line con 0" does with the two vty blocks.
    auto it = std::find(lines.begin(), lines.end(), head);
    CLines found;
    for (; it != lines.end() && *it != "!"; ++it)
        found.push_back(*it);
    return found;
}

bool holds(const CLines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string hidden(const std::string& clear)
{
    std::string text;
    // A failed encoding marks the test as failed but still returns. Comparing with the router's
    // own text works because encoding the same password again gives the same result.
    EXPECT_TRUE(CommandSet::encodeType7Password(clear, text));
    return text;
}

// A student's session at a booted Router-CX console, typed from global configuration on, then the login the
// settings ask for, then the router saved and opened again.
TEST(ConfigureTranscript, AStudentConfiguresTheRouterAndLogsInAgainAfterSaveAndOpen)
{
    RouterKit::CBootedRouter r("Router-CX");
    r.console().setMode("global", false);
    r.console().showPrompt();
    r.screen.take();

    struct CStep
    {
        const char* typed;
        const char* screen;
    };
    const std::vector<CStep> steps = {
        { "hostname R1", "hostname R1\nR1(config)#" },
        { "enable secret class", "enable secret class\nR1(config)#" },
        { "banner motd #Welcome#", "banner motd #Welcome#\nR1(config)#" },
        { "line console 0", "line console 0\nR1(config-line)#" },
        { "login", "login\n% Login disabled on line 0, until 'password' is set\nR1(config-line)#" },
        { "password cx", "password cx\nR1(config-line)#" },
        { "line vty 0 15", "line vty 0 15\nR1(config-line)#" },
        { "password cx", "password cx\nR1(config-line)#" },
        { "login", "login\nR1(config-line)#" },
        { "line 3", "line 3\n%Error: Line 3 is not in async mode\nR1(config)#" },
        { "config-register 12345", "config-register 12345\n%Invalid hex value\nR1(config)#" },
        { "service password-encryption", "service password-encryption\nR1(config)#" },
        { "username bob password secret", "username bob password secret\nR1(config)#" },
        { "ip host srv 10.0.0.1 10.0.0.2", "ip host srv 10.0.0.1 10.0.0.2\nR1(config)#" },
        { "ip host srv 10.0.0.3", "ip host srv 10.0.0.3\nR1(config)#" },
        { "end", "end\n%SYS-5-CONFIG_I: Configured from console by console\nR1#" },
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.typed);
        r.type(std::string(step.typed) + "\r");
        EXPECT_EQ(r.screen.take(), step.screen);
    }

    const CLines text = CommandSet::writeRouterRunningConfig(*r.router);
    EXPECT_TRUE(holds(text, "hostname R1"));
    // Only the start of the line is checked, since the rest is a salted hash. rfind with position
    // 0 matches at the very beginning or not at all.
    const auto secret = std::find_if(
        text.begin(), text.end(), [](const std::string& line) { return line.rfind("enable secret 5 $1$", 0) == 0; });
    EXPECT_NE(secret, text.end());
    EXPECT_TRUE(holds(text, "username bob password 7 " + hidden("secret")));
    EXPECT_EQ(hidden("secret").substr(0, 2), "08");
    // The second "ip host srv" replaced the two addresses of the first. The line is compared
    // whole, including its trailing space.
    EXPECT_TRUE(holds(text, "ip host srv 10.0.0.3 "));
    // The "#" typed around the banner is written as the character with code 3.
    EXPECT_TRUE(holds(text, "banner motd \x03" "Welcome\x03"));
    // The range 0 to 15 typed once is written as two blocks, 0 to 4 and 5 to 15, each with the
    // same password and login.
    EXPECT_EQ(section(text, "line con 0"), (CLines { "line con 0", " password 7 " + hidden("cx"), " login",
                                               "line vty 0 4", " password 7 " + hidden("cx"), " login",
                                               "line vty 5 15", " password 7 " + hidden("cx"), " login" }));

    // Logged out, RETURN shows the banner and asks for the console password.
    r.console().setMode("logout", false);
    r.screen.take();
    r.type("\r");
    EXPECT_EQ(r.screen.take(), "Welcome\n\nUser Access Verification\n\nPassword: ");
    r.type("cx\r");
    // The password is not echoed, so just line breaks and the user prompt appear.
    EXPECT_EQ(r.screen.take(), "\n\nR1>");

    // Saved and opened again: the same configuration, and the console asks for its password again.
    QDomDocument doc;
    const QDomElement element = r.router->serialize(doc);
    RouterKit::CBootedRouter opened("Router-CX", false);
    QString error;
    // Nothing below makes sense on a router that failed to load, so the test stops here and prints
    // the reader's error.
    ASSERT_TRUE(opened.router->deserialize(element, &error)) << error.toStdString();
    // Time runs only after the settings have been read, so the console is ready with them in
    // place.
    opened.time.runFor(15000);
    // The whole text is compared, the salted secret included, so the stored hash itself must
    // survive saving.
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*opened.router), text);
    EXPECT_EQ(opened.router->getHostName(), "R1");
    EXPECT_EQ(opened.router->getLineCount(), 17);
    opened.screen.take();
    opened.type("\r");
    EXPECT_EQ(opened.screen.take(), "Welcome\n\nUser Access Verification\n\nPassword: ");
    opened.type("cx\r");
    EXPECT_EQ(opened.screen.take(), "\n\nR1>");
}

} // namespace

} // namespace ConfigureTranscriptCases
