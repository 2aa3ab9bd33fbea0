#pragma once

#include "engine/ports/RouterPort.h"

#include <cstdint>
#include <vector>

namespace Port {

// A router sub-interface (FastEthernet0/0.10, Serial0/0.1): no cable of its own; its link and line protocol
// follow its parent's. One higher and one lower process; while its line protocol is down it drops what
// passes and says so in the frame instance.
class CSubInterface : public CRouterPort
{
public:
    CSubInterface();
    // For the kinds of another port type (the Frame Relay sub-interface).
    explicit CSubInterface(int type);

    // Exactly one higher and one lower process, else "Invalid number of higher and/or lower processes.".
    void init() override;
    bool processReceive(Traffic::CSignal* signal, CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool computeLinkUp() override;
    bool computeProtocolUp() override;
    bool announceLinkState() override;

    // Takes the parent's MAC address as its own and as its burned-in address.
    void setParentPort(CRouterPort* parent);
    CRouterPort* getParentPort() const { return m_parent; }
    void setSubInterfaceNumber(std::int32_t number) { m_number = number; }
    std::int32_t getSubInterfaceNumber() const { return m_number; }

private:
    CRouterPort* m_parent = nullptr; // not owned
    std::int32_t m_number = 0;
    CProcess* m_receiver = nullptr; // the higher process kept by init
};

// The sub-interface of a serial port that runs Frame Relay: point-to-point or multipoint.
class CFRSubInterface : public CSubInterface
{
public:
    enum EKind : std::int32_t { eMultipoint = 0, ePointToPoint = 1 };

    CFRSubInterface();

    // The router port's items, then the kind and the DLCI container.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    // Point-to-point also sets the OSPF intervals of that network type (dead 40, hello 10).
    void setSubInterfaceType(std::int32_t kind);
    std::int32_t getSubInterfaceType() const { return m_kind; }
    bool isPointToPointFrameRelay() const override { return m_kind == ePointToPoint; }

private:
    std::int32_t m_kind = eMultipoint;
};

class CVlanInterface;

// What a VLAN interface needs of its device's VLAN database: whether the VLAN exists. The VLAN manager
// implements it; the device answers it. The device's own IP traffic runs through the active interface.
class CVlanDatabase
{
public:
    virtual ~CVlanDatabase() = default;
    virtual bool hasVlan(std::int32_t number) const = 0;
    virtual CVlanInterface* getActiveVlanInterface() const { return nullptr; }

    // What an IP phone needs to move its management interface into the voice VLAN; a database that holds
    // no VLANs of its own refuses.
    virtual bool addVlan(std::uint32_t, const QString&, bool) { return false; }
    virtual bool removeVlan(std::uint32_t) { return false; }
    virtual bool addVlanInterface(std::uint32_t, bool) { return false; }
    virtual bool removeVlanInterface(std::uint32_t) { return false; }
    virtual CVlanInterface* getVlanInterface(std::uint32_t) const { return nullptr; }
    virtual void setPreferredVlanInterface(CVlanInterface*) { }

    // The check tree's view: the VLAN numbers in ascending order, a VLAN's name (empty for none) and a new
    // name for one (false for none).
    virtual std::vector<std::uint32_t> getVlanNumbers() const { return {}; }
    virtual QString getVlanName(std::uint32_t) const { return QString(); }
    virtual bool renameVlan(std::uint32_t, const QString&) { return false; }
};

class CVlanDatabaseHolder
{
public:
    virtual ~CVlanDatabaseHolder() = default;
    virtual CVlanDatabase* getVlanDatabase() const = 0;
};

// A switch virtual interface ("Vlan" and the VLAN number): its link is up while the VLAN exists, its line
// protocol while one of the device's switch ports with its line protocol up carries the VLAN.
class CVlanInterface : public CRouterPort
{
public:
    explicit CVlanInterface(bool isDefault);

    bool computeLinkUp() override;
    bool computeProtocolUp() override { return false; }
    bool announceLinkState() override;

    void setVlanNumber(std::int32_t number) { m_vlanNumber = number; }
    std::int32_t getVlanNumber() const { return m_vlanNumber; }
    // The switch's default VLAN interface cannot be deleted.
    bool isDefault() const { return m_default; }

private:
    std::int32_t m_vlanNumber = 0;
    bool m_default;
};

} // namespace Port
