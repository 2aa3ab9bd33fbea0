/*
 * Looks up the parts of a device that the PC prompt works on, starting from the line's current
 * device at each call. Processes mostly come through one template, which asks a PC by accessor and
 * other devices by registered type; ports come from the device's own list. The DHCP and DNS
 * look-ups have no registered process to fall back on. Callers must expect null from the pointer
 * look-ups.
 */
#include "cli/sets/PcParts.h"

#include "cli/engine/Line.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/HostIp.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/transport/TcpProcess.h"

namespace CommandSet::PcParts {
namespace {

// Null also when the line has no device, since a dynamic_cast of null yields null.
Device::CPc* pcOf(CLine& line)
{
    return dynamic_cast<Device::CPc*>(line.getDevice());
}

// The PC's process of that kind, or the device's registered one.
template <class T> T* part(CLine& line, CProcess* (Device::CPc::*accessor)() const)
{
    // For a PC the accessor's answer is final: if its process is not a T, the result is null and
    // the registered processes are not tried.
    if (Device::CPc* pc = pcOf(line))
        return dynamic_cast<T*>((pc->*accessor)());
    Device::CDevice* device = line.getDevice();
    return device ? device->getProcess<T>() : nullptr;
}

} // namespace

Icmp::CIcmpProcess* icmp(CLine& line)
{
    return part<Icmp::CIcmpProcess>(line, &Device::CPc::getIcmp);
}

Arp::CArpProcess* arp(CLine& line)
{
    return part<Arp::CArpProcess>(line, &Device::CPc::getArp);
}

Port::CPort* firstPort(CLine& line)
{
    Device::CDevice* device = line.getDevice();
    return device && device->getPortCount() > 0 ? device->getPortAt(0) : nullptr;
}

Port::CHostPort* firstHostPort(CLine& line)
{
    return dynamic_cast<Port::CHostPort*>(firstPort(line));
}

CIpAddress defaultGateway(CLine& line)
{
    // The IP process is asked before the PC itself. setDefaultGateway chooses in the same order,
    // so a gateway is read from the place it was written to.
    if (auto* ip = part<Ip::CHostIp>(line, &Device::CPc::getHostIp))
        return ip->getDefaultGateway();
    if (Device::CPc* pc = pcOf(line))
        return pc->getDefaultGateway();
    return CIpAddress();
}

void setDefaultGateway(CLine& line, const CIpAddress& gateway)
{
    if (auto* ip = part<Ip::CHostIp>(line, &Device::CPc::getHostIp))
        ip->setDefaultGateway(gateway);
    else if (Device::CPc* pc = pcOf(line))
        pc->setDefaultGateway(gateway);
}

Device::CDhcpClientService* dhcp(CLine& line)
{
    if (Device::CPc* pc = pcOf(line))
        return dynamic_cast<Device::CDhcpClientService*>(pc->getDhcpClient());
    return nullptr;
}

Device::CDnsClientService* dnsSettings(CLine& line)
{
    if (Device::CPc* pc = pcOf(line))
        return dynamic_cast<Device::CDnsClientService*>(pc->getDnsClient());
    return nullptr;
}

Device::CDnsResolver* resolver(CLine& line)
{
    if (Device::CPc* pc = pcOf(line))
        return dynamic_cast<Device::CDnsResolver*>(pc->getDnsClient());
    // Name look-ups also work for this kind of device, unlike dnsSettings, which serves PCs only.
    if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(line.getDevice()))
        return dynamic_cast<Device::CDnsResolver*>(halvo->getDnsClient());
    return nullptr;
}

Tcp::CTcpProcess* tcp(CLine& line)
{
    return part<Tcp::CTcpProcess>(line, &Device::CPc::getTcp);
}

} // namespace CommandSet::PcParts
