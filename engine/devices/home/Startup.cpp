#include "engine/devices/home/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/devices/home/ZantrixPages.h"

namespace Device {

void addHomeRouterStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "home router pages",
        &Zantrix::CZantrixConfigPage::registerFactory);
    startup.addStartupHook(Simulation::EStartupStage::eDeviceModels, "home router device class",
        [] { registerDeviceClass(eWirelessRouter, [] { return new CWirelessRouter(); }); });
}

} // namespace Device
