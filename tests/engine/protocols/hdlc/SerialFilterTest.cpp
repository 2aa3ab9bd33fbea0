#include "engine/core/FrameInstance.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/hdlc/Startup.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ip/PacketFilters.h"
#include "engine/protocols/ppp/PppFrames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SerialFilterCases {

namespace {

bool accepted(const Traffic::CSignal& pdu)
{
    Icmp::CIcmpPacketFilter filter;
    Traffic::CFrameInstance frame(nullptr, nullptr, nullptr, &pdu, nullptr, nullptr, 0);
    return filter.accepts(&frame);
}

Ip::CIpHeader* echoPacket()
{
    return new Ip::CIpHeader(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), new Icmp::CIcmpMessage(8, 0, 0));
}

} // namespace

TEST(SerialIcmpFilter, LooksThroughHdlcPppAndFrameRelayOnceTheirPeelersAreRegistered)
{
    struct SCase {
        const char* what;
        std::unique_ptr<Traffic::CSignal> pdu;
        bool accepted;
    };
    std::vector<SCase> cases;
    cases.push_back({ "HDLC", std::make_unique<Hdlc::CHdlcFrame>(0x0F, 0x0800, echoPacket()), true });
    cases.push_back({ "PPP", std::make_unique<Ppp::CPppFrame>(0xFF, 0x0021, echoPacket()), true });
    cases.push_back(
        { "Frame Relay", std::make_unique<FrameRelay::CFrameRelayHeader>(102, false, 0x0800, echoPacket()), true });
    // At most one header of each kind.
    cases.push_back({ "HDLC in HDLC",
        std::make_unique<Hdlc::CHdlcFrame>(0x0F, 0x0800, new Hdlc::CHdlcFrame(0x0F, 0x0800, echoPacket())), false });
    // An empty serial frame carries no ICMP.
    cases.push_back({ "empty PPP", std::make_unique<Ppp::CPppFrame>(0xFF, 0x0021, nullptr), false });

    Icmp::registerLinkHeaderPeeler(Icmp::eHdlcHeader, nullptr);
    Icmp::registerLinkHeaderPeeler(Icmp::ePppHeader, nullptr);
    Icmp::registerLinkHeaderPeeler(Icmp::eFrameRelayHeader, nullptr);
    for (const SCase& c : cases)
        EXPECT_FALSE(accepted(*c.pdu)) << c.what << " without peelers";

    Hdlc::registerSerialHeaderPeelers();
    for (const SCase& c : cases)
        EXPECT_EQ(accepted(*c.pdu), c.accepted) << c.what;
    // The IP packet alone still passes; an out-of-range slot changes nothing.
    EXPECT_TRUE(accepted(*std::unique_ptr<Ip::CIpHeader>(echoPacket())));
    Icmp::registerLinkHeaderPeeler(Icmp::eLinkHeaderCount, nullptr);
    EXPECT_TRUE(accepted(*cases[0].pdu));
}

} // namespace SerialFilterCases
