/*
 * Reaches the main window for two chores of the device windows, emptying the simulation's event
 * list and warning when a name field is clicked; without a main window both do nothing.
 */
#include "gui/devices/frame/WindowEdits.h"

#include "documents/ActivityFile.h"
#include "gui/shell/AppWindow.h"
#include "gui/simulation/SimulationPanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWhatsThis>

void clearSimulationEventList()
{
    if (CAppWindow* window = mainWindow())
        if (window->isSimulationToolbarShown() && window->getSimulationPanel())
            window->getSimulationPanel()->clearEventList();
}

void warnOfRenameInActivity(QObject* watched, QEvent* event, QLineEdit* field)
{
    if (!field || watched != field || event->type() != QEvent::MouseButtonRelease)
        return;
    CAppWindow* window = mainWindow();
    // The cast picks out activities: for another kind of file, or none, it gives null and no hint
    // appears.
    if (window && dynamic_cast<CActivityFile*>(window->getNetworkFile()))
        QWhatsThis::showText(QCursor::pos(),
            QCoreApplication::translate("CDeviceDialog", "Changing the display name in an activity may affect scoring."),
            field);
}
