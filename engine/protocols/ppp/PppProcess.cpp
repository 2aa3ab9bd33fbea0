/*
 * Runs PPP on one port: when the link comes up, each side sends a Configure-Request naming the
 * authentication it demands, and setAuthenticationResult gathers whether each direction is
 * accepted. Once both are, the line protocol goes up, and with keepalives on, echo requests and a
 * dead timer watch the peer; silence takes the line down and negotiation starts afresh. Packets
 * from above are framed under the protocol number mapped to their process, and received ones are
 * routed by the reverse map, while LCP frames are consumed here. init() must find the lower
 * process before anything can be sent.
 */
#include "engine/protocols/ppp/PppProcess.h"

#include "engine/catalogue/steps/Port.h"
#include "engine/catalogue/steps/Ppp.h"
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/ppp/Authentication.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppFrames.h"

#include <iostream>
#include <string>

namespace Ppp {

namespace Steps = Catalogue::Ppp;

namespace {

[[noreturn]] void fail(const std::string& text)
{
    std::cerr << text << '\n';
    throw Util::CEngineException(text);
}

} // namespace

CPppProcess::CPppProcess(Port::CPort* port, Device::CDevice* device)
    : CPortKeepAliveProcess(device)
    , m_port(port)
    , m_chap(std::make_unique<CChapProcess>(device, port))
    , m_pap(std::make_unique<CPAPProcess>(device, port))
{
}

CPppProcess::~CPppProcess()
{
    // Timers go first, because their callbacks point at this object.
    stop();
    m_chap.reset();
    m_pap.reset();
}

void CPppProcess::init()
{
    if (m_higherProcesses.empty())
        fail("Exception in CPppProcess::init() :: no higher process connection.");
    // An empty list is refused here too, which keeps the front() below valid.
    if (m_lowerProcesses.size() != 1)
        fail("Exception in CPppProcess::init() :: There is more than one lower process.");
    m_lower = dynamic_cast<CPhoneSignaling*>(m_lowerProcesses.front());
    if (!m_lower)
        fail("Exception in CPppProcess::init() :: the lower process is not the phone signalling.");
    // Linked after the device's own higher process, so that the stack's first higher process stays the IP
    // side, as the device kinds walk their stacks.
    if (!m_chap->hasLowerProcess(this)) {
        m_chap->addLowerProcess(this);
        m_pap->addLowerProcess(this);
        addEntryToMapTable(m_chap.get(), kChapProtocol);
        addEntryToMapTable(m_pap.get(), kPapProtocol);
    }
    m_chap->init();
    m_pap->init();
}

void CPppProcess::addEntryToMapTable(CProcess* higher, std::uint16_t protocol)
{
    if (!higher || !hasHigherProcess(higher))
        fail("Exception in CPppProcess::addEntryToMapTable() : the process is not found in the higher process "
             "vector.");
    // The two maps mirror each other: processSend looks up the number by process, processReceive
    // the process by number. Mapping the same key again overwrites its entry.
    m_protocolByProcess[higher] = protocol;
    m_processByProtocol[protocol] = higher;
}

void CPppProcess::mapHigherProcess(std::uint64_t key, CProcess* higher)
{
    // A null process skips the linking and is then refused by addEntryToMapTable, which throws.
    if (higher && !hasHigherProcess(higher))
        higher->addLowerProcess(this);
    // Only the low 16 bits of the key are kept, so 0x10021 would map as 0x0021.
    addEntryToMapTable(higher, static_cast<std::uint16_t>(key));
}

std::uint16_t CPppProcess::findProtocolForProcess(CProcess* process) const
{
    const auto it = m_protocolByProcess.find(process);
    // 0 stands for a process without an entry.
    return it == m_protocolByProcess.end() ? 0 : it->second;
}

CProcess* CPppProcess::findProcessForProtocol(std::uint16_t protocol) const
{
    const auto it = m_processByProtocol.find(protocol);
    return it == m_processByProtocol.end() ? nullptr : it->second;
}

// CHAP and PAP may pass while the line protocol is down. Without this exception authentication
// could never finish, as the line only rises after it.
bool CPppProcess::isAuthProcess(const CProcess* process) const
{
    return process && (process == m_chap.get() || process == m_pap.get());
}

void CPppProcess::sendLcp(std::uint32_t code, std::uint32_t option)
{
    // Before init() has found the signalling there is nowhere to send, and the message is silently
    // skipped.
    if (!m_lower)
        return;
    // This goes straight to the lower process, past the line-protocol check in processSend,
    // because LCP has to work while the line is down. The LCP frame is allocated for this PPP
    // frame alone, so it is not detached afterwards as a caller's packet is.
    CPppFrame frame(255, kLcpProtocol, new CLCPFrame(code, option));
    m_lower->processSend(&frame, m_port, nullptr, this, nullptr);
}

void CPppProcess::startNegotiation()
{
    // Results of an earlier round must not count towards this one, or a single new acceptance
    // could raise the line.
    m_ownAccepted = false;
    m_peerAccepted = false;
    m_requestReceived = false;
    sendLcp(CLCPFrame::eConfigureRequest, static_cast<std::uint32_t>(m_authentication));
    // If the round has not raised the line within the period, onNegotiationTimer begins another.
    m_negotiationTimer.start(
        new CTimer<CPppProcess>(kNegotiationPeriod, this, &CPppProcess::onNegotiationTimer, true));
}

void CPppProcess::startDeadTimer()
{
    // One and a half keepalive periods: with a period of 10000 the peer has 15000 to answer, so
    // one echo may go out unanswered and the next still has time to save the line. The
    // multiplication is done in 64 bits.
    const std::int64_t dead = static_cast<std::int64_t>(m_keepAlivePeriod) * 3 / 2;
    m_negotiationTimer.start(new CTimer<CPppProcess>(dead, this, &CPppProcess::onNegotiationTimer, true));
}

// Going up swaps the negotiation timer for the keepalive pair; going down clears the round's
// flags. The negotiation timer is left alone on the way down, so a retry that is already pending
// still comes.
void CPppProcess::setLineProtocol(bool up)
{
    m_keepAliveTimer.cancel();
    if (up) {
        // This must precede startDeadTimer, which uses the same handle. With keepalives off the
        // cancel stands, and no timer runs while the line is up.
        m_negotiationTimer.cancel();
        if (m_keepAliveEnabled) {
            // The first echo goes out after 1 rather than a full period; onKeepAliveTimer then
            // reschedules itself at the normal pace.
            m_keepAliveTimer.start(new CTimer<CPppProcess>(1, this, &CPppProcess::onKeepAliveTimer, true));
            startDeadTimer();
        }
    } else {
        m_ownAccepted = false;
        m_peerAccepted = false;
        m_requestReceived = false;
    }
    if (m_port)
        m_port->setProtocolUp(up);
}

// One refusal takes the line down at once and, through setLineProtocol, also clears the other
// side's acceptance. One acceptance alone changes nothing on the port until the other side has its
// own.
void CPppProcess::setAuthenticationResult(int side, bool accepted)
{
    if (side == eOwn)
        m_ownAccepted = accepted;
    else
        m_peerAccepted = accepted;
    if (!accepted)
        setLineProtocol(false);
    else if (m_ownAccepted && m_peerAccepted)
        setLineProtocol(true);
}

void CPppProcess::onKeepAliveTimer()
{
    if (!m_keepAliveEnabled)
        return;
    sendLcp(CLCPFrame::eEchoRequest, static_cast<std::uint32_t>(m_authentication));
    m_keepAliveTimer.start(
        new CTimer<CPppProcess>(m_keepAlivePeriod, this, &CPppProcess::onKeepAliveTimer, true));
}

// Fires for two reasons: a negotiation that did not finish in time, or an established line whose
// echo replies stopped. Both are handled by starting over.
void CPppProcess::onNegotiationTimer()
{
    setLineProtocol(false);
    startNegotiation();
}

void CPppProcess::start()
{
    if (m_running)
        return;
    m_running = true;
    // stop() leaves the flags and the port's protocol state as they were, so they are cleared here
    // before the new round.
    setLineProtocol(false);
    startNegotiation();
}

void CPppProcess::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_keepAliveTimer.cancel();
    m_negotiationTimer.cancel();
}

void CPppProcess::reset()
{
    stop();
}

bool CPppProcess::setAuthentication(int value)
{
    // Relies on the enumeration being contiguous from 0 to 4: -1 and 5 are refused.
    if (value < eNone || value > eChapPap)
        return false;
    Simulation::CEngineLock lock;
    if (value == m_authentication)
        return true;
    const int previous = m_authentication;
    m_authentication = value;
    // Only a change away from no authentication restarts a live link, since that line came up
    // without checking the peer. Other changes go out with the next Configure-Request.
    if (previous == eNone && m_port && m_port->isLinkUp()) {
        setLineProtocol(false);
        startNegotiation();
    }
    return true;
}

void CPppProcess::setKeepAliveEnabled(bool enabled)
{
    if (enabled == m_keepAliveEnabled)
        return;
    Simulation::CEngineLock lock;
    // The base class comes first, because onKeepAliveTimer below returns at once while the flag is
    // off.
    CPortKeepAliveProcess::setKeepAliveEnabled(enabled);
    if (enabled) {
        // Only while up: during negotiation the timer is the negotiation's.
        if (m_port && m_port->isProtocolUp()) {
            startDeadTimer();
            onKeepAliveTimer();
        }
    } else {
        m_keepAliveTimer.cancel();
        // While up, this handle holds the dead timer, which would drop the line once echoes stop.
        // During negotiation it holds the retry and must survive.
        if (m_port && m_port->isProtocolUp())
            m_negotiationTimer.cancel();
    }
}

void CPppProcess::handleLcp(std::uint32_t code, std::uint32_t option)
{
    const bool up = m_port && m_port->isProtocolUp();
    switch (code) {
    case CLCPFrame::eEchoRequest:
        if (up)
            sendLcp(CLCPFrame::eEchoReply, static_cast<std::uint32_t>(m_authentication));
        break;
    case CLCPFrame::eEchoReply:
        // Each reply pushes the deadline back by a full dead period.
        if (up && m_keepAliveEnabled)
            startDeadTimer();
        break;
    case CLCPFrame::eConfigureRequest: {
        // A request on a working line means the peer has started over, so this side sends its own
        // request again as well. startNegotiation clears m_requestReceived, which is why the flag
        // is set only after it.
        if (up && (m_ownAccepted || m_peerAccepted))
            startNegotiation();
        m_requestReceived = true;
        if (option == eNone) {
            setAuthenticationResult(eOwn, true);
            sendLcp(CLCPFrame::eConfigureAck, 0);
            break;
        }
        // The choice is 1 for CHAP, 2 for PAP and 0 for none possible. PAP needs a username to
        // send: with none set, option 3 (PAP then CHAP) falls back to 1, while option 2 (PAP only)
        // stays 0 and is rejected. Option 4 takes CHAP without trying PAP.
        std::uint32_t choice = 0;
        if (option == eChap || option == eChapPap)
            choice = 1;
        else if (option == ePap || option == ePapChap)
            choice = !m_pap->getSentUsername().empty() ? 2 : (option == ePapChap ? 1 : 0);
        if (choice == 0) {
            setAuthenticationResult(eOwn, false);
            sendLcp(CLCPFrame::eConfigureReject, 0);
            break;
        }
        // This direction stays open until the chosen protocol reports its result. The Ack carrying
        // the choice is sent before that protocol begins.
        m_ownAccepted = false;
        sendLcp(CLCPFrame::eConfigureAck, choice);
        if (choice == 1)
            m_chap->dialIn();
        else
            m_pap->start();
        break;
    }
    case CLCPFrame::eConfigureAck:
        // The peer has answered but its own request has not been seen. The Nak makes it send one,
        // as the case below shows.
        if (!m_requestReceived)
            sendLcp(CLCPFrame::eConfigureNak, static_cast<std::uint32_t>(m_authentication));
        // A non-zero option is the method the peer will authenticate with, so its acceptance has
        // to wait for that result. Zero means nothing was demanded, and the peer is accepted right
        // away.
        if (option != 0)
            m_peerAccepted = false;
        else
            setAuthenticationResult(ePeer, true);
        break;
    case CLCPFrame::eConfigureNak:
        sendLcp(CLCPFrame::eConfigureRequest, static_cast<std::uint32_t>(m_authentication));
        break;
    case CLCPFrame::eConfigureReject:
        setAuthenticationResult(ePeer, false);
        break;
    default:
        break;
    }
}

bool CPppProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!signal || !port)
        return false;
    auto* ppp = dynamic_cast<CPppFrame*>(signal);
    if (!ppp) {
        Traffic::dropWithStep(frame, Steps::CPppProcess_not_ppp_frame, signal);
        return false;
    }
    Traffic::addStep(frame, Steps::CPppProcess_decapsulation);
    // LCP is recognised by the payload's type, not by the protocol number, and is handled before
    // the line-protocol check below.
    if (const auto* lcp = dynamic_cast<const CLCPFrame*>(ppp->getPayload())) {
        handleLcp(lcp->getCode(), lcp->getOption());
        return true;
    }
    CProcess* higher = findProcessForProtocol(ppp->getProtocol());
    if (!higher) {
        Traffic::dropWithStep(frame, Steps::CPppProcess_no_higher_process, signal);
        return false;
    }
    // Until the line is up, only CHAP and PAP get their packets.
    if (!(m_port && m_port->isProtocolUp()) && !isAuthProcess(higher)) {
        Traffic::dropWithStep(frame, Steps::CPppProcess_port_down_in, signal);
        return false;
    }
    return higher->processReceive(ppp->getPayload(), port, nullptr, this, frame);
}

bool CPppProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    if (!caller) {
        std::cerr << "Source Process is not set \n\n";
        return false;
    }
    auto* pdu = dynamic_cast<Traffic::CPdu*>(signal);
    if (!pdu || !m_lower)
        return false;
    const std::uint16_t protocol = findProtocolForProcess(caller);
    if (!(m_port && m_port->isProtocolUp()) && !isAuthProcess(caller)) {
        Traffic::dropWithStep(frame, Steps::CPppProcess_port_down_out, signal);
        return false;
    }
    Traffic::addStep(frame, Steps::CPppProcess_encapsulate);
    CPppFrame ppp(255, protocol, pdu);
    // Without a port from the caller, the frame leaves by this process's own port.
    const bool sent = m_lower->processSend(&ppp, port ? port : m_port, param, this, frame);
    // The packet belongs to the caller; it is taken out before the local frame goes out of scope,
    // so that it is not destroyed along with it.
    ppp.detachPayload();
    return sent;
}

void CPppProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    // Events of the device's other ports are ignored.
    if (!portEvent || !m_port || portEvent->getPort() != m_port)
        return;
    if (portEvent->getKind() == Port::eLinkUp)
        start();
    else if (portEvent->getKind() == Port::eLinkDown)
        stop();
}

QString CPppProcess::getCheckItemKey() const
{
    return Catalogue::Port::itemPpp.key();
}

Activity::CTreeNode* CPppProcess::compareEncapsulation(const Port::CPort&) const
{
    using namespace Catalogue::Port;
    auto* root = new Activity::CTreeNode(Activity::eOtherClass, itemPpp.label(), itemPpp.key(), QString(), false);
    root->addChild(new Activity::CTreeNode(Activity::eOtherClass, itemAuthentication.label(), itemAuthentication.key(),
        QString::number(m_authentication), true));
    return root;
}

void CPppProcess::compareEncapsulationWith(Activity::CTreeNode* node, const Port::CPort&,
    const Port::CEncapsulationCheckItems& answer, const Port::CPort&) const
{
    const auto* theirs = dynamic_cast<const CPppProcess*>(&answer);
    // If the answer is not a PPP process, the loop does not run and the node keeps its marks.
    for (int i = 0; node && theirs && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != Catalogue::Port::itemAuthentication.key())
            continue;
        const QString expected = child->getResolvedValue();
        // A value stored in the node takes precedence; only when it is empty is the answer's own
        // setting compared.
        child->setChecked(expected.isEmpty() ? m_authentication == theirs->m_authentication
                                             : Activity::compareWithVariable(expected, QString::number(m_authentication)));
    }
}

void CPppProcess::populateEncapsulation(Activity::CTreeNode* node, Port::CPort&)
{
    for (int i = 0; node && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        bool ok = false;
        // Text that is not a number, or is empty, clears ok and leaves the setting unchanged.
        const int value = child->getResolvedValue().trimmed().toInt(&ok);
        // setAuthentication refuses what is no authentication kind.
        if (child->getText() == Catalogue::Port::itemAuthentication.key() && ok)
            setAuthentication(value);
    }
}

} // namespace Ppp
