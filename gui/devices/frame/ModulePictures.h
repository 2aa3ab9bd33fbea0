#pragma once

#include <QtCore/QSize>
#include <QtGui/QPixmap>

namespace Device {
class CDeviceDescriptor;
}
namespace Port {
class CModuleDescriptor;
}

// The program's own pictures of modules and chassis, drawn from the catalogue's records: a faceplate in the
// colours of the module's kind, and each connector, link light and antenna where the catalogue places it.
// Sizes are in picture pixels of the full art; the divisor scales the drawing as the views zoom.
namespace ModulePictures {

QPixmap module(const Port::CModuleDescriptor& model, QSize fullSize, double divisor);
// The chassis body with the connectors of its fixed boards and its fixed ports; bays are the targets' own.
QPixmap chassis(const Device::CDeviceDescriptor& device, QSize fullSize, double divisor);
// The full size of the chassis picture: what reaches past every bay, or more where the model's drawing has a
// shape of its own.
QSize chassisSize(const Device::CDeviceDescriptor& device, QSize reach);
// The size a module is drawn at outside a bay: the first bay of its type in the catalogue, or what its
// connectors need.
QSize naturalSize(const Port::CModuleDescriptor& model);

} // namespace ModulePictures
