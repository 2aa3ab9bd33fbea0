/*
 * Works out link and protocol state for ports without a cable of their own, and passes traffic
 * through sub-interfaces. A sub-interface relays frames between the process above and the one
 * below while its protocol is up, and otherwise marks them dropped; its state comes from the
 * parent port. A VLAN interface asks its device instead: the VLAN database decides the link, the
 * switch ports decide the protocol.
 */
#include "engine/ports/SubInterface.h"

#include "engine/catalogue/steps/Port.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Device.h"
#include "engine/ports/SwitchPort.h"

namespace Port {

CSubInterface::CSubInterface()
    : CSubInterface(eSubInterface)
{
}

CSubInterface::CSubInterface(int type)
    : CRouterPort(type)
{
}

void CSubInterface::init()
{
    if (m_higherProcesses.size() != 1 || m_lowerProcesses.size() != 1)
        throw Util::CEngineException("Invalid number of higher and/or lower processes.");
    m_receiver = m_higherProcesses.front();
}

bool CSubInterface::processReceive(
    Traffic::CSignal* signal, CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    // m_receiver is set by init; before that, the base class is asked for the higher process.
    CProcess* higher = m_receiver ? m_receiver : getHigherProcess();
    // Upwards, this sub-interface stands in as both port and caller, so the process above sees the
    // frame arrive here and not on the parent.
    if (isProtocolUp() && higher)
        return higher->processReceive(signal, this, param, this, frame);
    if (frame) {
        Traffic::addStep(frame, Catalogue::Port::CSubInterface_port_down_in);
        frame->setDropped(true);
    }
    return false;
}

bool CSubInterface::processSend(
    Traffic::CSignal* signal, CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    // Downwards, only the caller is replaced; the port argument is handed on as it came.
    if (isProtocolUp() && !m_lowerProcesses.empty())
        return m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
    if (frame) {
        Traffic::addStep(frame, Catalogue::Port::CSubInterface_port_down_out);
        frame->setDropped(true, signal);
    }
    return false;
}

bool CSubInterface::computeLinkUp()
{
    // Without a parent the link is down, whatever the sub-interface's own power setting.
    return m_power && m_parent && m_parent->isLinkUp();
}

bool CSubInterface::computeProtocolUp()
{
    return announceLinkState();
}

bool CSubInterface::announceLinkState()
{
    // No medium event goes up: the sub-interface's processes hear the parent's.
    return m_linkUp && m_parent && m_parent->isProtocolUp();
}

void CSubInterface::setParentPort(CRouterPort* parent)
{
    m_parent = parent;
    if (parent) {
        // The address is copied at this moment, so a later change of the parent's address does not
        // show here until the parent is set again. A null parent leaves both addresses as they
        // were.
        m_macAddress = parent->getMacAddress();
        m_burnedInAddress = parent->getMacAddress();
    }
}

CFRSubInterface::CFRSubInterface()
    : CSubInterface(eFRSerial)
{
}

void CFRSubInterface::setSubInterfaceType(std::int32_t kind)
{
    m_kind = kind;
    if (kind == ePointToPoint) {
        setOspfDeadInterval(40);
        setOspfHelloInterval(10);
    }
}

CVlanInterface::CVlanInterface(bool isDefault)
    : CRouterPort(eVlan)
    , m_default(isDefault)
{
}

bool CVlanInterface::computeLinkUp()
{
    const Device::CDevice* device = getDevice();
    if (!device || !device->isPowerOn() || !m_power)
        return false;
    // A device need not hold a VLAN database, hence the cast to the holder interface; if it fails,
    // the link stays down.
    const auto* holder = dynamic_cast<const CVlanDatabaseHolder*>(device);
    const CVlanDatabase* database = holder ? holder->getVlanDatabase() : nullptr;
    return database && database->hasVlan(m_vlanNumber);
}

bool CVlanInterface::announceLinkState()
{
    // Relies on the stored link state and does not compute it again, so that state has to be
    // current before this is asked.
    if (!m_linkUp)
        return false;
    const Device::CDevice* device = getDevice();
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        const auto* port = dynamic_cast<const CSwitchPort*>(device->getPortAt(i));
        // The port's line protocol, not just its link: a port whose link is up but whose protocol is down
        // carries nothing for the interface.
        if (!port || !port->isProtocolUp())
            continue;
        // One matching port is enough. The sign test precedes the cast because -1 would turn into
        // 4294967295, which a trunk range could contain.
        if (port->isAccessMode() ? port->getAccessVlan() == m_vlanNumber
                                 : m_vlanNumber >= 0 && port->isVlanAllowed(static_cast<std::uint32_t>(m_vlanNumber)))
            return true;
    }
    return false;
}

} // namespace Port
