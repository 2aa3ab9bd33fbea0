#include "gui/forms/IPPhoneGlobalSettings.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

using namespace FormKit;

CIPPhoneGlobalSettings::CIPPhoneGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CIPPhoneGlobalSettings", false);
    CIPPhoneGlobalSettingsLayout = vbox("CIPPhoneGlobalSettingsLayout", 5, 0, this);
    QVBoxLayout* top = CIPPhoneGlobalSettingsLayout;
    layout20 = hbox("layout20", 0, 6);
    layout20->addItem(spacer(44, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    textLabel1_4 = rowLabel(this, "textLabel1_4");
    textLabel1_4->setTextFormat(Qt::AutoText);
    setFontFamily(textLabel1_4, QStringLiteral("Verdana"));
    setFontSize(textLabel1_4, 12);
    textLabel1_4->setMargin(0);
    layout20->addWidget(textLabel1_4);
    layout20->addItem(spacer(55, 9, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(layout20);
    line5 = line(this, "line5");
    top->addWidget(line5);
    layout11 = hbox("layout11", 4, 6);
    m_deviceTypeLabel = rowLabel(this, "m_deviceTypeLabel");
    m_deviceTypeLabel->setTextFormat(Qt::AutoText);
    m_deviceTypeLabel->setAlignment(Qt::AlignVCenter);
    setForeground(m_deviceTypeLabel, Qt::black);
    setFontFamily(m_deviceTypeLabel, QStringLiteral("Verdana"));
    setFontSize(m_deviceTypeLabel, 10);
    layout11->addWidget(m_deviceTypeLabel);
    m_hostNameEdit = edit(this, "m_hostNameEdit");
    setPolicy(m_hostNameEdit, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_hostNameEdit->setMinimumSize(200, 20);
    layout11->addWidget(m_hostNameEdit);
    top->addLayout(layout11);
    line6 = line(this, "line6");
    top->addWidget(line6);
    m_gatewayLayout = hbox("m_gatewayLayout", 0, 6);
    m_hostNameLabel_2 = rowLabel(this, "m_hostNameLabel_2", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_hostNameLabel_2->setTextFormat(Qt::AutoText);
    m_hostNameLabel_2->setMaximumSize(150, 32767);
    setForeground(m_hostNameLabel_2, Qt::black);
    setFontFamily(m_hostNameLabel_2, QStringLiteral("Verdana"));
    setFontSize(m_hostNameLabel_2, 10);
    m_hostNameLabel_2->setAlignment(Qt::AlignVCenter);
    m_gatewayLayout->addWidget(m_hostNameLabel_2);
    m_gatewayEdit = edit(this, "m_gatewayEdit");
    setPolicy(m_gatewayEdit, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_gatewayEdit->setMinimumSize(50, 20);
    m_gatewayLayout->addWidget(m_gatewayEdit);
    top->addLayout(m_gatewayLayout);
    top->addItem(spacer(41, 221, QSizePolicy::Minimum, QSizePolicy::Expanding));

    languageChange();
    finishPage(this, QSize(361, 398));
}

void CIPPhoneGlobalSettings::languageChange()
{
    setWindowTitle(tr("IPPhone Global Settings"));
    textLabel1_4->setText(tr("Global Settings"));
    m_deviceTypeLabel->setText(tr("Display Name"));
    m_hostNameLabel_2->setText(tr("Gateway"));
    m_gatewayEdit->setText(QString());
}
