/*
 * Types "copy" commands with a TFTP end on a router's console and checks the screen text, the
 * files on both ends and the startup configuration. The fixture wires up a small simulated LAN and
 * attaches a screen to R1's console. A test answers the questions through run(), then calls
 * transfer() to let the started job finish on the simulated clock. Both empty the screen as they
 * read it, so a check sees just the text printed since the one before.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/sets/ExecCommands.h"
#include "cli/sets/FlashCommands.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileManager.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/support/ServiceLan.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace TftpCopyCases {
namespace {

// R1 (10.0.0.1) and the TFTP server Server0 (10.0.0.3) on one switch; R1's console in "enable".
class TftpCopy : public ::testing::Test
{
protected:
    TftpCopy()
    {
        // The screen goes on before the prompt is printed, and take() then throws that prompt
        // away, so that the first run() of a test starts from an empty screen.
        console().setDisplay(&screen);
        console().setMode("enable", true);
        console().showPrompt();
        screen.take();
    }
    // Members are destroyed in reverse order, so screen goes first while the console still lives
    // inside lan. Detaching here keeps the console from pointing at a dead screen.
    ~TftpCopy() override { console().setDisplay(nullptr); }
    CommandSet::CConsoleLine& console() { return *dynamic_cast<CommandSet::CConsoleLine*>(lan.r1->getLineAt(0)); }
    std::string run(const std::string& keys)
    {
        CliTest::type(console(), keys);
        return screen.take();
    }
    // Runs the transfer to its end and gives what it printed.
    std::string transfer()
    {
        // Stops as soon as the console has no job left, or after 60000 on the simulated clock. The
        // limit has to outlast the time-out of a silent server, which the last test waits for.
        net.time.runUntilDone([this] { return console().getJob() == nullptr; }, 60000);
        return screen.take();
    }
    // Gives null when the server's file manager is of another type. holds() copes with that null,
    // but the tests that add a file use the result directly.
    File::CDirectory* served()
    {
        auto* files = dynamic_cast<File::CFileManager*>(lan.server0->getFileManager());
        return files ? files->getDirectory("tftp:") : nullptr;
    }
    File::CDirectory* flash() { return CommandSet::deviceFiles(console())->getDirectory("flash:"); }
    bool holds(File::CDirectory* directory, const std::string& name)
    {
        // The null check is part of the loop condition, so a missing directory counts as holding
        // nothing. Names must match exactly, case included.
        for (int i = 0; directory && i < directory->getFileCount(); ++i) {
            if (directory->getFileAt(i)->getName() == name)
                return true;
        }
        return false;
    }

    ::Test::CWiredNetwork net;
    ::Test::CServiceLan lan { net };
    CliTest::CScreen screen;
};

TEST_F(TftpCopy, TheRunningConfigurationGoesToTheServerUnderTheDefaultName)
{
    ASSERT_TRUE(lan.complete());
    EXPECT_EQ(run("copy running-config tftp:\r"), "copy running-config tftp:\nAddress or name of remote host []? ");
    EXPECT_EQ(run("10.0.0.3\r"), "10.0.0.3\nDestination filename [R1-confg]? ");
    // An empty answer accepts the name in brackets, here R1-confg, which is then looked for on the
    // server.
    run("\r");
    const std::string text = transfer();
    // The size comes from the configuration itself, so the test survives a change in its text. The
    // same number must appear in the [OK] line and in the summary after it.
    const std::size_t size = CommandSet::configSize(CommandSet::runningConfigOf(console()));
    EXPECT_NE(text.find("!\n[OK - " + std::to_string(size) + " bytes]\n\n" + std::to_string(size) + " bytes copied in "),
        std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 4), "\nR1#");
    ASSERT_TRUE(holds(served(), "R1-confg"));
}

TEST_F(TftpCopy, AServedConfigurationBecomesTheStartupConfiguration)
{
    ASSERT_TRUE(lan.complete());
    // Two lines of 11 and 1 characters with a line end each make the 14 bytes expected below.
    const File::CConfigFileContent config({ "hostname R9", "!" });
    ASSERT_TRUE(served()->addNewFile("r9-confg", &config));
    run("copy tftp: startup-config\r10.0.0.3\r");
    EXPECT_EQ(run("r9-confg\r"), "r9-confg\nDestination filename [startup-config]? ");
    EXPECT_EQ(run("\r"), "\nAccessing tftp://10.0.0.3/r9-confg...");
    const std::string text = transfer();
    EXPECT_NE(text.find("Loading r9-confg from 10.0.0.3: !"), std::string::npos) << text;
    EXPECT_NE(text.find("[OK - 14 bytes]\n\n14 bytes copied in "), std::string::npos) << text;
    EXPECT_EQ(lan.r1->getStartupConfig(), (std::vector<std::string> { "hostname R9", "!" }));
}

TEST_F(TftpCopy, AFileComesIntoFlashAndAnExistingOneIsOverwrittenOnlyWhenConfirmed)
{
    ASSERT_TRUE(lan.complete());
    const File::CTextFileContent text("payload");
    ASSERT_TRUE(served()->addNewFile("notes.txt", &text));
    run("copy tftp: flash:\r10.0.0.3\rnotes.txt\r");
    EXPECT_EQ(run("\r"), "\nAccessing tftp://10.0.0.3/notes.txt...");
    transfer();
    ASSERT_TRUE(holds(flash(), "notes.txt"));
    // The same copy once more: with the file now in flash, accepting the destination name brings
    // the warning instead of the transfer.
    run("copy tftp: flash:\r10.0.0.3\rnotes.txt\r");
    EXPECT_EQ(run("\r"), "\n%Warning:There is a file already existing with this name\nDo you want to over write? [confirm]");
    EXPECT_EQ(run("n\r"), "n\n\nR1#");
    // The first RETURN after the name ends the source question and the second accepts the
    // destination. The RETURN in the next run() answers [confirm], and the transfer starts after
    // that.
    run("copy tftp: flash:\r10.0.0.3\rnotes.txt\r\r");
    EXPECT_EQ(run("\r"), "\nAccessing tftp://10.0.0.3/notes.txt...");
    EXPECT_NE(transfer().find("[OK - 7 bytes]"), std::string::npos);
}

TEST_F(TftpCopy, WrongAnswersEndTheDialogueAndANameIsRefusedAtOnce)
{
    ASSERT_TRUE(lan.complete());
    EXPECT_EQ(run("copy tftp: running-config\r\r"),
        "copy tftp: running-config\nAddress or name of remote host []? \n?Host name or address not specified\n\nR1#");
    EXPECT_EQ(run("copy tftp: running-config\r10.0.0.3\r\r"),
        "copy tftp: running-config\nAddress or name of remote host []? 10.0.0.3\nSource filename []? \n"
        "?File name not specified\n\nR1#");
    // find() gives npos when the text is absent, so expecting false here means that the refusal
    // was printed.
    EXPECT_EQ(run("copy tftp: running-config\r10.0.0.3\rx\rflash:\r").find("?Invalid argument\n\nR1#") == std::string::npos,
        false);
    // A flash name with "/" could never be found again.
    EXPECT_NE(run("copy tftp: flash:\r10.0.0.3\rx\rdir/x\r").find("?Invalid argument\n\nR1#"), std::string::npos);
    // The client takes addresses only: a name fails at once and leaves the line free.
    EXPECT_EQ(run("copy tftp: flash:\rserver0\rx\r\r"),
        "copy tftp: flash:\nAddress or name of remote host []? server0\nSource filename []? x\n"
        "Destination filename [x]? \nAccessing tftp://server0/x...\n%Error opening tftp://server0/x (Unknown host)\nR1#");
    EXPECT_EQ(console().getJob(), nullptr);
    // R1 has no saved configuration at this point, so the command ends before it asks for a host.
    EXPECT_EQ(run("copy startup-config tftp:\r"),
        "copy startup-config tftp:\n%% Non-volatile configuration memory invalid or not present\nR1#");
}

TEST_F(TftpCopy, AMissingFileOrASilentServerEndsWithTheErrorLine)
{
    ASSERT_TRUE(lan.complete());
    run("copy tftp: flash:\r10.0.0.3\rnothing.bin\r\r");
    EXPECT_NE(transfer().find("%Error opening tftp://10.0.0.3/nothing.bin (No such file or directory)"),
        std::string::npos);
    // Nothing answers at this address: the dots of the waiting client come before the error line,
    // and the console must still be in "enable" afterwards.
    run("copy tftp: flash:\r10.0.0.99\rnothing.bin\r\r");
    const std::string text = transfer();
    EXPECT_NE(text.find(".....\n%Error opening tftp://10.0.0.99/nothing.bin (Timed out)"), std::string::npos) << text;
    EXPECT_EQ(console().getCurrentModeName(), "enable");
}

} // namespace
} // namespace TftpCopyCases
