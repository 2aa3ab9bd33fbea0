/*
 * Checks the Ethernet encapsulation between a sink below it and three recording processes above
 * it. Each upper process is registered under a key, and that one table serves both directions: a
 * send looks up the caller's key to choose the header, and a receive builds a key from the header
 * to find the process. A received frame must pass the MAC check before its key is looked up. The
 * steps recorded on the open frame show how far each call got. Upper processes must be linked and
 * registered before init().
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Ethernet.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"
#include "tests/engine/protocols/ethernet/EthernetPair.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace EthernetEncapCases {

using namespace Ethernet;

namespace {

// Below the encapsulation: keeps a clone of every frame handed down.
class CSink : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess* caller,
        Traffic::CFrameInstance*) override
    {
        // The clone stays valid after the encapsulation has taken its header off the caller's PDU.
        sent.emplace_back(signal->clone());
        callers.push_back(caller);
        return answer;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    std::vector<std::unique_ptr<Traffic::CSignal>> sent;
    std::vector<CProcess*> callers;
    // What the sink returns from a send; a test sets it to false to see whether a failure below
    // reaches the caller.
    bool answer = true;
};

std::vector<std::string> stepNames(const Traffic::CFrameInstance* frame)
{
    std::vector<std::string> names;
    for (int i = 0; i < frame->getDecisionCount(); ++i)
        names.push_back(frame->getDecisionAt(i)->getNode()->getName());
    return names;
}

// Places ip, stp and lnq over one encapsulation, each with a key of a different kind: Ethernet II
// type, plain LLC and SNAP. One PDU sent from each therefore yields three different frames.
class EthernetEncap : public ::testing::Test
{
protected:
    EthernetEncap()
    {
        port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0");
        port->setMacAddress(CMacAddress("0001.0001.0001"));
        encap.addLowerProcess(&sink);
        ip.addLowerProcess(&encap);
        stp.addLowerProcess(&encap);
        lnq.addLowerProcess(&encap);
        encap.addEntryToMapTable(&ip, ipKey());
        encap.addEntryToMapTable(&stp, stpKey());
        encap.addEntryToMapTable(&lnq, lnqKey());
        encap.init();
    }
    ~EthernetEncap() override { Traffic::closeOwnEvent(frame); }

    // Does not close the frame opened before it. A test that opens a second one calls
    // closeOwnEvent() first; the destructor closes only the last.
    Traffic::CFrameInstance* openFrame()
    {
        frame = Traffic::openOwnEvent(&device, Traffic::eIcmpTraffic, 0);
        return frame;
    }

    ::Test::CSimTime time;
    ::Test::CTestDevice device;
    Port::CPort* port;
    CSink sink;
    CEthernetEncapProcess encap;
    ::Test::CRecordingProcess ip;
    ::Test::CRecordingProcess stp;
    ::Test::CRecordingProcess lnq;
    Traffic::CFrameInstance* frame = nullptr;
};

} // namespace

// The two checks run in a fixed order. With nothing linked, the missing upper process is reported;
// once addLowerProcess() has put a process above, the same init() gets past that check and
// complains about the lower count.
TEST_F(EthernetEncap, WiringChecks)
{
    CEthernetEncapProcess lonely;
    try {
        lonely.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Exception in CEthernetEncapProcess::init() : no higher process connection");
    }
    ::Test::CRecordingProcess above;
    above.addLowerProcess(&lonely);
    try {
        lonely.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(
            error.what(), "Exception in CEthernetEncapProcess::init() : lower process count is not equal to 1");
    }
}

TEST_F(EthernetEncap, BuildsTheHeaderKindOfTheSendersKeyAndGivesThePduBack)
{
    ::Test::CSizedPdu pdu(40);
    Param::CEthernetEncapParam param(CMacAddress("0002.0002.0002"), 0);
    openFrame();
    // The sends start in the recording processes so that the encapsulation sees each of them as
    // the caller; the caller alone decides the header, as PDU, port and parameter are the same in
    // all three.
    EXPECT_TRUE(ip.processSend(&pdu, port, &param, nullptr, frame));
    EXPECT_TRUE(stp.processSend(&pdu, port, &param, nullptr, frame));
    EXPECT_TRUE(lnq.processSend(&pdu, port, &param, nullptr, frame));
    ASSERT_EQ(sink.sent.size(), 3u);
    EXPECT_EQ(sink.callers[0], &encap);

    auto* ethernetII = dynamic_cast<CEthernetIIHeader*>(sink.sent[0].get());
    ASSERT_NE(ethernetII, nullptr);
    EXPECT_EQ(ethernetII->getType(), 0x0800);
    // The source is the sending port's address, while the destination comes from the parameter.
    EXPECT_EQ(ethernetII->getSourceMac(), CMacAddress("0001.0001.0001"));
    EXPECT_EQ(ethernetII->getDestinationMac(), CMacAddress("0002.0002.0002"));
    EXPECT_EQ(ethernetII->getFcs(), 0u);
    // The PDU's 40 plus 18 for the Ethernet II frame.
    EXPECT_EQ(ethernetII->getSize(), 58);

    auto* plain = dynamic_cast<CIEEE802Dot3Header*>(sink.sent[1].get());
    ASSERT_NE(plain, nullptr);
    // The length field covers the LLC header alone: it is 3 although the PDU below it measures 40.
    EXPECT_EQ(plain->getLength(), 3);
    auto* llc = dynamic_cast<CLLCHeader*>(plain->getPayload());
    ASSERT_NE(llc, nullptr);
    // CSnapLLCHeader also passes a cast to CLLCHeader, so this second cast is needed to prove the
    // header is the plain kind.
    EXPECT_EQ(dynamic_cast<CSnapLLCHeader*>(llc), nullptr);
    EXPECT_EQ(llc->getDsap(), 0x42);
    EXPECT_EQ(llc->getControl(), "3");

    auto* snapFrame = dynamic_cast<CIEEE802Dot3Header*>(sink.sent[2].get());
    ASSERT_NE(snapFrame, nullptr);
    EXPECT_EQ(snapFrame->getLength(), 8);
    auto* snap = dynamic_cast<CSnapLLCHeader*>(snapFrame->getPayload());
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->getType(), 0x2000);
    EXPECT_EQ(snap->getOrganisationCode(), 12u);
    // The PDU's 40 plus 28 for the 802.3 and SNAP headers together.
    EXPECT_EQ(snapFrame->getSize(), 68);

    // The caller's PDU survives every send unchanged.
    EXPECT_EQ(pdu.getSize(), 40);
    EXPECT_EQ(stepNames(frame),
        (std::vector<std::string> { "CEthernetEncapProcess_encap", "CEthernetEncapProcess_encap",
            "CEthernetEncapProcess_encap" }));
}

TEST_F(EthernetEncap, SendsWithoutAKeyOrParameterAreRefused)
{
    ::Test::CSizedPdu pdu(1);
    Param::CEthernetEncapParam param(CMacAddress("0002.0002.0002"), 0);
    ::Test::CRecordingProcess stranger;
    openFrame();
    // A caller that is not in the table has no key, so the send returns false with no step
    // recorded and nothing handed down.
    EXPECT_FALSE(encap.processSend(&pdu, port, &param, &stranger, frame));
    EXPECT_EQ(frame->getDecisionCount(), 0);
    EXPECT_TRUE(sink.sent.empty());
    try {
        // A known caller without a parameter gets an exception instead of false, as there is no
        // destination address to write.
        encap.processSend(&pdu, port, nullptr, &ip, frame);
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Exception in CEthernetEncapProcess::processSend(): no CEthernetEncapParam\n");
    }
    // Caller and parameter are both valid now, so the false comes from the sink and is passed up
    // unchanged.
    sink.answer = false;
    EXPECT_FALSE(encap.processSend(&pdu, port, &param, &ip, frame));
}

TEST_F(EthernetEncap, TheMacCheckAcceptsOwnBroadcastAndReservedGroupAddresses)
{
    struct
    {
        const char* destination;
        bool accepted;
    } cases[] = {
        { "0001.0001.0001", true },
        { "FFFF.FFFF.FFFF", true },
        { "0180.C200.0000", true },
        { "0100.5E00.0001", true },
        { "0100.0CCC.CCCC", true },
        { "0003.0003.0003", false },
    };
    // Each pass starts with an emptied recorder and a new frame, so the counts and steps belong to
    // one address. The type is 0x0800 throughout, so each accepted frame goes to ip, group
    // addresses included: the destination decides acceptance, the key decides the receiver.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.destination);
        ip.clear();
        Traffic::closeOwnEvent(frame);
        openFrame();
        CEthernetIIHeader received(new ::Test::CSizedPdu(3), CMacAddress("0009.0009.0009"),
            CMacAddress(test.destination), 0x0800, 0);
        EXPECT_EQ(encap.processReceive(&received, port, nullptr, &sink, frame), test.accepted);
        EXPECT_EQ(ip.receptions.size(), test.accepted ? 1u : 0u);
        if (test.accepted) {
            EXPECT_EQ(stepNames(frame),
                (std::vector<std::string> { "CEthernetEncapProcess_mac_match", "CEthernetEncapProcess_decap" }));
            EXPECT_EQ(::Test::sizeOf(ip.receptions[0].signal.get()), 3);
            EXPECT_EQ(ip.receptions[0].port, port);
        } else {
            // A mismatch ends the processing at once: this is the sole step, and no key is looked
            // up.
            EXPECT_EQ(stepNames(frame), (std::vector<std::string> { "CEthernetEncapProcess_mac_not_match" }));
            EXPECT_TRUE(frame->isDropped());
        }
    }
}

TEST_F(EthernetEncap, FramesGoUpByKeyAndUnknownOnesAreDroppedWithTheirStep)
{
    const CMacAddress own("0001.0001.0001");
    const CMacAddress other("0009.0009.0009");
    // Here the LLC access points 0x42 lead to stp. In the next frame the SNAP type 0x2000 leads to
    // lnq, although both arrive in the same 802.3 header.
    CIEEE802Dot3Header toStp(new CLLCHeader(new ::Test::CSizedPdu(2), 0x42, 0x42, "3", ""), other, own, 3);
    CIEEE802Dot3Header toLnq(
        new CSnapLLCHeader(new ::Test::CSizedPdu(4), 0xAA, 0xAA, "3", "", 12, 0x2000), other, own, 8);
    // Passing no frame is allowed on receive: the payload is still delivered, just without steps.
    EXPECT_TRUE(encap.processReceive(&toStp, port, nullptr, &sink, nullptr));
    EXPECT_TRUE(encap.processReceive(&toLnq, port, nullptr, &sink, nullptr));
    ASSERT_EQ(stp.receptions.size(), 1u);
    EXPECT_EQ(::Test::sizeOf(stp.receptions[0].signal.get()), 2);
    ASSERT_EQ(lnq.receptions.size(), 1u);
    EXPECT_EQ(::Test::sizeOf(lnq.receptions[0].signal.get()), 4);

    // Unknown: a type nobody registered, a plain LLC header with the SNAP access points (key 2, 0, AA, AA),
    // a bare Ethernet header, an 802.3 header carrying no LLC header, a signal that is no Ethernet frame.
    std::vector<std::unique_ptr<Traffic::CSignal>> unknown;
    unknown.emplace_back(new CEthernetIIHeader(new ::Test::CSizedPdu(1), other, own, 0x86DD, 0));
    unknown.emplace_back(
        new CIEEE802Dot3Header(new CLLCHeader(new ::Test::CSizedPdu(1), 0xAA, 0xAA, "3", ""), other, own, 3));
    unknown.emplace_back(new CEthernetHeader(new ::Test::CSizedPdu(1), other, own));
    unknown.emplace_back(new CIEEE802Dot3Header(new ::Test::CSizedPdu(1), other, own, 1));
    // These are addressed to the port, so the MAC check passes first and the drop follows at the
    // key lookup, hence the two steps.
    for (auto& signal : unknown) {
        Traffic::closeOwnEvent(frame);
        openFrame();
        EXPECT_FALSE(encap.processReceive(signal.get(), port, nullptr, &sink, frame));
        EXPECT_EQ(stepNames(frame),
            (std::vector<std::string> { "CEthernetEncapProcess_mac_match", "CHdlcProcess_no_higher_process" }));
        EXPECT_TRUE(frame->isDropped());
    }
    Traffic::closeOwnEvent(frame);
    openFrame();
    ::Test::CSizedPdu notAFrame(9);
    // A signal that is not an Ethernet frame is turned away before the MAC check, so not even a
    // mismatch step appears.
    EXPECT_FALSE(encap.processReceive(&notAFrame, port, nullptr, &sink, frame));
    EXPECT_EQ(frame->getDecisionCount(), 0);
    EXPECT_EQ(ip.receptions.size(), 0u);
    // Still the one delivery from the start of the test; none of the unknown frames reached stp.
    EXPECT_EQ(stp.receptions.size(), 1u);
}

// A process holds one key at a time: after the second entry, ip is found under the ARP key in both
// directions. Lookups that miss return an empty optional for a process and null for a key.
TEST_F(EthernetEncap, ALaterEntryReplacesTheKeyOfAProcess)
{
    encap.addEntryToMapTable(&ip, arpKey());
    EXPECT_EQ(*encap.findTypeKey(&ip), arpKey());
    EXPECT_EQ(encap.findHigherProcess(arpKey()), &ip);
    EXPECT_FALSE(encap.findTypeKey(&sink).has_value());
    EXPECT_EQ(encap.findHigherProcess(dtpKey()), nullptr);
}

} // namespace EthernetEncapCases
