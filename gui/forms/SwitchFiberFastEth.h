#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class CButtonGroupBox;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The page of a switch's fibre Fast Ethernet port: status, speed, duplex, and its mode and VLANs in two drop-down boxes.
class CSwitchFiberFastEth : public QWidget
{
    Q_OBJECT
public:
    explicit CSwitchFiberFastEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QPixmap m_comboButtonPixmap;
    QVBoxLayout* CSwitchFiberFastEthLayout;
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
    QHBoxLayout* m_vlanLayout;
    QFrame* m_trunkSelectionFrame;
    QVBoxLayout* m_trunkSelectionFrameLayout;
    QHBoxLayout* m_trunkComboBoxLayout_2;
    QLabel* m_trunkSelectionText;
    QPushButton* m_trunkComboButton;
    QLabel* m_vlanLabel;
    QFrame* m_vlanSelectionFrame;
    QVBoxLayout* m_vlanSelectionFrameLayout;
    QHBoxLayout* m_vlanComboBoxLayout;
    QLabel* m_vlanSelectionText;
    QPushButton* m_vlanComboButton;
    QHBoxLayout* m_bottomLayout;
    QLabel* m_bottomLabel;

protected slots:
    virtual void languageChange();
};
