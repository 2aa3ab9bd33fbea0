/*
 * Builds a tree of hardware modules in which each module owns its ports and, through its slots,
 * further modules. The device is told of the ports by raw pointer, so attaching, detaching and
 * destroying walk the tree to keep the device's list in step with it. A module without a device
 * just gathers ports and modules until attachToDevice reports them.
 */
#include "engine/ports/Module.h"

#include "engine/devices/Device.h"
#include "engine/ports/Port.h"

namespace Port {

CModule::CModule(int moduleType)
    : m_moduleType(moduleType)
{
}

CModule::~CModule()
{
    for (CSlot& slot : m_slots) {
        // Out of the slot first, so that the device's port list no longer reaches it while it goes.
        std::unique_ptr<CModule> module = std::move(slot.module);
        module.reset();
    }
    while (!m_ports.empty()) {
        std::unique_ptr<CPort> port = std::move(m_ports.back());
        m_ports.pop_back();
        if (m_device)
            m_device->removePort(port.get());
    }
    if (m_device)
        m_device->releaseModuleTree(this);
}

int CModule::addSlot(int slotType)
{
    m_slots.push_back(CSlot { slotType, nullptr });
    return static_cast<int>(m_slots.size()) - 1;
}

int CModule::getSlotType(int slot) const
{
    if (slot < 0 || slot >= getSlotCount())
        return -1;
    return m_slots[static_cast<std::size_t>(slot)].type;
}

CModule* CModule::getSlotModuleAt(int slot) const
{
    if (slot < 0 || slot >= getSlotCount())
        return nullptr;
    return m_slots[static_cast<std::size_t>(slot)].module.get();
}

bool CModule::insertModule(int slot, CModule* module)
{
    // On false the caller still owns the module; on true the slot does.
    if (!module || slot < 0 || slot >= getSlotCount() || m_slots[static_cast<std::size_t>(slot)].module)
        return false;
    m_slots[static_cast<std::size_t>(slot)].module.reset(module);
    if (m_device)
        module->attachToDevice(m_device);
    return true;
}

void CModule::removeModule(int slot)
{
    if (slot < 0 || slot >= getSlotCount())
        return;
    // The slot is already empty while the module detaches. The module is deleted at the end of
    // this method with its m_device null, so its destructor makes no device calls of its own.
    std::unique_ptr<CModule> module = std::move(m_slots[static_cast<std::size_t>(slot)].module);
    if (module)
        module->detachFromDevice();
}

void CModule::addPort(CPort* port)
{
    if (!port)
        return;
    m_ports.emplace_back(port);
    if (m_device)
        m_device->addPort(port);
}

CPort* CModule::getPortAt(int index) const
{
    if (index < 0 || index >= getPortCount())
        return nullptr;
    return m_ports[static_cast<std::size_t>(index)].get();
}

void CModule::collectPorts(std::vector<CPort*>& ports) const
{
    // Appends without clearing: own ports first, then each slot's subtree in slot order, so ports
    // A and B with C in slot 0 give A, B, C.
    for (const std::unique_ptr<CPort>& port : m_ports)
        ports.push_back(port.get());
    for (const CSlot& slot : m_slots) {
        if (slot.module)
            slot.module->collectPorts(ports);
    }
}

void CModule::attachToDevice(Device::CDevice* device)
{
    m_device = device;
    if (!device)
        return;
    for (const std::unique_ptr<CPort>& port : m_ports)
        device->addPort(port.get());
    for (CSlot& slot : m_slots) {
        if (slot.module)
            slot.module->attachToDevice(device);
    }
}

void CModule::detachFromDevice()
{
    // Kept in a local for the removals below, since the member is cleared first. The ports stay
    // owned by the module, which can be attached again.
    Device::CDevice* device = m_device;
    m_device = nullptr;
    for (CSlot& slot : m_slots) {
        if (slot.module)
            slot.module->detachFromDevice();
    }
    if (!device)
        return;
    for (const std::unique_ptr<CPort>& port : m_ports)
        device->removePort(port.get());
}

} // namespace Port
