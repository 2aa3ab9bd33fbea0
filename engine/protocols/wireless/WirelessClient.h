#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "engine/protocols/wireless/WirelessHeader.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Wireless {

// Events posted to the PC's open window (the type numbers are fixed).
enum EWirelessWindowEvent : int {
    eAssociationChangedEvent = 4004, // the association was made or dropped
    eScanFinishedEvent = 9001, // the wireless utility page refreshes its lists
};

// A saved connection profile of a PC's wireless client; scan results are profiles without a name.
class CProfile
{
public:
    explicit CProfile(const QString& name = QString());
    CProfile(const CProfile& other) = default;
    virtual ~CProfile() = default;

    virtual CProfile* clone() const;
    // WIRELESS_PROFILE with every field but the access point and the signal strength.
    virtual QDomElement serialize(QDomDocument& doc) const;
    // Each element by name; a missing one or one without text keeps its field. False with a message, the
    // profile unchanged, for a number that is not an unsigned decimal or a security mode other than 0 or 1.
    virtual bool deserialize(const QDomElement& element, QString* error = nullptr);

    QString name;
    QString ssid;
    std::int32_t networkType = 7;
    std::int32_t radioBand = 0;
    CMacAddress accessPoint = CMacAddress(std::string("0.0.0.0"));
    double signalStrength = 0.0;
    std::int32_t authenticationType = 0;
    QString wepKey;
    bool dhcpEnabled = true;
    CIpAddress ipAddress;
    CIpAddress subnetMask;
    CIpAddress defaultGateway;
    CIpAddress dnsServer;
};

// The station side of a PC's wireless port: makes a profile current, probes, collects the answers for a
// second, picks the strongest matching access point (the first of equals), associates within two seconds,
// and then sets the port's bandwidth and tells the medium and the PC's window.
class CWirelessClientProcess : public CWirelessCommon, public Device::CSavedProcess,
                               public Device::CWirelessClientService
{
public:
    static constexpr std::int64_t kScanTime = 1000; // ms, with jitter
    static constexpr std::int64_t kAssociationTime = 2000; // ms, with jitter

    explicit CWirelessClientProcess(Device::CDevice* device = nullptr);
    ~CWirelessClientProcess() override;

    // Takes ownership; a stored profile of the same name is deleted first. False for none.
    bool addProfile(CProfile* profile);
    CProfile* findProfile(const QString& name) const;
    int getProfileCount() const { return static_cast<int>(m_profiles.size()); }
    // In name order; throws "out_of_range." at or past the count.
    CProfile* getProfileAt(int index) const;
    // False when there is no such profile or it is the only one.
    bool removeProfile(const QString& name);

    // A copy becomes current; its settings go to the port, the IP layer and the DNS client, or DHCP starts.
    bool setCurrentProfile(CProfile* profile);
    // The current profile with the addressing the PC has now: ipconfig, DHCP and the windows set it on the
    // port, the IP layer and the DNS client, so it is read back from there on every look.
    const CProfile* getCurrentProfile() const;
    // The same, for a window that changes a field in place; nothing is applied.
    CProfile* getCurrentProfileForEdit();
    bool connectWithProfile(CProfile* profile);
    // Drops the association and, with the port up, looks for the current profile's network again.
    void startAssociation(CProfile* profile = nullptr);
    // Probes for the network (empty: any) and collects the answers for a second.
    void startScan(const QString& ssid);
    // Sends the association request to the chosen access point; false when none matches.
    bool associate();

    const std::vector<std::unique_ptr<CProfile>>& getScanResults() const { return m_scanResults; }
    bool isScanning() const { return m_scanning; }
    bool isConnecting() const { return m_connecting; }
    const CMacAddress& getAccessPoint() const { return m_accessPoint; }
    bool isAssociated() const { return isValidMac(m_accessPoint); }
    std::uint8_t getRequestNumber() const { return m_requestNumber; }

    // The settings' wiring check; then the first stored profile becomes current.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // The medium's event 0 and the own port's line protocol coming up start the association.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    // WIRELESS_CLIENT: WIRELESS_COMMON, PROFILES, CURRENT_PROFILE.
    QDomElement serialize(QDomDocument& doc) const override;
    // Everything is read before anything changes: a bad element leaves the client as it was. The current
    // profile's network settings are applied, its addressing is not: the port's own saved address and the DHCP
    // client's list of ports are what the PC had, and the profile follows them.
    bool deserialize(const QDomElement& element, QString* error) override;

    void setServedPort(Port::CPort* port) override { setPort(port); }
    void addCurrentProfile(const QString& name, const QString& ssid) override;

private:
    void onScanTimer();
    void onAssociationTimer();
    void postToWindow(int type) const;
    bool sendRequest(CWirelessHeader* request);
    bool acceptAssociation(const CWirelessHeader& header, const CManagementFrame& frame, Param::CParam* param);
    bool acceptProbeResponse(const CWirelessHeader& header, const CManagementFrame& frame, Param::CParam* param);
    void applyProfile();
    void applyRadioSettings();
    void readDeviceAddressing(CProfile& profile) const;

    struct CByteOrder
    {
        bool operator()(const QString& a, const QString& b) const { return a.toUtf8() < b.toUtf8(); }
    };

    std::map<QString, std::unique_ptr<CProfile>, CByteOrder> m_profiles; // by the names' bytes
    std::unique_ptr<CProfile> m_current;
    std::vector<std::unique_ptr<CProfile>> m_scanResults;
    CTimerHandle m_timer;
    bool m_scanning = false;
    bool m_connecting = false;
    CMacAddress m_accessPoint = CMacAddress(std::string("0.0.0.0"));
    std::uint8_t m_requestNumber = 0;
};

} // namespace Wireless
