#include "gui/forms/SwitchFiberFastEth.h"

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

CSwitchFiberFastEth::CSwitchFiberFastEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_comboButtonPixmap(SwitchPortRows::arrowPixmap())
{
    startPage(this, name, "CSwitchFiberFastEth");
    CSwitchFiberFastEthLayout = vbox("CSwitchFiberFastEthLayout", 11, 0, this);
    QVBoxLayout* top = CSwitchFiberFastEthLayout;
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
    m_line2 = line(this, "m_line2");
    top->addWidget(m_line2);
    m_bandwidthLayout = hbox("m_bandwidthLayout", 0, 6);
    m_bandwidthLabel = rowLabel(this, "m_bandwidthLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_bandwidthLayout->addWidget(m_bandwidthLabel);
    m_bandwidthRadio = radio(this, "m_bandwidthRadio");
    m_bandwidthRadio->setEnabled(false);
    setFixed(m_bandwidthRadio);
    m_bandwidthRadio->setChecked(true);
    m_bandwidthLayout->addWidget(m_bandwidthRadio);
    top->addLayout(m_bandwidthLayout);
    m_line3 = line(this, "m_line3");
    top->addWidget(m_line3);
    m_duplexLayout = hbox("m_duplexLayout", 0, 6);
    m_duplexLabel = rowLabel(this, "m_duplexLabel", QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_duplexLayout->addWidget(m_duplexLabel);
    m_duplexRadio = radio(this, "m_duplexRadio");
    m_duplexRadio->setEnabled(false);
    setFixed(m_duplexRadio);
    m_duplexRadio->setChecked(true);
    m_duplexLayout->addWidget(m_duplexRadio);
    top->addLayout(m_duplexLayout);
    m_line4 = line(this, "m_line4");
    top->addWidget(m_line4);
    m_vlanLayout = hbox("m_vlanLayout", 0, 0);
    dropDown(this, m_comboButtonPixmap, "m_trunkSelectionFrame", m_trunkSelectionFrame,
        "m_trunkSelectionFrameLayout", m_trunkSelectionFrameLayout, "m_trunkComboBoxLayout_2", m_trunkComboBoxLayout_2, "m_trunkSelectionText",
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
    m_bottomLayout = hbox("m_bottomLayout", 0, 6);
    m_bottomLabel = bottomFiller(this);
    m_bottomLayout->addWidget(m_bottomLabel);
    top->addLayout(m_bottomLayout);

    languageChange();
    finishPage(this, QSize(353, 201));
}

void CSwitchFiberFastEth::languageChange()
{
    setWindowTitle(tr("Interface Config"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthRadio->setText(tr("100 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexRadio->setText(tr("Full Duplex"));
    m_trunkComboButton->setText(QString());
    m_vlanLabel->setText(tr(" VLAN "));
    m_vlanComboButton->setText(QString());
    m_bottomLabel->setText(tr(SwitchPortRows::kBottomFiller));
}
