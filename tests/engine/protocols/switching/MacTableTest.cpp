/*
 * Checks the table in which a switch keeps the port of each MAC address. Entries are made with new
 * and handed to the table, which sorts them by address, replaces an entry when its address comes
 * again and tells its owner about changes. Ageing runs on simulated time, so the tests that start
 * a timer create a CSimTime first and move the clock by hand, in milliseconds.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/protocols/switching/MacTable.h"
#include "tests/support/SimTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace MacTableCases {

using namespace Switching;

namespace {

class CCountingOwner : public CMacTableOwner
{
public:
    void macTableChanged(CMacTable*) override { ++changes; }
    int changes = 0;
};

// Stand-ins for switch ports: the table only compares the pointers.
Port::CPort* const kPort1 = reinterpret_cast<Port::CPort*>(0x1000);
Port::CPort* const kPort2 = reinterpret_cast<Port::CPort*>(0x2000);

} // namespace

TEST(MacTable, ListsInAddressOrderAndHoldsOneEntryPerAddress)
{
    ::Test::CSimTime time;
    // Declared before the table so that it is destroyed after it, since the table keeps a pointer
    // to its owner.
    CCountingOwner owner;
    CMacTable table(&owner);
    table.addEntry(new CMacEntry(kPort1, true, CMacAddress("00E0.0000.0003")));
    table.addEntry(new CMacEntry(kPort2, true, CMacAddress("0001.0000.0001")));
    table.addEntry(new CMacEntry(kPort1, false, CMacAddress("00a0.0000.0002")));
    ASSERT_EQ(table.getEntryCount(), 3);
    EXPECT_EQ(table.getEntryAt(0)->getMacAddress().toString(), "0001.0000.0001");
    EXPECT_EQ(table.getEntryAt(1)->getMacAddress().toString(), "00A0.0000.0002");
    EXPECT_EQ(table.getEntryAt(2)->getMacAddress().toString(), "00E0.0000.0003");
    EXPECT_EQ(owner.changes, 3);

    // The same address again replaces the entry, and its timer goes with it.
    CMacEntry* old = table.findEntry(CMacAddress("0001.0000.0001"));
    // The table owns this entry, so the pointer must not be used once the next addEntry has
    // replaced it.
    old->startAgeing(&table, CMacEntry::kAgeingTime);
    table.addEntry(new CMacEntry(kPort1, false, CMacAddress("0001.0000.0001")));
    EXPECT_EQ(table.getEntryCount(), 3);
    EXPECT_EQ(table.findPort(CMacAddress("0001.0000.0001")), kPort1);
    EXPECT_FALSE(table.findEntry(CMacAddress("0001.0000.0001"))->isDynamic());
    // 400 seconds is well past the 300 second ageing time, so a timer left over from the old entry
    // would have fired by now.
    time.runFor(400000);
    EXPECT_EQ(table.getEntryCount(), 3); // the old timer never fired on the new entry

    // Three entries are on this port by now; the one with the lowest address is returned.
    EXPECT_EQ(table.findEntryByPort(kPort1)->getMacAddress().toString(), "0001.0000.0001");
    EXPECT_EQ(table.findPort(CMacAddress("0009.0009.0009")), nullptr);
    // Both texts are padded to 16 characters, so the blanks are part of what is compared.
    EXPECT_STREQ(table.getEntryAt(0)->getTypeText(), "    STATIC      ");
    EXPECT_STREQ(table.getEntryAt(2)->getTypeText(), "    DYNAMIC     ");
}

TEST(MacTable, IndexedAccessPastTheEndThrows)
{
    CMacTable table;
    table.addEntry(new CMacEntry(kPort1, true, CMacAddress("0001.0000.0001")));
    try {
        table.getEntryAt(1);
        // Reached if the call did not throw; FAIL then ends the test.
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "CMacTable::getEntryAt(): out of bound");
    }
    try {
        table.removeEntryAt(1);
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "CMacTable::removeEntryAt(): out of bound");
    }
    // The refused removal left the entry in place, so index 0 is still valid.
    table.removeEntryAt(0);
    EXPECT_EQ(table.getEntryCount(), 0);
}

TEST(MacTable, ClearingRemovesStaticEntriesAndRemovingByPortLeavesTheOthers)
{
    CCountingOwner owner;
    CMacTable table(&owner);
    table.addEntry(new CMacEntry(kPort1, false, CMacAddress("0001.0000.0001")));
    table.addEntry(new CMacEntry(kPort1, true, CMacAddress("0001.0000.0002")));
    table.addEntry(new CMacEntry(kPort2, true, CMacAddress("0001.0000.0003")));
    owner.changes = 0;
    // Takes out the static and the dynamic entry of the port alike, and does so without telling
    // the owner.
    table.removeEntriesOfPort(kPort1);
    EXPECT_EQ(table.getEntryCount(), 1);
    EXPECT_EQ(owner.changes, 0);
    table.addEntry(new CMacEntry(kPort1, false, CMacAddress("0001.0000.0001")));
    table.clearEntries();
    EXPECT_EQ(table.getEntryCount(), 0);
    // One change for the add and one for the clearing, although two entries were cleared.
    EXPECT_EQ(owner.changes, 2);
}

TEST(MacTable, ADynamicEntryAgesOutAfterThreeHundredSecondsFromItsLastRefresh)
{
    ::Test::CSimTime time;
    CCountingOwner owner;
    CMacTable table(&owner);
    auto* entry = new CMacEntry(kPort1, true, CMacAddress("0001.0000.0001"));
    table.addEntry(entry);
    entry->startAgeing(&table, CMacEntry::kAgeingTime);
    time.runFor(200000);
    // Starting again replaces the running timer: the entry would have gone at 300 seconds and now
    // has until about 500.
    entry->startAgeing(&table, CMacEntry::kAgeingTime); // a frame refreshes it
    const std::uint64_t refreshed = time.now();
    // Stops one millisecond short of the limit, long after the first timer would have run out.
    time.runFor(299999);
    EXPECT_EQ(table.getEntryCount(), 1);
    ASSERT_TRUE(time.runUntilDone([&] { return table.getEntryCount() == 0; }, 10));
    EXPECT_GE(time.now(), refreshed + 300000);
    // Allows the clock a few milliseconds of slack beyond the exact limit.
    EXPECT_LE(time.now(), refreshed + 300004);
    // The add and the ageing out count as changes; the refresh does not.
    EXPECT_EQ(owner.changes, 2);
}

TEST(MacEntry, CopiesKeepPortAddressAndFlagButNoTimer)
{
    ::Test::CSimTime time;
    CMacTable table;
    CMacEntry entry(kPort2, true, CMacAddress("0001.0000.0001"));
    entry.startAgeing(&table, 1000);
    std::unique_ptr<CMacEntry> copy(entry.clone());
    // Equality ignores the timer: the two compare equal although just the original is ageing.
    EXPECT_TRUE(*copy == entry);
    EXPECT_TRUE(copy->isDynamic());
    EXPECT_FALSE(copy->isAgeing());
    EXPECT_TRUE(entry.isAgeing());
    CMacEntry empty;
    EXPECT_EQ(empty.getPort(), nullptr);
}

} // namespace MacTableCases
