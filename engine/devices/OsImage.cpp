/*
 * Maps a device type and image id to a registered image; one mutex guards both registering and
 * look-up. The lock covers the table only, so an image must outlive every use of the pointer
 * handed out.
 */
#include "engine/devices/OsImage.h"

#include <map>
#include <mutex>
#include <utility>

namespace Device {
namespace {

std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::pair<int, std::string>, COsImage*>& imageRegistry()
{
    // Built on first use, so registration during static initialisation finds it ready.
    static std::map<std::pair<int, std::string>, COsImage*> images;
    return images;
}

} // namespace

void registerOsImage(int deviceType, const std::string& id, COsImage* image)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    if (image)
        imageRegistry()[{ deviceType, id }] = image;
    else
        imageRegistry().erase({ deviceType, id });
}

COsImage* findOsImage(int deviceType, const std::string& id)
{
    std::lock_guard<std::mutex> lock(registryMutex());
    const auto it = imageRegistry().find({ deviceType, id });
    return it == imageRegistry().end() ? nullptr : it->second;
}

} // namespace Device
