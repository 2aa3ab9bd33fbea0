#pragma once

#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Switching {
class CPortSecurity;
}

namespace Port {

// Kind 16: the access VLAN changed.
class CAccessVlanChangedEvent : public CPortEvent
{
public:
    CAccessVlanChangedEvent(Device::CDevice* device, CPort* port, std::int32_t previous, std::int32_t current)
        : CPortEvent(device, port, eAccessVlanChanged)
        , m_previous(previous)
        , m_current(current)
    {
    }
    std::string getClassName() const override { return "CAccessVlanChangedEvent"; }
    std::int32_t getPreviousVlan() const { return m_previous; }
    std::int32_t getNewVlan() const { return m_current; }

private:
    std::int32_t m_previous;
    std::int32_t m_current;
};

// Kind 17: the VLANs that became allowed on a trunk and those that stopped being allowed, ascending.
class CTrunkVlansChangedEvent : public CPortEvent
{
public:
    CTrunkVlansChangedEvent(Device::CDevice* device, CPort* port)
        : CPortEvent(device, port, eTrunkVlansChanged)
    {
    }
    std::string getClassName() const override { return "CTrunkVlansChangedEvent"; }
    std::vector<std::uint32_t> added;
    std::vector<std::uint32_t> removed;
};

// A port of a LAN switch (or of a router's switch module): access or trunk, its VLANs, the trunking mode,
// neighbour discovery, the spanning-tree state per VLAN and the port-security record. It adds nothing to the
// PORT element: the switch's configuration carries these settings.
class CSwitchPort : public CPort
{
public:
    // Spanning-tree states as the spanning tree stores them; eStpUnknown is answered for a VLAN without one.
    enum EStpState : std::int32_t { eStpForwarding = 0, eStpBlocking = 1, eStpListening = 2, eStpLearning = 3,
        eStpUnknown = 4 };
    // Configured trunking modes.
    enum ESwitchportMode : std::int32_t { eDynamicDesirable = 0, eDynamicAuto = 1, eModeTrunk = 2,
        eModeAccess = 3 };
    using CVlanRange = std::pair<std::uint32_t, std::uint32_t>;

    explicit CSwitchPort(int type);
    ~CSwitchPort() override;

    void setDefaultSettings() override;
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    bool isAccessMode() const { return m_accessMode; }
    // Going to trunk with the line protocol up takes it down and up again; then raises kind 15.
    void setAccessMode(bool access);
    std::int32_t getAccessVlan() const { return m_accessVlan; }
    // Raises kind 16 when the VLAN changes.
    void setAccessVlan(std::int32_t vlan);
    std::int32_t getNativeVlan() const { return m_nativeVlan; }
    void setNativeVlan(std::int32_t vlan) { m_nativeVlan = vlan; }
    std::int32_t getVoiceVlan() const { return m_voiceVlan; }
    void setVoiceVlan(std::int32_t vlan) { m_voiceVlan = vlan; }
    std::int32_t getSwitchportMode() const { return m_switchportMode; }
    void setSwitchportMode(std::int32_t mode) { m_switchportMode = mode; }
    std::int32_t getDefaultSwitchportMode() const { return m_defaultSwitchportMode; }
    void setDefaultSwitchportMode(std::int32_t mode) { m_defaultSwitchportMode = mode; }
    bool isNonegotiate() const { return m_nonegotiate; }
    void setNonegotiate(bool on) { m_nonegotiate = on; }
    bool isLnqEnabled() const { return m_lnqEnabled; }
    void setLnqEnabled(bool on) { m_lnqEnabled = on; }
    bool isErrorDisabled() const { return m_errorDisabled; }
    void setErrorDisabled(bool on) { m_errorDisabled = on; }

    int getTrunkVlanRangeCount() const { return static_cast<int>(m_trunkVlans.size()); }
    // std::out_of_range past the count.
    CVlanRange getTrunkVlanRangeAt(int index) const { return m_trunkVlans.at(static_cast<std::size_t>(index)); }
    bool isVlanAllowed(std::uint32_t vlan) const;
    // Both raise kind 17, even when nothing changed; last < first throws
    // "End vlan number smaller than start vlan number." before changing anything.
    void addTrunkVlanRange(std::uint32_t first, std::uint32_t last);
    void removeTrunkVlanRange(std::uint32_t first, std::uint32_t last);

    // Stores the state and shows the light green while some VLAN forwards, amber otherwise.
    void setStpPortState(std::int32_t vlan, std::int32_t state);
    std::int32_t getStpPortState(std::int32_t vlan) const;
    // Forgets the VLAN's state (the port left the VLAN's spanning tree).
    void clearStpPortState(std::int32_t vlan);
    // An access port carries its access VLAN, a trunk the VLANs it allows.
    bool carriesVlan(std::int32_t vlan) const;
    // No VLAN the port carries forwards.
    bool isBlockedInAllVlans() const;

    // Created for this port on first use.
    Switching::CPortSecurity* getPortSecurity();
    Switching::CPortSecurity* findPortSecurity() const { return m_portSecurity.get(); }

protected:
    int getLinkLightWhenUp() const override { return isBlockedInAllVlans() ? eLightAmber : eLightGreen; }

private:
    void resetSwitchingSettings();
    void announce(CPortEvent& event);

    bool m_lnqEnabled = true;
    bool m_accessMode = true;
    std::int32_t m_accessVlan = 1;
    std::vector<CVlanRange> m_trunkVlans;
    std::int32_t m_nativeVlan = 1;
    std::int32_t m_voiceVlan = 0;
    std::map<std::int32_t, std::int32_t> m_stpStates;
    std::int32_t m_switchportMode = eDynamicAuto;
    bool m_nonegotiate = false;
    std::unique_ptr<Switching::CPortSecurity> m_portSecurity;
    bool m_errorDisabled = false;
    std::int32_t m_defaultSwitchportMode = eDynamicAuto;
};

} // namespace Port
