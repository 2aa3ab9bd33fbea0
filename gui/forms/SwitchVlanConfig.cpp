/*
 * Builds a form from top to bottom in one vertical layout: a centred heading, two labelled edits
 * between rule lines, a pair of buttons and a two-column list. The constructor makes the widgets
 * and their layouts without visible text, apart from the list's column titles. languageChange then
 * puts in the texts, which is why it runs once every widget exists and can run again later. No
 * button or edit is connected to anything here, so the behaviour has to be attached through the
 * public fields.
 */
#include "gui/forms/SwitchVlanConfig.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTreeWidget>

using namespace FormKit;

// Each part is stored in its field as soon as it is made and is added to the top layout in the
// order it appears on screen. Moving a block therefore moves it on the page.
CSwitchVlanConfig::CSwitchVlanConfig(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(0, 0);
    startPage(this, name, "CSwitchVlanConfig", false);
    CSwitchVlanConfigLayout = vbox("CSwitchVlanConfigLayout", 5, 0, this);
    QVBoxLayout* top = CSwitchVlanConfigLayout;
    m_titleLayout = hbox("m_titleLayout", 0, 0);
    // This spacer and the one after the heading both expand, which keeps the heading in the middle
    // at any width.
    m_titleLayout->addItem(spacer(30, 7, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_widgetHeading = named(new QLabel(this), "m_widgetHeading");
    m_widgetHeading->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setFontFamily(m_widgetHeading, QStringLiteral("Verdana"));
    setFontSize(m_widgetHeading, 12);
    m_widgetHeading->setFocusPolicy(Qt::ClickFocus);
    m_widgetHeading->setFrameShape(QFrame::NoFrame);
    m_widgetHeading->setTextFormat(Qt::PlainText);
    m_widgetHeading->setAlignment(Qt::AlignCenter);
    m_titleLayout->addWidget(m_widgetHeading);
    m_titleLayout->addItem(spacer(28, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(m_titleLayout);

    // Makes one label and edit pair and appends it to the page. The layout, label and edit come
    // back through references to the fields, and the label stays without text until
    // languageChange.
    const auto row = [this, top](const char* layoutName, QHBoxLayout*& layout, const char* labelName, QLabel*& label,
                         const char* editName, CLostFocusLineEdit*& field) {
        layout = hbox(layoutName, 0, 0);
        label = named(new QLabel(this), labelName);
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setFontFamily(label, QStringLiteral("Verdana"));
        setFontSize(label, 10);
        label->setFocusPolicy(Qt::ClickFocus);
        label->setAlignment(Qt::AlignVCenter);
        layout->addWidget(label);
        field = edit(this, editName);
        field->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        layout->addWidget(field);
        top->addLayout(layout);
    };
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    row("m_vlanNameLayout", m_vlanNameLayout, "m_vlanNameLabel", m_vlanNameLabel, "m_vlanNameEdit", m_vlanNameEdit);
    m_line2 = line(this, "m_line2");
    top->addWidget(m_line2);
    row("m_vlanNumberLayout", m_vlanNumberLayout, "m_vlanNumberLabel", m_vlanNumberLabel, "m_vlanNumberEdit",
        m_vlanNumberEdit);
    m_line3 = line(this, "m_line3");
    top->addWidget(m_line3);

    m_vlanControlLayout = hbox("m_vlanControlLayout", 0, 0);
    m_vlanControlLayout->addItem(spacer(67, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Both buttons get the same light grey face. The palette is copied, changed in one role and
    // set back, so the other colours stay as they were.
    const auto push = [this](const char* buttonName) {
        auto* push = button(this, buttonName);
        push->setEnabled(true);
        QPalette palette = push->palette();
        palette.setColor(QPalette::Button, QColor(230, 230, 230));
        push->setPalette(palette);
        push->setDefault(true);
        return push;
    };
    m_addButton = push("m_addButton");
    m_vlanControlLayout->addWidget(m_addButton);
    // The fixed 33 pixel gap keeps the two buttons apart, while the expanding spacers at both ends
    // centre the pair.
    m_buttonGap = spacer(33, 16, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_vlanControlLayout->addItem(m_buttonGap);
    m_removeButton = push("m_removeButton");
    m_vlanControlLayout->addWidget(m_removeButton);
    m_vlanControlLayout->addItem(spacer(72, 13, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(m_vlanControlLayout);

    m_vlanTableLayout = hbox("m_vlanTableLayout", 0, 0);
    m_vlanTable = listView(this, "m_vlanTable", { tr("VLAN No"), tr("VLAN Name") }, true);
    // The ignored vertical policy makes the list disregard its own height hint and take whatever
    // the page can spare, but never less than the 80 pixels set next.
    m_vlanTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_vlanTable->setMinimumSize(0, 80);
    m_vlanTable->setMaximumSize(32767, 32767);
    m_vlanTableLayout->addWidget(m_vlanTable);
    top->addLayout(m_vlanTableLayout);
    m_line4 = line(this, "m_line4");
    m_line4->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_line4->setMinimumSize(0, 0);
    top->addWidget(m_line4);
    top->addItem(spacer(16, 23, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // Must come after the last widget is made, since it goes through the heading, labels, edits,
    // buttons and list without checking them.
    languageChange();
    finishPage(this, QSize(235, 302));
}

// Holds the page's visible texts in one place, so that a new translation can be applied without
// building the page again.
void CSwitchVlanConfig::languageChange()
{
    setWindowTitle(tr("Switch VLAN Config"));
    m_widgetHeading->setText(tr("VLAN Configuration"));
    m_vlanNameLabel->setText(tr("VLAN Name"));
    // Both edits are emptied along with the relabelling, so a call while the page is in use also
    // clears what was typed in them.
    m_vlanNameEdit->setText(QString());
    m_vlanNumberLabel->setText(tr("VLAN Number"));
    m_vlanNumberEdit->setText(QString());
    m_addButton->setText(tr("Add"));
    m_removeButton->setText(tr("Remove"));
    relabel(m_vlanTable, { tr("VLAN No"), tr("VLAN Name") });
}
