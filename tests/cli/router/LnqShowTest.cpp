/*
 * Runs two cabled routers on simulated time and checks the text that the "show lnq" commands print
 * on the first one. SetUp names and addresses both routers by typing; the tests then let time pass
 * so that advertisements arrive, or put neighbours into the table by hand. Output is read through
 * show(), which strips echo and prompt and leaves the console in global configuration, ready for
 * the next configuration command. Times passed to the network are in milliseconds, while the
 * screens show seconds.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace LnqShowCases {

namespace {

// Ties a router to the screen its console writes to and to the name its prompt shows. The name
// must equal the typed hostname, or show() cannot match the prompt.
struct CLnqRouter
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
        // Drops whatever earlier commands left on the screen, so the result holds this command's
        // echo, output and next prompt alone.
        screen.take();
        CliTest::type(console(), line + "\r");
        return screen.take();
    }
    // The output of a command typed in the mode, without its echo and the next prompt.
    std::string show(const std::string& command, const char* mode = "enable")
    {
        // The mode is set directly, so a command can be run from any configuration mode a test is
        // in. It has to be an EXEC mode, as the expected prompt ends in ">" for "user" and in "#"
        // otherwise.
        console().setMode(mode, true);
        const std::string screenText = type(command);
        const std::string echo = command + "\n";
        const std::string prompt = name + (std::string(mode) == "user" ? ">" : "#");
        // These checks are EXPECT and not ASSERT because a googletest ASSERT returns without a
        // value, which a function returning a string cannot do.
        EXPECT_EQ(screenText.substr(0, echo.size()), echo) << screenText;
        EXPECT_GE(screenText.size(), echo.size() + prompt.size());
        EXPECT_EQ(screenText.substr(screenText.size() - prompt.size()), prompt) << screenText;
        console().setMode("global", true);
        return screenText.substr(echo.size(), screenText.size() - echo.size() - prompt.size());
    }
    // Gives the tests the live protocol object, so they can read or fill the same neighbour table
    // that the commands print.
    Lnq::CLnqProcess& lnq() { return *dynamic_cast<Lnq::CLnqProcess*>(router->getNeighbourDiscovery()); }
};

// R1 FastEthernet0/0 cabled to R2 FastEthernet0/0, both up and named by typing.
class LnqShowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterKit::registerOnce();
        const char* names[] = { "R1", "R2" };
        // Both routers are added and settled before the cable is put in, since the cable needs
        // both ends.
        for (int i = 0; i < 2; ++i) {
            r[i].name = names[i];
            r[i].router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", names[i]);
            ASSERT_NE(r[i].router, nullptr);
            ASSERT_TRUE(net.settle(r[i].router));
        }
        ASSERT_NE(net.cable(r[0].router, "FastEthernet0/0", r[1].router, "FastEthernet0/0", true), nullptr);
        net.time.runFor(100);
        for (int i = 0; i < 2; ++i) {
            r[i].console().setDisplay(&r[i].screen);
            r[i].console().setMode("global", true);
            // A screen of 1000 lines keeps long output from stopping at "--More--", where show()
            // would find no prompt at the end.
            r[i].console().setScreenLength(1000);
            // The typed name is both the prompt that show() strips and the device ID the neighbour
            // hears.
            r[i].type(std::string("hostname ") + names[i]);
            r[i].type("interface FastEthernet0/0");
            r[i].type(i == 0 ? "ip address 10.0.0.1 255.255.255.0" : "ip address 10.0.0.2 255.255.255.0");
            r[i].type("no shutdown");
            r[i].type("exit");
        }
    }
    void TearDown() override
    {
        // The screens belong to r, which is declared after net and so destroyed before it;
        // detaching them keeps the consoles from pointing at dead screens. A router can be null
        // here, because googletest runs TearDown even when an ASSERT in SetUp failed.
        for (CLnqRouter& each : r)
            if (each.router)
                each.console().setDisplay(nullptr);
    }

    ::Test::CWiredNetwork net;
    std::array<CLnqRouter, 2> r;
};

// Also printed when the table is empty, so the tests use it both alone and in front of the rows.
const std::string kHeader = "Capability Codes: R - Router, T - Trans Bridge, B - Source Route Bridge\n"
                            "                  S - Switch, H - Host, I - IGMP, r - Repeater, P - Phone\n"
                            "Device ID    Local Intrfce   Holdtme    Capability   Platform    Port ID\n";

// R2 as R1 hears it, in the detail form, with the holdtime given.
std::string detailOfR2(const Lnq::CLnqNeighbor& r2, const std::string& holdtime)
{
    // The text stops before the closing blank line, which belongs to the end of the whole list and
    // not to a neighbour; the caller adds it.
    return "\nDevice ID: R2\nEntry address(es): \n  IP address : 10.0.0.2\nPlatform: halvo " + r2.getPlatform()
        + ", Capabilities: Router\nInterface: FastEthernet0/0, Port ID (outgoing port): FastEthernet0/0\nHoldtime: "
        + holdtime + "\n\nVersion :\n" + r2.getSoftwareVersion() + "\n\nadvertisement version: 2\nDuplex: full\n";
}

TEST_F(LnqShowTest, ANeighbourHeardIsListedInEveryForm)
{
    // Only the 100 ms of SetUp have passed, so no neighbour is known yet: the short form prints
    // its header alone, the detail form a blank line.
    EXPECT_EQ(r[0].show("show lnq neighbors"), kHeader);
    EXPECT_EQ(r[0].show("show lnq neighbors detail"), "\n");
    // Advertisements go out every 60 seconds, so 61 seconds are enough to hear one.
    net.time.runFor(61000);
    Lnq::CLnqNeighborTable& table = r[0].lnq().getNeighborTable();
    ASSERT_EQ(table.getNeighborCount(), 1);
    const Lnq::CLnqNeighbor& r2 = *table.getNeighborAt(0);
    ASSERT_EQ(r2.getDeviceId(), "R2");
    const std::string holdtime = std::to_string(r2.getRemainingHoldTime() / 1000);
    // The row expected below has its blanks counted for a holdtime of three digits, so any other
    // width must stop the test here.
    ASSERT_EQ(holdtime.size(), 3u);
    ASSERT_FALSE(r2.getPlatform().empty());

    const std::string global = "Global LNQ information:\n    Sending LNQ packets every 60 seconds\n"
                               "    Sending a holdtime value of 180 seconds\n"
                               "    Sending LNQv2 advertisements is enabled\n";
    EXPECT_EQ(r[0].show("show lnq"), global);
    EXPECT_EQ(r[0].show("show lnq", "user"), global);
    // The platform is padded to twelve characters, which also means it may not be longer than
    // that. Port names are cut to three letters and the number: FastEthernet0/0 becomes "Fas 0/0".
    EXPECT_EQ(r[0].show("show lnq neighbors"),
        kHeader + "R2           Fas 0/0          " + holdtime + "            R       "
            + (r2.getPlatform() + std::string(12 - r2.getPlatform().size(), ' ')) + "Fas 0/0\n");
    const std::string detail = detailOfR2(r2, holdtime) + "\n";
    EXPECT_EQ(r[0].show("show lnq neighbors detail"), detail);
    EXPECT_EQ(r[0].show("show lnq entry *"), detail);
    EXPECT_EQ(r[0].show("show lnq entry R2"), detail);
    // Device IDs are matched by case, and a name that matches nothing prints just a blank line,
    // not an error.
    EXPECT_EQ(r[0].show("show lnq entry r2"), "\n");
    EXPECT_EQ(r[0].show("show lnq entry * version"),
        "\nVersion information for R2 :\n" + r2.getSoftwareVersion() + "\n\n");
    EXPECT_EQ(r[0].show("show lnq entry R2 version"), r[0].show("show lnq entry * version"));
    EXPECT_EQ(r[0].show("show lnq entry nobody version"), "\n");
    EXPECT_EQ(r[0].show("show lnq entry R2 protocol"), "\nProtocol information for R2 : \n  IP Address: 10.0.0.2\n\n");
    EXPECT_EQ(r[0].show("show lnq entry * protocol"), r[0].show("show lnq entry R2 protocol"));

    // 180 s after the last advertisement it heard, less one millisecond.
    net.time.runFor(r2.getRemainingHoldTime() % 60000 + 60000 - 1);
    ASSERT_EQ(table.getNeighborCount(), 1);
    // The neighbour is fetched from the table again, so nothing rests on the earlier reference
    // outliving the advertisements since. The division rounds down: 61999 ms would show as 61.
    const std::uint64_t left = table.getNeighborAt(0)->getRemainingHoldTime();
    EXPECT_EQ(r[0].show("show lnq neighbors detail").find("Holdtime: " + std::to_string(left / 1000) + "\n") != std::string::npos, true);
}

// A page holds as many lines as the screen, the version text's own lines counted one by one.
TEST_F(LnqShowTest, TheDetailPagesByTheLinesOfTheVersionText)
{
    net.time.runFor(61000);
    const std::string version = r[0].lnq().getNeighborTable().getNeighborAt(0)->getSoftwareVersion();
    // The version text must have several lines, or the page could not break inside it.
    ASSERT_NE(version.find('\n'), std::string::npos);
    r[0].console().setScreenLength(12);
    r[0].console().setMode("enable", true);
    // type() is used because the output stops at "--More--", without the prompt that show()
    // expects. The twelve lines are the echo, ten lines from the blank one to the first of the
    // version text, and the "--More--" line itself.
    const std::string page = r[0].type("show lnq neighbors detail");
    const std::string tail = "Version :\n" + version.substr(0, version.find('\n')) + "\n --More-- ";
    ASSERT_GE(page.size(), tail.size());
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail) << page;
    CliTest::type(r[0].console(), "q");
}

TEST_F(LnqShowTest, InterfacesListOnlyThoseRunningLnq)
{
    r[0].type("interface FastEthernet1/0");
    r[0].type("no lnq enable");
    r[0].type("interface Loopback0");
    r[0].type("exit");
    const std::string out = r[0].show("show lnq interface");
    // The nested finds locate the third line break, so the comparison covers the first interface's
    // three lines.
    EXPECT_EQ(out.substr(0, out.find('\n', out.find('\n', out.find('\n') + 1) + 1) + 1),
        "FastEthernet0/0 is up, line protocol is up\n  Sending LNQ packets every 60 seconds\n"
        "  Holdtime is 180 seconds\n");
    EXPECT_EQ(out.find("FastEthernet1/0"), std::string::npos) << out;
    EXPECT_EQ(out.find("Loopback"), std::string::npos) << out;
    // An interface that is shut down still counts as running the protocol and is listed.
    EXPECT_NE(out.find("Serial2/0 is administratively down, line protocol is down\n"), std::string::npos) << out;
    // An existing interface with the protocol off prints nothing, while one the router does not
    // have gives the error checked further down.
    EXPECT_EQ(r[0].show("show lnq interface FastEthernet1/0"), "");
    EXPECT_EQ(r[0].show("show lnq interface FastEthernet 0/0"),
        "FastEthernet0/0 is up, line protocol is up\n  Sending LNQ packets every 60 seconds\n"
        "  Holdtime is 180 seconds\n");
    EXPECT_EQ(r[0].show("show lnq interface Serial2/0", "user"),
        "Serial2/0 is administratively down, line protocol is down\n  Sending LNQ packets every 60 seconds\n"
        "  Holdtime is 180 seconds\n");
    EXPECT_EQ(r[0].show("show lnq interface Serial9/9"), "%Invalid interface type and number\n");
    EXPECT_EQ(r[0].show("show lnq interface GigabitEthernet0/0"), "%Invalid interface type and number\n");
}

TEST_F(LnqShowTest, EveryCommandSaysSoWhileTheProtocolIsStopped)
{
    // A neighbour is heard first, so the refusals below cannot come from an empty table.
    net.time.runFor(61000);
    r[0].type("no lnq run");
    // The list includes Serial9/9, which the router lacks: the stopped protocol must be reported
    // before the interface name is checked.
    for (const char* command : { "show lnq", "show lnq neighbors", "show lnq neighbors detail", "show lnq entry *",
             "show lnq entry R2", "show lnq entry * version", "show lnq entry R2 version", "show lnq entry * protocol",
             "show lnq entry R2 protocol", "show lnq interface", "show lnq interface FastEthernet0/0",
             "show lnq interface Serial9/9" })
        EXPECT_EQ(r[0].show(command), "% LNQ is not enabled\n") << command;
    r[0].type("lnq run");
    // The first line is 24 characters long, counting its line break.
    EXPECT_EQ(r[0].show("show lnq").substr(0, 24), "Global LNQ information:\n");
}

// Neighbours of every kind, put straight into the table: a long name, a bridge after a router, a phone.
TEST_F(LnqShowTest, NamesCapabilitiesAndPortsOfUnusualNeighbours)
{
    struct CRow
    {
        const char* id;
        const char* local;
        const char* port;
        // A set of bits: 1 prints as "R", and 144, which is 128 + 16, prints as "H P". With 0 the
        // column stays blank, and since that row follows the router's, it shows that no letter
        // carries over.
        int capabilities;
        const char* platform;
    };
    const CRow rows[] = {
        { "core-switch1", "FastEthernet1/0", "Serial0/1/0", 1, "CX2600" },
        { "bridge", "FastEthernet0/0", "FastEthernet0/1", 0, "B1" },
        { "phone", "FastEthernet0/0", "Port 1", 144, "IP Phone" },
    };
    Lnq::CLnqNeighborTable& table = r[0].lnq().getNeighborTable();
    for (const CRow& row : rows) {
        // The neighbour and its two address packets are handed on through addNeighbor() and
        // addAddress() and are not deleted here.
        auto* neighbor = new Lnq::CLnqNeighbor;
        neighbor->setDeviceId(row.id);
        neighbor->setLocalPort(r[0].router->getPort(row.local));
        neighbor->setRemotePortId(row.port);
        neighbor->setCapabilities(static_cast<std::uint8_t>(row.capabilities));
        neighbor->setPlatform(row.platform);
        neighbor->setSoftwareVersion("v1");
        neighbor->addAddress(new Lnq::CLnqAddressPacket("10.1.1.1"));
        // An address that is no IP address: the detail form leaves it out, while the protocol form
        // prints it after the first one.
        neighbor->addAddress(new Lnq::CLnqAddressPacket("none"));
        table.addNeighbor(neighbor);
    }
    // The name column is 13 wide. "core-switch1" has 12 characters and gets a line to itself, with
    // the rest of its row indented below; "bridge" stays on one line. The holdtime is 0 because
    // none was set.
    EXPECT_EQ(r[0].show("show lnq neighbors"),
        kHeader
            + "core-switch1 \n"
              "             Fas 1/0          0              R       CX2600      Ser 0/1/0\n"
              "bridge       Fas 0/0          0                      B1          Fas 0/1\n"
              "phone        Fas 0/0          0              H P     IP Phone    Por 1\n");
    const std::string detail = r[0].show("show lnq neighbors detail");
    EXPECT_NE(detail.find("Platform: halvo CX2600, Capabilities: Router\n"
                          "Interface: FastEthernet1/0, Port ID (outgoing port): Serial0/1/0\n"),
        std::string::npos);
    EXPECT_NE(detail.find("Platform: halvo B1, Capabilities: \n"), std::string::npos);
    EXPECT_NE(detail.find("Platform: halvo IP Phone, Capabilities: Host Phone\n"), std::string::npos);
    EXPECT_EQ(detail.find("IP address : none"), std::string::npos);
    // Dashes stand between neighbours, and after the last one comes a blank line instead, as the
    // next check confirms.
    EXPECT_NE(detail.find("Duplex: full\n---------------------------\n\nDevice ID: bridge\n"), std::string::npos);
    EXPECT_EQ(detail.substr(detail.size() - 14), "Duplex: full\n\n");

    // A single entry has the same form as in the full list, without the dashes.
    const std::string bridge = r[0].show("show lnq entry bridge");
    EXPECT_EQ(bridge,
        "\nDevice ID: bridge\nEntry address(es): \n  IP address : 10.1.1.1\nPlatform: halvo B1, Capabilities: \n"
        "Interface: FastEthernet0/0, Port ID (outgoing port): FastEthernet0/1\nHoldtime: 0\n\nVersion :\nv1\n\n"
        "advertisement version: 2\nDuplex: full\n\n");
    EXPECT_EQ(r[0].show("show lnq entry * protocol"),
        "\nProtocol information for core-switch1 : \n  IP Address: 10.1.1.1, none\n---------------------------\n"
        "\nProtocol information for bridge : \n  IP Address: 10.1.1.1, none\n---------------------------\n"
        "\nProtocol information for phone : \n  IP Address: 10.1.1.1, none\n\n");
    EXPECT_EQ(r[0].show("show lnq entry phone version"), "\nVersion information for phone :\nv1\n\n");
}

} // namespace
} // namespace LnqShowCases
