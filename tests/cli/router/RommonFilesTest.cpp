/*
 * Exercises the file commands of the boot monitors: the flash listing of a router and of a switch
 * loader, and the router's tftpdnld command, which fetches an image over the network. The fixtures
 * power-cycle a router into its monitor and put a screen on its console; the download fixture adds
 * a cabled TFTP server and sets the five variables. Typing a command only starts a transfer, and
 * the network's clock must then run until the console has no job left. The tests compare the
 * printed text and then the flash, the first port and the static routes, which a transfer sets up
 * and must clear again.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "cli/sets/FlashCommands.h"
#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/Switch.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace RommonFilesCases {
namespace {

// Counts matches that do not overlap, since each search starts behind the last match. The piece
// must not be empty, or the position would never advance.
int countOf(const std::string& text, const std::string& piece)
{
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// A catalogue router in a network, stopped in its ROM monitor by the boot field, its console on a screen.
class MonitorNetwork : public ::testing::Test
{
protected:
    MonitorNetwork()
    {
        // The register must be set before the power goes off and on, because the boot that follows
        // reads it. In 0x2100 the low four bits, the boot field, are zero, which selects the
        // monitor.
        router->setNextConfigRegister(0x2100);
        router->setPower(false);
        router->setPower(true);
        net.settle(router);
        console().setDisplay(&screen);
        // Drops what is on the screen so far, so that the first run() returns only its own output.
        screen.take();
    }
    // The screen is the last member and is destroyed first, while the network with the console
    // still exists. Detaching it here keeps the console from holding a pointer to a dead screen.
    ~MonitorNetwork() override { console().setDisplay(nullptr); }
    CommandSet::CConsoleLine& console() { return *dynamic_cast<CommandSet::CConsoleLine*>(router->getLineAt(0)); }
    std::string run(const std::string& keys)
    {
        // Returns what appeared since the last take(): the echo, the output and the next prompt.
        // Enter is not added; the keys must hold their own "\r".
        CliTest::type(console(), keys);
        return screen.take();
    }
    File::CDirectory* flash() { return CommandSet::deviceFiles(console())->getDirectory("flash:"); }
    Routing::CRoutingProcess& routing() { return *dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()); }
    Port::CHostPort* firstPort() { return dynamic_cast<Port::CHostPort*>(router->getPort("FastEthernet0/0")); }
    // Sets the variables on the router directly instead of typing them, so the command number in
    // the monitor prompt does not move.
    void setVariables(const char* address, const char* mask, const char* gateway, const char* server, const char* file)
    {
        router->setRommonVariable("IP_ADDRESS", address);
        router->setRommonVariable("IP_SUBNET_MASK", mask);
        router->setRommonVariable("DEFAULT_GATEWAY", gateway);
        router->setRommonVariable("TFTP_SERVER", server);
        router->setRommonVariable("TFTP_FILE", file);
    }

    ::Test::CWiredNetwork net;
    // The initialiser uses net, so net has to stay declared before this member.
    Device::CRouter* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    CliTest::CScreen screen;
};

// The same, with the TFTP server Server0 (10.0.0.3) cabled to the router's first port.
class MonitorDownload : public MonitorNetwork
{
protected:
    // The base constructor has already brought the router into its monitor when the server is
    // cabled to it. The variables form a valid set with the server as its own gateway; tests
    // change them where they need to.
    MonitorDownload()
    {
        ::Test::CWiredNetwork::setAddress(server, "FastEthernet", "10.0.0.3", "255.255.255.0");
        net.cable(server->getPort("FastEthernet"), router->getPort("FastEthernet0/0"), true);
        setVariables("10.0.0.1", "255.255.255.0", "10.0.0.3", "10.0.0.3", "c1841.bin");
    }
    File::CDirectory* served()
    {
        auto* files = dynamic_cast<File::CFileManager*>(server->getFileManager());
        return files ? files->getDirectory("tftp:") : nullptr;
    }
    // Runs the transfer to its end and gives what it printed.
    std::string transfer()
    {
        // The transfer is the job of the console, and a null job means it has ended, whether with
        // success or not. The limit keeps a transfer that never ends from blocking the test.
        net.time.runUntilDone([this] { return console().getJob() == nullptr; }, 120000);
        return screen.take();
    }
    bool hasDefaultRoute()
    {
        for (int i = 0; i < routing().getStaticRouteCount(); ++i) {
            // A default route is recognised by its network alone; mask and next hop are not looked
            // at.
            if (routing().getStaticRouteAt(i)->getNetwork() == CIpAddress::nullAddress())
                return true;
        }
        return false;
    }

    Device::CServer* server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
};

// Printed after each refused variable and compared character by character, blank lines included.
// The leading line break separates it from the error message.
const std::string kUsage = "\nusage: tftpdnld\n"
                           "  Use this command for disaster recovery only to recover an image via TFTP.\n"
                           "  Monitor variables are used to set up parameters for the transfer.\n"
                           "  (Syntax: \"VARIABLE_NAME=value\" and use \"set\" to show current variables.)\n"
                           "  \"ctrl-c\" or \"break\" stops the transfer before flash erase begins.\n"
                           "\n"
                           "  The following variables are REQUIRED to be set for tftpdnld:\n"
                           "            IP_ADDRESS: The IP address for this unit\n"
                           "        IP_SUBNET_MASK: The subnet mask for this unit\n"
                           "       DEFAULT_GATEWAY: The default gateway for this unit\n"
                           "           TFTP_SERVER: The IP address of the server to fetch from\n"
                           "             TFTP_FILE: The filename to fetch\n"
                           "\n"
                           "  The following variables are OPTIONAL:\n"
                           "          TFTP_VERBOSE: Print setting. 0=quiet, 1=progress(default), 2=verbose\n"
                           "      TFTP_RETRY_COUNT: Retry count for ARP and TFTP (default=7)\n"
                           "          TFTP_TIMEOUT: Overall timeout of operation in seconds (default=7200)\n"
                           "         TFTP_CHECKSUM: Perform checksum test on image, 0=no, 1=yes (default=1)\n"
                           "         FE_SPEED_MODE: 0=10/hdx, 1=10/fdx, 2=100/hdx, 3=100/fdx, 4=Auto(deflt)\n";

TEST_F(MonitorNetwork, DirListsTheFlashWithSizesAndTheChecksumStandIn)
{
    ASSERT_EQ(console().getCurrentModeName(), "rommon");
    EXPECT_EQ(run("dir\r"), "dir\nusage: dir <device>\nrommon 2 > ");
    ASSERT_TRUE(flash()->removeAllFiles());
    // Both expected checksums equal the sum of the two 16-bit halves of the size: 16000000 is
    // 0x00f42400, and 0x00f4 + 0x2400 = 0x24f4; for 3 bytes the result is 0x0003.
    const File::CTextFileContent big(std::string(16000000, 'x'));
    const File::CTextFileContent small("abc");
    ASSERT_TRUE(flash()->addNewFile("big.bin", &big));
    ASSERT_TRUE(flash()->addNewFile("a.txt", &small));
    // a.txt comes first although big.bin was added first, so the listing does not follow the order
    // of adding. The usage answer above has also used up a command number.
    EXPECT_EQ(run("dir flash:\r"), "dir flash:\n"
                                   "         File size           Checksum   File name\n"
                                   "         3 bytes (0x3)        0x0003    a.txt\n"
                                   "  16000000 bytes (0xf42400)   0x24f4    big.bin\n"
                                   "rommon 3 > ");
}

TEST(SwitchLoaderFlash, TheFlashListsOnlyAfterFlashInitAndInitialisesOnce)
{
    ::Test::CWiredNetwork net;
    auto* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    ASSERT_NE(sw, nullptr);
    // As with the router, the register is set before the power cycle. The switch's loader mode is
    // also called "rommon", but its prompt is "switch: " without a number.
    sw->setConfigRegister(0);
    sw->setPower(false);
    sw->setPower(true);
    net.settle(sw);
    auto& console = *dynamic_cast<CommandSet::CConsoleLine*>(sw->getLineAt(0));
    CliTest::CScreen screen;
    console.setDisplay(&screen);
    screen.take();
    ASSERT_EQ(console.getCurrentModeName(), "rommon");
    auto run = [&](const std::string& keys) {
        CliTest::type(console, keys);
        return screen.take();
    };
    EXPECT_EQ(run("dir\r"), "dir\nList of filesystems currently registered:\n\n               flash[0]: (read-write)\n\n"
                            "switch: ");
    // Before flash_init the plain dir already names the file system, while listing its content
    // fails.
    EXPECT_EQ(run("dir flash:\r"), "dir flash:\nunable to stat flash:/: invalid argument\n\nswitch: ");

    // Here the flash is reached through the engine, which works although the loader still refuses
    // to list it.
    File::CFileSystem* flash = CommandSet::deviceFiles(console)->getFileSystem("flash:");
    ASSERT_TRUE(flash->removeAllFiles());
    const File::CTextFileContent text("hello");
    ASSERT_TRUE(flash->addNewFile("vlan.dat", &text));
    // Capacity and free space are read after the file is added, so the expected text follows the
    // real flash. Only the 5 bytes of "hello" are fixed.
    const std::string capacity = std::to_string(flash->getCapacity());
    const std::string free = std::to_string(flash->getFreeSpace());
    EXPECT_EQ(run("flash_init\r"), "flash_init\nInitializing Flash...\nflashfs[0]: 1 files, 0 directories\n"
                                   "flashfs[0]: 0 orphaned files, 0 orphaned directories\nflashfs[0]: Total bytes: "
            + capacity + "\nflashfs[0]: Bytes used: 5\nflashfs[0]: Bytes available: " + free
            + "\nflashfs[0]: flashfs fsck took 1 seconds.\n...done Initializing Flash.\n\nswitch: ");
    // The file number is read back, not assumed. It is padded to five columns, so a one-digit
    // number gets four spaces; the expression below needs a number of at most five digits.
    const std::string number = std::to_string(flash->getFile("vlan.dat")->getNumber());
    EXPECT_EQ(run("dir flash:\r"), "dir flash:\nDirectory of flash:/\n\n" + std::string(number) + std::string(5 - number.size(), ' ')
            + "-rw-  5         <date>               vlan.dat\n" + free + " bytes available (5 bytes used)\n\nswitch: ");
    // The second call reports the earlier one and prints no file counts or sizes.
    EXPECT_EQ(run("flash_init\r"), "flash_init\nInitializing Flash...\n...The flash is already initialized.\n\nswitch: ");
    console.setDisplay(nullptr);
}

TEST_F(MonitorDownload, EachIllegalVariableStopsTheChecksWithItsMessageAndTheUsage)
{
    struct CCase
    {
        const char* address;
        const char* mask;
        const char* gateway;
        const char* server;
        const char* file;
        const char* shown; // the lines before the message
        const char* message;
    };
    const CCase cases[] = {
        { "", "", "", "", "", "", "Missing or illegal ip address for variable IP_ADDRESS\nIllegal IP address." },
        { "127.0.0.1", "255.0.0.0", "10.0.0.3", "10.0.0.3", "f", "",
            "Missing or illegal ip address for variable IP_ADDRESS\nIllegal IP address." },
        { "10.0.0.3", "255.0.0.0", "10.0.0.3", "10.0.0.3", "f", "",
            "Duplicate IP address on FastEthernet of Server0\nIllegal IP address." },
        { "192.168.1.5", "255.0.0.0", "10.0.0.3", "10.0.0.3", "f", "          IP_ADDRESS: 192.168.1.5\n",
            "Missing or illegal ip address for variable IP_SUBNET_MASK\nIllegal subnet mask." },
        { "10.0.0.0", "255.0.0.0", "10.0.0.3", "10.0.0.3", "f", "          IP_ADDRESS: 10.0.0.0\n",
            "Missing or illegal ip address for variable IP_SUBNET_MASK\nIllegal subnet mask." },
        { "10.0.0.1", "255.255.255.255", "10.0.0.3", "10.0.0.3", "f", "          IP_ADDRESS: 10.0.0.1\n",
            "Missing or illegal ip address for variable IP_SUBNET_MASK\nIllegal subnet mask." },
        { "10.0.0.1", "255.0.0.0", "gateway", "10.0.0.3", "f",
            "          IP_ADDRESS: 10.0.0.1\n      IP_SUBNET_MASK: 255.0.0.0\n",
            "Missing or illegal ip address for variable DEFAULT_GATEWAY\nIllegal gateway address." },
        { "10.0.0.1", "255.0.0.0", "10.0.0.3", "", "f",
            "          IP_ADDRESS: 10.0.0.1\n      IP_SUBNET_MASK: 255.0.0.0\n     DEFAULT_GATEWAY: 10.0.0.3\n",
            "Missing or illegal ip address for variable TFTP_SERVER\nIllegal tftp server IP address." },
        { "10.0.0.1", "255.0.0.0", "10.0.0.3", "10.0.0.3", "",
            "          IP_ADDRESS: 10.0.0.1\n      IP_SUBNET_MASK: 255.0.0.0\n     DEFAULT_GATEWAY: 10.0.0.3\n"
            "         TFTP_SERVER: 10.0.0.3\n",
            "Missing or illegal variable TFTP_FILE\nIllegal filename." },
    };
    // The look-up for a duplicate searches the router's own network, not whichever one is installed.
    CNetwork* installed = CNetwork::currentNetwork();
    // This network is empty, so a look-up that used the installed one would not find Server0 and
    // the duplicate row would fail.
    CNetwork elsewhere;
    CNetwork::setCurrentNetwork(&elsewhere);
    // The monitor starts at prompt 1 and a refused command uses up a number too, so the first row
    // ends at "rommon 2 > ".
    int count = 1;
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.mask + " " + c.gateway + " " + c.server + " " + c.file);
        setVariables(c.address, c.mask, c.gateway, c.server, c.file);
        EXPECT_EQ(run("tftpdnld\r"), "tftpdnld\n\n" + std::string(c.shown) + c.message + "\n" + kUsage + "rommon "
                + std::to_string(++count) + " > ");
    }
    // Puts the former network back before the rest of the test, and before the local one goes out
    // of scope. The checks in the loop are not fatal, so a failing row still reaches this line.
    CNetwork::setCurrentNetwork(installed);
    // An address of the router's own port is no duplicate.
    Port::CHostPort* second = nullptr;
    // Searches from the last port back for a host port other than the first. A port of another
    // kind casts to null, which leaves second null and lets the loop go on.
    for (int i = router->getPortCount() - 1; i >= 0 && !second; --i) {
        auto* port = dynamic_cast<Port::CHostPort*>(router->getPortAt(i));
        second = port != firstPort() ? port : nullptr;
    }
    ASSERT_NE(second, nullptr);
    second->setIpAddress(CIpAddress(std::string("10.0.0.7")), CIpAddress(std::string("255.255.255.0")));
    setVariables("10.0.0.7", "255.255.255.0", "10.0.0.3", "10.0.0.3", "c1841.bin");
    // With all five variables accepted, each is echoed and the question follows. The test ends
    // with the question unanswered.
    EXPECT_EQ(run("tftpdnld\r"), "tftpdnld\n\n          IP_ADDRESS: 10.0.0.7\n      IP_SUBNET_MASK: 255.255.255.0\n"
                                 "     DEFAULT_GATEWAY: 10.0.0.3\n         TFTP_SERVER: 10.0.0.3\n"
                                 "           TFTP_FILE: c1841.bin\nInvoke this command for disaster recovery only.\n"
                                 "WARNING: all existing data in all partitions on flash will be lost!\n"
                                 "Do you wish to continue? y/n:  [n]:  ");
}

TEST_F(MonitorDownload, OnlyALowerCaseYStartsTheTransfer)
{
    struct CCase
    {
        const char* answer;
        const char* screen;
    };
    const CCase cases[] = {
        { "", "\n\nTFTP download aborted - user request\n\n\nrommon 3 > " },
        { "no", "no\n\nTFTP download aborted - user request\n\n\nrommon 4 > " },
        { "Y", "Y\n\n\n\nTFTP download aborted - user request\n\n\nrommon 5 > " },
    };
    // One more counted command, which is why the first refusal ends at prompt 3. Answers to the
    // question are not counted.
    run("IP=1\r");
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_NE(run("tftpdnld\r").find("Do you wish to continue? y/n:  [n]:  "), std::string::npos);
        // "Y" is refused like the others but prints two more line breaks before the message.
        EXPECT_EQ(run(std::string(c.answer) + "\r"), c.screen);
        EXPECT_EQ(console().getCurrentModeName(), "rommon");
        // The port gets its power only for a transfer, so after a refusal it must be off and no
        // route may have been added.
        EXPECT_FALSE(firstPort()->getPower());
        EXPECT_EQ(routing().getStaticRouteCount(), 0);
    }
}

TEST_F(MonitorDownload, AReceivedImageBecomesTheOnlyFlashFileAndTheSetUpIsTakenAway)
{
    ASSERT_NE(served(), nullptr);
    const File::CTextFileContent image(std::string(100000, 'i'));
    ASSERT_TRUE(served()->addNewFile("c1841.bin", &image));
    // A route of the router's own stays where it is: only the download's default route goes.
    routing().addStaticRoute(new Routing::CStaticRoute(CIpAddress(std::string("192.168.9.0")),
        CIpAddress(std::string("255.255.255.0")), CIpAddress(std::string("10.0.0.3")), nullptr, 1));
    run("tftpdnld\r");
    // The answer returns at once, before the clock has moved, yet the port, its address and the
    // default route below are already in place.
    EXPECT_EQ(run("y\r"), "y\n\n");
    EXPECT_TRUE(firstPort()->getPower());
    EXPECT_EQ(firstPort()->getIpAddress().toString(), "10.0.0.1");
    EXPECT_TRUE(hasDefaultRoute());
    const std::string text = transfer();
    // Comparing with position 0 requires the output to begin with this text. The leading dot marks
    // a first request that got no answer.
    EXPECT_EQ(text.find(".\nReceiving c1841.bin from 10.0.0.3 !!\nFile reception completed."), 0u) << text;
    // 100000 bytes at 51200 a block take two blocks, the second only partly filled.
    EXPECT_EQ(countOf(text, "!"), 2) << "blocks of 51,200 bytes";
    EXPECT_NE(text.find("!\nFile reception completed.\nCopying file c1841.bin to flash.\n"
                        "Erasing flash at 0x60000000\nErasing flash at 0x60040000\n"),
        std::string::npos)
        << text;
    // The addresses go from 0x60000000 to 0x60f80000 in steps of 0x40000: 0xf80000 / 0x40000 = 62,
    // plus the first makes 63. Programming goes in steps of 0x10000, so 100000 bytes need two.
    EXPECT_EQ(countOf(text, "Erasing flash at 0x"), 63);
    EXPECT_NE(text.find("Erasing flash at 0x60f80000\n\nprogram flash location 0x60000000\n"
                        "program flash location 0x60010000\n\nrommon 2 > "),
        std::string::npos)
        << text;
    // The files that were in the flash before are gone. The assert protects the getFileAt(0) calls
    // below.
    ASSERT_EQ(flash()->getFileCount(), 1);
    EXPECT_EQ(flash()->getFileAt(0)->getName(), "c1841.bin");
    EXPECT_EQ(flash()->getFileAt(0)->getSize(), 100000u);
    EXPECT_FALSE(firstPort()->getPower());
    EXPECT_FALSE(firstPort()->getIpAddress().isValid());
    EXPECT_FALSE(hasDefaultRoute());
    // Exactly the route added by this test is left, which also makes index 0 valid below.
    ASSERT_EQ(routing().getStaticRouteCount(), 1);
    EXPECT_EQ(routing().getStaticRouteAt(0)->getNetwork().toString(), "192.168.9.0");
    EXPECT_EQ(console().getCurrentModeName(), "rommon");
}

TEST_F(MonitorDownload, AFailedOrBrokenTransferLeavesTheFlashAsItWas)
{
    const File::CTextFileContent image(std::string(100000, 'i'));
    ASSERT_TRUE(served()->addNewFile("c1841.bin", &image));
    const int files = flash()->getFileCount();
    struct CCase
    {
        const char* server;
        const char* file;
        const char* end;
    };
    const CCase cases[] = {
        { "10.0.0.3", "missing.bin", "[NO SUCH FILE]\nTFTP: Operation terminated.\n\n" },
        { "10.0.0.9", "c1841.bin", ".....[TIMED OUT]\nTFTP: Operation terminated.\n\n" },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.file);
        setVariables("10.0.0.1", "255.255.255.0", "10.0.0.3", c.server, c.file);
        // The command and its answer are typed in one go. What this prints is dropped, and
        // transfer() returns only what follows.
        run("tftpdnld\ry\r");
        const std::string text = transfer();
        // The message must be followed directly by the prompt; its number is left out so that the
        // rows do not depend on their position.
        EXPECT_NE(text.find(std::string(c.end) + "rommon "), std::string::npos) << text;
        EXPECT_EQ(flash()->getFileCount(), files);
        EXPECT_FALSE(firstPort()->getPower());
        // No route is added by hand in this test, so the count must fall back to zero.
        EXPECT_EQ(routing().getStaticRouteCount(), 0);
    }
    // Ctrl-C once the blocks come in.
    const File::CTextFileContent large(std::string(2000000, 'i'));
    ASSERT_TRUE(served()->addNewFile("large.bin", &large));
    setVariables("10.0.0.1", "255.255.255.0", "10.0.0.3", "10.0.0.3", "large.bin");
    run("tftpdnld\ry\r");
    std::string text;
    // take() empties the screen each time, so the pieces are gathered in text. The run stops at
    // the first "!"; 2000000 bytes need 40 blocks, so most of the file is still to come.
    net.time.runUntilDone([&] { return (text += screen.take()).find('!') != std::string::npos; }, 60000);
    // The request goes out once more while the new link comes up.
    EXPECT_EQ(text, ".\nReceiving large.bin from 10.0.0.3 !");
    // The character 3 is Ctrl-C. The clock then runs on until the job is gone, and both outputs
    // are joined, so it does not matter which of them holds the message.
    text = run("\x03");
    text += transfer();
    EXPECT_NE(text.find(" [CTRL-C]\nTFTP: Operation terminated.\n\nrommon "), std::string::npos) << text;
    EXPECT_EQ(flash()->getFileCount(), files);
    EXPECT_FALSE(hasDefaultRoute());
}

} // namespace
} // namespace RommonFilesCases
