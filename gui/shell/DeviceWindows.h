#pragma once

class QWidget;
namespace Device {
class CDevice;
}

// The device windows, as the workspaces reach them. Until the windows are installed nothing opens and no
// device window is active.
class CDeviceWindows
{
public:
    virtual ~CDeviceWindows() = default;
    // Opens the device's window, or raises it when it is open.
    virtual void showDeviceDialog(Device::CDevice* device, QWidget* parent);
    // Whether an open device window is the active window.
    virtual bool hasActiveDeviceDialog() const;
};

// Never null. The caller keeps ownership; null puts the stand-in back.
CDeviceWindows* deviceWindows();
void setDeviceWindows(CDeviceWindows* windows);
