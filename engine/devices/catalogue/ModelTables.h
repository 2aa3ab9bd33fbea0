#pragma once

// The built-in model families. Port::registerBuiltInModules and Device::registerBuiltInDeviceModels call them
// in a fixed order at engine start-up; each registers its models once. Module families copy their
// descriptions from the text table, so the translation must be installed first.

namespace Port {

void registerNetworkModuleModels();
void registerInterfaceCardModels();
void registerGenericRouterModules();
void registerGenericSwitchModules();
void registerGenericCloudModules();
void registerGenericHostModules();
void registerGenericRepeaterModules();
void registerGenericModemModules();

} // namespace Port

namespace Device {

void registerRouterModels();
void registerSwitchModels();
void registerEndDeviceModels();
void registerGenericDeviceModels();
void registerModemModels();

} // namespace Device
