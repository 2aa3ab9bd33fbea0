#pragma once

namespace Device {

// Engine start-up, before the device models: registers the router and the switch with the catalogue's device creators, and
// gives the catalogue the way to place a model's image in a new device's flash and to fit a router's
// switching engine.
void registerHalvoDeviceKinds();

} // namespace Device
