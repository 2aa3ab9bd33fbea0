#pragma once

#include <QtWidgets/QLineEdit>

// A line edit that says when it loses the keyboard focus; the windows check a typed value then.
class CLostFocusEdit : public QLineEdit
{
    Q_OBJECT
public:
    CLostFocusEdit(QWidget* parent, const QString& name);

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
