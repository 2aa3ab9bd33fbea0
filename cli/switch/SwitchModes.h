#pragma once

namespace CommandSet {

class CCommandMode;
class CCommandSet;

// The mode builders of the switch images. Each makes a new mode with new nodes on every call, records the set
// on it and returns it; the caller sets the parent and adds it to the set. The trees hold what the switch
// handles so far; the commands of each mode join them as they are built.

// "logout": no prompt and no commands; RETURN lets the user in (the routers' logout mode).
CCommandMode* buildSwitchLogoutMode(CCommandSet* set);
// "user" ("[[NAME]]>") and "enable" ("[[NAME]]#"), headed "Exec commands:", both with ping.
CCommandMode* buildSwitchUserMode(CCommandSet* set);
CCommandMode* buildSwitchEnableMode(CCommandSet* set);
// "vlanDatabase" ("[[NAME]](vlan)#").
CCommandMode* buildSwitchVlanDatabaseMode(CCommandSet* set);
// "global" ("[[NAME]](config)#"), headed "Configure commands:".
CCommandMode* buildSwitchGlobalMode(CCommandSet* set);
// The interface modes "intE", "intF", "intG" and the VLAN interface mode "intV" ("[[NAME]](config-if)#").
CCommandMode* buildSwitchIntEMode(CCommandSet* set);
CCommandMode* buildSwitchIntFMode(CCommandSet* set);
CCommandMode* buildSwitchIntGMode(CCommandSet* set);
CCommandMode* buildSwitchIntVMode(CCommandSet* set);
// "lineCon" and "lineVty" ("[[NAME]](config-line)#").
CCommandMode* buildSwitchLineConMode(CCommandSet* set);
CCommandMode* buildSwitchLineVtyMode(CCommandSet* set);
// "vlan" ("[[NAME]](config-vlan)#").
CCommandMode* buildSwitchVlanMode(CCommandSet* set);

} // namespace CommandSet
