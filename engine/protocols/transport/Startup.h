#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Transport {

// Registers the saved PDU classes "CTcpHeader" and "CUdpHeader" with the PDU table.
void registerPduClasses();
// Registers "Tcp::CTcpProcess" and "Udp::CUdpProcess" with the device process factory, so that the device
// kinds build the real transport layers in place of stand-ins.
void registerProcessClasses();
// Registers the TCP and UDP segment filters among every network document's event filters.
void registerEventFilters();
// Adds the three to the PDU stage of the engine start-up. The application calls it once before
// Simulation::startEngine.
void addTransportStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Transport
