#pragma once

#include "engine/ports/Port.h"

namespace CommandSet {
class CTerminalLine;
}

namespace Port {

// The console port of a device that runs the operating system. It carries no packets and has no link or
// line-protocol state of its own: it holds the device's console line, which a PC's terminal program reaches
// through a cable to the PC's RS-232 port.
class CConsole : public CPort
{
public:
    explicit CConsole(int type);

    CommandSet::CTerminalLine* getTerminalLine() const { return m_terminalLine; }
    void setTerminalLine(CommandSet::CTerminalLine* line) { m_terminalLine = line; }

    // Wakes the RS-232 port at the far end of the cable, if that is what it is; nothing else.
    void updateStatus() override;

    // Saved exactly as a plain port; reading says in the debug log how it went.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

private:
    CommandSet::CTerminalLine* m_terminalLine = nullptr; // not owned
};

// A PC's RS-232 port, the far end of a console cable.
class CRs232 : public CConsole
{
public:
    explicit CRs232(int type);

    // Has the PC's open window redraw its terminal; nothing else.
    void updateStatus() override;
};

} // namespace Port
