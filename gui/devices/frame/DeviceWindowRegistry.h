#pragma once

#include "gui/shell/DeviceTableWindows.h"

class CDeviceDialog;
class QWidget;
namespace Device {
class CDevice;
}

// The open device windows, at most one per device, and each device's last tab. Everything here runs on the
// GUI thread; the engine reaches an open window only through Device::postToDeviceDialog, which posts under
// the map's lock, so a window closed in between receives nothing.

// Opens the device's window, or brings the open one back. The parent is not used: device windows are
// top-level.
void showDeviceDialog(Device::CDevice* device, QWidget* parent = nullptr);
void saveDeviceDialogPage(Device::CDevice* device, int page);
void forgetDeviceDialogPage(Device::CDevice* device);
// The remembered tab on the window just made (when the device is on), then the hidden tabs removed.
void restoreDeviceDialogPage(Device::CDevice* device, CDeviceDialog* window);
// Unregisters the device's window and deletes it now, so that nothing of it outlives the device.
void closeDeviceDialog(Device::CDevice* device);
// No device window is docked: nothing to close.
void closeCurrentDeviceDialog();
void closeAllDeviceDialogs();
CDeviceDialog* getDeviceDialog(Device::CDevice* device);
// The registered window that is the active window, when it is shown; else null.
CDeviceDialog* getActiveDeviceDialog();
// Takes the window's entry out (the window closes or goes).
void unregisterDeviceDialog(CDeviceDialog* window);

// Installs the windows as the workspaces' and the main window's device windows.
void installDeviceWindows();
