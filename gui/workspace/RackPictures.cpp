// What racks and tables need of the device pictures: the maker the device windows install, the light colours,
// the checks that a port named by an event still exists, and the hanging cables.
#include "gui/workspace/RackPictures.h"

#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/workspace/ConnectionItem.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

CRackPictureMaker* g_maker = nullptr;

} // namespace

CRackPictureMaker* rackPictureMaker()
{
    return g_maker;
}

void setRackPictureMaker(CRackPictureMaker* maker)
{
    g_maker = maker;
}

namespace RackPictures {

QColor lightColour(int light)
{
    switch (light) {
    case 1:
        return QColor(250, 180, 85);
    case 2:
        return QColor(0, 255, 0);
    case 3:
        return QColor(0, 150, 0);
    default:
        return QColor(0, 0, 0);
    }
}

bool isLiveDevice(const Device::CDevice* device)
{
    const CNetwork* net = CNetwork::currentNetwork();
    return net && device && net->hasDevice(device);
}

bool isLivePort(const Device::CDevice* device, const Port::CPort* port)
{
    if (!port || !isLiveDevice(device))
        return false;
    for (int i = 0; i < device->getPortCount(); ++i)
        if (device->getPortAt(i) == port)
            return true;
    // The console and RS-232 ports are in no port list.
    if (const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(device))
        return halvo->getConsolePort() == port;
    if (const auto* pc = dynamic_cast<const Device::CPc*>(device))
        return pc->getRs232() == port;
    return false;
}

} // namespace RackPictures
