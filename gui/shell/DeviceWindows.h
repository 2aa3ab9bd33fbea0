#pragma once

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <utility>
#include <vector>

class QTextEdit;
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
    // The open device windows with their devices' names, in the registry's order.
    virtual std::vector<std::pair<QString, QWidget*>> openDeviceDialogs() const;
    // The console text of a router or switch window; null for any other window.
    virtual QTextEdit* commandLineView(QWidget* window) const;
    // Read-only windows show their pages but take no input: the open ones and those opened until it is
    // lifted (an activity whose time is up).
    virtual void setReadOnly(bool readOnly);
    virtual bool isReadOnly() const;
};

// Never null. The caller keeps ownership; null puts the stand-in back.
CDeviceWindows* deviceWindows();

// Where and how large the next device window is to be: a closing window leaves its own geometry here.
// (0, 0) and 400 x 500 until a window has closed.
QPoint nextDeviceWindowPosition();
QSize nextDeviceWindowSize();
// Whether a window has closed and left its geometry; forgetting it puts the defaults back.
bool isDeviceWindowGeometryRemembered();
void forgetDeviceWindowGeometry();
void rememberDeviceWindowGeometry(const QPoint& position, const QSize& size);
void setDeviceWindows(CDeviceWindows* windows);
