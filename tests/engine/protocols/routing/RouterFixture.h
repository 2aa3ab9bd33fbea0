/*
 * Builds a small router for routing tests, with recording processes below the port dispatcher and
 * above the routing process. A packet given to receive enters at the dispatcher; what is sent on
 * ends in the capture of the outgoing port, and what is delivered upward ends in icmp. Both
 * recorders store clones, so tests can inspect a signal after the call that carried it has
 * returned. The fixture also replaces the current simulation for its lifetime and puts the former
 * one back at the end.
 */
#pragma once

#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/routing/PortDispatcher.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestLineDevices.h"

#include <memory>
#include <string>
#include <vector>

namespace Test {

inline CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// What a port's lower process was handed by the dispatcher.
struct CSent
{
    std::unique_ptr<Traffic::CSignal> signal;
    Port::CPort* port;
    CIpAddress nextHop;
    Port::CPort* arrival;
    Traffic::CFrameInstance* frame = nullptr; // for identity only: the sender's, gone after the send
    // Gives null when the recorded signal is not an IP header. The result still belongs to signal
    // and must not outlive this record.
    Ip::CIpHeader* ip() const { return dynamic_cast<Ip::CIpHeader*>(signal.get()); }
};

// Stands for a port's encapsulation below the dispatcher: records what is sent and accepts it unless told.
class CCaptureProcess : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        // Refuses whatever comes from below, since tests put packets in at the dispatcher instead.
        return false;
    }
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
        Traffic::CFrameInstance* frame) override
    {
        auto* arp = dynamic_cast<Param::CArpParam*>(param);
        // The signal must not be null here. The next hop is taken from an ARP parameter; with
        // another kind of parameter, or none, a default-constructed address is stored.
        sent.push_back(CSent { std::unique_ptr<Traffic::CSignal>(signal->clone()), port,
            arp ? arp->getAddress() : CIpAddress(), param ? param->getArrivalPort() : nullptr, frame });
        // The send is recorded even when accept is false, so a test can play a refusing port and
        // still see what was tried.
        return accept;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    std::vector<CSent> sent;
    bool accept = true;
};

// A higher process (ICMP stand-in) that records what is delivered to it.
class CUpperProcess : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
        Traffic::CFrameInstance*) override
    {
        auto* record = dynamic_cast<Param::CIpParam*>(param);
        // A null signal is stored as a null entry, which keeps the three lists in step: the same
        // index in received, sources and ports describes one delivery.
        received.push_back(std::unique_ptr<Traffic::CSignal>(signal ? signal->clone() : nullptr));
        sources.push_back(record ? record->getSenderAddress() : CIpAddress());
        ports.push_back(port);
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    std::vector<std::unique_ptr<Traffic::CSignal>> received;
    std::vector<CIpAddress> sources;
    std::vector<Port::CPort*> ports;
};

// A router with terminal lines and two Fast Ethernet interfaces (10.0.0.1/24 and 20.0.0.1/24 unless told),
// its routing process above a port dispatcher, one capture process per port, and an ICMP stand-in
// registered as protocol 1. Time is simulated; a simulation controller of its own is installed.
class CRouterFixture
{
public:
    // The current simulation is read in the initialiser list, before the body installs its own;
    // the other way round, the destructor would restore the fixture's own simulation.
    explicit CRouterFixture(int portCount = 2)
        : m_previousSimulation(Simulation::getSimulation())
    {
        Simulation::setSimulation(&simulation);
        router = std::make_unique<CTestLineDevice>(Device::eRouter, QStringLiteral("Router0"));
        routing = std::make_unique<Routing::CRoutingProcess>(router.get());
        dispatcher = std::make_unique<Routing::CPortDispatcher>(router.get());
        routing->addLowerProcess(dispatcher.get());
        icmp.addLowerProcess(routing.get());
        routing->addEntryToMapTable(&icmp, 1);
        for (int i = 0; i < portCount; ++i) {
            auto* port = router->addLoosePort<Port::CRouterPort>(
                Port::eCopperFastEthernet, "FastEthernet0/" + std::to_string(i));
            ports.push_back(port);
            captures.push_back(std::make_unique<CCaptureProcess>());
            // Ports and captures are filled together, so capture(i) shows what was sent out of
            // ports[i].
            dispatcher->mapPort(captures.back().get(), port);
        }
        router->addEventListener(routing.get());
        router->setPower(true);
        if (portCount > 0)
            bringUp(0, "10.0.0.1", "255.255.255.0");
        if (portCount > 1)
            bringUp(1, "20.0.0.1", "255.255.255.0");
    }
    ~CRouterFixture()
    {
        // The listener is removed while router and routing both still exist; members are destroyed
        // after this body.
        router->removeEventListener(routing.get());
        Simulation::setSimulation(m_previousSimulation);
    }

    void bringUp(int index, const char* address, const char* mask)
    {
        // Address and mask come first, so the port already has them when the link and then the
        // protocol go up.
        ports[index]->setIpAddressValue(ip(address));
        ports[index]->setSubnetMaskValue(ip(mask));
        ports[index]->setLinkUp(true);
        ports[index]->setProtocolUp(true);
    }
    CFakeTerminalLine* console() { return CFakeLineFactory::line(*router, 0); }
    std::string takeOutput()
    {
        CFakeTerminalLine* line = console();
        // Joins the text already on screen with the text still queued, then empties both, so the
        // next call returns just what was printed in between.
        std::string text = line->screen + line->queued;
        line->screen.clear();
        line->queued.clear();
        return text;
    }
    // An echo request from source to destination with the TTL, arriving on the port.
    bool receive(int portIndex, const char* source, const char* destination, int ttl = 255,
        Traffic::CFrameInstance* frame = nullptr, std::uint16_t protocol = 1)
    {
        auto* echo = new Icmp::CIcmpMessage(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
        echo->setIdentifier(7);
        Ip::CIpHeader packet(protocol, ip(source), ip(destination), echo);
        packet.setTtl(static_cast<std::uint16_t>(ttl));
        // The packet lives on the stack and is gone after the call, so results are read from the
        // recorders. The default protocol 1 matches the entry made for icmp in the constructor.
        return dispatcher->processReceive(&packet, ports[portIndex], nullptr, nullptr, frame);
    }
    CCaptureProcess& capture(int index) { return *captures[index]; }

    // Time, simulation and lines are declared ahead of the router so that they are built before it
    // and destroyed after it.
    Test::CSimTime time;
    Simulation::CSimulation simulation;
    CFakeLineFactory lines;
    std::unique_ptr<CTestLineDevice> router;
    std::unique_ptr<Routing::CRoutingProcess> routing;
    std::unique_ptr<Routing::CPortDispatcher> dispatcher;
    CUpperProcess icmp;
    std::vector<Port::CRouterPort*> ports;
    std::vector<std::unique_ptr<CCaptureProcess>> captures;

private:
    Simulation::CSimulation* m_previousSimulation;
};

} // namespace Test
