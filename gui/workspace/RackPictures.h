#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QRect;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
class CPortView;
}

// How racks and tables draw their devices: the device windows' chassis picture in its rack mode, with port
// areas, link lights and, on racks, hanging cables. The device windows install it; until then racks and
// tables show no devices.
class CRackPictureMaker
{
public:
    virtual ~CRackPictureMaker() = default;
    // The device's picture, a child of the rack or table, which also becomes the parent of its cables.
    virtual QWidget* makePicture(Device::CDevice* device, QWidget* owner, double divisor) = 0;
    // Hangs the cables of the picture's cabled ports down to the limit: a y of the rack times the divisor.
    virtual void layoutAllCables(QWidget* picture, int limit) = 0;
};

// Null until the device windows are installed. The caller keeps ownership.
CRackPictureMaker* rackPictureMaker();
void setRackPictureMaker(CRackPictureMaker* maker);

namespace RackPictures {

// The colour of a port light: 1 amber, 2 link up, 3 traffic, anything else off.
QColor lightColour(int light);
// Whether the installed network holds the device and the device the port (its console or RS-232 port
// counts). Both may have been freed: neither is dereferenced before the network vouches for it.
bool isLivePort(const Device::CDevice* device, const Port::CPort* port);
// Whether the installed network holds the device; the pointer is only compared.
bool isLiveDevice(const Device::CDevice* device);

} // namespace RackPictures
