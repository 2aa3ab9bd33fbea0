#include "gui/shell/ComponentDrag.h"

#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/PixmapStore.h"

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtWidgets/QWidget>

namespace ComponentDrag {

QString mimeType()
{
    return QStringLiteral("application/x-corvalumenix-device");
}

QMimeData* encode(const Device::CDeviceDescriptor& model)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(model.getTypeCode()) << QString::fromStdString(model.getModel());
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
    qint32 type = -1;
    QString model;
    in >> type >> model;
    if (in.status() != QDataStream::Ok || !in.atEnd() || model.isEmpty())
        return nullptr;
    return Device::findDeviceDescriptor(type, model.toStdString());
}

bool canDecode(const QMimeData* data)
{
    return data && data->hasFormat(mimeType());
}

void run(const Device::CDeviceDescriptor& model, QWidget* source)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(encode(model));
    drag->setPixmap(Art::cachedPixmap(QString::fromStdString(model.getWorkspaceIcon())));
    drag->exec(Qt::CopyAction);
}

} // namespace ComponentDrag
