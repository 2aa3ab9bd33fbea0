/*
 * Defines the five generic device models: a hub, a repeater, an access point and two clouds. Each
 * model is one table row, paired with a builder that gives the chassis its slots, default modules,
 * bays and power switch. registerGenericDeviceModels turns each row into a descriptor, lets the
 * builder complete the chassis and hands the descriptor over. Default modules are named by strings
 * that match rows of the generic module tables, so a renamed module has to be changed in both
 * places.
 */
#include "engine/devices/catalogue/ModelTables.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/TableBuilder.h"
#include "engine/ports/PortType.h"

#include <memory>
#include <utility>

namespace Device {

namespace {

using Port::Table::CRect;
namespace T = Port::Table;

// Five columns of two, from right to left: slot 2k on top, slot 2k + 1 below it.
void buildHub(Port::CModuleDescriptor* chassis)
{
    // Slots 0 to 5 name a default module; slots 6 to 9 pass null and name none.
    for (int slot = 0; slot < 10; ++slot)
        T::addSlotWithDefault(chassis, Port::eCxRepeaterModule, slot < 6 ? "CX-REPEATER-QB-1CFE" : nullptr);
    for (int slot = 0; slot < 10; ++slot) {
        // Rectangles read left, right, top, bottom. Slot 3 is in column 1 and the lower row, which
        // gives { 420, 528, 170, 302 }.
        const int column = slot / 2;
        const bool upper = slot % 2 == 0;
        T::addBay(
            chassis, slot, { 540 - 120 * column, 648 - 120 * column, upper ? 28 : 170, upper ? 160 : 302 });
    }
    T::addPowerSwitch(chassis, { 700, 768, 120, 210 }, false);
}

// Both slots name the same default, and slot 0 lies to the right of slot 1, as in the hub.
void buildRepeater(Port::CModuleDescriptor* chassis)
{
    T::addSlotWithDefault(chassis, Port::eCxRepeaterModule, "CX-REPEATER-QB-1CE");
    T::addSlotWithDefault(chassis, Port::eCxRepeaterModule, "CX-REPEATER-QB-1CE");
    T::addBay(chassis, 0, { 420, 528, 40, 172 });
    T::addBay(chassis, 1, { 280, 388, 40, 172 });
    T::addPowerSwitch(chassis, { 600, 668, 80, 170 }, false);
}

// Slot 0 holds the wired module, slot 1 the board with the wireless port.
void buildAccessPoint(Port::CModuleDescriptor* chassis)
{
    T::addSlotWithDefault(chassis, Port::eCxRepeaterModule, "CX-REPEATER-QB-1CFE");
    // The board gets its port before it goes into the chassis. Its slot is the second one added,
    // which makes it slot 1 for the bay below.
    Port::CModuleDescriptor* board = Table::newBoard();
    T::addPort(board,
        { Port::eAccessPointWirelessG, "CPort", { 120, 180, 20, 200 }, CRect { 200, 224, 60, 68 }, 0 });
    T::addBoardSlot(chassis, board);
    T::addBay(chassis, 0, { 420, 528, 40, 172 });
    T::addBay(chassis, 1, { 100, 300, 20, 200 }, true);
    T::addPowerSwitch(chassis, { 600, 668, 80, 170 }, false);
}

// Two rows of five, each from right to left; the console on the chassis.
void buildCloud(Port::CModuleDescriptor* chassis, bool withDefaults)
{
    // Eight names for ten entries: the language sets the last two to null, so slots 8 and 9 have
    // no default even in the fitted cloud.
    const char* defaults[10] = { "CX-CLOUD-QB-1S", "CX-CLOUD-QB-1S", "CX-CLOUD-QB-1S", "CX-CLOUD-QB-1S",
        "CX-CLOUD-QB-1AM", "CX-CLOUD-QB-1AM", "CX-CLOUD-QB-1CE", "CX-CLOUD-QB-1CX" };
    for (int slot = 0; slot < 10; ++slot)
        T::addSlotWithDefault(chassis, Port::eCxCloudModule, withDefaults ? defaults[slot] : nullptr);
    for (int slot = 0; slot < 10; ++slot) {
        // Slot 7 is in column 2 and the lower row, which gives { 798, 1130, 148, 216 }.
        const int column = slot % 5;
        const bool upper = slot < 5;
        T::addBay(
            chassis, slot, { 1478 - 340 * column, 1810 - 340 * column, upper ? 26 : 148, upper ? 110 : 216 });
    }
    T::addPowerSwitch(chassis, { 20, 110, 170, 216 }, true);
    T::addFixedPortView(chassis, Port::eConsole, { 1840, 1900, 40, 100 });
}

// The table rows hold pointers to functions with one parameter, so this wrapper and the next one
// fix the second argument of buildCloud.
void buildCloudCx(Port::CModuleDescriptor* chassis)
{
    buildCloud(chassis, true);
}
// Same slots and bays as the fitted cloud, with null for each default.
void buildCloudCxEmpty(Port::CModuleDescriptor* chassis)
{
    buildCloud(chassis, false);
}

// Joins the data of a model with the function that builds its chassis, so that a new model needs a
// row and a builder but no change to the loop.
struct CGenericModelRow
{
    Table::CDeviceRow device;
    void (*buildChassis)(Port::CModuleDescriptor*);
};

} // namespace

void registerGenericDeviceModels()
{
    using Port::eCxCloudModule;
    using Port::eCxRepeaterModule;
    // Shared by the two cloud rows, which differ only in model name and builder.
    const char kCloudBoxIcon[] = "../art/ComponentBox/SpecificArtificialCloud_40x40.xpm";
    const char kCloudIcon[] = "../art/Workspace/Logical/iCloud.png";
    const char kCloudPicture[] = "../art/PhysicalView/Devices/iCXRealCloud.png";
    // The module type in a row is the one its builder gives to the slots with defaults; change the
    // two together.
    const CGenericModelRow rows[] = {
        { { eHub, "Hub-CX", "../art/ComponentBox/SpecificArtificialHub_40x40.xpm",
              "../art/Workspace/Logical/iHub.png", "../art/PhysicalView/Devices/iCXRealHub.png", 1, 2,
              { eCxRepeaterModule }, {} },
            buildHub },
        { { eRepeater, "Repeater-CX", "../art/ComponentBox/SpecificArtificialRepeater_40x40.xpm",
              "../art/Workspace/Logical/iRepeater.png", "../art/PhysicalView/Devices/iCXRealRepeater.png", 1,
              2, { eCxRepeaterModule }, {} },
            buildRepeater },
        { { eAccessPoint, "AccessPoint-CX", "../art/ComponentBox/SpecificArtificialAccessPoint_40x40.xpm",
              "../art/Workspace/Logical/iAccessPoint.png",
              "../art/PhysicalView/Devices/iCXRealAccessPoint.png", 1, 2, { eCxRepeaterModule }, {} },
            buildAccessPoint },
        { { eCloud, "Cloud-CX", kCloudBoxIcon, kCloudIcon, kCloudPicture, 0, 2, { eCxCloudModule }, {} },
            buildCloudCx },
        { { eCloud, "Cloud-CX-Empty", kCloudBoxIcon, kCloudIcon, kCloudPicture, 0, 2, { eCxCloudModule },
              {} },
            buildCloudCxEmpty },
    };
    for (const CGenericModelRow& row : rows) {
        auto descriptor = std::make_unique<CDeviceDescriptor>(row.device.typeCode, row.device.model);
        Table::fill(descriptor.get(), row.device);
        // The chassis has to be complete here, because the move below gives the descriptor away
        // and leaves the local pointer null.
        row.buildChassis(Table::newChassis(descriptor.get()));
        Table::registerModel(std::move(descriptor));
    }
}

} // namespace Device
