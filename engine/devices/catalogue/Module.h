#pragma once

#include "engine/devices/catalogue/ModuleType.h"

#include <memory>
#include <string>
#include <vector>

class QDomDocument;
class QDomElement;
class QDomNode;
class QString;

namespace Device {
class CDevice;
}

namespace Port {

class CModuleDescriptor;
class CPort;

// One fitted hardware module of a device's module tree; the root is the chassis. Each slot accepts modules of
// one type and holds at most one. A module owns its ports and the modules in its slots; while it is in a
// device's tree, all their ports are ports of that device (which lists them but never owns them). Only a
// module model makes modules.
class CModule
{
public:
    explicit CModule(MODULE_TYPE type);
    // Leaves the device first (a root also gives the device up), then deletes the slot modules in slot order
    // and the ports in port order.
    ~CModule();

    CModule(const CModule&) = delete;
    CModule& operator=(const CModule&) = delete;

    MODULE_TYPE getType() const { return m_type; }
    Device::CDevice* getDevice() const { return m_device; }
    // The model the module was made from. A model held through a shared pointer is kept alive by its modules.
    CModuleDescriptor* getModel() const { return m_model; }
    void setModel(CModuleDescriptor* model);
    // Only a debug trace shows it.
    std::string getName() const { return "None"; }

    int getSlotCount() const { return static_cast<int>(m_slotTypes.size()); }
    MODULE_TYPE getSlotType(int slot) const; // std::out_of_range past the slots
    CModule* getSlotModuleAt(int slot) const; // null for an empty slot; std::out_of_range past the slots
    void addSlot(MODULE_TYPE type);

    int getPortCount() const { return static_cast<int>(m_ports.size()); }
    CPort* getPortAt(int index) const; // std::out_of_range past the ports
    // Takes the port and inserts it before `index` (the count appends); a module in a device announces it.
    // std::out_of_range, the caller keeping the port, for an index outside 0..count.
    void addPort(CPort* port, int index);

    // Takes the module into the slot and, in a device, attaches its subtree. False, the caller keeping the
    // module, when it is null, its type is not the slot's or the slot is taken. std::out_of_range past the
    // slots.
    bool insertModule(CModule* module, int slot);
    // Takes the slot's module out of the device and deletes it with everything below; nothing for an empty
    // slot or one past the slots.
    void removeModule(int slot);

    // The subtree's ports: this module's own (each router port followed by its sub-interfaces), then each
    // fitted slot's, depth first.
    void collectPorts(std::vector<CPort*>& ports) const;

    // Announces this module's ports to the device in port order, then attaches the slot modules.
    void attachToDevice(Device::CDevice* device);
    // Withdraws this module's ports from the device in port order, then the slot modules', then forgets it.
    void detachFromDevice();

    // The MODULE element: TYPE, MODEL, one SLOT per slot (its TYPE, then the fitted module's element) and the
    // ports' elements. The template form writes no PORT at any level.
    QDomElement serialize(QDomDocument& doc) const;
    QDomElement serializeTemplate(QDomDocument& doc) const;
    // Reads a MODULE element of the current format into this module. The whole element is checked before
    // anything changes: on false the tree and its ports are as they were, and `error` says why (without one,
    // the diagnostic stream does).
    bool deserialize(const QDomNode& element, QString* error = nullptr);
    // Imports the port list of an older (3.2) device element into generic single-port modules in the root's
    // slots; checked first in the same way.
    bool deserialize32(const QDomNode& element, QString* error = nullptr);
    // The generic module model for a medium of an older file, by the model of the module's device; empty when
    // the device's model has no generic modules.
    std::string getGenericModuleModel(const std::string& medium) const;

private:
    friend class CModuleReader;

    QDomElement write(QDomDocument& doc, bool withPorts) const;

    MODULE_TYPE m_type;
    Device::CDevice* m_device = nullptr; // not owned
    CModuleDescriptor* m_model = nullptr;
    std::shared_ptr<CModuleDescriptor> m_modelHold; // keeps a shared model alive; empty for others
    std::vector<MODULE_TYPE> m_slotTypes;
    std::vector<std::unique_ptr<CModule>> m_slotModules; // parallel to m_slotTypes
    std::vector<std::unique_ptr<CPort>> m_ports;
};

} // namespace Port
