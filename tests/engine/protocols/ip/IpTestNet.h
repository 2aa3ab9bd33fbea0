#pragma once

#include "engine/core/Pdu.h"
#include "engine/core/Process.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"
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
// host ports named "FastEthernet<n>", a fixed processing delay of 2 ms, and each port's CSMA/CD, Ethernet
// encapsulation (0x0800 to the ARP look-up, 0x0806 to the ARP process) and ARP registration wired as the
// device builders do.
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
    Ethernet::CEthernetEncapProcess* encap(int index = 0) const { return m_encaps.at(index).get(); }
    void setAddress(int index, const char* address, const char* mask);

    int m_type;
    std::vector<std::unique_ptr<Port::CHostPort>> m_ports;
    std::vector<std::unique_ptr<Ethernet::CCsmaCdProcess>> m_csmas;
    std::vector<std::unique_ptr<Ethernet::CEthernetEncapProcess>> m_encaps;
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
