#include "gui/forms/SwitchIntFastEth.h"

#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/FormKit.h"
#include "gui/forms/SwitchPortRows.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace FormKit;
using SwitchPortRows::bottomFiller;
using SwitchPortRows::dropDown;

CSwitchIntFastEth::CSwitchIntFastEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_comboButtonPixmap(SwitchPortRows::arrowPixmap())
{
    startPage(this, name, "CSwitchIntFastEth");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    CSwitchIntFastEthLayout = vbox("CSwitchIntFastEthLayout", 5, 0, this);
    QVBoxLayout* top = CSwitchIntFastEthLayout;
    m_widgetHeading = heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    m_portStatusLayout = hbox("m_portStatusLayout", 0, 0);
    m_portStatusLabel = rowLabel(this, "m_portStatusLabel", QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_portStatusLayout->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = checkBox(this, "m_portStatusCheckBox");
    setFixed(m_portStatusCheckBox);
    m_portStatusLayout->addWidget(m_portStatusCheckBox);
    top->addLayout(m_portStatusLayout);
    m_line2 = line(this, "m_line2");
    top->addWidget(m_line2);
    m_bandwidthLayout = hbox("m_bandwidthLayout", 0, 0);
    m_bandwidthLabel = rowLabel(this, "m_bandwidthLabel", QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_bandwidthLabel->setFocusPolicy(Qt::NoFocus);
    m_bandwidthLayout->addWidget(m_bandwidthLabel);
    m_bandwidthCheckBox = checkBox(this, "m_bandwidthCheckBox");
    setFixed(m_bandwidthCheckBox);
    m_bandwidthLayout->addWidget(m_bandwidthCheckBox);
    top->addLayout(m_bandwidthLayout);
    m_bandwidthButtonGroup = group(this, "m_bandwidthButtonGroup", false);
    setPolicy(m_bandwidthButtonGroup, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_bandwidthButtonGroupLayout_2 = hbox("m_bandwidthButtonGroupLayout_2", 0, 0);
    groupInner(m_bandwidthButtonGroup, true)->addLayout(m_bandwidthButtonGroupLayout_2);
    m_ethRadio = groupRadio(m_bandwidthButtonGroup, "m_ethRadio");
    m_bandwidthButtonGroupLayout_2->addWidget(m_ethRadio);
    m_fastEthRadio = groupRadio(m_bandwidthButtonGroup, "m_fastEthRadio");
    m_bandwidthButtonGroupLayout_2->addWidget(m_fastEthRadio);
    top->addWidget(m_bandwidthButtonGroup);
    m_line3 = line(this, "m_line3");
    top->addWidget(m_line3);
    m_duplexLayout = hbox("m_duplexLayout", 0, 0);
    m_duplexLabel = rowLabel(this, "m_duplexLabel", QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_duplexLayout->addWidget(m_duplexLabel);
    m_duplexCheckBox = checkBox(this, "m_duplexCheckBox");
    setFixed(m_duplexCheckBox);
    m_duplexLayout->addWidget(m_duplexCheckBox);
    top->addLayout(m_duplexLayout);
    m_duplexButtonGroup = group(this, "m_duplexButtonGroup", false);
    setPolicy(m_duplexButtonGroup, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_DuplexButtonGroupLayout = hbox("m_DuplexButtonGroupLayout", 0, 0);
    groupInner(m_duplexButtonGroup, true)->addLayout(m_DuplexButtonGroupLayout);
    m_fullDuplexRadio = groupRadio(m_duplexButtonGroup, "m_fullDuplexRadio");
    setPolicy(m_fullDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_DuplexButtonGroupLayout->addWidget(m_fullDuplexRadio);
    m_DuplexButtonGroupLayout->addItem(spacer(5, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    m_halfDuplexRadio = groupRadio(m_duplexButtonGroup, "m_halfDuplexRadio");
    setPolicy(m_halfDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_DuplexButtonGroupLayout->addWidget(m_halfDuplexRadio);
    top->addWidget(m_duplexButtonGroup);
    m_line4 = line(this, "m_line4");
    setPolicy(m_line4, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_line4->setMinimumSize(0, 0);
    top->addWidget(m_line4);
    m_vlanLayout = hbox("m_vlanLayout", 0, 0);
    dropDown(this, m_comboButtonPixmap, "m_trunkSelectionFrame", m_trunkSelectionFrame,
        "m_trunkSelectionFrameLayout", m_trunkSelectionFrameLayout, "m_trunkComboBoxLayout", m_trunkComboBoxLayout, "m_trunkSelectionText",
        m_trunkSelectionText, "m_trunkComboButton", m_trunkComboButton, false);
    m_trunkSelectionText->setAlignment(Qt::AlignCenter);
    m_vlanLayout->addWidget(m_trunkSelectionFrame);
    m_vlanLabel = rowLabel(this, "m_vlanLabel", QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_vlanLabel->setTextFormat(Qt::AutoText);
    m_vlanLabel->setMinimumSize(0, 0);
    m_vlanLabel->setMaximumSize(32767, 32767);
    m_vlanLabel->setAlignment(Qt::AlignCenter);
    m_vlanLayout->addWidget(m_vlanLabel);
    dropDown(this, m_comboButtonPixmap, "m_vlanSelectionFrame", m_vlanSelectionFrame,
        "m_vlanSelectionFrameLayout", m_vlanSelectionFrameLayout, "m_vlanComboBoxLayout", m_vlanComboBoxLayout,
        "m_vlanSelectionText", m_vlanSelectionText, "m_vlanComboButton", m_vlanComboButton, false);
    m_vlanLayout->addWidget(m_vlanSelectionFrame);
    top->addLayout(m_vlanLayout);
    m_bottomLayout = hbox("m_bottomLayout", 0, 0);
    m_bottomLabel = bottomFiller(this);
    m_bottomLayout->addWidget(m_bottomLabel);
    top->addLayout(m_bottomLayout);

    languageChange();
    finishPage(this, QSize(341, 365));
}

void CSwitchIntFastEth::languageChange()
{
    setWindowTitle(tr("Switch Interface Config"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthCheckBox->setText(tr("Auto"));
    m_bandwidthButtonGroup->setTitle(QString());
    m_ethRadio->setText(tr("10 Mbps"));
    m_fastEthRadio->setText(tr("100 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexCheckBox->setText(tr("Auto"));
    m_duplexButtonGroup->setTitle(QString());
    m_fullDuplexRadio->setText(tr("Full Duplex"));
    m_halfDuplexRadio->setText(tr("Half Duplex"));
    m_trunkComboButton->setText(QString());
    m_vlanLabel->setText(tr(" VLAN "));
    m_vlanComboButton->setText(QString());
    m_bottomLabel->setText(tr(SwitchPortRows::kBottomFiller));
}
