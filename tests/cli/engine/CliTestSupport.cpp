/*
 * Drives a command line with typed keys and captures what comes of it. type() feeds characters and
 * arrow keys to a line, the commands built by CTestCommandSet run their handlers, and record()
 * handlers append the words they receive to the one list behind calls(), while printed text
 * collects in a CScreen. CCliFixture joins these parts around one router and empties the shared
 * list when it is built and when it is destroyed. Because that list is shared by the whole
 * process, two fixtures alive at once would mix and clear each other's records.
 */
#include "tests/cli/engine/CliTestSupport.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"

namespace CliTest {

// The cursor stays between 0 and the length of the last line. The editing methods rely on that
// range, since inserting or erasing beyond the end of a string throws.
void CScreen::moveLeft()
{
    if (m_column > 0)
        --m_column;
}

void CScreen::moveRight()
{
    if (m_column < static_cast<int>(m_lines.back().size()))
        ++m_column;
}

void CScreen::backSpace()
{
    // Removes the character before the cursor, not the one under it: with "abc" and column 2 the
    // "b" goes and the column becomes 1. At column 0 nothing happens, so lines are never joined.
    if (m_column > 0) {
        m_lines.back().erase(static_cast<std::size_t>(m_column - 1), 1);
        --m_column;
    }
}

void CScreen::deleteCurrent()
{
    m_lines.back().clear();
    // The column must return to 0 along with the text, or the next output() would insert beyond
    // the end of the emptied line.
    m_column = 0;
}

void CScreen::toEnd()
{
    m_column = static_cast<int>(m_lines.back().size());
}

void CScreen::textColor(int red, int green, int blue)
{
    // Colours are kept apart from the text as "red,green,blue", so they do not show up in text()
    // or take(), and clear() leaves them in place.
    colors.push_back(std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue));
}

void CScreen::output(const std::string& text)
{
    for (char c : text) {
        // A newline opens a new line at the bottom wherever the cursor stands; text to the right
        // of the cursor stays on the old line instead of moving down.
        if (c == '\n') {
            m_lines.emplace_back();
            m_column = 0;
            continue;
        }
        // Inserts rather than overwrites: "X" written at column 1 of "ab" gives "aXb", with the
        // cursor at column 2.
        m_lines.back().insert(static_cast<std::size_t>(m_column), 1, c);
        ++m_column;
    }
}

void CScreen::clear()
{
    // One empty line must remain, because the other methods use m_lines.back() without checking
    // for an empty list.
    m_lines = { std::string() };
    m_column = 0;
    m_taken = 0;
}

std::string CScreen::text() const
{
    std::string result;
    // The separator goes between lines only, so "ab" followed by an empty last line reads as
    // "ab\n".
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i)
            result += "\n";
        result += m_lines[i];
    }
    return result;
}

std::string CScreen::take()
{
    const std::string all = text();
    // The mark is a length in text(), not a log of writes. After "R1>" is taken the mark is 3, and
    // adding "en" makes the next call return "en". If erasing has made the text shorter than the
    // mark, the limit keeps substr() from throwing and the result is empty; a change made before
    // the mark is not reported.
    const std::size_t from = std::min(m_taken, all.size());
    m_taken = all.size();
    return all.substr(from);
}

void type(CommandSet::CLine& line, const std::string& keys)
{
    static const std::map<std::string, int> arrows = {
        { "{right}", CommandSet::Key::kArrowRight },
        { "{left}", CommandSet::Key::kArrowLeft },
        { "{up}", CommandSet::Key::kArrowUp },
        { "{down}", CommandSet::Key::kArrowDown },
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == '{') {
            // A brace group counts as an arrow key only when it is closed and its name is in the
            // table. Otherwise the "{" is typed as an ordinary character and the rest follows one
            // by one.
            const std::size_t close = keys.find('}', i);
            if (close != std::string::npos) {
                const auto arrow = arrows.find(keys.substr(i, close - i + 1));
                if (arrow != arrows.end()) {
                    line.keyPressed(0, arrow->second);
                    // Stops on the closing brace; the loop's own increment then steps past it.
                    i = close;
                    continue;
                }
            }
        }
        // The unsigned cast keeps bytes above 127 from turning negative, which would make them
        // pass the control key test below.
        const auto key = static_cast<unsigned char>(keys[i]);
        // Characters below 32 go in with the Ctrl code, so "\r" arrives as 13 with kCtrl, while
        // "a" arrives as 97 with 0.
        line.keyPressed(key, key < 32 ? CommandSet::Key::kCtrl : 0);
    }
}

CCalls& calls()
{
    static CCalls instance;
    return instance;
}

CommandSet::Handler record()
{
    // Stores a copy of the words, so a test can still read them after the command has finished.
    return [](const CommandSet::CWords& words, CommandSet::CLine&) { calls().words.push_back(words); };
}

namespace {

using CommandSet::CCommand;
using CommandSet::CCommandMode;
using CommandSet::CLine;
using CommandSet::CWords;

CommandSet::Handler goTo(const std::string& mode)
{
    // The mode name is captured by value because the handler runs long after goTo() has returned.
    return [mode](const CWords&, CLine& line) { line.setMode(mode, false); };
}

// "interface" with FastEthernet and Serial slot/port(.sub) numbers, and Loopback numbers.
void addInterfacePath(CCommand& parent, const std::string& help)
{
    // addCommand() returns the new child, so each level hangs below the one before: type, slot,
    // port, then sub-interface number. A handler may sit on the port as well as on the number
    // below it, so both forms can be entered.
    CCommand* interface = parent.addCommand("interface", help);
    for (const char* type : { "FastEthernet", "Serial" }) {
        CCommand* kind = interface->addCommandJoinable(type, std::string(type) + " IEEE 802.3");
        CCommand* slot = kind->addCommandSlotted("<0-9>", "Slot number");
        CCommand* port = slot->addCommandDotted("<0-24>", "Port number");
        port->setEnterHandler(record());
        port->addCommand("<0-4294967295>", "Sub-interface number")->setEnterHandler(record());
        // This handler also selects the interface: words 1 to 4 (type, slot, port and
        // sub-interface number) are joined into one name, which replaces the line's whole port
        // list before the mode changes. It needs five words, the command itself being word 0.
        port->findChild("<0-4294967295>")->setEnterHandler([](const CWords& words, CLine& line) {
            calls().words.push_back(words);
            line.interfacePorts().assign(1, words[1] + words[2] + words[3] + words[4]);
            line.setMode("interface", false);
        });
    }
    interface->addCommandJoinable("Loopback", "Loopback interface")->addCommand("<0-2147483647>", "Loopback number")
        ->setEnterHandler(record());
}

void addShow(CCommand& mode)
{
    CCommand* show = mode.addCommand("show", "Show running system information");
    show->setEnterHandler(record());
    show->addCommand("clock", "Display the system clock")->setEnterHandler(record());
    show->addCommand("history", "Display the session command history")->setEnterHandler(record());
    show->addCommand("interfaces", "Interface status and configuration")->setEnterHandler(record());
    show->addCommand("flash:", "display information about flash: file system");
    CCommand* many = show->addCommand("many", "Thirty lines of output");
    many->setEnterHandler([](const CWords&, CLine& line) {
        for (int i = 1; i <= 30; ++i)
            line.println("line " + std::to_string(i));
    });
}

} // namespace

CTestCommandSet::CTestCommandSet()
    : m_set(std::make_unique<CommandSet::CCommandSet>("test_1.0"))
{
    // Builds a mode, registers it with the set and returns a plain pointer for adding commands.
    // The pointer is read before the move, which leaves the unique_ptr empty; m_modes keeps the
    // mode alive for the set.
    const auto make = [this](const std::string& name, const std::string& prompt, CommandSet::CKeyListener* listener) {
        auto mode = std::make_unique<CCommandMode>(name);
        mode->setPrompt(prompt);
        mode->setKeyListener(listener);
        CCommandMode* raw = mode.get();
        m_modes.push_back(std::move(mode));
        m_set->addMode(raw);
        return raw;
    };
    CCommandMode* logout = make("logout", "", new CommandSet::CLogoutKeyListener);
    (void)logout;

    CCommandMode* user = make("user", "[[NAME]]>", new CommandSet::CCommandLineKeyListener);
    user->setHelpHeader("Exec commands:");
    // User and enable share the exec history, while global and interface share the configuration
    // history.
    user->setEnterCallBack([](CLine& line) { line.setCurrentHistory(&line.getExecHistory()); });
    user->addCommand("enable", "Turn on privileged commands")->setEnterHandler(goTo("enable"));
    user->addCommand("exit", "Exit from the EXEC")->setEnterHandler(goTo("logout"));
    user->addCommand("logout", "Exit from the EXEC")->setEnterHandler(goTo("logout"));
    // The handler belongs to the last command in the chain, here WORD; "ping" alone has none.
    user->addCommand("ping", "Send echo messages")->addCommand("WORD", "Ping destination address or hostname")
        ->setEnterHandler(record());
    user->addCommand("telnet", "Open a telnet connection")->addCommand("WORD", "IP address or hostname of a remote system")
        ->setEnterHandler(record());
    user->addCommand("traceroute", "Trace route to destination");
    addShow(*user);

    CCommandMode* enable = make("enable", "[[NAME]]#", new CommandSet::CCommandLineKeyListener);
    enable->setHelpHeader("Exec commands:");
    enable->setEnterCallBack([](CLine& line) { line.setCurrentHistory(&line.getExecHistory()); });
    CCommand* configure = enable->addCommand("configure", "Enter configuration mode");
    configure->setEnterHandler(goTo("global"));
    configure->addCommand("terminal", "Configure from the terminal")->setEnterHandler(goTo("global"));
    enable->addCommand("disable", "Turn off privileged commands")->setEnterHandler(goTo("user"));
    enable->addCommand("exit", "Exit from the EXEC")->setEnterHandler(goTo("logout"));
    // Despite its name, this variable holds the "set" command, the last one in the chain.
    CCommand* clock = enable->addCommand("clock", "Manage the system clock")->addCommand("set", "Set the time and date");
    CCommand* time = clock->addCommand("hh:mm:ss", "Current Time");
    time->addCommand("<1-31>", "Day of the month")->addCommand("MONTH", "Month of the year")
        ->addCommand("<1993-2035>", "Year")->setEnterHandler(record());
    addShow(*enable);
    CCommand* debug = enable->addCommand("debug", "Debugging functions");
    debug->addCommand("ip", "IP information")->addCommand("rip", "RIP protocol transactions")->setEnterHandler(record());
    CCommand* undebug = enable->addCommand("undebug", "Disable debugging functions");
    undebug->setHiddenFromHelp(true);
    // Comes after debug has been filled, so that "ip rip" is already there to be taken over.
    undebug->addChildrenOf(*debug);

    CCommandMode* global = make("global", "[[NAME]](config)#", new CommandSet::CCommandLineKeyListener);
    global->setHelpHeader("Configure commands:");
    global->setEnterCallBack([](CLine& line) { line.setCurrentHistory(&line.getConfigHistory()); });
    global->addCommand("hostname", "Set system's network name")->addCommand("WORD", "This system's network name")
        ->setEnterHandler([](const CWords& words, CLine& line) {
            calls().words.push_back(words);
            // The cast is unchecked, so this set may run only on lines whose device is a
            // CTestRouter. The name is stored before the mode is set again, so whatever that step
            // reads from the router is the new name.
            static_cast<CTestRouter*>(line.getDevice())->setHostName(words[1]);
            line.setMode(line.getCurrentModeName(), true);
        });
    global->addCommand("exit", "Exit from configure mode")->setEnterHandler(goTo("enable"));
    global->addCommand("banner", "Define a login banner")->addCommand("motd", "Set Message of the Day banner")
        ->addCommand("LINE", "c banner-text c, where 'c' is a delimiting character")->setEnterHandler(record());
    addInterfacePath(*global, "Select an interface to configure");
    CCommand* no = global->addCommand("no", "Negate a command or set its defaults");
    no->addCommand("hostname", "Set system's network name")->setEnterHandler(record());
    global->addCommand("ip", "Global IP configuration subcommands")->addCommand("route", "Establish static routes")
        ->addCommand("A.B.C.D", "Destination prefix")->addCommand("A.B.C.D", "Destination prefix mask")
        ->addCommand("A.B.C.D", "Forwarding router's address")->setEnterHandler(record());
    global->addCommand("mac-address-table", "Configure the MAC address table")->addCommand("static", "static keyword")
        ->addCommand("H.H.H", "48 bit mac address")->setEnterHandler(record());
    global->addCommand("line", "Configure a terminal line")->addCommand("vty", "Virtual terminal")
        ->addCommand("<0-15>", "First Line number")->setEnterHandler(record());

    CCommandMode* interface = make("interface", "[[NAME]](config-if)#", new CommandSet::CCommandLineKeyListener);
    interface->setHelpHeader("Interface configuration commands:");
    // Global has to be built before this mode, since its pointer is needed here.
    interface->setParentMode(global);
    interface->setEnterCallBack([](CLine& line) { line.setCurrentHistory(&line.getConfigHistory()); });
    interface->addCommand("shutdown", "Shutdown the selected interface")->setEnterHandler(record());
    CCommand* ifNo = interface->addCommand("no", "Negate a command or set its defaults");
    ifNo->addCommand("shutdown", "Shutdown the selected interface")->setEnterHandler(record());
    CCommand* address = interface->addCommand("ip", "Interface Internet Protocol config commands")
                            ->addCommand("address", "Set the IP address of an interface");
    address->addCommand("A.B.C.D", "IP address")->addCommand("A.B.C.D", "IP subnet mask")->setEnterHandler(record());
    interface->addCommand("description", "Interface specific description")->addCommand("LINE", "Up to 240 characters describing this interface")
        ->setEnterHandler(record());
    interface->addCommand("exit", "Exit from interface configuration mode")->setEnterHandler(goTo("global"));
    CCommand* clockRate = interface->addCommand("clock", "Configure serial interface clock")->addCommand("rate", "Configure serial interface clock speed");
    clockRate->setHelpHeader("Speed (bits per second");
    clockRate->setSortChildren(false);
    // The two speeds only appear in help. A typed 1200 lies within <300-4000000>, the entry that
    // carries the handler.
    clockRate->addCommand("1200", "")->setHelpOnly(true);
    clockRate->addCommand("2400", "")->setHelpOnly(true);
    clockRate->addCommand("<300-4000000>", "Choose clockrate from list above")->setEnterHandler(record());

    CCommandMode* rommon = make("rommon", "rommon 1 > ", new CommandSet::CRommonKeyListener);
    rommon->addCommand("boot", "boot up an external process")->setEnterHandler(record());
    rommon->addCommand("reset", "reset")->setEnterHandler(record());
    rommon->addCommand("confreg", "configuration register utility");

    CCommandMode* pc = make("pc", "PC>", new CommandSet::CCommandPromptKeyListener);
    pc->addCommand("ipconfig", "IP configuration")->setEnterHandler(record());
    pc->addCommand("ping", "ping")->addCommand("WORD", "target")->setEnterHandler(record());
    pc->addCommand("arp", "arp");
}

CTestCommandSet::~CTestCommandSet()
{
    // The set holds plain pointers to the modes, so it goes first. Left to the members' own order,
    // the modes would be destroyed before it, as m_modes is declared after m_set.
    m_set.reset();
    m_modes.clear();
}

CCliFixture::CCliFixture()
{
    calls().clear();
    router.setCurrentCommandSet(&commands.set());
    console().setDisplay(&screen);
}

CCliFixture::~CCliFixture()
{
    // The screen is declared after the router and so is destroyed before it; the console must let
    // go of it first.
    console().setDisplay(nullptr);
    calls().clear();
}

CommandSet::CConsoleLine& CCliFixture::console()
{
    return *dynamic_cast<CommandSet::CConsoleLine*>(router.getLineAt(0));
}

CommandSet::CLine& CCliFixture::vty(int number)
{
    return *dynamic_cast<CommandSet::CLine*>(router.getVirtualLine(number));
}

void CCliFixture::enterMode(const std::string& name)
{
    // Jumps straight to the mode, without typing the commands that lead there.
    console().setMode(name, false);
}

} // namespace CliTest
