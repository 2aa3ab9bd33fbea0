/*
 * Checks a flash store that keeps device images as ordinary files of a "flash:" file system.
 * Images go in through the store, other files through its file manager, and both are then seen by
 * the same count, listing and lookup. The store is saved and reread, also from the XML of the
 * older image list.
 */
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/files/Startup.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace FileFlashStoreCases {

namespace {

using namespace File;

class FileFlashStoreTest : public ::testing::Test
{
protected:
    // Rereading a store builds files and contents by class name, so the classes are registered
    // first.
    static void SetUpTestSuite() { registerFileClassesAndProcesses(); }
};

TEST_F(FileFlashStoreTest, ImagesAreFilesOfFlash)
{
    CFileFlashStore flash;
    ASSERT_TRUE(flash.addImageFile("c5450.bin", Device::CImageFile { 0, "5450_31.6" }));
    // A taken name is reported by false here, not by an exception.
    EXPECT_FALSE(flash.addImageFile("c5450.bin", Device::CImageFile { 0, "5450_31.6" }));
    const CConfigFileContent config({ "hostname R1" });
    flash.getFileManager().getFileSystem("flash:")->addNewFile("config.text", &config);

    EXPECT_EQ(flash.getFileCount(), 2);
    // Names are in byte order, and '5' sorts before 'o', so the image precedes "config.text". An
    // index past the end gives an empty name.
    EXPECT_EQ(flash.getFileNameAt(0), "c5450.bin");
    EXPECT_EQ(flash.getFileNameAt(2), "");
    EXPECT_EQ(flash.getFileManager().getFileSystem("flash:")->getCapacity(), 32514048u);

    Device::CImageFile image;
    for (const char* path : { "c5450.bin", "flash:c5450.bin", "flash:/c5450.bin" }) {
        ASSERT_EQ(flash.findImage(path, &image), Device::CFlashStore::eFound) << path;
        EXPECT_EQ(image.setName, "5450_31.6");
    }
    // A file that exists but holds no image is told apart from a missing one. An unknown file
    // system and the bare "flash:", which names the store itself, both count as missing.
    EXPECT_EQ(flash.findImage("config.text", &image), Device::CFlashStore::eNoImage);
    EXPECT_EQ(flash.findImage("nvram:c5450.bin", &image), Device::CFlashStore::eMissing);
    EXPECT_EQ(flash.findImage("flash:", &image), Device::CFlashStore::eMissing);
    EXPECT_EQ(flash.getContentKind("c5450.bin"), "CQelFileContent");
    EXPECT_EQ(flash.getContentKind("config.text"), "CConfigFileContent");
    EXPECT_EQ(flash.getContentKind("none"), "");

    QDomDocument doc;
    const QDomElement saved = flash.serialize(doc);
    CFileFlashStore reread;
    QString error;
    ASSERT_TRUE(reread.deserialize(saved, &error)) << error.toStdString();
    // Saving the reread store again and comparing the XML covers names, numbers and contents in
    // one check.
    EXPECT_EQ(::Test::xmlText(reread.serialize(doc)), ::Test::xmlText(saved));
}

TEST_F(FileFlashStoreTest, TheEarlierFlatListOfImagesStillReads)
{
    Device::CImageFlashStore old;
    old.addImageFile("k7134.bin", Device::CImageFile { 1, "7134_31.5_RK4" });
    QDomDocument doc;
    CFileFlashStore flash;
    QString error;
    ASSERT_TRUE(flash.deserialize(old.serialize(doc), &error)) << error.toStdString();
    Device::CImageFile image;
    ASSERT_EQ(flash.findImage("flash:/k7134.bin", &image), Device::CFlashStore::eFound);
    EXPECT_EQ(image.deviceType, 1);
    EXPECT_EQ(image.setName, "7134_31.5_RK4");
    // The old image list is turned into files of "flash:", and numbering starts at 1 as for a
    // newly added file.
    EXPECT_EQ(flash.getFileManager().getFile("flash:k7134.bin")->getNumber(), 1u);
}

} // namespace

} // namespace FileFlashStoreCases
