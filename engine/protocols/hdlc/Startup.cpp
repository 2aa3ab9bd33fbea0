/*
 * Puts the serial port stacks at the head of the router stack chain and lets the IP packet filters
 * look beneath three kinds of serial header. One start-up hook does both, in the process-classes
 * stage.
 */
#include "engine/protocols/hdlc/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/RouterStacks.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/hdlc/SerialStacks.h"
#include "engine/protocols/ip/PacketFilters.h"
#include "engine/protocols/ppp/PppFrames.h"

namespace Hdlc {

namespace {

// Writes payload only when the signal has the header type asked for, so a caller must test the
// result before using it.
template <class H> bool peelHeader(const Traffic::CSignal* signal, const Traffic::CSignal*& payload)
{
    const auto* header = dynamic_cast<const H*>(signal);
    if (!header)
        return false;
    payload = header->getPayload();
    return true;
}

} // namespace

// Registered here, where all three serial families are in reach.
void registerSerialHeaderPeelers()
{
    Ip::registerLinkHeaderPeeler(Ip::eHdlcHeader, &peelHeader<CHdlcFrame>);
    Ip::registerLinkHeaderPeeler(Ip::ePppHeader, &peelHeader<Ppp::CPppFrame>);
    Ip::registerLinkHeaderPeeler(Ip::eFrameRelayHeader, &peelHeader<FrameRelay::CFrameRelayHeader>);
}

void registerProcessClasses()
{
    CSerialPortStacks& stacks = serialPortStacks();
    Device::CRouterPortStacks* installed = Device::routerPortStacks();
    // On a second run the installed stacks are already these; linking them to themselves would
    // make a ring and lose the earlier stacks.
    if (installed != &stacks)
        stacks.setNext(installed);
    Device::setRouterPortStacks(&stacks);
    registerSerialHeaderPeelers();
}

void addHdlcStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "HDLC and serial stacks", &registerProcessClasses);
}

} // namespace Hdlc
