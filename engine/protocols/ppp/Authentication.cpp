/*
 * Runs the two PPP login exchanges, PAP and CHAP, on top of a PPP process. Both classes find that
 * process in init, send their packets through it and report the outcome to it: ePeer when this
 * side has judged the other, eOwn when the other side has judged this one. PAP takes one request
 * and one reply, while CHAP goes from dial-in through challenge and response to success or
 * failure. m_challenge links the CHAP steps, so a response counts only after a dial-in has been
 * received here. Until init has run, sending and receiving do nothing.
 */
#include "engine/protocols/ppp/Authentication.h"

#include "engine/catalogue/steps/Ppp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Md5.h"
#include "engine/core/Random.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/ppp/PppProcess.h"

#include <iostream>

namespace Ppp {

namespace Steps = Catalogue::Ppp;

namespace {

// Zero lower processes throw just as two do. A single one of another type gives null, which is why
// the later methods test m_ppp before use.
CPppProcess* onlyPpp(const std::vector<CProcess*>& lower, const char* text)
{
    if (lower.size() != 1) {
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    }
    return dynamic_cast<CPppProcess*>(lower.front());
}

} // namespace

CPAPProcess::CPAPProcess(Device::CDevice* device, Port::CPort* port)
    : CProcess(device)
    , m_port(port)
{
}

void CPAPProcess::init()
{
    m_ppp = onlyPpp(m_lowerProcesses, "Exception in CPAPProcess::init() :: There is more than one lower process.");
}

void CPAPProcess::start()
{
    if (!m_ppp || !dynamic_cast<Device::CRouter*>(getDevice()))
        return;
    // The password travels as the packet's value and the user name as its name, the places where
    // eRequest reads them.
    CPAPPacket request(CPAPPacket::eRequest, 0, m_sentPassword, m_sentUsername);
    m_ppp->processSend(&request, m_port, nullptr, this, nullptr);
}

bool CPAPProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* packet = dynamic_cast<CPAPPacket*>(signal);
    auto* router = dynamic_cast<Device::CRouter*>(getDevice());
    if (!signal || !port || !packet || !router || !m_ppp)
        return false;
    switch (packet->getCode()) {
    case CPAPPacket::eRequest: {
        Traffic::addStep(frame, Steps::CPAPProcess_dial_in);
        const std::string stored
            = router->hasUser(packet->getName()) ? router->getUserPassword(packet->getName()) : std::string();
        // An unknown user yields an empty stored password, so the emptiness test keeps a request
        // with an empty password from matching it.
        const bool accepted = !stored.empty() && stored == packet->getValue();
        Traffic::addStep(frame, accepted ? Steps::CPAPProcess_auth_success : Steps::CPAPProcess_auth_failure);
        // The reply repeats the request's identifier, and its text goes into the name field,
        // leaving the value empty.
        CPAPPacket reply(accepted ? CPAPPacket::eAck : CPAPPacket::eNak, packet->getIdentifier(),
            accepted ? "PAP: O AUTH-ACK" : "PAP: O AUTH-NAK - Authentication failed");
        m_ppp->setAuthenticationResult(CPppProcess::ePeer, accepted);
        return m_ppp->processSend(&reply, port, nullptr, this, frame);
    }
    case CPAPPacket::eAck:
        Traffic::addStep(frame, Steps::CPAPProcess_pap_success);
        m_ppp->setAuthenticationResult(CPppProcess::eOwn, true);
        // False ends the exchange here: the outcome is recorded and no reply is due.
        return false;
    case CPAPPacket::eNak:
        Traffic::addStep(frame, Steps::CPAPProcess_pap_failure);
        m_ppp->setAuthenticationResult(CPppProcess::eOwn, false);
        return false;
    default:
        return false;
    }
}

CChapProcess::CChapProcess(Device::CDevice* device, Port::CPort* port)
    : CProcess(device)
    , m_port(port)
{
}

void CChapProcess::init()
{
    m_ppp = onlyPpp(m_lowerProcesses, "Exception in CChapProcess::init() :: There is more than one lower process.");
}

std::string CChapProcess::makeChallenge()
{
    const unsigned long high = static_cast<unsigned long>(Util::random());
    const unsigned long low = static_cast<unsigned long>(Util::random());
    char buffer[4];
    // Four characters of six bits need 24 bits. high * 4096 moves the first draw up by 12 bits and
    // low / 16 drops the lowest 4 bits of the second, so draws of 1 and 32 give 4096 + 2 = 4098.
    Util::to64(buffer, high * 4096 + low / 16, 4);
    return std::string(buffer, 4);
}

std::string CChapProcess::ownName() const
{
    if (dynamic_cast<const Device::CPc*>(getDevice())) // servers and printers are PCs too
        return m_username;
    if (const auto* line = dynamic_cast<const Device::CTerminalLineDevice*>(getDevice()))
        return line->getHostName();
    return getDevice() ? getDevice()->getName().toStdString() : std::string();
}

// A router looks the peer up by name, whereas a PC uses its one dial-up password whatever the name
// is. A device of another kind gets an empty password, so it can neither answer a challenge nor
// accept a response.
std::string CChapProcess::passwordFor(const std::string& name) const
{
    if (dynamic_cast<const Device::CPc*>(getDevice()))
        return m_password;
    if (const auto* router = dynamic_cast<const Device::CRouter*>(getDevice()))
        return router->hasUser(name) ? router->getUserPassword(name) : std::string();
    return std::string();
}

bool CChapProcess::send(
    std::uint8_t code, const std::string& value, const std::string& name, Port::CPort* port, Traffic::CFrameInstance* frame)
{
    if (!m_ppp)
        return false;
    CChapPacket packet(code, 0, value, name);
    return m_ppp->processSend(&packet, port, nullptr, this, frame);
}

void CChapProcess::dialIn()
{
    send(CChapPacket::eDialIn, std::string(), ownName(), m_port, nullptr);
}

bool CChapProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* packet = dynamic_cast<CChapPacket*>(signal);
    if (!signal || !port || !packet || !m_ppp)
        return false;
    switch (packet->getCode()) {
    case CChapPacket::eDialIn:
        Traffic::addStep(frame, Steps::CChapProcess_dial_in);
        // A second dial-in replaces the challenge, so a response must be computed from the latest
        // one.
        m_challenge = makeChallenge();
        return send(CChapPacket::eChallenge, m_challenge, ownName(), port, frame);
    case CChapPacket::eChallenge: {
        Traffic::addStep(frame, Steps::CChapProcess_chap_challenge);
        const std::string password = passwordFor(packet->getName());
        // Without a password nothing is sent back, and no result is recorded here.
        if (password.empty()) {
            Traffic::addStep(frame, Steps::CChapProcess_start_timer);
            return false;
        }
        Traffic::addStep(frame, Steps::CChapProcess_password_exists);
        // The challenge is the salt; the verifier repeats this call with the challenge it kept and
        // compares the strings, so the password itself is not sent.
        return send(CChapPacket::eResponse, Util::md5Crypt(password.c_str(), packet->getValue().c_str()), ownName(),
            port, frame);
    }
    case CChapPacket::eResponse: {
        Traffic::addStep(frame, Steps::CChapProcess_chap_response);
        // One response per challenge, and never against an empty password: the empty password's hash
        // would otherwise open the link to anyone the router holds no password for.
        const std::string challenge = std::exchange(m_challenge, std::string());
        const std::string password = passwordFor(packet->getName());
        const bool accepted = !challenge.empty() && !password.empty()
            && Util::md5Crypt(password.c_str(), challenge.c_str()) == packet->getValue();
        if (accepted) {
            Traffic::addStep(frame, Steps::CChapProcess_auth_success);
            m_ppp->setAuthenticationResult(CPppProcess::ePeer, true);
            return send(CChapPacket::eSuccess, std::string(), "Welcome In", port, frame);
        }
        Traffic::addStep(frame, Steps::CChapProcess_auth_failure);
        m_ppp->setAuthenticationResult(CPppProcess::ePeer, false);
        // The failure packet is handed over before hangUp, which takes the port's link down.
        send(CChapPacket::eFailure, std::string(), "Authentication Failed", port, frame);
        if (port->getType() == Port::eModem) {
            if (auto* signaling = m_ppp->getSignaling())
                signaling->hangUp("Invalid username/password.");
        }
        return false;
    }
    case CChapPacket::eSuccess:
        Traffic::addStep(frame, Steps::CChapProcess_chap_success);
        m_ppp->setAuthenticationResult(CPppProcess::eOwn, true);
        return false;
    case CChapPacket::eFailure:
        Traffic::addStep(frame, Steps::CChapProcess_chap_failure);
        m_ppp->setAuthenticationResult(CPppProcess::eOwn, false);
        return false;
    default:
        return false;
    }
}

} // namespace Ppp
