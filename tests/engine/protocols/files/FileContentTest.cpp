/*
 * Checks file contents of four kinds (configuration, text, web page, device image) for their
 * sizes, XML form, type comparison and clones. Most cases go through roundTrip, which serializes a
 * content to a FILE_CONTENT element and hands that element to the factory; the factory picks the
 * class from the "class" attribute, so the file classes must be registered before the first read.
 * Cases for damaged or odd input skip the writing half and parse a literal element instead.
 * Results come back as the base type, and dynamic_cast shows which class was really built.
 */
#include "engine/catalogue/FileFactory.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/HttpPage.h"
#include "engine/protocols/files/Startup.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtCore/QTextStream>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace FileContentCases {

namespace {

using namespace File;

class FileContentTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The factory finds classes by registered name,
    // and a name it doesn't know ends in an exception, so the reads below depend on this call.
    static void SetUpTestSuite() { registerFileClassesAndProcesses(); }

    // Writes the content and reads it back through the content factory.
    static std::unique_ptr<CFileContent> roundTrip(const CFileContent& content, QString* text = nullptr)
    {
        // The caller owns the returned content. When text is given it receives the XML that was
        // read back, so a test can check the written form and the result of reading it from one
        // call.
        QDomDocument doc;
        const QDomElement element = content.serialize(doc);
        if (text) {
            QTextStream stream(text);
            // An indent of -1 adds no white space or line breaks, so the tests can search for
            // exact fragments such as a tag with its value.
            element.save(stream, -1);
        }
        return std::unique_ptr<CFileContent>(createFileContentFromXml(element));
    }
};

TEST_F(FileContentTest, SizesCountBytesAndLineEnds)
{
    // A configuration counts one byte for the end of each line: "hostname R1" is 11 + 1 and "end"
    // is 3 + 1, which makes 16. A text counts just its characters, so "hello" is 5.
    EXPECT_EQ(CConfigFileContent({ "hostname R1", "end" }).getSize(), 16);
    EXPECT_EQ(CConfigFileContent().getSize(), 0);
    EXPECT_EQ(CTextFileContent("hello").getSize(), 5);
    EXPECT_EQ(CTextFileContent().getSize(), 0);
    // No image of that key is registered here.
    EXPECT_EQ(CQelFileContent(0, "no-such-image").getSize(), 0);
    EXPECT_EQ(CQelFileContent(0, "no-such-image").getCommandSet(), nullptr);
}

TEST_F(FileContentTest, ConfigurationDropsEmptyLinesAndReadsBackOneAtTheEnd)
{
    QString text;
    // The empty middle line isn't written, which leaves two LINE elements. Reading then appends
    // one empty line, so the result is "a", "b", "" with size (1 + 1) + (1 + 1) + (0 + 1) = 5.
    const auto read = roundTrip(CConfigFileContent({ "a", "", "b" }), &text);
    EXPECT_EQ(text.count(QStringLiteral("<LINE>")), 2) << text.toStdString();
    auto* config = dynamic_cast<CConfigFileContent*>(read.get());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getLines(), (std::vector<std::string> { "a", "b", "" }));
    EXPECT_EQ(config->getSize(), 5);

    // A configuration without lines gets no empty line appended on reading, so it stays empty and
    // doesn't grow to one line.
    const auto empty = roundTrip(CConfigFileContent());
    auto* none = dynamic_cast<CConfigFileContent*>(empty.get());
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getLines().empty());
}

TEST_F(FileContentTest, TextAndPagesKeepTheirClassAndText)
{
    // An empty text must come back as an empty text object and not as a null content.
    const auto emptyText = roundTrip(CTextFileContent());
    auto* text = dynamic_cast<CTextFileContent*>(emptyText.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "");

    QString saved;
    // The markup in the page is escaped when saved and unescaped when parsed. Were it written raw,
    // it would become child elements and the text would be lost.
    const auto page = roundTrip(Http::CHttpPage("<html>x</html>"), &saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("class=\"CHttpPage\""))) << saved.toStdString();
    auto* readPage = dynamic_cast<Http::CHttpPage*>(page.get());
    ASSERT_NE(readPage, nullptr);
    EXPECT_EQ(readPage->getText(), "<html>x</html>");
    // A page names its class as a packet too; the plain contents keep the packet base's name.
    EXPECT_EQ(readPage->getClassName(), "CHttpPage");
    EXPECT_EQ(text->getClassName(), "CPdu");
}

TEST_F(FileContentTest, ImageSavesTheTypeNameAndReadsUnknownNamesAsRouter)
{
    QString saved;
    // The numeric type 1 is saved as the word "Switch" and must map back to 1.
    const auto read = roundTrip(CQelFileContent(1, "7134_31.5_RK4"), &saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("<DEVICE_TYPE>Switch</DEVICE_TYPE>"))) << saved.toStdString();
    auto* image = dynamic_cast<CQelFileContent*>(read.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getDeviceType(), 1);
    EXPECT_EQ(image->getSetName(), "7134_31.5_RK4");

    QDomDocument doc;
    // The literal is needed because serializing a real image wouldn't yield a type name outside
    // the known ones. "Toaster" falls back to 0 and the read still succeeds.
    const QDomElement element = ::Test::parseElement(doc,
        QStringLiteral("<FILE_CONTENT class=\"CQelFileContent\"><DEVICE_TYPE>Toaster</DEVICE_TYPE>"
                       "<SET_NAME>x</SET_NAME></FILE_CONTENT>"));
    std::unique_ptr<CFileContent> unknown(createFileContentFromXml(element));
    EXPECT_EQ(dynamic_cast<CQelFileContent&>(*unknown).getDeviceType(), 0);
}

TEST_F(FileContentTest, SameTypeIsByExactClassAndClonesOwnTheirFields)
{
    const CTextFileContent text("a");
    const Http::CHttpPage page("a");
    const CConfigFileContent first({ "x" });
    const CConfigFileContent second({ "y", "z" });
    // Both directions are checked, since a test based on inheritance could accept one of them.
    // Equal text doesn't help: the class decides, which is also why two configurations with
    // different lines do match.
    EXPECT_FALSE(text.isSameType(&page));
    EXPECT_FALSE(page.isSameType(&text));
    EXPECT_TRUE(first.isSameType(&second));
    // Null counts as a different type and gives false. The cast gives the null a definite pointer
    // type.
    EXPECT_FALSE(first.isSameType(static_cast<const CFileContent*>(nullptr)));

    // Adding a line to the copy must leave the original with its single line, so the lines can't
    // be shared between the two.
    std::unique_ptr<CConfigFileContent> copy(first.clone());
    copy->addLine("more");
    EXPECT_EQ(first.getLines().size(), 1u);
    // The clone is held by the base type, and the cast proves that it is still a page and wasn't
    // cut down to a plain text.
    std::unique_ptr<CFileContent> pageCopy(page.clone());
    EXPECT_NE(dynamic_cast<Http::CHttpPage*>(pageCopy.get()), nullptr);
}

TEST_F(FileContentTest, AnUnregisteredClassIsNoIdFound)
{
    QDomDocument doc;
    const QDomElement element
        = ::Test::parseElement(doc, QStringLiteral("<FILE_CONTENT class=\"CNothing\"><TEXT>a</TEXT></FILE_CONTENT>"));
    try {
        createFileContentFromXml(element);
        FAIL() << "no exception";
    } catch (const Util::CEngineException& failure) {
        EXPECT_STREQ(failure.what(), "no id found.");
    }
}

// Odd but well-formed contents read as the format allows: by position, own text only, nothing thrown.
TEST_F(FileContentTest, OddElementsReadByPositionAndOwnTextOnly)
{
    // Sizes stand in for the text that was read. In the CONFIG case the loose text is skipped, "a"
    // gives 2, the LINE whose text sits in a nested element counts as empty and is dropped, "cd"
    // gives 3 despite its tag L, and the appended empty line gives 1. The page with two TEXT
    // children reads the first, so its size is 1.
    const struct
    {
        const char* element;
        int size;
    } cases[] = {
        { "<FILE_CONTENT class=\"CTextFileContent\"/>", 0 },
        { "<FILE_CONTENT class=\"CTextFileContent\"><OTHER>abc</OTHER></FILE_CONTENT>", 3 },
        { "<FILE_CONTENT class=\"CTextFileContent\"><TEXT><X>hidden</X></TEXT></FILE_CONTENT>", 0 },
        { "<FILE_CONTENT class=\"CConfigFileContent\"/>", 0 },
        { "<FILE_CONTENT class=\"CConfigFileContent\"><CONFIG>loose<LINE>a</LINE><LINE><X>b</X></LINE>"
          "<L>cd</L></CONFIG></FILE_CONTENT>",
            2 + 3 + 1 },
        { "<FILE_CONTENT class=\"CQelFileContent\"/>", 0 },
        { "<FILE_CONTENT class=\"CQelFileContent\"><DEVICE_TYPE>Nothing</DEVICE_TYPE></FILE_CONTENT>", 0 },
        { "<FILE_CONTENT class=\"CHttpPage\"><TEXT>x</TEXT><TEXT>yy</TEXT></FILE_CONTENT>", 1 },
    };
    for (const auto& item : cases) {
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, QString::fromLatin1(item.element));
        // A null element would mean that the literal itself didn't parse, which would make the
        // checks after it meaningless.
        ASSERT_FALSE(element.isNull()) << item.element;
        // Declared outside the macro so that the content outlives the EXPECT_NO_THROW statement
        // and can be inspected afterwards.
        std::unique_ptr<CFileContent> content;
        EXPECT_NO_THROW(content.reset(createFileContentFromXml(element))) << item.element;
        ASSERT_NE(content, nullptr) << item.element;
        EXPECT_EQ(content->getSize(), item.size) << item.element;
    }
}

} // namespace

} // namespace FileContentCases
