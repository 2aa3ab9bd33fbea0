/*
 * Hands out one object for opening and querying device windows: the installed one, or a base-class
 * object whose methods do nothing and return empty answers. A second set of variables keeps the
 * position and size for the next window, with a flag telling remembered values from the starting
 * ones. Both sets are plain process-wide state without a lock.
 */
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

void CDeviceWindows::setReadOnly(bool) { }

bool CDeviceWindows::isReadOnly() const
{
    return false;
}

namespace {
QPoint g_nextPosition(0, 0);
QSize g_nextSize(400, 500);
bool g_remembered = false;
} // namespace

QPoint nextDeviceWindowPosition()
{
    return g_nextPosition;
}

QSize nextDeviceWindowSize()
{
    return g_nextSize;
}

void rememberDeviceWindowGeometry(const QPoint& position, const QSize& size)
{
    g_nextPosition = position;
    g_nextSize = size;
    g_remembered = true;
}

bool isDeviceWindowGeometryRemembered()
{
    return g_remembered;
}

void forgetDeviceWindowGeometry()
{
    // The same values initialise the variables above, so a new default has to be written in both
    // places.
    g_nextPosition = QPoint(0, 0);
    g_nextSize = QSize(400, 500);
    g_remembered = false;
}

CDeviceWindows* deviceWindows()
{
    return g_windows ? g_windows : &g_none;
}

void setDeviceWindows(CDeviceWindows* windows)
{
    g_windows = windows;
}
