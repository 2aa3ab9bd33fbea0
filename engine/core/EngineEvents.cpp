/*
 * Routes engine events to GUI objects through a map holding one receiver per event type.
 * Registering, looking up and posting all take the same mutex, so they may come from different
 * threads.
 */
#include "engine/core/EngineEvents.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

#include <map>
#include <mutex>

namespace Simulation {
namespace {

std::mutex g_receiversMutex;

std::map<int, QPointer<QObject>>& receivers()
{
    static std::map<int, QPointer<QObject>> map;
    return map;
}

} // namespace

void setEventReceiver(int type, QObject* receiver)
{
    std::lock_guard<std::mutex> guard(g_receiversMutex);
    if (receiver)
        receivers()[type] = receiver;
    else
        receivers().erase(type);
}

QObject* getEventReceiver(int type)
{
    std::lock_guard<std::mutex> guard(g_receiversMutex);
    const auto it = receivers().find(type);
    // Also null once the receiver has been deleted, because QPointer clears itself.
    return it == receivers().end() ? nullptr : it->second.data();
}

bool postEngineEvent(int type)
{
    // Posting under the lock keeps a receiver that unregisters in its destructor alive until the post is
    // done.
    std::lock_guard<std::mutex> guard(g_receiversMutex);
    const auto it = receivers().find(type);
    if (it == receivers().end() || it->second.isNull())
        return false;
    // The event must be on the heap: Qt's queue takes ownership and deletes it.
    QCoreApplication::postEvent(it->second.data(), new CEngineEvent(type));
    return true;
}

} // namespace Simulation
