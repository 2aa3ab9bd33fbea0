/*
 * Declares a small form with public control pointers that the constructor fills and the page's
 * users read or set directly.
 */
#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// The page of a router's modem interface: port status and the address.
class CRouterIntModem : public QWidget
{
    Q_OBJECT
public:
    // The name may be left null; the constructor passes it to startPage() along with the class
    // name "CRouterIntModem".
    explicit CRouterIntModem(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CRouterIntModemLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_portStatusLayout;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* line2;
    QHBoxLayout* m_ipAddressLayout;
    QLabel* m_ipAddrLabel;
    CLostFocusLineEdit* m_ipAddrEdit;
    QHBoxLayout* m_subnetLayout;
    QLabel* m_subnetLabel;
    CLostFocusLineEdit* m_subnetEdit;

protected slots:
    virtual void languageChange();
};
