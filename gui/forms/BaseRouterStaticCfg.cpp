/*
 * Builds the static routing page in code and puts the texts on it in a separate step. The
 * constructor makes the widgets from top to bottom, storing each in a public member, with one
 * lambda producing the four label-and-field rows. It then calls languageChange(), which works
 * through those members and so needs all of them to exist. The constructor connects no signals, so
 * reacting to Add and Remove is left to the code that uses the page.
 */
#include "gui/forms/BaseRouterStaticCfg.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace FormKit;

CBaseRouterStaticCfg::CBaseRouterStaticCfg(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CBaseRouterStaticCfg");
    CBaseRouterStaticCfgLayout = vbox("CBaseRouterStaticCfgLayout", 10, 0, this);
    QVBoxLayout* top = CBaseRouterStaticCfgLayout;
    m_headerLayout = hbox("m_headerLayout", 0, 6);
    // This Expanding spacer and the one after the title share the spare width, which keeps the
    // title near the middle of the row.
    m_headerLayout->addItem(spacer(94, 23, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_widgetLabel = rowLabel(this, "m_widgetLabel", QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_widgetLabel->setTextFormat(Qt::AutoText);
    setFontSize(m_widgetLabel, 12);
    m_headerLayout->addWidget(m_widgetLabel);
    m_headerLayout->addItem(spacer(76, 14, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(m_headerLayout);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);

    // The layout, label and field pointers come in by reference, so one call both builds a row and
    // fills the three members it is given. Those members are unset until their call returns, which
    // is why the adjustments to single labels follow the calls.
    const auto row = [this, top](const char* layoutName, QHBoxLayout*& layout, const char* labelName, QLabel*& label,
                         const char* editName, CLostFocusLineEdit*& field, int minimumHeight, bool white) {
        layout = hbox(layoutName, 0, 6);
        label = rowLabel(this, labelName);
        label->setTextFormat(Qt::AutoText);
        layout->addWidget(label);
        field = edit(this, editName);
        setFixed(field);
        field->setMinimumSize(150, minimumHeight);
        // The palette is copied, changed and set back, because palette() gives only read access.
        // Only the Base colour, the background behind typed text, becomes white.
        if (white) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Base, Qt::white);
            field->setPalette(palette);
        }
        layout->addWidget(field);
        top->addLayout(layout);
    };
    row("m_gatewayLayout", m_gatewayLayout, "m_gatewayLabel", m_gatewayLabel, "m_gatewayEdit", m_gatewayEdit, 20, true);
    // Replaces the size policy rowLabel() gave this label, for this row alone. With a Minimum
    // policy the size hint is a floor and the label may grow.
    m_gatewayLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_gatewayLabel->setMinimumSize(0, 20);
    m_gatewayLabel->setAlignment(Qt::AlignVCenter);
    row("m_networkLayout", m_networkLayout, "m_networkLabel", m_networkLabel, "m_networkEdit", m_networkEdit, 20, true);
    m_networkLabel->setFocusPolicy(Qt::NoFocus);
    // The one row called with 0 and false: its field has no minimum height, though still a minimum
    // width of 150, and keeps the palette edit() gave it.
    row("m_maskLayout", m_maskLayout, "m_maskLabel", m_maskLabel, "m_maskEdit", m_maskEdit, 0, false);
    row("m_nextHopLayout", m_nextHopLayout, "m_nextHopLable", m_nextHopLable, "m_nextHopEdit", m_nextHopEdit, 20, true);
    m_nextHopLable->setMinimumSize(95, 20);
    m_nextHopLable->setAlignment(Qt::AlignVCenter);

    // A row and not a separator, despite its name: it holds the line m_line5 and, to its right,
    // the Add button.
    m_line3 = hbox("m_line3", 0, 6);
    m_line5 = line(this, "m_line5", 2);
    m_line3->addWidget(m_line5);
    m_addButton = button(this, "m_addButton");
    // Add stays between 40 and 50 pixels wide, so the line beside it takes up the rest of the row.
    m_addButton->setMinimumSize(40, 0);
    m_addButton->setMaximumSize(50, 32767);
    m_line3->addWidget(m_addButton);
    top->addLayout(m_line3);
    // A Maximum height policy means this gap can shrink but not exceed 16, while the Minimum one
    // after it may grow. The list below is Expanding and so comes first when spare height is
    // shared out.
    top->addItem(spacer(16, 16, QSizePolicy::Minimum, QSizePolicy::Maximum));
    top->addItem(spacer(16, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
    // The column title is given here and again in languageChange(), so a change to the columns has
    // to be made in both lists.
    m_networkListView = listView(this, "m_networkListView", { tr("Network Address") }, false);
    m_networkListView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_networkListView->setMinimumSize(0, 0);
    m_networkListView->setMaximumSize(32767, 32767);
    top->addWidget(m_networkListView);
    layout128 = hbox("layout128", 0, 6);
    // The Expanding spacer pushes Remove to the right, and the Fixed one after it keeps a gap of 5
    // at the edge.
    layout128->addItem(spacer(234, 21, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_removeButton = button(this, "m_removeButton");
    setFixed(m_removeButton);
    layout128->addWidget(m_removeButton);
    layout128->addItem(spacer(5, 12, QSizePolicy::Fixed, QSizePolicy::Minimum));
    top->addLayout(layout128);

    // Has to come after the last widget is made, since it dereferences the labels, the buttons and
    // the list.
    languageChange();
    finishPage(this, QSize(318, 476));
}

// Looks every text up again through tr(), so it can be repeated after a translator change. It
// leaves what was typed in the four fields alone.
void CBaseRouterStaticCfg::languageChange()
{
    setWindowTitle(tr("Static Routing"));
    m_widgetLabel->setText(tr("Static Routes"));
    m_gatewayLabel->setText(tr("Default Gateway"));
    m_networkLabel->setText(tr("Network"));
    m_maskLabel->setText(tr("Mask"));
    m_nextHopLable->setText(tr("Next Hop"));
    m_addButton->setText(tr("Add"));
    relabel(m_networkListView, { tr("Network Address") });
    m_removeButton->setText(tr("Remove"));
}
