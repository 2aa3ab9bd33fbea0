#pragma once

#include "documents/DocumentHost.h"

#include <QtCore/QPointer>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QMainWindow>

class CInfoDialog;
class CPDUListWindow;
class CUserCreatedPDU;
class CLogicalToolbar;
class CNetworkComponentBox;
class CPaletteDialog;
class CPLSwitch;
class CPhysicalLocationDialog;
class CPhysicalToolbar;
class CPLToolBox_Impl;
class CRSSwitch;
class CRealtimeToolbar;
class CSimulationPanel;
class CSimulationToolbar;
class QDockWidget;
class QFrame;
class CNetworkFile;
class CWorkspace;
class QAction;
class QStackedWidget;
class QToolButton;

// The main window: menus and toolbar, the view stack with the shown document's workspace, the tool buttons
// and the device palette. It holds exactly one installed network document.
class CAppWindow : public QMainWindow, public CDocumentHost
{
    Q_OBJECT
public:
    // Opens the file (when not empty) as File > Open does, before the window is first shown.
    explicit CAppWindow(const QString& fileToOpen = QString(), QWidget* parent = nullptr);
    ~CAppWindow() override;

    // Whether installed documents' schedulers run on the wall clock (on unless tests step them by hand).
    static void setSchedulersResumed(bool resumed);
    // The invalid-file box's text: the fixed sentence, then the reader's reason after a blank line when it gave one.
    static QString withReason(const QString& invalid, const QString& why);

    CWorkspace* currentWorkspace() const;
    CNetworkComponentBox* componentBox() const { return m_componentBox; }
    QMainWindow* viewAreaWindow() const { return m_viewArea; }
    QAction* action(const QString& objectName) const;
    QToolButton* toolButton(const QString& objectName) const;
    CPLToolBox_Impl* toolBox() const { return m_toolBox; }

    // The mode and view switches, their bars and the view area's dock windows.
    CRSSwitch* getRSSwitch() const { return m_rsSwitch; }
    CPLSwitch* getPLSwitch() const { return m_plSwitch; }
    CRealtimeToolbar* getRealtimeToolbar() const { return m_realtimeToolbar; }
    CLogicalToolbar* getLogicalToolbar() const { return m_logicalToolbar; }
    CSimulationToolbar* getSimulationToolbar() const { return m_simulationToolbar; }
    CSimulationPanel* getSimulationPanel() const { return m_simulationPanel; }
    QDockWidget* getSimulationDock() const { return m_simulationPanelDock; }
    // The simulation bar in place of the real-time bar, or back.
    void showModeToolbar(bool simulation);
    // Whether the simulation bar is shown: the GUI is in simulation mode.
    bool isSimulationToolbarShown() const;
    // From the moment the window has decided to close.
    bool isClosing() const { return m_closing; }
    QDockWidget* getPhysicalLocationDock() const { return m_physicalLocationDock; }
    // The bar of the physical view, shown in place of the logical bar while the physical view is.
    CPhysicalToolbar* getPhysicalToolbar() const { return m_physicalToolbar; }
    // The "Physical Locations" window in the location dock.
    CPhysicalLocationDialog* getLocationDialog() const { return m_physicalLocationDialog; }
    QDockWidget* getLocationDock() const { return m_physicalLocationDock; }
    QDockWidget* getPduInfoDock() const { return m_pduInfoDock; }
    QDockWidget* getPduListDock() const { return m_pduListDock; }
    QDockWidget* getComplexPduDock() const { return m_customPduDock; }
    QDockWidget* getScenarioDescriptionDock() const { return m_scenarioInfoDock; }
    QDockWidget* getCommandLogDock() const { return m_commandLogDock; }
    // The panel of the user's own PDUs ("User Created PDU") and its detached list ("PDU List Window").
    CUserCreatedPDU* getUserCreatedPdu() const { return m_userCreatedPdu; }
    CPDUListWindow* getPduListWindow() const { return m_pduListWindow; }
    // Kind 1: the scenario description editor with the caption, shown; kind 0: the network's.
    void showDescription(const QString& caption, const QString& text, int kind);
    void hideScenarioDescription();
    // The dock of that label ("Simulation Panel", "Info Dialog", ...); the first when several share it.
    QDockWidget* dockWindow(const QString& label) const;
    CInfoDialog* networkInfo() const { return m_networkInfo; }
    // The dock window last painted, cleared when it hides or closes.
    QDockWidget* currentDockWindow() const { return m_currentDock; }
    // Puts the widget into a new, shown dock window of the view area, labelled by the widget's object name.
    QDockWidget* createDockWindow(QWidget* widget, Qt::DockWidgetArea area, bool closable, bool resizable);

    bool isSimulationMode() const;
    bool isRealtimeMode() const;
    bool isLogicalView() const;
    bool isPhysicalView() const;
    // Shows the installed document's simulated time on the real-time bar (a timer calls it twice a second).
    void updateRealtimeClock();

    // CDocumentHost
    std::unique_ptr<CNetworkWorkspace> createWorkspace() override;
    void addWorkspaceWidget(CNetworkWorkspace* workspace) override;
    void removeWorkspaceWidget(CNetworkWorkspace* workspace) override;
    void connectWorkspaceSignals(CNetworkWorkspace* workspace, bool reconnect) override;
    void setCaption(const QString& caption) override;
    QString getCaption() const override;
    QString applicationTitle() const override;
    void showWaitCursor() override;
    void restoreCursor() override;
    void clearAnimations() override;
    void addRichTextSearchPath(const QString& folder) override;
    bool isActivityWizardOpen() const override;
    // The panels back to their start state for the installed document, its activity windows hidden when asked.
    void resetWindows(bool closeActivityWindows) override;
    void resumeScheduler(CNetworkFile* document) override;
    // Deletes a document (the installed one leaves the window); installs one and resumes its clock.
    void releaseNetworkFile(CNetworkFile* document);
    void installNewDocument(CNetworkFile* document);
    void updateDescriptionDock() override;

public slots:
    // The network description edited in its dock goes into the installed document.
    void updateNetworkInfo(const QString& text);
    bool fileNew();
    bool fileOpen();
    bool fileOpen(const QString& name);
    bool fileSave();
    bool fileSaveAs();
    // Opens the drawing palette (one, kept once made).
    bool Palette();
    CPaletteDialog* paletteDialog() const { return m_paletteDialog; }
    void fileExit();
    void helpAbout();
    // The network description in its dock, from the installed document.
    void showNetworkInfo();
    // Edit > Copy and Edit > Paste: the installed document copies the logical view's selection, or pastes
    // what it (or, failing that, the document before it) copied last. True.
    bool editCopy();
    bool editPaste();
    bool zoomIn();
    bool zoomOut();
    bool zoomReset();
    // The stored menu font (FILEMENUFONT) on the menu bar and its four menus, the workspace font
    // (WORKSPACEFONT) on the logical and real-time bars; the Options dialog calls it after a font change.
    void updateFonts();
    // Options > Preferences: the Options dialog, modal, a new one each time.
    void optionsPreferences();
    // File > Print: the print dialog, shown beside the window.
    void filePrint();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void buildCentralArea();
    void initSwitchesAndToolbars();
    void initDockWindows();
    QDockWidget* addDock(QWidget* widget, const QString& label, Qt::DockWidgetArea area, bool floating);
    void placeSwitches();
    // The Realtime/Simulation switch stands over the workspace's bottom-right corner: a docked window that
    // reaches under it keeps what it shows clear of it.
    void keepDockClearOfSwitch(QDockWidget* dock);
    // The simulation panel's dock came or went: the workspace brings its devices into view or gives its zoom
    // back.
    void keepDevicesInView(bool panelShown);
    // Whether the installed network holds anything worth a question.
    bool hasUnsavedWork() const;
    // The question of New and Open; false when the operation should end, with its result in `result`.
    bool askToSave(const QString& caption, bool* result);
    // Opens an activity file and starts it; false, with the invalid-file box, when it cannot be read.
    bool openActivity(const QString& name, const QString& invalid);

    QMainWindow* m_viewArea = nullptr;
    QStackedWidget* m_viewStack = nullptr;
    CNetworkComponentBox* m_componentBox = nullptr;
    QPointer<CWorkspace> m_wired;
    std::vector<QMetaObject::Connection> m_wiring;
    CPLToolBox_Impl* m_toolBox = nullptr;
    QFrame* m_PLFrame = nullptr;
    QFrame* m_RSFrame = nullptr;
    CRSSwitch* m_rsSwitch = nullptr;
    CPLSwitch* m_plSwitch = nullptr;
    CRealtimeToolbar* m_realtimeToolbar = nullptr;
    CSimulationToolbar* m_simulationToolbar = nullptr;
    CSimulationPanel* m_simulationPanel = nullptr;
    bool m_closing = false;
    CLogicalToolbar* m_logicalToolbar = nullptr;
    CPhysicalToolbar* m_physicalToolbar = nullptr;
    CPhysicalLocationDialog* m_physicalLocationDialog = nullptr;
    CPaletteDialog* m_paletteDialog = nullptr;
    CInfoDialog* m_networkInfo = nullptr;
    CInfoDialog* m_scenarioInfo = nullptr;
    QDockWidget* m_simulationPanelDock = nullptr;
    QDockWidget* m_pduInfoDock = nullptr;
    QDockWidget* m_customPduDock = nullptr;
    QDockWidget* m_commandLogDock = nullptr;
    QDockWidget* m_networkInfoDock = nullptr;
    QDockWidget* m_scenarioInfoDock = nullptr;
    QDockWidget* m_physicalLocationDock = nullptr;
    QDockWidget* m_pduListDock = nullptr;
    QPointer<QDockWidget> m_currentDock;
    CUserCreatedPDU* m_userCreatedPdu = nullptr;
    CPDUListWindow* m_pduListWindow = nullptr;
};

// The process-wide main window; null before the first one is built.
CAppWindow* mainWindow();
