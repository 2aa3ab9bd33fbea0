#pragma once

namespace CommandSet {

class CCommand;
class CCommandMode;
class CCommandSet;
class CLine;
class CQelCommandSet;

// The trees that "4370_31.8" takes from the switch images: the VLAN database, the VLAN interface and the
// switch-module port modes, and the adjusters of its router trees. Installed before the router sets are made;
// without them the image has those modes empty and its router trees unchanged.
struct CSwitchModuleTrees
{
    using Builder = CCommandMode* (*)(CCommandSet*);
    using Adjuster = void (*)(CCommand&);
    Builder vlanDatabase = nullptr;
    Builder intV = nullptr;
    Builder switchIntE = nullptr;
    Builder switchIntF = nullptr;
    Builder switchIntG = nullptr;
    Adjuster extendUser = nullptr;
    Adjuster extendEnable = nullptr;
    Adjuster extendGlobal = nullptr;
    Adjuster extendIntV = nullptr;
    Adjuster extendRip = nullptr;
    Adjuster extendEigrp = nullptr;
    Adjuster extendOspf = nullptr;
};
void setRouterSwitchModuleTrees(const CSwitchModuleTrees& trees);

// The router images besides the base image, each returned to the caller, who owns and registers it under
// type code 0. The derived ones look their parent up in the registry ("5450_31.6" or "4370_31.8"), so the
// parent must be registered first; without it they return null.
CQelCommandSet* createRouter5450NewCommandSet(); // "5450_31.9", the modes of "5450_31.6"
CQelCommandSet* createRouter4370CommandSet(); // "4370_31.8", 26 modes of its own
CQelCommandSet* createRouter4370NewCommandSet(); // "4370_31.9", the modes of "4370_31.8"
CQelCommandSet* createRouter6093CommandSet(); // "6093_31.8", the modes of "4370_31.8"
CQelCommandSet* createRouter6093NewCommandSet(); // "6093_31.9", the modes of "4370_31.8"
CQelCommandSet* createGenericRouterCommandSet(); // "cx_31.6", the modes and texts of "5450_31.6"

// The images' own boot and "show version" texts. They print nothing for a device that is not a router made
// from a router model.
void bootBannerRouter4370(CLine& line);
void showVersionRouter4370(CLine& line);
void bootBannerRouter5450New(CLine& line);
void showVersionRouter5450New(CLine& line);
void bootBannerRouter4370New(CLine& line);
void showVersionRouter4370New(CLine& line);
void bootBannerRouter6093(CLine& line);
void showVersionRouter6093(CLine& line);
void bootBannerRouter6093New(CLine& line);
void showVersionRouter6093New(CLine& line);

} // namespace CommandSet
