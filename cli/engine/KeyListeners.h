#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CLine;
class CLineSession;

// What the keys mean in one state of a line. Listeners keep no state of their own (the telnet listener
// excepted): every line's state is on the line, so one object serves any number of lines.
class CKeyListener
{
public:
    virtual ~CKeyListener() = default;
    // key: the character (0 for an arrow); code: the arrow code, or 512 with Ctrl held.
    virtual void keyPressed(CLine& line, int key, int code) = 0;
};

// Line editing: cursor keys, history, erase, printable characters.
class CInputKeyListener : public CKeyListener
{
public:
    void keyPressed(CLine& line, int key, int code) override;
};

// The ordinary modes of routers and switches: Enter runs, "?" helps, TAB completes, Ctrl-C and Ctrl-Z leave
// configuration.
class CCommandLineKeyListener : public CInputKeyListener
{
public:
    void keyPressed(CLine& line, int key, int code) override;
    static void executeLine(CLine& line);
    static void showHelp(CLine& line);
    static void complete(CLine& line);
    static void pressCtrlC(CLine& line);
    static void pressCtrlZ(CLine& line);
    static void printError(CLine& line, const std::string& typed, const CParseResult& result);
};

// Simple prompts (a PC's command prompt): keywords in full, Enter runs, "?" is an ordinary character.
class CCommandPromptKeyListener : public CInputKeyListener
{
public:
    void keyPressed(CLine& line, int key, int code) override;
    static void executeLine(CLine& line);
    static void pressCtrlC(CLine& line);
    static void printError(CLine& line, const std::string& typed, const CParseResult& result);
};

// While a device boots: Ctrl-C breaks the boot.
class CBootKeyListener : public CKeyListener
{
public:
    static CBootKeyListener* getInstance();
    void keyPressed(CLine& line, int key, int code) override;
};

// While a command runs in the foreground: Ctrl-^ and Ctrl-C end its job.
class CBusyKeyListener : public CKeyListener
{
public:
    static CBusyKeyListener* getInstance();
    void keyPressed(CLine& line, int key, int code) override;
};

// " --More-- " is on the screen.
class CMoreKeyListener : public CKeyListener
{
public:
    static CMoreKeyListener* getInstance();
    void keyPressed(CLine& line, int key, int code) override;
};

// A "[confirm]" question is open.
class CConfirmKeyListener : public CKeyListener
{
public:
    static CConfirmKeyListener* getInstance();
    void keyPressed(CLine& line, int key, int code) override;
};

// A dialogue line with echo.
class CCustomCommandLineKeyListener : public CInputKeyListener
{
public:
    static CCustomCommandLineKeyListener* getInstance();
    void keyPressed(CLine& line, int key, int code) override;
};

// A password, typed without echo.
class CPasswordKeyListener : public CKeyListener
{
public:
    static CPasswordKeyListener* getInstance();
    void keyPressed(CLine& line, int key, int code) override;
};

// The ROM monitor's prompt.
class CRommonKeyListener : public CCommandPromptKeyListener
{
public:
    static CRommonKeyListener* getInstance();
    void keyPressed(CLine& line, int key, int code) override;
    static void executeLine(CLine& line);
};

// A telnet session in the foreground: keys go to the far end; Ctrl-^ then "x" suspends the session on the
// maker's devices.
class CTelnetKeyListener : public CKeyListener
{
public:
    explicit CTelnetKeyListener(CLineSession* session)
        : m_session(session)
    {
    }
    void keyPressed(CLine& line, int key, int code) override;
    bool isEscapePending() const { return m_escapePending; }

private:
    CLineSession* m_session;
    bool m_escapePending = false;
};

// The "logout" mode: only Enter acts; it starts the console login or enters "user".
class CLogoutKeyListener : public CKeyListener
{
public:
    void keyPressed(CLine& line, int key, int code) override;
};

} // namespace CommandSet
