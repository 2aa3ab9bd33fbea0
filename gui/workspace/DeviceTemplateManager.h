#pragma once

#include "gui/shell/DeviceTemplateManagerForm.h"

#include <QtCore/QByteArray>

class CLogicalWorkspace;
class QDomDocument;
namespace Device {
class CDevice;
}

// The Device Template Manager: picks a device of the logical view to keep as a template, and renames and
// removes the saved templates. The logical view that made it does the saving.
class CDeviceTemplateManager : public CBaseDeviceTemplateManager
{
    Q_OBJECT
public:
    CDeviceTemplateManager(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false);

public slots:
    void select();
    void add();
    void remove();
    void close();
    void device_activated(int index);

signals:
    void selectDevice();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CLogicalWorkspace* view() const;
};

namespace DeviceTemplateFile {

// The template document of the device: its type and model, the template's name, image and description (the
// device's own when empty) and the device's module layout; no name, power, ports or configuration.
void build(QDomDocument& doc, const Device::CDevice& device, const QString& name, const QString& description,
    const QString& imagePath);
// The bytes a template file holds: the packed document text.
QByteArray packed(const QDomDocument& doc);

} // namespace DeviceTemplateFile
