#pragma once

#include <QtCore/QMetaType>

namespace Device {
class CDevice;
class CDeviceDescriptor;
}
namespace Link {
class CCable;
class CLink;
}
namespace Traffic {
class CFrameInstance;
class CUserTraffic;
}

// The engine objects that signals and slots of the windows carry, as opaque pointers: the windows never copy
// them, and the headers stay free of the engine's.
Q_DECLARE_OPAQUE_POINTER(Device::CDevice*)
Q_DECLARE_OPAQUE_POINTER(Device::CDeviceDescriptor*)
Q_DECLARE_OPAQUE_POINTER(Link::CLink*)
Q_DECLARE_OPAQUE_POINTER(Link::CCable*)
Q_DECLARE_OPAQUE_POINTER(Traffic::CFrameInstance*)
Q_DECLARE_OPAQUE_POINTER(Traffic::CUserTraffic*)
