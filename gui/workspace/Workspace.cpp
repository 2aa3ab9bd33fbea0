/*
 * Joins the logical canvas and the physical views of one document in a stacked layout, and keeps
 * the tree of physical places in step with the devices and cables. Signals from the logical view
 * bring changes in; they alter the tree first and then refresh the physical views. Navigation goes
 * through switchTo, which shows a closet as a rack view and a higher place on the map. The rack
 * view is built for each showing and deleted on leaving, while the other two views live as long as
 * the workspace. The current location, home closet and shown closet are plain pointers into the
 * tree, so whoever replaces the tree must set them anew.
 */
#include "gui/workspace/Workspace.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/GeoView.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalRack.h"
#include "gui/workspace/PhysicalToolbar.h"
#include "gui/workspace/RackView.h"
#include "gui/workspace/SelectedItems.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <vector>

namespace {

// The threshold is warning level, so the debug lines below stay silent unless logging rules enable
// this category.
Q_LOGGING_CATEGORY(lcWorkspace, "cx.workspace", QtWarningMsg)

QDomElement workspaceTextElement(QDomDocument& doc, const QString& name, const QString& text)
{
    // The text goes in as a text node, so characters such as < in a path are escaped when the
    // document is written.
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

} // namespace

CWorkspace::CWorkspace(QWidget* parent)
    : QWidget(parent)
    , m_selectedItems(std::make_unique<CSelectedItems>())
    , m_logical(new CLogicalWorkspace(this, m_selectedItems.get()))
{
    setObjectName(QStringLiteral("Workspace"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_logical);
    // The map gets the same selection set as the logical view, so geographic icons and canvas
    // items share one count.
    m_geoView = new CGeoView(this, m_selectedItems.get());
    m_stack->addWidget(m_geoView);
    m_stack->setCurrentWidget(m_logical);
    // The tree has to exist before the current location and the map can point into it.
    buildDefaultTree();
    m_currentLocation = m_physicalRoot.get();
    m_geoView->setObject(m_currentLocation);
    m_logical->setFileWorkspace(this);
    connect(m_logical, &CLogicalWorkspace::deviceCreated, this, &CWorkspace::addDevice);
    connect(m_logical, &CLogicalWorkspace::deviceSelected, this, &CWorkspace::deviceSelected);
    connect(m_logical, &CLogicalWorkspace::deviceDeleted, this, &CWorkspace::deleteDevice);
    connect(m_logical, &CLogicalWorkspace::connectionCreated, this, &CWorkspace::addLink);
    connect(m_logical, &CLogicalWorkspace::connectionDeleted, this, &CWorkspace::deleteLink);
    connect(m_logical, &CLogicalWorkspace::linksChanged, this, &CWorkspace::linksChanged);
}

// Null once the destructor has deleted the logical view, so a late call while the map is being
// deleted gets no scene.
QGraphicsScene* CWorkspace::getCanvas() const
{
    return m_logical ? m_logical->canvas() : nullptr;
}

double CWorkspace::getTopZ() const
{
    return m_logical ? m_logical->getTopZ() : 0;
}

bool CWorkspace::checkIfCurrent(const Device::CDevice* device) const
{
    return m_logical && m_logical->isDeviceInCurrentCluster(device);
}

void CWorkspace::doSelect()
{
    if (m_logical)
        m_logical->doSelect();
    resetState();
}

void CWorkspace::doHand()
{
    if (m_logical)
        m_logical->doHand();
    resetState();
}

void CWorkspace::doInspect()
{
    if (m_logical)
        m_logical->doInspect();
    resetState();
}

void CWorkspace::doNote()
{
    resetState();
    if (m_logical)
        m_logical->doNote();
}

// In the logical view this deletes through the canvas at once. In a physical view it only arms the
// delete tool, and any tool in use is put away first.
void CWorkspace::doDelete()
{
    if (isLogicalShown()) {
        m_logical->doDelete();
        return;
    }
    resetState();
    setDeleteLocation();
}

// Puts the physical tool back to 0 (none); 1 is moving and 2 is deleting. Only moving has a button
// held down, so only then is the toolbar touched.
void CWorkspace::resetState()
{
    if (m_physicalTool == 1)
        if (CAppWindow* window = mainWindow(); window && window->getPhysicalToolbar())
            window->getPhysicalToolbar()->m_moveObjBtn->setDown(false);
    m_physicalTool = 0;
    unsetCursor();
}

void CWorkspace::setMoveDevice()
{
    // A second call while the tool is on turns it off, so the button works as a toggle.
    if (m_physicalTool == 1) {
        resetState();
        return;
    }
    m_physicalTool = 1;
    setCursor(Qt::SizeAllCursor);
    if (CAppWindow* window = mainWindow(); window && window->getPhysicalToolbar())
        window->getPhysicalToolbar()->m_moveObjBtn->setDown(true);
}

void CWorkspace::setDeleteLocation()
{
    // A direct call while deleting is on turns it off; doDelete resets first and so arrives here
    // with tool 0.
    if (m_physicalTool == 2) {
        resetState();
        return;
    }
    m_physicalTool = 2;
    setCursor(QCursor(Art::cachedPixmap(QStringLiteral("../art/Cursors/cTargetX.xpm"))));
}

bool CWorkspace::isLogicalShown() const
{
    return m_stack->currentWidget() == m_logical;
}

bool CWorkspace::isRackViewShown() const
{
    return m_rackView && m_stack->currentWidget() == m_rackView;
}

void CWorkspace::nameChanged(Device::CDevice* device)
{
    if (!device)
        return;
    deviceWindows()->deviceRenamed(device);
    if (m_geoView)
        m_geoView->nameChanged(device);
}

void CWorkspace::doAddPDUState()
{
    if (m_logical)
        m_logical->doAddPdu();
}

CWorkspace::~CWorkspace()
{
    // The current view is program-wide and may belong to another workspace, so it is cleared only
    // when it is this one's.
    if (currentLogicalView() == m_logical)
        setCurrentLogicalView(nullptr);
    // The shown flag is program-wide too; it is lowered only if this workspace was showing a
    // physical view.
    if (m_physicalShown)
        setPhysicalViewShown(false);
    // The views go before the tree they point into.
    delete m_rackView;
    m_rackView = nullptr;
    delete m_logical;
    m_logical = nullptr;
    delete m_geoView;
    m_geoView = nullptr;
}

void CWorkspace::warn(const QString& text)
{
    qCWarning(lcWorkspace).noquote() << text;
    // At most 50 warnings are kept for the caller; further ones reach only the log until
    // takeReadWarnings empties the list.
    if (m_readWarnings.size() < 50)
        m_readWarnings << text;
}

// Builds one place per level: intercity, city, building, closet, with sides of 20000, 2000, 200
// and 20. Assigning the root destroys any earlier tree, and only the home closet is set anew here,
// so the caller must reset m_currentLocation and anything else that points into the old tree.
void CWorkspace::buildDefaultTree()
{
    m_physicalRoot = std::make_unique<CPhysicalObject>(CPhysicalObject::eIntercity, tr("Intercity"), nullptr);
    m_physicalRoot->setBackground(QStringLiteral("../art/Background/gGeoViewInterCity.png"));
    m_physicalRoot->setWidth(20000.0);
    m_physicalRoot->setHeight(20000.0);
    auto* city = new CPhysicalObject(CPhysicalObject::eCity, tr("Home City"), m_physicalRoot.get());
    city->setBackground(QStringLiteral("../art/Background/gGeoViewCity.png"));
    city->setWidth(2000.0);
    city->setHeight(2000.0);
    city->setX(200);
    city->setY(200);
    auto* building = new CPhysicalObject(CPhysicalObject::eBuilding, tr("Corporate Office"), city);
    building->setBackground(QStringLiteral("../art/Background/gGeoViewBuilding.png"));
    building->setWidth(200.0);
    building->setHeight(200.0);
    building->setX(100);
    building->setY(100);
    m_homeCloset = new CPhysicalObject(CPhysicalObject::eWiringCloset, tr("Main Wiring Closet"), building);
    m_homeCloset->setWidth(20.0);
    m_homeCloset->setHeight(20.0);
    m_homeCloset->setX(50);
    m_homeCloset->setY(50);
}

// The place types grow from the intercity level downwards, so the comparison admits intercity,
// city and building. A null place, a closet or anything inside one gives null, and callers must
// expect that.
CPhysicalObject* CWorkspace::addCloset(CPhysicalObject* place)
{
    if (!place || place->getType() > CPhysicalObject::eBuilding)
        return nullptr;
    auto* closet = new CPhysicalObject(CPhysicalObject::eWiringCloset, tr("Wiring Closet"), place);
    closet->setWidth(20.0);
    closet->setHeight(20.0);
    closet->setX(50);
    closet->setY(50);
    return closet;
}

void CWorkspace::addDevice(Device::CDevice* device)
{
    // A device that already has a node is left alone, so adding it twice does not give it two
    // places.
    if (!device || m_physicalRoot->findDeviceNode(device))
        return;
    if (!m_homeCloset)
        m_homeCloset = m_physicalRoot->findFirstOfType(CPhysicalObject::eWiringCloset);
    if (!m_homeCloset)
        m_homeCloset = addCloset(m_physicalRoot.get());
    // A closet holds three racks and tables at most; then the next closet beside it becomes home.
    if (m_homeCloset->getType() == CPhysicalObject::eWiringCloset && m_homeCloset->getChildCount() >= 3) {
        // With three racks and tables in the Main Wiring Closet, for example, a new closet is made
        // in the same building and becomes home. If the parent cannot hold a closet, home stays as
        // it is.
        CPhysicalObject* beside = m_homeCloset->getParentObject() ? m_homeCloset->getParentObject() : m_physicalRoot.get();
        if (CPhysicalObject* closet = addCloset(beside))
            m_homeCloset = closet;
    }
    // On failure the device simply has no node in the tree; the logical view keeps it, and later
    // lookups of its node find nothing.
    if (!PhysicalPlaces::addDeviceToCloset(m_homeCloset, device))
        qCDebug(lcWorkspace).noquote() << device->getName() << "has no place in a wiring closet.";
    rebuildRackView();
    refreshPhysicalView();
}

void CWorkspace::switchToPhysical()
{
    if (QWidget* overview = m_logical->overviewDock(); overview && overview->isVisible()) {
        overview->hide();
        // Remembers that the overview was hidden from here, so switchToLogical does not open one
        // the user had closed.
        m_overviewHidden = true;
    }
    // The last place shown is kept while the logical view is up, so coming back returns to it.
    if (!m_currentLocation)
        m_currentLocation = m_physicalRoot.get();
    switchTo(m_currentLocation);
}

void CWorkspace::switchToLogical()
{
    qCDebug(lcWorkspace).noquote() << "CWorkspace::switchToLogical()";
    // Only the geographic icons leave the shared selection; canvas items stay selected across the
    // switch.
    m_selectedItems->clearGeoIcons();
    m_physicalShown = false;
    setPhysicalViewShown(false);
    // This also forgets the shown closet, so later link changes do not build a rack view nobody
    // sees.
    deleteRackView();
    m_stack->setCurrentWidget(m_logical);
    setZoomActionsEnabled(true);
    // Link lights changed meanwhile were not drawn.
    m_logical->viewport()->update();
    if (QWidget* overview = m_logical->overviewDock(); overview && m_overviewHidden) {
        overview->show();
        m_overviewHidden = false;
    }
    qCDebug(lcWorkspace).noquote() << "END CWorkspace::switchToLogical()";
}

void CWorkspace::switchToHomeCloset()
{
    switchTo(m_homeCloset);
}

void CWorkspace::switchToInterCity()
{
    switchTo(m_physicalRoot.get());
}

// A path that names no place leaves the present view as it is.
void CWorkspace::switchTo(const QString& path)
{
    if (CPhysicalObject* place = m_physicalRoot->findByPath(path))
        switchTo(place);
}

// Shows a place and makes it the current location; the other navigation methods end here.
// Refreshing after a change to the tree is done by calling it again with the same place, which
// rebuilds the rack view or sets the map again. Null and device nodes are refused without changing
// anything.
void CWorkspace::switchTo(CPhysicalObject* place)
{
    if (!place || place->getType() == CPhysicalObject::eDevice)
        return;
    // A rack or table is not shown by itself, so the walk climbs to the closet around it. If the
    // top is reached without finding one, the next check gives up.
    while (place->getType() > CPhysicalObject::eWiringCloset && place->getParentObject())
        place = place->getParentObject();
    if (place->getType() > CPhysicalObject::eWiringCloset)
        return;
    m_currentLocation = place;
    if (place->getType() == CPhysicalObject::eWiringCloset) {
        setZoomActionsEnabled(true);
        showCloset(place);
    } else {
        setZoomActionsEnabled(false);
        m_physicalShown = true;
        setPhysicalViewShown(true);
        m_geoView->setObject(place);
        m_stack->setCurrentWidget(m_geoView);
        m_geoView->viewport()->update();
        // The map is already the current page, so taking the rack view out does not make the
        // layout pick another page.
        deleteRackView();
    }
    // The names on the way up: the closet, then the nearest building and city above it.
    QString city;
    QString building;
    QString closet;
    if (place->getType() == CPhysicalObject::eWiringCloset)
        closet = place->getName();
    // The nearest city and building win, and a building counts only below the first city met. The
    // default home closet gives Home City, Corporate Office and Main Wiring Closet; the intercity
    // level gives three empty names.
    for (CPhysicalObject* up = place; up; up = up->getParentObject()) {
        if (up->getType() == CPhysicalObject::eBuilding && building.isEmpty() && city.isEmpty())
            building = up->getName();
        else if (up->getType() == CPhysicalObject::eCity && city.isEmpty())
            city = up->getName();
    }
    emit updateToolbar(city, building, closet);
}

// At the root there is no parent, so nothing happens.
void CWorkspace::upLevel()
{
    if (m_currentLocation && m_currentLocation->getParentObject())
        switchTo(m_currentLocation->getParentObject());
}

void CWorkspace::addCity()
{
    // Cities stand only directly under the intercity level; anywhere else nothing is added and the
    // place is just shown again.
    if (m_currentLocation && m_currentLocation->getType() == CPhysicalObject::eIntercity) {
        auto* city = new CPhysicalObject(CPhysicalObject::eCity, tr("City"), m_currentLocation);
        city->setBackground(QStringLiteral("../art/Background/gGeoViewCity.png"));
        city->setWidth(2000.0);
        city->setHeight(2000.0);
        city->setX(200);
        city->setY(200);
    }
    switchTo(m_currentLocation);
}

void CWorkspace::addBuilding()
{
    // Admits the intercity level and cities, so a building can also stand outside any city.
    if (m_currentLocation && m_currentLocation->getType() <= CPhysicalObject::eCity) {
        auto* building = new CPhysicalObject(CPhysicalObject::eBuilding, tr("Office Building"), m_currentLocation);
        building->setBackground(QStringLiteral("../art/Background/gGeoViewBuilding.png"));
        building->setWidth(200.0);
        building->setHeight(200.0);
        building->setX(100);
        building->setY(100);
    }
    switchTo(m_currentLocation);
}

void CWorkspace::addCloset()
{
    // The result is not needed: inside a closet nothing is added, and the switch below only shows
    // the same place again.
    addCloset(m_currentLocation);
    switchTo(m_currentLocation);
}

void CWorkspace::setZoomActionsEnabled(bool on)
{
    CAppWindow* window = mainWindow();
    // The zoom actions belong to the window and serve whichever workspace is current, so one in
    // the background must not change them.
    if (!window || window->currentWorkspace() != this)
        return;
    for (const char* name : { "zoomInAction", "zoomOutAction", "zoomResetAction" })
        if (QAction* action = window->action(QString::fromLatin1(name)))
            action->setEnabled(on);
}

void CWorkspace::deleteRackView()
{
    if (!m_rackView)
        return;
    // The view leaves the layout before it is deleted, and both pointers are cleared so that
    // rebuildRackView finds nothing to rebuild.
    m_stack->removeWidget(m_rackView);
    delete m_rackView;
    m_rackView = nullptr;
    m_shownCloset = nullptr;
}

// Replaces any rack view with a new one for the closet at the current scale. The type check comes
// before the wait cursor is set, so each override is matched by one restore. The program-wide
// pointer for light events is set last, once the new view is complete and on the stack.
bool CWorkspace::showCloset(CPhysicalObject* closet)
{
    if (!closet || closet->getType() != CPhysicalObject::eWiringCloset)
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    deleteRackView();
    m_shownCloset = closet;
    m_currentLocation = closet;
    m_physicalShown = true;
    m_rackView = new CRackView(closet, m_physicalScale, this);
    m_rackView->setAccessibleName(closet->getName());
    m_stack->addWidget(m_rackView);
    m_stack->setCurrentWidget(m_rackView);
    setPhysicalViewShown(true);
    setCurrentRackView(m_rackView);
    QGuiApplication::restoreOverrideCursor();
    return true;
}

// Steps run against the size: 160 gives scale 0.4, 200 gives 0.25 and 240 gives 0.1; any other
// value falls back to 0.25. The scale is fixed when a rack view is made, so a shown closet is
// built again.
void CWorkspace::setPhysicalZoomStep(int step)
{
    m_physicalZoomStep = step;
    m_physicalScale = step == 160 ? 0.4 : step == 240 ? 0.1 : 0.25;
    rebuildRackView();
}

// From step 200 one zoom in goes to 160, the largest picture, and a further one does nothing. The
// map has no zoom, so nothing happens there.
void CWorkspace::zoomIn()
{
    if (isLogicalShown())
        m_logical->zoomIn();
    else if (isRackViewShown() && m_physicalZoomStep > 160)
        setPhysicalZoomStep(m_physicalZoomStep - 40);
}

void CWorkspace::zoomOut()
{
    if (isLogicalShown())
        m_logical->zoomOut();
    else if (isRackViewShown() && m_physicalZoomStep < 240)
        setPhysicalZoomStep(m_physicalZoomStep + 40);
}

void CWorkspace::zoomReset()
{
    if (isLogicalShown())
        m_logical->zoomReset();
    else if (isRackViewShown())
        setPhysicalZoomStep(200);
}

void CWorkspace::linksChanged()
{
    // Built again once the change is over: the change may come from inside the view's own event.
    if (m_rackRebuildPending || !m_physicalShown || !m_rackView)
        return;
    // Stays set until the queued call runs, so several link changes in one go cause a single
    // rebuild. Qt drops the queued call if the workspace is destroyed first.
    m_rackRebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so a change arriving during it can queue another. The
            // rebuild checks again whether a closet is shown, as the user may have left it
            // meanwhile.
            m_rackRebuildPending = false;
            rebuildRackView();
        },
        Qt::QueuedConnection);
}

void CWorkspace::rebuildRackView()
{
    // The closet is passed by value, so it survives deleteRackView clearing m_shownCloset inside
    // showCloset.
    if (m_physicalShown && m_rackView && m_shownCloset)
        showCloset(m_shownCloset);
}

void CWorkspace::setLogicalBackgroundPath(const QString& path)
{
    // The path is stored even without a scene, because serialize writes it; an empty path means a
    // white canvas.
    m_logicalBackgroundPath = path;
    if (QGraphicsScene* scene = m_logical ? m_logical->canvas() : nullptr)
        scene->setBackgroundBrush(path.isEmpty() ? QBrush(Qt::white) : QBrush(Art::cachedPixmap(path)));
}

void CWorkspace::setPhysicalBackgroundPath(const QString& path)
{
    qCDebug(lcWorkspace).noquote() << "   CWorkspace::setPhysicalBackgroundPath()";
    // Backgrounds belong to intercity, city and building places; a closet is drawn as racks and
    // takes none.
    if (!m_currentLocation || m_currentLocation->getType() > CPhysicalObject::eBuilding)
        return;
    m_currentLocation->setBackground(path);
    switchTo(m_currentLocation);
}

void CWorkspace::setBackgroundPath(const QString& path)
{
    // With a rack view in front neither branch applies and the path is ignored.
    if (isLogicalShown())
        setLogicalBackgroundPath(path);
    else if (m_stack->currentWidget() == m_geoView)
        setPhysicalBackgroundPath(path);
}

void CWorkspace::setGridSizes(std::pair<QSize, bool> interCity, std::pair<QSize, bool> city,
    std::pair<QSize, bool> building)
{
    m_interCityGrid = interCity;
    m_cityGrid = city;
    m_buildingGrid = building;
    m_geoView->contents()->update();
    // The bar's grid tool tip follows the place shown.
    if (m_physicalShown && m_currentLocation)
        switchTo(m_currentLocation);
}

void CWorkspace::setGridColor(QColor color)
{
    m_gridColor = color;
}

// --- Moving and deleting places --------------------------------------------------------------------------

bool CWorkspace::isWithin(const CPhysicalObject* node, const CPhysicalObject* place)
{
    // A node counts as within itself, which deleteLocation relies on to protect the place shown. A
    // null node is within nothing.
    for (const CPhysicalObject* up = node; up; up = up->getParentObject())
        if (up == place)
            return true;
    return false;
}

// Adds the places below a node in tree order, indented four spaces a level. With something to
// move, the list holds possible destinations; without, it holds whatever could be brought here,
// devices included.
void CWorkspace::appendMoveEntries(std::vector<CMoveEntry>& entries, CPhysicalObject* node,
    const CPhysicalObject* moved, int depth) const
{
    const QString indent(depth * 4, QLatin1Char(' '));
    for (unsigned i = 0; i < node->getChildCount(); ++i) {
        CPhysicalObject* child = node->getChildObjectAt(i);
        // Skipping the moved node skips its whole subtree as well, so it is never offered a
        // destination inside itself.
        if (!child || child == moved)
            continue;
        const int type = child->getType();
        // Only higher levels are offered, matching the check in moveObject: a building may go to a
        // city, a closet to a city or a building.
        if (moved && type >= moved->getType())
            continue;
        switch (type) {
        case CPhysicalObject::eCity:
        case CPhysicalObject::eBuilding:
        case CPhysicalObject::eWiringCloset: {
            const char* art = type == CPhysicalObject::eCity ? "../art/Workspace/GeoIcons/city.png"
                : type == CPhysicalObject::eBuilding       ? "../art/Workspace/GeoIcons/building.png"
                                                           : "../art/Workspace/GeoIcons/rack.png";
            entries.push_back({ indent + child->getName(), Art::cachedPixmap(QString::fromLatin1(art)), child });
            appendMoveEntries(entries, child, moved, depth + 1);
            break;
        }
        case CPhysicalObject::eRack:
        case CPhysicalObject::eTable:
            // A closet's devices stand in one list, whatever holds them.
            appendMoveEntries(entries, child, moved, depth);
            break;
        case CPhysicalObject::eDevice:
            // Devices are listed only as things to fetch; they cannot serve as destinations.
            if (!moved) {
                const Device::CDevice* device = child->getDevice();
                QPixmap picture;
                if (device && device->getDescriptor())
                    picture = Art::cachedPixmap(QString::fromStdString(device->getDescriptor()->getWorkspaceIcon()));
                entries.push_back({ indent + child->getName(), picture, child });
            }
            break;
        default:
            break;
        }
    }
}

std::vector<CWorkspace::CMoveEntry> CWorkspace::buildMoveMenu(CPhysicalObject* node, const CPhysicalObject* moved) const
{
    std::vector<CMoveEntry> entries;
    if (!node)
        return entries;
    // The starting node itself comes first without indent, and its children follow at depth 1.
    entries.push_back({ QCoreApplication::translate("CTranslationDB", "Move to ") + node->getName(), QPixmap(), node });
    appendMoveEntries(entries, node, moved, 1);
    return entries;
}

void CWorkspace::moveDevice()
{
    // A bare nullptr would fit both the node and the device overload, so the cast picks the node
    // one. Null means the menu chooses what to bring here.
    moveDevice(static_cast<CPhysicalObject*>(nullptr));
}

// Offers the move menu and carries out the choice. With an object, the chosen entry is its
// destination; without one, the chosen entry is itself moved to the current location.
void CWorkspace::moveDevice(CPhysicalObject* object)
{
    resetState();
    const std::vector<CMoveEntry> entries = buildMoveMenu(m_physicalRoot.get(), object);
    QStringList texts;
    QList<QPixmap> pictures;
    // Texts and pictures are filled in the order of the entries, because the menu's answer is used
    // as an index into them.
    for (const CMoveEntry& entry : entries) {
        texts << entry.text;
        pictures << entry.picture;
    }
    const int chosen = guiSeam()->popupMenu(texts, QCursor::pos(), pictures, QStringLiteral("MoveMenu"));
    // A cancelled menu or an index out of range moves nothing; the place is still shown again
    // below.
    if (chosen >= 0 && chosen < static_cast<int>(entries.size())) {
        CPhysicalObject* target = entries[static_cast<std::size_t>(chosen)].target;
        if (object)
            moveObject(object, target);
        else if (target != m_currentLocation)
            moveObject(target, m_currentLocation);
    }
    switchTo(m_currentLocation);
}

void CWorkspace::moveDevice(Device::CDevice* device)
{
    // A device without a node in the tree gets no menu, since null would mean something else to
    // the overload called here.
    if (CPhysicalObject* node = m_physicalRoot->findDeviceNode(device))
        moveDevice(node);
}

void CWorkspace::placeInWorld(Device::CDevice* device)
{
    // setDevice gives the device the world position of its node.
    if (CPhysicalObject* node = m_physicalRoot->findDeviceNode(device))
        node->setDevice(device);
}

// Moves a place or device and carries its cable records along. A device leaving a closet goes
// through PhysicalPlaces, one going from elsewhere into a closet gets a new node there, and
// anything else is hung under the destination as it is. The object is passed by reference because
// a device's node may be deleted on the way; afterwards it names the new node, or is null when
// there is none.
void CWorkspace::moveObject(CPhysicalObject*& object, CPhysicalObject* destination)
{
    if (!object || !destination || object == m_physicalRoot.get() || destination->getType() == CPhysicalObject::eDevice)
        return;
    Device::CDevice* device = object->getType() == CPhysicalObject::eDevice ? object->getDevice() : nullptr;
    // A place goes only into a place of a higher level outside itself; racks and tables stay in their closet.
    if (!device && (isWithin(destination, object) || destination->getType() >= object->getType()))
        return;
    if (object->getType() == CPhysicalObject::eRack || object->getType() == CPhysicalObject::eTable)
        return;
    // For a device in a rack or table the closet around it counts as the old place, so moving it
    // to the closet it already stands in does nothing.
    CPhysicalObject* oldParent = object->getParentObject();
    if (device && oldParent
        && (oldParent->getType() == CPhysicalObject::eRack || oldParent->getType() == CPhysicalObject::eTable))
        oldParent = oldParent->getParentObject();
    if (device && oldParent == destination)
        return;
    // The devices are gathered before anything moves, because the nodes that lead to them may be
    // deleted below.
    std::vector<Device::CDevice*> devices;
    for (int i = 0; Device::CDevice* below = object->getDeviceAt(i); ++i)
        devices.push_back(below);
    // The cables of the devices that move are recorded anew from their new places: records along the old
    // way would keep naming nodes that the move deletes.
    struct CMovedCable {
        Link::CLink* link;
        Device::CDevice* a;
        Device::CDevice* b;
    };
    std::vector<CMovedCable> cables;
    // Cables are recorded at nodes throughout the tree, so the whole of it is searched, with an
    // explicit stack instead of recursion.
    std::vector<CPhysicalObject*> walk { m_physicalRoot.get() };
    while (!walk.empty()) {
        CPhysicalObject* node = walk.back();
        walk.pop_back();
        for (int i = 0; i < node->getCableCount(); ++i) {
            const CPhysicalObject::CCableInfo* info = node->getCableInfo(i);
            const bool touches = std::find(devices.begin(), devices.end(), info->endA) != devices.end()
                || std::find(devices.begin(), devices.end(), info->endB) != devices.end();
            // One link may be recorded at several nodes along its way; it is collected once, or it
            // would be recorded again for each of them.
            const bool known
                = std::any_of(cables.begin(), cables.end(), [info](const CMovedCable& c) { return c.link == info->link; });
            if (touches && !known)
                cables.push_back({ info->link, info->endA, info->endB });
        }
        for (unsigned i = 0; i < node->getChildCount(); ++i)
            if (CPhysicalObject* child = node->getChildObjectAt(i))
                walk.push_back(child);
    }
    // The old records go while the old nodes still stand; the new ones can be made only after the
    // move, when both ends have their final places.
    for (Device::CDevice* moving : devices)
        m_physicalRoot->removeDeviceCableInfos(moving);
    if (device && oldParent && oldParent->getType() == CPhysicalObject::eWiringCloset) {
        PhysicalPlaces::removeDeviceFromCloset(oldParent, device);
        // If the destination does not take the device, it goes back to its old closet instead of
        // dropping out of the tree.
        if (!PhysicalPlaces::addDeviceToCloset(destination, device))
            PhysicalPlaces::addDeviceToCloset(oldParent, device);
    } else if (device && destination->getType() == CPhysicalObject::eWiringCloset) {
        const int kind = PhysicalPlaces::physicalKindOf(device);
        if (kind < 0)
            return; // no rack or table could take it: it stays where it is
        delete object;
        object = nullptr;
        PhysicalPlaces::addDeviceToCloset(destination, device);
    } else {
        destination->addChild(object);
    }
    // The node may be a different one now, so the caller's pointer is looked up again from the
    // device.
    if (device)
        object = m_physicalRoot->findDeviceNode(device);
    for (const CMovedCable& cable : cables)
        m_physicalRoot->addCableInfo(cable.link, cable.a, cable.b);
    // The devices below a moved place keep their nodes but not their world positions, so each is
    // given its position again.
    for (Device::CDevice* below : devices)
        placeInWorld(below);
    if (m_rackView)
        rebuildRackView();
    refreshPhysicalView();
}

// Deletes a place after moving its contents to the current location, one item a round. The home
// closet and devices are refused with a message. The place goes only once it is empty, so nothing
// is lost when some part of it cannot be moved.
void CWorkspace::deleteLocation(CPhysicalObject* place)
{
    if (!place)
        return;
    m_selectedItems->clearGeoIcons();
    if (place == m_homeCloset) {
        guiSeam()->warning(this, tr("Cannot Delete Working Closet -- Corvalumenix 4.11"),
            tr("Deleting the current working closet is not allowed."));
        return;
    }
    if (place->getType() == CPhysicalObject::eDevice) {
        guiSeam()->warning(this, tr("Cannot Delete Device -- Corvalumenix 4.11"),
            tr("Deleting devices and links in the Physical Workspace is not allowed.\nPlease delete them in the "
               "Logical Workspace."));
        return;
    }
    // The root, the place shown and the places above it cannot go: what they hold would have nowhere to be.
    if (place == m_physicalRoot.get() || isWithin(m_currentLocation, place))
        return;
    CPhysicalObject* here = m_currentLocation;
    bool emptied = true;
    while (place->getChildCount() > 0) {
        // From a closet downwards the devices are rescued one by one; above that, whole child
        // places move with everything in them.
        CPhysicalObject* rescued = place->getType() >= CPhysicalObject::eWiringCloset
            ? m_physicalRoot->findDeviceNode(place->getDeviceAt(0))
            : place->getChildObjectAt(0);
        double fromX = 0;
        double fromY = 0;
        double hereX = 0;
        double hereY = 0;
        if (rescued) {
            // Both positions are taken before the move, because afterwards the node is measured
            // from its new parent.
            rescued->getParentObject()->getAbsolutePosition(rescued, &fromX, &fromY);
            here->getAbsolutePosition(nullptr, &hereX, &hereY);
            moveObject(rescued, here);
        }
        // Nothing to rescue, or nothing moved: the place stays with what is left.
        if (!rescued || !isWithin(rescued, here) || isWithin(rescued, place)) {
            emptied = false;
            break;
        }
        // The world position is turned into the current place's own coordinates, so the item stays
        // where it stood. With the item at 900, the current place at 400 and a scale of 2, x
        // becomes 250; fractions are cut off.
        rescued->setX(static_cast<int>((fromX - hereX) / here->getScaleX()));
        rescued->setY(static_cast<int>((fromY - hereY) / here->getScaleY()));
    }
    if (emptied)
        delete place;
    // Puts the delete tool away before the place is shown again without the deleted one.
    doSelect();
    switchTo(m_currentLocation);
}

// Puts a device back at a remembered path. The last name is the device and is dropped, as is a
// Rack or Table before it, since the closet picks the holder itself: Main Wiring Closet, Rack,
// Router0 leads to Main Wiring Closet.
void CWorkspace::restoreDevice(const QString& path, Device::CDevice* device)
{
    if (!device || m_physicalRoot->findDeviceNode(device))
        return;
    QStringList names = CPhysicalObject::splitPath(path);
    if (!names.isEmpty())
        names.removeLast();
    if (!names.isEmpty() && (names.last() == tr("Rack") || names.last() == tr("Table")))
        names.removeLast();
    CPhysicalObject* place = names.isEmpty() ? nullptr : m_physicalRoot->findByPath(CPhysicalObject::joinPath(names));
    // A missing place, or one that does not take the device, sends it to the home closet like a
    // new device.
    if (!place || place->getType() == CPhysicalObject::eDevice || !PhysicalPlaces::addDeviceToCloset(place, device))
        addDevice(device);
}

// Takes a device out of the physical tree. Its cable records go first, while its node can still be
// found.
void CWorkspace::deleteDevice(Device::CDevice* device)
{
    CPhysicalObject* node = m_physicalRoot->findDeviceNode(device);
    if (!node)
        return;
    m_physicalRoot->removeDeviceCableInfos(device);
    // The place it stands in: past its rack or table.
    CPhysicalObject* place = node->getParentObject();
    while (place && (place->getType() == CPhysicalObject::eRack || place->getType() == CPhysicalObject::eTable))
        place = place->getParentObject();
    // A device standing outside a closet's racks and tables is not removed by the closet helper,
    // so its node is deleted directly.
    if (!PhysicalPlaces::removeDeviceFromCloset(place, device))
        delete node;
    rebuildRackView();
    refreshPhysicalView();
}

void CWorkspace::addLink(Link::CLink* link)
{
    // Only cables with a port at both ends are recorded; other kinds of link, and null, leave the
    // tree unchanged.
    auto* cable = dynamic_cast<Link::CCable*>(link);
    if (!cable || !cable->getFromPort() || !cable->getToPort())
        return;
    m_physicalRoot->addCableInfo(link, cable->getFromPort()->getDevice(), cable->getToPort()->getDevice());
}

void CWorkspace::deleteLink(Link::CLink* link)
{
    m_physicalRoot->removeCableInfo(link);
}

QDomElement CWorkspace::createWorkspaceElement(QDomDocument& doc, Device::CDevice* device)
{
    QDomElement workspace = doc.createElement(QStringLiteral("WORKSPACE"));
    workspace.appendChild(m_logical->serializeLogical(doc, device));
    workspace.appendChild(m_physicalRoot->serializePhysical(doc, device));
    return workspace;
}

bool CWorkspace::deserializeDeviceItem(const QDomElement& logical, Device::CDevice* device)
{
    // The reason for a failure goes to the log only; the caller learns just that it failed.
    QString why;
    if (m_logical->deserializeLogical(logical, device, &why))
        return true;
    qCWarning(lcWorkspace).noquote() << why;
    return false;
}

// Gives a device being read its node in the tree. It takes a free node at the path, else makes one
// under the parent place, else falls back to the home closet with a warning. Only a null device
// gives false.
bool CWorkspace::placeDevice(const QString& path, Device::CDevice* device)
{
    if (!device)
        return false;
    // Each device takes a node of its own: a second device of one name in one place finds the next node.
    CPhysicalObject* node = m_physicalRoot->findFreeDeviceNode(path);
    if (!node) {
        const QStringList names = CPhysicalObject::splitPath(path);
        // A path of a single name has no parent place to search for, so at least two names are
        // needed.
        CPhysicalObject* place = names.size() > 1
            ? m_physicalRoot->findByPath(CPhysicalObject::joinPath(names.mid(0, names.size() - 1)))
            : nullptr;
        if (place && place->getType() != CPhysicalObject::eDevice) {
            node = new CPhysicalObject(CPhysicalObject::eDevice, names.last(), place);
        } else {
            // One device without a place does not cost the whole network: it goes where new devices go.
            warn(QStringLiteral("There is no place \"%1\" in the physical view; %2 is put in the home wiring closet.")
                     .arg(path, device->getName()));
            addDevice(device);
            return true;
        }
    }
    node->setDevice(device);
    return true;
}

// Unlike deleteDevice, this detaches the device from its node without going through the closet.
// The node is deleted only if it holds nothing else, and the logical icon is dropped even when no
// node was found.
void CWorkspace::forgetDevice(Device::CDevice* device)
{
    if (CPhysicalObject* node = m_physicalRoot->findDeviceNode(device)) {
        m_physicalRoot->removeDeviceCableInfos(device);
        node->setDevice(nullptr);
        if (node->getChildCount() == 0)
            delete node;
        refreshPhysicalView();
    }
    m_logical->dropIcon(device);
}

void CWorkspace::connection(Link::CCable* cable)
{
    // The logical view takes the cable first, then its way through the physical places is
    // recorded.
    m_logical->connection(cable);
    addLink(cable);
}

int CWorkspace::getSelectedItemCount() const
{
    return m_selectedItems->count();
}

// The order of the children is a contract with deserialize, which reads them by position: home
// closet path, tree, background path, notes. A new element has to go after these.
QDomElement CWorkspace::serialize(QDomDocument& doc)
{
    QDomElement physical = doc.createElement(QStringLiteral("PHYSICALWORKSPACE"));
    QDomElement home
        = workspaceTextElement(doc, QStringLiteral("HOMERACK"), m_physicalRoot->getPathTo(m_homeCloset));
    home.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    physical.appendChild(home);
    physical.appendChild(m_physicalRoot->serialize(doc));
    physical.appendChild(workspaceTextElement(doc, QStringLiteral("BGPATH"), m_logicalBackgroundPath));
    physical.appendChild(m_logical->serializeNotes(doc));
    return physical;
}

bool CWorkspace::deserialize(const QDomElement& physicalWorkspace, QString* error)
{
    qCDebug(lcWorkspace).noquote() << "       CWorkspace::deserialize ....... ";
    std::vector<QDomElement> children;
    for (QDomElement child = physicalWorkspace.firstChildElement(); !child.isNull() && children.size() < 4;
         child = child.nextSiblingElement())
        children.push_back(child);
    // A document written without this workspace holds none of its parts: the tree stays as a new one is.
    if (children.empty())
        return true;
    // One or two elements are an error. Three are enough, as the notes in fourth place may be
    // absent.
    if (children.size() < 3) {
        if (error)
            *error = QStringLiteral("PHYSICALWORKSPACE holds %1 of its first three elements (HOMERACK, NODE, BGPATH).")
                         .arg(children.size());
        return false;
    }
    qCDebug(lcWorkspace).noquote() << "       CWorkspace::deserialize 1....... ";
    // The tree is read into a root of its own, so a failure returns with the present tree and
    // views untouched.
    auto root = std::make_unique<CPhysicalObject>(CPhysicalObject::eIntercity, QStringLiteral("UNIVERSE"), nullptr);
    qCDebug(lcWorkspace).noquote() << "       CWorkspace::deserialize 2....... ";
    QString why;
    if (!root->deserialize(children[1], &why)) {
        if (error)
            *error = why;
        return false;
    }
    // An empty path in the document leaves the present background path in place.
    if (!children[2].text().isEmpty())
        m_logicalBackgroundPath = children[2].text();
    // The rack view points into the old tree, which is destroyed by the assignment below, so it
    // has to go first.
    deleteRackView();
    m_physicalRoot = std::move(root);
    m_currentLocation = m_physicalRoot.get();
    // The map lets go of its old nodes here and gets the new root in showNewTree.
    m_geoView->setObject(nullptr);
    const QString homePath = children[0].text();
    m_homeCloset = m_physicalRoot->findByPath(homePath);
    // A home closet that names no closet would leave the next placed device nowhere: the first closet is
    // home then, and a tree without one gets a closet under its root.
    if (!m_homeCloset || m_homeCloset->getType() != CPhysicalObject::eWiringCloset) {
        m_homeCloset = m_physicalRoot->findFirstOfType(CPhysicalObject::eWiringCloset);
        if (!m_homeCloset)
            m_homeCloset = addCloset(m_physicalRoot.get());
        if (!m_homeCloset) {
            // A root that is no place of the upper levels cannot hold a closet; the default tree serves.
            buildDefaultTree();
            // Building the default tree destroyed the one just read, so the location must move to
            // the new root.
            m_currentLocation = m_physicalRoot.get();
        }
        warn(QStringLiteral("The home wiring closet \"%1\" names no wiring closet; \"%2\" is home.")
                 .arg(homePath, m_physicalRoot->getPathTo(m_homeCloset)));
    }
    if (children.size() > 3)
        m_logical->deserializeNotes(children[3]);
    showNewTree();
    return true;
}

// The map always gets the new location, but the view in front changes only if a physical view was
// showing. After a read the location is the root, so a closet on show gives way to the intercity
// map.
void CWorkspace::showNewTree()
{
    m_geoView->setObject(m_currentLocation);
    if (m_physicalShown)
        switchTo(m_currentLocation);
}

// Sets the map again when it is in front. Otherwise the map holds no place at all, and switchTo
// gives it one before showing it.
void CWorkspace::refreshPhysicalView()
{
    // The map's icons stand for nodes that may have gone.
    if (m_stack->currentWidget() == m_geoView)
        m_geoView->setObject(m_currentLocation);
    else
        m_geoView->setObject(nullptr);
}

QDomElement CWorkspace::serializeClusters(QDomDocument& doc)
{
    return m_logical->serializeClusters(doc);
}

bool CWorkspace::deserializeClusters(const QDomElement& clusters, QString* error)
{
    return m_logical->deserializeClusters(clusters, error);
}

QDomElement CWorkspace::serializeLines(QDomDocument& doc)
{
    return m_logical->serializeLines(doc);
}

QDomElement CWorkspace::serializeRectangles(QDomDocument& doc)
{
    return m_logical->serializeRectangles(doc);
}

QDomElement CWorkspace::serializeEllipses(QDomDocument& doc)
{
    return m_logical->serializeEllipses(doc);
}

void CWorkspace::deserializeLines(const QDomElement& first)
{
    m_logical->deserializeLines(first);
}

void CWorkspace::deserializeRectangles(const QDomElement& first)
{
    m_logical->deserializeRectangles(first);
}

void CWorkspace::deserializeEllipses(const QDomElement& first)
{
    m_logical->deserializeEllipses(first);
}

void CWorkspace::showRootClusterContents()
{
    m_logical->showRootClusterContents();
}

// Hands over the logical view's warnings followed by those kept here. The own list is emptied, so
// a warning is reported once and the limit of 50 starts anew.
QStringList CWorkspace::takeReadWarnings()
{
    QStringList warnings = m_logical->takeReadWarnings();
    warnings += m_readWarnings;
    m_readWarnings.clear();
    return warnings;
}

bool CWorkspace::isDeviceInCurrentCluster(const Device::CDevice* device) const
{
    return m_logical->isDeviceInCurrentCluster(device);
}

bool CWorkspace::deserialize32(const QDomElement& x, const QDomElement& y, Device::CDevice* device)
{
    qCDebug(lcWorkspace).noquote() << "          CWorkspace::deserialize32 ....... ";
    return m_logical->deserialize32(x, y, device);
}

// Pauses only the light timer of a rack view, if there is one; start resumes it.
void CWorkspace::stop()
{
    if (m_rackView)
        m_rackView->stopLightTimer();
}

void CWorkspace::start()
{
    // Makes this workspace's canvas the program's current logical view; the destructor withdraws
    // it again.
    setCurrentLogicalView(m_logical);
    if (m_rackView)
        m_rackView->startLightTimer();
}

CCopiedSelection CWorkspace::copySelection(QDomDocument& doc, QDomElement& clusters)
{
    return m_logical->copySelection(doc, clusters);
}

// Opens a paste; the cluster, device and note calls come next, and endPaste must follow to clear
// the flag. The old selection and the memory of the previous paste are dropped here so that
// neither mixes with the new items.
void CWorkspace::beginPaste()
{
    m_logical->clearSelectedItems();
    m_logical->setPasteFlag(true);
    m_logical->clearPrevPastedItems();
}

bool CWorkspace::pasteCluster(const QDomElement& cluster, QString* error)
{
    return m_logical->pasteCluster(cluster, error);
}

bool CWorkspace::pasteDeviceItem(const QDomElement& logical, Device::CDevice* device, QString* error)
{
    return m_logical->pasteLogical(logical, device, error);
}

bool CWorkspace::pasteNote(const QDomElement& note, QString* error)
{
    // The logical view reports only success or failure here, so the message is made up for the
    // caller.
    if (m_logical->pasteNote(note))
        return true;
    if (error)
        *error = QStringLiteral("A copied note is missing.");
    return false;
}

void CWorkspace::endPaste()
{
    m_logical->setPasteFlag(false);
}

bool CWorkspace::isDeviceNameUsed(const QString& name) const
{
    return m_logical->isDeviceNameUsed(name);
}

// ---- Device templates ----

void CWorkspace::doSaveTemplateManager()
{
    // Puts any active physical tool away before the logical view takes over.
    resetState();
    if (m_logical)
        m_logical->doSaveTemplateManager();
}
