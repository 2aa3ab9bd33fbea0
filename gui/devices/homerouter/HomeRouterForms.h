/*
 * Declares three forms whose widgets are public pointers, so that their user can fill, read and
 * connect them directly. The constructors create all the widgets, and Qt's parent ownership
 * deletes them with the form, so the pointers must not be used after it.
 */
#pragma once

#include <QtWidgets/QWidget>

// Forward declarations are enough for the pointers; code that touches the widgets includes their
// headers itself.
class CLostFocusLineEdit;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// The three plain settings forms of the home wireless router's window. They only build their widgets and
// texts: the router window fills them, connects them and applies what the user enters.

class CZanTrixInternetCfg : public QWidget
{
    Q_OBJECT
public:
    explicit CZanTrixInternetCfg(QWidget* parent = nullptr, const char* name = nullptr);

    // The pointers have no initial values: the constructor has to set each one before it calls
    // languageChange().
    QVBoxLayout* CZanTrixInternetCfgLayout;
    QHBoxLayout* m_headerLayout;
    QLabel* m_widgetLabel;
    QFrame* m_line1;
    QGroupBox* buttonGroup1;
    QButtonGroup* m_connectionButtons;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QLabel* m_gatewayLabel;
    CLostFocusLineEdit* m_gatewayEdit;
    QLabel* m_IPLabel;
    CLostFocusLineEdit* m_IPEdit;
    QLabel* m_maskLabel;
    CLostFocusLineEdit* m_maskEdit;
    QLabel* m_DNSLabel;
    CLostFocusLineEdit* m_DNSEdit;

public slots:
    // The constructor calls this slot, and at that point an override in a derived class does not
    // run yet.
    virtual void languageChange();
};

class CZanTrixLANCfg : public QWidget
{
    Q_OBJECT
public:
    explicit CZanTrixLANCfg(QWidget* parent = nullptr, const char* name = nullptr);

    QVBoxLayout* CZanTrixLANCfgLayout;
    QHBoxLayout* m_headerLayout;
    QLabel* m_widgetLabel;
    QFrame* m_line1;
    QLabel* m_IPLabel;
    CLostFocusLineEdit* m_IPEdit;
    QLabel* m_maskLabel;
    CLostFocusLineEdit* m_maskEdit;

public slots:
    virtual void languageChange();
};

// Here the key field belongs to the group box, beside the two security buttons.
class CZanTrixWirelessCfg : public QWidget
{
    Q_OBJECT
public:
    explicit CZanTrixWirelessCfg(QWidget* parent = nullptr, const char* name = nullptr);

    QVBoxLayout* CZanTrixWirelessCfgLayout;
    QHBoxLayout* m_headerLayout;
    QLabel* m_widgetLabel;
    QFrame* m_line1;
    QLabel* m_SSIDLabel;
    CLostFocusLineEdit* m_SSIDEdit;
    QGroupBox* buttonGroup1;
    QButtonGroup* m_securityButtons;
    QRadioButton* radioDisabled;
    QRadioButton* radioWEP;
    QLabel* m_KeyLabel;
    CLostFocusLineEdit* m_KeyEdit;

public slots:
    virtual void languageChange();
};
