/*
 * Follows a device model from registration and look-up to the device built from it and the release
 * of its chassis. Creation needs a chassis and a device class registered for the type code; the
 * device is told its model first and then receives the module tree with its ports. Models with an
 * image file or switching engine reach the device through process-wide callbacks, which a fixture
 * replaces with recorders. Chassis models are shared by descriptors, their clones and the modules
 * of living devices, so the order in which these go matters. Expected failures are read from
 * captured stderr.
 */
#include "engine/devices/catalogue/DeviceDescriptor.h"

#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/devices/CatalogueServices.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/Startup.h"
#include "tests/engine/devices/catalogue/CatalogueKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace DeviceDescriptorCases {

using namespace CatalogueKit;

namespace {

// A PC-like chassis: one port of its own and two host slots, the first filled by default with a two-port
// card.
Port::CModuleDescriptor* makeChassis()
{
    // A device built from this has three ports, the number later tests count on: one on the
    // chassis and two on the card in slot 0. Slot 1 stays empty.
    auto* chassis = makeModel(Port::eNonRemovableModule, "", { "CHostPort" });
    chassis->addSlot(Port::eCxHostModule);
    chassis->addSlot(Port::eCxHostModule);
    chassis->setDefaultModule(makeModel(Port::eCxHostModule, "", { "CHostPort", "CHostPort" }), 0);
    return chassis;
}

class DeviceModels : public ::testing::Test
{
protected:
    // Repeated for each test because the creator registries are global and another test may have
    // replaced the kit's classes.
    void SetUp() override { registerKitClasses(); }
};

TEST_F(DeviceModels, ADuplicateModelIsRefusedAndTheFirstStays)
{
    const std::string name = uniqueName("5453QV");
    auto* first = new Device::CDeviceDescriptor(Device::eRouter, name);
    Device::registerDeviceDescriptor(first);
    // A refused descriptor stays with the caller, so this one has an owner here, while the first
    // belongs to the registry.
    std::unique_ptr<Device::CDeviceDescriptor> second(new Device::CDeviceDescriptor(Device::eRouter, name));
    // Caught by hand because the message text is checked as well as the exception type.
    try {
        Device::registerDeviceDescriptor(second.get());
        ADD_FAILURE() << "no exception";
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "This device model already exists.");
    }
    EXPECT_EQ(Device::findDeviceDescriptor(Device::eRouter, name), first);
    // The type code is part of the key, so the same name under another type is no duplicate.
    Device::registerDeviceDescriptor(new Device::CDeviceDescriptor(Device::eSwitch, name));
    EXPECT_NE(Device::findDeviceDescriptor(Device::eSwitch, name), first) << "one name under two type codes";
}

TEST_F(DeviceModels, LookUpsMatchTypeCodeAndExactNameInNameOrder)
{
    const std::string name = uniqueName("Router-Kit");
    const std::string last = uniqueName("ZZ-last");
    const std::string first = uniqueName("AA-first");
    auto* router = new Device::CDeviceDescriptor(Device::eCableModem, name);
    Device::registerDeviceDescriptor(router);
    // Registered in the order middle, last, first, so a sorted result cannot come from the order
    // of insertion.
    Device::registerDeviceDescriptor(new Device::CDeviceDescriptor(Device::eCableModem, last));
    Device::registerDeviceDescriptor(new Device::CDeviceDescriptor(Device::eCableModem, first));
    EXPECT_EQ(Device::findDeviceDescriptor(Device::eCableModem, name), router);
    EXPECT_EQ(Device::findDeviceDescriptor(Device::eDslModem, name), nullptr);
    // Only the case of the first letter differs, which is enough for the look-up to fail.
    std::string lower = name;
    lower[0] = 'r';
    EXPECT_EQ(Device::findDeviceDescriptor(Device::eCableModem, lower), nullptr);

    const int count = Device::getDeviceDescriptorCountOfType(Device::eCableModem);
    // At least three, as other models of this type may be registered too. For the same reason the
    // test compares relative positions and not fixed indexes.
    ASSERT_GE(count, 3);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(Device::getDeviceDescriptorOfTypeAt(Device::eCableModem, i)->getModel());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const auto at
        = [&names](const std::string& model) { return std::find(names.begin(), names.end(), model); };
    EXPECT_LT(at(first), at(name));
    EXPECT_LT(at(name), at(last));
    // Valid indexes end at count - 1; the count itself gives null. An unknown type code such as 99
    // acts as an empty list.
    EXPECT_EQ(Device::getDeviceDescriptorOfTypeAt(Device::eCableModem, count), nullptr);
    EXPECT_EQ(Device::getDeviceDescriptorCountOfType(99), 0);
    EXPECT_EQ(Device::getDeviceDescriptorOfTypeAt(99, 0), nullptr);
}

TEST_F(DeviceModels, ACreatedDeviceKnowsItsModelBeforeItsPortsArriveAndCarriesTheWholeTree)
{
    const std::string name = uniqueName("PC-Kit");
    auto* descriptor = new Device::CDeviceDescriptor(Device::ePc, name);
    descriptor->setChassisModel(makeChassis());
    // The registry keeps the descriptor from here on, so the test must not delete it.
    Device::registerDeviceDescriptor(descriptor);

    std::unique_ptr<Device::CDevice> device(Device::createDevice(Device::ePc, name));
    ASSERT_NE(device, nullptr);
    // The creator registered for this type code makes kit devices, so the cast shows that the
    // class registry was used.
    auto* kit = dynamic_cast<CKitDevice*>(device.get());
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->getDeviceType(), Device::ePc);
    EXPECT_EQ(kit->getDescriptor(), descriptor);
    // Would be null if the ports were added before the device was given its model.
    EXPECT_EQ(kit->descriptorAtFirstPort, descriptor);
    EXPECT_TRUE(kit->getName().isEmpty());

    Port::CModule* root = kit->getModuleTree();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getModel(), descriptor->getChassisModel());
    // Ports arrive in tree order: the chassis port at index 0, then the two ports of the card in
    // slot 0 at indexes 1 and 2.
    ASSERT_EQ(kit->getPortCount(), 3);
    EXPECT_EQ(kit->getPortAt(0), root->getPortAt(0));
    EXPECT_EQ(kit->getPortAt(1), root->getSlotModuleAt(0)->getPortAt(0));
    EXPECT_EQ(root->getSlotModuleAt(1), nullptr);
    EXPECT_EQ(dynamic_cast<CKitPort*>(kit->getPortAt(2))->className, "CHostPort");
}

TEST_F(DeviceModels, PicturesArePathsOnlyAndAMissingFileIsNoError)
{
    // Not registered and held on the stack, so it must outlive the devices made from it; being
    // declared first, it is destroyed last.
    Device::CDeviceDescriptor model(Device::ePrinter, "Printer-Kit");
    model.setDeviceBoxIcon("../art/ComponentBox/NoSuchPicture_40x40.xpm");
    model.setPhysicalPicture("../art/PhysicalView/missing.png");
    model.setWorkspaceIcon("../art/Workspace/Logical/iNothing.png");
    model.setRackPicture("");
    // The first number is read back by getPlacement(), the second by getRackHeight().
    model.setPlacement(2, 0);
    model.setChassisModel(makeChassis());
    std::unique_ptr<Device::CDevice> device(model.createDevice());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(model.getDeviceBoxIcon(), "../art/ComponentBox/NoSuchPicture_40x40.xpm");
    EXPECT_EQ(model.getPhysicalPicture(), "../art/PhysicalView/missing.png");
    EXPECT_EQ(model.getWorkspaceIcon(), "../art/Workspace/Logical/iNothing.png");
    EXPECT_EQ(model.getPlacement(), 2);
    EXPECT_EQ(model.getRackHeight(), 0);
    // Set after one device has been made, to show that a missing chassis picture does not stop the
    // next one either.
    model.getChassisModel()->setPicturePath("../art/PhysicalView/gNone.xpm");
    std::unique_ptr<Device::CDevice> second(model.createDevice());
    EXPECT_NE(second, nullptr);
}

TEST_F(DeviceModels, NothingIsCreatedWithoutChassisTypeClassOrModel)
{
    Device::CDeviceDescriptor bare(Device::eRouter, "bare");
    // With no chassis there is nothing to build a module tree from, so the result is null.
    EXPECT_EQ(bare.createDevice(), nullptr);

    // This one has a chassis, so the null below is due to the type code alone, which lies outside
    // the codes the kit registers.
    Device::CDeviceDescriptor outside(14, "outside");
    outside.setChassisModel(makeChassis());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(outside.createDevice(), nullptr);
    EXPECT_EQ(Device::createDevice(Device::eRouter, "no such model"), nullptr);
    // One capture covers both failures: the first message must name the type code, the second the
    // model in quotes.
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("type code 14"), std::string::npos) << messages;
    EXPECT_NE(messages.find("\"no such model\""), std::string::npos) << messages;

    // A type code that no device kind has registered yet.
    Device::registerDeviceClass(Device::eBridge, nullptr);
    // Registering null above removed the creator, so a valid type code with a chassis still yields
    // no device.
    Device::CDeviceDescriptor bridge(Device::eBridge, "bridge");
    bridge.setChassisModel(makeChassis());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(bridge.createDevice(), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("type code 3"), std::string::npos);
    // Put back because the listener that cleans up after tests restores models, not device
    // classes.
    Device::registerDeviceClass(Device::eBridge, [] { return new CKitDevice(Device::eBridge); });
}

TEST_F(DeviceModels, SupportedTypesAscendAndTheFilterHoldsEachNameOnce)
{
    Device::CDeviceDescriptor descriptor(Device::eServer, "server");
    // The interface card is added first and again last, yet it counts once and comes second: the
    // list is ordered by type value, not by insertion.
    descriptor.addSupportedModuleType(Port::eInterfaceCard);
    descriptor.addSupportedModuleType(Port::eNetworkModule);
    descriptor.addSupportedModuleType(Port::eInterfaceCard);
    ASSERT_EQ(descriptor.getSupportedModuleTypeCount(), 2);
    EXPECT_EQ(descriptor.getSupprotedModuleTypeAt(0), Port::eNetworkModule);
    EXPECT_EQ(descriptor.getSupprotedModuleTypeAt(1), Port::eInterfaceCard);
    // 2 is one past the end and -1 is below the start; both must throw and not return a made-up
    // type.
    for (int index : { 2, -1 }) {
        try {
            descriptor.getSupprotedModuleTypeAt(index);
            ADD_FAILURE() << index;
        } catch (const Util::CEngineException& e) {
            EXPECT_STREQ(e.what(), "CDeviceDescriptor::getSupprotedModuleTypeAt out of range");
        }
    }

    // Adding a name twice keeps one entry, so three calls leave two names.
    descriptor.addModuleFilter("CX-HOST-QB-1AM");
    descriptor.addModuleFilter("CX-HOST-QB-1AM");
    descriptor.addModuleFilter("Other");
    ASSERT_EQ(descriptor.getModuleFilterCount(), 2);
    EXPECT_EQ(descriptor.getModuleFilterAt(1), "Other");
    // A bad filter index throws std::out_of_range, while the type list above throws the engine's
    // own exception.
    EXPECT_THROW(descriptor.getModuleFilterAt(2), std::out_of_range);
    EXPECT_TRUE(descriptor.hasModuleFilter("CX-HOST-QB-1AM"));
    EXPECT_FALSE(descriptor.hasModuleFilter("cx-host-qb-1am"));
}

TEST_F(DeviceModels, TheWindowOffersTheSupportedModelsThatPassTheFilter)
{
    const std::string kept = uniqueName("modem-kept");
    const std::string withheld = uniqueName("modem-withheld");
    // The registry takes both models, and the kit's listener removes them when the test ends.
    Port::registerModuleDescriptor(makeModel(Port::eCxModemModule, kept));
    Port::registerModuleDescriptor(makeModel(Port::eCxModemModule, withheld));

    Device::CDeviceDescriptor server(Device::eServer, "offers");
    server.addSupportedModuleType(Port::eCxModemModule);
    server.addModuleFilter(withheld);
    // Captures the server by reference and asks it anew on each call, so the same lambda shows the
    // effect of the later change of filter mode.
    auto names = [&server] {
        std::vector<std::string> result;
        for (const Port::CModuleDescriptor* model : server.getOfferedModuleModels())
            result.push_back(model->getModelName());
        return result;
    };
    std::vector<std::string> offered = names();
    EXPECT_NE(std::find(offered.begin(), offered.end(), kept), offered.end());
    EXPECT_EQ(std::find(offered.begin(), offered.end(), withheld), offered.end());
    // Measured against the registry because built-in models of this type may be offered too; just
    // the one filtered name is missing.
    EXPECT_EQ(
        static_cast<int>(offered.size()), Port::getModuleDescriptorCountOfType(Port::eCxModemModule) - 1);

    // Inclusive mode turns the filter from a list of exclusions into a list of what may be
    // offered: the withheld model is now the sole offer and the kept one drops out.
    server.setModuleFilterInclusive(true);
    EXPECT_EQ(names(), std::vector<std::string> { withheld });
}

TEST_F(DeviceModels, ACloneSharesTheChassisUntilGivenItsOwnAndNothingIsFreedTwice)
{
    // A plain pointer, because the test deletes the source halfway through to see what the clone
    // still holds.
    auto* source = new Device::CHalvoDeviceDescriptor(Device::eSwitch, "source");
    source->setChassisModel(makeChassis());
    source->setPlatform("K2950");
    source->addModuleFilter("x");
    // A weak pointer watches the chassis without keeping it alive, so it expires exactly when the
    // last real holder lets go.
    std::weak_ptr<Port::CModuleDescriptor> chassis = source->getChassisModel()->share();

    std::unique_ptr<Device::CDeviceDescriptor> clone(source->clone());
    auto* halvo = dynamic_cast<Device::CHalvoDeviceDescriptor*>(clone.get());
    ASSERT_NE(halvo, nullptr) << "the clone is of the source's class";
    EXPECT_EQ(halvo->getPlatform(), "K2950");
    EXPECT_TRUE(halvo->hasModuleFilter("x"));
    // The same address: cloning shares the chassis model and does not copy it.
    EXPECT_EQ(clone->getChassisModel(), source->getChassisModel());

    delete source;
    ASSERT_FALSE(chassis.expired()) << "the clone still holds the shared chassis";
    // The device's modules become further holders of the shared chassis, which is what the next
    // steps rely on.
    std::unique_ptr<Device::CDevice> device(clone->createDevice());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->getPortCount(), 3);

    // The clone gives up the old chassis here, leaving the device's modules as its last holders.
    clone->setChassisModel(makeChassis());
    EXPECT_FALSE(chassis.expired()) << "the device's modules still use the old chassis";
    // Destroying the device deletes its module tree, and with it the last use of the old chassis.
    device.reset();
    EXPECT_TRUE(chassis.expired());
}

TEST_F(DeviceModels, ARegisteredChassisStaysWithTheRegistry)
{
    const std::string name = uniqueName("registered-chassis");
    Port::CModuleDescriptor* chassis = makeModel(Port::eNonRemovableModule, name, { "CPort" });
    Port::registerModuleDescriptor(chassis);
    {
        // The descriptor and its clone both end with this block. Neither may free the chassis,
        // since the registry holds it as well.
        Device::CDeviceDescriptor descriptor(Device::eHub, "hub");
        descriptor.setChassisModel(chassis);
        std::unique_ptr<Device::CDeviceDescriptor> clone(descriptor.clone());
    }
    EXPECT_EQ(Port::findModuleDescriptor(Port::eNonRemovableModule, name), chassis);
    // Reads through the pointer, so the chassis must still be alive and not merely listed.
    EXPECT_EQ(chassis->getPortDescriptorCount(), 1);
}

// One recorded call of the image installer. The device pointer is not owned; it serves to tell
// which device was meant.
struct CInstall
{
    Device::CDevice* device;
    int typeCode;
    std::string imageId;
    std::string fileName;
};

class HalvoModels : public DeviceModels
{
protected:
    void SetUp() override
    {
        DeviceModels::SetUp();
        // The recorder captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed; a later call would otherwise reach a dead object.
        Device::setImageFileInstaller([this](Device::CDevice& device, int typeCode,
                                          const std::string& imageId, const std::string& fileName) {
            installs.push_back(CInstall { &device, typeCode, imageId, fileName });
            return true;
        });
        Device::setSwitchingEngineEnabler([](Device::CDevice& router) {
            // A cast to a reference throws if the device is not the kit's, so a wrong class fails
            // loudly.
            auto& kit = dynamic_cast<CKitDevice&>(router);
            kit.switchingEngine = true;
            // Notes whether the module tree already existed when the engine was given, which fixes
            // the order of the two steps.
            kit.treeAtSwitchingEngine = kit.getModuleTree() != nullptr;
        });
    }
    void TearDown() override
    {
        Device::setImageFileInstaller(nullptr);
        Device::setSwitchingEngineEnabler(nullptr);
    }

    std::vector<CInstall> installs;
};

TEST_F(HalvoModels, TheImageFileIsPlacedOnlyWhenNamed)
{
    Device::CHalvoDeviceDescriptor model(Device::eSwitch, "7134-86");
    model.setChassisModel(makeChassis());
    // An image id without a file name is not enough to call the installer.
    model.setImageId("2950_12.1");
    std::unique_ptr<Device::CDevice> without(model.createDevice());
    ASSERT_NE(without, nullptr);
    EXPECT_TRUE(installs.empty());

    model.setImageFile("k2950-i6q4l2-mz.121-22.EA4.bin");
    std::unique_ptr<Device::CDevice> with(model.createDevice());
    // One call although two devices were made from this model: the first was created before the
    // file was named.
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].device, with.get());
    EXPECT_EQ(installs[0].typeCode, Device::eSwitch);
    EXPECT_EQ(installs[0].imageId, "2950_12.1");
    EXPECT_EQ(installs[0].fileName, "k2950-i6q4l2-mz.121-22.EA4.bin");
    EXPECT_NE(with->getModuleTree(), nullptr) << "the image goes into a device that is complete";
}

TEST_F(HalvoModels, RouterModelsMakeOnlyRoutersAndGiveTheSwitchingEngineBeforeTheTree)
{
    Device::CRouterDescriptor home(Device::eWirelessRouter, "Zantrix-HKS857V");
    home.setChassisModel(makeChassis());
    home.setSwitchingEngine(true);
    std::unique_ptr<Device::CDevice> router(home.createDevice());
    ASSERT_NE(router, nullptr);
    auto& kit = dynamic_cast<CKitDevice&>(*router);
    EXPECT_EQ(kit.getDeviceType(), Device::eWirelessRouter);
    EXPECT_TRUE(kit.switchingEngine);
    // The engine must come before the tree, so at that moment the device had no modules yet.
    EXPECT_FALSE(kit.treeAtSwitchingEngine);
    EXPECT_EQ(kit.getDescriptor(), &home);
    EXPECT_TRUE(installs.empty()) << "no image file named";

    // The switching engine is off unless asked for, and this model names an image file, so here
    // the installer is called and the enabler is not.
    Device::CRouterDescriptor plain(Device::eRouter, "5453QV");
    plain.setChassisModel(makeChassis());
    plain.setImageFile("k5450-n-rv.316-40.bin");
    plain.setImageId("5450_31.6");
    std::unique_ptr<Device::CDevice> second(plain.createDevice());
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(dynamic_cast<CKitDevice&>(*second).switchingEngine);
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].imageId, "5450_31.6");

    // A router descriptor with a switch's type code: the chassis is present, so the type alone
    // causes the refusal. The expected message is captured and dropped to keep it out of the test
    // output.
    Device::CRouterDescriptor wrong(Device::eSwitch, "not a router");
    wrong.setChassisModel(makeChassis());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(wrong.createDevice(), nullptr);
    ::testing::internal::GetCapturedStderr();

    // A model whose switching engine no router kind provides is not made half-built.
    Device::setSwitchingEngineEnabler(nullptr);
    ::testing::internal::CaptureStderr();
    // The same model produced a router above; without an enabler it yields null and a message, not
    // a router lacking its engine.
    EXPECT_EQ(home.createDevice(), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("switching engine"), std::string::npos);

    std::unique_ptr<Device::CDeviceDescriptor> copy(plain.clone());
    // clone() keeps the derived class even when called through a base pointer.
    EXPECT_NE(dynamic_cast<Device::CRouterDescriptor*>(copy.get()), nullptr);
}

TEST_F(DeviceModels, StartUpRegistersTheModulesBeforeTheDeviceModelsAndOnlyOnce)
{
    Simulation::CEngineStartup startup;
    // Hooks are added out of order on purpose: command sets first, PDU classes last.
    // startupOrder() sorts them by stage, so PDU classes lead and command sets end the list. A
    // hook with a null function still takes its place.
    startup.addStartupHook(Simulation::EStartupStage::eCommandSets, "command sets", nullptr);
    Device::addCatalogueStartupHooks(startup);
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "PDU classes", nullptr);
    EXPECT_EQ(startup.startupOrder(),
        (std::vector<std::string> {
            "PDU classes", "port classes", "module catalogue", "device classes", "device models", "command sets" }));
    // The kit's listener has already registered the built-in models in this process, and a
    // duplicate model throws, so even the first run has to cope with models that are present.
    EXPECT_NO_THROW(startup.runStartup(1));
    EXPECT_NO_THROW(startup.runStartup(1)) << "a second run registers nothing twice";
    EXPECT_NE(Device::catalogueServices(), nullptr) << "the network file now goes through the catalogue";
    // Start-up set this process-wide pointer; it is cleared so that later tests do not inherit it.
    Device::setCatalogueServices(nullptr);
}

} // namespace

} // namespace DeviceDescriptorCases
