#pragma once

#include <QtWidgets/QLineEdit>

// A line edit that says when it loses the keyboard focus; the windows check a typed value then, not on Return.
class CLostFocusLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    CLostFocusLineEdit(QWidget* parent, const char* name);

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
