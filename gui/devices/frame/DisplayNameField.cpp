#include "gui/devices/frame/DisplayNameField.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "gui/devices/frame/GlobalPageActions.h"
#include "gui/devices/frame/WindowEdits.h"

#include <QtWidgets/QLineEdit>

CDisplayNameField::CDisplayNameField(Device::CDevice* device, QLineEdit* field, QObject* page)
    : QObject(page)
    , m_device(device)
    , m_field(field)
{
    // Filled before it listens, so that filling renames nothing.
    if (m_device) {
        Simulation::CEngineLock lock;
        m_field->setText(m_device->getName());
    }
    connect(m_field, &QLineEdit::textChanged, this, &CDisplayNameField::hostNameChanged);
    m_field->installEventFilter(this);
}

void CDisplayNameField::hostNameChanged()
{
    // A rename changes the device, so the events recorded in simulation mode no longer describe it.
    if (!m_field->text().trimmed().isEmpty())
        clearSimulationEventList();
    if (GlobalPageActions::applyDisplayName(m_device, m_field))
        emit nameChanged(m_device);
}

bool CDisplayNameField::eventFilter(QObject* watched, QEvent* event)
{
    warnOfRenameInActivity(watched, event, m_field);
    return false;
}
