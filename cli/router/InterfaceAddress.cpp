#include "cli/router/InterfaceAddress.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/router/InterfaceHandlers.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/ethernet/Dot1Q.h"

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
    // Routers and switches: the devices that run the command language.
    if (!dynamic_cast<Device::CHalvoDevice*>(device))
        return nullptr;
    return device->getProcess<Dhcp::CDhcpClientProcess>();
}

} // namespace

void addIpAddressDhcpCommands(CCommandMode* mode, const Handler& handler)
{
    CCommand* address = childOrNew(childOrNew(mode, "ip", kIpHelp), "address", kAddressHelp);
    address->addCommand("dhcp", kDhcpHelp)->setEnterHandler(handler);
    CCommand* no = childOrNew(mode, "no", "Negate a command or set its defaults");
    CCommand* noAddress = childOrNew(childOrNew(no, "ip", kIpHelp), "address", kAddressHelp);
    noAddress->addCommand("dhcp", kDhcpHelp)->setEnterHandler(handler);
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
    auto* port = dynamic_cast<Port::CHostPort*>(interfacePortOrLeave(line));
    Dhcp::CDhcpClientProcess* client = dhcpClient(line.getDevice());
    if (!client || !port)
        return;
    if (!words.empty() && words.front() == "no")
        client->releasePort(port);
    else
        client->startOnPort(port, &line);
}

void subInterfaceIpAddressDhcpCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port)
        return;
    const auto* tagging
        = dynamic_cast<const Ethernet::CDot1QEncap*>(port ? port->getEncapsulationProcess() : nullptr);
    if (tagging && tagging->getVlan() != 0) {
        ipAddressDhcpCallBack(words, line);
        return;
    }
    line.println("");
    line.println("% Configuring IP routing on a LAN subinterface is only allowed if that");
    line.println("subinterface is already configured as part of an IEEE 802.10, IEEE 802.1Q,");
    line.println("or ISL vLAN.");
    line.println("");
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
