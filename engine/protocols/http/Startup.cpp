#include "engine/protocols/http/Startup.h"

#include "engine/core/Engine.h"
#include "engine/protocols/http/HttpClient.h"
#include "engine/protocols/http/HttpServer.h"

namespace Http {

void registerProcessClasses()
{
    Device::registerProcessClass(CHttpClient::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CHttpClient(device); });
    Device::registerProcessClass(CHttpServer::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CHttpServer(device); });
}

void addHttpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "web client and server", &registerProcessClasses);
}

} // namespace Http
