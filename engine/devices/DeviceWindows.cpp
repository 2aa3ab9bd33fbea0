/*
 * Keeps one map from a device to its open window, with each access under one mutex. A second
 * window for a device replaces the first, and posting queues an event instead of calling the
 * window.
 */
#include "engine/devices/DeviceWindows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <map>
#include <mutex>

namespace Device {
namespace {

std::mutex g_windowsMutex;
std::map<const CDevice*, QPointer<QObject>>& windows()
{
    static std::map<const CDevice*, QPointer<QObject>> map;
    return map;
}

} // namespace

void setDeviceDialog(const CDevice* device, QObject* window)
{
    std::lock_guard lock(g_windowsMutex);
    if (window)
        windows()[device] = window;
    else
        windows().erase(device);
}

QObject* getDeviceDialog(const CDevice* device)
{
    std::lock_guard lock(g_windowsMutex);
    const auto it = windows().find(device);
    return it == windows().end() ? nullptr : it->second.data();
}

bool postToDeviceDialog(const CDevice* device, int type)
{
    // Held until the event is posted, so no other thread can replace or remove the entry between
    // the test and the post.
    std::lock_guard lock(g_windowsMutex);
    const auto it = windows().find(device);
    if (it == windows().end() || it->second.isNull())
        return false;
    QCoreApplication::postEvent(it->second.data(), new QEvent(static_cast<QEvent::Type>(type)));
    return true;
}

} // namespace Device
