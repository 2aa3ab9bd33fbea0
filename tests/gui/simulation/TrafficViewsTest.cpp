/*
 * Checks that the detail pages for OSPF hellos and VTP advertisements show the values of packets
 * that the protocols really sent. Each test wires two devices, lets the protocol run on simulated
 * time with simulation mode on, and then searches the recorded events with sent(), which opens the
 * outbound PDU of each frame through carried(). The packet found goes to the constructor of a
 * page, whose text boxes are compared with the expected text. The pages are widgets, so each test
 * calls startApplication() before it does anything else.
 */
#include "engine/core/FrameInstance.h"
#include "engine/core/IpNetwork.h"
#include "engine/core/Pdu.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpFrames.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "gui/simulation/PDULinkStateViews.h"
#include "gui/simulation/PDU_OSPFHelloViews.h"
#include "tests/support/WiredNetwork.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TrafficViewCases {

namespace {

using Port::CSwitchPort;

// Qt allows one QApplication at a time and each test calls this function; the local static makes
// the object at the first call and keeps it for the next.
void startApplication()
{
    // Kept to the end of the process, as the other GUI tests keep theirs: destroyed among the statics, Qt's
    // font caches would outlive it and count as leaks.
    static QApplication* application = [] {
        // A platform chosen from outside is respected; without one the tests run without a
        // display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for its whole life and may change them,
        // so they are static and the name is a writable array.
        static int argc = 1;
        static char name[] = "test_gui_simulation_traffic";
        static char* argv[] = { name, nullptr };
        return new QApplication(argc, argv);
    }();
    (void)application;
}

// The first PDU of the type in the chain, or null.
template <class T> const T* carried(const Traffic::CSignal* pdu)
{
    // Goes from the outermost PDU inwards, payload by payload. A null ends the walk, and the limit
    // of 20 layers ends it even for a chain that leads back to itself.
    for (int depth = 0; pdu && depth < 20; ++depth) {
        if (const auto* found = dynamic_cast<const T*>(pdu))
            return found;
        // Going deeper takes a CHeader; any other PDU that is not of the wanted type ends the
        // chain.
        const auto* header = dynamic_cast<const Traffic::CHeader*>(pdu);
        pdu = header ? header->getPayload() : nullptr;
    }
    return nullptr;
}

// The first PDU of the type that a recorded event sent and that passes the test.
template <class T, class Test> const T* sent(const Traffic::CEventList& events, Test test)
{
    // Takes the first match in the order of the list. The result points into the recorded event
    // and is no copy, so it must not be used after the events are gone.
    for (Traffic::CEvent* event : events) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // A frame without an outbound PDU needs no check of its own, since carried() returns null
        // for null.
        const T* pdu = frame ? carried<T>(frame->getOutboundPdu()) : nullptr;
        if (pdu && test(*pdu))
            return pdu;
    }
    return nullptr;
}

QString plainOf(const QTextEdit* box)
{
    return box->toPlainText();
}

// A failed ASSERT leaves just this helper and not the test that called it; the port is then not
// powered, and the test goes on with the failure noted.
void address(Device::CRouter* router, const char* port, const char* text, const char* mask)
{
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(router, port, text, mask)) << port;
    router->getPort(port)->setPower(true);
}

// Looks up process 1, the number that the test below adds, and gives null if the router has no
// such process.
Ospf::COspfProcess* ospf(Device::CRouter* router)
{
    auto* main = dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
    return main ? main->findProcess(1) : nullptr;
}

// Two routers with router IDs 1.1.1.1 and 2.2.2.2 on one cable in area 0; the hellos they send in simulation
// mode fill the hello view as they are recorded.
TEST(TrafficViews, OspfHellosRecordedInSimulationModeFillTheirPages)
{
    startApplication();
    ::Test::CWiredNetwork net;
    Device::CRouter* r[2] = { net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1"),
        net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2") };
    for (Device::CRouter* router : r) {
        ASSERT_NE(router, nullptr);
        ASSERT_TRUE(net.settle(router));
    }
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        address(r[i], "FastEthernet0/0", ("10.0.0." + n).c_str(), "255.255.255.0");
        // OSPF prefers a loopback address as its router ID. The loopback is therefore addressed
        // before the process is added, or the ID would be taken from 10.0.0.1.
        ASSERT_TRUE(r[i]->getLoopbackManager()->addLoopback(0));
        address(r[i], "Loopback0", (n + "." + n + "." + n + "." + n).c_str(), "255.255.255.255");
    }
    ASSERT_NE(net.cable(r[0], "FastEthernet0/0", r[1], "FastEthernet0/0", true), nullptr);
    net.time.runFor(100);
    // Recording has to be on before the processes start, so that their first hellos are among the
    // events.
    net.simulation.setSimulationMode(true);
    for (Device::CRouter* router : r) {
        auto* main = dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->addProcess(1));
        ospf(router)->addNetwork({ CIpAddress(0u),
            CIpNetwork(CIpAddress(std::string("0.0.0.0")), CIpAddress(std::string("255.255.255.255"))) });
    }
    // With a hello every 10 s, 25 s give each router time for more than one, so a later hello can
    // name the neighbour heard meanwhile.
    net.time.runFor(25000);

    const auto fromFirst = [](const Ospf::COspfHelloPacket& hello) {
        return hello.getRouterId() == CIpAddress(std::string("1.1.1.1"));
    };
    const Ospf::COspfHelloPacket* lonely
        = sent<Ospf::COspfHelloPacket>(net.simulation.getAllEvents(), fromFirst);
    ASSERT_NE(lonely, nullptr) << "R1 sends hellos";
    CPDU_OSPFHello first(nullptr, lonely);
    EXPECT_EQ(plainOf(first.m_txtRouterID), QStringLiteral("ROUTER ID: 1.1.1.1"));
    EXPECT_EQ(plainOf(first.m_txtAreaID), QStringLiteral("AREA ID: 0.0.0.0"));
    EXPECT_EQ(plainOf(first.m_txtHelloInterval), QStringLiteral("HELLO INTERVAL: 10"));
    // The dead interval is four times the hello interval, 4 * 10 = 40.
    EXPECT_EQ(plainOf(first.m_txtRouterDead), QStringLiteral("ROUTER DEAD INTERVAL: 40"));
    // This is the mask of the port on the cable; the loopback's would read 255.255.255.255.
    EXPECT_EQ(plainOf(first.m_txtNetworkMask), QStringLiteral("NETWORK MASK: 255.255.255.0"));

    // The first hello need not know a neighbour yet, so a second search asks for one from R1 that
    // lists exactly one.
    const Ospf::COspfHelloPacket* seen = sent<Ospf::COspfHelloPacket>(
        net.simulation.getAllEvents(), [&](const Ospf::COspfHelloPacket& hello) {
            return fromFirst(hello) && hello.getNeighborCount() == 1;
        });
    ASSERT_NE(seen, nullptr) << "R1 lists R2 once it has heard it";
    CPDU_OSPFHello later(nullptr, seen);
    EXPECT_EQ(plainOf(later.m_txtNeighbor), QStringLiteral("NEIGHBOR COUNT: 1"));
    // The page shows one entry of the neighbour list; index 0 is the sole one, as the search asked
    // for a count of 1.
    CPDU_OSPF_Neighbor neighbour(nullptr, seen, 0);
    EXPECT_EQ(plainOf(neighbour.m_txtNeighbor), QStringLiteral("NEIGHBOR: 2.2.2.2"));
    net.simulation.setSimulationMode(false);
}

CSwitchPort* uplink(Device::CSwitch* sw)
{
    return dynamic_cast<CSwitchPort*>(sw->getPort("FastEthernet0/1"));
}

// A VTP server of domain "lab" at revision 3: its summary and the VLAN 10 entry of its subset advertisement.
TEST(TrafficViews, VtpAdvertisementsRecordedInSimulationModeFillTheirPages)
{
    startApplication();
    ::Test::CWiredNetwork net(7);
    auto* s1 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S1");
    auto* s2 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S2");
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    ASSERT_TRUE(net.settle(s1));
    ASSERT_TRUE(net.settle(s2));
    auto* server = dynamic_cast<Vtp::CVtpProcess*>(s1->getVtp());
    auto* client = dynamic_cast<Vtp::CVtpProcess*>(s2->getVtp());
    ASSERT_NE(server, nullptr);
    ASSERT_NE(client, nullptr);
    // Switches take over VTP advertisements within their own domain, so both get the same name.
    server->setDomainName("lab");
    client->setDomainName("lab");
    client->setMode(Vtp::CVtpProcess::eClient);
    // VTP advertisements travel on trunks. S1 is set to ask for one, and the wait below lasts
    // until its port has left access mode, for at most 120 s.
    uplink(s1)->setSwitchportMode(CSwitchPort::eDynamicDesirable);
    ASSERT_NE(net.cable(s1, "FastEthernet0/1", s2, "FastEthernet0/1", true), nullptr);
    ASSERT_TRUE(net.time.runUntilDone([&] { return !uplink(s1)->isAccessMode(); }, 120000));
    net.time.runFor(60000);
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(s1->getVlanManager());
    ASSERT_NE(vlans, nullptr);
    // Each added VLAN raises the revision by one: 20 makes it 1 and 30 makes it 2, both before
    // recording starts. VLAN 10 is added in simulation mode and makes it 3, so a search for
    // revision 3 finds the advertisements of this last change.
    ASSERT_TRUE(vlans->addVlan(20, QString()));
    ASSERT_TRUE(vlans->addVlan(30, QString()));
    net.simulation.setSimulationMode(true);
    ASSERT_TRUE(vlans->addVlan(10, QString()));
    ASSERT_EQ(server->getConfigRevision(), 3u);
    net.time.runFor(50);

    const Vtp::CVtpSummaryFrame* summary = sent<Vtp::CVtpSummaryFrame>(net.simulation.getAllEvents(),
        [](const Vtp::CVtpSummaryFrame& frame) { return frame.getConfigRevision() == 3; });
    ASSERT_NE(summary, nullptr);
    CPDUVTP_Summary summaryView(nullptr, summary);
    // The length is shown in hexadecimal: "lab" has three letters, 0x3.
    EXPECT_EQ(plainOf(summaryView.m_txtVtpMgtLen), QStringLiteral("MGT DOMAIN LEN: 0x3"));
    EXPECT_EQ(plainOf(summaryView.m_TxtVtpMangDomain), QStringLiteral("MANAGEMENT DOMAIN NAME: lab"));
    EXPECT_EQ(plainOf(summaryView.m_txtConfRevNo), QStringLiteral("CONFIGURATION REVISION NUMBER: 3"));

    const Vtp::CVtpSubsetFrame* subset = sent<Vtp::CVtpSubsetFrame>(net.simulation.getAllEvents(),
        [](const Vtp::CVtpSubsetFrame& frame) { return frame.getConfigRevision() == 3; });
    ASSERT_NE(subset, nullptr);
    const Vtp::CVtpVlanInfo* ten = nullptr;
    // The subset advertisement lists other VLANs too, so the entry is looked up by its number and
    // not by its place.
    for (int i = 0; i < subset->getVlanInfoCount() && !ten; ++i)
        if (subset->getVlanInfoAt(i)->getVlanNumber() == 10)
            ten = subset->getVlanInfoAt(i);
    ASSERT_NE(ten, nullptr);
    CPDUVTP_VLAN_Information entry(nullptr, ten);
    // VLAN 10 is 0xa. It was added without a name and gets the default one, VLAN0010 with the
    // number padded to four digits; its eight characters give the length 0x8.
    EXPECT_EQ(plainOf(entry.m_txtVlanID), QStringLiteral("VLAN ID: 0xa"));
    EXPECT_EQ(plainOf(entry.m_txtVlaneNameLen), QStringLiteral("VLAN NAME LEN: 0x8"));
    EXPECT_EQ(plainOf(entry.m_txtMtuSize), QStringLiteral("MTU SIZE: 0x14"));
    EXPECT_EQ(plainOf(entry.m_txtVlanName), QStringLiteral("VLAN NAME: VLAN0010"));
    net.simulation.setSimulationMode(false);
}

} // namespace

} // namespace TrafficViewCases

// Fontconfig keeps its caches until the process ends; the sanitizer counts them as ours (as in the other GUI
// test binaries, whose kit says the same).
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its name. Each line suppresses leaks whose stack passes
    // through the named library; leaks from elsewhere are still reported.
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
