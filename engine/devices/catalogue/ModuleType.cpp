/*
 * Converts between module type numbers and the names that files save, using one table indexed by
 * the enumerator's value, so the table must stay in enumerator order.
 */
#include "engine/devices/catalogue/ModuleType.h"

#include <array>

namespace Port {
namespace {

constexpr std::array<const char*, kModuleTypeCount> kNames = {
    "eLineCard",
    "eNetworkModule",
    "eInterfaceCard",
    "eCxRouterModule",
    "eCxSwitchModule",
    "eCxCloudModule",
    "eCxRepeaterModule",
    "eCxHostModule",
    "eCxModemModule",
    "eNonRemovableModule",
};

} // namespace

std::string moduleTypeToString(int type)
{
    // The range check guards the table index: -1 and 10 both give an empty string.
    if (!isModuleType(type))
        return std::string();
    return kNames[static_cast<std::size_t>(type)];
}

bool moduleTypeFromString(const std::string& text, MODULE_TYPE& type)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (text == kNames[i]) {
            type = static_cast<MODULE_TYPE>(i);
            return true;
        }
    }
    return false;
}

} // namespace Port
