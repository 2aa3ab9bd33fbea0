/*
 * Carries out one look-up as a job of its own: it takes a UDP port, sends the query, repeats it on
 * a timer and reports the outcome through the callback. init must come before start, which refuses
 * to run without a port. An answer, the last timeout and finish all lead to stop, which gives the
 * port back and asks the client to delete the job later. The object therefore outlives the
 * callback it is running in.
 */
#include "engine/protocols/dns/DnsResolver.h"

#include "engine/catalogue/steps/Dns.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Device.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/dns/DnsMessages.h"
#include "engine/protocols/transport/UdpProcess.h"

namespace Dns {

namespace {

constexpr int kDnsTrafficType = 17;
constexpr std::uint32_t kDnsColour = (128u << 16) | (64u << 8) | 64u;

// A PC hands out its UDP process through getUdp; other devices are searched by process class. A
// null device gives null.
Udp::CUdpProcess* udpOf(Device::CDevice* device)
{
    if (auto* pc = dynamic_cast<Device::CPc*>(device))
        return dynamic_cast<Udp::CUdpProcess*>(pc->getUdp());
    return device ? device->getProcess<Udp::CUdpProcess>() : nullptr;
}

} // namespace

CDnsResolverProcess::CDnsResolverProcess(Device::CDevice* device, CDnsClient* client, const CIpAddress& server)
    : CProcess(device)
    , m_client(client)
    , m_server(server)
{
}

CDnsResolverProcess::~CDnsResolverProcess()
{
    m_retryTimer.cancel();
    // stop clears m_bound, so a job that has ended is not taken out of the UDP table a second
    // time.
    if (m_bound && m_udp) {
        m_udp->removeEntryFromMapTable(this, m_ownPort);
        removeLowerProcess(m_udp);
    }
}

// Each early return leaves m_bound false, and the client checks for that before it starts the job.
// The flag is set only once the port is entered in the UDP table, so cleaning up undoes just what
// was done.
void CDnsResolverProcess::init()
{
    if (!m_server.isValid() || !getDevice())
        return;
    m_udp = udpOf(getDevice());
    if (!m_udp)
        return;
    const std::uint32_t port = m_udp->allocatePort(0);
    if (port == 0)
        return;
    m_ownPort = port;
    addLowerProcess(m_udp);
    m_udp->addEntryToMapTable(this, port);
    m_bound = true;
    m_udpParam = Param::CUdpParam(CIpAddress(), m_server, static_cast<int>(port), static_cast<int>(kServerPort));
}

bool CDnsResolverProcess::start(const std::string& name, CDnsCallback* callback)
{
    if (m_ownPort == 0)
        return false;
    m_name = name;
    m_callback.reset(callback);
    if (m_callback)
        m_callback->onLookupStart();
    sendQuery();
    return true;
}

bool CDnsResolverProcess::sendQuery()
{
    if (m_ownPort == 0)
        return false;
    // Started before anything is sent, so that a stop reached during the sending cancels it.
    // Started afterwards, it would go on running for a job that has ended.
    m_retryTimer.start(new CTimer<CDnsResolverProcess>(kRetryInterval, this, &CDnsResolverProcess::onTimer, true));
    if (m_udpParam.getDestinationAddress() != CIpAddress(std::string("255.255.255.255"))) {
        sendOne(nullptr);
        return true;
    }
    Device::CDevice* device = getDevice();
    // A broadcast goes out once for each host port that is up and has a valid address. If there is
    // none, nothing is sent and the timer alone leads to the next try or the failure.
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        auto* host = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
        if (host && host->isProtocolUp() && host->getIpAddress().isValid())
            sendOne(host);
    }
    return true;
}

void CDnsResolverProcess::sendOne(Port::CPort* port)
{
    // The query lives on the stack and is gone when this returns. Each sending opens and closes an
    // event of its own, so resends show as separate frames.
    CDnsHeader query(false);
    query.addQuery(CDnsQuery(m_name));
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(
        getDevice(), kDnsTrafficType, kDnsColour, QString::fromStdString(m_server.toString()));
    Traffic::addStep(frame, Catalogue::Dns::CDnsResolverProcess_send_url_request_send_query);
    if (m_udp)
        m_udp->processSend(&query, port, &m_udpParam, this, frame);
    Traffic::closeOwnEvent(frame);
}

void CDnsResolverProcess::onTimer()
{
    // The first query is not counted, so kResends of 2 would mean three queries in all, with the
    // failure reported at the timeout after the third.
    if (m_tries < kResends) {
        ++m_tries;
        sendQuery();
        return;
    }
    if (m_callback)
        m_callback->onLookupFailed(m_name, 3);
    stop();
}

bool CDnsResolverProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    const auto* header = dynamic_cast<const CDnsHeader*>(signal);
    // A signal that is no DNS response drops the frame but does not end the look-up: the timer
    // runs on and a proper answer can still arrive.
    if (!header || !header->isResponse()) {
        Traffic::addStep(frame, Catalogue::Dns::CDnsResolverProcess_send_url_request_invalid_response);
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    Traffic::addStep(frame, Catalogue::Dns::CDnsResolverProcess_send_url_request_receive_response);
    if (!header->getAnswer()) {
        Traffic::addStep(frame, Catalogue::Dns::CDnsResolverProcess_send_url_request_not_resolved);
        if (frame)
            frame->setUnexpected(true);
        if (m_callback)
            m_callback->onLookupFailed(m_name, 3);
    } else {
        Traffic::addStep(frame, Catalogue::Dns::CDnsResolverProcess_send_url_request_resolved);
        if (frame)
            frame->setAccepted(true);
        // Only the first address is passed on, even when the message holds several answers.
        if (m_callback)
            m_callback->onLookupSucceeded({ header->getAnswer()->getAddress() });
    }
    stop();
    return true;
}

// May run more than once for a job: the port is given back only the first time, and the client
// copes with a job queued twice.
void CDnsResolverProcess::stop()
{
    m_retryTimer.cancel();
    if (m_bound && m_udp) {
        m_udp->removeEntryFromMapTable(this, m_ownPort);
        removeLowerProcess(m_udp);
        m_bound = false;
    }
    if (m_client)
        m_client->deleteResolverLater(this);
}

void CDnsResolverProcess::finish()
{
    // The callback can still be used after stop, because the client only queues the job there and
    // does not delete it.
    stop();
    if (m_callback)
        m_callback->onLookupAborted();
}

} // namespace Dns
