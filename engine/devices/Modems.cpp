/*
 * Connects a modem's ports to two processes: a relay shared by both modem kinds and a signalling
 * process whose class each kind names in its constructor. A copper Ethernet port goes directly
 * under the relay; for another port the chain is relay, signalling, port. addPort and removePort
 * keep these chains in step with the device's own port list, working under the engine lock.
 */
#include "engine/devices/Modems.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"

namespace Device {

CModem::CModem(const QString& name, const char* signalingClass)
    : CDevice(name)
    , m_relay(createProcess("Repeating::CForwardingProcess", this))
    , m_signaling(createProcess(signalingClass, this))
{
    m_relay->init();
    m_signaling->init();
}

CModem::~CModem() = default;

void CModem::setDefaults()
{
    m_relay->reset();
}

void CModem::addPort(Port::CPort* port)
{
    // A port that is already this device's is ignored, so adding it twice cannot put it under a
    // process twice.
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    CDevice::addPort(port);
    if (port->isCopperEthernet()) {
        m_relay->addLowerProcess(port);
    } else {
        m_signaling->addLowerProcess(port);
        m_relay->addLowerProcess(m_signaling.get());
    }
    port->init();
}

void CModem::removePort(Port::CPort* port)
{
    if (!port || port->getDevice() != this)
        return;
    Simulation::CEngineLock lock;
    // Takes the chain apart from the relay downwards, the reverse of how addPort built it, and
    // only then drops the port from the device.
    if (port->isCopperEthernet()) {
        m_relay->removeLowerProcess(port);
    } else {
        m_relay->removeLowerProcess(m_signaling.get());
        m_signaling->removeLowerProcess(port);
    }
    CDevice::removePort(port);
}

CDslModem::CDslModem(const QString& name)
    : CModem(name, "Repeating::CDslSignaling")
{
}

CDslModem::~CDslModem()
{
    // Done here and not left to the base: the relay and signalling processes are CModem's members,
    // so they still exist while this body runs and are gone once ~CModem has finished.
    setPower(false);
    delete m_moduleTree;
}

QString CDslModem::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kDslModem);
}

CCableModem::CCableModem(const QString& name)
    : CModem(name, "Repeating::CCableSignaling")
{
}

CCableModem::~CCableModem()
{
    setPower(false);
    delete m_moduleTree;
}

QString CCableModem::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kCableModem);
}

} // namespace Device
