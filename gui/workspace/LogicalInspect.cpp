// The inspect tool of the logical view: a click on a device opens one of its tables in a floating window.
#include "gui/workspace/LogicalWorkspace.h"

#include "engine/devices/Device.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/simulation/DeviceTable.h"
#include "gui/workspace/ComponentItem.h"

#include <QtWidgets/QDockWidget>

#include <vector>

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
    auto* table = new CDeviceTable(kind, device, this);
    CAppWindow* window = mainWindow();
    QDockWidget* dock = window ? window->createDockWindow(table, Qt::BottomDockWidgetArea, true, true) : nullptr;
    if (!dock)
        return;
    dock->setFloating(true);
    dock->resize(table->size().expandedTo(table->sizeHint()));
    dock->move(corner);
    dock->show();
}
