#pragma once

#include "engine/core/Timer.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/PortServices.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Traffic {
class CUserTraffic;
}

namespace Ethernet {

// The medium access of an Ethernet port: a transmit queue, one frame on the port at a time, binary
// exponential back-off after a collision, and the line protocol decided when the link comes up.
class CCsmaCdProcess : public Port::CPortKeepAliveProcess, public Port::CCollisionSensing
{
public:
    static constexpr std::size_t kQueueLimit = 100;
    static constexpr std::uint32_t kMaxAttempts = 16;

    explicit CCsmaCdProcess(Device::CDevice* device = nullptr);
    ~CCsmaCdProcess() override;

    // Exactly one higher and one lower process; the lower one is the port.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Queues a copy; sends at once when the port is free and nothing waits before it.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Empties the queue and stops the back-off.
    void reset() override;
    // Switching keepalive off takes the port's link down; on brings it up again.
    void setKeepAliveEnabled(bool enabled) override;
    void setCollisionDetected() override;

    // The link up is worth a line protocol: a cable to a powered port of a powered device, correctly wired
    // copper, equal speed and duplex.
    bool isLinkCompatible() const;

    std::uint32_t getAttemptCount() const { return m_attemptCount; }
    std::size_t getQueueSize() const { return m_queue.size(); }
    bool isBackingOff() const { return m_backOffTimer.isPending(); }
    bool isCollisionFlagSet() const { return m_collision; }
    Port::CPort* getPort() const { return m_port; }

    // The back-off after attempt n (n counted after the raise): floor(r * 2^n / 32768) ms for a draw r in
    // 0..32767, in 64 bits.
    static std::uint64_t backOffDelay(std::uint32_t attempt, int draw);

private:
    struct CEntry
    {
        std::shared_ptr<Traffic::CSignal> frame; // our copy, shared with the link while it is sent
        Traffic::CUserTraffic* traffic = nullptr; // the record the copy's events belong to, or null
        bool counted = false; // we hold a reference on it
    };

    void startBackOff();
    void onBackOffTimer();
    bool sendNextFrame();
    void popFront();

    Port::CPort* m_port = nullptr; // not owned
    std::uint32_t m_attemptCount = 0;
    std::deque<CEntry> m_queue;
    CTimerHandle m_backOffTimer;
    bool m_collision = false;
};

} // namespace Ethernet
