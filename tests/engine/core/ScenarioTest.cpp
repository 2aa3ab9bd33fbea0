/*
 * Tests scenarios, which hold user traffic records, and the set that holds scenarios and marks one
 * as current. Making a scenario current starts its patterned records, and switching away stops
 * them, so the tests count what the fake devices sent. Reading a set from XML replaces its old
 * content and makes the first scenario current, or leaves none current if a scenario fails to
 * read. Record lifetime is followed through the simulation's reference counts, because a frame
 * instance may hold a record after its scenario has let it go.
 */
#include "engine/core/Scenario.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "tests/engine/core/EngineFakes.h"
#include "tests/support/XmlRoundTrip.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <memory>
#include <stdexcept>

namespace ScenarioCases {

using Test::CFakeDevice;
using Traffic::CConstantTrafficDistribution;
using Traffic::COneTimeTraffic;
using Traffic::CPatternedTraffic;
using Traffic::CUserTraffic;

namespace {

// The world is declared before the two device pointers because members are initialised in
// declaration order, and the constructor takes both devices from the world's document.
class ScenarioTest : public ::testing::Test
{
public:
    ScenarioTest()
        : m_pc(m_world.m_document.addDevice(QStringLiteral("PC0")))
        , m_server(m_world.m_document.addDevice(QStringLiteral("Server0")))
    {
    }

    // Makes a patterned record with a constant distribution, which other tests rely on when they
    // cast the distribution back. The record is a bare pointer, to be handed to a scenario that
    // then releases it.
    CPatternedTraffic* pattern(CFakeDevice* source, std::uint32_t interval = 1000)
    {
        return new CPatternedTraffic(0, Traffic::eIcmpTraffic, source, nullptr, QStringLiteral("10.0.0.9"),
            nullptr, nullptr, QStringLiteral("ping"), interval, new CConstantTrafficDistribution(interval));
    }
    // Makes a one-time record bound for m_server. The start value is what hasTrafficAfter compares
    // with its time argument.
    COneTimeTraffic* once(CFakeDevice* source, std::uint32_t start)
    {
        return new COneTimeTraffic(0xFF, Traffic::eIcmpTraffic, source, m_server, QStringLiteral("10.0.0.2"),
            nullptr, nullptr, start);
    }
    // Reads into a set that already has a current scenario, so the old content has to be replaced
    // and not added to. An error text is expected exactly when reading fails. The set is returned
    // even then, so that a test can inspect what remains.
    std::unique_ptr<CScenarioSet> readSet(const QDomElement& element, bool expected = true)
    {
        auto set = std::make_unique<CScenarioSet>();
        auto* first = new CScenario(QStringLiteral("Scenario 0"), QString());
        set->addScenario(first);
        set->setCurrentScenario(first);
        QString error;
        EXPECT_EQ(set->deserialize(element, &m_world.m_document, &error), expected) << error.toStdString();
        EXPECT_EQ(error.isEmpty(), expected);
        return set;
    }

    ::Test::CEngineWorld m_world;
    CFakeDevice* m_pc;
    CFakeDevice* m_server;
};

} // namespace

TEST_F(ScenarioTest, AnEmptyDescriptionWritesAnEmptyElementAndReadsBackEmpty)
{
    CScenario scenario(QStringLiteral("Scenario 0"), QString());
    QDomDocument doc;
    const QDomElement element = scenario.serialize(doc);
    const QDomElement description = element.firstChildElement(QStringLiteral("DESCRIPTION"));
    EXPECT_FALSE(description.hasChildNodes());
    // A missing element would also have no child nodes, so this attribute is what proves that
    // DESCRIPTION was written.
    EXPECT_EQ(description.attribute(QStringLiteral("translate")), QStringLiteral("true"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("NAME")).attribute(QStringLiteral("translate")),
        QStringLiteral("true"));

    // Starts with other texts, so an empty description has to overwrite the old one and not be
    // skipped as absent.
    CScenario back(QStringLiteral("old"), QStringLiteral("old text"));
    ASSERT_TRUE(back.deserialize(element, &m_world.m_document));
    EXPECT_EQ(back.getName(), QStringLiteral("Scenario 0"));
    EXPECT_TRUE(back.getDescription().isEmpty());
}

TEST_F(ScenarioTest, ASetOfThreeScenariosReadsBackWithTheFirstCurrent)
{
    CScenarioSet saved;
    auto* first = new CScenario(QStringLiteral("First"), QStringLiteral("two records"));
    first->addUserTraffic(once(m_pc, 5000));
    first->addUserTraffic(pattern(m_server, 2000));
    saved.addScenario(first);
    saved.addScenario(new CScenario(QStringLiteral("Second"), QString()));
    auto* third = new CScenario(QStringLiteral("Third"), QStringLiteral("plain"));
    third->addUserTraffic(
        new CUserTraffic(1, Traffic::eArpTraffic, m_pc, nullptr, QString(), nullptr, nullptr));
    saved.addScenario(third);
    // The reader gives back null when deserializing fails, so a failed read is not mistaken for an
    // empty set.
    EXPECT_TRUE(::Test::xmlRoundTrip(saved, [this](const QDomElement& element) {
        auto set = std::make_unique<CScenarioSet>();
        return set->deserialize(element, &m_world.m_document) ? std::move(set) : nullptr;
    }));

    QDomDocument doc;
    // Reading the set during the round trip can already have started the patterned record and made
    // the server send. Clearing the list ties the count of 1 below to readSet alone.
    m_server->m_sent.clear();
    const auto set = readSet(saved.serialize(doc));
    ASSERT_EQ(set->getScenarioCount(), 3);
    EXPECT_EQ(set->getCurrentScenario(), set->getScenarioAt(0));
    EXPECT_EQ(set->getScenarioAt(0)->getName(), QStringLiteral("First"));
    EXPECT_EQ(set->findScenario(QStringLiteral("Third")), set->getScenarioAt(2));
    // Names are matched with regard to case.
    EXPECT_EQ(set->findScenario(QStringLiteral("third")), nullptr);
    ASSERT_EQ(set->getScenarioAt(0)->getUserTrafficCount(), 2);
    EXPECT_EQ(m_server->m_sent.size(), 1u)
        << "making the first scenario current started its patterned record";
    // The casts check that reading rebuilds the concrete record classes in their saved order, and
    // not just plain records.
    EXPECT_NE(dynamic_cast<COneTimeTraffic*>(set->getScenarioAt(0)->getUserTrafficAt(0)), nullptr);
    EXPECT_EQ(set->getScenarioAt(0)->getUserTrafficAt(0)->getSourceDevice(), m_pc);
    EXPECT_NE(dynamic_cast<CPatternedTraffic*>(set->getScenarioAt(0)->getUserTrafficAt(1)), nullptr);
    EXPECT_THROW(set->getScenarioAt(3), std::out_of_range);
    EXPECT_THROW(set->getScenarioAt(0)->getUserTrafficAt(2), std::out_of_range);
}

TEST_F(ScenarioTest, AScenarioThatCannotBeReadEndsTheSetWithNoneCurrent)
{
    QDomDocument doc;
    // Puts the given XML between a readable scenario A and a further scenario C. C is there to
    // show that reading stops at the failure: it must not appear in the set.
    const auto broken = [&](const char* secondScenario) {
        return ::Test::parseElement(doc,
            QStringLiteral("<SCENARIOSET><SCENARIO><NAME>A</NAME><DESCRIPTION/>"
                           "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR>"
                           "<TEST_CONDITION>0</TEST_CONDITION></PDU></SCENARIO>%1"
                           "<SCENARIO><NAME>C</NAME></SCENARIO></SCENARIOSET>")
                .arg(QString::fromLatin1(secondScenario)));
    };
    // The rows are an empty scenario, one whose record has source 5 and no TEST_CONDITION, and one
    // with the same record as A followed by an unknown element. The last shows that a scenario is
    // dropped whole even when its record could be read.
    const char* rows[] = {
        "<SCENARIO/>",
        "<SCENARIO><NAME>B</NAME><DESCRIPTION/><PDU><TYPE>0</TYPE><SOURCE>5</SOURCE><PORT/><DESTINATION/>"
        "<COLOR>0</COLOR></PDU></SCENARIO>",
        "<SCENARIO><NAME>B</NAME><DESCRIPTION/><PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/>"
        "<COLOR>0</COLOR><TEST_CONDITION>0</TEST_CONDITION></PDU><BROKEN/></SCENARIO>",
    };
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        const auto set = readSet(broken(row), false);
        ASSERT_EQ(set->getScenarioCount(), 1)
            << "the scenario read before stays; the new document's one is gone";
        EXPECT_EQ(set->getScenarioAt(0)->getName(), QStringLiteral("A"));
        EXPECT_EQ(set->getScenarioAt(0)->getUserTrafficCount(), 1);
        EXPECT_EQ(set->getCurrentScenario(), nullptr);
    }
}

// A set without scenarios is not an error: a comment node is passed over, and the result still has
// one current scenario, so callers need not handle an empty set after a good read.
TEST_F(ScenarioTest, AnEmptySetReadsAsANewDocumentsScenario)
{
    QDomDocument doc;
    const auto set
        = readSet(::Test::parseElement(doc, QStringLiteral("<SCENARIOSET><!-- none --></SCENARIOSET>")));
    ASSERT_EQ(set->getScenarioCount(), 1);
    EXPECT_EQ(set->getCurrentScenario()->getName(), QStringLiteral("Scenario 0"));
    EXPECT_TRUE(set->getCurrentScenario()->getDescription().isEmpty());
}

TEST_F(ScenarioTest, SwitchingScenariosStopsTheOldPatternsAndStartsTheNew)
{
    CScenarioSet set;
    auto* a = new CScenario(QStringLiteral("A"), QString());
    auto* b = new CScenario(QStringLiteral("B"), QString());
    CPatternedTraffic* fromA = pattern(m_pc);
    a->addUserTraffic(fromA);
    a->addUserTraffic(once(m_pc, 0));
    CPatternedTraffic* fromB = pattern(m_server);
    b->addUserTraffic(fromB);
    set.addScenario(a);
    set.addScenario(b);
    // The unchecked cast holds because both records come from pattern(), which creates a constant
    // distribution.
    const auto running = [](CPatternedTraffic* traffic) {
        return static_cast<CConstantTrafficDistribution*>(traffic->getDistribution())->isRunning();
    };

    set.setCurrentScenario(a);
    EXPECT_TRUE(running(fromA));
    // The patterned record sends at once when started, which accounts for the 1. The one-time
    // record from the same device adds nothing, although its start is 0.
    EXPECT_EQ(m_pc->m_sent.size(), 1u) << "one-time records wait for simulation mode";
    set.setCurrentScenario(b);
    EXPECT_FALSE(running(fromA));
    EXPECT_TRUE(running(fromB));
    set.setCurrentScenario(b); // the same again: stopped and started, which sends once more
    EXPECT_EQ(m_server->m_sent.size(), 2u);
    EXPECT_TRUE(running(fromB));

    set.deleteScenarioAt(1); // the current one: none is current afterwards
    EXPECT_EQ(set.getCurrentScenario(), nullptr);
    EXPECT_EQ(set.getScenarioCount(), 1);
    // The scenario was deleted just above, so b may be compared with the set's entries but not
    // dereferenced.
    set.deleteScenario(b); // no longer in the set: nothing
    try {
        // One scenario is left, so index 1 equals the count and is the first one out of range.
        set.deleteScenarioAt(1);
        FAIL() << "an index past the end must throw";
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Exception in CScenarioSet::deleteScenarioAt() : index out of range");
    }
    EXPECT_EQ(set.getScenarioCount(), 1);
}

// Follows two records to their end. The first outlives its scenario through a frame instance, and
// the second is released while its pattern is running. A count of -1 means that the simulation no
// longer tracks the record; from then on the pointers serve merely as lookup keys.
TEST_F(ScenarioTest, RecordsLiveWhileTheScenarioOrAFrameInstanceHoldsThem)
{
    Simulation::CSimulation& simulation = m_world.m_simulation;
    auto scenario = std::make_unique<CScenario>(QStringLiteral("S"), QString());
    COneTimeTraffic* first = once(m_pc, 1000);
    CPatternedTraffic* second = pattern(m_pc);
    scenario->addUserTraffic(first);
    scenario->addUserTraffic(second);
    EXPECT_EQ(simulation.getReferenceCount(first), 1);

    try {
        scenario->deleteUserTrafficAt(2);
        FAIL() << "an index equal to the count must throw";
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Exception in CScenario::deleteUserTrafficAt() : index out of range");
    }
    EXPECT_EQ(scenario->getUserTrafficCount(), 2);

    // The scenario's own reference was 1, so the 2 left after it lets go come from creating and
    // registering the frame instance. Deleting the frame through the simulation has to give back
    // both.
    auto* frame = new Traffic::CFrameInstance(first, m_pc, nullptr, nullptr, nullptr, nullptr, 0);
    simulation.registerFrameInstance(frame);
    scenario->deleteUserTraffic(first);
    EXPECT_EQ(simulation.getReferenceCount(first), 2) << "the frame instance still holds the record";
    EXPECT_EQ(frame->getUserTraffic()->getType(), Traffic::eIcmpTraffic);
    simulation.deleteFrameInstance(frame); // the last holder: the record goes (ASan checks)
    EXPECT_EQ(simulation.getReferenceCount(first), -1);

    // This scenario was never made current, so the record is started by hand. Destroying the
    // scenario must stop it before release, or its distribution could still fire for a record that
    // is gone.
    second->start();
    scenario.reset(); // stops the patterned record and releases it
    EXPECT_EQ(simulation.getReferenceCount(second), -1);
}

// A one-time record counts while its start is strictly later than the given time: 3000 is after
// 2999 but not after 3000. Passing true leaves one-time records out, so even time 0 gives false.
// The plain record never counts, while a patterned one counts at any time, with no end to wait
// for.
TEST_F(ScenarioTest, TrafficIsStillToComeWhilePatternedOrLaterOneTimeRecordsRemain)
{
    CScenario scenario;
    EXPECT_FALSE(scenario.hasTrafficAfter(0, false));
    scenario.addUserTraffic(new CUserTraffic(0, 0, m_pc, nullptr, QString(), nullptr, nullptr));
    scenario.addUserTraffic(once(m_pc, 3000));
    EXPECT_TRUE(scenario.hasTrafficAfter(2999, false));
    EXPECT_FALSE(scenario.hasTrafficAfter(3000, false));
    EXPECT_FALSE(scenario.hasTrafficAfter(0, true));
    scenario.addUserTraffic(pattern(m_pc));
    EXPECT_TRUE(scenario.hasTrafficAfter(1000000, true));
}

// No engine world is set up here, so no simulation counts references. Deleting by index and
// destroying the scenario have to free the records directly, each exactly once.
TEST(Scenario, WithoutAControllerTheScenarioAloneHoldsItsRecords)
{
    CScenario scenario;
    scenario.addUserTraffic(new COneTimeTraffic(5));
    scenario.addUserTraffic(new COneTimeTraffic(6));
    scenario.deleteUserTrafficAt(0);
    EXPECT_EQ(scenario.getUserTrafficCount(), 1); // the rest goes with the scenario (ASan checks)
}

} // namespace ScenarioCases
