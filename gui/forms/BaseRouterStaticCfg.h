/*
 * Holds the static routing page's widgets and layouts as public raw pointers. The constructor sets
 * them all and then calls languageChange() to fill in the texts, so they are valid once
 * construction ends.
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

// The static routing page: the default gateway, a route to add (network, mask, next hop), the routes, and Remove.
class CBaseRouterStaticCfg : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseRouterStaticCfg(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CBaseRouterStaticCfgLayout;
    QHBoxLayout* m_headerLayout;
    QLabel* m_widgetLabel;
    QFrame* m_line1;
    QHBoxLayout* m_gatewayLayout;
    QLabel* m_gatewayLabel;
    CLostFocusLineEdit* m_gatewayEdit;
    QHBoxLayout* m_networkLayout;
    QLabel* m_networkLabel;
    CLostFocusLineEdit* m_networkEdit;
    QHBoxLayout* m_maskLayout;
    QLabel* m_maskLabel;
    CLostFocusLineEdit* m_maskEdit;
    QHBoxLayout* m_nextHopLayout;
    // The spelling is also used in the object name, so a rename must cover both.
    QLabel* m_nextHopLable;
    CLostFocusLineEdit* m_nextHopEdit;
    // A layout, unlike m_line1 and m_line5, which are frames; it holds m_line5 and m_addButton.
    QHBoxLayout* m_line3;
    QFrame* m_line5;
    QPushButton* m_addButton;
    QTreeWidget* m_networkListView;
    QHBoxLayout* layout128;
    QPushButton* m_removeButton;

protected slots:
    // The constructor calls this, and that call runs this class's version even when a subclass
    // overrides it.
    virtual void languageChange();
};
