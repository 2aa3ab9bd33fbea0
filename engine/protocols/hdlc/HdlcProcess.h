#pragma once

#include "engine/core/Timer.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/SendQueue.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace Traffic {
class CUserTraffic;
}

namespace Hdlc {

// The HDLC encapsulation of a serial port: frames packets by protocol type, queues while the port is busy,
// and decides the line protocol with SLARP keepalives (one every period; up while they arrive less than
// 15000 ms apart).
class CHdlcProcess : public Port::CPortKeepAliveProcess
{
public:
    static constexpr std::size_t kQueueLimit = 10;
    static constexpr std::int32_t kPeriod = 5000; // ms
    static constexpr std::int32_t kReceiveTimeout = 15000; // ms

    CHdlcProcess(Device::CDevice* device, Port::CPort* port);
    ~CHdlcProcess() override;

    // At least one higher process and exactly one lower process (the port).
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Stops the keepalive cycle and empties the queue.
    void reset() override;
    // On: line protocol down until a keepalive arrives; off: line protocol up with the link.
    void setKeepAliveEnabled(bool enabled) override;
    virtual void onReceiveTimeout();

    // The higher process must be linked above already; throws otherwise.
    void addEntryToMapTable(CProcess* higher, std::uint16_t type);
    // 0 when the process has no type.
    std::uint16_t findTypeForProcess(CProcess* process) const;
    CProcess* findProcessForType(std::uint16_t type) const;

    void start();
    void stopKeepAlive();
    bool isRunning() const { return m_running; }
    bool isLinkUp() const;
    bool isProtocolUp() const;
    void setProtocolUp(bool up);

    Port::CPort* getPort() const { return m_port; }
    std::size_t getQueueSize() const { return m_queue.size(); }
    bool isReceiveTimerPending() const { return m_receiveTimer.isPending(); }

private:
    void onKeepAliveTimer();
    void sendSlarp(std::uint32_t code);

    Port::CPort* m_port; // not owned
    Port::CPortSendQueue m_queue;
    CTimerHandle m_keepAliveTimer;
    CTimerHandle m_receiveTimer;
    bool m_running = false;
    std::map<CProcess*, std::uint16_t> m_typeByProcess;
    std::map<std::uint16_t, CProcess*> m_processByType;
};

} // namespace Hdlc
