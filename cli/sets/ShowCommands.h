#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// show version in the EXEC modes of routers and switches: the version text of the image the line's device
// runs; nothing for a set that is no image (the ROM monitor, the PC prompt).
void showVersionCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
