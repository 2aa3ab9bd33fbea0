#include "cli/switch/SwitchImages.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/router/VersionText.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/Router5450.h"
#include "cli/sets/LogoutMode.h"
#include "cli/switch/SwitchModes.h"
#include "cli/switch/SwitchRunningConfig.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/SwitchDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"

#include <QtCore/QDateTime>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

std::string banner(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

struct CModel
{
    Device::CSwitch* device = nullptr;
    const Device::CSwitchDescriptor* descriptor = nullptr;
    explicit operator bool() const { return device && descriptor; }
};

CModel switchModel(CLine& line)
{
    CModel model;
    model.device = dynamic_cast<Device::CSwitch*>(line.getDevice());
    if (model.device)
        model.descriptor = dynamic_cast<const Device::CSwitchDescriptor*>(model.device->getDescriptor());
    return model;
}

struct CCounts
{
    std::vector<std::string> lines;
    unsigned total = 0;
};

CCounts countPorts(const Device::CDevice& device)
{
    CCounts result;
    result.lines = interfaceCountLines(device, &result.total);
    return result;
}

std::string setBanner(CLine& line)
{
    const auto* set = dynamic_cast<const CQelCommandSet*>(line.getCommandSet());
    return set ? set->getVersionBanner() : std::string();
}

std::string processorLine(const std::string& model)
{
    return "Halvo GB-K" + model + " (RC32300) processor (revision C0) with 21039K bytes of memory.";
}

// The 7134 inventory lines after the MAC address line, which the boot text flushes in the middle.
const std::vector<std::string> kInventory7134First = {
    "Motherboard assembly number: 46-2938-27 ",
    "Power supply part number: 58-2713-46",
    "Motherboard serial number: GUW937528KB",
};
const std::vector<std::string> kInventory7134Second = {
    "Power supply serial number: KEH3518463R",
    "Model revision number: C0",
    "Motherboard revision number: A0",
};

void printLines(CLine& line, const std::vector<std::string>& lines)
{
    for (const std::string& text : lines)
        line.println(text);
}

std::string uptimeLine(const Device::CDevice& device)
{
    const QDateTime now = device.getDateTime();
    const QDateTime base = now.addMSecs(-static_cast<qint64>(device.getUpTime()));
    std::string text = "Switch uptime is ";
    const qint64 days = base.date().daysTo(now.date());
    if (days > 0) {
        if (days / 7 != 0)
            text += std::to_string(days / 7) + " weeks, ";
        if (days % 7 != 0)
            text += std::to_string(days % 7) + " days, ";
    }
    const QTime time = now.time();
    if (time.hour() != 0)
        text += std::to_string(time.hour()) + " hours, ";
    if (time.minute() != 0)
        text += std::to_string(time.minute()) + " minutes, ";
    if (time.second() != 0)
        text += std::to_string(time.second()) + " seconds";
    return text;
}

// The 7182 inventory block: the fourteen labelled lines, two empty lines, the table heading and the row.
std::string inventory7182(const CModel& model, const CCounts& counts, CLine& line)
{
    const std::string name = model.descriptor->getModel();
    const auto* set = dynamic_cast<const CQelCommandSet*>(line.getCommandSet());
    const std::vector<std::string> labels = {
        "Base ethernet MAC Address       : " + model.device->getBaseMacAddress().toString(),
        "Motherboard assembly number     : 46-5217-38",
        "Power supply part number        : 586-3318-47",
        "Motherboard serial number       : GUW857193QH",
        "Power supply serial number      : PEV746859YU",
        "Model revision number           : B0",
        "Motherboard revision number     : C0",
        "Model number                    : GB-K" + name,
        "System serial number            : GUW6725K8RN",
        "Top Assembly Part Number        : 925-81134-59",
        "Top Assembly Revision Number    : B0",
        "Version ID                      : V02",
        "CLEI Code Number                : TUX7P54JNE",
        "Hardware Board Revision Number  : 0x01",
    };
    std::string text;
    for (const std::string& label : labels)
        text += label + "\n";
    text += "\n\n";
    text += "Switch   Ports  Model              SW Version              SW Image\n";
    text += "------   -----  -----              ----------              ----------\n";
    text += "*    1   " + std::to_string(counts.total) + "     " + padRight("GB-K" + name, 19)
        + padRight(set ? set->getVersion() : std::string(), 24) + (set ? set->getImageName() : std::string());
    return text;
}

void printHardware7182(CLine& line, const CModel& model)
{
    line.println(model.descriptor->getProcessorLine());
    line.println(model.descriptor->getBoardIdText());
    line.println(model.descriptor->getProcessorText());
}

// A derived image: its own data, the parent's mode objects, and either the parent's callbacks or its own texts.
CQelCommandSet* deriveSet(const std::string& parentId, CQelCommandSet* set, LineCallBack bootBanner = {},
    LineCallBack showVersion = {})
{
    auto* parent = dynamic_cast<CQelCommandSet*>(CCommandSet::getCommandSet(Device::eSwitch, parentId));
    if (!parent) {
        delete set;
        return nullptr;
    }
    for (std::size_t i = 0; i < parent->getModes().size(); ++i)
        set->addMode(parent->getModes()[i]);
    set->setBootBannerCallBack(bootBanner ? bootBanner : parent->getBootBannerCallBack());
    set->setRunningConfigWriter(parent->getRunningConfigWriter());
    set->setShowVersionCallBack(showVersion ? showVersion : parent->getShowVersionCallBack());
    return set;
}

} // namespace

CQelCommandSet* createSwitch7134CommandSet()
{
    const std::string text = banner({ "Halvo Quvok Exec Lambda Software",
        "QEL (tm) K7134 Software (K7134-N3R7J5-R), Version 31.5(19)RK4, RELEASE SOFTWARE(fc1)",
        Legal::kCopyright1986To2005, "Compiled Wed 18-May-05 22:31 by relbuild" });
    auto* set = new CQelCommandSet("7134_31.5_RK4", "31.5", text, "7134", "K7134-N3R7J5-R", 3058048);
    set->addMode(buildSwitchLogoutMode(set));
    set->addMode(buildSwitchUserMode(set));
    set->addMode(buildSwitchEnableMode(set));
    set->addMode(buildSwitchVlanDatabaseMode(set));
    CCommandMode* global = buildSwitchGlobalMode(set);
    set->addMode(global);
    using Builder = CCommandMode* (*)(CCommandSet*);
    static const std::array<Builder, 7> children = { &buildSwitchIntEMode, &buildSwitchIntFMode,
        &buildSwitchIntGMode, &buildSwitchIntVMode, &buildSwitchLineConMode, &buildSwitchLineVtyMode,
        &buildSwitchVlanMode };
    for (Builder build : children) {
        CCommandMode* mode = build(set);
        mode->setParentMode(global);
        set->addMode(mode);
    }
    // The set holds every mode now; the builders' own holds are given back, so the last set to go deletes
    // them.
    for (CCommandMode* mode : set->getModes())
        mode->release();
    set->setBootBannerCallBack(&bootBannerSwitch7134);
    set->setRunningConfigWriter(&writeSwitchRunningConfig);
    set->setShowVersionCallBack(&showVersionSwitch7134);
    return set;
}

CQelCommandSet* createSwitch7134NewCommandSet()
{
    const std::string text = banner({ "Halvo Quvok Exec Lambda Software",
        "QEL (tm) K7134 Software (K7134-N3R7J5-R), Version 31.5(19)RK8, RELEASE SOFTWARE (fc1)",
        Legal::kCopyright1986To2006, "Compiled Fri 12-May-06 17:19 by relbuild" });
    return deriveSet("7134_31.5_RK4",
        new CQelCommandSet("7134_31.5_RK8", "31.5", text, "7134", "K7134-N3R7J5-R", 3117390));
}

CQelCommandSet* createSwitch7182CommandSet()
{
    const std::string text = banner(
        { "Halvo QEL Software, K7182 Software (K7182-SWTCORE-R), Version 31.6(47)GW, RELEASE SOFTWARE (fc1)",
            Legal::kCopyright1986To2005, "Compiled Wed 12-Oct-05 22:05 by relbuild" });
    return deriveSet("7134_31.5_RK4",
        new CQelCommandSet("7182_31.6_GW", "31.6", text, "7182", "K7182-SWTCORE-R", 4414921),
        &bootBannerSwitch7182, &showVersionSwitch7182);
}

CQelCommandSet* createSwitch7182NewCommandSet()
{
    const std::string text = banner(
        { "Halvo QEL Software, K7182 Software (K7182-SWTCORE-R), Version 31.6(47)NUK1, RELEASE SOFTWARE (fc1)",
            Legal::kCopyright1986To2006, "Compiled Sun 21-May-06 21:33 by relbuild" });
    return deriveSet("7182_31.6_GW",
        new CQelCommandSet("7182_31.6_NUK1", "31.6", text, "7182", "K7182-SWTCORE-R", 4670455));
}

CQelCommandSet* createGenericSwitchCommandSet()
{
    const std::string text = banner({ "Halvo Quvok Exec Lambda Software",
        "QEL (tm) CX3000 Software (CX3000-N3R7J5-R), Version 31.5(19)RK4, RELEASE SOFTWARE (fc1)",
        Legal::kCopyright1986To2006, "Compiled Fri 12-May-06 17:19 by relbuild" });
    return deriveSet("7134_31.5_RK4",
        new CQelCommandSet("cx_31.5_RK4", "31.5", text, "CX3000", "CX3000-N3R7J5-R", 3117390));
}

void bootBannerSwitch7134(CLine& line)
{
    const CModel model = switchModel(line);
    if (!model)
        return;
    const std::string name = model.descriptor->getModel();
    line.println(Legal::kLegendHeading);
    line.println("");
    printLines(line, Legal::kLegend);
    line.println("");
    printLines(line, Legal::kAddress);
    line.flushOutput();

    line.println("");
    line.println("");
    line.println("");
    line.println(setBanner(line));
    line.flushOutput();

    line.println("");
    line.println(processorLine(name));
    line.println("Processor board ID RBN3582Y7QS");
    line.println("Running Standard Image");
    printLines(line, countPorts(*model.device).lines);
    line.flushOutput();

    line.println("");
    line.println("32K bytes of flash-simulated non-volatile configuration memory.");
    line.println("Base ethernet MAC Address: " + model.device->getBaseMacAddress().toString());
    printLines(line, kInventory7134First);
    line.flushOutput();

    printLines(line, kInventory7134Second);
    line.println("Model number: GB-K" + name);
    line.println("System serial number: RBN3582Y7QS");
    line.println("");
    line.flushOutput();

    line.println(setBanner(line));
    line.flushOutput();
}

void showVersionSwitch7134(CLine& line)
{
    const CModel model = switchModel(line);
    if (!model)
        return;
    const std::string name = model.descriptor->getModel();
    line.println(setBanner(line));
    line.println("Image text-base: 0x80010000, data-base: 0x80562000");
    line.println("");
    line.println("ROM: Bootstrap program is is K7134 boot loader");
    line.println("");
    line.println(uptimeLine(*model.device));
    line.println("System returned to ROM by power-on");
    line.println("");
    line.println(processorLine(name));
    line.println("Processor board ID RBN3582Y7QS");
    line.println("Last reset from system-reset");
    line.println("Running Standard Image");
    printLines(line, countPorts(*model.device).lines);
    line.println("");
    line.println("32K bytes of flash-simulated non-volatile configuration memory.");
    line.println("Base ethernet MAC Address: " + model.device->getBaseMacAddress().toString());
    printLines(line, kInventory7134First);
    printLines(line, kInventory7134Second);
    line.println("Model number: GB-K" + name);
    line.println("System serial number: RBN3582Y7QS");
    line.println("Configuration register is 0xF");
    line.println("");
}

void bootBannerSwitch7182(CLine& line)
{
    const CModel model = switchModel(line);
    if (!model)
        return;
    std::string legal = std::string(Legal::kLegendHeading) + "\n\n";
    for (const std::string& text : Legal::kLegend)
        legal += text + "\n";
    legal += "\n";
    for (const std::string& text : Legal::kAddress)
        legal += text + "\n";
    legal += "\n\n\n";
    line.println(legal);
    line.println(setBanner(line));
    line.println("Image text-base: 0x80008098, data-base: 0x814129C4\n\n\n");
    line.flushOutput();

    const CCounts counts = countPorts(*model.device);
    printHardware7182(line, model);
    line.flushOutput();

    printLines(line, counts.lines);
    line.println("\n64K bytes of flash-simulated non-volatile configuration memory.\n"
        + inventory7182(model, counts, line));
    line.flushOutput();

    line.println("");
    line.println(setBanner(line));
    line.flushOutput();
}

void showVersionSwitch7182(CLine& line)
{
    const CModel model = switchModel(line);
    if (!model)
        return;
    const CCounts counts = countPorts(*model.device);
    line.println(setBanner(line));
    line.println("");
    line.println("ROM: " + model.descriptor->getBootRomText());
    line.println("");
    line.println("System returned to ROM by power-on");
    line.println("");
    printHardware7182(line, model);
    printLines(line, counts.lines);
    line.println("");
    line.println("64K bytes of flash-simulated non-volatile configuration memory.");
    const std::string block = inventory7182(model, counts, line);
    std::size_t start = 0;
    while (start <= block.size()) {
        const std::size_t end = block.find('\n', start);
        line.println(block.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    line.println("");
    line.println("Configuration register is 0xF");
    line.println("");
}

} // namespace CommandSet
