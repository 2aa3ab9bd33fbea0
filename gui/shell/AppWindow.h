#pragma once

#include "documents/DocumentHost.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

class CNetworkComponentBox;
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

    CWorkspace* currentWorkspace() const;
    CNetworkComponentBox* componentBox() const { return m_componentBox; }
    QMainWindow* viewAreaWindow() const { return m_viewArea; }
    QAction* action(const QString& objectName) const;
    QToolButton* toolButton(const QString& objectName) const;

    // CDocumentHost
    std::unique_ptr<CNetworkWorkspace> createWorkspace() override;
    void addWorkspaceWidget(CNetworkWorkspace* workspace) override;
    void removeWorkspaceWidget(CNetworkWorkspace* workspace) override;
    void connectWorkspaceSignals(CNetworkWorkspace* workspace, bool reconnect) override;
    void setCaption(const QString& caption) override;
    QString getCaption() const override;
    QString applicationTitle() const override;

public slots:
    bool fileNew();
    bool fileOpen();
    bool fileOpen(const QString& name);
    bool fileSave();
    bool fileSaveAs();
    void fileExit();
    void helpAbout();
    bool zoomIn();
    bool zoomOut();
    bool zoomReset();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildCentralArea();
    // Whether the installed network holds anything worth a question.
    bool hasUnsavedWork() const;
    // The question of New and Open; false when the operation should end, with its result in `result`.
    bool askToSave(const QString& caption, bool* result);
    void releaseNetworkFile(CNetworkFile* document);
    void installNewDocument(CNetworkFile* document);

    QMainWindow* m_viewArea = nullptr;
    QStackedWidget* m_viewStack = nullptr;
    CNetworkComponentBox* m_componentBox = nullptr;
    QPointer<CWorkspace> m_wired;
    std::vector<QMetaObject::Connection> m_wiring;
    QWidget* m_toolBox = nullptr;
};

// The process-wide main window; null before the first one is built.
CAppWindow* mainWindow();
