#pragma once

#include "engine/core/Assessment.h"

#include <string>

namespace Device {
class CTerminalLineDevice;
}

namespace CommandSet {

// A line a user types on: a device's console line or one of its virtual terminal lines. The command-line
// engine implements the lines; a device owns its lines and uses only what is declared here.
class CTerminalLine : public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    enum class EKind { eConsole, eVirtual };

    // A console line takes log output from the start; a new virtual line does not.
    CTerminalLine(EKind kind, int number)
        : m_kind(kind)
        , m_number(number)
        , m_logOutput(kind == EKind::eConsole)
    {
    }
    ~CTerminalLine() override = default;

    CTerminalLine(const CTerminalLine&) = delete;
    CTerminalLine& operator=(const CTerminalLine&) = delete;

    EKind getKind() const { return m_kind; }
    // The line number: 0 for the console line, 0 to 4 (and more on a switch) for the virtual lines.
    int getNumber() const { return m_number; }
    bool isLogOutput() const { return m_logOutput; }
    void setLogOutput(bool on) { m_logOutput = on; }

    // Clears input, output, history, mode, callbacks and timers.
    virtual void reset() = 0;
    // Queues text without a line end.
    virtual void print(const std::string& text) = 0;
    // Queues text and a line end.
    virtual void println(const std::string& text) = 0;
    // Writes up to `count` queued pieces to the screen; -1 writes one page.
    virtual void flushOutput(int count = -1) = 0;
    // The name of the line's current command mode; empty when it has none.
    virtual std::string getCurrentModeName() const = 0;

    // Writes straight to the screen, past the output queue. Nothing on a line without a screen.
    virtual void write(const std::string& text) { }
    // Empties the screen, the one shown and the text kept while none is: what follows starts it afresh.
    virtual void clearScreen() { }
    // Starts a new screen line unless the text shown or queued already ends one, so that what follows (a
    // boot's first line) does not stand after a prompt.
    virtual void endScreenLine() { }
    // Switches to the command set's mode of that name, running its entry callback unless skipped.
    virtual void setMode(const std::string& name, bool skipEntryCallBack) { }
    // What a booting device asks of its console line: enters a mode by name ("rommon"; "logout" waits for
    // RETURN; a PC's prompt enters "user" at power-on), running its entry callback.
    void setMode(const std::string& name) { setMode(name, false); }
    // No mode and no prompt, while an image boots.
    virtual void clearCommandMode() { }
    // Keys go to the boot listener, for which Ctrl-C breaks the boot of the line's device.
    virtual void setBootKeyListener() { }
    // Keys go to the busy listener while a command's answer is awaited in the background.
    virtual void setBusyKeyListener() { }
    // Shows the prompt of the current mode.
    virtual void showPrompt() { }
    // The console's waiting text after boot, a time-out or a failed login; the line then waits in "logout".
    virtual void printLoginPrompt() { }

private:
    EKind m_kind;
    int m_number;
    bool m_logOutput;
};

// Makes the lines a device is born with. The command-line engine installs one at start-up; without one a
// device has no lines.
class CTerminalLineFactory
{
public:
    virtual ~CTerminalLineFactory() = default;
    virtual CTerminalLine* createConsoleLine(Device::CTerminalLineDevice* device) = 0;
    virtual CTerminalLine* createVirtualLine(Device::CTerminalLineDevice* device, int number) = 0;
};

// Null removes it. The caller keeps ownership.
void setTerminalLineFactory(CTerminalLineFactory* factory);
CTerminalLineFactory* terminalLineFactory();

} // namespace CommandSet
