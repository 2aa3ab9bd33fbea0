// Undo of the logical view: one record of the last placement, link, deletion, note, cluster change or paste,
// taken back once. Deletions are kept as a COPY document (the form copy and paste use) and read back in place.
#include "gui/workspace/LogicalWorkspace.h"

#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/CatalogueServices.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/LinkElement.h"
#include "engine/ports/Port.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QGraphicsScene>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <cmath>

namespace {

// Warnings and above are printed by default. The qCDebug lines about skipped devices and cables
// appear only when this category is enabled for debug.
Q_LOGGING_CATEGORY(lcUndo, "cx.workspace.undo", QtWarningMsg)

struct CUndoTypeName
{
    const char* name;
    int code;
};
// Maps the type text in a recorded device to the code the catalogue needs. A device type without a
// row here is skipped on restore. The phone has two rows because both spellings are accepted, and
// the comparison is case sensitive.
constexpr CUndoTypeName kUndoTypeNames[] = {
    { "Router", Device::eRouter },
    { "Switch", Device::eSwitch },
    { "Cloud", Device::eCloud },
    { "Bridge", Device::eBridge },
    { "Hub", Device::eHub },
    { "Repeater", Device::eRepeater },
    { "AccessPoint", Device::eAccessPoint },
    { "Pc", Device::ePc },
    { "Server", Device::eServer },
    { "Printer", Device::ePrinter },
    { "WirelessRouter", Device::eWirelessRouter },
    { "IPPhone", Device::eIpPhone },
    { "IpPhone", Device::eIpPhone },
    { "DslModem", Device::eDslModem },
    { "CableModem", Device::eCableModem },
};

// An unknown name gives -1, which restoreUndoDocument takes as a sign to skip the device.
int undoTypeCode(const QString& name)
{
    for (const CUndoTypeName& type : kUndoTypeNames)
        if (name == QLatin1String(type.name))
            return type.code;
    return -1;
}

CNetwork* undoNetwork()
{
    return CNetwork::currentNetwork();
}

// Compares addresses only and never looks inside the device. A remembered pointer can therefore be
// checked even when its device has left the network; the answer is then -1.
int undoNetworkIndex(const CNetwork* net, const Device::CDevice* device)
{
    if (!net || !device)
        return -1;
    for (unsigned int i = 0; i < net->getNumberOfDevices(); ++i)
        if (net->getDeviceByIndex(i) == device)
            return static_cast<int>(i);
    return -1;
}

// Takes a list of the child elements, leaving out text and comments. Positions in this list
// matter: restoreUndoDocument finds the four parts of the record by index.
std::vector<QDomElement> undoChildren(const QDomElement& parent)
{
    std::vector<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

// The cable element with each device number (FROM, TO, a serial cable's DCEDEV) replaced by what `map` makes
// of it; null when one maps to no device.
template <typename Map>
QDomElement undoRenumbered(const QDomElement& cable, Map map)
{
    // QDom elements are handles on shared nodes, so a deep clone is needed to leave the record's
    // own numbers alone. undoLinkDeleted can then try again from the same record after a refused
    // lock.
    QDomElement copy = cable.cloneNode(true).toElement();
    for (QDomElement child = copy.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag != QLatin1String("FROM") && tag != QLatin1String("TO") && tag != QLatin1String("DCEDEV"))
            continue;
        // An empty DCEDEV names no device, so it is kept as it is instead of making the whole
        // cable fail.
        if (tag == QLatin1String("DCEDEV") && child.text().isEmpty())
            continue;
        bool ok = false;
        const int number = child.text().toInt(&ok);
        // Text that is not a number is treated like a device that is gone: the index is -1 and the
        // caller gets a null element.
        const int index = ok ? map(number) : -1;
        if (index < 0)
            return QDomElement();
        // All old child nodes are removed first, so the element's text is the new index alone. A
        // FROM of "-2" whose device now stands at position 5 becomes "5".
        while (child.hasChildNodes())
            child.removeChild(child.firstChild());
        child.appendChild(copy.ownerDocument().createTextNode(QString::number(index)));
    }
    return copy;
}

QDomElement undoText(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// Null for a null item and for a link that is not a CCable. Callers use this to leave such links
// out of the record.
Link::CCable* cableOfItem(const CConnectionItem* item)
{
    return item ? dynamic_cast<Link::CCable*>(item->getLink()) : nullptr;
}

} // namespace

// Types without a letter give the zero character, which callers must test for before using the
// result as text.
char CLogicalWorkspace::cableLetterOfConnectType(CConnectionItem::CONNECT_TYPES type)
{
    switch (type) {
    case CConnectionItem::CONNECT_STRAIGHT:
        return 'S';
    case CConnectionItem::CONNECT_CROSS:
        return 'X';
    case CConnectionItem::CONNECT_FIBER:
        return 'F';
    case CConnectionItem::CONNECT_PHONE:
        return 'P';
    case CConnectionItem::CONNECT_SERIAL:
        return 'C';
    case CConnectionItem::CONNECT_CONSOLE:
        return 'R';
    case CConnectionItem::CONNECT_COAXIAL:
        return 'Y';
    default:
        return 0;
    }
}

// Searches the scene by address and does not look inside the item, so a remembered pointer can be
// tested after its item was deleted. Call it before anything else on such a pointer. The search
// goes through all scene items.
bool CLogicalWorkspace::isLiveItem(const QGraphicsItem* item) const
{
    if (!item)
        return false;
    const QList<QGraphicsItem*> items = m_scene->items();
    return std::find(items.begin(), items.end(), item) != items.end();
}

// --- Recording -------------------------------------------------------------------------------------------

void CLogicalWorkspace::recordUndoDevice(CComponentItem* icon, QDomDocument& doc, QDomElement& devices,
    std::vector<CComponentItem*>& recorded)
{
    Device::CDevice* device = icon->getDevice();
    // A device can be reached twice, by being selected itself and through a selected cluster.
    // Recording it once keeps its number unique and stops undo from creating it twice.
    if (!device || std::find(recorded.begin(), recorded.end(), icon) != recorded.end())
        return;
    // The order inside DEVICE is fixed: the engine element first, the workspace element second.
    // restoreUndoDocument reads them by position, not by tag.
    QDomElement entry = doc.createElement(QStringLiteral("DEVICE"));
    entry.appendChild(device->serialize(doc));
    if (m_fileWorkspace) {
        entry.appendChild(m_fileWorkspace->createWorkspaceElement(doc, device));
    } else {
        // Without a file workspace the same shape is built by hand, with the logical element as
        // the first child of WORKSPACE, where the restore looks for it.
        QDomElement workspace = doc.createElement(QStringLiteral("WORKSPACE"));
        workspace.appendChild(serializeLogical(doc, device));
        entry.appendChild(workspace);
    }
    devices.appendChild(entry);
    // The element and the icon are added together, so an icon's index in recorded equals its
    // DEVICE's position in the document. The numbering of cable ends relies on this.
    recorded.push_back(icon);
}

// Walks down through nested clusters and puts all their devices and notes into the same two flat
// lists. The element of the cluster itself is not written here; recordUndoItems does that with
// serializeCluster.
void CLogicalWorkspace::recordUndoMembers(CClusterObject* cluster, QDomDocument& doc, QDomElement& devices,
    QDomElement& notes, std::vector<CComponentItem*>& recorded)
{
    if (!cluster)
        return;
    for (QGraphicsItem* item : membersOf(cluster)) {
        if (item->type() == CComponentItem::Type) {
            recordUndoDevice(static_cast<CComponentItem*>(item), doc, devices, recorded);
        } else if (item->type() == CClusterItem::Type) {
            recordUndoMembers(static_cast<CClusterItem*>(item)->getCluster(), doc, devices, notes, recorded);
        } else if (item->type() == CCanvasNote::Type) {
            auto* note = static_cast<CCanvasNote*>(item);
            // Labels are left out of the record, here and for single notes in recordUndoItems.
            if (note->isLabel())
                continue;
            QDomElement entry = doc.createElement(QStringLiteral("NOTE"));
            // Written with six significant digits: 1234.567 is stored as "1234.57".
            entry.appendChild(undoText(doc, QStringLiteral("X"), QString::number(note->x(), 'g', 6)));
            entry.appendChild(undoText(doc, QStringLiteral("Y"), QString::number(note->y(), 'g', 6)));
            entry.appendChild(undoText(doc, QStringLiteral("Z"), QString::number(note->zValue(), 'g', 6)));
            entry.appendChild(undoText(doc, QStringLiteral("TEXT"), note->text()));
            entry.appendChild(undoText(doc, QStringLiteral("NOTECLUSTERID"), note->getClusterId()));
            notes.appendChild(entry);
        }
    }
}

// Turns the items about to be deleted into a COPY document, so it must run while they still exist.
// Cables come last because their ends are written as numbers that are known only once all devices
// have been collected. m_undoAction is not set here; that is left to the caller.
void CLogicalWorkspace::recordUndoItems(const std::vector<QGraphicsItem*>& items)
{
    // Built in a local document and moved into m_undoDocument only at the end, so a half-made
    // record is never kept.
    auto doc = std::make_unique<QDomDocument>();
    QDomElement root = doc->createElement(QStringLiteral("COPY"));
    doc->appendChild(root);
    QDomElement devices = doc->createElement(QStringLiteral("DEVICES"));
    QDomElement notes = doc->createElement(QStringLiteral("NOTES"));
    QDomElement links = doc->createElement(QStringLiteral("LINKS"));
    QDomElement clusters = doc->createElement(QStringLiteral("CLUSTERS"));
    // The order DEVICES, NOTES, LINKS, CLUSTERS is what restoreUndoDocument expects by index. The
    // parts can be attached while still empty, because the handles used below fill the same nodes.
    for (QDomElement* part : { &devices, &notes, &links, &clusters })
        root.appendChild(*part);

    CNetwork* net = undoNetwork();
    std::vector<CComponentItem*> recorded;
    try {
        Simulation::CEngineLock lock;
        for (QGraphicsItem* item : items) {
            if (item->type() == CComponentItem::Type) {
                recordUndoDevice(static_cast<CComponentItem*>(item), *doc, devices, recorded);
            } else if (item->type() == CClusterItem::Type) {
                auto* icon = static_cast<CClusterItem*>(item);
                // The cluster's own element and its contents are recorded separately, since the
                // restore rebuilds clusters before it adds devices.
                serializeCluster(icon, clusters, *doc);
                recordUndoMembers(icon->getCluster(), *doc, devices, notes, recorded);
            } else if (item->type() == CCanvasNote::Type) {
                // A note alone is recorded through its cluster's way of listing members.
                auto* note = static_cast<CCanvasNote*>(item);
                if (note->isLabel())
                    continue;
                QDomElement entry = doc->createElement(QStringLiteral("NOTE"));
                entry.appendChild(undoText(*doc, QStringLiteral("X"), QString::number(note->x(), 'g', 6)));
                entry.appendChild(undoText(*doc, QStringLiteral("Y"), QString::number(note->y(), 'g', 6)));
                entry.appendChild(undoText(*doc, QStringLiteral("Z"), QString::number(note->zValue(), 'g', 6)));
                entry.appendChild(undoText(*doc, QStringLiteral("TEXT"), note->text()));
                entry.appendChild(undoText(*doc, QStringLiteral("NOTECLUSTERID"), note->getClusterId()));
                notes.appendChild(entry);
            }
            // Lines, rectangles and ellipses do not come back.
        }
        // Recorded devices are numbered 0 to k - 1 in the record; a device that stays is named by its position
        // among those that stay, made negative, so that the restore finds it whatever was added meanwhile.
        std::vector<Device::CDevice*> kept;
        if (net) {
            for (unsigned int i = 0; i < net->getNumberOfDevices(); ++i) {
                Device::CDevice* device = net->getDeviceByIndex(i);
                const bool inRecord = std::any_of(recorded.begin(), recorded.end(),
                    [device](const CComponentItem* icon) { return icon->getDevice() == device; });
                if (!inRecord) {
                    // With five devices of which two are recorded, the recorded ones get 0 and 1
                    // and the other three get -1, -2 and -3. The numbers start at -1 because 0
                    // already names the first recorded device.
                    device->setSaveOrder(-1 - static_cast<int>(kept.size()));
                    kept.push_back(device);
                }
            }
        }
        // Must come before the cables are serialized below, since their elements carry these
        // numbers for FROM and TO.
        for (std::size_t k = 0; k < recorded.size(); ++k)
            recorded[k]->getDevice()->setSaveOrder(static_cast<int>(k));
        std::vector<CConnectionItem*> collected;
        // Looks at both the links ending and the links starting at each recorded icon. A cable
        // between two recorded devices turns up twice, and the search in collected keeps it to one
        // entry.
        for (CComponentItem* icon : recorded) {
            std::vector<CConnectionItem*> ends = icon->endLinks();
            ends.insert(ends.end(), icon->startLinks().begin(), icon->startLinks().end());
            for (CConnectionItem* link : ends)
                if (cableOfItem(link) && std::find(collected.begin(), collected.end(), link) == collected.end())
                    collected.push_back(link);
        }
        for (CConnectionItem* link : collected)
            links.appendChild(cableOfItem(link)->serialize(*doc));
        // Kept device k is the one numbered -1 - k in the record. This list and the document
        // belong together and must be replaced together.
        m_undoKeptDevices = std::move(kept);
    } catch (const Util::CEngineException& exception) {
        qCWarning(lcUndo).noquote() << "The deleted items could not be recorded:" << exception.what();
        // With no document, restoreUndoDocument returns at once, so an older record cannot be
        // restored in place of the deletion that failed to be recorded.
        m_undoDocument.reset();
        m_undoDeviceCount = 0;
        return;
    }
    m_undoDocument = std::move(doc);
    m_undoDeviceCount = static_cast<int>(recorded.size());
}

// Must run while the cluster still has its members, since membersOf is read here. Records pile up,
// one for each cluster taken apart, until undo turns them back into clusters or clears them.
void CLogicalWorkspace::recordUncluster(CClusterItem* icon)
{
    if (!icon || !icon->getCluster())
        return;
    CUnclusterRecord record;
    record.name = icon->getName();
    const QSize image = icon->getImageSize();
    // The centre is kept rather than the corner, so that a new icon with an image of another size
    // still lands on the same spot.
    record.centre = icon->pos() + QPointF(image.width() / 2, image.height() / 2);
    record.members = membersOf(icon->getCluster());
    m_unclusterRecords.push_back(std::move(record));
}

// Records a single deleted cable; it needs both ports still attached, because the end devices are
// read from them. Unlike recordUndoItems it also sets m_undoAction.
void CLogicalWorkspace::recordUndoLink(CConnectionItem* item)
{
    Link::CCable* cable = cableOfItem(item);
    CNetwork* net = undoNetwork();
    if (!cable || !net || !cable->getFromPort() || !cable->getToPort())
        return;
    auto doc = std::make_unique<QDomDocument>();
    QDomElement root = doc->createElement(QStringLiteral("COPY"));
    doc->appendChild(root);
    QDomElement links;
    // All four parts are created though only LINKS is filled, which gives the record the same
    // shape as the one recordUndoItems makes.
    for (const char* name : { "DEVICES", "NOTES", "LINKS", "CLUSTERS" }) {
        QDomElement part = doc->createElement(QString::fromLatin1(name));
        root.appendChild(part);
        if (QLatin1String(name) == QLatin1String("LINKS"))
            links = part;
    }
    {
        Simulation::CEngineLock lock;
        // Plain pointers to the end devices. undoLinkDeleted looks them up in the network before
        // using them, as either may be deleted in the meantime.
        m_undoLinkDevice1 = cable->getFromPort()->getDevice();
        m_undoLinkDevice2 = cable->getToPort()->getDevice();
        // Ends numbered 0 and 1: the restore names them by the devices' positions then.
        m_undoLinkDevice1->setSaveOrder(0);
        m_undoLinkDevice2->setSaveOrder(1);
        links.appendChild(cable->serialize(*doc));
    }
    // Kept beside the document because connection() needs the connect type to draw the cable
    // again.
    m_undoLinkType = item->getConnectType();
    m_undoDocument = std::move(doc);
    m_undoDeviceCount = 0;
    m_undoAction = eUndoLinkDeleted;
}

// --- Undoing ---------------------------------------------------------------------------------------------

bool CLogicalWorkspace::restoreUndoDocument()
{
    // Rebuilds clusters, devices, cables and notes in that order. Clusters precede the icons and
    // notes that can lie in them, and devices precede cables because a cable end is resolved to a
    // position in the network. The result is false when there is no record or when a step failed;
    // what was restored before the failure stays.
    CNetwork* net = undoNetwork();
    if (!m_undoDocument || !net)
        return false;
    const std::vector<QDomElement> parts = undoChildren(m_undoDocument->documentElement());
    // An index beyond the end gives a null element, which undoChildren turns into an empty list.
    auto part = [&](std::size_t index) { return index < parts.size() ? parts[index] : QDomElement(); };
    const QDomElement devices = part(0);
    const QDomElement notes = part(1);
    const QDomElement links = part(2);
    const QDomElement clusters = part(3);
    QString why;
    // New devices and cables join the network: the scheduler stands still meanwhile.
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    // Once this is false the loops for the later parts get an empty list. Unknown types and cables
    // that cannot be wired are merely skipped and do not change it.
    bool whole = true;
    try {
        for (const QDomElement& cluster : undoChildren(clusters)) {
            freeClusterId(cluster.firstChildElement(QStringLiteral("CLUSTERID")).text());
            if (!deserializeCluster(cluster, m_currentCluster, false, &why)) {
                qCWarning(lcUndo).noquote() << "A deleted cluster could not be restored:" << why;
                whole = false;
                break;
            }
        }
        // What each DEVICE was made into; null for one that was skipped.
        std::vector<Device::CDevice*> restored;
        Device::CCatalogueServices* catalogue = Device::catalogueServices();
        for (const QDomElement& entry : whole ? undoChildren(devices) : std::vector<QDomElement>()) {
            // The place is filled before anything can be skipped, so index k in restored remains
            // DEVICE number k. If the first of three devices is of unknown type, the cables of the
            // other two still find them at 1 and 2.
            restored.push_back(nullptr);
            const QDomElement engine = entry.firstChildElement();
            const QDomElement type = engine.firstChildElement();
            const int code = undoTypeCode(type.text());
            if (code < 0) {
                qCDebug(lcUndo) << "Unknown Device";
                continue;
            }
            // The type element supplies both arguments: its text became the code, and its model
            // attribute picks the model. Without a catalogue, or when it makes nothing, the device
            // is skipped.
            Device::CDevice* made = catalogue
                ? catalogue->createDevice(code, type.attribute(QStringLiteral("model")).toStdString())
                : nullptr;
            if (!made)
                continue;
            // Owned here until release below, so an early break or an exception deletes the
            // unfinished device.
            std::unique_ptr<Device::CDevice> device(made);
            const QDomElement workspace = engine.nextSiblingElement();
            const QDomElement logical = workspace.firstChildElement();
            // The icon is made before the engine data is read, so from here on a failure has an
            // icon to clean up as well.
            if (!deserializeLogical(logical, device.get(), &why)) {
                qCWarning(lcUndo).noquote() << "A deleted device's icon could not be restored:" << why;
                whole = false;
                break;
            }
            if (!device->deserialize(engine, &why)) {
                qCWarning(lcUndo).noquote() << "A deleted device could not be restored:" << why;
                // The icon refers to the device, which is deleted when the loop is left, so it has
                // to go first.
                dropIcon(device.get());
                whole = false;
                break;
            }
            // Ownership ends here, before the device is handed to the workspace and the network.
            Device::CDevice* added = device.release();
            // The physical path stands beside the logical element inside WORKSPACE. If there is no
            // PHYSICAL element the path is an empty string.
            const QString path = logical.nextSiblingElement(QStringLiteral("PHYSICAL")).text();
            if (m_fileWorkspace)
                m_fileWorkspace->restoreDevice(path, added);
            else
                emit deviceCreated(added);
            net->addDevice(added);
            // Replaces the null entered at the top of the loop, once the device is in the network
            // and has a position that cables can use.
            restored.back() = added;
        }
        for (const QDomElement& entry : whole ? undoChildren(links) : std::vector<QDomElement>()) {
            // A link entry holds its type as the first child and the cable's data as the second.
            const QString kind = entry.firstChildElement().text();
            std::unique_ptr<Link::CCable> cable(Link::createCableForText(kind));
            if (!cable) {
                qCDebug(lcUndo).noquote().nospace() << "Unknown type of link: " << kind;
                continue;
            }
            // Turns the record's numbers into present positions. Numbers from 0 up name devices
            // restored just now, negative ones name devices that stayed. A skipped device is null
            // in restored and gives -1, which drops its cables.
            const QDomElement element = undoRenumbered(entry.firstChildElement().nextSiblingElement(), [&](int number) {
                if (number >= 0)
                    return number < static_cast<int>(restored.size()) ? undoNetworkIndex(net, restored[number]) : -1;
                // The reverse of the numbering in recordUndoItems: -1 gives 0 and -3 gives 2.
                const int kept = -1 - number;
                return kept < static_cast<int>(m_undoKeptDevices.size())
                    ? undoNetworkIndex(net, m_undoKeptDevices[kept])
                    : -1;
            });
            // A cable to a device that is no longer there stays away.
            if (element.isNull() || !cable->deserialize32(element, *net, 0, &why)) {
                qCDebug(lcUndo).noquote() << "A deleted cable could not be restored:" << why;
                continue;
            }
            Link::CCable* added = cable.release();
            net->addLink(added);
            // Draws the cable on the canvas, after it has joined the network; the signal to other
            // listeners comes last.
            connection(added);
            emit connectionCreated(added);
        }
        for (const QDomElement& note : whole ? undoChildren(notes) : std::vector<QDomElement>()) {
            if (!pasteNote(note)) {
                whole = false;
                break;
            }
        }
    } catch (const Util::CEngineException& exception) {
        qCWarning(lcUndo).noquote() << "The deleted items could not be restored:" << exception.what();
        whole = false;
    }
    // Also runs after a failure, so that the canvas shows whatever was brought back.
    showClusterContents(m_currentCluster->getId());
    return whole;
}

// Makes again the clusters that were only taken apart. Their members never left the canvas, so
// there is nothing to read from a document: each record's members are selected and createCluster
// groups them.
void CLogicalWorkspace::restoreUnclusterRecords()
{
    // The records are taken out of the member before any cluster is made, so the loop runs over a
    // list that the calls below cannot change.
    std::vector<CUnclusterRecord> records = std::move(m_unclusterRecords);
    m_unclusterRecords.clear();
    for (const CUnclusterRecord& record : records) {
        m_selectedItems->clear();
        // Members deleted since, or moved to another cluster, are left out. The address check
        // comes first because the pointer may no longer be valid.
        for (QGraphicsItem* item : record.members)
            if (isLiveItem(item) && itemClusterId(item) == m_currentCluster->getId())
                m_selectedItems->addItem(item);
        // With no members left there is nothing to group, so this record is passed over.
        if (m_selectedItems->isEmpty())
            continue;
        createCluster();
        // The new cluster is picked up through m_lastPlacedItem. The type test covers the case
        // where createCluster placed nothing and an older item is still there.
        auto* icon = m_lastPlacedItem && m_lastPlacedItem->type() == CClusterItem::Type
            ? static_cast<CClusterItem*>(m_lastPlacedItem)
            : nullptr;
        if (!icon)
            continue;
        icon->setName(record.name);
        // The corner is worked out from the recorded centre: with a centre at x 125 and an image
        // 70 wide, the icon is set to x 90.
        const QSize image = icon->getImageSize();
        icon->setPos(static_cast<int>(record.centre.x()) - image.width() / 2,
            static_cast<int>(record.centre.y()) - image.height() / 2);
    }
    m_selectedItems->clear();
    showClusterContents(m_currentCluster->getId());
}

// Wires the recorded cable again between the same two devices. Returning without clear() keeps the
// record for another try, which happens when a device is missing or a port lock refuses. Once
// wiring has been attempted the record is used up, whether it worked or not.
void CLogicalWorkspace::undoLinkDeleted()
{
    CNetwork* net = undoNetwork();
    // A null network gives -1 for both devices, so the return below also protects the later use of
    // *net.
    const int first = undoNetworkIndex(net, m_undoLinkDevice1);
    const int second = undoNetworkIndex(net, m_undoLinkDevice2);
    CComponentItem* iconA = first >= 0 ? findComponentItem(m_undoLinkDevice1) : nullptr;
    CComponentItem* iconB = second >= 0 ? findComponentItem(m_undoLinkDevice2) : nullptr;
    if (!iconA || !iconB || !m_undoDocument)
        return;
    // Ends the record completely. It sets m_undoAction itself, and undo() reads the value back
    // after the call to decide whether anything is left.
    auto clear = [this] {
        m_undoLinkDevice1 = nullptr;
        m_undoLinkDevice2 = nullptr;
        m_undoDocument.reset();
        m_undoAction = eUndoNone;
        doSelect();
    };
    // Devices joined wirelessly meanwhile get no cable back.
    for (CConnectionItem* item : linkItems())
        if (item->getConnectType() == CConnectionItem::CONNECT_WIRELESS
            && ((item->fromItem() == iconA && item->toItem() == iconB)
                || (item->fromItem() == iconB && item->toItem() == iconA))) {
            clear();
            return;
        }
    const QDomElement entry = m_undoDocument->documentElement().firstChildElement(QStringLiteral("LINKS")).firstChildElement();
    // recordUndoLink numbered the ends 0 and 1, so the map has just two answers; any other number
    // makes the element null.
    const QDomElement cableElement = undoRenumbered(entry.firstChildElement().nextSiblingElement(),
        [&](int number) { return number == 0 ? first : number == 1 ? second : -1; });
    // The cable element has two PORT children, the first for the FROM end and the second for the
    // TO end. A null element gives empty names.
    const QString fromPort = cableElement.firstChildElement(QStringLiteral("PORT")).text();
    const QString toPort = cableElement.firstChildElement(QStringLiteral("PORT")).nextSiblingElement(QStringLiteral("PORT")).text();
    if (isInterfaceLocked(QStringLiteral("Port_Connect"), m_undoLinkDevice1->getName(), fromPort, this)
        || isInterfaceLocked(QStringLiteral("Port_Connect"), m_undoLinkDevice2->getName(), toPort, this))
        return;
    std::unique_ptr<Link::CCable> cable(Link::createCableForText(entry.firstChildElement().text()));
    QString why;
    bool attached = false;
    if (cable && !cableElement.isNull()) {
        // The pause covers only the wiring and joining the network. Sound, drawing and the signal
        // come after the scheduler has been let go.
        Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
        // A port wired again since then refuses a second cable.
        attached = cable->deserialize32(cableElement, *net, 0, &why);
        if (attached)
            net->addLink(cable.get());
    }
    if (attached) {
        // Released only once the cable is in the network; a cable that could not be attached is
        // deleted with the pointer at the end.
        Link::CCable* added = cable.release();
        playOptionSound(QStringLiteral("/../Sounds/connect2.wav"));
        connection(m_undoLinkDevice1, m_undoLinkDevice2, m_undoLinkType, added);
        emit connectionCreated(added);
        showClusterContents(m_currentCluster->getId());
    } else {
        qCDebug(lcUndo).noquote() << "The deleted cable could not be wired again:" << why;
    }
    clear();
}

// Builds a new note from the saved text, position and cluster id.
void CLogicalWorkspace::undoNoteDeleted()
{
    auto* note = new CCanvasNote(QColor(248, 248, 255), false);
    m_scene->addItem(note);
    note->setText(m_undoNoteText);
    // The note comes back on top of the others instead of at its old depth, and the counter moves
    // on so that the next note lies above it.
    note->setZValue(m_nextNoteZ);
    m_nextNoteZ += 1.0;
    note->setPos(m_undoNoteX, m_undoNoteY);
    doSelect();
    fileReadItem(note, m_undoNoteClusterId);
    // The note may belong to a cluster that is not on show, in which case it exists but stays
    // hidden.
    note->setVisible(note->getClusterId() == m_currentCluster->getId());
    // An empty text is what undo() takes as no note to restore, so clearing it stops the same note
    // from being made twice.
    m_undoNoteText.clear();
    showClusterContents(m_currentCluster->getId());
}

void CLogicalWorkspace::undoPaste()
{
    // A copy, so the loop does not depend on what the removals do to m_pastedItems.
    const std::vector<QGraphicsItem*> pasted = m_pastedItems;
    if (pasted.size() >= 2) {
        for (QGraphicsItem* item : pasted) {
            // Removing one item may take others with it, so each is looked up again before it is
            // touched.
            if (!isLiveItem(item))
                continue;
            if (item->type() == CComponentItem::Type) {
                auto* icon = static_cast<CComponentItem*>(item);
                // A locked device ends the whole loop: it and the items after it stay, while those
                // already removed are gone.
                if (icon->getDevice()
                    && isInterfaceLocked(QStringLiteral("Device_Remove"), icon->getDevice()->getName(), QString(), this))
                    break;
                removeDevice(icon);
            } else if (item->type() == CCanvasNote::Type) {
                removeAnnotation(item);
            } else if (item->type() == CClusterItem::Type) {
                // Taken out of the selection before it is deleted, so that no pointer to it is
                // left there.
                m_selectedItems->removeItem(item);
                deleteClusterItem(static_cast<CClusterItem*>(item));
            }
        }
    }
    m_pastedItems.clear();
    showClusterContents(m_currentCluster->getId());
}

// Takes back the one recorded action. Each case leaves next at eUndoNone when the record is used
// up, or sets it to the current action so that a later undo can try again.
void CLogicalWorkspace::undo()
{
    if (m_state != eSelect)
        cancelItem();
    // The single deletions an undo makes record nothing of their own.
    const bool batch = m_undoBatch;
    // The earlier value is put back at the end rather than false, so an undo started inside a
    // batch does not end that batch.
    m_undoBatch = true;
    int next = eUndoNone;
    switch (m_undoAction) {
    case eUndoDeviceAdded:
        // isLiveItem comes first: the remembered item may have been deleted since, and type() may
        // only be called on one that still exists.
        if (isLiveItem(m_undoItem) && m_undoItem->type() == CComponentItem::Type) {
            auto* icon = static_cast<CComponentItem*>(m_undoItem);
            if (icon->getDevice()
                && isInterfaceLocked(QStringLiteral("Device_Remove"), icon->getDevice()->getName(), QString(), this)) {
                // A lock refused the removal, so m_undoItem and the action stay as they are.
                next = m_undoAction;
                break;
            }
            removeDevice(icon);
        }
        m_undoItem = nullptr;
        break;
    case eUndoDevicesDeleted:
        restoreUndoDocument();
        break;
    case eUndoLinkAdded:
        if (isLiveItem(m_undoItem) && m_undoItem->type() == CConnectionItem::Type) {
            auto* item = static_cast<CConnectionItem*>(m_undoItem);
            if (Link::CCable* cable = cableOfItem(item)) {
                // Both ends are tested before anything is removed, since a lock on either device
                // is enough to refuse.
                Port::CPort* ends[] = { cable->getFromPort(), cable->getToPort() };
                bool locked = false;
                for (Port::CPort* port : ends)
                    if (port && port->getDevice()
                        && isInterfaceLocked(QStringLiteral("Port_Disconnect"), port->getDevice()->getName(),
                            QString::fromStdString(port->getName()), this)) {
                        locked = true;
                        break;
                    }
                // The break inside the loop leaves only the loop, so the flag is needed to leave
                // the switch as well.
                if (locked) {
                    next = m_undoAction;
                    break;
                }
            }
            removeLinkItem(item);
        }
        m_undoItem = nullptr;
        break;
    case eUndoLinkDeleted:
        undoLinkDeleted();
        // A refused lock or a missing device keeps the record.
        next = m_undoAction;
        break;
    case eUndoClusterCreated:
        if (m_lastPlacedItem && m_lastPlacedItem->type() == CClusterItem::Type) {
            m_pressedItem = m_lastPlacedItem;
            uncluster(static_cast<CClusterItem*>(m_lastPlacedItem));
            if (!offersMove(m_currentCluster))
                emit clusterLastDeleted();
        }
        break;
    case eUndoClusterDeleted:
        // Both ways of losing a cluster use this action. Records mean it was taken apart and its
        // members are still there; none means it was deleted with its contents, which come from
        // the document.
        if (!m_unclusterRecords.empty())
            restoreUnclusterRecords();
        else
            restoreUndoDocument();
        break;
    case eUndoNoteAdded:
        // A note that has been removed in some other way leaves nothing to undo, so the action is
        // dropped.
        if (!isLiveItem(m_undoNote)) {
            m_undoNote = nullptr;
            next = eUndoNone;
            break;
        }
        removeAnnotation(m_undoNote);
        m_undoNote = nullptr;
        break;
    case eUndoNoteDeleted:
        if (m_undoNoteText.isEmpty()) {
            next = m_undoAction;
            break;
        }
        undoNoteDeleted();
        break;
    case eUndoSelectionDeleted:
        // A selection can hold both kinds, so here the two restores follow each other instead of
        // excluding each other. Regrouping does nothing to the document, and without a document
        // the second step returns at once.
        if (!m_unclusterRecords.empty())
            restoreUnclusterRecords();
        restoreUndoDocument();
        break;
    case eUndoPaste:
        undoPaste();
        break;
    default:
        break;
    }
    m_undoBatch = batch;
    // Written after the switch, so it overrides any action that the calls above may have set on
    // the way.
    m_undoAction = next;
    // Frees the record once it is used up. When the action is kept for another try, the document
    // and the cluster records must stay with it.
    if (next == eUndoNone) {
        m_undoDocument.reset();
        m_unclusterRecords.clear();
    }
}
