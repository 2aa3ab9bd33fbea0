/*
 * Turns link and line-protocol events of a device's ports into console log lines. An event is
 * dropped unless it is a port event with a port and the device has terminal lines; the text is
 * then chosen by the event's kind and printed through the device.
 */
#include "engine/ports/InterfaceStatus.h"

#include "engine/devices/TerminalLine.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"

#include <string>

namespace Port {
namespace {

// The console line's mode while the device sits in its ROM monitor.
constexpr char kRomMonitorMode[] = "rommon";

} // namespace

CInterfaceStatus::CInterfaceStatus(Device::CDevice* device)
    : CProcess(device)
{
}

void CInterfaceStatus::processEvent(Device::CDeviceEvent* event)
{
    const auto* portEvent = dynamic_cast<const CPortEvent*>(event);
    auto* device = dynamic_cast<Device::CTerminalLineDevice*>(getDevice());
    if (!portEvent || !portEvent->getPort() || !device)
        return;
    if (const CommandSet::CTerminalLine* console = device->getLineAt(0)) {
        if (console->getCurrentModeName() == kRomMonitorMode)
            return;
    }
    const CPort& port = *portEvent->getPort();
    const std::string& name = port.getName();
    std::string text;
    switch (portEvent->getKind()) {
    case eLinkUp:
        text = "\n%LINK-5-CHANGED: Interface " + name + ", changed state to up";
        break;
    case eLinkDown:
        // A port whose power is off was shut down by configuration, hence the different wording.
        text = "\n%LINK-5-CHANGED: Interface " + name
            + (port.getPower() ? ", changed state to down" : ", changed state to administratively down");
        break;
    case eProtocolUp:
        text = "\n%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name + ", changed state to up";
        break;
    case eProtocolDown:
        text = "\n%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name + ", changed state to down";
        break;
    default:
        return;
    }
    device->printDebug(true, text);
}

} // namespace Port
