#pragma once

#include "engine/core/Process.h"

#include <string>

namespace Ppp {

class CPppProcess;

// PAP on routers: the side that negotiated PAP sends its user name and password; the side that asked for it
// checks them against its user list.
class CPAPProcess : public CProcess
{
public:
    CPAPProcess(Device::CDevice* device, Port::CPort* port);

    // Exactly one lower process, PPP.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    void start();
    void setSentUsername(const std::string& name) { m_sentUsername = name; }
    const std::string& getSentUsername() const { return m_sentUsername; }
    void setSentPassword(const std::string& password) { m_sentPassword = password; }
    const std::string& getSentPassword() const { return m_sentPassword; }

private:
    Port::CPort* m_port;
    CPppProcess* m_ppp = nullptr;
    std::string m_sentUsername;
    std::string m_sentPassword;
};

// CHAP: a dial-in, a challenge of four random characters, the MD5-crypt hash of the password salted with it,
// and success or failure. Routers use their host name and user list; PCs, servers and printers the dial-up
// window's user name and password.
class CChapProcess : public CProcess
{
public:
    CChapProcess(Device::CDevice* device, Port::CPort* port);

    // Exactly one lower process, PPP.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    void dialIn();
    void setUsername(const std::string& name) { m_username = name; }
    const std::string& getUsername() const { return m_username; }
    void setPassword(const std::string& password) { m_password = password; }
    const std::string& getPassword() const { return m_password; }
    // The challenge waiting for its response; empty when none is.
    const std::string& getChallenge() const { return m_challenge; }

    // Four characters of the crypt alphabet from two draws of the project's random source.
    static std::string makeChallenge();

private:
    std::string ownName() const;
    std::string passwordFor(const std::string& name) const;
    bool send(std::uint8_t code, const std::string& value, const std::string& name, Port::CPort* port,
        Traffic::CFrameInstance* frame);

    Port::CPort* m_port;
    CPppProcess* m_ppp = nullptr;
    std::string m_challenge;
    std::string m_username;
    std::string m_password;
};

} // namespace Ppp
