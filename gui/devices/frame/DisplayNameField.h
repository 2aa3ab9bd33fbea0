#pragma once

#include <QtCore/QObject>

class QLineEdit;
namespace Device {
class CDevice;
}

// The display-name field of the end devices' and LAN devices' Global Settings pages (PC, printer, access
// point, bridge, hub, repeater, cloud): filled from the device, then applied as the user types. It lives as a
// child of its page.
class CDisplayNameField : public QObject
{
    Q_OBJECT
public:
    CDisplayNameField(Device::CDevice* device, QLineEdit* field, QObject* page);

public slots:
    void hostNameChanged();

signals:
    void nameChanged(Device::CDevice* device);

protected:
    // In an activity a click in the name field warns that renaming may change the score.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Device::CDevice* m_device; // not owned
    QLineEdit* m_field; // the page's
};
