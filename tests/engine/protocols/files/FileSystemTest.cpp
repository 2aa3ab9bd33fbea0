/*
 * Checks the rules of a live file tree without any XML: free space, file numbers, directory sizes,
 * path lookup, listing order and the exceptions for refused calls. A file manager is the root,
 * file systems with a fixed capacity sit below it, and adding a file passes through its store,
 * which checks the space and hands out the number. The fixture's store holds 100 bytes, so texts
 * of a chosen length reach the limit exactly.
 */
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileManager.h"

#include <gtest/gtest.h>

namespace FileSystemCases {

namespace {

using namespace File;

// A file manager with one small "flash:", the way a device holds it.
class FileSystemTest : public ::testing::Test
{
protected:
    FileSystemTest()
        : m_files(nullptr)
    {
        // The store is created through the manager and then looked up by name. The pointer kept
        // here is valid as long as the manager holds that store.
        m_files.addFileSystem("flash:", std::uint32_t(100));
        m_flash = m_files.getFileSystem("flash:");
    }

    // The content's size equals the length of the string, so the argument is the number of bytes
    // the file takes up.
    static CTextFileContent text(std::size_t size) { return CTextFileContent(std::string(size, 'x')); }

    CFileManager m_files;
    CFileSystem* m_flash = nullptr;
};

TEST_F(FileSystemTest, SpaceIsCheckedAgainstTheFreeBytesExactly)
{
    // After 60 of 100 bytes, 41 are refused and 40 are accepted: a file may fill the store to the
    // last byte. The refused file isn't left behind in the listing, and the exception names the
    // store, not the file.
    const CTextFileContent sixty = text(60);
    ASSERT_TRUE(m_flash->addNewFile("a", &sixty));
    const CTextFileContent fortyOne = text(41);
    try {
        m_flash->addNewFile("b", &fortyOne);
        FAIL() << "no exception";
    } catch (const CFileSystemOutOfSpaceException& full) {
        EXPECT_EQ(full.getSubject(), "flash:");
    }
    EXPECT_EQ(m_flash->getFileCount(), 1);
    const CTextFileContent forty = text(40);
    EXPECT_TRUE(m_flash->addNewFile("b", &forty));
    EXPECT_EQ(m_flash->getFreeSpace(), 0u);
}

TEST_F(FileSystemTest, AGrownContentLeavesNoFreeSpaceButEmptyDirectoriesFit)
{
    const CTextFileContent small = text(10);
    m_flash->addNewFile("a", &small);
    const CTextFileContent big = text(150);
    // Replacing a content isn't checked against the capacity, so the used space can reach 150 of
    // 100. Free space then stops at 0; an unsigned subtraction would wrap to a huge number and let
    // further files in. An empty directory has size 0 and still fits.
    m_files.getFile("flash:a")->setContent(&big);
    EXPECT_EQ(m_flash->getUsedSpace(), 150u);
    EXPECT_EQ(m_flash->getFreeSpace(), 0u);
    const CTextFileContent one = text(1);
    EXPECT_THROW(m_flash->addNewFile("b", &one), CFileSystemOutOfSpaceException);
    EXPECT_TRUE(m_flash->addDirectory("empty"));
}

TEST_F(FileSystemTest, NumbersCountUpAndNeverFall)
{
    const CTextFileContent one = text(1);
    m_flash->addNewFile("a", &one);
    m_flash->addNewFile("b", &one);
    EXPECT_EQ(m_files.getFile("flash:/a")->getNumber(), 1u);
    EXPECT_EQ(m_files.getFile("flash:/b")->getNumber(), 2u);
    // Number 2 is free after this, yet "c" gets 3, so a number is not reused within the store.
    m_flash->removeFile("b");
    m_flash->addNewFile("c", &one);
    EXPECT_EQ(m_files.getFile("flash:c")->getNumber(), 3u);
}

TEST_F(FileSystemTest, ADirectoryIsChargedSixtyFourBytesAPerChild)
{
    CDirectory loose("d");
    const CTextFileContent one = text(1);
    loose.addNewFile("x", &one);
    loose.addNewFile("y", &one);
    loose.addNewFile("z", &one);
    // Three children at 64 bytes each give 192, whatever they contain.
    EXPECT_EQ(loose.getSize(), 192u);
    EXPECT_EQ(loose.getFile("x")->getNumber(), 0u); // outside a file system
    m_files.addFileSystem("big:", std::uint32_t(1000));
    CFileSystem* big = m_files.getFileSystem("big:");
    // The fit is tested with the directory's own 192 bytes, while the used space afterwards counts
    // the three files of one byte, which gives 3. The directory gets its number when it enters the
    // store.
    ASSERT_TRUE(big->addFile(&loose));
    EXPECT_EQ(m_files.getFile("big:/d")->getNumber(), 1u);
    EXPECT_EQ(big->getUsedSpace(), 3u);
    EXPECT_THROW(m_flash->addFile(&loose), CFileSystemOutOfSpaceException); // 192 > 100
}

TEST_F(FileSystemTest, PathsResolveWithOrWithoutTheSlash)
{
    const CTextFileContent one = text(1);
    m_flash->addNewFile("config", &one);
    m_flash->addNewFile("a", &one);
    m_flash->addDirectory("dir");
    m_files.getDirectory("flash:/dir")->addNewFile("name", &one);

    EXPECT_EQ(m_files.getFile("flash:config"), m_files.getFile("flash:/config"));
    EXPECT_EQ(m_files.getFile("flash:"), m_flash);
    EXPECT_EQ(m_files.getDirectory("flash:/"), m_flash);
    EXPECT_EQ(m_files.getFile("flash:/dir/name")->getPath(), "flash:/dir/name");
    EXPECT_EQ(m_flash->getPath(), "flash:");
    EXPECT_EQ(m_files.getFile("flash:/dir/name")->getFileSystem(), m_flash);
    EXPECT_EQ(m_flash->getFileSystem(), m_flash);
    // The manager's lookup by name hides the base method without arguments, so the call is
    // qualified. The root lies above the file systems and belongs to none.
    EXPECT_EQ(m_files.CDirectory::getFileSystem(), nullptr);

    // The exception carries the part that couldn't be resolved and not the whole path. In
    // "flash:/a/b" that is "a", since it is a file and can't be entered. A path without a file
    // system fails on its first part.
    const struct
    {
        const char* path;
        const char* missing;
    } missing[] = { { "config", "config" }, { "flash:/a/b", "a" }, { "flash://x", "" }, { "flash:/dir/", "" },
        { "usb:/x", "usb:" } };
    for (const auto& item : missing) {
        try {
            m_files.getFile(item.path);
            ADD_FAILURE() << item.path;
        } catch (const CFileNotExistException& failure) {
            EXPECT_EQ(failure.getSubject(), item.missing) << item.path;
        }
    }
    // Here the last part exists but is a file. The error is a different one and carries the full
    // path.
    try {
        m_files.getDirectory("flash:/a");
        FAIL() << "no exception";
    } catch (const CFileNotDirectoryException& failure) {
        EXPECT_EQ(failure.getSubject(), "flash:/a");
    }
}

TEST_F(FileSystemTest, ListingIsInByteOrderAndBoundsAreChecked)
{
    const CTextFileContent one = text(1);
    m_flash->addNewFile("a", &one);
    m_flash->addNewFile("B", &one);
    // 'B' is 66 and 'a' is 97, so capitals come first; a comparison that ignored case would swap
    // the two.
    EXPECT_EQ(m_flash->getFileAt(0)->getName(), "B");
    EXPECT_EQ(m_flash->getFileAt(1)->getName(), "a");
    EXPECT_THROW(m_flash->getFileAt(2), COutOfBoundException);
    EXPECT_THROW(m_flash->removeFileAt(2), COutOfBoundException);
    EXPECT_THROW(m_flash->addNewFile("a", &one), CFileExistException);
    EXPECT_THROW(m_flash->addNewFile("", &one), CBadFileNameException);
    EXPECT_THROW(m_flash->addFile(nullptr), CBadFileNameException);
    EXPECT_THROW(m_flash->removeFile("zz"), CFileNotExistException);
    // Positions shift after a removal: "a" moves from 1 to 0, so an index kept from before now
    // means another file.
    EXPECT_TRUE(m_flash->removeFileAt(0));
    EXPECT_EQ(m_flash->getFileAt(0)->getName(), "a");
}

} // namespace

} // namespace FileSystemCases
