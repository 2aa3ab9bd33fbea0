#pragma once

#include <QtCore/QString>

class QMimeData;
class QWidget;

namespace Device {
class CDeviceDescriptor;
}

// What a drag from the device palette carries: the model's picture, then its type code and name, never a
// pointer, so that data from another program or another build cannot point anywhere.
namespace ComponentDrag {

// The drag type of a new device.
QString mimeType();
// New drag data for the model; the caller (or the drag) owns it.
QMimeData* encode(const Device::CDeviceDescriptor& model);
// The registered model that the data names; null for foreign, malformed or unknown data.
Device::CDeviceDescriptor* decode(const QMimeData* data);
bool canDecode(const QMimeData* data);
// Starts a drag of the model from the widget with the model's picture and runs it to its end.
void run(const Device::CDeviceDescriptor& model, QWidget* source);

} // namespace ComponentDrag
