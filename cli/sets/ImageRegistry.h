#pragma once

#include <string>

namespace CommandSet {

class CCommandSet;

// Registers the set under (device type, key) in the command-set registry, which owns it from then on, and
// its operating-system image under the same key, through which routers and switches boot it. A key already
// taken throws "This command set already exists." and registers nothing. The ROM monitors ("rom") are images
// that are not operating systems.
void registerCommandSet(int deviceType, const std::string& key, CCommandSet* set);

// Withdraws every image registered here and deletes them; the sets stay with the command-set registry.
void unregisterOsImages();

} // namespace CommandSet
