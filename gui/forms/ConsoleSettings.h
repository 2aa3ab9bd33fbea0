/*
 * Exposes the console page's five labelled lists as public pointers, for the code that uses the
 * page to select and read values. They are set by the constructor, which also fills the lists
 * through languageChange().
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

// The page of a router's console port: line speed, data bits, parity, stop bits and flow control.
class CConsoleSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CConsoleSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CConsoleSettingsLayout;
    QHBoxLayout* m_titleLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_speedLayout;
    QLabel* m_speedLabel;
    QComboBox* m_speedCombo;
    QHBoxLayout* m_databitsLayout;
    QLabel* m_databitsLabel;
    QComboBox* m_databitsCombo;
    QHBoxLayout* m_parityLayout;
    QLabel* m_parityLabel;
    QComboBox* m_parityCombo;
    QHBoxLayout* m_stopBitsLayout;
    QLabel* m_sopBitsLabel;
    QComboBox* m_stopBitsCombo;
    QHBoxLayout* m_flowCtrlLayout;
    QLabel* m_flowCtrlLabel;
    QComboBox* m_flowCtrlCombo;

protected slots:
    // Refills the lists as well as setting texts, so selections do not survive a call.
    virtual void languageChange();
};
