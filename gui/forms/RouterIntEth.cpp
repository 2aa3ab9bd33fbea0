/*
 * Builds a single-column settings page in its constructor and puts the visible wording on it in a
 * separate step. Each row is a horizontal layout that is filled first and then added to the
 * vertical layout, so the order of the add calls is the order on screen. The FormKit helpers
 * create the controls, and a local lambda produces the three address rows. The texts are set once
 * all the controls exist, because languageChange() dereferences them without checks.
 */
#include "gui/forms/RouterIntEth.h"

#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>

using namespace FormKit;

CRouterIntEth::CRouterIntEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    startPage(this, name, "CRouterIntEth");
    CRouterIntEthLayout = vbox("CRouterIntEthLayout", 5, 0, this);
    QVBoxLayout* top = CRouterIntEthLayout;
    m_widgetHeading = heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    line4 = line(this, "line4");
    top->addWidget(line4);
    layout2 = hbox("layout2", 0, 0);
    // Minimum lets the label grow sideways beyond its size hint, while Maximum keeps it from
    // growing taller than the hint.
    m_portStatusLabel = rowLabel(this, "m_portStatusLabel", QSizePolicy::Minimum, QSizePolicy::Maximum);
    layout2->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = checkBox(this, "m_portStatusCheckBox");
    setFixed(m_portStatusCheckBox);
    layout2->addWidget(m_portStatusCheckBox);
    top->addLayout(layout2);
    line2 = line(this, "line2");
    top->addWidget(line2);

    layout3_2 = hbox("layout3_2", 0, 0);
    textLabel1_4_2_4_4 = rowLabel(this, "textLabel1_4_2_4_4", QSizePolicy::Expanding, QSizePolicy::Maximum);
    textLabel1_4_2_4_4->setFocusPolicy(Qt::NoFocus);
    layout3_2->addWidget(textLabel1_4_2_4_4);
    m_bandwidthCheckBox = checkBox(this, "m_bandwidthCheckBox");
    setFixed(m_bandwidthCheckBox);
    layout3_2->addWidget(m_bandwidthCheckBox);
    top->addLayout(layout3_2);
    // Created on the page itself and not through groupRadio(), which keeps this single speed
    // choice apart from the duplex pair in buttonGroup21.
    m_ethRadio = radio(this, "m_ethRadio");
    top->addWidget(m_ethRadio);

    line3 = line(this, "line3");
    top->addWidget(line3);
    layout6 = hbox("layout6", 0, 0);
    m_duplexLabel = rowLabel(this, "m_duplexLabel");
    layout6->addWidget(m_duplexLabel);
    m_duplexCheckBox = checkBox(this, "m_duplexCheckBox");
    setFixed(m_duplexCheckBox);
    layout6->addWidget(m_duplexCheckBox);
    top->addLayout(layout6);
    buttonGroup21 = group(this, "buttonGroup21", true);
    setPolicy(buttonGroup21, QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout177 = hbox("layout177", 0, 0);
    groupInner(buttonGroup21, true)->addLayout(layout177);
    m_fullDuplexRadio = groupRadio(buttonGroup21, "m_fullDuplexRadio");
    // MinimumExpanding makes the size hint the lower limit and asks for spare width; giving both
    // duplex buttons the same policy lets them share the box's width.
    setPolicy(m_fullDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout177->addWidget(m_fullDuplexRadio);
    m_halfDuplexRadio = groupRadio(buttonGroup21, "m_halfDuplexRadio");
    setPolicy(m_halfDuplexRadio, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout177->addWidget(m_halfDuplexRadio);
    top->addWidget(buttonGroup21);
    line1 = line(this, "line1");
    top->addWidget(line1);

    // Builds one address row and appends it to the page. The pointers are taken by reference
    // because the lambda assigns the members themselves; passed by value, the members would stay
    // unset and languageChange() would use them uninitialised.
    const auto row = [&](const char* layoutName, QHBoxLayout*& layout, const char* labelName, QLabel*& label,
                         QSpacerItem*& gap, const char* editName, CLostFocusLineEdit*& field) {
        layout = hbox(layoutName, 0, 0);
        label = rowLabel(this, labelName, QSizePolicy::Minimum, QSizePolicy::Maximum);
        label->setTextFormat(Qt::AutoText);
        layout->addWidget(label);
        // The expanding gap absorbs spare width and so pushes the field to the far end of the row;
        // its 37 pixels are a preferred width that may shrink. addItem() hands its ownership to
        // the layout.
        gap = spacer(37, 11, QSizePolicy::Expanding, QSizePolicy::Minimum);
        layout->addItem(gap);
        field = edit(this, editName);
        setFixed(field);
        // A common minimum width of 150 keeps the three fields aligned; the zero sets no explicit
        // minimum height.
        field->setMinimumSize(150, 0);
        layout->addWidget(field);
        top->addLayout(layout);
    };
    row("layout97", layout97, "m_macAddrLabel", m_macAddrLabel, m_macAddrSpacer, "m_macAddrEdit", m_macAddrEdit);
    row("layout98", layout98, "m_ipAddrLabel", m_ipAddrLabel, m_ipAddrSpacer, "m_ipAddrEdit", m_ipAddrEdit);
    // These adjustments have to follow the row() call, which creates the label and gives it the
    // defaults being replaced here.
    m_ipAddrLabel->setAlignment(Qt::AlignVCenter);
    row("layout99", layout99, "m_subnetLabel", m_subnetLabel, m_subnetSpacer, "m_subnetEdit", m_subnetEdit);
    m_subnetLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Limits the height to 50 pixels; 32767 is wide enough to leave the width unrestricted in
    // practice.
    m_subnetLabel->setMaximumSize(32767, 50);
    m_subnetLabel->setAlignment(Qt::AlignVCenter);

    // Called from a constructor, this runs CRouterIntEth's own version even when a subclass
    // overrides it.
    languageChange();
    finishPage(this, QSize(316, 372));
}

// Rewrites the wording in place without creating controls, so it can run again after a translator
// change. A new control with visible text needs its line here as well as in the constructor.
void CRouterIntEth::languageChange()
{
    setWindowTitle(tr("Interface Configuration"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    textLabel1_4_2_4_4->setText(tr("Bandwidth"));
    m_bandwidthCheckBox->setText(tr("Auto"));
    m_ethRadio->setText(tr("10 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexCheckBox->setText(tr("Auto"));
    buttonGroup21->setTitle(QString());
    m_fullDuplexRadio->setText(tr("Full Duplex"));
    m_halfDuplexRadio->setText(tr("Half Duplex"));
    m_macAddrLabel->setText(tr("MAC Address"));
    m_ipAddrLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
}
