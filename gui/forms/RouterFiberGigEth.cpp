#include "gui/forms/RouterFiberGigEth.h"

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

CRouterFiberGigEth::CRouterFiberGigEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    startPage(this, name, "CRouterFiberGigEth");
    CRouterFiberGigEthLayout = vbox("CRouterFiberGigEthLayout", 5, 0, this);
    QVBoxLayout* top = CRouterFiberGigEthLayout;
    EthernetRows::addHead(this, top, m_widgetHeading, line4, layout2, m_portStatusLabel, m_portStatusCheckBox, line3);
    m_bandwidthLayout = hbox("m_bandwidthLayout", 0, 0);
    m_bandwidthLabel = rowLabel(this, "m_bandwidthLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_bandwidthLayout->addWidget(m_bandwidthLabel);
    m_bandwidthRadio = radio(this, "m_bandwidthRadio");
    setFixed(m_bandwidthRadio);
    m_bandwidthRadio->setChecked(true);
    m_bandwidthLayout->addWidget(m_bandwidthRadio);
    top->addLayout(m_bandwidthLayout);
    line2 = line(this, "line2");
    top->addWidget(line2);
    layout75 = hbox("layout75", 0, 0);
    m_duplexLabel = rowLabel(this, "m_duplexLabel");
    layout75->addWidget(m_duplexLabel);
    m_duplexRadio = radio(this, "m_duplexRadio");
    setFixed(m_duplexRadio);
    m_duplexRadio->setChecked(true);
    layout75->addWidget(m_duplexRadio);
    top->addLayout(layout75);
    line1 = line(this, "line1");
    top->addWidget(line1);
    EthernetRows::addAddressRows(this, top, layout9, m_macAddrLabel, m_macAddrEdit, layout14, m_ipAddrLabel,
        m_ipAddrEdit, layout13, m_subnetLabel, m_subnetEdit);
    m_subnetLabel->setFocusPolicy(Qt::NoFocus);
    languageChange();
    finishPage(this, QSize(383, 237));
}

void CRouterFiberGigEth::languageChange()
{
    setWindowTitle(tr("Interface Configuration"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthRadio->setText(tr("1000 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexRadio->setText(tr("Full Duplex"));
    m_macAddrLabel->setText(tr("MAC Address"));
    m_ipAddrLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
}
