#pragma once

#include "engine/devices/CatalogueServices.h"

namespace Device {

// What the device and network elements of the network file use of the catalogue: devices made from their
// models, the model names they save, and the MODULE element of each device's module tree.
class CCatalogueFileServices : public CCatalogueServices
{
public:
    CDevice* createDevice(int type, const std::string& model) override;
    bool hasModel(int type, const std::string& model) const override;
    bool hasDeviceClass(int type) const override;
    std::string getModel(const CDeviceDescriptor* descriptor) const override;
    QDomElement serializeModuleTree(QDomDocument& doc, const Port::CModule& root) const override;
    bool deserializeModuleTree(const QDomElement& module, Port::CModule& root, QString* error) override;
    bool deserializeModuleTree32(const QDomElement& ports, Port::CModule& root, QString* error) override;
};

// Makes the catalogue the file readers' and writers' catalogue (one instance, kept until the process ends).
void installCatalogueFileServices();

} // namespace Device
