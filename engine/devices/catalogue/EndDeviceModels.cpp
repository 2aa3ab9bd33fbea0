/*
 * Describes the built-in end devices and modems as table rows and registers one descriptor for
 * each. A row pairs the plain data of a model with a function that builds its chassis, and
 * registerRows() takes every row through the same steps: create, fill, build the chassis,
 * register. The chassis builders add slots first and then bays that refer to them by index, so the
 * order of the slot calls matters. The default modules are named by model, which is why the module
 * models have to be registered before these functions run.
 */
#include "engine/devices/catalogue/ModelTables.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/TableBuilder.h"
#include "engine/ports/PortType.h"

#include <iterator>
#include <memory>
#include <utility>

namespace Device {

namespace {

using Port::Table::CRect;
namespace T = Port::Table;

// The chassis differs in structure and not just in values from model to model, so it is built by a
// function instead of being described by more columns.
struct CModelRow
{
    Table::CDeviceRow device;
    void (*buildChassis)(Port::CModuleDescriptor*);
};

void buildPc(Port::CModuleDescriptor* chassis)
{
    // The first slot added has index 0, the index the bay below uses. The same pairing holds in
    // the server and printer builders.
    T::addSlotWithDefault(chassis, Port::eCxHostModule, "CX-HOST-QB-1CFE");
    T::addBay(chassis, 0, { 96, 420, 1620, 1684 });
    T::addPowerSwitch(chassis, { 604, 718, 550, 668 }, false);
    // The RS-232 port comes from the device class; the chassis only places its connector.
    T::addFixedPortView(chassis, Port::eRs232, { 460, 540, 1620, 1684 });
}

void buildServer(Port::CModuleDescriptor* chassis)
{
    T::addSlotWithDefault(chassis, Port::eCxHostModule, "CX-HOST-QB-1CFE");
    T::addBay(chassis, 0, { 1200, 1524, 300, 364 });
    T::addPowerSwitch(chassis, { 80, 160, 60, 140 }, false);
}

void buildPrinter(Port::CModuleDescriptor* chassis)
{
    T::addSlotWithDefault(chassis, Port::eCxHostModule, "CX-HOST-QB-1CFE");
    T::addBay(chassis, 0, { 40, 364, 560, 624 });
    T::addPowerSwitch(chassis, { 700, 760, 40, 100 }, false);
}

// Both ports sit on a board built into the chassis, and the model's row lists no supported module
// types, so the device window offers no modules for it.
void buildIpPhone(Port::CModuleDescriptor* chassis)
{
    Port::CModuleDescriptor* board = Table::newBoard();
    // On the rear panel of the phone's picture: the network port marked SW, then the PC port.
    T::addPort(board, { Port::eCopperFastEthernet, "CSwitchPort", { 652, 780, 48, 152 }, std::nullopt });
    T::addPort(board, { Port::eCopperFastEthernet, "CSwitchPort", { 892, 1020, 48, 152 }, std::nullopt });
    T::addBoardSlot(chassis, board);
    T::addBay(chassis, 0, { 93, 120, 72, 98 }, true);
}

// A modem: its line port on the board, its Ethernet port on the module in slot 1.
void buildModem(Port::CModuleDescriptor* chassis, int linePortType)
{
    Port::CModuleDescriptor* board = Table::newBoard();
    // The line port type is the only thing that differs between the two modems; the rest of the
    // chassis is shared.
    T::addPort(board, { linePortType, "CPort", { 300, 360, 100, 150 }, CRect { 310, 334, 80, 88 }, 0 });
    // The board has to be added before the module slot: it takes slot 0 and the Ethernet module
    // slot 1, and the two bays below rely on those indexes.
    T::addBoardSlot(chassis, board);
    T::addSlotWithDefault(chassis, Port::eCxModemModule, "CX-MODEM-QB-1CFE");
    T::addBay(chassis, 0, { 280, 380, 90, 160 }, true);
    T::addBay(chassis, 1, { 100, 210, 40, 160 });
    T::addPowerSwitch(chassis, { 20, 70, 100, 150 }, false);
}

// A row stores a plain function pointer that takes only the chassis, so each modem needs a small
// function that supplies its line port type.
void buildDslModem(Port::CModuleDescriptor* chassis)
{
    buildModem(chassis, Port::eModem);
}
void buildCableModem(Port::CModuleDescriptor* chassis)
{
    buildModem(chassis, Port::eCopperCoaxial);
}

void registerRows(const CModelRow* begin, const CModelRow* end)
{
    for (const CModelRow* row = begin; row != end; ++row) {
        // Held by a unique_ptr until registration, so an exception while the model is being built
        // does not leak the descriptor.
        auto descriptor = std::make_unique<CDeviceDescriptor>(row->device.typeCode, row->device.model);
        Table::fill(descriptor.get(), row->device);
        // The builder receives the new chassis while the descriptor is still private to this loop,
        // so the registry does not see a model with a half-built chassis.
        row->buildChassis(Table::newChassis(descriptor.get()));
        Table::registerModel(std::move(descriptor));
    }
}

} // namespace

void registerEndDeviceModels()
{
    using Port::eCxHostModule;
    // The two numbers after the pictures are placement and rack height: 2, 0 is a table device,
    // while the server's 0, 5 puts it in a rack, five units high. The lists that follow are the
    // supported module types and the names for the module filter.
    const CModelRow rows[] = {
        { { ePc, "PC-CX", "../art/ComponentBox/SpecificArtificialWorkstation_40x40.xpm",
              "../art/Workspace/Logical/iWorkstation.png", "../art/PhysicalView/Devices/iRealWorkstation.png",
              2, 0, { eCxHostModule }, {} },
            buildPc },
        { { eServer, "Server-CX", "../art/ComponentBox/SpecificArtificialServer_40x40.xpm",
              "../art/Workspace/Logical/iServer.png", "../art/PhysicalView/Devices/iRealServer.png", 0, 5,
              { eCxHostModule }, { "CX-HOST-QB-1AM" } },
            buildServer },
        { { ePrinter, "Printer-CX", "../art/ComponentBox/SpecificArtificialPrinter_40x40.xpm",
              "../art/Workspace/Logical/iPrinter.png", "../art/PhysicalView/Devices/iRealPrinter.png", 2, 0,
              { eCxHostModule }, { "CX-HOST-QB-1AM" } },
            buildPrinter },
        { { eIpPhone, "3815", "../art/ComponentBox/SpecificIPPhone_40x40.png",
              "../art/Workspace/Logical/iIPPhone.png", "../art/PhysicalView/Devices/iRealIPPhone3815.png", 2,
              0, {}, {} },
            buildIpPhone },
    };
    registerRows(std::begin(rows), std::end(rows));
}

void registerModemModels()
{
    using Port::eCxModemModule;
    // Both modems show the same workspace icon and accept the same module type; they differ in
    // type code, names, other pictures and line port.
    const CModelRow rows[] = {
        { { eDslModem, "DSL-Modem-CX", "../art/ComponentBox/SpecificDSL-Modem_40x40.png",
              "../art/Workspace/Logical/iModem.png", "../art/PhysicalView/Devices/iCXRealDSLModem.png", 2, 0,
              { eCxModemModule }, {} },
            buildDslModem },
        { { eCableModem, "Cable-Modem-CX", "../art/ComponentBox/SpecificCable-Modem_40x40.png",
              "../art/Workspace/Logical/iModem.png", "../art/PhysicalView/Devices/iCXRealCableModem.png", 2,
              0, { eCxModemModule }, {} },
            buildCableModem },
    };
    registerRows(std::begin(rows), std::end(rows));
}

} // namespace Device
