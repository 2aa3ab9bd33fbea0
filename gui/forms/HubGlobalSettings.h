#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The hub's global settings: its display name.
class CHubGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CHubGlobalSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CHubGlobalSettingsLayout;
    QHBoxLayout* m_titleLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_hostnameLayout;
    QLabel* m_hostnameLabel;
    CLostFocusLineEdit* m_hostNameEdit;
    QFrame* m_line2;

protected slots:
    virtual void languageChange();
};
