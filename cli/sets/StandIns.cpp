#include "cli/sets/StandIns.h"

#include "cli/engine/Line.h"

namespace CommandSet {

std::string notBuiltText(const std::string& what)
{
    return "% " + what + " is not built yet in Corvalumenix.";
}

Handler notBuilt(const std::string& what)
{
    return [text = notBuiltText(what)](const CWords&, CLine& line) { line.println(text); };
}

#define CX_STAND_IN(function, what)                                                                           \
    void function(const CWords&, CLine& line)                                                                  \
    {                                                                                                          \
        line.println(notBuiltText(what));                                                                      \
    }

CX_STAND_IN(descriptionCallBack, "description")
CX_STAND_IN(duplexCallBack, "duplex")
CX_STAND_IN(speedCallBack, "speed")
CX_STAND_IN(macAddressCallBack, "mac-address")
CX_STAND_IN(shutdownCallBack, "shutdown")

#undef CX_STAND_IN

void extNaclExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

} // namespace CommandSet
