/*
 * Builds the page for a port that runs at 10 or 100 Mbps, as sections for status, speed and duplex
 * with lines between them. Speed and duplex each pair an "Auto" check box with a CButtonGroupBox
 * of two radio buttons. The constructor stores each widget in a member and then calls
 * languageChange() for the texts. It connects no signals and checks no button itself, so linking
 * "Auto" to the radio buttons and showing a port's state fall to the code that uses the page.
 */
#include "gui/forms/BridgeHubFastEth.h"

#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/FormKit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

using namespace FormKit;

CBridgeHubFastEth::CBridgeHubFastEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CBridgeHubFastEth");
    // Set after startPage(), so this policy is the one that holds if the helper sets one too.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    CBridgeHubFastEthLayout = vbox("CBridgeHubFastEthLayout", 5, 0, this);
    QVBoxLayout* top = CBridgeHubFastEthLayout;
    m_widgetHeading = heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    m_portStatusLayout = hbox("m_portStatusLayout", 0, 0);
    // The Expanding width lets the label take the spare room in the row, which leaves the check
    // box at the right edge.
    m_portStatusLabel = rowLabel(this, "m_portStatusLabel", QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_portStatusLabel->setAlignment(Qt::AlignVCenter);
    m_portStatusLayout->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = checkBox(this, "m_portStatusCheckBox");
    setFixed(m_portStatusCheckBox);
    m_portStatusLayout->addWidget(m_portStatusCheckBox);
    top->addLayout(m_portStatusLayout);
    m_line2 = line(this, "m_line2");
    top->addWidget(m_line2);
    m_bandwidthLayout = hbox("m_bandwidthLayout", 0, 0);
    m_bandwidthLabel = rowLabel(this, "m_bandwidthLabel", QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_bandwidthLabel->setAlignment(Qt::AlignVCenter);
    m_bandwidthLayout->addWidget(m_bandwidthLabel);
    m_bandwidthCheckBox = checkBox(this, "m_bandwidthCheckBox");
    setFixed(m_bandwidthCheckBox);
    m_bandwidthLayout->addWidget(m_bandwidthCheckBox);
    top->addLayout(m_bandwidthLayout);
    // Speed and duplex need a box each: the radio buttons of one CButtonGroupBox exclude each
    // other, so four buttons in a single box would allow only one choice between them.
    m_bandwidthButtonGroup = group(this, "m_bandwidthButtonGroup", false);
    setPolicy(m_bandwidthButtonGroup, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_bandwidthButtonGroupLayout_2 = hbox("m_bandwidthButtonGroupLayout_2", 0, 0);
    // The row is nested in the layout groupInner() returns for the box, and the radio buttons then
    // go into this row. Without this step the row would belong to no widget and could not place
    // them.
    groupInner(m_bandwidthButtonGroup, true)->addLayout(m_bandwidthButtonGroupLayout_2);
    // CButtonGroupBox hands out ids in the order buttons are added. If groupRadio() adds them as
    // it makes them, 10 Mbps is 0 and 100 Mbps is 1, so swapping these lines would change what
    // selectedId() means.
    m_ethRadio = groupRadio(m_bandwidthButtonGroup, "m_ethRadio");
    m_bandwidthButtonGroupLayout_2->addWidget(m_ethRadio);
    m_fastEthRadio = groupRadio(m_bandwidthButtonGroup, "m_fastEthRadio");
    m_bandwidthButtonGroupLayout_2->addWidget(m_fastEthRadio);
    top->addWidget(m_bandwidthButtonGroup);
    m_line3 = line(this, "m_line3");
    top->addWidget(m_line3);
    m_duplexLayout = hbox("m_duplexLayout", 0, 0);
    m_duplexLabel = rowLabel(this, "m_duplexLabel");
    setPolicy(m_duplexLabel, QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_duplexLabel->setAlignment(Qt::AlignVCenter);
    m_duplexLayout->addWidget(m_duplexLabel);
    m_duplexCheckBox = checkBox(this, "m_duplexCheckBox");
    setFixed(m_duplexCheckBox);
    m_duplexLayout->addWidget(m_duplexCheckBox);
    top->addLayout(m_duplexLayout);
    m_duplexButtonGroup = group(this, "m_duplexButtonGroup", false);
    setPolicy(m_duplexButtonGroup, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_duplexButtonGroupLayout_2 = hbox("m_duplexButtonGroupLayout_2", 0, 0);
    groupInner(m_duplexButtonGroup, true)->addLayout(m_duplexButtonGroupLayout_2);
    m_fullDuplexRadio = groupRadio(m_duplexButtonGroup, "m_fullDuplexRadio");
    // Both duplex buttons are MinimumExpanding, so they share the width of the box on either side
    // of the spacer instead of bunching up.
    setPolicy(m_fullDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_duplexButtonGroupLayout_2->addWidget(m_fullDuplexRadio);
    m_duplexButtonGroupLayout_2->addItem(spacer(16, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    m_halfDuplexRadio = groupRadio(m_duplexButtonGroup, "m_halfDuplexRadio");
    setPolicy(m_halfDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_duplexButtonGroupLayout_2->addWidget(m_halfDuplexRadio);
    top->addWidget(m_duplexButtonGroup);
    m_line4 = line(this, "m_line4");
    top->addWidget(m_line4);

    // Comes after all widgets are made, because it writes to each label, check box, radio button
    // and box through its member.
    languageChange();
    finishPage(this, QSize(406, 356));
}

// Sets texts only and leaves checked states alone, so repeating it for a new language keeps the
// user's choices.
void CBridgeHubFastEth::languageChange()
{
    setWindowTitle(tr("Interface Config"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthCheckBox->setText(tr("Auto"));
    // A null QString leaves the box without a title; the label in the row above names the choice.
    m_bandwidthButtonGroup->setTitle(QString());
    m_ethRadio->setText(tr("10 Mbps"));
    m_fastEthRadio->setText(tr("100 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexCheckBox->setText(tr("Auto"));
    m_duplexButtonGroup->setTitle(QString());
    m_fullDuplexRadio->setText(tr("Full Duplex"));
    m_halfDuplexRadio->setText(tr("Half Duplex"));
}
