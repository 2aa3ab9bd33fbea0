/*
 * Leaves a configuration sub-mode by switching the line to "global" mode.
 */
#include "cli/sets/SharedHandlers.h"

#include "cli/engine/Line.h"

namespace CommandSet {

void extNaclExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

} // namespace CommandSet
