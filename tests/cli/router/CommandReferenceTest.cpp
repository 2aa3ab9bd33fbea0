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
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The command reference of the guide (help/default/commands) is written from the router's and the switch's
// command trees: every mode, every command with its help, its "no" form and the mode it leads to, and under a
// few modes what the console answers to a command a student may try (OSPF's other areas). The test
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

// The interface types a number joins without a blank ("FastEthernet0/0", "Loopback0"): the words the
// configuration mode's "interface" takes.
using CTypes = std::set<std::string>;

// What stands between a word and the number after it, `parent` being the word's node and `above` the node
// above it: a joinable node's interface types take their number directly ("FastEthernet0"), a slotted node's
// number is followed by "/", a dotted node's by "."; any other word is followed by a blank ("ospf 1").
const char* gapBefore(const CCommand& node, const CCommand* parent, const CCommand* above, const CTypes& types)
{
    if (!node.isRange() || !parent || !above)
        return " ";
    if (above->isJoinable())
        return types.count(parent->getKeyword()) ? "" : " ";
    if (above->isSlotted())
        return "/";
    return above->isDotted() ? "." : " ";
}

// The sub-interface number a dotted port number may leave out ("FastEthernet0/0" runs as "FastEthernet0/0.0").
const char kSubInterface[] = "<0-4294967295>";

// Whether the words up to the node run: its own handler, or a port number whose sub-interface may be left out.
bool complete(const CCommand& node, const CCommand* parent)
{
    if (node.hasHandler())
        return true;
    const CCommand* sub = parent && parent->isDotted() ? node.findChild(kSubInterface) : nullptr;
    return sub && sub->hasHandler();
}

// The shallowest complete form below `start` as it is typed (see gapBefore), `text` being what leads there
// and `above` the node above `start`. Empty when there is none.
std::string shortestForm(const CCommand& start, const CCommand* above, const std::string& text, const CTypes& types,
    int firstPort = 0)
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
            if (complete(*step.node, step.above))
                return step.text;
            for (const CCommand* child : step.node->getChildren()) {
                if (!child || child->isHelpOnly() || child->getKeyword() == "<cr>")
                    continue;
                const char* gap = gapBefore(*child, step.node, step.above, types);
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

// Words listed below a command: deeper forms are the ones "?" shows on the way. An interface name with its
// numbers is one word.
constexpr int kFormWords = 4;

// Every complete form below the node, one line each ("ip address A.B.C.D A.B.C.D"), with the help of its
// last word, numbers joined as they are typed ("FastEthernet<0-9>/<0-24>"); `above` is the node above the
// node's parent. Nodes reached again on the same path are not entered twice.
void listForms(const CCommand& node, const CCommand* parent, const CCommand* above, const std::string& prefix,
    std::set<const CCommand*>& path, std::vector<std::pair<std::string, std::string>>& out, int words,
    const CTypes& types)
{
    const char* gap = prefix.empty() ? "" : gapBefore(node, parent, above, types);
    const int spoken = words + (*gap == ' ' ? 1 : 0);
    const std::string here = prefix + gap + node.getKeyword();
    if (complete(node, parent) && !prefix.empty())
        out.push_back({ here, node.getHelp() });
    if (spoken >= kFormWords || !path.insert(&node).second)
        return;
    for (const CCommand* child : node.getChildren())
        if (child && shown(*child) && child->getKeyword() != "<cr>")
            listForms(*child, &node, parent, here, path, out, spoken, types);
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
        const auto entry = m_entries.find(mode);
        const bool entered = entry != m_entries.end();
        if (!enter(mode))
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

    // What the console answers the command typed in the mode: the lines between its echo and the next prompt.
    std::string answer(const std::string& mode, const std::string& text)
    {
        if (!enter(mode))
            return {};
        m_screen.take();
        CliTest::type(*m_line, text + "\r");
        std::vector<std::string> shown;
        std::istringstream out(m_screen.take());
        for (std::string line; std::getline(out, line);)
            shown.push_back(line);
        std::string said;
        for (std::size_t i = 1; i + 1 < shown.size(); ++i)
            said += (said.empty() ? "" : "\n") + shown[i];
        return said;
    }

    // The command set of the device the probe types on.
    const CommandSet::CCommandSet* commandSet() const { return m_set; }
    // The commands that first led from the user prompt to the mode; null for a mode not reached.
    const std::vector<std::string>* entry(const std::string& mode) const
    {
        const auto found = m_entries.find(mode);
        return found == m_entries.end() ? nullptr : &found->second;
    }

private:
    // Puts the line in the mode, by the commands that first led there when there are some.
    bool enter(const std::string& mode)
    {
        if (!m_line)
            return false;
        const auto entry = m_entries.find(mode);
        const bool entered = entry != m_entries.end();
        // What earlier commands set (an enable secret) may bar the way: a fresh device then.
        for (int attempt = 0; attempt < 2 && m_line; ++attempt) {
            m_line->setMode(entered ? "user" : mode, true);
            if (entered)
                for (const std::string& step : entry->second)
                    CliTest::type(*m_line, step + "\r");
            if (m_line->getCurrentModeName() == mode)
                return true;
            renew();
        }
        return false;
    }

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
std::vector<std::string> landings(
    CModeProbe& probe, const std::string& mode, const CCommand& command, const CTypes& types)
{
    std::vector<std::string> found;
    // Undoing leads nowhere, and would take away what the probe prepared.
    if (command.getKeyword() == "no" || command.getKeyword() == "default")
        return found;
    const auto add = [&found](const std::string& landed) {
        if (!landed.empty() && std::find(found.begin(), found.end(), landed) == found.end())
            found.push_back(landed);
    };
    const std::string form = shortestForm(command, nullptr, sampleWord(command), types);
    if (!form.empty())
        add(probe.landing(mode, form));
    const auto tried = [](const CCommand* node) {
        return node && shown(*node) && !node->isHelpOnly() && node->getKeyword() != "<cr>";
    };
    for (const CCommand* child : command.getChildren()) {
        if (!tried(child))
            continue;
        const std::string words = command.getKeyword() + " " + sampleWord(*child);
        const std::string deeper = shortestForm(*child, &command, words, types);
        if (!deeper.empty())
            add(probe.landing(mode, deeper));
        const std::string fromOne = shortestForm(*child, &command, words, types, 1);
        if (!fromOne.empty() && fromOne != deeper)
            add(probe.landing(mode, fromOne));
        // "ip dhcp pool NAME": the mode may stand one word further down.
        if (child->isRange())
            continue;
        for (const CCommand* grandchild : child->getChildren()) {
            if (!tried(grandchild) || grandchild->isRange())
                continue;
            const std::string further
                = shortestForm(*grandchild, child, words + " " + sampleWord(*grandchild), types);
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
    // The commands that lead to the modes of ports the model does not have.
    std::map<std::string, std::string> otherPorts;
    // Sentences under a mode's heading that quote what the console answers: `lead`, then each command with its
    // answer, then `tail`.
    struct CNote {
        const char* mode;
        const char* lead;
        std::vector<std::string> commands;
        const char* tail;
    };
    std::vector<CNote> notes;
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

// The interface types of a command set: the words its configuration mode's "interface" takes.
CTypes interfaceTypes(const CommandSet::CCommandSet& set)
{
    CTypes types;
    for (const CCommandMode* mode : set.getModes())
        if (const CCommand* interface = mode->getName() == "global" ? mode->findChild("interface") : nullptr)
            for (const CCommand* child : interface->getChildren())
                if (child && !child->isRange() && shown(*child))
                    types.insert(child->getKeyword());
    return types;
}

// How the page names each mode: by the prompt a student sees, told apart by the command that leads there
// where several modes share a prompt ("Router(config-if)#" after "interface FastEthernet0/0").
class CModeNames
{
public:
    CModeNames(const CommandSet::CCommandSet& set, const CModeProbe& probe, const CReferenceDevice& kind)
    {
        const std::string host = kind.hostName;
        std::map<std::string, int> shared;
        for (const CCommandMode* mode : set.getModes())
            ++shared[promptOf(*mode, host)];
        std::set<std::string> ids;
        for (const CCommandMode* mode : set.getModes()) {
            CName& name = m_names[mode->getName()];
            name.prompt = promptOf(*mode, host);
            if (const std::vector<std::string>* steps = probe.entry(mode->getName()); steps && !steps->empty()) {
                name.by = steps->back();
                std::vector<std::string> before(steps->begin(), steps->end() - 1);
                for (const CCommandMode* other : set.getModes())
                    if (const std::vector<std::string>* earlier = probe.entry(other->getName()); earlier && *earlier == before)
                        name.from = other->getName();
            } else if (const auto other = kind.otherPorts.find(mode->getName()); other != kind.otherPorts.end()) {
                name.by = other->second;
                name.from = "global";
                name.otherModel = true;
            }
            name.shared = shared[name.prompt] > 1;
            name.id = slug(mode->getPrompt(), name.shared ? name.by : std::string());
            for (int again = 2; !ids.insert(name.id).second; ++again)
                name.id = slug(mode->getPrompt(), name.by) + "-" + std::to_string(again);
        }
    }

    // The anchor of the mode's section.
    std::string id(const std::string& mode) const { return m_names.at(mode).id; }

    // The prompt, with the command that leads there when the prompt is shared.
    std::string label(const std::string& mode) const
    {
        const CName& name = m_names.at(mode);
        std::string text = "<code>" + escaped(name.prompt) + "</code>";
        if (name.shared && !name.by.empty())
            text += " after <code>" + escaped(name.by) + "</code>";
        return text;
    }

    std::string link(const std::string& mode) const
    {
        const auto found = m_names.find(mode);
        if (found == m_names.end())
            return {};
        return "<a href=\"#" + escaped(found->second.id) + "\">" + label(mode) + "</a>";
    }

    // Where the mode is reached from, and by what.
    std::string reached(const std::string& mode) const
    {
        const CName& name = m_names.at(mode);
        if (name.by.empty())
            return mode == "user" ? "The console starts here: press Return at \"Press RETURN to get started!\" after a "
                                    "boot, or at \"Press RETURN to get started.\" after logging out."
                                  : std::string();
        if (name.from.empty())
            return "Reached by <code>" + escaped(name.by) + "</code>.";
        return "Reached from " + link(name.from) + " by typing <code>" + escaped(name.by) + "</code>"
            + (name.otherModel ? ", on a model that has that port." : ".");
    }

private:
    struct CName {
        std::string prompt;
        std::string by;
        std::string from;
        std::string id;
        bool shared = false;
        bool otherModel = false;
    };

    // "[[NAME]](config-if)#" after "interface FastEthernet0/0" gives "config-if-fastethernet".
    static std::string slug(const std::string& prompt, const std::string& by)
    {
        std::string base;
        const auto open = prompt.find('(');
        const auto close = prompt.find(')');
        if (prompt.empty())
            base = "logged-out";
        else if (open != std::string::npos && close != std::string::npos && close > open)
            base = prompt.substr(open + 1, close - open - 1);
        else
            base = prompt.back() == '>' ? "user-exec" : "privileged-exec";
        std::string word;
        const auto blank = by.find(' ');
        for (const char c : blank == std::string::npos ? std::string() : by.substr(blank + 1)) {
            if (std::isalpha(static_cast<unsigned char>(c)))
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            else if (!word.empty())
                break;
        }
        return word.empty() ? base : base + "-" + word;
    }

    std::map<std::string, CName> m_names;
};

// One command's row of a mode's table, and the forms listed below it.
struct CRow {
    const CCommand* command;
    bool hasNo;
    std::vector<std::string> leads;
    std::vector<std::pair<std::string, std::string>> forms;
};

// The page of one device's command set.
std::string referencePage(const CReferenceDevice& kind)
{
    Test::startWiredEngine();
    CModeProbe probe([&kind](Test::CWiredNetwork& network) { return network.add(kind.type, kind.model, kind.hostName); },
        kind.preparation);
    if (!probe.commandSet())
        return {};
    const CommandSet::CCommandSet& set = *probe.commandSet();
    const CTypes types = interfaceTypes(set);

    // The rows first: trying the commands finds the ways into the modes the headings name.
    std::vector<std::vector<CRow>> tables;
    for (const CCommandMode* mode : set.getModes()) {
        std::vector<CRow>& rows = tables.emplace_back();
        const CCommand* no = mode->findChild("no");
        for (const CCommand* command : mode->getChildren()) {
            if (!command || !shown(*command) || command->getKeyword() == "<cr>")
                continue;
            CRow& row = rows.emplace_back();
            row.command = command;
            row.hasNo = no && no != command && no->findChild(command->getKeyword());
            row.leads = landings(probe, mode->getName(), *command, types);
            // "no" and "default" take the mode's own commands: their forms are the commands' rows.
            std::set<const CCommand*> path;
            if (command->getKeyword() != "no" && command->getKeyword() != "default")
                listForms(*command, nullptr, nullptr, std::string(), path, row.forms, 0, types);
            std::set<std::string> listed;
            row.forms.erase(std::remove_if(row.forms.begin(), row.forms.end(),
                                [&listed](const auto& form) { return !listed.insert(form.first).second; }),
                row.forms.end());
        }
    }
    const CModeNames names(set, probe, kind);

    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << kind.title
         << "</title>\n<link rel=\"stylesheet\" href=\"../help.css\">\n</head>\n<body>\n<h1>" << kind.title
         << "</h1>\n<p>Written from the command trees of the " << escaped(set.getName())
         << " image. Each mode is named by the prompt the console shows in it, and lists its commands with the "
            "help that \"?\" shows, whether the command has a \"no\" form, and the prompt it leads to. Below each "
            "command are its complete forms; an interface name takes its numbers without a blank "
            "(<code>FastEthernet0/0</code>). A configuration mode also takes the commands of the mode above it "
            "(<code>end</code>, <code>interface</code>, <code>router</code> at <code>"
         << escaped(kind.hostName)
         << "(config-if)#</code>), and leaves for that mode when one is typed.</p>\n"
            "<p><a href=\"index.htm\">Command reference</a> &middot; <a href=\"../index.htm\">Contents</a></p>\n";
    page << "<h2>Modes</h2>\n<ul>\n";
    for (const CCommandMode* mode : set.getModes())
        page << "<li>" << names.link(mode->getName()) << "</li>\n";
    page << "</ul>\n";
    for (std::size_t index = 0; index < set.getModes().size(); ++index) {
        const CCommandMode* mode = set.getModes()[index];
        page << "<h2 id=\"" << escaped(names.id(mode->getName())) << "\">" << names.label(mode->getName())
             << "</h2>\n";
        if (const std::string reached = names.reached(mode->getName()); !reached.empty())
            page << "<p>" << reached << "</p>\n";
        if (!mode->getHelpHeader().empty())
            page << "<p>" << escaped(mode->getHelpHeader()) << "</p>\n";
        for (const CReferenceDevice::CNote& note : kind.notes) {
            if (note.mode != mode->getName())
                continue;
            page << "<p>" << note.lead;
            for (std::size_t i = 0; i < note.commands.size(); ++i)
                page << (i ? ", " : "") << "<code>" << escaped(note.commands[i]) << "</code> answers \""
                     << escaped(probe.answer(mode->getName(), note.commands[i])) << "\"";
            page << note.tail << "</p>\n";
        }
        // The logged-out screen takes no commands: only Return.
        if (tables[index].empty()) {
            page << "<p>No commands: press Return.</p>\n";
            continue;
        }
        page << "<table class=\"commands\">\n<tr><th>Command</th><th>Help</th><th>\"no\" form</th><th>Leads to</th></tr>\n";
        for (const CRow& row : tables[index]) {
            const std::string& keyword = row.command->getKeyword();
            std::string leads;
            for (const std::string& landed : row.leads)
                leads += (leads.empty() ? "" : "<br>") + names.link(landed);
            page << "<tr><td><code>" << escaped(keyword) << "</code></td><td>" << escaped(row.command->getHelp())
                 << "</td><td>" << (row.hasNo ? "no " + escaped(keyword) : std::string()) << "</td><td>" << leads
                 << "</td></tr>\n";
            if (row.forms.size() > 1 || (row.forms.size() == 1 && row.forms[0].first != keyword)) {
                page << "<tr class=\"forms\"><td colspan=\"4\"><ul>\n";
                for (const auto& [text, help] : row.forms)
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
        "enable\rconfigure terminal\rinterface Loopback0\rip address 10.9.9.9 255.255.255.255\rend\r",
        { { "intE", "interface Ethernet0/0" }, { "intG", "interface GigabitEthernet0/0" },
            { "intS", "interface Serial0/0" }, { "subIntE", "interface Ethernet0/0.1" },
            { "subIntF", "interface FastEthernet0/0.1" }, { "subIntG", "interface GigabitEthernet0/0.1" },
            { "subIntS", "interface Serial0/0.1" } },
        { { "routerOspf", "OSPF takes only area 0: ",
            { "network 10.0.0.0 0.255.255.255 area 1", "area 1 authentication" }, ", and nothing is kept." } } },
    { "switch.htm", "Switch commands", "Switch", Device::eSwitch, "Switch-CX", "",
        { { "intE", "interface Ethernet0/1" }, { "intG", "interface GigabitEthernet0/1" } }, {} },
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

// The page's markup taken away: the text a student reads, its entities written out.
std::string visibleText(const std::string& html)
{
    std::string text;
    for (std::size_t at = 0; at < html.size(); ++at) {
        if (html[at] == '<') {
            const auto close = html.find('>', at);
            if (close == std::string::npos)
                break;
            at = close;
            continue;
        }
        text += html[at];
    }
    static const std::pair<const char*, const char*> kEntities[]
        = { { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&#39;", "'" }, { "&amp;", "&" } };
    for (const auto& [entity, character] : kEntities)
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), character);
    return text;
}

// The texts of the page's elements that `open` starts and `close` ends.
std::vector<std::string> elements(const std::string& page, const std::string& open, const std::string& close)
{
    std::vector<std::string> found;
    for (auto at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const auto start = at + open.size();
        const auto end = page.find(close, start);
        if (end == std::string::npos)
            break;
        found.push_back(visibleText(page.substr(start, end - start)));
    }
    return found;
}

// Whether the command walks the tree from the mode as the console takes it: each word, split at its blanks,
// is a child of the word before (a keyword, a range or value it takes), and an interface type takes its
// numbers joined by "/" and "." where the tree allows them.
bool walks(const CCommand& mode, const std::string& command, const CTypes& types)
{
    const auto takes = [](const CCommand& node, const std::string& word) -> const CCommand* {
        if (const CCommand* exact = node.findChild(word))
            return exact;
        for (const CCommand* child : node.getChildren())
            if (child && child->isRange() && child->acceptsNumber(word, nullptr))
                return child;
        // A value stands for its token ("lab" for WORD, "10.0.0.1" for A.B.C.D).
        for (const CCommand* child : node.getChildren())
            if (child && !child->isRange() && !child->getKeyword().empty()
                && child->getKeyword().find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos
                && child->getKeyword() != "<cr>")
                return child;
        return nullptr;
    };
    // Blanks inside a range ("<-23 - 23>") belong to it.
    std::vector<std::string> words(1);
    int depth = 0;
    for (const char c : command) {
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        if (c == ' ' && depth == 0)
            words.emplace_back();
        else
            words.back() += c;
    }
    const CCommand* node = &mode;
    for (const std::string& word : words) {
        if (const CCommand* next = takes(*node, word); next && (next->isRange() || next->getKeyword() == word
                                                                  || !types.count(next->getKeyword()))) {
            node = next;
            continue;
        }
        // "FastEthernet<0-9>/<0-24>", "Loopback0": the type, then its numbers.
        const auto digits = word.find_first_of("<0123456789");
        if (digits == std::string::npos || digits == 0 || !types.count(word.substr(0, digits)))
            return false;
        const CCommand* above = node;
        node = node->findChild(word.substr(0, digits));
        if (!node)
            return false;
        std::string rest = word.substr(digits);
        char gap = 0;
        while (!rest.empty()) {
            const auto cut = rest.find_first_of("/.");
            const std::string part = rest.substr(0, cut);
            if (gap == '/' && !above->isSlotted())
                return false;
            if (gap == '.' && !above->isDotted())
                return false;
            const CCommand* next = takes(*node, part);
            if (!next || !next->isRange())
                return false;
            above = node;
            node = next;
            gap = cut == std::string::npos ? 0 : rest[cut];
            rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
            if (gap && rest.empty())
                return false;
        }
    }
    return node != &mode;
}

// Every keyword of the trees.
void keywordsBelow(const CCommand& node, std::set<const CCommand*>& seen, std::set<std::string>& out)
{
    if (!seen.insert(&node).second)
        return;
    out.insert(node.getKeyword());
    for (const CCommand* child : node.getChildren())
        if (child)
            keywordsBelow(*child, seen, out);
}

} // namespace

// Every mode and command of the trees is in the committed reference, as the trees give it today.
TEST(CommandReference, TheCommittedPagesHoldEveryCommandOfTheRouterAndSwitchTrees)
{
    const bool rewrite = qEnvironmentVariableIsSet("CX_WRITE_COMMAND_REFERENCE");
    std::vector<std::pair<std::string, std::string>> pages { { "index.htm", indexPage() } };
    for (const CReferenceDevice& kind : kDevices) {
        pages.push_back({ kind.file, referencePage(kind) });
        ASSERT_NE(pages.back().second.find("<h2 id=\"config\">"), std::string::npos) << kind.file;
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
        { "router.htm", "user-exec", "enable", "<a href=\"#privileged-exec\"><code>Router#</code></a>" },
        { "router.htm", "privileged-exec", "configure", "href=\"#config\"" },
        { "router.htm", "privileged-exec", "disable", "href=\"#user-exec\"" },
        { "router.htm", "config", "interface",
            "<a href=\"#config-if-fastethernet\"><code>Router(config-if)#</code> after <code>interface "
            "FastEthernet0/0</code></a>" },
        { "router.htm", "config", "router", "href=\"#config-router-ospf\"" },
        { "router.htm", "config", "router", "href=\"#config-router-rip\"" },
        { "router.htm", "config", "line", "href=\"#config-line\"" },
        { "router.htm", "config", "ip", "href=\"#dhcp-config\"" },
        { "router.htm", "config", "end", "href=\"#privileged-exec\"" },
        { "router.htm", "config-router-rip", "exit", "href=\"#config\"" },
        { "switch.htm", "config", "interface", "href=\"#config-if-fastethernet\"" },
        { "switch.htm", "config", "vlan", "<a href=\"#config-vlan\"><code>Switch(config-vlan)#</code></a>" },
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

// A student reads the modes as the prompts the console shows and types each form as it stands: no mode is
// named by the program's own name for it, each form's words are apart where the console needs a blank, and
// "show interfaces" lists a form for every kind of interface.
TEST(CommandReference, FormsReadAsTheyAreTypedAndModesAsTheirPrompts)
{
    for (const CReferenceDevice& kind : kDevices) {
        SCOPED_TRACE(kind.file);
        ::Test::startWiredEngine();
        CModeProbe probe(
            [&kind](::Test::CWiredNetwork& network) { return network.add(kind.type, kind.model, kind.hostName); },
            kind.preparation);
        ASSERT_NE(probe.commandSet(), nullptr);
        const CommandSet::CCommandSet& set = *probe.commandSet();
        const CTypes types = interfaceTypes(set);
        const std::string page = committed(kind.file);
        ASSERT_FALSE(page.empty());

        std::set<std::string> keywords;
        std::set<const CCommand*> seen;
        for (const CCommandMode* mode : set.getModes())
            for (const CCommand* command : mode->getChildren())
                if (command)
                    keywordsBelow(*command, seen, keywords);
        // The prompts are the console's own ("Switch(vlan)#").
        std::string text = visibleText(page);
        for (const CCommandMode* mode : set.getModes())
            for (const std::string prompt = promptOf(*mode, kind.hostName);
                 text.find(prompt) != std::string::npos;)
                text.erase(text.find(prompt), prompt.size());
        // The help that "?" shows is the console's own wording ("Configure global VTP state").
        std::string ours = page;
        for (const CCommand* node : seen)
            if (const std::string help = escaped(node->getHelp()); !help.empty())
                for (auto at = ours.find(help); at != std::string::npos; at = ours.find(help, at))
                    ours.erase(at, help.size());
        for (const CCommandMode* mode : set.getModes()) {
            const std::string& name = mode->getName();
            EXPECT_EQ(text.find("(" + name + ")"), std::string::npos) << name;
            if (keywords.count(name))
                continue;
            // A name no command uses is the program's own: it is nowhere else on the page, not even in a link
            // (a hyphened anchor such as "user-exec" is a word of its own).
            for (auto at = ours.find(name); at != std::string::npos; at = ours.find(name, at + 1)) {
                const auto wordy = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; };
                const bool alone = (at == 0 || !wordy(ours[at - 1]))
                    && (at + name.size() == ours.size() || !wordy(ours[at + name.size()]));
                EXPECT_FALSE(alone) << name << " at " << ours.substr(at > 40 ? at - 40 : 0, 80);
            }
        }

        // Every link to a mode leads to its section.
        for (const std::string& target : elements(page, "href=\"#", "\""))
            EXPECT_NE(page.find("id=\"" + target + "\""), std::string::npos) << "no section #" << target;

        std::vector<std::string> forms = elements(page, "<li><code>", "</code>");
        for (const std::string& typed : elements(page, "by typing <code>", "</code>"))
            forms.push_back(typed);
        ASSERT_GT(forms.size(), 100u);
        for (const std::string& form : forms) {
            const bool typed = std::any_of(set.getModes().begin(), set.getModes().end(),
                [&](const CCommandMode* mode) { return mode && walks(*mode, form, types); });
            EXPECT_TRUE(typed) << "not as the console takes it: " << form;
        }

        const CCommandMode* exec = nullptr;
        for (const CCommandMode* mode : set.getModes())
            if (mode->getName() == "enable")
                exec = mode;
        ASSERT_NE(exec, nullptr);
        const CCommand* interfaces = &(*exec)["show"]["interfaces"];
        int kinds = 0;
        for (const CCommand* child : interfaces->getChildren()) {
            if (!child || !shown(*child) || !types.count(child->getKeyword()))
                continue;
            ++kinds;
            const std::string start = "show interfaces " + child->getKeyword();
            EXPECT_TRUE(std::any_of(forms.begin(), forms.end(),
                [&start](const std::string& form) { return form.rfind(start, 0) == 0; }))
                << start;
        }
        EXPECT_GE(kinds, 3);
    }
}

} // namespace CommandReferenceCases
