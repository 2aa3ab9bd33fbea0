/*
 * Builds the chain of processes above a router's serial port, takes it down, and swaps it when the
 * encapsulation changes. buildStack() sorts ports: Frame Relay sub-interfaces are linked into
 * their parent's stack, serial and modem ports get their own through build(), and others go to the
 * next builder if there is one. The router owns the processes of a port, while the port, the
 * dispatcher and the event list merely point to them. tearDownStack() therefore has to clear those
 * pointers before the stack is deleted.
 */
#include "engine/protocols/hdlc/SerialStacks.h"

#include "engine/core/Process.h"
#include "engine/devices/Router.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"

#include <initializer_list>
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/framerelay/InvArp.h"
#include "engine/protocols/framerelay/LmiSignaling.h"
#include "engine/protocols/hdlc/HdlcProcess.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/ppp/PppProcess.h"

namespace Hdlc {
namespace {

// Modem ports run PPP only; serial ports whatever they are set to.
bool isSerialPort(const Port::CPort& port)
{
    return port.getType() == Port::eSerial || port.getType() == Port::eSmartSerial || port.getType() == Port::eModem;
}

// Tells the sub-interface code which encapsulation a serial port runs.
class CSerialHdlc : public CHdlcProcess, public Port::CSerialEncapsulation
{
public:
    using CHdlcProcess::CHdlcProcess;
    // setSerialEncapsulation() compares this with the requested kind to skip a change that changes
    // nothing.
    int getSerialEncapsulationKind() const override { return eHdlc; }
};

class CSerialPpp : public Ppp::CPppProcess, public Port::CSerialEncapsulation
{
public:
    using CPppProcess::CPppProcess;
    int getSerialEncapsulationKind() const override { return ePpp; }
};

class CSerialFrameRelay : public FrameRelay::CFrameRelayProcess, public Port::CSerialEncapsulation
{
public:
    using CFrameRelayProcess::CFrameRelayProcess;
    int getSerialEncapsulationKind() const override { return eFrameRelay; }
};

// Returns the first process of type T in the port's stack, or null if there is no stack or no
// match. The router keeps ownership.
template <class T> T* stackProcess(const Device::CRouter& router, Port::CPort* port)
{
    if (const auto* stack = router.getPortStack(port)) {
        for (const auto& process : *stack) {
            if (auto* found = dynamic_cast<T*>(process.get()))
                return found;
        }
    }
    return nullptr;
}

FrameRelay::CFRSubIntDispatcher* dispatcherBelow(const FrameRelay::CFrameRelayProcess* frameRelay)
{
    // Sub-interfaces are also lower processes of the Frame Relay process, so the dispatcher is
    // found by class. A null argument ends the loop at once and gives null.
    for (int i = 0; frameRelay && i < frameRelay->getLowerProcessCount(); ++i) {
        if (auto* found = dynamic_cast<FrameRelay::CFRSubIntDispatcher*>(frameRelay->getLowerProcessAt(i)))
            return found;
    }
    return nullptr;
}

// A Frame Relay sub-interface sits between its parent's Frame Relay process and sub-interface dispatcher,
// and the router's IP side reaches it through the parent's DLCI look-up.
void buildFrameRelaySub(Device::CRouter& router, Port::CFRSubInterface& sub)
{
    auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
    auto* frameRelay = dynamic_cast<FrameRelay::CFrameRelayProcess*>(sub.getEncapsulationProcess());
    FrameRelay::CFRSubIntDispatcher* below = dispatcherBelow(frameRelay);
    // Links nothing unless every part is there, which avoids a half-built chain. A sub-interface
    // that is already mapped is left alone, so a second call is harmless.
    if (!dispatcher || !frameRelay || !below || !frameRelay->getLookUp() || dispatcher->getProcessForPort(&sub))
        return;
    sub.addLowerProcess(below);
    frameRelay->addLowerProcess(&sub);
    dispatcher->mapPort(frameRelay->getLookUp(), &sub);
    Port::CPort* parent = sub.getParentPort();
    // LMI passes the protocol state on when it sets it. Taking the parent's current state spares a
    // new sub-interface the wait for the next status.
    sub.setProtocolUp(parent && parent->isProtocolUp());
}

void tearDownFrameRelaySub(Device::CRouter& router, Port::CFRSubInterface& sub)
{
    auto* frameRelay = dynamic_cast<FrameRelay::CFrameRelayProcess*>(sub.getEncapsulationProcess());
    if (frameRelay) {
        // Its circuits go with it, from the table and from the dispatcher that would hand it frames.
        frameRelay->removePortEntries(&sub);
        if (frameRelay->hasLowerProcess(&sub))
            frameRelay->removeLowerProcess(&sub);
        if (FrameRelay::CFRSubIntDispatcher* below = dispatcherBelow(frameRelay); below && sub.hasLowerProcess(below))
            sub.removeLowerProcess(below);
    }
    if (auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
        dispatcher && dispatcher->getProcessForPort(&sub))
        dispatcher->unmapPort(&sub);
    // Until a Frame Relay process is set again, buildFrameRelaySub() does nothing for this
    // sub-interface.
    sub.setEncapsulationProcess(nullptr);
}

// Neighbour discovery runs over HDLC and PPP links as over Ethernet.
void mapLnq(Device::CRouter& router, Port::CPort& port, CProcess* encapsulation)
{
    auto* lnq = dynamic_cast<CPortMappedProcess*>(router.getLnq());
    if (!lnq || lnq->getProcessForPort(&port))
        return;
    // Puts the process above the encapsulation, which has to come first:
    // CHdlcProcess::addEntryToMapTable() throws for a process not linked above it.
    lnq->mapPort(encapsulation, &port);
    if (auto* hdlc = dynamic_cast<CHdlcProcess*>(encapsulation))
        hdlc->addEntryToMapTable(lnq, CHdlcFrame::kLnqType);
    else if (auto* ppp = dynamic_cast<Ppp::CPppProcess*>(encapsulation))
        ppp->addEntryToMapTable(lnq, Ppp::kLnqProtocol);
}

} // namespace

// Creates the stack for one encapsulation; a kind that is neither Frame Relay nor PPP gives HDLC.
// A port that already has a stack is left as it is, so the old one must be deleted before a
// change.
void CSerialPortStacks::build(Device::CRouter& router, Port::CPort& port, int kind, bool keepAlive)
{
    auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
    if (!dispatcher || router.getPortStack(&port))
        return;
    if (kind == Port::CSerialEncapsulation::eFrameRelay) {
        auto* lmi = new FrameRelay::CLmiSignaling(&port, &router);
        auto* below = new FrameRelay::CFRSubIntDispatcher(&router);
        auto* lookUp = new FrameRelay::CDlciLookUp(&router);
        auto* frameRelay = new CSerialFrameRelay(&router, lookUp);
        auto* invArp = new FrameRelay::CInvArpProcess(&router, frameRelay);
        // From here on the router owns these processes and frees them with the port's stack.
        for (CProcess* process : std::initializer_list<CProcess*> { lmi, below, frameRelay, lookUp, invArp })
            router.ownPortProcess(&port, process);
        // Links from the bottom up: port, LMI, sub-interface dispatcher, Frame Relay, then look-up
        // and inverse ARP side by side. Frame Relay thus becomes the first process above the
        // dispatcher, where CLmiSignaling expects it.
        lmi->addLowerProcess(&port);
        below->addLowerProcess(lmi);
        frameRelay->addLowerProcess(below);
        lookUp->addLowerProcess(frameRelay);
        invArp->addLowerProcess(frameRelay);
        dispatcher->mapPort(lookUp, &port);
        // Sorts incoming frames by type: IP goes to the look-up, inverse ARP to its own process.
        frameRelay->addEntryToMapTable(lookUp, FrameRelay::kIpType);
        frameRelay->addEntryToMapTable(invArp, FrameRelay::kInvArpType);
        port.setEncapsulationProcess(frameRelay);
        port.setKeepAliveProcess(frameRelay);
        // Address changes reach inverse ARP as events and make it drop learned entries;
        // tearDownStack() takes the listener off again.
        router.addEventListener(invArp);
        port.init();
        // Initialised once all links exist, because CLmiSignaling::init() throws without a process
        // above it.
        lmi->init();
        below->init();
        frameRelay->init();
        lookUp->init();
        invArp->init();
        // Set before the start, since LMI chooses by this flag between enquiring and going
        // straight up.
        frameRelay->setKeepAliveEnabled(keepAlive);
        frameRelay->start();
        // Comes after init(), which fetches the table that the first round reads.
        invArp->start();
        return;
    }
    if (kind == Port::CSerialEncapsulation::ePpp) {
        auto* signaling = new Ppp::CPhoneSignaling(&port, &router);
        auto* ppp = new CSerialPpp(&port, &router);
        router.ownPortProcess(&port, signaling);
        router.ownPortProcess(&port, ppp);
        signaling->addLowerProcess(&port);
        ppp->addLowerProcess(signaling);
        dispatcher->mapPort(ppp, &port);
        ppp->addEntryToMapTable(dispatcher, Ppp::kIpProtocol);
        mapLnq(router, port, ppp);
        port.setEncapsulationProcess(ppp);
        port.setKeepAliveProcess(ppp);
        router.addEventListener(ppp);
        port.init();
        signaling->init();
        ppp->init();
        ppp->setKeepAliveEnabled(keepAlive);
        // A dial-up port asks its callers for a password.
        if (port.getType() == Port::eModem)
            ppp->setAuthentication(Ppp::CPppProcess::eChap);
        // Starts at once if the link is up already; otherwise PPP is left unstarted here.
        if (port.isLinkUp())
            ppp->start();
        return;
    }
    auto* hdlc = new CSerialHdlc(&router, &port);
    router.ownPortProcess(&port, hdlc);
    hdlc->addLowerProcess(&port);
    dispatcher->mapPort(hdlc, &port);
    // The dispatcher was linked above HDLC by mapPort(), which this call requires.
    hdlc->addEntryToMapTable(dispatcher, CHdlcFrame::kIpType);
    mapLnq(router, port, hdlc);
    hdlc->setKeepAliveEnabled(keepAlive);
    port.setEncapsulationProcess(hdlc);
    port.setKeepAliveProcess(hdlc);
    port.init();
    hdlc->init();
    // A port whose link is up already starts at once.
    port.updateStatus();
}

void CSerialPortStacks::buildStack(Device::CRouter& router, Port::CPort& port)
{
    if (auto* sub = dynamic_cast<Port::CFRSubInterface*>(&port)) {
        buildFrameRelaySub(router, *sub);
        return;
    }
    if (!isSerialPort(port)) {
        if (m_next)
            m_next->buildStack(router, port);
        return;
    }
    // A new port starts with keepalives on, using PPP for a modem and HDLC for the other serial
    // types.
    build(router, port,
        port.getType() == Port::eModem ? Port::CSerialEncapsulation::ePpp : Port::CSerialEncapsulation::eHdlc, true);
}

void CSerialPortStacks::tearDownStack(Device::CRouter& router, Port::CPort& port)
{
    if (auto* sub = dynamic_cast<Port::CFRSubInterface*>(&port)) {
        tearDownFrameRelaySub(router, *sub);
        return;
    }
    if (!isSerialPort(port)) {
        if (m_next)
            m_next->tearDownStack(router, port);
        return;
    }
    if (!router.getPortStack(&port))
        return;
    // PPP and inverse ARP were registered as listeners by build(); left in the list, they would
    // get events after being deleted. The HDLC process was not registered there.
    if (auto* ppp = dynamic_cast<Ppp::CPppProcess*>(port.getEncapsulationProcess()))
        router.removeEventListener(ppp);
    if (auto* invArp = stackProcess<FrameRelay::CInvArpProcess>(router, &port))
        router.removeEventListener(invArp);
    // Clears the pointers but deletes nothing; the processes live until the router drops the
    // port's stack.
    port.setEncapsulationProcess(nullptr);
    port.setKeepAliveProcess(nullptr);
    if (auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
        dispatcher && dispatcher->getProcessForPort(&port))
        dispatcher->unmapPort(&port);
    if (auto* lnq = dynamic_cast<CPortMappedProcess*>(router.getLnq()); lnq && lnq->getProcessForPort(&port))
        lnq->unmapPort(&port);
}

void CSerialPortStacks::setSerialEncapsulation(Device::CRouter& router, Port::CPort& port, int kind)
{
    if (!isSerialPort(port)) {
        if (m_next)
            m_next->setSerialEncapsulation(router, port, kind);
        return;
    }
    const auto* current = dynamic_cast<const Port::CSerialEncapsulation*>(port.getEncapsulationProcess());
    if (current && current->getSerialEncapsulationKind() == kind)
        return;
    // Relies on eHdlc being the lowest kind and eFrameRelay the highest. A modem port keeps its
    // PPP.
    if (kind < Port::CSerialEncapsulation::eHdlc || kind > Port::CSerialEncapsulation::eFrameRelay
        || port.getType() == Port::eModem)
        return;
    // Read before the teardown clears the pointer, so that the new encapsulation inherits the
    // setting; without an old process keepalives are on.
    const Port::CPortKeepAliveProcess* old = port.getKeepAliveProcess();
    const bool keepAlive = old ? old->isKeepAliveEnabled() : true;
    tearDownStack(router, port);
    // Has to happen between teardown and build: earlier, pointers to deleted processes would
    // remain, and without it build() would find a stack and return.
    router.deletePortStack(&port);
    // The line protocol is the new encapsulation's to decide.
    port.setProtocolUp(false);
    build(router, port, kind, keepAlive);
}

CSerialPortStacks& serialPortStacks()
{
    // Created on the first call and shared by all callers, along with its link to the next
    // builder.
    static CSerialPortStacks stacks;
    return stacks;
}

} // namespace Hdlc
