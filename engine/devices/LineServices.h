#pragma once

#include "engine/core/IpAddress.h"

#include <string>

namespace CommandSet {
class CTerminalLine;
}

// A one-shot job run for a terminal line (ping, traceroute, a telnet session, a file transfer). While it runs
// in the foreground it is the line's current job; the line's busy keys end it through finish.
class CJob
{
public:
    virtual ~CJob() = default;
    // Binds the job to the line and (re)starts it in the foreground. The ICMP jobs already know their line and
    // are started without one.
    virtual void start(CommandSet::CTerminalLine* line = nullptr) = 0;
    // Ends or suspends the job; the job hands the line back to its mode's prompt.
    virtual void finish() = 0;
};

namespace CommandSet {

// One outgoing telnet session of a line. The line owns its sessions.
class CLineSession : public CJob
{
public:
    // The far end; 0.0.0.0 while not connected.
    virtual CIpAddress getRemoteAddress() const = 0;
    // Sends a typed key to the far end while the connection is established.
    virtual void sendKey(char key) = 0;
};

// The telnet server's side of a session bound to a virtual line. The server unbinds the line (clearSession)
// before the connection goes.
class CLineConnection
{
public:
    virtual ~CLineConnection() = default;
    // Printable text to the client.
    virtual void sendText(const std::string& text) = 0;
    // The prompt and the typed text as one printable packet.
    virtual void sendToLine(const std::string& text) = 0;
    // Control characters for the client's own terminal (backspaces, cursor keys).
    virtual void sendControl(const std::string& bytes) = 0;
    virtual void closeConnection() = 0;
    // Starts the server's login dialogue again.
    virtual void startLogin() = 0;
};

} // namespace CommandSet

namespace Device {

// What the command line needs of a device that runs the operating system (routers and switches). Such a
// device implements this beside its device class; the lines find it with a dynamic_cast.
class CHalvoLineServices
{
public:
    virtual ~CHalvoLineServices() = default;

    // True for a plain router or switch (not a derived kind): only those show the message of the day at login.
    virtual bool isPlainRouterOrSwitch() const = 0;
    // The "banner motd" text as stored, its delimiters replaced by character 3; empty when none is set.
    virtual std::string getBannerMotd() const = 0;
    // True when the device is a router whose local user table holds the user with this clear password.
    virtual bool acceptsLocalLogin(const std::string& user, const std::string& password) const = 0;
    // Breaks a running boot (Ctrl-C while booting).
    virtual void abortBoot() = 0;

    virtual std::string getRommonVariable(const std::string& name) const = 0;
    virtual unsigned getRommonCommandCount() const = 0;
    virtual void incrementRommonCommandCount() = 0;
};

} // namespace Device
