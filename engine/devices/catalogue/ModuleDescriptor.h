#pragma once

#include "engine/devices/catalogue/ModuleType.h"

#include <QtCore/QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Port {

class CModule;
class CPhysicalView;
class CPortDescriptor;
class CPortView;

// A module model: one kind of hardware module and the factory of its instances. It says what the module is
// called, how it is drawn, which slots it offers with the module fitted in each by default, and which ports
// it carries.
//
// Ownership is shared and explicit: a model that is registered, or that another model or a device model
// names, is held through a shared pointer by each of them, and goes when the last holder does. Hand models
// over as fresh `new` objects (or ones already held that way); never a model on the stack or in another
// owner.
class CModuleDescriptor : public std::enable_shared_from_this<CModuleDescriptor>
{
public:
    CModuleDescriptor(MODULE_TYPE type, const std::string& modelName);
    ~CModuleDescriptor();

    CModuleDescriptor(const CModuleDescriptor&) = delete;
    CModuleDescriptor& operator=(const CModuleDescriptor&) = delete;

    MODULE_TYPE getType() const { return m_type; }
    std::string getModelName() const { return m_modelName; }

    // Relative to the application directory ("../art/PhysicalView/..."); a missing file is the view's
    // business.
    std::string getPicturePath() const { return m_picturePath; }
    void setPicturePath(const std::string& path) { m_picturePath = path; }
    // Copied once from the text table when the model is built.
    QString getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

    // Slots: the type each accepts, and the model fitted into it when a module is built (null: left empty).
    void addSlot(MODULE_TYPE type);
    int getSlotCount() const { return static_cast<int>(m_slotTypes.size()); }
    const std::vector<MODULE_TYPE>& getSlotTypes() const { return m_slotTypes; }
    MODULE_TYPE getSlotType(int slot) const; // std::out_of_range past the slots
    CModuleDescriptor* getDefaultModule(int slot) const; // std::out_of_range past the slots
    // False, changing nothing (the caller keeps the model), when the model's type is not the slot's or the
    // model is this one or contains it. Otherwise the slot holds a share of it, replacing any earlier
    // default. std::out_of_range past the slots.
    bool setDefaultModule(CModuleDescriptor* model, int slot);
    // Drops the slot's default (deleting it unless someone else holds it); nothing past the slots.
    void removeDefaultModule(int slot);

    // Port templates in port order; the model takes ownership. Null entries keep their place but make no
    // port.
    void addPortDescriptor(CPortDescriptor* port);
    int getPortDescriptorCount() const { return static_cast<int>(m_portTemplates.size()); }
    const CPortDescriptor* getPortDescriptorAt(int index) const; // std::out_of_range past the end

    // Picture records, kept for the model's whole life; each add takes ownership and answers the record.
    CPhysicalView* addBay(CPhysicalView* bay);
    int getBayCount() const { return static_cast<int>(m_bays.size()); }
    CPhysicalView* getBayAt(int index) const; // std::out_of_range past the end
    CPortView* addPortView(CPortView* view);
    int getPortViewCount() const { return static_cast<int>(m_portViews.size()); }
    CPortView* getPortViewAt(int index) const;
    // Connectors of ports that the device makes itself (console, RS-232) on a chassis picture.
    CPortView* addFixedPortView(CPortView* view);
    int getFixedPortViewCount() const { return static_cast<int>(m_fixedPortViews.size()); }
    CPortView* getFixedPortViewAt(int index) const;

    // A new module of the model, outside any device, owned by the caller: its slots, its ports (the ports of
    // a multi-port module share one random base address and number their last byte 01, 02, ...) and, in each
    // slot with a default, a module built from that default. Clears the occupied mark of every bay.
    CModule* createModule();

    // A share of this model, or null when nothing holds it through a shared pointer yet.
    std::shared_ptr<CModuleDescriptor> share() { return weak_from_this().lock(); }

private:
    bool contains(const CModuleDescriptor* model) const;

    MODULE_TYPE m_type;
    std::string m_modelName;
    std::string m_picturePath;
    QString m_description;
    std::vector<MODULE_TYPE> m_slotTypes;
    std::vector<std::shared_ptr<CModuleDescriptor>> m_defaultModules; // parallel to m_slotTypes
    std::vector<std::unique_ptr<CPortDescriptor>> m_portTemplates;
    std::vector<std::unique_ptr<CPhysicalView>> m_bays;
    std::vector<std::unique_ptr<CPortView>> m_portViews;
    std::vector<std::unique_ptr<CPortView>> m_fixedPortViews;
};

// A share of the model: the existing one when something holds it already, otherwise the first (which then
// owns it). Null for null.
std::shared_ptr<CModuleDescriptor> shareModel(CModuleDescriptor* model);

// The process-wide module registry: module type (ascending), then model name (byte-wise ascending).
using CModuleRegistry = std::map<int, std::map<std::string, std::shared_ptr<CModuleDescriptor>>>;
const CModuleRegistry& getModuleRegistry();

// Stores the model under (its type, its name); the registry holds it from then on. A model already registered
// under that key writes "Another factory already creates module <type> <name>" to the diagnostic stream and
// throws Util::CEngineException("Another factory already creates module."); the registry is unchanged and the
// caller keeps the model.
void registerModuleDescriptor(CModuleDescriptor* model);
// Drops the registry's share of the model; false when it was not registered. For tests, which take out what
// they registered.
bool takeOutModuleDescriptor(int type, const std::string& modelName);
// Exact, case-sensitive names; null when not registered.
CModuleDescriptor* findModuleDescriptor(int type, const std::string& modelName);
int getModuleDescriptorCountOfType(int type);
// In model-name order; null when the index is not below the count.
CModuleDescriptor* getModuleDescriptorOfTypeAt(int type, int index);
// A new module of the registered model, owned by the caller; null when not registered.
CModule* createModule(int type, const std::string& modelName);

// Engine start-up, before the device models: the built-in families in order (network modules, interface
// cards, then the generic router, switch, cloud, host, repeater and modem modules). Runs once; later calls do
// nothing.
void registerBuiltInModules();

} // namespace Port
