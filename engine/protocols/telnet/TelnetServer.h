#pragma once

#include "engine/core/Process.h"
#include "engine/core/Timer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CommandSet {
class CTerminalLine;
}
namespace Tcp {
class CTcpConnection;
class CTcpProcess;
} // namespace Tcp

namespace Telnet {

class CServerLine;
class CTelnetBinding;

// The telnet service of a router or switch: it listens on TCP port 23, binds each connection to a free
// virtual line that its access class admits and hands the line what the caller sends (the line runs the
// login, then takes the text as typed keys); the line's output goes back over the connection.
class CTelnetServerProcess : public CProcess
{
public:
    static constexpr const char* kClassName = "Telnet::CTelnetServerProcess";
    static constexpr std::uint32_t kPort = 23;
    static constexpr std::int64_t kCloseCheckInterval = 20;

    explicit CTelnetServerProcess(Device::CDevice* device);
    // Unbinds its lines; the connections belong to the TCP process.
    ~CTelnetServerProcess() override;

    // Listens on port 23 (again, when the TCP process forgot the listener).
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Forgets every binding without touching the connections: the TCP process has forgotten them.
    void reset() override;

    void sendText(Tcp::CTcpConnection* connection, const std::string& text, bool printable);
    void sendToLine(Tcp::CTcpConnection* connection, const std::string& prompt, const std::string& typed);
    // Unbinds the line, then closes the connection once what was queued on it has gone.
    void closeConnection(Tcp::CTcpConnection* connection);
    // The caller's address of the connection bound to the line; "0.0.0.0" when none.
    std::string getRemoteAddress(const CommandSet::CTerminalLine* line) const;
    int getBindingCount() const { return static_cast<int>(m_bindings.size()); }

private:
    CommandSet::CTerminalLine* findFreeLine(const Tcp::CTcpConnection* connection) const;
    bool checkAccessClass(const CServerLine& line, const Tcp::CTcpConnection* connection) const;
    CServerLine* lineOf(const Tcp::CTcpConnection* connection) const;
    void unbind(Tcp::CTcpConnection* connection);
    bool isLive(const Tcp::CTcpConnection* connection) const;
    // Closes the connections whose last output has been sent; waits for the others.
    void closeDrained();

    Tcp::CTcpProcess* m_tcp = nullptr; // not owned
    Tcp::CTcpConnection* m_listener = nullptr; // owned by the TCP process
    std::map<Tcp::CTcpConnection*, std::unique_ptr<CTelnetBinding>> m_bindings;
    std::vector<Tcp::CTcpConnection*> m_closing; // owned by the TCP process
    CTimerHandle m_closeTimer;
};

} // namespace Telnet
