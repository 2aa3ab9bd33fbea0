/*
 * Lays out the members of a RIP page as public raw pointers, so code holding the page can reach
 * its controls directly. They have no initialisers, so none may be read before a constructor has
 * set it.
 */
#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

// The RIP page: a network to add, the networks RIP runs on, and Remove.
class CBaseRouterRipCfg : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseRouterRipCfg(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CBaseRouterRipCfgLayout;
    QHBoxLayout* layout129;
    QLabel* m_widgetLabel;
    QFrame* m_line1;
    QHBoxLayout* m_networkLayout;
    QLabel* m_networkLabel;
    CLostFocusLineEdit* m_networkEdit;
    QHBoxLayout* m_addLayout;
    QFrame* m_line2;
    QPushButton* m_addButton;
    QTreeWidget* m_networkListView;
    QHBoxLayout* layout130;
    QPushButton* m_removeButton;

protected slots:
    // While this class's constructor runs, a call reaches this version, even if a subclass
    // overrides it.
    virtual void languageChange();
};
