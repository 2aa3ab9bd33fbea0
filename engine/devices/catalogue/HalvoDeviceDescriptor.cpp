/*
 * Makes devices that run the simulated operating system and puts the image file into their flash.
 * Two hooks, registered at engine start-up, do the work that belongs to other parts of the engine:
 * one places the image, the other switches on the switching engine of a router. A device is made
 * completely or not at all: until the last step has succeeded a unique_ptr holds it, so each early
 * return deletes it and answers null.
 */
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/Diagnostics.h"

#include <memory>

namespace Device {
namespace {

// A static inside a function is constructed at its first use, so a hook can be registered during
// static initialization in whatever order the source files are initialized.
ImageFileInstaller& imageFileInstaller()
{
    static ImageFileInstaller installer;
    return installer;
}

SwitchingEngineEnabler& switchingEngineEnabler()
{
    static SwitchingEngineEnabler enabler;
    return enabler;
}

} // namespace

// Replaces the previous installer; an empty function takes it away again.
void setImageFileInstaller(ImageFileInstaller installer)
{
    imageFileInstaller() = std::move(installer);
}

void setSwitchingEngineEnabler(SwitchingEngineEnabler enabler)
{
    switchingEngineEnabler() = std::move(enabler);
}

CHalvoDeviceDescriptor::CHalvoDeviceDescriptor(int typeCode, const std::string& model)
    : CDeviceDescriptor(typeCode, model)
{
}

CDevice* CHalvoDeviceDescriptor::createDevice()
{
    std::unique_ptr<CDevice> device(CDeviceDescriptor::createDevice());
    // A null device from the base skips the installation and is returned as null.
    if (device && !installImageFile(*device))
        return nullptr;
    return device.release();
}

CDeviceDescriptor* CHalvoDeviceDescriptor::clone() const
{
    return new CHalvoDeviceDescriptor(*this);
}

bool CHalvoDeviceDescriptor::installImageFile(CDevice& device) const
{
    // A model without an image needs no installer, so this test comes before the one for a missing
    // hook.
    if (m_imageFile.empty())
        return true;
    const ImageFileInstaller& installer = imageFileInstaller();
    if (!installer) {
        Port::writeDiagnosticLine("No file system places the image \"" + m_imageFile + "\" of the model \""
            + getModel() + "\"; no device is made.");
        return false;
    }
    if (!installer(device, getTypeCode(), m_imageId, m_imageFile)) {
        Port::writeDiagnosticLine("The image \"" + m_imageFile + "\" could not be placed in flash: of a new \""
            + getModel() + "\"; no device is made.");
        return false;
    }
    return true;
}

CRouterDescriptor::CRouterDescriptor(int typeCode, const std::string& model)
    : CHalvoDeviceDescriptor(typeCode, model)
{
}

// Takes the steps one by one instead of calling the inherited createDevice, because the switching
// engine has to go in between making the device and fitting its modules.
CDevice* CRouterDescriptor::createDevice()
{
    if (!getChassisModel())
        return nullptr;
    if (getTypeCode() != eRouter && getTypeCode() != eWirelessRouter) {
        Port::writeDiagnosticLine("The router model \"" + getModel() + "\" has the type code "
            + std::to_string(getTypeCode()) + ", which is no router; no device is made.");
        return nullptr;
    }
    std::unique_ptr<CDevice> device(createDeviceOfType(getTypeCode()));
    if (!device)
        return nullptr;
    // A missing hook matters only to models with the flag set; other routers are made without it.
    if (m_switchingEngine) {
        const SwitchingEngineEnabler& enabler = switchingEngineEnabler();
        if (!enabler) {
            Port::writeDiagnosticLine("No router kind provides the switching engine of \"" + getModel()
                + "\"; no device is made.");
            return nullptr;
        }
        enabler(*device);
    }
    fitModuleTree(*device);
    if (!installImageFile(*device))
        return nullptr;
    return device.release();
}

CDeviceDescriptor* CRouterDescriptor::clone() const
{
    return new CRouterDescriptor(*this);
}

} // namespace Device
