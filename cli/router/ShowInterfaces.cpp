/*
 * Builds the text of a router's interface listings. The callbacks for a named interface hand the
 * port found from the typed words to a layout function through printNamedInterface, while
 * routerShowInterfacesCallBack walks the device's ordered ports and picks the layout by port type.
 * The layouts share helpers for status, addresses and counters, and mix live port values with
 * constant text. Switch ports and VLAN interfaces go to the hooks in g_switchTexts, which
 * setSwitchTexts has to fill beforehand; without a hook they get just the status line.
 */
#include "cli/router/ShowInterfaces.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/InterfaceWords.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/framerelay/LmiSignaling.h"
#include "engine/protocols/hdlc/HdlcProcess.h"
#include "engine/protocols/ppp/PppProcess.h"

#include <string>
#include <typeinfo>

namespace CommandSet {
namespace {

// Shared by all listings and reached from outside through setSwitchTexts and switchTexts. A hook
// may be unset, so test it before calling it, as the two uses below do.
CSwitchTexts g_switchTexts;

std::string n(std::uint32_t value)
{
    return std::to_string(value);
}

std::string macText(const CMacAddress& address)
{
    return toLower(address.toString());
}

// Power is checked before the link, so a port that is off reads as administratively down whatever
// its link state.
std::string interfaceLineStatus(const Port::CPort& port)
{
    if (!port.getPower())
        return "administratively down";
    return port.isLinkUp() ? "up" : "down";
}

// The two states are read separately: a port with its link up and its protocol down prints "is up,
// line protocol is down (disabled)".
void printStatus(const Port::CPort& port, CLine& line)
{
    line.println(port.getName() + " is " + interfaceLineStatus(port) + ", line protocol is "
        + (port.isProtocolUp() ? "up (connected)" : "down (disabled)"));
}

void printDescriptionAndAddress(const Port::CRouterPort& port, CLine& line, bool withDescription)
{
    if (withDescription && !port.getDescription().isEmpty())
        line.println("  Description: " + port.getDescription().toStdString());
    if (port.getIpAddress().isValid())
        line.println("  Internet address is " + port.getIpAddress().toString() + "/"
            + std::to_string(port.getSubnetMask().getMaskBits()));
}

// Reliability and load are printed as parts of 255; the MTU is constant text.
std::string mtuLine(const Port::CRouterPort& port)
{
    return "  MTU 1500 bytes, BW " + n(port.getBandwidth()) + " Kbit, DLY " + n(port.getDelay()) + " usec, rely "
        + n(port.getReliability()) + "/255, load " + n(port.getLoad()) + "/255";
}

std::string arpLine(const Port::CRouterPort& port)
{
    // The timeout is divided by 1000 before formatting, so 14400000 is passed on as 14400 and any
    // remainder is dropped.
    return "  ARP type: ARPA, ARP Timeout " + formatDuration(static_cast<std::uint32_t>(port.getArpTimeout() / 1000));
}

// The rate lines and the counters up to the input errors, which every layout with counters shares.
void printRatesAndInput(Port::CRouterPort& port, CLine& line)
{
    line.println("  5 minute input rate " + n(port.getInputBitRate()) + " bits/sec, " + n(port.getInputPacketRate())
        + " packets/sec");
    line.println("  5 minute output rate " + n(port.getOutputBitRate()) + " bits/sec, "
        + n(port.getOutputPacketRate()) + " packets/sec");
    line.println("     " + n(port.getInputPackets()) + " packets input, " + n(port.getInputBytes())
        + " bytes, 0 no buffer");
    line.println("     Received " + n(port.getInputBroadcasts()) + " broadcasts, 0 runts, 0 giants, 0 throttles");
    // The error counters are constant text; the port is not asked for them.
    line.println("     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort");
}

// Kept apart from printRatesAndInput because the Ethernet and loopback layouts put the dribble
// line between the two, while the serial layout calls them back to back.
void printOutput(const Port::CRouterPort& port, CLine& line)
{
    line.println("     " + n(port.getOutputPackets()) + " packets output, " + n(port.getOutputBytes())
        + " bytes, 0 underruns");
    line.print("     0 output errors, 0 collisions, ");
    line.println(n(port.getInterfaceResets()) + " interface resets");
}

void printEthernet(Port::CRouterPort& port, CLine& line)
{
    printStatus(port, line);
    line.println("  Hardware is Lance, address is " + macText(port.getMacAddress()) + " (bia "
        + macText(port.getBurnedInAddress()) + ")");
    printDescriptionAndAddress(port, line, true);
    line.println(mtuLine(port));
    line.println("  Encapsulation ARPA, loopback not set");
    line.println(arpLine(port));
    // The activity times and queue figures are constant text and do not change with traffic.
    line.println("  Last input 00:00:08, output 00:00:05, output hang never");
    line.println("  Last clearing of \"show interface\" counters never");
    line.println("  Queueing strategy: fifo");
    line.println("  Output queue :0/40 (size/max)");
    printRatesAndInput(port, line);
    line.println("     0 input packets with dribble condition detected");
    printOutput(port, line);
    line.println("     0 babbles, 0 late collision, 0 deferred");
    line.println("     0 lost carrier, 0 no carrier");
    line.println("     0 output buffer failures, 0 output buffers swapped out");
}

void printLoopback(Port::CRouterPort& port, CLine& line)
{
    printStatus(port, line);
    line.println("  Hardware is Loopback");
    printDescriptionAndAddress(port, line, true);
    // Bandwidth is the one figure in these two lines read from the port. Delay, reliability and
    // load are fixed here, which is why mtuLine is not used.
    line.println("  MTU 1514 bytes, BW " + n(port.getBandwidth()) + " Kbit, DLY 5000 usec,");
    line.println("     reliability 255/255, txload 1/255, rxload 1/255");
    line.println("  Encapsulation LOOPBACK, loopback not set");
    line.println("  Last input never, output never, output hang never");
    line.println("  Last clearing of \"show interface\" counters never");
    line.println("  Queueing strategy: fifo");
    line.println("  Output queue 0/0, 0 drops; input queue 0/75, 0 drops");
    printRatesAndInput(port, line);
    line.println("     0 input packets with dribble condition detected");
    printOutput(port, line);
    line.println("     0 babbles, 0 late collision, 0 deferred");
    line.println("     0 lost carrier, 0 no carrier");
    line.println("     0 output buffer failures, 0 output buffers swapped out");
}

// A port without a keepalive process reads the same as one with keepalive turned off. The 10
// seconds are constant text, not read from the process.
std::string keepAliveText(const Port::CPort& port)
{
    const Port::CPortKeepAliveProcess* keepAlive = port.getKeepAliveProcess();
    return keepAlive && keepAlive->isKeepAliveEnabled() ? "keepalive set (10 sec)" : "keepalive not set";
}

// The encapsulation lines of a serial port; false when the text ends with them (a Frame Relay sub-interface).
bool printSerialEncapsulation(const Port::CRouterPort& port, CLine& line)
{
    CProcess* process = port.getEncapsulationProcess();
    // Without an encapsulation process this part is skipped, and true lets printSerial carry on
    // with the rest.
    if (!process)
        return true;
    // typeid compares the exact class, so a class derived from one of these would match no branch.
    // Null has to be ruled out first, since typeid on a dereferenced null pointer throws.
    const std::type_info& kind = typeid(*process);
    if (kind == typeid(Hdlc::CHdlcProcess)) {
        line.println("  Encapsulation HDLC, loopback not set, " + keepAliveText(port));
    } else if (kind == typeid(Ppp::CPppProcess)) {
        line.println("  Encapsulation PPP, loopback not set, " + keepAliveText(port));
        // The port's protocol state decides whether LCP is shown as open. IPCP is named among the
        // open protocols only when the port has a valid address.
        if (port.isProtocolUp()) {
            line.println("  LCP Open");
            line.println(port.getIpAddress().isValid() ? "  Open: IPCP, LNQCP" : "  Open: LNQCP");
        } else {
            line.println("  LCP Closed");
            line.println("  Closed: LEXCP, BRIDGECP, IPCP, CCP, LNQCP, LLC2, BACP");
        }
    } else if (kind == typeid(FrameRelay::CFrameRelayProcess)) {
        // Returning false makes printSerial stop here, before the queue, counter and signal lines.
        if (port.getType() == Port::eFRSerial) {
            line.println("  Encapsulation FRAME-RELAY");
            line.println("  Last clearing of \"show interface\" counters never");
            return false;
        }
        // The cast needs no check because typeid has just matched this exact class.
        const auto& frameRelay = static_cast<const FrameRelay::CFrameRelayProcess&>(*process);
        const FrameRelay::CLmiSignaling* lmi = frameRelay.getLmi();
        line.println("  Encapsulation Frame Relay, loopback not set, keepalive set (10 sec)");
        // The signaling object can be null, in which case both counters print as 0.
        line.println("  LMI enq sent  " + n(lmi ? lmi->getEnquiriesSent() : 0) + ", LMI stat recvd "
            + n(lmi ? lmi->getStatusReceived() : 0) + ", LMI upd recvd 0, DTE LMI up");
        line.println("  LMI enq recvd 0, LMI stat sent  0, LMI upd sent  0");
        // The type selects both the name and the DLCI shown: 1 gives HALVO on 1023, while 0 and 2
        // give ANSI and CCITT on 0. Any other value prints no LMI type line.
        switch (frameRelay.getLmiType()) {
        case 0:
            line.println("  LMI DLCI 0  LMI type is ANSI Annex D  frame relay DTE");
            break;
        case 1:
            line.println("  LMI DLCI 1023  LMI type is HALVO  frame relay DTE");
            break;
        case 2:
            line.println("  LMI DLCI 0  LMI type is CCITT  frame relay DTE");
            break;
        default:
            break;
        }
        line.println("  Broadcast queue 0/64, broadcasts sent/dropped 0/0, interface broadcasts 0");
    }
    return true;
}

void printSerial(Port::CRouterPort& port, CLine& line)
{
    printStatus(port, line);
    line.println("  Hardware is HD64570");
    printDescriptionAndAddress(port, line, true);
    line.println(mtuLine(port));
    if (!printSerialEncapsulation(port, line))
        return;
    line.println("  Last input never, output never, output hang never");
    line.println("  Last clearing of \"show interface\" counters never");
    line.println("  Input queue: 0/75/0 (size/max/drops); Total output drops: 0");
    line.println("  Queueing strategy: weighted fair");
    line.println("  Output queue: 0/1000/64/0 (size/max total/threshold/drops)");
    line.println("     Conversations  0/0/256 (active/max active/max total)");
    line.println("     Reserved Conversations 0/0 (allocated/max allocated)");
    printRatesAndInput(port, line);
    printOutput(port, line);
    line.println("     0 output buffer failures, 0 output buffers swapped out");
    line.println("     0 carrier transitions");
    // All five signals follow the link state together.
    line.println(port.isLinkUp() ? "     DCD=up  DSR=up  DTR=up  RTS=up  CTS=up"
                                 : "     DCD=down  DSR=down  DTR=down  RTS=down  CTS=down");
}

// A short layout with no traffic counters; it passes false below, so a description is not printed.
void printSubInterface(Port::CRouterPort& port, CLine& line)
{
    printStatus(port, line);
    line.println("  Hardware is PQUICC_FEC, address is " + macText(port.getMacAddress()) + " (bia "
        + macText(port.getBurnedInAddress()) + ")");
    printDescriptionAndAddress(port, line, false);
    line.println("  MTU 1500 bytes, BW " + n(port.getBandwidth()) + " Kbit, DLY " + n(port.getDelay()) + " usec, ");
    line.println("     reliability 255/255, txload 1/255, rxload 1/255");
    std::string encapsulation = "  Encapsulation ";
    // A missing process, or one that is not 802.1Q, is shown as ARPA. For VLAN 10 the line ends in
    // "Vlan ID 10".
    if (const auto* dot1q = dynamic_cast<const Ethernet::CDot1QEncap*>(port.getEncapsulationProcess()))
        encapsulation += "802.1Q Virtual LAN, Vlan ID " + std::to_string(dot1q->getVlan());
    else
        encapsulation += "ARPA";
    line.println(encapsulation);
    line.println(arpLine(port));
    line.println("  Last clearing of \"show interface\" counters never");
}

void printSwitchPortOf(const Port::CPort& port, const CWords& words, CLine& line)
{
    if (g_switchTexts.switchPortInterface) {
        // The hook works from command words, so the port's name is added to a copy as if it had
        // been typed last.
        CWords more = words;
        more.push_back(port.getName());
        g_switchTexts.switchPortInterface(more, line);
        return;
    }
    printStatus(port, line);
}

// The named router port through its layout, or the refusal.
void printNamedInterface(const CWords& words, CLine& line, void (*layout)(Port::CRouterPort&, CLine&))
{
    // The cast gives null both when no port is found and when the port found is not a router port,
    // so both cases get the same refusal.
    auto* port = dynamic_cast<Port::CRouterPort*>(findPortFromWords(words, line));
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    layout(*port, line);
}

} // namespace

// Replaces the whole set, so a hook left unset in the new one is lost. Call it before any listing
// that should show switch ports or VLAN interfaces in full.
void setSwitchTexts(const CSwitchTexts& texts)
{
    g_switchTexts = texts;
}

// Returns the shared set itself, so a later setSwitchTexts shows through a reference the caller
// has kept.
const CSwitchTexts& switchTexts()
{
    return g_switchTexts;
}

void routerShowInterfacesEthernetCallBack(const CWords& words, CLine& line)
{
    // Switch ports are caught first so that they go to the hook. Anything else, including a failed
    // lookup, falls to printNamedInterface, which looks the words up again.
    if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(findPortFromWords(words, line))) {
        printSwitchPortOf(*switchPort, words, line);
        return;
    }
    printNamedInterface(words, line, &printEthernet);
}

void showInterfacesLoopbackCallBack(const CWords& words, CLine& line)
{
    printNamedInterface(words, line, &printLoopback);
}

void showInterfacesSerialCallBack(const CWords& words, CLine& line)
{
    printNamedInterface(words, line, &printSerial);
}

void printSubInterfaceDetail(const CWords& words, CLine& line)
{
    printNamedInterface(words, line, &printSubInterface);
}

void routerShowInterfacesCallBack(const CWords& words, CLine& line)
{
    auto* device = dynamic_cast<Device::CDevice*>(line.getDevice());
    if (!device)
        return;
    const int count = device->getOrderedPortCount();
    for (int i = 0; i < count; ++i) {
        Port::CPort* port = device->getOrderedPortAt(i);
        // Switch ports and VLAN interfaces are tested before the router port cast, so their hooks
        // take precedence over the layouts below.
        if (dynamic_cast<Port::CSwitchPort*>(port)) {
            printSwitchPortOf(*port, words, line);
            continue;
        }
        if (const auto* vlan = dynamic_cast<Port::CVlanInterface*>(port)) {
            if (g_switchTexts.vlanInterface) {
                // For VLAN 1 the copied words gain "vlan" and "1", so the hook can tell which
                // interface is meant.
                CWords more = words;
                more.push_back("vlan");
                more.push_back(std::to_string(vlan->getVlanNumber()));
                g_switchTexts.vlanInterface(more, line);
            } else {
                printStatus(*port, line);
            }
            continue;
        }
        auto* routerPort = dynamic_cast<Port::CRouterPort*>(port);
        // A null port fails all the casts and is passed over here, as is a port of some other
        // kind.
        if (!routerPort)
            continue;
        const int type = port->getType();
        // A router port whose type matches no branch prints nothing, but still reaches the stop
        // below.
        if (Port::isEthernetType(type))
            printEthernet(*routerPort, line);
        else if (type == Port::eSerial || type == Port::eSmartSerial)
            printSerial(*routerPort, line);
        else if (type == Port::eSubInterface)
            printSubInterface(*routerPort, line);
        else if (type == Port::eLoopback)
            printLoopback(*routerPort, line);
        // With three router ports the stop comes after the first and the second, not after the
        // last. Switch ports and VLAN interfaces have already moved on to the next port and do not
        // reach it.
        if (i + 1 < count)
            line.printStop();
    }
}

} // namespace CommandSet
