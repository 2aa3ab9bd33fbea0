/*
 * Small helpers shared by the OSPF classes: clock and duration text for debug lines, the common
 * header fields of outgoing packets, and the two multicast group addresses. stampPacketHeader
 * takes its authentication type from authenticationTypeFor, so a sender that branches on the
 * packet's type must stamp the packet first.
 */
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
    // The remainder keeps the sign of its operand, so a negative input is moved up by a day: -1
    // becomes 86399 and prints as 23:59:59.
    if (inDay < 0)
        inDay += 86400;
    char text[16];
    std::snprintf(
        text, sizeof text, "%02d:%02d:%02d", int(inDay / 3600), int(inDay / 60 % 60), int(inDay % 60));
    return text;
}

} // namespace Ospf

#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ospf/OspfProcess.h"

namespace Ospf {

std::uint16_t authenticationTypeFor(const Port::CRouterPort& port, const COspfArea& area)
{
    switch (port.getOspfAuthenticationType()) {
    case 1:
        return COspfPacket::kAuthSimple;
    case 2:
        return COspfPacket::kAuthDigest;
    // This setting defers to the area, where a value other than 1 or 2 means no authentication.
    case 3:
        if (area.getAuthentication() == 1)
            return COspfPacket::kAuthSimple;
        if (area.getAuthentication() == 2)
            return COspfPacket::kAuthDigest;
        return COspfPacket::kAuthNone;
    default:
        return COspfPacket::kAuthNone;
    }
}

void stampPacketHeader(const COspfProcess& process, const COspfArea& area, const Port::CRouterPort& port,
    COspfPacket& packet)
{
    packet.setRouterId(process.getRouterId());
    packet.setAreaId(area.getAreaId());
    packet.setAuthType(authenticationTypeFor(port, area));
}

CIpAddress allSpfRouters()
{
    // Parsed from text once, on the first call; later calls return a copy.
    static const CIpAddress address(std::string("224.0.0.5"));
    return address;
}

CIpAddress allDRouters()
{
    static const CIpAddress address(std::string("224.0.0.6"));
    return address;
}

} // namespace Ospf
