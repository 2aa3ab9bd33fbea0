/*
 * Checks "show frame-relay lmi", "map" and "pvc" on two routers joined both through a cloud acting
 * as the switch and by a direct serial cable. SetUp() builds the cloud's circuits first, then
 * cables the ports, lets time run and types the configuration, so the tests start with working
 * links. The tests then change the LMI type, subinterfaces, cables or DLCI table and compare whole
 * replies. Several replies depend on simulated time: until a status message has come from the
 * switch, no DLCI is learned or marked deleted.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Cloud.h"
#include "engine/devices/Router.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ShowFrameRelayCases {

namespace {

struct CFrameRelayRouter
{
    Device::CRouter* router = nullptr;
    CliTest::CScreen screen;
    std::string name;

    CommandSet::CConsoleLine& console()
    {
        return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
    }
    std::string type(const std::string& line)
    {
        screen.take();
        CliTest::type(console(), line + "\r");
        return screen.take();
    }
    void typeAll(const std::vector<std::string>& lines)
    {
        // Output is discarded, so a refused command shows up later, as a difference in a show
        // reply.
        for (const std::string& line : lines)
            type(line);
    }
    // The output of a command typed in the mode, without its echo and the next prompt.
    std::string show(const std::string& command, const char* mode = "enable")
    {
        console().setMode(mode, true);
        const std::string screenText = type(command);
        const std::string echo = command + "\n";
        // The prompt is rebuilt from name, which therefore has to match the "hostname" typed in
        // SetUp().
        const std::string prompt = name + (std::string(mode) == "user" ? ">" : "#");
        EXPECT_EQ(screenText.substr(0, echo.size()), echo) << screenText;
        EXPECT_GE(screenText.size(), echo.size() + prompt.size());
        EXPECT_EQ(screenText.substr(screenText.size() - prompt.size()), prompt) << screenText;
        console().setMode("global", true);
        return screenText.substr(echo.size(), screenText.size() - echo.size() - prompt.size());
    }
};

// R1 and R2 on the cloud's serial ports by Serial2/0 (the cloud clocks them), DLCI 102 of R1 joined to 201
// of R2 and R1's DLCI 103 joined to nothing; R1 Serial3/0 cabled straight to R2 Serial3/0.
class ShowFrameRelayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterKit::registerOnce();
        cloud = net.add<Device::CCloud>(Device::eCloud, "Cloud-CX", "Cloud0");
        ASSERT_NE(cloud, nullptr);
        std::vector<Port::CCloudSerialPort*> cloudPorts;
        // Keeps the cloud's serial ports in index order, skipping its other kinds; the first goes
        // to R1 and the second to R2.
        for (int i = 0; i < cloud->getPortCount(); ++i)
            if (auto* serial = dynamic_cast<Port::CCloudSerialPort*>(cloud->getPortAt(i)))
                cloudPorts.push_back(serial);
        ASSERT_GE(cloudPorts.size(), 2u);
        const char* names[] = { "R1", "R2" };
        for (int i = 0; i < 2; ++i) {
            r[i].name = names[i];
            r[i].router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", names[i]);
            ASSERT_NE(r[i].router, nullptr);
            ASSERT_TRUE(net.settle(r[i].router));
        }
        // One row for each router, with 0 filling the unused place. After the loop links[0] holds
        // 102 and 103 and links[1] holds 201.
        const int dlcis[2][2] = { { 102, 103 }, { 201, 0 } };
        std::vector<Port::CSubLink*> links[2];
        for (int i = 0; i < 2; ++i)
            for (int dlci : dlcis[i]) {
                if (dlci == 0)
                    continue;
                auto* subLink = new Port::CSubLink(cloudPorts[i], "DLCI" + std::to_string(dlci), dlci);
                ASSERT_TRUE(cloudPorts[i]->addSubLink(subLink));
                links[i].push_back(subLink);
            }
        // Joins 102 to 201. DLCI 103 exists on R1's cloud port but leads nowhere, which the PVC
        // test relies on.
        ASSERT_TRUE(cloud->addFrameRelayConnection(links[0][0], links[1][0]));
        for (int i = 0; i < 2; ++i) {
            auto* cable = new Link::CSerial(0);
            ASSERT_TRUE(cable->connectPorts(r[i].router->getPort("Serial2/0"), cloudPorts[i]));
            net.network.addLink(cable);
            cable->setDcePort(cloudPorts[i]);
        }
        auto* direct = new Link::CSerial(0);
        ASSERT_TRUE(direct->connectPorts(r[0].router->getPort("Serial3/0"), r[1].router->getPort("Serial3/0")));
        net.network.addLink(direct);
        // R1 has the clocking end of the direct cable, so "clock rate" is typed on R1 below. It
        // also makes R1's Serial3/0 the DCE in the PVC header.
        direct->setDcePort(r[0].router->getPort("Serial3/0"));
        net.time.runFor(100);
        for (int i = 0; i < 2; ++i) {
            r[i].console().setDisplay(&r[i].screen);
            r[i].console().setMode("global", true);
            r[i].console().setScreenLength(1000);
            r[i].type(std::string("hostname ") + names[i]);
            const std::string host = std::to_string(i + 1);
            r[i].typeAll({ "interface Serial2/0", "ip address 10.0.0." + host + " 255.255.255.0",
                "encapsulation frame-relay", "no shutdown", "interface Serial3/0",
                "ip address 10.3.0." + host + " 255.255.255.0", "encapsulation frame-relay", "no shutdown", "exit" });
        }
        // DLCI 109 is not among those of the cloud port, so its map entry can turn deleted once
        // the switch reports. R2 gets no map on Serial3/0, which leaves that port without a DLCI.
        r[0].typeAll({ "interface Serial3/0", "clock rate 64000", "frame-relay map ip 10.3.0.2 300",
            "interface Serial2/0", "frame-relay map ip 10.0.0.9 109 broadcast", "exit" });
    }
    void TearDown() override
    {
        // r is destroyed before net because it is declared later, so the consoles must let go of
        // the screens here. The null test covers a SetUp() that stopped early.
        for (CFrameRelayRouter& each : r)
            if (each.router)
                each.console().setDisplay(nullptr);
    }

    ::Test::CWiredNetwork net;
    Device::CCloud* cloud = nullptr;
    std::array<CFrameRelayRouter, 2> r;
};

// The counters are fixed text: the same numbers are expected for any port and however long the
// simulation has run. Just the port and the LMI type vary.
std::string lmiBlock(const std::string& port, const std::string& type)
{
    return "LMI Statistics for interface " + port + " (Frame Relay DTE) LMI TYPE = " + type + "\n"
        + " Invalid Unnumbered info 0      Invalid Prot Disc 0\n"
          " Invalid dummy Call Ref 0       Invalid Msg Type 0\n"
          " Invalid Status Message 0       Invalid Lock Shift 0\n"
          " Invalid Information ID 0       Invalid Report IE Len 0\n"
          " Invalid Report Request 0       Invalid Keep IE Len 0\n"
          " Num Status Enq. Sent 159       Num Status msgs Rcvd 144\n"
          " Num Update Status Rcvd 0       Num Status Timeouts 16\n"
          " \n";
}

// The packet counts are fixed here too. The port is passed for each row because a DLCI on a
// subinterface is listed under the main port's header but names the subinterface.
std::string pvcRow(int dlci, const std::string& usage, const std::string& status, const std::string& port)
{
    return "DLCI = " + std::to_string(dlci) + ", DLCI USAGE = " + usage + ", PVC STATUS = " + status
        + ", INTERFACE = " + port + "\n\n"
        + "input pkts 14055       output pkts 32795        in bytes 1096228\n"
          "out bytes 6216155      dropped pkts 0           in FECN pkts 0\n"
          "in BECN pkts 0         out FECN pkts 0          out BECN pkts 0\n"
          "in DE pkts 0           out DE pkts 0\n"
          "out bcast pkts 32795   out bcast bytes 6216155\n\n";
}

// Gives the live table of a port, so a test can enter a status as if the switch had sent it. The
// port must already have Frame Relay encapsulation.
FrameRelay::CDlciTable& tableOf(Device::CRouter& router, const char* port)
{
    return *dynamic_cast<FrameRelay::CFrameRelayProcess*>(router.getPort(port)->getEncapsulationProcess())->getTable();
}

TEST_F(ShowFrameRelayTest, LmiBlocksForThePortsThatTalkToTheSwitch)
{
    // Serial3/0 runs Frame Relay too but faces another router, so it has no block.
    EXPECT_EQ(r[1].show("show frame-relay lmi"), lmiBlock("Serial2/0", "HALVO"));
    EXPECT_EQ(r[0].show("show frame-relay lmi"), lmiBlock("Serial2/0", "HALVO"));
    EXPECT_EQ(r[0].show("show frame-relay lmi", "user"), lmiBlock("Serial2/0", "HALVO"));
    r[0].typeAll({ "interface Serial2/0", "frame-relay lmi-type q933a", "exit" });
    EXPECT_EQ(r[0].show("show frame-relay lmi"), lmiBlock("Serial2/0", "CCITT"));
    // The subinterface gets a block of its own and shows the type set on its main port.
    r[0].typeAll({ "interface Serial2/0", "frame-relay lmi-type ansi", "interface Serial2/0.1 point-to-point",
        "frame-relay interface-dlci 103", "exit" });
    EXPECT_EQ(r[0].show("show frame-relay lmi"), lmiBlock("Serial2/0", "ANSI") + lmiBlock("Serial2/0.1", "ANSI"));
    // Without its cable the port counts as talking to a switch.
    r[0].router->getPort("Serial3/0")->deleteLink();
    net.time.runFor(100);
    // Subinterfaces come after all main ports, so Serial3/0 stands before Serial2/0.1. Its type is
    // still the default, as "lmi-type" was typed under Serial2/0.
    EXPECT_EQ(r[0].show("show frame-relay lmi"),
        lmiBlock("Serial2/0", "ANSI") + lmiBlock("Serial3/0", "HALVO") + lmiBlock("Serial2/0.1", "ANSI"));
    // Removing the cable at R1 freed R2's end as well, so R2 now lists its Serial3/0 too.
    EXPECT_EQ(r[1].show("show frame-relay lmi"), lmiBlock("Serial2/0", "HALVO") + lmiBlock("Serial3/0", "HALVO"));
}

TEST_F(ShowFrameRelayTest, MapsShowStaticLearnedAndDeletedEntries)
{
    // Before the first status message nothing is deleted.
    EXPECT_EQ(r[0].show("show frame-relay map"),
        "Serial2/0 (up): ip 10.0.0.9 dlci 109, static, broadcast, HALVO, status defined, active\n"
        "Serial3/0 (up): ip 10.3.0.2 dlci 300, static, HALVO, status defined, active\n");
    // Long enough for the switch's status to arrive: 109, which it does not list, becomes deleted,
    // and R2's address is learned on 102.
    net.time.runFor(40000);
    r[0].typeAll({ "interface Serial3/0", "encapsulation frame-relay ietf", "frame-relay map ip 10.3.0.2 300",
        "interface Serial2/0.1 point-to-point", "frame-relay interface-dlci 103", "interface Serial2/0.2 point-to-point",
        "exit" });
    // The state in brackets goes with the entry: Serial2/0 reads administratively down for the
    // deleted 109 and up for 102. Serial2/0.2 has no DLCI and so no row.
    EXPECT_EQ(r[0].show("show frame-relay map"),
        "Serial2/0 (administratively down): ip 10.0.0.9 dlci 109, static, broadcast, HALVO, status deleted\n"
        "Serial2/0 (up): ip 10.0.0.2 dlci 102, dynamic, broadcast, HALVO, status defined, active\n"
        "Serial3/0 (up): ip 10.3.0.2 dlci 300, static, IETF, status defined, active\n"
        "Serial2/0.1 (up): point-to-point dlci, dlci 103, broadcast, status defined, active\n");
    // Shutting the port makes its static entry inactive but does not delete it.
    r[0].typeAll({ "interface Serial3/0", "shutdown", "exit" });
    EXPECT_NE(r[0].show("show frame-relay map")
                  .find("Serial3/0 (administratively down): ip 10.3.0.2 dlci 300, static, IETF, status defined, inactive\n"),
        std::string::npos);
}

TEST_F(ShowFrameRelayTest, PvcsAreListedPerPortInDlciOrderAndFiltered)
{
    net.time.runFor(40000);
    // 109 is listed as active here although the map calls it deleted, and 103, joined to nothing
    // in the cloud, has no row.
    const std::string serial2 = "PVC Statistics for interface Serial2/0 (Frame Relay DTE)\n"
        + pvcRow(102, "LOCAL", "ACTIVE", "Serial2/0") + pvcRow(109, "LOCAL", "ACTIVE", "Serial2/0");
    const std::string serial3
        = "PVC Statistics for interface Serial3/0 (Frame Relay DCE)\n" + pvcRow(300, "LOCAL", "STATIC", "Serial3/0");
    EXPECT_EQ(r[0].show("show frame-relay pvc"), "\n" + serial2 + serial3);
    // R2's Serial3/0 has no DLCI, and a port without rows gets no header either.
    EXPECT_EQ(r[1].show("show frame-relay pvc", "user"),
        "\nPVC Statistics for interface Serial2/0 (Frame Relay DTE)\n" + pvcRow(201, "LOCAL", "ACTIVE", "Serial2/0"));
    EXPECT_EQ(r[0].show("show frame-relay pvc 102"),
        "\nPVC Statistics for interface Serial2/0 (Frame Relay DTE)\n" + pvcRow(102, "LOCAL", "ACTIVE", "Serial2/0"));
    // A DLCI that matches nothing leaves just the blank line that opens each reply.
    EXPECT_EQ(r[0].show("show frame-relay pvc 555"), "\n");
    EXPECT_EQ(r[0].show("show frame-relay pvc interface Serial3/0"), "\n" + serial3);
    EXPECT_EQ(r[0].show("show frame-relay pvc interface Serial 2/0 109"),
        "\nPVC Statistics for interface Serial2/0 (Frame Relay DTE)\n" + pvcRow(109, "LOCAL", "ACTIVE", "Serial2/0"));
    // Both filters must hold: 300 exists, but on Serial3/0.
    EXPECT_EQ(r[0].show("show frame-relay pvc interface Serial 2/0 300"), "\n");
    // A port the router lacks filters nothing.
    EXPECT_EQ(r[0].show("show frame-relay pvc interface Serial9/9"), "\n" + serial2 + serial3);

    // A DLCI the switch lists as inactive, and one a static map entry already gave.
    tableOf(*r[0].router, "Serial2/0").addLmiPvcStatus(104, false);
    // 300 already has its static map entry, so the inactive status does not change its row and
    // serial3 can be reused below.
    tableOf(*r[0].router, "Serial3/0").addLmiPvcStatus(300, false);
    r[0].typeAll({ "interface Serial2/0.1 point-to-point", "frame-relay interface-dlci 120", "exit" });
    // Rows are sorted by number and not by when they were added: 104 falls between 102 and 109. It
    // is UNUSED because the switch reported it but nothing on the router uses it, while 120 is
    // LOCAL through its subinterface.
    EXPECT_EQ(r[0].show("show frame-relay pvc"),
        "\nPVC Statistics for interface Serial2/0 (Frame Relay DTE)\n" + pvcRow(102, "LOCAL", "ACTIVE", "Serial2/0")
            + pvcRow(104, "UNUSED", "INACTIVE", "Serial2/0") + pvcRow(109, "LOCAL", "ACTIVE", "Serial2/0")
            + pvcRow(120, "LOCAL", "ACTIVE", "Serial2/0.1") + serial3);
}

} // namespace
} // namespace ShowFrameRelayCases
