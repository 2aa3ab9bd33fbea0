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

CX_STAND_IN(showVersionCallBack, "show version")
CX_STAND_IN(descriptionCallBack, "description")
CX_STAND_IN(duplexCallBack, "duplex")
CX_STAND_IN(speedCallBack, "speed")
CX_STAND_IN(macAddressCallBack, "mac-address")
CX_STAND_IN(shutdownCallBack, "shutdown")
CX_STAND_IN(telnetCallBack, "Telnet")
CX_STAND_IN(rommonBootCallBack, "boot")
CX_STAND_IN(rommonResetCallBack, "reset")
CX_STAND_IN(rommonSetCallBack, "set")
CX_STAND_IN(rommonUnsetCallBack, "unset")
CX_STAND_IN(rommonUnknownCommandCallBack, "variable assignment")
CX_STAND_IN(rommonConfregCallBack, "confreg")
CX_STAND_IN(rommonDirCallBack, "dir")
CX_STAND_IN(rommonHelpCallBack, "help")
CX_STAND_IN(rommonTftpdnldCallBack, "tftpdnld")

#undef CX_STAND_IN

void extNaclExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

void rommonEnterCallBack(CLine&) { }

} // namespace CommandSet
