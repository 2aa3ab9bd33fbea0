#include "engine/devices/catalogue/ModelTables.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/SwitchDescriptor.h"
#include "engine/devices/catalogue/TableBuilder.h"
#include "engine/ports/PortType.h"

#include <memory>
#include <utility>
#include <vector>

namespace Device {

namespace {

using Port::Table::CPortRow;
using Port::Table::CRect;

const char kBootLoader7134[]
    = "K7134 Boot Loader (K7134-LDROM-R) Version 31.5(24r)RK1, RELEASE SOFTWARE (fc1)\n"
      "Compiled Mon 22-Jul-02 18:57 by relbuild";
const char kBootLoader7182[]
    = "K7182 Boot Loader (K7182-LDROM-R) Version 31.6(47r)GW, RELEASE SOFTWARE (fc4)";
const char kBootLoaderCx[]
    = "CX3000 Boot Loader (CX3000-LDROM-R) Version 31.5(24r)RK1, RELEASE SOFTWARE (fc1)\n"
      "Compiled Mon 22-Jul-02 18:57 by relbuild";

CPortRow switchPort(int type, CRect connector, CRect light)
{
    return { type, "CSwitchPort", connector, light };
}

Port::CModuleDescriptor* newFixedModule(const std::vector<CPortRow>& ports)
{
    Port::CModuleDescriptor* board = Table::newBoard();
    for (const CPortRow& port : ports)
        Port::Table::addPort(board, port);
    return board;
}

// 24 Fast Ethernet ports in three groups of eight; the art narrows them 1.5 per port.
std::vector<CPortRow> ports7134()
{
    std::vector<CPortRow> ports;
    for (int i = 0; i < 24; ++i) {
        const int group = i / 8;
        // Twice the value, so that the half unit truncates toward zero as the art's coordinates do.
        const int left = (2 * (180 + 64 * i + 12 * group) - 3 * i) / 2;
        const int right = (2 * (244 + 64 * i + 12 * group) - 3 * i) / 2;
        ports.push_back(switchPort(Port::eCopperFastEthernet, { left, right, 101, 163 },
            { 200 + 62 * i + 16 * group, 224 + 62 * i + 16 * group, 73, 84 }));
    }
    return ports;
}

// Two rows of twelve, numbered alternately upper and lower.
std::vector<CPortRow> ports7182()
{
    std::vector<CPortRow> ports;
    for (int i = 0; i < 6; ++i) {
        ports.push_back(switchPort(Port::eCopperFastEthernet, { 816 + 68 * i, 876 + 68 * i, 42, 88 },
            { 814 + 66 * i, 834 + 66 * i, 24, 30 }));
        ports.push_back(switchPort(Port::eCopperFastEthernet, { 816 + 68 * i, 876 + 68 * i, 106, 142 },
            { 860 + 66 * i, 870 + 66 * i, 24, 30 }));
    }
    for (int i = 0; i < 6; ++i) {
        ports.push_back(switchPort(Port::eCopperFastEthernet, { 1252 + 68 * i, 1312 + 68 * i, 42, 88 },
            { 1260 + 66 * i, 1270 + 66 * i, 24, 30 }));
        ports.push_back(switchPort(Port::eCopperFastEthernet, { 1252 + 68 * i, 1312 + 68 * i, 106, 142 },
            { 1296 + 66 * i, 1306 + 66 * i, 24, 30 }));
    }
    return ports;
}

void addFixedSlot(Port::CModuleDescriptor* chassis, const std::vector<CPortRow>& ports)
{
    Port::Table::addBoardSlot(chassis, newFixedModule(ports));
}

void build7134(Port::CModuleDescriptor* chassis)
{
    addFixedSlot(chassis, ports7134());
}

void build7134R(Port::CModuleDescriptor* chassis)
{
    addFixedSlot(chassis, ports7134());
    addFixedSlot(chassis,
        { switchPort(Port::eCopperGigabitEthernet, { 1724, 1789, 101, 163 }, { 1748, 1772, 73, 84 }),
            switchPort(Port::eCopperGigabitEthernet, { 1792, 1857, 101, 163 }, { 1808, 1832, 73, 84 }) });
}

void build7182(Port::CModuleDescriptor* chassis)
{
    addFixedSlot(chassis, ports7182());
    addFixedSlot(chassis,
        { switchPort(Port::eCopperGigabitEthernet, { 1690, 1750, 116, 152 }, { 1764, 1774, 110, 122 }),
            switchPort(Port::eCopperGigabitEthernet, { 1794, 1854, 116, 152 }, { 1764, 1774, 148, 160 }) });
}

// The generic switch: ten bays from right to left, the power switch and the console.
void buildGenericSwitch(Port::CModuleDescriptor* chassis, bool withDefaults)
{
    const CRect bays[] = { { 1215, 1325, 30, 164 }, { 1085, 1195, 30, 164 }, { 954, 1064, 30, 164 },
        { 822, 932, 30, 164 }, { 690, 800, 30, 164 }, { 558, 668, 30, 164 }, { 428, 538, 30, 164 },
        { 296, 406, 30, 164 }, { 164, 274, 30, 164 }, { 34, 140, 30, 164 } };
    for (int slot = 0; slot < 10; ++slot) {
        const char* model = nullptr;
        if (withDefaults && slot < 4)
            model = "CX-SWITCH-QB-1CFE";
        else if (withDefaults && slot < 6)
            model = "CX-SWITCH-QB-1FFE";
        Port::Table::addSlotWithDefault(chassis, Port::eCxSwitchModule, model);
    }
    for (int slot = 0; slot < 10; ++slot)
        Port::Table::addBay(chassis, slot, bays[slot]);
    Port::Table::addPowerSwitch(chassis, { 1594, 1662, 45, 140 }, false);
    Port::Table::addFixedPortView(chassis, Port::eConsole, { 1406, 1470, 100, 160 });
}

void buildSwitchCx(Port::CModuleDescriptor* chassis)
{
    buildGenericSwitch(chassis, true);
}
void buildSwitchCxEmpty(Port::CModuleDescriptor* chassis)
{
    buildGenericSwitch(chassis, false);
}

void buildBridge(Port::CModuleDescriptor* chassis)
{
    Port::Table::addSlotWithDefault(chassis, Port::eCxSwitchModule, "CX-SWITCH-QB-1CE");
    Port::Table::addSlotWithDefault(chassis, Port::eCxSwitchModule, "CX-SWITCH-QB-1CE");
    Port::Table::addBay(chassis, 0, { 740, 850, 36, 170 });
    Port::Table::addBay(chassis, 1, { 284, 394, 36, 170 });
    Port::Table::addPowerSwitch(chassis, { 25, 120, 80, 145 }, true);
}

struct CSwitchRow
{
    Table::CDeviceRow device;
    const char* platform;
    const char* imageId;
    const char* imageFile;
    const char* bootRomText;
    const char* processorLine;
    void (*buildChassis)(Port::CModuleDescriptor*);
};

} // namespace

void registerSwitchModels()
{
    const char kSwitchIcon[] = "../art/Workspace/Logical/iSwitch.png";
    const CSwitchRow rows[] = {
        { { eSwitch, "7134-86", "../art/ComponentBox/Specific7134-86_40x40.xpm", kSwitchIcon,
              "../art/PhysicalView/Devices/iRealSwitch7134.png", 0, 1, {}, {} },
            "7134", "7134_31.5_RK4", "k7134-n3r7j5-rv.315-19.RK4.bin", kBootLoader7134,
            "Halvo GB-K7134-86 (RC32300) processor (revision C0) with 21039K bytes of memory.", build7134 },
        { { eSwitch, "7134R-86", "../art/ComponentBox/Specific7134R_40x40.xpm", kSwitchIcon,
              "../art/PhysicalView/Devices/iRealSwitch7134R.png", 0, 1, {}, {} },
            "7134", "7134_31.5_RK4", "k7134-n3r7j5-rv.315-19.RK4.bin", kBootLoader7134,
            "Halvo GB-K7134R-86 (RC32300) processor (revision C0) with 21039K bytes of memory.", build7134R },
        { { eSwitch, "7182-86RR", "../art/ComponentBox/Specific7182_40x40.png", kSwitchIcon,
              "../art/PhysicalView/Devices/iRealSwitch7182_86RR.png", 0, 1, {}, {} },
            "7182", "7182_31.6_GW", "k7182-swtcore-rv.316-47.GW.bin", kBootLoader7182,
            "Halvo GB-K7182-86RR (RC32300) processor (revision C0) with 21039K bytes of memory.", build7182 },
        { { eSwitch, "Switch-CX", "../art/ComponentBox/SpecificArtificialSwitch_40x40.xpm", kSwitchIcon,
              "../art/PhysicalView/Devices/iCXRealSwitch.png", 0, 1, { Port::eCxSwitchModule }, {} },
            "CX3000", "cx_31.5_RK4", "cx3000-n3r7j5-rv.315-19.RK4.bin", kBootLoaderCx,
            "Halvo GB-KSwitch-CX (RC32300) processor (revision C0) with 21039K bytes of memory.",
            buildSwitchCx },
        { { eBridge, "Bridge-CX", "../art/ComponentBox/SpecificArtificialBridge_40x40.xpm",
              "../art/Workspace/Logical/iBridge.png", "../art/PhysicalView/Devices/iCXRealBridge.png", 1, 2,
              { Port::eCxSwitchModule }, {} },
            "7134", "7134_31.5_RK4", "k7134-n3r7j5-rv.315-19.RK4.bin", "", "", buildBridge },
        { { eSwitch, "Switch-CX-Empty", "../art/ComponentBox/SpecificArtificialSwitch_40x40.xpm", kSwitchIcon,
              "../art/PhysicalView/Devices/iCXRealSwitch.png", 0, 1, { Port::eCxSwitchModule }, {} },
            "CX3000", "cx_31.5_RK4", "cx3000-n3r7j5-rv.315-19.RK4.bin", kBootLoaderCx,
            "Halvo GB-KSwitch-CX (RC32300) processor (revision C0) with 21039K bytes of memory.",
            buildSwitchCxEmpty },
    };

    for (const CSwitchRow& row : rows) {
        auto descriptor = std::make_unique<CSwitchDescriptor>(row.device.typeCode, row.device.model);
        Table::fill(descriptor.get(), row.device);
        descriptor->setPlatform(row.platform);
        descriptor->setImageId(row.imageId);
        descriptor->setImageFile(row.imageFile);
        descriptor->setBootRomText(row.bootRomText);
        descriptor->setProcessorLine(row.processorLine);

        row.buildChassis(Table::newChassis(descriptor.get()));
        Table::registerModel(std::move(descriptor));
    }
}

} // namespace Device
