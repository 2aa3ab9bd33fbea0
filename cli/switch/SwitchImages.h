#pragma once

namespace CommandSet {

class CLine;
class CQelCommandSet;

// The base switch image "7134_31.5_RK4": its 12 modes, version data and the two version texts. The caller
// owns the set and registers it under type code 1.
CQelCommandSet* createSwitch7134CommandSet();

// The images derived from it, which hold its mode objects. Each looks its parent up in the registry, so the
// parent must be registered first ("7182_31.6_GW" before "7182_31.6_NUK1"); without it they return null.
CQelCommandSet* createSwitch7134NewCommandSet(); // "7134_31.5_RK8"
CQelCommandSet* createSwitch7182CommandSet(); // "7182_31.6_GW"
CQelCommandSet* createSwitch7182NewCommandSet(); // "7182_31.6_NUK1"
CQelCommandSet* createGenericSwitchCommandSet(); // "cx_31.5_RK4"

// The boot text and the "show version" text of the 7134 and of the 7182 series. They print nothing for a
// device that is not a switch made from a switch model.
void bootBannerSwitch7134(CLine& line);
void showVersionSwitch7134(CLine& line);
void bootBannerSwitch7182(CLine& line);
void showVersionSwitch7182(CLine& line);

} // namespace CommandSet
