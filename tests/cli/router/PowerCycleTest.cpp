#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PowerCycleCases {
namespace {

// The boot text of a power cycle starts at the left: after a prompt or half a command the console first ends
// that line; a screen that already stands at a line's start gets no blank line. The same holds for the text
// a console keeps while no window shows it.
TEST(PowerCycle, TheBootTextStartsOnALineOfItsOwn)
{
    struct CRow
    {
        const char* typed;
        bool windowOpen;
        const char* before; // the end of the screen just before the boot text
    };
    const std::vector<CRow> rows = {
        { "", true, "Press RETURN to get started!\n\n" },
        { "\r", true, "Router>\n" },
        { "\ren", true, "Router>en\n" },
        { "\r", false, "Router>\n" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + (row.windowOpen ? " with the window" : " without"));
        RouterKit::CBootedRouter r;
        r.type(row.typed);
        if (!row.windowOpen) {
            r.console().setScreenText(r.screen.text());
            r.console().setDisplay(nullptr);
        }
        r.router->setPower(false);
        r.router->setPower(true);
        const std::string text = row.windowOpen ? r.screen.text() : r.console().getScreenText();
        const std::size_t boot = text.rfind("System Bootstrap");
        ASSERT_NE(boot, std::string::npos) << text;
        const std::string before(row.before);
        ASSERT_GE(boot, before.size()) << text;
        EXPECT_EQ(text.substr(boot - before.size(), before.size()), before) << text;
    }
}

} // namespace
} // namespace PowerCycleCases
