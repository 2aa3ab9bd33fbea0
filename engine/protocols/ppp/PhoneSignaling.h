#pragma once

#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/ports/SendQueue.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <deque>
#include <memory>
#include <string>

namespace Traffic {
class CUserTraffic;
}

namespace Ppp {

class CPppProcess;

// Posted to the dial-up window (type 4002): the call's progress text, and whether the call is being set up
// or connected (true) or has ended or failed (false).
class CDialStatusEvent : public QEvent
{
public:
    static constexpr int kType = 4002;
    CDialStatusEvent(const QString& text, bool active)
        : QEvent(static_cast<QEvent::Type>(kType))
        , m_text(text)
        , m_active(active)
    {
    }
    const QString& getText() const { return m_text; }
    bool isActive() const { return m_active; }

private:
    QString m_text;
    bool m_active;
};

// The process right above a PPP port (and each telephone port of the cloud): the port's transmit queue, and
// on modem ports the dial-up call, which brings the port's link up and down.
class CPhoneSignaling : public CProcess
{
public:
    static constexpr std::size_t kQueueLimit = 10;
    static constexpr std::int64_t kDialTimeout = 2000; // ms
    static constexpr std::int64_t kRingTimeout = 5000; // ms

    explicit CPhoneSignaling(Port::CPort* port, Device::CDevice* device = nullptr);
    ~CPhoneSignaling() override;

    // At least one higher process and exactly one lower process (the port).
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Ends the call set-up and empties the queue.
    void reset() override;

    // The window that dials is told of the call's progress by posted events while it exists.
    void dial(const std::string& number, QObject* window);
    void hangUp(const std::string& message);

    bool isDialling() const { return m_dialling; }
    std::size_t getQueueSize() const { return m_queue.size(); }
    Port::CPort* getPort() const { return m_port; }
    CPppProcess* getPpp() const { return m_ppp; }

private:
    void report(const QString& text, bool active);
    void sendDial(std::int32_t status, const std::string& number, const std::string& message, Port::CPort* port);
    void onDialTimeout();
    void onRingTimeout();

    Port::CPort* m_port;
    CPppProcess* m_ppp = nullptr;
    Port::CPortSendQueue m_queue;
    QPointer<QObject> m_window;
    bool m_dialling = false;
    bool m_linkSeenUp = false;
    CTimerHandle m_timer;
};

} // namespace Ppp
