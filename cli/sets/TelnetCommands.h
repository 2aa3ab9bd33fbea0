#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"

namespace CommandSet {

// Opens a telnet session to the host named by the last word (an address, or a name looked up first); the
// PC's "telnet WORD" and the telnet commands of routers and switches run it.
void telnetCallBack(const CWords& words, CLine& line);
// "telnet" or "connect" alone: asks "Host: " and connects to the answer.
void telnetPromptCallBack(const CWords& words, CLine& line);
// "resume" (the current session) and "resume <1-16>".
void resumeCallBack(const CWords& words, CLine& line);
// "resume WORD": the first session opened to that host text.
void resumeNameCallBack(const CWords& words, CLine& line);
// A session number typed alone at an EXEC prompt.
void resumeSessionNumberCallBack(const CWords& words, CLine& line);
// "disconnect <1-16>": closes the session after " [confirm]".
void disconnectCallBack(const CWords& words, CLine& line);
// "show sessions": the line's outgoing sessions; "show users": the device's lines in use.
void showSessionsCallBack(const CWords& words, CLine& line);
void showUsersCallBack(const CWords& words, CLine& line);

namespace Common::Telnet {

// "Host: ".
class CTelnetCallBack : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override;
    void handleInput() override;
    void cancel() override;
};

// "Closing connection to A.B.C.D [confirm]". Holds the session's number, not the session, which its far end
// may close meanwhile.
class CTelnetDisconnectCallBack : public CCustomCallBack
{
public:
    CTelnetDisconnectCallBack(CLine& line, int number)
        : CCustomCallBack(line)
        , m_number(number)
    {
    }
    void prompt() override;
    void handleInput() override;
    void cancel() override;

private:
    int m_number;
};

} // namespace Common::Telnet

} // namespace CommandSet
