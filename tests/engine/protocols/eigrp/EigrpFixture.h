#pragma once

#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpNeighbor.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
#include "tests/engine/protocols/routing/RouterFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Test {

// A router with two Fast Ethernet interfaces (10.0.0.1/24, 20.0.0.1/24) whose routing process has the EIGRP
// demultiplexer as protocol 88, and the process of AS 100 on 10.0.0.0/8 and 20.0.0.0/8. Packets are handed
// in as the routing process would; what leaves is caught below the dispatcher.
class CEigrpFixture : public CRouterFixture
{
public:
    explicit CEigrpFixture(int portCount = 2)
        : CRouterFixture(portCount)
    {
        main = std::make_unique<Eigrp::CEigrpMainProcess>(router.get(), routing.get());
        main->addLowerProcess(routing.get());
        routing->addEntryToMapTable(main.get(), 88);
        main->init();
        main->addProcess(100);
        process()->addNetwork(CIpNetwork(ip("10.0.0.0"), ip("0.255.255.255")));
        process()->addNetwork(CIpNetwork(ip("20.0.0.0"), ip("0.255.255.255")));
    }
    ~CEigrpFixture() { main.reset(); }

    Eigrp::CEigrpProcess* process() const { return main->findProcess(100); }
    Eigrp::CEigrpNeighbor* neighbor(const char* address) const
    {
        return process()->getNeighborTable()->findNeighbor(ip(address));
    }

    static std::unique_ptr<Eigrp::CEigrpPacket> hello(
        std::uint8_t k2 = 0, std::uint16_t holdTime = 15000, std::uint32_t as = 100)
    {
        auto packet = std::make_unique<Eigrp::CEigrpPacket>(Eigrp::CEigrpPacket::kHello, 0, 0, as);
        packet->addTlv(new Eigrp::CEigrpParameters(1, k2, 1, 0, 0, holdTime));
        packet->addTlv(new Eigrp::CEigrpSoftwareVersion());
        return packet;
    }
    // A route TLV as a neighbour advertises it: its path's delay and bandwidth.
    static Eigrp::CEigrpInternal* route(const char* network, std::uint32_t delay, std::uint32_t bandwidth = 100000,
        int bits = 24)
    {
        auto* tlv = new Eigrp::CEigrpInternal(ip("0.0.0.0"), ip(network), static_cast<std::uint8_t>(bits));
        tlv->setDelay(delay);
        tlv->setBandwidth(bandwidth);
        tlv->setMtu(1500);
        tlv->setReliability(255);
        tlv->setLoad(1);
        return tlv;
    }
    static std::unique_ptr<Eigrp::CEigrpPacket> packet(
        std::uint8_t opcode, std::uint32_t sequence, std::uint32_t ack = 0, std::uint32_t flags = 0)
    {
        auto made = std::make_unique<Eigrp::CEigrpPacket>(opcode, sequence, ack, 100);
        made->setFlags(flags);
        return made;
    }

    // Hands the packet up from the port as coming from the source.
    bool deliver(Eigrp::CEigrpPacket& packet, int portIndex, const char* source, Traffic::CFrameInstance* frame = nullptr)
    {
        Param::CIpParam record;
        record.setSource(ip(source));
        record.setDestination(Eigrp::CEigrpProcess::getMulticastAddress());
        return main->processReceive(&packet, ports[portIndex], &record, routing.get(), frame);
    }
    // Forms the adjacency with the neighbour and acknowledges its full update.
    void adjacency(int portIndex, const char* source)
    {
        deliver(*hello(), portIndex, source);
        ASSERT_NE(neighbor(source), nullptr);
        drain(source);
    }
    // The neighbour acknowledges everything queued for it.
    void drain(const char* source)
    {
        Eigrp::CEigrpNeighbor* known = neighbor(source);
        while (known && known->getPacketInQueueCount() > 0)
            known->processAck(known->getPacketInQueueAt(0)->getPacket()->getSequence(), nullptr);
    }

    // The EIGRP packets caught on the port since the last call, as "<opcode name> <dest> seq/ack [flags]".
    std::vector<Eigrp::CEigrpPacket*> sentOn(int portIndex, std::vector<CIpAddress>* destinations = nullptr)
    {
        std::vector<Eigrp::CEigrpPacket*> packets;
        for (const CSent& sent : capture(portIndex).sent) {
            Ip::CIpHeader* header = sent.ip();
            auto* eigrp = header ? dynamic_cast<Eigrp::CEigrpPacket*>(header->getPayload()) : nullptr;
            if (!eigrp)
                continue;
            packets.push_back(eigrp);
            if (destinations)
                destinations->push_back(header->getDestinationAddress());
        }
        return packets;
    }
    int countSent(int portIndex, std::uint8_t opcode)
    {
        int count = 0;
        for (Eigrp::CEigrpPacket* sent : sentOn(portIndex))
            count += sent->getOpcode() == opcode && (opcode != Eigrp::CEigrpPacket::kHello || sent->getAck() == 0);
        return count;
    }
    Routing::CRoutingNetwork* installed(const char* network, const char* mask = "255.255.255.0")
    {
        return routing->getRoutingTable()->findNetwork(ip(network), ip(mask));
    }

    std::unique_ptr<Eigrp::CEigrpMainProcess> main;
};

} // namespace Test
