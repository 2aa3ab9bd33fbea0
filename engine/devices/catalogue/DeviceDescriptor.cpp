/*
 * Holds two process-wide tables, one from type code to device creator and one from type code and
 * model name to descriptor, and makes devices from them. createDevice() looks up the descriptor,
 * which calls the creator for its type code and then fits the chassis module tree to the bare
 * device. Creators and descriptors are registered separately, so a model may be known while its
 * class is not; creation then returns null. Neither table is locked here, so callers must not
 * change one while another thread uses it.
 */
#include "engine/devices/catalogue/DeviceDescriptor.h"

#include "engine/core/Exception.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/Diagnostics.h"
#include "engine/devices/catalogue/ModelTables.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"

#include <algorithm>
#include <stdexcept>

namespace Device {
namespace {

std::map<int, DeviceCreator>& deviceCreators()
{
    // Built on first use, so registration works even from another file's static initialisation.
    static std::map<int, DeviceCreator> creators;
    return creators;
}

CDeviceDescriptorRegistry& deviceRegistry()
{
    static CDeviceDescriptorRegistry descriptors;
    return descriptors;
}

} // namespace

void registerDeviceClass(int typeCode, DeviceCreator creator)
{
    // Storing an empty function would make isDeviceClassRegistered() answer true and the call in
    // createDeviceOfType() throw, so an empty creator erases the entry instead.
    if (creator)
        deviceCreators().insert_or_assign(typeCode, std::move(creator));
    else
        deviceCreators().erase(typeCode);
}

bool isDeviceClassRegistered(int typeCode)
{
    return deviceCreators().count(typeCode) != 0;
}

CDevice* createDeviceOfType(int typeCode)
{
    // Registration does not check the range, so a creator stored under a code outside it is never
    // reached from here.
    if (typeCode < 0 || typeCode >= kDeviceTypeCount) {
        Port::writeDiagnosticLine("No device class has the type code " + std::to_string(typeCode) + ".");
        return nullptr;
    }
    const auto it = deviceCreators().find(typeCode);
    if (it == deviceCreators().end()) {
        Port::writeDiagnosticLine("No device class is registered for the type code "
            + std::to_string(typeCode) + "; no device is made.");
        return nullptr;
    }
    return it->second();
}

CDeviceDescriptor::CDeviceDescriptor(int typeCode, const std::string& model)
    : m_typeCode(typeCode)
    , m_model(model)
{
}

CDeviceDescriptor::~CDeviceDescriptor() = default;

CDevice* CDeviceDescriptor::createDevice()
{
    // Tested before the device is made, so nothing has to be deleted when there is no chassis to
    // build from.
    if (!m_chassisModel)
        return nullptr;
    CDevice* device = createDeviceOfType(m_typeCode);
    if (device)
        fitModuleTree(*device);
    return device;
}

void CDeviceDescriptor::fitModuleTree(CDevice& device)
{
    device.setDescriptor(this);
    device.setModuleTree(m_chassisModel->createModule());
}

CDeviceDescriptor* CDeviceDescriptor::clone() const
{
    return new CDeviceDescriptor(*this);
}

Port::MODULE_TYPE CDeviceDescriptor::getSupprotedModuleTypeAt(int index) const
{
    // The cast turns a negative index into a very large number, for example -1 into 4294967295
    // with a 32-bit int, so one comparison rejects both ends.
    if (static_cast<unsigned int>(index) >= m_supportedModuleTypes.size())
        throw Util::CEngineException("CDeviceDescriptor::getSupprotedModuleTypeAt out of range");
    auto it = m_supportedModuleTypes.begin();
    std::advance(it, index);
    return *it;
}

void CDeviceDescriptor::addModuleFilter(const std::string& modelName)
{
    if (!hasModuleFilter(modelName))
        m_moduleFilter.push_back(modelName);
}

std::string CDeviceDescriptor::getModuleFilterAt(int index) const
{
    // Only negative values need this test; at() throws the same exception type for an index past
    // the end.
    if (index < 0)
        throw std::out_of_range("CDeviceDescriptor::getModuleFilterAt out of range");
    return m_moduleFilter.at(static_cast<std::size_t>(index));
}

bool CDeviceDescriptor::hasModuleFilter(const std::string& modelName) const
{
    return std::find(m_moduleFilter.begin(), m_moduleFilter.end(), modelName) != m_moduleFilter.end();
}

std::vector<Port::CModuleDescriptor*> CDeviceDescriptor::getOfferedModuleModels() const
{
    std::vector<Port::CModuleDescriptor*> offered;
    const Port::CModuleRegistry& modules = Port::getModuleRegistry();
    for (Port::MODULE_TYPE type : m_supportedModuleTypes) {
        const auto byType = modules.find(type);
        if (byType == modules.end())
            continue;
        for (const auto& [name, model] : byType->second) {
            // One comparison serves both modes. With a filter naming only "A", an inclusive filter
            // offers A (true == true) and drops B; otherwise A is dropped (true == false) and B is
            // offered (false == false).
            if (hasModuleFilter(name) == m_moduleFilterInclusive)
                offered.push_back(model.get());
        }
    }
    return offered;
}

void CDeviceDescriptor::setChassisModel(Port::CModuleDescriptor* model)
{
    // Replacing the model gives up this descriptor's share of the previous one.
    m_chassisModel = Port::shareModel(model);
}

const CDeviceDescriptorRegistry& getDeviceDescriptorRegistry()
{
    return deviceRegistry();
}

void registerDeviceDescriptor(CDeviceDescriptor* descriptor)
{
    if (!descriptor)
        return;
    auto& byModel = deviceRegistry()[descriptor->getTypeCode()];
    // Checked before the pointer is wrapped in a unique_ptr, so on a throw the caller still owns
    // the descriptor.
    if (byModel.count(descriptor->getModel()) != 0)
        throw Util::CEngineException("This device model already exists.");
    byModel.emplace(descriptor->getModel(), std::unique_ptr<CDeviceDescriptor>(descriptor));
}

bool takeOutDeviceDescriptor(int typeCode, const std::string& model)
{
    const auto byType = deviceRegistry().find(typeCode);
    // The erase runs only when the type code was found, and it deletes the descriptor, so pointers
    // obtained earlier from the lookups dangle afterwards.
    if (byType == deviceRegistry().end() || byType->second.erase(model) == 0)
        return false;
    // Drops a type code with its last model, so that walking the registry meets no empty groups.
    if (byType->second.empty())
        deviceRegistry().erase(byType);
    return true;
}

CDeviceDescriptor* findDeviceDescriptor(int typeCode, const std::string& model)
{
    const auto byType = deviceRegistry().find(typeCode);
    if (byType == deviceRegistry().end())
        return nullptr;
    const auto it = byType->second.find(model);
    return it == byType->second.end() ? nullptr : it->second.get();
}

CDevice* createDevice(int typeCode, const std::string& model)
{
    CDeviceDescriptor* descriptor = findDeviceDescriptor(typeCode, model);
    if (!descriptor) {
        Port::writeDiagnosticLine("No device model \"" + model + "\" is registered under the type code "
            + std::to_string(typeCode) + ".");
        return nullptr;
    }
    return descriptor->createDevice();
}

int getDeviceDescriptorCountOfType(int typeCode)
{
    const auto byType = deviceRegistry().find(typeCode);
    return byType == deviceRegistry().end() ? 0 : static_cast<int>(byType->second.size());
}

CDeviceDescriptor* getDeviceDescriptorOfTypeAt(int typeCode, int index)
{
    const auto byType = deviceRegistry().find(typeCode);
    if (byType == deviceRegistry().end() || index < 0 || index >= static_cast<int>(byType->second.size()))
        return nullptr;
    // Map iterators move one step at a time, so the cost grows with the index. Registering or
    // removing a model can shift the indexes of those after it.
    auto it = byType->second.begin();
    std::advance(it, index);
    return it->second.get();
}

void registerBuiltInDeviceModels()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registrations, which would throw on a second run because the model names are
    // already taken.
    done = true;
    registerRouterModels();
    registerSwitchModels();
    registerEndDeviceModels();
    registerGenericDeviceModels();
    registerModemModels();
}

} // namespace Device
