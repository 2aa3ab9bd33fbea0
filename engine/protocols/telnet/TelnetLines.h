#pragma once

#include <string>

namespace CommandSet {
class CLineConnection;
}

namespace Telnet {

class CTelnetClientProcess;
class CTelnetPacket;

// The terminal line a client session runs on: the session prints on it and its keys go to the session while
// the session is in the foreground. The command line's lines implement it; telnet knows no more of them.
class CClientLine
{
public:
    virtual ~CClientLine() = default;

    // The line's keys go to the session, which becomes the line's job.
    virtual void attachSession(CTelnetClientProcess* session) = 0;
    // The session goes: the line keeps neither its keys nor its job.
    virtual void detachSession(const CTelnetClientProcess* session) = 0;
    virtual bool isForegroundSession(const CTelnetClientProcess* session) const = 0;
    // Back at the line's own prompt with an empty typed text; the session stays open.
    virtual void returnFromSession(CTelnetClientProcess* session) = 0;
    // The line forgets the session and deletes it 1 ms later.
    virtual void endSession(CTelnetClientProcess* session) = 0;
    // A line of the session's own (a refusal, "Trying ..."), shown now when `flush` is set.
    virtual void printSessionLine(const std::string& text, bool flush) = 0;
    // What the far end sent: text to print, a control key for the copy of the remote input line, or a prompt
    // with that line.
    virtual void showRemote(const CTelnetPacket& packet) = 0;
};

// A virtual line as the telnet server binds callers to it. The command line's virtual lines implement it and
// run the login dialogue themselves.
class CServerLine
{
public:
    virtual ~CServerLine() = default;

    // True while a caller's session is bound to the line.
    virtual bool hasCaller() const = 0;
    // The access list a caller must pass, by number or name; empty when none is set.
    virtual std::string getCallerAccessList() const = 0;
    // Binds the caller with nothing of an earlier session kept and starts its login.
    virtual void bindCaller(CommandSet::CLineConnection* connection) = 0;
    // Forgets the caller when it is the one bound. A closed session also resets the login state, so the next
    // caller logs in again; a forgotten one (its connection gone with the TCP process) keeps it.
    virtual void unbindCaller(const CommandSet::CLineConnection* connection, bool closed) = 0;
    // The login dialogue from its start or, after a refused answer or a time-out, its next round.
    virtual void startCallerLogin() = 0;
    // The prompt the line shows the caller now.
    virtual std::string getCallerPrompt() const = 0;
    // True once the caller has logged in: what it sends is then typed keys.
    virtual bool isCallerLoggedIn() const = 0;
    // Text from the caller: a typed key once logged in, else an answer of the login dialogue.
    virtual void receiveFromCaller(const std::string& text) = 0;
};

} // namespace Telnet
