/*
 * Declares the form that device windows share, with its parts public so that the windows can reach
 * them directly. The constructor sets the widget, layout and spacer pointers, and Qt's parent tree
 * owns what they point to. Code that deletes or replaces a part must therefore update its member
 * too. Taking a page out of the tab widget does not delete it, so pointers into a removed page
 * stay valid.
 */
#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QWidget>

// Pointers need no more than these declarations; the base classes and the pixmaps, held by value,
// need their full headers.
class CBaseSubDlg;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;

// The picture area's stand-in in the form; the device picture replaces it.
class CDeviceViewCanvas : public QGraphicsView
{
    Q_OBJECT
public:
    explicit CDeviceViewCanvas(QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    // Empty, as the canvas has no texts of its own; a derived picture can override it.
    virtual void languageChange() { }
};

// The form of every device window: the tabs Physical, Config, CLI, Desktop and GUI with the widgets the
// windows fill. The windows remove the tabs they do not show.
class CBaseDeviceWidget : public QWidget
{
    Q_OBJECT
public:
    CBaseDeviceWidget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTabWidget* c_physicalTab;

    QWidget* m_physicalTab;
    QLabel* m_titleLabel;
    QFrame* m_physicalViewButtonFrame;
    QPushButton* m_plusButton;
    QPushButton* m_homeButton;
    QPushButton* m_minusButton;
    CDeviceViewCanvas* m_deviceViewCanvas;
    QTextEdit* m_textInfoConfig;

    QWidget* m_menuCfgTab;
    CBaseSubDlg* m_baseSubDlg1;
    QLabel* m_ConfigDescription;
    QTextEdit* m_eqQELCommands;

    QWidget* m_cliTab;
    QLabel* m_consoleDescription;
    QTextEdit* m_consoleText;
    QPushButton* m_CLICopyBtn;
    QPushButton* m_CLIPasteBtn;

    QWidget* m_DeskTopTab;
    QFrame* m_desktopFrame;
    QPushButton* m_terminalButton;
    QPushButton* m_commandPromptButton;
    QPushButton* m_webBrowserButton;
    QPushButton* m_PCWirelessButton;
    QPushButton* m_dialupButton;
    QPushButton* m_ftpClientButton;
    QPushButton* m_ipconfigButton;
    QLabel* m_ipConfigLbl;
    QLabel* m_dialupLbl;
    QLabel* m_terminalLbl;
    QLabel* m_commandPromptLbl;
    QLabel* m_webBrowserLbl;
    QLabel* m_pcwirelessLbl;
    QLabel* m_ftpClientLbl;

    QWidget* m_guiTab;

    // Layouts and spacers, for the windows that rearrange the tabs.
    QVBoxLayout* CBaseDeviceWidgetLayout;
    QVBoxLayout* m_physicalTabLayout;
    QHBoxLayout* m_physicalLayout;
    QSpacerItem* m_physicalSpacer;
    QVBoxLayout* m_deviceViewLayout;
    QVBoxLayout* m_devicePhyLayout;
    QHBoxLayout* m_physicalViewButtonFrameLayout;
    QHBoxLayout* m_physicalViewButtonLayout;
    QHBoxLayout* layout12;
    QVBoxLayout* m_moduleInfoLayout;
    QSpacerItem* m_moduleInfoSpacer;
    QSpacerItem* m_moduleInfoSpacer2;
    QSpacerItem* m_physicalTabSpacer;
    QVBoxLayout* m_menuCfgTabLayout;
    QHBoxLayout* m_confLayout;
    QSpacerItem* m_confSpacer;
    QSpacerItem* m_menuCfgTabSpacer;
    QVBoxLayout* m_equivalentQELBoxLayout;
    QSpacerItem* m_menuCfgTabSpacer2;
    QVBoxLayout* m_cliTabLayout;
    QHBoxLayout* layout33;
    QSpacerItem* m_cliButtonSpacer;
    QSpacerItem* m_cliTabSpacer;
    QVBoxLayout* m_DeskTopTabLayout;
    QSpacerItem* m_DeskTopTabSpacer;
    QSpacerItem* m_DeskTopTabSpacer2;
    QVBoxLayout* m_guiTabLayout;
    QSpacerItem* m_guiSpacer;

    // The form's constructor loads nothing into these two, so they start as null pixmaps.
    QPixmap m_devicePixmap;
    QPixmap m_moduleInfoPixmap;

public slots:
    // The base constructor runs this version and no override, so a derived class has to set its
    // own texts from its own constructor.
    virtual void languageChange();
};
