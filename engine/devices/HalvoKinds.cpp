/*
 * Hooks the router and switch classes into the device catalogue through two creators and two
 * callbacks. Each callback casts the device it is given and does its work only when the class
 * fits.
 */
#include "engine/devices/HalvoKinds.h"

#include "engine/devices/FlashStore.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"

namespace Device {

void registerHalvoDeviceKinds()
{
    registerDeviceClass(eRouter, [] { return new CRouter(QString()); });
    registerDeviceClass(eSwitch, [] { return new CSwitch(QString()); });
    setImageFileInstaller([](CDevice& device, int typeCode, const std::string& imageId, const std::string& file) {
        // A device of another class, or one without flash, gives false and no file is added.
        auto* halvo = dynamic_cast<CHalvoDevice*>(&device);
        return halvo && halvo->getFlash() && halvo->getFlash()->addImageFile(file, CImageFile { typeCode, imageId });
    });
    setSwitchingEngineEnabler([](CDevice& device) {
        if (auto* router = dynamic_cast<CRouter*>(&device))
            router->enableSwitching();
    });
}

} // namespace Device
