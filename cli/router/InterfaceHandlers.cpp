#include "cli/router/InterfaceHandlers.h"

#include "cli/engine/Line.h"
#include "cli/router/InterfaceAddress.h"
#include "engine/core/Conversions.h"
#include "engine/core/Exception.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"

#include <cstdio>

namespace CommandSet {
namespace {

bool handlerIsNegated(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

std::string hexMask(const CIpAddress& mask)
{
    if (mask.toInt() == 0)
        return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "%X", mask.toInt());
    return text;
}

const char kFiberText[] = "%Command not available for fiber interfaces.";

} // namespace

Port::CPort* interfacePortOrLeave(CLine& line)
{
    if (Port::CPort* port = configuredPort(line))
        return port;
    line.println("%Invalid interface type and number");
    line.setMode("global", false);
    return nullptr;
}

Port::CRouterPort* routerPortOrLeave(CLine& line)
{
    return dynamic_cast<Port::CRouterPort*>(interfacePortOrLeave(line));
}

void ipAddressCallBack(const CWords& words, CLine& line)
{
    auto* port = dynamic_cast<Port::CHostPort*>(interfacePortOrLeave(line));
    if (!port)
        return;
    Device::CDevice* device = line.getDevice();
    // A typed address ends DHCP on the port, even one that is then refused.
    if (port->isDhcpEnabled() && dynamic_cast<Device::CHalvoDevice*>(device)) {
        if (auto* client = device->getProcess<Dhcp::CDhcpClientProcess>())
            client->releasePort(port);
    }
    if (handlerIsNegated(words)) {
        port->setIpAddress(CIpAddress(), CIpAddress());
        return;
    }
    if (words.size() < 2)
        return;
    const CIpAddress mask(words[words.size() - 1]);
    const CIpAddress address(words[words.size() - 2]);
    if (!address.isValidHost()) {
        line.println("Not a valid host address - " + address.toString());
        return;
    }
    if (!mask.isValidMask() || mask.toInt() < address.getClassfulMask().toInt()) {
        line.println("Bad mask 0x" + hexMask(mask) + " for address " + address.toString());
        return;
    }
    const bool hostMask = mask.toInt() == 0xFFFFFFFFu;
    if (!(hostMask && port->getType() == Port::eLoopback)
        && (mask.toInt() == 0 || hostMask || !address.isValidHostForMask(mask))) {
        line.println("Bad mask /" + std::to_string(mask.getMaskBits()) + " for address " + address.toString());
        return;
    }
    const std::uint32_t network = address.toInt() & mask.toInt();
    for (int i = 0; i < device->getPortCount(); ++i) {
        const auto* other = dynamic_cast<const Port::CHostPort*>(device->getPortAt(i));
        if (!other || other == port || !other->getIpAddress().isValid())
            continue;
        const std::uint32_t otherAddress = other->getIpAddress().toInt();
        const std::uint32_t otherMask = other->getSubnetMask().toInt();
        if ((otherAddress & mask.toInt()) == network || (address.toInt() & otherMask) == (otherAddress & otherMask)) {
            line.println("% " + CIpAddress(network).toString() + " overlaps with " + other->getName());
            return;
        }
    }
    // The network the router stands in, not whichever one a window shows.
    if (CNetwork* net = device->getNetwork()) {
        const Port::CHostPort* owner = net->findHostPortByIp(address);
        if (owner && owner != port) {
            const Device::CDevice* holder = owner->getDevice();
            line.println("%Duplicate IP address on " + owner->getName() + " of "
                + (holder ? holder->getName().toStdString() : std::string()));
            return;
        }
    }
    port->setIpAddress(address, mask);
}

void shutdownCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port)
        return;
    const bool linkBefore = port->isLinkUp();
    const bool protocolBefore = port->isProtocolUp();
    const bool powerBefore = port->getPower();
    if (handlerIsNegated(words)) {
        port->setPower(true);
        if (!powerBefore && !port->isLinkUp())
            line.println("\n%LINK-5-CHANGED: Interface " + port->getName() + ", changed state to down");
    } else {
        port->setPower(false);
        if (powerBefore)
            line.println(
                "\n%LINK-5-CHANGED: Interface " + port->getName() + ", changed state to administratively down");
    }
    if (port->isLinkUp() != linkBefore || port->isProtocolUp() != protocolBefore)
        line.println("");
}

void speedCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port)
        return;
    if (!port->isCopperEthernet()) {
        line.println(kFiberText);
        return;
    }
    const std::string value = words.empty() ? std::string() : words.back();
    if (handlerIsNegated(words) || value == "auto") {
        port->setAutoNegotiateBandwidth(true);
        return;
    }
    std::uint32_t kbps = 0;
    if (value == "10")
        kbps = 10000;
    else if (value == "100")
        kbps = 100000;
    else if (value == "1000")
        kbps = 1000000;
    else
        return;
    port->setAutoNegotiateBandwidth(false);
    port->setBandwidth(kbps);
}

void duplexCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port)
        return;
    if (!port->isCopperEthernet()) {
        line.println(kFiberText);
        return;
    }
    const std::string value = words.empty() ? std::string() : words.back();
    if (handlerIsNegated(words) || value == "auto") {
        port->setAutoNegotiateDuplex(true);
    } else if (value == "half" || value == "full") {
        port->setAutoNegotiateDuplex(false);
        port->setFullDuplex(value == "full");
    }
}

void macAddressCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port)
        return;
    if (handlerIsNegated(words)) {
        port->setMacAddress(port->getBurnedInAddress());
        return;
    }
    const std::string text = words.empty() ? std::string() : words.back();
    if (!CMacAddress::isValid(text)) {
        line.println("% Malformed hex mac address");
        return;
    }
    const CMacAddress address(text);
    if (!address.isUnicast()) {
        line.println("% Malformed hex mac address");
        return;
    }
    port->setMacAddress(address);
}

void descriptionCallBack(const CWords& words, CLine& line)
{
    Port::CPort* port = interfacePortOrLeave(line);
    if (!port)
        return;
    if (handlerIsNegated(words) || words.size() < 2)
        port->setDescription(QString());
    else
        port->setDescription(QString::fromStdString(words.back()));
}

void arpTimeoutCallBack(const CWords& words, CLine& line)
{
    auto* port = dynamic_cast<Port::CHostPort*>(interfacePortOrLeave(line));
    if (!port)
        return;
    if (handlerIsNegated(words)) {
        port->resetArpTimeout();
        return;
    }
    try {
        const auto seconds = fromString<unsigned int>(words.back(), true);
        if (seconds > 2147483u)
            return;
        port->setArpTimeout(static_cast<std::int32_t>(seconds * 1000u));
    } catch (const Util::CInvalidConversion&) {
    }
}

} // namespace CommandSet
