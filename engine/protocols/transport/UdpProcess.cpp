/*
 * Carries datagrams between the IP layer and the services bound to UDP ports. Received datagrams
 * go up through m_portMap; one for an unbound port is dropped and, unless it was sent to a group
 * address, answered with an ICMP error. Sending wraps a service's PDU in a header and passes it to
 * the one lower process, which has to be attached before init(). User-created datagrams take a
 * path of their own, with a traffic record that tracks their outcome.
 */
#include "engine/core/TypeCast.h"
#include "engine/protocols/transport/UdpProcess.h"

#include "engine/catalogue/steps/Udp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TransportAccess.h"
#include "engine/protocols/transport/UdpHeader.h"

#include <iostream>
#include <memory>

namespace Udp {

namespace {

using namespace Catalogue::Udp;
using Traffic::addStep;

constexpr std::uint32_t kErrorColor = 0xFF0000;

void dropped(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setDropped(true);
}

} // namespace

CUdpProcess::CUdpProcess(Device::CDevice* device)
    : CProcess(device)
{
}

void CUdpProcess::init()
{
    if (m_lowerProcesses.size() != 1) {
        const char* text = "Exception in CUdpProcess::init() : lower process count is not equal to 1";
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    }
}

void CUdpProcess::addEntryToMapTable(CProcess* process, std::uint32_t port)
{
    if (!hasHigherProcess(process))
        throw Util::CEngineException(
            "Exception in CUdpProcess::addEntryToMapTable() : the process is not found in the higher process vector.");
    // The two maps serve the two directions of lookup. A process bound to ports 67 and 68 in that
    // order is found under both, while getPortForProcess answers 68, the later one.
    m_portMap[port] = process;
    m_processMap[process] = port;
}

void CUdpProcess::mapHigherProcess(std::uint64_t key, CProcess* higher)
{
    // The range is tested on the 64-bit key before it is narrowed; otherwise 4294967364 would be
    // cut down to port 68 and bound.
    if (higher && hasHigherProcess(higher) && key <= kMaxPort)
        addEntryToMapTable(higher, static_cast<std::uint32_t>(key));
}

void CUdpProcess::removeEntryFromMapTable(CProcess* process, std::uint32_t port)
{
    m_portMap.erase(port);
    m_processMap.erase(process);
}

// Candidate 0 means "take the next from the counter". If 1025 is wanted but bound and the counter
// stands at 1025, the loop draws 1025, finds it bound, draws 1026 and returns it, leaving the
// counter at 1027. Nothing is bound here, so asking twice for the same free port gives the same
// answer until the caller binds it.
std::uint32_t CUdpProcess::allocatePort(std::uint32_t wanted)
{
    std::uint32_t candidate = wanted > kMaxPort ? 0 : wanted;
    for (;;) {
        if (candidate == 0) {
            if (m_nextPort > kMaxPort)
                return 0;
            candidate = m_nextPort++;
        }
        if (m_portMap.count(candidate)) {
            candidate = 0;
            continue;
        }
        return candidate;
    }
}

CProcess* CUdpProcess::getProcessForPort(std::uint32_t port) const
{
    const auto it = m_portMap.find(port);
    return it == m_portMap.end() ? nullptr : it->second;
}

std::uint32_t CUdpProcess::getPortForProcess(const CProcess* process) const
{
    const auto it = m_processMap.find(const_cast<CProcess*>(process));
    return it == m_processMap.end() ? 0 : it->second;
}

bool CUdpProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    auto* header = Util::typeCast<CUdpHeader>(signal);
    auto* ipParam = Util::typeCast<Param::CIpParam>(param);
    // Only datagrams with their addresses come up here; anything else reaches no service.
    if (!header || !ipParam) {
        dropped(frame);
        return false;
    }
    if (CProcess* higher = getProcessForPort(header->getDestinationPort())) {
        // A service is not called without a payload to read; the empty PDU that processUserTraffic
        // sends still counts as one.
        if (!header->getPayload()) {
            dropped(frame);
            return false;
        }
        addStep(frame, CUdpProcess_decap);
        // The service gets both addresses and both ports, which is what it needs to address a
        // reply.
        Param::CUdpParam up(ipParam->getSenderAddress(), ipParam->getDestination(),
            static_cast<int>(header->getSourcePort()), static_cast<int>(header->getDestinationPort()));
        return higher->processReceive(header->getPayload(), port, &up, this, frame);
    }

    addStep(frame, CUdpProcess_not_found_process);
    dropped(frame);
    if (Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr) {
        // A datagram the user created has reached a device: that is its success.
        if (traffic->getPdu()) {
            // The frame carries the sender's record, so the state set here is the one
            // processUserTraffic put in progress.
            traffic->setState(Traffic::eStateSuccessful);
            Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);
        }
    }
    // An answer from a broadcast or group address would go out from an address that is not ours.
    if (Transport::isGroupAddress(getDevice(), ipParam->getDestination()))
        return false;
    return answerPortUnreachable(header, ipParam->getSenderAddress(), ipParam->getDestination(), port, frame);
}

// Builds the error around a copy of the datagram inside a rebuilt IP header, so the received
// signal stays untouched, and sends it in a new event instead of the dropped frame.
bool CUdpProcess::answerPortUnreachable(const Traffic::CSignal* datagram, const CIpAddress& sender,
    const CIpAddress& destination, Port::CPort* port, Traffic::CFrameInstance* frame)
{
    if (m_lowerProcesses.empty())
        return false;
    Icmp::CIcmpMessage message(Icmp::CIcmpMessage::eDestinationUnreachable, Icmp::CIcmpMessage::ePortUnreachable, 0);
    const auto* pdu = dynamic_cast<const Traffic::CPdu*>(datagram);
    message.setPayload(new Ip::CIpHeader(17, sender, destination, pdu ? pdu->clone() : nullptr));

    Param::CIpParam param;
    // The answer travels the other way: it leaves from the address the datagram was sent to and
    // goes to its sender.
    param.setSource(destination);
    param.setDestination(sender);
    CProcess* icmp = Transport::icmpSenderFor(getDevice(), m_lowerProcesses.front());

    Traffic::CFrameInstance* answer = Traffic::openOwnEvent(
        getDevice(), Traffic::eIcmpTraffic, kErrorColor, QString::fromStdString(sender.toString()));
    if (frame && frame->getUserTraffic())
        answer->getUserTraffic()->setDestinationDevice(frame->getUserTraffic()->getSourceDevice());
    addStep(answer, CUdpProcess_send_icmp_unreachable);
    bool result = false;
    try {
        result = m_lowerProcesses.front()->processSend(&message, port, &param, icmp, answer);
    } catch (...) {
        // The event is closed on the exception path too, or it would stay open after the throw.
        Traffic::closeOwnEvent(answer);
        throw;
    }
    Traffic::closeOwnEvent(answer);
    return result;
}

bool CUdpProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    auto* pdu = Util::typeCast<Traffic::CPdu>(signal);
    auto* udpParam = Util::typeCast<Param::CUdpParam>(param);
    if (!pdu || !udpParam || m_lowerProcesses.empty()) {
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    addStep(frame, CUdpProcess_encap);
    Param::CIpParam ipParam;
    ipParam.setDestination(udpParam->getDestinationAddress());
    CUdpHeader header(pdu, static_cast<std::uint32_t>(udpParam->getSourcePort()),
        static_cast<std::uint32_t>(udpParam->getDestinationPort()));
    // The payload stays the caller's whatever happens below.
    struct CDetach
    {
        // The header lives on the stack and owns its payload, so its destructor would take the
        // caller's PDU with it. This guard is declared after the header and therefore runs first,
        // on a normal return and on an exception alike.
        CUdpHeader& header;
        ~CDetach() { header.detachPayload(); }
    } detach { header };
    return m_lowerProcesses.front()->processSend(&header, port, &ipParam, this, frame);
}

// Marks the record in progress and starts its timeout before checking it, so a PDU that is not UDP
// inside IP, has a port above 65535 or finds no lower process goes straight on to failed.
// Otherwise the return value is the lower process's, and the final state is left to the receiving
// side or the timeout.
bool CUdpProcess::processUserTraffic(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return false;
    traffic->setState(Traffic::eStateInProgress);
    traffic->startTimeout();
    Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);

    const auto* ip = dynamic_cast<const Ip::CIpHeader*>(traffic->getPdu());
    const auto* user = ip ? dynamic_cast<const CUdpHeader*>(ip->getPayload()) : nullptr;
    if (!user || user->getSourcePort() > kMaxPort || user->getDestinationPort() > kMaxPort
        || m_lowerProcesses.empty()) {
        traffic->setState(Traffic::eStateFailed);
        Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);
        return false;
    }
    // What the user typed as data is not sent.
    CUdpHeader header(new Traffic::CPdu, user->getSourcePort(), user->getDestinationPort());
    auto* port = dynamic_cast<Port::CPort*>(traffic->getPort());
    Param::CIpParam param;
    // Without a valid address on the chosen port, the source is left unset in the parameter.
    if (Ip::portAddress(port).isValid())
        param.setSource(Ip::portAddress(port));
    param.setDestination(ip->getDestinationAddress());
    param.setValue(ip->getTtl());

    Traffic::CFrameInstance* frame = Ip::openFrame(traffic, getDevice());
    addStep(frame, CUdpProcess_create_segment);
    bool result = false;
    try {
        result = m_lowerProcesses.front()->processSend(&header, port, &param, this, frame);
    } catch (...) {
        Ip::closeFrame(frame);
        throw;
    }
    Ip::closeFrame(frame);
    return result;
}

void CUdpProcess::reset()
{
    // Ports still bound are skipped by allocatePort, so starting over does not hand them out
    // twice.
    m_nextPort = kFirstPort;
}

} // namespace Udp
