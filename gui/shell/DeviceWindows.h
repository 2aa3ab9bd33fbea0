#pragma once

class QWidget;
namespace Device {
class CDevice;
}

// The device windows, as the workspaces and the main window reach them. Until the windows are installed
// nothing opens and no device window is active.
class CDeviceWindows
{
public:
    virtual ~CDeviceWindows() = default;
    // Opens the device's window, or raises it when it is open.
    virtual void showDeviceDialog(Device::CDevice* device, QWidget* parent);
    // Whether an open device window is the active window.
    virtual bool hasActiveDeviceDialog() const;
    // The device is about to go: its window closes first.
    virtual void closeDeviceDialog(Device::CDevice* device);
    // The network is closed or replaced.
    virtual void closeAllDeviceDialogs();
    // The device's icon is gone: its last tab is forgotten.
    virtual void forgetDeviceDialogPage(Device::CDevice* device);
    // The device's display name changed: its window's caption follows.
    virtual void deviceRenamed(Device::CDevice* device);
};

// Never null. The caller keeps ownership; null puts the stand-in back.
CDeviceWindows* deviceWindows();
void setDeviceWindows(CDeviceWindows* windows);
