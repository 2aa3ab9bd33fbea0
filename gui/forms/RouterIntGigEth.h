/*
 * Declares a form whose controls are public pointers filled by the constructor, partly through
 * helpers that take the members as arguments. Changing the type of a heading, status or address
 * member therefore also affects the EthernetRows calls in the constructor.
 */
#pragma once

#include <QtWidgets/QWidget>

class CButtonGroupBox;
class CLostFocusLineEdit;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;

// The page of a copper Gigabit Ethernet interface with an IP address.
class CRouterIntGigEth : public QWidget
{
    Q_OBJECT
public:
    explicit CRouterIntGigEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CRouterIntGigEthLayout;
    QLabel* m_widgetHeading;
    QFrame* line4;
    QHBoxLayout* layout2;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* line3;
    QHBoxLayout* layout3;
    QLabel* m_bandwidthLabel;
    QCheckBox* m_bandwidthCheckBox;
    CButtonGroupBox* buttonGroup1;
    QHBoxLayout* layout122;
    // The three speed buttons share buttonGroup1 and layout122, apart from the duplex pair in
    // buttonGroup19, so a speed and a duplex mode can be selected at the same time.
    QRadioButton* m_ethRadio;
    QRadioButton* m_fastEthRadio;
    QRadioButton* m_gigEthRadio;
    QFrame* line2;
    QHBoxLayout* layout6;
    QLabel* m_duplexLabel;
    QCheckBox* m_duplexCheckBox;
    CButtonGroupBox* buttonGroup19;
    QHBoxLayout* layout175;
    QRadioButton* m_fullDuplexRadio;
    QRadioButton* m_halfDuplexRadio;
    QFrame* line1;
    QHBoxLayout* layout9;
    QLabel* m_macAddrLabel;
    CLostFocusLineEdit* m_macAddrEdit;
    QHBoxLayout* layout14;
    QLabel* m_ipAddrLabel;
    CLostFocusLineEdit* m_ipAddrEdit;
    QHBoxLayout* layout13;
    QLabel* m_subnetLabel;
    CLostFocusLineEdit* m_subnetEdit;

protected slots:
    // The constructor calls this before finishPage(); an override in a subclass takes effect for
    // later calls, not for that one.
    virtual void languageChange();
};
