#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/ProcessFactory.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>

#include <cstdint>
#include <memory>

namespace Wireless {

class CWirelessHeader;

// Holds the WEP key, compared as plain text with its letter case; saved as WEP_PROCESS > KEY.
class CWEPProcess : public CProcess
{
public:
    explicit CWEPProcess(Device::CDevice* device = nullptr);

    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    const QString& getKey() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }

    QDomElement serialize(QDomDocument& doc) const;
    // The first child's text is the key when present.
    bool deserialize(const QDomElement& element);

private:
    QString m_key;
};

// The settings both sides of a wireless link share: the network name, the security mode with its WEP key,
// the radio standards of the port and the port's own address, which management frames carry.
class CWirelessCommon : public CProcess, public Activity::CComparable
{
public:
    explicit CWirelessCommon(Device::CDevice* device = nullptr);
    ~CWirelessCommon() override;

    void setPort(Port::CPort* port) { m_port = port; }
    Port::CPort* getPort() const { return m_port; }
    // Exactly one lower process (the port's wireless encapsulation); the address and the standards come from
    // the port.
    void init() override;
    // The settings alone take part in no traffic.
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    const QString& getSsid() const { return m_ssid; }
    void setSsid(const QString& ssid) { m_ssid = ssid; }
    std::int32_t getAuthenticationType() const { return m_authenticationType; }
    void setAuthenticationType(std::int32_t type) { m_authenticationType = type; }
    CWEPProcess* getWepProcess() const { return m_wep.get(); }
    std::int32_t getNetworkType() const { return m_networkType; }
    std::int32_t getRadioBand() const { return m_radioBand; }
    const CMacAddress& getOwnMac() const { return m_ownMac; }

    // Switches the port off and on, so that stations lose the association and look for the network again.
    void restartPort();
    // A new header around a new management frame filled from these settings; owned by the caller.
    CWirelessHeader* createManagementFrame(std::uint16_t frameControl, const CMacAddress& destination) const;

    // WIRELESS_COMMON: SSID, AUTHEN_TYPE, WEP_PROCESS.
    QDomElement serializeCommon(QDomDocument& doc) const;
    // By position; a child or text that is missing keeps its value. False with a message, nothing changed,
    // for an authentication type that is not 0 or 1.
    bool deserializeCommon(const QDomElement& element, QString* error);

    // "Wireless" with the SSID, security-mode and WEP-key items.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;

protected:
    Port::CPort* m_port = nullptr; // not owned
    CMacAddress m_ownMac = CMacAddress(std::string("0.0.0.0")); // the port's, once init has run
    std::int32_t m_networkType = 7;
    QString m_ssid;
    std::int32_t m_radioBand = 0;
    std::int32_t m_authenticationType = 0;
    std::unique_ptr<CWEPProcess> m_wep;
};

// The access-point side: answers the probe and association requests that match its settings.
class CWirelessServerProcess : public CWirelessCommon, public Device::CSavedProcess,
                               public Device::CWirelessServerSettings
{
public:
    explicit CWirelessServerProcess(Device::CDevice* device = nullptr);

    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    // WIRELESS_SERVER > WIRELESS_COMMON.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error) override;

    void setSsid(const QString& ssid) override { CWirelessCommon::setSsid(ssid); }
    QString getSsid() const override { return CWirelessCommon::getSsid(); }
    void setServedPort(CProcess* port) override;

private:
    bool answer(const CWirelessHeader& request, std::uint16_t frameControl, bool blankKey);
};

} // namespace Wireless
