#include "engine/protocols/hdlc/SerialStacks.h"

#include "engine/core/Process.h"
#include "engine/devices/Router.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/hdlc/HdlcProcess.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/ppp/PppProcess.h"

namespace Hdlc {
namespace {

bool isSerialPort(const Port::CPort& port)
{
    return port.getType() == Port::eSerial || port.getType() == Port::eSmartSerial;
}

// Tells the sub-interface code which encapsulation a serial port runs.
class CSerialHdlc : public CHdlcProcess, public Port::CSerialEncapsulation
{
public:
    using CHdlcProcess::CHdlcProcess;
    int getSerialEncapsulationKind() const override { return eHdlc; }
};

class CSerialPpp : public Ppp::CPppProcess, public Port::CSerialEncapsulation
{
public:
    using CPppProcess::CPppProcess;
    int getSerialEncapsulationKind() const override { return ePpp; }
};

} // namespace

void CSerialPortStacks::build(Device::CRouter& router, Port::CPort& port, int kind, bool keepAlive)
{
    auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
    if (!dispatcher || router.getPortStack(&port))
        return;
    if (kind == Port::CSerialEncapsulation::ePpp) {
        auto* signaling = new Ppp::CPhoneSignaling(&port, &router);
        auto* ppp = new CSerialPpp(&port, &router);
        router.ownPortProcess(&port, signaling);
        router.ownPortProcess(&port, ppp);
        signaling->addLowerProcess(&port);
        ppp->addLowerProcess(signaling);
        dispatcher->mapPort(ppp, &port);
        ppp->addEntryToMapTable(dispatcher, Ppp::kIpProtocol);
        port.setEncapsulationProcess(ppp);
        port.setKeepAliveProcess(ppp);
        router.addEventListener(ppp);
        port.init();
        signaling->init();
        ppp->init();
        ppp->setKeepAliveEnabled(keepAlive);
        if (port.isLinkUp())
            ppp->start();
        return;
    }
    auto* hdlc = new CSerialHdlc(&router, &port);
    router.ownPortProcess(&port, hdlc);
    hdlc->addLowerProcess(&port);
    dispatcher->mapPort(hdlc, &port);
    hdlc->addEntryToMapTable(dispatcher, CHdlcFrame::kIpType);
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
    if (!isSerialPort(port)) {
        if (m_next)
            m_next->buildStack(router, port);
        return;
    }
    build(router, port, Port::CSerialEncapsulation::eHdlc, true);
}

void CSerialPortStacks::tearDownStack(Device::CRouter& router, Port::CPort& port)
{
    if (!isSerialPort(port)) {
        if (m_next)
            m_next->tearDownStack(router, port);
        return;
    }
    if (!router.getPortStack(&port))
        return;
    if (auto* ppp = dynamic_cast<Ppp::CPppProcess*>(port.getEncapsulationProcess()))
        router.removeEventListener(ppp);
    port.setEncapsulationProcess(nullptr);
    port.setKeepAliveProcess(nullptr);
    if (auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
        dispatcher && dispatcher->getProcessForPort(&port))
        dispatcher->unmapPort(&port);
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
    // Frame Relay is not built here yet: the port keeps what it runs.
    if (kind != Port::CSerialEncapsulation::eHdlc && kind != Port::CSerialEncapsulation::ePpp)
        return;
    const Port::CPortKeepAliveProcess* old = port.getKeepAliveProcess();
    const bool keepAlive = old ? old->isKeepAliveEnabled() : true;
    tearDownStack(router, port);
    router.deletePortStack(&port);
    // The line protocol is the new encapsulation's to decide.
    port.setProtocolUp(false);
    build(router, port, kind, keepAlive);
}

CSerialPortStacks& serialPortStacks()
{
    static CSerialPortStacks stacks;
    return stacks;
}

} // namespace Hdlc
