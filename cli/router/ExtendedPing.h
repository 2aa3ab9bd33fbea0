#pragma once

#include "cli/engine/Command.h"
#include "cli/engine/CustomCallBack.h"
#include "engine/core/IpAddress.h"

#include <cstdint>
#include <string>

namespace CommandSet {

// "ping" alone in privileged EXEC mode: the question-and-answer ping.
void extendedPingCallBack(const CWords& words, CLine& line);

namespace Common::Icmp {

// Protocol, target, count, size, time-out, optionally a source and the options, and the sweep question; then
// the echoes as the plain ping sends them.
class CPingCallBack : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override;
    void handleInput() override;
    void cancel() override;
    // True when the answer is one of the device's interface addresses or the full name of an interface with
    // an address; the source is then that address.
    bool setSource(const std::string& answer);

private:
    void next(int state);
    void startEchoes();

    CIpAddress m_target;
    CIpAddress m_source;
    std::uint32_t m_repeatCount = 0;
    std::uint32_t m_datagramSize = 0;
    std::uint32_t m_timeout = 0;
    int m_state = 0;
};

} // namespace Common::Icmp

} // namespace CommandSet
