#pragma once

#include "engine/core/Pdu.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/ports/PortServices.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace Repeating {

class CLoopBreaker;

// The probe a hub or repeater sends out of a port whose link came up: when it comes back into its own device
// through another port, the devices form a ring.
class CHubSignal : public Traffic::CSignal, public Port::CRepeatedSignal
{
public:
    CHubSignal(Device::CDevice* originDevice, Port::CPort* originPort, std::uint8_t reprobe = 0)
        : m_originDevice(originDevice)
        , m_originPort(originPort)
        , m_reprobe(reprobe)
    {
    }
    CHubSignal(const CHubSignal& other) = default;

    CHubSignal* clone() const override { return new CHubSignal(*this); }
    // The class name proper stays that of the signal base; this one tells the probe apart.
    virtual QString getSignalName() const { return QStringLiteral("CHubSignal"); }

    Device::CDevice* getOriginDevice() const { return m_originDevice; }
    Port::CPort* getOriginPort() const { return m_originPort; }
    std::uint8_t getReprobe() const { return m_reprobe; }

private:
    Device::CDevice* m_originDevice; // not owned
    Port::CPort* m_originPort; // not owned
    std::uint8_t m_reprobe;
};

// Repeats every signal to all other ports with their link up; on a hub, in simulation mode, detects
// collisions and answers them with one jam to every port. Lower process i serves the device's port i.
class CRepeaterProcess : public CProcess, public Port::CCollisionDomain
{
public:
    explicit CRepeaterProcess(Device::CDevice* device = nullptr);
    ~CRepeaterProcess() override;

    // Exactly one higher process, the loop breaker.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Out of the one port given.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    virtual QString getProcessName() const { return QStringLiteral("CRepeater"); }

    // Called by a hub's port as a signal begins to arrive; the port does not need the answer.
    void checkCollision(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // True when the arriving signal does not collide.
    bool detectCollision(Port::CPort* port, Traffic::CFrameInstance* frame);

    bool isJamPending() const { return m_jamTimer.isPending(); }
    const std::vector<Traffic::CFrameInstance*>& getCollisionList() const { return m_collisionList; }

private:
    void onJamTimer();
    void startJamTimer(std::int64_t delay);
    CProcess* lowerFor(const Port::CPort* port) const;

    CLoopBreaker* m_loopBreaker = nullptr; // not owned
    std::vector<Traffic::CFrameInstance*> m_collisionList; // not owned
    // The steps the ports gave up at the collision, each once, handed back after the jam.
    std::vector<Traffic::CFrameInstance*> m_collided;
    CTimerHandle m_jamTimer;
    std::int64_t m_jamDelay = 0;
};

// Above the repeater: probes each port whose link comes up, and switches off the port a probe left from when
// the probe returns through another port, which cuts a ring of repeating devices.
class CLoopBreaker : public CProcess
{
public:
    explicit CLoopBreaker(Device::CDevice* device = nullptr);

    // Exactly one lower process, the repeater.
    void init() override;
    // False stops the repeater from repeating the probe.
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    void processEvent(Device::CDeviceEvent* event) override;
    virtual QString getProcessName() const { return QStringLiteral("CLoopBreaker"); }

private:
    void probe(Port::CPort* port, std::uint8_t reprobe);

    CRepeaterProcess* m_repeater = nullptr; // not owned
};

// A modem's relay: copies every signal from one of its device's ports to the others. Lower process i serves
// the device's port i (the port itself, or the signalling layer above it).
class CForwardingProcess : public CProcess
{
public:
    explicit CForwardingProcess(Device::CDevice* device = nullptr);

    void init() override { }
    // Out of every other port whose link is up, in port order; always true.
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Through the lower process at the port's index.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

private:
    CProcess* lowerFor(const Port::CPort* port) const;
};

} // namespace Repeating
