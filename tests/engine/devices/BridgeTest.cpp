/*
 * Checks bridges and IP phones created from the built-in device models, alone and saved through a
 * CNetwork. The fixture registers port classes, device kinds, modules and models, then makes its
 * own network the current one; make creates a device by kind and model name and adds it to that
 * network. The tests look at power, comparison items, delays, port names and modes, and at whether
 * a saved network reads back to the same XML.
 */
#include "engine/devices/Bridge.h"
#include "engine/core/Assessment.h"
#include "engine/devices/DeviceKinds.h"
#include "engine/devices/HalvoKinds.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/FileServices.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/PortClasses.h"
#include "engine/ports/SwitchPort.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestLineDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace BridgeCases {

namespace {

class Bridges : public ::testing::Test
{
protected:
    Bridges()
    {
        Port::registerPortClasses();
        Device::registerHalvoDeviceKinds();
        Device::registerDeviceKinds();
        Port::registerBuiltInModules();
        Device::registerBuiltInDeviceModels();
        Device::installCatalogueFileServices();
        CNetwork::setCurrentNetwork(&network);
    }
    // Members are destroyed after this body has run, so the current network is cleared while the
    // network still exists.
    ~Bridges() override { CNetwork::setCurrentNetwork(nullptr); }

    // The cast gives null for a device that is not a T. ASSERT macros cannot be used in a function
    // that returns a value, so the failure is just recorded here, and the tests that keep the
    // pointer check it again.
    template <class T> T* make(int type, const char* model)
    {
        auto* device = dynamic_cast<T*>(Device::createDevice(type, model));
        EXPECT_NE(device, nullptr) << model;
        network.addDevice(device);
        return device;
    }

    ::Test::CSimTime time;
    ::Test::CFakeLineFactory lines;
    // Declared last and so destroyed first, while the simulated time and the line factory are
    // still there.
    CNetwork network;
};

TEST_F(Bridges, ABridgeIsASwitchThatNeverBootsAndChecksOnlyTheDeviceItems)
{
    auto* bridge = make<Device::CBridge>(Device::eBridge, "Bridge-CX");
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->getTypeName(), "Bridge");
    bridge->setPower(true);
    EXPECT_TRUE(bridge->isPowerOn());
    EXPECT_FALSE(bridge->isBooting());
    EXPECT_TRUE(::Test::CFakeLineFactory::line(*bridge, 0)->screen.empty()) << "no boot texts";

    std::unique_ptr<Activity::CTreeNode> tree(bridge->compare());
    // The qualified name calls the base class's compare on the same bridge, bypassing the
    // override. Equal counts show that the bridge adds no items to the common ones.
    std::unique_ptr<Activity::CTreeNode> base(bridge->Device::CDevice::compare());
    EXPECT_EQ(tree->getChildCount(), base->getChildCount());

    // The rows fit 1 + 2 * random / 32767 in whole numbers: 16383 gives 1 + 0, 16384 gives 1 + 1,
    // and 32767 is the first value to give 3.
    for (const auto& [random, delay] :
        { std::pair { 0, 1 }, { 16383, 1 }, { 16384, 2 }, { 32766, 2 }, { 32767, 3 } })
        EXPECT_EQ(Device::CBridge::processingDelayFor(random), delay) << random;
    // The bridge's own delay is drawn at random, so just its range can be checked.
    const std::int64_t drawn = bridge->getProcessingDelay();
    EXPECT_TRUE(drawn >= 1 && drawn <= 3);
}

TEST_F(Bridges, AnIpPhoneNamesItsPortsAndMakesItsPcPortATrunk)
{
    auto* phone = make<Device::CIPPhone>(Device::eIpPhone, "3815");
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->getHostName(), "IP Phone");
    EXPECT_EQ(phone->getVoiceVlan(), 0);
    ASSERT_EQ(phone->getPortCount(), 2);
    EXPECT_EQ(phone->getPortAt(0)->getName(), "Switch");
    EXPECT_EQ(phone->getPortAt(1)->getName(), "PC");
    auto* pcPort = dynamic_cast<Port::CSwitchPort*>(phone->getPortAt(1));
    ASSERT_NE(pcPort, nullptr);
    EXPECT_FALSE(pcPort->isAccessMode());
    EXPECT_FALSE(pcPort->getWiringClass());
    EXPECT_TRUE(dynamic_cast<Port::CSwitchPort*>(phone->getPortAt(0))->isAccessMode());
    phone->setVoiceVlan(20);
    EXPECT_EQ(phone->getVoiceVlan(), 20);
}

TEST_F(Bridges, BridgesAndPhonesGoThroughTheNetworkFile)
{
    // Both devices are switched on, so the power state has to travel through the file as well.
    make<Device::CBridge>(Device::eBridge, "Bridge-CX")->setPower(true);
    make<Device::CIPPhone>(Device::eIpPhone, "3815")->setPower(true);
    QDomDocument doc;
    const QDomElement saved = network.serialize(doc, nullptr);
    CNetwork copy;
    QString error;
    ASSERT_TRUE(copy.deserialize(saved, nullptr, &error)) << error.toStdString();
    ASSERT_EQ(copy.getNumberOfDevices(), 2u);
    EXPECT_EQ(copy.getDeviceByIndex(0)->getDeviceType(), Device::eBridge);
    EXPECT_EQ(copy.getDeviceByIndex(1)->getDeviceType(), Device::eIpPhone);
    EXPECT_TRUE(copy.getDeviceByIndex(1)->isPowerOn());
    QDomDocument again;
    // Saving the copy again also covers saved values that the checks above do not look at.
    EXPECT_EQ(::Test::xmlText(copy.serialize(again, nullptr)), ::Test::xmlText(saved));
}

} // namespace

} // namespace BridgeCases
