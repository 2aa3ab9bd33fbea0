/*
 * Adds the serial line commands to an interface mode and carries them out: clock rate, keepalive
 * and the choice of HDLC, PPP or Frame Relay. Encapsulation changes go through the router, which
 * is given the port and a numeric kind, while clock rate and keepalive act on the port or its
 * keepalive process. The command tree doubles as data: the clock rate handler looks up the typed
 * rate among the nodes that addSerialLineCommands created.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/router/InterfaceModes.h"
#include "engine/core/Conversions.h"
#include "engine/core/Exception.h"
#include "engine/devices/Router.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"

namespace CommandSet {
namespace {

// Kept as text because the entries become node names and are later compared with the typed word. A
// rate added here is both shown in the help and accepted, provided it lies inside the range node's
// limits.
constexpr const char* kListedClockRates[] = { "1200", "2400", "4800", "9600", "19200", "38400", "56000", "64000",
    "72000", "125000", "128000", "148000", "250000", "500000", "800000", "1000000", "1300000", "2000000",
    "4000000" };

const char kSerialEncapsulationHelp[] = "Set encapsulation type for an interface";

bool serialIsNegated(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

// The kinds passed in this code are 0 for HDLC, 1 for PPP and 2 for Frame Relay. Nothing changes
// unless the device is a router and a router port is found.
void setEncapsulation(CLine& line, int kind)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (router && port)
        router->setSerialEncapsulation(port, kind);
}

} // namespace

void addSerialLineCommands(CCommand* mode, CCommand* no)
{
    const char clockHelp[] = "Configure serial interface clock";
    const char rateHelp[] = "Configure serial interface clock speed";
    CCommand* rate = mode->addCommand("clock", clockHelp)->addCommand("rate", rateHelp);
    // The usual rates are shown in their numeric order; only the range matches what is typed.
    rate->setSortChildren(false);
    rate->setHelpHeader("Speed (bits per second");
    for (const char* listed : kListedClockRates)
        rate->addCommand(listed, "")->setHelpOnly(true);
    rate->addCommand("<300-4000000>", "Choose clockrate from list above")->setEnterHandler(&clockRateCallBack);
    no->addCommand("clock", clockHelp)->addCommand("rate", rateHelp)->setEnterHandler(&noClockRateCallBack);

    CCommand* encapsulation = mode->addCommand("encapsulation", kSerialEncapsulationHelp);
    encapsulation->addCommand("hdlc", "Serial HDLC synchronous")->setEnterHandler(&encapsulationHdlcCallBack);
    encapsulation->addCommand("ppp", "Point-to-Point protocol")->setEnterHandler(&encapsulationPppCallBack);
    CCommand* frameRelay = encapsulation->addCommand("frame-relay", "Frame Relay networks");
    frameRelay->setEnterHandler(&encapsulationFrameRelayCallBack);
    frameRelay->addCommand("ietf", "Use RFC1490/RFC2427 encapsulation")
        ->setEnterHandler(&encapsulationFrameRelayIetfCallBack);
    // The no form takes no protocol name and leads to the HDLC handler, so HDLC is what the port
    // returns to.
    no->addCommand("encapsulation", kSerialEncapsulationHelp)->setEnterHandler(&encapsulationHdlcCallBack);

    mode->addCommand("keepalive", "Enable keepalive")->setEnterHandler(&keepaliveCallBack);
    no->addCommand("keepalive", "Enable keepalive")->setEnterHandler(&keepaliveCallBack);
}

// The range node covers 65000 as well as 64000, so the typed text is compared with the node names
// under "clock rate": 64000 is found and set, 65000 ends at the message. This lookup ties the
// handler to the words "clock" and "rate" in the tree; renaming either node would make it refuse
// every rate.
void clockRateCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port || words.empty())
        return;
    const std::string typed = words.back();
    // The tree is the table of rates: the listed children of "clock rate" in the current mode.
    const CCommand* clock = line.getCurrentMode() ? line.getCurrentMode()->findChild("clock") : nullptr;
    const CCommand* rate = clock ? clock->findChild("rate") : nullptr;
    if (rate) {
        for (const CCommand* child : rate->getChildren()) {
            if (child->getName() != typed)
                continue;
            try {
                port->setClockRate(fromString<unsigned int>(typed, true));
            } catch (const Util::CInvalidConversion&) {
                break;
            }
            return;
        }
    }
    line.println("Unknown clock rate");
}

void noClockRateCallBack(const CWords&, CLine& line)
{
    if (Port::CPort* port = interfacePortOrLeave(line))
        port->setClockRate(0);
}

void keepaliveCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    // Without a keepalive process on the port the command has no effect.
    if (Port::CPortKeepAliveProcess* keepalive = port->getKeepAliveProcess())
        keepalive->setKeepAliveEnabled(!serialIsNegated(words));
}

void encapsulationHdlcCallBack(const CWords&, CLine& line)
{
    setEncapsulation(line, 0);
}

void encapsulationPppCallBack(const CWords&, CLine& line)
{
    setEncapsulation(line, 1);
}

// Appends "halvo" to a copy of the words, so that the IETF handler can serve both forms and tell
// them apart by the last word.
void encapsulationFrameRelayCallBack(const CWords& words, CLine& line)
{
    CWords halvo = words;
    halvo.push_back("halvo");
    encapsulationFrameRelayIetfCallBack(halvo, line);
}

void encapsulationFrameRelayIetfCallBack(const CWords& words, CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!router || !port)
        return;
    // The switch has to come first: the process fetched next is the port's current encapsulation
    // process, and under another encapsulation the cast would give null.
    router->setSerialEncapsulation(port, 2);
    // The value is 0 when the last word is the appended "halvo" and 1 when it is the typed "ietf".
    if (auto* frameRelay = dynamic_cast<FrameRelay::CFrameRelayProcess*>(port->getEncapsulationProcess()))
        frameRelay->setEncapsulation(!words.empty() && words.back() == "halvo" ? 0 : 1);
}

} // namespace CommandSet
