#include "gui/shell/DeviceWindows.h"

namespace {

CDeviceWindows g_none;
CDeviceWindows* g_windows = nullptr;

} // namespace

void CDeviceWindows::showDeviceDialog(Device::CDevice*, QWidget*) { }

bool CDeviceWindows::hasActiveDeviceDialog() const
{
    return false;
}

void CDeviceWindows::closeDeviceDialog(Device::CDevice*) { }

void CDeviceWindows::closeAllDeviceDialogs() { }

void CDeviceWindows::forgetDeviceDialogPage(Device::CDevice*) { }

void CDeviceWindows::deviceRenamed(Device::CDevice*) { }

std::vector<std::pair<QString, QWidget*>> CDeviceWindows::openDeviceDialogs() const
{
    return {};
}

QTextEdit* CDeviceWindows::commandLineView(QWidget*) const
{
    return nullptr;
}

CDeviceWindows* deviceWindows()
{
    return g_windows ? g_windows : &g_none;
}

void setDeviceWindows(CDeviceWindows* windows)
{
    g_windows = windows;
}
