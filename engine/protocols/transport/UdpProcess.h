#pragma once

#include "engine/core/FlatMap.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/HostServices.h"

#include <cstdint>

namespace Udp {

// The UDP layer of a device: one lower process (the IP layer) and the services above it, each bound to
// the ports it serves. Datagrams for a port nobody serves are answered with an ICMP port-unreachable
// message in an event of its own.
class CUdpProcess : public CProcess, public Device::CHigherProcessMap
{
public:
    static constexpr std::uint32_t kFirstPort = 1025;
    static constexpr std::uint32_t kMaxPort = 65535;

    explicit CUdpProcess(Device::CDevice* device = nullptr);

    // Exactly one lower process.
    void init() override;
    // Binds the port to the process; a later binding of the port replaces the earlier one. Throws when the
    // process is not one of this process's higher processes.
    void addEntryToMapTable(CProcess* process, std::uint32_t port);
    void removeEntryFromMapTable(CProcess* process, std::uint32_t port);
    // The device builders' binding (the DHCP client's port): as addEntryToMapTable for a higher process and
    // a port in range; anything else is ignored, so that building a device never fails on it.
    void mapHigherProcess(std::uint64_t key, CProcess* higher) override;
    // The wanted port when it is free, otherwise the next free one from the counter; 0 when the counter
    // has passed 65535 (or the wanted port is out of range and the counter is spent). Binds nothing.
    std::uint32_t allocatePort(std::uint32_t wanted = 0);
    CProcess* getProcessForPort(std::uint32_t port) const;
    std::uint32_t getPortForProcess(const CProcess* process) const; // 0 when none

    // A datagram (a Udp::CUdpHeader) from the IP layer with its Param::CIpParam.
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // A PDU from a service with its Param::CUdpParam; the caller keeps the PDU.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    // A user-created IP header carrying a UDP header: sent from its ports with an empty payload.
    bool processUserTraffic(Traffic::CUserTraffic* traffic) override;
    // The counter starts again; bindings stay.
    void reset() override;

    std::uint32_t getNextPort() const { return m_nextPort; }

private:
    bool answerPortUnreachable(const Traffic::CSignal* datagram, const CIpAddress& sender,
        const CIpAddress& destination, Port::CPort* port, Traffic::CFrameInstance* frame);

    Util::CFlatMap<std::uint32_t, CProcess*> m_portMap;
    Util::CFlatMap<CProcess*, std::uint32_t> m_processMap;
    std::uint32_t m_nextPort = kFirstPort;
};

} // namespace Udp
