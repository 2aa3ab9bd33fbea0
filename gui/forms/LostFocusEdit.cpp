#include "gui/forms/LostFocusEdit.h"

CLostFocusEdit::CLostFocusEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
{
    setObjectName(name);
}

void CLostFocusEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}
