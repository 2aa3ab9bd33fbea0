#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/protocols/vtp/VtpFrames.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Switching {
class CVlanManager;
}

namespace Vtp {

// The eight advertisement and error counters.
class CVtpCounters
{
public:
    static constexpr int kCount = 8;
    // Indexes past the last are ignored.
    void increment(int index, std::uint32_t amount = 1);
    std::uint32_t get(int index) const { return index >= 0 && index < kCount ? m_values[index] : 0; }
    void reset() { m_values.fill(0); }

private:
    std::array<std::uint32_t, kCount> m_values {};
};

// VLAN trunking settings of one switch: domain, mode, version, password, the configuration revision with who
// and when, and the digest that guards the summaries.
class CVtpProcess : public CProcess
{
public:
    enum EMode : int { eServer = 0, eClient = 1, eTransparent = 2 };
    static constexpr const char* kNoTimestamp = "0-0-00 00:00:00";

    CVtpProcess(Device::CDevice* device, Switching::CVlanManager* vlanManager);

    void init() override;
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    void reset() override;

    void setDomainName(const std::string& name);
    void setMode(int mode);
    // False, changing nothing, in client mode or when unchanged.
    bool setVersion(int version);
    void setPassword(const std::string& password);
    // With the stamp flag: a new timestamp from the device clock and a new updater identity.
    void setConfigRevision(std::uint32_t revision, bool stamp);

    const std::string& getDomainName() const { return m_domainName; }
    int getMode() const { return m_mode; }
    std::uint8_t getVersion() const { return m_version; }
    const std::string& getPassword() const { return m_password; }
    std::uint32_t getConfigRevision() const { return m_configRevision; }
    const CIpAddress& getUpdaterIp() const { return m_updaterIp; }
    const std::string& getUpdateTimestamp() const { return m_updateTimestamp; }
    const CMd5Digest& getDigest() const { return m_digest; }
    // The first eight bytes as "0xAB " each.
    std::string getDigestText() const;
    CVtpCounters& getCounters() { return m_counters; }
    const CVtpCounters& getCounters() const { return m_counters; }
    bool isUpdating() const { return m_updating; }
    bool isPacketDebugging() const { return m_packetDebugging; }
    void setPacketDebugging(bool on) { m_packetDebugging = on; }
    bool isEventDebugging() const { return m_eventDebugging; }
    void setEventDebugging(bool on) { m_eventDebugging = on; }

    void computeDigest();

    // The "VTP" element.
    QDomElement serialize(QDomDocument& doc) const;
    // False with a message, nothing changed, for a mode outside 0-2; numbers that are not numbers read as 0.
    bool deserialize(const QDomElement& element, QString* error = nullptr);

    // Runs after every settings change: where the exchange and the save of the VLAN database hook in.
    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }

protected:
    virtual void configurationChanged();

private:
    Switching::CVlanManager* m_vlanManager; // not owned
    CProcess* m_lower = nullptr; // not owned
    std::string m_domainName;
    int m_mode = eServer;
    std::uint8_t m_version = 1;
    std::string m_password;
    std::uint32_t m_configRevision = 0;
    CIpAddress m_updaterIp;
    std::string m_updateTimestamp = kNoTimestamp;
    bool m_updating = false;
    bool m_packetDebugging = false;
    bool m_eventDebugging = false;
    CMd5Digest m_digest {};
    CVtpCounters m_counters;
    std::function<void()> m_changeHandler;
};

} // namespace Vtp
