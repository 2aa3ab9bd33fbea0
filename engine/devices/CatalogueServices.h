#pragma once

#include <QtCore/QString>

#include <string>

class QDomDocument;
class QDomElement;

namespace Port {
class CModule;
}

namespace Device {

class CDevice;
class CDeviceDescriptor;

// The slot type whose module is a fixed board: reading a device element leaves it in place.
inline constexpr int kNonRemovableSlotType = 9;

// What the device and network elements need of the device and module catalogue. The catalogue installs its
// implementation at engine start-up; without one no device can be created from a file, the "model" attribute
// is empty and module trees are written as an empty MODULE element.
class CCatalogueServices
{
public:
    virtual ~CCatalogueServices() = default;

    // A new device of the type code and model, with an empty name, its descriptor and its module tree; null
    // when the catalogue has no such model.
    virtual CDevice* createDevice(int type, const std::string& model) = 0;
    // Whether a model of that name is registered, and whether a device kind answers the type code: a
    // failed creation says which of the two was missing.
    virtual bool hasModel(int type, const std::string& model) const { return true; }
    virtual bool hasDeviceClass(int type) const { return true; }
    // The model name of the catalogue entry.
    virtual std::string getModel(const CDeviceDescriptor* descriptor) const = 0;
    // The MODULE element of a module tree.
    virtual QDomElement serializeModuleTree(QDomDocument& doc, const Port::CModule& root) const = 0;
    // Reads a MODULE element of the current layout into the existing root. False, with a message, when it
    // cannot.
    virtual bool deserializeModuleTree(const QDomElement& module, Port::CModule& root, QString* error) = 0;
    // The same for the older layout (the list of PORT elements of a 3.x device).
    virtual bool deserializeModuleTree32(const QDomElement& ports, Port::CModule& root, QString* error) = 0;
};

// Installed once at start-up (tests install a fake and remove it); the caller keeps ownership. Null removes
// it.
void setCatalogueServices(CCatalogueServices* services);
CCatalogueServices* catalogueServices();

} // namespace Device
