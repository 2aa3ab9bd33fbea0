/*
 * Implements the tree of fitted modules and keeps the port list of the device in step with it.
 * Inserting a module or adding a port announces the ports when the module is in a device, and
 * removal withdraws them before anything is deleted. Attaching and detaching run down the whole
 * subtree, so the modules of one tree share the same device pointer.
 */
#include "engine/devices/catalogue/Module.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PortKinds.h"
#include "engine/ports/Port.h"

#include <stdexcept>

namespace Port {

CModule::CModule(MODULE_TYPE type)
    : m_type(type)
{
}

CModule::~CModule()
{
    // Null for a module that was never attached or is already detached, such as one deleted by
    // removeModule; the device is then left alone.
    if (Device::CDevice* device = m_device) {
        // The device lets go of a dying root first, so that it does not walk the tree while it is taken
        // apart.
        if (device->getModuleTree() == this)
            device->releaseModuleTree(this);
        // Also clears the device pointer in the whole subtree, so the destructors of the children
        // below skip this block.
        detachFromDevice();
    }
    // Done by hand because members are destroyed in reverse order of declaration, which would
    // delete the ports before the slot modules.
    for (std::unique_ptr<CModule>& child : m_slotModules)
        child.reset();
    for (std::unique_ptr<CPort>& port : m_ports)
        port.reset();
}

void CModule::setModel(CModuleDescriptor* model)
{
    m_model = model;
    // Empty when the model is not held by a shared pointer; that model then has to outlive the
    // module by other means.
    m_modelHold = model ? model->share() : nullptr;
}

MODULE_TYPE CModule::getSlotType(int slot) const
{
    if (slot < 0 || slot >= getSlotCount())
        throw std::out_of_range("CModule::getSlotType out of range");
    return m_slotTypes[static_cast<std::size_t>(slot)];
}

CModule* CModule::getSlotModuleAt(int slot) const
{
    if (slot < 0 || slot >= getSlotCount())
        throw std::out_of_range("CModule::getSlotModuleAt out of range");
    return m_slotModules[static_cast<std::size_t>(slot)].get();
}

// Both vectors grow together, since one index serves for the type and the module of a slot.
void CModule::addSlot(MODULE_TYPE type)
{
    m_slotTypes.push_back(type);
    m_slotModules.emplace_back();
}

CPort* CModule::getPortAt(int index) const
{
    if (index < 0 || index >= getPortCount())
        throw std::out_of_range("CModule::getPortAt out of range");
    return m_ports[static_cast<std::size_t>(index)].get();
}

void CModule::addPort(CPort* port, int index)
{
    if (!port)
        return;
    // Checked before the port is taken, so the caller still owns it when this throws. An index
    // equal to the count is valid and appends.
    if (index < 0 || index > getPortCount())
        throw std::out_of_range("CModule::addPort out of range");
    if (m_ports.empty())
        m_ports.reserve(4); // a board has several ports as a rule: one allocation for the first few
    m_ports.emplace(m_ports.begin() + index, port);
    if (m_device)
        m_device->addPort(port);
}

bool CModule::insertModule(CModule* module, int slot)
{
    if (slot < 0 || slot >= getSlotCount())
        throw std::out_of_range("CModule::insertModule out of range");
    const auto at = static_cast<std::size_t>(slot);
    // Each refusal comes before the slot takes ownership, so the caller still has to delete the
    // module.
    if (!module || module == this || module->getType() != m_slotTypes[at] || m_slotModules[at])
        return false;
    m_slotModules[at].reset(module);
    if (m_device)
        module->attachToDevice(m_device);
    return true;
}

void CModule::removeModule(int slot)
{
    if (slot < 0 || slot >= getSlotCount())
        return;
    // Out of the slot first, so that the device's port list no longer reaches it while its ports leave.
    std::unique_ptr<CModule> module = std::move(m_slotModules[static_cast<std::size_t>(slot)]);
    // The local pointer deletes the module on return; by then it no longer has a device to leave.
    if (module && module->getDevice())
        module->detachFromDevice();
}

void CModule::collectPorts(std::vector<CPort*>& ports) const
{
    for (const std::unique_ptr<CPort>& port : m_ports) {
        ports.push_back(port.get());
        // The module does not own sub-interfaces directly; they are reached through the port that
        // holds them and listed right after it.
        if (const auto* holder = dynamic_cast<const CSubInterfaceHolder*>(port.get())) {
            for (int i = 0; i < holder->getSubInterfaceCount(); ++i)
                ports.push_back(holder->getSubInterfaceAt(i));
        }
    }
    for (const std::unique_ptr<CModule>& child : m_slotModules) {
        if (child)
            child->collectPorts(ports);
    }
}

// A null device is only stored, in this module alone; detachFromDevice is what clears a subtree.
void CModule::attachToDevice(Device::CDevice* device)
{
    m_device = device;
    if (!device)
        return;
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        device->addPort(m_ports[i].get());
    for (std::size_t k = 0; k < m_slotModules.size(); ++k) {
        if (m_slotModules[k])
            m_slotModules[k]->attachToDevice(device);
    }
}

void CModule::detachFromDevice()
{
    if (Device::CDevice* device = m_device) {
        for (std::size_t i = 0; i < m_ports.size(); ++i)
            device->removePort(m_ports[i].get());
    }
    for (std::unique_ptr<CModule>& child : m_slotModules) {
        if (child)
            child->detachFromDevice();
    }
    // Cleared last, after the ports were withdrawn through it; each child has cleared its own.
    m_device = nullptr;
}

} // namespace Port
