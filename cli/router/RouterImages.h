#pragma once

namespace CommandSet {

class CLine;
class CQelCommandSet;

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
