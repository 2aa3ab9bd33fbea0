#include "engine/catalogue/FileFactory.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <gtest/gtest.h>

#include <memory>

namespace FileFactoryCases {

namespace {

// Stands in for a saved file-system class: it reads one attribute back.
struct CSavedThing {
    explicit CSavedThing(QString from)
        : m_from(std::move(from))
    {
    }
    // Holds the tag given by the creator, which shows which of several registrations actually ran.
    QString m_from;
    QString m_text;
};

using CThingMap = File::CFactoryMap<CSavedThing>;

// A node that is not an element gives an empty text, since toElement() then returns a null
// element.
std::unique_ptr<CSavedThing> readThing(const char* creator, const QDomNode& node)
{
    auto thing = std::make_unique<CSavedThing>(QString::fromLatin1(creator));
    thing->m_text = node.toElement().attribute(QStringLiteral("text"));
    return thing;
}

class FileFactoryMapTest : public ::testing::Test
{
protected:
    // The element is made by the document but never inserted into it; the creators need only the
    // node itself.
    FileFactoryMapTest()
    {
        m_element = m_document.createElement(QStringLiteral("FILE_CONTENT"));
        m_element.setAttribute(QStringLiteral("class"), QStringLiteral("CSavedThing"));
        m_element.setAttribute(QStringLiteral("text"), QStringLiteral("hello"));
    }

    QDomDocument m_document;
    QDomElement m_element;
    // The test framework builds a new fixture for each test, so this map starts empty every time.
    CThingMap m_map;
};

} // namespace

TEST_F(FileFactoryMapTest, CreatesWhatTheRegisteredCreatorReadsFromTheNode)
{
    m_map.registerCreator("CSavedThing", [](const QDomNode& node) { return readThing("first", node); });
    auto thing = m_map.create(m_element.attribute("class"), m_element);
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->m_from, QStringLiteral("first"));
    EXPECT_EQ(thing->m_text, QStringLiteral("hello"));
}

TEST_F(FileFactoryMapTest, UnknownOrDifferentlyCasedNameCreatesNothing)
{
    m_map.registerCreator("CSavedThing", [](const QDomNode& node) { return readThing("first", node); });
    // The node's own class attribute is valid here, so a null result shows that the name argument
    // alone selects the creator.
    EXPECT_EQ(m_map.create("CUnknown", m_element), nullptr);
    EXPECT_EQ(m_map.create("csavedthing", m_element), nullptr);
    EXPECT_EQ(m_map.create(QString(), m_element), nullptr);
    EXPECT_FALSE(m_map.contains("CUnknown"));
}

TEST_F(FileFactoryMapTest, SecondRegistrationOfANameReplacesTheFirst)
{
    m_map.registerCreator("CSavedThing", [](const QDomNode& node) { return readThing("first", node); });
    m_map.registerCreator("COther", [](const QDomNode& node) { return readThing("other", node); });
    m_map.registerCreator("CSavedThing", [](const QDomNode& node) { return readThing("second", node); });
    // Three calls with two distinct names leave two entries.
    EXPECT_EQ(m_map.size(), 2u);
    auto thing = m_map.create("CSavedThing", m_element);
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->m_from, QStringLiteral("second"));
}

TEST_F(FileFactoryMapTest, EmptyCreatorCreatesNothing)
{
    m_map.registerCreator("CSavedThing", CThingMap::Creator());
    // An empty creator still occupies its name, so contains() does not promise that create()
    // returns an object.
    EXPECT_TRUE(m_map.contains("CSavedThing"));
    EXPECT_EQ(m_map.create("CSavedThing", m_element), nullptr);
}

TEST(FileFactoryMaps, TwoProgramWideMapsEachMadeOnce)
{
    EXPECT_EQ(&File::getContentFactoryMap(), &File::getContentFactoryMap());
    EXPECT_EQ(&File::getFileFactoryMap(), &File::getFileFactoryMap());

    // A name in one map is not in the other.
    const auto contentsBefore = File::getContentFactoryMap().size();
    // The entry is not removed afterwards, hence a name used only by this test.
    File::getFileFactoryMap().registerCreator("CTestOnlyTreeClass", File::CFileFactoryMap::Creator());
    EXPECT_TRUE(File::getFileFactoryMap().contains("CTestOnlyTreeClass"));
    EXPECT_FALSE(File::getContentFactoryMap().contains("CTestOnlyTreeClass"));
    // Compared with the earlier size, not a fixed number, because other code may have registered
    // contents already.
    EXPECT_EQ(File::getContentFactoryMap().size(), contentsBefore);
}

} // namespace FileFactoryCases
