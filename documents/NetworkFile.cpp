/*
 * Builds, reads, saves and takes down one open document: its workspace, scheduler, scenarios,
 * network and filters. Saves and the modified check share write(), and the sink handed to it
 * decides whether a tree, text, a digest, or text and digest come out. openFile streams a file
 * through SDocumentPass, which reads a current network on the way, and deserializeParts then
 * applies the other parts in a fixed order; older releases are parsed again as a tree. The digest
 * kept after a save or an open is what isModified compares with. Reading and writing depend on the
 * root's children keeping their positions.
 */
#include "documents/NetworkFile.h"

#include "documents/Container.h"
#include "documents/DocumentHost.h"
#include "documents/FileWrite.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "documents/XmlScan.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/EventFilter.h"
#include "engine/core/Exception.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/XmlSink.h"
#include "engine/core/XmlStream.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/NetworkViews.h"
#include "engine/devices/NetworkWorkspace.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStringList>
#include <QtXml/QDomDocument>
#include <QtXml/QDomNamedNodeMap>

namespace {

Q_LOGGING_CATEGORY(lcNetworkFile, "cx.documents.network", QtWarningMsg)

const QString kRoot = QStringLiteral("CORVALUMENIX");
const QString kActivityRoot = QStringLiteral("CORVALUMENIX_ACTIVITY");
// Put into new files. isReadVersion has to accept this text, or the program could not open what it
// saves.
const QString kWrittenVersion = QStringLiteral("4.1");

QString folderOf(const QString& path)
{
    // The path "/labs/one.cxn" gives "/labs"; a path without a slash gives an empty string. Only
    // forward slashes are looked for.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString tr(const char* sourceText)
{
    return CTranslationDB::instance()->text(sourceText);
}

} // namespace

CNetworkFile::CNetworkFile()
{
    qCDebug(lcNetworkFile).noquote() << " Initializing Network File ... ";
    // First, so that a missing filter throws before anything else is built.
    auto filters = std::make_unique<Traffic::CFilterList>();
    Traffic::appendStandardFilters(*filters);
    CDocumentHost* host = documentHost();
    // The document owns the workspace from here, though the host shows its widget; deleteParts
    // takes it from the host before deleting it.
    m_workspace = host->createWorkspace().release();
    m_workspace->stop();
    host->addWorkspaceWidget(m_workspace);
    m_scheduler = new Simulation::CScheduler;
    m_scheduler->start();
    m_scenarios = new CScenarioSet;
    // A new document starts with one scenario, which is also the current one.
    auto* first = new CScenario(QStringLiteral("Scenario 0"), QString());
    m_scenarios->addScenario(first);
    m_scenarios->setCurrentScenario(first);
    m_network = new CNetwork;
    m_options = &COptions::instance();
    // Handed over last: an exception in any step above still frees the filters through the unique
    // pointer.
    m_filters = filters.release();
}

// Builds none of the parts, which is why the destructor takes a missing scheduler to mean that
// there is nothing to take down.
CNetworkFile::CNetworkFile(bool) { }

CNetworkFile::~CNetworkFile()
{
    CWaitCursor wait;
    if (m_scheduler)
        deleteParts();
    // The host keeps what was copied here, so that another document can paste it after this one is
    // gone. The device count goes along because a paste computes positions from it.
    if (m_copyDocument)
        documentHost()->setCopyDocument(*m_copyDocument, m_copiedDeviceCount);
}

// Takes the document apart in a set order: the scheduler stops, the program's pointers to this
// document are cleared, then workspace, network, scenarios and filters go, and the scheduler last.
// The options are not deleted, since they are the shared instance.
void CNetworkFile::deleteParts()
{
    CDocumentHost* host = documentHost();
    m_scheduler->stop();
    host->clearAnimations();
    // Nothing may keep pointing at parts that are going.
    if (host->getNetworkFile() == this)
        host->setNetworkFile(nullptr);
    // The installed pointers are cleared only where they are this document's. Another document may
    // be installed while this one is deleted, and must stay so.
    if (Simulation::CScheduler::installedScheduler() == m_scheduler)
        Simulation::CScheduler::setCurrentScheduler(nullptr);
    if (CNetwork::currentNetwork() == m_network)
        CNetwork::setCurrentNetwork(nullptr);
    if (Simulation::currentDocument() == this)
        Simulation::setCurrentDocument(nullptr);
    // The simulation is the program's, not the document's: it would still filter with our list.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation();
        simulation && simulation->getEventFilter() == m_filters)
        simulation->setEventFilter(nullptr);
    // The host lets go of the widget while it still exists.
    host->removeWorkspaceWidget(m_workspace);
    delete m_workspace;
    m_workspace = nullptr;
    {
        // What the devices cancel and lock as they go is this document's, installed or not.
        const Simulation::CScheduler::WorkScope own(m_scheduler);
        // The scope ends before the scheduler is deleted further down, so it never refers to a
        // scheduler that is gone.
        delete m_network;
    }
    m_network = nullptr;
    delete m_scenarios;
    m_scenarios = nullptr;
    delete m_filters; // deletes every filter
    m_filters = nullptr;
    // The network, scenarios and filters are gone by now, so timers they left behind are dropped
    // before the scheduler itself goes.
    m_scheduler->clearTimers();
    delete m_scheduler;
    m_scheduler = nullptr;
}

// Takes over the copy. The count has to be the number of its DEVICE elements: pasteSelection
// subtracts it from the network's size to find where the pasted devices begin.
void CNetworkFile::setCopyDocument(std::unique_ptr<QDomDocument> copy, int count)
{
    m_copyDocument = std::move(copy);
    m_copiedDeviceCount = count;
}

// Keeps the first reason and logs each one, so the cause found deepest in a read is not covered by
// a later, more general message. It returns false to let callers write "return fail(...)".
// openFile and saveFile clear the kept reason where a new one has to count.
bool CNetworkFile::fail(const QString& reason)
{
    if (m_lastError.isEmpty())
        m_lastError = reason;
    qCWarning(lcNetworkFile).noquote() << reason;
    return false;
}

bool CNetworkFile::attachToMainWindow()
{
    documentHost()->connectWorkspaceSignals(m_workspace, true);
    return true;
}

int CNetworkFile::getDeviceCount() const
{
    return m_network ? static_cast<int>(m_network->getNumberOfDevices()) : 0;
}

Device::CDeviceBase* CNetworkFile::getDeviceByIndex(int index) const
{
    // The range is tested while the index is still signed; converted first, -1 would become a very
    // large position.
    if (!m_network || index < 0 || index >= getDeviceCount())
        return nullptr;
    return m_network->getDeviceByIndex(static_cast<unsigned int>(index));
}

// Answers true where the question has no meaning: with no workspace, or for an object that is not
// a CDevice.
bool CNetworkFile::isDeviceInCurrentCluster(const Device::CDeviceBase* device) const
{
    const auto* shown = dynamic_cast<const Device::CDevice*>(device);
    return !m_workspace || !shown || m_workspace->isDeviceInCurrentCluster(shown);
}

// The whole document as one tree, built under the engine lock so that no device changes between
// two elements.
std::unique_ptr<QDomDocument> CNetworkFile::serialize()
{
    CWaitCursor wait;
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    auto doc = std::make_unique<QDomDocument>();
    Util::CDomSink sink(*doc);
    write(sink);
    return doc;
}

QByteArray CNetworkFile::serializeText()
{
    CWaitCursor wait;
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    QByteArray text;
    // The same elements as in serialize(), but turned into text one after another, without a tree
    // of the whole document.
    Util::CTextSink sink(text, Documents::kDocumentIndent);
    write(sink);
    return Documents::terminated(std::move(text));
}

namespace {

// The kind and the length go in before the characters. Without the length, the texts "ab" and "c"
// would give the same bytes as "a" and "bc". The length counts UTF-16 units, so twice as many
// bytes follow, in the machine's own byte order.
void addText(QCryptographicHash& digest, char kind, const QString& text)
{
    const auto size = static_cast<quint32>(text.size());
    digest.addData(QByteArrayView(&kind, 1));
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
}

// The element's names, attributes (in the order of their names) and texts: two trees that a save would write
// alike have one digest, without the cost of writing their text.
void addNode(QCryptographicHash& digest, const QDomNode& node)
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        addText(digest, '<', element.tagName());
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList names;
        for (int i = 0; i < attributes.count(); ++i)
            names.append(attributes.item(i).nodeName());
        // The attribute map has no order to rely on, so the names are sorted; otherwise equal
        // elements could give different digests.
        names.sort();
        for (const QString& name : names) {
            addText(digest, '@', name);
            addText(digest, '=', element.attribute(name));
        }
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            addNode(digest, child);
        // The end mark records nesting: an element b inside a differs from b following a.
        addText(digest, '>', QString());
    } else if (node.isCharacterData()) {
        addText(digest, '"', node.nodeValue());
    }
}

// The digest of the document as the modified check compares it: each DEVICE element in its work form.
class CDigestSink : public Util::CElementSink
{
public:
    using WorkForm = std::function<void(QDomElement&, const Device::CDevice*)>;

    explicit CDigestSink(WorkForm workForm)
        : m_workForm(std::move(workForm))
    {
    }

    // Containers opened by the writer have marks of their own, different from those of the
    // elements that addNode enters.
    void open(const QString& tag) override { addText(m_digest, '[', tag); }
    void close() override { addText(m_digest, ']', QString()); }
    void element(const Build& build) override
    {
        // Cleared before each build, so that an element whose builder names no device is not put
        // into the work form of the device before it.
        m_device = nullptr;
        QDomElement built = build(m_scratch);
        add(built, m_device);
        // The scratch document is emptied after each element. It would otherwise grow to hold the
        // whole network, which building element by element is meant to avoid.
        for (QDomNode child = m_scratch.firstChild(); !child.isNull(); child = m_scratch.firstChild())
            m_scratch.removeChild(child);
    }
    // Told by the network's writer which device the element being built is.
    void setDevice(const Device::CDevice* device) { m_device = device; }
    // An element built elsewhere; it takes its work form here.
    void add(QDomElement& element, const Device::CDevice* device)
    {
        if (element.isNull())
            return;
        // Changes the element itself, so add() may only be given one whose original form is no
        // longer needed.
        if (device)
            m_workForm(element, device);
        addNode(m_digest, element);
    }
    QByteArray result() const { return m_digest.result(); }

protected:
    const Device::CDevice* m_device = nullptr;

private:
    WorkForm m_workForm;
    QDomDocument m_scratch;
    QCryptographicHash m_digest { QCryptographicHash::Sha256 };
};

// A save's one pass: the file's text, and the digest of the same elements in their work form.
class CSaveSink : public CDigestSink
{
public:
    // Text goes into the caller's array as the pass runs, so that array has to outlive the sink.
    CSaveSink(QByteArray& saved, WorkForm workForm)
        : CDigestSink(std::move(workForm))
        , m_saved(saved, Documents::kDocumentIndent)
    {
    }

    void open(const QString& tag) override
    {
        m_saved.open(tag);
        CDigestSink::open(tag);
    }
    void close() override
    {
        m_saved.close();
        CDigestSink::close();
    }
    void element(const Build& build) override
    {
        QDomElement built;
        const Device::CDevice* device = nullptr;
        // The element is built once, inside the text sink. The captured handle refers to the same
        // element, not to a copy, and the device is noted at once because the builder's report is
        // only good for this element.
        m_saved.element([&](QDomDocument& doc) {
            m_device = nullptr;
            built = build(doc);
            device = m_device;
            return built;
        });
        // Its text is written: the work form may change it now.
        add(built, device);
    }

private:
    Util::CTextSink m_saved;
};

} // namespace

QByteArray CNetworkFile::serializeText(QByteArray* workDigest)
{
    // Without a place for the digest this is a plain save of the text, and the boot baselines are
    // left alone.
    if (!workDigest)
        return serializeText();
    CWaitCursor wait;
    // Held from the keeping of the baselines to the last element, so that both describe the same
    // moment. keepBootBaselines takes the same lock again inside it.
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    // The boots under way keep the element this pass writes of them.
    keepBootBaselines();
    QByteArray text;
    CSaveSink sink(text, &CNetworkFile::workForm);
    // The network's writer calls this for the element it is building. The sink only notes the
    // device and leaves the element unchanged, so the file's text holds the full form.
    write(sink, [&sink](QDomElement&, const Device::CDevice* device) { sink.setDevice(device); });
    *workDigest = sink.result();
    return Documents::terminated(std::move(text));
}

// Writes the ten children of the root in the order in which the readers count them: VERSION is 0,
// NETWORK 1, the scenarios 2, the options 3, the physical workspace 4, FILTERS 5, and clusters,
// lines, rectangles and ellipses 6 to 9. Moving one, or putting a new one between them, makes
// deserializeParts take one part for another.
void CNetworkFile::write(
    Util::CElementSink& sink, const std::function<void(QDomElement&, const Device::CDevice*)>& adjust)
{
    sink.open(kRoot);
    sink.element([](QDomDocument& doc) {
        return Util::createTextElement(doc, QStringLiteral("VERSION"), kWrittenVersion);
    });
    sink.open(QStringLiteral("NETWORK"));
    m_network->serialize(sink, m_workspace, adjust);
    // The description has to be the last child of NETWORK, because deserializeParts looks for it
    // only there.
    sink.element([this](QDomDocument& doc) {
        QDomElement description = Util::createTextElement(doc, QStringLiteral("DESCRIPTION"), getDescription());
        description.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
        return description;
    });
    sink.close();
    sink.element([this](QDomDocument& doc) { return m_scenarios->serialize(doc); });
    // No reader takes the password from a network file; only the options file keeps it.
    sink.element([this](QDomDocument& doc) { return m_options->serialize(doc, false); });
    sink.element([this](QDomDocument& doc) { return m_workspace->serialize(doc); });
    // Named by the source texts: a translated name need not be a valid attribute name.
    sink.element([this](QDomDocument& doc) {
        QDomElement filters = doc.createElement(QStringLiteral("FILTERS"));
        // Bounded by the filters and by their names, so a filter without a source name is not
        // written and no name is read past the end.
        for (int i = 0; i < m_filters->getCount() && i < static_cast<int>(Names::kFilterNames.size()); ++i) {
            filters.setAttribute(QString::fromLatin1(Names::kFilterNames[i]),
                m_filters->getFilterAt(i)->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no"));
        }
        return filters;
    });
    sink.element([this](QDomDocument& doc) { return m_workspace->serializeClusters(doc); });
    sink.element([this](QDomDocument& doc) { return m_workspace->serializeLines(doc); });
    sink.element([this](QDomDocument& doc) { return m_workspace->serializeRectangles(doc); });
    sink.element([this](QDomDocument& doc) { return m_workspace->serializeEllipses(doc); });
    sink.close();
}

// Gives null for a document without a network; otherwise the network builds the tree while the
// engine is locked.
Activity::CTreeNode* CNetworkFile::buildAssessmentTree()
{
    if (!m_network)
        return nullptr;
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    return m_network->compare();
}

Activity::CTreeNode* CNetworkFile::buildSetupTree()
{
    if (!m_network)
        return nullptr;
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    return m_network->getPopulateTree();
}

// Writes VERSION and the network without its links, and nothing else. deserialize() asks for five
// children, so it refuses a document of this form.
std::unique_ptr<QDomDocument> CNetworkFile::serializeNetwork()
{
    CWaitCursor wait;
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    auto doc = std::make_unique<QDomDocument>();
    QDomElement root = doc->createElement(kRoot);
    doc->appendChild(root);
    Util::appendTextChild(*doc, root, QStringLiteral("VERSION"), kWrittenVersion);
    root.appendChild(m_network->serializeWithoutLinks(*doc, m_workspace));
    return doc;
}

bool CNetworkFile::deserialize(const QDomDocument& doc)
{
    return deserialize(doc.documentElement());
}

bool CNetworkFile::deserialize(const QDomElement& root)
{
    CWaitCursor wait;
    if (root.tagName() != kRoot)
        return fail(QStringLiteral("The root element is %1, not %2.").arg(root.tagName(), kRoot));
    QString why;
    Util::CChildReader reader(root, Util::CChildReader::eByPosition, &why);
    QDomElement children[10];
    // At most ten children are taken. Missing ones stay null, and deserializeParts decides which
    // of them a file may lack.
    for (int i = 0; i < 10 && !reader.atEnd(); ++i)
        children[i] = reader.next("");
    // The network's reader is passed as a function because it has its turn in the middle: after
    // the clusters and the physical workspace, before the scenarios.
    return deserializeParts(children,
        [&](QString* error) { return m_network->deserialize(children[1], m_workspace, error); });
}

// One pass over a network file's text: the root's tag, its first ten children (null where missing; the second,
// the network, in outline with its description), and, in a file of this release, the network itself read into
// the document's as it streams by, its devices' icons and places kept for after the views.
struct CNetworkFile::SDocumentPass
{
    bool read(const QByteArray& text, QString* error);

    // Borrowed from the document; readDocument sets both before it calls read().
    CNetwork* network = nullptr;
    CNetworkWorkspace* workspace = nullptr;
    // Kept for openFile, which parses it once more for releases 3.1 and 3.2.
    QByteArray text;
    QString rootTag;
    // The document in which the children taken from the stream are created.
    QDomDocument parts;
    QDomElement children[10];
    // Whether the network was read, and why not.
    bool networkRead = false;
    QString networkError;
    CNetworkViews views;
};

namespace {

// An exact comparison of texts: "4.10" or "4.1 " is not accepted.
bool isReadVersion(const QString& version)
{
    return version == QLatin1String("4.0") || version == QLatin1String("4.1");
}

} // namespace

bool CNetworkFile::SDocumentPass::read(const QByteArray& document, QString* error)
{
    text = document;
    const qsizetype cap = static_cast<qsizetype>(Documents::kMaxUnpackedSize);
    // The limit holds for unpacked text as well, since both forms of a file come through here.
    if (text.size() > cap) {
        *error = QStringLiteral("The document cannot be read: The document is larger than %1 bytes.")
                     .arg(static_cast<qint64>(cap));
        return false;
    }
    Util::CXmlStream stream(text);
    stream.setMaxNesting(Documents::kMaxDocumentNesting);
    if (stream.nextChild()) {
        rootTag = stream.tagName();
        for (int i = 0; stream.nextChild(); ++i) {
            // VERSION stands before NETWORK, so the release is known when the network begins and
            // it can be read straight into the document. For another root or release, only an
            // outline is kept.
            if (i == 1 && rootTag == kRoot && isReadVersion(Util::elementText(children[0]))) {
                // A network that cannot be read does not end the pass. Its error waits in
                // networkError until deserializeParts asks for the network, so a missing part or a
                // fault in the text is reported first.
                networkRead = network->deserialize(stream, workspace, views, &networkError);
                children[1] = views.outline;
            } else if (i == 1) {
                children[1] = stream.outline(
                    parts, [](const QString& tag) { return tag == QLatin1String("DESCRIPTION"); }, nullptr);
            } else if (i < 10) {
                children[i] = stream.take(parts);
            } else {
                // Children from the eleventh on are passed over, but their text still has to be
                // well formed for finish() to succeed.
                stream.skip();
            }
        }
    }
    // To the end of the text: a fault anywhere refuses the file, whatever was read before it.
    if (!stream.finish()) {
        *error = QStringLiteral("The document cannot be read: %1").arg(stream.error());
        return false;
    }
    return true;
}

bool CNetworkFile::deserialize(SDocumentPass& pass)
{
    CWaitCursor wait;
    if (pass.rootTag != kRoot)
        return fail(QStringLiteral("The root element is %1, not %2.").arg(pass.rootTag, kRoot));
    return deserializeParts(pass.children, [&](QString* error) {
        // Reached only with all five first children there.
        if (!pass.networkRead) {
            *error = pass.networkError;
            return false;
        }
        // The devices and cables are already in the network from the pass; what is left is to
        // place them in the workspace, which has its clusters and physical places by now.
        return m_network->placeViews(pass.views, m_workspace, error);
    });
}

// Applies the parts in an order of its own, not the file's: clusters and drawings, physical
// workspace, network, scenarios, description, filters. The first five children are required and
// the others optional. On failure it returns false with the reason kept, and the parts already
// read stay in the document.
bool CNetworkFile::deserializeParts(
    const QDomElement (&children)[10], const std::function<bool(QString*)>& readNetwork)
{
    QString why;
    static const char* const required[] = { "VERSION", "NETWORK", "SCENARIOSET", "OPTIONS", "PHYSICALWORKSPACE" };
    for (int i = 0; i < 5; ++i) {
        // Only presence is tested; the name serves the message. With the third child missing it
        // says that there is no SCENARIOSET element, child 3 of the root.
        if (children[i].isNull())
            return fail(QStringLiteral("The file has no %1 element (child %2 of the root).").arg(required[i]).arg(i + 1));
    }
    m_version = Util::elementText(children[0]);
    // Drops warnings left from earlier, so that those collected at the end come from this read.
    m_workspace->takeReadWarnings();
    if (!children[6].isNull() && !m_workspace->deserializeClusters(children[6], &why))
        return fail(QStringLiteral("The clusters cannot be read: %1").arg(why));
    if (!children[7].isNull())
        m_workspace->deserializeLines(children[7].firstChildElement());
    if (!children[8].isNull())
        m_workspace->deserializeRectangles(children[8].firstChildElement());
    if (!children[9].isNull())
        m_workspace->deserializeEllipses(children[9].firstChildElement());
    if (!m_workspace->deserialize(children[4], &why))
        return fail(QStringLiteral("The physical workspace cannot be read: %1").arg(why));
    if (!readNetwork(&why))
        return fail(QStringLiteral("The network cannot be read: %1").arg(why));
    if (!m_scenarios->deserialize(children[2], this, &why))
        return fail(QStringLiteral("The scenarios cannot be read: %1").arg(why));
    const QDomNode last = children[1].lastChild();
    // An absent or empty description leaves the document's description as it is.
    if (last.isElement() && last.toElement().tagName() == QLatin1String("DESCRIPTION") && last.hasChildNodes())
        setDescription(Util::elementText(last.toElement()));
    m_workspace->showPhysicalRoot();
    if (!children[5].isNull()) {
        // Files of this release name the filters by their source texts; older ones by the translated texts.
        for (int i = 0; i < m_filters->getCount() && i < static_cast<int>(Names::kFilterNames.size()); ++i) {
            Traffic::CFilter* filter = m_filters->getFilterAt(i);
            const QString source = QString::fromLatin1(Names::kFilterNames[i]);
            // The source text is looked up first and the translated name only if that attribute is
            // missing. With neither there the value is empty, and the filter is turned off.
            const QString value = children[5].hasAttribute(source) ? children[5].attribute(source)
                                                                   : children[5].attribute(filter->getName());
            filter->setEnabled(value == QLatin1String("yes"));
        }
    }
    m_workspace->showRootClusterContents();
    const QStringList warnings = m_workspace->takeReadWarnings();
    if (!warnings.isEmpty()) {
        // The network opened; what was mended on the way is said once.
        for (const QString& warning : warnings)
            qCWarning(lcNetworkFile).noquote() << warning;
        prompt()->warning(QStringLiteral("Open Network"), warnings.join(QLatin1Char('\n')));
    }
    return true;
}

bool CNetworkFile::deserialize32(const QDomElement& root)
{
    // An older file: only its network and description; scenarios, filters and the rest stay as in a new
    // document.
    CWaitCursor wait;
    qCDebug(lcNetworkFile).noquote() << " Opening CNetworkFile::deserialize32() ";
    if (root.tagName() != kRoot)
        return fail(QStringLiteral("The root element is %1, not %2.").arg(root.tagName(), kRoot));
    // These releases are read by position: VERSION first, NETWORK second, and a third child that
    // must be there and must not be another NETWORK.
    const QDomElement version = root.firstChildElement();
    const QDomElement network = version.nextSiblingElement();
    if (version.isNull() || network.isNull())
        return fail(QStringLiteral("The file of release %1 has no NETWORK element.").arg(m_version));
    const QDomElement third = network.nextSiblingElement();
    if (!third.isNull() && third.tagName() == QLatin1String("NETWORK"))
        return fail(QStringLiteral("The file of release %1 holds two NETWORK elements.").arg(m_version));
    // The description of these releases stands fourth from the end of NETWORK.
    QDomElement description = network.lastChildElement();
    // Three steps back from the last child reach the fourth from the end: of seven children, the
    // fourth. With fewer than four the result is null, and the description is left alone.
    for (int step = 0; step < 3 && !description.isNull(); ++step)
        description = description.previousSiblingElement();
    if (third.isNull())
        return fail(QStringLiteral("The file of release %1 ends after its NETWORK element.").arg(m_version));
    const QString text = Util::elementText(version);
    // Tested here too, although openFile picks this path by the version, because the element
    // passed in may come from elsewhere.
    if (text != QLatin1String("3.2") && text != QLatin1String("3.1")) {
        qCDebug(lcNetworkFile).noquote() << "Only 3.2 files are officially supported for import.";
        return fail(QStringLiteral("The file's version \"%1\" is not one this release imports (3.1 or 3.2).").arg(text));
    }
    qCDebug(lcNetworkFile).noquote() << " Opening CNetworkFile::deserialize32(), NETWORK DESERIALIZE ";
    QString why;
    m_workspace->takeReadWarnings();
    if (!m_network->deserialize32(network, m_workspace, &why)) {
        qCWarning(lcNetworkFile).noquote() << "main network failed to load";
        return fail(QStringLiteral("The network of release %1 cannot be read: %2").arg(m_version, why));
    }
    if (!description.isNull() && description.tagName() == QLatin1String("DESCRIPTION"))
        setDescription(description.firstChild().toText().data());
    qCDebug(lcNetworkFile).noquote() << " END Opening CNetworkFile::deserialize32() ";
    m_workspace->showPhysicalRoot();
    m_workspace->showRootClusterContents();
    return true;
}

bool CNetworkFile::saveFile(const QString& requested)
{
    // The name "lab" becomes "lab.cxn". The test minds the case, so "lab.CXN" becomes
    // "lab.CXN.cxn". The question about overwriting is put for the completed name.
    const QString path = requested.endsWith(QLatin1String(".cxn")) ? requested : requested + QStringLiteral(".cxn");
    CDocumentHost* host = documentHost();
    if (QFileInfo::exists(path)) {
        const int answer = prompt()->question(tr(Names::kOverwriteFileCaption),
            tr(Names::kOverwrite) + QStringLiteral("\n'%1'?").arg(path), { tr(Names::kYes), tr(Names::kNo) }, 1, 1);
        // Zero is the place of Yes in the list of answers. Any other answer gives up the save,
        // with no error recorded.
        if (answer != 0)
            return false;
    }
    // The bytes are built before the file is touched, and the file is replaced only once they are all written:
    // a failure on the way leaves the saved work as it was, and the document keeps its own file, so that the
    // next Save goes there and Save As offers its name.
    QByteArray text;
    QByteArray stored;
    QByteArray workDigest;
    try {
        text = serializeText(&workDigest);
        stored = Documents::pack(text);
    } catch (const Util::CEngineException& exception) {
        // An older reason would win in fail(), so it is cleared to let this one be kept.
        m_lastError.clear();
        fail(QStringLiteral("The network could not be written: %1").arg(QString::fromStdString(exception.what())));
        return false;
    }
    if (!Documents::writeWhole(path, stored)) {
        prompt()->critical(tr(Names::kNoWritePermissionCaption),
            tr(Names::kUnableToWriteToFile) + QStringLiteral("\n'%1'").arg(path));
        return false;
    }
    // Set only after the file is written, so a failed Save As does not change the document's name.
    m_filePath = path;
    host->addRichTextSearchPath(folderOf(path));
    // This digest comes from the same pass as the bytes in the file, so a change made after that
    // pass counts as unsaved work.
    m_savedDigest = workDigest;
    host->setCaption(host->applicationTitle() + QStringLiteral(" - ") + path);
    return true;
}

// Has each device of the given document keep its boot baseline, under that document's own
// scheduler lock. A null document, or one without a network, is passed over.
void CNetworkFile::keepBootBaselines(CNetworkFile* part)
{
    if (!part || !part->m_network)
        return;
    Simulation::CEngineLock lock(part->m_scheduler, Simulation::CEngineLock::Lock);
    for (unsigned int i = 0; i < part->m_network->getNumberOfDevices(); ++i)
        part->m_network->getDeviceByIndex(i)->keepBootBaseline();
}

// Reduces a DEVICE entry to what counts as the user's work. Negotiated port values are cleared,
// and the engine's element becomes an empty BOOTING when the device finds only its baseline boot
// in it, so a boot running on does not make the document look modified. The entry is changed in
// place, so its full text must be written before.
void CNetworkFile::workForm(QDomElement& entry, const Device::CDevice* device)
{
    Port::CPort::clearNegotiatedValues(entry);
    const QDomElement engine = entry.firstChildElement();
    if (!engine.isNull() && device->showsOnlyBaselineBoot(engine))
        entry.replaceChild(entry.ownerDocument().createElement(QStringLiteral("BOOTING")), engine);
}

// Puts a finished tree into the work form. Entries and devices are paired by position, so the tree
// must come from this same network with no device added or removed since; the loop ends with the
// shorter of the two.
void CNetworkFile::settleBoots(const QDomElement& root, CNetworkFile* part)
{
    if (!part || !part->m_network)
        return;
    Simulation::CEngineLock lock(part->m_scheduler, Simulation::CEngineLock::Lock);
    // A tree without NETWORK or DEVICES gives a null element here, and the loop does not run.
    const QDomElement devices
        = root.firstChildElement(QStringLiteral("NETWORK")).firstChildElement(QStringLiteral("DEVICES"));
    unsigned int index = 0;
    for (QDomElement entry = devices.firstChildElement(QStringLiteral("DEVICE"));
         !entry.isNull() && index < part->m_network->getNumberOfDevices();
         entry = entry.nextSiblingElement(QStringLiteral("DEVICE")), ++index)
        workForm(entry, part->m_network->getDeviceByIndex(index));
}

void CNetworkFile::keepBootBaselines()
{
    keepBootBaselines(this);
}

QByteArray CNetworkFile::workDigest()
{
    // Built as a save builds, element by element: a large network never stands as one tree.
    CWaitCursor wait;
    Simulation::CEngineLock lock(m_scheduler, Simulation::CEngineLock::Lock);
    CDigestSink sink(&CNetworkFile::workForm);
    // The baselines are only used here, not renewed. Saving and setUnmodified renew them; doing so
    // in this check would move the point it compares with.
    write(sink, [&sink](QDomElement&, const Device::CDevice* device) { sink.setDevice(device); });
    return sink.result();
}

// Compares digests and not texts. With no digest kept, no network, or an error while writing, the
// answer is true, so that in doubt the user's work counts as unsaved.
bool CNetworkFile::isModified()
{
    if (m_savedDigest.isEmpty() || !m_network)
        return true;
    try {
        return workDigest() != m_savedDigest;
    } catch (const Util::CEngineException&) {
        return true;
    }
}

void CNetworkFile::setUnmodified()
{
    // Cleared first: if the digest below cannot be made, the empty one left here makes isModified
    // answer true.
    m_savedDigest.clear();
    if (!m_network)
        return;
    try {
        // The baselines come before the digest, because the work form compares each device with
        // its baseline.
        keepBootBaselines();
        m_savedDigest = workDigest();
    } catch (const Util::CEngineException&) {
        // Unreadable now: it counts as modified, and the question is asked.
    }
}

// Tries the bytes as plain text first and unpacks them only if that fails. The parse function can
// therefore run twice, and has to drop what its first run left behind.
bool CNetworkFile::readText(const QString& path, const std::function<bool(const QByteArray&, QString*)>& parse)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcNetworkFile).noquote() << "Open failed";
        return fail(QStringLiteral("The file %1 cannot be opened.").arg(path));
    }
    // Asked of the file's size, before its bytes are taken into memory.
    if (file.size() > Documents::kMaxUnpackedSize)
        return fail(QStringLiteral("The file %1 is larger than %2 bytes.").arg(path).arg(Documents::kMaxUnpackedSize));
    QByteArray bytes = file.readAll();
    file.close();
    qCDebug(lcNetworkFile).noquote() << "Opening file";
    QString plainWhy;
    if (parse(bytes, &plainWhy))
        return true;
    qCDebug(lcNetworkFile).noquote() << "CX4 file";
    QString why;
    const std::optional<QByteArray> text = Documents::unpack(bytes, Documents::EContainer::eDocument, &why);
    if (!text) {
        // Say what was wrong with the form the file seems to be in.
        const bool looksLikeXml = !Documents::looksStored(bytes) && bytes.trimmed().startsWith('<');
        // Both attempts have failed, so the reason is chosen by the look of the bytes: a damaged
        // XML file reports its XML fault, anything else the fault found in unpacking.
        return fail(QStringLiteral("%1 is neither XML nor a stored network file: %2")
                        .arg(path, looksLikeXml ? plainWhy : why));
    }
    // The packed bytes are given up before the second parse, so that both forms of a large file
    // are not held at once.
    bytes.clear();
    if (!parse(Documents::textBeforeZero(*text), &why))
        return fail(QStringLiteral("The network file %1 does not hold a document: %2").arg(path, why));
    return true;
}

bool CNetworkFile::readFile(const QString& path, QDomDocument& doc)
{
    return readText(path, [&doc](const QByteArray& text, QString* why) {
        // A first try on packed bytes may have left something in the document, so each try starts
        // with an empty one.
        doc = QDomDocument();
        return Documents::parseDocument(text, doc, why);
    });
}

bool CNetworkFile::readDocument(const QString& path, std::unique_ptr<SDocumentPass>& pass)
{
    QString plainWhy;
    // The test below works only on the second call, when a pass exists. It also counts on the
    // network being empty before the file is opened, since devices found there are taken for those
    // of the first try.
    return readText(path, [&](const QByteArray& text, QString* why) {
        // A text that failed after devices were read from it is no stored file: its own fault is the answer.
        if (pass && (m_network->getNumberOfDevices() > 0 || m_network->getNumberOfLinks() > 0)) {
            *why = plainWhy;
            return false;
        }
        pass = std::make_unique<SDocumentPass>();
        pass->network = m_network;
        pass->workspace = m_workspace;
        const bool read = pass->read(text, why);
        // Kept for a second call, which may have to answer with the fault of the first.
        plainWhy = *why;
        return read;
    });
}

bool CNetworkFile::openFile(const QString& path)
{
    m_lastError.clear();
    CDocumentHost* host = documentHost();
    CNetworkFile* previous = host->getNetworkFile();
    if (previous && previous != this && previous->getScheduler())
        previous->getScheduler()->pause();
    // This document is the installed one while its file is read, so code that asks the host for
    // the current document finds the one being filled.
    host->setNetworkFile(this);
    host->connectWorkspaceSignals(m_workspace, false);
    if (m_scheduler)
        m_scheduler->pause();
    qCDebug(lcNetworkFile).noquote() << "CNetworkFile::openFile ...... ";

    // Whatever the outcome, the document that was installed is installed again. A document just read holds
    // what its file holds.
    auto restore = [&](bool result) {
        // The digest is made while this document is still installed, before the previous one takes
        // its place again.
        if (result)
            setUnmodified();
        if (previous != this) {
            host->setNetworkFile(previous);
            if (previous)
                host->connectWorkspaceSignals(previous->getWorkspace(), true);
        }
        return result;
    };

    // The text is read as a stream: a large network never stands in memory as one tree.
    std::unique_ptr<SDocumentPass> pass;
    if (!readDocument(path, pass))
        return restore(false);
    m_filePath = path;
    host->addRichTextSearchPath(folderOf(path));
    const QString& rootTag = pass->rootTag;
    if (rootTag != kRoot && rootTag != kActivityRoot)
        return restore(fail(QStringLiteral("%1 is no network file: its root element is %2.").arg(path, rootTag)));
    const QDomElement first = pass->children[0];
    if (first.isNull())
        return restore(fail(QStringLiteral("%1 holds no VERSION element.").arg(path)));
    // Set before the parts are read, because the messages of deserialize32 name the release by it.
    m_version = Util::elementText(first);
    if (isReadVersion(m_version)) {
        qCDebug(lcNetworkFile).noquote() << "Corvalumenix 4.1 file";
        return restore(deserialize(*pass));
    }
    if (m_version == QLatin1String("3.1") || m_version == QLatin1String("3.2")) {
        // Files of these releases are small and read by position all over: they are read as one tree.
        QDomDocument doc;
        QString why;
        // The pass kept only an outline of the network of such a file, so the text is parsed in
        // full here.
        if (!Documents::parseDocument(pass->text, doc, &why))
            return restore(fail(QStringLiteral("The network file %1 does not hold a document: %2").arg(path, why)));
        return restore(deserialize32(doc.documentElement()));
    }
    return restore(fail(QStringLiteral("The file's version \"%1\" is not one this release reads (4.0 or 4.1).").arg(m_version)));
}
