/*
 * Lets code that works through the catalogue services interface reach the device registry and the
 * module trees without depending on them directly. Each method forwards to the registry functions
 * or to the root module and keeps no state of its own.
 */
#include "engine/devices/catalogue/FileServices.h"

#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"

#include <QtXml/QDomElement>

namespace Device {

CDevice* CCatalogueFileServices::createDevice(int type, const std::string& model)
{
    // The qualification is needed: an unqualified name would find this member function first and
    // call itself without end.
    return Device::createDevice(type, model);
}

bool CCatalogueFileServices::hasModel(int type, const std::string& model) const
{
    return findDeviceDescriptor(type, model) != nullptr;
}

bool CCatalogueFileServices::hasDeviceClass(int type) const
{
    return isDeviceClassRegistered(type);
}

std::string CCatalogueFileServices::getModel(const CDeviceDescriptor* descriptor) const
{
    return descriptor ? descriptor->getModel() : std::string();
}

QDomElement CCatalogueFileServices::serializeModuleTree(QDomDocument& doc, const Port::CModule& root) const
{
    return root.serialize(doc);
}

bool CCatalogueFileServices::deserializeModuleTree(
    const QDomElement& module, Port::CModule& root, QString* error)
{
    return root.deserialize(module, error);
}

bool CCatalogueFileServices::deserializeModuleTree32(
    const QDomElement& ports, Port::CModule& root, QString* error)
{
    return root.deserialize32(ports, error);
}

void installCatalogueFileServices()
{
    // Static, because the pointer handed over must outlive this call; installing again passes the
    // same object.
    static CCatalogueFileServices services;
    setCatalogueServices(&services);
}

} // namespace Device
