#pragma once

#include <string>

namespace Port {

// The kinds of hardware module. A slot accepts exactly one kind. The file saves the enumerator names; the
// numbers are what memory and every comparison use.
enum MODULE_TYPE : int {
    eLineCard = 0,
    eNetworkModule = 1,
    eInterfaceCard = 2,
    eCxRouterModule = 3,
    eCxSwitchModule = 4,
    eCxCloudModule = 5,
    eCxRepeaterModule = 6,
    eCxHostModule = 7,
    eCxModemModule = 8,
    eNonRemovableModule = 9, // chassis and fixed boards; reading a file never removes them
};
inline constexpr int kModuleTypeCount = 10;

constexpr bool isModuleType(int value)
{
    return value >= eLineCard && value <= eNonRemovableModule;
}

// "eNetworkModule" and so on; empty for a value outside the enumeration.
std::string moduleTypeToString(int type);
// Exact enumerator names only; false, leaving `type` alone, for any other text.
bool moduleTypeFromString(const std::string& text, MODULE_TYPE& type);

} // namespace Port
