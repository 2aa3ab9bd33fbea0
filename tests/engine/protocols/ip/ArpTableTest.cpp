/*
 * Checks the ARP table's ordering, duplicate handling, removal and range errors, then the copying
 * of entries and the fields of an ARP packet. Entries are made on the heap and handed to the
 * table, which owns them from then on, even when it refuses one.
 */
#include "engine/core/Exception.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/ip/ArpTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace ArpTableCases {

namespace {

using Arp::CArpEntry;
using Arp::CArpPacket;
using Arp::CArpTable;

// Returns an entry the caller owns until addEntry() takes it. The null argument means the entry
// belongs to no port.
CArpEntry* entry(const char* ip, const char* mac = "0001.0001.0001")
{
    return new CArpEntry(CIpAddress(ip), CMacAddress(mac), nullptr);
}

TEST(ArpTableTest, EmptyTable)
{
    CArpTable table;
    EXPECT_EQ(table.getEntryCount(), 0u);
    EXPECT_EQ(table.findEntry(CIpAddress("10.0.0.1")), nullptr);
    try {
        table.getEntryAt(0);
        // Reached only when nothing was thrown; FAIL() returns from the test, so a missing
        // exception cannot pass unnoticed.
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "CArpTable::getEntryAt(): out of bound");
    }
    try {
        table.removeEntryAt(0);
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "CArpTable::removeEntryAt(): out of bound");
    }
}

TEST(ArpTableTest, KeepsNumericOrderAndTheFirstEntryPerAddress)
{
    CArpTable table;
    table.addEntry(entry("192.168.1.10"));
    table.addEntry(entry("10.0.0.1"));
    table.addEntry(entry("192.168.1.2"));
    table.addEntry(entry("9.255.255.255"));
    table.addEntry(entry("10.0.0.1", "0002.0002.0002")); // refused, deleted
    ASSERT_EQ(table.getEntryCount(), 4u);
    EXPECT_EQ(table.getEntryAt(0)->getIpAddress(), CIpAddress("9.255.255.255"));
    EXPECT_EQ(table.getEntryAt(1)->getIpAddress(), CIpAddress("10.0.0.1"));
    // The MAC address is that of the first entry, so a duplicate does not overwrite what is there.
    EXPECT_EQ(table.getEntryAt(1)->getMacAddress(), CMacAddress("0001.0001.0001"));
    EXPECT_EQ(table.getEntryAt(2)->getIpAddress(), CIpAddress("192.168.1.2"));
    EXPECT_EQ(table.getEntryAt(3)->getIpAddress(), CIpAddress("192.168.1.10"));

    // The valid flag plays no part in the key.
    CIpAddress sameValue(CIpAddress("10.0.0.1").toInt());
    EXPECT_NE(table.findEntry(sameValue), nullptr);

    table.removeEntry(table.findEntry(CIpAddress("192.168.1.2")));
    table.removeEntryAt(0);
    ASSERT_EQ(table.getEntryCount(), 2u);
    EXPECT_EQ(table.getEntryAt(0)->getIpAddress(), CIpAddress("10.0.0.1"));
    table.removeAllEntries();
    EXPECT_EQ(table.getEntryCount(), 0u);
}

TEST(ArpTableTest, CloneKeepsTheTimeStampButNoTimer)
{
    std::unique_ptr<CArpEntry> learned(entry("10.0.0.7"));
    EXPECT_FALSE(learned->hasTimeStamp());
    learned->setTimeStamp(1234);
    std::unique_ptr<CArpEntry> copy(learned->clone());
    EXPECT_EQ(copy->getTimeStamp(), 1234u);
    EXPECT_EQ(copy->getIpAddress(), learned->getIpAddress());
    EXPECT_FALSE(copy->hasTimer());
}

TEST(ArpPacketTest, RequestFields)
{
    CArpPacket request(CArpPacket::kRequest, CMacAddress("0001.0001.0001"), CMacAddress("0000.0000.0000"),
        CIpAddress("10.0.0.1"), CIpAddress("10.0.0.5"));
    EXPECT_EQ(request.getOperation(), 1);
    EXPECT_EQ(request.getTargetMac(), CMacAddress("0000.0000.0000"));
    // Eight bytes of fixed fields plus two pairs of a 6-byte MAC and a 4-byte IP address: 8 + 2 *
    // 10 = 28.
    EXPECT_EQ(request.getSize(), 28);
    // The two name methods differ: getClassName() gives CPdu here, and className() gives the
    // packet's own type.
    EXPECT_EQ(request.getClassName(), QStringLiteral("CPdu"));
    EXPECT_EQ(request.className(), QStringLiteral("CArpPacket"));
    EXPECT_EQ(request.getHardwareType(), 1);
    EXPECT_EQ(request.getProtocolType(), 0x0800);
    EXPECT_EQ(request.getHardwareAddressLength(), 6);
    EXPECT_EQ(request.getProtocolAddressLength(), 4);
    std::unique_ptr<CArpPacket> copy(request.clone());
    EXPECT_EQ(copy->getTargetIp(), CIpAddress("10.0.0.5"));
    EXPECT_EQ(copy->getSourceMac(), CMacAddress("0001.0001.0001"));
    // A packet built without arguments is a request as well.
    EXPECT_EQ(CArpPacket().getOperation(), 1);
}

} // namespace

} // namespace ArpTableCases
