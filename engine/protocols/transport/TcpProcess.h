#pragma once

#include "engine/core/Process.h"
#include "engine/protocols/transport/TcpConnection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Tcp {

class CTcpHeader;
class CTcpUserTrafficProcess;

// The TCP layer of a device: one lower process (the IP layer) and the applications above it. It owns the
// device's connections, hands out local ports, opens connections for clients and listening connections
// for servers, finds the connection of every arriving segment and refuses the others with RST+ACK.
class CTcpProcess : public CProcess
{
public:
    static constexpr std::uint32_t kFirstPort = 1025;
    static constexpr std::uint32_t kMaxPort = 65535;

    explicit CTcpProcess(Device::CDevice* device = nullptr);
    // Deletes every connection.
    ~CTcpProcess() override;

    // Exactly one lower process.
    void init() override;
    // A segment from the IP layer with its Param::CIpParam.
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Data from an application; `param` is a CTcpConnectionParam naming the connection, which is looked up
    // in the table before it is used.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    // A user-created TCP PDU: opens a real connection and judges the record by it.
    bool processUserTraffic(Traffic::CUserTraffic* traffic) override;
    // Deletes every connection and forgets the tables and the used ports.
    void reset() override;

    // A listening connection, or null. Throws for a null higher process or a port outside 1..65535.
    CTcpConnection* listen(std::uint32_t port, CProcess* higher, bool askAccept, Traffic::CFrameInstance* frame);
    // The new connection in `connection` (null on failure). A local port of 0 takes a free one.
    void open(const CIpAddress& remoteAddress, std::uint32_t remotePort, std::uint32_t connectTimeout,
        CProcess* higher, Traffic::CFrameInstance* frame, CTcpConnection*& connection, std::uint32_t localPort = 0);
    CTcpConnection* openConnection(const CIpAddress& remoteAddress, std::uint32_t remotePort,
        std::uint32_t connectTimeout, CProcess* higher, Traffic::CFrameInstance* frame, std::uint32_t localPort = 0);

    std::size_t getConnectionCount() const { return m_pairs.size(); }
    // In socket-pair order; throws "out of range" past the end.
    CTcpConnection* getConnectionAt(std::size_t index) const;
    // The exact pair, then the same with an unspecified local address, then the port's listener.
    CTcpConnection* lookupConnection(const CIpAddress& localAddress, std::uint32_t localPort,
        const CIpAddress& remoteAddress, std::uint32_t remotePort) const;
    CTcpConnection* findConnection(const CSocketPair& pair) const;
    // Whether this very connection is one of this process's.
    bool hasConnection(const CTcpConnection* connection) const;
    bool addConnection(const CSocketPair& pair, CTcpConnection* connection);
    bool removeConnection(CTcpConnection* connection);
    // Removes and deletes one of its connections, releasing the local port the connection reserved.
    bool deleteConnection(CTcpConnection* connection);
    std::vector<CTcpConnection*> getConnectionsOnPort(std::uint32_t port) const;

    std::uint32_t getFreePort();
    bool reservePort(std::uint32_t port);
    bool releasePort(std::uint32_t port);
    bool isPortUsed(std::uint32_t port) const { return m_usedPorts.count(port) != 0; }

    bool sendDown(CTcpHeader* header, Param::CIpParam* param, Traffic::CFrameInstance* frame);

    CTcpUserTrafficProcess* getUserTrafficProcess() const { return m_userTraffic.get(); }

private:
    bool refuseSegment(const CTcpHeader& header, const Param::CIpParam& param, Traffic::CFrameInstance* frame);
    // Listeners and the connections open() made own their local port; accepted ones share their listener's.
    static bool ownsPort(const CTcpConnection* connection);

    std::map<CTcpConnection*, CSocketPair> m_connections;
    std::map<CSocketPair, CTcpConnection*> m_pairs;
    std::uint32_t m_nextPort = kFirstPort;
    std::map<std::uint32_t, std::uint8_t> m_usedPorts;
    std::unique_ptr<CTcpUserTrafficProcess> m_userTraffic;
};

} // namespace Tcp
