/*
 * Fetches one web page at a time for a simulated PC. browse splits the URL and either connects at
 * once or waits for a name look-up; the connection's established event then sends the stored
 * request, and a response, a connection event or the answer timer ends it. An end with something
 * to report does so before cancelRequest, because that call destroys the callback. m_busy marks a
 * request under way, and steps that arrive late test it.
 */
#include "engine/protocols/http/HttpClient.h"

#include "engine/catalogue/steps/Http.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/Pc.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/transport/TcpProcess.h"

#include <QtCore/QString>

#include <optional>

namespace Http {

using namespace Catalogue::Http;

namespace {

constexpr std::uint32_t kConnectColour = (160u << 16) | (218u << 8) | 180u;
constexpr std::uint32_t kRequestColour = (128u << 16) | (0u << 8) | 255u;

// The look-up of the server's name, for one client.
class CHttpDnsCallback : public Dns::CDnsCallback
{
public:
    explicit CHttpDnsCallback(CHttpClient* client)
        : m_client(client)
    {
    }
    void onLookupFailed(const std::string&, int) override
    {
        // The look-up is already answering, so the client drops its pointer first; otherwise
        // cancelRequest, reached through lookupFailed, would call finish on this same job.
        m_client->forgetLookup();
        m_client->lookupFailed();
    }
    void onLookupSucceeded(const std::vector<CIpAddress>& addresses) override
    {
        m_client->forgetLookup();
        if (addresses.empty())
            m_client->lookupFailed();
        else
            m_client->connectTo(addresses.front());
    }

private:
    CHttpClient* m_client;
};

// Decimal digits only (no sign, no blanks), 0 to 65535.
std::optional<std::uint16_t> portOf(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        // Tested after every digit, so value never passes 655359 and cannot wrap, however long the
        // text is. "65535" is taken, while "70000" fails at its fifth digit.
        if (value > 65535)
            return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// Only a PC yields a resolver. For other devices the result is null, and browse reports a named
// host as unresolved.
Device::CDnsResolver* resolverOf(Device::CDevice* device)
{
    auto* pc = dynamic_cast<Device::CPc*>(device);
    return pc ? dynamic_cast<Device::CDnsResolver*>(pc->getDnsClient()) : nullptr;
}

} // namespace

CHttpClient::CHttpClient(Device::CDevice* device)
    : CProcess(device)
    , m_tcp(device ? device->getProcess<Tcp::CTcpProcess>() : nullptr)
{
}

CHttpClient::~CHttpClient()
{
    // The answer timer and a pending look-up both hold a pointer to this client, so they must end
    // before it does.
    cancelRequest();
}

Tcp::CTcpConnection* CHttpClient::liveConnection() const
{
    // TCP deletes its connections on its own; use only one it still has.
    return m_connection && m_tcp && m_tcp->hasConnection(m_connection) ? m_connection : nullptr;
}

void CHttpClient::report(int status)
{
    if (m_callback)
        m_callback->onError(CHttpResponse(status));
}

bool CHttpClient::browse(const std::string& url, const CHttpCallback& callback, bool pageRequest,
    const std::string& userName, const std::string& password)
{
    // Runs before the checks, so even an empty URL ends the request under way.
    cancelRequest();
    if (url.empty())
        return false;
    std::unique_ptr<CHttpCallback> clone(callback.clone());
    if (!clone)
        return false;
    std::string rest = url;
    if (QString::fromStdString(rest.substr(0, 7)).toLower() == QLatin1String("http://"))
        rest.erase(0, 7);
    const std::size_t slash = rest.find('/');
    // "server:8080/a/b.html" gives host "server:8080" and path "a/b.html". Without a slash, substr
    // takes the whole text and the path stays empty.
    std::string host = rest.substr(0, slash);
    const std::string path = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    if (host.empty()) {
        // m_callback is not set yet, so the clone is told directly and the client stays idle.
        clone->onError(CHttpResponse(CHttpHeader::eHostUnresolved));
        return false;
    }
    std::uint16_t port = 80;
    if (const std::size_t colon = host.find(':'); colon != std::string::npos) {
        const std::optional<std::uint16_t> given = portOf(host.substr(colon + 1));
        if (!given) {
            clone->onError(CHttpResponse(CHttpHeader::eProtocolNotSupported));
            return false;
        }
        port = *given;
        host.erase(colon);
    }
    // The request's state is stored only after the URL has passed its checks, so a refused URL
    // leaves m_busy false and nothing to release.
    m_serverPort = port;
    m_busy = true;
    m_callback = std::move(clone);
    m_request = std::make_unique<CHttpRequest>(
        pageRequest ? CHttpHeader::ePageRequest : CHttpHeader::eOtherRequest, path, userName, password);
    if (CIpAddress::isValidAddress(host)) {
        connectTo(CIpAddress(host));
        return true;
    }
    Device::CDnsResolver* resolver = resolverOf(getDevice());
    if (!resolver) {
        // The caller still gets true: the request was taken up, and its failure has already gone
        // to the callback.
        lookupFailed();
        return true;
    }
    auto* dnsCallback = new CHttpDnsCallback(this);
    CJob* lookup = resolver->resolve(host, dnsCallback);
    // Kept so that cancelRequest can finish a look-up that is still pending.
    if (lookup)
        m_lookup = lookup;
    else
        delete dnsCallback; // answered inside resolve
    return true;
}

void CHttpClient::lookupFailed()
{
    if (!m_callback)
        return;
    report(CHttpHeader::eHostUnresolved);
    cancelRequest();
}

void CHttpClient::connectTo(const CIpAddress& address)
{
    m_lookup = nullptr;
    // An address that arrives after the request was cancelled must not open a connection.
    if (!m_busy)
        return;
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(
        getDevice(), Traffic::eTcpTraffic, kConnectColour, QString::fromStdString(address.toString()));
    Traffic::addStep(frame, CHttpClient_send_url_request_connect);
    m_connection = m_tcp ? m_tcp->openConnection(address, m_serverPort, kConnectTimeout, this, frame, 0) : nullptr;
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    // A device without a TCP process also ends here, reported in the same way as a connection that
    // timed out.
    if (!m_connection) {
        report(CHttpHeader::eRequestTimeout);
        cancelRequest();
    }
}

// Reached from processEvent once the connection is established. The request stays owned by
// m_request until cancelRequest frees it.
void CHttpClient::sendRequest()
{
    Tcp::CTcpConnection* connection = liveConnection();
    if (!connection || !m_request)
        return;
    Traffic::CFrameInstance* frame
        = Traffic::openOwnEvent(getDevice(), Traffic::eHttpTraffic, kRequestColour, QStringLiteral("HTTP CLIENT"));
    Traffic::addStep(frame, CHttpClient_send_url_request_send_request);
    Tcp::CTcpConnectionParam param(connection);
    // If the request ends inside this call, cancelRequest has already cleared m_busy, and the
    // answer timer below is not started.
    m_tcp->processSend(m_request.get(), nullptr, &param, this, frame);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    // A request no server answers (one of another kind than a page) still ends.
    if (m_busy)
        m_answerTimer.start(new CTimer<CHttpClient>(kAnswerTimeout, this, &CHttpClient::onAnswerTimer, false));
}

void CHttpClient::onAnswerTimer()
{
    if (!m_busy)
        return;
    report(CHttpHeader::eRequestTimeout);
    cancelRequest();
}

void CHttpClient::processEvent(Device::CDeviceEvent* event)
{
    const auto* tcp = dynamic_cast<const Tcp::CTcpEvent*>(event);
    // cancelRequest clears m_connection, so late events of an earlier request's connection match
    // nothing and are ignored.
    if (!tcp || !m_connection || tcp->getConnection() != m_connection)
        return;
    switch (tcp->getCode()) {
    case Tcp::CTcpEvent::eEstablished:
        sendRequest();
        break;
    case Tcp::CTcpEvent::eTimedOut:
        // Dropped before cancelRequest, which then finds no live connection and does not try to
        // close one that has timed out. The reset case does the same.
        m_connection = nullptr;
        report(CHttpHeader::eRequestTimeout);
        cancelRequest();
        break;
    case Tcp::CTcpEvent::eClosedByPeer:
        // Here m_connection is kept, so cancelRequest closes this side too if TCP still has the
        // connection. The callback hears nothing.
        cancelRequest();
        break;
    case Tcp::CTcpEvent::eReset:
        m_connection = nullptr;
        report(CHttpHeader::eServerReset);
        cancelRequest();
        break;
    default:
        break;
    }
}

bool CHttpClient::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const auto* response = dynamic_cast<const CHttpResponse*>(signal);
    const auto* connection = dynamic_cast<const Tcp::CTcpConnectionParam*>(param);
    // A param that names another connection is refused, so an answer to an earlier request cannot
    // end this one. A signal without a connection param is let through.
    if (!response || !m_callback || (connection && connection->getConnection() != m_connection))
        return false;
    if (response->getCode() == CHttpHeader::eFound) {
        Traffic::addStep(frame, CHttpClient_send_url_request_receive_reply);
        if (frame)
            frame->setAccepted(true);
        m_callback->onPageReceived(*response);
    } else {
        Traffic::addStep(frame, CHttpClient_send_url_request_receive_error);
        if (frame)
            frame->setUnexpected(true);
        m_callback->onError(*response);
    }
    cancelRequest();
    return true;
}

bool CHttpClient::cancelRequest()
{
    if (!m_busy)
        return false;
    // Cleared before anything is released, so a nested call made while the look-up finishes or the
    // connection closes returns at once.
    m_busy = false;
    m_answerTimer.cancel();
    m_request.reset();
    m_callback.reset();
    if (CJob* lookup = m_lookup) {
        m_lookup = nullptr;
        lookup->finish();
    }
    if (Tcp::CTcpConnection* connection = liveConnection())
        connection->close(nullptr);
    m_connection = nullptr;
    return true;
}

} // namespace Http
