#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/HostServices.h"
#include "engine/protocols/switching/MacTable.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ethernet {
class CEthernetHeader;
}
namespace Port {
class CSwitchPort;
}
namespace Traffic {
class CFlowChartNode;
}

namespace Switching {

class CVlanManager;
class CVlan;
class CPortSecurityProcess;

// A MAC entry the user configured: address, VLAN and outgoing port (null matches any port).
class CStaticMacEntry
{
public:
    CStaticMacEntry(const CMacAddress& address, std::uint32_t vlan, Port::CSwitchPort* port)
        : m_address(address)
        , m_vlan(vlan)
        , m_port(port)
    {
    }
    // Same address and VLAN, and the same port or a null one on either side.
    bool operator==(const CStaticMacEntry& other) const;

    const CMacAddress& getMacAddress() const { return m_address; }
    std::uint32_t getVlan() const { return m_vlan; }
    Port::CSwitchPort* getPort() const { return m_port; }

private:
    CMacAddress m_address;
    std::uint32_t m_vlan;
    Port::CSwitchPort* m_port; // not owned
};

// The layer-2 forwarding of a switch: learns source addresses per VLAN, forwards known unicasts, floods the
// rest within the VLAN, tags and untags 802.1Q frames on trunks, honours the spanning-tree state of each
// port and VLAN, and hands frames for the switch itself to its own stack (the single higher process). Each
// switch port is mapped to the process that serves it (its CSMA/CD process).
class CMacSwitcher : public CPortMappedProcess, public CMacTableOwner, public Device::CStaticMacTable
{
public:
    static const CMacAddress& bpduAddress(); // 0180.C200.0000
    static const CMacAddress& protocolAddress(); // 0100.0CCC.CCCC

    explicit CMacSwitcher(Device::CDevice* device);
    ~CMacSwitcher() override;

    // Exactly one higher process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // From itself: forwards a frame received on `port`. From the stack: sends on `port` when it is one of
    // the switch ports, else lets the switcher choose.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Flushes entries of ports that go down or change VLAN.
    void processEvent(Device::CDeviceEvent* event) override;
    // Forgets the configured static entries.
    void reset() override;

    // The MAC-table view; null detaches it.
    virtual void setTableWindow(QObject* window);
    void macTableChanged(CMacTable* table) override;
    void notifyTableWindow();

    // The switcher owns configured entries: each is deleted when it leaves the list.
    bool addStaticEntry(CStaticMacEntry* entry);
    bool removeStaticEntry(const CStaticMacEntry& entry);
    bool eraseStaticEntry(const CStaticMacEntry& entry);
    // Throws "Out of bound." past the end.
    CStaticMacEntry* getStaticEntryAt(int index) const;
    int getStaticEntryCount() const { return static_cast<int>(m_staticEntries.size()); }
    bool hasStaticEntryOnPort(const Port::CSwitchPort* port) const;
    // The same list as the device's check tree reads and sets it.
    int getStaticMacCount() const override { return getStaticEntryCount(); }
    CEntry getStaticMacAt(int index) const override;
    bool addStaticMac(const CMacAddress& address, std::uint32_t vlan, Port::CPort* port) override;

    CVlanManager* getVlanManager() const;

    // The frame's VLAN on the port: the access VLAN, the tag's, or the trunk's native VLAN.
    static std::int32_t frameVlan(const Ethernet::CEthernetHeader* frame, const Port::CSwitchPort* port);
    static bool isFrameValidOnPort(const Ethernet::CEthernetHeader* frame, const Port::CSwitchPort* port);
    static bool isBpdu(const Ethernet::CEthernetHeader* frame);
    static bool isReceiveBlocked(const Ethernet::CEthernetHeader* frame, const Port::CSwitchPort* port, std::int32_t vlan);
    static bool isSendBlocked(const Ethernet::CEthernetHeader* frame, const Port::CSwitchPort* port, std::int32_t vlan);
    // A copy that shares the frame's payload (see CBorrowedFrame); null for a frame of another kind.
    static Ethernet::CEthernetHeader* tagFrame(const Ethernet::CEthernetHeader* frame, std::int32_t vlan);
    static Ethernet::CEthernetHeader* untagFrame(const Ethernet::CEthernetHeader* frame);

private:
    // A tagged or untagged copy that borrows the payload of the frame it was made from.
    struct CBorrowedFrameDeleter
    {
        void operator()(Ethernet::CEthernetHeader* frame) const;
    };
    using CBorrowedFrame = std::unique_ptr<Ethernet::CEthernetHeader, CBorrowedFrameDeleter>;

    Port::CSwitchPort* asSwitchPort(Port::CPort* port) const;
    void step(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const Port::CPort* port = nullptr) const;
    void drop(Traffic::CFrameInstance* frame, const Traffic::CSignal* outbound = nullptr) const;
    static CPortSecurityProcess* enabledSecurity(const Port::CSwitchPort* port);
    // True when the frame passes the port's security; a violation drops it and runs the violation action.
    bool checkPortSecurity(Ethernet::CEthernetHeader* frame, Port::CSwitchPort* port, std::int32_t vlanNumber,
        CVlan* vlan, CPortSecurityProcess* security, Traffic::CFrameInstance* instance);
    void learn(Ethernet::CEthernetHeader* frame, Port::CSwitchPort* port, CVlan* vlan, std::int32_t state,
        Traffic::CFrameInstance* instance);
    bool sendOnPort(Ethernet::CEthernetHeader* frame, Port::CSwitchPort* port, std::int32_t vlan,
        Param::CParam* param, Traffic::CFrameInstance* instance);
    bool flood(Ethernet::CEthernetHeader* frame, Port::CSwitchPort* inPort, std::int32_t vlan, bool forwarding,
        Param::CParam* param, Traffic::CFrameInstance* instance);
    bool sendUp(Ethernet::CEthernetHeader* frame, Port::CPort* port, Param::CParam* param,
        Traffic::CFrameInstance* instance);
    bool matchesStaticEntry(const CMacEntry& entry, std::uint32_t vlan, const Port::CSwitchPort* port) const;
    void flushPort(Port::CSwitchPort* port);
    // VLAN interfaces follow their VLAN and the ports that carry it.
    void updateVlanInterfaces();

    QPointer<QObject> m_tableWindow;
    std::vector<std::unique_ptr<CStaticMacEntry>> m_staticEntries;
};

} // namespace Switching
