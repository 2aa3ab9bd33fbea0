#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Ip {

// Registers the saved PDU classes of the IP stack ("CIpHeader", "CIcmpMessage") with the PDU table.
void registerPduClasses();
// Registers the host stack's processes with the device kinds' process factory: "Ip::CHostIp",
// "Icmp::CIcmpProcess", "Arp::CArpProcess" and "Arp::CArpLookUp" (which joins the device's registered ARP
// process, and is left to a stand-in on a device without one).
void registerProcessClasses();
// Adds registerPduClasses to the PDU stage and registerProcessClasses to the process-classes stage of the
// engine start-up. The application calls it once before Simulation::startEngine.
void addIpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Ip
