/*
 * Holds the tables of the generic plug-in modules, one table per device family, and registers a
 * module model for each row. Every row describes a module with a single port: its medium, port
 * class, geometry, picture and description text. The public functions each pass one table and one
 * module type to registerFamily, which does the work for all of them. The module type decides
 * where a module fits, since a slot accepts only modules of its own type, so a row in the wrong
 * table yields a module that its intended device refuses.
 */
#include "engine/devices/catalogue/ModelTables.h"

#include "engine/catalogue/ModuleDescriptions.h"
#include "engine/devices/catalogue/TableBuilder.h"
#include "engine/ports/PortType.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace Port {

namespace {

using Table::CRect;

// A single-port module of the generic devices.
struct CGenericRow
{
    // The key by which other code names the module. The chassis builders of the generic devices
    // use these strings for their default modules, so the spelling has to agree exactly.
    const char* model;
    // Medium, port class, two rectangles and two numbers. The class is named by a string, so the
    // compiler does not notice a misspelt one.
    Table::CPortRow port;
    const char* picture;
    // The plain text from ModuleDescriptions; registerFamily combines it with the model name.
    const char* description;
};

// The three copper rows share one geometry and differ in medium, picture and text. The two fiber
// rows differ in geometry only in the vertical range of the second rectangle, 174 to 182 against
// 180 to 188, so a correction to one cannot simply be copied to the other.
const CGenericRow kRouterModules[] = {
    { "CX-ROUTER-QB-1CE",
        { eCopperEthernet, "CRouterPort", { 10, 80, 182, 235 }, CRect { 30, 54, 161, 169 }, 0, 0 },
        "../art/PhysicalView/gCXRouterQB-1CE.xpm", ModuleDescriptions::kSingleEthernetPort },
    { "CX-ROUTER-QB-1CFE",
        { eCopperFastEthernet, "CRouterPort", { 10, 80, 182, 235 }, CRect { 30, 54, 161, 169 }, 0, 0 },
        "../art/PhysicalView/gCXRouterQB-1CFE.xpm", ModuleDescriptions::kCopperFastEthernet },
    { "CX-ROUTER-QB-1CGE",
        { eCopperGigabitEthernet, "CRouterPort", { 10, 80, 182, 235 }, CRect { 30, 54, 161, 169 }, 0, 0 },
        "../art/PhysicalView/gCXRouterQB-1CGE.xpm", ModuleDescriptions::kCopperGigabitEthernet },
    { "CX-ROUTER-QB-1FFE",
        { eFiberFastEthernet, "CRouterPort", { 20, 65, 195, 290 }, CRect { 27, 51, 174, 182 }, 0, 2 },
        "../art/PhysicalView/gCXRouterQB-1FFE.xpm", ModuleDescriptions::kFiberFastEthernet },
    { "CX-ROUTER-QB-1FGE",
        { eFiberGigabitEthernet, "CRouterPort", { 20, 65, 195, 290 }, CRect { 27, 51, 180, 188 }, 0, 2 },
        "../art/PhysicalView/gCXRouterQB-1FGE.xpm", ModuleDescriptions::kOpticalGigabitEthernet },
    { "CX-ROUTER-QB-1S", { eSerial, "CRouterPort", { 30, 65, 99, 225 }, CRect { 33, 57, 272, 280 }, 0, 2 },
        "../art/PhysicalView/gCXRouterQB-1S.xpm", ModuleDescriptions::kSerialCard },
    { "CX-ROUTER-QB-1SS",
        { eSmartSerial, "CRouterPort", { 20, 30, 60, 180 }, CRect { 7, 31, 211, 220 }, 0, 2 },
        "../art/PhysicalView/gCXRouterQB-1SS.xpm", ModuleDescriptions::kTwoPortSerial },
    { "CX-ROUTER-QB-1AM", { eModem, "CRouterPort", { 26, 78, 202, 250 }, CRect { 33, 57, 174, 182 }, 0, 0 },
        "../art/PhysicalView/gCXRouterQB-1AM.xpm", ModuleDescriptions::kAnalogModemCard },
};

// Two geometries serve five rows: one for the three copper media and one for the two fiber media.
// Moving the port in one row of a group means moving it in the others if they are to stay alike.
const CGenericRow kSwitchModules[] = {
    { "CX-SWITCH-QB-1CE",
        { eCopperEthernet, "CSwitchPort", { 20, 95, 50, 105 }, CRect { 42, 66, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXSwitchQB-1CE.xpm", ModuleDescriptions::kSingleEthernetPort },
    { "CX-SWITCH-QB-1CFE",
        { eCopperFastEthernet, "CSwitchPort", { 20, 95, 50, 105 }, CRect { 42, 66, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXSwitchQB-1CFE.xpm", ModuleDescriptions::kCopperFastEthernet },
    { "CX-SWITCH-QB-1CGE",
        { eCopperGigabitEthernet, "CSwitchPort", { 20, 95, 50, 105 }, CRect { 42, 66, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXSwitchQB-1CGE.xpm", ModuleDescriptions::kCopperGigabitEthernet },
    { "CX-SWITCH-QB-1FFE",
        { eFiberFastEthernet, "CSwitchPort", { 10, 100, 85, 130 }, CRect { 42, 66, 55, 63 }, 0, 0 },
        "../art/PhysicalView/gCXSwitchQB-1FFE.xpm", ModuleDescriptions::kFiberFastEthernet },
    { "CX-SWITCH-QB-1FGE",
        { eFiberGigabitEthernet, "CSwitchPort", { 10, 100, 85, 130 }, CRect { 42, 66, 55, 63 }, 0, 0 },
        "../art/PhysicalView/gCXSwitchQB-1FGE.xpm", ModuleDescriptions::kOpticalGigabitEthernet },
};

// The port class varies by medium here, unlike in the other tables: serial and modem ports have
// cloud classes of their own, while Ethernet and coaxial use the plain CPort. All four models are
// defaults of the fitted cloud chassis, which names 1S in slots 0 to 3, 1AM in 4 and 5, 1CE in 6
// and 1CX in 7.
const CGenericRow kCloudModules[] = {
    { "CX-CLOUD-QB-1S",
        { eSerial, "CCloudSerialPort", { 105, 225, 20, 60 }, CRect { 234, 258, 65, 74 }, 2, 0 },
        "../art/PhysicalView/gCXCloudQB-1S.xpm", ModuleDescriptions::kSerialCard },
    { "CX-CLOUD-QB-1AM", { eModem, "CCloudPotsPort", { 144, 195, 14, 60 }, CRect { 106, 130, 55, 64 }, 2, 0 },
        "../art/PhysicalView/gCXCloudQB-1AM.xpm", ModuleDescriptions::kAnalogModemCard },
    { "CX-CLOUD-QB-1CE", { eCopperEthernet, "CPort", { 136, 196, 12, 35 }, CRect { 152, 176, 1, 4 }, 2, 0 },
        "../art/PhysicalView/gCXCloudQB-1CE.xpm", ModuleDescriptions::kSingleEthernetPort },
    { "CX-CLOUD-QB-1CX", { eCopperCoaxial, "CPort", { 105, 225, 20, 60 }, CRect { 234, 258, 65, 74 }, 2, 0 },
        "../art/PhysicalView/gCXCloudQB-1CX.xpm", ModuleDescriptions::kCoaxial },
};

// The two wireless rows share picture, geometry and text, and differ only in model name and
// medium. The copper Fast Ethernet and Gigabit rows look alike but are one unit apart in the
// second rectangle, 60 to 68 against 61 to 69.
const CGenericRow kHostModules[] = {
    { "CX-HOST-QB-1CE",
        { eCopperEthernet, "CHostPort", { 164, 240, 17, 75 }, CRect { 131, 155, 64, 73 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1CE.xpm", ModuleDescriptions::kSingleEthernetPort },
    { "CX-HOST-QB-1CFE",
        { eCopperFastEthernet, "CHostPort", { 164, 240, 12, 70 }, CRect { 135, 159, 60, 68 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1CFE.xpm", ModuleDescriptions::kCopperFastEthernet },
    { "CX-HOST-QB-1CGE",
        { eCopperGigabitEthernet, "CHostPort", { 164, 240, 12, 70 }, CRect { 135, 159, 61, 69 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1CGE.xpm", ModuleDescriptions::kCopperGigabitEthernet },
    { "CX-HOST-QB-1FFE",
        { eFiberFastEthernet, "CHostPort", { 195, 290, 40, 90 }, CRect { 166, 190, 77, 85 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1FFE.xpm", ModuleDescriptions::kFiberFastEthernet },
    { "CX-HOST-QB-1FGE",
        { eFiberGigabitEthernet, "CHostPort", { 195, 290, 40, 90 }, CRect { 166, 190, 77, 85 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1FGE.xpm", ModuleDescriptions::kOpticalGigabitEthernet },
    { "CX-HOST-QB-1W",
        { eHostWirelessG, "CHostPort", { 150, 210, 0, 170 }, CRect { 232, 256, 65, 73 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1W.xpm", ModuleDescriptions::kWireless },
    { "Zantrix-HJB857V",
        { eHostWirelessN, "CHostPort", { 150, 210, 0, 170 }, CRect { 232, 256, 65, 73 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1W.xpm", ModuleDescriptions::kWireless },
    { "CX-HOST-QB-1AM", { eModem, "CHostPort", { 168, 220, 24, 75 }, CRect { 132, 156, 64, 72 }, 0, 0 },
        "../art/PhysicalView/gCXHostQB-1AM.xpm", ModuleDescriptions::kAnalogModemCard },
};

// The repeater chassis names 1CE as its default; the hub and the access point name 1CFE. The other
// three rows are not a default of any of those chassis.
const CGenericRow kRepeaterModules[] = {
    { "CX-REPEATER-QB-1CE", { eCopperEthernet, "CPort", { 20, 90, 50, 105 }, CRect { 41, 65, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1CE.xpm", ModuleDescriptions::kSingleEthernetPort },
    { "CX-REPEATER-QB-1CFE",
        { eCopperFastEthernet, "CPort", { 20, 90, 50, 105 }, CRect { 41, 65, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1CFE.xpm", ModuleDescriptions::kCopperFastEthernet },
    { "CX-REPEATER-QB-1CGE",
        { eCopperGigabitEthernet, "CPort", { 20, 90, 50, 105 }, CRect { 41, 65, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1CGE.xpm", ModuleDescriptions::kCopperGigabitEthernet },
    { "CX-REPEATER-QB-1FFE",
        { eFiberFastEthernet, "CPort", { 10, 85, 80, 100 }, CRect { 41, 65, 46, 54 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1FFE.xpm", ModuleDescriptions::kFiberFastEthernet },
    { "CX-REPEATER-QB-1FGE",
        { eFiberGigabitEthernet, "CPort", { 10, 85, 80, 100 }, CRect { 41, 65, 46, 54 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1FGE.xpm", ModuleDescriptions::kOpticalGigabitEthernet },
};

// These rows repeat the three copper rows of the repeater table, pictures included, under other
// model names. They are still a separate family, because their module type differs and a repeater
// slot would refuse them.
const CGenericRow kModemModules[] = {
    { "CX-MODEM-QB-1CE", { eCopperEthernet, "CPort", { 20, 90, 50, 105 }, CRect { 41, 65, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1CE.xpm", ModuleDescriptions::kSingleEthernetPort },
    { "CX-MODEM-QB-1CFE",
        { eCopperFastEthernet, "CPort", { 20, 90, 50, 105 }, CRect { 41, 65, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1CFE.xpm", ModuleDescriptions::kCopperFastEthernet },
    { "CX-MODEM-QB-1CGE",
        { eCopperGigabitEthernet, "CPort", { 20, 90, 50, 105 }, CRect { 41, 65, 36, 44 }, 0, 0 },
        "../art/PhysicalView/gCXRepeaterQB-1CGE.xpm", ModuleDescriptions::kCopperGigabitEthernet },
};

// Taking the table by reference to an array lets the compiler deduce N, so the loop covers a table
// of whatever length and a new row needs no count to be updated. A plain pointer parameter would
// lose the length.
template <std::size_t N> void registerFamily(MODULE_TYPE type, const CGenericRow (&rows)[N])
{
    for (const CGenericRow& row : rows) {
        // The type comes from the caller and not from the row, so all modules of a table share it.
        auto model = std::make_unique<CModuleDescriptor>(type, row.model);
        Table::addPort(model.get(), row.port);
        model->setPicturePath(row.picture);
        // The text is fetched now and stored in the model, so a translation installed later does
        // not reach it.
        model->setDescription(Table::description(row.description, row.model));
        // Comes last: the move empties the local pointer, and the port, picture and description
        // are set through it.
        Table::registerModel(std::move(model));
    }
}

} // namespace

// The slot type eCxRouterModule takes these modules; the Ethernet, serial and modem variants are
// therefore interchangeable in such a slot.
void registerGenericRouterModules()
{
    registerFamily(eCxRouterModule, kRouterModules);
}

// These modules carry CSwitchPort ports and fit slots of type eCxSwitchModule.
void registerGenericSwitchModules()
{
    registerFamily(eCxSwitchModule, kSwitchModules);
}

// Both cloud chassis have ten slots of this type, so any of the four modules can go into any of
// those slots.
void registerGenericCloudModules()
{
    registerFamily(eCxCloudModule, kCloudModules);
}

// Wired, wireless and modem modules are registered under one type, so a host slot can change its
// medium by changing its module.
void registerGenericHostModules()
{
    registerFamily(eCxHostModule, kHostModules);
}

// One family serves three devices: the hub, the repeater and the wired slot of the access point
// all use this slot type.
void registerGenericRepeaterModules()
{
    registerFamily(eCxRepeaterModule, kRepeaterModules);
}

// Registers under eCxModemModule, the one thing besides the model names that sets these modules
// apart from the copper repeater modules.
void registerGenericModemModules()
{
    registerFamily(eCxModemModule, kModemModules);
}

} // namespace Port
