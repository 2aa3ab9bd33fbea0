/*
 * Connects the IP stack to the engine's start-up: one hook registers creators for its saved PDUs,
 * the other factories for its host processes. addIpStartupHooks just hands over the two functions,
 * each with the stage it belongs to, and the tables are filled when those functions run.
 */
#include "engine/protocols/ip/Startup.h"

#include "engine/core/Engine.h"
#include "engine/core/PduTable.h"
#include "engine/devices/Device.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/ip/ArpLookUp.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/HostIp.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/IpHeader.h"

namespace Ip {

namespace {

Traffic::CPdu* createIpHeader()
{
    return new CIpHeader;
}

Traffic::CPdu* createIcmpMessage()
{
    return new Icmp::CIcmpMessage;
}

} // namespace

void registerPduClasses()
{
    // The string is the key a saved PDU is found by, so changing it would stop existing saves from
    // loading.
    Traffic::registerPduCreator(QStringLiteral("CIpHeader"), &createIpHeader);
    Traffic::registerPduCreator(QStringLiteral("CIcmpMessage"), &createIcmpMessage);
}

void registerProcessClasses()
{
    Device::registerProcessClass("Ip::CHostIp",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CHostIp(device); });
    Device::registerProcessClass("Icmp::CIcmpProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new Icmp::CIcmpProcess(device); });
    Device::registerProcessClass("Arp::CArpProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new Arp::CArpProcess(device); });
    Device::registerProcessClass("Arp::CArpLookUp", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
        // The look-up works on the device's ARP process, so that one has to be there first.
        // Without a device or an ARP process the factory returns null.
        Arp::CArpProcess* arp = device ? device->getProcess<Arp::CArpProcess>() : nullptr;
        return arp ? new Arp::CArpLookUp(device, arp) : nullptr;
    });
}

void addIpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "IP stack PDUs", &registerPduClasses);
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "IP stack processes", &registerProcessClasses);
}

} // namespace Ip
