/*
 * Checks the RIP message classes by themselves and the display filter that picks RIP traffic out
 * of captured frames. The message tests build packets entry by entry and read back size, count,
 * metrics and identity, so they pin the limit of 25 entries and the independence of clones. The
 * filter test wraps a RIP message in UDP and IP, adds different link headers, and hands the
 * resulting frame instance to the filter. Packets here are built with new and passed on, so who
 * deletes them matters in each helper.
 */
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/hdlc/Startup.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/rip/RipFilter.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"

#include <gtest/gtest.h>

#include <memory>

namespace RipMessagesCases {

namespace {

using Rip::CRipPacket;
using Rip::CRipRoutePacket;

CRipRoutePacket* entry(const char* network, std::uint32_t metric)
{
    // The entry comes back as a raw pointer: an accepted one is left to the message, a refused one
    // still belongs to the caller.
    return new CRipRoutePacket(2, 0, CIpAddress(std::string(network)), CIpAddress(std::string("255.255.255.0")),
        CIpAddress(0u), metric);
}

TEST(RipMessages, EntriesSizesAndTheWholeTableRequest)
{
    CRipPacket response(2);
    EXPECT_EQ(response.getCommand(), 0);
    // An empty message is the 4-byte header; an entry adds 20 bytes, so three give 4 + 3 * 20 = 64
    // and the single-entry request below gives 24.
    EXPECT_EQ(response.getSize(), 4);
    response.setCommand(CRipPacket::kResponse);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(response.addRoute(entry("10.0.1.0", static_cast<std::uint32_t>(i + 1))));
    EXPECT_EQ(response.getSize(), 64);
    EXPECT_EQ(response.getClassName(), QStringLiteral("CRipPacket"));
    EXPECT_EQ(response.getRouteAt(0)->getClassName(), QStringLiteral("CRipRoutePacket"));
    // An index one past the last entry gives null instead of failing.
    EXPECT_EQ(response.getRouteAt(3), nullptr);
    EXPECT_FALSE(response.isWholeTableRequest());

    std::unique_ptr<CRipPacket> request(CRipPacket::wholeTableRequest(1));
    EXPECT_EQ(request->getCommand(), CRipPacket::kRequest);
    EXPECT_EQ(request->getVersion(), 1);
    EXPECT_EQ(request->getSize(), 24);
    EXPECT_TRUE(request->isWholeTableRequest());
    // Changing the metric of the sole entry is enough to turn the message into an ordinary
    // request.
    request->getRouteAt(0)->setMetric(15);
    EXPECT_FALSE(request->isWholeTableRequest());
}

TEST(RipMessages, AMessageRefusesATwentySixthEntryAndClonesIndependently)
{
    auto message = std::make_unique<CRipPacket>(2);
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(message->addRoute(entry("10.0.0.0", 1)));
    EXPECT_EQ(message->getSize(), 504);
    // Held in a unique_ptr because both messages below refuse it: a refused entry is not taken
    // over, so it can be offered twice and is freed once here.
    std::unique_ptr<CRipRoutePacket> extra(entry("10.0.0.0", 1));
    EXPECT_FALSE(message->addRoute(extra.get()));
    EXPECT_EQ(message->getRouteCount(), 25);

    std::unique_ptr<CRipPacket> copy(message->clone());
    EXPECT_NE(copy->getRouteAt(0), message->getRouteAt(0));
    // Removing from the copy and then destroying it would damage the original if the two shared
    // entries, so the original is read again afterwards.
    copy->removeRoute(copy->getRouteAt(0));
    EXPECT_EQ(copy->getRouteCount(), 24);
    copy.reset();
    EXPECT_EQ(message->getRouteCount(), 25);
    EXPECT_EQ(message->getRouteAt(24)->getMetric(), 1u);

    // A copy of a short message holds only its entries, yet takes more up to 25 and keeps those it had.
    CRipPacket shortMessage(2);
    for (std::uint32_t metric = 1; metric <= 3; ++metric)
        ASSERT_TRUE(shortMessage.addRoute(entry("10.0.3.0", metric)));
    std::unique_ptr<CRipPacket> grown(shortMessage.clone());
    EXPECT_EQ(grown->getSize(), 64);
    // Starts at 3 because the clone already holds three entries; 22 more bring it to 25, and the
    // next one is refused.
    for (int i = 3; i < 25; ++i)
        ASSERT_TRUE(grown->addRoute(entry("10.0.4.0", 7))) << i;
    EXPECT_FALSE(grown->addRoute(extra.get()));
    EXPECT_EQ(grown->getSize(), 504);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grown->getRouteAt(i)->getMetric(), static_cast<std::uint32_t>(i + 1)) << i;
    EXPECT_EQ(grown->getRouteAt(24)->getNetwork(), CIpAddress(std::string("10.0.4.0")));
}

// A frame instance whose inbound copy is the given packet; the serial headers' peelers registered as at
// start-up.
class CFilterFixture : public ::testing::Test
{
protected:
    CFilterFixture() { Hdlc::registerSerialHeaderPeelers(); }
    std::unique_ptr<Traffic::CFrameInstance> frameWith(Traffic::CSignal* pdu)
    {
        auto frame = std::make_unique<Traffic::CFrameInstance>(nullptr, nullptr, nullptr, pdu, nullptr, nullptr, 0);
        // The frame instance has to hold its own copy by now, because the filter reads the packet
        // after this delete.
        delete pdu;
        return frame;
    }
    Rip::CRipPacketFilter filter;
};

TEST_F(CFilterFixture, TheFilterShowsRipUnderUdpIpEthernetAndATagAndJamSignals)
{
    // Builds a fresh packet on each call, since frameWith deletes the one it is given.
    const auto rip = [] {
        auto* message = new CRipPacket(2);
        message->setCommand(CRipPacket::kResponse);
        return new Ip::CIpHeader(17, CIpAddress(std::string("10.0.0.1")), CIpAddress(std::string("224.0.0.9")),
            new Udp::CUdpHeader(message, 520, 520));
    };
    EXPECT_EQ(filter.getName(), QStringLiteral("RIP"));
    EXPECT_TRUE(filter.accepts(frameWith(new Ethernet::CEthernetIIHeader(rip(), CMacAddress(), CMacAddress(), 0x0800)).get()));
    EXPECT_TRUE(filter.accepts(frameWith(new Switching::CDot1qHeader(rip(), CMacAddress(), CMacAddress(), 10, 0x0800)).get()));
    EXPECT_TRUE(filter.accepts(frameWith(rip()).get()));
    EXPECT_TRUE(filter.accepts(frameWith(new Hdlc::CHdlcFrame(0x0F, 0x0800, rip())).get()));
    EXPECT_TRUE(filter.accepts(frameWith(new Ppp::CPppFrame(0xFF, 0x0021, rip())).get()));
    // A jam signal carries no RIP message and is still shown.
    EXPECT_TRUE(filter.accepts(frameWith(new Ethernet::CJamSignal).get()));
    EXPECT_FALSE(filter.accepts(frameWith(new Ip::CIpHeader(1, CIpAddress(std::string("10.0.0.1")),
                                                  CIpAddress(std::string("10.0.0.2")), new Icmp::CIcmpMessage(8, 0, 0)))
                                    .get()));
    // Port 520 on both sides is not enough: the payload is a plain PDU, so the filter must look at
    // the message and not at the ports.
    EXPECT_FALSE(filter.accepts(frameWith(new Ip::CIpHeader(17, CIpAddress(std::string("10.0.0.1")),
                                                  CIpAddress(std::string("10.0.0.2")), new Udp::CUdpHeader(new Traffic::CPdu, 520, 520)))
                                    .get()));
    EXPECT_FALSE(filter.accepts(nullptr));
}

} // namespace

} // namespace RipMessagesCases
