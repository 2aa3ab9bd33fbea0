#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Process.h"
#include "engine/ports/PortSecurity.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Switching {

class CVlan;

// Port security of one switch port: the maximum number of secure addresses, the violation mode, sticky
// learning and the list of secure addresses, installed as static entries of the port's VLAN. While enabled
// it listens to the device's events and reinstalls its addresses when the port's line protocol comes up.
class CPortSecurityProcess : public CPortSecurity, public CProcess
{
public:
    enum EKind : int { eStatic = 0, eSticky = 1 };

    explicit CPortSecurityProcess(Port::CSwitchPort* port);
    ~CPortSecurityProcess() override;

    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    // Line protocol up on its port: clears err-disabled and the count, reinstalls the secure addresses.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    void setEnabled(bool on) override;
    bool isStickyEnabled() const { return m_sticky; }
    void setStickyEnabled(bool on) { m_sticky = on; }
    std::uint32_t getMaximum() const { return m_maximum; }
    // False below the number of addresses in use.
    bool setMaximum(std::uint32_t maximum);
    std::int32_t getViolationMode() const { return m_violationMode; }
    void setViolationMode(std::int32_t mode) { m_violationMode = mode; }
    std::uint32_t getViolationCount() const { return m_violationCount; }
    const std::pair<CMacAddress, std::int32_t>& getLastSourceAddress() const { return m_lastSource; }
    void setLastSourceAddress(const CMacAddress& address, std::int32_t vlan) { m_lastSource = { address, vlan }; }

    bool addSecureAddress(const CMacAddress& address, int kind);
    bool removeSecureAddress(const CMacAddress& address);
    bool hasSecureAddress(const CMacAddress& address) const { return m_secure.count(address) != 0; }
    // 0 when absent.
    int getSecureAddressKind(const CMacAddress& address) const;
    void removeStickyAddresses();
    bool installSecureAddress(const CMacAddress& address);
    int getConfiguredAddressCount() const { return static_cast<int>(m_secure.size()); }
    // The secure addresses in address order, each with its kind.
    const std::map<CMacAddress, int>& getSecureAddresses() const { return m_secure; }
    int getTotalAddressCount() const;
    // The count grows; in mode 0 the port shuts down, err-disabled.
    void recordViolation();
    // The access VLAN of an access port; every existing VLAN a trunk allows.
    std::vector<CVlan*> getPortVlans() const;

    // "Port Security" with its settings and secure addresses, static and sticky apart.
    Activity::CTreeNode* compare() override;
    // Settings against the answer node's values (or the answer's own when none); each listed address must be
    // secure here with the kind of its list.
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    // Maximum, violation mode and addresses (taken as sticky) from an initial set-up.
    void populate(Activity::CTreeNode* node) override;

    // The switch ports' creator of this class, registered at start-up.
    static CPortSecurity* create(Port::CSwitchPort* port);

private:
    // The access VLAN, or a trunk's native VLAN.
    CVlan* securedVlan() const;
    void removeTableEntry(const CMacAddress& address);
    void stopListening();

    std::uint32_t m_maximum = 1;
    std::uint32_t m_violationCount = 0;
    std::int32_t m_violationMode = 0;
    std::pair<CMacAddress, std::int32_t> m_lastSource { CMacAddress("0000.0000.0000"), 0 };
    bool m_sticky = false;
    std::map<CMacAddress, int> m_secure;
    Device::CDevice* m_listeningTo = nullptr; // the device whose events it hears while enabled
};

// The start-up registration of the switching engine: switch ports make this port security.
void registerPortSecurity();

} // namespace Switching
