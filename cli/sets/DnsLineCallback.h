#pragma once

#include "engine/devices/HostServices.h"

#include <memory>
#include <string>

namespace CommandSet {
class CLine;
}

namespace Dns {

// A name look-up's callback that belongs to a command typed on a terminal line: the base of the resolving
// callbacks of ping, tracert and telnet.
class CDnsTerminalLineCallback : public CDnsCallback
{
public:
    explicit CDnsTerminalLineCallback(CommandSet::CLine& line)
        : m_line(line)
    {
    }

    CommandSet::CLine& getLine() const { return m_line; }
    // True while the resolver answers inside the command that asked: the command's key listener shows the
    // prompt when the command returns, so the callback must not show it as well.
    bool isAnsweredInsideCommand() const { return m_insideCommand; }
    void setAnsweredInsideCommand(bool inside) { m_insideCommand = inside; }

private:
    CommandSet::CLine& m_line;
    bool m_insideCommand = false;
};

} // namespace Dns

namespace CommandSet {

// Resolves the name for a command on its line: the line goes busy, and the device's resolver either starts a
// look-up (which then owns the callback and becomes the line's running job, so that Ctrl-C aborts it) or
// answers at once through the callback, which is deleted afterwards. A device without a resolver answers at
// once that the name is unknown (code 2, as with look-ups switched off).
void resolveForLine(CLine& line, const std::string& name, std::unique_ptr<Dns::CDnsTerminalLineCallback> callback);
// Routers and switches say which server a look-up asks, without a line end: "Translating "name"...domain
// server (address)"; 255.255.255.255 when none is set.
void printTranslating(CLine& line, const std::string& name);

} // namespace CommandSet
