/*
 * Declares a page whose widgets and layouts are public fields, filled in by the constructor and
 * given their texts by languageChange. Code outside the class reads the edits and connects the
 * buttons through these fields. The pointers do not own anything: the widgets belong to the page,
 * and the page deletes them.
 */
#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTreeWidget;
class QVBoxLayout;

// The VLAN database page: a VLAN's name and number with Add, the list of VLANs, and Remove.
class CSwitchVlanConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CSwitchVlanConfig(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CSwitchVlanConfigLayout;
    QHBoxLayout* m_titleLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_vlanNameLayout;
    QLabel* m_vlanNameLabel;
    CLostFocusLineEdit* m_vlanNameEdit;
    QFrame* m_line2;
    QHBoxLayout* m_vlanNumberLayout;
    QLabel* m_vlanNumberLabel;
    CLostFocusLineEdit* m_vlanNumberEdit;
    QFrame* m_line3;
    QHBoxLayout* m_vlanControlLayout;
    QPushButton* m_addButton;
    // Spacers are not QObjects and cannot be looked up by name, so this pointer is the one way to
    // reach the gap.
    QSpacerItem* m_buttonGap;
    QPushButton* m_removeButton;
    QHBoxLayout* m_vlanTableLayout;
    QTreeWidget* m_vlanTable;
    QFrame* m_line4;

protected slots:
    virtual void languageChange();
};
