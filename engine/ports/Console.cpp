#include "engine/ports/Console.h"

#include "engine/devices/DeviceWindows.h"
#include "engine/ports/Link.h"

namespace Port {

CConsole::CConsole(int type)
    : CPort(type)
{
    setName("Console");
}

void CConsole::updateStatus()
{
    const auto* cable = dynamic_cast<const Link::CCable*>(getLink());
    if (!cable)
        return;
    CPort* far = cable->getOtherPort(this);
    if (far != this && dynamic_cast<CRs232*>(far))
        far->updateStatus();
}

CRs232::CRs232(int type)
    : CConsole(type)
{
    setName("RS 232");
}

void CRs232::updateStatus()
{
    Device::postToDeviceDialog(getDevice(), Device::eRefreshTerminalEvent);
}

} // namespace Port
