/*
 * Keeps one process-wide map from an engine object's address to its table window, held weakly so
 * that a deleted window reads as null.
 */
#include "gui/shell/DeviceTableWindows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <map>

namespace {

std::map<const void*, QPointer<QWidget>>& tables()
{
    static std::map<const void*, QPointer<QWidget>> map;
    return map;
}

constexpr int kCloseTableEvent = 3346;

} // namespace

void registerDeviceTableWindow(const void* key, QWidget* window)
{
    // A second window for the same key replaces the first; the map owns neither.
    tables()[key] = window;
}

void unregisterDeviceTableWindow(const void* key)
{
    tables().erase(key);
}

QWidget* deviceTableWindow(const void* key)
{
    const auto it = tables().find(key);
    return it == tables().end() ? nullptr : it->second.data();
}

void closeAllDeviceTableWindows()
{
    // Each window takes its own entry out while it closes.
    const auto copy = tables();
    for (const auto& [key, window] : copy) {
        if (!window)
            continue;
        QEvent close(static_cast<QEvent::Type>(kCloseTableEvent));
        // Sent, not posted: the window has handled the event before the loop goes on and the local
        // event object goes.
        QCoreApplication::sendEvent(window, &close);
    }
    tables().clear();
}
