#pragma once

#include "engine/devices/catalogue/ModuleType.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Port {
class CModuleDescriptor;
}

namespace Device {

class CDevice;

// Makes a new device of one class, with an empty name, no descriptor and no module tree. The device kinds
// register one per type code at engine start-up; the descriptors create devices only through them.
using DeviceCreator = std::function<CDevice*()>;

// A type code registered again keeps only the later creator; an empty creator removes it.
void registerDeviceClass(int typeCode, DeviceCreator creator);
bool isDeviceClassRegistered(int typeCode);
// A new device of the type code's class, owned by the caller; null, with a diagnostic line, for a code
// outside 0 to 13 or one that no device kind has registered.
CDevice* createDeviceOfType(int typeCode);

// A device model: which device class it makes, its name and pictures, where it may stand, which modules its
// window offers, and the chassis module model whose tree every new device of the model receives.
class CDeviceDescriptor
{
public:
    CDeviceDescriptor(int typeCode, const std::string& model);
    virtual ~CDeviceDescriptor();

    CDeviceDescriptor& operator=(const CDeviceDescriptor&) = delete;

    // A new device of the model with its module tree, owned by the caller; null when the descriptor has no
    // chassis model or no device class answers its type code.
    virtual CDevice* createDevice();
    // A new descriptor of the same class with every field copied. It shares the chassis model with this one:
    // whichever goes last deletes it (a registered model stays with the registry). The device-template code
    // then gives the clone a chassis of its own.
    virtual CDeviceDescriptor* clone() const;

    void setTemplateNumber(int number) { m_templateNumber = number; }
    int getTemplateNumber() const { return m_templateNumber; }

    int getTypeCode() const { return m_typeCode; }
    std::string getModel() const { return m_model; }

    // Picture paths relative to the application directory ("../art/..."), kept as data: a file that is
    // missing is drawn as a placeholder by the views and is never an engine error.
    void setDeviceBoxIcon(const std::string& path) { m_deviceBoxIcon = path; }
    std::string getDeviceBoxIcon() const { return m_deviceBoxIcon; }
    void setPhysicalPicture(const std::string& path) { m_physicalPicture = path; }
    std::string getPhysicalPicture() const { return m_physicalPicture; }
    void setWorkspaceIcon(const std::string& path) { m_workspaceIcon = path; }
    std::string getWorkspaceIcon() const { return m_workspaceIcon; }
    void setRackPicture(const std::string& path) { m_rackPicture = path; }
    std::string getRackPicture() const { return m_rackPicture; }

    // Placement: 0 in a rack, 1 in a rack from the second rack of a wiring closet on, 2 on a table; -1 until
    // set. The rack height counts rack units (0 for table devices); -1 until set.
    void setPlacement(int placement, int rackHeight)
    {
        m_placement = placement;
        m_rackHeight = rackHeight;
    }
    int getPlacement() const { return m_placement; }
    int getRackHeight() const { return m_rackHeight; }

    // The module types the device window offers, ascending; adding one twice changes nothing.
    void addSupportedModuleType(Port::MODULE_TYPE type) { m_supportedModuleTypes.insert(type); }
    int getSupportedModuleTypeCount() const { return static_cast<int>(m_supportedModuleTypes.size()); }
    // Util::CEngineException "CDeviceDescriptor::getSupprotedModuleTypeAt out of range" past the count.
    Port::MODULE_TYPE getSupprotedModuleTypeAt(int index) const;

    // Inclusive: the filter names the only models offered; otherwise the models it names are withheld.
    void setModuleFilterInclusive(bool inclusive) { m_moduleFilterInclusive = inclusive; }
    bool isModuleFilterInclusive() const { return m_moduleFilterInclusive; }
    // Each name at most once, in the order added.
    void addModuleFilter(const std::string& modelName);
    int getModuleFilterCount() const { return static_cast<int>(m_moduleFilter.size()); }
    std::string getModuleFilterAt(int index) const; // std::out_of_range past the count
    bool hasModuleFilter(const std::string& modelName) const; // exact, case-sensitive
    // The registered module models the device window offers: per supported type in ascending order, the
    // type's models in registry order that pass the filter.
    std::vector<Port::CModuleDescriptor*> getOfferedModuleModels() const;

    // The descriptor takes a share of the model (a registered model stays with the registry; an unregistered
    // one goes with the last descriptor that holds it). Null clears it.
    void setChassisModel(Port::CModuleDescriptor* model);
    Port::CModuleDescriptor* getChassisModel() const { return m_chassisModel.get(); }

protected:
    // For clone: copies every field and shares the chassis model.
    CDeviceDescriptor(const CDeviceDescriptor&) = default;

    // Points the device at this descriptor, then gives it a module tree built from the chassis model (in this
    // order, so that the device knows its model when its ports arrive).
    void fitModuleTree(CDevice& device);

private:
    int m_templateNumber = 0;
    int m_typeCode;
    std::string m_model;
    std::string m_deviceBoxIcon;
    std::string m_physicalPicture;
    std::string m_rackPicture;
    std::string m_workspaceIcon;
    int m_placement = -1;
    int m_rackHeight = -1;
    bool m_moduleFilterInclusive = false;
    std::vector<std::string> m_moduleFilter;
    std::set<Port::MODULE_TYPE> m_supportedModuleTypes;
    std::shared_ptr<Port::CModuleDescriptor> m_chassisModel;
};

// The process-wide device-model registry: type code (ascending), then model name (byte-wise ascending).
using CDeviceDescriptorRegistry = std::map<int, std::map<std::string, std::unique_ptr<CDeviceDescriptor>>>;
const CDeviceDescriptorRegistry& getDeviceDescriptorRegistry();

// Stores the descriptor under (type code, model); the registry owns it from then on. A key already registered
// throws Util::CEngineException("This device model already exists."); the registry is unchanged and the
// caller keeps the descriptor.
void registerDeviceDescriptor(CDeviceDescriptor* descriptor);
// Removes the model from the registry and deletes it; false when it was not registered. For tests, which take
// out what they registered: no device of the model may be left.
bool takeOutDeviceDescriptor(int typeCode, const std::string& model);
// Exact names; null when not registered.
CDeviceDescriptor* findDeviceDescriptor(int typeCode, const std::string& model);
// A new device of the registered model, owned by the caller; null when the model is not registered (or its
// descriptor makes nothing).
CDevice* createDevice(int typeCode, const std::string& model);
int getDeviceDescriptorCountOfType(int typeCode);
// In model-name order; null when the index is not below the count.
CDeviceDescriptor* getDeviceDescriptorOfTypeAt(int typeCode, int index);

// Engine start-up, after Port::registerBuiltInModules (device models name registered modules as the defaults
// of their chassis slots): routers, switches and bridges, end devices, generic devices, modems. Runs once;
// later calls do nothing.
void registerBuiltInDeviceModels();

} // namespace Device
