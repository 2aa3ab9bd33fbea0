#pragma once

#include <QtCore/QString>

class CIpAddress;
namespace Device {
class CDevice;
}
namespace Port {
class CHostPort;
}

// The checks of an address, mask or MAC address typed into a device window, shared by the windows. Each takes
// the texts from its caller and answers the refusal's text, empty when the entry is accepted.
namespace AddressEntry {
// Four dotted parts of decimal digits, none above 255, no final dot: else "Invalid IP address entered.".
QString checkIpAddress(const QString& text);
// A mask of mask octets: else "Invalid subnet address entered." (the empty text too).
QString checkSubnetMask(const QString& text);
// Three dotted groups of one to four hexadecimal digits naming a unicast address: else "Invalid MAC address
// entered.".
QString checkMacAddress(const QString& text);
// The port's checks of an address and mask typed for it, in the order the windows make them. A refusal unsets
// the port's address and mask first and answers false with its text in `refusal` (empty for an empty address,
// which is refused silently). On acceptance `address` and `mask` hold what to store: an empty mask text gives
// the address's classful mask. The accepted entry is not applied here.
bool checkPortIpAndMask(Device::CDevice* device, Port::CHostPort* port, const QString& addressText,
    const QString& maskText, CIpAddress& address, CIpAddress& mask, QString& refusal);
// An address field and a mask field both empty when one of them is left: nothing typed, so nothing to refuse.
// Answers true and leaves the port without an address (unset, so that it overlaps no network); the caller
// shows no box and leaves the keyboard where the user put it. Answers false, touching nothing, otherwise.
bool takeEmptyEntry(Port::CHostPort* port, const QString& addressText, const QString& maskText);
} // namespace AddressEntry
