/*
 * Declares a form with public control pointers, using the same member names as CRouterIntGigEth
 * for the status, duplex and address controls. The two classes share no base other than QWidget,
 * so code that serves both has to name each type or be a template.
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

// The page of a copper Fast Ethernet interface with an IP address.
class CRouterIntFastEth : public QWidget
{
    Q_OBJECT
public:
    // Marked explicit so that a bare QWidget pointer is not silently converted into a new page.
    explicit CRouterIntFastEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CRouterIntFastEthLayout;
    QLabel* m_widgetHeading;
    QFrame* line4;
    QHBoxLayout* layout2;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* line3;
    QHBoxLayout* layout3;
    QLabel* m_bandwidthLabel;
    QCheckBox* m_bandwidthCheckBox;
    // Holds the speed choice, which here has two buttons where CRouterIntGigEth has three.
    CButtonGroupBox* buttonGroup1;
    QHBoxLayout* layout14_2;
    QRadioButton* m_ethRadio;
    QRadioButton* m_fastEthRadio;
    QFrame* line2;
    QHBoxLayout* layout6;
    QLabel* m_duplexLabel;
    QCheckBox* m_duplexCheckBox;
    CButtonGroupBox* buttonGroup20;
    QHBoxLayout* layout176;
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
    virtual void languageChange();
};
