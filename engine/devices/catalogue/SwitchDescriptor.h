#pragma once

#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"

#include <string>

namespace Device {

// A switch or bridge model (type codes 1 and 3). It adds nothing to the maker-OS model but its kind, which a
// copy keeps.
class CSwitchDescriptor : public CHalvoDeviceDescriptor
{
public:
    CSwitchDescriptor(int typeCode, const std::string& model);

    CDeviceDescriptor* clone() const override;

protected:
    CSwitchDescriptor(const CSwitchDescriptor&) = default;
};

} // namespace Device
