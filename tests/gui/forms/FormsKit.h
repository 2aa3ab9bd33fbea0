#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <ostream>
#include <vector>

class QComboBox;

namespace FormsKit {

// The application the forms need; made once, offscreen.
void ensureApplication();

template <class T> T* child(QWidget* form, const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name));
}

QStringList items(const QComboBox* box);

// The widgets reached from `first` by repeated tabbing, up to `count` steps.
QStringList focusChain(QWidget* first, int count);

// What a widget of a form must be: its object name, its kind and its text (empty: not checked).
struct SWidget {
    const char* name;
    const char* kind;
    const char* text;
};

// Checks every listed widget is a child of `form` of the listed kind and text; returns what differs.
QStringList mismatches(QWidget* form, const std::vector<SWidget>& widgets);

} // namespace FormsKit

// Lists read as text in failure messages.
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
