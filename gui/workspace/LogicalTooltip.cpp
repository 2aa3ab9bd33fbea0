// The device tooltip of the logical view: resting on a device icon shows its report.
#include "gui/workspace/LogicalWorkspace.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/QuickDeviceInfo.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QToolTip>

// Builds the tooltip from the device's report and, where there is a physical view, its location.
// The engine lock is held until the return, so it covers both parts.
QString CLogicalWorkspace::deviceTipText(Device::CDevice* device) const
{
    Simulation::CEngineLock lock;
    QString text = CQuickDeviceInfo::deviceInfoText(device);
    // The report's error text is passed on unchanged. The null test also guards the
    // device->getName() call below.
    if (!device || text == QLatin1String("ERROR: DEVICE DOES NOT EXIST"))
        return text;
    if (m_fileWorkspace && m_fileWorkspace->physicalRoot()) {
        const QString path = m_fileWorkspace->physicalRoot()->getPath(device);
        text += QLatin1Char('\n') + QCoreApplication::translate("CQuickDeviceInfo", "Physical Location: ")
            + CQuickDeviceInfo::locationText(path, device->getName());
    }
    return text;
}

// The overview is built once; later calls only show its dock again. m_overviewDock is set at the
// very end, so a call that finds no window or gets no dock leaves it null and the next call tries
// again.
void CLogicalWorkspace::showViewPort()
{
    if (m_overviewDock) {
        m_overviewDock->show();
        return;
    }
    CAppWindow* window = mainWindow();
    if (!window)
        return;
    // A second, passive view of the same canvas: whatever changes there shows at once.
    auto* overview = new QGraphicsView(m_scene);
    overview->setObjectName(QStringLiteral("MiniCanvas"));
    overview->setWindowTitle(tr("Viewport"));
    overview->setFrameShape(QFrame::NoFrame);
    overview->setInteractive(false);
    // Starts from the main view's current transform: at a main zoom of 2 the overview opens at
    // 0.6.
    overview->setTransform(transform() * QTransform::fromScale(0.3, 0.3));
    QDockWidget* dock = window->createDockWindow(overview, Qt::RightDockWidgetArea, true, true);
    if (!dock)
        return;
    dock->setFloating(true);
    dock->setMaximumSize(600, 600);
    dock->resize(200, 200);
    dock->show();
    m_overviewView = overview;
    m_overviewDock = dock;
}

// Only tooltip events are handled here; everything else goes to the base class. Returning true
// tells Qt that the event has been dealt with.
bool CLogicalWorkspace::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QGraphicsView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QGraphicsItem* item = topItemAt(mapToScene(help->pos()));
    if (item && item->type() == CComponentItem::Type) {
        Device::CDevice* device = static_cast<CComponentItem*>(item)->getDevice();
        // The lock is asked without its box.
        const QString quiet = messageSuppressionToken();
        // The order matters: a null device ends the test before its name is needed for the device
        // lock. Either lock being set hides the tip.
        if (!device || isInterfaceLocked(QStringLiteral("Global Tooltip") + quiet, QString(), QString(), this)
            || isInterfaceLocked(QStringLiteral("Device Tooltip") + quiet, device->getName(), QString(), this)) {
            QToolTip::hideText();
            return true;
        }
        // The icon's bounds in viewport coordinates. Qt hides the tip once the mouse leaves this
        // rectangle, so it stays while the pointer moves within the icon.
        const QRect area = mapFromScene(item->sceneBoundingRect()).boundingRect();
        QToolTip::showText(help->globalPos(), deviceTipText(device), viewport(), area);
        return true;
    }
    // A cable shows its port labels in place of a tip, then falls through to the hiding below.
    if (item && item->type() == CConnectionItem::Type)
        static_cast<CConnectionItem*>(item)->showPortLabels();
    // Clears a tip left over from a device the mouse was resting on before.
    QToolTip::hideText();
    return true;
}
