/*
 * Gives the Ethernet port page's controls as public pointers: check boxes for status, automatic
 * speed and automatic duplex, and two button boxes for the explicit choices. The pointers have no
 * initialisers and mean nothing until a constructor sets them.
 */
#pragma once

#include <QtWidgets/QWidget>

class CButtonGroupBox;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

// The page of an access point's, bridge's or repeater's Ethernet port: its status, speed and duplex.
class CBridgeHubEth : public QWidget
{
    Q_OBJECT
public:
    explicit CBridgeHubEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CBridgeHubEthLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_portStatusLayout;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* m_line2;
    QHBoxLayout* m_bandwidthLayout;
    QLabel* m_bandwidthLabel;
    QCheckBox* m_bandwidthCheckBox;
    CButtonGroupBox* m_bandwidthButtonGroup;
    QHBoxLayout* m_bandwidthButtonGroupLayout_2;
    // The only speed button declared here, whereas CBridgeHubFastEth has a second one,
    // m_fastEthRadio.
    QRadioButton* m_ethRadio;
    QFrame* m_line3;
    QHBoxLayout* m_duplexLayout;
    QLabel* m_duplexLabel;
    QCheckBox* m_duplexCheckBox;
    CButtonGroupBox* m_duplexButtonGroup;
    QHBoxLayout* m_duplexButtonGroupLayout_2;
    QRadioButton* m_fullDuplexRadio;
    QRadioButton* m_halfDuplexRadio;
    QFrame* m_line4;

protected slots:
    // An override in a subclass is not reached by calls made while this class's constructor is
    // running.
    virtual void languageChange();
};
