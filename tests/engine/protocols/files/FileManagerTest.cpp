/*
 * Checks that a file manager's whole tree survives saving and reading, and that a failed read
 * leaves the tree as it was. Helpers build saved XML from strings, read it into a manager, and
 * write a manager out in two forms: canonical text for comparing and plain text for reading back.
 * Tests either fill a manager through its file systems and round-trip it, or feed handwritten XML
 * and compare the canonical text before and after. The last test does the same through a server,
 * which holds its own manager.
 */
#include "engine/devices/Server.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/files/HttpPage.h"
#include "engine/protocols/files/Startup.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtCore/QTextStream>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace FileManagerCases {

namespace {

using namespace File;

class FileManagerTest : public ::testing::Test
{
protected:
    // Reading creates files, directories and contents from their class names, so registration has
    // to come before the first read.
    static void SetUpTestSuite() { registerFileClassesAndProcesses(); }

    // One saved file inside "flash:", with the text and permission given.
    static QString savedFlash(const QString& files, const QString& fileClass = QStringLiteral("CFileSystem"))
    {
        // The outer FILE is the unnamed root directory and the inner one is the store. The counter
        // is fixed at 9 and the capacity at 1000, so added files must stay within that. Both
        // arguments go into one arg call, which fills them in a single pass: a percent sign inside
        // the files text isn't taken for a placeholder.
        return QStringLiteral("<FILE_MANAGER><FILE class=\"CDirectory\"><FILE_NUMBER>0</FILE_NUMBER><NAME/>"
                              "<DATE_TIME>0</DATE_TIME><PERMISSION>6</PERMISSION><FILE_CONTENT/><FILES>"
                              "<FILE class=\"%1\"><FILE_NUMBER>0</FILE_NUMBER><NAME>flash:</NAME>"
                              "<DATE_TIME>0</DATE_TIME><PERMISSION>6</PERMISSION><FILE_CONTENT/><FILES>%2</FILES>"
                              "<FILE_COUNTER>9</FILE_COUNTER><CAPACITY>1000</CAPACITY></FILE></FILES></FILE>"
                              "</FILE_MANAGER>")
            .arg(fileClass, files);
    }

    static QString savedText(const QString& name, int number, int permission, const QString& text,
        const QString& contentClass = QStringLiteral("CTextFileContent"))
    {
        // The lowest numbered placeholder left is filled first, so the last call puts the text
        // into %4 and the class into %5, although %5 stands earlier in the string. The date is
        // fixed at 7, which a test checks later.
        return QStringLiteral("<FILE class=\"CFile\"><FILE_NUMBER>%1</FILE_NUMBER><NAME>%2</NAME>"
                              "<DATE_TIME>7</DATE_TIME><PERMISSION>%3</PERMISSION>"
                              "<FILE_CONTENT class=\"%5\"><TEXT>%4</TEXT></FILE_CONTENT></FILE>")
            .arg(number)
            .arg(name)
            .arg(permission)
            .arg(text, contentClass);
    }

    static bool read(CFileManager& files, const QString& text, QString* error = nullptr)
    {
        // The document needs to live just for the read: the manager is still used after this
        // function returns and the document is gone.
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, text);
        return files.deserialize(element, error);
    }

    // The canonical text, for comparing.
    static QString write(const CFileManager& files)
    {
        QDomDocument doc;
        return ::Test::xmlText(files.serialize(doc));
    }

    // The text as it is saved, for reading back.
    static QString save(const CFileManager& files)
    {
        QDomDocument doc;
        QString text;
        QTextStream stream(&text);
        // Saved with indent -1, so no white space is added that could end up in the contents when
        // the text is parsed again.
        files.serialize(doc).save(stream, -1);
        return text;
    }
};

TEST_F(FileManagerTest, ARoundTripKeepsTheWholeTree)
{
    CFileManager files(nullptr);
    files.addFileSystem("flash:", std::uint32_t(32514048));
    files.addFileSystem("http:", std::uint32_t(100000000));
    // The trailing colon is part of a file system's name and is needed in lookups as well.
    CFileSystem* flash = files.getFileSystem("flash:");
    const CQelFileContent image(0, "5450_31.6");
    flash->addNewFile("c5450.bin", &image);
    const CConfigFileContent config({ "hostname R1", "end" });
    flash->addNewFile("config.text", &config);
    flash->addDirectory("dir");
    const Http::CHttpPage page("<html/>");
    // The file goes into a subdirectory, yet takes its number from the enclosing "flash:". In
    // order of adding, the image is 1, the configuration 2, "dir" 3 and this page 4, which is why
    // the counter is expected to be 4.
    files.getDirectory("flash:dir")->addNewFile("index.html", &page);
    files.getFileSystem("http:")->addNewFile("index.html", &page);

    CFileManager copy(nullptr);
    // The target starts with a store that isn't in the saved text, to show that reading replaces
    // the tree and doesn't merge into it. Looking the old store up afterwards throws, as for a
    // name that never existed.
    copy.addFileSystem("other:", std::uint32_t(5));
    ASSERT_TRUE(read(copy, save(files)));
    // The copy's configuration has an additional empty line at its end, but empty lines aren't
    // written, so the two texts still match.
    EXPECT_EQ(write(copy), write(files));
    EXPECT_THROW(copy.getFileSystem("other:"), CFileNotExistException);
    CFileSystem* readFlash = copy.getFileSystem("flash:");
    ASSERT_NE(readFlash, nullptr);
    EXPECT_EQ(readFlash->getCapacity(), 32514048u);
    // The counter has to be restored too. If it restarted, the next file added would get a number
    // already in use.
    EXPECT_EQ(readFlash->getFileCounter(), 4u);
    EXPECT_TRUE(readFlash->isInitialized());
    EXPECT_EQ(copy.getFile("flash:config.text")->getNumber(), 2u);
    EXPECT_EQ(copy.getFile("flash:/dir/index.html")->getNumber(), 4u); // numbered by "flash:" too
    EXPECT_NE(dynamic_cast<Http::CHttpPage*>(copy.getFile("flash:/dir/index.html")->getContent()), nullptr);
    auto* readConfig = dynamic_cast<CConfigFileContent*>(copy.getFile("flash:config.text")->getContent());
    ASSERT_NE(readConfig, nullptr);
    EXPECT_EQ(readConfig->getLines(), (std::vector<std::string> { "hostname R1", "end", "" }));
}

// A read-only file in a saved network reads back with its content; before, storing the content after the
// permission made the read throw.
TEST_F(FileManagerTest, ASavedReadOnlyFileKeepsItsContent)
{
    CFileManager files(nullptr);
    QString error;
    // Permissions are bits: 4 is read, 2 is write, 6 is both. So "a" can be changed and "b" can't.
    ASSERT_TRUE(read(files, savedFlash(savedText("a", 4, 6, "one") + savedText("b", 5, 4, "two")), &error))
        << error.toStdString();
    CFile* readOnly = files.getFile("flash:/b");
    EXPECT_EQ(readOnly->getPermission(), 4u);
    // Number and date come from the saved element. Adding the file to its store while reading must
    // not renumber it.
    EXPECT_EQ(readOnly->getNumber(), 5u);
    EXPECT_EQ(readOnly->getDateTime(), 7u);
    EXPECT_EQ(dynamic_cast<CTextFileContent&>(*readOnly->getContent()).getText(), "two");
    // Asking for the content in order to write, and replacing it, both need the write bit; 4 lacks
    // 2, so both throw. Reading the content above needs no such bit.
    EXPECT_THROW(readOnly->getContentForWriting(), CFilePermissionException);
    EXPECT_THROW(readOnly->setContent(nullptr), CFilePermissionException);

    // Deleting everything stops at the read-only second child and keeps the first deletion.
    CFileSystem* flash = files.getFileSystem("flash:");
    // Children are removed in name order: "a" goes, then "b" refuses. The exception names the file
    // that stopped the run and the permission that was missing, 2 for writing.
    try {
        flash->removeAllFiles();
        FAIL() << "no exception";
    } catch (const CFilePermissionException& failure) {
        EXPECT_EQ(failure.getFile(), readOnly);
        EXPECT_EQ(failure.getPermission(), 2);
    }
    // There is no rollback: one file is left, so a caller that catches the exception has to expect
    // a partly emptied directory.
    EXPECT_EQ(flash->getFileCount(), 1);
    EXPECT_THROW(flash->removeFile("b"), CFilePermissionException);
}

TEST_F(FileManagerTest, MalformedElementsFailCleanlyAndKeepTheTree)
{
    CFileManager files(nullptr);
    files.addFileSystem("flash:", std::uint32_t(100));
    const CTextFileContent one("1");
    files.getFileSystem("flash:")->addNewFile("keep", &one);
    // Taken after the store is filled, so that a lost file, a changed number or a half-built store
    // would show as a difference in the text.
    const QString before = write(files);

    // Eighty nested directories go past the depth at which reading gives up. The limit must end
    // the read with an error before recursion can exhaust the stack.
    QString deep = QStringLiteral("<FILE_MANAGER>");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("<FILE class=\"CDirectory\">");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("</FILE>");
    deep += QStringLiteral("</FILE_MANAGER>");

    const struct
    {
        const char* what;
        QString text;
        // A fragment to be found in the error, so the full wording may carry more detail.
        const char* message;
    } cases[] = {
        { "unknown file class", savedFlash(QString(), QStringLiteral("CNothing")), "no id found." },
        { "unknown content class", savedFlash(savedText("a", 1, 6, "x", QStringLiteral("CNothing"))),
            "no id found." },
        { "duplicate names", savedFlash(savedText("a", 1, 6, "x") + savedText("a", 2, 6, "y")), "File exists" },
        { "deep nesting", deep, "nest deeper" },
        { "wrong element", QStringLiteral("<DNS_SERVER/>"), "FILE_MANAGER element was expected" },
    };
    // The same manager is used for the whole table, so each failed read must leave it fit for the
    // next one.
    for (const auto& item : cases) {
        QString error;
        EXPECT_FALSE(read(files, item.text, &error)) << item.what;
        EXPECT_TRUE(error.contains(QLatin1String(item.message))) << item.what << ": " << error.toStdString();
        EXPECT_EQ(write(files), before) << item.what;
    }

    // Numbers that are not numbers read as 0; missing children leave the defaults.
    QString error;
    // "x1" isn't read in part as 1: the whole text must be a number or the value is 0. The file
    // has no content element, so its content is null, which callers have to check for.
    ASSERT_TRUE(read(files,
        savedFlash(QStringLiteral("<FILE class=\"CFile\"><FILE_NUMBER>x1</FILE_NUMBER><NAME>short</NAME></FILE>")),
        &error))
        << error.toStdString();
    EXPECT_EQ(files.getFile("flash:short")->getNumber(), 0u);
    EXPECT_EQ(files.getFile("flash:short")->getContent(), nullptr);
}

// The saved root's permission and those of the stores being replaced were checked while the tree was swapped:
// a root without the read bit emptied the device's stores and then failed, and a read-only store stopped the
// swap half way.
TEST_F(FileManagerTest, ATreeReadBackReplacesTheStoresWhateverTheirPermissions)
{
    CFileManager files(nullptr);
    files.addFileSystem("flash:", std::uint32_t(100));
    QString noReadRoot = savedFlash(savedText("a", 1, 6, "x"));
    // The empty NAME element picks out the root, because the store's element carries the name
    // "flash:". The root alone loses its permission, 6 becoming 0.
    noReadRoot.replace(QStringLiteral("<NAME/><DATE_TIME>0</DATE_TIME><PERMISSION>6</PERMISSION>"),
        QStringLiteral("<NAME/><DATE_TIME>0</DATE_TIME><PERMISSION>0</PERMISSION>"));
    QString error;
    ASSERT_TRUE(read(files, noReadRoot, &error)) << error.toStdString();
    EXPECT_EQ(files.getFileCount(), 1);
    EXPECT_NE(files.getFile("flash:a"), nullptr);
    // The manager is the root and keeps its own permission. Taking over the saved 0 would leave
    // its stores out of reach.
    EXPECT_TRUE(files.isReadable() && files.isWritable());

    QString readOnlyStores = savedFlash(savedText("b", 2, 6, "y"));
    // The pattern includes the store's name, so the permission of the file inside it stays 6.
    readOnlyStores.replace(
        QStringLiteral("<NAME>flash:</NAME><DATE_TIME>0</DATE_TIME><PERMISSION>6</PERMISSION>"),
        QStringLiteral("<NAME>flash:</NAME><DATE_TIME>0</DATE_TIME><PERMISSION>4</PERMISSION>"));
    ASSERT_TRUE(read(files, readOnlyStores, &error)) << error.toStdString();
    EXPECT_EQ(files.getFileSystem("flash:")->getPermission(), 4u);
    // The store now in place has permission 4, without the write bit, and still has to give way to
    // the one being read. Permissions guard changes to files, not the replacement of a whole tree.
    ASSERT_TRUE(read(files, savedFlash(savedText("c", 3, 6, "z")), &error)) << error.toStdString();
    EXPECT_EQ(files.getFileSystem("flash:")->getPermission(), 6u);
    EXPECT_EQ(files.getFileSystem("flash:")->getFileCount(), 1);
    // Stores are built before they are put into the manager, so the parent links must lead to the
    // live tree afterwards: the file to its new store, the store to this manager. A link to the
    // tree used for building would dangle.
    EXPECT_EQ(files.getFile("flash:c")->getParent(), files.getFileSystem("flash:"));
    EXPECT_EQ(files.getFileSystem("flash:")->getParent(), static_cast<CDirectory*>(&files));
}

// A banner's delimiter or any other control character in a name, a text or a configuration line is written so
// that the saved network parses again.
TEST_F(FileManagerTest, ControlCharactersReadBackUnchanged)
{
    CFileManager files(nullptr);
    files.addFileSystem("flash:", std::uint32_t(1000));
    // XML 1.0 doesn't allow the character 3 even as a character reference, so it can't simply be
    // escaped the usual way.
    const std::string banner = "banner motd \x03Hello\x03";
    const CConfigFileContent config({ "hostname R1", banner, "end" });
    files.getFileSystem("flash:")->addNewFile("startup\x01", &config);
    const CTextFileContent text("a\x02b");
    files.getFileSystem("flash:")->addNewFile("notes", &text);

    CFileManager copy(nullptr);
    QString error;
    ASSERT_TRUE(read(copy, save(files), &error)) << error.toStdString();
    // The lookup uses the name with its control character, so this line also proves that the name
    // was restored exactly.
    auto* lines = dynamic_cast<CConfigFileContent*>(copy.getFile("flash:startup\x01")->getContent());
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->getLines(), (std::vector<std::string> { "hostname R1", banner, "end", "" }));
    EXPECT_EQ(
        dynamic_cast<CTextFileContent&>(*copy.getFile("flash:notes")->getContent()).getText(), "a\x02b");
}

// Hostile elements: each fails the read with a message or reads as the format allows, never throws, and a
// failed read leaves the tree as it was.
TEST_F(FileManagerTest, HostileElementsNeverThrowAndFailedReadsChangeNothing)
{
    CFileManager files(nullptr);
    files.addFileSystem("flash:", std::uint32_t(100));
    const CTextFileContent one("1");
    files.getFileSystem("flash:")->addNewFile("keep", &one);
    const QString before = write(files);

    QString many;
    // Each file needs its own name, because a duplicate fails the read. The texts are empty, so
    // 500 files fit the capacity of 1000.
    for (int i = 0; i < 500; ++i)
        many += savedText(QStringLiteral("f%1").arg(i), i, 6, QString());
    const QString noName = QStringLiteral("<FILE class=\"CFile\"/>");
    const QString unknownInDirectory = QStringLiteral(
        "<FILE class=\"CDirectory\"><FILE_NUMBER>1</FILE_NUMBER><NAME>d</NAME><DATE_TIME>0</DATE_TIME>"
        "<PERMISSION>6</PERMISSION><FILE_CONTENT/><FILES><FILE class=\"\"/></FILES></FILE>");
    // The reads field says whether the element is accepted. Refused ones must give a message as
    // well; accepted ones have their values checked after the loop where that matters.
    const struct
    {
        const char* what;
        QString text;
        bool reads;
    } cases[] = {
        { "a file without children has no name", savedFlash(noName), false },
        { "an empty class deep in a directory", savedFlash(unknownInDirectory), false },
        { "a content without class", savedFlash(savedText("a", 1, 6, "x", QString())), false },
        { "no FILE under FILE_MANAGER", QStringLiteral("<FILE_MANAGER><FILES/></FILE_MANAGER>"), false },
        { "numbers out of range read as 0",
            savedFlash(
                QStringLiteral("<FILE class=\"CFile\"><FILE_NUMBER>99999999999</FILE_NUMBER><NAME>n</NAME>"
                               "<DATE_TIME>-4</DATE_TIME><PERMISSION>six</PERMISSION></FILE>")),
            true },
        { "thousands of files", savedFlash(many), true },
        { "an empty FILE_MANAGER keeps the stores", QStringLiteral("<FILE_MANAGER/>"), true },
    };
    for (const auto& item : cases) {
        // A new target for each case, filled by a round trip, because an accepted case replaces
        // its tree and would spoil the comparison for those after it. The round trip yields the
        // same canonical text, so before is valid for it too.
        CFileManager target(nullptr);
        ASSERT_TRUE(read(target, save(files)));
        QString error;
        bool read = false;
        // The local variable hides the helper of the same name, hence the qualified call. It
        // starts as false so that a throw wouldn't leave it unset.
        EXPECT_NO_THROW(read = FileManagerTest::read(target, item.text, &error)) << item.what;
        EXPECT_EQ(read, item.reads) << item.what << ": " << error.toStdString();
        if (!item.reads) {
            EXPECT_FALSE(error.isEmpty()) << item.what;
            EXPECT_EQ(write(target), before) << item.what;
        }
    }
    // 99999999999 is above the 32-bit maximum of 4294967295, -4 is below zero and "six" isn't a
    // number. Each gives 0, neither wrapped nor cut to the nearest limit. A permission of 0
    // therefore means a file with no rights.
    CFileManager target(nullptr);
    ASSERT_TRUE(read(target,
        savedFlash(QStringLiteral("<FILE class=\"CFile\"><FILE_NUMBER>99999999999</FILE_NUMBER>"
                                  "<NAME>n</NAME><DATE_TIME>-4</DATE_TIME>"
                                  "<PERMISSION>six</PERMISSION></FILE>"))));
    EXPECT_EQ(target.getFile("flash:n")->getNumber(), 0u);
    EXPECT_EQ(target.getFile("flash:n")->getDateTime(), 0u);
    EXPECT_EQ(target.getFile("flash:n")->getPermission(), 0u);
}

TEST_F(FileManagerTest, AServerHoldsItsStoresAndReadsThemBack)
{
    Device::CServer server(QStringLiteral("Server0"));
    auto* files = dynamic_cast<CFileManager*>(server.getFileManager());
    ASSERT_NE(files, nullptr);
    // A new server already has both stores filled, so these checks run before anything is added.
    EXPECT_EQ(files->getFileSystem("tftp:")->getCapacity(), 1000000000u);
    EXPECT_EQ(files->getFileSystem("http:")->getCapacity(), 100000000u);
    EXPECT_GT(files->getFileSystem("tftp:")->getFileCount(), 0);
    auto* index = dynamic_cast<Http::CHttpPage*>(files->getFile("http:index.html")->getContent());
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(QString::fromStdString(index->getText()), Device::CServer::pageText(0));

    // Added on top of the default files, so the saved tree differs from the one a new server
    // starts with. Without it, a read that did nothing would pass.
    const CConfigFileContent config({ "hostname R1", "end" });
    files->getFileSystem("tftp:")->addNewFile("r1-confg", &config);
    const std::uint32_t number = files->getFile("tftp:r1-confg")->getNumber();

    QDomDocument doc;
    const QDomElement saved = server.serialize(doc);
    // The second server comes with default stores of its own, which the read has to replace.
    // Keeping the number shows that files were restored and not added anew.
    Device::CServer reopened(QStringLiteral("Server0"));
    QString error;
    ASSERT_TRUE(reopened.deserialize(saved, &error)) << error.toStdString();
    auto* readFiles = dynamic_cast<CFileManager*>(reopened.getFileManager());
    ASSERT_NE(readFiles, nullptr);
    EXPECT_EQ(readFiles->getFile("tftp:r1-confg")->getNumber(), number);
    EXPECT_EQ(write(*readFiles), write(*files));
}

} // namespace

} // namespace FileManagerCases
