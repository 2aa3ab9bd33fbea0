/*
 * Checks that the PDU window turns a chain of nested headers into one details page per header and
 * files each header's name and summary under its layer. The first tests build packets by hand and
 * open the window directly. The later ones run real pings across a small network, open events from
 * the panel's list and compare what each device received with what it sent. Page order follows the
 * nesting from the outermost header inwards, and the tests use that order to pick a page by its
 * index.
 */
#include "documents/NetworkFile.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/EventFilter.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/switching/StpFrame.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/PDUDetailsContentForm.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/simulation/PDULinkStateViews.h"
#include "gui/simulation/PDULinkViews.h"
#include "gui/simulation/PDUNetworkViews.h"
#include "gui/simulation/PDURoutingViews.h"
#include "gui/simulation/PDU_DNSViews.h"
#include "gui/simulation/PDU_OSPFHelloViews.h"
#include "gui/simulation/PDU_WirelessViews.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <set>

namespace PDUDetailsCases {

namespace {

using Classes = std::vector<std::string>;

// The class names of the views in a details box, top to bottom.
Classes viewsOf(QWidget* box)
{
    Classes names;
    QLayout* column = box->layout();
    // Layout items that hold no widget, such as stretches, are left out, so a position in this
    // list equals the layout index only while no such item comes before it.
    for (int i = 0; i < column->count(); ++i)
        if (QWidget* view = column->itemAt(i)->widget())
            names.push_back(view->metaObject()->className());
    return names;
}

template <class T> T* viewAt(QWidget* box, int index)
{
    // Gives null when the page at that index is of another class. The index must be within the
    // layout, because the item is used without a check; comparing viewsOf() first makes sure of
    // that.
    return qobject_cast<T*>(box->layout()->itemAt(index)->widget());
}

class PDUDetailsTest : public SimulationKit::CSimulationWindowTest
{
protected:
    void SetUp() override
    {
        CSimulationWindowTest::SetUp();
        // The PC is placed and named before the switch to simulation mode, so events opened later
        // belong to a device that is already complete.
        pc0 = view()->placeDevice(QPointF(200, 200), QPixmap(), GuiKit::firstModel(Device::ePc));
        ASSERT_NE(pc0, nullptr);
        pc0->setName(QStringLiteral("PC0"));
        typeShift(Qt::Key_S);
        ASSERT_TRUE(simulation()->isSimulationMode());
    }

    // An event at PC0 that received the PDU (and sent it on when asked); the controller keeps it.
    Traffic::CFrameInstance* event(const Traffic::CPdu& inbound, const Traffic::CPdu* outbound = nullptr)
    {
        Traffic::CFrameInstance* frame
            = Traffic::openOwnEvent(pc0, Traffic::eIcmpTraffic, 0xff0000, QStringLiteral("10.0.0.9"));
        frame->setInboundPdu(&inbound);
        // With no outbound PDU the window has no outbound page at all, which the test of long
        // chains relies on.
        if (outbound)
            frame->setOutboundPdu(outbound);
        frame->setPort(pc0->getPortAt(0));
        Traffic::closeOwnEvent(frame);
        return frame;
    }
};

TEST_F(PDUDetailsTest, AnEchoInEthernetShowsOnePagePerHeaderAndFilesThemOnTheirLayers)
{
    const CMacAddress source("0001.4321.ABCD");
    const CMacAddress destination("0002.4321.ABCD");
    // Packets are built from the inside out: each header takes a pointer to what it wraps, and the
    // outermost one is a local of the test. Protocol 1 is ICMP and type 8 is an echo request,
    // which the pages show as PRO: 0x1 and Type: 8.
    auto* ip = new Ip::CIpHeader(
        1, CIpAddress("10.0.0.2"), CIpAddress("10.0.0.1"), new Icmp::CIcmpMessage(8, 0, 0));
    ip->setTtl(128);
    const Ethernet::CEthernetIIHeader frame(ip, source, destination, 0x0800);
    // The same frame goes in and out, so both boxes must list the same pages.
    CPDUInfo info(nullptr, event(frame, &frame));
    EXPECT_EQ(viewsOf(info.inboundDetails()), (Classes { "CPDUEthernetII", "CPDUIP", "CPDUICMPHeader" }));
    EXPECT_EQ(viewsOf(info.outboundDetails()), viewsOf(info.inboundDetails()));
    // A layer keeps its header names and summaries in two lists matched by position. Ethernet is
    // alone on layer 2, while IP and ICMP share layer 3 in nesting order.
    const CPDUInfo::CLayerInfo* two = info.layerInfo(info.m_inLayer2);
    EXPECT_EQ(two->headerNames, QStringList { QStringLiteral("Ethernet II Header") });
    EXPECT_EQ(two->summaries, QStringList { QStringLiteral("0001.4321.ABCD >> 0002.4321.ABCD") });
    const CPDUInfo::CLayerInfo* three = info.layerInfo(info.m_inLayer3);
    EXPECT_EQ(
        three->headerNames, (QStringList { QStringLiteral("IP Header"), QStringLiteral("ICMP Message") }));
    EXPECT_EQ(three->summaries,
        (QStringList { QStringLiteral("Src. IP: 10.0.0.2, Dest. IP: 10.0.0.1"), QStringLiteral("Type: 8") }));
    // The outbound side is filed on its own labels, so Out 3 has to hold the two headers as well.
    EXPECT_EQ(info.layerInfo(info.m_outLayer3)->headerNames.size(), 2);
    // Index 1 is the IP page, because the Ethernet page comes first at 0.
    auto* ipView = viewAt<CPDUIP>(info.inboundDetails(), 1);
    ASSERT_NE(ipView, nullptr);
    EXPECT_EQ(ipView->m_txtTTL->toPlainText(), QStringLiteral("TTL: 128"));
    EXPECT_EQ(ipView->m_txtProtocol->toPlainText(), QStringLiteral("PRO: 0x1"));
}

TEST_F(PDUDetailsTest, LlcLeavesNoPageAndRipEndsTheWalk)
{
    const Stp::CStpId root(32768, CMacAddress("0001.0001.0001"));
    // The LLC header sits between the 802.3 header and the BPDU. The walk has to pass through it
    // to reach the STP page, yet it adds neither a page nor a header name of its own.
    auto* llc = new Ethernet::CLLCHeader(new Stp::CStpFrame(root, 0, root, 0x8001, false, false, 0, 1), 0x42,
        0x42, QStringLiteral("03"), QString());
    const Ethernet::CIEEE802Dot3Header bpdu(
        llc, CMacAddress("0001.0001.0001"), CMacAddress("0180.C200.0000"), 38);
    CPDUInfo stp(nullptr, event(bpdu));
    EXPECT_EQ(viewsOf(stp.inboundDetails()), (Classes { "CPDUEthernet802_3", "CPDU_STPBPDU" }));
    EXPECT_EQ(stp.layerInfo(stp.m_inLayer2)->headerNames,
        (QStringList { QStringLiteral("IEEE 802.3 Header"), QStringLiteral("STP BPDU") }));
    EXPECT_EQ(stp.layerInfo(stp.m_inLayer2)->summaries.value(1), QString());

    auto* rip = new Rip::CRipPacket(2);
    rip->setCommand(Rip::CRipPacket::kResponse);
    // The three routes differ in their metric alone, 1 to 3, so the metric tells which route a
    // page shows.
    for (int i = 0; i < 3; ++i)
        rip->addRoute(new Rip::CRipRoutePacket(2, 0, CIpAddress("10.1.0.0"), CIpAddress("255.255.0.0"),
            CIpAddress("0.0.0.0"), static_cast<std::uint32_t>(i + 1)));
    // The packet starts at IP, without a frame around it, so the walk has to begin at whatever
    // header is outermost. Protocol 17 is UDP, and port 520 is the one RIP uses.
    const Ip::CIpHeader ip(
        17, CIpAddress("10.0.0.1"), CIpAddress("224.0.0.9"), new Udp::CUdpHeader(rip, 520, 520));
    CPDUInfo ripInfo(nullptr, event(ip));
    EXPECT_EQ(viewsOf(ripInfo.inboundDetails()),
        (Classes { "CPDUIP", "CPDUUDP", "CPDURIPv2", "CPDURIPRoute", "CPDURIPRoute", "CPDURIPRoute" }));
    // The run of spaces after "Command:" is part of the expected text. RIP is filed on layer 7 and
    // UDP on layer 4.
    EXPECT_EQ(ripInfo.layerInfo(ripInfo.m_inLayer7)->summaries,
        QStringList { QStringLiteral("Version: 2, Command:                2") });
    EXPECT_EQ(ripInfo.layerInfo(ripInfo.m_inLayer4)->summaries,
        QStringList { QStringLiteral("Src Port: 520, Dst Port: 520") });
    // The pages are IP at 0, UDP at 1, RIP at 2 and the routes at 3, 4 and 5, so index 5 is the
    // third route with metric 3.
    auto* third = viewAt<CPDURIPRoute>(ripInfo.inboundDetails(), 5);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->m_txtMetric->toPlainText(), QStringLiteral("METRIC: 0x3"));
}

TEST_F(PDUDetailsTest, AnUpdateShowsEachLsaWithItsLinksAndAttachedRouters)
{
    // The numbers of parts differ on purpose, two links against three attached routers, so parts
    // shown under the wrong LSA would change the list of pages.
    Ospf::COspfRouterLSA router;
    router.addLink(Ospf::COspfRouterLink(CIpAddress("10.0.0.0"), CIpAddress("255.255.255.0"), 3, 1));
    router.addLink(Ospf::COspfRouterLink(CIpAddress("2.2.2.2"), CIpAddress("10.0.0.1"), 1, 1));
    Ospf::COspfNetworkLSA network;
    for (const char* id : { "1.1.1.1", "2.2.2.2", "3.3.3.3" })
        network.addAttachedRouter(CIpAddress(id));
    auto* update = new Ospf::COspfLSUPacket();
    update->addLsa(router);
    update->addLsa(network);
    const Ip::CIpHeader ip(89, CIpAddress("10.0.0.1"), CIpAddress("224.0.0.5"), update);
    CPDUInfo info(nullptr, event(ip));
    // Each LSA is followed by its own parts before the next LSA starts, in the order the LSAs were
    // added.
    EXPECT_EQ(viewsOf(info.inboundDetails()),
        (Classes { "CPDUIP", "CPDU_OSPFLinkState_Update", "CPDUOSPF_RouterLSA", "CPDUOSPF_RouterLinks",
            "CPDUOSPF_RouterLinks", "CPDUOSPF_NetworkLSA", "CPDUOSPF_NetworkAttRouter",
            "CPDUOSPF_NetworkAttRouter", "CPDUOSPF_NetworkAttRouter" }));
    for (int i = 0; i < 3; ++i) {
        auto* attached = viewAt<CPDUOSPF_NetworkAttRouter>(info.inboundDetails(), 6 + i);
        ASSERT_NE(attached, nullptr);
        EXPECT_EQ(
            attached->m_txtAttachedRouter->toPlainText(), QStringLiteral("NEIGHBOR: %1.%1.%1.%1").arg(i + 1));
    }
    // LSAs, links and attached routers get pages but no entry on the layer, which names just the
    // two headers.
    EXPECT_EQ(info.layerInfo(info.m_inLayer3)->headerNames,
        (QStringList { QStringLiteral("IP Header"), QStringLiteral("OSPF LINK STATE UPDATE") }));
}

TEST_F(PDUDetailsTest, AnUnknownHeaderStopsThePageAndLongChainsStopAtTwenty)
{
    // A header of a class without a page: what it wraps is not shown.
    const Ethernet::CEthernetIIHeader unknown(new Traffic::CHeader(new Icmp::CIcmpMessage(8, 0, 0)),
        CMacAddress("0001.0001.0001"), CMacAddress("0002.0002.0002"), 0x0800);
    CPDUInfo stopped(nullptr, event(unknown));
    // The Ethernet page shows that the walk began; the ICMP message behind the unknown header must
    // not appear.
    EXPECT_EQ(viewsOf(stopped.inboundDetails()), (Classes { "CPDUEthernetII" }));

    // Wraps an ICMP message in 24 IP headers. The walk ends after 20 pages, so the four innermost
    // IP headers and the ICMP message are left out.
    Traffic::CPdu* inner = new Icmp::CIcmpMessage(0, 0, 0);
    for (int i = 0; i < 24; ++i)
        inner = new Ip::CIpHeader(4, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), inner);
    // After the loop, inner points at the outermost header; holding that one is enough for the
    // test, as the others are reached through it.
    const std::unique_ptr<Traffic::CPdu> tunnel(inner);
    CPDUInfo deep(nullptr, event(*tunnel));
    EXPECT_EQ(viewsOf(deep.inboundDetails()), Classes(20, "CPDUIP"));
    // The limit covers the layer's list too, so the label text cannot grow beyond the pages shown.
    EXPECT_EQ(deep.layerInfo(deep.m_inLayer3)->headerNames.size(), 20);
    // Received only: there is no outbound page at all.
    EXPECT_EQ(deep.m_PDUInfoTabWidget->indexOf(deep.m_OutPDUDetailsPage), -1);
}

TEST(PDUDetailViews, EveryViewTheDetailsPagesNameExists)
{
    // Naming each class here means that a missing or renamed view stops the build. The meta
    // objects are static, so no view has to be created and no window is needed.
    const std::vector<const QMetaObject*> views = { &CPDUEthernetII::staticMetaObject,
        &CPDUEthernet802_3::staticMetaObject, &CPDUEthernet802_3z::staticMetaObject,
        &CPDUEthernet802_1q::staticMetaObject, &CPDUHDLC::staticMetaObject, &CPDUPPP::staticMetaObject,
        &CPDUFrameRelay::staticMetaObject, &CPDU_DTP::staticMetaObject, &CPDU_Wireless::staticMetaObject,
        &CPDU_STPBPDU::staticMetaObject, &CPDUVTP_Summary::staticMetaObject,
        &CPDUVTP_Request::staticMetaObject, &CPDUVTP_Subset::staticMetaObject,
        &CPDUVTP_VLAN_Information::staticMetaObject, &CPDULNQ::staticMetaObject, &CPDUDHCP::staticMetaObject,
        &CPDU_OSPFHello::staticMetaObject, &CPDU_OSPF_Neighbor::staticMetaObject,
        &CPDU_OSPFDatabaseDescription::staticMetaObject, &CPDUOSPF_LSAHeader::staticMetaObject,
        &CPDU_OSPF_LinkStateRequest::staticMetaObject, &CPDU_OSPFRqstHeader::staticMetaObject,
        &CPDU_OSPFLinkState_Update::staticMetaObject, &CPDUOSPF_RouterLSA::staticMetaObject,
        &CPDUOSPF_RouterLinks::staticMetaObject, &CPDUOSPF_NetworkLSA::staticMetaObject,
        &CPDUOSPF_NetworkAttRouter::staticMetaObject, &CPDUOSPF_LinkState_Acknwld::staticMetaObject,
        &CPDUARP::staticMetaObject, &CPDUIP::staticMetaObject, &CPDURIPv2::staticMetaObject,
        &CPDURIPRoute::staticMetaObject, &CPDU_TelnetData::staticMetaObject,
        &CPDU_DNSHeader::staticMetaObject, &CPDU_DNSQuestion::staticMetaObject,
        &CPDU_DNSAnswer::staticMetaObject, &CPDU_TFTP::staticMetaObject, &CPDU_HTTP::staticMetaObject,
        &CPDUEIGRP::staticMetaObject, &CPDUEIGRPTLV_Internal::staticMetaObject,
        &CPDUEIGRPTLV_Parameters::staticMetaObject, &CPDUEIGRPTLV_SoftwareVersion::staticMetaObject,
        &CPDUUDP::staticMetaObject, &CPDUTCP::staticMetaObject, &CPDUICMPHeader::staticMetaObject };
    // A set drops repeated names, so two entries that report the same class would bring the count
    // below 45.
    std::set<std::string> names;
    for (const QMetaObject* view : views) {
        names.insert(view->className());
        // Each view is a class of its own over a form page.
        ASSERT_NE(view->superClass(), nullptr);
        // A view that derived straight from QWidget would have no form page to take its fields
        // from. The check is on the direct base class.
        EXPECT_STRNE(view->superClass()->className(), "QWidget") << view->className();
    }
    EXPECT_EQ(names.size(), 45u);
}

// A ping across the road: the PDU window of the echo at Router0 on its Inbound PDU Details tab.
class PDUWindowPictureTest : public SimulationKit::CSimulationWindowTest
{
};

TEST_F(PDUWindowPictureTest, PictureOfThePduWindowOnItsInboundDetailsIsNotBlank)
{
    buildRoad();
    // A fixed size keeps the click positions and the picture below from depending on the default
    // window size.
    window->resize(1100, 760);
    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    // Six steps are enough to carry the echo from PC0 through the switch to Router0; the search
    // below stops the test if they were not.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    const std::vector<std::string> list = rows();
    int atRouter = -1;
    // Ends at the first match, since the condition also asks that no row has been found yet. The
    // match is on part of the row, so the device it came from does not matter.
    for (size_t i = 0; i < list.size() && atRouter < 0; ++i)
        if (list[i].find(">Router0 ICMP") != std::string::npos)
            atRouter = static_cast<int>(i);
    ASSERT_GE(atRouter, 0) << "the echo reaches Router0";
    clickInfo(atRouter);
    QDockWidget* dock = window->getPduInfoDock();
    // The dock's widget is read after the click on the Info cell, because that click opens the
    // window of the chosen event.
    auto* info = qobject_cast<CPDUInfo*>(dock->widget());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(viewsOf(info->inboundDetails()), (Classes { "CPDUEthernetII", "CPDUIP", "CPDUICMPHeader" }));
    auto* ip = viewAt<CPDUIP>(info->inboundDetails(), 1);
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->m_txtSrcIP->toPlainText(), QStringLiteral("SRC IP: 10.0.0.2"));
    EXPECT_EQ(ip->m_txtDestIP->toPlainText(), QStringLiteral("DST IP: 192.168.1.2"));
    auto* icmp = viewAt<CPDUICMPHeader>(info->inboundDetails(), 2);
    ASSERT_NE(icmp, nullptr);
    EXPECT_EQ(icmp->m_txtType->toPlainText(), QStringLiteral("TYPE: 0x8"));
    // A grab shows the current tab, so the inbound page has to be brought to the front, and the
    // events of the resize have to run, before the picture is taken.
    info->m_PDUInfoTabWidget->setCurrentWidget(info->m_InPDUDetailsPage);
    dock->resize(640, 700);
    QCoreApplication::processEvents();
    const QImage shot = dock->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A blank picture would have very few colours, so more than ten shows that the page was
    // painted.
    EXPECT_GT(GuiKit::colourCount(shot, 3), 10);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_PDU_DETAILS_SCREENSHOT"));
}

// The road in simulation mode with only ICMP shown; the PDU windows of its events as the panel opens them.
class PingRoadDetailsTest : public SimulationKit::CSimulationWindowTest
{
protected:
    void SetUp() override
    {
        CSimulationWindowTest::SetUp();
        buildRoad();
        // An ASSERT that fails inside buildRoad() leaves that function alone, so set-up has to ask
        // for the failure itself. Going on would use devices that may not have been placed.
        if (HasFatalFailure())
            return;
        window->resize(1100, 760);
        typeShift(Qt::Key_S);
        ASSERT_TRUE(simulation()->isSimulationMode());
        // Each filter is switched on or off by its name, so other protocols' events do not come
        // between the pings and upset the row numbers the tests expect.
        Traffic::CFilterList* filters = window->getNetworkFile()->getFilters();
        for (int i = 0; i < filters->getCount(); ++i)
            filters->getFilterAt(i)->setEnabled(filters->getFilterAt(i)->getName() == QLatin1String("ICMP"));
        simulation()->setEventFilter(filters);
        // The panel is refreshed after the engine has its filter, so that both work from the same
        // choice.
        panel()->updateFilters();
    }
    void TearDown() override
    {
        // The prompt was made for a device in the network, so it goes before the base class takes
        // the window down.
        prompt_.reset();
        // Set-up may have stopped early, so the simulation is checked for null. The filter list
        // came from the window's network file, and the engine lets go of it before that window is
        // taken down.
        if (simulation())
            simulation()->setEventFilter(nullptr);
        CSimulationWindowTest::TearDown();
    }

    // The first row "Last>At ICMP" at or after `from`; -1 when there is none.
    int rowOf(const std::string& text, int from = 0) const
    {
        // The whole row must match, both devices and the protocol. Passing on a -1 from an earlier
        // search is harmless: as an unsigned number it lies past the end of the list, so the
        // result is -1 again.
        const std::vector<std::string> list = rows();
        for (size_t i = static_cast<size_t>(from); i < list.size(); ++i)
            if (list[i] == text)
                return static_cast<int>(i);
        return -1;
    }
    // The PDU window of the row, opened by a click on its Info cell.
    CPDUInfo* open(int row)
    {
        // The widget belongs to the dock. The tests fetch the pointer again after each click and
        // do not go on using the one from the row before.
        clickInfo(row);
        return qobject_cast<CPDUInfo*>(window->getPduInfoDock()->widget());
    }
    void clickDevice(Device::CDevice* device)
    {
        // A graphics view gets its mouse events through its viewport, so the click goes there, at
        // the device's centre converted to viewport coordinates.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(device)->centrePoint()));
    }
    static QString ttlOf(QWidget* box)
    {
        // Expects the Ethernet page at 0 and IP at 1. A function that returns a value cannot use
        // ASSERT, so a missing IP page comes back as a text that no expected TTL equals.
        auto* ip = viewAt<CPDUIP>(box, 1);
        return ip ? ip->m_txtTTL->toPlainText() : QStringLiteral("no IP page");
    }

    // A member and not a local, because TearDown() has to destroy it at a set moment, also when a
    // test stops early.
    std::unique_ptr<CWorkstationCommandPrompt> prompt_;
};

TEST_F(PingRoadDetailsTest, APingTypedAtPc0sPromptShowsEachHopsHeadersAndTtls)
{
    // The ping is typed as a user would type it, so the test covers the way from the console to
    // the event list.
    prompt_ = std::make_unique<CWorkstationCommandPrompt>(pc0, nullptr, "m_commandPrompt");
    prompt_->show();
    QTest::keyClicks(prompt_->console(), "ping 192.168.1.2");
    QTest::keyClick(prompt_->console(), Qt::Key_Return);
    forwardUntilNothingNew(12);

    const int first = rowOf("-->PC0 ICMP");
    // PC0 made the echo, so its event is the first row, and the dashes stand where a previous
    // device would be named.
    ASSERT_EQ(first, 0) << ::testing::PrintToString(rows());
    CPDUInfo* info = open(first);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_PDUInfoTabWidget->indexOf(info->m_InPDUDetailsPage), -1) << "made at PC0: nothing came in";
    // Checked before any page is fetched by index, since the lines below use the IP and ICMP pages
    // without testing for null.
    ASSERT_EQ(viewsOf(info->outboundDetails()), (Classes { "CPDUEthernetII", "CPDUIP", "CPDUICMPHeader" }));
    auto* ip = viewAt<CPDUIP>(info->outboundDetails(), 1);
    EXPECT_EQ(ip->m_txtTTL->toPlainText(), QStringLiteral("TTL: 128"));
    EXPECT_EQ(ip->m_txtProtocol->toPlainText(), QStringLiteral("PRO: 0x1"));
    EXPECT_EQ(ip->m_txtSrcIP->toPlainText(), QStringLiteral("SRC IP: 10.0.0.2"));
    EXPECT_EQ(ip->m_txtDestIP->toPlainText(), QStringLiteral("DST IP: 192.168.1.2"));
    auto* icmp = viewAt<CPDUICMPHeader>(info->outboundDetails(), 2);
    EXPECT_EQ(icmp->m_txtType->toPlainText(), QStringLiteral("TYPE: 0x8"));
    EXPECT_EQ(icmp->m_txtCode->toPlainText(), QStringLiteral("CODE: 0x0"));

    // At Router0 the echo comes in with the TTL PC0 gave it and leaves with one less.
    const int atRouter = rowOf("Switch0>Router0 ICMP", first);
    // The comparison also covers a search that found nothing, because -1 is never greater than the
    // row before it.
    ASSERT_GT(atRouter, first) << ::testing::PrintToString(rows());
    info = open(atRouter);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(ttlOf(info->inboundDetails()), QStringLiteral("TTL: 128"));
    // The router lowers the TTL by one as it forwards, so the same event shows 128 on the inbound
    // side and 127 on the outbound side.
    EXPECT_EQ(ttlOf(info->outboundDetails()), QStringLiteral("TTL: 127"));
    // The label shows the text as markup, one line per break.
    const QString outThree
        = QStringLiteral("Layer 3: \n\nIP Header\nSrc. IP: 10.0.0.2, Dest. IP: 192.168.1.2\nICMP Message\nType: 8");
    EXPECT_EQ(info->layerInfo(info->m_outLayer3)->text, outThree);
    // The expected text is copied first because replace() changes the string it is called on, and
    // outThree is const.
    EXPECT_EQ(info->m_outLayer3->text(), QString(outThree).replace(QLatin1Char('\n'), QStringLiteral("<br>")));

    // PC1 answers the echo with a reply.
    const int atPc1 = rowOf("Router0>PC1 ICMP", atRouter);
    // Searching from the router's row keeps the order of the trip: the echo cannot be at PC1
    // before it has passed Router0.
    ASSERT_GT(atPc1, atRouter) << ::testing::PrintToString(rows());
    info = open(atPc1);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(viewsOf(info->outboundDetails()), (Classes { "CPDUEthernetII", "CPDUIP", "CPDUICMPHeader" }));
    // Type 0 is an echo reply, where the request carried type 8, so the outbound side of this
    // event is PC1's answer.
    EXPECT_EQ(viewAt<CPDUICMPHeader>(info->outboundDetails(), 2)->m_txtType->toPlainText(), QStringLiteral("TYPE: 0x0"));
}

TEST_F(PingRoadDetailsTest, ASimplePduFromTheEnvelopeLeavesPc0WithTtl255)
{
    // The tool is chosen first; the next two clicks then name the source and the destination, in
    // that order.
    QTest::mouseClick(window->toolBox()->button(CPLToolBox_Impl::eAddSimplePDU), Qt::LeftButton);
    clickDevice(pc0);
    clickDevice(pc1);
    forwardUntilNothingNew(8);
    const int first = rowOf("-->PC0 ICMP");
    ASSERT_EQ(first, 0) << ::testing::PrintToString(rows());
    CPDUInfo* info = open(first);
    ASSERT_NE(info, nullptr);
    // The envelope's echo starts with 255, where the ping typed at the prompt starts with 128, so
    // the start value depends on how the ping was made.
    EXPECT_EQ(ttlOf(info->outboundDetails()), QStringLiteral("TTL: 255"));
    const int atRouter = rowOf("Switch0>Router0 ICMP", first);
    ASSERT_GT(atRouter, first) << ::testing::PrintToString(rows());
    info = open(atRouter);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(ttlOf(info->inboundDetails()), QStringLiteral("TTL: 255"));
    // The router's step is the same for both kinds of ping: 255 comes in and 254 goes out.
    EXPECT_EQ(ttlOf(info->outboundDetails()), QStringLiteral("TTL: 254"));
}

} // namespace

} // namespace PDUDetailsCases
