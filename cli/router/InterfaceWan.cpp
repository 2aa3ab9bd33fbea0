/*
 * Adds the PPP and Frame Relay commands to an interface mode and carries them out on the port's
 * encapsulation process. Both groups depend on the encapsulation chosen earlier: a handler first
 * asks pppOrRefuse or frameRelayOrRefuse for the process, and these print a refusal when the port
 * runs something else. The Frame Relay handlers then parse their words and pass PVCs, maps or the
 * LMI type to the process. For PVC and map additions a null result means success, while a returned
 * port names the holder that stands in the way.
 */
#include "cli/engine/Line.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/router/InterfaceModes.h"
#include "engine/core/Conversions.h"
#include "engine/core/Exception.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/ppp/Authentication.h"
#include "engine/protocols/ppp/PppProcess.h"

#include <memory>

namespace CommandSet {
namespace {

bool wanIsNegated(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

// Null has two causes: no router port, where nothing is printed here, or another encapsulation,
// where the message is printed. Callers just return on null and need no message of their own.
Ppp::CPppProcess* pppOrRefuse(CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return nullptr;
    auto* ppp = dynamic_cast<Ppp::CPppProcess*>(port->getEncapsulationProcess());
    if (!ppp)
        line.println("Must set encapsulation to PPP before using PPP subcommands");
    return ppp;
}

// The codes follow the order in which the methods are typed: 0 for none, 1 for CHAP, 2 for PAP, 3
// for PAP then CHAP, and 4 for CHAP then PAP.
void setPppAuthentication(CLine& line, int code)
{
    if (Ppp::CPppProcess* ppp = pppOrRefuse(line))
        ppp->setAuthentication(code);
}

// Hands back the port through the reference as well, because PVC and map calls need to know which
// interface they act for. The port is set even when the encapsulation is refused, so callers must
// go by the returned process.
FrameRelay::CFrameRelayProcess* frameRelayOrRefuse(CLine& line, Port::CRouterPort*& port)
{
    port = routerPortOrLeave(line);
    if (!port)
        return nullptr;
    auto* frameRelay = dynamic_cast<FrameRelay::CFrameRelayProcess*>(port->getEncapsulationProcess());
    if (!frameRelay)
        line.println("Must set encapsulation to FrameRelay before using FrameRelay subcommands");
    return frameRelay;
}

// Accepts DLCIs from 16 to 1007, the same range as the tree nodes. The number is read at full
// width and tested before it is narrowed: 65552 cast straight to 16 bits would become 16 and pass.
// On failure dlci is left untouched.
bool readDlci(const std::string& text, std::uint16_t& dlci)
{
    try {
        const auto value = fromString<unsigned int>(text, true);
        if (value < 16 || value > 1007)
            return false;
        dlci = static_cast<std::uint16_t>(value);
    } catch (const Util::CInvalidConversion&) {
        return false;
    }
    return true;
}

} // namespace

// The order of the words matters for authentication, so "chap pap" and "pap chap" are separate
// paths with separate handlers, and each method is also complete by itself.
void addPppCommands(CCommand* mode, CCommand* no)
{
    const char pppHelp[] = "Point-to-Point Protocol";
    const char authenticationHelp[] = "Set PPP link authentication method";
    const char chapHelp[] = "Challenge Handshake Authentication Protocol <CHAP>";
    const char papHelp[] = "Password Authentication Protocol <PAP>";
    CCommand* ppp = mode->addCommand("ppp", pppHelp);
    CCommand* authentication = ppp->addCommand("authentication", authenticationHelp);
    CCommand* chap = authentication->addCommand("chap", chapHelp);
    chap->setEnterHandler(&pppAuthenticationChapCallBack);
    chap->addCommand("pap", papHelp)->setEnterHandler(&pppAuthenticationChapPapCallBack);
    CCommand* pap = authentication->addCommand("pap", papHelp);
    pap->setEnterHandler(&pppAuthenticationPapCallBack);
    pap->addCommand("chap", chapHelp)->setEnterHandler(&pppAuthenticationPapChapCallBack);
    CCommand* password = ppp->addCommand("pap", "Set PAP authentication parameters")
                             ->addCommand("sent-username", "Set outbound PAP username")
                             ->addCommand("WORD", "Outbound PAP username")
                             ->addCommand("password", "Set outbound PAP password");
    CCommand* text = password->addCommand("LINE", "Outbound PAP password");
    text->setEnterHandler(&pppPapSentUsernamePasswordCallBack);
    // The optional "0" leads to the same password node as the direct path, so both spellings end
    // in one handler.
    password->addCommand("0", "Encryption type (0=not yet encrypted)")->addChild(text);

    CCommand* noPpp = no->addCommand("ppp", pppHelp);
    noPpp->addCommand("authentication", authenticationHelp)->setEnterHandler(&noPppAuthenticationCallBack);
    noPpp->addCommand("pap", papHelp)
        ->addCommand("sent-username", "Outbound PAP username")
        ->setEnterHandler(&pppPapSentUsernamePasswordCallBack);
}

void pppAuthenticationChapCallBack(const CWords&, CLine& line)
{
    setPppAuthentication(line, 1);
}

void pppAuthenticationPapCallBack(const CWords&, CLine& line)
{
    setPppAuthentication(line, 2);
}

void pppAuthenticationPapChapCallBack(const CWords&, CLine& line)
{
    setPppAuthentication(line, 3);
}

void pppAuthenticationChapPapCallBack(const CWords&, CLine& line)
{
    setPppAuthentication(line, 4);
}

void noPppAuthenticationCallBack(const CWords&, CLine& line)
{
    setPppAuthentication(line, 0);
}

// In "ppp pap sent-username R1 password 0 abc" the name is word 3, counting from 0, and the
// password is the last word, so the optional "0" needs no handling of its own.
void pppPapSentUsernamePasswordCallBack(const CWords& words, CLine& line)
{
    Ppp::CPppProcess* ppp = pppOrRefuse(line);
    Ppp::CPAPProcess* pap = ppp ? ppp->getPap() : nullptr;
    if (!pap)
        return;
    // This comes before the length test because "no ppp pap sent-username" has just four words.
    // The name and password are cleared together.
    if (wanIsNegated(words)) {
        pap->setSentUsername(std::string());
        pap->setSentPassword(std::string());
        return;
    }
    // ppp pap sent-username <name> password [0] <password>
    if (words.size() < 5)
        return;
    const std::string& name = words[3];
    const std::string& password = words.back();
    pap->setSentUsername(name);
    pap->setSentPassword(password);
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    // The credentials are already stored at this point; a match with a local user's name and
    // password adds the warning but does not undo them.
    if (router && router->hasUser(name) && router->getUserPassword(name) == password) {
        line.println("PPP: Warning:  You have chosen a username/password combination that");
        line.println("               is valid for CHAP.  This is a potential security hole.");
    }
}

// Builds the trees for DLCIs and maps, then adds the LMI type for modes that want it. The no form
// of a map ends at the address, without a DLCI or options.
void addFrameRelayCommands(CCommand* mode, CCommand* no, bool withLmiType)
{
    const char frameRelayHelp[] = "Set frame relay parameters";
    const char dlciHelp[] = "Define a DLCI on an interface/subinterface";
    const char dlciNumberHelp[] = "Define a switched or locally terminated DLCI";
    const char lmiHelp[] = "Use HALVO-ANSI-CCITT type LMI";
    const char mapHelp[] = "Map a protocol address to a DLCI address";
    const char broadcastHelp[] = "Broadcasts should be forwarded to this address";
    const char halvoHelp[] = "Use HALVO Encapsulation";
    const char ietfHelp[] = "Use RFC1490/RFC2427 Encapsulation";

    CCommand* frameRelay = mode->addCommand("frame-relay", frameRelayHelp);
    frameRelay->addCommand("interface-dlci", dlciHelp)
        ->addCommand("<16-1007>", dlciNumberHelp)
        ->setEnterHandler(&frameRelayInterfaceDlciCallBack);
    CCommand* dlci = frameRelay->addCommand("map", mapHelp)
                         ->addCommand("ip", "IP")
                         ->addCommand("A.B.C.D", "Protocol specific address")
                         ->addCommand("<16-1007>", "DLCI");
    dlci->setEnterHandler(&frameRelayMapIpCallBack);
    // The broadcast flag and the encapsulation may be typed in either order, and each may be left
    // out. That is why every option node is given the handler and leads on to the other kind of
    // option, but not to a second encapsulation.
    CCommand* broadcast = dlci->addCommand("broadcast", broadcastHelp);
    CCommand* halvo = dlci->addCommand("halvo", halvoHelp);
    CCommand* ietf = dlci->addCommand("ietf", ietfHelp);
    broadcast->addCommand("halvo", halvoHelp)->setEnterHandler(&frameRelayMapIpCallBack);
    broadcast->addCommand("ietf", ietfHelp)->setEnterHandler(&frameRelayMapIpCallBack);
    halvo->addCommand("broadcast", broadcastHelp)->setEnterHandler(&frameRelayMapIpCallBack);
    ietf->addCommand("broadcast", broadcastHelp)->setEnterHandler(&frameRelayMapIpCallBack);
    for (CCommand* option : { broadcast, halvo, ietf })
        option->setEnterHandler(&frameRelayMapIpCallBack);

    CCommand* noFrameRelay = no->addCommand("frame-relay", frameRelayHelp);
    noFrameRelay->addCommand("interface-dlci", dlciHelp)
        ->addCommand("<16-1007>", dlciNumberHelp)
        ->setEnterHandler(&noFrameRelayInterfaceDlciCallBack);
    noFrameRelay->addCommand("map", mapHelp)
        ->addCommand("ip", "IP")
        ->addCommand("A.B.C.D", "Protocol specific address")
        ->setEnterHandler(&noFrameRelayMapIpCallBack);
    // Without the LMI type the function is finished here, so nodes meant for both kinds of mode
    // have to be added above this line.
    if (!withLmiType)
        return;
    CCommand* lmi = frameRelay->addCommand("lmi-type", lmiHelp);
    CCommand* noLmi = noFrameRelay->addCommand("lmi-type", lmiHelp);
    for (const char* type : { "ansi", "halvo", "q933a" }) {
        lmi->addCommand(type, "")->setEnterHandler(&frameRelayLmiTypeCallBack);
        noLmi->addCommand(type, "")->setEnterHandler(&noFrameRelayLmiTypeCallBack);
    }
}

// The words are parsed only after the process is found, so a port with another encapsulation gets
// that refusal first. A DLCI that does not read as 16 to 1007 ends the command without a message.
void frameRelayInterfaceDlciCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = nullptr;
    FrameRelay::CFrameRelayProcess* frameRelay = frameRelayOrRefuse(line, port);
    std::uint16_t dlci = 0;
    if (!frameRelay || !readDlci(words.back(), dlci))
        return;
    // A returned port means that the PVC was not added, and the message names that port as its
    // holder.
    if (Port::CPort* holder = frameRelay->addPvc(port, dlci))
        line.println("%PVC already assigned to interface " + holder->getName());
}

void noFrameRelayInterfaceDlciCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = nullptr;
    FrameRelay::CFrameRelayProcess* frameRelay = frameRelayOrRefuse(line, port);
    std::uint16_t dlci = 0;
    if (!frameRelay || !readDlci(words.back(), dlci))
        return;
    // The result has three cases: null means the PVC is gone, this port means a map statement
    // still refers to it, and another port means the DLCI does not belong to this interface. The
    // last message names the current interface and not the returned one.
    Port::CPort* holder = frameRelay->removePvc(port, dlci);
    if (!holder)
        return;
    if (holder == port)
        line.println("%Cannot remove PVC as being referenced by map statement");
    else
        line.println("%error on NO FR INTERFACE-DLCI cmd - no DLCI " + std::to_string(dlci) + " on interface "
            + port->getName());
}

void frameRelayLmiTypeCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = nullptr;
    FrameRelay::CFrameRelayProcess* frameRelay = frameRelayOrRefuse(line, port);
    if (!frameRelay)
        return;
    const std::string& type = words.back();
    // The codes are 0 for ansi, 1 for halvo and 2 for the remaining choice in the tree, q933a. A
    // type added to the tree would also become 2 unless it gets a case here.
    frameRelay->setLmiType(type == "halvo" ? 1 : type == "ansi" ? 0 : 2);
}

// Sets the type back to halvo, code 1, whichever type was typed after "no".
void noFrameRelayLmiTypeCallBack(const CWords&, CLine& line)
{
    Port::CRouterPort* port = nullptr;
    if (FrameRelay::CFrameRelayProcess* frameRelay = frameRelayOrRefuse(line, port))
        frameRelay->setLmiType(1);
}

// Strips the options off the end of the line until the DLCI is last, then reads the DLCI and the
// address before it. The entry is built in full before it is offered to the process, which either
// takes it or names the port in the way.
void frameRelayMapIpCallBack(const CWords& typed, CLine& line)
{
    Port::CRouterPort* port = nullptr;
    FrameRelay::CFrameRelayProcess* frameRelay = frameRelayOrRefuse(line, port);
    if (!frameRelay)
        return;
    // A main interface is no CFRSubInterface, so the cast gives null and the command goes on.
    // Point-to-point sub-interfaces stop here, before any word is parsed.
    if (const auto* sub = dynamic_cast<const Port::CFRSubInterface*>(port);
        sub && sub->getSubInterfaceType() == Port::CFRSubInterface::ePointToPoint) {
        line.println(" Only frame-relay interface-dlci command should be used on point-to-point interfaces not "
                     "frame-relay map");
        return;
    }
    CWords words = typed;
    // Broadcast is looked for both before and after the encapsulation word. "ietf broadcast" loses
    // broadcast here and ietf next; "broadcast ietf" loses ietf first and broadcast in the last
    // step. Either way the DLCI is then the last word.
    bool broadcast = !words.empty() && words.back() == "broadcast";
    if (broadcast)
        words.pop_back();
    // Without a typed encapsulation the entry is marked to follow the interface's setting, which
    // differs from naming halvo or ietf outright.
    int encapsulation = FrameRelay::CDlciMapEntry::eInterfaceDefault;
    if (!words.empty() && (words.back() == "halvo" || words.back() == "ietf")) {
        encapsulation = words.back() == "halvo" ? FrameRelay::CDlciMapEntry::eHalvo : FrameRelay::CDlciMapEntry::eIetf;
        words.pop_back();
    }
    if (!broadcast && !words.empty() && words.back() == "broadcast") {
        broadcast = true;
        words.pop_back();
    }
    std::uint16_t dlci = 0;
    // Two words are the least that can hold an address and a DLCI, so the pop and back() that
    // follow have something to work on.
    if (words.size() < 2 || !readDlci(words.back(), dlci))
        return;
    words.pop_back();
    const CIpAddress address(words.back());
    auto entry = std::make_unique<FrameRelay::CDlciMapEntry>(address, dlci, broadcast, encapsulation, port, false);
    Port::CPort* holder = frameRelay->addMapEntry(entry.get());
    // Null means the process has taken the entry, so it must be released here or it would be
    // deleted twice. In the other cases the unique_ptr frees it on return.
    if (!holder) {
        entry.release();
        return;
    }
    // This port as the holder means its address is already mapped; another port means the PVC
    // belongs to that interface.
    if (holder == port)
        line.println("%Address already in map");
    else
        line.println("%PVC already assigned to interface " + holder->getName());
}

// A map is identified by its address and port, so no DLCI is needed. The table is searched first
// so that an unknown address, or a process without a table, gives a message; the removal itself
// goes through the process.
void noFrameRelayMapIpCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = nullptr;
    FrameRelay::CFrameRelayProcess* frameRelay = frameRelayOrRefuse(line, port);
    if (!frameRelay)
        return;
    const CIpAddress address(words.back());
    const FrameRelay::CDlciTable* table = frameRelay->getTable();
    if (!table || !table->findMapEntry(address, port)) {
        line.println("%Can't find address map for ip " + address.toString());
        return;
    }
    frameRelay->removeMapEntry(port, address);
}

} // namespace CommandSet
