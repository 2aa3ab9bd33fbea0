/*
 * Builds the command set of the base router image and writes its boot text and its "show version"
 * text. createRouter5450CommandSet makes the modes, hangs the configuration modes under the global
 * one and gives the set the two text functions as callbacks. Those run later with nothing but a
 * line: each resolves the line's device to a router model, stops if there is none, and then mixes
 * fixed strings with data from the descriptor and the router. The strings in Legal are also read
 * by the other router images, so a change there alters their texts too.
 */
#include "cli/router/Router5450.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/DhcpMode.h"
#include "cli/router/RouterModes.h"
#include "cli/router/RunningConfig.h"
#include "cli/router/VersionText.h"
#include "cli/sets/LogoutMode.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"

#include <array>
#include <cstdint>

namespace CommandSet {

namespace Legal {
// These constants are const at namespace scope, which alone would keep them local to this source
// file. The extern declarations in the included header give them external linkage, so the other
// images can link to them.
const char kTechnicalSupport[] = "Technical Support: http://www.halvoquvok.example/techsupport";
const char kCopyright1986To2005[] = "Copyright (c) 1986-2005 by Halvo Quvok Systems, Inc.";
const char kCopyright1986To2006[] = "Copyright (c) 1986-2006 by Halvo Quvok Systems, Inc.";
// The empty strings are part of the layout: printed entry by entry or joined with newlines, each
// becomes a blank line.
const std::vector<std::string> kExportNotice = {
    "This product contains cryptographic features and is subject to the",
    "laws that govern the import, export, transfer and use of such features",
    "in every country concerned. Delivery of this product does not give any",
    "third party the right to import, export, distribute or use encryption.",
    "Importers, exporters, distributors and users remain responsible for",
    "obeying those laws. By using this product you agree to obey them.",
    "If you are unable to obey them, return this product at once.",
    "Local laws may add conditions of their own.",
    "",
    "A summary of the laws that apply to these products may be found at:",
    "http://www.halvoquvok.example/export/crypto",
    "",
    "If you need further assistance please contact us by sending email to",
    "export@halvoquvok.example.",
};
const char kLegendHeading[] = "              Restricted Rights Legend";
const std::vector<std::string> kLegend = {
    "Use, copying or disclosure of this software by any government",
    "body is limited as the licence that came with it sets out, and",
    "as the clauses on commercial computer software and on rights in",
    "technical data that apply to that body provide.",
    "Unpublished rights are reserved under the copyright laws of",
    "every country in which this software is used.",
};
const std::vector<std::string> kAddress = {
    "           Halvo Quvok Systems, Inc.",
    "           1 Simulation Way",
    "           Corvalumenix Park, CX 00000-1986",
};
} // namespace Legal

namespace {

// One string with embedded newlines, which the set stores as its version banner. For platform
// "K5450", showVersionRouter5450 puts the same five lines together from separate parts, so a new
// version number has to go here, into versionLine and into the image file name.
const char kVersionBanner[]
    = "Halvo Quvok Exec Lambda Software\n"
      "QEL (tm) K5450 Software (K5450-N-R), Version 31.6(40), RELEASE SOFTWARE (fc5)\n"
      "Technical Support: http://www.halvoquvok.example/techsupport\n"
      "Copyright (c) 1986-2005 by Halvo Quvok Systems, Inc.\n"
      "Compiled Wed 27-Apr-04 19:01 by relbuild";
const char kCompiled[] = "Compiled Wed 27-Apr-04 19:01 by relbuild";

// Kept apart from printMemory because the boot text flushes between the two blocks, while "show
// version" prints them in one go.
void printHardware(CLine& line, const Device::CRouterDescriptor& descriptor)
{
    line.println(descriptor.getProcessorLine());
    line.println(".");
    line.println(descriptor.getBoardIdText());
    line.println(descriptor.getProcessorText());
    line.println("Bridging software.");
    line.println("X.25 software, Version 3.0.0.");
}

// The counts come from interfaceCountLines and are printed as given; an empty vector leaves just
// the two fixed memory lines.
void printMemory(CLine& line, const std::vector<std::string>& counts)
{
    for (const std::string& text : counts)
        line.println(text);
    line.println("32K bytes of non-volatile configuration memory.");
    line.println("16384K bytes of processor board System flash (Read/Write)");
}

// Uses the platform twice: "K5450" gives "K5450 Software (K5450-N-R), Version 31.6(40), RELEASE
// SOFTWARE (fc5)". As the platform is a parameter, the generic image can share
// showVersionRouter5450 and still show the platform of its device.
std::string versionLine(const std::string& platform)
{
    return platform + " Software (" + platform + "-N-R), Version 31.6(40), RELEASE SOFTWARE (fc5)";
}

} // namespace

CQelCommandSet* createRouter5450CommandSet()
{
    auto* set = new CQelCommandSet("5450_31.6", "31.6", kVersionBanner, "K5450", "K5450-N-R", 5571584);
    set->addMode(buildRouterLogoutMode(set));
    set->addMode(buildRouterUserMode(set));
    set->addMode(buildRouterEnableMode(set));
    // Held in a variable because the modes built in the loop below take it as their parent, so it
    // has to exist before them.
    CCommandMode* global = buildRouterGlobalMode(set);
    set->addMode(global);
    using Builder = CCommandMode* (*)(CCommandSet*);
    // The size has to match the list. A larger number would still compile, but the spare entries
    // would be null pointers that the loop then calls.
    static const std::array<Builder, 17> children = { &buildRouterIntEMode, &buildRouterIntFMode,
        &buildRouterIntGMode, &buildRouterIntSMode, &buildRouterSubIntEMode, &buildRouterSubIntFMode,
        &buildRouterSubIntGMode, &buildRouterSubIntSMode, &buildRouterIntLoopbackMode,
        &buildRouterLineConMode, &buildRouterLineVtyMode, &buildRouterRipMode, &buildRouterEigrpMode,
        &buildRouterOspfMode, &buildRouterStdNaclMode, &buildRouterExtNaclMode, &buildRouterDhcpMode };
    for (Builder build : children) {
        CCommandMode* mode = build(set);
        mode->setParentMode(global);
        set->addMode(mode);
    }
    // The set holds every mode now; the builders' own holds are given back, so the last set to go deletes
    // them.
    for (CCommandMode* mode : set->getModes())
        mode->release();
    // Derived images read these from the registered set: the writer in each case, the two text
    // callbacks when they bring none of their own.
    set->setBootBannerCallBack(&bootBannerRouter5450);
    set->setRunningConfigWriter(&writeRouterRunningConfig);
    set->setShowVersionCallBack(&showVersionRouter5450);
    return set;
}

void bootBannerRouter5450(CLine& line)
{
    // The router and descriptor pointers in the model are dereferenced below, so this test has to
    // stay ahead of them.
    const CRouterModel model = routerModel(line);
    if (!model)
        return;
    line.println("");
    line.println(Legal::kLegendHeading);
    line.println("");
    for (const std::string& text : Legal::kLegend)
        line.println(text);
    // Each flush closes one block of the boot text: legend, address, version, hardware and memory,
    // in that order.
    line.flushOutput();

    line.println("");
    for (const std::string& text : Legal::kAddress)
        line.println(text);
    line.println("");
    line.println("");
    line.println("");
    line.flushOutput();

    const std::vector<std::string> counts = interfaceCountLines(*model.router);
    // The banner comes from the line's own set and not from kVersionBanner, so the generic image
    // boots with its own version text through this function. If the set is of another type the
    // cast gives null and an empty line takes the banner's place.
    const auto* set = dynamic_cast<const CQelCommandSet*>(line.getCommandSet());
    line.println(set ? set->getVersionBanner() : std::string());
    line.println("");
    line.flushOutput();

    printHardware(line, *model.descriptor);
    line.flushOutput();

    printMemory(line, counts);
    line.flushOutput();
}

void showVersionRouter5450(CLine& line)
{
    const CRouterModel model = routerModel(line);
    if (!model)
        return;
    const std::vector<std::string> counts = interfaceCountLines(*model.router);
    const std::string platform = model.descriptor->getPlatform();
    line.println("Halvo Quvok Exec Lambda Software");
    line.println("QEL (tm) " + versionLine(platform));
    line.println(Legal::kTechnicalSupport);
    line.println(Legal::kCopyright1986To2005);
    line.println(kCompiled);
    line.println("Image text-base: 0x8000808C, data-base: 0x80A1FECC");
    line.println("");
    line.println("ROM: " + model.descriptor->getBootRomText());
    line.println("ROM: " + versionLine(platform));
    line.println("");
    line.println("System returned to ROM by reload");
    // Platform "K5450" gives flash:k5450-n-rv.316-40.bin.
    line.println("System image file is \"flash:" + toLower(platform) + "-n-rv.316-40.bin\"");
    line.println("");
    printHardware(line, *model.descriptor);
    printMemory(line, counts);
    line.println("");
    std::string registers
        = "Configuration register is 0x" + toHexString(model.router->getConfigRegister(), 4);
    // A register value waiting for the next reload is shown only when it differs. With 0x2102 now
    // and 0x2142 pending the line ends in "0x2102 (will be 0x2142 at next reload)"; with 0x2102 in
    // both it ends after the first value.
    if (model.router->getNextConfigRegister() != model.router->getConfigRegister())
        registers
            += " (will be 0x" + toHexString(model.router->getNextConfigRegister(), 4) + " at next reload)";
    line.println(registers);
    line.println("");
}

} // namespace CommandSet
