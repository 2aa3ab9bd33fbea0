#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"

#include <map>
#include <memory>

namespace Port {
class CHostPort;
}

namespace Dhcp {

class CDhcpPacket;

// What the client learned for one port, and its one pending timer (the 5 s wait for an answer or the 55 s
// pause before the next try).
struct CDhcpPortData
{
    CTimerHandle timer;
    CIpAddress ipAddress;
    CIpAddress subnetMask;
    CIpAddress defaultGateway;
    CIpAddress dnsServer;
    // The gateway that the line protocol's going down took away, given back when it comes up again.
    CIpAddress suspendedGateway;
};

// A device's DHCP client above UDP port 68: Discover, Offer, Request, Ack, each broadcast; the Ack's address,
// mask, gateway and DNS server go to the port and the device. No leases, no renewal.
class CDhcpClientProcess : public CProcess, public Device::CSavedProcess, public Device::CDhcpClientService
{
public:
    static constexpr char kClassName[] = "Dhcp::CDhcpClientProcess";
    static constexpr std::uint64_t kAnswerWait = 5000;
    static constexpr std::uint64_t kRetryPause = 55000;

    explicit CDhcpClientProcess(Device::CDevice* device);
    ~CDhcpClientProcess() override;

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Releases and forgets every port.
    void reset() override;

    // CDhcpClientService
    void startOnPort(Port::CPort* port) override { startOnPort(port, nullptr); }
    void startOnPort(Port::CPort* port, CommandSet::CTerminalLine* line) override;
    void stopOnPort(Port::CPort* port) override;
    int getPortDataCount() const override { return getPortCount(); }
    bool usesDhcp(Port::CPort* port) const override { return isEnabledOnPort(port); }
    void clearLearnedSettings(Port::CPort* port) override;
    void releaseAddress(Port::CPort* port) override { sendRelease(port); }

    // For a static address or DHCP switched off: the lease goes back and the port leaves DHCP.
    void releasePort(Port::CPort* port);
    CDhcpPortData* getPortData(Port::CPort* port) const;
    bool isEnabledOnPort(Port::CPort* port) const { return getPortData(port) != nullptr; }
    int getPortCount() const { return static_cast<int>(m_ports.size()); }
    void sendRelease(Port::CPort* port);

    // DHCP_CLIENT: the names of the ports that use DHCP.
    QDomElement serialize(QDomDocument& doc) const override;
    // False with a message at the first port the device lacks; nothing is started then. Else the ports it
    // names use DHCP and no other does.
    bool deserialize(const QDomElement& element, QString* error) override;

private:
    void beginRequest(Port::CHostPort* port, CommandSet::CTerminalLine* line);
    void sendDiscover(Port::CHostPort* port);
    void onRetry(Port::CHostPort* port);
    void onRequestTimeout(Port::CHostPort* port);
    void handleOffer(Port::CHostPort* port, CDhcpPacket* offer, Traffic::CFrameInstance* frame);
    void handleAck(Port::CHostPort* port, CDhcpPacket* ack, Traffic::CFrameInstance* frame);
    void forgetGateway(Port::CHostPort* port);
    void applyGateway(const CIpAddress& gateway);
    void removeGatewayRoutes(const CIpAddress& gateway);
    void armTimer(Port::CHostPort* port, std::uint64_t delay, void (CDhcpClientProcess::*callback)(Port::CHostPort*));
    void finishLine();
    void send(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame);
    bool isPcKind() const;
    Device::CDefaultGatewayHolder* hostGateway() const;

    std::map<Port::CHostPort*, std::unique_ptr<CDhcpPortData>> m_ports; // ports not owned
    CommandSet::CTerminalLine* m_waitingLine = nullptr; // not owned
};

} // namespace Dhcp
