#pragma once

#include "engine/core/IpAddress.h"
#include "engine/devices/catalogue/PortKinds.h"
#include "engine/ports/Port.h"

#include <cstdint>

namespace Port {

class CHostPort;

// What a host port needs of its device's ARP process: restart the ageing of the dynamic entries learned on
// the port with a new time-out (each with up to 4 ms of jitter). The ARP process implements it.
class CArpAgeing
{
public:
    virtual ~CArpAgeing() = default;
    virtual void restartAgeing(CHostPort* port, std::int32_t timeoutMs) = 0;
};

// A device whose ARP entries follow its ports' time-outs (the routers and switches) answers its ARP
// process here; null while it has none.
class CArpAgeingHolder
{
public:
    virtual ~CArpAgeingHolder() = default;
    virtual CArpAgeing* getArpAgeing() const = 0;
};

// A port with an IP address on it: the network ports of end devices and the base of every routed interface.
// It keeps the address, the mask, the DHCP flag and the time-out of the ARP entries learned on it.
class CHostPort : public CPort, public CHostAddressHolder
{
public:
    static constexpr std::int32_t kDefaultArpTimeout = 14'400'000; // ms: 4 hours

    explicit CHostPort(int type);

    CHostPort* asHostPort() override { return this; }
    const CHostPort* asHostPort() const override { return this; }
    void setDefaultSettings() override;
    // The port base's PORT element, then IP, SUBNET and TIMEOUT.
    QDomElement serialize(QDomDocument& doc) const override;
    // Takes the last three children as TIMEOUT, SUBNET and IP, whatever their names.
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    CIpAddress getIpAddress() const { return m_ipAddress; }
    CIpAddress getSubnetMask() const { return m_subnetMask; }
    // Stores both and raises event 8 with the old pair when either differs (value or valid flag).
    void setIpAddress(const CIpAddress& address, const CIpAddress& mask);
    // One value, without an event: files and activity set-up.
    void setIpAddressValue(const CIpAddress& address) override;
    void setSubnetMaskValue(const CIpAddress& mask) override;

    std::int32_t getArpTimeout() const { return m_arpTimeout; }
    // Stores it and restarts the ageing of this port's dynamic ARP entries.
    void setArpTimeout(std::int32_t ms);
    // The command's no form: the default back, no timer restarted.
    void resetArpTimeout() { m_arpTimeout = kDefaultArpTimeout; }

    bool isDhcpEnabled() const { return m_dhcpEnabled; }
    void setDhcpEnabled(bool on) { m_dhcpEnabled = on; }

protected:
    bool m_dhcpEnabled = false;
    CIpAddress m_ipAddress;
    CIpAddress m_subnetMask;
    std::int32_t m_arpTimeout = kDefaultArpTimeout;
};

} // namespace Port
