/*
 * Checks the parameter records that travel between protocol layers: what a fresh record holds,
 * where each constructor argument ends up, and how a receiver recognises the kind of record.
 * Receivers see a CParam pointer and have to use dynamic_cast, since several kinds return the same
 * class name. The link records only store their pointers, which lets the tests use made-up
 * addresses in place of real ports and signals.
 */
#include "engine/core/Param.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace ParamCases {

namespace {

// Records only carry these pointers, so distinct addresses stand in for the
// ports, signals and media of the link layer.
template <typename T>
T* fake(std::uintptr_t n)
{
    // Multiplying by the largest fundamental alignment gives a suitably aligned address, for
    // instance 32 for n = 2 where that alignment is 16. There is no object behind it, so the
    // pointer may be compared but not dereferenced. Use a different n above zero for each role, or
    // a mix-up would go unnoticed.
    return reinterpret_cast<T*>(n * alignof(std::max_align_t));
}

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

} // namespace

TEST(Param, ClassNamesOfEveryKind)
{
    const CMacAddress destination(std::string("FFFF.FFFF.FFFF"));
    // The class name does not identify the kind: CTcpParam and CUdpParam both answer "CParam", and
    // CIpParam answers "CHostIpParam".
    const struct {
        std::shared_ptr<Param::CParam> record;
        const char* className;
    } cases[] = {
        { std::make_shared<Param::CParam>(), "CParam" },
        { std::make_shared<Param::CIpParam>(), "CHostIpParam" },
        { std::make_shared<Param::CArpParam>(), "CParam" },
        { std::make_shared<Param::CEthernetEncapParam>(destination, 0x0800), "CParam" },
        { std::make_shared<Param::CFrameRelayParam>(), "CFrameRelayParam" },
        { std::make_shared<Param::CTcpParam>(), "CParam" },
        { std::make_shared<Param::CUdpParam>(), "CParam" },
        { std::make_shared<Param::CCableParam>(nullptr, nullptr, nullptr, nullptr, 0), "CParam" },
        { std::make_shared<Param::CAntennaParam>(nullptr, nullptr, nullptr, nullptr, 0), "CParam" },
    };
    for (const auto& c : cases) {
        // Traces the dynamic type, because the class name is the same in many of the rows.
        SCOPED_TRACE(typeid(*c.record).name());
        EXPECT_EQ(c.record->getClassName(), c.className);
        EXPECT_EQ(c.record->getArrivalPort(), nullptr);
    }

    // The four kinds with a name of their own keep the base's class name.
    EXPECT_EQ(Param::CTcpParam().getName(), "CTcpParam");
    EXPECT_EQ(Param::CUdpParam().getName(), "CUdpParam");
    EXPECT_EQ(Param::CCableParam(nullptr, nullptr, nullptr, nullptr, 0).getName(), "CCableParam");
    EXPECT_EQ(Param::CAntennaParam(nullptr, nullptr, nullptr, nullptr, 0).getName(), "CAntennaParam");
}

TEST(Param, LayersTellTheKindByDynamicType)
{
    Param::CUdpParam udp;
    // Layers receive records through this base pointer. The casts below also show that the UDP
    // record is not derived from the TCP or the IP one.
    Param::CParam* record = &udp;
    EXPECT_NE(dynamic_cast<Param::CUdpParam*>(record), nullptr);
    EXPECT_EQ(dynamic_cast<Param::CTcpParam*>(record), nullptr);
    EXPECT_EQ(dynamic_cast<Param::CIpParam*>(record), nullptr);
}

TEST(Param, FreshRecordsHoldNoValidAddresses)
{
    // Default-constructed addresses must read as invalid, so that a field nobody filled in can be
    // told from a real address.
    const Param::CIpParam ipParam;
    EXPECT_FALSE(ipParam.getDestination().isValid());
    EXPECT_FALSE(ipParam.getSecondAddress().isValid());
    EXPECT_FALSE(ipParam.getSenderAddress().isValid());
    EXPECT_EQ(ipParam.getValue(), 0);

    const Param::CFrameRelayParam frameRelay;
    EXPECT_EQ(frameRelay.getDlci(), 0);
    EXPECT_FALSE(frameRelay.getAddress().isValid());

    EXPECT_FALSE(Param::CArpParam().getAddress().isValid());

    const Param::CUdpParam udp;
    EXPECT_FALSE(udp.getSourceAddress().isValid());
    EXPECT_FALSE(udp.getDestinationAddress().isValid());
    EXPECT_EQ(udp.getSourcePort(), 0);
    EXPECT_EQ(udp.getDestinationPort(), 0);
}

TEST(Param, IpParamSourceIsTheSenderAddress)
{
    Param::CIpParam record;
    // There is no separate source field to read: the value comes back through getSenderAddress.
    record.setSource(ip("10.0.0.1"));
    record.setDestination(ip("10.0.0.2"));
    record.setValue(255);
    EXPECT_EQ(record.getSenderAddress(), ip("10.0.0.1"));
    EXPECT_EQ(record.getDestination(), ip("10.0.0.2"));

    const Param::CIpParam copy = record; // records travel by value as well
    EXPECT_EQ(copy.getSenderAddress(), ip("10.0.0.1"));
    EXPECT_EQ(copy.getValue(), 255);
}

TEST(Param, TransportConstructorsPlaceAddressesAndPorts)
{
    // With a single address the arguments are destination, source port and destination port. The
    // source address stays invalid until someone sets it.
    const Param::CUdpParam toServer(ip("10.0.0.2"), 68, 67);
    EXPECT_FALSE(toServer.getSourceAddress().isValid());
    EXPECT_EQ(toServer.getDestinationAddress(), ip("10.0.0.2"));
    EXPECT_EQ(toServer.getSourcePort(), 68);
    EXPECT_EQ(toServer.getDestinationPort(), 67);

    // With two addresses the source comes first, and the ports follow in the same order.
    const Param::CUdpParam received(ip("10.0.0.1"), ip("10.0.0.2"), 1025, 53);
    EXPECT_EQ(received.getSourceAddress(), ip("10.0.0.1"));
    EXPECT_EQ(received.getDestinationAddress(), ip("10.0.0.2"));
    EXPECT_EQ(received.getSourcePort(), 1025);
    EXPECT_EQ(received.getDestinationPort(), 53);

    // The TCP record takes its arguments in the same order as the UDP one but names the two ends
    // first and second: first is the source side.
    const Param::CTcpParam tcp(ip("10.0.0.1"), ip("10.0.0.2"), 1025, 80);
    EXPECT_EQ(tcp.getFirstAddress(), ip("10.0.0.1"));
    EXPECT_EQ(tcp.getSecondAddress(), ip("10.0.0.2"));
    EXPECT_EQ(tcp.getFirstPort(), 1025);
    EXPECT_EQ(tcp.getSecondPort(), 80);
    const Param::CTcpParam tcpTo(ip("10.0.0.2"), 1025, 80);
    EXPECT_FALSE(tcpTo.getFirstAddress().isValid());
    EXPECT_EQ(tcpTo.getSecondAddress(), ip("10.0.0.2"));
}

TEST(Param, LinkRecordsKeepEachEndInItsPlace)
{
    // Five distinct addresses, so that two swapped constructor arguments show up in the
    // comparisons below.
    auto* from = fake<Port::CPort>(1);
    auto* to = fake<Port::CPort>(2);
    auto* signal = fake<Traffic::CSignal>(3);
    auto* frame = fake<Traffic::CFrameInstance>(4);
    auto* antenna = fake<Link::CAntenna>(5);

    const Param::CCableParam cable(from, to, signal, frame, 7);
    EXPECT_EQ(cable.getSendingPort(), from);
    EXPECT_EQ(cable.getReceivingPort(), to);
    EXPECT_EQ(cable.getSignal(), signal);
    EXPECT_EQ(cable.getFrameInstance(), frame);
    EXPECT_EQ(cable.getValue(), 7);

    // The antenna takes the place that the sending port has in the cable record; the other
    // arguments keep their order.
    const Param::CAntennaParam air(antenna, to, signal, frame, 0);
    EXPECT_EQ(air.getAntenna(), antenna);
    EXPECT_EQ(air.getReceivingPort(), to);
    EXPECT_EQ(air.getSignal(), signal);
    EXPECT_EQ(air.getFrameInstance(), frame);
}

} // namespace ParamCases
