/*
 * Builds a form for RIP routing: a title, a field with an add button for entering a network, and a
 * list with a remove button below it. The constructor creates the widgets from top to bottom in
 * one vertical layout, then calls languageChange() for the texts. That method can run again to
 * retranslate the form, but it uses the widget pointers, so it must not run before they are all
 * set. The constructor itself connects no signals to the buttons.
 */
#include "gui/forms/BaseRouterRipCfg.h"

#include "gui/forms/FormKit.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace FormKit;

CBaseRouterRipCfg::CBaseRouterRipCfg(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    startPage(this, name, "CBaseRouterRipCfg");
    CBaseRouterRipCfgLayout = vbox("CBaseRouterRipCfgLayout", 10, 0, this);
    QVBoxLayout* top = CBaseRouterRipCfgLayout;
    layout129 = hbox("layout129", 0, 6);
    // Equal expanding spacers on both sides of the title keep it centred as the form widens.
    layout129->addItem(spacer(39, 12, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_widgetLabel = named(new QLabel(this), "m_widgetLabel");
    m_widgetLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setFontSize(m_widgetLabel, 12);
    m_widgetLabel->setFocusPolicy(Qt::ClickFocus);
    // Plain text stops Qt from guessing the format, so a title containing markup characters shows
    // them literally.
    m_widgetLabel->setTextFormat(Qt::PlainText);
    layout129->addWidget(m_widgetLabel);
    layout129->addItem(spacer(39, 12, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(layout129);
    m_line1 = line(this, "m_line1");
    top->addWidget(m_line1);
    m_networkLayout = hbox("m_networkLayout", 0, 6);
    m_networkLabel = named(new QLabel(this), "m_networkLabel");
    m_networkLabel->setFocusPolicy(Qt::ClickFocus);
    m_networkLayout->addWidget(m_networkLabel);
    m_networkEdit = edit(this, "m_networkEdit");
    m_networkEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_networkEdit->setMinimumSize(0, 20);
    // palette() gives a read-only reference, so a copy is changed and set back.
    QPalette white = m_networkEdit->palette();
    white.setColor(QPalette::Base, Qt::white);
    m_networkEdit->setPalette(white);
    m_networkLayout->addWidget(m_networkEdit);
    top->addLayout(m_networkLayout);
    m_addLayout = hbox("m_addLayout", 0, 6);
    m_line2 = line(this, "m_line2", 2);
    m_addLayout->addWidget(m_line2);
    m_addButton = button(this, "m_addButton");
    m_addButton->setMinimumSize(40, 0);
    m_addButton->setMaximumSize(50, 32767);
    m_addLayout->addWidget(m_addButton);
    top->addLayout(m_addLayout);
    m_networkListView = listView(this, "m_networkListView", { tr("Network Address") }, false);
    // Ignored makes the layout disregard the list's height hint and give it the spare height; the
    // minimum of 80 keeps it usable in a short form.
    m_networkListView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_networkListView->setMinimumSize(0, 80);
    m_networkListView->setMaximumSize(32767, 32767);
    top->addWidget(m_networkListView);
    layout130 = hbox("layout130", 0, 6);
    // The expanding spacer pushes the button right, and the fixed one after it holds it 5 pixels
    // from the end.
    layout130->addItem(spacer(108, 21, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_removeButton = button(this, "m_removeButton");
    setFixed(m_removeButton);
    layout130->addWidget(m_removeButton);
    layout130->addItem(spacer(5, 12, QSizePolicy::Fixed, QSizePolicy::Minimum));
    top->addLayout(layout130);

    languageChange();
    finishPage(this, QSize(222, 217));
}

void CBaseRouterRipCfg::languageChange()
{
    setWindowTitle(tr("RIP Routing"));
    m_widgetLabel->setText(tr("RIP Routing"));
    m_networkLabel->setText(tr("Network"));
    m_addButton->setText(tr("Add"));
    // The constructor passes the same column title when it creates the list, so change both
    // together.
    relabel(m_networkListView, { tr("Network Address") });
    m_removeButton->setText(tr("Remove"));
}
