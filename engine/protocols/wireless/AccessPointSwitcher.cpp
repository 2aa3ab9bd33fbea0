/*
 * Repeats a frame that comes in on one port of the access point out of its other linked ports. A
 * received frame passes the collision check first and then enters the same loop that processSend
 * uses for frames handed down. The port of arrival decides both the step recorded and whether the
 * frame also goes back out where it came from.
 */
#include "engine/protocols/wireless/AccessPointSwitcher.h"

#include "engine/catalogue/steps/Wireless.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"

namespace Wireless {

namespace Steps = Catalogue::Wireless;

CAccessPointSwitcher::CAccessPointSwitcher(Device::CDevice* device)
    : CProcess(device)
{
}

bool CAccessPointSwitcher::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (frame && frame->isCollided()) {
        Traffic::addStep(frame, Steps::CAccessPointSwitcher_drop_collided);
        frame->setDropped(true);
        return false;
    }
    return processSend(signal, port, param, this, frame);
}

bool CAccessPointSwitcher::processSend(
    Traffic::CSignal* signal, Port::CPort* arrival, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    Device::CDevice* device = getDevice();
    if (!signal || !device)
        return false;
    const bool fromWireless = arrival && arrival->isAccessPointWireless();
    Traffic::addStep(frame,
        fromWireless ? Steps::CAccessPointSwitcher_forward_to_all : Steps::CAccessPointSwitcher_forward_to_wireless);
    bool result = true;
    const int count = device->getPortCount();
    // Index i picks both the port and its lower process, so the loop ends with the shorter of the
    // two lists.
    for (int i = 0; i < count && i < static_cast<int>(m_lowerProcesses.size()); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port)
            continue;
        // With wired port 0 and wireless port 1 both up, a frame from port 1 goes to 0 and 1,
        // while one from port 0 goes to 1 only. A null arrival matches no port, so every linked
        // port gets the frame.
        const bool back = port == arrival && port->isAccessPointWireless();
        const bool other = port != arrival && port->isLinkUp();
        if (!back && !other)
            continue;
        // A failed send is remembered but does not keep the frame from the remaining ports.
        if (!m_lowerProcesses[static_cast<std::size_t>(i)]->processSend(signal, port, param, this, frame))
            result = false;
    }
    return result;
}

} // namespace Wireless
