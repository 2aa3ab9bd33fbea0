/*
 * Copies a host's addressing out of the engine and turns it into the text that window fields show.
 * read() takes the values under one engine lock and formats them with shown() only after the lock
 * is released.
 */
#include "gui/devices/pc/WorkstationAddressing.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dns/DnsClient.h"

namespace WorkstationAddressing {

QString shown(const CIpAddress& address)
{
    if (!address.isValid() || address.toInt() == 0)
        return QString();
    return QString::fromStdString(address.toString());
}

SShownAddressing read(Device::CDevice* device, Port::CHostPort* port)
{
    CIpAddress address;
    CIpAddress mask;
    CIpAddress gateway;
    CIpAddress dns;
    {
        Simulation::CEngineLock lock;
        if (port) {
            address = port->getIpAddress();
            mask = port->getSubnetMask();
        }
        if (auto* pc = dynamic_cast<Device::CPc*>(device))
            gateway = pc->getDefaultGateway();
        if (auto* resolver = device ? device->getProcess<Dns::CDnsClient>() : nullptr)
            dns = resolver->getServerAddress();
    }
    SShownAddressing read;
    read.address = shown(address);
    read.mask = read.address.isEmpty() ? QString() : shown(mask);
    read.gateway = shown(gateway);
    read.dns = shown(dns);
    return read;
}

} // namespace WorkstationAddressing
