#pragma once

#include "engine/devices/Switch.h"

#include <cstdint>

namespace Port {
class CSwitchPort;
}

namespace Device {

// A switch without an operating system: the switching core of the switch, no boot and no command set.
class CBridge : public CSwitch
{
public:
    explicit CBridge(const QString& name = QString());
    ~CBridge() override;

    // The switch's element and "MANAGEMENT": with no boot there is no running configuration to carry the
    // management address and default gateway.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;

    // The device's own items only.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;

    int getDeviceType() const override { return eBridge; }
    std::string getTypeName() const override { return "Bridge"; }
    QString getTranslatedTypeName() const override;
    // The device's power alone: no boot, the ports stay as they are.
    void setPower(bool on) override;
    // 1 + 2 * r / 32767 ms for a draw r of the random source: 3 only for 32767.
    std::int64_t getProcessingDelay() override;

    static std::int64_t processingDelayFor(int random);

protected:
    // The voice VLAN to write with the management settings; 0 for none.
    virtual std::int32_t savedVoiceVlan() const { return 0; }
    // Puts the read address on the management interface (or starts DHCP there).
    virtual void restoreManagement(std::uint32_t voiceVlan, bool dhcp, const CIpAddress& address,
        const CIpAddress& mask);
};

// A two-port bridge ("Switch" uplink, "PC" port) that moves its management interface into the voice VLAN
// the switch it hangs on advertises.
class CIPPhone : public CBridge
{
public:
    explicit CIPPhone(const QString& name = QString());
    ~CIPPhone() override;

    int getDeviceType() const override { return eIpPhone; }
    std::string getTypeName() const override { return "IpPhone"; }
    QString getTranslatedTypeName() const override;
    // The second port is a trunk of the host wiring class.
    void addPort(Port::CPort* port) override;
    // The first port of slot 0 is "Switch", the second "PC".
    void assignModulePortNames(Port::CModule* root, const std::string& prefix) override;

    // Called for each advertisement that carries a voice VLAN. Without a VLAN manager the phone only records
    // the number.
    void setVoiceVlan(std::int32_t vlan);
    std::int32_t getVoiceVlan() const { return m_voiceVlan; }

protected:
    std::int32_t savedVoiceVlan() const override { return m_voiceVlan; }
    void restoreManagement(std::uint32_t voiceVlan, bool dhcp, const CIpAddress& address,
        const CIpAddress& mask) override;

private:
    // The n-th switch port (0 "Switch", 1 "PC"), or null.
    Port::CSwitchPort* getSwitchPortAt(int n) const;
    void joinVoiceVlan(Port::CVlanDatabase& vlans, std::uint32_t vlan, const CIpAddress& keptAddress,
        const CIpAddress& keptMask);

    std::int32_t m_voiceVlan = 0;
};

} // namespace Device
