/*
 * Checks the Ethernet header classes on their own, with no process or port involved. Headers wrap
 * a payload and become the payload of the next header, so sizes add up along the chain, a clone
 * copies the whole chain, and a header made on the stack takes over the heap payload given to it.
 * The last test covers the key by which the encapsulation sorts its upper processes.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace EthernetHeadersCases {

using namespace Ethernet;

namespace {

const CMacAddress kSource("0001.0001.0001");
const CMacAddress kDestination("0002.0002.0002");

} // namespace

TEST(EthernetHeaders, SizesAndLengthFieldsOfTheThreeFrameKinds)
{
    CEthernetIIHeader ethernetII(new ::Test::CSizedPdu(100), kSource, kDestination, 0x0800, 0);
    // 100 for the payload plus 18 for the frame.
    EXPECT_EQ(ethernetII.getSize(), 118);
    EXPECT_EQ(ethernetII.getType(), 0x0800);
    EXPECT_EQ(ethernetII.getClassName(), "CEtherentIIHeader");

    auto* llc = new CLLCHeader(new ::Test::CSizedPdu(100), 0x42, 0x42, "3", "");
    EXPECT_EQ(llc->getLength(), 3);
    // The length passed in is that of the LLC header, 3, not of the data behind it. From here on
    // the frame owns llc.
    CIEEE802Dot3Header withLlc(llc, kSource, kDestination, static_cast<std::uint16_t>(llc->getLength()), 0);
    EXPECT_EQ(withLlc.getSize(), 123);
    EXPECT_EQ(withLlc.getLength(), 3);

    auto* snap = new CSnapLLCHeader(new ::Test::CSizedPdu(100), 0xAA, 0xAA, "3", "", 12, 0x2000);
    EXPECT_EQ(snap->getLength(), 8);
    CIEEE802Dot3Header withSnap(snap, kSource, kDestination, static_cast<std::uint16_t>(snap->getLength()), 0);
    // 5 more than the frame with the plain LLC header, 128 against 123, which is exactly the
    // difference between the header lengths 8 and 3.
    EXPECT_EQ(withSnap.getSize(), 128);

    CIEEE802Dot3zHeader extended(new ::Test::CSizedPdu(10), kSource, kDestination, 3, 0, "abc");
    EXPECT_EQ(extended.getSize(), 10 + 18 + 3);
    // Without a payload the size is that of the header alone, so null is valid here.
    EXPECT_EQ(CEthernetHeader(nullptr, kSource, kDestination).getSize(), 16);
    EXPECT_EQ(CEthernetHeader(nullptr, kSource, kDestination).getClassName(), "CEtherentHeader");
}

TEST(EthernetHeaders, CopiesKeepFieldsAndCloneTheWholeChain)
{
    CIEEE802Dot3Header frame(new CSnapLLCHeader(new ::Test::CSizedPdu(7), 0xAA, 0xAA, "3", "", 12, 0x2004),
        kSource, kDestination, 8, 0);
    std::unique_ptr<CIEEE802Dot3Header> copy(frame.clone());
    EXPECT_EQ(copy->getSize(), frame.getSize());
    EXPECT_EQ(copy->getSourceMac(), kSource);
    EXPECT_EQ(copy->getDestinationMac(), kDestination);
    EXPECT_EQ(copy->getLength(), 8);
    auto* snap = dynamic_cast<CSnapLLCHeader*>(copy->getPayload());
    ASSERT_NE(snap, nullptr);
    // A different object with equal fields: the copy must not share its payload, since both frames
    // would then free it.
    EXPECT_NE(snap, frame.getPayload());
    EXPECT_EQ(snap->getType(), 0x2004);
    EXPECT_EQ(snap->getOrganisationCode(), 12u);
    EXPECT_EQ(snap->getLength(), 8);
    EXPECT_EQ(snap->getSize(), frame.getPayload()->getSize());
    EXPECT_EQ(snap->getClassName(), "CSnapLLCHeader");
}

TEST(EthernetHeaders, ALongControlFieldRefusesTheHeaderAndLeavesThePayloadWithTheCaller)
{
    // The caller keeps ownership during the attempt. The constructor throws on the three-character
    // control field, so it must leave the payload alone, or the unique_ptr would free it a second
    // time.
    auto payload = std::make_unique<::Test::CSizedPdu>(5);
    try {
        CLLCHeader header(payload.get(), 0x42, 0x42, "123", "");
        FAIL() << "no exception";
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(),
            "Exception in CLLCHeader::CLLCHeader() : exceeding the max length of the control field.");
    }
    EXPECT_EQ(payload->getSize(), 5); // still ours, not freed
}

TEST(EthernetHeaders, JamSignal)
{
    CJamSignal jam;
    EXPECT_EQ(jam.getSize(), 0);
    // Cloned through the base type, so the cast below proves that the copy is still a jam signal
    // and not a plain one.
    std::unique_ptr<Traffic::CSignal> copy(jam.clone());
    EXPECT_NE(dynamic_cast<CJamSignal*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getClassName(), "CJamSignal");
}

// Fields are compared left to right, and a later one counts only when the earlier ones are equal:
// (1, 0xFFFF, 0xFF, 0xFF) sorts before (2, 0, 0, 0) because 1 < 2 settles it. Equal keys are not
// less than each other, as an ordered map requires. The SNAP test needs kind 2 as well as both
// access points at 0xAA.
TEST(EthernetTypeKey, OrdersByKindTypeDsapThenSsap)
{
    EXPECT_TRUE(CEthernetTypeKey(2, 0, 0x42, 0x41) < CEthernetTypeKey(2, 0, 0x42, 0x42));
    EXPECT_FALSE(CEthernetTypeKey(2, 0, 0x42, 0x42) < CEthernetTypeKey(2, 0, 0x42, 0x41));
    EXPECT_TRUE(CEthernetTypeKey(1, 0xFFFF, 0xFF, 0xFF) < CEthernetTypeKey(2, 0, 0, 0));
    EXPECT_TRUE(CEthernetTypeKey(1, 0x0800, 0, 0) < CEthernetTypeKey(1, 0x0806, 0, 0));
    EXPECT_TRUE(CEthernetTypeKey(2, 0x2000, 0x41, 0xFF) < CEthernetTypeKey(2, 0x2000, 0xAA, 0x00));
    EXPECT_FALSE(CEthernetTypeKey(1, 5, 0, 0) < CEthernetTypeKey(1, 5, 0, 0));
    EXPECT_TRUE(lnqKey().isSnap());
    EXPECT_FALSE(stpKey().isSnap());
    EXPECT_FALSE(CEthernetTypeKey(1, 0, 0xAA, 0xAA).isSnap());
}

} // namespace EthernetHeadersCases
