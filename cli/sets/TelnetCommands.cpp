/*
 * Runs the outgoing telnet sessions of a command line and lists the lines in use on a device. A
 * typed address goes straight to startSession, while a name first passes through resolveForLine
 * and CTelnetDnsCallback, which then starts the same kind of session. Sessions sit in slots of the
 * line, numbered from 1 for the user but from 0 in getSessionAt, and a slot can be empty. Commands
 * that ask a question put a dialogue object and a key listener on the line, and the dialogue
 * finishes the work when the answer comes. Several texts differ between a Halvo device and other
 * devices.
 */
#include "cli/sets/TelnetCommands.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/engine/VirtualLine.h"
#include "cli/sets/DnsLineCallback.h"
#include "cli/sets/PcParts.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/protocols/telnet/TelnetClient.h"
#include "engine/protocols/telnet/TelnetServer.h"
#include "engine/protocols/transport/TcpProcess.h"

#include <algorithm>

namespace CommandSet {

namespace {

bool onHalvoDevice(const CLine& line)
{
    return line.getDevice() && line.getDevice()->isHalvoDevice();
}

// A new session of the line, started in the foreground; null when the device has no TCP.
Telnet::CTelnetClientProcess* startSession(CLine& line, const std::string& host)
{
    Tcp::CTcpProcess* tcp = PcParts::tcp(line);
    Device::CDevice* device = line.getDevice();
    if (!tcp || !device)
        return nullptr;
    // TCP is attached below the client before init, and the session is in the line's list before
    // start runs. The host text set here is what hostOf returns later, so it decides what "resume
    // WORD" matches. The caller still has to give the address to connect to.
    auto* client = new Telnet::CTelnetClientProcess(device);
    client->setHostName(host);
    device->addEventListener(client);
    client->addLowerProcess(tcp);
    client->init();
    line.addSession(client);
    client->setLine(&line);
    client->start();
    return client;
}

// The answer when startSession returned null; the wording follows the kind of device.
void cannotConnect(CLine& line)
{
    line.println(onHalvoDevice(line) ? "% Connection refused by remote host"
                                     : "Could not open connection to the host, on port 23: Connect failed");
}

// Carries a telnet command across its name look-up. Success hands the line to a new session; every
// other outcome restores the line's mode and clears the job, so that the line takes commands
// again.
class CTelnetDnsCallback : public Dns::CDnsTerminalLineCallback
{
public:
    CTelnetDnsCallback(CLine& line, const std::string& host)
        : CDnsTerminalLineCallback(line)
        , m_host(host)
    {
    }

    void onLookupStart() override
    {
        if (onHalvoDevice(getLine()))
            printTranslating(getLine(), m_host);
    }
    // On a Halvo device, code 3 leaves out the "Translating" text, and other codes print it with
    // the name the look-up reports. The job is cleared last, in finishLine.
    void onLookupFailed(const std::string& name, int code) override
    {
        CLine& line = getLine();
        line.setCommandMode(line.getCurrentMode(), true);
        line.clearInput();
        if (!onHalvoDevice(line))
            line.println("Could not open connection to the host, on port 23: Connect failed");
        else if (code == 3)
            line.println("\n% Unknown command or computer name, or unable to find computer address\n");
        else
            line.println("Translating \"" + name + "\"\n% Unknown command or computer name, or unable to find computer address\n");
        line.flushOutput(-1);
        finishLine();
    }
    void onLookupSucceeded(const std::vector<CIpAddress>& addresses) override
    {
        CLine& line = getLine();
        // An answer without addresses is treated as a failed look-up, which also keeps front()
        // from being called on an empty vector.
        if (addresses.empty()) {
            onLookupFailed(m_host, 3);
            return;
        }
        // The look-up's job is dropped before the new session takes the line.
        line.setJob(nullptr);
        line.println("\nTrying " + addresses.front().toString() + " ...");
        line.flushOutput(-1);
        if (Telnet::CTelnetClientProcess* session = startSession(line, m_host)) {
            session->connectToAddresses(addresses);
            return;
        }
        line.setCommandMode(line.getCurrentMode(), true);
        cannotConnect(line);
        finishLine();
    }
    // An abort shows the prompt itself, without the isAnsweredInsideCommand test that finishLine
    // makes.
    void onLookupAborted() override
    {
        CLine& line = getLine();
        // The prompt that follows starts a line of its own.
        if (onHalvoDevice(line))
            line.println(" % Name lookup aborted");
        line.flushOutput(-1);
        line.setCommandMode(line.getCurrentMode(), true);
        line.clearInput();
        line.setJob(nullptr);
        line.showPrompt();
    }

private:
    // The prompt comes from the command itself when the answer came inside it.
    void finishLine()
    {
        CLine& line = getLine();
        line.setJob(nullptr);
        // Without this test, a look-up answered while the command still runs would print the
        // prompt twice.
        if (!isAnsweredInsideCommand())
            line.showPrompt();
    }

    std::string m_host;
};

} // namespace

void telnetCallBack(const CWords& words, CLine& line)
{
    if (words.empty())
        return;
    // A limit of 0 means no limit. With a limit of 2 and two sessions open, a third is refused,
    // also when it comes from the "Host: " dialogue, which ends up here.
    if (onHalvoDevice(line) && line.getSessionLimit() != 0
        && static_cast<unsigned>(line.countOpenSessions()) >= line.getSessionLimit()) {
        line.println("Session limit exceeded");
        return;
    }
    const std::string& host = words.back();
    if (CIpAddress::isValidAddress(host)) {
        const CIpAddress address(host);
        line.println("Trying " + address.toString() + " ...");
        line.flushOutput(-1);
        // The session's host text is the address as toString writes it, and "resume WORD" has to
        // match that form.
        if (Telnet::CTelnetClientProcess* session = startSession(line, address.toString()))
            session->connectTo(address);
        else
            cannotConnect(line);
        return;
    }
    // From here the callback is in charge: it prints the errors, starts the session and brings
    // back the prompt.
    resolveForLine(line, host, std::make_unique<CTelnetDnsCallback>(line, host));
}

} // namespace CommandSet

namespace CommandSet {
namespace {

// The session of a typed number (1-based), or null when the slot is beyond the list or empty.
CLineSession* sessionNumbered(CLine& line, const std::string& word)
{
    int number = 0;
    // stoi throws for text that starts with no number and for a number beyond int; both count as
    // no session.
    try {
        number = std::stoi(word);
    } catch (const std::exception&) {
        return nullptr;
    }
    // The range is checked before the shift to a 0-based slot: with 5 slots, 5 reads slot 4, while
    // 0 and 6 give null.
    if (number < 1 || number > line.getSessionSlotCount())
        return nullptr;
    return line.getSessionAt(number - 1);
}

// The notice is flushed before the session takes the foreground. Callers that pick a session by
// number or name first make it the line's last session.
void resumeSession(CLine& line, CLineSession* session, const std::string& number)
{
    line.println("[Resuming connection " + number + " to " + session->getRemoteAddress().toString() + " ... ]");
    line.flushOutput(-1);
    session->start(&line);
}

// Back to the line's mode without its entry callback, with an empty typed text and the prompt.
void backToPrompt(CLine& line)
{
    line.setCommandMode(line.getCurrentMode(), true);
    line.clearInput();
    line.showPrompt();
}

// Both the session list and "resume WORD" use this text, so a host shown in the list can be typed
// back. A session that is no telnet client goes by its remote address.
std::string hostOf(const CLineSession* session)
{
    auto* client = dynamic_cast<const Telnet::CTelnetClientProcess*>(session);
    return client ? client->getHostName() : session->getRemoteAddress().toString();
}

// In seconds; a session that is no telnet client counts as 0.
std::uint64_t idleOf(const CLineSession* session)
{
    auto* client = dynamic_cast<const Telnet::CTelnetClientProcess*>(session);
    return client ? client->getIdleSeconds() : 0;
}

} // namespace

void telnetPromptCallBack(const CWords&, CLine& line)
{
    // The question is shown first; then the dialogue and its key listener take the place of normal
    // command input.
    auto* dialogue = new Common::Telnet::CTelnetCallBack(line);
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

void resumeCallBack(const CWords& words, CLine& line)
{
    // The command word alone means the last session. That session stays the last one, so there is
    // no setLastSession here as in the numbered case.
    if (words.size() <= 1) {
        CLineSession* session = line.getLastSession();
        if (!session) {
            line.println("% No open connections");
            return;
        }
        resumeSession(line, session, std::to_string(line.findSession(session)));
        return;
    }
    CLineSession* session = sessionNumbered(line, words.back());
    if (!session) {
        line.println("?Invalid connection name");
        return;
    }
    line.setLastSession(session);
    resumeSession(line, session, words.back());
}

void resumeNameCallBack(const CWords& words, CLine& line)
{
    // The search starts at the lowest slot: with the same host in slots 0 and 2, session 1 is
    // resumed. The comparison is exact, and an empty word list falls through to the error.
    for (int slot = 0; !words.empty() && slot < line.getSessionSlotCount(); ++slot) {
        CLineSession* session = line.getSessionAt(slot);
        if (session && hostOf(session) == words.back()) {
            line.setLastSession(session);
            resumeSession(line, session, std::to_string(slot + 1));
            return;
        }
    }
    line.println("?Invalid connection name");
}

void resumeSessionNumberCallBack(const CWords& words, CLine& line)
{
    if (words.empty())
        return;
    CLineSession* session = sessionNumbered(line, words.back());
    if (!session) {
        line.println("% " + words.back() + " is not an open connection");
        return;
    }
    line.setLastSession(session);
    resumeSession(line, session, words.back());
}

void disconnectCallBack(const CWords& words, CLine& line)
{
    CLineSession* session = words.empty() ? nullptr : sessionNumbered(line, words.back());
    if (!session) {
        line.println("?Invalid connection name");
        return;
    }
    // Nothing is closed yet; that waits for the dialogue's handleInput.
    auto* dialogue = new Common::Telnet::CTelnetDisconnectCallBack(line, line.findSession(session));
    line.flushOutput(-1);
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CConfirmKeyListener::getInstance());
}

void showSessionsCallBack(const CWords&, CLine& line)
{
    // Open sessions are counted because the slot count includes empty slots.
    if (line.countOpenSessions() == 0) {
        line.println("% No connections open");
        return;
    }
    line.println("Conn Host                Address             Byte  Idle Conn Name");
    std::vector<std::string> named;
    for (int slot = 0; slot < line.getSessionSlotCount(); ++slot) {
        CLineSession* session = line.getSessionAt(slot);
        if (!session)
            continue;
        // Slot 0 gives "   1", and the mark of the last session overwrites the first blank, giving
        // "*  1".
        std::string number = padLeft(std::to_string(slot + 1), 4);
        if (session == line.getLastSession())
            number[0] = '*';
        const std::string host = hostOf(session);
        // Idle time is printed in whole minutes, so 150 seconds show as 2.
        std::string row = number + " " + padRight(host, 20) + padRight(session->getRemoteAddress().toString(), 20)
            + padLeft("0", 4) + padLeft(std::to_string(idleOf(session) / 60), 6) + " ";
        // A host is named on its first row alone, which is also the session that
        // resumeNameCallBack finds for it.
        if (std::find(named.begin(), named.end(), host) == named.end()) {
            named.push_back(host);
            row += host;
        }
        line.println(row);
    }
}

void showUsersCallBack(const CWords&, CLine& line)
{
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    if (!device)
        return;
    line.println("    Line       User       Host(s)              Idle       Location");
    // Without a telnet server the pointer is null and the location stays blank.
    auto* server = dynamic_cast<Telnet::CTelnetServerProcess*>(device->getTelnetServer());
    for (int index = 0; index < device->getLineCount(); ++index) {
        auto* other = dynamic_cast<CLine*>(device->getLineAt(index));
        // A line with no mode, or one in "logout", is not in use and gets no row.
        if (!other || !other->getCurrentMode() || other->getCurrentModeName() == "logout")
            continue;
        auto* vty = dynamic_cast<CVirtualLine*>(other);
        // A virtual line's number is added to the device's first virtual line number: with 2 as
        // the first, vty 1 reads "   3 vty 1". A line of another kind is printed as the console.
        std::string column = vty ? padLeft(std::to_string(device->getFirstVirtualLineNumber() + vty->getNumber()), 4)
                + " vty " + std::to_string(vty->getNumber())
                                 : std::string("   0 con 0");
        if (other == &line)
            column[0] = '*';
        const std::string head = padRight(column, 15) + padRight(other->getLoggedInUser(), 11);
        std::string location;
        if (vty && server) {
            location = server->getRemoteAddress(vty);
            if (location == "0.0.0.0")
                location.clear();
        }
        // Tells whether this line has no row yet; it also picks the "idle" row below when the loop
        // finds no session.
        bool first = true;
        for (int slot = 0; slot < other->getSessionSlotCount(); ++slot) {
            CLineSession* session = other->getSessionAt(slot);
            if (!session)
                continue;
            // Later sessions of the same line print 26 blanks in place of the head, the sum of its
            // 15 and 11 columns.
            line.println((first ? head : spaces(26)) + padRight(session->getRemoteAddress().toString(), 21)
                + formatDuration2(static_cast<std::uint32_t>(idleOf(session))) + location);
            first = false;
        }
        if (first)
            line.println(head + padRight("idle", 21)
                + formatDuration2(static_cast<std::uint32_t>(other->getIdleSeconds())) + location);
    }
    line.println("\n  Interface    User               Mode         Idle     Peer Address");
}

namespace Common::Telnet {

void CTelnetCallBack::prompt()
{
    CLine& line = getLine();
    line.setPromptText("Host: ");
    line.clearInput();
    line.showPrompt();
}

void CTelnetCallBack::handleInput()
{
    CLine& line = getLine();
    // The host is copied before clearInput empties the typed text. It is lower-cased too, so "R1"
    // is looked up and kept as "r1".
    const std::string host = toLower(trim(line.getInput()));
    if (host.empty())
        line.println("% Unknown command or computer name, or unable to find computer address");
    line.clearInput();
    line.flushOutput(-1);
    // The mode is restored before connecting, since doing it afterwards would undo what a session
    // or look-up has set on the line.
    line.setCommandMode(line.getCurrentMode(), true);
    if (!host.empty()) {
        telnetCallBack({ "telnet", host }, line);
        line.flushOutput(-1);
        // A connection or look-up holds the line now; an error leaves it at the prompt.
        if (dynamic_cast<CCommandLineKeyListener*>(line.getKeyListener()))
            line.showPrompt();
        return;
    }
    line.println("");
    line.showPrompt();
}

void CTelnetCallBack::cancel()
{
    getLine().println("");
    backToPrompt(getLine());
}

void CTelnetDisconnectCallBack::prompt()
{
    CLine& line = getLine();
    CLineSession* session = m_number >= 1 && m_number <= line.getSessionSlotCount()
        ? line.getSessionAt(m_number - 1)
        : nullptr;
    line.write("Closing connection to " + (session ? session->getRemoteAddress().toString() : std::string("0.0.0.0"))
        + " [confirm]");
}

void CTelnetDisconnectCallBack::handleInput()
{
    CLine& line = getLine();
    // The slot is read again because the session may be gone since the question was asked; then
    // nothing is closed. Either way cancel supplies the new line and the prompt.
    if (m_number >= 1 && m_number <= line.getSessionSlotCount())
        if (CLineSession* session = line.getSessionAt(m_number - 1))
            line.closeSession(session);
    cancel();
}

void CTelnetDisconnectCallBack::cancel()
{
    getLine().println("");
    backToPrompt(getLine());
}

} // namespace Common::Telnet

} // namespace CommandSet
