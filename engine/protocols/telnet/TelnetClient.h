#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/LineServices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tcp {
class CTcpConnection;
class CTcpProcess;
} // namespace Tcp

namespace Telnet {

class CClientLine;
class CTelnetPacket;

// One outgoing telnet session of a terminal line: a TCP connection to port 23 of the far device, the keys of
// the line sent one by one, and what the far end sends shown on the line. The line owns it and deletes it
// 1 ms after closing it, so a session may end from inside its own TCP events.
class CTelnetClientProcess : public CProcess, public CommandSet::CLineSession
{
public:
    static constexpr std::uint32_t kPort = 23;
    static constexpr std::uint32_t kConnectTimeout = 60000;
    static constexpr std::uint32_t kConnectColour = 0xA0DAB4;
    static constexpr std::uint32_t kDataColour = 0x917DEC;

    explicit CTelnetClientProcess(Device::CDevice* device);
    // Closes the connection and leaves the device's listeners and the TCP process.
    ~CTelnetClientProcess() override;

    // The first lower process is the TCP process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    // The line's keys go to this session.
    void start(CommandSet::CTerminalLine* line = nullptr) override;
    // The line is back at its own prompt; the session stays open.
    void finish() override;

    void setLine(CClientLine* line) { m_line = line; }
    CClientLine* getLine() const { return m_line; }
    void setHostName(const std::string& host) { m_host = host; }
    const std::string& getHostName() const { return m_host; }

    // The first address now, the others in turn after a time-out.
    void connectToAddresses(const std::vector<CIpAddress>& addresses);
    void connectTo(const CIpAddress& address);
    void sendKey(char key) override;
    CIpAddress getRemoteAddress() const override;
    std::uint64_t getIdleSeconds() const;
    bool isConnected() const;

private:
    Tcp::CTcpConnection* liveConnection() const;
    void endSession();

    Tcp::CTcpProcess* m_tcp = nullptr; // not owned
    CClientLine* m_line = nullptr; // the owner
    Tcp::CTcpConnection* m_connection = nullptr; // owned by the TCP process
    std::vector<CIpAddress> m_alternatives;
    std::string m_host;
    bool m_closedEarly = false;
    bool m_registered = false;
    bool m_ended = false;
};

} // namespace Telnet
