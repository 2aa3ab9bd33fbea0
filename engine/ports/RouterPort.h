#pragma once

#include "engine/devices/catalogue/PortKinds.h"
#include "engine/ports/HostPort.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Eigrp {
class CSummaryAddress;
}

namespace Port {

class CSubInterface;
class CRouterPort;

// What the OSPF network type needs of a serial port's encapsulation process: which encapsulation it is. The
// HDLC, PPP and Frame Relay processes implement it.
class CSerialEncapsulation
{
public:
    enum EKind : int { eHdlc = 0, ePpp = 1, eFrameRelay = 2 };
    virtual ~CSerialEncapsulation() = default;
    virtual int getSerialEncapsulationKind() const = 0;
};

// The items of a router port's encapsulation that only its process knows (PPP, Frame Relay, 802.1Q): the
// process's own node under the port's check subtree, its comparison and set-up, and the PVCs it keeps for
// a Frame Relay sub-interface. The port finds it as its encapsulation process.
class CEncapsulationCheckItems
{
public:
    virtual ~CEncapsulationCheckItems() = default;
    // The key of the process's node: "PPP", "Frame Relay" or "802.1Q".
    virtual QString getCheckItemKey() const = 0;
    // A new node for the port, with its children.
    virtual Activity::CTreeNode* compareEncapsulation(const CPort& port) const = 0;
    // Marks the node's children against the answer port's process of the same class.
    virtual void compareEncapsulationWith(Activity::CTreeNode* node, const CPort& port,
        const CEncapsulationCheckItems& answer, const CPort& answerPort) const = 0;
    virtual void populateEncapsulation(Activity::CTreeNode* node, CPort& port) = 0;
    // The DLCIs of the port's PVCs, in order; none but for Frame Relay.
    virtual std::vector<std::uint16_t> getPortDlcis(const CPort&) const { return {}; }
    virtual void addPortDlci(CPort&, std::uint16_t) { }
};

// The device that takes a sub-interface down, unhooks its processes and deletes it when its parent goes (the
// router). A parent without one deletes its sub-interfaces itself.
class CSubInterfaceOwner
{
public:
    virtual ~CSubInterfaceOwner() = default;
    // Removes the sub-interface from its parent's table and deletes it.
    virtual void deletePort(CPort* port) = 0;
};

// An interface of a router: a host port with the per-interface settings of routing, access lists, NAT and
// neighbour discovery, the state OSPF keeps per interface, and the table of its sub-interfaces, whose status
// it drives. None of these settings is written to the PORT element: they reach the file as the device's
// configuration.
class CRouterPort : public CHostPort, public CSubInterfaceHolder
{
public:
    // Computed OSPF network types and interface states.
    enum EOspfNetworkType : int { eOspfPointToPoint = 0, eOspfBroadcast = 1, eOspfNonBroadcast = 2,
        eOspfPointToMultipoint = 3, eOspfLoopback = 4 };
    enum EOspfState : int { eOspfDown = 0, eOspfStateLoopback = 1, eOspfWaiting = 2, eOspfStatePointToPoint = 3,
        eOspfDrOther = 4, eOspfBdr = 5, eOspfDr = 6 };
    enum ENatSide : std::int32_t { eNatNone = 0, eNatInside = 1, eNatOutside = 2 };

    explicit CRouterPort(int type);
    ~CRouterPort() override;

    CRouterPort* asRouterPort() override { return this; }
    const CRouterPort* asRouterPort() const override { return this; }
    void setDefaultSettings() override;
    // The host port's items, then the interface's routing, access-list, NAT and OSPF items.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;
    // The port's own status, then each sub-interface's in number order.
    void updateStatus() override;

    // Sub-interfaces.
    bool addSubInterface(CSubInterface* subInterface);
    void removeSubInterface(CSubInterface* subInterface);
    CSubInterface* getSubInterface(std::int32_t number) const;
    int getSubInterfaceCount() const override { return static_cast<int>(m_subInterfaces.size()); }
    // Throws "out of range" at or past the count.
    CPort* getSubInterfaceAt(int index) const override;
    CSubInterface* getSubInterfaceByIndex(int index) const;
    void setSubInterfaceDispatcher(CProcess* process) { m_subInterfaceDispatcher = process; }
    CProcess* getSubInterfaceDispatcher() const { return m_subInterfaceDispatcher; }

    // Access lists, NAT, neighbour discovery and the RIP flags: plain stores.
    void setInboundAccessList(const std::string& name) { m_inboundAccessList = name; }
    std::string getInboundAccessList() const { return m_inboundAccessList; }
    void setOutboundAccessList(const std::string& name) { m_outboundAccessList = name; }
    std::string getOutboundAccessList() const { return m_outboundAccessList; }
    void setNatSide(std::int32_t side) { m_natSide = side; }
    std::int32_t getNatSide() const { return m_natSide; }
    void setLnqEnabled(bool on) { m_lnqEnabled = on; }
    bool isLnqEnabled() const { return m_lnqEnabled; }
    void setRipPassive(bool on) { m_ripPassive = on; }
    bool isRipPassive() const { return m_ripPassive; }
    void setSplitHorizon(bool on) { m_splitHorizon = on; }
    bool getSplitHorizon() const { return m_splitHorizon; }

    // RIP versions shown for the interface; a list that a removal empties holds the single entry 0.
    void addRipSendVersion(std::int32_t version);
    void addRipReceiveVersion(std::int32_t version);
    bool hasRipSendVersion(std::int32_t version) const;
    bool hasRipReceiveVersion(std::int32_t version) const;
    void removeRipSendVersion(std::int32_t version);
    void removeRipReceiveVersion(std::int32_t version);
    void clearRipVersions();
    std::string getRipSendVersionText() const;
    std::string getRipReceiveVersionText() const;

    // Metrics. A change of the bandwidth or delay raises kind 12 or 13 with the old value.
    void setMetricBandwidth(std::uint32_t kbps);
    void setDelay(std::uint32_t delay);
    void resetBandwidth();
    void resetDelay();
    std::uint32_t getDefaultBandwidth() const;
    std::uint32_t getDefaultDelay() const;
    std::uint32_t getMetricBandwidth() const { return m_metricBandwidth; }
    std::uint32_t getDelay() const { return m_delay; }
    std::int32_t getMtu() const { return m_mtu; }
    std::uint8_t getReliability() const { return m_reliability; }
    std::uint8_t getLoad() const { return m_load; }

    // EIGRP.
    void setEigrpPassive(std::int32_t as, bool on) { m_eigrpPassive[as] = on; }
    void removeEigrpPassive(std::int32_t as) { m_eigrpPassive.erase(as); }
    bool isEigrpPassive(std::int32_t as) const;
    // Milliseconds, wider than 16 bits: the command takes up to 65535 seconds.
    void setEigrpHelloInterval(std::uint16_t as, std::uint32_t interval) { m_eigrpHelloIntervals[as] = interval; }
    void resetEigrpHelloInterval(std::uint16_t as) { m_eigrpHelloIntervals.erase(as); }
    std::uint32_t getEigrpHelloInterval(std::uint16_t as) const;
    std::uint32_t getDefaultEigrpHelloInterval() const { return m_defaultEigrpHelloInterval; }
    int getEigrpHelloIntervalCount() const { return static_cast<int>(m_eigrpHelloIntervals.size()); }
    // Milliseconds a neighbour keeps this router without hearing its hellos, per AS (15000 unless set).
    void setEigrpHoldTime(std::uint16_t as, std::uint16_t holdTime) { m_eigrpHoldTimes[as] = holdTime; }
    void resetEigrpHoldTime(std::uint16_t as) { m_eigrpHoldTimes.erase(as); }
    std::uint16_t getEigrpHoldTime(std::uint16_t as) const;
    std::uint16_t getDefaultEigrpHoldTime() const { return kDefaultEigrpHoldTime; }
    // Throws "Port::getEntryAs2helloIntAt(): out of bound" at or past the count.
    std::pair<std::uint16_t, std::uint32_t> getEntryAs2helloIntAt(int index) const;
    // True when the port took the entry over; false leaves it with the caller.
    bool addEigrpSummaryAddress(std::uint16_t as, Eigrp::CSummaryAddress* entry);
    // Deletes the first equal entry; false when none (the caller keeps its own).
    bool removeEigrpSummaryAddress(std::uint16_t as, const Eigrp::CSummaryAddress* entry);
    int getEigrpSummaryAddressCount(std::uint16_t as) const;
    Eigrp::CSummaryAddress* getEigrpSummaryAddressAt(std::uint16_t as, int index) const;
    int getEigrpSummaryAsCount() const { return static_cast<int>(m_eigrpSummaries.size()); }
    std::uint16_t getEigrpSummaryAsAt(int index) const;

    // OSPF.
    void setOspfPassive(std::int32_t process, bool on) { m_ospfPassive[process] = on; }
    void removeOspfPassive(std::int32_t process) { m_ospfPassive.erase(process); }
    bool isOspfPassive(std::int32_t process) const;
    // 0 stores the default cost; a change raises kind 14 with the old cost.
    void setOspfCost(std::uint16_t cost);
    std::uint16_t getOspfCost() const;
    std::uint16_t getDefaultOspfCost() const;
    void updateOspfCostFromBandwidth();
    void setOspfDeadInterval(std::uint16_t seconds);
    void setOspfHelloInterval(std::uint16_t seconds);
    std::uint16_t getOspfDeadInterval() const;
    std::uint16_t getOspfHelloInterval() const;
    std::uint16_t getDefaultOspfDeadInterval() const;
    std::uint16_t getDefaultOspfHelloInterval() const;
    void setOspfPriority(std::int16_t priority) { m_ospfPriority = priority; }
    std::int16_t getOspfPriority() const { return m_ospfPriority; }
    std::int16_t getDefaultOspfPriority() const { return 1; }
    void setOspfAuthenticationType(std::int32_t type) { m_ospfAuthenticationType = type; }
    std::int32_t getOspfAuthenticationType() const { return m_ospfAuthenticationType; }
    void setOspfAuthenticationKey(const std::string& key);
    std::string getOspfAuthenticationKey() const;
    bool addOspfMessageDigestKey(std::uint16_t id, const std::string& key);
    void removeOspfMessageDigestKey(std::uint16_t id) { m_ospfMessageDigestKeys.erase(id); }
    int getOspfMessageDigestKeyCount() const { return static_cast<int>(m_ospfMessageDigestKeys.size()); }
    std::uint16_t getOspfMessageDigestKeyIdAt(int index) const;
    std::string getOspfMessageDigestKey(std::uint16_t id) const;
    int getOspfNetworkType() const;
    int getOspfInterfaceState() const;
    std::string getOspfInterfaceStateName() const;
    CIpAddress getDesignatedRouterId() const { return m_drId; }
    CIpAddress getDesignatedRouter() const { return m_drAddress; }
    CIpAddress getBackupDesignatedRouterId() const { return m_bdrId; }
    CIpAddress getBackupDesignatedRouter() const { return m_bdrAddress; }
    void setDesignatedRouter(const CIpAddress& id, const CIpAddress& address);
    void setBackupDesignatedRouter(const CIpAddress& id, const CIpAddress& address);
    void resetDesignatedRouters();

    // A Frame Relay sub-interface of the point-to-point kind answers true.
    virtual bool isPointToPointFrameRelay() const { return false; }

    // OSPF's cost for a bandwidth: 100000 / kbit/s, kept within 1 to 65535.
    static std::uint16_t ospfCostFor(std::uint32_t kbps);

protected:
    void resetRouterSettings(bool announce);
    void clearSummaries();
    void fireValueChanged(int kind, std::int32_t previous);

    std::map<std::int32_t, CSubInterface*> m_subInterfaces; // deleted by the owner device, see the destructor
    CProcess* m_subInterfaceDispatcher = nullptr; // not owned
    std::string m_inboundAccessList;
    std::string m_outboundAccessList;
    bool m_lnqEnabled = true;
    std::int32_t m_natSide = eNatNone;
    bool m_ripPassive = false;
    bool m_splitHorizon = true;
    std::vector<std::int32_t> m_ripSendVersions;
    std::vector<std::int32_t> m_ripReceiveVersions;
    std::map<std::int32_t, bool> m_eigrpPassive;
    std::uint32_t m_metricBandwidth = 0;
    std::uint32_t m_delay = 0;
    std::int32_t m_mtu = 1500;
    std::uint8_t m_reliability = 255;
    std::uint8_t m_load = 1;
    std::uint32_t m_defaultEigrpHelloInterval = 5000;
    std::map<std::uint16_t, std::uint32_t> m_eigrpHelloIntervals;
    static constexpr std::uint16_t kDefaultEigrpHoldTime = 15000;
    std::map<std::uint16_t, std::uint16_t> m_eigrpHoldTimes;
    std::map<std::uint16_t, std::vector<Eigrp::CSummaryAddress*>> m_eigrpSummaries; // owned
    std::map<std::int32_t, bool> m_ospfPassive;
    std::uint16_t m_ospfCost = 1;
    std::uint16_t m_ospfBandwidthCost = 1;
    std::uint16_t m_ospfDeadInterval = 0;
    std::uint16_t m_ospfHelloInterval = 0;
    std::int16_t m_ospfPriority = 1;
    std::int32_t m_ospfAuthenticationType = 3;
    std::array<char, 8> m_ospfAuthenticationKey {};
    std::map<std::uint16_t, std::string> m_ospfMessageDigestKeys;
    CIpAddress m_drId;
    CIpAddress m_drAddress;
    CIpAddress m_bdrId;
    CIpAddress m_bdrAddress;
};

} // namespace Port
