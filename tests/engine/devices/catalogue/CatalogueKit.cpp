/*
 * Puts simple device and port classes behind the type codes and class names that the catalogue
 * looks up, and logs the end of each kit port in a process-wide list. A listener, installed during
 * static initialisation, registers the built-in models once, notes the registry keys before each
 * test and takes out added models afterwards. Creator functions are not covered by that clean-up,
 * so fixtures call registerKitClasses() in their set-up.
 */
#include "tests/engine/devices/catalogue/CatalogueKit.h"

#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PortDescriptor.h"

#include <QtXml/QDomElement>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace CatalogueKit {
namespace {

// Every test leaves the model registries as it found them, so that the tests of this binary give the same
// counts in one process as one by one. The built-in models are registered before the first test.
class CRegistryKeeper : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        Port::registerBuiltInModules();
        Device::registerBuiltInDeviceModels();
    }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_modules = moduleKeys();
        m_devices = deviceKeys();
    }
    // Runs after the fixture has been torn down and destroyed, so devices held by the test body or
    // fixture are gone before their models are taken out.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // deviceKeys() returns a fresh set, so removing entries does not disturb the loop. Device
        // models go before module models because a device model may use a registered chassis.
        for (const auto& [type, name] : deviceKeys())
            if (!m_devices.count({ type, name }))
                Device::takeOutDeviceDescriptor(type, name);
        for (const auto& [type, name] : moduleKeys())
            if (!m_modules.count({ type, name }))
                Port::takeOutModuleDescriptor(type, name);
    }

private:
    using CKeys = std::set<std::pair<int, std::string>>;
    static CKeys moduleKeys()
    {
        CKeys keys;
        for (const auto& [type, byName] : Port::getModuleRegistry())
            for (const auto& entry : byName)
                keys.emplace(type, entry.first);
        return keys;
    }
    static CKeys deviceKeys()
    {
        CKeys keys;
        for (const auto& [type, byModel] : Device::getDeviceDescriptorRegistry())
            for (const auto& entry : byModel)
                keys.emplace(type, entry.first);
        return keys;
    }
    CKeys m_modules;
    CKeys m_devices;
};

// The initialiser is run for its side effect, before the tests start. The listener list takes
// ownership of the keeper.
const bool g_keeperInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CRegistryKeeper);
    return true;
}();

} // namespace

CKitPort::CKitPort(int type, const std::string& name)
    : Port::CPort(type)
    , className(name)
{
}

CKitPort::~CKitPort()
{
    // Read here because the base part of the port, which knows the device, is destroyed only after
    // this body.
    portDeaths().push_back(CPortDeath { className, getDevice() != nullptr });
}

bool CKitPort::deserialize(const QDomElement& element, QString* error)
{
    // The refusal comes before the base class reads anything, so a refused port keeps its state.
    // The error pointer may be null.
    if (element.hasAttribute("refuse")) {
        if (error)
            *error = "refused";
        return false;
    }
    return Port::CPort::deserialize(element, error);
}

CKitRouterPort::CKitRouterPort(int type)
    : CKitPort(type, "CRouterPort")
{
}

Port::CPort* CKitRouterPort::addSubInterface()
{
    // The vector holds pointers to the sub-interfaces, so an address returned earlier stays valid
    // when the vector grows.
    m_subInterfaces.push_back(std::make_unique<Port::CPort>(Port::eSubInterface));
    return m_subInterfaces.back().get();
}

Port::CPort* CKitRouterPort::getSubInterfaceAt(int index) const
{
    // at() throws for a bad index; a negative one becomes a huge unsigned number and throws too.
    return m_subInterfaces.at(static_cast<std::size_t>(index)).get();
}

CKitHostPort::CKitHostPort(int type)
    : CKitPort(type, "CHostPort")
{
}

CKitDevice::CKitDevice(int type)
    : Test::CTestDevice(type)
{
}

CKitDevice::~CKitDevice()
{
    // Deleted here, while the base part of the device still exists for the ports to refer to. A
    // device without a tree is fine, as deleting null does nothing.
    delete getModuleTree();
}

void CKitDevice::addPort(Port::CPort* port)
{
    // A separate flag is needed because a null descriptor is itself a finding: it means the port
    // arrived before the model was set.
    if (!sawAPort) {
        sawAPort = true;
        descriptorAtFirstPort = getDescriptor();
    }
    Test::CTestDevice::addPort(port);
}

std::vector<CPortDeath>& portDeaths()
{
    // Nothing here empties the list, so it can hold entries from earlier tests in the same
    // process.
    static std::vector<CPortDeath> deaths;
    return deaths;
}

// Every time: a test of the real device kinds in the same run registers the real classes under these names.
void registerKitClasses()
{
    // The type is captured by value, since the creator runs long after the loop variable is gone.
    for (int type = 0; type < Device::kDeviceTypeCount; ++type)
        Device::registerDeviceClass(type, [type] { return new CKitDevice(type); });
    for (const char* name : { "CPort", "CSwitchPort", "CCloudPotsPort", "CCloudSerialPort" }) {
        const std::string className = name;
        Port::registerPortClass(className, [className](int type) { return new CKitPort(type, className); });
    }
    Port::registerPortClass("CRouterPort", [](int type) { return new CKitRouterPort(type); });
    Port::registerPortClass("CHostPort", [](int type) { return new CKitHostPort(type); });
}

std::string uniqueName(const std::string& stem)
{
    static std::map<std::string, int> counts;
    // Counts per stem from 1: the first "PC-Kit" becomes "PC-Kit-1", the next "PC-Kit-2".
    return stem + "-" + std::to_string(++counts[stem]);
}

Port::CModuleDescriptor* makeModel(
    Port::MODULE_TYPE type, const std::string& name, const std::vector<std::string>& portClasses)
{
    // The model is returned unregistered; the caller passes it to the registry, a descriptor or
    // another model's slot.
    auto* model = new Port::CModuleDescriptor(type, name);
    for (const std::string& className : portClasses)
        model->addPortDescriptor(new Port::CPortDescriptor(Port::eCopperFastEthernet, className));
    return model;
}

} // namespace CatalogueKit
