#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "tests/engine/protocols/ethernet/EthernetPair.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace Dot1QCases {

using namespace Ethernet;

namespace {

class CSink : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(
        Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        sent.emplace_back(signal->clone());
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    std::vector<std::unique_ptr<Traffic::CSignal>> sent;
};

// Keeps the steps in the order they were recorded, so a comparison checks the sequence of
// decisions as well as which ones were taken.
std::vector<std::string> stepNames(const Traffic::CFrameInstance* frame)
{
    std::vector<std::string> names;
    for (int i = 0; i < frame->getDecisionCount(); ++i)
        names.push_back(frame->getDecisionAt(i)->getNode()->getName());
    return names;
}

// Stands for a sub-interface: what the encapsulation hands it is kept, as the parent's dispatcher would
// send it.
class CSubInterfaceStandIn : public Port::CPort
{
public:
    CSubInterfaceStandIn()
        : CPort(Port::eSubInterface)
    {
    }
    bool processSend(
        Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        // A clone is kept so that the test can inspect the frame after the send has returned,
        // whatever the sender then does with its own header and payload.
        sent.emplace_back(signal->clone());
        return true;
    }
    // Each instance refers to the same static list, so indexes count sends across both
    // sub-interfaces: in the tagging test, entries 0 and 1 come from encap20 and entry 2 from
    // encap10.
    std::vector<std::unique_ptr<Traffic::CSignal>>& sent = shared();
    static std::vector<std::unique_ptr<Traffic::CSignal>>& shared()
    {
        static std::vector<std::unique_ptr<Traffic::CSignal>> frames;
        return frames;
    }
};

// kOwn is given to the port and both sub-interfaces. kOther plays the remote station: the source
// of received frames and the destination of sent ones.
const CMacAddress kOwn("0001.0001.0001");
const CMacAddress kOther("0009.0009.0009");

// A router port with its dispatcher and two sub-interfaces (plain ports stand in for them), VLANs 10 and 20.
class Dot1Q : public ::testing::Test
{
protected:
    // Both sub-interface encapsulations get a pointer to the dispatcher, which is how a native
    // VLAN set there changes what they send. Members are built in declaration order, so device and
    // dispatcher exist before the encapsulations that point to them.
    Dot1Q()
        : dispatcher(&device)
        , encap10(&device, &dispatcher)
        , encap20(&device, &dispatcher)
    {
        port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0/0");
        port->setMacAddress(kOwn);
        // The list is static and outlives each fixture; without this, frames from an earlier test
        // would shift the indexes used below.
        CSubInterfaceStandIn::shared().clear();
        sub10 = &sub10Port;
        sub20 = &sub20Port;
        sub10->setName("FastEthernet0/0.10");
        sub20->setName("FastEthernet0/0.20");
        device.addPort(sub10);
        device.addPort(sub20);
        // The same address as the physical port, so a frame sent to kOwn passes the MAC check
        // whichever encapsulation receives it.
        sub10->setMacAddress(kOwn);
        sub20->setMacAddress(kOwn);
        // physical: ip above encap above dispatcher above sink
        dispatcher.addLowerProcess(&csma);
        encap.addLowerProcess(&dispatcher);
        ip.addLowerProcess(&encap);
        encap.addEntryToMapTable(&ip, ipKey());
        // Initialise only after linking: init() checks the neighbours and throws when a process
        // above or below is missing.
        encap.init();
        dispatcher.init();
        // Gives each sub-interface a stack of its own, with sender above encapsulation above port.
        // The key entries serve both ways: they select the receiver of an incoming payload and the
        // header kind for an outgoing one.
        for (auto [sub, sender, subEncap] : { std::tuple { sub10, &ip10, &encap10 }, std::tuple { sub20, &ip20, &encap20 } }) {
            subEncap->addLowerProcess(sub);
            sender->addLowerProcess(subEncap);
            subEncap->addEntryToMapTable(sender, ipKey());
            subEncap->addEntryToMapTable(&lnq, lnqKey());
            subEncap->init();
        }
        // Both encapsulations map the SNAP key to lnq, but lnq sits above encap10 alone, so the
        // SNAP cases use VLAN 10.
        lnq.addLowerProcess(&encap10);
        // The VLAN is set in two places that must agree: setVlan() gives the number written into
        // outgoing tags, and addSubInterface() the number by which the dispatcher finds the port
        // for incoming ones.
        encap10.setVlan(10);
        encap20.setVlan(20);
        dispatcher.addSubInterface(10, sub10);
        dispatcher.addSubInterface(20, sub20);
    }
    ~Dot1Q() override { Traffic::closeOwnEvent(frame); }

    // Closes the previous frame before opening the next, so stepNames(frame) shows the steps of
    // the latest call alone. Pointers from an earlier openFrame() must not be used afterwards.
    Traffic::CFrameInstance* openFrame()
    {
        Traffic::closeOwnEvent(frame);
        frame = Traffic::openOwnEvent(&device, Traffic::eIcmpTraffic, 0);
        return frame;
    }

    ::Test::CSimTime time;
    // Declared before device and therefore destroyed after it, so the device never outlives the
    // ports added to it.
    CSubInterfaceStandIn sub10Port;
    CSubInterfaceStandIn sub20Port;
    ::Test::CTestDevice device { Device::eRouter, "Router0" };
    Port::CPort* port;
    Port::CPort* sub10;
    Port::CPort* sub20;
    CSink csma;
    std::vector<std::unique_ptr<Traffic::CSignal>>& subSent = CSubInterfaceStandIn::shared();
    CDot1QSubIntDispatcher dispatcher;
    CEthernetEncapProcess encap;
    CDot1QEncap encap10;
    CDot1QEncap encap20;
    ::Test::CRecordingProcess ip;
    ::Test::CRecordingProcess ip10;
    ::Test::CRecordingProcess ip20;
    ::Test::CRecordingProcess lnq;
    Traffic::CFrameInstance* frame = nullptr;
};

} // namespace

TEST(Dot1qHeader, TagFieldsAndSize)
{
    Switching::CDot1qHeader tagged(new ::Test::CSizedPdu(10), kOther, kOwn, 30, 0x0800);
    // 10 for the payload, 16 for the plain Ethernet header and 6 more for this header's own
    // fields, 32 in all; the clone must report the same.
    EXPECT_EQ(tagged.getSize(), 10 + 16 + 6);
    EXPECT_EQ(tagged.getTpid(), 0x8100);
    EXPECT_EQ(tagged.getPriority(), 0);
    EXPECT_EQ(tagged.getCfi(), 0);
    EXPECT_EQ(tagged.getVlan(), 30);
    EXPECT_EQ(tagged.getType(), 0x0800);
    EXPECT_EQ(tagged.getClassName(), "CEtherentHeader");
    EXPECT_EQ(tagged.getDot1qClassName(), "CDot1qHeader");
    std::unique_ptr<Switching::CDot1qHeader> copy(tagged.clone());
    EXPECT_EQ(copy->getVlan(), 30);
    EXPECT_EQ(copy->getSize(), 32);
}

TEST_F(Dot1Q, DispatcherWiringCheck)
{
    CDot1QSubIntDispatcher lonely;
    try {
        lonely.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Invalid number of higher and/or lower processes.");
    }
}

// Sends one untagged frame through three native VLAN settings: none set, so it reaches ip through
// the port's encapsulation; 10, so it reaches ip10 through sub10; and 30, which has no
// sub-interface, so it is dropped.
TEST_F(Dot1Q, UntaggedFramesGoToThePortOrToTheNativeVlansSubInterface)
{
    CEthernetIIHeader untagged(new ::Test::CSizedPdu(5), kOther, kOwn, 0x0800, 0);
    EXPECT_TRUE(dispatcher.processReceive(&untagged, port, nullptr, &csma, openFrame()));
    EXPECT_EQ(ip.receptions.size(), 1u);
    EXPECT_EQ(stepNames(frame),
        (std::vector<std::string> { "CEthernetEncapProcess_mac_match", "CEthernetEncapProcess_decap" }));

    dispatcher.setNativeVlan(10);
    EXPECT_TRUE(dispatcher.processReceive(&untagged, port, nullptr, &csma, openFrame()));
    ASSERT_EQ(ip10.receptions.size(), 1u);
    EXPECT_EQ(ip10.receptions[0].port, sub10);
    EXPECT_EQ(frame->getDecisionAt(0)->getText(), "The subinterface FastEthernet0/0.10 accepts frames from this VLAN.");

    dispatcher.setNativeVlan(30);
    EXPECT_FALSE(dispatcher.processReceive(&untagged, port, nullptr, &csma, openFrame()));
    EXPECT_EQ(stepNames(frame), (std::vector<std::string> { "CDot1QSubIntDispatcher_no_vlan" }));
    EXPECT_TRUE(frame->isDropped());
}

TEST_F(Dot1Q, TaggedFramesGoToTheSubInterfaceOfTheirVlanOrAreDropped)
{
    Switching::CDot1qHeader to20(new ::Test::CSizedPdu(5), kOther, kOwn, 20, 0x0800);
    EXPECT_TRUE(dispatcher.processReceive(&to20, port, nullptr, &csma, openFrame()));
    ASSERT_EQ(ip20.receptions.size(), 1u);
    // The receiver gets the bare payload of 5, with the tagged header already removed.
    EXPECT_EQ(::Test::sizeOf(ip20.receptions[0].signal.get()), 5);
    EXPECT_EQ(stepNames(frame),
        (std::vector<std::string> {
            "CDot1QSubIntDispatcher_has_vlan", "CEthernetEncapProcess_mac_match", "CDot1QEncap_de_encap" }));

    // A VLAN with no sub-interface, and tags carrying no protocol anyone registered: dropped with their steps.
    Switching::CDot1qHeader to99(new ::Test::CSizedPdu(5), kOther, kOwn, 99, 0x0800);
    EXPECT_FALSE(dispatcher.processReceive(&to99, port, nullptr, &csma, openFrame()));
    EXPECT_EQ(stepNames(frame), (std::vector<std::string> { "CDot1QSubIntDispatcher_no_vlan" }));
    // VLAN 20 exists, so the dispatcher lets this frame through; the drop comes later, in the
    // encapsulation, when type 0x1234 matches no key.
    Switching::CDot1qHeader unknownType(new ::Test::CSizedPdu(5), kOther, kOwn, 20, 0x1234);
    EXPECT_FALSE(dispatcher.processReceive(&unknownType, port, nullptr, &csma, openFrame()));
    EXPECT_EQ(stepNames(frame).back(), "CHdlcProcess_no_higher_process");
    EXPECT_TRUE(frame->isDropped());
    // The type is registered here, but there is no payload to hand up, so the frame ends in the
    // same drop step as an unknown type.
    Switching::CDot1qHeader empty(nullptr, kOther, kOwn, 20, 0x0800);
    EXPECT_FALSE(dispatcher.processReceive(&empty, port, nullptr, &csma, openFrame()));
    EXPECT_EQ(stepNames(frame).back(), "CHdlcProcess_no_higher_process");
    // With a SNAP header inside, the tag's type field holds that header's length, 8, and the
    // receiver is found from the SNAP fields instead.
    Switching::CDot1qHeader snap(
        new CSnapLLCHeader(new ::Test::CSizedPdu(2), 0xAA, 0xAA, "3", "", 12, 0x2000), kOther, kOwn, 10, 8);
    EXPECT_TRUE(dispatcher.processReceive(&snap, port, nullptr, &csma, openFrame()));
    EXPECT_EQ(lnq.receptions.size(), 1u);
}

TEST_F(Dot1Q, SubInterfacesTagExceptOnTheNativeVlanAndRefuseWithoutAVlan)
{
    ::Test::CSizedPdu pdu(20);
    Param::CEthernetEncapParam param(kOther, 0);
    EXPECT_TRUE(encap20.processSend(&pdu, sub20, &param, &ip20, openFrame()));
    ASSERT_EQ(subSent.size(), 1u);
    auto* tagged = dynamic_cast<Switching::CDot1qHeader*>(subSent[0].get());
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->getVlan(), 20);
    EXPECT_EQ(tagged->getType(), 0x0800);
    EXPECT_EQ(tagged->getSourceMac(), kOwn);
    EXPECT_EQ(stepNames(frame), (std::vector<std::string> { "CDot1QEncap_encap" }));

    // The dispatcher's setting alone turns encap20 from tagging to plain Ethernet II, as its own
    // VLAN is still 20.
    dispatcher.setNativeVlan(20);
    EXPECT_TRUE(encap20.processSend(&pdu, sub20, &param, &ip20, openFrame()));
    ASSERT_EQ(subSent.size(), 2u);
    auto* plain = dynamic_cast<CEthernetIIHeader*>(subSent[1].get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getType(), 0x0800);
    EXPECT_EQ(stepNames(frame), (std::vector<std::string> { "CEthernetEncapProcess_encap" }));

    // VLAN 10 is not the native one, so this frame is tagged. The key of lnq adds a SNAP header,
    // and its length of 8 becomes the tag's type.
    EXPECT_TRUE(encap10.processSend(&pdu, sub10, &param, &lnq, openFrame()));
    auto* snapTagged = dynamic_cast<Switching::CDot1qHeader*>(subSent[2].get());
    ASSERT_NE(snapTagged, nullptr);
    EXPECT_EQ(snapTagged->getType(), 8);
    EXPECT_NE(dynamic_cast<CSnapLLCHeader*>(snapTagged->getPayload()), nullptr);

    // VLAN 0 counts as no VLAN: the send is refused before a step is recorded. The next call shows
    // that a missing parameter is also refused with false, where CEthernetEncapProcess throws.
    encap10.setVlan(0);
    EXPECT_FALSE(encap10.processSend(&pdu, sub10, &param, &ip10, openFrame()));
    EXPECT_EQ(frame->getDecisionCount(), 0);
    EXPECT_FALSE(encap20.processSend(&pdu, sub20, nullptr, &ip20, frame));
    // The PDU lives on the stack, so no header may still own it when that header is destroyed.
    EXPECT_EQ(pdu.getSize(), 20);
}

} // namespace Dot1QCases
