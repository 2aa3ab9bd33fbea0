/*
 * Makes the parts that the cloud's connection pages are put together from. Widgets become children
 * of the form, which deletes them, while layouts belong to the layout they are added to. Texts
 * other than the list's column titles are left to the page's languageChange().
 */
#include "gui/forms/ConnectionRows.h"

#include "gui/forms/FormKit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

using namespace FormKit;

namespace ConnectionRows {

// Creates the column, box and label and hands them back through the reference parameters,
// overwriting what those held. The box is added first and so stands above its label. The finished
// column goes to the end of the row, so the left side must be built before the right.
void addChoice(QWidget* form, QHBoxLayout* row, const char* columnName, QVBoxLayout*& column,
    const char* boxName, QComboBox*& box, const char* labelName, QLabel*& label)
{
    column = vbox(columnName, 0, 6);
    box = combo(form, boxName);
    box->setEditable(false);
    box->setMinimumSize(50, 0);
    column->addWidget(box);
    label = named(new QLabel(form), labelName);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setForeground(label, Qt::black);
    setFontFamily(label, QStringLiteral("Verdana"));
    setFontSize(label, 10);
    label->setFocusPolicy(Qt::ClickFocus);
    column->addWidget(label);
    row->addLayout(column);
}

QLabel* addArrow(QWidget* form, QHBoxLayout* row)
{
    // The object name is fixed, so two arrows on one form could not be told apart by name.
    auto* arrow = named(new QLabel(form), "m_arrowLabel");
    arrow->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    arrow->setMaximumSize(50, 32767);
    // Plain text has "<->" drawn as it stands, with no check for markup.
    arrow->setTextFormat(Qt::PlainText);
    arrow->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(arrow);
    return arrow;
}

QTreeWidget* connectionView(QWidget* form, const QStringList& columns)
{
    auto* list = named(new QTreeWidget(form), "m_connectionView");
    list->setHeaderLabels(columns);
    list->setAllColumnsShowFocus(true);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stretched columns follow the width of the list and cannot be resized by the user.
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    return list;
}

// The row returned has no parent yet, so the caller must add it to a layout. The three Expanding
// spacers share the spare width, which keeps the buttons apart from each other and from the edges.
QHBoxLayout* buttonRow(QWidget* form, QPushButton*& addButton, QPushButton*& removeButton)
{
    QHBoxLayout* row = hbox("layout8", 0, 6);
    row->addItem(spacer(53, 13, QSizePolicy::Expanding, QSizePolicy::Minimum));
    addButton = button(form, "m_addButton");
    row->addWidget(addButton);
    row->addItem(spacer(79, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    removeButton = button(form, "m_removeButton");
    row->addWidget(removeButton);
    row->addItem(spacer(64, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

} // namespace ConnectionRows
