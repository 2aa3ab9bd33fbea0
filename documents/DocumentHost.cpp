/*
 * Supplies the host that documents talk to when no main window is installed, and switches the
 * engine's current scheduler, network and document together. Callers reach the host through
 * documentHost(), which falls back to a static headless instance. Installing a document leaves its
 * scheduler paused, so time runs only after a later resumeScheduler.
 */
#include "documents/DocumentHost.h"

#include "documents/NetworkFile.h"
#include "engine/core/NetworkDocument.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"

#include <QtXml/QDomDocument>

namespace {

CDocumentHost g_headlessHost;
// Not owned; null selects g_headlessHost.
CDocumentHost* g_host = nullptr;

} // namespace

std::unique_ptr<CNetworkWorkspace> CDocumentHost::createWorkspace()
{
    return std::make_unique<CHeadlessWorkspace>();
}

void CDocumentHost::connectWorkspaceSignals(CNetworkWorkspace* workspace, bool)
{
    // Without views there is nothing to wire, so the connect flag is ignored and the workspace is
    // just started.
    if (workspace)
        workspace->start();
}

void CDocumentHost::setNetworkFile(CNetworkFile* document)
{
    m_installed = document;
    installEngineParts(document);
}

// Defined here because the header only forward-declares QDomDocument, and destroying m_keptCopy
// needs the complete type.
CDocumentHost::~CDocumentHost() = default;

void CDocumentHost::resumeScheduler(CNetworkFile* document)
{
    if (document && document->getScheduler())
        document->getScheduler()->resume();
}

void CDocumentHost::setCopyDocument(const QDomDocument& copy, int count)
{
    // A deep copy: the document's own goes with it.
    m_keptCopy = std::make_unique<QDomDocument>(copy.cloneNode(true).toDocument());
    m_keptCopyCount = count;
}

const QDomDocument* CDocumentHost::getCopyDocument(int* count) const
{
    if (count)
        *count = m_keptCopy ? m_keptCopyCount : 0;
    // The host still owns the copy: the pointer is valid only until the next setCopyDocument
    // replaces it.
    return m_keptCopy.get();
}

QString CDocumentHost::applicationTitle() const
{
    return QStringLiteral("Corvalumenix 4.11");
}

CWaitCursor::CWaitCursor()
    : m_host(documentHost())
{
    // The host is remembered, so the restore reaches the one that showed the cursor even if
    // setDocumentHost is called in between.
    m_host->showWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    m_host->restoreCursor();
}

CDocumentHost* documentHost()
{
    return g_host ? g_host : &g_headlessHost;
}

void setDocumentHost(CDocumentHost* host)
{
    g_host = host;
}

void installEngineParts(CNetworkFile* document)
{
    // A null document yields null for all three parts, which clears the current ones.
    Simulation::CScheduler* scheduler = document ? document->getScheduler() : nullptr;
    Simulation::CScheduler::setCurrentScheduler(scheduler);
    CNetwork::setCurrentNetwork(document ? document->getNetwork() : nullptr);
    Simulation::setCurrentDocument(document);
    if (scheduler)
        scheduler->pause();
}

QDomElement CHeadlessWorkspace::createWorkspaceElement(QDomDocument& doc, Device::CDevice*)
{
    QDomElement workspace = doc.createElement(QStringLiteral("WORKSPACE"));
    workspace.appendChild(doc.createElement(QStringLiteral("LOGICAL")));
    QDomElement physical = doc.createElement(QStringLiteral("PHYSICAL"));
    physical.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    workspace.appendChild(physical);
    return workspace;
}
