// Copy and paste on the logical view: what a copy of the selection takes, where a pasted cluster goes, and
// the copy made by dragging with Ctrl held.
#include "gui/workspace/LogicalWorkspace.h"

#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "engine/devices/Device.h"
#include "engine/devices/NetworkWorkspace.h"
#include "engine/ports/Link.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/SelectedItems.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <memory>

namespace {

// The drag carries this format with an empty payload. What is copied comes from the view's own
// pressed item and selection, so the format only marks the drag as a copy.
const QString kCopyDragType = QStringLiteral("corvalumenix4/component-copy");

// Gives null for a null link and for a link whose engine object is not a cable; callers use that
// null to leave such links out of a copy.
Link::CCable* cableOf(const CConnectionItem* link)
{
    return link ? dynamic_cast<Link::CCable*>(link->getLink()) : nullptr;
}

// Builds a new list, start links first and then end links, so callers can walk one range whichever
// way a link was drawn.
std::vector<CConnectionItem*> linksOf(const CComponentItem* icon)
{
    std::vector<CConnectionItem*> links = icon->startLinks();
    links.insert(links.end(), icon->endLinks().begin(), icon->endLinks().end());
    return links;
}

// The icon must be one of the link's two ends. For any other icon this silently returns the start
// item.
CComponentItem* otherEnd(const CConnectionItem* link, const CComponentItem* icon)
{
    return link->fromItem() == icon ? link->toItem() : link->fromItem();
}

// Tests the exact item type and accepts null, which makes the static_cast to CComponentItem after
// it valid.
bool isDeviceIcon(const QGraphicsItem* item)
{
    return item && item->type() == CComponentItem::Type;
}

template <typename T>
bool holds(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Keeps the order in which links are first met and drops repeats. The same cable can be reached
// from a cluster's contents and again from the selection itself.
void addPending(std::vector<CConnectionItem*>& pending, CConnectionItem* link)
{
    if (!holds(pending, link))
        pending.push_back(link);
}

// The picture a copy drag shows for a note: the note as it is drawn.
QPixmap notePicture(CCanvasNote* note)
{
    // An empty note would give a pixmap of zero size, which QPainter cannot paint on, so each side
    // is at least one pixel.
    const QRectF bounds = note->boundingRect();
    QPixmap picture(std::max(1, qCeil(bounds.width())), std::max(1, qCeil(bounds.height())));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Moves the top left corner of the bounds to the pixmap's origin. With bounds starting at (-2,
    // -2), the painter shifts by (2, 2) and nothing is cut off.
    painter.translate(-bounds.topLeft());
    QStyleOptionGraphicsItem option;
    note->paint(&painter, &option, nullptr);
    return picture;
}

} // namespace

// --- Copying ---------------------------------------------------------------------------------------------

void CLogicalWorkspace::copyDevice(CComponentItem* icon, CCopiedSelection& copy) const
{
    // A device can be met both as a selected icon and as a member of a selected cluster. The first
    // meeting fixes its place in the list and later ones add nothing.
    Device::CDevice* device = icon->getDevice();
    if (device && !holds(copy.devices, device))
        copy.devices.push_back(device);
}

void CLogicalWorkspace::copyNote(const CCanvasNote* note, CCopiedSelection& copy) const
{
    if (note->isLabel())
        return;
    // The note is taken by value with the cluster id it has now. pasteNote later translates that
    // id through pastedClusterId.
    copy.notes.push_back(CCopiedNote { note->x(), note->y(), note->zValue(), note->text(), note->getClusterId() });
}

CCopiedSelection CLogicalWorkspace::copySelection(QDomDocument& doc, QDomElement& clusters) const
{
    // Works in two passes: the first takes devices, notes and cluster contents, the second the
    // cables between selected devices. Cables gather in pending as canvas links, so both passes
    // share one check for repeats.
    CCopiedSelection copy;
    std::vector<CConnectionItem*> pending;
    const std::vector<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        switch (item->type()) {
        case CComponentItem::Type:
            copyDevice(static_cast<CComponentItem*>(item), copy);
            break;
        case CClusterItem::Type: {
            auto* icon = static_cast<CClusterItem*>(item);
            // This writes the whole subtree below the cluster, which is why copyClusterContents
            // descends into nested clusters without serializing them again.
            serializeCluster(icon, clusters, doc);
            copyClusterContents(icon, selected, copy, pending);
            break;
        }
        case CCanvasNote::Type:
            copyNote(static_cast<CCanvasNote*>(item), copy);
            break;
        default:
            // Lines, rectangles and ellipses are not copied.
            break;
        }
    }
    // A cable between two selected devices is taken once, from the end that comes first.
    for (std::size_t i = 0; i < selected.size(); ++i) {
        if (!isDeviceIcon(selected[i]))
            continue;
        auto* icon = static_cast<CComponentItem*>(selected[i]);
        for (CConnectionItem* link : linksOf(icon)) {
            if (!cableOf(link))
                continue;
            CComponentItem* far = otherEnd(link, icon);
            // The search starts behind position i. With devices A at 0 and B at 2, the cable is
            // found while visiting A; at B, A lies before the range and is not matched. A missing
            // far end matches nothing.
            if (std::find(selected.begin() + static_cast<std::ptrdiff_t>(i) + 1, selected.end(), far) != selected.end())
                addPending(pending, link);
        }
    }
    for (CConnectionItem* link : pending)
        copy.cables.push_back(cableOf(link));
    return copy;
}

void CLogicalWorkspace::copyClusterContents(CClusterItem* icon, const std::vector<QGraphicsItem*>& selected,
    CCopiedSelection& copy, std::vector<CConnectionItem*>& pending) const
{
    // Takes the devices and notes of this cluster and, by recursion, of those nested in it, then
    // decides for each cable of its own devices whether the far end is part of the copy too.
    CClusterObject* cluster = icon->getCluster();
    if (!cluster)
        return;
    // Only the three kinds handled below are kept, so the last branch of the next loop can cast to
    // a note without a further test.
    std::vector<QGraphicsItem*> members;
    for (QGraphicsItem* item : membersOf(cluster))
        if (item->type() == CComponentItem::Type || item->type() == CClusterItem::Type
            || item->type() == CCanvasNote::Type)
            members.push_back(item);
    for (QGraphicsItem* item : members) {
        if (item->type() == CComponentItem::Type)
            copyDevice(static_cast<CComponentItem*>(item), copy);
        else if (item->type() == CClusterItem::Type)
            copyClusterContents(static_cast<CClusterItem*>(item), selected, copy, pending);
        else
            copyNote(static_cast<CCanvasNote*>(item), copy);
    }
    for (std::size_t a = 0; a < members.size(); ++a) {
        if (!isDeviceIcon(members[a]))
            continue;
        auto* device = static_cast<CComponentItem*>(members[a]);
        const int level = CClusterObject::levelOf(device->clusterId());
        for (CConnectionItem* link : linksOf(device)) {
            if (!cableOf(link))
                continue;
            CComponentItem* far = otherEnd(link, device);
            if (!far)
                continue;
            // Accepts a far end that stands later among this cluster's own members, or one that is
            // selected directly as an icon on the shown canvas.
            if (std::find(members.begin() + static_cast<std::ptrdiff_t>(a) + 1, members.end(), far) != members.end()
                || holds(selected, static_cast<QGraphicsItem*>(far))) {
                addPending(pending, link);
                continue;
            }
            // The shallower end takes it when it is visited.
            if (CClusterObject::levelOf(far->clusterId()) < level)
                continue;
            // Covers a cable that runs from this cluster down into one nested inside it. That far
            // device is neither a direct member here nor selected itself, but it is copied by the
            // recursion.
            const CClusterObject* farCluster = getClusterByID(m_rootCluster, far->clusterId());
            if (farCluster && cluster->contains(farCluster)) {
                addPending(pending, link);
                continue;
            }
            // Covers two clusters selected side by side: the far device is hidden inside the other
            // one, so the icon that represents it on the shown canvas is looked up in the
            // selection instead.
            CClusterItem* standIn = getCurrentClusterItem(far, m_currentCluster);
            if (standIn && holds(selected, static_cast<QGraphicsItem*>(standIn)))
                addPending(pending, link);
        }
    }
}

// --- Pasting ---------------------------------------------------------------------------------------------

bool CLogicalWorkspace::pasteCluster(const QDomElement& element, QString* error)
{
    // Clears the way for the copied id before reading the element, so that the copy can keep the
    // id written in it.
    const QString id = element.firstChildElement(QStringLiteral("CLUSTERID")).text();
    // A cluster that holds the copied id now, looked for from the shown cluster up to the root.
    CClusterObject* container = nullptr;
    CClusterObject* holder = nullptr;
    // Looks only at direct children of the shown cluster and of its ancestors. The outer loop
    // stops at the first match, leaving container as the parent of holder.
    for (CClusterObject* at = m_currentCluster; at && !holder; at = at->getParent()) {
        for (int i = 0; i < at->getChildCount(); ++i) {
            if (at->getChildCluster(i)->getId() == id) {
                container = at;
                holder = at->getChildCluster(i);
                break;
            }
        }
    }
    if (holder) {
        // It moves to a new number, so the copy takes the id its devices and notes name.
        const int start = container->getChildCount() + CClusterObject::numberOf(id);
        // The search begins past the child count plus the copied number: with three children and
        // number 2, it starts at 5.
        renumberCluster(container, findFreeClusterNumber(container, start), holder);
    } else {
        container = m_currentCluster;
    }
    // Reading with paste set fills m_pastedClusterIds, so clusters have to be pasted before the
    // devices and notes that name them.
    return deserializeCluster(element, container, true, error);
}

QString CLogicalWorkspace::pastedClusterId(const QString& id) const
{
    // Outside a paste ids pass through unchanged. During one, an id without an entry belongs to an
    // item that was not copied inside a cluster, and it stays as written too.
    if (!m_pasteFlag)
        return id;
    const auto found = m_pastedClusterIds.find(id);
    return found == m_pastedClusterIds.end() ? id : found->second;
}

void CLogicalWorkspace::setPasteFlag(bool paste)
{
    // The map is emptied only when a paste begins. Setting the flag again during a paste keeps the
    // entries already recorded.
    if (paste && !m_pasteFlag)
        m_pastedClusterIds.clear();
    m_pasteFlag = paste;
}

bool CLogicalWorkspace::isDeviceNameUsed(const QString& name) const
{
    for (CComponentItem* icon : m_icons)
        if (icon->type() == CComponentItem::Type && icon->getDevice() && icon->getDevice()->getName() == name)
            return true;
    return false;
}

// --- Copy by dragging ------------------------------------------------------------------------------------

QString CLogicalWorkspace::copyDragType()
{
    return kCopyDragType;
}

void CLogicalWorkspace::startCopyDrag()
{
    QGraphicsItem* pressed = m_pressedItem;
    if (!pressed)
        return;
    QPixmap picture;
    // The whole selection is dragged only if the pressed item belongs to it. Otherwise the
    // selection is cleared here, and dropCopy then selects the pressed item alone.
    if (m_selectedItems->count() > 1 && m_selectedItems->contains(pressed)) {
        picture = Art::cachedPixmap(QStringLiteral("../art/Workspace/Logical/iMultiDevices.png"));
    } else {
        m_selectedItems->clear();
        if (pressed->type() == CCanvasNote::Type)
            picture = notePicture(static_cast<CCanvasNote*>(pressed));
        else
            picture = static_cast<CComponentItem*>(pressed)->getPicture();
    }
    auto* drag = new QDrag(viewport());
    auto* data = new QMimeData;
    data->setData(kCopyDragType, QByteArray());
    // The drag takes ownership of the data, so it is not deleted here.
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    ComponentDrag::runDrag(drag, Qt::CopyAction);
    // A drag dropped elsewhere or cancelled copies nothing; the view takes presses as usual again.
    if (m_state == eCopyDrag) {
        // dropCopy leaves eCopyDrag itself when it takes the drop, so this reset is for drags that
        // never got that far.
        m_state = eSelect;
        viewport()->unsetCursor();
    }
}

bool CLogicalWorkspace::dropCopy(const QPointF& dropPoint)
{
    QGraphicsItem* pressed = m_pressedItem;
    if (m_state != eCopyDrag || !pressed)
        return false;
    // startCopyDrag left the selection empty for a single item; it is filled now because the
    // document copies what is selected.
    if (m_selectedItems->isEmpty())
        m_selectedItems->addItem(pressed);
    m_dropPoint = dropPoint;
    // A note is measured from its top left and an icon from its centre, matching the positions
    // their elements store.
    m_dragOrigin = pressed->type() == CCanvasNote::Type ? pressed->pos()
                                                        : static_cast<CComponentItem*>(pressed)->centrePoint();
    // The copy is the installed document's, which is the one this view shows.
    CNetworkFile* document = documentHost()->getNetworkFile();
    auto* shown = document ? dynamic_cast<QWidget*>(document->getWorkspace()) : nullptr;
    bool pasted = false;
    // Both points and the eCopyDrag state must be in place before this call, since pasteOffset
    // derives the shift from them while the items are pasted.
    if (shown && shown->isAncestorOf(this) && document->copySelection())
        pasted = document->pasteSelection();
    viewport()->unsetCursor();
    // Reset only after pasting; earlier, the items would get the fixed offset instead of landing
    // at the drop point. Clearing the pressed item makes a repeated drop return false.
    m_state = eSelect;
    m_pressedItem = nullptr;
    return pasted;
}
