#pragma once

#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QWidget>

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
    virtual void languageChange() { }
};

// The form of every device window: the tabs Physical, Config, CLI, Desktop and GUI with the widgets the
// windows fill. The windows remove the tabs they do not show.
class CBaseDeviceWidget : public QWidget
{
    Q_OBJECT
public:
    CBaseDeviceWidget(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* m_titleLabel;
    QTabWidget* c_physicalTab;

    QWidget* m_physicalTab;
    QHBoxLayout* m_physicalLayout;
    QSpacerItem* m_physicalSpacer;
    QVBoxLayout* m_deviceViewLayout;
    QHBoxLayout* m_devicePhyLayout;
    CDeviceViewCanvas* m_deviceViewCanvas;
    QPushButton* m_plusButton;
    QPushButton* m_minusButton;
    QPushButton* m_homeButton;
    QVBoxLayout* m_moduleInfoLayout;
    QTextEdit* m_textInfoConfig;
    QSpacerItem* m_moduleInfoSpacer;

    QWidget* m_menuCfgTab;
    QHBoxLayout* m_confLayout;
    QSpacerItem* m_confSpacer;
    QWidget* m_baseSubDlg1;
    QVBoxLayout* m_equivalentQELBoxLayout;
    QLabel* m_ConfigDescription;
    QTextEdit* m_eqQELCommands;

    QWidget* m_cliTab;
    QVBoxLayout* m_cliTabLayout;
    QLabel* m_consoleDescription;
    QTextEdit* m_consoleText;
    QPushButton* m_CLICopyBtn;
    QPushButton* m_CLIPasteBtn;

    QWidget* m_DeskTopTab;
    QWidget* m_guiTab;
    QVBoxLayout* m_guiTabLayout;
    QSpacerItem* m_guiSpacer;

public slots:
    virtual void languageChange();
};
