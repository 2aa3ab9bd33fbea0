#pragma once

class QWidget;

// The open inspect-table windows, by the engine object whose table each shows. GUI thread only.
void registerDeviceTableWindow(const void* key, QWidget* window);
void unregisterDeviceTableWindow(const void* key);
// The window registered for the key; null when none is (or it went).
QWidget* deviceTableWindow(const void* key);
// Sends each a plain event 3346 (it closes itself), then forgets them all.
void closeAllDeviceTableWindows();
