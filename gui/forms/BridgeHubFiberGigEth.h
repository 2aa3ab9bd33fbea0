#pragma once

#include <QtWidgets/QWidget>

class CButtonGroupBox;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// The page of an access point's, bridge's or repeater's fibre Gigabit Ethernet port: its status, speed and duplex.
class CBridgeHubFiberGigEth : public QWidget
{
    Q_OBJECT
public:
    explicit CBridgeHubFiberGigEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CBridgeHubFiberGigEthLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_portStatusLayout;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* m_line2;
    QHBoxLayout* m_bandwidthLayout;
    QLabel* m_bandwidthLabel;
    QRadioButton* m_bandwidthRadio;
    QFrame* m_line3;
    QHBoxLayout* m_duplexLayout;
    QLabel* m_duplexLabel;
    QRadioButton* m_duplexRadio;
    QFrame* m_line4;

protected slots:
    virtual void languageChange();
};
