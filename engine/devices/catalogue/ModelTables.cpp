#include "engine/devices/catalogue/ModelTables.h"

// The families whose tables are not written yet register nothing. Each table replaces its empty definition
// here with a file of its own.

namespace Port {

void registerNetworkModuleModels()
{
}
void registerInterfaceCardModels()
{
}
void registerGenericRouterModules()
{
}
void registerGenericSwitchModules()
{
}
void registerGenericCloudModules()
{
}
void registerGenericHostModules()
{
}
void registerGenericRepeaterModules()
{
}
void registerGenericModemModules()
{
}

} // namespace Port

namespace Device {

void registerRouterModels()
{
}
void registerSwitchModels()
{
}
void registerEndDeviceModels()
{
}
void registerGenericDeviceModels()
{
}
void registerModemModels()
{
}

} // namespace Device
