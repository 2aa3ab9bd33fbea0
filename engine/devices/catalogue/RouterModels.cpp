#include "engine/devices/catalogue/ModelTables.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/devices/catalogue/TableBuilder.h"
#include "engine/ports/PortType.h"

#include <memory>
#include <utility>

namespace Device {

namespace {

using Port::Table::CPortRow;
using Port::Table::CRect;
namespace T = Port::Table;

// The ROM banner of most models: the bootstrap line, then the maker's line.
const char kBootstrap31_5[] = "System Bootstrap, Version 31.5(6r)J2, RELEASE SOFTWARE (fc1)\n"
                              "Copyright (c) 2000 by Halvo Systems, Inc.";
const char kBootstrap31_8[] = "System Bootstrap, Version 31.8(3r)J8, RELEASE SOFTWARE (fc1)";
const char kM860[] = "M860 processor: part number 0, mask 49";
const char kBoardRup[] = "Processor board ID RUP38462KWB (7305316074)";

CPortRow fastEthernet(CRect connector, CRect light, int lightKind)
{
    return { Port::eCopperFastEthernet, "CRouterPort", connector, light, lightKind };
}

// The fixed board of the "5453QV" and "5457QV": card bays, the Fast Ethernet ports and the console.
void build545x(Port::CModuleDescriptor* chassis, int fastEthernetPorts)
{
    Port::CModuleDescriptor* board = Table::newBoard();
    board->addSlot(Port::eInterfaceCard);
    board->addSlot(Port::eInterfaceCard);
    T::addBay(board, 0, { 1140, 1420, 12, 96 });
    T::addBay(board, 1, { 800, 1080, 12, 96 });
    T::addPort(board, fastEthernet({ 1000, 1070, 112, 168 }, { 1004, 1028, 176, 184 }, 0));
    if (fastEthernetPorts == 2)
        T::addPort(board, fastEthernet({ 1090, 1160, 112, 168 }, { 1094, 1118, 176, 184 }, 0));
    T::addFixedPortView(board, Port::eConsole, { 1230, 1300, 112, 168 });

    T::addBoardSlot(chassis, board);
    chassis->addSlot(Port::eNetworkModule);
    T::addBay(chassis, 0, { 770, 1580, 0, 190 }, true);
    T::addBay(chassis, 1, { 8, 756, 8, 178 });
    T::addPowerSwitch(chassis, { 1594, 1662, 45, 140 }, false);
}

void build5453QV(Port::CModuleDescriptor* chassis)
{
    build545x(chassis, 1);
}
void build5457QV(Port::CModuleDescriptor* chassis)
{
    build545x(chassis, 2);
}

void build6093(Port::CModuleDescriptor* chassis)
{
    Port::CModuleDescriptor* board = Table::newBoard();
    board->addSlot(Port::eInterfaceCard);
    board->addSlot(Port::eInterfaceCard);
    T::addBay(board, 0, { 760, 1100, 20, 110 });
    T::addBay(board, 1, { 380, 720, 20, 110 });
    T::addPort(board, fastEthernet({ 1180, 1250, 40, 96 }, { 1184, 1208, 24, 32 }, 2));
    T::addPort(board, fastEthernet({ 1270, 1340, 40, 96 }, { 1274, 1298, 24, 32 }, 2));
    T::addFixedPortView(board, Port::eConsole, { 1400, 1470, 40, 96 });

    T::addBoardSlot(chassis, board);
    T::addBay(chassis, 0, { 0, 1700, 0, 130 }, true);
    T::addPowerSwitch(chassis, { 1594, 1662, 30, 110 }, false);
}

void build4375(Port::CModuleDescriptor* chassis)
{
    Port::CModuleDescriptor* board = Table::newBoard();
    const CRect cardBays[] = { { 1300, 1620, 20, 110 }, { 960, 1280, 20, 110 }, { 1300, 1620, 130, 220 },
        { 960, 1280, 130, 220 } };
    for (int slot = 0; slot < 4; ++slot) {
        board->addSlot(Port::eInterfaceCard);
        T::addBay(board, slot, cardBays[slot]);
    }
    T::addPort(board, fastEthernet({ 760, 830, 150, 206 }, { 764, 788, 132, 140 }, 0));
    T::addPort(board, fastEthernet({ 850, 920, 150, 206 }, { 854, 878, 132, 140 }, 0));
    // The console sits at the back of the box, beyond the front picture.
    T::addFixedPortView(board, Port::eConsole, { 1760, 1830, 150, 206 });

    T::addBoardSlot(chassis, board);
    chassis->addSlot(Port::eNetworkModule);
    T::addBay(chassis, 0, { 740, 1700, 0, 240 }, true);
    T::addBay(chassis, 1, { 8, 720, 20, 220 });
    T::addPowerSwitch(chassis, { 30, 130, 236, 270 }, true);
}

void buildZantrix(Port::CModuleDescriptor* chassis)
{
    Port::CModuleDescriptor* board = Table::newBoard();
    // The Internet port, the four LAN ports, then the wireless port, which shows no connector.
    T::addPort(board, { Port::eCopperFastEthernet, "CRouterPort", { 120, 180, 60, 110 }, std::nullopt });
    for (int i = 0; i < 4; ++i)
        T::addPort(board,
            { Port::eCopperFastEthernet, "CSwitchPort", { 220 + 70 * i, 280 + 70 * i, 60, 110 },
                std::nullopt });
    board->addPortDescriptor(new Port::CPortDescriptor(Port::eAccessPointWirelessN, "CSwitchPort"));

    T::addBoardSlot(chassis, board);
    T::addBay(chassis, 0, { 0, 600, 0, 170 }, true);
    T::addPowerSwitch(chassis, { 540, 590, 60, 110 }, false);
}

// The generic router: ten module bays in a row, from right to left, and the console on the chassis.
void buildGenericRouter(Port::CModuleDescriptor* chassis, bool withDefaults)
{
    const char* defaults[10] = { "CX-ROUTER-QB-1CFE", "CX-ROUTER-QB-1CFE", "CX-ROUTER-QB-1S",
        "CX-ROUTER-QB-1S", "CX-ROUTER-QB-1FFE", "CX-ROUTER-QB-1FFE" };
    for (int slot = 0; slot < 10; ++slot)
        T::addSlotWithDefault(chassis, Port::eCxRouterModule, withDefaults ? defaults[slot] : nullptr);
    for (int slot = 0; slot < 10; ++slot)
        T::addBay(chassis, slot, { 1234 - 1176 * slot / 9, 1320 - 130 * slot, 18, 350 });
    T::addPowerSwitch(chassis, { 1420, 1540, 300, 350 }, true);
    T::addFixedPortView(chassis, Port::eConsole, { 1400, 1470, 60, 120 });
}

void buildRouterCx(Port::CModuleDescriptor* chassis)
{
    buildGenericRouter(chassis, true);
}
void buildRouterCxEmpty(Port::CModuleDescriptor* chassis)
{
    buildGenericRouter(chassis, false);
}

struct CRouterRow
{
    Table::CDeviceRow device;
    Table::CHalvoTexts texts;
    bool switchingEngine;
    bool cardLevelPortNames;
    void (*buildChassis)(Port::CModuleDescriptor*);
};

} // namespace

void registerRouterModels()
{
    using Port::eInterfaceCard;
    using Port::eNetworkModule;
    const char kRouterIcon[] = "../art/Workspace/Logical/iRouter.png";
    const char kCxBoxIcon[] = "../art/ComponentBox/SpecificArtificialRouter_40x40.xpm";
    const char kCxPicture[] = "../art/PhysicalView/Devices/iCXRealRouter.png";
    const Table::CHalvoTexts kCxTexts { kBootstrap31_5, "CX1000", "CX2005 processor: part number 0, mask 01",
        "Processor board ID CX0123 (0123)",
        "CX 1001 (CXSC2005) processor (revision 0x200) with 60416K/5120K bytes of memory", "cx_31.6",
        "cx1000-n-rv.316-40.bin" };

    const CRouterRow rows[] = {
        { { eRouter, "5453QV", "../art/ComponentBox/Specific5453QV_40x40.xpm", kRouterIcon,
              "../art/PhysicalView/Devices/iRealRouter5453QV.png", 0, 1, { eNetworkModule, eInterfaceCard },
              { "KRD-1OBYP", "QB-KPN-735", "VKRD-4KPN" } },
            { kBootstrap31_5, "K5450", kM860, kBoardRup,
                "halvo 5453 (MPC860) processor (revision 0x200) with 60416K/5120K bytes of memory",
                "5450_31.6", "k5450-n-rv.316-40.bin" },
            false, false, build5453QV },
        { { eRouter, "5457QV", "../art/ComponentBox/Specific5457QV_40x40.xpm", kRouterIcon,
              "../art/PhysicalView/Devices/iRealRouter5457QV.png", 0, 1, { eNetworkModule, eInterfaceCard },
              { "KRD-1OBYP", "QB-KPN-735", "VKRD-4KPN" } },
            { kBootstrap31_5, "K5450", kM860, kBoardRup,
                "halvo 5457 (MPC860) processor (revision 0x200) with 60416K/5120K bytes of memory",
                "5450_31.6", "k5450-n-rv.316-40.bin" },
            false, false, build5457QV },
        { { eRouter, "6093", "../art/ComponentBox/Specific6093_40x40.png", kRouterIcon,
              "../art/PhysicalView/Devices/iRealRouter6093.png", 0, 1, { eInterfaceCard }, {} },
            { kBootstrap31_8, "K6093", kM860, "Processor board ID KWN3625H73U",
                "Halvo 6093 (revision 5.0) with 114688K/16384K bytes of memory.", "6093_31.8",
                "k6093-netcor-rv.318-37.J7.bin" },
            true, true, build6093 },
        { { eRouter, "4375", "../art/ComponentBox/Specific4375_40x40.png", kRouterIcon,
              "../art/PhysicalView/Devices/iRealRouter4375.png", 0, 1, { eNetworkModule, eInterfaceCard }, {},
              "../art/PhysicalView/Devices/iRealFrontRouter4375.png" },
            { kBootstrap31_5, "K4370", kM860, kBoardRup,
                "halvo 4375 (MPC860) processor (revision 0x200) with 60416K/5120K bytes of memory",
                "4370_31.8", "k4370qb-netcor-rv.318-37.J7.bin" },
            true, true, build4375 },
        { { eWirelessRouter, "Zantrix-HKS857V", "../art/ComponentBox/SpecificZantrix_40x40.png",
              "../art/Workspace/Logical/iZantrix.png", "../art/PhysicalView/Devices/iRealZanTrixRouter.png",
              2, 0, {}, {} },
            { "", "", "", "", "", "", "" }, true, false, buildZantrix },
        { { eRouter, "Router-CX", kCxBoxIcon, kRouterIcon, kCxPicture, 0, 2, { Port::eCxRouterModule }, {} },
            kCxTexts, false, false, buildRouterCx },
        { { eRouter, "Router-CX-Empty", kCxBoxIcon, kRouterIcon, kCxPicture, 0, 2, { Port::eCxRouterModule },
              {} },
            kCxTexts, false, false, buildRouterCxEmpty },
    };

    for (const CRouterRow& row : rows) {
        auto descriptor = std::make_unique<CRouterDescriptor>(row.device.typeCode, row.device.model);
        Table::fill(descriptor.get(), row.device);
        descriptor->setSwitchingEngine(row.switchingEngine);
        descriptor->setCardLevelPortNames(row.cardLevelPortNames);
        Table::setTexts(descriptor.get(), row.texts);
        row.buildChassis(Table::newChassis(descriptor.get()));
        Table::registerModel(std::move(descriptor));
    }
}

} // namespace Device
