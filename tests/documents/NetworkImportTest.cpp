/*
 * Checks that CNetworkFile opens files marked 3.1 and 3.2, refuses badly shaped ones with a
 * reason, and takes the right path when it writes canvas snapshots. The import tests build a small
 * XML text with olderFile, and the fixture's open writes it to disk, plain or packed, and loads it
 * into a new document. A refused load gives null and leaves its reason in lastError. The snapshot
 * tests skip that route and drive a document of their own, with the recording prompt showing
 * whether the user was asked anything.
 */
#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "engine/core/EventFilter.h"
#include "engine/core/Scenario.h"
#include "engine/devices/Network.h"
#include "tests/documents/DocumentsKit.h"
#include "tests/support/FileBytes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace NetworkImportCases {

namespace {

using Test::writeAll;

class NetworkImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentsKit::applicationDirectory();
        DocumentsKit::registerLabKinds();
        directory = DocumentsKit::freshDirectory();
    }

    // Opens the text as a network file into a new document; null (with the reason kept) when it is refused.
    std::unique_ptr<CNetworkFile> open(const QByteArray& text, bool stored = false)
    {
        const QString path = directory + QStringLiteral("/old.cxn");
        // The packed form carries a closing zero byte. It is built from a count and a character
        // because a "\0" literal would be measured as an empty string and add nothing.
        writeAll(path, stored ? Documents::pack(text + QByteArray(1, '\0')) : text);
        auto document = std::make_unique<CNetworkFile>();
        if (!document->openFile(path)) {
            lastError = document->getLastError();
            return nullptr;
        }
        return document;
    }

    DocumentsKit::CRecordingHost host;
    DocumentsKit::CRecordingPrompt prompt;
    QString directory;
    // Set by a refused open and not cleared by a successful one, so it has meaning just after a
    // null result.
    QString lastError;
};

// An older file: VERSION, NETWORK (devices, links, then what follows them) and whatever comes after.
QByteArray olderFile(const char* version, const QByteArray& networkTail, const QByteArray& after = "<OPTIONS/>")
{
    // DEVICES and LINKS are themselves children of NETWORK, so networkTail decides what stands at
    // a place counted from the end. An empty after leaves NETWORK as the last element of the root.
    return QByteArray("<CORVALUMENIX><VERSION>") + version + "</VERSION><NETWORK><DEVICES/><LINKS/>" + networkTail
        + "</NETWORK>" + after + "</CORVALUMENIX>";
}

// With DEVICES and LINKS in front, NETWORK has six children, and counting back C, B, A,
// DESCRIPTION puts the description fourth from the end.
const QByteArray kDescribed = "<DESCRIPTION>Old lab</DESCRIPTION><A/><B/><C/>";

} // namespace

TEST_F(NetworkImport, ReleasesThreeOneAndThreeTwoOpenWithTheirDescriptionAndANewDocumentsParts)
{
    // 3.1 goes in packed and 3.2 as plain text, so both stored forms are opened.
    for (const char* version : { "3.2", "3.1" }) {
        SCOPED_TRACE(version);
        // Scenarios and filters of the older file are not read, whatever it holds after NETWORK.
        auto document = open(olderFile(version, kDescribed,
                                 "<SCENARIOSET><SCENARIO><NAME>Other</NAME></SCENARIO></SCENARIOSET>"),
            std::string(version) == "3.1");
        ASSERT_NE(document, nullptr) << lastError.toStdString();
        EXPECT_EQ(document->getVersion(), QString::fromLatin1(version));
        EXPECT_EQ(document->getDescription(), QStringLiteral("Old lab"));
        // The file's own scenario is named Other, so a single Scenario 0 shows that the new
        // document kept its own scenario and gained none.
        ASSERT_EQ(document->getScenarioSet()->getScenarioCount(), 1);
        EXPECT_EQ(document->getScenarioSet()->getCurrentScenario()->getName(), QStringLiteral("Scenario 0"));
        for (int i = 0; i < document->getFilters()->getCount(); ++i)
            EXPECT_TRUE(document->getFilters()->getFilterAt(i)->isEnabled());
        // Saved again, it is a file of this release.
        const QString saved = directory + QStringLiteral("/again%1.cxn").arg(QString::fromLatin1(version));
        ASSERT_TRUE(document->saveFile(saved));
        auto again = std::make_unique<CNetworkFile>();
        ASSERT_TRUE(again->openFile(saved)) << again->getLastError().toStdString();
        // The version comes from the save, not from the first reading: 3.2 or 3.1 goes in and 4.1
        // comes out.
        EXPECT_EQ(again->getVersion(), QStringLiteral("4.1"));
        EXPECT_EQ(again->getDescription(), QStringLiteral("Old lab"));
    }
}

TEST_F(NetworkImport, OnlyTheFourthChildFromTheEndOfNetworkIsTakenAsTheDescription)
{
    // In the second row NETWORK holds DEVICES, LINKS, A, B, DESCRIPTION, so the fourth from the
    // end is LINKS and the description stays empty. The last row has just two children, and the
    // file must still open.
    const struct
    {
        const char* what;
        QByteArray tail;
        const char* description;
    } cases[] = {
        { "fourth from the end", kDescribed, "Old lab" },
        { "last, as files of this release keep it", "<A/><B/><DESCRIPTION>Late</DESCRIPTION>", "" },
        { "fourth from the end, named otherwise", "<NOTE>x</NOTE><A/><B/><C/>", "" },
        { "fewer than four children", "", "" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        auto document = open(olderFile("3.2", entry.tail));
        ASSERT_NE(document, nullptr) << lastError.toStdString();
        EXPECT_EQ(document->getDescription(), QString::fromLatin1(entry.description));
    }
}

TEST_F(NetworkImport, FilesOfTheWrongShapeAreRefusedWithAReason)
{
    const struct
    {
        const char* what;
        QByteArray text;
        const char* reason;
    } cases[] = {
        { "nothing after NETWORK", olderFile("3.2", kDescribed, ""), "ends after" },
        { "a second NETWORK", olderFile("3.2", kDescribed, "<NETWORK/>"), "two NETWORK" },
        { "no NETWORK", "<CORVALUMENIX><VERSION>3.2</VERSION></CORVALUMENIX>", "no NETWORK" },
        { "an unknown device", olderFile("3.2", "").replace("<DEVICES/>", "<DEVICES><DEVICE><A/></DEVICE></DEVICES>"),
            "Unknown Device" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        // A null result means open has just stored this row's reason, so the check below does not
        // read text left by an earlier row.
        EXPECT_EQ(open(entry.text), nullptr);
        EXPECT_TRUE(lastError.contains(QString::fromLatin1(entry.reason))) << lastError.toStdString();
    }
    // With any third element it imports.
    EXPECT_NE(open(olderFile("3.2", kDescribed, "<ANYTHING/>")), nullptr);
}

TEST_F(NetworkImport, ASnapshotIsWrittenWholeAndAFailedOneSaysSo)
{
    CNetworkFile document;
    host.setNetworkFile(&document);
    document.setDescription(QStringLiteral("snap"));
    const QString path = directory + QStringLiteral("/snap.cxn");
    ASSERT_TRUE(document.saveOldCanvas(path));
    // Nothing existed at the path before this call, so the document takes a fixed name instead of
    // the path it was written to.
    EXPECT_EQ(document.getFilePath(), QStringLiteral("oldcanvas.cxn")) << "a never-saved document";
    EXPECT_TRUE(prompt.calls.empty()) << "no question, no message";
    auto opened = std::make_unique<CNetworkFile>();
    ASSERT_TRUE(opened->openFile(path)) << opened->getLastError().toStdString();
    EXPECT_EQ(opened->getDescription(), QStringLiteral("snap"));

    // Over an existing file: replaced without a question, and the document takes its path.
    document.setDescription(QStringLiteral("second"));
    ASSERT_TRUE(document.saveOldCanvas(path));
    EXPECT_EQ(document.getFilePath(), path);
    EXPECT_TRUE(prompt.calls.empty());
    opened = std::make_unique<CNetworkFile>();
    ASSERT_TRUE(opened->openFile(path));
    EXPECT_EQ(opened->getDescription(), QStringLiteral("second"));

    // A path that cannot be written answers false and leaves nothing behind.
    EXPECT_FALSE(document.saveOldCanvas(directory + QStringLiteral("/no/such/folder/snap.cxn")));
    EXPECT_FALSE(QFile::exists(directory + QStringLiteral("/no/such/folder/snap.cxn")));
    // The document is a local that dies before the fixture's host, so the host must let go of it
    // here.
    host.setNetworkFile(nullptr);
}

TEST_F(NetworkImport, ReadyingASnapshotWritesNothing)
{
    CNetworkFile document;
    const QStringList before = QDir(directory).entryList(QDir::Files);
    EXPECT_TRUE(document.saveCurrentCanvas(directory + QStringLiteral("/current.cxn")));
    EXPECT_EQ(document.getFilePath(), QStringLiteral("currcanvas.cxn"));
    EXPECT_EQ(QDir(directory).entryList(QDir::Files), before);
    // The name is relative and would land in the working directory, which the listing above need
    // not cover.
    EXPECT_FALSE(QFile::exists(QStringLiteral("currcanvas.cxn")));
}

} // namespace NetworkImportCases
