/*
 * Checks the table that ties Frame Relay DLCIs to ports, through PVCs and through map entries from
 * an IP address to a DLCI. Calls that add or remove return null on success and otherwise the port
 * that stands in the way. Entries are either configured or learned, and the learned ones give way
 * when a PVC is moved or removed.
 */
#include "engine/core/Exception.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/DlciTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace DlciTableCases {

namespace {

using FrameRelay::CDlciMapEntry;
using FrameRelay::CDlciTable;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

class DlciTable : public ::testing::Test
{
protected:
    // The ports are declared before the table, so they are destroyed after it and the port
    // pointers in its entries stay valid for its whole life.
    Port::CRouterPort serial { Port::eSerial };
    Port::CFRSubInterface multipoint;
    Port::CFRSubInterface pointToPoint;
    CDlciTable table;

    void SetUp() override { pointToPoint.setSubInterfaceType(Port::CFRSubInterface::ePointToPoint); }
    CDlciMapEntry* entry(const char* address, std::uint16_t dlci, Port::CPort* port, bool dynamic = false,
        bool broadcast = false, int encapsulation = 0)
    {
        // The table takes over an entry it accepts. A refused one stays with the caller, which is
        // why the tests keep those in a unique_ptr.
        return new CDlciMapEntry(ip(address), dlci, broadcast, encapsulation, port, dynamic);
    }
};

TEST_F(DlciTable, MapEntriesRefuseATakenAddressOrADlciOfAnotherPort)
{
    EXPECT_EQ(table.addMapEntry(entry("10.0.0.2", 102, &serial)), nullptr);
    std::unique_ptr<CDlciMapEntry> sameAddress(entry("10.0.0.2", 105, &serial));
    EXPECT_EQ(table.addMapEntry(sameAddress.get()), &serial);
    // The address is new, but DLCI 102 already belongs to the serial port, and one DLCI can't lead
    // to two ports.
    std::unique_ptr<CDlciMapEntry> sameDlci(entry("10.0.0.9", 102, &multipoint));
    EXPECT_EQ(table.addMapEntry(sameDlci.get()), &serial);
    EXPECT_EQ(table.getMapEntryCount(), 1);
    EXPECT_EQ(table.findPortByDlci(102), &serial);
    // The index without a port throws when out of range; with a port it returns null. PVC lookup
    // follows the same split, with 0 in place of null.
    EXPECT_THROW(table.getMapEntryAt(1), Util::CEngineException);
    EXPECT_EQ(table.getMapEntryAt(1, &serial), nullptr);
    // Encapsulation 0 is written as "halvo" and 1 as "ietf", while the interface default adds no
    // word. "broadcast" appears when its flag is set.
    EXPECT_EQ(table.getMapEntryAt(0)->getOptionsText(), "10.0.0.2 102 halvo");
    CDlciMapEntry learned(ip("10.0.0.3"), 103, true, CDlciMapEntry::eInterfaceDefault, &serial, true);
    EXPECT_EQ(learned.getOptionsText(), "10.0.0.3 103 broadcast");
    EXPECT_EQ(CDlciMapEntry(ip("1.1.1.1"), 1, false, 1, &serial, false).getOptionsText(), "1.1.1.1 1 ietf");
}

TEST_F(DlciTable, APvcOnASubInterfaceTakesOverALearnedEntryButNotAConfiguredOne)
{
    ASSERT_EQ(table.addMapEntry(entry("10.0.0.2", 102, &serial, true)), nullptr);
    ASSERT_EQ(table.addMapEntry(entry("10.0.0.3", 103, &serial, false)), nullptr);
    // The learned entry for 102 is dropped so that the sub-interface can have the DLCI. Entry 103
    // is configured, so the call is refused and names the serial port.
    EXPECT_EQ(table.addPvc(&multipoint, 102), nullptr);
    EXPECT_EQ(table.getMapEntryCount(), 1) << "the learned entry went";
    EXPECT_EQ(table.findPvcPort(102), &multipoint);
    EXPECT_EQ(table.addPvc(&multipoint, 103), &serial) << "a configured entry blocks";
    // A point-to-point sub-interface keeps one PVC: a second changes it.
    EXPECT_EQ(table.addPvc(&pointToPoint, 201), nullptr);
    EXPECT_EQ(table.addPvc(&pointToPoint, 202), nullptr);
    EXPECT_EQ(table.getPvcCount(&pointToPoint), 1);
    EXPECT_EQ(table.getPvcAt(0, &pointToPoint), 202);
    // DLCI 202 is now a PVC of the other sub-interface, so that port is returned as the one in the
    // way.
    EXPECT_EQ(table.addPvc(&multipoint, 202), &pointToPoint);
    EXPECT_EQ(table.getPvcAt(5, &multipoint), 0);
    EXPECT_THROW(table.getPvcAt(5), Util::CEngineException);
}

TEST_F(DlciTable, RemovingPvcsAndEntries)
{
    ASSERT_EQ(table.addPvc(&serial, 102), nullptr);
    ASSERT_EQ(table.addMapEntry(entry("10.0.0.2", 102, &serial, false)), nullptr);
    // The refused removal leaves the PVC in place, and it is still there for clear further down.
    EXPECT_EQ(table.removePvc(&serial, 102), &serial) << "a configured entry uses it";
    ASSERT_EQ(table.addPvc(&serial, 104), nullptr);
    ASSERT_EQ(table.addMapEntry(entry("10.0.0.4", 104, &serial, true)), nullptr);
    EXPECT_EQ(table.removePvc(&serial, 104), nullptr);
    EXPECT_EQ(table.findPvcPort(104), nullptr);
    EXPECT_EQ(table.findMapEntry(ip("10.0.0.4"), nullptr), nullptr) << "its learned entry went with it";
    // Removal names the port as well as the address. With the wrong port the entry stays and its
    // real port is returned; with the right one the DLCI is handed back through the pointer.
    EXPECT_EQ(table.removeMapEntry(&multipoint, ip("10.0.0.2")), &serial);
    int dlci = -1;
    EXPECT_EQ(table.removeMapEntry(&serial, ip("10.0.0.2"), &dlci), nullptr);
    EXPECT_EQ(dlci, 102);
    ASSERT_EQ(table.addMapEntry(entry("10.0.0.5", 105, &serial, true)), nullptr);
    ASSERT_EQ(table.addMapEntry(entry("10.0.0.6", 106, &serial, false)), nullptr);
    // Of entries 105 and 106 the learned 105 goes and the configured 106 remains.
    table.removeDynamicEntries(&serial);
    EXPECT_EQ(table.getMapEntryCount(), 1);
    table.addLmiPvcStatus(7, true);
    table.clear();
    EXPECT_EQ(table.getMapEntryCount(), 0);
    EXPECT_EQ(table.getPvcCount(), 0);
    EXPECT_EQ(table.getLmiPvcCount(), 1) << "the LMI list stays";
}

} // namespace

} // namespace DlciTableCases
