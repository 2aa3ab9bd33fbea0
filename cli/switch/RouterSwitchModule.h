#pragma once

namespace CommandSet {

class CCommand;
class CCommandMode;
class CCommandSet;

// The trees of the router image whose routers take switch modules ("4370_31.8" and the images that share its
// modes). They live with the switch trees because they answer with the switch's handlers.

// Opens a slot node "<0-9>" to slot/subslot/port: the slot takes "/", its port node "<0-24>" takes "." and
// may repeat once as the subslot's port.
void setSlotPortRanges(CCommand& slot);

// The changes to the freshly built router trees: slot/subslot/port numbers, VLAN interfaces and the switch
// commands. Each runs once on the root of a new mode, before the mode joins its set.
void extendRouterUserMode(CCommand& root);
void extendRouterEnableMode(CCommand& root);
void extendRouterGlobalMode(CCommand& root);
void extendRouterIntVMode(CCommand& root);
void extendRouterRipMode(CCommand& root);
void extendRouterEigrpMode(CCommand& root);
void extendRouterOspfMode(CCommand& root);

// The interface modes of a switch module's ports ("switchIntE", "switchIntF", "switchIntG",
// "[[NAME]](config-if)#"): the layer-2 settings of a switch port.
CCommandMode* buildRouterSwitchIntEMode(CCommandSet* set);
CCommandMode* buildRouterSwitchIntFMode(CCommandSet* set);
CCommandMode* buildRouterSwitchIntGMode(CCommandSet* set);

// Hands the builders and adjusters above to the router image's set-up; runs before the router sets are made.
void installRouterSwitchModuleTrees();

} // namespace CommandSet
