#pragma once

#include <QtCore/QString>
#include <QtCore/Qt>

#include <functional>

class QDrag;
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
// The drag of the model from the widget, not yet started: its data, and the model's picture enlarged by
// 100/85 with its centre as the hot spot. The caller owns it.
QDrag* create(const Device::CDeviceDescriptor& model, QWidget* source);
// Starts a drag of the model from the widget and runs it to its end.
void run(const Device::CDeviceDescriptor& model, QWidget* source);
// Runs a made drag to its end, through the installed runner when there is one.
void runDrag(QDrag* drag, Qt::DropActions actions);
// What runs a started drag to its end: the real one by default. A test installs its own to look at the drags
// instead of blocking in them (an empty function puts the real one back).
using CDragRunner = std::function<void(QDrag* drag)>;
void setDragRunner(CDragRunner runner);

// A device template's own model travels as a handle of this process, looked up and checked on drop: the
// palette registers each template model it keeps and forgets it when the model goes.
quint64 registerTemplateModel(Device::CDeviceDescriptor* model);
void forgetTemplateModel(Device::CDeviceDescriptor* model);
bool isTemplateModel(const Device::CDeviceDescriptor* model);

} // namespace ComponentDrag
