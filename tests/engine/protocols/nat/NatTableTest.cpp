/*
 * Checks the NAT translation entries and the table that indexes them. Entries are first tested
 * alone: their column layout, configuration text, equality and cloning. The table tests then add
 * heap-allocated entries and look them up from the inside, from the outside and by position. An
 * added entry belongs to the table until removeEntry() hands it back, after which the test deletes
 * it.
 */
#include "engine/protocols/nat/NatTable.h"
#include "tests/engine/protocols/acl/AclTestPackets.h"

#include <gtest/gtest.h>

#include <memory>

namespace NatTableCases {

using namespace Nat;
using Test::addr;

TEST(NatEntry, RowsAndConfigurationTexts)
{
    // An unset CIpAddress marks a missing outside address: it prints as "---" in the row and is
    // left out of toString(), which still ends in a space.
    CNatEntry fixed(addr("10.0.0.1"), addr("200.0.0.1"), CIpAddress(), CIpAddress());
    const std::string row = fixed.formatTranslation();
    EXPECT_EQ(row, "---  200.0.0.1         10.0.0.1           ---                ---");
    // Columns start at fixed offsets: inside local at 23, then 42 and 61, so each of these is 19
    // characters further on.
    EXPECT_EQ(row.substr(23, 8), "10.0.0.1");
    EXPECT_EQ(row.substr(42, 3), "---");
    EXPECT_EQ(row.substr(61), "---");
    EXPECT_EQ(fixed.toString(), "10.0.0.1 200.0.0.1 ");

    CExtNatEntry echo(1, addr("192.168.1.11"), 1, addr("200.0.0.1"), 1, addr("200.0.0.10"), 1, addr("200.0.0.10"), 1);
    EXPECT_EQ(echo.formatTranslation(), "icmp 200.0.0.1:1       192.168.1.11:1     200.0.0.10:1       200.0.0.10:1");
    CExtNatEntry tcp(6, addr("10.0.0.1"), 80, addr("200.0.0.1"), 8080, CIpAddress(), 0, CIpAddress(), 0);
    EXPECT_EQ(tcp.toString(), "tcp 10.0.0.1 80 200.0.0.1 8080 ");
    EXPECT_EQ(tcp.formatTranslation().substr(0, 4), "tcp ");
    EXPECT_EQ(tcp.formatTranslation().substr(23, 11), "10.0.0.1:80");
    // A long inside local part runs into the next column.
    CExtNatEntry wide(17, addr("192.168.100.100"), 65000, addr("1.1.1.1"), 1, addr("2.2.2.2"), 2, addr("2.2.2.2"), 2);
    EXPECT_NE(wide.formatTranslation().find("192.168.100.100:650002.2.2.2:2"), std::string::npos);
    CExtNatEntry gre(47, addr("10.0.0.1"), 0, addr("1.1.1.1"), 0, CIpAddress(), 0, CIpAddress(), 0);
    // Protocol 47 has no name here and prints as its number. The shorter prefix is made up by
    // padding, so the next column still starts at 23.
    EXPECT_EQ(gre.formatTranslation().substr(0, 23), "47 1.1.1.1:0           ");
}

TEST(NatEntry, EqualityAndClone)
{
    CNatEntry plain(addr("10.0.0.1"), addr("200.0.0.1"), CIpAddress(), CIpAddress());
    // Same addresses as the plain entry, with protocol and ports zero, so the kind of entry is all
    // that can tell them apart. Both directions are checked because equals() must be symmetric.
    CExtNatEntry extended(0, addr("10.0.0.1"), 0, addr("200.0.0.1"), 0, CIpAddress(), 0, CIpAddress(), 0);
    EXPECT_FALSE(plain.equals(extended));
    EXPECT_FALSE(extended.equals(plain));
    CExtNatEntry a(6, addr("10.0.0.1"), 1, addr("1.1.1.1"), 1, addr("2.2.2.2"), 1, addr("2.2.2.2"), 1);
    // Differs from a in the last port alone, which must be enough to make the two unequal.
    CExtNatEntry b(6, addr("10.0.0.1"), 1, addr("1.1.1.1"), 1, addr("2.2.2.2"), 1, addr("2.2.2.2"), 2);
    EXPECT_FALSE(a.equals(b));
    // The caller owns the clone. It keeps the extended class even though it is held through a base
    // pointer.
    std::unique_ptr<CNatEntry> copy(a.clone());
    EXPECT_TRUE(copy->equals(a));
    EXPECT_EQ(copy->getClassName(), "CExtNatEntry");
    EXPECT_FALSE(copy->hasTimer());
}

TEST(NatTable, OrderAndLookUps)
{
    CNatTable table;
    table.addEntry(new CExtNatEntry(6, addr("10.0.0.1"), 1025, addr("1.1.1.1"), 1025, addr("2.2.2.2"), 80,
        addr("2.2.2.2"), 80));
    table.addEntry(new CExtNatEntry(17, addr("10.0.0.1"), 53, addr("1.1.1.1"), 53, CIpAddress(), 0, CIpAddress(), 0));
    table.addEntry(new CNatEntry(addr("10.0.0.1"), addr("1.1.1.9"), CIpAddress(), CIpAddress()));
    table.addEntry(new CExtNatEntry(1, addr("10.0.0.2"), 5, addr("1.1.1.1"), 5, addr("2.2.2.2"), 5, addr("2.2.2.2"), 5));
    ASSERT_EQ(table.getEntryCount(), 4);
    EXPECT_EQ(table.getEntryAt(0)->getClassName(), "CExtNatEntry");
    // Positions run from newest to oldest: the ICMP entry was added last and comes first, the TCP
    // one was added first and comes last.
    EXPECT_EQ(static_cast<CExtNatEntry*>(table.getEntryAt(0))->getProtocol(), 1u);
    EXPECT_EQ(table.getEntryAt(1)->getClassName(), "CNatEntry");
    EXPECT_EQ(static_cast<CExtNatEntry*>(table.getEntryAt(2))->getProtocol(), 17u);
    EXPECT_EQ(static_cast<CExtNatEntry*>(table.getEntryAt(3))->getProtocol(), 6u);
    EXPECT_EQ(table.getEntryAt(4), nullptr);

    // The conversation, then the static port, then the plain address.
    EXPECT_EQ(table.findOutbound(6, addr("10.0.0.1"), 1025, addr("2.2.2.2"), 80), table.getEntryAt(3));
    EXPECT_EQ(table.findOutbound(17, addr("10.0.0.1"), 53, addr("9.9.9.9"), 1), table.getEntryAt(2));
    EXPECT_EQ(table.findOutbound(6, addr("10.0.0.1"), 1025, addr("3.3.3.3"), 80), table.getEntryAt(1));
    EXPECT_EQ(table.findOutbound(6, addr("10.0.0.7"), 1025, addr("2.2.2.2"), 80), nullptr);
    EXPECT_EQ(table.findInbound(6, addr("1.1.1.1"), 1025, addr("2.2.2.2"), 80), table.getEntryAt(3));
    EXPECT_EQ(table.findInbound(6, addr("1.1.1.1"), 1025, addr("3.3.3.3"), 80), nullptr);
    EXPECT_EQ(table.findInbound(1, addr("1.1.1.9"), 7, addr("3.3.3.3"), 7), table.getEntryAt(1));
    EXPECT_EQ(table.findByInsideGlobalPort(17, addr("1.1.1.1"), 53), table.getEntryAt(2));
    EXPECT_TRUE(table.hasInsideGlobal(addr("1.1.1.9")));
    table.clear();
    EXPECT_EQ(table.getEntryCount(), 0);
    EXPECT_FALSE(table.hasInsideGlobal(addr("1.1.1.1")));
}

TEST(NatTable, SharedGlobalAddressStaysInUseWhileOneTranslationRemains)
{
    CNatTable table;
    auto* first = new CExtNatEntry(1, addr("10.0.0.1"), 1, addr("1.1.1.1"), 1, addr("2.2.2.2"), 1, addr("2.2.2.2"), 1);
    auto* second = new CExtNatEntry(1, addr("10.0.0.2"), 1, addr("1.1.1.1"), 1024, addr("2.2.2.2"), 1, addr("2.2.2.2"), 1024);
    table.addEntry(first);
    table.addEntry(second);
    // Removal only takes the entry out of the table; the test must delete it itself, and only
    // after the removal.
    table.removeEntry(first);
    delete first;
    EXPECT_TRUE(table.hasInsideGlobal(addr("1.1.1.1")));
    table.removeEntry(second);
    delete second;
    EXPECT_FALSE(table.hasInsideGlobal(addr("1.1.1.1")));
    EXPECT_EQ(table.getEntryCount(), 0);
}

TEST(NatTable, ReplacedEntryStaysUnderItsOtherKeysAndIsStillDeleted)
{
    CNatTable table;
    auto* older = new CNatEntry(addr("10.0.0.1"), addr("1.1.1.1"), CIpAddress(), CIpAddress());
    // Same inside local address, different global address: the two collide on one key and not on
    // the other.
    auto* newer = new CNatEntry(addr("10.0.0.1"), addr("1.1.1.2"), CIpAddress(), CIpAddress());
    table.addEntry(older);
    table.addEntry(newer);
    EXPECT_EQ(table.getEntryCount(), 1);
    EXPECT_EQ(table.getEntryAt(0), newer);
    // The older entry has left the listing, yet inbound lookups on its own global address still
    // reach it, so the table must keep it alive.
    EXPECT_EQ(table.findInbound(1, addr("1.1.1.1"), 1, addr("2.2.2.2"), 1), older);
    // clear() deletes both (the leak checker sees the older one too).
}

} // namespace NatTableCases
