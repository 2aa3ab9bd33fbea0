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

// The page of a fibre Gigabit Ethernet interface: its bandwidth and duplex are fixed.
class CRouterFiberGigEth : public QWidget
{
    Q_OBJECT
public:
    explicit CRouterFiberGigEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CRouterFiberGigEthLayout;
    QLabel* m_widgetHeading;
    QFrame* line4;
    QHBoxLayout* layout2;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* line3;
    QHBoxLayout* m_bandwidthLayout;
    QLabel* m_bandwidthLabel;
    QRadioButton* m_bandwidthRadio;
    QFrame* line2;
    QHBoxLayout* layout75;
    QLabel* m_duplexLabel;
    QRadioButton* m_duplexRadio;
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
