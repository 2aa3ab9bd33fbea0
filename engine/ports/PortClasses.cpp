#include "engine/ports/PortClasses.h"

#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Port.h"

namespace Port {

void registerPortClasses()
{
    registerPortClass("CPort", [](int type) { return new CPort(type); });
    registerPortClass("CCloudPotsPort", [](int type) { return new CCloudPotsPort(type); });
    registerPortClass("CCloudSerialPort", [](int type) { return new CCloudSerialPort(type); });
}

} // namespace Port
