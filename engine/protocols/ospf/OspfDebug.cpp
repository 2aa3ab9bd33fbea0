#include "engine/protocols/ospf/OspfDebug.h"

#include "engine/devices/Device.h"

#include <QtCore/QDateTime>

#include <cstdio>

namespace Ospf {

std::string formatDebugTimestamp(const Device::CDevice& device)
{
    const QTime time = device.getDateTime().time();
    char text[16];
    std::snprintf(text, sizeof text, "\n%02d:%02d:%02d:", time.hour(), time.minute(), time.second());
    return text;
}

std::string formatDuration(long long seconds)
{
    long long inDay = seconds % 86400;
    if (inDay < 0)
        inDay += 86400;
    char text[16];
    std::snprintf(
        text, sizeof text, "%02d:%02d:%02d", int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60));
    return text;
}

} // namespace Ospf
