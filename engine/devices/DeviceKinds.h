#pragma once

namespace Device {

// Registers the device classes of this library with the catalogue's device creators by type code (hub,
// repeater, access point, cloud, DSL and cable modem, PC, printer, server, bridge, IP phone). Engine start-up, before the
// device models.
void registerDeviceKinds();

} // namespace Device
