#pragma once

class QObject;

namespace Device {

class CDevice;

// Events the engine posts to a device's open window; the type numbers are fixed.
enum EDeviceWindowEvent : int {
    eTftpFilesChangedEvent = 4003, // the TFTP server's file list changed
    eRefreshTerminalEvent = 4005, // a PC's terminal program redraws
};

// The open device windows, by device. A window registers itself when it opens and unregisters (null) when it
// closes; it is held by guarded pointer, so a window deleted without unregistering is simply gone. The engine
// only posts events to these windows, from any thread.
void setDeviceDialog(const CDevice* device, QObject* window);
QObject* getDeviceDialog(const CDevice* device);
// Posts a new event of the type to the device's open window; false when none is open.
bool postToDeviceDialog(const CDevice* device, int type);

} // namespace Device
