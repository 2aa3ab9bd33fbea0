#include "engine/protocols/ip/Startup.h"

#include "engine/core/Engine.h"
#include "engine/core/PduTable.h"
#include "engine/protocols/ip/IcmpMessage.h"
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
    Traffic::registerPduCreator(QStringLiteral("CIpHeader"), &createIpHeader);
    Traffic::registerPduCreator(QStringLiteral("CIcmpMessage"), &createIcmpMessage);
}

void addIpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "IP stack PDUs", &registerPduClasses);
}

} // namespace Ip
