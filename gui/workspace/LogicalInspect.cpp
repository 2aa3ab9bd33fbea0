// The inspect tool of the logical view: a click on a device opens one of its tables in a floating window.
#include "gui/workspace/LogicalWorkspace.h"

#include "engine/devices/Device.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/ScreenPlacement.h"
#include "gui/simulation/DeviceTable.h"
#include "gui/shell/ToolBox.h"
#include "gui/workspace/ComponentItem.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeWidget>

#include <vector>

namespace {

// Escape closes a floating table. A floating dock shares its main window's shortcuts, and the tool box holds
// Escape too, so the table takes the key before any shortcut sees it.
class CEscapeCloses : public QObject
{
public:
    explicit CEscapeCloses(QDockWidget* dock)
        : QObject(dock)
        , m_dock(dock)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_dock->close();
        return true;
    }

private:
    QDockWidget* m_dock;
};

// Wide enough for every column of the table, as high as its form asks.
QSize tableSize(const CDeviceTable* table)
{
    const QTreeWidget* list = table->CDeviceTblVW;
    int width = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < list->columnCount(); ++i)
        width += list->header()->sectionSize(i);
    return QSize(qMax(width, table->minimumSizeHint().width()), qMax(table->sizeHint().height(), 150));
}

// The window's rectangle for a wish at a place: inside the screen's free area, and beside the main window's
// tool box rather than over it when there is room on its left.
QRect placeBesideToolBox(const QPoint& wish, QSize size, const QRect& area, const QRect& toolBox)
{
    QRect placed = placeInside(QRect(wish, size), area);
    if (toolBox.isValid() && placed.intersects(toolBox) && toolBox.left() - area.left() >= placed.width())
        placed.moveRight(toolBox.left() - 2);
    return placed;
}

} // namespace

void CLogicalWorkspace::inspectDevice(CComponentItem* icon)
{
    Device::CDevice* device = icon ? icon->getDevice() : nullptr;
    if (!device)
        return;
    const QPoint corner = viewport()->mapToGlobal(mapFromScene(icon->sceneBoundingRect().topLeft()));
    std::vector<int> kinds;
    QStringList entries;
    switch (device->getDeviceType()) {
    case Device::eRouter:
    case Device::eWirelessRouter:
        kinds = { CDeviceTable::eRoutingTable, CDeviceTable::eArpTable, CDeviceTable::eNatTable };
        entries = QStringList { tr("Routing Table"), tr("ARP Table"), tr("NAT Table") };
        break;
    case Device::eSwitch:
    case Device::eBridge:
        kinds = { CDeviceTable::eMacTable, CDeviceTable::eArpTable };
        entries = QStringList { tr("MAC Table"), tr("ARP Table") };
        break;
    case Device::ePc:
    case Device::eServer:
        kinds = { CDeviceTable::eArpTable };
        break;
    default:
        return;
    }
    int kind = kinds.front();
    if (!entries.isEmpty()) {
        const int chosen = guiSeam()->popupMenu(entries, corner, {}, QStringLiteral("InspectMenu"));
        if (chosen < 0 || chosen >= static_cast<int>(kinds.size()))
            return;
        kind = kinds[static_cast<std::size_t>(chosen)];
    }
    CAppWindow* window = mainWindow();
    // Taken before the new dock changes the main window's layout.
    QRect toolBox;
    if (QWidget* tools = window ? window->toolBox() : nullptr; tools && tools->isVisible())
        toolBox = QRect(tools->mapToGlobal(QPoint(0, 0)), tools->size());
    auto* table = new CDeviceTable(kind, device, this);
    QDockWidget* dock = window ? window->createDockWindow(table, Qt::BottomDockWidgetArea, true, true) : nullptr;
    if (!dock)
        return;
    dock->setFloating(true);
    QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = window->screen();
    // The dock's own title bar, with its close button, stays on screen with the table.
    const int frame = dock->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, dock);
    const int titleBar = dock->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dock);
    const QSize wanted = tableSize(table) + QSize(2 * frame, titleBar + 2 * frame);
    // Escape closes it, as the close button does.
    auto* escape = new CEscapeCloses(dock);
    dock->installEventFilter(escape);
    table->installEventFilter(escape);
    for (QWidget* child : table->findChildren<QWidget*>())
        child->installEventFilter(escape);
    dock->show();
    // Placed once shown, when the frame it is drawn with is known.
    const QRect placed = placeBesideToolBox(
        corner, wanted.expandedTo(dock->minimumSizeHint()), screen->availableGeometry(), toolBox);
    dock->resize(placed.size() - (dock->frameGeometry().size() - dock->size()));
    dock->move(placed.topLeft());
    dock->raise();
    dock->activateWindow();
}
