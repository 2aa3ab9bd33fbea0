/*
 * Gives commands a fixed answer and leaves configuration sub-modes.
 */
#include "cli/sets/StandIns.h"

#include "cli/engine/Line.h"

namespace CommandSet {

std::string notBuiltText(const std::string& what)
{
    return "% " + what + " is not built yet in Corvalumenix.";
}

Handler notBuilt(const std::string& what)
{
    // The finished text is captured by value, so the handler can outlive what.
    return [text = notBuiltText(what)](const CWords&, CLine& line) { line.println(text); };
}

void extNaclExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

} // namespace CommandSet
