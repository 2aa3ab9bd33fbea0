/*
 * Checks the text of "show controllers" for Ethernet, serial and switch-module ports, both for one
 * named port and for the form that walks through the ports. The fixture cables two routers back to
 * back by their Serial2/0 ports, so the same command can be read from the clocking end and from
 * the clocked end. Each helper pairs a router with its own screen; show() switches the mode, types
 * the command, strips echo and prompt, and leaves the console in global mode for configuration
 * lines. Paging is tested on the raw screen text instead, because its stops come between the echo
 * and the prompt.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Module.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/cli/router/RoutingKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace ShowControllersCases {

namespace {

struct CControllerRouter
{
    // Null until SetUp() has added the router; a failed assertion there can leave it so, which is
    // why TearDown() tests it.
    Device::CRouter* router = nullptr;
    CliTest::CScreen screen;
    // Must equal the host name configured on the router, since show() builds the expected prompt
    // from it.
    std::string name;

    CommandSet::CConsoleLine& console()
    {
        return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
    }
    std::string type(const std::string& line)
    {
        // Drops older output first, so the returned text begins with the echo of this line.
        screen.take();
        CliTest::type(console(), line + "\r");
        return screen.take();
    }
    // The output of a command typed in the mode, without its echo and the next prompt.
    std::string show(const std::string& command, const char* mode = "enable")
    {
        console().setMode(mode, true);
        const std::string screenText = type(command);
        const std::string echo = command + "\n";
        const std::string prompt = name + (std::string(mode) == "user" ? ">" : "#");
        // These checks are EXPECT and not ASSERT because a fatal assertion needs a function
        // returning void.
        EXPECT_EQ(screenText.substr(0, echo.size()), echo) << screenText;
        EXPECT_GE(screenText.size(), echo.size() + prompt.size());
        EXPECT_EQ(screenText.substr(screenText.size() - prompt.size()), prompt) << screenText;
        // Callers go on with configuration commands such as "interface Serial2/0", which need this
        // mode.
        console().setMode("global", true);
        // For "show controllers Serial2/0" on R1 the echo is 27 characters with its newline and
        // the prompt R1# is 3, so the result starts at 27 and is 30 shorter than the screen text.
        return screenText.substr(echo.size(), screenText.size() - echo.size() - prompt.size());
    }
};

// A line counts when its newline is found, so text after the last newline is dropped and an empty
// line is kept: "a\n\nb" gives "a" and "".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// R1 Serial2/0 (the DCE end, "clock rate 64000" typed) cabled to R2 Serial2/0.
class ShowControllersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterKit::registerOnce();
        const char* names[] = { "R1", "R2" };
        for (int i = 0; i < 2; ++i) {
            r[i].name = names[i];
            r[i].router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", names[i]);
            ASSERT_NE(r[i].router, nullptr);
            ASSERT_TRUE(net.settle(r[i].router));
        }
        auto* cable = new Link::CSerial(0);
        ASSERT_TRUE(cable->connectPorts(r[0].router->getPort("Serial2/0"), r[1].router->getPort("Serial2/0")));
        net.network.addLink(cable);
        // Makes R1 the clocking end. The "clock rate" typed below and the DCE and DTE lines in the
        // serial test depend on this side being chosen.
        cable->setDcePort(r[0].router->getPort("Serial2/0"));
        net.time.runFor(100);
        for (int i = 0; i < 2; ++i) {
            r[i].console().setDisplay(&r[i].screen);
            r[i].console().setMode("global", true);
            // Longer than the longest dump checked here, 136 lines, so that a full screen does not
            // stop the output.
            r[i].console().setScreenLength(1000);
            r[i].type(std::string("hostname ") + names[i]);
        }
        r[0].type("interface Serial2/0");
        r[0].type("clock rate 64000");
        r[0].type("exit");
    }
    void TearDown() override
    {
        // The screens are members of r, which is declared after net and so destroyed before it.
        // Detaching them here keeps the consoles in net from pointing at screens that are gone.
        for (CControllerRouter& each : r)
            if (each.router)
                each.console().setDisplay(nullptr);
    }

    ::Test::CWiredNetwork net;
    std::array<CControllerRouter, 2> r;
};

TEST_F(ShowControllersTest, EthernetInterfacesPrintTheSameDumpWhateverTheirState)
{
    const std::string up = r[0].show("show controllers FastEthernet0/0");
    const std::vector<std::string> lines = linesOf(up);
    // Fatal, because the code below indexes lines up to 135.
    ASSERT_EQ(lines.size(), 136u) << up;
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        { 0, "Interface FastEthernet0/0" },
        { 1, "Hardware is PQUICC MPC860P ADDR: 80C95180, FASTSEND: 80011BA4" },
        { 3, "Route Cache Flag: 0" },
        { 4, " ADDR_LOW =0x00078580, ADDR_HIGH =0x00005BAD, HASH_HIGH =0x00000100, HASH_LOW =0x00000000" },
        { 10, " X_CNTRL  =0x00000004" },
        { 11, " HW filtering information:" },
        { 12, "  Promiscuous Mode Disabled" },
        { 15, " rx ring entries=64, tx ring entries=32" },
        { 18, "" },
        { 19, "RX_RING_ENTRIES" },
        { 20, " status 8000,  len 175, buf_ptr 1DF7680" },
        { 83, " status A000,  len 175, buf_ptr 1DF7020" },
        { 84, "" },
        { 85, "TX_RING_ENTRIES" },
        { 86, " status 0,  len 3C, buf_ptr 1E84DAA" },
        { 117, " status 2000,  len 3C, buf_ptr 1E8462A" },
        { 118, " throttled=0, enabled=0, disabled=0" },
        { 123, " tx_exc_collision_err=0, tx_buff_err=0, fatal_tx_err=0" },
        { 124, " PHY registers:" },
        { 125, " Register 00 3100" },
    };
    for (const auto& [index, text] : expected)
        EXPECT_EQ(lines[index], text) << index;
    EXPECT_EQ(std::count_if(lines.begin() + 21, lines.begin() + 83,
                  [](const std::string& l) { return l.rfind(" status 8000,  len 175, buf_ptr ", 0) == 0; }),
        62);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("len 163") != std::string::npos; }),
        4);
    for (std::size_t i = 126; i < 136; ++i)
        EXPECT_EQ(lines[i].rfind(" Register ", 0), 0u) << lines[i];

    EXPECT_EQ(r[0].show("show controllers FastEthernet 0/0", "user"), up);
    std::string down = r[0].show("show controllers FastEthernet1/0");
    EXPECT_EQ(down.substr(0, down.find('\n')), "Interface FastEthernet1/0");
    // Everything after the first line must match, so the port name is the one difference between
    // the two dumps.
    EXPECT_EQ(down.substr(down.find('\n')), up.substr(up.find('\n')));
    EXPECT_EQ(r[0].show("show controllers FastEthernet7/0"), "%Invalid interface type and number\n");
    EXPECT_EQ(r[0].show("show controllers Ethernet0/0"), "%Invalid interface type and number\n");
}

TEST_F(ShowControllersTest, SerialDumpsReportTheCableEndAndTheDceClock)
{
    const std::string dce = r[0].show("show controllers Serial2/0");
    const std::vector<std::string> lines = linesOf(dce);
    ASSERT_EQ(lines.size(), 69u) << dce;
    EXPECT_EQ(lines[0], "Interface Serial2/0");
    EXPECT_EQ(lines[1], "Hardware is PowerQUICC MPC860");
    EXPECT_EQ(lines[2], "DCE V.35, clock rate 64000");
    EXPECT_EQ(lines[3], "idb at 0x81081AC4, driver data structure at 0x81084AC0");
    EXPECT_EQ(lines[4], "SCC Registers:");
    EXPECT_EQ(lines[12], "Port A [PADIR]=0x1030, [PAPAR]=0xFFFF");
    EXPECT_EQ(lines[19], "        rmd(68012830): status 9000 length 60C address 3B6DAC4");
    EXPECT_EQ(lines[21], "Transmit Ring");
    EXPECT_EQ(lines[22], "        tmd(680128B0): status 0 length 0 address 0");
    EXPECT_EQ(lines[37], "        tmd(68012928): status 2000 length 0 address 0");
    EXPECT_EQ(lines[39], "tx_limited=1(2)");
    EXPECT_EQ(lines[40], " ");
    EXPECT_EQ(lines[44], "Max Rx Buff Len [MRBLR]=1548");
    EXPECT_EQ(lines[56], "User-defined Address Mask 0x0000");
    EXPECT_EQ(lines[59], "buffer size 1524");
    EXPECT_EQ(lines[61], "PowerQUICC SCC specific errors:");
    EXPECT_EQ(lines[66], "0 transmitter CTS losts");
    EXPECT_EQ(lines[67], "0 aborted short frames");
    EXPECT_EQ(lines[68], "");

    // Picks the third line, where the cable is described. A shorter reply, such as the one-line
    // error, gives "(short)", so the comparison fails with a readable value instead of reading
    // past the end.
    const auto cableLine = [this](int router, const char* port) {
        const std::vector<std::string> text = linesOf(r[router].show(std::string("show controllers ") + port));
        return text.size() > 2 ? text[2] : std::string("(short)");
    };
    EXPECT_EQ(cableLine(1, "Serial2/0"), "DTE V.35 TX and RX clocks detected");
    EXPECT_EQ(cableLine(1, "Serial 2/0"), "DTE V.35 TX and RX clocks detected");
    EXPECT_EQ(cableLine(0, "Serial3/0"), "No serial cable attached");
    // Removing the rate on R1 changes both ends: R1 reports no clock and R2, which takes its clock
    // from the cable, reports it stopped.
    r[0].type("interface Serial2/0");
    r[0].type("no clock rate");
    r[0].type("exit");
    EXPECT_EQ(cableLine(0, "Serial2/0"), "DCE V.35, no clock");
    EXPECT_EQ(cableLine(1, "Serial2/0"), "DTE V.35 clocks stopped.");
    EXPECT_EQ(r[0].show("show controllers Serial9/9"), "%Invalid interface type and number\n");
    // Slot 0 holds a FastEthernet port, so the right numbers with the wrong type are refused too.
    EXPECT_EQ(r[0].show("show controllers Serial0/0"), "%Invalid interface type and number\n");
}

// Every Ethernet and serial dump in port order, a page at a time.
TEST_F(ShowControllersTest, TheFormWithoutArgumentsPagesThroughEveryDump)
{
    // The screen length is still 1000 here, so the stops counted below come from the ends of dumps
    // and not from a full screen.
    r[0].console().setMode("enable", true);
    r[0].type("show controllers");
    const auto waiting = [this] {
        // Reads text() and not take(): type() has already taken the output, but text() still holds
        // it.
        const std::string screen = r[0].screen.text();
        return screen.size() >= 10 && screen.substr(screen.size() - 10) == " --More-- ";
    };
    int pauses = 0;
    // The limit of 20 ends the loop if the marker stays on the screen whatever is typed.
    while (waiting() && pauses < 20) {
        ++pauses;
        CliTest::type(r[0].console(), " ");
    }
    // The screen writes each next page over the erased marker.
    std::string text = r[0].screen.text();
    // Cuts off the set-up commands, which are still in the screen text, by starting at the last
    // echo of the command.
    text = text.substr(text.rfind("show controllers\n"));
    std::vector<std::string> dumped;
    // "Interface " is ten characters long, so what follows from position 10 is the port name.
    for (const std::string& each : linesOf(text))
        if (each.rfind("Interface ", 0) == 0)
            dumped.push_back(each.substr(10));
    // The fiber FastEthernet ports of this model have no dump in this form.
    const Device::CRouter& router = *r[0].router;
    ASSERT_EQ(router.getOrderedPortCount(), 6);
    EXPECT_EQ(router.getPort("FastEthernet4/0")->getType(), 5);
    EXPECT_EQ(dumped, (std::vector<std::string> { "FastEthernet0/0", "FastEthernet1/0", "Serial2/0", "Serial3/0" }));
    // A pause after each dump; the one after FastEthernet4/0 has nothing left to show, so the prompt comes.
    EXPECT_EQ(pauses, 4);
    EXPECT_NE(text.find("Hardware is PowerQUICC MPC860\nDCE V.35, clock rate 64000\n"), std::string::npos);
    EXPECT_EQ(text.find("--More--"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), "R1#");
}

// A switching card in the 5457QV's first bay gives it the switch-module ports FastEthernet0/2 to 0/5.
TEST(ShowSwitchModuleControllers, PrintTheSwitchPortDumpWithoutPageStops)
{
    // The callback fits the card into the board in slot 0. A failed assertion inside it leaves
    // just the callback, and the test body goes on.
    RoutingKit::CRoutingConsole c("5457QV", [](Device::CRouter& router) {
        Port::CModule* board = router.getModuleTree()->getSlotModuleAt(0);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->insertModule(Port::createModule(Port::eInterfaceCard, "VKRD-4KPN"), 0));
    });
    c.r.console().setScreenLength(1000);
    c.run("end");
    // One text serves all four switch ports: even the "Port 0" in its first line does not change
    // with the port.
    const std::string dump = "Hardware is CXS4618 Unit 0 Port 0 PHY CXP4228\n"
                             "-------------------------------- PHY Registers -------------------------------\n"
                             "00:1000   01:782D   02:0040   03:61D4   04:01E1   05:0021   06:0004   07:2001 \n"
                             "08:0000   09:0000   0A:0000   0B:0000   0C:0000   0D:0000   0E:0000   0F:0000 \n"
                             "10:0000   11:0F00   12:0000   13:0000   14:0000   15:0000   16:0000   17:0000 \n"
                             "18:0400   19:0000   1A:0000   1B:0000   1C:0000   1D:0000   1E:0000   1F:0000 \n"
                             "------------------------------ Shadow Registers ------------------------------\n"
                             "00:0000   01:0000   02:0000   03:0000   04:0000   05:0000   06:0000   07:0000 \n"
                             "08:0000   09:0000   0A:0000   0B:0000   0C:0000   0D:0000   0E:0000   0F:0000 \n"
                             "10:0000   11:0000   12:0000   13:0000   14:0000   15:0000   16:0000   17:0000 \n"
                             "18:0000   19:0000   1A:0000   1B:0000   1C:0000   1D:0000   1E:0000   1F:0000 \n"
                             "\n"
                             "Counters : RPKT  0 TPKT  8327 FCS   0\n"
                             "RDISC 0 TAGE  0 TABRT 0\n"
                             "\n";
    // Unlike show() above, run() returns the echo and the prompt as well, so both are part of the
    // expected text.
    EXPECT_EQ(c.run("show controllers FastEthernet0/2"),
        "show controllers FastEthernet0/2\nInterface FastEthernet0/2\n" + dump + "Router#");
    EXPECT_EQ(c.run("show controllers Serial0/2"), "show controllers Serial0/2\n%Invalid interface type and number\nRouter#");
    // The two router ports each end a page; the four switch-module ports follow one another.
    std::string all = c.run("show controllers");
    EXPECT_EQ(all.substr(all.size() - 10), " --More-- ");
    // One key for each of the two router ports; the second lets all four switch-module dumps run
    // through to the prompt.
    CliTest::type(c.r.console(), " ");
    CliTest::type(c.r.console(), " ");
    all = c.r.screen.text();
    all = all.substr(all.rfind("show controllers\n"));
    EXPECT_NE(all.find("Interface FastEthernet0/2\n" + dump + "Interface FastEthernet0/3\n" + dump
                  + "Interface FastEthernet0/4\n" + dump + "Interface FastEthernet0/5\n" + dump + "Router#"),
        std::string::npos)
        << all;
    EXPECT_EQ(all.find("--More--"), std::string::npos);
}

} // namespace
} // namespace ShowControllersCases
