/*
 * Builds the page for a fibre Gigabit port, where only the port status is a real choice. Speed and
 * duplex each have a single radio button, "1000 Mbps" and "Full Duplex", in place of the "Auto"
 * box and button group of CBridgeHubFastEth. The constructor makes the rows from top to bottom,
 * with lines between them, then calls languageChange() for the texts.
 */
#include "gui/forms/BridgeHubFiberGigEth.h"

#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/FormKit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

using namespace FormKit;

CBridgeHubFiberGigEth::CBridgeHubFiberGigEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CBridgeHubFiberGigEth");
    CBridgeHubFiberGigEthLayout = vbox("CBridgeHubFiberGigEthLayout", 11, 0, this);
    QVBoxLayout* top = CBridgeHubFiberGigEthLayout;
    m_widgetHeading = heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    m_portStatusLayout = hbox("m_portStatusLayout", 0, 6);
    // With a Minimum width policy the label may grow past its size hint, so it takes the spare
    // width and the fixed check box stays at the right.
    m_portStatusLabel = rowLabel(this, "m_portStatusLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_portStatusLayout->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = checkBox(this, "m_portStatusCheckBox");
    setFixed(m_portStatusCheckBox);
    setPageColour(m_portStatusCheckBox);
    m_portStatusLayout->addWidget(m_portStatusCheckBox);
    top->addLayout(m_portStatusLayout);
    m_line2 = line(this, "m_line2");
    top->addWidget(m_line2);
    m_bandwidthLayout = hbox("m_bandwidthLayout", 0, 6);
    m_bandwidthLabel = rowLabel(this, "m_bandwidthLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_bandwidthLayout->addWidget(m_bandwidthLabel);
    // Made straight on the page and not in a CButtonGroupBox, so it has no id and no clicked(int)
    // signal to read a choice from.
    m_bandwidthRadio = radio(this, "m_bandwidthRadio");
    setFixed(m_bandwidthRadio);
    m_bandwidthRadio->setChecked(true);
    m_bandwidthLayout->addWidget(m_bandwidthRadio);
    top->addLayout(m_bandwidthLayout);
    m_line3 = line(this, "m_line3");
    top->addWidget(m_line3);
    m_duplexLayout = hbox("m_duplexLayout", 0, 6);
    m_duplexLabel = rowLabel(this, "m_duplexLabel");
    m_duplexLayout->addWidget(m_duplexLabel);
    m_duplexRadio = radio(this, "m_duplexRadio");
    setFixed(m_duplexRadio);
    m_duplexRadio->setChecked(true);
    m_duplexLayout->addWidget(m_duplexRadio);
    top->addLayout(m_duplexLayout);
    m_line4 = line(this, "m_line4");
    top->addWidget(m_line4);

    // Kept after the last widget, since it reaches the labels and buttons through members that are
    // unset until then.
    languageChange();
    finishPage(this, QSize(272, 159));
}

// Fixed texts: "1000 Mbps" and "Full Duplex" are labels, not values read from a port. Being only
// texts, they can be set again at any time after construction.
void CBridgeHubFiberGigEth::languageChange()
{
    setWindowTitle(tr("Interface Config"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthRadio->setText(tr("1000 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexRadio->setText(tr("Full Duplex"));
}
