#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// The flash of the ROM monitor and the switch's boot loader.
// Router: "dir flash:" lists each file with its size in decimal and hexadecimal and a checksum stand-in.
void rommonDirCallBack(const CWords& words, CLine& line);
// Switch: plain "dir" lists the file systems; "dir flash:" the files, once flash_init has run.
void switchRommonDirCallBack(const CWords& words, CLine& line);
// Switch: initialises the flash that the boot left uninitialised, or says that it already is.
void switchRommonFlashInitCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
