/*
 * Checks which events the packet filters let through and how a filter list combines them. Frames
 * made by the fixture carry a traffic record of a chosen type and, optionally, packet copies; the
 * filters judge them by record type or by packet class. A list accepts an event as soon as one
 * enabled filter does. It holds plain pointers, so filters taken out of it belong to the caller
 * again.
 */
#include "engine/core/EventFilter.h"
#include "engine/catalogue/Names.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/UserTraffic.h"
#include "tests/engine/core/EngineFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace EventFilterCases {

using Traffic::CEvent;
using Traffic::CFilter;
using Traffic::CFilterList;
using Traffic::CFrameInstance;
using Traffic::CPacketFilter;
using Traffic::CPdu;
using Traffic::CSegmentHeader;
using Traffic::CTrafficTypeFilter;
using Traffic::CUserTraffic;

namespace {

// Stands in for the chain filters of the later layers: accepts a packet whose outermost class is the given
// one.
class CClassFilter : public CPacketFilter
{
public:
    CClassFilter(const char* name, const char* className)
        : CPacketFilter(name)
        , m_className(QString::fromLatin1(className))
    {
    }
    bool accepts(const CEvent* event) const override
    {
        // Counts each call, also those that end in a refusal, so a test can tell a filter that
        // refused from one that was not asked. It is mutable because accepts() is const.
        ++m_asked;
        const Traffic::CSignal* pdu = getFramePdu(event);
        return pdu && pdu->getClassName() == m_className;
    }

    QString m_className;
    mutable int m_asked = 0;
};

// Gives each test an engine world and frames whose traffic records live as long as the fixture.
class EventFilterTest : public ::testing::Test
{
public:
    std::unique_ptr<CFrameInstance> frame(
        int type, const Traffic::CSignal* inbound, const Traffic::CSignal* outbound)
    {
        // The frame gets a plain pointer to its record, so the record is stored here first and
        // outlives the frame, even one that is a temporary within a single expectation.
        m_records.push_back(
            std::make_unique<CUserTraffic>(0, type, nullptr, nullptr, QString(), nullptr, nullptr));
        return std::make_unique<CFrameInstance>(
            m_records.back().get(), nullptr, nullptr, inbound, outbound, nullptr, 0);
    }

    ::Test::CEngineWorld m_world;
    std::vector<std::unique_ptr<CUserTraffic>>
        m_records; // not entered with the controller: the test keeps them
};

} // namespace

TEST_F(EventFilterTest, ANewDocumentsListHoldsSixteenEnabledFiltersInMenuOrder)
{
    CFilterList list;
    Traffic::appendStandardFilters(list, std::make_unique<CClassFilter>(Names::kFilterRip, "CRipPacket"),
        std::make_unique<CClassFilter>(Names::kFilterTcp, "CTcpHeader"),
        std::make_unique<CClassFilter>(Names::kFilterUdp, "CUdpHeader"));
    ASSERT_EQ(list.getCount(), 16);
    // Expected type by position; -1 stands for a filter that is no CTrafficTypeFilter. Those are
    // the three class filters handed in, at positions 5 to 7. Zero could not serve as the mark,
    // since position 4 holds a filter of type 0.
    const int types[] = { 5, 6, 7, 9, 0, -1, -1, -1, 10, 11, 12, 13, 14, 15, 16, 17 };
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.getFilterAt(i)->getName(),
            QString::fromLatin1(Names::kFilterNames[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(list.getFilterAt(i)->isEnabled());
        const auto* typed = dynamic_cast<const CTrafficTypeFilter*>(list.getFilterAt(i));
        EXPECT_EQ(typed ? typed->getType() : -1, types[i]);
    }
    EXPECT_THROW(list.getFilterAt(16), std::out_of_range);
}

TEST_F(EventFilterTest, ATypeFilterNeedsAPacketCopyAndARecordOfItsType)
{
    CPdu packet;
    const CTrafficTypeFilter icmp(Traffic::eIcmpTraffic, Names::kFilterIcmp);
    // A copy on either side is enough, inbound or outbound.
    EXPECT_TRUE(icmp.accepts(frame(Traffic::eIcmpTraffic, &packet, nullptr).get()));
    EXPECT_TRUE(icmp.accepts(frame(Traffic::eIcmpTraffic, nullptr, &packet).get()));
    EXPECT_FALSE(icmp.accepts(frame(Traffic::eIcmpTraffic, nullptr, nullptr).get())) << "no packet copy";
    EXPECT_FALSE(icmp.accepts(frame(Traffic::eArpTraffic, &packet, nullptr).get()));
    // Has a packet copy but a null record, so the filter must check the record before it reads the
    // type.
    const CFrameInstance anonymous(nullptr, nullptr, nullptr, &packet, nullptr, nullptr, 0);
    EXPECT_FALSE(icmp.accepts(&anonymous)) << "no traffic record";
    const CEvent plain;
    EXPECT_FALSE(icmp.accepts(&plain));
    EXPECT_EQ(CPacketFilter::getFramePdu(&plain), nullptr);
}

TEST_F(EventFilterTest, TheListAcceptsWhenAnEnabledFilterDoesAndAsksNoDisabledOne)
{
    CSegmentHeader segment;
    // Plain pointers, as the test needs both filters after they have left the list; it deletes
    // them itself at the end.
    auto* tcp = new CClassFilter(Names::kFilterTcp, "CSegmentHeader");
    auto* telnet = new CTrafficTypeFilter(Traffic::eTelnetTraffic, Names::kFilterTelnet);
    CFilterList list;
    list.append(tcp);
    list.append(telnet);
    // A null filter is ignored, so the count stays at 2.
    list.append(nullptr);
    EXPECT_EQ(list.getCount(), 2);
    // Both filters match this frame, one by the segment's class and the other by the record's
    // type, so switching them off in turn shows that either one suffices.
    const auto session = frame(Traffic::eTelnetTraffic, &segment, nullptr);

    EXPECT_TRUE(list.accepts(session.get()));
    tcp->setEnabled(false);
    EXPECT_TRUE(list.accepts(session.get())) << "the type filter still shows it";
    tcp->setEnabled(true);
    telnet->setEnabled(false);
    EXPECT_TRUE(list.accepts(session.get())) << "the chain filter still shows it";
    tcp->setEnabled(false);
    // With both filters off, an unchanged count proves that the disabled one was skipped, not
    // asked and overruled.
    const int asked = tcp->m_asked;
    EXPECT_FALSE(list.accepts(session.get()));
    EXPECT_EQ(tcp->m_asked, asked);

    // Taking filters out hands them back undeleted.
    EXPECT_TRUE(list.remove(tcp));
    EXPECT_FALSE(list.remove(tcp));
    // With tcp gone, telnet has moved up to position 0; taking it out empties the list, so the
    // same call then throws.
    list.removeAt(0);
    EXPECT_THROW(list.removeAt(0), std::out_of_range);
    EXPECT_FALSE(list.accepts(session.get())) << "an empty list accepts nothing";
    list.append(tcp);
    list.append(telnet);
    // Clearing must not delete the filters either, or the two deletes below would free them a
    // second time.
    list.clear();
    EXPECT_EQ(list.getCount(), 0);
    delete tcp;
    delete telnet;
}

} // namespace EventFilterCases
