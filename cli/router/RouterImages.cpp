/*
 * Builds the router images that stand beside the base one and writes their boot and "show version"
 * texts. createRouter4370CommandSet makes its own modes from a table; the other images go through
 * deriveSet, which looks a parent up in the registry and shares its modes. The order of calls
 * therefore matters: switch-module trees are installed first, then a parent is made and
 * registered, then its derived images. Images with a CImageTexts record share two common text
 * writers, the 4370 image has writers of its own, and the generic image takes over those of its
 * parent.
 */
#include "cli/router/RouterImages.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/DhcpMode.h"
#include "cli/router/Router5450.h"
#include "cli/router/RouterModes.h"
#include "cli/router/RunningConfig.h"
#include "cli/router/VersionText.h"
#include "cli/sets/LogoutMode.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"

#include <array>
#include <string>
#include <vector>

namespace CommandSet {
namespace {


void printLines(CLine& line, const std::vector<std::string>& lines)
{
    for (const std::string& text : lines)
        line.println(text);
}

// Puts the newline in front of a line, and only once the text has content, so the result has no
// trailing newline. Empty entries at the start vanish, later ones stay as blank lines: {"", "a"}
// gives "a", while {"a", "", "b"} gives "a", a blank line and "b".
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Follows the same rule and wording as the end of showVersionRouter5450: the value for the next
// reload is added only when it differs from the current one. The two have to be changed together.
std::string registerLine(const Device::CRouter& router)
{
    std::string text = "Configuration register is 0x" + toHexString(router.getConfigRegister(), 4);
    if (router.getNextConfigRegister() != router.getConfigRegister())
        text += " (will be 0x" + toHexString(router.getNextConfigRegister(), 4) + " at next reload)";
    return text;
}

// Prints the descriptor's lines alone, without the fixed software lines that the base image puts
// after them.
void printImageHardware(CLine& line, const Device::CRouterDescriptor& descriptor)
{
    line.println(descriptor.getProcessorLine());
    line.println(descriptor.getBoardIdText());
    line.println(descriptor.getProcessorText());
}

// Returns legend and address as one string, so that bootBannerDerived can send them in the same
// block as the version. The last address line ends in a newline and three more follow, which
// leaves three blank lines before the text appended to it.
std::string legalText()
{
    std::string text = std::string(Legal::kLegendHeading) + "\n\n";
    for (const std::string& line : Legal::kLegend)
        text += line + "\n";
    text += "\n";
    for (const std::string& line : Legal::kAddress)
        text += line + "\n";
    return text + "\n\n\n";
}

// The fixed texts of one derived image's version texts.
struct CImageTexts
{
    // First line of versionBlock, so it shows up in the set's banner, in "show version" and twice
    // in the boot text.
    const char* versionLine;
    const char* buildLine;
    // Appears in the boot text only; showVersionDerived doesn't read it.
    const char* textBase;
    bool exportNoticeAtBoot; // otherwise the port-statistics line closes the first boot block
    // The boot text reads this field and "show version" reads nvram. They are separate because
    // some images word the same amount of memory differently in the two places.
    const char* bootMemory;
    const char* nvram;
    const char* flash;
    const char* fileLine;
};

const CImageTexts k5450New = { "Halvo QEL Software, K5450 Software (K5450-NETCORW5-R), Version 31.9(3), RELEASE SOFTWARE (fc1)",
    "Compiled Mon 15-May-06 14:17 by relbuild", "Image text-base: 0x80008098, data-base: 0x814129C4", true,
    "32K bytes of non-volatile configuration memory.", "32K bytes of NVRAM.",
    "16384K bytes of processor board System flash (Read/Write)",
    "System image file is \"flash:k5450-netcorw5-rv.319-3.bin\"" };
const CImageTexts k4370New = { "Halvo QEL Software, 4370 Software (K4370QB-NETCORW5-R), Version 31.9(3), RELEASE SOFTWARE (fc1)",
    "Compiled Mon 15-May-06 14:54 by relbuild", "Image text-base: 0x400A4F88, data-base: 0x416E0000", true,
    "239K bytes of non-volatile configuration memory.", "239K bytes of NVRAM.",
    "62720K bytes of processor board System flash (Read/Write)",
    "System image file is \"flash:k4370qb-netcorw5-rv.319-3.bin\"" };
// The one record with the export notice switched off at boot. The flag has no effect on "show
// version", which prints the notice for this image too.
const CImageTexts k6093 = { "Halvo QEL Software, 6093 Software (K6093-NETCOR-R), Version 31.8(37)J7, RELEASE SOFTWARE (fc2)",
    "Compiled Mon 15-May-06 14:54 by relbuild", "Image text-base: 0x6007D180, data-base: 0x61400000", false,
    "191K bytes of NVRAM.", "191K bytes of NVRAM.", "31360K bytes of ATA CompactFlash (Read/Write)",
    "System image file is \"flash:k6093-netcor-rv.318-37.J7.bin\"" };
const CImageTexts k6093New = { "Halvo QEL Software, 6093 Software (K6093-NETCORW5-R), Version 31.9(56), RELEASE SOFTWARE (fc1)",
    "Compiled Mon 15-May-06 14:54 by relbuild", "Image text-base: 0x600790EC, data-base: 0x61480000", true,
    "191K bytes of NVRAM.", "191K bytes of NVRAM.", "31360K bytes of ATA CompactFlash (Read/Write)",
    "System image file is \"flash:k6093-netcorw5-rv.319-56.bin\"" };

// The four lines are joined into one string for the set's banner and the boot text, and printed
// one by one in "show version", so a change here reaches all three.
std::vector<std::string> versionBlock(const CImageTexts& texts)
{
    return { texts.versionLine, Legal::kTechnicalSupport, Legal::kCopyright1986To2006, texts.buildLine };
}

// Writes four flushed blocks: legal and version text, hardware, interface counts with memory, and
// the version lines once more. The texts must come in by reference, because the last block depends
// on which object was passed.
void bootBannerDerived(CLine& line, const CImageTexts& texts)
{
    const CRouterModel model = routerModel(line);
    if (!model)
        return;
    std::string first = legalText() + joined(versionBlock(texts)) + "\n" + texts.textBase + "\n";
    // The text so far ends in a newline, so the two added here make two blank lines before the
    // notice. The other branch adds one newline and gets a single blank line before the
    // port-statistics line.
    if (texts.exportNoticeAtBoot)
        first += "\n\n" + joined(Legal::kExportNotice) + "\n";
    else
        first += "\nPort Statistics for unclassified packets is not turned on.";
    line.println(first);
    line.flushOutput();
    const std::vector<std::string> counts = interfaceCountLines(*model.router);
    printImageHardware(line, *model.descriptor);
    line.flushOutput();
    printLines(line, counts);
    line.println(texts.bootMemory);
    line.println(texts.flash);
    line.flushOutput();
    std::string last = joined(versionBlock(texts));
    // Compares addresses, not contents: a copy of k5450New would not match, and the extra newline
    // at the end of the boot text would be lost.
    if (&texts == &k5450New)
        last += "\n";
    line.println(last);
    line.flushOutput();
}

// Prints line by line without flushing, unlike the boot text.
void showVersionDerived(CLine& line, const CImageTexts& texts)
{
    const CRouterModel model = routerModel(line);
    if (!model)
        return;
    const std::vector<std::string> counts = interfaceCountLines(*model.router);
    printLines(line, versionBlock(texts));
    line.println("");
    line.println("ROM: " + model.descriptor->getBootRomText());
    line.println("");
    line.println("System returned to ROM by power-on");
    line.println(texts.fileLine);
    line.println("");
    line.println("");
    printLines(line, Legal::kExportNotice);
    line.println("");
    printImageHardware(line, *model.descriptor);
    printLines(line, counts);
    line.println(texts.nvram);
    line.println(texts.flash);
    line.println("");
    line.println(registerLine(*model.router));
    line.println("");
}

// A derived image: its own data, the parent's mode objects, the parent's writer and the given texts (the
// parent's when none are given).
CQelCommandSet* deriveSet(const std::string& parentId, CQelCommandSet* set, LineCallBack bootBanner = {},
    LineCallBack showVersion = {})
{
    // The cast gives null both when no set is registered under the id and when the registered one
    // is of another type.
    auto* parent = dynamic_cast<CQelCommandSet*>(CCommandSet::getCommandSet(Device::eRouter, parentId));
    // deriveSet takes the new set over on entry. Deleting it here keeps a failed lookup from
    // leaking it, and callers must not touch the pointer they passed in after a null result.
    if (!parent) {
        delete set;
        return nullptr;
    }
    // The modes are shared, not cloned, so a later change to one of them shows in the parent and
    // in each image derived from it. No release follows, since no builder made a mode here and
    // there is no builder's hold to give back.
    for (std::size_t i = 0; i < parent->getModes().size(); ++i)
        set->addMode(parent->getModes()[i]);
    // An empty callback means that the image has no text of its own. The two are chosen
    // separately, so an image could replace one and inherit the other; the running-config writer
    // below is taken from the parent in each case.
    set->setBootBannerCallBack(bootBanner ? bootBanner : parent->getBootBannerCallBack());
    set->setRunningConfigWriter(parent->getRunningConfigWriter());
    set->setShowVersionCallBack(showVersion ? showVersion : parent->getShowVersionCallBack());
    return set;
}

CCommandMode* imgMode(CCommandSet* set, const std::string& name, const std::string& prompt,
    const std::string& header = std::string())
{
    auto* mode = new CCommandMode(name);
    mode->setCommandSet(set);
    mode->setPrompt(prompt);
    mode->setKeyListener(new CCommandLineKeyListener);
    // An empty header means that the mode's own default is left alone; the switch port modes below
    // rely on this.
    if (!header.empty())
        mode->setHelpHeader(header);
    return mode;
}

const char k4370Version[]
    = "Halvo QEL Software, 4370 Software (K4370QB-NETCOR-R), Version 31.8(37)J7, RELEASE SOFTWARE (fc2)";
const char k4370Build[] = "Compiled Wed 22-Mar-06 18:40 by relbuild";

std::vector<std::string> version4370()
{
    return { k4370Version, Legal::kTechnicalSupport, Legal::kCopyright1986To2005, k4370Build };
}

} // namespace

CQelCommandSet* createRouter5450NewCommandSet()
{
    // The set is made before the parent is looked up; if the lookup fails, deriveSet deletes it
    // and the caller gets null.
    auto* set = new CQelCommandSet("5450_31.9", "31.9", joined(versionBlock(k5450New)), "K5450",
        "K5450-NETCORW5-R", 13169700);
    return deriveSet("5450_31.6", set, &bootBannerRouter5450New, &showVersionRouter5450New);
}

namespace {

// A function-local static is built on first use, so the trees can be installed even while other
// static objects are still being set up. Until then each pointer in it is null.
CSwitchModuleTrees& switchModuleTrees()
{
    static CSwitchModuleTrees trees;
    return trees;
}

} // namespace

// Replaces the whole record, so pointers left null in the argument clear those installed earlier.
// A 4370 set that already exists is not changed, because the trees are read while it is being
// built.
void setRouterSwitchModuleTrees(const CSwitchModuleTrees& trees)
{
    switchModuleTrees() = trees;
}

CQelCommandSet* createRouter4370CommandSet()
{
    const std::string banner = joined({ k4370Version, Legal::kTechnicalSupport, Legal::kCopyright1986To2005,
        "Compiled Wed 3-Nov-06 06:50 by relbuild" });
    auto* set = new CQelCommandSet("4370_31.8", "31.8", banner, "K4370", "K4370QB-NETCOR-R", 5571584);
    using Builder = CSwitchModuleTrees::Builder;
    using Adjuster = CSwitchModuleTrees::Adjuster;
    const CSwitchModuleTrees& trees = switchModuleTrees();
    // Without the switch trees the switch-module and VLAN modes hold no commands, but the list keeps its shape.
    const auto orEmpty = [](Builder builder, Builder empty) { return builder ? builder : empty; };
    // One mode of the image: the function that makes it and an optional one that alters the
    // finished tree.
    struct CRow
    {
        Builder builder;
        Adjuster adjuster;
    };
    // The order of the rows matters: the loop below knows the global mode by its index, 4, and
    // makes it the parent of the rows after it. A row inserted further up shifts that index, and
    // the number in the loop has to follow.
    const std::vector<CRow> rows = { { &buildRouterLogoutMode, nullptr }, { &buildRouterUserMode, trees.extendUser },
        { &buildRouterEnableMode, trees.extendEnable },
        { orEmpty(trees.vlanDatabase,
              [](CCommandSet* s) {
                  return imgMode(s, "vlanDatabase", "[[NAME]](vlan)#",
                      "VLAN database editing buffer manipulation commands:");
              }),
            nullptr },
        { &buildRouterGlobalMode, trees.extendGlobal },
        { orEmpty(trees.intV,
              [](CCommandSet* s) {
                  return imgMode(s, "intV", "[[NAME]](config-if)#", "Interface configuration commands:");
              }),
            trees.extendIntV },
        { &buildRouterIntEMode, nullptr },
        { orEmpty(trees.switchIntE, [](CCommandSet* s) { return imgMode(s, "switchIntE", "[[NAME]](config-if)#"); }),
            nullptr },
        { &buildRouterIntFMode, nullptr },
        { orEmpty(trees.switchIntF, [](CCommandSet* s) { return imgMode(s, "switchIntF", "[[NAME]](config-if)#"); }),
            nullptr },
        { &buildRouterIntGMode, nullptr },
        { orEmpty(trees.switchIntG, [](CCommandSet* s) { return imgMode(s, "switchIntG", "[[NAME]](config-if)#"); }),
            nullptr },
        { &buildRouterIntSMode, nullptr }, { &buildRouterSubIntEMode, nullptr }, { &buildRouterSubIntFMode, nullptr },
        { &buildRouterSubIntGMode, nullptr }, { &buildRouterSubIntSMode, nullptr },
        { &buildRouterIntLoopbackMode, nullptr }, { &buildRouterLineConMode, nullptr },
        { &buildRouterLineVtyMode, nullptr }, { &buildRouterRipMode, trees.extendRip },
        { &buildRouterEigrpMode, trees.extendEigrp }, { &buildRouterOspfMode, trees.extendOspf },
        { &buildRouterStdNaclMode, nullptr }, { &buildRouterExtNaclMode, nullptr }, { &buildRouterDhcpMode, nullptr } };
    CCommandMode* global = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CCommandMode* mode = rows[i].builder(set);
        // Repeated for each mode whatever its builder did, so that trees from installed switch
        // builders belong to this set as well.
        mode->setCommandSet(set);
        if (rows[i].adjuster)
            rows[i].adjuster(*mode);
        // Rows 0 to 3, the VLAN database among them, get no parent here. Row 4 is remembered
        // before the first row that needs it, so global is never null when it is used.
        if (i == 4)
            global = mode;
        else if (i > 4)
            mode->setParentMode(global);
        set->addMode(mode);
    }
    // Gives back the builders' holds once the set has the modes. Doing this before addMode could
    // delete a mode that nothing else holds yet.
    for (CCommandMode* mode : set->getModes())
        mode->release();
    set->setBootBannerCallBack(&bootBannerRouter4370);
    set->setRunningConfigWriter(&writeRouterRunningConfig);
    set->setShowVersionCallBack(&showVersionRouter4370);
    return set;
}

CQelCommandSet* createRouter4370NewCommandSet()
{
    auto* set = new CQelCommandSet("4370_31.9", "31.9", joined(versionBlock(k4370New)), "K4370",
        "K4370QB-NETCORW5-R", 15522644);
    return deriveSet("4370_31.8", set, &bootBannerRouter4370New, &showVersionRouter4370New);
}

CQelCommandSet* createRouter6093CommandSet()
{
    auto* set = new CQelCommandSet(
        "6093_31.8", "31.8", joined(versionBlock(k6093)), "K6093", "K6093-NETCOR-R", 13832032);
    // The 6093 images take their modes from the 4370 set, so switch-module trees installed for
    // that one show up here too.
    return deriveSet("4370_31.8", set, &bootBannerRouter6093, &showVersionRouter6093);
}

CQelCommandSet* createRouter6093NewCommandSet()
{
    auto* set = new CQelCommandSet(
        "6093_31.9", "31.9", joined(versionBlock(k6093New)), "K6093", "K6093-NETCOR-R", 16599160);
    return deriveSet("4370_31.8", set, &bootBannerRouter6093New, &showVersionRouter6093New);
}

CQelCommandSet* createGenericRouterCommandSet()
{
    const std::string banner = joined({ "Halvo Quvok Exec Lambda Software",
        "QEL (tm) CX1000 Software (CX1000-N-R), Version 31.6(40), RELEASE SOFTWARE (fc5)",
        Legal::kTechnicalSupport, Legal::kCopyright1986To2005, "Compiled Wed 27-Apr-04 19:01 by relbuild" });
    // Passes no callbacks, so both texts come from the base image. Its boot text still shows the
    // banner built here, because bootBannerRouter5450 asks the line's set for it; "show version"
    // takes the platform from the device's descriptor instead.
    return deriveSet("5450_31.6", new CQelCommandSet("cx_31.6", "31.6", banner, "CX1000", "CX1000-N-R", 5571584));
}

// Sends six flushed blocks where bootBannerDerived sends four: legend, address and version text go
// out separately here. The memory sizes are written out in place and appear again in
// showVersionRouter4370, so both need the same edit.
void bootBannerRouter4370(CLine& line)
{
    const CRouterModel model = routerModel(line);
    if (!model)
        return;
    line.println(Legal::kLegendHeading);
    line.println("");
    printLines(line, Legal::kLegend);
    line.flushOutput();
    line.println("");
    printLines(line, Legal::kAddress);
    line.println("");
    line.println("");
    line.println("");
    line.flushOutput();
    const std::vector<std::string> counts = interfaceCountLines(*model.router);
    printLines(line, version4370());
    line.println("Image text-base: 0x40095498, data-base: 0x414E0000");
    line.println("");
    line.flushOutput();
    printImageHardware(line, *model.descriptor);
    line.flushOutput();
    printLines(line, counts);
    line.println("239K bytes of non-volatile configuration memory.");
    line.println("62720K bytes of processor board System flash (Read/Write)");
    line.flushOutput();
    // Repeats the version lines as the closing block, this time as one string in a single println.
    line.println(joined(version4370()));
    line.flushOutput();
}

// Has the same order as showVersionDerived but leaves out the export notice, so this image can't
// simply be moved to the common writer without changing its output.
void showVersionRouter4370(CLine& line)
{
    const CRouterModel model = routerModel(line);
    if (!model)
        return;
    const std::vector<std::string> counts = interfaceCountLines(*model.router);
    printLines(line, version4370());
    line.println("");
    line.println("ROM: " + model.descriptor->getBootRomText());
    line.println("");
    line.println("System returned to ROM by power-on");
    line.println("System image file is \"flash:k4370qb-netcor-rv.318-37.J7.bin\"");
    line.println("");
    printImageHardware(line, *model.descriptor);
    printLines(line, counts);
    // The same amount as in the boot text, worded differently, as in the record k4370New.
    line.println("239K bytes of NVRAM.");
    line.println("62720K bytes of processor board System flash (Read/Write)");
    line.println("");
    line.println(registerLine(*model.router));
    line.println("");
}

// A callback receives nothing but the line, so each of these small functions ties one CImageTexts
// record to a common writer. They pass the constant itself, which the address comparison in
// bootBannerDerived depends on.
void bootBannerRouter5450New(CLine& line)
{
    bootBannerDerived(line, k5450New);
}

void showVersionRouter5450New(CLine& line)
{
    showVersionDerived(line, k5450New);
}

void bootBannerRouter4370New(CLine& line)
{
    bootBannerDerived(line, k4370New);
}

void showVersionRouter4370New(CLine& line)
{
    showVersionDerived(line, k4370New);
}

void bootBannerRouter6093(CLine& line)
{
    bootBannerDerived(line, k6093);
}

void showVersionRouter6093(CLine& line)
{
    showVersionDerived(line, k6093);
}

void bootBannerRouter6093New(CLine& line)
{
    bootBannerDerived(line, k6093New);
}

void showVersionRouter6093New(CLine& line)
{
    showVersionDerived(line, k6093New);
}

} // namespace CommandSet
