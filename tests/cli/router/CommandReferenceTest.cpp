#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/TerminalLineDevice.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/support/WiredNetwork.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The command reference of the guide (help/default/commands) is written from the router's and the switch's
// command trees: every mode, every command with its help, its "no" form and the mode it leads to. The test
// fails when the committed pages differ from the trees; CX_WRITE_COMMAND_REFERENCE=1 writes them again
// (scripts/command-reference.sh).
namespace CommandReferenceCases {

namespace {

using CommandSet::CCommand;
using CommandSet::CCommandMode;

std::string escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

bool shown(const CCommand& node)
{
    return !node.isHidden() && !node.getKeyword().empty();
}

// A word the walk types for a token of the tree when it tries a command.
std::string sampleWord(const CCommand& node)
{
    const std::string& word = node.getKeyword();
    if (node.isRange())
        return std::to_string(node.getLow());
    if (word == "A.B.C.D")
        return "10.0.0.1";
    if (word == "H.H.H")
        return "0001.0002.0003";
    if (word == "hh:mm:ss")
        return "10:00:00";
    if (word == "MONTH")
        return "January";
    if (word == "WORD" || word == "LINE")
        return "lab";
    return word;
}

// What stands between a word and the number after it, `above` being the node above the word: a joinable
// node's children take their number directly ("FastEthernet0"), a slotted node's number is followed by "/", a
// dotted node's by ".".
const char* gapBefore(const CCommand& node, const CCommand* above)
{
    if (!node.isRange() || !above)
        return " ";
    if (above->isJoinable())
        return "";
    if (above->isSlotted())
        return "/";
    return above->isDotted() ? "." : " ";
}

// The shallowest complete form below `start` as it is typed (see gapBefore), `text` being what leads there
// and `above` the node above `start`. Empty when there is none.
std::string shortestForm(const CCommand& start, const CCommand* above, const std::string& text, int firstPort = 0)
{
    struct CStep {
        const CCommand* node;
        const CCommand* above;
        std::string text;
    };
    std::vector<CStep> level { { &start, above, text } };
    for (int depth = 0; depth < 8 && !level.empty(); ++depth) {
        std::vector<CStep> next;
        for (const CStep& step : level) {
            if (step.node->hasHandler())
                return step.text;
            for (const CCommand* child : step.node->getChildren()) {
                if (!child || child->isHelpOnly() || child->getKeyword() == "<cr>")
                    continue;
                const char* gap = gapBefore(*child, step.above);
                // Routers count ports from 0 ("FastEthernet0/0"), switches from 1 ("FastEthernet0/1").
                const std::string word
                    = *gap == '/' ? std::to_string(std::max(child->getLow(), firstPort)) : sampleWord(*child);
                next.push_back({ child, step.node, step.text + gap + word });
            }
        }
        level = std::move(next);
    }
    return {};
}

// Words listed below a command: deeper forms are the ones "?" shows on the way.
constexpr int kFormDepth = 4;

// Every complete form below the node, one line each ("ip address A.B.C.D A.B.C.D"), with the help of its
// last word, numbers joined as they are typed ("FastEthernet<0-9>/<0-24>"); `above` is the node above the
// node's parent. Nodes reached again on the same path are not entered twice.
void listForms(const CCommand& node, const CCommand* parent, const CCommand* above, const std::string& prefix,
    std::set<const CCommand*>& path, std::vector<std::pair<std::string, std::string>>& out, int depth)
{
    const std::string here = prefix.empty() ? node.getKeyword() : prefix + gapBefore(node, above) + node.getKeyword();
    if (node.hasHandler() && depth > 0)
        out.push_back({ here, node.getHelp() });
    if (depth >= kFormDepth || !path.insert(&node).second)
        return;
    for (const CCommand* child : node.getChildren())
        if (child && shown(*child) && child->getKeyword() != "<cr>")
            listForms(*child, &node, parent, here, path, out, depth + 1);
    path.erase(&node);
}

// What typing a command in a mode does to the line: the mode it lands in. Each mode is entered as a user
// enters it, by the commands that first led there from the user prompt, so that its commands act on what
// they configure (an interface mode's commands on its interface); a mode no command was seen to lead to is
// set directly, and then only its leaving commands are judged. The device is made again after a command that
// starts a dialogue or a job, so that the next one starts clean.
class CModeProbe
{
public:
    CModeProbe(std::function<Device::CDevice*(Test::CWiredNetwork&)> make, std::string preparation)
        : m_make(std::move(make))
        , m_preparation(std::move(preparation))
    {
        renew();
        m_entries["user"] = {};
    }

    std::string landing(const std::string& mode, const std::string& text)
    {
        if (!m_line)
            return {};
        const auto entry = m_entries.find(mode);
        const bool entered = entry != m_entries.end();
        // What earlier commands set (an enable secret) may bar the way: a fresh device then.
        for (int attempt = 0; attempt < 2 && m_line; ++attempt) {
            m_line->setMode(entered ? "user" : mode, true);
            if (entered)
                for (const std::string& step : entry->second)
                    CliTest::type(*m_line, step + "\r");
            if (m_line->getCurrentModeName() == mode)
                break;
            renew();
        }
        if (!m_line || m_line->getCurrentModeName() != mode)
            return {};
        m_line->discardOutput();
        CliTest::type(*m_line, text + "\r");
        std::string landed = m_line->getCurrentModeName();
        CCommandMode* now = m_line->getCurrentMode();
        const bool quiet = now && m_line->getKeyListener() == now->getKeyListener() && !m_line->getJob();
        if (!quiet) {
            renew();
            return {};
        }
        if (landed == mode)
            return {};
        static const std::set<std::string> leaving { "exit", "end", "disable", "logout", "quit" };
        if (!entered && !leaving.count(text))
            return {};
        if (entered && !m_entries.count(landed)) {
            std::vector<std::string> steps = entry->second;
            steps.push_back(text);
            m_entries[landed] = std::move(steps);
        }
        return landed;
    }

    // The command set of the device the probe types on.
    const CommandSet::CCommandSet* commandSet() const { return m_set; }

private:
    void renew()
    {
        // One network at a time: each installs itself as the current one and puts back the one before.
        m_line = nullptr;
        m_network.reset();
        m_network = std::make_unique<Test::CWiredNetwork>();
        Device::CDevice* device = m_make(*m_network);
        if (!device || !m_network->settle(device))
            return;
        auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
        m_set = lines ? lines->getCurrentCommandSet() : nullptr;
        m_line = lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
        if (!m_line)
            return;
        m_line->setDisplay(&m_screen);
        // An interface that is up lets the routing processes start ("router ospf").
        m_line->setMode("user", true);
        CliTest::type(*m_line, m_preparation);
        m_screen.take();
    }

    std::function<Device::CDevice*(Test::CWiredNetwork&)> m_make;
    std::string m_preparation;
    std::unique_ptr<Test::CWiredNetwork> m_network;
    CliTest::CScreen m_screen;
    CommandSet::CConsoleLine* m_line = nullptr;
    const CommandSet::CCommandSet* m_set = nullptr;
    std::map<std::string, std::vector<std::string>> m_entries;
};

// The modes a command leads to: its shortest form's first ("configure" asks a question and stays), then
// each of its next words' forms' in the tree's order ("configure terminal"; each kind of "interface").
std::vector<std::string> landings(CModeProbe& probe, const std::string& mode, const CCommand& command)
{
    std::vector<std::string> found;
    // Undoing leads nowhere, and would take away what the probe prepared.
    if (command.getKeyword() == "no" || command.getKeyword() == "default")
        return found;
    const auto add = [&found](const std::string& landed) {
        if (!landed.empty() && std::find(found.begin(), found.end(), landed) == found.end())
            found.push_back(landed);
    };
    const std::string form = shortestForm(command, nullptr, sampleWord(command));
    if (!form.empty())
        add(probe.landing(mode, form));
    const auto tried = [](const CCommand* node) {
        return node && shown(*node) && !node->isHelpOnly() && node->getKeyword() != "<cr>";
    };
    for (const CCommand* child : command.getChildren()) {
        if (!tried(child))
            continue;
        const std::string words = command.getKeyword() + " " + sampleWord(*child);
        const std::string deeper = shortestForm(*child, &command, words);
        if (!deeper.empty())
            add(probe.landing(mode, deeper));
        const std::string fromOne = shortestForm(*child, &command, words, 1);
        if (!fromOne.empty() && fromOne != deeper)
            add(probe.landing(mode, fromOne));
        // "ip dhcp pool NAME": the mode may stand one word further down.
        if (child->isRange())
            continue;
        for (const CCommand* grandchild : child->getChildren()) {
            if (!tried(grandchild) || grandchild->isRange())
                continue;
            const std::string further
                = shortestForm(*grandchild, child, words + " " + sampleWord(*grandchild));
            if (!further.empty() && further != deeper)
                add(probe.landing(mode, further));
        }
    }
    return found;
}

struct CReferenceDevice {
    const char* file;
    const char* title;
    const char* hostName;
    int type;
    const char* model;
    const char* preparation;
};

std::string promptOf(const CCommandMode& mode, const std::string& host)
{
    std::string prompt = mode.getPrompt();
    if (prompt.empty())
        return "(logged out: \"Press RETURN to get started.\")";
    const auto at = prompt.find("[[NAME]]");
    if (at != std::string::npos)
        prompt.replace(at, 8, host);
    return prompt;
}

// The page of one device's command set.
std::string referencePage(const CReferenceDevice& kind)
{
    Test::startWiredEngine();
    CModeProbe probe([&kind](Test::CWiredNetwork& network) { return network.add(kind.type, kind.model, kind.hostName); },
        kind.preparation);
    if (!probe.commandSet())
        return {};
    const CommandSet::CCommandSet& set = *probe.commandSet();
    std::map<std::string, const CCommandMode*> modes;
    for (const CCommandMode* mode : set.getModes())
        modes.emplace(mode->getName(), mode);
    const auto modeLink = [&](const std::string& name) {
        const auto found = modes.find(name);
        if (found == modes.end())
            return escaped(name);
        return "<a href=\"#" + escaped(name) + "\"><code>" + escaped(promptOf(*found->second, kind.hostName))
            + "</code> (" + escaped(name) + ")</a>";
    };

    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << kind.title
         << "</title>\n<link rel=\"stylesheet\" href=\"../help.css\">\n</head>\n<body>\n<h1>" << kind.title
         << "</h1>\n<p>Written from the command trees of the " << escaped(set.getName())
         << " image. Each mode lists its commands with the help that \"?\" shows, whether the command has a "
            "\"no\" form, and the mode it leads to. Below each command are its complete forms. A configuration "
            "mode also takes the commands of the mode above it (<code>end</code>, <code>interface</code>, "
            "<code>router</code> in an interface mode), and leaves for that mode when one is typed.</p>\n"
            "<p><a href=\"index.htm\">Command reference</a> &middot; <a href=\"../index.htm\">Contents</a></p>\n";
    page << "<h2>Modes</h2>\n<ul>\n";
    for (const CCommandMode* mode : set.getModes())
        page << "<li>" << modeLink(mode->getName()) << "</li>\n";
    page << "</ul>\n";
    for (const CCommandMode* mode : set.getModes()) {
        page << "<h2 id=\"" << escaped(mode->getName()) << "\">" << escaped(promptOf(*mode, kind.hostName)) << " ("
             << escaped(mode->getName()) << ")</h2>\n";
        if (!mode->getHelpHeader().empty())
            page << "<p>" << escaped(mode->getHelpHeader()) << "</p>\n";
        const CCommand* no = mode->findChild("no");
        page << "<table class=\"commands\">\n<tr><th>Command</th><th>Help</th><th>\"no\" form</th><th>Leads to</th></tr>\n";
        for (const CCommand* command : mode->getChildren()) {
            if (!command || !shown(*command) || command->getKeyword() == "<cr>")
                continue;
            const bool hasNo = no && no != command && no->findChild(command->getKeyword());
            std::string leads;
            for (const std::string& landed : landings(probe, mode->getName(), *command))
                leads += (leads.empty() ? "" : "<br>") + modeLink(landed);
            page << "<tr><td><code>" << escaped(command->getKeyword()) << "</code></td><td>"
                 << escaped(command->getHelp()) << "</td><td>"
                 << (hasNo ? "no " + escaped(command->getKeyword()) : std::string()) << "</td><td>"
                 << leads << "</td></tr>\n";
            // "no" and "default" take the mode's own commands: their forms are the commands' rows.
            std::vector<std::pair<std::string, std::string>> forms;
            std::set<const CCommand*> path;
            if (command->getKeyword() != "no" && command->getKeyword() != "default")
                listForms(*command, nullptr, nullptr, std::string(), path, forms, 0);
            std::set<std::string> listed;
            forms.erase(std::remove_if(forms.begin(), forms.end(),
                            [&listed](const auto& form) { return !listed.insert(form.first).second; }),
                forms.end());
            if (forms.size() > 1 || (forms.size() == 1 && forms[0].first != command->getKeyword())) {
                page << "<tr class=\"forms\"><td colspan=\"4\"><ul>\n";
                for (const auto& [text, help] : forms)
                    page << "<li><code>" << escaped(text) << "</code> &mdash; " << escaped(help) << "</li>\n";
                page << "</ul></td></tr>\n";
            }
        }
        page << "</table>\n";
    }
    page << "</body>\n</html>\n";
    return page.str();
}

const CReferenceDevice kDevices[] = {
    { "router.htm", "Router commands", "Router", Device::eRouter, "Router-CX",
        "enable\rconfigure terminal\rinterface Loopback0\rip address 10.9.9.9 255.255.255.255\rend\r" },
    { "switch.htm", "Switch commands", "Switch", Device::eSwitch, "Switch-CX", "" },
};

std::string indexPage()
{
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Command reference</title>\n"
            "<link rel=\"stylesheet\" href=\"../help.css\">\n</head>\n<body>\n<h1>Command reference</h1>\n"
            "<p>Every command of the router's and the switch's command line, mode by mode, as the program knows "
            "it. See <a href=\"../cli.htm\">The command line</a> for how to type them.</p>\n<ul>\n";
    for (const CReferenceDevice& kind : kDevices)
        page << "<li><a href=\"" << kind.file << "\">" << kind.title << "</a></li>\n";
    page << "</ul>\n<p><a href=\"../index.htm\">Contents</a></p>\n</body>\n</html>\n";
    return page.str();
}

std::string committed(const std::string& file)
{
    QFile page(QStringLiteral(CX_HELP_DIR "/commands/") + QString::fromStdString(file));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return page.readAll().toStdString();
}

void write(const std::string& file, const std::string& text)
{
    QFile page(QStringLiteral(CX_HELP_DIR "/commands/") + QString::fromStdString(file));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write(text.data(), static_cast<qint64>(text.size()));
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace

// Every mode and command of the trees is in the committed reference, as the trees give it today.
TEST(CommandReference, TheCommittedPagesHoldEveryCommandOfTheRouterAndSwitchTrees)
{
    const bool rewrite = qEnvironmentVariableIsSet("CX_WRITE_COMMAND_REFERENCE");
    std::vector<std::pair<std::string, std::string>> pages { { "index.htm", indexPage() } };
    for (const CReferenceDevice& kind : kDevices) {
        pages.push_back({ kind.file, referencePage(kind) });
        ASSERT_NE(pages.back().second.find("<h2 id=\"global\">"), std::string::npos) << kind.file;
    }
    for (const auto& [file, text] : pages) {
        SCOPED_TRACE(file);
        if (rewrite) {
            write(file, text);
            continue;
        }
        const std::string old = committed(file);
        if (old == text)
            continue;
        const std::vector<std::string> have = lines(old);
        const std::set<std::string> present(have.begin(), have.end());
        int missing = 0;
        for (const std::string& line : lines(text)) {
            if (!present.count(line) && ++missing <= 20)
                ADD_FAILURE() << "missing from help/default/commands/" << file << ": " << line;
        }
        ADD_FAILURE() << file << " differs from the command trees (" << missing
                      << " lines missing); run scripts/command-reference.sh";
    }
}

// The probe finds where the commands a student types first lead: each row names its modes.
TEST(CommandReference, TheReferenceNamesTheModesTheEntryCommandsLeadTo)
{
    const struct {
        const char* file;
        const char* mode;
        const char* command;
        const char* leadsTo;
    } rows[] = {
        { "router.htm", "user", "enable", "<a href=\"#enable\"><code>Router#</code> (enable)</a>" },
        { "router.htm", "enable", "configure", "href=\"#global\"" },
        { "router.htm", "enable", "disable", "href=\"#user\"" },
        { "router.htm", "global", "interface", "href=\"#intF\"" },
        { "router.htm", "global", "router", "href=\"#routerOspf\"" },
        { "router.htm", "global", "router", "href=\"#routerRip\"" },
        { "router.htm", "global", "line", "href=\"#lineCon\"" },
        { "router.htm", "global", "ip", "href=\"#dhcp\"" },
        { "router.htm", "global", "end", "href=\"#enable\"" },
        { "router.htm", "routerRip", "exit", "href=\"#global\"" },
        { "switch.htm", "global", "interface", "href=\"#intF\"" },
        { "switch.htm", "global", "vlan", "href=\"#vlan\"" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + row.mode + " " + row.command);
        const std::string page = committed(row.file);
        const auto section = page.find("<h2 id=\"" + std::string(row.mode) + "\">");
        ASSERT_NE(section, std::string::npos);
        const auto start = page.find("<tr><td><code>" + std::string(row.command) + "</code></td>", section);
        ASSERT_NE(start, std::string::npos);
        ASSERT_LT(start, page.find("</table>", section));
        const std::string line = page.substr(start, page.find('\n', start) - start);
        EXPECT_NE(line.find(row.leadsTo), std::string::npos) << line;
    }
}

} // namespace CommandReferenceCases
