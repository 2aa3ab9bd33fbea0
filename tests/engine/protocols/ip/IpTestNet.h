#pragma once

#include "engine/core/Pdu.h"
#include "engine/core/Process.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/protocols/ip/ArpLookUp.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/HostIp.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "tests/support/SimTime.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace IpTest {

// Stands for an Ethernet II frame until the link layers exist here: destination, source, frame type.
class CFrame : public Traffic::CHeader
{
public:
    CFrame(const CMacAddress& destination, const CMacAddress& source, int type, Traffic::CPdu* payload)
        : CHeader(payload)
        , destination(destination)
        , source(source)
        , type(type)
    {
    }
    CFrame(const CFrame&) = default;
    CFrame* clone() const override { return new CFrame(*this); }
    QString getClassName() const override { return QStringLiteral("CTestFrame"); }
    int getSize() const override { return 18 + CHeader::getSize(); }

    CMacAddress destination;
    CMacAddress source;
    int type;
};

// A frame encapsulation above one port: frames what comes down (type 0x0806 from the ARP process, else
// 0x0800), queues while the port is busy, and hands received frames for the port's MAC address or the
// broadcast to the process mapped to their type.
class CEncap : public CProcess
{
public:
    CEncap(Device::CDevice* device, Port::CPort* port);
    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;

    std::map<int, CProcess*> byType;
    CProcess* arpProcess = nullptr;
    std::vector<std::unique_ptr<CFrame>> sent; // every frame handed to the port, in order

private:
    void pump();

    Port::CPort* m_port;
    std::deque<std::pair<std::unique_ptr<CFrame>, Traffic::CFrameInstance*>> m_queue;
};

// Forwards IP packets between the ports of a stand-in next hop: the port whose network holds the
// destination, TTL minus one, and a time-exceeded answer when it runs out.
class CForwarder : public CProcess
{
public:
    explicit CForwarder(Device::CDevice* device);
    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    std::map<Port::CPort*, CProcess*> lookUps;
    int forwarded = 0;
};

// A device of the IP stack: PC-like hosts (host IP layer, ICMP) or a router-typed next hop (forwarder), with
// host ports named "FastEthernet<n>", a fixed processing delay of 2 ms, and each port's stand-in encapsulation,
// ARP look-up and ARP registration wired as the device builders do.
class CHost : public Device::CDevice
{
public:
    CHost(int type, const QString& name, int portCount = 1);
    ~CHost() override;

    int getDeviceType() const override { return m_type; }
    std::string getTypeName() const override { return Device::deviceTypeToString(m_type); }
    QString getTranslatedTypeName() const override { return QString::fromStdString(getTypeName()); }
    void setDefaults() override { }
    std::int64_t getProcessingDelay() override { return 2; }

    Port::CHostPort* port(int index = 0) const { return m_ports.at(index).get(); }
    CEncap* encap(int index = 0) const { return m_encaps.at(index).get(); }
    void setAddress(int index, const char* address, const char* mask);

    int m_type;
    std::vector<std::unique_ptr<Port::CHostPort>> m_ports;
    std::vector<std::unique_ptr<CEncap>> m_encaps;
    std::vector<std::unique_ptr<Arp::CArpLookUp>> m_lookUps;
    std::unique_ptr<Arp::CArpProcess> arp;
    std::unique_ptr<Ip::CHostIp> ip; // hosts
    std::unique_ptr<Icmp::CIcmpProcess> icmp; // hosts
    std::unique_ptr<CForwarder> forwarder; // next hops
};

// A network on simulated time with its own simulation controller, in which tests place hosts and cables.
class CNet
{
public:
    CNet();
    ~CNet();
    CHost* addHost(int type, const char* name, int portCount = 1);
    void connect(Port::CPort* a, Port::CPort* b);

    Test::CSimTime time;

private:
    struct CRestore
    {
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        ~CRestore();
    } m_restore;

public:
    Simulation::CSimulation simulation;
    CNetwork network;
};

// Names of a frame instance's steps, in order.
std::vector<std::string> stepNames(const Traffic::CFrameInstance* frame);

} // namespace IpTest
