#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Tftp {

// Registers the TFTP client and server process classes, which the routers, switches and servers build by name.
void registerProcessClasses();
void addTftpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Tftp
