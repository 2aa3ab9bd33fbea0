/*
 * Files module models in one process-wide map, by type and then by name, and builds module
 * instances from them. Registration puts a model in the map; createModule(type, name) finds it
 * again and lets the model assemble the instance, descending into the default model of each slot.
 * Slot types and slot defaults are two vectors that grow together, so one index serves both.
 * Shares of a model are taken through shareModel, which keeps a model under a single reference
 * count.
 */
#include "engine/devices/catalogue/ModuleDescriptor.h"

#include "engine/core/Exception.h"
#include "engine/core/MacAddress.h"
#include "engine/devices/catalogue/Diagnostics.h"
#include "engine/devices/catalogue/ModelTables.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/Port.h"

#include <cstdio>
#include <stdexcept>

namespace Port {
namespace {

CModuleRegistry& moduleRegistry()
{
    static CModuleRegistry models;
    return models;
}

// Valid indexes run from 0 to size - 1, so an empty list throws for any index. The list keeps
// ownership, and the result is null where the list holds a null entry, as m_portTemplates may.
template <class T> T* checkedAt(const std::vector<std::unique_ptr<T>>& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::out_of_range("CModuleDescriptor: index out of range");
    return list[static_cast<std::size_t>(index)].get();
}

} // namespace

std::shared_ptr<CModuleDescriptor> shareModel(CModuleDescriptor* model)
{
    if (!model)
        return nullptr;
    // A second shared_ptr made from the raw pointer would count separately and delete the model
    // twice, so an existing count is joined first.
    if (std::shared_ptr<CModuleDescriptor> held = model->share())
        return held;
    return std::shared_ptr<CModuleDescriptor>(model);
}

CModuleDescriptor::CModuleDescriptor(MODULE_TYPE type, const std::string& modelName)
    : m_type(type)
    , m_modelName(modelName)
{
}

// Registered defaults stay with the registry; the others go with the last model that names them.
CModuleDescriptor::~CModuleDescriptor() = default;

void CModuleDescriptor::addSlot(MODULE_TYPE type)
{
    m_slotTypes.push_back(type);
    // Keeps the two vectors the same length; the methods below check a slot against m_slotTypes
    // and then index m_defaultModules.
    m_defaultModules.emplace_back();
}

MODULE_TYPE CModuleDescriptor::getSlotType(int slot) const
{
    if (slot < 0 || slot >= getSlotCount())
        throw std::out_of_range("CModuleDescriptor::getSlotType out of range");
    return m_slotTypes[static_cast<std::size_t>(slot)];
}

CModuleDescriptor* CModuleDescriptor::getDefaultModule(int slot) const
{
    if (slot < 0 || slot >= getSlotCount())
        throw std::out_of_range("CModuleDescriptor::getDefaultModule out of range");
    return m_defaultModules[static_cast<std::size_t>(slot)].get();
}

// Searches depth first through the defaults of the defaults. It ends because setDefaultModule
// refuses any model that would close a circle.
bool CModuleDescriptor::contains(const CModuleDescriptor* model) const
{
    if (model == this)
        return true;
    for (const std::shared_ptr<CModuleDescriptor>& child : m_defaultModules) {
        if (child && child->contains(model))
            return true;
    }
    return false;
}

bool CModuleDescriptor::setDefaultModule(CModuleDescriptor* model, int slot)
{
    if (slot < 0 || slot >= getSlotCount())
        throw std::out_of_range("CModuleDescriptor::setDefaultModule out of range");
    // A model that held itself would build modules for ever and never be freed.
    if (!model || model->getType() != m_slotTypes[static_cast<std::size_t>(slot)] || model->contains(this))
        return false;
    // The new share is taken before the old one is dropped, so setting the current default again
    // does not free it.
    m_defaultModules[static_cast<std::size_t>(slot)] = shareModel(model);
    return true;
}

void CModuleDescriptor::removeDefaultModule(int slot)
{
    if (slot < 0 || slot >= getSlotCount())
        return;
    m_defaultModules[static_cast<std::size_t>(slot)].reset();
}

void CModuleDescriptor::addPortDescriptor(CPortDescriptor* port)
{
    m_portTemplates.emplace_back(port);
}

const CPortDescriptor* CModuleDescriptor::getPortDescriptorAt(int index) const
{
    return checkedAt(m_portTemplates, index);
}

CPhysicalView* CModuleDescriptor::addBay(CPhysicalView* bay)
{
    if (bay)
        m_bays.emplace_back(bay);
    return bay;
}

CPhysicalView* CModuleDescriptor::getBayAt(int index) const
{
    return checkedAt(m_bays, index);
}

CPortView* CModuleDescriptor::addPortView(CPortView* view)
{
    if (view)
        m_portViews.emplace_back(view);
    return view;
}

CPortView* CModuleDescriptor::getPortViewAt(int index) const
{
    return checkedAt(m_portViews, index);
}

CPortView* CModuleDescriptor::addFixedPortView(CPortView* view)
{
    if (view)
        m_fixedPortViews.emplace_back(view);
    return view;
}

CPortView* CModuleDescriptor::getFixedPortViewAt(int index) const
{
    return checkedAt(m_fixedPortViews, index);
}

CModule* CModuleDescriptor::createModule()
{
    auto module = std::make_unique<CModule>(m_type);
    module->setModel(this);
    for (MODULE_TYPE slotType : m_slotTypes)
        module->addSlot(slotType);

    // One random address per module; a multi-port module numbers the last byte of it per port.
    std::string base = CMacAddress::generateRandom().toString();
    base.resize(base.size() - 2);
    // Null templates count here too. With a single template the port keeps the address createPort
    // gave it.
    const bool numbered = m_portTemplates.size() > 1;
    // Address numbers follow the template index, while port positions follow the ports actually
    // made: templates A, null, C give last bytes 01 and 03 but positions 0 and 1. Index 9 gives
    // 0A, and the mask turns index 255 into 00.
    for (std::size_t j = 0; j < m_portTemplates.size(); ++j) {
        if (!m_portTemplates[j])
            continue;
        CPort* port = m_portTemplates[j]->createPort();
        if (!port)
            continue;
        if (numbered) {
            char last[8];
            std::snprintf(last, sizeof last, "%02X", static_cast<unsigned int>((j + 1) & 0xFF));
            const CMacAddress address(base + last);
            port->setBurnedInAddress(address);
            port->setMacAddress(address);
        }
        module->addPort(port, module->getPortCount());
    }

    for (std::size_t k = 0; k < m_defaultModules.size(); ++k) {
        if (!m_defaultModules[k])
            continue;
        // The recursion is finite because no model can contain itself. A refused child is still
        // owned here and has to be deleted.
        CModule* child = m_defaultModules[k]->createModule();
        if (!module->insertModule(child, static_cast<int>(k)))
            delete child;
    }

    // The bays belong to the model and not to the instance, so one set of marks serves all modules
    // built from it.
    for (const std::unique_ptr<CPhysicalView>& bay : m_bays)
        bay->setOccupied(false);
    return module.release();
}

const CModuleRegistry& getModuleRegistry()
{
    return moduleRegistry();
}

void registerModuleDescriptor(CModuleDescriptor* model)
{
    if (!model)
        return;
    // Indexing makes the inner map for the first model of a type. A duplicate can only turn up in
    // a map that already has an entry, so the throw leaves no empty map behind.
    auto& byName = moduleRegistry()[model->getType()];
    if (byName.count(model->getModelName()) != 0) {
        writeDiagnosticLine("Another factory already creates module " + std::to_string(model->getType()) + " "
            + model->getModelName());
        throw Util::CEngineException("Another factory already creates module.");
    }
    byName.emplace(model->getModelName(), shareModel(model));
}

bool takeOutModuleDescriptor(int type, const std::string& modelName)
{
    const auto byType = moduleRegistry().find(type);
    if (byType == moduleRegistry().end() || byType->second.erase(modelName) == 0)
        return false;
    if (byType->second.empty())
        moduleRegistry().erase(byType);
    return true;
}

CModuleDescriptor* findModuleDescriptor(int type, const std::string& modelName)
{
    const auto byType = moduleRegistry().find(type);
    if (byType == moduleRegistry().end())
        return nullptr;
    const auto it = byType->second.find(modelName);
    return it == byType->second.end() ? nullptr : it->second.get();
}

int getModuleDescriptorCountOfType(int type)
{
    const auto byType = moduleRegistry().find(type);
    return byType == moduleRegistry().end() ? 0 : static_cast<int>(byType->second.size());
}

CModuleDescriptor* getModuleDescriptorOfTypeAt(int type, int index)
{
    const auto byType = moduleRegistry().find(type);
    if (byType == moduleRegistry().end() || index < 0 || index >= static_cast<int>(byType->second.size()))
        return nullptr;
    // Steps entry by entry, so the cost grows with the index, and a registration or removal can
    // shift which model an index names.
    auto it = byType->second.begin();
    std::advance(it, index);
    return it->second.get();
}

CModule* createModule(int type, const std::string& modelName)
{
    CModuleDescriptor* model = findModuleDescriptor(type, modelName);
    return model ? model->createModule() : nullptr;
}

void registerBuiltInModules()
{
    static bool done = false;
    if (done)
        return;
    // Set before the families register, so a call made from within one of them returns at once,
    // and an exception from one does not bring a second run that would meet its own duplicates.
    done = true;
    registerNetworkModuleModels();
    registerInterfaceCardModels();
    registerGenericRouterModules();
    registerGenericSwitchModules();
    registerGenericCloudModules();
    registerGenericHostModules();
    registerGenericRepeaterModules();
    registerGenericModemModules();
}

} // namespace Port
