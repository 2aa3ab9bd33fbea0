/*
 * Shows the current workspace's places as a tree and moves a place or device when its item is
 * dropped on another. The dialog builds the tree from the workspace's root and keeps a map from
 * list items to places; the list asks that map what was dragged and what it was dropped on. A drag
 * runs from press through move to drop, which checks the kinds of both places, lets the workspace
 * move the object and has the tree rebuilt. A rebuild deletes the items, so stored item pointers
 * must be forgotten first.
 */
#include "gui/workspace/PhysicalLocationDialog.h"

#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/PhysicalRack.h"
#include "gui/workspace/PhysicalToolbar.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QMimeData>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// One runner serves the whole process and is created on first use. While it is empty, drags run in
// Qt's own loop.
std::function<void(QDrag*)>& dragRunner()
{
    static std::function<void(QDrag*)> runner;
    return runner;
}

// The workspace is looked up at each use and not stored, since another one may be shown by then.
// Callers must expect null, as there may be no main window.
CWorkspace* shownWorkspace()
{
    CAppWindow* window = mainWindow();
    return window ? window->currentWorkspace() : nullptr;
}

// Nesting of the tree is bounded by the file reader; the list stops at the same depth all the same.
constexpr int kMaxListDepth = 64;

} // namespace

// ---- The list ----

CPhysicalLocationListView::CPhysicalLocationListView(CPhysicalLocationDialog* dialog, QWidget* parent)
    : QTreeWidget(parent)
    , m_dialog(dialog)
    , m_autoOpenTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("CPhysicalLocationListView"));
    setColumnCount(2);
    setHeaderLabels({ tr("Name"), tr("Type") });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(30, 30);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(true);
    setAcceptDrops(true);
    // A scroll area gets its drag events through the viewport, so the viewport has to accept drops
    // as well.
    viewport()->setAcceptDrops(true);
    m_autoOpenTimer->setSingleShot(true);
    connect(m_autoOpenTimer, &QTimer::timeout, this, &CPhysicalLocationListView::openFolder);
}

QString CPhysicalLocationListView::dragType()
{
    return QStringLiteral("application/x-corvalumenix-physical-location");
}

void CPhysicalLocationListView::setDragRunner(std::function<void(QDrag*)> runner)
{
    dragRunner() = std::move(runner);
}

// The timer is stopped along with the pointers because openFolder would use the drop item.
// Clearing the drag item also makes carriesOurDrag fail, so a drag still under way when the tree
// is rebuilt is refused from then on.
void CPhysicalLocationListView::forgetItems()
{
    m_autoOpenTimer->stop();
    m_oldCurrent = nullptr;
    m_dropItem = nullptr;
    m_dragItem = nullptr;
}

void CPhysicalLocationListView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(pos);
    if (!item || event->button() != Qt::LeftButton)
        return;
    // The open/close control takes one indentation step per level. With steps of 20, an item one
    // level down and decorated roots, it ends at 20 * (1 + 1) = 40: a press at 35 only opens or
    // closes, one at 45 may start a drag.
    int depth = 0;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        ++depth;
    // A press on the open/close control starts no drag.
    const int controlEnd = header()->sectionViewportPosition(0) + indentation() * (depth + (rootIsDecorated() ? 1 : 0));
    if (pos.x() > controlEnd) {
        m_pressPos = pos;
        m_mousePressed = true;
    }
}

void CPhysicalLocationListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_mousePressed || (event->position().toPoint() - m_pressPos).manhattanLength() <= QApplication::startDragDistance()) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // Cleared before the drag runs, so that later moves of the same press cannot start a second
    // one.
    m_mousePressed = false;
    QTreeWidgetItem* item = itemAt(m_pressPos);
    if (!item || !(item->flags() & Qt::ItemIsDragEnabled))
        return;
    m_dragItem = item;
    // The lowest bit is forced on because a handle of 0 means that no drag is running.
    m_dragHandle = QRandomGenerator::system()->generate64() | 1u;
    auto* data = new QMimeData;
    data->setText(item->text(0));
    data->setData(dragType(), QByteArray::number(m_dragHandle));
    auto* drag = new QDrag(this);
    drag->setObjectName(QStringLiteral("Unnamed"));
    drag->setMimeData(data);
    // Either call returns when the drag is over, so dropEvent has already run by then and may have
    // rebuilt the tree. The item must not be used below this point.
    if (dragRunner())
        dragRunner()(drag);
    else
        drag->exec(Qt::MoveAction);
    drag->deleteLater();
    // With the handle back at 0, data left over from this drag no longer matches in
    // carriesOurDrag.
    m_dragItem = nullptr;
    m_dragHandle = 0;
}

void CPhysicalLocationListView::mouseReleaseEvent(QMouseEvent* event)
{
    m_mousePressed = false;
    QTreeWidget::mouseReleaseEvent(event);
}

bool CPhysicalLocationListView::carriesOurDrag(const QDropEvent* event) const
{
    const QMimeData* data = event->mimeData();
    return m_dragHandle != 0 && m_dragItem && data && data->hasFormat(dragType())
        && data->data(dragType()) == QByteArray::number(m_dragHandle);
}

void CPhysicalLocationListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drag this list started is taken: another window's or process's data never is.
    if (!carriesOurDrag(event)) {
        event->ignore();
        return;
    }
    // The current item follows the pointer during the drag; the one from before is kept so that
    // dragLeaveEvent can put it back.
    m_oldCurrent = currentItem();
    m_dropItem = itemAt(event->position().toPoint());
    if (m_dropItem)
        m_autoOpenTimer->start(750);
    event->acceptProposedAction();
}

void CPhysicalLocationListView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!carriesOurDrag(event)) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    // Forgetting the drop item over empty space means that coming back to the same item starts the
    // opening delay afresh.
    if (!item) {
        event->ignore();
        m_autoOpenTimer->stop();
        m_dropItem = nullptr;
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
    event->accept();
    // The delay restarts only when the pointer reaches another item. Small moves within one item
    // would otherwise keep putting off its opening.
    if (item != m_dropItem) {
        m_dropItem = item;
        m_autoOpenTimer->start(750);
    }
    if (event->proposedAction() == Qt::MoveAction)
        event->acceptProposedAction();
}

void CPhysicalLocationListView::dragLeaveEvent(QDragLeaveEvent*)
{
    m_autoOpenTimer->stop();
    m_dropItem = nullptr;
    if (m_oldCurrent) {
        setCurrentItem(m_oldCurrent);
        m_oldCurrent->setSelected(true);
    }
}

void CPhysicalLocationListView::openFolder()
{
    m_autoOpenTimer->stop();
    if (m_dropItem && !m_dropItem->isExpanded()) {
        m_dropItem->setExpanded(true);
        viewport()->update();
    }
}

void CPhysicalLocationListView::refuse(const QString& source, const QString& target, int sourceType)
{
    QString text;
    if (sourceType == CPhysicalObject::eRack)
        text = tr("Moving Rack is not allowed");
    else if (sourceType == CPhysicalObject::eTable)
        text = tr("Moving Table is not allowed");
    else
        text = tr("Moving ") + source + tr(" to ") + target + tr(" is not allowed");
    guiSeam()->warning(this, tr("Cannot Move Object -- Corvalumenix 4.11"), tr(text.toUtf8().constData()));
}

void CPhysicalLocationListView::dropEvent(QDropEvent* event)
{
    m_autoOpenTimer->stop();
    unsetCursor();
    if (!carriesOurDrag(event)) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (!target) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* dragged = m_dragItem;
    // A drop on itself is ignored but not ended here. No kind below may go into its own kind, so
    // it finds no destination and the user gets the refusal message.
    if (target == dragged)
        event->ignore();
    else
        event->acceptProposedAction();
    CPhysicalObject* source = m_dialog->getObjectForItem(dragged);
    CPhysicalObject* place = m_dialog->getObjectForItem(target);
    CWorkspace* workspace = shownWorkspace();
    if (!source || !place || !workspace)
        return;
    const int sourceType = source->getType();
    const int targetType = place->getType();
    CPhysicalObject* destination = nullptr;
    // A city goes only into an Intercity, a building into an Intercity or a city, and a wiring
    // closet into anything up to a building, which relies on the order of the type values. Racks
    // and tables fall to the default and never get a destination.
    switch (sourceType) {
    case CPhysicalObject::eCity:
        if (targetType == CPhysicalObject::eIntercity)
            destination = place;
        break;
    case CPhysicalObject::eBuilding:
        if (targetType == CPhysicalObject::eIntercity || targetType == CPhysicalObject::eCity)
            destination = place;
        break;
    case CPhysicalObject::eWiringCloset:
        if (targetType <= CPhysicalObject::eBuilding)
            destination = place;
        break;
    // A device is refused on another device, kinds 0 and 1 also on a table, and kind 2 in a rack.
    // Other targets are accepted.
    case CPhysicalObject::eDevice: {
        const int kind = PhysicalPlaces::physicalKindOf(source->getDevice());
        const bool rackDevice = kind == 0 || kind == 1;
        if (targetType == CPhysicalObject::eDevice || (rackDevice && targetType == CPhysicalObject::eTable)
            || (kind == 2 && targetType == CPhysicalObject::eRack))
            break;
        // A rack or table only stands for its closet here: the device is handed to the parent
        // place, not to the piece of furniture it was dropped on.
        destination = targetType == CPhysicalObject::eRack || targetType == CPhysicalObject::eTable
            ? place->getParentObject()
            : place;
        break;
    }
    default:
        break;
    }
    // A place never goes into its own subtree, whatever the types of a tree read from a file say.
    for (CPhysicalObject* up = destination; up; up = up->getParentObject())
        if (up == source)
            destination = nullptr;
    if (!destination) {
        refuse(dragged->text(0), target->text(0), sourceType);
        return;
    }
    workspace->moveObject(source, destination);
    // The rebuild deletes the items behind dragged and target, so neither may be touched after it.
    m_dialog->refreshTree();
    workspace->switchTo(workspace->getCurrentLocation());
}

// ---- The dialog ----

CPhysicalLocationDialog::CPhysicalLocationDialog(QWidget* parent, const QString& name)
    : CBasePhysicalLocationDialog(parent, name)
    , m_listView(nullptr)
{
    connect(m_jumpBtn, &QPushButton::clicked, this, &CPhysicalLocationDialog::m_jumpBtn_clicked);
    m_listView = new CPhysicalLocationListView(this, this);
    // The form's placeholder marks where the list belongs. It is taken out of the layout and
    // deleted, and the list takes its position, before refreshTree fills it.
    CBasePhysicalLocationDialogLayout->removeWidget(m_placeholder);
    delete m_placeholder;
    m_placeholder = nullptr;
    CBasePhysicalLocationDialogLayout->insertWidget(1, m_listView);
    refreshTree();
}

void CPhysicalLocationDialog::languageChange() { }

QString CPhysicalLocationDialog::typeText(int type)
{
    switch (type) {
    case CPhysicalObject::eIntercity:
        return tr("Intercity");
    case CPhysicalObject::eCity:
        return tr("City");
    case CPhysicalObject::eBuilding:
        return tr("Building");
    case CPhysicalObject::eWiringCloset:
        return tr("Wiring Closet");
    case CPhysicalObject::eRack:
        return tr("Rack");
    case CPhysicalObject::eTable:
        return tr("Table");
    case CPhysicalObject::eDevice:
        return tr("Device");
    default:
        return tr("Unknown");
    }
}

// The pointer is only compared and never followed, so null or an item that is no longer listed
// gives null.
CPhysicalObject* CPhysicalLocationDialog::getObjectForItem(QTreeWidgetItem* item) const
{
    const auto found = m_itemObjects.find(item);
    return found == m_itemObjects.end() ? nullptr : found->second;
}

QTreeWidgetItem* CPhysicalLocationDialog::itemForObject(const CPhysicalObject* node) const
{
    for (const auto& [item, object] : m_itemObjects)
        if (object == node)
            return item;
    return nullptr;
}

// The list forgets its pointers and the map is emptied before clear deletes the items. Without a
// workspace or root the tree stays empty and the labels keep their old text.
void CPhysicalLocationDialog::refreshTree()
{
    m_listView->forgetItems();
    m_itemObjects.clear();
    m_listView->clear();
    CWorkspace* workspace = shownWorkspace();
    CPhysicalObject* root = workspace ? workspace->physicalRoot() : nullptr;
    if (!root)
        return;
    auto* top = new QTreeWidgetItem(m_listView, { root->getName(), tr("Intercity") });
    // The top place can take drops but cannot be dragged, as there is nothing above it to move it
    // to.
    top->setFlags((top->flags() | Qt::ItemIsDropEnabled) & ~Qt::ItemIsDragEnabled);
    m_itemObjects[top] = root;
    addChildItems(top, root, 1);
    top->setExpanded(true);
    // Deep places keep their names readable.
    m_listView->resizeColumnToContents(0);
    updateLocationLabels();
}

void CPhysicalLocationDialog::addChildItems(QTreeWidgetItem* item, CPhysicalObject* node, int depth)
{
    if (depth > kMaxListDepth)
        return;
    for (unsigned i = 0; i < node->getChildCount(); ++i) {
        CPhysicalObject* child = node->getChildObjectAt(i);
        // A child that is a plain container and no CPhysicalObject comes back as null and is left
        // out.
        if (!child)
            continue;
        auto* childItem = new QTreeWidgetItem(item, { child->getName(), typeText(child->getType()) });
        childItem->setFlags(childItem->flags() | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
        m_itemObjects[childItem] = child;
        addChildItems(childItem, child, depth + 1);
        childItem->setExpanded(true);
    }
}

void CPhysicalLocationDialog::updateLocationLabels()
{
    CWorkspace* workspace = shownWorkspace();
    CPhysicalObject* place = workspace ? workspace->getCurrentLocation() : nullptr;
    if (!place)
        return;
    m_currentLocLbl->setText(tr("Current Location: %1").arg(place->getName()));
    // The names as they are, not the escaped path of the file.
    QStringList names;
    // Walking up and prepending puts the outermost place first.
    for (CPhysicalObject* up = place; up; up = up->getParentObject())
        names.prepend(up->getName());
    m_currentLocLbl->setToolTip(tr("Full Path: %1").arg(names.join(QLatin1Char(','))));
}

void CPhysicalLocationDialog::m_listView_doubleClicked(QTreeWidgetItem* item)
{
    CWorkspace* workspace = shownWorkspace();
    if (CPhysicalObject* node = getObjectForItem(item); node && workspace)
        workspace->switchTo(node);
}

void CPhysicalLocationDialog::m_jumpBtn_clicked()
{
    CWorkspace* workspace = shownWorkspace();
    const QList<QTreeWidgetItem*> selected = m_listView->selectedItems();
    CPhysicalObject* node = selected.isEmpty() ? nullptr : getObjectForItem(selected.front());
    if (node && workspace) {
        // A device is not a place to jump to, so the place holding it is shown.
        if (node->getType() == CPhysicalObject::eDevice)
            node = node->getParentObject();
        workspace->switchTo(node);
    }
    updateLocationLabels();
}

// The tree is rebuilt on every show, which picks up changes made while the window was hidden.
void CPhysicalLocationDialog::showEvent(QShowEvent* event)
{
    refreshTree();
    CBasePhysicalLocationDialog::showEvent(event);
}

void CPhysicalLocationDialog::hideEvent(QHideEvent* event)
{
    CAppWindow* window = mainWindow();
    // A spontaneous hide comes from the window system, for example when minimising, and leaves the
    // navigation button pressed. The button is also left alone while the main window is closing.
    if (!event->spontaneous() && window && !window->isClosing() && window->getPhysicalToolbar())
        window->getPhysicalToolbar()->m_navigationBtn->setDown(false);
    CBasePhysicalLocationDialog::hideEvent(event);
}
