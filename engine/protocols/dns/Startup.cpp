/*
 * Hooks into engine startup to register factory functions for the DNS client and server processes,
 * each under its own class name; the functions ignore the port argument and return a new process
 * for the given device.
 */
#include "engine/protocols/dns/Startup.h"

#include "engine/core/Engine.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/dns/DnsServer.h"

namespace Dns {

void registerProcessClasses()
{
    Device::registerProcessClass(CDnsClient::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CDnsClient(device); });
    Device::registerProcessClass(CDnsServerProcess::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CDnsServerProcess(device); });
}

void addDnsStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "DNS client", &registerProcessClasses);
}

} // namespace Dns
