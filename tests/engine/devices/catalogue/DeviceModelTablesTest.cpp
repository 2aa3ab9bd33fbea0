#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/devices/catalogue/SwitchDescriptor.h"
#include "engine/ports/PortType.h"
#include "tests/engine/devices/catalogue/TablesKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DeviceModelTablesCases {

using namespace TablesKit;

namespace {

class DeviceModelTables : public BuiltInTables
{
};

enum EKind { ePlain, eRouterKind, eSwitchKind };

// Every built-in model, family by family in registration order, with what a new device of it carries.
struct CModelRow
{
    int typeCode;
    const char* model;
    EKind kind;
    std::vector<std::string> ports; // "<port type> <port class>", in the device's order
    std::vector<std::string> slotTypes; // the chassis slots: type, then "=" and the fitted model's name
};

std::vector<std::string> times(int count, const std::string& text)
{
    return std::vector<std::string>(count, text);
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<CModelRow>& modelRows()
{
    using namespace Device;
    static const std::vector<CModelRow> rows = {
        // Routers.
        { eRouter, "5453QV", eRouterKind, { "3 CRouterPort" }, { "eNonRemovableModule=", "eNetworkModule" } },
        { eRouter, "5457QV", eRouterKind, times(2, "3 CRouterPort"),
            { "eNonRemovableModule=", "eNetworkModule" } },
        { eRouter, "6093", eRouterKind, times(2, "3 CRouterPort"), { "eNonRemovableModule=" } },
        { eRouter, "4375", eRouterKind, times(2, "3 CRouterPort"),
            { "eNonRemovableModule=", "eNetworkModule" } },
        { eWirelessRouter, "Zantrix-HKS857V", eRouterKind,
            join({ { "3 CRouterPort" }, times(4, "3 CSwitchPort"), { "10 CSwitchPort" } }),
            { "eNonRemovableModule=" } },
        { eRouter, "Router-CX", eRouterKind,
            join({ times(2, "3 CRouterPort"), times(2, "7 CRouterPort"), times(2, "5 CRouterPort") }),
            join({ times(2, "eCxRouterModule=CX-ROUTER-QB-1CFE"), times(2, "eCxRouterModule=CX-ROUTER-QB-1S"),
                times(2, "eCxRouterModule=CX-ROUTER-QB-1FFE"), times(4, "eCxRouterModule") }) },
        { eRouter, "Router-CX-Empty", eRouterKind, {}, times(10, "eCxRouterModule") },
        // Switches and the bridge.
        { eSwitch, "7134-86", eSwitchKind, times(24, "3 CSwitchPort"), { "eNonRemovableModule=" } },
        { eSwitch, "7134R-86", eSwitchKind, join({ times(24, "3 CSwitchPort"), times(2, "4 CSwitchPort") }),
            times(2, "eNonRemovableModule=") },
        { eSwitch, "7182-86RR", eSwitchKind, join({ times(24, "3 CSwitchPort"), times(2, "4 CSwitchPort") }),
            times(2, "eNonRemovableModule=") },
        { eSwitch, "Switch-CX", eSwitchKind, join({ times(4, "3 CSwitchPort"), times(2, "5 CSwitchPort") }),
            join({ times(4, "eCxSwitchModule=CX-SWITCH-QB-1CFE"),
                times(2, "eCxSwitchModule=CX-SWITCH-QB-1FFE"), times(4, "eCxSwitchModule") }) },
        { eBridge, "Bridge-CX", eSwitchKind, times(2, "2 CSwitchPort"),
            times(2, "eCxSwitchModule=CX-SWITCH-QB-1CE") },
        { eSwitch, "Switch-CX-Empty", eSwitchKind, {}, times(10, "eCxSwitchModule") },
        // End devices.
        { ePc, "PC-CX", ePlain, { "3 CHostPort" }, { "eCxHostModule=CX-HOST-QB-1CFE" } },
        { eServer, "Server-CX", ePlain, { "3 CHostPort" }, { "eCxHostModule=CX-HOST-QB-1CFE" } },
        { ePrinter, "Printer-CX", ePlain, { "3 CHostPort" }, { "eCxHostModule=CX-HOST-QB-1CFE" } },
        { eIpPhone, "3815", ePlain, times(2, "3 CSwitchPort"), { "eNonRemovableModule=" } },
        // Generic devices: the access point's module (slot 0) comes before its board (slot 1).
        { eHub, "Hub-CX", ePlain, times(6, "3 CPort"),
            join({ times(6, "eCxRepeaterModule=CX-REPEATER-QB-1CFE"), times(4, "eCxRepeaterModule") }) },
        { eRepeater, "Repeater-CX", ePlain, times(2, "2 CPort"),
            times(2, "eCxRepeaterModule=CX-REPEATER-QB-1CE") },
        { eAccessPoint, "AccessPoint-CX", ePlain, { "3 CPort", "9 CPort" },
            { "eCxRepeaterModule=CX-REPEATER-QB-1CFE", "eNonRemovableModule=" } },
        { eCloud, "Cloud-CX", ePlain,
            join(
                { times(4, "7 CCloudSerialPort"), times(2, "16 CCloudPotsPort"), { "2 CPort", "19 CPort" } }),
            join({ times(4, "eCxCloudModule=CX-CLOUD-QB-1S"), times(2, "eCxCloudModule=CX-CLOUD-QB-1AM"),
                { "eCxCloudModule=CX-CLOUD-QB-1CE", "eCxCloudModule=CX-CLOUD-QB-1CX" },
                times(2, "eCxCloudModule") }) },
        { eCloud, "Cloud-CX-Empty", ePlain, {}, times(10, "eCxCloudModule") },
        // Modems: the line port on the board (slot 0), then the Ethernet module in slot 1.
        { eDslModem, "DSL-Modem-CX", ePlain, { "16 CPort", "3 CPort" },
            { "eNonRemovableModule=", "eCxModemModule=CX-MODEM-QB-1CFE" } },
        { eCableModem, "Cable-Modem-CX", ePlain, { "19 CPort", "3 CPort" },
            { "eNonRemovableModule=", "eCxModemModule=CX-MODEM-QB-1CFE" } },
    };
    return rows;
}

TEST_F(DeviceModelTables, EachFamilyRegistersItsModels)
{
    // Routers, switches and bridges, end devices, generic devices, modems.
    const std::size_t counts[] = { 7, 6, 4, 5, 2 };
    std::size_t total = 0;
    for (std::size_t count : counts)
        total += count;
    ASSERT_EQ(modelRows().size(), total);
    std::set<std::pair<int, std::string>> keys;
    for (const CModelRow& row : modelRows()) {
        SCOPED_TRACE(row.model);
        const Device::CDeviceDescriptor* descriptor = Device::findDeviceDescriptor(row.typeCode, row.model);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->getTypeCode(), row.typeCode);
        EXPECT_EQ(descriptor->getModel(), row.model);
        EXPECT_TRUE(keys.insert({ row.typeCode, row.model }).second);
        switch (row.kind) {
        case eRouterKind:
            EXPECT_NE(dynamic_cast<const Device::CRouterDescriptor*>(descriptor), nullptr);
            break;
        case eSwitchKind:
            EXPECT_NE(dynamic_cast<const Device::CSwitchDescriptor*>(descriptor), nullptr);
            break;
        case ePlain:
            EXPECT_EQ(dynamic_cast<const Device::CHalvoDeviceDescriptor*>(descriptor), nullptr);
            break;
        }
        // The chassis is the device model's own, never a registered module model.
        const Port::CModuleDescriptor* chassis = descriptor->getChassisModel();
        ASSERT_NE(chassis, nullptr);
        EXPECT_EQ(chassis->getType(), Port::eNonRemovableModule);
        EXPECT_EQ(chassis->getModelName(), "");
    }
    EXPECT_EQ(Device::findDeviceDescriptor(Device::eSwitch, "Bridge-CX"), nullptr);
    EXPECT_EQ(Device::findDeviceDescriptor(Device::eRouter, "Zantrix-HKS857V"), nullptr);
}

TEST_F(DeviceModelTables, ANewDeviceOfEveryModelCarriesItsPortsInSlotOrder)
{
    for (const CModelRow& row : modelRows()) {
        SCOPED_TRACE(row.model);
        installs.clear();
        switchingEngines = 0;
        std::unique_ptr<Device::CDevice> device(Device::createDevice(row.typeCode, row.model));
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->getDeviceType(), row.typeCode);
        EXPECT_EQ(device->getDescriptor(), Device::findDeviceDescriptor(row.typeCode, row.model));
        EXPECT_EQ(portList(*device), row.ports);
        ASSERT_NE(device->getModuleTree(), nullptr);
        EXPECT_EQ(slotList(*device->getModuleTree()), row.slotTypes);
        EXPECT_EQ(device->getModuleTree()->getPortCount(), 0) << "every port sits on a board or a module";

        // Maker-OS models place their image in flash; the routers with a switching engine get it.
        const auto* halvo = dynamic_cast<const Device::CHalvoDeviceDescriptor*>(device->getDescriptor());
        if (halvo && !halvo->getImageFile().empty()) {
            ASSERT_EQ(installs.size(), 1u);
            EXPECT_EQ(installs[0].fileName, halvo->getImageFile());
            EXPECT_EQ(installs[0].imageId, halvo->getImageId());
        } else {
            EXPECT_TRUE(installs.empty());
        }
        const auto* router = dynamic_cast<const Device::CRouterDescriptor*>(device->getDescriptor());
        EXPECT_EQ(switchingEngines, router && router->hasSwitchingEngine() ? 1 : 0);
    }
}

TEST_F(DeviceModelTables, BoardsHoldTheFixedCardSlots)
{
    struct CBoardRow
    {
        const char* model;
        int boardSlot;
        std::vector<std::string> slotTypes;
    };
    const CBoardRow rows[] = {
        { "5453QV", 0, times(2, "eInterfaceCard") },
        { "5457QV", 0, times(2, "eInterfaceCard") },
        { "6093", 0, times(2, "eInterfaceCard") },
        { "4375", 0, times(4, "eInterfaceCard") },
        { "Zantrix-HKS857V", 0, {} },
    };
    for (const CBoardRow& row : rows) {
        SCOPED_TRACE(row.model);
        const int type
            = std::string(row.model) == "Zantrix-HKS857V" ? Device::eWirelessRouter : Device::eRouter;
        std::unique_ptr<Device::CDevice> device(Device::createDevice(type, row.model));
        ASSERT_NE(device, nullptr);
        const Port::CModule* board = device->getModuleTree()->getSlotModuleAt(row.boardSlot);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getType(), Port::eNonRemovableModule);
        EXPECT_EQ(slotList(*board), row.slotTypes);
        // A card fits a board slot; the card's ports follow the board's own.
        if (!row.slotTypes.empty()) {
            Port::CModule* root = device->getModuleTree();
            const int before = device->getPortCount();
            ASSERT_TRUE(root->getSlotModuleAt(row.boardSlot)
                            ->insertModule(Port::createModule(Port::eInterfaceCard, "KRD-2G"), 1));
            ASSERT_EQ(device->getPortCount(), before + 2);
            EXPECT_EQ(device->getPortAt(before)->getType(), Port::eSmartSerial);
        }
    }
}

// The 24 ports of one fixed module share their first five bytes and number the last 01 to 18.
TEST_F(DeviceModelTables, FixedSwitchPortsNumberTheirAddressesInPortOrder)
{
    std::unique_ptr<Device::CDevice> device(Device::createDevice(Device::eSwitch, "7134R-86"));
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->getPortCount(), 26);
    const std::string first = device->getPortAt(0)->getMacAddress().toString();
    const std::string base = first.substr(0, first.size() - 2);
    const char* hex = "0123456789ABCDEF";
    for (int i = 0; i < 24; ++i) {
        const std::string address = device->getPortAt(i)->getMacAddress().toString();
        SCOPED_TRACE(address);
        EXPECT_EQ(address.substr(0, base.size()), base);
        const std::string last { hex[(i + 1) / 16], hex[(i + 1) % 16] };
        EXPECT_EQ(address.substr(base.size()), last);
    }
    EXPECT_EQ(device->getPortAt(23)->getMacAddress().toString().substr(base.size()), "18");
}

std::vector<std::string> offeredNames(const Device::CDeviceDescriptor& descriptor)
{
    std::vector<std::string> names;
    for (const Port::CModuleDescriptor* model : descriptor.getOfferedModuleModels())
        names.push_back(model->getModelName());
    return names;
}

bool offers(const Device::CDeviceDescriptor& descriptor, const std::string& name)
{
    const std::vector<std::string> names = offeredNames(descriptor);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The fields every model sets, and the models its window offers: every registered model of its types, less
// the ones its filter withholds.
struct CFieldRow
{
    int typeCode;
    const char* model;
    const char* deviceBoxIcon;
    const char* workspaceIcon;
    const char* physicalPicture;
    const char* rackPicture;
    int placement;
    int rackHeight;
    std::vector<Port::MODULE_TYPE> moduleTypes;
    std::vector<std::string> withheld;
};

TEST_F(DeviceModelTables, TellingRowsKeepTheirPicturesPlacementAndModuleFilters)
{
    using namespace Device;
    using Port::eCxCloudModule;
    using Port::eCxHostModule;
    using Port::eCxModemModule;
    using Port::eCxRepeaterModule;
    using Port::eCxSwitchModule;
    using Port::eInterfaceCard;
    using Port::eNetworkModule;
    const CFieldRow rows[] = {
        { eRouter, "5453QV", "../art/ComponentBox/Specific5453QV_40x40.xpm",
            "../art/Workspace/Logical/iRouter.png", "../art/PhysicalView/Devices/iRealRouter5453QV.png", "",
            0, 1, { eNetworkModule, eInterfaceCard }, { "KRD-1OBYP", "QB-KPN-735", "VKRD-4KPN" } },
        { eRouter, "6093", "../art/ComponentBox/Specific6093_40x40.png",
            "../art/Workspace/Logical/iRouter.png", "../art/PhysicalView/Devices/iRealRouter6093.png", "", 0,
            1, { eInterfaceCard }, {} },
        { eRouter, "4375", "../art/ComponentBox/Specific4375_40x40.png",
            "../art/Workspace/Logical/iRouter.png", "../art/PhysicalView/Devices/iRealRouter4375.png",
            "../art/PhysicalView/Devices/iRealFrontRouter4375.png", 0, 1, { eNetworkModule, eInterfaceCard },
            {} },
        { eWirelessRouter, "Zantrix-HKS857V", "../art/ComponentBox/SpecificZantrix_40x40.png",
            "../art/Workspace/Logical/iZantrix.png", "../art/PhysicalView/Devices/iRealZanTrixRouter.png", "",
            2, 0, {}, {} },
        { eRouter, "Router-CX-Empty", "../art/ComponentBox/SpecificArtificialRouter_40x40.xpm",
            "../art/Workspace/Logical/iRouter.png", "../art/PhysicalView/Devices/iCXRealRouter.png", "", 0, 2,
            { Port::eCxRouterModule }, {} },
        { eSwitch, "7182-86RR", "../art/ComponentBox/Specific7182_40x40.png",
            "../art/Workspace/Logical/iSwitch.png", "../art/PhysicalView/Devices/iRealSwitch7182_86RR.png",
            "", 0, 1, {}, {} },
        { eBridge, "Bridge-CX", "../art/ComponentBox/SpecificArtificialBridge_40x40.xpm",
            "../art/Workspace/Logical/iBridge.png", "../art/PhysicalView/Devices/iCXRealBridge.png", "", 1, 2,
            { eCxSwitchModule }, {} },
        { ePc, "PC-CX", "../art/ComponentBox/SpecificArtificialWorkstation_40x40.xpm",
            "../art/Workspace/Logical/iWorkstation.png", "../art/PhysicalView/Devices/iRealWorkstation.png",
            "", 2, 0, { eCxHostModule }, {} },
        { eServer, "Server-CX", "../art/ComponentBox/SpecificArtificialServer_40x40.xpm",
            "../art/Workspace/Logical/iServer.png", "../art/PhysicalView/Devices/iRealServer.png", "", 0, 5,
            { eCxHostModule }, { "CX-HOST-QB-1AM" } },
        { ePrinter, "Printer-CX", "../art/ComponentBox/SpecificArtificialPrinter_40x40.xpm",
            "../art/Workspace/Logical/iPrinter.png", "../art/PhysicalView/Devices/iRealPrinter.png", "", 2, 0,
            { eCxHostModule }, { "CX-HOST-QB-1AM" } },
        { eIpPhone, "3815", "../art/ComponentBox/SpecificIPPhone_40x40.png",
            "../art/Workspace/Logical/iIPPhone.png", "../art/PhysicalView/Devices/iRealIPPhone3815.png", "",
            2, 0, {}, {} },
        { eAccessPoint, "AccessPoint-CX", "../art/ComponentBox/SpecificArtificialAccessPoint_40x40.xpm",
            "../art/Workspace/Logical/iAccessPoint.png", "../art/PhysicalView/Devices/iCXRealAccessPoint.png",
            "", 1, 2, { eCxRepeaterModule }, {} },
        { eCloud, "Cloud-CX-Empty", "../art/ComponentBox/SpecificArtificialCloud_40x40.xpm",
            "../art/Workspace/Logical/iCloud.png", "../art/PhysicalView/Devices/iCXRealCloud.png", "", 0, 2,
            { eCxCloudModule }, {} },
        { eCableModem, "Cable-Modem-CX", "../art/ComponentBox/SpecificCable-Modem_40x40.png",
            "../art/Workspace/Logical/iModem.png", "../art/PhysicalView/Devices/iCXRealCableModem.png", "", 2,
            0, { eCxModemModule }, {} },
    };
    for (const CFieldRow& row : rows) {
        SCOPED_TRACE(row.model);
        const CDeviceDescriptor* descriptor = findDeviceDescriptor(row.typeCode, row.model);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->getTemplateNumber(), 0);
        EXPECT_EQ(descriptor->getDeviceBoxIcon(), row.deviceBoxIcon);
        EXPECT_EQ(descriptor->getWorkspaceIcon(), row.workspaceIcon);
        EXPECT_EQ(descriptor->getPhysicalPicture(), row.physicalPicture);
        EXPECT_EQ(descriptor->getRackPicture(), row.rackPicture);
        EXPECT_EQ(descriptor->getPlacement(), row.placement);
        EXPECT_EQ(descriptor->getRackHeight(), row.rackHeight);
        std::vector<Port::MODULE_TYPE> types;
        for (int i = 0; i < descriptor->getSupportedModuleTypeCount(); ++i)
            types.push_back(descriptor->getSupprotedModuleTypeAt(i));
        EXPECT_EQ(types, row.moduleTypes);
        EXPECT_FALSE(descriptor->isModuleFilterInclusive());
        std::vector<std::string> filter;
        for (int i = 0; i < descriptor->getModuleFilterCount(); ++i)
            filter.push_back(descriptor->getModuleFilterAt(i));
        EXPECT_EQ(filter, row.withheld);

        std::vector<std::string> expected;
        for (Port::MODULE_TYPE type : row.moduleTypes) {
            for (int i = 0; i < Port::getModuleDescriptorCountOfType(type); ++i) {
                const std::string name = Port::getModuleDescriptorOfTypeAt(type, i)->getModelName();
                if (std::find(row.withheld.begin(), row.withheld.end(), name) == row.withheld.end())
                    expected.push_back(name);
            }
        }
        EXPECT_EQ(offeredNames(*descriptor), expected);
    }

    const CDeviceDescriptor* small = findDeviceDescriptor(eRouter, "5453QV");
    EXPECT_TRUE(offers(*small, "QB-2Y"));
    EXPECT_TRUE(offers(*small, "KRD-1G"));
    EXPECT_FALSE(offers(*small, "QB-KPN-735"));
    EXPECT_FALSE(offers(*small, "VKRD-4KPN"));
    EXPECT_TRUE(offers(*findDeviceDescriptor(eRouter, "4375"), "QB-KPN-735"));
    EXPECT_FALSE(offers(*findDeviceDescriptor(eRouter, "6093"), "QB-2Y"));
    const CDeviceDescriptor* server = findDeviceDescriptor(eServer, "Server-CX");
    EXPECT_FALSE(offers(*server, "CX-HOST-QB-1AM"));
    EXPECT_TRUE(offers(*server, "CX-HOST-QB-1W"));
    EXPECT_TRUE(offers(*server, "Zantrix-HJB857V"));
    EXPECT_TRUE(offers(*findDeviceDescriptor(ePc, "PC-CX"), "CX-HOST-QB-1AM"));
    EXPECT_TRUE(offeredNames(*findDeviceDescriptor(eIpPhone, "3815")).empty());
}

// The texts the boot sequence and show-version print, and the image each model's flash holds.
struct CTextRow
{
    int typeCode;
    const char* model;
    const char* bootRomText;
    const char* platform;
    const char* processorText;
    const char* boardIdText;
    const char* processorLine;
    const char* imageId;
    const char* imageFile;
};

TEST_F(DeviceModelTables, MakerModelsKeepTheirBootTextsAndImages)
{
    using namespace Device;
    const char kBootstrap[] = "System Bootstrap, Version 31.5(6r)J2, RELEASE SOFTWARE (fc1)\n"
                              "Copyright (c) 2000 by Halvo Systems, Inc.";
    const char kB1[] = "K7134 Boot Loader (K7134-LDROM-R) Version 31.5(24r)RK1, RELEASE SOFTWARE (fc1)\n"
                       "Compiled Mon 22-Jul-02 18:57 by relbuild";
    const char kB3[] = "CX3000 Boot Loader (CX3000-LDROM-R) Version 31.5(24r)RK1, RELEASE SOFTWARE (fc1)\n"
                       "Compiled Mon 22-Jul-02 18:57 by relbuild";
    const CTextRow rows[] = {
        { eRouter, "5457QV", kBootstrap, "K5450", "M860 processor: part number 0, mask 49",
            "Processor board ID RUP38462KWB (7305316074)",
            "halvo 5457 (MPC860) processor (revision 0x200) with 60416K/5120K bytes of memory", "5450_31.6",
            "k5450-n-rv.316-40.bin" },
        { eRouter, "6093", "System Bootstrap, Version 31.8(3r)J8, RELEASE SOFTWARE (fc1)", "K6093",
            "M860 processor: part number 0, mask 49", "Processor board ID KWN3625H73U",
            "Halvo 6093 (revision 5.0) with 114688K/16384K bytes of memory.", "6093_31.8",
            "k6093-netcor-rv.318-37.J7.bin" },
        { eRouter, "4375", kBootstrap, "K4370", "M860 processor: part number 0, mask 49",
            "Processor board ID RUP38462KWB (7305316074)",
            "halvo 4375 (MPC860) processor (revision 0x200) with 60416K/5120K bytes of memory", "4370_31.8",
            "k4370qb-netcor-rv.318-37.J7.bin" },
        { eWirelessRouter, "Zantrix-HKS857V", "", "", "", "", "", "", "" },
        { eRouter, "Router-CX-Empty", kBootstrap, "CX1000", "CX2005 processor: part number 0, mask 01",
            "Processor board ID CX0123 (0123)",
            "CX 1001 (CXSC2005) processor (revision 0x200) with 60416K/5120K bytes of memory", "cx_31.6",
            "cx1000-n-rv.316-40.bin" },
        { eSwitch, "7134R-86", kB1, "7134", "", "",
            "Halvo GB-K7134R-86 (RC32300) processor (revision C0) with 21039K bytes of memory.",
            "7134_31.5_RK4", "k7134-n3r7j5-rv.315-19.RK4.bin" },
        { eSwitch, "7182-86RR",
            "K7182 Boot Loader (K7182-LDROM-R) Version 31.6(47r)GW, RELEASE SOFTWARE (fc4)", "7182", "", "",
            "Halvo GB-K7182-86RR (RC32300) processor (revision C0) with 21039K bytes of memory.",
            "7182_31.6_GW", "k7182-swtcore-rv.316-47.GW.bin" },
        { eSwitch, "Switch-CX-Empty", kB3, "CX3000", "", "",
            "Halvo GB-KSwitch-CX (RC32300) processor (revision C0) with 21039K bytes of memory.",
            "cx_31.5_RK4", "cx3000-n3r7j5-rv.315-19.RK4.bin" },
        { eBridge, "Bridge-CX", "", "7134", "", "", "", "7134_31.5_RK4", "k7134-n3r7j5-rv.315-19.RK4.bin" },
    };
    for (const CTextRow& row : rows) {
        SCOPED_TRACE(row.model);
        const auto* descriptor
            = dynamic_cast<const CHalvoDeviceDescriptor*>(findDeviceDescriptor(row.typeCode, row.model));
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->getBootRomText(), row.bootRomText);
        EXPECT_EQ(descriptor->getPlatform(), row.platform);
        EXPECT_EQ(descriptor->getProcessorText(), row.processorText);
        EXPECT_EQ(descriptor->getBoardIdText(), row.boardIdText);
        EXPECT_EQ(descriptor->getProcessorLine(), row.processorLine);
        EXPECT_EQ(descriptor->getImageId(), row.imageId);
        EXPECT_EQ(descriptor->getImageFile(), row.imageFile);
    }

    // Router flags: the switching engine on "6093", "4375" and the home router; card-level names on the first
    // two.
    struct CFlags
    {
        int typeCode;
        const char* model;
        bool switchingEngine;
        bool cardLevelPortNames;
    };
    const CFlags flags[] = { { eRouter, "5453QV", false, false }, { eRouter, "5457QV", false, false },
        { eRouter, "6093", true, true }, { eRouter, "4375", true, true },
        { eWirelessRouter, "Zantrix-HKS857V", true, false }, { eRouter, "Router-CX", false, false },
        { eRouter, "Router-CX-Empty", false, false } };
    for (const CFlags& row : flags) {
        SCOPED_TRACE(row.model);
        const auto* router
            = dynamic_cast<const CRouterDescriptor*>(findDeviceDescriptor(row.typeCode, row.model));
        ASSERT_NE(router, nullptr);
        EXPECT_EQ(router->hasSwitchingEngine(), row.switchingEngine);
        EXPECT_EQ(router->hasCardLevelPortNames(), row.cardLevelPortNames);
    }

    // A copy of a switch model stays a switch model; it shares the chassis until given its own.
    std::unique_ptr<CDeviceDescriptor> copy(findDeviceDescriptor(eBridge, "Bridge-CX")->clone());
    EXPECT_NE(dynamic_cast<CSwitchDescriptor*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getTypeCode(), eBridge);
    EXPECT_EQ(copy->getChassisModel(), findDeviceDescriptor(eBridge, "Bridge-CX")->getChassisModel());
}

TEST_F(DeviceModelTables, ChassisPicturesPlaceBaysPowerSwitchesAndConnectors)
{
    using namespace Device;
    const auto chassisOf
        = [](int type, const char* model) { return findDeviceDescriptor(type, model)->getChassisModel(); };

    const Port::CModuleDescriptor* small = chassisOf(eRouter, "5453QV");
    expectArt(bayOfSlot(small, 1), { 8, 756, 8, 178 });
    ASSERT_NE(bayOfSlot(small, 0), nullptr);
    EXPECT_TRUE(bayOfSlot(small, 0)->isHidden());
    expectArt(powerSwitch(small), { 1594, 1662, 45, 140 });
    EXPECT_FALSE(powerSwitch(small)->isHorizontalSwitch());
    const Port::CModuleDescriptor* board = small->getDefaultModule(0);
    ASSERT_EQ(board->getFixedPortViewCount(), 1);
    EXPECT_EQ(board->getFixedPortViewAt(0)->getPortType(), Port::eConsole);
    EXPECT_EQ(board->getPortViewAt(0)->getLinkLight()->getKind(), 0);
    EXPECT_EQ(
        chassisOf(eRouter, "6093")->getDefaultModule(0)->getPortViewAt(1)->getLinkLight()->getKind(), 2);
    EXPECT_TRUE(powerSwitch(chassisOf(eRouter, "4375"))->isHorizontalSwitch());

    // The generic router's bays run from right to left.
    const Port::CModuleDescriptor* router = chassisOf(eRouter, "Router-CX");
    expectArt(bayOfSlot(router, 0), { 1234, 1320, 18, 350 });
    expectArt(bayOfSlot(router, 9), { 58, 150, 18, 350 });
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_LT(bayOfSlot(router, slot)->getLeft(), bayOfSlot(router, slot - 1)->getLeft());
    EXPECT_TRUE(powerSwitch(router)->isHorizontalSwitch());
    ASSERT_EQ(router->getFixedPortViewCount(), 1);
    EXPECT_EQ(router->getFixedPortViewAt(0)->getPortType(), Port::eConsole);

    // The home router's wired ports show no link light; its wireless port has no connector.
    const Port::CModuleDescriptor* home = chassisOf(eWirelessRouter, "Zantrix-HKS857V")->getDefaultModule(0);
    ASSERT_EQ(home->getPortViewCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(home->getPortViewAt(i)->getLinkLight(), nullptr);

    const Port::CModuleDescriptor* pc = chassisOf(ePc, "PC-CX");
    expectArt(bayOfSlot(pc, 0), { 96, 420, 1620, 1684 });
    expectArt(powerSwitch(pc), { 604, 718, 550, 668 });
    ASSERT_EQ(pc->getFixedPortViewCount(), 1);
    EXPECT_EQ(pc->getFixedPortViewAt(0)->getPortType(), Port::eRs232);
    const Port::CModuleDescriptor* phone = chassisOf(eIpPhone, "3815");
    expectArt(bayOfSlot(phone, 0), { 93, 120, 72, 98 });
    EXPECT_TRUE(bayOfSlot(phone, 0)->isHidden());
    EXPECT_EQ(powerSwitch(phone), nullptr);

    // Hub: five columns of two from right to left; cloud: two rows of five from right to left.
    const Port::CModuleDescriptor* hub = chassisOf(eHub, "Hub-CX");
    expectArt(bayOfSlot(hub, 0), { 540, 648, 28, 160 });
    expectArt(bayOfSlot(hub, 1), { 540, 648, 170, 302 });
    EXPECT_LT(bayOfSlot(hub, 2)->getLeft(), bayOfSlot(hub, 0)->getLeft());
    EXPECT_EQ(bayOfSlot(hub, 9)->getLeft(), bayOfSlot(hub, 8)->getLeft());
    const Port::CModuleDescriptor* cloud = chassisOf(eCloud, "Cloud-CX");
    expectArt(bayOfSlot(cloud, 0), { 1478, 1810, 26, 110 });
    expectArt(bayOfSlot(cloud, 5), { 1478, 1810, 148, 216 });
    EXPECT_LT(bayOfSlot(cloud, 4)->getLeft(), bayOfSlot(cloud, 3)->getLeft());
    EXPECT_TRUE(powerSwitch(cloud)->isHorizontalSwitch());
    EXPECT_EQ(cloud->getFixedPortViewAt(0)->getPortType(), Port::eConsole);
    EXPECT_TRUE(bayOfSlot(chassisOf(eAccessPoint, "AccessPoint-CX"), 1)->isHidden());

    // Switches, whose pictures the tables give in full.
    const Port::CModuleDescriptor* fixed = chassisOf(eSwitch, "7134-86")->getDefaultModule(0);
    ASSERT_EQ(fixed->getPortViewCount(), 24);
    expectArt(fixed->getPortViewAt(0), { 180, 244, 101, 163 });
    expectArt(fixed->getPortViewAt(1), { 242, 306, 101, 163 });
    expectArt(fixed->getPortViewAt(8), { 692, 756, 101, 163 });
    expectArt(fixed->getPortViewAt(23), { 1641, 1705, 101, 163 });
    expectArt(fixed->getPortViewAt(23)->getLinkLight(), { 1658, 1682, 73, 84 });
    const Port::CModuleDescriptor* rows7182 = chassisOf(eSwitch, "7182-86RR")->getDefaultModule(0);
    expectArt(rows7182->getPortViewAt(1), { 816, 876, 106, 142 });
    expectArt(rows7182->getPortViewAt(1)->getLinkLight(), { 860, 870, 24, 30 });
    expectArt(rows7182->getPortViewAt(23), { 1592, 1652, 106, 142 });
    expectArt(chassisOf(eSwitch, "7182-86RR")->getDefaultModule(1)->getPortViewAt(1)->getLinkLight(),
        { 1764, 1774, 148, 160 });
    const Port::CModuleDescriptor* generic = chassisOf(eSwitch, "Switch-CX-Empty");
    expectArt(bayOfSlot(generic, 0), { 1215, 1325, 30, 164 });
    expectArt(bayOfSlot(generic, 9), { 34, 140, 30, 164 });
    expectArt(generic->getFixedPortViewAt(0), { 1406, 1470, 100, 160 });
    const Port::CModuleDescriptor* bridge = chassisOf(eBridge, "Bridge-CX");
    expectArt(powerSwitch(bridge), { 25, 120, 80, 145 });
    EXPECT_TRUE(powerSwitch(bridge)->isHorizontalSwitch());
    EXPECT_EQ(bridge->getFixedPortViewCount(), 0);
}

} // namespace

} // namespace DeviceModelTablesCases
