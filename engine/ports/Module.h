#pragma once

#include <memory>
#include <vector>

namespace Device {
class CDevice;
}

namespace Port {

class CPort;

// A hardware module of a device's module tree; the root is the chassis. It owns its ports and the modules
// plugged into its slots. Attaching a tree to a device adds every port of it to the device, in module order.
class CModule
{
public:
    explicit CModule(int moduleType);
    // Deletes the plugged modules first, then the ports.
    ~CModule();

    CModule(const CModule&) = delete;
    CModule& operator=(const CModule&) = delete;

    int getModuleType() const { return m_moduleType; }

    // Adds an empty slot that accepts modules of the type; answers its index.
    int addSlot(int slotType);
    int getSlotCount() const { return static_cast<int>(m_slots.size()); }
    // The type a slot accepts; -1 outside the slots.
    int getSlotType(int slot) const;
    // The module in the slot; null when empty or outside the slots.
    CModule* getSlotModuleAt(int slot) const;
    // Takes the module over; false (the caller keeps it) when the slot is missing or taken. On an attached
    // tree the module's ports are added to the device.
    bool insertModule(int slot, CModule* module);
    // Unplugs the slot's module, takes its ports off the device and deletes it.
    void removeModule(int slot);

    // Takes the port over; on an attached tree it is added to the device.
    void addPort(CPort* port);
    int getPortCount() const { return static_cast<int>(m_ports.size()); }
    CPort* getPortAt(int index) const; // null outside the ports

    // Appends this module's ports, then those of every plugged module, slot by slot, depth first.
    void collectPorts(std::vector<CPort*>& ports) const;

    // Adds every port of the subtree to the device.
    void attachToDevice(Device::CDevice* device);
    // Takes every port of the subtree off the device.
    void detachFromDevice();
    Device::CDevice* getDevice() const { return m_device; }

private:
    struct CSlot
    {
        int type;
        std::unique_ptr<CModule> module;
    };

    int m_moduleType;
    std::vector<CSlot> m_slots;
    std::vector<std::unique_ptr<CPort>> m_ports;
    Device::CDevice* m_device = nullptr; // not owned
};

} // namespace Port
