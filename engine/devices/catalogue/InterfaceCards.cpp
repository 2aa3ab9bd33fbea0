/*
 * Registers the interface card models, which all have the module type eInterfaceCard. Unlike the
 * generic modules, a card can have several ports or none, so each row holds a list of them.
 * registerInterfaceCardModels builds the rows, turns each into a module model and hands it over.
 */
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

// Rows may leave out the last member, which then keeps its default of true; only the cover plate
// sets it.
struct CCardRow
{
    const char* model;
    // The order here is the order in which the ports are added to the model, so swapping two
    // entries swaps their places on the card.
    std::vector<CPortRow> ports;
    const char* picture;
    const char* description;
    bool named = true; // the description names the model
};

// Computes four equal ports, each 66 units to the right of the one before. Port 0 has the
// rectangles { 40, 100, 10, 56 } and { 90, 100, 10, 14 }; port 3 has { 238, 298, 10, 56 } and {
// 288, 298, 10, 14 }.
std::vector<CPortRow> switchingCardPorts()
{
    std::vector<CPortRow> ports;
    for (int i = 0; i < 4; ++i)
        ports.push_back({ eCopperFastEthernet, "CSwitchPort", { 40 + 66 * i, 100 + 66 * i, 10, 56 },
            CRect { 90 + 66 * i, 100 + 66 * i, 10, 14 }, 0 });
    return ports;
}

} // namespace

void registerInterfaceCardModels()
{
    // The table is local because its rows own vectors: they are needed only during registration
    // and are freed when the function returns.
    const CCardRow rows[] = {
        { "KRD-1G", { { eSerial, "CRouterPort", { 104, 225, 16, 50 }, CRect { 233, 257, 58, 67 }, 0 } },
            "../art/PhysicalView/gModuleQB-KRD-1G.xpm", ModuleDescriptions::kSerialCard },
        { "KRD-1UX", { { eModem, "CRouterPort", { 232, 270, 18, 60 }, CRect { 185, 209, 52, 60 }, 0 } },
            "../art/PhysicalView/gModuleQB-KRD-1UX.xpm", ModuleDescriptions::kAnalogModemCard },
        { "KRD-2UX",
            { { eModem, "CRouterPort", { 230, 270, 16, 60 }, CRect { 185, 209, 52, 60 }, 0 },
                { eModem, "CRouterPort", { 78, 120, 16, 60 }, CRect { 42, 63, 56, 60 }, 0 } },
            "../art/PhysicalView/gModuleQB-KRD-2UX.xpm", ModuleDescriptions::kTwoPortAnalogModemCard },
        { "KRD-1OBYP",
            { { eCopperEthernet, "CRouterPort", { 206, 270, 5, 60 }, CRect { 165, 189, 53, 62 }, 0 } },
            "../art/PhysicalView/gModuleQB-KRD-1OBYP.xpm", ModuleDescriptions::kEthernetCard },
        { "KRD-2G",
            { { eSmartSerial, "CRouterPort", { 118, 180, 35, 60 }, CRect { 79, 93, 21, 29 }, 2 },
                { eSmartSerial, "CRouterPort", { 118, 180, 5, 30 }, CRect { 79, 93, 54, 62 }, 2 } },
            "../art/PhysicalView/gModuleQB-KRD-2G.xpm", ModuleDescriptions::kTwoPortSerial },
        { "VKRD-4KPN", switchingCardPorts(), "../art/PhysicalView/gModuleQB-VKRD-4KPN.xpm",
            ModuleDescriptions::kFourSwitchingPorts },
        { "KRD-Cover", {}, "../art/PhysicalView/gModuleKRD-Cover.xpm", ModuleDescriptions::kCardCoverPlate,
            false },
    };
    for (const CCardRow& row : rows) {
        auto model = std::make_unique<CModuleDescriptor>(eInterfaceCard, row.model);
        // Does nothing for the cover plate, whose list is empty.
        for (const CPortRow& port : row.ports)
            Table::addPort(model.get(), port);
        model->setPicturePath(row.picture);
        // The cover plate takes the plain text without a model name.
        model->setDescription(
            row.named ? Table::description(row.description, row.model) : Table::text(row.description));
        Table::registerModel(std::move(model));
    }
}

} // namespace Port
