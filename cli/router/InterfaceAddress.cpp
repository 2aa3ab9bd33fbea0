#include "cli/router/InterfaceAddress.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"

namespace CommandSet {
namespace {

const char kIpHelp[] = "Interface Internet Protocol config commands";
const char kAddressHelp[] = "Set the IP address of an interface";
const char kDhcpHelp[] = "IP Address negotiated via DHCP";

CCommand* childOrNew(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* child = parent->findChild(keyword);
    return child ? child : parent->addCommand(keyword, help);
}

Dhcp::CDhcpClientProcess* dhcpClient(Device::CDevice* device)
{
    if (!dynamic_cast<Device::CRouter*>(device) && !dynamic_cast<Device::CSwitch*>(device))
        return nullptr;
    return device->getProcess<Dhcp::CDhcpClientProcess>();
}

} // namespace

void addIpAddressDhcpCommands(CCommandMode* mode)
{
    CCommand* address = childOrNew(childOrNew(mode, "ip", kIpHelp), "address", kAddressHelp);
    address->addCommand("dhcp", kDhcpHelp)->setEnterHandler(&ipAddressDhcpCallBack);
    CCommand* no = childOrNew(mode, "no", "Negate a command or set its defaults");
    CCommand* noAddress = childOrNew(childOrNew(no, "ip", kIpHelp), "address", kAddressHelp);
    noAddress->addCommand("dhcp", kDhcpHelp)->setEnterHandler(&ipAddressDhcpCallBack);
}

Port::CPort* configuredPort(CLine& line)
{
    Device::CDevice* device = line.getDevice();
    if (!device || line.interfacePorts().empty())
        return nullptr;
    std::string name = line.interfacePorts().front();
    if (Port::CPort* port = device->getPort(name))
        return port;
    if (name.size() > 2 && name.compare(name.size() - 2, 2, ".0") == 0)
        name.resize(name.size() - 2);
    return device->getPort(name);
}

void ipAddressDhcpCallBack(const CWords& words, CLine& line)
{
    Dhcp::CDhcpClientProcess* client = dhcpClient(line.getDevice());
    auto* port = dynamic_cast<Port::CHostPort*>(configuredPort(line));
    if (!client || !port)
        return;
    if (!words.empty() && words.front() == "no")
        client->releasePort(port);
    else
        client->startOnPort(port, &line);
}

std::string interfaceAddressLine(const Port::CHostPort& port)
{
    if (port.isDhcpEnabled() && !port.isSerial())
        return " ip address dhcp";
    if (!port.getIpAddress().isValid())
        return " no ip address";
    return " ip address " + port.getIpAddress().toString() + " " + port.getSubnetMask().toString();
}

} // namespace CommandSet
