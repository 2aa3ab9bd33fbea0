#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"
#include "engine/core/IpAddress.h"

#include <cstdint>

namespace CommandSet {

class CTerminalLine;

// "traceroute WORD" of routers and switches: three probes per hop, TTL 1 to 30, 3 s each; a name is looked
// up first. The line is busy until the trace ends.
void tracerouteCallBack(const CWords& words, CLine& line);
// "traceroute" alone in privileged EXEC mode: the question-and-answer trace.
void extendedTracerouteCallBack(const CWords& words, CLine& line);

// The trace job's callbacks; each writes one field of the hop line, or ends the trace.
void tracerouteTimeoutCallBack(CTerminalLine* line);
void tracerouteHopTimeCallBack(CTerminalLine* line);
void tracerouteFinishedCallBack(CTerminalLine* line);
void tracerouteAbortedCallBack(CTerminalLine* line);

namespace Common::Icmp {

class CTraceRouteCallBack : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override;
    void handleInput() override;
    void cancel() override;

private:
    void next(int state);

    CIpAddress m_target;
    CIpAddress m_source;
    std::uint32_t m_probeCount = 0;
    std::uint32_t m_timeout = 0;
    std::uint32_t m_minimumTtl = 0;
    std::uint32_t m_maximumTtl = 0;
    int m_state = 0;
};

} // namespace Common::Icmp

} // namespace CommandSet
