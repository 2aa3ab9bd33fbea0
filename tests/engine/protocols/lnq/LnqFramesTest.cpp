/*
 * Checks LNQ frames as plain objects, without a network: how sizes add up from the records, what a
 * clone copies, and which signals the filter accepts. Records are handed to a frame as raw
 * pointers, and two helpers wrap a payload in the headers and the frame instance that the filter
 * looks into.
 */
#include "engine/core/FrameInstance.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/lnq/LnqFrames.h"

#include <gtest/gtest.h>

#include <memory>

namespace LnqFramesCases {

namespace {

using namespace Lnq;

TEST(LnqFrames, SizesFollowTheFieldsAndRecords)
{
    CLnqFrame frame;
    EXPECT_EQ(frame.getSize(), 4);
    frame.addTlv(new CLnqDeviceId("Switch0"));
    // The 7 characters of "Switch0" and 4 more make 11.
    EXPECT_EQ(frame.getTlvAt(0)->getSize(), 11);
    frame.addTlv(new CLnqAddress);
    EXPECT_EQ(frame.getTlvAt(1)->getSize(), 4);
    frame.addTlv(new CLnqCapability(CLnqCapability::kSwitch));
    frame.addTlv(new CLnqNativeVlan);
    frame.addTlv(new CLnqVoipVlan(20));
    // An address record without entries adds just 4, so the total is 37.
    EXPECT_EQ(frame.getSize(), 4 + 11 + 4 + 5 + 6 + 7);
    EXPECT_EQ(frame.getTlvAt(3)->getType(), 10);
    EXPECT_EQ(static_cast<CLnqNativeVlan*>(frame.getTlvAt(3))->getVlan(), 1);

    std::unique_ptr<CLnqFrame> copy(frame.clone());
    ASSERT_EQ(copy->getTlvCount(), 5);
    // Different pointers show that the clone has its own records, so removing one from it cannot
    // touch the original.
    EXPECT_NE(copy->getTlvAt(0), frame.getTlvAt(0));
    EXPECT_EQ(copy->getTlvAt(0)->getClassText(), "CLnqDeviceId");
    EXPECT_EQ(copy->getSize(), frame.getSize());
    copy->removeTlv(copy->getTlvAt(4));
    EXPECT_EQ(copy->getTlvCount(), 4);
    EXPECT_EQ(copy->getClassName(), "CPdu");
}

TEST(LnqFrames, AnAddressCopyKeepsTheCountAndOnlyTheEntriesWithAnAddress)
{
    CLnqAddress full;
    full.addAddress(new CLnqAddressPacket("10.0.0.1"));
    full.addAddress(new CLnqAddressPacket("10.0.0.2"));
    full.setNumberOfAddresses(2);
    std::unique_ptr<CLnqAddress> copy(full.clone());
    EXPECT_EQ(copy->getEntryCount(), 2);
    EXPECT_EQ(copy->getSize(), 4 + 13 + 13);

    CLnqAddress partial;
    // This entry has no address and is skipped by the clone, so the second entry moves to index 0
    // while the count stays 2.
    partial.addAddress(new CLnqAddressPacket);
    partial.addAddress(new CLnqAddressPacket("10.0.0.9"));
    partial.setNumberOfAddresses(2);
    std::unique_ptr<CLnqAddress> kept(partial.clone());
    EXPECT_EQ(kept->getNumberOfAddresses(), 2u);
    ASSERT_EQ(kept->getEntryCount(), 1);
    EXPECT_EQ(kept->getEntryAt(0)->getAddress(), "10.0.0.9");
    EXPECT_EQ(kept->getEntryAt(0)->getProtocolType(), 2);
}

std::unique_ptr<Traffic::CFrameInstance> frameWith(Traffic::CSignal* pdu)
{
    auto frame = std::make_unique<Traffic::CFrameInstance>(nullptr, nullptr, nullptr, pdu, nullptr, nullptr, 0);
    // The frame instance is used after this delete, so it must hold its own copy of the signal.
    delete pdu;
    return frame;
}

// Returns the outermost header, which is the one pointer the caller has to pass on.
Traffic::CPdu* underSnap(Traffic::CPdu* payload)
{
    return new Ethernet::CIEEE802Dot3Header(
        new Ethernet::CSnapLLCHeader(payload, 0xAA, 0xAA, "03", "", 0x0C, 0x2000), CMacAddress(), CMacAddress(), 0);
}

TEST(LnqFrames, TheFilterTakesAdvertisementsUnderSnapAndJamSignals)
{
    CLnqFilter filter;
    EXPECT_EQ(filter.getName(), QStringLiteral("LNQ"));
    EXPECT_TRUE(filter.accepts(frameWith(underSnap(new CLnqFrame)).get()));
    EXPECT_TRUE(filter.accepts(frameWith(new CLnqFrame).get()));
    EXPECT_TRUE(filter.accepts(frameWith(new Ethernet::CJamSignal).get()));
    EXPECT_FALSE(filter.accepts(frameWith(underSnap(new Traffic::CPdu)).get()));
    // A single record is no advertisement, even under the right headers.
    EXPECT_FALSE(filter.accepts(frameWith(underSnap(new CLnqDeviceId("S1"))).get()));
    EXPECT_FALSE(filter.accepts(nullptr));
}

} // namespace

} // namespace LnqFramesCases
