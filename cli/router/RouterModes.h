#pragma once

namespace CommandSet {

class CCommandMode;
class CCommandSet;

// The mode builders of the router images. Each makes a new mode with new nodes on every call (nothing is
// shared between calls), records the set on it and returns it; the caller sets the parent and adds it to the
// set. The trees hold what the router handles so far; the commands of each mode join them as they are built.

// "user" ("[[NAME]]>") and "enable" ("[[NAME]]#"), headed "Exec commands:".
CCommandMode* buildRouterUserMode(CCommandSet* set);
CCommandMode* buildRouterEnableMode(CCommandSet* set);
// "global" ("[[NAME]](config)#"), headed "Configure commands:".
CCommandMode* buildRouterGlobalMode(CCommandSet* set);

// The interface modes ("[[NAME]](config-if)#") and sub-interface modes ("[[NAME]](config-subif)#"); the
// global "interface" command enters them by name, "int" or "subInt" and the port type's first letter.
CCommandMode* buildRouterIntEMode(CCommandSet* set);
CCommandMode* buildRouterIntFMode(CCommandSet* set);
CCommandMode* buildRouterIntGMode(CCommandSet* set);
CCommandMode* buildRouterIntSMode(CCommandSet* set);
CCommandMode* buildRouterSubIntEMode(CCommandSet* set);
CCommandMode* buildRouterSubIntFMode(CCommandSet* set);
CCommandMode* buildRouterSubIntGMode(CCommandSet* set);
CCommandMode* buildRouterSubIntSMode(CCommandSet* set);
CCommandMode* buildRouterIntLoopbackMode(CCommandSet* set);

// "lineCon" and "lineVty" ("[[NAME]](config-line)#").
CCommandMode* buildRouterLineConMode(CCommandSet* set);
CCommandMode* buildRouterLineVtyMode(CCommandSet* set);

// "routerRip", "routerEigrp" and "routerOspf" ("[[NAME]](config-router)#").
CCommandMode* buildRouterRipMode(CCommandSet* set);
CCommandMode* buildRouterEigrpMode(CCommandSet* set);
CCommandMode* buildRouterOspfMode(CCommandSet* set);

// "stdNacl" ("[[NAME]](config-std-nacl)#") and "extNacl" ("[[NAME]](config-ext-nacl)#").
CCommandMode* buildRouterStdNaclMode(CCommandSet* set);
CCommandMode* buildRouterExtNaclMode(CCommandSet* set);

} // namespace CommandSet
