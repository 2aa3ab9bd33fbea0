#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/vtp/VtpFrames.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// What a newer revision's summary announced and the subsets that came after it so far.
struct CVtpUpdateBuffer
{
    std::unique_ptr<CVtpSummaryFrame> summary; // null when the summary had no followers
    std::vector<std::unique_ptr<CVtpSubsetFrame>> subsets;
};

// VLAN trunking of one switch: domain, mode, version, password, the configuration revision with who and
// when, the digest that guards the summaries, the advertisements on the trunks and the VLAN database file.
class CVtpProcess : public CProcess,
                    public Activity::CComparable,
                    public Activity::CInitialPopulator,
                    public Device::CSavedProcess,
                    public Device::CVlanDatabaseKeeper
{
public:
    enum EMode : int { eServer = 0, eClient = 1, eTransparent = 2 };
    enum ECounter : int {
        eSummaryIn = 0,
        eSummaryOut = 1,
        eSubsetIn = 2,
        eSubsetOut = 3,
        eRequestIn = 4,
        eRequestOut = 5,
        eRevisionErrors = 6,
        eDigestErrors = 7
    };
    static constexpr const char* kNoTimestamp = "0-0-00 00:00:00";
    static constexpr std::int64_t kSummaryInterval = 300000;
    static constexpr int kVlansPerSubset = 72;
    static constexpr int kTrafficType = 10;
    static constexpr std::uint32_t kColour = 0xFF8000; // 255, 128, 0
    static constexpr const char* kMulticastAddress = "0100.0CCC.CCCC";

    // The VLAN manager may be null; the device's own is then found when needed.
    CVtpProcess(Device::CDevice* device, Switching::CVlanManager* vlanManager);
    ~CVtpProcess() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* step) override;
    bool processSend(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // Trunks coming up and going down, and the VLAN database's changes.
    void processEvent(Device::CDeviceEvent* event) override;
    // The defaults; the counters stay.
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
    bool isLoading() const { return m_loading > 0; }
    bool isPacketDebugging() const { return m_packetDebugging; }
    void setPacketDebugging(bool on) { m_packetDebugging = on; }
    bool isEventDebugging() const { return m_eventDebugging; }
    void setEventDebugging(bool on) { m_eventDebugging = on; }
    bool isAdvertising() const { return m_summaryTimer.isPending(); }
    const CVtpUpdateBuffer* getUpdateBuffer() const { return m_buffer.get(); }

    void computeDigest();

    // The "VTP" element.
    QDomElement serialize(QDomDocument& doc) const override;
    // False with a message, nothing changed, for a mode outside 0-2; numbers that are not numbers read as 0.
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    // "flash:/vlan.dat" with the VLAN list and this element; a file-system failure leaves the old file.
    void saveVlanDat();
    bool loadVlanDatabaseFile() override;
    void beginLoading() override { ++m_loading; }
    void endLoading() override
    {
        if (m_loading > 0)
            --m_loading;
    }

    // "VTP" with the domain, mode, password and version items.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    // The exchange; a null step opens an event of its own.
    void sendSummary(int followers, Traffic::CFrameInstance* step);
    void sendRequest(Traffic::CFrameInstance* step);
    void sendUpdate(Traffic::CFrameInstance* step);
    void sendOnTrunks(Traffic::CSignal* frame, Traffic::CFrameInstance* step);
    // False in transparent mode or without a domain; with the check, also without an up trunk.
    bool canAdvertise(bool checkTrunks) const;
    void startSummaryTimer();
    void stopAdvertising();

    // Runs at the end of every settings change (tests watch it).
    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }

protected:
    virtual void configurationChanged();

private:
    Switching::CVlanManager* vlanManager() const;
    void onSummaryTimer();
    void debugEvents(const std::string& text) const;
    void debugPackets(const std::string& text) const;
    std::string portText(const Port::CPort* port) const;
    bool hasUpTrunk() const;
    bool receiveSummary(const CVtpSummaryFrame& summary, Port::CPort* port, Traffic::CFrameInstance* step);
    bool receiveSubset(const CVtpSubsetFrame& subset, Port::CPort* port, Traffic::CFrameInstance* step);
    bool receiveRequest(const CVtpRequestFrame& request, Port::CPort* port, Traffic::CFrameInstance* step);
    bool verifyDigest(const CVtpSummaryFrame& summary);
    void applyUpdate();
    void dropMismatch(const std::string& domain, Port::CPort* port, Traffic::CFrameInstance* step);
    CMd5Digest digestOf(
        std::uint32_t revision, const CIpAddress& updater, const std::string& timestamp) const;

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
    int m_loading = 0;
    bool m_packetDebugging = false;
    bool m_eventDebugging = false;
    CMd5Digest m_digest {};
    CVtpCounters m_counters;
    CTimerHandle m_summaryTimer;
    std::unique_ptr<CVtpUpdateBuffer> m_buffer;
    std::function<void()> m_changeHandler;
};

} // namespace Vtp
