#include "engine/devices/catalogue/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/DeviceKinds.h"
#include "engine/devices/HalvoKinds.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/FileServices.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/PortClasses.h"

namespace Device {

void addCatalogueStartupHooks(Simulation::CEngineStartup& startup)
{
    // The module models make their ports through the port classes.
    startup.addStartupHook(Simulation::EStartupStage::eModules, "port classes", &Port::registerPortClasses);
    startup.addStartupHook(
        Simulation::EStartupStage::eModules, "module catalogue", &Port::registerBuiltInModules);
    startup.addStartupHook(Simulation::EStartupStage::eDeviceModels, "device classes", &registerDeviceKinds);
    startup.addStartupHook(Simulation::EStartupStage::eDeviceModels, "device models", [] {
        registerHalvoDeviceKinds();
        registerBuiltInDeviceModels();
        installCatalogueFileServices();
    });
}

} // namespace Device
