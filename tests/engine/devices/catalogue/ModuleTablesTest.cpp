/*
 * Checks the built-in tables of module models against expected values written out here. A list of
 * names by type drives the broad checks, which hold for every listed model, such as a link light
 * for each port and a description without a placeholder left in it. Chosen rows then fix the exact
 * ports, slots, texts and picture rectangles. The last cases build modules from the tables and
 * switch the language, which is shared by the whole process and so has to be put back. The tests
 * register nothing themselves and rely on the fixture's base for filled tables.
 */
#include "engine/catalogue/ModuleDescriptions.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/devices/catalogue/TableBuilder.h"
#include "engine/ports/PortType.h"
#include "tests/engine/devices/catalogue/TablesKit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ModuleTablesCases {

using namespace TablesKit;

namespace {

// Adds nothing to its base and serves to give the suite its name. The lookups in the tests expect
// the tables to be registered before a test body starts.
class ModuleTables : public BuiltInTables
{
};

// One module type with the names expected under it. The tests look the models up by name, so the
// order of the names does not affect a result.
struct CFamily
{
    Port::MODULE_TYPE type;
    std::vector<std::string> models; // in registration order
};

// Built at the first call and returned by reference, so the tests walk the same list without
// copying it. The broad checks reach a model only through this list; a new model needs its name
// here and a higher number in the counts of the first test.
const std::vector<CFamily>& families()
{
    static const std::vector<CFamily> all = {
        { Port::eNetworkModule,
            { "QB-2Y", "QB-4H/U", "QB-8H/U", "QB-1R", "QB-4R", "QB-1R2Y", "QB-2R2Y", "QB-1VR-ZL", "QB-1VR-DL",
                "QB-1VR2Y", "QB-2VR2Y", "QB-8UX", "QB-KPN-735", "QB-Cover" } },
        { Port::eInterfaceCard,
            { "KRD-1G", "KRD-1UX", "KRD-2UX", "KRD-1OBYP", "KRD-2G", "VKRD-4KPN", "KRD-Cover" } },
        { Port::eCxRouterModule,
            { "CX-ROUTER-QB-1CE", "CX-ROUTER-QB-1CFE", "CX-ROUTER-QB-1CGE", "CX-ROUTER-QB-1FFE",
                "CX-ROUTER-QB-1FGE", "CX-ROUTER-QB-1S", "CX-ROUTER-QB-1SS", "CX-ROUTER-QB-1AM" } },
        { Port::eCxSwitchModule,
            { "CX-SWITCH-QB-1CE", "CX-SWITCH-QB-1CFE", "CX-SWITCH-QB-1CGE", "CX-SWITCH-QB-1FFE",
                "CX-SWITCH-QB-1FGE" } },
        { Port::eCxCloudModule,
            { "CX-CLOUD-QB-1S", "CX-CLOUD-QB-1AM", "CX-CLOUD-QB-1CE", "CX-CLOUD-QB-1CX" } },
        { Port::eCxHostModule,
            { "CX-HOST-QB-1CE", "CX-HOST-QB-1CFE", "CX-HOST-QB-1CGE", "CX-HOST-QB-1FFE", "CX-HOST-QB-1FGE",
                "CX-HOST-QB-1W", "Zantrix-HJB857V", "CX-HOST-QB-1AM" } },
        { Port::eCxRepeaterModule,
            { "CX-REPEATER-QB-1CE", "CX-REPEATER-QB-1CFE", "CX-REPEATER-QB-1CGE", "CX-REPEATER-QB-1FFE",
                "CX-REPEATER-QB-1FGE" } },
        { Port::eCxModemModule, { "CX-MODEM-QB-1CE", "CX-MODEM-QB-1CFE", "CX-MODEM-QB-1CGE" } },
    };
    return all;
}

// Relies on the order of the enumerators: the six types from eCxRouterModule to eCxModemModule
// count as generic, network modules and interface cards do not. A type inserted between those two
// ends would become generic too, and would then have to meet the stricter checks for one port, no
// slots and no bays.
bool isGeneric(Port::MODULE_TYPE type)
{
    return type >= Port::eCxRouterModule && type <= Port::eCxModemModule;
}

// Looks up each listed name under its own type, then under the seven others, where it must be
// absent. This works because no name is listed in two families.
TEST_F(ModuleTables, EveryFamilyRegistersItsModelsUnderItsOwnTypeOnly)
{
    // Parallel to families() by position, so the two must be kept in the same order. The numbers
    // catch a name dropped from the list, which the lookups alone would not notice.
    const std::size_t counts[] = { 14, 7, 8, 5, 4, 8, 5, 3 };
    // Stops the test on a mismatch, because counts is read with the index of the family and a
    // longer list would run past its end.
    ASSERT_EQ(families().size(), std::size(counts));
    std::size_t generic = 0;
    for (std::size_t f = 0; f < families().size(); ++f) {
        const CFamily& family = families()[f];
        SCOPED_TRACE(Port::moduleTypeToString(family.type));
        EXPECT_EQ(family.models.size(), counts[f]);
        for (const std::string& name : family.models) {
            SCOPED_TRACE(name);
            const Port::CModuleDescriptor* model = Port::findModuleDescriptor(family.type, name);
            // The lines below use the pointer, so a missing model has to end the test here; the
            // traces say which type and name it was.
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->getType(), family.type);
            EXPECT_EQ(model->getModelName(), name);
            for (const CFamily& other : families()) {
                if (other.type != family.type) {
                    EXPECT_EQ(Port::findModuleDescriptor(other.type, name), nullptr);
                }
            }
        }
        if (isGeneric(family.type))
            generic += family.models.size();
    }
    // The six generic families add up as 8 + 5 + 4 + 8 + 5 + 3 = 33. This also checks the range
    // used by isGeneric, since counting one family too many or too few would change the sum.
    EXPECT_EQ(generic, 33u);
    // CX-HOST-QB-1W is registered in upper case, and the lookup does not fold case.
    EXPECT_EQ(Port::findModuleDescriptor(Port::eCxHostModule, "cx-host-qb-1w"), nullptr);
}

// Checks rules that hold across the tables instead of single values. Port templates and port views
// are two lists matched by index, so their lengths and types must agree.
TEST_F(ModuleTables, EveryModelDrawsEachPortWithItsTypeAndNamesItselfInItsDescription)
{
    for (const CFamily& family : families()) {
        for (const std::string& name : family.models) {
            SCOPED_TRACE(name);
            const Port::CModuleDescriptor* model = Port::findModuleDescriptor(family.type, name);
            ASSERT_NE(model, nullptr);
            // Both lists are read with one index below, so unequal lengths have to stop the test
            // first.
            ASSERT_EQ(model->getPortViewCount(), model->getPortDescriptorCount());
            for (int i = 0; i < model->getPortDescriptorCount(); ++i) {
                const Port::CPortView* view = model->getPortViewAt(i);
                EXPECT_EQ(view->getPortType(), model->getPortDescriptorAt(i)->getPortType());
                // The generic branch further down reads the kind of this light, so a null must end
                // the test.
                ASSERT_NE(view->getLinkLight(), nullptr);
            }
            for (int i = 0; i < model->getBayCount(); ++i) {
                EXPECT_FALSE(model->getBayAt(i)->isPowerSwitch());
                // A bay refers to a slot by index, which must stay below the number of slots. The
                // reverse is not required: QB-2R2Y has three slots and only two bays.
                EXPECT_LT(model->getBayAt(i)->getSlotIndex(), model->getSlotCount());
            }
            EXPECT_EQ(model->getFixedPortViewCount(), 0);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix: the result is 0 if the path begins that way and npos otherwise.
            EXPECT_EQ(model->getPicturePath().rfind("../art/PhysicalView/g", 0), 0u);
            const QString description = model->getDescription();
            EXPECT_FALSE(description.isEmpty());
            // The placeholder must have been replaced by the time the description is stored in the
            // model.
            EXPECT_FALSE(description.contains("[[MODULE_NAME]]"));
            // The name check at the end of this branch works in both directions: the description
            // must contain the model's name, but for CX-ROUTER-QB-1SS it must not. Models outside
            // the generic families are left out of it, as some of their texts name no model; the
            // one for QB-8H/U speaks only of an 8-port module.
            if (isGeneric(family.type)) {
                EXPECT_EQ(model->getPortDescriptorCount(), 1);
                EXPECT_EQ(model->getSlotCount(), 0);
                EXPECT_EQ(model->getBayCount(), 0);
                // Only the cloud's lights are of kind 2; only the router's fibre and serial heads come from
                // the side.
                const Port::CPortView* view = model->getPortViewAt(0);
                EXPECT_EQ(view->getLinkLight()->getKind(), family.type == Port::eCxCloudModule ? 2 : 0);
                const int type = view->getPortType();
                // True only for routers, and there only for fibre or serial ports.
                // CX-ROUTER-QB-1FGE is expected to have direction 2 and CX-ROUTER-QB-1CE direction
                // 0, while a fibre port of a switch also stays at 0.
                const bool side = family.type == Port::eCxRouterModule
                    && (Port::isFiberEthernetType(type) || Port::isSerialType(type));
                EXPECT_EQ(view->getCableDirection(), side ? 2 : 0);
                // The smart-serial text is the two-port card's, which names no model.
                EXPECT_EQ(description.contains(QString::fromStdString(name)), !name.ends_with("1SS"));
            }
        }
    }
}

// The telling rows of each table, byte for byte.
struct CModelRow
{
    // Together with the model name this is the key for the lookup; the remaining fields are
    // compared with what the lookup finds.
    Port::MODULE_TYPE type;
    const char* model;
    std::vector<std::string> ports; // "<port type> <class>"
    // In slot order. The vectors are compared whole, so this fixes the number of slots as well as
    // their types.
    std::vector<Port::MODULE_TYPE> slotTypes;
    // Kept apart from the slots because a slot may have no bay.
    int bays;
    const char* picture;
    const char* description;
};

// Turns each port template into one string made of its type number and class name, so a single
// comparison of vectors covers the number, order, types and classes of the ports. The two
// templates of KRD-2G become two strings "8 CRouterPort".
std::vector<std::string> templates(const Port::CModuleDescriptor& model)
{
    std::vector<std::string> ports;
    for (int i = 0; i < model.getPortDescriptorCount(); ++i) {
        const Port::CPortDescriptor* port = model.getPortDescriptorAt(i);
        ports.push_back(std::to_string(port->getPortType()) + " " + port->getClassName());
    }
    return ports;
}

// For models whose ports are all alike: repeat(16, "3 CSwitchPort") gives the sixteen entries
// expected of QB-KPN-735.
std::vector<std::string> repeat(int count, const std::string& port)
{
    return std::vector<std::string>(count, port);
}

// Compares chosen models field by field with literal values, including texts and paths that no
// common rule would give.
TEST_F(ModuleTables, TellingRowsKeepTheirPortsSlotsPicturesAndTexts)
{
    using namespace Port;
    // Neighbouring string literals join into one text, so each piece must carry its own space at
    // the break. Picture paths cannot be derived from the model names: QB-8H/U loses its slash,
    // KRD-2G gets QB- in front but KRD-Cover does not, and CX-MODEM-QB-1CFE uses a repeater
    // picture. The long serial texts of QB-8H/U and KRD-2G are not the same either, since the
    // first has a tab before "Low".
    const CModelRow rows[] = {
        { eNetworkModule, "QB-2R2Y", repeat(2, "2 CRouterPort"),
            { eInterfaceCard, eInterfaceCard, eInterfaceCard }, 2, "../art/PhysicalView/gModuleQB-2R2Y.xpm",
            "The QB-2R2Y provides two Ethernet ports with two KRD slots that can support two Ethernet LANs, "
            "together with two serial/ISDN backhaul lines, and still allow multiple serial or ISDN in the "
            "same "
            "chassis." },
        { eNetworkModule, "QB-2Y", {}, { eInterfaceCard, eInterfaceCard }, 2,
            "../art/PhysicalView/gModuleQB-2Y.xpm",
            "The QB-2Y Module provides 2 Wan Interface Card expansion slots. It can be used with a broad "
            "range of "
            "interface cards supporting a diverse array of physical media and network protocols." },
        { eNetworkModule, "QB-8H/U", repeat(8, "7 CRouterPort"), {}, 0,
            "../art/PhysicalView/gModuleQB-8HU.xpm",
            "The 8-port asynchronous/synchronous serial network module provides flexible multi-protocol "
            "support, "
            "with each port individually configurable in synchronous or asynchronous mode, offering "
            "mixed-media "
            "dial support in a single chassis. Applications for Asynchronous/Synchronous support include: "
            "\tLow "
            "speed WAN aggregation (up to 128 Kbps), dial-up modem support, Async or Sync connections to "
            "management ports of other equipment, and transport of legacy protocols such as Bi-sync and "
            "SDLC." },
        { eNetworkModule, "QB-KPN-735", repeat(16, "3 CSwitchPort"), {}, 0,
            "../art/PhysicalView/gModuleQB-KPN-735.xpm", "The QB-KPN-735 provides 16 switching ports." },
        { eNetworkModule, "QB-1R", { "2 CRouterPort" }, {}, 0, "../art/PhysicalView/gModuleQB-1R.xpm",
            "The QB-1R features a single Ethernet port that can connect a LAN backbone which can also "
            "support "
            "either six PRI connections to aggregate ISDN lines, or 24 synchronous/asynchronous ports." },
        { eNetworkModule, "QB-Cover", {}, {}, 0, "../art/PhysicalView/gModuleQB-Cover.xpm",
            "The QB cover plate provides protection for the internal electronic components. It also helps "
            "maintain adequate cooling by normalizing airflow." },
        { eInterfaceCard, "KRD-2G", repeat(2, "8 CRouterPort"), {}, 0,
            "../art/PhysicalView/gModuleQB-KRD-2G.xpm",
            "The 2-port asynchronous/synchronous serial network module provides flexible multi-protocol "
            "support, "
            "with each port individually configurable in synchronous or asynchronous mode, offering "
            "mixed-media "
            "dial support in a single chassis. Applications for Asynchronous/Synchronous support include: "
            "Low "
            "speed WAN aggregation (up to 128 Kbps), dial-up modem support, Async or Sync connections to "
            "management ports of other equipment, and transport of legacy protocols such as Bi-sync and "
            "SDLC." },
        { eInterfaceCard, "KRD-1UX", { "16 CRouterPort" }, {}, 0, "../art/PhysicalView/gModuleQB-KRD-1UX.xpm",
            "The KRD-1UX card features dual RJ-11 connectors, which are used for basic telephone service "
            "connection. The KRD-1UX uses one port for connection to a standard telephone line, and the "
            "other port "
            "can be connected to a basic analog telephone for use when the modem is idle." },
        { eInterfaceCard, "VKRD-4KPN", repeat(4, "3 CSwitchPort"), {}, 0,
            "../art/PhysicalView/gModuleQB-VKRD-4KPN.xpm", "The VKRD-4KPN provides 4 switching ports." },
        { eInterfaceCard, "KRD-Cover", {}, {}, 0, "../art/PhysicalView/gModuleKRD-Cover.xpm",
            "The KRD cover plate provides protection for the internal electronic components. It also helps "
            "maintain adequate cooling by normalizing airflow." },
        { eCxRouterModule, "CX-ROUTER-QB-1FGE", { "6 CRouterPort" }, {}, 0,
            "../art/PhysicalView/gCXRouterQB-1FGE.xpm",
            "The single-port Halvo Gigabit Ethernet Network Module (part number CX-ROUTER-QB-1FGE) provides "
            "Gigabit "
            "Ethernet optical connectivity for access routers. The module is supported by the Halvo 5459, "
            "Halvo "
            "8247, Halvo 8413, and Halvo 8416 series routers. This network module has one gigabit interface "
            "converter (GBIC) slot to carry any standard copper or optical Halvo GBIC." },
        { eCxRouterModule, "CX-ROUTER-QB-1AM", { "16 CRouterPort" }, {}, 0,
            "../art/PhysicalView/gCXRouterQB-1AM.xpm",
            "The CX-ROUTER-QB-1AM card features dual RJ-11 connectors, which are used for basic telephone "
            "service "
            "connection. The KRD-1UX uses one port for connection to a standard telephone line, and the "
            "other port "
            "can be connected to a basic analog telephone for use when the modem is idle." },
        { eCxSwitchModule, "CX-SWITCH-QB-1CGE", { "4 CSwitchPort" }, {}, 0,
            "../art/PhysicalView/gCXSwitchQB-1CGE.xpm",
            "The single-port Halvo Gigabit Ethernet Network Module (part number CX-SWITCH-QB-1CGE) provides "
            "Gigabit "
            "Ethernet copper connectivity for access routers. The module is supported by the Halvo 5459, "
            "Halvo "
            "8247, Halvo 8413, and Halvo 8416 series routers. This network module has one gigabit interface "
            "converter (GBIC) slot to carry any standard copper or optical Halvo GBIC." },
        { eCxCloudModule, "CX-CLOUD-QB-1S", { "7 CCloudSerialPort" }, {}, 0,
            "../art/PhysicalView/gCXCloudQB-1S.xpm",
            "The CX-CLOUD-QB-1S provides a single port serial connection to remote sites or legacy serial "
            "network "
            "devices such as Synchronous Data Link Control (SDLC) concentrators, alarm systems, and packet "
            "over "
            "SONET (POS) devices." },
        { eCxCloudModule, "CX-CLOUD-QB-1AM", { "16 CCloudPotsPort" }, {}, 0,
            "../art/PhysicalView/gCXCloudQB-1AM.xpm",
            "The CX-CLOUD-QB-1AM card features dual RJ-11 connectors, which are used for basic telephone "
            "service "
            "connection. The KRD-1UX uses one port for connection to a standard telephone line, and the "
            "other port "
            "can be connected to a basic analog telephone for use when the modem is idle." },
        { eCxCloudModule, "CX-CLOUD-QB-1CX", { "19 CPort" }, {}, 0, "../art/PhysicalView/gCXCloudQB-1CX.xpm",
            "The CX-CLOUD-QB-1CX card features a single coaxial connector, which are used for cable modem "
            "service "
            "connection." },
        { eCxHostModule, "CX-HOST-QB-1W", { "11 CHostPort" }, {}, 0, "../art/PhysicalView/gCXHostQB-1W.xpm",
            "The CX-HOST-QB-1W module provides one 2.4GHz wireless interface suitable for connection to "
            "wireless "
            "networks. The module supports protocols that use Ethernet for LAN access." },
        { eCxHostModule, "Zantrix-HJB857V", { "12 CHostPort" }, {}, 0, "../art/PhysicalView/gCXHostQB-1W.xpm",
            "The Zantrix-HJB857V module provides one 2.4GHz wireless interface suitable for connection to "
            "wireless "
            "networks. The module supports protocols that use Ethernet for LAN access." },
        { eCxRepeaterModule, "CX-REPEATER-QB-1FFE", { "5 CPort" }, {}, 0,
            "../art/PhysicalView/gCXRepeaterQB-1FFE.xpm",
            "The CX-REPEATER-QB-1FFE Module provides 1 Fast-Ethernet interface for use with fiber media. "
            "Ideal for "
            "a wide range of LAN applications, the Fast Ethernet network modules support many "
            "internetworking "
            "features and standards. Single port network modules offer autosensing 10/100BaseTX or 100BaseFX "
            "Ethernet." },
        { eCxModemModule, "CX-MODEM-QB-1CFE", { "3 CPort" }, {}, 0,
            "../art/PhysicalView/gCXRepeaterQB-1CFE.xpm",
            "The CX-MODEM-QB-1CFE Module provides 1 Fast-Ethernet interface for use with copper media. Ideal "
            "for a "
            "wide range of LAN applications, the Fast Ethernet network modules support many internetworking "
            "features and standards. Single port network modules offer autosensing 10/100BaseTX or 100BaseFX "
            "Ethernet. The TX (copper) version supports virtual LAN (VLAN) deployment." },
    };
    for (const CModelRow& row : rows) {
        // Rows share one loop, so the trace is what tells which model a failure belongs to.
        SCOPED_TRACE(row.model);
        const CModuleDescriptor* model = findModuleDescriptor(row.type, row.model);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(templates(*model), row.ports);
        EXPECT_EQ(model->getSlotTypes(), row.slotTypes);
        EXPECT_EQ(model->getBayCount(), row.bays);
        EXPECT_EQ(model->getPicturePath(), row.picture);
        EXPECT_EQ(model->getDescription(), QString::fromLatin1(row.description));
        // The tables give these models slots but no default cards, so a module built from one
        // starts with its slots empty. For rows without slots the loop does nothing.
        for (int slot = 0; slot < model->getSlotCount(); ++slot)
            EXPECT_EQ(model->getDefaultModule(slot), nullptr);
    }
}

// Type, model and port index pick out one port view; the other fields describe its connector, its
// link light and the way the cable leaves it.
struct CViewRow
{
    Port::MODULE_TYPE type;
    const char* model;
    int port;
    // Edges in the order left, right, top, bottom, in the scale that the view constructors take
    // and before they are halved. The light below uses the same form.
    CArt connector;
    CArt light;
    int lightKind;
    // 1 is eHeadUp, expected for the upper row of QB-8H/U; 2 is the value expected for the
    // side-drawn cables of the router's fibre and serial ports.
    int cableDirection;
};

// Samples port views whose positions change with the port index, then the bays of the network
// modules with card slots.
TEST_F(ModuleTables, PortPicturesFollowTheirFormulasAndAreStoredHalved)
{
    using namespace Port;
    // Rows sit where a formula is most telling. Ports 3 and 4 of QB-8H/U lie on either side of the
    // change from the lower to the upper row. Ports 14 and 15 of QB-KPN-735 stand one above the
    // other, with the same left and right edges and tops at 34 and 92, while their lights lie side
    // by side at 642 and 670. Halving loses odd units: the light of KRD-2G, { 79, 93, 54, 62 }, is
    // held as 39, 46, 27, 31.
    const CViewRow rows[] = {
        // The upper row of the eight-port serial module lies above the picture, cable heads drawn upward.
        { eNetworkModule, "QB-8H/U", 4, { 576, 696, -20, 10 }, { 589, 613, 5, 13 }, 2, 1 },
        { eNetworkModule, "QB-8H/U", 3, { 66, 186, 100, 140 }, { 79, 103, 78, 86 }, 2, 0 },
        { eNetworkModule, "QB-4H/U", 1, { 406, 526, 100, 140 }, { 419, 443, 74, 86 }, 2, 0 },
        // Its lights move right while its connectors move left.
        { eNetworkModule, "QB-4R", 3, { 82, 152, 100, 150 }, { 324, 384, 140, 150 }, 2, 0 },
        { eNetworkModule, "QB-KPN-735", 14, { 540, 600, 34, 80 }, { 642, 666, 148, 156 }, 2, 0 },
        { eNetworkModule, "QB-KPN-735", 15, { 540, 600, 92, 138 }, { 670, 694, 148, 156 }, 2, 0 },
        { eNetworkModule, "QB-8UX", 7, { 80, 130, 116, 160 }, { 94, 118, 99, 108 }, 2, 0 },
        { eInterfaceCard, "KRD-2G", 1, { 118, 180, 5, 30 }, { 79, 93, 54, 62 }, 2, 0 },
        { eInterfaceCard, "KRD-2UX", 1, { 78, 120, 16, 60 }, { 42, 63, 56, 60 }, 0, 0 },
        { eInterfaceCard, "VKRD-4KPN", 3, { 238, 298, 10, 56 }, { 288, 298, 10, 14 }, 0, 0 },
        { eCxRouterModule, "CX-ROUTER-QB-1S", 0, { 30, 65, 99, 225 }, { 33, 57, 272, 280 }, 0, 2 },
        { eCxRouterModule, "CX-ROUTER-QB-1FGE", 0, { 20, 65, 195, 290 }, { 27, 51, 180, 188 }, 0, 2 },
        { eCxCloudModule, "CX-CLOUD-QB-1CE", 0, { 136, 196, 12, 35 }, { 152, 176, 1, 4 }, 2, 0 },
        { eCxHostModule, "CX-HOST-QB-1CGE", 0, { 164, 240, 12, 70 }, { 135, 159, 61, 69 }, 0, 0 },
        { eCxModemModule, "CX-MODEM-QB-1CGE", 0, { 20, 90, 50, 105 }, { 41, 65, 36, 44 }, 0, 0 },
    };
    for (const CViewRow& row : rows) {
        // The port number belongs in the trace because some models have two rows.
        SCOPED_TRACE(std::string(row.model) + " port " + std::to_string(row.port));
        const CModuleDescriptor* model = findModuleDescriptor(row.type, row.model);
        ASSERT_NE(model, nullptr);
        const CPortView* view = model->getPortViewAt(row.port);
        expectArt(view, row.connector);
        expectArt(view->getLinkLight(), row.light);
        EXPECT_EQ(view->getLinkLight()->getKind(), row.lightKind);
        EXPECT_EQ(view->getCableDirection(), row.cableDirection);
    }
    // Every network module with card slots has the same two bays, and none for a third slot.
    for (const char* name : { "QB-2Y", "QB-1R2Y", "QB-2R2Y", "QB-1VR2Y", "QB-2VR2Y" }) {
        // These five names repeat the network modules that have interface card slots; a new one of
        // that kind has to be added to the loop to be covered.
        SCOPED_TRACE(name);
        const CModuleDescriptor* model = findModuleDescriptor(eNetworkModule, name);
        // The count is fixed at two even for QB-2R2Y, which has three slots, so its third slot has
        // no place in the picture.
        ASSERT_EQ(model->getBayCount(), 2);
        // Slot 0 is the right-hand bay and slot 1 the left-hand one. Both are 335 units wide
        // before halving (725 - 390 and 387 - 52), with the same top and bottom and a gap of 3
        // between them.
        expectArt(bayOfSlot(model, 0), { 390, 725, 1, 89 });
        expectArt(bayOfSlot(model, 1), { 52, 387, 1, 89 });
        // Also fixes the order of the list: the first bay stored is the one for slot 0.
        EXPECT_EQ(model->getBayAt(0)->getSlotIndex(), 0);
    }
}

// Goes from the tables to real modules: a card with two ports, a network module with ports and
// free slots, and a cover with neither.
TEST_F(ModuleTables, ModulesBuiltFromTheTablesCarryTheirPortsAndEmptySlots)
{
    // The caller owns what createModule returns, hence the unique_ptr.
    std::unique_ptr<Port::CModule> card(Port::createModule(Port::eInterfaceCard, "KRD-2G"));
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->getPortCount(), 2);
    const std::string first = card->getPortAt(0)->getMacAddress().toString();
    const std::string second = card->getPortAt(1)->getMacAddress().toString();
    // Ports are numbered from 1 in the last two digits of the address, so the two ports of the
    // card end in 01 and 02 and share everything before that.
    EXPECT_EQ(first.substr(first.size() - 2), "01");
    EXPECT_EQ(second.substr(second.size() - 2), "02");
    EXPECT_EQ(first.substr(0, first.size() - 2), second.substr(0, second.size() - 2));

    std::unique_ptr<Port::CModule> module(Port::createModule(Port::eNetworkModule, "QB-2VR2Y"));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->getPortCount(), 2);
    EXPECT_EQ(slotList(*module),
        (std::vector<std::string> { "eInterfaceCard", "eInterfaceCard", "eInterfaceCard" }));
    // Index 2 is the third slot. It has no bay in the picture but still accepts a card, so
    // insertion does not depend on a bay. The new card is passed on without keeping a pointer to
    // it, as the module takes it over.
    EXPECT_TRUE(module->insertModule(Port::createModule(Port::eInterfaceCard, "KRD-1G"), 2));

    // A cover has no ports and no slots, yet it is built like the other modules and must not be
    // answered with null.
    std::unique_ptr<Port::CModule> cover(Port::createModule(Port::eNetworkModule, "QB-Cover"));
    EXPECT_EQ(cover->getPortCount(), 0);
    EXPECT_EQ(cover->getSlotCount(), 0);
}

// A language file that answers every text of the table.
class CBracketTranslator : public QTranslator
{
public:
    // Answers for one context by putting the source text between << and >>, which makes translated
    // text easy to tell from the original. The disambiguation and the plural number are ignored.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null QString tells Qt that this translator has no answer, and it then falls back to
        // other translators or the source text. Texts of other contexts thus stay unchanged.
        if (qstrcmp(context, "CTranslationDB") != 0 || !sourceText)
            return QString();
        return QStringLiteral("<<") + QString::fromLatin1(sourceText) + QStringLiteral(">>");
    }
    // A translator with no file loaded counts as empty by default, and installTranslator returns
    // false for an empty one, so without this override the assertion on it in the next test would
    // fail.
    bool isEmpty() const override { return false; }
};

// Switches the language while the models are already registered. Texts fetched from the table
// follow the switch, whereas the descriptions held by the models do not.
TEST_F(ModuleTables, DescriptionsAreTheCurrentLanguageWithTheModelNameAndKeepTheirCopy)
{
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // are local variables declared before it and not temporaries. The name is an array because
    // argv needs writable characters.
    int argc = 1;
    char name[] = "tables_test";
    char* argv[] = { name, nullptr };
    // Installing a translator needs an application object, and only one may exist at a time. It is
    // declared before the translator, so it is destroyed after it.
    QCoreApplication app(argc, argv);
    CBracketTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Has to follow the installation, since the database refreshes its texts from whatever
    // translator is active at the time of the call.
    CTranslationDB::instance()->retranslate();

    // The brackets surround the whole sentence and the name stands inside them, so the text is
    // translated first and the placeholder replaced afterwards. A language file therefore has to
    // match the text with its placeholder still in it.
    EXPECT_EQ(Port::Table::description(ModuleDescriptions::kFourSwitchingPorts, "VKRD-4KPN"),
        QStringLiteral("<<The VKRD-4KPN provides 4 switching ports.>>"));
    // text() returns the translation with the placeholder still in place; putting in the model
    // name is left to description().
    EXPECT_EQ(Port::Table::text(ModuleDescriptions::kSixteenSwitchingPorts),
        QStringLiteral("<<The [[MODULE_NAME]] provides 16 switching ports.>>"));
    // The models copied their texts when they were registered.
    EXPECT_EQ(Port::findModuleDescriptor(Port::eInterfaceCard, "VKRD-4KPN")->getDescription(),
        QStringLiteral("The VKRD-4KPN provides 4 switching ports."));

    // Both steps are needed to go back: removing the translator does not by itself change the
    // texts the database holds. The database is shared by the process, so leaving it as it is
    // would pass the brackets on to later tests.
    QCoreApplication::removeTranslator(&translator);
    CTranslationDB::instance()->retranslate();
    // A different text from the one checked above with its name filled in, read after the switch
    // back to show that the source language has returned without brackets.
    EXPECT_EQ(Port::Table::description(ModuleDescriptions::kSixteenSwitchingPorts, "QB-KPN-735"),
        QStringLiteral("The QB-KPN-735 provides 16 switching ports."));
}

} // namespace

} // namespace ModuleTablesCases
