#pragma once

#include "engine/core/DeviceBase.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/NetworkDocument.h"
#include "engine/core/PortBase.h"
#include "engine/core/Scenario.h"
#include "engine/core/Simulation.h"
#include "tests/support/SimTime.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Test {

// A device as the engine core sees one: it records power changes and the traffic handed to it.
class CFakeDevice : public Device::CDeviceBase
{
public:
    explicit CFakeDevice(const QString& name, int saveOrder = 0)
        : m_name(name)
        , m_saveOrder(saveOrder)
    {
    }

    const QString& getName() const override { return m_name; }
    bool isPowered() const override { return m_powered; }
    void setPower(bool on) override
    {
        m_powered = on;
        if (m_powerLog)
            m_powerLog->push_back(m_name.toStdString() + (on ? " on" : " off"));
    }
    Port::CPortBase* getPortByName(const std::string& name) const override
    {
        const auto it = m_ports.find(name);
        return it == m_ports.end() ? nullptr : it->second;
    }
    bool sendUserTraffic(Traffic::CUserTraffic* traffic) override
    {
        m_sent.push_back(traffic);
        if (m_onSend)
            m_onSend(traffic);
        return m_serves;
    }
    int getSaveOrder() const override { return m_saveOrder; }

    QString m_name;
    int m_saveOrder;
    bool m_powered = true;
    bool m_serves = true;
    std::vector<std::string>* m_powerLog = nullptr;
    std::map<std::string, Port::CPortBase*> m_ports;
    std::vector<Traffic::CUserTraffic*> m_sent;
    std::function<void(Traffic::CUserTraffic*)> m_onSend;
};

// A port whose link reaches the given devices.
class CFakePort : public Port::CPortBase
{
public:
    explicit CFakePort(const std::string& name, std::vector<Device::CDeviceBase*> peers = {})
        : m_name(name)
        , m_peers(std::move(peers))
    {
    }

    void init() override { }
    bool processReceive(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    bool processSend(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    const std::string& getName() const override { return m_name; }
    void appendPeerDevices(std::vector<Device::CDeviceBase*>& devices) const override
    {
        devices.insert(devices.end(), m_peers.begin(), m_peers.end());
    }

    std::string m_name;
    std::vector<Device::CDeviceBase*> m_peers;
};

// A network document with a few devices and a new document's scenario set ("Scenario 0", current).
class CFakeDocument : public Simulation::CNetworkDocument
{
public:
    CFakeDocument()
        : m_scenarios(std::make_unique<CScenarioSet>())
    {
        auto* first = new CScenario(QStringLiteral("Scenario 0"), QString());
        m_scenarios->addScenario(first);
        m_scenarios->setCurrentScenario(first);
    }
    ~CFakeDocument() override
    {
        // Scenarios release their records through the controller, which outlives the document.
        m_scenarios.reset();
    }

    CFakeDevice* addDevice(const QString& name)
    {
        m_devices.push_back(std::make_unique<CFakeDevice>(name, static_cast<int>(m_devices.size())));
        return m_devices.back().get();
    }

    int getDeviceCount() const override { return static_cast<int>(m_devices.size()); }
    Device::CDeviceBase* getDeviceByIndex(int index) const override
    {
        return index >= 0 && index < getDeviceCount() ? m_devices[static_cast<std::size_t>(index)].get()
                                                      : nullptr;
    }
    CScenarioSet* getScenarioSet() const override { return m_scenarios.get(); }
    bool isDeviceInCurrentCluster(const Device::CDeviceBase* device) const override
    {
        return !m_hidden.count(device);
    }
    CScenario* scenario() const { return m_scenarios->getCurrentScenario(); }

    std::vector<std::unique_ptr<CFakeDevice>> m_devices;
    std::unique_ptr<CScenarioSet> m_scenarios;
    std::set<const Device::CDeviceBase*> m_hidden;
};

// One test's engine: simulated time on a paused scheduler, a fresh simulation controller and an installed
// document, each made current for the test and withdrawn in the right order afterwards (the document's
// scenarios release their records while the controller still exists).
class CEngineWorld
{
public:
    CEngineWorld()
    {
        m_previous.m_simulation = Simulation::getSimulation();
        Simulation::setSimulation(&m_simulation);
        Simulation::setCurrentDocument(&m_document);
    }
    ~CEngineWorld()
    {
        m_simulation.setSimulationMode(false);
        Simulation::setCurrentDocument(nullptr);
    }

    // Puts back the controller of the process once this world's is gone.
    struct CRestore
    {
        ~CRestore() { Simulation::setSimulation(m_simulation); }
        Simulation::CSimulation* m_simulation = nullptr;
    } m_previous;
    CSimTime m_time;
    Simulation::CSimulation m_simulation;
    CFakeDocument m_document;
};

} // namespace Test
