#pragma once

#include "engine/core/NetworkDocument.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <memory>

class CNetwork;
class CNetworkWorkspace;
class COptions;
class CScenarioSet;
class QDomDocument;
class QDomElement;
namespace Activity {
class CTreeNode;
}
namespace Util {
class CElementSink;
class CXmlStream;
}

namespace Device {
class CDevice;
}
namespace Simulation {
class CScheduler;
}
namespace Traffic {
class CFilter;
class CFilterList;
} // namespace Traffic

// The document of one simulated network: it owns the engine network, the workspace that shows it, the
// user-traffic scenarios, the sixteen event-list filters and the scheduler thread that keeps the network's
// time, and saves and opens network files (".cxn").
class CNetworkFile : public Simulation::CNetworkDocument
{
public:
    // A complete document: empty network, "Scenario 0" current, sixteen enabled filters, a running (paused)
    // scheduler thread, its workspace in the main window's view stack.
    CNetworkFile();
    // Only the base part of a derived document: texts, no network, workspace, scenarios, filters or
    // scheduler. The flag is not looked at.
    explicit CNetworkFile(bool basePartOnly);
    // Stops the scheduler first, so that no timer runs while the parts go.
    ~CNetworkFile() override;

    // Raises the workspace in the main window and wires it up; always true.
    virtual bool attachToMainWindow();
    // Writes the document under the path (".cxn" appended unless it ends so); asks before overwriting. The
    // file is written whole or not at all: a part that fails to write itself leaves the old file as it was.
    virtual bool saveFile(const QString& path);
    // A snapshot of the canvas: the network file written whole at the path, without questions; the document's
    // path becomes it when a file is there already, "oldcanvas.cxn" when the document has none. False when
    // the file cannot be written, which leaves any file there as it was.
    virtual bool saveOldCanvas(const QString& path);
    // Only readies a snapshot: the path "currcanvas.cxn" when the document has none, and its folder among
    // the rich-text search paths. Writes nothing; true.
    virtual bool saveCurrentCanvas(const QString& path);
    // Reads a network file (plain XML or the stored form) into this new document. False, with the reason in
    // getLastError, when it cannot; the previously installed document is installed again either way.
    virtual bool openFile(const QString& path);
    // Replaces the copy with the logical view's selection: its devices (those inside selected clusters
    // too), notes, clusters and the cables between copied devices. True unless a device could not be
    // written, which keeps the copy as it was.
    virtual bool copySelection();
    // Builds the copy's contents in this document as new devices named "Copy<name>" (made unique with
    // "(n)"), with fresh MAC addresses and no IP addresses, their cables, clusters and notes, selected on
    // the logical view. Without a copy of its own the document takes the one the main window keeps. False
    // when there is nothing to paste or an element is refused (what was pasted before it stays).
    virtual bool pasteSelection();
    // Whether a device icon of the logical view, or a device of the network, has exactly this name.
    bool isDeviceNameUsed(const QString& name) const;

    CNetwork* getNetwork() const { return m_network; }
    CNetworkWorkspace* getWorkspace() const { return m_workspace; }
    virtual QString getDescription() const { return m_description; }
    virtual void setDescription(const QString& description) { m_description = description; }

    // The document as a network file holds it; the caller owns it. Reads the network under the engine lock.
    virtual std::unique_ptr<QDomDocument> serialize();
    // The same document's text as it is stored (Documents::documentText of it), written element by element
    // without the tree of the whole document.
    QByteArray serializeText();
    // The same, with the work digest (workDigest) taken in the same pass, the devices' boot baselines kept
    // first (keepBootBaselines).
    QByteArray serializeText(QByteArray* workDigest);
    // Only VERSION and the devices (no links), for as many devices as the logical view has selected.
    virtual std::unique_ptr<QDomDocument> serializeNetwork();
    // Reads the children of the root by position. False, with the reason in getLastError, when the root is
    // not "CORVALUMENIX", one of the first five children is missing or a part cannot be read.
    virtual bool deserialize(const QDomElement& root);
    virtual bool deserialize(const QDomDocument& doc);
    // Imports a file of release 3.1 or 3.2 (its NETWORK element); false, with the reason, when it cannot.
    bool deserialize32(const QDomElement& root);

    COptions* getOptions() const { return m_options; }
    Simulation::CScheduler* getScheduler() const { return m_scheduler; }
    // The network's assessment tree and initial set-up tree, the caller's, built under the network's own
    // engine lock: an activity's answer and initial networks are not installed. Null without a network.
    Activity::CTreeNode* buildAssessmentTree();
    Activity::CTreeNode* buildSetupTree();
    Traffic::CFilterList* getFilters() const { return m_filters; }
    QString getVersion() const { return m_version; }
    const QString& getFilePath() const { return m_filePath; }
    // False while the document would write what it last wrote or was read from; true for a document never
    // saved or opened.
    bool isModified();
    // What the document holds now counts as saved: the last step of a save and of an open.
    void setUnmodified();
    const QString& getLastError() const { return m_lastError; }
    int getCopiedDeviceCount() const { return m_copiedDeviceCount; }
    const QDomDocument* getCopyDocument() const { return m_copyDocument.get(); }

    // Simulation::CNetworkDocument
    int getDeviceCount() const override;
    Device::CDeviceBase* getDeviceByIndex(int index) const override;
    CScenarioSet* getScenarioSet() const override { return m_scenarios; }
    bool isDeviceInCurrentCluster(const Device::CDeviceBase* device) const override;

protected:
    // The last copied selection (kept until the document goes, then handed to the main window).
    void setCopyDocument(std::unique_ptr<QDomDocument> copy, int count);
    bool fail(const QString& reason);
    // A file's text, plain XML or the stored form, handed to `parse`; false, with the reason, when neither
    // form parses.
    bool readText(const QString& path, const std::function<bool(const QByteArray&, QString*)>& parse);
    // The document of a file, plain XML or the stored form; false, with the reason, when it holds none.
    bool readFile(const QString& path, QDomDocument& doc);
    // What one pass over a network file's text found (defined with the reader).
    struct SDocumentPass;
    // One pass over the file's text, plain XML or the stored form, with the checks of parseDocument: the
    // parts of the document apart from its network as trees of their own; false, with the reason.
    bool readDocument(const QString& path, std::unique_ptr<SDocumentPass>& pass);

    CNetwork* m_network = nullptr;
    QString m_filePath;
    QString m_description;
    CScenarioSet* m_scenarios = nullptr;
    COptions* m_options = nullptr;
    CNetworkWorkspace* m_workspace = nullptr;
    Traffic::CFilterList* m_filters = nullptr;
    Simulation::CScheduler* m_scheduler = nullptr;
    std::unique_ptr<QDomDocument> m_copyDocument;
    int m_copiedDeviceCount = 0;
    QString m_version;
    QString m_lastError;
    // The digest the modified check compares: of the document as a save would build it, each DEVICE element
    // in its work form (workForm); its names, attributes and texts, not its written text.
    virtual QByteArray workDigest();
    // Every device of the document's networks keeps its element when a boot is under way (keepBootBaseline).
    virtual void keepBootBaselines();
    static void keepBootBaselines(CNetworkFile* part);
    // A DEVICE element without what the user did not make: the negotiated speed and duplex of its ports, and
    // its ENGINE element while it shows only the boot that was under way at the last save or open. Under the
    // engine lock.
    static void workForm(QDomElement& entry, const Device::CDevice* device);
    // Every DEVICE element in a network document's root element (CORVALUMENIX) written from the part, in
    // its work form.
    static void settleBoots(const QDomElement& root, CNetworkFile* part);
    // The work digest at the last save or open; empty before either.
    QByteArray m_savedDigest;

private:
    // The whole document, the network under the engine lock the caller holds.
    void write(Util::CElementSink& sink,
        const std::function<void(QDomElement&, const Device::CDevice*)>& adjust = {});
    // A 4.x document from the pass over its text: the network is read device by device from the text.
    bool deserialize(SDocumentPass& pass);
    // Reads the first ten children of the root (null where missing); the network through `readNetwork`.
    bool deserializeParts(const QDomElement (&children)[10], const std::function<bool(QString*)>& readNetwork);
    void deleteParts();
};
