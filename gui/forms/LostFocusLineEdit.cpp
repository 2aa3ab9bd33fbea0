#include "gui/forms/LostFocusLineEdit.h"

CLostFocusLineEdit::CLostFocusLineEdit(QWidget* parent, const char* name)
    : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Qt reports a change the user made with textEdited just before textChanged; setText and clear report
    // textChanged alone.
    connect(this, &QLineEdit::textEdited, this, [this] { m_editing = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_userEdit = m_editing;
        m_editing = false;
    });
}

void CLostFocusLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}
