/*
 * Declares a form with public control pointers, where the clock rate is a combo box and the duplex
 * mode a lone radio button.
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

// The page of a router's serial interface: port status, clock rate, the link's fixed duplex and the address.
class CRouterIntSerial : public QWidget
{
    Q_OBJECT
public:
    explicit CRouterIntSerial(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CRouterIntSerialLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_portStatusLayout;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* m_line2;
    QHBoxLayout* m_bandwidthLayout;
    QLabel* m_bandwidthLabel;
    // Its items are text without attached data, so the rate is read from the item's text, and "Not
    // Set" has to be handled before converting that text to a number.
    QComboBox* m_bandwidthCombo;
    QFrame* m_line3;
    QHBoxLayout* m_duplexLayout;
    QLabel* m_duplexLabel;
    QRadioButton* m_duplexRadio;
    QFrame* m_line4;
    QHBoxLayout* m_ipAddressLayout;
    QLabel* m_ipAddrLabel;
    CLostFocusLineEdit* m_ipAddrEdit;
    QHBoxLayout* m_subnetLayout;
    QLabel* m_subnetLabel;
    CLostFocusLineEdit* m_subnetEdit;

protected slots:
    // Also refills m_bandwidthCombo, so the selected rate does not persist across a call.
    virtual void languageChange();
};
