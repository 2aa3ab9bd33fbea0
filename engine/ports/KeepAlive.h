#pragma once

#include "engine/core/Process.h"

#include <cstdint>

namespace Port {

// The base of the encapsulations that sit directly on a port and send keepalives (CSMA/CD, HDLC, PPP, Frame
// Relay). Each kind reacts to setKeepAliveEnabled by starting or stopping its own timers.
class CPortKeepAliveProcess : public CProcess
{
public:
    static constexpr std::int32_t kDefaultPeriod = 10000; // ms

    CPortKeepAliveProcess() = default;
    explicit CPortKeepAliveProcess(Device::CDevice* device)
        : CProcess(device)
    {
    }

    void reset() override { }

    virtual bool isKeepAliveEnabled() const { return m_keepAliveEnabled; }
    // A change is stored; switching on while the period is 0 restores the default period.
    virtual void setKeepAliveEnabled(bool enabled);

    std::int32_t getKeepAlivePeriod() const { return m_keepAlivePeriod; }
    void setKeepAlivePeriod(std::int32_t milliseconds) { m_keepAlivePeriod = milliseconds; }

protected:
    std::int32_t m_keepAlivePeriod = kDefaultPeriod;
    bool m_keepAliveEnabled = true;
};

} // namespace Port
