#include "engine/devices/catalogue/ModelTables.h"

#include "engine/catalogue/ModuleDescriptions.h"
#include "engine/devices/catalogue/TableBuilder.h"
#include "engine/ports/PortType.h"

#include <memory>
#include <utility>
#include <vector>

namespace Port {

namespace {

using Table::CPortRow;
using Table::CRect;

struct CNetworkModuleRow
{
    const char* model;
    std::vector<CPortRow> ports;
    int cardSlots; // slots 0 and 1 have bays, a third has none
    const char* picture;
    const char* description;
    bool named; // the description names the model
};

// Every port of this family shows its light as kind 2.
CPortRow routerPort(int type, CRect connector, CRect light, int cableDirection = 0)
{
    return { type, "CRouterPort", connector, light, 2, cableDirection };
}

// Lower row first (ports 0-3), then the upper row above the same columns, cable heads drawn upward.
std::vector<CPortRow> serialPorts(int count)
{
    std::vector<CPortRow> ports;
    const int lightTop = count == 4 ? 74 : 78;
    for (int i = 0; i < 4; ++i)
        ports.push_back(routerPort(eSerial, { 576 - 170 * i, 696 - 170 * i, 100, 140 },
            { 589 - 170 * i, 613 - 170 * i, lightTop, 86 }));
    for (int k = 0; k < count - 4; ++k)
        ports.push_back(routerPort(
            eSerial, { 576 - 170 * k, 696 - 170 * k, -20, 10 }, { 589 - 170 * k, 613 - 170 * k, 5, 13 }, 1));
    return ports;
}

std::vector<CPortRow> fourEthernetPorts()
{
    std::vector<CPortRow> ports { routerPort(
        eCopperEthernet, { 446, 512, 96, 150 }, { 410, 431, 139, 148 }) };
    // The lights move right while the connectors move left.
    for (int i = 1; i < 4; ++i)
        ports.push_back(routerPort(eCopperEthernet, { 304 - 74 * i, 374 - 74 * i, 100, 150 },
            { 288 + 12 * i, 348 + 12 * i, 140, 150 }));
    return ports;
}

std::vector<CPortRow> modemPorts()
{
    std::vector<CPortRow> ports;
    for (int i = 0; i < 8; ++i)
        ports.push_back(routerPort(
            eModem, { 640 - 80 * i, 690 - 80 * i, 116, 160 }, { 654 - 80 * i, 678 - 80 * i, 99, 108 }));
    return ports;
}

// Numbered column by column: port 2c in the upper row, port 2c + 1 below it.
std::vector<CPortRow> switchingPorts()
{
    std::vector<CPortRow> ports;
    for (int c = 0; c < 8; ++c) {
        ports.push_back({ eCopperFastEthernet, "CSwitchPort", { 92 + 64 * c, 152 + 64 * c, 34, 80 },
            CRect { 96 + 78 * c, 120 + 78 * c, 148, 156 }, 2 });
        ports.push_back({ eCopperFastEthernet, "CSwitchPort", { 92 + 64 * c, 152 + 64 * c, 92, 138 },
            CRect { 124 + 78 * c, 148 + 78 * c, 148, 156 }, 2 });
    }
    return ports;
}

const CRect kCardBays[] = { { 390, 725, 1, 89 }, { 52, 387, 1, 89 } };

} // namespace

void registerNetworkModuleModels()
{
    namespace D = ModuleDescriptions;
    const CNetworkModuleRow rows[] = {
        { "QB-2Y", {}, 2, "../art/PhysicalView/gModuleQB-2Y.xpm", D::kCardSlots, true },
        { "QB-4H/U", serialPorts(4), 0, "../art/PhysicalView/gModuleQB-4HU.xpm", D::kFourPortSerial, true },
        { "QB-8H/U", serialPorts(8), 0, "../art/PhysicalView/gModuleQB-8HU.xpm", D::kEightPortSerial, false },
        { "QB-1R", { routerPort(eCopperEthernet, { 437, 510, 96, 150 }, { 404, 428, 141, 150 }) }, 0,
            "../art/PhysicalView/gModuleQB-1R.xpm", D::kSingleEthernetPort, true },
        { "QB-4R", fourEthernetPorts(), 0, "../art/PhysicalView/gModuleQB-4R.xpm", D::kFourEthernetPorts,
            true },
        { "QB-1R2Y", { routerPort(eCopperEthernet, { 450, 522, 95, 150 }, { 421, 445, 138, 147 }) }, 2,
            "../art/PhysicalView/gModuleQB-1R2Y.xpm", D::kEthernetPortWithCardSlots, true },
        { "QB-2R2Y",
            { routerPort(eCopperEthernet, { 455, 525, 90, 145 }, { 421, 445, 138, 147 }),
                routerPort(eCopperEthernet, { 155, 225, 90, 145 }, { 124, 148, 138, 147 }) },
            3, "../art/PhysicalView/gModuleQB-2R2Y.xpm", D::kTwoEthernetPortsWithCardSlots, true },
        { "QB-1VR-ZL", { routerPort(eFiberFastEthernet, { 420, 515, 100, 145 }, { 386, 400, 138, 147 }) }, 0,
            "../art/PhysicalView/gModuleQB-1VR-ZL.xpm", D::kFiberFastEthernet, true },
        { "QB-1VR-DL", { routerPort(eCopperFastEthernet, { 440, 510, 95, 150 }, { 404, 428, 140, 149 }) }, 0,
            "../art/PhysicalView/gModuleQB-1VR-DL.xpm", D::kCopperFastEthernet, true },
        { "QB-1VR2Y", { routerPort(eCopperFastEthernet, { 440, 510, 90, 145 }, { 412, 436, 138, 147 }) }, 3,
            "../art/PhysicalView/gModuleQB-1VR2Y.xpm", D::kCopperFastEthernetWithCardSlots, true },
        { "QB-2VR2Y",
            { routerPort(eCopperFastEthernet, { 445, 515, 90, 145 }, { 412, 436, 138, 147 }),
                routerPort(eCopperFastEthernet, { 165, 235, 90, 145 }, { 134, 158, 138, 147 }) },
            3, "../art/PhysicalView/gModuleQB-2VR2Y.xpm", D::kTwoCopperFastEthernetWithCardSlots, true },
        { "QB-8UX", modemPorts(), 0, "../art/PhysicalView/gModuleQB-8UX.xpm", D::kAnalogModemModule, true },
        { "QB-KPN-735", switchingPorts(), 0, "../art/PhysicalView/gModuleQB-KPN-735.xpm",
            D::kSixteenSwitchingPorts, true },
        { "QB-Cover", {}, 0, "../art/PhysicalView/gModuleQB-Cover.xpm", D::kModuleCoverPlate, false },
    };
    for (const CNetworkModuleRow& row : rows) {
        auto model = std::make_unique<CModuleDescriptor>(eNetworkModule, row.model);
        for (int slot = 0; slot < row.cardSlots; ++slot)
            model->addSlot(eInterfaceCard);
        for (int slot = 0; slot < row.cardSlots && slot < 2; ++slot)
            Table::addBay(model.get(), slot, kCardBays[slot]);
        for (const CPortRow& port : row.ports)
            Table::addPort(model.get(), port);
        model->setPicturePath(row.picture);
        model->setDescription(
            row.named ? Table::description(row.description, row.model) : Table::text(row.description));
        Table::registerModel(std::move(model));
    }
}

} // namespace Port
