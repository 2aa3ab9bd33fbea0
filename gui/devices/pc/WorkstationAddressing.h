#pragma once

#include <QtCore/QString>

class CIpAddress;
namespace Device {
class CDevice;
}
namespace Port {
class CHostPort;
}

// A PC's, laptop's or printer's addressing as every view of its window shows it: an address that is not set
// (not valid, or 0.0.0.0) is an empty field, and a mask shows only with its address. The Command Prompt's
// ipconfig keeps its own text.
struct SShownAddressing
{
    QString address;
    QString mask;
    QString gateway;
    QString dns;
};

namespace WorkstationAddressing {

// The dotted text of a set address, empty for one that is not set.
QString shown(const CIpAddress& address);
// The port's address and mask and the device's gateway and DNS server as the engine has them now.
SShownAddressing read(Device::CDevice* device, Port::CHostPort* port);

} // namespace WorkstationAddressing
