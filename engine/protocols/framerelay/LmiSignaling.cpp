/*
 * Runs the enquiry and status exchange that decides the line protocol of a Frame Relay serial
 * port, and queues what the port sends. On a router, start() normally takes the protocol down and
 * sends an enquiry; a status of the right type brings it up and arms the timeout that takes it
 * down again. On the cloud the process answers enquiries, and the circuit list is filled in as the
 * status passes processSend(). Frames that are not LMI go to the process above, while port events
 * move the queue and restart or reset the cycle.
 */
#include "engine/protocols/framerelay/LmiSignaling.h"

#include "engine/catalogue/steps/FrameRelay.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Cloud.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"

#include <iostream>

namespace FrameRelay {

namespace Steps = Catalogue::FrameRelay;

CLmiSignaling::CLmiSignaling(Port::CPort* port, Device::CDevice* device)
    : CProcess(device)
    , m_port(port)
    , m_queue(*this, Steps::CLmiSignaling_add_frame_to_buffer, Steps::CLmiSignaling_take_out_from_buffer)
{
}

CLmiSignaling::~CLmiSignaling()
{
    // Both timers call back into this object, so they are cancelled before it goes.
    m_statusTimer.cancel();
    m_enquiryTimer.cancel();
    m_queue.clear();
}

void CLmiSignaling::init()
{
    if (m_higherProcesses.empty() || m_lowerProcesses.size() != 1) {
        const char* text = "Invalid number of higher and/or lower processes.";
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    }
    // The linked port replaces the one given to the constructor; a lower process that is no port
    // leaves that one in place.
    if (auto* port = dynamic_cast<Port::CPort*>(m_lowerProcesses.front()))
        m_port = port;
}

bool CLmiSignaling::isCloud() const
{
    return dynamic_cast<const Device::CCloud*>(getDevice()) != nullptr;
}

// Looks through a sub-interface dispatcher to the first process above it. The Frame Relay process
// must therefore be linked there before any sub-interface, or the result is null.
CFrameRelayProcess* CLmiSignaling::frameRelay() const
{
    if (m_higherProcesses.empty())
        return nullptr;
    CProcess* above = m_higherProcesses.front();
    if (auto* dispatcher = dynamic_cast<CFRSubIntDispatcher*>(above))
        above = dispatcher->getHigherProcessCount() > 0 ? dispatcher->getHigherProcessAt(0) : nullptr;
    return dynamic_cast<CFrameRelayProcess*>(above);
}

void CLmiSignaling::setSubInterfacesProtocolUp(bool up)
{
    auto* dispatcher = m_higherProcesses.empty() ? nullptr : dynamic_cast<CFRSubIntDispatcher*>(m_higherProcesses.front());
    if (!dispatcher)
        return;
    for (int i = 0; i < dispatcher->getHigherProcessCount(); ++i) {
        if (auto* sub = dynamic_cast<Port::CFRSubInterface*>(dispatcher->getHigherProcessAt(i)))
            sub->setProtocolUp(up);
    }
}

void CLmiSignaling::setAllProtocolUp(bool up)
{
    if (m_port)
        m_port->setProtocolUp(up);
    setSubInterfacesProtocolUp(up);
}

void CLmiSignaling::start()
{
    m_statusTimer.cancel();
    m_enquiryTimer.cancel();
    CFrameRelayProcess* process = frameRelay();
    // The cloud and a router without keepalives have no status to wait for, so the protocol goes
    // up at once and no timer runs.
    if (isCloud() || (process && !process->isKeepAliveEnabled())) {
        setAllProtocolUp(true);
        return;
    }
    setAllProtocolUp(false);
    onEnquiryTimer();
}

void CLmiSignaling::stop()
{
    m_statusTimer.cancel();
    m_enquiryTimer.cancel();
    setAllProtocolUp(true);
}

void CLmiSignaling::onEnquiryTimer()
{
    // With the link down the cycle ends here without re-arming; the link-up event starts it again
    // through processEvent().
    if (!m_port || !m_port->isLinkUp())
        return;
    CFrameRelayProcess* process = frameRelay();
    CLmiFrame enquiry(true, process ? process->getLmiType() : CFrameRelayProcess::eHalvo);
    ++m_enquiriesSent;
    processSend(&enquiry, m_port, nullptr, this, nullptr);
    m_enquiryTimer.start(new CTimer<CLmiSignaling>(kEnquiryPeriod, this, &CLmiSignaling::onEnquiryTimer, true));
}

void CLmiSignaling::onStatusTimeout()
{
    setAllProtocolUp(false);
}

bool CLmiSignaling::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    // The test comes before queuing: at size 10 a frame is still taken, at 11 it is refused.
    if (!signal || !m_port || m_queue.size() > kQueueLimit)
        return false;
    // The cloud adds the state of this port's circuits to an LMI frame on its way out. The end on
    // this port gives the DLCI and the other end the state: with 102 here and 201 on the far port,
    // 102 is reported, active while the far port's protocol is up.
    if (auto* lmi = dynamic_cast<CLmiFrame*>(signal); lmi && isCloud()) {
        const auto* cloud = static_cast<const Device::CCloud*>(getDevice());
        for (int i = 0; i < cloud->getFrameRelayConnectionCount(); ++i) {
            const Device::CCloud::CSubLinkPair pair = cloud->getFrameRelayConnectionAt(i);
            if (!pair.first || !pair.second)
                continue;
            const Port::CSubLink* mine = nullptr;
            const Port::CSubLink* other = nullptr;
            if (pair.first->getPort() == m_port) {
                mine = pair.first;
                other = pair.second;
            } else if (pair.second->getPort() == m_port) {
                mine = pair.second;
                other = pair.first;
            }
            if (mine)
                lmi->addPvcStatus(static_cast<std::uint16_t>(mine->getDlci()),
                    other->getPort() && other->getPort()->isProtocolUp());
        }
    }
    return m_queue.send(*m_port, *signal, frame);
}

bool CLmiSignaling::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* lmi = dynamic_cast<CLmiFrame*>(signal);
    // Data frames pass up with this process as the caller; with nothing above they are refused.
    if (!lmi) {
        CProcess* higher = m_higherProcesses.empty() ? nullptr : m_higherProcesses.front();
        return higher ? higher->processReceive(signal, port, param, this, frame) : false;
    }
    if (isCloud()) {
        if (!lmi->isStatusEnquiry())
            return false;
        const auto* serial = dynamic_cast<const Port::CCloudSerialPort*>(m_port);
        CLmiFrame status(false, serial ? serial->getLmiType() : CFrameRelayProcess::eHalvo);
        processSend(&status, m_port, nullptr, this, nullptr);
        return true;
    }
    if (lmi->isStatusEnquiry())
        return false;
    ++m_statusReceived;
    CFrameRelayProcess* process = frameRelay();
    if (process) {
        // The list is rebuilt from each status, so a circuit the cloud no longer reports
        // disappears.
        process->clearLmiPvcStatus();
        for (int i = 0; i < lmi->getPvcCount(); ++i)
            process->reportLmiPvc(lmi->getPvcDlciAt(i), lmi->isPvcActiveAt(i));
    }
    // Without keepalives the status still updates the circuits but leaves the line protocol alone.
    if (process && !process->isKeepAliveEnabled())
        return true;
    // Each matching status begins a new wait: one at 20000 ms keeps the protocol up until 35000 ms
    // unless another comes first. A status of another type ends the wait and takes the protocol
    // down.
    m_statusTimer.cancel();
    if (process && lmi->getLmiType() == process->getLmiType()) {
        setAllProtocolUp(true);
        m_statusTimer.start(new CTimer<CLmiSignaling>(kStatusTimeout, this, &CLmiSignaling::onStatusTimeout, true));
    } else {
        setAllProtocolUp(false);
    }
    return true;
}

void CLmiSignaling::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || !m_port || portEvent->getPort() != m_port)
        return;
    switch (portEvent->getKind()) {
    case Port::eLinkUp:
    // The cloud never has an enquiry timer pending, so its protocol state shows instead that it
    // was started.
    case Port::eMediumUp:
        // The port announces its state on every re-evaluation: only a stopped cycle starts again.
        if (!m_enquiryTimer.isPending() && !(isCloud() && m_port->isProtocolUp()))
            start();
        break;
    case Port::eLinkDown:
    case Port::eMediumDown:
        reset();
        if (!isCloud()) {
            if (CFrameRelayProcess* process = frameRelay())
                process->processEvent(event);
        }
        break;
    // The frame just sent leaves the queue before the next is tried. The end of a reception
    // removes nothing and just gives a waiting frame its turn.
    case Port::eTransmissionOver:
        m_queue.popFront();
        [[fallthrough]];
    case Port::eReceptionOver:
        m_queue.sendFront(m_port);
        break;
    default:
        break;
    }
}

void CLmiSignaling::reset()
{
    m_enquiriesSent = 0;
    m_statusReceived = 0;
    m_statusTimer.cancel();
    m_enquiryTimer.cancel();
    m_queue.clear();
    // Circuit states came from the lost link's status messages, so a router forgets them; the
    // cloud keeps no such list here.
    if (!isCloud()) {
        if (CFrameRelayProcess* process = frameRelay())
            process->clearLmiPvcStatus();
    }
}

} // namespace FrameRelay
