#include "gui/forms/LostFocusLineEdit.h"

CLostFocusLineEdit::CLostFocusLineEdit(QWidget* parent, const char* name)
    : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
}

void CLostFocusLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}
