#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

class CJob;

namespace Tcp {
class CTcpConnection;
class CTcpProcess;
} // namespace Tcp

namespace Http {

class CHttpRequest;
class CHttpResponse;

// What the web client tells its browser. The client keeps a clone of the caller's callback.
class CHttpCallback
{
public:
    virtual ~CHttpCallback() = default;
    virtual CHttpCallback* clone() const = 0;
    // Every status but 3.
    virtual void onError(const CHttpResponse& response) { }
    // Status 3; the response's payload is the page.
    virtual void onPageReceived(const CHttpResponse& response) { }
};

// A PC's web client: one request at a time, to the server named by a URL (a dotted address, or a name looked
// up through the PC's DNS client), on TCP port 80 or the port the URL names. Every end of a request passes
// through cancelRequest, which frees what the request held.
class CHttpClient : public CProcess
{
public:
    static constexpr const char* kClassName = "Http::CHttpClient";
    static constexpr std::uint32_t kConnectTimeout = 60000;
    // How long a sent request waits for its answer before it ends as a connection that timed out.
    static constexpr std::uint32_t kAnswerTimeout = kConnectTimeout;

    explicit CHttpClient(Device::CDevice* device);
    ~CHttpClient() override;

    void init() override { }
    // The response on the client's connection.
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // The events of the client's connection.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override { }

    // Drops a request under way without a report, then starts this one; false for an empty URL or a callback
    // that cannot be cloned, and after reporting status 10 (no host) or 11 (a bad port).
    bool browse(const std::string& url, const CHttpCallback& callback, bool pageRequest = true,
        const std::string& userName = std::string(), const std::string& password = std::string());
    // False when no request was under way.
    bool cancelRequest();
    bool isBusy() const { return m_busy; }
    std::uint16_t getServerPort() const { return m_serverPort; }
    const CHttpRequest* getRequest() const { return m_request.get(); }

    // The steps after the name, also reached from the name look-up.
    void connectTo(const CIpAddress& address);
    void sendRequest();
    // The name look-up could not give an address: status 10.
    void lookupFailed();
    void forgetLookup() { m_lookup = nullptr; }

private:
    void report(int status);
    Tcp::CTcpConnection* liveConnection() const;
    void onAnswerTimer();

    bool m_busy = false;
    std::uint16_t m_serverPort = 80;
    Tcp::CTcpProcess* m_tcp = nullptr; // not owned
    Tcp::CTcpConnection* m_connection = nullptr; // owned by the TCP process
    std::unique_ptr<CHttpRequest> m_request;
    std::unique_ptr<CHttpCallback> m_callback;
    CJob* m_lookup = nullptr; // owned by the DNS client
    CTimerHandle m_answerTimer;
};

} // namespace Http
