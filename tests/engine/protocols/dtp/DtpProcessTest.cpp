/*
 * Tests DTP trunk negotiation between switches in simulated time. The wired tests set the modes of
 * FastEthernet0/1 first, then connect the cable, let 125 s pass and read isAccessMode, where false
 * means that the port trunks. From a settled link they go on to a neighbour that falls silent, a
 * frame with an unknown mode and the removal of the port. A last test calls the process on its
 * own, without a lower process or a port.
 */
#include "engine/protocols/dtp/DtpProcess.h"
#include "engine/devices/Switch.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace DtpProcessCases {

namespace {

using namespace Dtp;
using Port::CSwitchPort;

// Looked up by name on each call, so it cannot find the port again after its removal from the
// switch.
CSwitchPort* uplink(Device::CSwitch* sw)
{
    return dynamic_cast<CSwitchPort*>(sw->getPort("FastEthernet0/1"));
}

// As the switchport mode commands set it: the fixed modes set the operational state too.
void setMode(Device::CSwitch* sw, std::int32_t mode)
{
    // For the dynamic modes this is all: the operational state stays as it was, for the
    // negotiation to change.
    uplink(sw)->setSwitchportMode(mode);
    if (mode == CSwitchPort::eModeTrunk || mode == CSwitchPort::eModeAccess)
        uplink(sw)->setAccessMode(mode == CSwitchPort::eModeAccess);
}

// Two booted catalogue switches, S1 Fa0/1 to S2 Fa0/1 by a cross-over cable.
class DtpPair : public ::testing::Test
{
protected:
    // The checks stand here and not in a constructor, where ASSERT macros cannot be used.
    void SetUp() override
    {
        s1 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S1");
        s2 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S2");
        ASSERT_NE(s1, nullptr);
        ASSERT_NE(s2, nullptr);
        ASSERT_TRUE(net.settle(s1));
        ASSERT_TRUE(net.settle(s2));
        dtp1 = dynamic_cast<CDtpProcess*>(s1->getDtp());
        dtp2 = dynamic_cast<CDtpProcess*>(s2->getDtp());
        ASSERT_NE(dtp1, nullptr);
        ASSERT_NE(dtp2, nullptr);
    }

    // Kept out of SetUp so that a test can set modes and domains before the link exists.
    void cable() { ASSERT_NE(net.cable(s1, "FastEthernet0/1", s2, "FastEthernet0/1", true), nullptr); }

    ::Test::CWiredNetwork net;
    Device::CSwitch* s1 = nullptr;
    Device::CSwitch* s2 = nullptr;
    CDtpProcess* dtp1 = nullptr;
    CDtpProcess* dtp2 = nullptr;
};

TEST(DtpModeTable, ThePortsSettleByTheirModes)
{
    constexpr auto desirable = CSwitchPort::eDynamicDesirable;
    constexpr auto automatic = CSwitchPort::eDynamicAuto;
    struct Case
    {
        std::int32_t mode1;
        std::int32_t mode2;
        bool trunk1;
        bool trunk2;
    };
    // Two automatic ports each wait for the other to ask, so neither trunks; one desirable or
    // fixed trunk end is enough to bring an automatic one along. A fixed access end keeps a
    // desirable one in access mode.
    const Case cases[] = {
        { automatic, automatic, false, false },
        { desirable, automatic, true, true },
        { desirable, desirable, true, true },
        { automatic, CSwitchPort::eModeTrunk, true, true },
        { desirable, CSwitchPort::eModeAccess, false, false },
    };
    for (const Case& c : cases) {
        // Names the two modes in any failure message of this round.
        SCOPED_TRACE(testing::Message() << c.mode1 << " facing " << c.mode2);
        ::Test::CWiredNetwork fresh;
        // New switches for each row, so no neighbour or port state carries over.
        auto* a = fresh.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "A");
        auto* b = fresh.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "B");
        ASSERT_TRUE(fresh.settle(a));
        ASSERT_TRUE(fresh.settle(b));
        setMode(a, c.mode1);
        setMode(b, c.mode2);
        ASSERT_NE(fresh.cable(a, "FastEthernet0/1", b, "FastEthernet0/1", true), nullptr);
        fresh.time.runFor(125000);
        EXPECT_EQ(!uplink(a)->isAccessMode(), c.trunk1);
        EXPECT_EQ(!uplink(b)->isAccessMode(), c.trunk2);
    }
}

TEST_F(DtpPair, ANegotiatedTrunkFallsBackWhenItsNeighbourFallsSilent)
{
    setMode(s1, CSwitchPort::eDynamicDesirable);
    // S2 was given no mode: its default is enough for both ends to trunk.
    cable();
    net.time.runFor(125000);
    ASSERT_FALSE(uplink(s1)->isAccessMode());
    ASSERT_FALSE(uplink(s2)->isAccessMode());
    EXPECT_EQ(dtp1->getPortRecordCount(), 1);
    ASSERT_TRUE(dtp1->hasNeighbor(uplink(s1)));

    // Access mode sends nothing: the neighbour times out 300 s after its last hello.
    setMode(s2, CSwitchPort::eModeAccess);
    // The last hello can be up to one interval old when S2 falls silent, so the neighbour cannot
    // expire before this point.
    net.time.runFor(CDtpProcess::kNeighborTimeout - CDtpProcess::kHelloInterval);
    EXPECT_FALSE(uplink(s1)->isAccessMode()) << "not yet";
    // Together the two runs cover the full time-out plus 1 s, which is past the latest possible
    // expiry.
    net.time.runFor(CDtpProcess::kHelloInterval + 1000);
    EXPECT_TRUE(uplink(s1)->isAccessMode());
    EXPECT_EQ(dtp2->getPortRecord(uplink(s2)), nullptr) << "its record went at its next hello time";
}

TEST_F(DtpPair, HellosFromAnotherDomainAreDropped)
{
    auto* vtp1 = dynamic_cast<Vtp::CVtpProcess*>(s1->getVtp());
    ASSERT_NE(vtp1, nullptr);
    // Only S1 gets this domain name, so the two switches differ.
    vtp1->setDomainName("LAB");
    setMode(s1, CSwitchPort::eDynamicDesirable);
    // Two desirable ports would trunk, as the mode table shows, so staying in access mode is due
    // to the domain.
    setMode(s2, CSwitchPort::eDynamicDesirable);
    cable();
    net.time.runFor(125000);
    EXPECT_TRUE(uplink(s1)->isAccessMode());
    EXPECT_TRUE(uplink(s2)->isAccessMode());
    EXPECT_FALSE(dtp1->hasNeighbor(uplink(s1)));
}

TEST_F(DtpPair, AModeNoPortHasChangesNothingAndARemovedPortIsForgotten)
{
    setMode(s1, CSwitchPort::eDynamicDesirable);
    cable();
    net.time.runFor(125000);
    ASSERT_FALSE(uplink(s1)->isAccessMode());

    CDtpFrame odd;
    odd.setMode(9);
    odd.setNeighbor(uplink(s2)->getMacAddress());
    // The frame counts as handled, yet its mode 9 leaves the trunk as it was.
    EXPECT_TRUE(dtp1->processReceive(&odd, uplink(s1), nullptr, nullptr, nullptr));
    EXPECT_FALSE(uplink(s1)->isAccessMode());

    // The port leaves the switch: neither trunk negotiation nor neighbour discovery keeps it.
    auto* lnq = dynamic_cast<Lnq::CLnqProcess*>(s1->getLnq());
    ASSERT_NE(lnq, nullptr);
    // There must be a neighbour first, or the count of 0 after the removal would prove nothing.
    ASSERT_GT(lnq->getNeighborTable().getNeighborCount(), 0);
    // Taken before the removal, because the records are asked for by this pointer afterwards.
    CSwitchPort* port = uplink(s1);
    s1->removePort(port);
    EXPECT_EQ(dtp1->getPortRecord(port), nullptr);
    EXPECT_EQ(lnq->getNeighborTable().getNeighborCount(), 0);
    // Nothing is checked after this run: it lets any timer still tied to the removed port come
    // due, which must do no harm.
    net.time.runFor(CDtpProcess::kNeighborTimeout + 1000);
}

TEST(DtpProcess, ItNeedsExactlyOneLowerProcess)
{
    CDtpProcess dtp(nullptr);
    // No lower process has been added, so init refuses to start.
    EXPECT_THROW(dtp.init(), std::runtime_error);
    CDtpFrame frame;
    EXPECT_EQ(frame.getSize(), 2);
    EXPECT_EQ(frame.getClassName(), "CDtpFrame");
    EXPECT_FALSE(dtp.processReceive(&frame, nullptr, nullptr, nullptr, nullptr)) << "no port";
}

} // namespace

} // namespace DtpProcessCases
