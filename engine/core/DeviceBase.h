#pragma once

#include <QtCore/QString>

#include <string>

namespace Port {
class CPortBase;
}
namespace Traffic {
class CUserTraffic;
}

namespace Device {

// What the engine core asks of a simulated device. Device::CDevice derives from it; the core never sees the
// device classes themselves, which live in a library above it.
class CDeviceBase
{
public:
    CDeviceBase() = default;
    CDeviceBase(const CDeviceBase&) = delete;
    CDeviceBase& operator=(const CDeviceBase&) = delete;
    virtual ~CDeviceBase() = default;

    virtual const QString& getName() const = 0;
    virtual bool isPowered() const = 0;
    // Switching off returns the device to its defaults; switching on starts it again.
    virtual void setPower(bool on) = 0;
    // The device's port of that exact name (its getPort), or null.
    virtual Port::CPortBase* getPortByName(const std::string& name) const = 0;
    // Hands the record to the process registered for its type; false when there is none.
    virtual bool sendUserTraffic(Traffic::CUserTraffic* traffic) = 0;
    // The device's position among the DEVICE elements of the network element being written or read.
    virtual int getSaveOrder() const = 0;
};

} // namespace Device
