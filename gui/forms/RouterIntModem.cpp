/*
 * Lays out a short form of three rows, for port status, IP address and subnet mask, under a
 * heading. The constructor builds each row as a horizontal layout and appends it to one column,
 * then has languageChange() supply the wording. There are no speed or duplex controls here.
 */
#include "gui/forms/RouterIntModem.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

using namespace FormKit;

CRouterIntModem::CRouterIntModem(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CRouterIntModem");
    CRouterIntModemLayout = vbox("CRouterIntModemLayout", 11, 0, this);
    QVBoxLayout* top = CRouterIntModemLayout;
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

    m_portStatusLayout->addWidget(m_portStatusCheckBox);
    top->addLayout(m_portStatusLayout);
    line2 = line(this, "line2");
    top->addWidget(line2);
    m_ipAddressLayout = hbox("m_ipAddressLayout", 0, 6);
    m_ipAddrLabel = rowLabel(this, "m_ipAddrLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_ipAddrLabel->setTextFormat(Qt::AutoText);
    // With no horizontal flag given, Qt places the text at the left and centres it vertically.
    m_ipAddrLabel->setAlignment(Qt::AlignVCenter);
    m_ipAddressLayout->addWidget(m_ipAddrLabel);
    m_ipAddrEdit = edit(this, "m_ipAddrEdit");
    setFixed(m_ipAddrEdit);
    // Both edits get a minimum width of 230, so the address and mask fields match; this one also
    // has a minimum height of 20.
    m_ipAddrEdit->setMinimumSize(230, 20);
    m_ipAddressLayout->addWidget(m_ipAddrEdit);
    top->addLayout(m_ipAddressLayout);
    m_subnetLayout = hbox("m_subnetLayout", 0, 6);
    m_subnetLabel = rowLabel(this, "m_subnetLabel");
    m_subnetLabel->setTextFormat(Qt::AutoText);
    // A zero minimum clears any explicit one, leaving the layout to use the label's own minimum
    // size hint.
    m_subnetLabel->setMinimumSize(0, 0);
    m_subnetLabel->setMaximumSize(32767, 50);
    m_subnetLabel->setAlignment(Qt::AlignVCenter);
    m_subnetLayout->addWidget(m_subnetLabel);
    m_subnetEdit = edit(this, "m_subnetEdit");
    setFixed(m_subnetEdit);
    m_subnetEdit->setMinimumSize(230, 0);
    m_subnetLayout->addWidget(m_subnetEdit);
    top->addLayout(m_subnetLayout);

    // Must come after the last control has been created, because it writes through the label and
    // check box pointers directly.
    languageChange();
    finishPage(this, QSize(461, 387));
}

// The two edits are not touched, so an address already entered survives a change of language.
void CRouterIntModem::languageChange()
{
    setWindowTitle(tr("Interface Config"));
    m_widgetHeading->setText(tr("Modem"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_ipAddrLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
}
