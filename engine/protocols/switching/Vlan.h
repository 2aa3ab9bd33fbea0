#pragma once

#include "engine/core/Process.h"
#include "engine/devices/Device.h"
#include "engine/protocols/switching/MacTable.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>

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
class CVlanManager : public CProcess
{
public:
    static constexpr int kDefaultMaxVlans = 64;

    CVlanManager(Device::CDevice* device, int maxVlans = kDefaultMaxVlans);
    ~CVlanManager() override;

    // The built-in VLANs 1 and 1002-1005.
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

    // False for a number in use, a full database or a name in use; an empty name becomes the default one.
    bool addVlan(std::uint32_t number, const QString& name, bool builtIn = false);
    // False for an unknown or built-in VLAN.
    bool removeVlan(std::uint32_t number);
    // False for an unknown VLAN or a name another VLAN has.
    bool setVlanName(std::uint32_t number, const QString& name);
    CVlan* getVlan(std::uint32_t number) const;
    CVlan* findVlanByName(const QString& name) const;
    // Ascending number order; null past the end.
    CVlan* getVlanAt(int index) const;
    int getVlanCount() const { return static_cast<int>(m_vlans.size()); }
    int getMaxVlanCount() const { return m_maxVlans; }

    // The owner every VLAN's address table tells of its changes (the device's switcher).
    void setMacTableOwner(CMacTableOwner* owner);
    CMacTableOwner* getMacTableOwner() const { return m_tableOwner; }

    // "VLANS" with one "VLAN" (name, number) per VLAN in number order.
    QDomElement serialize(QDomDocument& doc) const;
    // Replaces the user VLANs by those listed; built-in ones are emptied and take a listed name. True.
    bool deserialize(const QDomElement& element);

private:
    void fire(std::uint32_t vlan, std::int32_t kind);

    std::map<std::uint32_t, std::unique_ptr<CVlan>> m_vlans;
    int m_maxVlans;
    CMacTableOwner* m_tableOwner = nullptr; // not owned
};

} // namespace Switching
