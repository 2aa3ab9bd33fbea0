#pragma once

#include "engine/core/Pdu.h"
#include "engine/core/Process.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/SimTime.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Traffic {
class CFrameInstance;
}

namespace Test {

// Stands for a wireless medium as the network lists it: it belongs to its port, so the network never deletes
// or saves it.
class CFakeMedium : public Link::CLink
{
public:
    int getLinkType() const override { return Link::eOmnidirectional; }
    void beginTransmit(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    void transmit(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*, std::int64_t) override { }
    void endTransmit(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    void deliverToPeer(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    void collideAtPeer(Port::CPort*, int) override { }
    std::vector<Port::CPort*> getPeerPorts(const Port::CPort*) const override { return {}; }
    void detachPort(Port::CPort*) override { }
};


// A device of any type code, with no processes of its own: the engine tests give it ports, listeners and a
// fixed processing delay. It owns the ports and the module tree handed to it.
class CTestDevice : public Device::CDevice
{
public:
    explicit CTestDevice(int type = Device::ePc, const QString& name = QString());
    ~CTestDevice() override;

    int getDeviceType() const override { return m_type; }
    std::string getTypeName() const override;
    QString getTranslatedTypeName() const override;
    // Puts every port back to its defaults.
    void setDefaults() override;
    // The fixed delay when one is set, otherwise the device base's random one.
    std::int64_t getProcessingDelay() override;

    void setFixedProcessingDelay(std::optional<std::int64_t> delay) { m_fixedDelay = delay; }
    int getDefaultsCount() const { return m_defaultsCount; }

    // A new port of the type, named and added to the device; the device owns it.
    Port::CPort* createPort(int type, const std::string& name);
    // Gives the device the tree (see setModuleTree) and keeps it to delete.
    void adoptModuleTree(Port::CModule* root);

private:
    int m_type;
    int m_defaultsCount = 0;
    std::optional<std::int64_t> m_fixedDelay;
    std::vector<std::unique_ptr<Port::CPort>> m_ownedPorts;
    std::unique_ptr<Port::CModule> m_ownedTree;
};

// What a port handed up, and what the frame instance showed at that moment (in real-time mode the instance is
// deleted as soon as the port's receive call returns).
struct CReception
{
    std::uint64_t time; // scheduler clock, ms
    std::unique_ptr<Traffic::CSignal> signal; // a clone
    Port::CPort* port;
    Param::CParam* param;
    Traffic::CFrameInstance* frame; // for identity only
    std::uint32_t frameDelay = 0;
    std::uint32_t frameTime = 0; // the event time stamped in simulation mode
    Device::CDeviceBase* frameDevice = nullptr;
    Device::CDeviceBase* framePreviousDevice = nullptr;
    Port::CPortBase* framePort = nullptr;
    bool frameCollision = false;
    bool frameCollided = false;
    std::vector<std::string> frameSteps; // step names in order
    std::vector<QString> frameTexts; // the steps' texts with their placeholders filled
};

struct CEventRecord
{
    std::uint64_t time;
    int kind;
    Port::CPort* port;
    std::string className;
};

// The process above a port in the engine tests: records what comes up and the port's events, answers the link
// coming up by bringing the line protocol up (as an Ethernet medium access does), and sends on request.
class CRecordingProcess : public CProcess
{
public:
    explicit CRecordingProcess(Device::CDevice* device = nullptr);

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;

    // Sends through the lower process (the port), as an encapsulation would.
    bool send(Traffic::CSignal* signal, Traffic::CFrameInstance* frame = nullptr);

    // Off: event 11 leaves the line protocol alone.
    void setAnswersLinkUp(bool answers) { m_answersLinkUp = answers; }

    std::vector<CReception> receptions;
    std::vector<CEventRecord> events;
    // Called with each received signal before it is recorded, as a layer that works on what it is given.
    std::function<void(Traffic::CSignal*)> onReceive;

    // The kinds recorded so far, in order.
    std::vector<int> eventKinds() const;
    void clear();

private:
    bool m_answersLinkUp = true;
};

// Two devices joined by a cross-over copper cable between their Fast Ethernet ports, each with a recording
// process above its port, in a network that is made current, on deterministic simulated time, with a
// simulation controller of its own installed (real-time mode until told otherwise). Both devices are on and
// the lines are up; the processing delay is fixed (2 ms unless told otherwise).
class CTwoDevices
{
public:
    explicit CTwoDevices(int typeA = Device::ePc, int typeB = Device::ePc, std::int64_t processingDelay = 2);

    // Entering simulation mode lets everything due within the next 10 s happen first and starts the event
    // times from the clock then.
    void setSimulationMode(bool on) { simulation.setSimulationMode(on); }
    // A frame instance of the device's own, as a protocol opens one for a send that no frame caused.
    Traffic::CFrameInstance* openEvent(Device::CDevice* device, int trafficType = Traffic::eIcmpTraffic);

    CSimTime time;

private:
    // Puts back the network and controller that were installed, after both of ours are gone.
    struct CRestore
    {
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        ~CRestore();
    } m_restore;

public:
    Simulation::CSimulation simulation;
    // Before the network, so that they outlive the devices they listen to.
    std::unique_ptr<CRecordingProcess> upperA;
    std::unique_ptr<CRecordingProcess> upperB;
    CNetwork network;
    CTestDevice* deviceA; // owned by the network
    CTestDevice* deviceB;
    Port::CPort* portA;
    Port::CPort* portB;
    Link::CCopper* cable; // owned by the network
};

// A PDU of a given size, for sending.
class CSizedPdu : public Traffic::CPdu
{
public:
    explicit CSizedPdu(int size)
        : m_size(size)
    {
    }
    CSizedPdu* clone() const override { return new CSizedPdu(*this); }
    QString getClassName() const override { return "CSizedPdu"; }
    int getSize() const override { return m_size; }

private:
    int m_size;
};

} // namespace Test
