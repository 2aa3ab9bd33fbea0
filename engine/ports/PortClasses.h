#pragma once

namespace Port {

// Registers the port classes of this library with the catalogue's port creators, by the class names the
// module models use ("CPort", "CCloudPotsPort", "CCloudSerialPort"). Engine start-up, before the modules.
void registerPortClasses();

} // namespace Port
