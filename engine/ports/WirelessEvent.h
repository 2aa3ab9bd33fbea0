#pragma once

#include "engine/devices/Device.h"

#include <cstdint>

namespace Wireless {

// Tells a device with a wireless client that it should choose an access point again; the medium sends 0.
class CWirelessEvent : public Device::CDeviceEvent
{
public:
    CWirelessEvent(Device::CDevice* device, std::int32_t value)
        : Device::CDeviceEvent(device)
        , m_value(value)
    {
    }

    std::string getClassName() const override { return "EWirelessEvent"; }
    std::int32_t getValue() const { return m_value; }

private:
    std::int32_t m_value;
};

} // namespace Wireless
