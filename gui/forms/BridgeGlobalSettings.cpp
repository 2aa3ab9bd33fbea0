/*
 * Builds a settings page with a heading and a display name row, leaving the widgets to
 * DisplayNameRows and supplying only the texts and the size.
 */
#include "gui/forms/BridgeGlobalSettings.h"

#include "gui/forms/DisplayNameRows.h"

#include <QtWidgets/QLabel>

CBridgeGlobalSettings::CBridgeGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // Must run before languageChange(), which uses m_widgetHeading and m_hostnameLabel.
    DisplayNameRows::build(this, name, "CBridgeGlobalSettings", CBridgeGlobalSettingsLayout, m_titleLayout, m_widgetHeading, m_line1,
        m_hostnameLayout, m_hostnameLabel, m_hostNameEdit, m_line2);
    languageChange();
    DisplayNameRows::finish(this, QSize(381, 398));
}

void CBridgeGlobalSettings::languageChange()
{
    setWindowTitle(tr("Bridge Global Settings"));
    m_widgetHeading->setText(tr("Global Settings"));
    m_hostnameLabel->setText(tr("Display Name"));
}
