#pragma once

#include "engine/devices/NetworkWorkspace.h"

#include <QtCore/QString>

#include <memory>

class CNetworkFile;
class QDomDocument;

// What a network document needs of the main window: the view stack its workspace lives in, the installed
// document, the kept copy of a selection and the caption. The main window implements it; without one, the
// headless host keeps the installed document and builds workspaces without views.
class CDocumentHost
{
public:
    virtual ~CDocumentHost();

    // A new workspace for a document, without a parent.
    virtual std::unique_ptr<CNetworkWorkspace> createWorkspace();
    virtual void addWorkspaceWidget(CNetworkWorkspace* workspace) { }
    virtual void removeWorkspaceWidget(CNetworkWorkspace* workspace) { }
    // Raises the workspace, stops the others' timers and starts its own; with connect, also wires it to the
    // device box, tool box, toolbar, cluster bar and template action.
    virtual void connectWorkspaceSignals(CNetworkWorkspace* workspace, bool connect);
    // Makes the document the installed one (null: none) and its engine parts current, with its scheduler
    // paused (installEngineParts).
    virtual void setNetworkFile(CNetworkFile* document);
    virtual CNetworkFile* getNetworkFile() const { return m_installed; }
    // Keeps a copy of a destroyed document's copied selection for the next paste, in place of the one kept
    // before.
    virtual void setCopyDocument(const QDomDocument& copy, int count);
    // The kept copy and, through the argument, its copied-device count; null until a document handed one
    // over. A paste takes a copy of it, so nothing a document does changes what is kept.
    virtual const QDomDocument* getCopyDocument(int* count) const;
    virtual void setCaption(const QString& caption) { m_caption = caption; }
    virtual QString getCaption() const { return m_caption; }
    // Product name, release and maker, put in front of the file's path in the caption.
    virtual QString applicationTitle() const;
    // Rich texts (descriptions) find their pictures in the folders of the files that were opened or saved.
    virtual void addRichTextSearchPath(const QString& folder) { }
    // Reading, writing and destroying a document show the wait cursor; every show is matched by a restore.
    virtual void showWaitCursor() { }
    virtual void restoreCursor() { }
    // A document going away takes its packet animations off the canvas, once its scheduler has stopped.
    virtual void clearAnimations() { }
    // An activity saved while its wizard is open starts from its initial network.
    virtual bool isActivityWizardOpen() const { return false; }
    // What an activity asks of the main window as it switches networks: the panels reset for the installed
    // document (the activity's own windows stay open), the description dock refilled, the logical view
    // redrawn whole.
    virtual void resetWindows(bool closeActivityWindows) { }
    virtual void updateDescriptionDock() { }
    // Lets the installed document's scheduler run; the main window may hold every clock still (tests step
    // them themselves).
    virtual void resumeScheduler(CNetworkFile* document);
    virtual void redrawCanvasView() { }

private:
    CNetworkFile* m_installed = nullptr;
    QString m_caption;
    std::unique_ptr<QDomDocument> m_keptCopy;
    int m_keptCopyCount = 0;
};

// Shows the host's wait cursor for as long as it lives.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    CDocumentHost* m_host;
};

// The installed host; never null (the headless one until the main window installs itself). The caller keeps
// ownership; null puts the headless one back.
CDocumentHost* documentHost();
void setDocumentHost(CDocumentHost* host);

// The engine side of installing a document: its scheduler, network and document become the current ones,
// and the scheduler is paused; null makes none current.
void installEngineParts(CNetworkFile* document);

// A workspace without views: it writes the workspace elements empty and takes whatever they hold.
class CHeadlessWorkspace : public CNetworkWorkspace
{
public:
    QDomElement createWorkspaceElement(QDomDocument& doc, Device::CDevice* device) override;
    bool deserializeDeviceItem(const QDomElement& logical, Device::CDevice* device) override { return true; }
    bool placeDevice(const QString& path, Device::CDevice* device) override { return true; }
    void forgetDevice(Device::CDevice* device) override { }
    void connection(Link::CCable* cable) override { }
    int getSelectedItemCount() const override { return 0; }
};
