#include "gui/forms/HubGlobalSettings.h"

#include "gui/forms/DisplayNameRows.h"

#include <QtWidgets/QLabel>

CHubGlobalSettings::CHubGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    DisplayNameRows::build(this, name, "CHubGlobalSettings", CHubGlobalSettingsLayout, m_titleLayout, m_widgetHeading, m_line1,
        m_hostnameLayout, m_hostnameLabel, m_hostNameEdit, m_line2);
    languageChange();
    DisplayNameRows::finish(this, QSize(353, 398));
}

void CHubGlobalSettings::languageChange()
{
    setWindowTitle(tr("Hub Global Settings"));
    m_widgetHeading->setText(tr("Global Settings"));
    m_hostnameLabel->setText(tr("Display Name"));
}
