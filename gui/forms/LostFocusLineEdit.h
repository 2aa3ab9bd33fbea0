#pragma once

#include <QtWidgets/QLineEdit>

// A line edit that says when it loses the keyboard focus; the windows check a typed value then, not on Return.
//
// It also knows whether its text is the user's: typed or pasted since the program last set it (a fill from the
// device, an emptied refusal) or took it in. A window applies only such a text when it closes, so that a box
// the user never touched cannot put back a value the device has changed since (at the prompt, by DHCP, from a
// file, on another page).
class CLostFocusLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    CLostFocusLineEdit(QWidget* parent, const char* name);

    bool isUserEdit() const { return m_userEdit; }
    // The text has been taken in (or refused): no longer an edit waiting to be applied.
    void markTaken() { m_userEdit = false; }

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_userEdit = false;
    bool m_editing = false; // textEdited came first: the change about to be reported is the user's
};
