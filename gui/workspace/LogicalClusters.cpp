// The cluster operations of the logical view: folding the selection into a cluster, showing a cluster,
// moving items between clusters, dissolving and deleting clusters, and laying links out for what is shown.
#include "gui/workspace/LogicalWorkspace.h"

#include "documents/Prompt.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/SelectedItems.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// An icon with this cluster id lies directly in the root, where no cluster icon can stand for it;
// getCurrentClusterItem relies on that.
const QString kRootId = QStringLiteral("1-1");

// The point an item adds to the mean that places a new cluster's icon.
QPointF referencePoint(const QGraphicsItem* item)
{
    switch (item->type()) {
    case CComponentItem::Type:
    case CClusterItem::Type:
        return static_cast<const CComponentItem*>(item)->centrePoint();
    case CCanvasLine::Type: {
        const auto* line = static_cast<const CCanvasLine*>(item);
        const QPointF a = line->sceneStart();
        const QPointF b = line->sceneEnd();
        // The middle is cut to whole pixels: ends at x = 10 and x = 15 give 12.
        return QPointF(std::trunc((a.x() + b.x()) / 2), std::trunc((a.y() + b.y()) / 2));
    }
    case CCanvasRectangle::Type: {
        const QRectF r = static_cast<const CCanvasRectangle*>(item)->sceneRectangle();
        return QPointF(std::trunc((r.left() + r.right()) / 2), std::trunc((r.top() + r.bottom()) / 2));
    }
    default:
        // Other items, such as notes and ellipses, count with their position and not their centre.
        return item->pos();
    }
}

// A point 2000 pixels of x beyond the far centre, on the line through both centres; a far centre straight
// above or below goes 2000 pixels beyond it in y instead.
QPointF farPoint(const QPointF& p, const QPointF& q)
{
    // Centres with the same x have no slope; this case keeps the division below away from zero.
    if (q.x() == p.x())
        return QPointF(q.x(), q.y() + (q.y() >= p.y() ? 2000.0 : -2000.0));
    // From p = (100, 100) to q = (300, 200) the slope is 0.5, so x becomes 2300 and y 200 + 0.5 *
    // 2000 = 1200.
    const double slope = (p.y() - q.y()) / (p.x() - q.x());
    const double x = q.x() > p.x() ? q.x() + 2000.0 : q.x() - 2000.0;
    return QPointF(x, std::trunc(q.y() + slope * (x - q.x())));
}

} // namespace

// Membership is decided by the cluster id an item carries, not by a list in the cluster, so two
// clusters with the same id would share their members. The result is a snapshot from bottom to
// top, which callers may walk while they move or delete the items. A null cluster has no members.
std::vector<QGraphicsItem*> CLogicalWorkspace::membersOf(const CClusterObject* cluster) const
{
    std::vector<QGraphicsItem*> members;
    if (!cluster)
        return members;
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder))
        if (CSelectedItems::isHoldable(item) && itemClusterId(item) == cluster->getId())
            members.push_back(item);
    return members;
}

// Searches the tree below the given cluster depth first, that cluster included; null means the id
// is not there.
CClusterObject* CLogicalWorkspace::getClusterByID(CClusterObject* from, const QString& id) const
{
    if (!from)
        return nullptr;
    if (from->getId() == id)
        return from;
    for (int i = 0; i < from->getChildCount(); ++i)
        if (CClusterObject* found = getClusterByID(from->getChildCluster(i), id))
            return found;
    return nullptr;
}

CClusterItem* CLogicalWorkspace::findClusterItem(const CClusterObject* cluster) const
{
    if (!cluster)
        return nullptr;
    for (CComponentItem* icon : m_icons)
        if (icon->type() == CClusterItem::Type) {
            auto* item = static_cast<CClusterItem*>(icon);
            // Compared by id rather than by pointer, so the ids have to be up to date when this is
            // called.
            if (item->getCluster() && item->getCluster()->getId() == cluster->getId())
                return item;
        }
    return nullptr;
}

// Finds the cluster icon in the shown cluster that stands for an icon hidden deeper down, by
// climbing from the icon's own cluster towards the root. For a device in B, where B lies in A and
// A in the shown cluster, B's icon is held by A and is passed over; A's icon is the answer. Null
// when the device is not below the shown cluster, and also when it lies directly in it, so callers
// test for that first.
CClusterItem* CLogicalWorkspace::getCurrentClusterItem(const CComponentItem* icon, const CClusterObject* shown) const
{
    if (!icon || !shown || icon->clusterId() == kRootId)
        return nullptr;
    for (CClusterObject* node = getClusterByID(m_rootCluster, icon->clusterId()); node && node != m_rootCluster;
         node = node->getParent()) {
        CClusterItem* item = findClusterItem(node);
        if (item && item->getHolderId() == shown->getId())
            return item;
    }
    return nullptr;
}

bool CLogicalWorkspace::clusterNameExists(const QString& name) const
{
    for (CComponentItem* icon : m_icons)
        if (icon->type() == CClusterItem::Type && static_cast<CClusterItem*>(icon)->getName() == name)
            return true;
    return false;
}

// Gives the absolute level of the deepest cluster in the tree, not its height. Levels are read
// from the ids, so a moved cluster has to be renumbered before its level counts. Null gives 0.
int CLogicalWorkspace::deepestLevel(const CClusterObject* cluster)
{
    if (!cluster)
        return 0;
    int deepest = CClusterObject::levelOf(cluster->getId());
    for (int i = 0; i < cluster->getChildCount(); ++i)
        deepest = std::max(deepest, deepestLevel(cluster->getChildCluster(i)));
    return deepest;
}

// Returns the first number from start upwards that no child of the parent has: with children 1, 2
// and 4 and a start of 2 it is 3. Gaps below start are not filled, and a null parent gives start
// itself. A child already added to the parent counts with the number it still carries.
int CLogicalWorkspace::findFreeClusterNumber(const CClusterObject* parent, int start)
{
    std::set<int> taken;
    for (int i = 0; parent && i < parent->getChildCount(); ++i)
        taken.insert(CClusterObject::numberOf(parent->getChildCluster(i)->getId()));
    int number = start;
    while (taken.count(number))
        ++number;
    return number;
}

// Gives the cluster the id for this number below the parent and carries its contents along. An id
// is built from the parent's id, so a change has to run down through every nested cluster. The
// number should be free among the siblings, since members are told apart by id alone.
void CLogicalWorkspace::renumberCluster(CClusterObject* parent, int number, CClusterObject* cluster)
{
    if (!parent || !cluster)
        return;
    // Kept because the members still carry the old id and can be found only by it.
    const QString oldId = cluster->getId();
    const QString newId = CClusterObject::childId(parent->getId(), number);
    cluster->setId(newId);
    if (oldId == newId)
        return;
    int k = 0;
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder)) {
        if (!CSelectedItems::isHoldable(item) || itemClusterId(item) != oldId)
            continue;
        if (item->type() == CClusterItem::Type) {
            CClusterObject* child = static_cast<CClusterItem*>(item)->getCluster();
            // A nested cluster gets its new id, and passes it to its own members, before its icon
            // is moved to this cluster's new id below.
            renumberCluster(cluster, findFreeClusterNumber(cluster, ++k), child);
        }
        setItemClusterId(item, newId);
    }
}

// The root needs a child cluster and a second item before moving makes sense; in any other cluster
// a single item will do, as it can move out.
bool CLogicalWorkspace::offersMove(const CClusterObject* cluster) const
{
    const std::vector<QGraphicsItem*> members = membersOf(cluster);
    if (cluster == m_rootCluster)
        return members.size() > 1 && cluster->getChildCount() > 0;
    return !members.empty();
}

// True only for a device directly in the shown cluster; one inside a nested cluster does not
// count.
bool CLogicalWorkspace::isDeviceInCurrentCluster(const Device::CDevice* device) const
{
    const CComponentItem* icon = findComponentItem(device);
    return icon && m_currentCluster && icon->clusterId() == m_currentCluster->getId();
}

// Puts an icon for the cluster into the scene and into m_icons, above the icons made before it.
// Holder, position and name are left to the caller.
CClusterItem* CLogicalWorkspace::makeClusterIcon(CClusterObject* cluster)
{
    auto* icon = new CClusterItem(Art::cachedPixmap(QStringLiteral("../art/Workspace/Logical/iCluster.png")), cluster, this);
    m_scene->addItem(icon);
    m_icons.push_back(icon);
    icon->setZValue(m_nextIconZ);
    m_nextIconZ += 1.0;
    return icon;
}

// Proposes a name one above the highest number among the cluster names in the holder: Cluster0 and
// Cluster3 lead to Cluster4. A holder with a single child gives Cluster0. A name whose rest is not
// a number counts as 0.
QString CLogicalWorkspace::nextClusterName(const CClusterObject* in) const
{
    if (in->getChildCount() < 2)
        return QStringLiteral("Cluster%1").arg(in->getChildCount() - 1);
    int highest = 0;
    static const QRegularExpression pattern(QStringLiteral("\\b(Cluster)(.*)\\b"));
    for (QGraphicsItem* item : membersOf(in)) {
        if (item->type() != CClusterItem::Type)
            continue;
        const QString name = static_cast<CClusterItem*>(item)->getName().trimmed();
        if (!name.startsWith(QLatin1String("Cluster")))
            continue;
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(2).toInt());
    }
    return QStringLiteral("Cluster%1").arg(highest + 1);
}

// Folds the selected items into a new child of the shown cluster and puts its icon at their mean
// position. All the checks come before the cluster is made, so a refusal leaves the tree as it
// was.
void CLogicalWorkspace::createCluster()
{
    if (m_focusRect->isVisible())
        m_focusRect->hide();
    m_linkCycle.clear();
    m_linkHighlight.reset();
    // A list of its own, because the loop below takes the items out of the selection one by one.
    std::vector<QGraphicsItem*> selected = selectedItems();
    if (selected.empty()) {
        guiSeam()->information(this, tr("Cluster Info"), tr("Select Component(s) to cluster."));
        return;
    }
    if (m_currentCluster->getChildCount() == 0 && CClusterObject::levelOf(m_currentCluster->getId()) >= CClusterObject::kMaxLevel) {
        guiSeam()->information(this, tr("Cluster Info"),
            tr("The cluster cannot be created.  Clustering is limited to 4 levels only."));
        m_selectedItems->clear();
        return;
    }
    // A selected cluster sinks one level with all it contains, so one that already reaches the
    // last level cannot be folded in.
    for (QGraphicsItem* item : selected)
        if (item->type() == CClusterItem::Type
            && deepestLevel(static_cast<CClusterItem*>(item)->getCluster()) >= CClusterObject::kMaxLevel) {
            guiSeam()->information(this, tr("Cluster Info"),
                tr("The cluster cannot be created.  Selected cluster(s) already contains children at 4th level."));
            m_selectedItems->clear();
            return;
        }
    auto* cluster = new CClusterObject(m_currentCluster);
    cluster->setId(CClusterObject::childId(m_currentCluster->getId(),
        findFreeClusterNumber(m_currentCluster, m_currentCluster->getChildCount())));
    double sumX = 0;
    double sumY = 0;
    for (QGraphicsItem* item : selected) {
        const QPointF point = referencePoint(item);
        sumX = std::trunc(sumX + point.x());
        sumY = std::trunc(sumY + point.y());
        if (item->type() == CClusterItem::Type) {
            CClusterObject* child = static_cast<CClusterItem*>(item)->getCluster();
            // The child joins the new cluster first, so that its number is chosen among its new
            // siblings.
            cluster->addChild(child);
            renumberCluster(cluster, findFreeClusterNumber(cluster, cluster->getChildCount()), child);
        }
        setItemClusterId(item, cluster->getId());
        m_selectedItems->removeItem(item);
        // The item now lies one level deeper than what the view shows.
        item->hide();
    }
    CClusterItem* icon = makeClusterIcon(cluster);
    m_lastPlacedItem = icon;
    // Within a batch the undo action is left as it is.
    if (!m_undoBatch)
        m_undoAction = eUndoClusterCreated;
    // The holder is set before the name is chosen and the members are counted, as both go by the
    // cluster id.
    icon->setHolderId(m_currentCluster->getId());
    const QSize image = icon->getImageSize();
    const int count = static_cast<int>(selected.size());
    // Integer means: x values of 100, 205 and 300 sum to 605 and give 201; an image 64 wide then
    // starts at 169, so that its middle lies on the mean.
    icon->setPos(static_cast<int>(sumX) / count - image.width() / 2, static_cast<int>(sumY) / count - image.height() / 2);
    icon->setName(nextClusterName(m_currentCluster));
    m_selectedItems->clear();
    icon->show();
    // No signal when the new icon is all the root holds, as there is nothing to move into it.
    if (!(m_currentCluster == m_rootCluster && membersOf(m_currentCluster).size() == 1))
        emit clusterCreated();
    // Showing the same cluster again also lays the links out anew, so those of the folded devices
    // now end at the new icon.
    showClusterContents(m_currentCluster->getId());
}

void CLogicalWorkspace::showClusterContents()
{
    if (!m_pressedItem || m_pressedItem->type() != CClusterItem::Type)
        return;
    auto* icon = static_cast<CClusterItem*>(m_pressedItem);
    if (!icon->getCluster())
        return;
    showClusterContents(icon->getCluster()->getId());
}

// Makes the cluster with this id the shown one: items that carry the id become visible, the other
// holdable items are hidden, and the links are laid out to match. An unknown id leaves the shown
// cluster as it is.
void CLogicalWorkspace::showClusterContents(const QString& id)
{
    m_linkCycle.clear();
    CClusterObject* cluster = id == m_currentCluster->getId() ? m_currentCluster : getClusterByID(m_rootCluster, id);
    if (!cluster)
        return;
    // Has to be set before relayoutLinks, which reads the shown cluster from here.
    m_currentCluster = cluster;
    if (m_focusRect->isVisible())
        m_focusRect->hide();
    m_linkHighlight.reset();
    for (QGraphicsItem* item : m_scene->items())
        if (CSelectedItems::isHoldable(item)) {
            const bool shown = itemClusterId(item) == id;
            // Only what the view shows stays selected.
            if (!shown && m_selectedItems->contains(item))
                m_selectedItems->removeItem(item);
            item->setVisible(shown);
        }
    relayoutLinks();
    emit signalClusterForward(cluster->getId(), cluster->getName());
    if (offersMove(cluster))
        emit clusterCreated();
}

// Shows the current cluster again, whichever it is, which brings visibility and links up to date
// after a change.
void CLogicalWorkspace::showRootClusterContents()
{
    showClusterContents(m_currentCluster->getId());
}

// Decides for each link what the shown cluster lets the user see of it. An end is drawn at its own
// icon, at the cluster icon that contains it, or, when it lies outside the shown cluster, as a
// line running off in its direction. Links with a missing end are left alone.
void CLogicalWorkspace::relayoutLinks()
{
    if (!m_currentCluster)
        return;
    const QString shown = m_currentCluster->getId();
    // Gives the icon that represents a link's end in the shown cluster, or null when the end lies
    // outside it.
    auto standIn = [&](CComponentItem* icon) -> CComponentItem* {
        if (!icon)
            return nullptr;
        if (icon->clusterId() == shown)
            return icon;
        return getCurrentClusterItem(icon, m_currentCluster);
    };
    for (CConnectionItem* link : linkItems()) {
        CComponentItem* from = link->fromItem();
        CComponentItem* to = link->toItem();
        if (!from || !to)
            continue;
        CComponentItem* a = standIn(from);
        CComponentItem* b = standIn(to);
        // Either neither end is in view, or both ends are inside the same cluster icon, where the
        // link would shrink to a point.
        if ((!a && !b) || a == b) {
            link->hide();
            continue;
        }
        if (a == from && b == to)
            link->layoutEnds();
        else if (a && b)
            link->setEndPoints(a->centrePoint(), b->centrePoint());
        else if (a)
            link->setEndPoints(a->centrePoint(), farPoint(a->centrePoint(), to->centrePoint()));
        else
            link->setEndPoints(farPoint(b->centrePoint(), from->centrePoint()), b->centrePoint());
        link->show();
    }
}

// Lists the clusters that may receive the move, each with its depth below the root. Parents come
// before their children.
std::vector<std::pair<CClusterObject*, int>> CLogicalWorkspace::moveTargets() const
{
    // Neither the pressed cluster nor any selected one may receive itself or a cluster below it.
    std::vector<const CClusterObject*> moving;
    if (m_pressedItem && m_pressedItem->type() == CClusterItem::Type)
        moving.push_back(static_cast<CClusterItem*>(m_pressedItem)->getCluster());
    // With fewer than two items selected only the pressed one moves.
    const std::vector<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected)
        if (selected.size() > 1 && item->type() == CClusterItem::Type)
            moving.push_back(static_cast<CClusterItem*>(item)->getCluster());
    std::vector<std::pair<CClusterObject*, int>> targets;
    std::vector<std::pair<CClusterObject*, int>> stack { { m_rootCluster, 0 } };
    while (!stack.empty()) {
        // A copy, since the entry is popped right after.
        auto [cluster, depth] = stack.back();
        stack.pop_back();
        // The lambda gets its own copy of cluster, because a structured binding cannot be captured
        // directly before C++20. A cluster that is skipped is not expanded, so everything below it
        // is left out as well.
        const bool inside = std::any_of(moving.begin(), moving.end(),
            [cluster = cluster](const CClusterObject* m) { return m && m->contains(cluster); });
        if (inside)
            continue;
        targets.emplace_back(cluster, depth);
        // Pushed from last to first, so that the first child is popped first.
        for (int i = cluster->getChildCount() - 1; i >= 0; --i)
            stack.emplace_back(cluster->getChildCluster(i), depth + 1);
    }
    return targets;
}

// Works as a switch: a second call while a move is pending calls it off.
void CLogicalWorkspace::moveItem()
{
    if (m_state == eMoveToCluster) {
        m_state = eSelect;
        viewport()->unsetCursor();
        return;
    }
    m_state = eMoveToCluster;
    viewport()->setCursor(Qt::SizeAllCursor);
}

// Moves the selected items, or the pressed one when fewer than two are selected, into the target
// and tells whether anything moved. It does not show a cluster or lay links out itself.
bool CLogicalWorkspace::addItemToCluster(CClusterObject* target)
{
    if (!target)
        return false;
    std::vector<QGraphicsItem*> items = selectedItems();
    if (items.size() < 2) {
        items.clear();
        if (m_pressedItem)
            items.push_back(m_pressedItem);
    }
    bool moved = false;
    for (QGraphicsItem* item : items) {
        // An item already in the target stays selected and does not count as moved.
        if (itemClusterId(item) == target->getId())
            continue;
        if (item->type() == CClusterItem::Type) {
            auto* icon = static_cast<CClusterItem*>(item);
            CClusterObject* cluster = icon->getCluster();
            // A cluster never goes into itself or below itself, nor deeper than the editor's levels.
            const int depthBelow = deepestLevel(cluster) - CClusterObject::levelOf(cluster->getId());
            // The moved cluster lands one level below the target and brings its own levels along.
            // With a limit of 4, a cluster that has one level below it may go into a target at
            // level 2 (2 + 1 + 1 = 4) but not into one at level 3.
            if (cluster->contains(target) || deepestLevel(target) >= CClusterObject::kMaxLevel
                || CClusterObject::levelOf(target->getId()) + 1 + depthBelow > CClusterObject::kMaxLevel) {
                guiSeam()->information(this, tr("Logical Workspace"),
                    tr("Cannot move %1 to %2").arg(icon->getName(), target->getName()));
                // A refused cluster ends a single move; in a larger selection the other items
                // still go.
                if (items.size() == 1)
                    return false;
                continue;
            }
            target->addChild(cluster);
            // Renumbering brings the ids of the cluster's contents along, which the level checks
            // for the items after it depend on.
            renumberCluster(target, findFreeClusterNumber(target, target->getChildCount()), cluster);
            bool clash = false;
            for (QGraphicsItem* member : membersOf(target))
                if (member->type() == CClusterItem::Type && member != icon
                    && static_cast<CClusterItem*>(member)->getName() == icon->getName())
                    clash = true;
            if (clash) {
                setItemClusterId(icon, target->getId());
                // The name is emptied first so that nextClusterName does not count it.
                icon->setName(QString());
                icon->setName(nextClusterName(target));
            }
        }
        setItemClusterId(item, target->getId());
        m_selectedItems->removeItem(item);
        moved = true;
    }
    return moved;
}

// Dissolves a cluster into its parent, or into the root if it has none, and then shows that
// parent. This also works from inside the cluster, since the view moves up with the contents.
void CLogicalWorkspace::uncluster(CClusterItem* icon)
{
    if (!icon || !icon->getCluster())
        return;
    CClusterObject* cluster = icon->getCluster();
    CClusterObject* holder = cluster->getParent() ? cluster->getParent() : m_rootCluster;
    m_selectedItems->clear();
    m_linkCycle.clear();
    const QString id = cluster->getId();
    for (QGraphicsItem* item : membersOf(cluster)) {
        m_selectedItems->removeItem(item);
        // Nested clusters have to hang under the holder before the icon is deleted, because the
        // icon owns its cluster.
        if (item->type() == CClusterItem::Type)
            holder->addChild(static_cast<CClusterItem*>(item)->getCluster());
        setItemClusterId(item, holder->getId());
    }
    forgetItem(icon);
    delete icon;
    m_currentCluster = holder;
    // The adopted clusters still have ids built on the dissolved cluster's id and need ones below
    // the holder.
    for (int i = 0; i < holder->getChildCount(); ++i)
        renumberCluster(holder, findFreeClusterNumber(holder, i + 1), holder->getChildCluster(i));
    showClusterContents(holder->getId());
}

// Like uncluster, but the contents go to the shown cluster rather than the parent, and the view
// stays where it is.
void CLogicalWorkspace::unclusterInPlace(CClusterItem* icon)
{
    if (!icon || !icon->getCluster())
        return;
    m_selectedItems->clear();
    m_linkCycle.clear();
    CClusterObject* cluster = icon->getCluster();
    CClusterObject* holder = m_currentCluster;
    for (QGraphicsItem* item : membersOf(cluster)) {
        if (item->type() == CClusterItem::Type)
            holder->addChild(static_cast<CClusterItem*>(item)->getCluster());
        setItemClusterId(item, holder->getId());
    }
    forgetItem(icon);
    delete icon;
    for (int i = 0; i < holder->getChildCount(); ++i)
        renumberCluster(holder, findFreeClusterNumber(holder, i + 1), holder->getChildCluster(i));
    showClusterContents(holder->getId());
}

// Deletes the cluster with everything in it, nested clusters from the inside out. The members are
// a snapshot, so deleting them does not disturb the loop, and the icon goes last because its
// cluster is needed to find them.
void CLogicalWorkspace::deleteClusterItem(CClusterItem* icon)
{
    if (!icon || !icon->getCluster())
        return;
    for (QGraphicsItem* item : membersOf(icon->getCluster())) {
        switch (item->type()) {
        case CComponentItem::Type:
            removeDevice(static_cast<CComponentItem*>(item));
            break;
        case CClusterItem::Type:
            deleteClusterItem(static_cast<CClusterItem*>(item));
            break;
        default:
            removeAnnotation(item);
            break;
        }
    }
    forgetItem(icon);
    delete icon;
}

bool CLogicalWorkspace::askUncluster(CClusterItem* icon)
{
    const int answer = prompt()->questionBox(CPrompt::EBoxKind::eQuestion, tr("Confirm Delete"),
        tr("Do you want to uncluster the components of %1?").arg(icon->getName()), { tr("Yes"), tr("No") }, 0, 1);
    // The answer is an index into the buttons, 0 being Yes; anything else counts as no.
    return answer == 0;
}

void CLogicalWorkspace::deleteClusterTree()
{
    // Collected first, so that m_icons is not being walked while its icons are deleted.
    std::vector<CClusterItem*> icons;
    for (CComponentItem* icon : m_icons)
        if (icon->type() == CClusterItem::Type)
            icons.push_back(static_cast<CClusterItem*>(icon));
    // Each icon owns its own cluster only: the tree is taken apart before any icon goes.
    for (CClusterItem* icon : icons)
        if (CClusterObject* cluster = icon->getCluster(); cluster && cluster->getParentContainer())
            cluster->getParentContainer()->removeChild(cluster);
    for (CClusterItem* icon : icons) {
        forgetItem(icon);
        delete icon;
    }
}

// Collects the devices of all levels below the cluster; those of a nested cluster stand in the
// list where its icon would be.
std::vector<CComponentItem*> CLogicalWorkspace::devicesIn(const CClusterObject* cluster) const
{
    std::vector<CComponentItem*> devices;
    for (QGraphicsItem* item : membersOf(cluster)) {
        if (item->type() == CComponentItem::Type) {
            devices.push_back(static_cast<CComponentItem*>(item));
        } else if (item->type() == CClusterItem::Type) {
            const std::vector<CComponentItem*> inner = devicesIn(static_cast<CClusterItem*>(item)->getCluster());
            devices.insert(devices.end(), inner.begin(), inner.end());
        }
    }
    return devices;
}

// Offers the free ports of every device in the cluster, nested ones included, and returns the
// chosen one. ports, entries and pictures grow together, so the menu's index is also the index of
// the port.
Port::CPort* CLogicalWorkspace::chooseClusterPort(CClusterItem* icon)
{
    std::vector<Port::CPort*> ports;
    QStringList entries;
    QList<QPixmap> pictures;
    for (CComponentItem* device : devicesIn(icon->getCluster()))
        for (Port::CPort* port : freePorts(device->getDevice())) {
            ports.push_back(port);
            entries << device->getDevice()->getName() + QLatin1Char(' ') + QString::fromStdString(port->getName());
            pictures << Art::portPicture(port->getType());
        }
    if (entries.isEmpty())
        entries << tr("No Available Ports");
    const int chosen = guiSeam()->popupMenu(entries, viewport()->mapToGlobal(mapFromScene(icon->pos())), pictures);
    // A negative index means no choice. The "No Available Ports" entry has index 0 while ports is
    // empty, so picking it also gives null.
    if (chosen < 0 || chosen >= static_cast<int>(ports.size()))
        return nullptr;
    return ports[static_cast<std::size_t>(chosen)];
}

// The menu lists the devices in the order of devicesIn, which lets the chosen index pick the
// device directly; an index outside the list gives null.
CComponentItem* CLogicalWorkspace::chooseClusterDevice(CClusterItem* icon)
{
    const std::vector<CComponentItem*> devices = devicesIn(icon->getCluster());
    QStringList entries;
    for (CComponentItem* device : devices)
        entries << device->getDevice()->getName();
    const int chosen = guiSeam()->popupMenu(entries, viewport()->mapToGlobal(mapFromScene(icon->pos())));
    if (chosen < 0 || chosen >= static_cast<int>(devices.size()))
        return nullptr;
    return devices[static_cast<std::size_t>(chosen)];
}
