#pragma once

#include "engine/core/IpAddress.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/devices/catalogue/PortKinds.h"
#include "engine/ports/Port.h"
#include "tests/support/TestDevices.h"

#include <memory>
#include <string>
#include <vector>

namespace Port {
class CModuleDescriptor;
}
namespace Device {
class CDeviceDescriptor;
}

// Stand-ins for the device and port kinds: the catalogue makes them through the creator registries, so the
// tests can see which class it asked for and in which order ports arrived.
namespace CatalogueKit {

class CKitPort : public Port::CPort
{
public:
    CKitPort(int type, const std::string& className);
    ~CKitPort() override;

    // Refuses an element that carries the attribute "refuse", to show what a failing port read does.
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    std::string className;
};

class CKitRouterPort : public CKitPort, public Port::CSubInterfaceHolder
{
public:
    explicit CKitRouterPort(int type);

    // A new sub-interface, kept by the router port.
    Port::CPort* addSubInterface();
    int getSubInterfaceCount() const override { return static_cast<int>(m_subInterfaces.size()); }
    Port::CPort* getSubInterfaceAt(int index) const override;

private:
    std::vector<std::unique_ptr<Port::CPort>> m_subInterfaces;
};

class CKitHostPort : public CKitPort, public Port::CHostAddressHolder
{
public:
    explicit CKitHostPort(int type);

    void setIpAddressValue(const CIpAddress& address) override { ipAddress = address; }
    void setSubnetMaskValue(const CIpAddress& mask) override { subnetMask = mask; }

    CIpAddress ipAddress;
    CIpAddress subnetMask;
};

// A device of any type code that deletes its module tree with itself and notes what it knew when its first
// port arrived.
class CKitDevice : public Test::CTestDevice
{
public:
    explicit CKitDevice(int type);
    ~CKitDevice() override;

    void addPort(Port::CPort* port) override;

    Device::CDeviceDescriptor* descriptorAtFirstPort = nullptr;
    bool sawAPort = false;
    bool switchingEngine = false;
    bool treeAtSwitchingEngine = false;
};

// What the kit's ports did when they went, in order: their class name and whether a device still held them.
struct CPortDeath
{
    std::string className;
    bool stillInDevice;
};
std::vector<CPortDeath>& portDeaths();

// Registers the kit's device class for every type code and its port class under the six port class names;
// the tests call it in their set-up (it runs once).
void registerKitClasses();

// A model name no other test uses, so that tests sharing the process-wide registries stay apart.
std::string uniqueName(const std::string& stem);

// A fresh module model with one port template per entry ("CRouterPort" and so on, port type 3).
Port::CModuleDescriptor* makeModel(
    Port::MODULE_TYPE type, const std::string& name, const std::vector<std::string>& portClasses = {});

} // namespace CatalogueKit
