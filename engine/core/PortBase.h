#pragma once

#include "engine/core/Process.h"

#include <string>
#include <vector>

namespace Device {
class CDeviceBase;
}

namespace Port {

// What the engine core asks of a port. Port::CPort derives from it; the core never sees the port and link
// classes themselves, which live in a library above it.
class CPortBase : public CProcess
{
public:
    using CProcess::CProcess;

    virtual const std::string& getName() const = 0;
    // Appends the devices at the far end of the port's link: for a cable the device of its other end, for a
    // wireless medium the device of every port the medium lists, in its order. Nothing without a link.
    virtual void appendPeerDevices(std::vector<Device::CDeviceBase*>& devices) const = 0;
};

} // namespace Port
