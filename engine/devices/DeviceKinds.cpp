/*
 * Ties eleven device type codes to functions that each create an object of the matching class, so
 * the catalogue can make a device from its code without naming the class.
 */
#include "engine/devices/DeviceKinds.h"

#include "engine/devices/Bridge.h"
#include "engine/devices/Cloud.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Modems.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"

namespace Device {

void registerDeviceKinds()
{
    // The lambdas capture nothing and run only when called, so registering creates no device. A
    // new kind needs a line here.
    registerDeviceClass(eHub, [] { return new CHub(); });
    registerDeviceClass(eRepeater, [] { return new CRepeater(); });
    registerDeviceClass(eAccessPoint, [] { return new CAccessPoint(); });
    registerDeviceClass(eCloud, [] { return new CCloud(); });
    registerDeviceClass(eDslModem, [] { return new CDslModem(); });
    registerDeviceClass(eCableModem, [] { return new CCableModem(); });
    registerDeviceClass(ePc, [] { return new CPc(); });
    registerDeviceClass(ePrinter, [] { return new CPrinter(); });
    registerDeviceClass(eServer, [] { return new CServer(); });
    registerDeviceClass(eBridge, [] { return new CBridge(); });
    registerDeviceClass(eIpPhone, [] { return new CIPPhone(); });
}

} // namespace Device
