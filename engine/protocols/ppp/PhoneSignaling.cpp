/*
 * Queues what is sent down to a port and carries out the dial-up call on modem ports. Frames going
 * down wait in m_queue, which port events move on. Frames coming up go to the higher process
 * unless they are dial frames, which are handled by the kind of device: cloud, router or PC. On a
 * PC, dial starts a call, and the answers either bring the link up or end the attempt, with
 * m_timer covering silence. m_dialling keeps a second attempt from starting during the first.
 */
#include "engine/protocols/ppp/PhoneSignaling.h"

#include "engine/catalogue/TranslationDB.h"
#include "engine/catalogue/steps/Ppp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Cloud.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/ppp/PppProcess.h"

#include <QtCore/QCoreApplication>

#include <iostream>

namespace Ppp {

namespace Steps = Catalogue::Ppp;

CPhoneSignaling::CPhoneSignaling(Port::CPort* port, Device::CDevice* device)
    : CProcess(device)
    , m_port(port)
    , m_queue(*this, Steps::CPhoneSignaling_add_frame_to_buffer, Steps::CPhoneSignaling_take_out_from_buffer)
{
}

CPhoneSignaling::~CPhoneSignaling()
{
    reset();
}

void CPhoneSignaling::init()
{
    if (m_higherProcesses.empty() || m_lowerProcesses.size() != 1) {
        const char* text = "Invalid number of higher and/or lower processes.";
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    }
    if (auto* port = dynamic_cast<Port::CPort*>(m_lowerProcesses.front()))
        m_port = port;
    m_ppp = dynamic_cast<CPppProcess*>(m_higherProcesses.front());
}

bool CPhoneSignaling::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    // The test comes before adding: with the limit at 10, a frame is taken while 10 wait and
    // refused while 11 do.
    if (!signal || !m_port || m_queue.size() > kQueueLimit)
        return false;
    return m_queue.send(*m_port, *signal, frame);
}

void CPhoneSignaling::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || !m_port || portEvent->getPort() != m_port)
        return;
    switch (portEvent->getKind()) {
    // The frame just sent leaves the queue before the next is tried; without the pop the same
    // frame would be at the front again. The end of a reception only tries the front, as no frame
    // of this queue has finished.
    case Port::eTransmissionOver:
        m_queue.popFront();
        [[fallthrough]];
    case Port::eReceptionOver:
        m_queue.sendFront(m_port);
        break;
    case Port::eMediumUp:
        // Only a link that was down: the port announces its state again on every re-evaluation, which must
        // not throw away frames that wait.
        if (!m_linkSeenUp)
            reset();
        m_linkSeenUp = true;
        break;
    case Port::eMediumDown:
        // Cleared so that the next eMediumUp counts as a new link and empties the queue.
        m_linkSeenUp = false;
        if (m_window)
            report(CTranslationDB::instance()->text("Disconnected."), false);
        break;
    default:
        break;
    }
}

void CPhoneSignaling::reset()
{
    m_dialling = false;
    m_timer.cancel();
    m_queue.clear();
}

void CPhoneSignaling::report(const QString& text, bool active)
{
    // The QPointer turns null when the window is destroyed, and postEvent needs an application
    // object. Once posted, the event belongs to Qt, which deletes it.
    if (!m_window || !QCoreApplication::instance())
        return;
    QCoreApplication::postEvent(m_window.data(), new CDialStatusEvent(text, active));
}

void CPhoneSignaling::sendDial(
    std::int32_t status, const std::string& number, const std::string& message, Port::CPort* port)
{
    CDialFrame frame(true, number, status, message);
    processSend(&frame, port ? port : m_port, nullptr, this, nullptr);
}

bool CPhoneSignaling::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* dial = dynamic_cast<CDialFrame*>(signal);
    CProcess* higher = m_higherProcesses.empty() ? nullptr : m_higherProcesses.front();
    if (!dial)
        return higher ? higher->processReceive(signal, port, param, this, frame) : false;
    Device::CDevice* device = getDevice();
    if (dynamic_cast<Device::CCloud*>(device)) {
        if (dial->isFromModem() && higher)
            return higher->processReceive(signal, port, param, this, frame);
        return false;
    }
    // Only the cloud listens to frames marked as from a modem. A PC or router drops them, so
    // whatever is meant for it has to arrive with the mark cleared.
    if (dial->isFromModem() || !m_port)
        return false;
    auto* db = CTranslationDB::instance();
    if (dynamic_cast<Device::CRouter*>(device)) {
        // A router picks up at once: it queues eConnected before raising its own link, with no
        // ringing state.
        if (dial->getStatus() == CDialFrame::eCallRequest) {
            sendDial(CDialFrame::eConnected, std::string(), std::string(), port);
            m_port->setLinkUp(true);
        } else if (dial->getStatus() == CDialFrame::eHangUp) {
            m_port->setLinkUp(false);
        }
        return false;
    }
    if (!dynamic_cast<Device::CPc*>(device))
        return false;
    switch (dial->getStatus()) {
    // The line has answered, so the wait is now the 5000 ms for the far end to pick up instead of
    // the 2000 ms for a dial tone.
    case CDialFrame::eRinging:
        m_timer.start(new CTimer<CPhoneSignaling>(kRingTimeout, this, &CPhoneSignaling::onRingTimeout, true));
        report(db->text("Dialing..."), true);
        break;
    case CDialFrame::eConnected:
        m_timer.cancel();
        m_dialling = false;
        m_port->setLinkUp(true);
        report(db->text("Connected."), true);
        break;
    case CDialFrame::eBusy:
        m_timer.cancel();
        m_dialling = false;
        report(db->text("Phone number is busy."), false);
        break;
    case CDialFrame::eNotFound:
        m_timer.cancel();
        m_dialling = false;
        report(db->text("Phone number not found."), false);
        break;
    case CDialFrame::eHangUp:
        m_port->setLinkUp(false);
        report(dial->getMessage().empty() ? db->text("Disconnected.") : QString::fromStdString(dial->getMessage()),
            false);
        break;
    default:
        break;
    }
    return false;
}

void CPhoneSignaling::dial(const std::string& number, QObject* window)
{
    Simulation::CEngineLock lock;
    // Set before the m_dialling test, so a second window that dials during an attempt takes over
    // the progress reports although no new call starts.
    m_window = window;
    if (m_dialling)
        return;
    m_dialling = true;
    report(CTranslationDB::instance()->text("Dialing..."), true);
    m_timer.start(new CTimer<CPhoneSignaling>(kDialTimeout, this, &CPhoneSignaling::onDialTimeout, true));
    sendDial(CDialFrame::eCallRequest, number, std::string(), m_port);
}

void CPhoneSignaling::hangUp(const std::string& message)
{
    Simulation::CEngineLock lock;
    report(CTranslationDB::instance()->text("Disconnected."), false);
    sendDial(CDialFrame::eHangUp, std::string(), message, m_port);
    if (m_port)
        m_port->setLinkUp(false);
}

// Nothing has answered yet, so only the flag and the window's text change; no hang-up frame is
// sent, unlike after ringing.
void CPhoneSignaling::onDialTimeout()
{
    m_dialling = false;
    report(CTranslationDB::instance()->text("No dial tone."), false);
}

void CPhoneSignaling::onRingTimeout()
{
    m_dialling = false;
    report(CTranslationDB::instance()->text("Phone number not answering."), false);
    sendDial(CDialFrame::eHangUp, std::string(), std::string(), m_port);
}

} // namespace Ppp
