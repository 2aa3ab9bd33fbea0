/*
 * Checks the values that spanning tree works with: how bridge identifiers compare, and what the
 * two kinds of BPDU hold after construction and cloning. The identifier's order decides which
 * bridge becomes root, so both parts of the comparison are tested. Saving a frame to XML is
 * expected to keep none of its contents.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/protocols/switching/StpFrame.h"

#include <QtXml/QDomDocument>
#include <gtest/gtest.h>

#include <memory>

namespace StpFrameCases {

using namespace Stp;

// The smaller identifier is the better one in spanning tree.
TEST(StpId, OrdersByPriorityThenAddress)
{
    const CStpId low(32769, CMacAddress("0001.0000.0001"));
    const CStpId high(32769, CMacAddress("0001.0000.0002"));
    EXPECT_TRUE(low < high);
    EXPECT_TRUE(high > low);
    EXPECT_FALSE(high < low);
    // Priority is compared first: 4097 is below 32769, so the much higher address does not matter.
    EXPECT_TRUE(CStpId(4097, CMacAddress("FFFF.0000.0000")) < low);
    const CStpId same(32769, CMacAddress("0001.0000.0001"));
    EXPECT_TRUE(low == same);
    EXPECT_FALSE(low < same);
    EXPECT_FALSE(low > same);
    EXPECT_TRUE(low != high);
    EXPECT_EQ(low.toString(), "32769 / 0001.0000.0001");
    EXPECT_EQ(CStpId().getPriority(), 0u);
    EXPECT_EQ(low.getClassName(), "CStpId");
}

TEST(StpFrame, ConfigurationAndTcnBpdus)
{
    const CStpId root(32769, CMacAddress("0001.0000.0001"));
    const CStpId bridge(32769, CMacAddress("0002.0000.0002"));
    const CStpFrame both(root, 19, bridge, 3, true, true, 1, 10);
    // Topology change is bit 0x01 and its acknowledgement is bit 0x80, so both together give 0x81.
    EXPECT_EQ(both.getFlags(), 0x81);
    EXPECT_TRUE(both.isTopologyChange());
    EXPECT_TRUE(both.isTopologyChangeAck());
    // The timers are not constructor arguments; a configuration BPDU starts with 20, 2 and 15.
    EXPECT_EQ(both.getMaxAge(), 20);
    EXPECT_EQ(both.getHelloTime(), 2);
    EXPECT_EQ(both.getForwardDelay(), 15);
    EXPECT_EQ(both.getPortId(), 3);
    EXPECT_EQ(both.getRootPathCost(), 19u);
    EXPECT_EQ(both.getMessageType(), 0);
    EXPECT_FALSE(both.isTcn());
    EXPECT_EQ(both.getSize(), 0);
    EXPECT_EQ(CStpFrame(root, 0, bridge, 0, false, false, 0, 1).getFlags(), 0x00);

    // The constructor with a VLAN alone makes a topology change notification, type 128. Its
    // identifiers stay at their defaults and its timers and flags at 0.
    const CStpFrame tcn(20);
    EXPECT_EQ(tcn.getMessageType(), 128);
    EXPECT_TRUE(tcn.isTcn());
    EXPECT_EQ(tcn.getVlan(), 20);
    EXPECT_EQ(tcn.getRootId(), CStpId());
    EXPECT_EQ(tcn.getBridgeId(), CStpId());
    EXPECT_EQ(tcn.getMaxAge(), 0);
    EXPECT_EQ(tcn.getFlags(), 0);

    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<CStpFrame> copy(both.clone());
    EXPECT_EQ(copy->getVlan(), 10);
    EXPECT_EQ(copy->getRootId(), root);
    EXPECT_EQ(copy->getBridgeId(), bridge);
    EXPECT_EQ(copy->getClassName(), "CStpFrame");

    // Saved as a bare PDU: nothing of the BPDU comes back.
    QDomDocument doc;
    const QDomElement element = both.serialize(doc);
    EXPECT_EQ(element.tagName(), "PDU");
    EXPECT_FALSE(element.hasChildNodes());
}

} // namespace StpFrameCases
