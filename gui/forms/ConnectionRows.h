#pragma once

#include <QtCore/QStringList>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The pieces the cloud's connection pages share, built the same way on each.
namespace ConnectionRows {

// A port or sub-link choice above its label, in its own column of the port row.
void addChoice(QWidget* form, QHBoxLayout* row, const char* columnName, QVBoxLayout*& column,
    const char* boxName, QComboBox*& box, const char* labelName, QLabel*& label);

// The "<->" between the two sides of the port row.
QLabel* addArrow(QWidget* form, QHBoxLayout* row);

// The list of connections, its columns sharing the width.
QTreeWidget* connectionView(QWidget* form, const QStringList& columns);

// The button row layout8: "Add" and "Remove" between spacers.
QHBoxLayout* buttonRow(QWidget* form, QPushButton*& addButton, QPushButton*& removeButton);

} // namespace ConnectionRows
