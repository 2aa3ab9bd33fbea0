#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"

#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace Ip {

class CIpHeader;

// The IP layer of end devices and of a switch's management address. Going down it wraps a PDU in an IP
// header, picks the port, the source and the next hop and hands the packet to the port's ARP look-up;
// packets for the device itself are delivered back up from a timer. Going up it accepts packets for its
// address and the limited broadcast and hands them up by protocol number. A device with several ports maps
// each port to the top of its stack (mapPort); without a mapping the first lower process takes everything.
class CHostIp : public CPortMappedProcess, public Device::CDefaultGatewayHolder, public Device::CHigherProcessMap
{
public:
    explicit CHostIp(Device::CDevice* device);
    // Cancels a pending delivery and drops the queued packets.
    ~CHostIp() override;

    // Registers a higher process for a protocol number (1 ICMP, 6 TCP, 17 UDP); a later registration of
    // either key replaces the earlier one. Throws when the process is not one of the higher processes.
    void addEntryToMapTable(CProcess* process, int protocol);
    int getProtocolOf(const CProcess* process) const; // 0 when not registered
    CProcess* getProcessFor(int protocol) const;

    // The device builders' form of addEntryToMapTable: the key is the protocol number.
    void mapHigherProcess(std::uint64_t key, CProcess* higher) override
    {
        addEntryToMapTable(higher, static_cast<int>(key));
    }
    // The lower process that reaches the port: its mapping, else the first lower process.
    CProcess* lowerFor(Port::CPort* port) const;

    void setDefaultGateway(const CIpAddress& gateway) override { m_defaultGateway = gateway; }
    CIpAddress getDefaultGateway() const override { return m_defaultGateway; }

    // At least one higher process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    std::size_t getLoopbackQueueLength() const { return m_loopback.size(); }

private:
    struct CQueued
    {
        std::unique_ptr<CIpHeader> header;
        Traffic::CUserTraffic* traffic; // counted with the simulation controller
    };

    void deliverLoopback();
    bool sendHeader(CIpHeader* header, Port::CPort* port, Traffic::CFrameInstance* frame,
        Traffic::CSignal* handedIn);
    bool answerProtocolUnreachable(CIpHeader* offending, Port::CPort* port, Traffic::CFrameInstance* frame);

    std::map<CProcess*, int> m_processToProtocol;
    std::map<int, CProcess*> m_protocolToProcess;
    CIpAddress m_defaultGateway;
    std::deque<CQueued> m_loopback;
    CTimerHandle m_loopbackTimer;
    bool m_delivering = false; // the queue is being emptied: no second timer
};

} // namespace Ip
