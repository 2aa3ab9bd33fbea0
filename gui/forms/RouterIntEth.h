/*
 * Declares a form class that exposes its controls as public pointers and has no logic beyond
 * construction and setting texts. The constructor assigns the pointers, and they have no default
 * values here, so a member added to the class must also be assigned there before languageChange()
 * uses it.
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

// The page of a 10 Mbit/s copper Ethernet interface with an IP address.
class CRouterIntEth : public QWidget
{
    Q_OBJECT
public:
    explicit CRouterIntEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CRouterIntEthLayout;
    QLabel* m_widgetHeading;
    QFrame* line4;
    QHBoxLayout* layout2;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    // The separator numbers do not follow the screen: from top to bottom the constructor adds
    // line4, line2, line3 and line1.
    QFrame* line3;
    QFrame* line2;
    QHBoxLayout* layout3_2;
    QLabel* textLabel1_4_2_4_4;
    QCheckBox* m_bandwidthCheckBox;
    // A single button, since this page offers one speed, 10 Mbps.
    QRadioButton* m_ethRadio;
    QHBoxLayout* layout6;
    QLabel* m_duplexLabel;
    QCheckBox* m_duplexCheckBox;
    CButtonGroupBox* buttonGroup21;
    QHBoxLayout* layout177;
    QRadioButton* m_fullDuplexRadio;
    QRadioButton* m_halfDuplexRadio;
    QFrame* line1;
    QHBoxLayout* layout97;
    QLabel* m_macAddrLabel;
    QSpacerItem* m_macAddrSpacer;
    CLostFocusLineEdit* m_macAddrEdit;
    QHBoxLayout* layout98;
    QLabel* m_ipAddrLabel;
    QSpacerItem* m_ipAddrSpacer;
    CLostFocusLineEdit* m_ipAddrEdit;
    QHBoxLayout* layout99;
    QLabel* m_subnetLabel;
    QSpacerItem* m_subnetSpacer;
    CLostFocusLineEdit* m_subnetEdit;

protected slots:
    virtual void languageChange();
};
