/*
 * Checks text typed for an address, a mask or a MAC address and turns an accepted address and mask
 * into values for a port. The text checks look at form alone and take no lock; the port check then
 * weighs the parsed values against the port's present mask, the device's other host ports and the
 * network's address owners, under the engine lock. A refusal there also clears the port, so the
 * call is not a pure query.
 */
#include "gui/devices/frame/AddressEntry.h"

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <cstdint>

namespace {

// Free functions have no tr(), so the translation context is named here; without a translation the
// English text comes back.
QString deviceText(const char* text)
{
    return QCoreApplication::translate("CDeviceDialog", text);
}

} // namespace

namespace AddressEntry {

QString checkIpAddress(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // Empty parts are kept by split: 1..2.3 has four parts and fails on the empty one, 1.2.3 fails
    // on the count.
    bool good = parts.size() == 4 && !text.endsWith(QLatin1Char('.'));
    for (const QString& part : parts) {
        bool digits = !part.isEmpty();
        for (const QChar c : part)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        bool number = false;
        const int value = part.toInt(&number);
        good = good && digits && number && value <= 255;
    }
    return good ? QString() : deviceText("Invalid IP address entered.");
}

QString checkSubnetMask(const QString& text)
{
    static const QRegularExpression mask(
        QStringLiteral("^((255|254|252|248|240|224|192|128|0).){3}(255|254|252|248|240|224|192|128|0)$"));
    return mask.match(text).hasMatch() ? QString() : deviceText("Invalid subnet address entered.");
}

QString checkMacAddress(const QString& text)
{
    const std::string typed = text.toStdString();
    // The order matters: an address object is built from the text only once its form has been
    // accepted.
    if (text.isEmpty() || !CMacAddress::isValid(typed) || !CMacAddress(typed).isUnicast())
        return deviceText("Invalid MAC address entered.");
    return QString();
}

bool checkPortIpAndMask(Device::CDevice* device, Port::CHostPort* port, const QString& addressText,
    const QString& maskText, CIpAddress& address, CIpAddress& mask, QString& refusal)
{
    refusal.clear();
    if (!port)
        return false;
    // Held to the end, so that all checks and a refusal's reset see one state of the network.
    Simulation::CEngineLock lock;
    address = CIpAddress(addressText.toStdString());
    mask = maskText.isEmpty() ? CIpAddress() : CIpAddress(maskText.toStdString());
    const auto refuse = [&](const QString& text) {
        port->setIpAddress(CIpAddress(), CIpAddress());
        refusal = text;
        return false;
    };
    if (addressText.isEmpty())
        return refuse(QString());
    const std::uint32_t first = address.toInt() >> 24;
    if (address.toInt() == 0 || first == 0 || first == 127 || first >= 224)
        return refuse(deviceText("This is an invalid IP address."));
    if (maskText.isEmpty()) {
        const CIpAddress present = port->getSubnetMask();
        if (present.isValid() && present.toInt() != 0
            && (address.getNetworkAddress(present) == address || address.getBroadcastAddress(present) == address))
            return refuse(deviceText("Invalid subnet mask entered."));
    } else if (!mask.isValid() || !mask.isValidMask() || mask.toInt() < address.getClassfulMask().toInt()) {
        return refuse(deviceText("Invalid subnet mask entered."));
    }
    if (mask.isValid() && !address.isValidHostForMask(mask))
        return refuse(deviceText("Invalid IP for this subnet mask entered."));
    // Only a typed mask is held against the device's other ports.
    if (!maskText.isEmpty() && device) {
        for (int i = 0; i < device->getPortCount(); ++i) {
            auto* other = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
            if (!other || other == port || !other->getIpAddress().isValid())
                continue;
            // Tested with both masks, because the wider network may be on either side.
            if (other->getIpAddress().isSameNetwork(address, mask)
                || (other->getSubnetMask().isValid() && address.isSameNetwork(other->getIpAddress(), other->getSubnetMask())))
                return refuse(QString::fromStdString(address.toString()) + QLatin1Char(' ')
                    + QString::fromStdString(mask.toString()) + QStringLiteral(" overlaps with ")
                    + QString::fromStdString(other->getName()));
        }
    }
    if (CNetwork* network = device ? device->getNetwork() : nullptr) {
        const Port::CHostPort* owner = network->findHostPortByIp(address);
        // A port that is given its own address again is no duplicate.
        if (owner && owner != port)
            return refuse(deviceText("This IP address is assigned to another port."));
    }
    if (maskText.isEmpty())
        mask = address.getClassfulMask();
    return true;
}

bool takeEmptyEntry(Port::CHostPort* port, const QString& addressText, const QString& maskText)
{
    // Blanks count as empty here.
    if (!addressText.trimmed().isEmpty() || !maskText.trimmed().isEmpty())
        return false;
    if (port) {
        Simulation::CEngineLock lock;
        // A port already at zero is not set again.
        if (port->getIpAddress().toInt() != 0)
            port->setIpAddress(CIpAddress(), CIpAddress());
    }
    return true;
}

} // namespace AddressEntry
