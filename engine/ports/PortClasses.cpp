/*
 * Ties each port class name to a small lambda that builds the matching port object from a port
 * type number. Three names are literals and three come from the catalogue's constants, so they
 * must stay in step with the names the models use.
 */
#include "engine/ports/PortClasses.h"

#include "engine/catalogue/steps/Port.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SwitchPort.h"

namespace Port {

void registerPortClasses()
{
    registerPortClass("CPort", [](int type) { return new CPort(type); });
    // The stated return type turns the derived pointer into a CPort*, which the plain CPort
    // creator yields by itself.
    registerPortClass("CCloudPotsPort", [](int type) -> CPort* { return new CCloudPotsPort(type); });
    registerPortClass("CCloudSerialPort", [](int type) -> CPort* { return new CCloudSerialPort(type); });
    registerPortClass(Catalogue::Port::kHostPortClassName, [](int type) -> CPort* { return new CHostPort(type); });
    registerPortClass(
        Catalogue::Port::kSwitchPortClassName, [](int type) -> CPort* { return new CSwitchPort(type); });
    registerPortClass(
        Catalogue::Port::kRouterPortClassName, [](int type) -> CPort* { return new CRouterPort(type); });
}

} // namespace Port
