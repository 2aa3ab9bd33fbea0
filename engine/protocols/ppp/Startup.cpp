/*
 * Makes the PPP and phone signalling processes creatable by class name, through a startup hook
 * that registers them in the process-classes stage.
 */
#include "engine/protocols/ppp/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppProcess.h"

namespace Ppp {

void registerProcessClasses()
{
    // The factory passes the device first and the constructors take the port first, so the lambdas
    // swap them.
    Device::registerProcessClass("Ppp::CPppProcess",
        [](Device::CDevice* device, Port::CPort* port) -> CProcess* { return new CPppProcess(port, device); });
    Device::registerProcessClass("Ppp::CPhoneSignaling",
        [](Device::CDevice* device, Port::CPort* port) -> CProcess* { return new CPhoneSignaling(port, device); });
}

void addPppStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "PPP processes", &registerProcessClasses);
}

} // namespace Ppp
