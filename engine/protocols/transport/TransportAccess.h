#pragma once

class CIpAddress;
class CProcess;

namespace Device {
class CDevice;
}

namespace Transport {

// An address that reaches many hosts: the limited broadcast, a group (or reserved) address, or the directed
// broadcast of one of the device's networks. Nothing is ever answered from such an address.
bool isGroupAddress(const Device::CDevice* device, const CIpAddress& address);

// The device's ICMP process among the IP layer's higher processes, on the devices that count it as the
// sender of their transport errors (hosts, routers and switches); null otherwise.
CProcess* icmpSenderFor(const Device::CDevice* device, const CProcess* ipLayer);

} // namespace Transport
