#include "tests/engine/devices/catalogue/CatalogueKit.h"

#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PortDescriptor.h"

#include <QtXml/QDomElement>

#include <map>

namespace CatalogueKit {

CKitPort::CKitPort(int type, const std::string& name)
    : Port::CPort(type)
    , className(name)
{
}

CKitPort::~CKitPort()
{
    portDeaths().push_back(CPortDeath { className, getDevice() != nullptr });
}

bool CKitPort::deserialize(const QDomElement& element, QString* error)
{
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
    m_subInterfaces.push_back(std::make_unique<Port::CPort>(Port::eSubInterface));
    return m_subInterfaces.back().get();
}

Port::CPort* CKitRouterPort::getSubInterfaceAt(int index) const
{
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
    delete getModuleTree();
}

void CKitDevice::addPort(Port::CPort* port)
{
    if (!sawAPort) {
        sawAPort = true;
        descriptorAtFirstPort = getDescriptor();
    }
    Test::CTestDevice::addPort(port);
}

std::vector<CPortDeath>& portDeaths()
{
    static std::vector<CPortDeath> deaths;
    return deaths;
}

// Every time: a test of the real device kinds in the same run registers the real classes under these names.
void registerKitClasses()
{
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
    return stem + "-" + std::to_string(++counts[stem]);
}

Port::CModuleDescriptor* makeModel(
    Port::MODULE_TYPE type, const std::string& name, const std::vector<std::string>& portClasses)
{
    auto* model = new Port::CModuleDescriptor(type, name);
    for (const std::string& className : portClasses)
        model->addPortDescriptor(new Port::CPortDescriptor(Port::eCopperFastEthernet, className));
    return model;
}

} // namespace CatalogueKit
