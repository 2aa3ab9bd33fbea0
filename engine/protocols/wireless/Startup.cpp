/*
 * Makes the wireless header and process classes creatable by name. One function fills the header
 * registry and another the process registry, each with small creator functions.
 * addWirelessStartupHooks only hands these two over, so the names become known when the engine
 * runs the matching start-up stages.
 */
#include "engine/protocols/wireless/Startup.h"

#include "engine/core/Engine.h"
#include "engine/core/PduTable.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/wireless/AccessPointSwitcher.h"
#include "engine/protocols/wireless/CsmaCaProcess.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/wireless/WirelessEncap.h"
#include "engine/protocols/wireless/WirelessHeader.h"

namespace Wireless {

namespace {

Traffic::CPdu* createWirelessHeader()
{
    return new CWirelessHeader;
}

} // namespace

void registerPduClasses()
{
    // The name is the key under which the reader looks up the creator, so changing it would keep
    // chains saved under the old name from finding it.
    Traffic::registerPduCreator(QStringLiteral("CWirelessHeader"), &createWirelessHeader);
}

void registerProcessClasses()
{
    // The creators here ignore the port they are given and pass on the device alone; a process
    // learns its port later, as CCsmaCaProcess does in init.
    Device::registerProcessClass("Wireless::CWirelessEncap",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CWirelessEncap(device); });
    Device::registerProcessClass("Wireless::CCsmaCaProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CCsmaCaProcess(device); });
    Device::registerProcessClass("Wireless::CAccessPointSwitcher",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CAccessPointSwitcher(device); });
    Device::registerProcessClass("Wireless::CWirelessServerProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CWirelessServerProcess(device); });
    Device::registerProcessClass("Wireless::CWirelessClientProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CWirelessClientProcess(device); });
}

void addWirelessStartupHooks(Simulation::CEngineStartup& startup)
{
    // The functions are passed as pointers and not called here.
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "Wireless PDUs", &registerPduClasses);
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "Wireless processes", &registerProcessClasses);
}

} // namespace Wireless
