/*
 * Makes the TCP and UDP headers, processes and event filters known to the engine by handing
 * factories to its registries. addTransportStartupHooks puts the three register functions on the
 * start-up object, and the registries are filled when those hooks run.
 */
#include "engine/protocols/transport/Startup.h"

#include "engine/catalogue/Names.h"
#include "engine/core/Engine.h"
#include "engine/core/EventFilter.h"
#include "engine/core/PduTable.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpProcess.h"
#include "engine/protocols/transport/TransportFilters.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "engine/protocols/transport/UdpProcess.h"

namespace Transport {

namespace {

Traffic::CPdu* createTcpHeader()
{
    return new Tcp::CTcpHeader;
}

Traffic::CPdu* createUdpHeader()
{
    return new Udp::CUdpHeader;
}

} // namespace

void registerPduClasses()
{
    // These are the class names used in saved documents, so they have to stay as they are for
    // stored PDUs to find their creator.
    Traffic::registerPduCreator(QStringLiteral("CTcpHeader"), &createTcpHeader);
    Traffic::registerPduCreator(QStringLiteral("CUdpHeader"), &createUdpHeader);
}

void registerProcessClasses()
{
    // The port the factory passes in is ignored: both transport processes are built from the
    // device alone.
    Device::registerProcessClass(
        "Tcp::CTcpProcess", [](Device::CDevice* device, Port::CPort*) { return new Tcp::CTcpProcess(device); });
    Device::registerProcessClass(
        "Udp::CUdpProcess", [](Device::CDevice* device, Port::CPort*) { return new Udp::CUdpProcess(device); });
}

void registerEventFilters()
{
    // The lambda builds a new filter on each call, so no two callers share one.
    Traffic::registerStandardFilter(Names::kFilterTcp, [] { return std::make_unique<Tcp::CTcpFilter>(); });
    Traffic::registerStandardFilter(Names::kFilterUdp, [] { return std::make_unique<Udp::CUdpSegmentFilter>(); });
}

void addTransportStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "TCP and UDP event filters", &registerEventFilters);
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "transport PDUs", &registerPduClasses);
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "transport processes", &registerProcessClasses);
}

} // namespace Transport
