#pragma once

namespace Port {

// Engine start-up, before the modules: registers the port kinds of this library with the catalogue's port
// creators, under the class names that the module models name ("CPort", "CCloudPotsPort",
// "CCloudSerialPort", "CHostPort", "CSwitchPort", "CRouterPort").
void registerPortClasses();

} // namespace Port
