/*
 * Builds a form whose rows are separated by lines: port status, clock rate, duplex, IP address and
 * subnet mask. The constructor creates the controls empty and appends them in screen order.
 * languageChange() then supplies both the labels and the entries of the clock rate list, so the
 * list has no items until that call has run.
 */
#include "gui/forms/RouterIntSerial.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

using namespace FormKit;

CRouterIntSerial::CRouterIntSerial(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CRouterIntSerial");
    CRouterIntSerialLayout = vbox("CRouterIntSerialLayout", 11, 0, this);
    QVBoxLayout* top = CRouterIntSerialLayout;
    m_widgetHeading = heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    m_portStatusLayout = hbox("m_portStatusLayout", 0, 6);
    m_portStatusLabel = rowLabel(this, "m_portStatusLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_portStatusLayout->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = checkBox(this, "m_portStatusCheckBox");
    setFixed(m_portStatusCheckBox);
    setPageColour(m_portStatusCheckBox);
    setFontSize(m_portStatusCheckBox, 12);
    m_portStatusLayout->addWidget(m_portStatusCheckBox);
    top->addLayout(m_portStatusLayout);
    m_line2 = line(this, "m_line2");
    top->addWidget(m_line2);
    m_bandwidthLayout = hbox("m_bandwidthLayout", 0, 6);
    m_bandwidthLabel = rowLabel(this, "m_bandwidthLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_bandwidthLayout->addWidget(m_bandwidthLabel);
    // Left empty here; code that selects a rate has to run after languageChange() has filled the
    // list.
    m_bandwidthCombo = combo(this, "m_bandwidthCombo");
    setFixed(m_bandwidthCombo);
    m_bandwidthLayout->addWidget(m_bandwidthCombo);
    top->addLayout(m_bandwidthLayout);
    m_line3 = line(this, "m_line3");
    top->addWidget(m_line3);
    m_duplexLayout = hbox("m_duplexLayout", 0, 6);
    m_duplexLabel = rowLabel(this, "m_duplexLabel");
    m_duplexLayout->addWidget(m_duplexLabel);
    m_duplexRadio = radio(this, "m_duplexRadio");
    setFixed(m_duplexRadio);
    // The row has a single button, checked from the start, so it shows the duplex mode as a given
    // and offers no alternative.
    m_duplexRadio->setChecked(true);
    m_duplexLayout->addWidget(m_duplexRadio);
    top->addLayout(m_duplexLayout);
    m_line4 = line(this, "m_line4");
    top->addWidget(m_line4);
    m_ipAddressLayout = hbox("m_ipAddressLayout", 0, 6);
    m_ipAddrLabel = rowLabel(this, "m_ipAddrLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_ipAddrLabel->setTextFormat(Qt::AutoText);
    m_ipAddrLabel->setAlignment(Qt::AlignVCenter);
    m_ipAddressLayout->addWidget(m_ipAddrLabel);
    m_ipAddrEdit = edit(this, "m_ipAddrEdit");
    setFixed(m_ipAddrEdit);
    m_ipAddrEdit->setMinimumSize(230, 20);
    m_ipAddressLayout->addWidget(m_ipAddrEdit);
    top->addLayout(m_ipAddressLayout);
    m_subnetLayout = hbox("m_subnetLayout", 0, 6);
    m_subnetLabel = rowLabel(this, "m_subnetLabel");
    m_subnetLabel->setTextFormat(Qt::AutoText);
    m_subnetLabel->setMinimumSize(0, 0);
    // The subnet label may use up to 50 pixels of height, while its width is in practice
    // unlimited.
    m_subnetLabel->setMaximumSize(32767, 50);
    m_subnetLabel->setAlignment(Qt::AlignVCenter);
    m_subnetLayout->addWidget(m_subnetLabel);
    m_subnetEdit = edit(this, "m_subnetEdit");
    setFixed(m_subnetEdit);
    m_subnetEdit->setMinimumSize(230, 0);
    m_subnetLayout->addWidget(m_subnetEdit);
    top->addLayout(m_subnetLayout);

    // Fills the combo box before finishPage() runs, so the page is finished with its real contents
    // in place.
    languageChange();
    finishPage(this, QSize(401, 258));
}

// Unlike a pure change of labels, this rebuilds the rate list, which also resets the selection in
// it.
void CRouterIntSerial::languageChange()
{
    setWindowTitle(tr("Interface Config"));
    m_widgetHeading->setText(tr("Serial"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Clock Rate"));
    // Without clearing, a second call would append the entries again and turn the 20 items into
    // 40. Clearing also drops the current choice, so a caller that wants to keep it must read it
    // beforehand and select it again afterwards.
    m_bandwidthCombo->clear();
    // The 19 rates go in ascending order at indexes 0 to 18, so "1200" is at 0, "9600" at 3 and
    // "4000000" at 18. Code that uses indexes depends on this order; looking items up by text does
    // not.
    for (const char* rate : { "1200", "2400", "4800", "9600", "19200", "38400", "56000", "64000", "72000", "125000",
             "128000", "148000", "250000", "500000", "800000", "1000000", "1300000", "2000000", "4000000" })
        m_bandwidthCombo->addItem(tr(rate));
    // Takes index 19, after the rates; a rate added to the list above would move it.
    m_bandwidthCombo->addItem(tr("Not Set"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexRadio->setText(tr("Full Duplex"));
    m_ipAddrLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
}
