/*
 * Turns a device model into drag data and back, and runs the drags. The data ends with a number: 0
 * sends decode to the device catalogue by type and name, and any other value is looked up in this
 * process's table of template models. create wraps the encoded data in a drag, and runDrag passes
 * it to Qt or to the installed runner. The table and the runner are the shared state.
 */
#include "gui/shell/ComponentDrag.h"

#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/PixmapStore.h"

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>

namespace ComponentDrag {

namespace {

// The table holds plain pointers and owns none of the models, so a model has to be forgotten
// before it is destroyed, or decode would read through a dead pointer.
std::map<quint64, Device::CDeviceDescriptor*>& templateModels()
{
    static std::map<quint64, Device::CDeviceDescriptor*> models;
    return models;
}

quint64 handleOf(const Device::CDeviceDescriptor& model)
{
    for (const auto& [handle, registered] : templateModels())
        if (registered == &model)
            return handle;
    return 0;
}

} // namespace

quint64 registerTemplateModel(Device::CDeviceDescriptor* model)
{
    static quint64 next = 0;
    // Counting starts at 1, which keeps 0 free to mean "not a template". Numbers are not reused,
    // so data naming a forgotten model finds nothing.
    const quint64 handle = ++next;
    templateModels()[handle] = model;
    return handle;
}

void forgetTemplateModel(Device::CDeviceDescriptor* model)
{
    // Registering a model twice gives it two handles; this removes both.
    std::erase_if(templateModels(), [model](const auto& entry) { return entry.second == model; });
}

bool isTemplateModel(const Device::CDeviceDescriptor* model)
{
    return model && handleOf(*model) != 0;
}

QString mimeType()
{
    return QStringLiteral("corvalumenix4/component-new");
}

QMimeData* encode(const Device::CDeviceDescriptor& model)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const QImage image = Art::cachedPixmap(QString::fromStdString(model.getWorkspaceIcon())).toImage();
    // decode reads these fields in the same order and widths, so both must change together.
    out << image << qint32(model.getTypeCode()) << QString::fromStdString(model.getModel()) << handleOf(model);
    auto* data = new QMimeData;
    data->setData(mimeType(), bytes);
    return data;
}

Device::CDeviceDescriptor* decode(const QMimeData* data)
{
    if (!data || !data->hasFormat(mimeType()))
        return nullptr;
    const QByteArray bytes = data->data(mimeType());
    QDataStream in(bytes);
    QImage image;
    qint32 type = -1;
    QString model;
    quint64 handle = 0;
    in >> image >> type >> model >> handle;
    // Data cut short sets a bad stream status, and extra bytes leave the stream before its end;
    // both are refused.
    if (in.status() != QDataStream::Ok || !in.atEnd() || model.isEmpty())
        return nullptr;
    if (handle == 0)
        return Device::findDeviceDescriptor(type, model.toStdString());
    // A template's model: only one this palette still keeps, and only of the kind the data names.
    const auto found = templateModels().find(handle);
    if (found == templateModels().end() || found->second->getTypeCode() != type
        || found->second->getModel() != model.toStdString())
        return nullptr;
    return found->second;
}

bool canDecode(const QMimeData* data)
{
    return data && data->hasFormat(mimeType());
}

namespace {
CDragRunner& dragRunner()
{
    static CDragRunner runner;
    return runner;
}
} // namespace

void setDragRunner(CDragRunner runner)
{
    dragRunner() = std::move(runner);
}

QDrag* create(const Device::CDeviceDescriptor& model, QWidget* source)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(encode(model));
    const QPixmap picture = Art::cachedPixmap(QString::fromStdString(model.getWorkspaceIcon()));
    // Multiplying first keeps the integer arithmetic from losing the enlargement: 40 pixels become
    // 4000 / 85 = 47, while 100 / 85 alone would be 1.
    const QPixmap scaled = picture.scaled(picture.width() * 100 / 85, picture.height() * 100 / 85,
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drag->setPixmap(scaled);
    drag->setHotSpot(QPoint(scaled.width() / 2, scaled.height() / 2));
    return drag;
}

void run(const Device::CDeviceDescriptor& model, QWidget* source)
{
    runDrag(create(model, source), Qt::CopyAction);
}

void runDrag(QDrag* drag, Qt::DropActions actions)
{
    if (dragRunner()) {
        // The runner only borrows the drag, which is deleted when this block ends, so it must not
        // keep the pointer.
        std::unique_ptr<QDrag> owned(drag);
        dragRunner()(drag);
        return;
    }
    drag->exec(actions);
}

} // namespace ComponentDrag
