/*
 * Types "banner motd" in its one-line and many-line forms and compares the text stored in the
 * router with the line in the running configuration. Whatever delimiter is typed, the stored
 * banner stands between two ETX characters. While a banner is being collected the console takes
 * lines as text, until the delimiter or Ctrl+C gives the mode its own keys back.
 */
#include "cli/router/RunningConfig.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BannerCases {

namespace {

using CLines = std::vector<std::string>;

// Character 3 is what the Ctrl+C key sends and also what encloses a stored banner.
const std::string kEtx = "\x03";

class BannerTest : public ::testing::Test
{
protected:
    BannerTest()
    {
        r.enter("global");
        r.console().showPrompt();
        r.screen.take();
    }

    // Returns the banner line of the configuration, or an empty string when there is none.
    std::string bannerLine()
    {
        const CLines lines = CommandSet::writeRouterRunningConfig(*r.router);
        const auto it = std::find_if(
            lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("banner motd", 0) == 0; });
        return it == lines.end() ? std::string() : *it;
    }

    RouterKit::CBootedRouter r;
};

TEST_F(BannerTest, OneLineBannersAreStoredBetweenTheirDelimiters)
{
    struct CRow
    {
        const char* typed;
        std::string stored;
    };
    // Text behind the closing delimiter is dropped, and so are extra spaces before the opening
    // one. "^C" typed as two characters counts as one delimiter, while "^" before another letter
    // is a delimiter by itself.
    const std::vector<CRow> rows = {
        { "banner motd #Welcome#", kEtx + "Welcome" + kEtx },
        { "banner motd #Welcome# and more", kEtx + "Welcome" + kEtx },
        { "banner motd ^CWelcome^C", kEtx + "Welcome" + kEtx },
        { "banner motd ^Welcome^", kEtx + "Welcome" + kEtx },
        { "banner motd    %Hi there%", kEtx + "Hi there" + kEtx },
        { "banner motd ##", kEtx + kEtx },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        r.type(std::string(row.typed) + "\r");
        EXPECT_EQ(r.screen.take(), std::string(row.typed) + "\nRouter(config)#");
        EXPECT_EQ(r.router->getBannerMotd(), row.stored);
    }
    // The last row stored an empty banner, which is still written; after "no banner motd" the line
    // is gone.
    EXPECT_EQ(bannerLine(), "banner motd " + kEtx + kEtx);
    r.type("banner motd #Welcome#\r");
    EXPECT_EQ(bannerLine(), "banner motd " + kEtx + "Welcome" + kEtx);
    r.type("no banner motd\r");
    EXPECT_EQ(r.router->getBannerMotd(), "");
    EXPECT_EQ(bannerLine(), "");
}

TEST_F(BannerTest, WithoutItsClosingDelimiterTheBannerIsCollectedOverTheFollowingLines)
{
    r.type("banner motd #\r");
    EXPECT_EQ(r.screen.take(), "banner motd #\nEnter TEXT message.  End with the character '#'.\n");
    r.type("Authorised users only\rAll others # ignored\r");
    EXPECT_EQ(r.screen.take(), "Authorised users only\nAll others # ignored\n\nRouter(config)#");
    // Nothing followed the opening "#", so the text begins with a newline. The "#" inside the
    // second line closes the banner, and " ignored" is lost.
    EXPECT_EQ(r.router->getBannerMotd(), kEtx + "\nAuthorised users only\nAll others " + kEtx);
    EXPECT_EQ(r.console().getCurrentModeName(), "global");
    r.type("hostname R1\r");
    EXPECT_EQ(r.screen.take(), "hostname R1\nR1(config)#") << "the mode's own keys again";

    // Text after the opening delimiter opens the banner; a line of only the delimiter closes it.
    r.type("banner motd $Line one\r$\r");
    EXPECT_EQ(r.router->getBannerMotd(), kEtx + "Line one\n" + kEtx);
}

TEST_F(BannerTest, CtrlCDropsTheEntryAndKeepsTheBannerBefore)
{
    r.type("banner motd #Old#\r");
    r.screen.take();
    r.type("banner motd #\rhalf a banner\rmore");
    r.screen.take();
    // Both the finished line and the half-typed one are discarded.
    r.type("\x03");
    EXPECT_EQ(r.screen.take(), "\nRouter(config)#");
    EXPECT_EQ(r.router->getBannerMotd(), kEtx + "Old" + kEtx);
    r.type("end\r");
    EXPECT_EQ(r.screen.take(), "end\n%SYS-5-CONFIG_I: Configured from console by console\nRouter#");
}

} // namespace

} // namespace BannerCases
