/*
 * Passes a status change along a console cable: the console port asks the cable for its other end
 * and wakes that port, which then posts a refresh to its own device's window. The chain ends
 * there, with no call back.
 */
#include "engine/ports/Console.h"

#include "engine/devices/DeviceWindows.h"
#include "engine/ports/Link.h"

#include <QtCore/QLoggingCategory>

namespace Port {
namespace {

Q_LOGGING_CATEGORY(lcConsole, "cx.engine.ports", QtWarningMsg)

} // namespace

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
    // The cast must name CRs232, not its base CConsole: two consoles cabled together would
    // otherwise call each other without end.
    if (far != this && dynamic_cast<CRs232*>(far))
        far->updateStatus();
}

QDomElement CConsole::serialize(QDomDocument& doc) const
{
    return CPort::serialize(doc);
}

bool CConsole::deserialize(const QDomElement& element, QString* error)
{
    const bool read = CPort::deserialize(element, error);
    qCDebug(lcConsole).noquote() << (read ? "console deserialized fine" : "CConsole parent deserialize false");
    return read;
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
