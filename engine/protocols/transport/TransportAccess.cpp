/*
 * Decides for the transport processes whether an address stands for many hosts and which ICMP
 * process sends their errors. Both answers come from walking a list, the device's ports or the IP
 * layer's higher processes, and stopping at the first match.
 */
#include "engine/protocols/transport/TransportAccess.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/Device.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpProcess.h"

namespace Transport {

bool isGroupAddress(const Device::CDevice* device, const CIpAddress& address)
{
    if (!address.isValid())
        return false;
    if (address.isBroadcast() || address.isMulticastOrReserved())
        return true;
    if (!device)
        return false;
    for (int i = 0; i < device->getPortCount(); ++i) {
        const Port::CPort* port = device->getPortAt(i);
        const CIpAddress own = Ip::portAddress(port);
        const CIpAddress mask = Ip::portMask(port);
        // A host route has no broadcast of its own.
        if (!own.isValid() || !mask.isValid() || mask.getMaskBits() >= 31)
            continue;
        if (address == own.getBroadcastAddress(mask))
            return true;
    }
    return false;
}

CProcess* icmpSenderFor(const Device::CDevice* device, const CProcess* ipLayer)
{
    // A null IP layer is tested first, so the loop below can use the pointer.
    if (!ipLayer || !(Ip::isEndHost(device) || Ip::isCommandLanguageDevice(device)))
        return nullptr;
    for (int i = 0; i < ipLayer->getHigherProcessCount(); ++i) {
        if (auto* icmp = dynamic_cast<Icmp::CIcmpProcess*>(ipLayer->getHigherProcessAt(i)))
            return icmp;
    }
    return nullptr;
}

} // namespace Transport
