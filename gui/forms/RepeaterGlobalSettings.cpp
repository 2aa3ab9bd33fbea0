#include "gui/forms/RepeaterGlobalSettings.h"

#include "gui/forms/DisplayNameRows.h"

#include <QtWidgets/QLabel>

CRepeaterGlobalSettings::CRepeaterGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    DisplayNameRows::build(this, name, "CRepeaterGlobalSettings", CRepeaterGlobalSettingsLayout, m_titleLayout, m_widgetHeading, m_line1,
        m_hostnameLayout, m_hostnameLabel, m_hostNameEdit, m_line2);
    languageChange();
    DisplayNameRows::finish(this, QSize(357, 398));
}

void CRepeaterGlobalSettings::languageChange()
{
    setWindowTitle(tr("Repeater Global Settings"));
    m_widgetHeading->setText(tr("Global Settings"));
    m_hostnameLabel->setText(tr("Display Name"));
}
