#include "cli/engine/Line.h"
#include "cli/sets/FlashCommands.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileManager.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>

namespace FlashCommandsCases {
namespace {

class FlashCommands : public ::testing::Test
{
protected:
    FlashCommands()
    {
        r.enter("enable");
        r.console().showPrompt();
        r.screen.take();
        files = CommandSet::deviceFiles(r.console());
    }
    std::string run(const std::string& keys)
    {
        r.type(keys);
        return r.screen.take();
    }
    File::CFileSystem& flash() { return *files->getFileSystem("flash:"); }
    bool exists(const std::string& name)
    {
        for (int i = 0; i < flash().getFileCount(); ++i) {
            if (flash().getFileAt(i)->getName() == name)
                return true;
        }
        return false;
    }

    RouterKit::CBootedRouter r;
    File::CFileManager* files = nullptr;
};

TEST_F(FlashCommands, DirListsTheFilesByNameWithTheirPermissionsAndTheTotals)
{
    ASSERT_NE(files, nullptr);
    flash().removeAllFiles();
    EXPECT_EQ(run("dir\r"), "dir\nDirectory of flash:/\n\nNo files in directory\n\n"
            + std::to_string(flash().getCapacity()) + " bytes total (" + std::to_string(flash().getCapacity())
            + " bytes free)\nRouter#");
    const File::CTextFileContent text(std::string(1023, 'x'));
    ASSERT_TRUE(flash().addNewFile("a.bin", &text));
    ASSERT_TRUE(flash().addNewFile("B.bin", &text));
    const File::CFile* a = flash().getFile("a.bin");
    const File::CFile* b = flash().getFile("B.bin");
    const std::string size = std::to_string(a->getSize());
    const std::string listing = run("dir flash:\r");
    EXPECT_NE(listing.find(std::string(4, ' ') + std::to_string(b->getNumber()) + "  -rw-"
                  + std::string(12 - size.size(), ' ') + size + "          <no date>  B.bin\n"
                  + std::string(4, ' ') + std::to_string(a->getNumber()) + "  -rw-"),
        std::string::npos)
        << listing;
    const std::string shown = run("show flash:\r");
    EXPECT_NE(shown.find("\nSystem flash directory:\nFile  Length   Name/status\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[" + std::to_string(flash().getUsedSpace()) + " bytes used, "), std::string::npos) << shown;
    EXPECT_NE(shown.find("K bytes of processor board System flash (Read/Write)\n\nRouter#"), std::string::npos);
}

TEST_F(FlashCommands, DeleteAsksForTheNameAndTheConfirmation)
{
    const File::CTextFileContent text("x");
    ASSERT_TRUE(flash().addNewFile("abc", &text));
    EXPECT_EQ(run("delete flash:\r"), "delete flash:\nDelete filename []?");
    EXPECT_EQ(run("\r"),
        "\n?File name not specified\n%Error parsing flash: (No such file or directory)\n\nRouter#");
    for (const char* typed : { "delete flash:abc\r", "delete abc\r" }) {
        SCOPED_TRACE(typed);
        EXPECT_NE(run(typed).find("Delete filename [abc]?"), std::string::npos);
        // The first dialogue installs the second from its own answer.
        EXPECT_EQ(run("\r"), "\nDelete flash:/abc? [confirm]");
        EXPECT_EQ(run("n"), "n\nDelete of flash:/abc aborted!\nRouter#");
    }
    EXPECT_TRUE(exists("abc"));
    run("delete other\r");
    EXPECT_EQ(run("/abc\r"), "/abc\nDelete flash:/abc? [confirm]");
    EXPECT_EQ(run("\r"), "\n\nRouter#");
    EXPECT_FALSE(exists("abc"));
    run("delete abc\r\r");
    EXPECT_EQ(run("y"), "y%Error deleting flash:/abc (No such file or directory)\n\nRouter#");
}

TEST_F(FlashCommands, ClockSetTakesEitherOrderAndShowClockReadsIt)
{
    EXPECT_EQ(run("clock set 10:00:00 1 january 2000\r"), "clock set 10:00:00 1 january 2000\nRouter#");
    EXPECT_EQ(r.router->getDateTime().date().toString(Qt::ISODate).toStdString(), "2000-01-01");
    run("clock set 7:5:3 MAR 5 1999\r");
    EXPECT_EQ(r.router->getDateTime().toString(Qt::ISODate).toStdString().substr(0, 19), "1999-03-05T07:05:03");
    EXPECT_EQ(run("show clock\r").substr(0, 23), "show clock\n*7:5:3.0 UTC");
    for (const char* typed : { "clock set 10:00:00 1 jan 1992\r", "clock set 24:00:00 1 jan 2000\r",
             "clock set 10:00:00 32 jan 2000\r" }) {
        SCOPED_TRACE(typed);
        EXPECT_NE(run(typed).find("% Invalid input detected at '^' marker."), std::string::npos);
    }
    EXPECT_EQ(CommandSet::monthFromName("jun"), 6);
    EXPECT_EQ(CommandSet::monthFromName("jul"), 7);
    EXPECT_EQ(CommandSet::monthFromName("x"), 0);
    // An impossible date does not fail.
    EXPECT_EQ(run("clock set 10:00:00 31 february 2000\r"), "clock set 10:00:00 31 february 2000\nRouter#");
}

} // namespace
} // namespace FlashCommandsCases
