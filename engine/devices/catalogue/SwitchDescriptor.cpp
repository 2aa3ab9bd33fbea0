#include "engine/devices/catalogue/SwitchDescriptor.h"

namespace Device {

CSwitchDescriptor::CSwitchDescriptor(int typeCode, const std::string& model)
    : CHalvoDeviceDescriptor(typeCode, model)
{
}

CDeviceDescriptor* CSwitchDescriptor::clone() const
{
    return new CSwitchDescriptor(*this);
}

} // namespace Device
