/*
 * Assembles a page from shared and local pieces: EthernetRows supplies the top and the address
 * rows, while the speed and duplex sections between them are built here with FormKit. Everything
 * is appended to one vertical layout, so the sequence of calls fixes the sequence on screen. The
 * helpers and the local code together must have set the control members before languageChange()
 * writes the texts through them.
 */
#include "gui/forms/RouterIntGigEth.h"

#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/EthernetRows.h"
#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>

using namespace FormKit;

CRouterIntGigEth::CRouterIntGigEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    startPage(this, name, "CRouterIntGigEth");
    CRouterIntGigEthLayout = vbox("CRouterIntGigEthLayout", 5, 0, this);
    QVBoxLayout* top = CRouterIntGigEthLayout;
    // The helper receives the members to fill in; nothing else in this class assigns
    // m_widgetHeading, m_portStatusLabel or m_portStatusCheckBox, which languageChange()
    // dereferences.
    EthernetRows::addHead(this, top, m_widgetHeading, line4, layout2, m_portStatusLabel, m_portStatusCheckBox, line3);
    layout3 = hbox("layout3", 0, 0);
    m_bandwidthLabel = rowLabel(this, "m_bandwidthLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    layout3->addWidget(m_bandwidthLabel);
    m_bandwidthCheckBox = checkBox(this, "m_bandwidthCheckBox");
    setFixed(m_bandwidthCheckBox);
    layout3->addWidget(m_bandwidthCheckBox);
    top->addLayout(layout3);
    buttonGroup1 = group(this, "buttonGroup1", false);
    setPolicy(buttonGroup1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout122 = hbox("layout122", 0, 0);
    groupInner(buttonGroup1, false)->addLayout(layout122);
    // The speed buttons are added slowest first, so the row reads 10, 100 and 1000 Mbps once
    // languageChange() has labelled them.
    m_ethRadio = groupRadio(buttonGroup1, "m_ethRadio");
    layout122->addWidget(m_ethRadio);
    m_fastEthRadio = groupRadio(buttonGroup1, "m_fastEthRadio");
    layout122->addWidget(m_fastEthRadio);
    m_gigEthRadio = groupRadio(buttonGroup1, "m_gigEthRadio");
    layout122->addWidget(m_gigEthRadio);
    top->addWidget(buttonGroup1);
    line2 = line(this, "line2");
    top->addWidget(line2);
    layout6 = hbox("layout6", 0, 0);
    m_duplexLabel = rowLabel(this, "m_duplexLabel");
    layout6->addWidget(m_duplexLabel);
    m_duplexCheckBox = checkBox(this, "m_duplexCheckBox");
    setFixed(m_duplexCheckBox);
    layout6->addWidget(m_duplexCheckBox);
    top->addLayout(layout6);
    buttonGroup19 = group(this, "buttonGroup19", false);
    // Expanding lets the box take the page's spare width, while Fixed holds its height at the size
    // hint.
    setPolicy(buttonGroup19, QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout175 = hbox("layout175", 0, 0);
    groupInner(buttonGroup19, true)->addLayout(layout175);
    m_fullDuplexRadio = groupRadio(buttonGroup19, "m_fullDuplexRadio");
    setPolicy(m_fullDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout175->addWidget(m_fullDuplexRadio);
    m_halfDuplexRadio = groupRadio(buttonGroup19, "m_halfDuplexRadio");
    setPolicy(m_halfDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout175->addWidget(m_halfDuplexRadio);
    top->addWidget(buttonGroup19);
    line1 = line(this, "line1");
    top->addWidget(line1);
    // The arguments are layout, label and edit for MAC, IP and subnet in turn. The types repeat in
    // each triple, so swapping two rows would still compile and put the wrong control behind a
    // member; note that layout14 belongs to the IP row and layout13 to the subnet row.
    EthernetRows::addAddressRows(this, top, layout9, m_macAddrLabel, m_macAddrEdit, layout14, m_ipAddrLabel,
        m_ipAddrEdit, layout13, m_subnetLabel, m_subnetEdit);
    // Needs both EthernetRows calls to have run, since it also sets the texts of the controls they
    // provide.
    languageChange();
    finishPage(this, QSize(374, 301));
}

// Touches wording alone and leaves check states and typed addresses as they are, so running it
// again does not disturb the user's entries.
void CRouterIntGigEth::languageChange()
{
    setWindowTitle(tr("Interface Configuration"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthCheckBox->setText(tr("Auto"));
    buttonGroup1->setTitle(QString());
    m_ethRadio->setText(tr("10 Mbps"));
    m_fastEthRadio->setText(tr("100 Mbps"));
    m_gigEthRadio->setText(tr("1000 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexCheckBox->setText(tr("Auto"));
    buttonGroup19->setTitle(QString());
    m_fullDuplexRadio->setText(tr("Full Duplex"));
    m_halfDuplexRadio->setText(tr("Half Duplex"));
    m_macAddrLabel->setText(tr("MAC Address"));
    m_ipAddrLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
}
