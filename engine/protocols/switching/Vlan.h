#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/Device.h"
#include "engine/devices/HostServices.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/switching/MacTable.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QDomDocument;
class QDomElement;

namespace Switching {

// "VLAN" and the number, padded to four digits and never cut: VLAN0010, VLAN12345.
QString makeDefaultVlanName(std::uint32_t number);

// One VLAN of a switch, with its own address table.
class CVlan
{
public:
    CVlan(std::uint32_t number, const QString& name, bool builtIn, CMacTableOwner* tableOwner);
    virtual ~CVlan() = default;

    // Empties the address table.
    virtual void reset();

    std::uint32_t getNumber() const { return m_number; }
    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool isBuiltIn() const { return m_builtIn; }
    CMacTable* getMacTable() { return &m_table; }
    const CMacTable* getMacTable() const { return &m_table; }

private:
    std::uint32_t m_number;
    QString m_name;
    bool m_builtIn;
    CMacTable m_table;
};

// A change of the VLAN database, fired to the device's listeners.
class CVlanEvent : public Device::CDeviceEvent
{
public:
    enum EKind : std::int32_t { eCreated = 0, eRemoved = 1, eNameChanged = 2 };

    CVlanEvent(Device::CDevice* device, std::uint32_t vlan, std::int32_t kind)
        : CDeviceEvent(device)
        , m_vlan(vlan)
        , m_kind(kind)
    {
    }
    std::string getClassName() const override { return "CVlanEvent"; }
    std::uint32_t getVlan() const { return m_vlan; }
    std::int32_t getKind() const { return m_kind; }

private:
    std::uint32_t m_vlan;
    std::int32_t m_kind;
};

// The VLAN database of a switch: its VLANs (the five built-in ones and the user's), the limit on their
// number and unique names, and the "VLANS" element that the network file and vlan.dat carry.
class CVlanManager : public CProcess, public Port::CVlanDatabase, public Device::CBaseMacAddressUser,
                     public Device::CSavedProcess, public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    static constexpr int kDefaultMaxVlans = 64;
    static constexpr std::uint32_t kHighestVlan = 4094;

    CVlanManager(Device::CDevice* device, int maxVlans = kDefaultMaxVlans);
    ~CVlanManager() override;

    // The built-in VLANs 1 and 1002-1005, and the default interface Vlan1.
    void init() override;
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    // User VLANs go, built-in ones are emptied.
    void reset() override;

    // "VLANS" with one node per VLAN and its name; the set-up renames VLANs, it creates none.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    // False for a number in use, a full database or a name in use; an empty name becomes the default one.
    bool addVlan(std::uint32_t number, const QString& name, bool builtIn = false) override;
    // False for an unknown or built-in VLAN.
    bool removeVlan(std::uint32_t number) override;
    // False for an unknown VLAN or a name another VLAN has.
    bool setVlanName(std::uint32_t number, const QString& name);
    CVlan* getVlan(std::uint32_t number) const;
    CVlan* findVlanByName(const QString& name) const;
    // Ascending number order; null past the end.
    CVlan* getVlanAt(int index) const;
    int getVlanCount() const { return static_cast<int>(m_vlans.size()); }
    int getMaxVlanCount() const { return m_maxVlans; }

    bool hasVlan(std::int32_t number) const override { return number >= 0 && getVlan(static_cast<std::uint32_t>(number)); }
    std::vector<std::uint32_t> getVlanNumbers() const override;
    QString getVlanName(std::uint32_t number) const override;
    // Sets the name as it stands (an activity's initial settings); no event.
    bool renameVlan(std::uint32_t number, const QString& name) override;

    // "Vlan" and the number, added to the device's ports; false when the VLAN has one.
    bool addVlanInterface(std::uint32_t number, bool isDefault = false) override;
    // False for no interface or the default one.
    bool removeVlanInterface(std::uint32_t number) override;
    Port::CVlanInterface* getVlanInterface(std::uint32_t number) const override;
    // Ascending VLAN order; null past the end.
    Port::CVlanInterface* getVlanInterfaceAt(int index) const;
    int getVlanInterfaceCount() const { return static_cast<int>(m_interfaces.size()); }
    // The interface the switch's own traffic runs through: the preferred one, then the others by VLAN, the
    // first that is up with an address, else the first up, else the first with its link up.
    Port::CVlanInterface* getActiveVlanInterface() const override;
    void setPreferredVlanInterface(Port::CVlanInterface* vlanInterface) override { m_preferred = vlanInterface; }
    // The address every VLAN interface takes (the device's base MAC address); null leaves each its own.
    void setBaseMacAddress(const CMacAddress& address) override { m_baseMac = address; }

    // The owner every VLAN's address table tells of its changes (the device's switcher).
    void setMacTableOwner(CMacTableOwner* owner);
    CMacTableOwner* getMacTableOwner() const { return m_tableOwner; }

    // "VLANS" with one "VLAN" (name, number) per VLAN in number order.
    QDomElement serialize(QDomDocument& doc) const override;
    // Replaces the user VLANs by those listed; built-in ones are emptied and take a listed name. A list that
    // gives a number or a name twice, a number outside 1-4094, no name, or more VLANs than the database holds
    // is refused and changes nothing.
    bool deserialize(const QDomElement& element);
    // The switch's reader: a VLANS element as above; another element or a refused list is told in the message.
    bool deserialize(const QDomElement& element, QString* error) override;

private:
    bool check(const QDomElement& element, QString* error) const;
    bool apply(const QDomElement& element);
    void fire(std::uint32_t vlan, std::int32_t kind);

    std::map<std::uint32_t, std::unique_ptr<CVlan>> m_vlans;
    std::map<std::uint32_t, std::unique_ptr<Port::CVlanInterface>> m_interfaces;
    Port::CVlanInterface* m_preferred = nullptr; // one of ours, or null
    CMacAddress m_baseMac { std::string() };
    int m_maxVlans;
    CMacTableOwner* m_tableOwner = nullptr; // not owned
};

} // namespace Switching
