#include "engine/core/UserTraffic.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Pdu.h"
#include "engine/core/PduTable.h"
#include "engine/core/Random.h"
#include "tests/engine/core/EngineFakes.h"
#include "tests/support/XmlRoundTrip.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtXml/QDomDocument>

#include <memory>

namespace UserTrafficCases {

using Test::CEngineWorld;
using Test::CFakeDevice;
using Test::CFakePort;
using Traffic::CConstantTrafficDistribution;
using Traffic::COneTimeTraffic;
using Traffic::CPatternedTraffic;
using Traffic::CPdu;
using Traffic::CSegmentHeader;
using Traffic::CUserTraffic;

namespace {

// Posted events need an application object to be delivered; it lives until the process ends.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_engine_core";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* application
        = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

// Counts the engine events posted to it.
class CReceiver : public QObject
{
public:
    explicit CReceiver(int type)
        : m_type(type)
    {
        ensureApplication();
        Simulation::setEventReceiver(type, this);
    }
    ~CReceiver() override { Simulation::setEventReceiver(m_type, nullptr); }
    bool event(QEvent* event) override
    {
        if (event->type() == static_cast<QEvent::Type>(m_type))
            ++m_received;
        return QObject::event(event);
    }
    int deliver()
    {
        QCoreApplication::sendPostedEvents(this);
        return m_received;
    }

    int m_type;
    int m_received = 0;
};

// A document with two devices, the first with a port "Fa0".
class UserTrafficTest : public ::testing::Test
{
public:
    UserTrafficTest()
        : m_pc(m_world.m_document.addDevice(QStringLiteral("PC0")))
        , m_server(m_world.m_document.addDevice(QStringLiteral("Server0")))
    {
        m_pc->m_ports["Fa0"] = &m_port;
    }

    // Reads an element into a record of the class the scenario reader would choose.
    std::unique_ptr<CUserTraffic> read(const QDomElement& element, QString* error = nullptr)
    {
        return Traffic::createUserTrafficFromXml(element, &m_world.m_document, error);
    }

    ::Test::CEngineWorld m_world;
    CFakeDevice* m_pc;
    CFakeDevice* m_server;
    CFakePort m_port { "Fa0" };
};

QString childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names.join(QLatin1Char(' '));
}

} // namespace

TEST(UserTraffic, ARandomColourHasThreeChannelsAndAnyOtherValueIsKept)
{
    ::Test::seedRandom(7);
    const CUserTraffic first(Traffic::kRandomColor, 0, nullptr, nullptr, QString(), nullptr, nullptr);
    EXPECT_LE(first.getColor(), 0xFFFFFFu);
    ::Test::seedRandom(7);
    const std::uint32_t red = static_cast<std::uint32_t>(Util::random()) * 255 / 32767;
    EXPECT_EQ(first.getColor() >> 16, red) << "red is drawn first";

    const CUserTraffic red255(16711680, 0, nullptr, nullptr, QString(), nullptr, nullptr);
    EXPECT_EQ(red255.getColor(), 0xFF0000u);
}

TEST_F(UserTrafficTest, WritesTheDocumentedElementsOfEachKind)
{
    CSegmentHeader segment(new CPdu, 1025, 80);
    CUserTraffic plain(
        0x00FF00, Traffic::eUdpTraffic, m_pc, m_server, QStringLiteral("10.0.0.2"), &segment, &m_port);
    plain.setTestCondition(Traffic::eExpectSuccess);
    QDomDocument doc;
    const QDomElement element = plain.serialize(doc);
    EXPECT_EQ(element.tagName(), QStringLiteral("PDU"));
    EXPECT_EQ(childNames(element), QStringLiteral("TYPE SOURCE PORT DESTINATION COLOR PDU TEST_CONDITION"));
    const QDomElement type = element.firstChildElement();
    EXPECT_EQ(type.text(), QStringLiteral("2"));
    EXPECT_EQ(type.attribute(QStringLiteral("patterned")), QStringLiteral("no"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("SOURCE")).text(), QStringLiteral("0"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("PORT")).text(), QStringLiteral("Fa0"));
    const QDomElement destination = element.firstChildElement(QStringLiteral("DESTINATION"));
    EXPECT_EQ(destination.text(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(destination.attribute(QStringLiteral("device")), QStringLiteral("1"));
    EXPECT_EQ(element.firstChildElement(QStringLiteral("COLOR")).text(), QStringLiteral("65280"));
    EXPECT_EQ(element.lastChildElement().text(), QStringLiteral("1"));

    const COneTimeTraffic once(0, 0, m_pc, nullptr, QStringLiteral("x"), nullptr, nullptr, 5000);
    const QDomElement onceElement = once.serialize(doc);
    EXPECT_EQ(
        childNames(onceElement), QStringLiteral("TYPE SOURCE PORT DESTINATION COLOR TEST_CONDITION START"));
    EXPECT_EQ(onceElement.lastChildElement().text(), QStringLiteral("5000"));
    EXPECT_FALSE(
        onceElement.firstChildElement(QStringLiteral("DESTINATION")).hasAttribute(QStringLiteral("device")));

    const CPatternedTraffic pattern(0, 0, m_pc, nullptr, QString(), nullptr, nullptr,
        QStringLiteral("every 2 s"), 2000, new CConstantTrafficDistribution(2000));
    const QDomElement patternType = pattern.serialize(doc).firstChildElement();
    EXPECT_EQ(patternType.attribute(QStringLiteral("patterned")), QStringLiteral("yes"));
    EXPECT_EQ(patternType.attribute(QStringLiteral("name")), QStringLiteral("every 2 s"));
    EXPECT_EQ(patternType.attribute(QStringLiteral("start")), QStringLiteral("2000"));
}

TEST_F(UserTrafficTest, EachKindReadsBackAsItWasWritten)
{
    CSegmentHeader segment(new CPdu, 1025, 80);
    CUserTraffic plain(
        0x123456, Traffic::eTcpTraffic, m_pc, m_server, QStringLiteral("srv"), &segment, &m_port);
    plain.setTestCondition(Traffic::eExpectFailure);
    const COneTimeTraffic once(
        7, Traffic::eIcmpTraffic, m_server, nullptr, QStringLiteral("10.0.0.1"), nullptr, nullptr, 5000);
    const CPatternedTraffic pattern(9, Traffic::eUdpTraffic, m_pc, nullptr, QStringLiteral("x"), &segment,
        nullptr, QStringLiteral("P"), 2000, new CConstantTrafficDistribution(2000));
    const auto reader = [this](const QDomElement& element) { return read(element); };
    EXPECT_TRUE(::Test::xmlRoundTrip(plain, reader));
    EXPECT_TRUE(::Test::xmlRoundTrip(once, reader));
    EXPECT_TRUE(::Test::xmlRoundTrip(pattern, reader));

    QDomDocument doc;
    const auto back = read(plain.serialize(doc));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getSourceDevice(), m_pc);
    EXPECT_EQ(back->getDestinationDevice(), m_server);
    EXPECT_EQ(back->getPort(), &m_port);
    EXPECT_TRUE(back->ownsPdu()) << "a PDU read from a file belongs to its record";
    ASSERT_NE(back->getPdu(), nullptr);
    EXPECT_EQ(back->getPdu()->getClassName(), QStringLiteral("CSegmentHeader"));
    EXPECT_TRUE(back->getSourceText().isEmpty());

    // An activity test's typed source is kept beside the device.
    plain.setSourceText(QStringLiteral("$Source & <1>"));
    EXPECT_TRUE(::Test::xmlRoundTrip(plain, reader));
    const auto typed = read(plain.serialize(doc));
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getSourceText(), QStringLiteral("$Source & <1>"));
    EXPECT_EQ(typed->getSourceDevice(), m_pc);

    const auto patternBack = read(pattern.serialize(doc));
    const auto* asPattern = dynamic_cast<const CPatternedTraffic*>(patternBack.get());
    ASSERT_NE(asPattern, nullptr);
    const auto* distribution
        = dynamic_cast<const CConstantTrafficDistribution*>(asPattern->getDistribution());
    ASSERT_NE(distribution, nullptr);
    EXPECT_EQ(distribution->getInterval(), 2000u);
    EXPECT_EQ(distribution->getTraffic(), asPattern);
    const auto onceBack = read(once.serialize(doc));
    ASSERT_NE(dynamic_cast<const COneTimeTraffic*>(onceBack.get()), nullptr);
    EXPECT_EQ(static_cast<const COneTimeTraffic*>(onceBack.get())->getStartTime(), 5000u);
}

TEST_F(UserTrafficTest, AFileWithoutTestConditionDoesNotTakeTheStartTimeForIt)
{
    QDomDocument doc;
    const QDomElement element = ::Test::parseElement(doc,
        QStringLiteral("<PDU><TYPE patterned=\"no\">0</TYPE><SOURCE>1</SOURCE><PORT>Gig9</PORT>"
                       "<DESTINATION>pc</DESTINATION><COLOR>-1</COLOR><START>2</START></PDU>"));
    const auto traffic = read(element);
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(traffic->getTestCondition(), Traffic::eNotTested);
    EXPECT_EQ(static_cast<const COneTimeTraffic*>(traffic.get())->getStartTime(), 2u);
    EXPECT_EQ(traffic->getPort(), nullptr) << "a port the device does not have stays null";
    EXPECT_EQ(traffic->getPortName(), "Gig9");
    EXPECT_EQ(traffic->serialize(doc).firstChildElement(QStringLiteral("PORT")).text(), QStringLiteral("Gig9"))
        << "and is written back as it was read";
    EXPECT_EQ(traffic->getColor(), 0xFFFFFFFFu) << "a colour saved as a signed number";
}

TEST_F(UserTrafficTest, AMalformedRecordIsRefusedAndLeavesTheRecordAsItWas)
{
    struct Row
    {
        const char* name;
        const char* xml;
    };
    const Row rows[] = {
        { "too few children", "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE></PDU>" },
        { "type not a number",
            "<PDU><TYPE>ICMP</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR></PDU>" },
        { "negative type",
            "<PDU><TYPE>-3</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR></PDU>" },
        { "source past the network",
            "<PDU><TYPE>0</TYPE><SOURCE>2</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR></PDU>" },
        { "source not a number",
            "<PDU><TYPE>0</TYPE><SOURCE>first</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR></PDU>" },
        { "destination device past the network",
            "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION "
            "device=\"99\"/><COLOR>0</COLOR></PDU>" },
        { "destination device empty",
            "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION device=\"\"/><COLOR>0</COLOR></PDU>" },
        { "colour not a number",
            "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>red</COLOR></PDU>" },
        { "PDU of an unknown class",
            "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR>"
            "<PDU><TYPE>CNoSuchHeader</TYPE></PDU><TEST_CONDITION>0</TEST_CONDITION></PDU>" },
        { "test condition out of range",
            "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR>"
            "<TEST_CONDITION>7</TEST_CONDITION></PDU>" },
        { "start time not a number",
            "<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR>"
            "<TEST_CONDITION>0</TEST_CONDITION><START>soon</START></PDU>" },
        { "patterned without an interval",
            "<PDU><TYPE patterned=\"yes\" name=\"p\">0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/>"
            "<COLOR>0</COLOR><TEST_CONDITION>0</TEST_CONDITION></PDU>" },
        { "patterned with a zero interval",
            "<PDU><TYPE patterned=\"yes\" name=\"p\" start=\"0\">0</TYPE><SOURCE>0</SOURCE><PORT/>"
            "<DESTINATION/><COLOR>0</COLOR><TEST_CONDITION>0</TEST_CONDITION></PDU>" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, QString::fromLatin1(row.xml));
        ASSERT_FALSE(element.isNull());
        QString error;
        EXPECT_EQ(read(element, &error), nullptr);
        EXPECT_FALSE(error.isEmpty());

        // Read into an existing record of each class, nothing changes.
        CUserTraffic plain(42, 9, m_server, nullptr, QStringLiteral("kept"), nullptr, nullptr);
        COneTimeTraffic once(42, 9, m_server, nullptr, QStringLiteral("kept"), nullptr, nullptr, 77);
        for (CUserTraffic* record :
            { static_cast<CUserTraffic*>(&plain), static_cast<CUserTraffic*>(&once) }) {
            if (record->deserialize(element, &m_world.m_document))
                continue; // a row that only the other class refuses
            EXPECT_EQ(record->getColor(), 42u);
            EXPECT_EQ(record->getType(), 9);
            EXPECT_EQ(record->getSourceDevice(), m_server);
            EXPECT_EQ(record->getDestinationText(), QStringLiteral("kept"));
        }
        EXPECT_EQ(once.getStartTime(), 77u);
    }
    QDomDocument doc;
    const QDomElement valid = ::Test::parseElement(doc,
        QStringLiteral("<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR></PDU>"));
    CUserTraffic traffic;
    EXPECT_FALSE(traffic.deserialize(valid, nullptr)) << "a source needs a network to be found in";
}

TEST_F(UserTrafficTest, APduNestedBeyondTheLimitIsRefused)
{
    const auto nested = [](int depth) {
        QString pdu = QStringLiteral("<PDU/>");
        for (int i = 0; i < depth; ++i)
            pdu = QStringLiteral(
                "<PDU><TYPE>CSegmentHeader</TYPE><SRC>1</SRC><DST>2</DST><CHK>0</CHK>%1</PDU>")
                      .arg(pdu);
        return QStringLiteral("<PDU><TYPE>0</TYPE><SOURCE>0</SOURCE><PORT/><DESTINATION/><COLOR>0</COLOR>%1"
                              "<TEST_CONDITION>0</TEST_CONDITION></PDU>")
            .arg(pdu);
    };
    QDomDocument doc;
    EXPECT_NE(read(::Test::parseElement(doc, nested(Traffic::kMaxPduNesting - 1))), nullptr);
    QString error;
    EXPECT_EQ(read(::Test::parseElement(doc, nested(Traffic::kMaxPduNesting + 10)), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(UserTrafficTest, SendingNeedsASourceDeviceThatServesTheType)
{
    CUserTraffic none(0, 0, nullptr, nullptr, QString(), nullptr, nullptr);
    EXPECT_FALSE(none.send());
    CUserTraffic fromPc(0, 0, m_pc, nullptr, QString(), nullptr, nullptr);
    EXPECT_TRUE(fromPc.send());
    m_pc->m_serves = false;
    EXPECT_FALSE(fromPc.send());
    EXPECT_EQ(m_pc->m_sent.size(), 2u);
}

TEST_F(UserTrafficTest, TheTimeoutFailsAnAttemptInProgressAndAlwaysRefreshesThePduList)
{
    CReceiver panel(Simulation::eRefreshUserPdusEvent);
    CUserTraffic traffic(0, 0, m_pc, nullptr, QString(), nullptr, nullptr);
    traffic.setState(Traffic::eStateInProgress);
    traffic.startTimeout();
    m_world.m_time.runFor(1000);
    traffic.startTimeout(); // restarting replaces the running one
    m_world.m_time.runFor(1999);
    EXPECT_EQ(traffic.getState(), Traffic::eStateInProgress);
    m_world.m_time.runFor(6); // 2000 ms plus at most 4 ms of jitter
    EXPECT_EQ(traffic.getState(), Traffic::eStateFailed);
    EXPECT_FALSE(traffic.isTimeoutPending());
    EXPECT_EQ(panel.deliver(), 1);

    traffic.setState(Traffic::eStateSuccessful);
    traffic.startTimeout();
    m_world.m_time.runFor(2005);
    EXPECT_EQ(traffic.getState(), Traffic::eStateSuccessful);
    EXPECT_EQ(panel.deliver(), 2);

    traffic.startTimeout(); // the record's end cancels what is still running (ASan checks)
}

TEST_F(UserTrafficTest, AConstantDistributionSendsEveryIntervalUntilStopped)
{
    CPatternedTraffic pattern(0, 0, m_pc, nullptr, QString(), nullptr, nullptr, QString(), 1000,
        new CConstantTrafficDistribution(1000));
    auto* distribution = static_cast<CConstantTrafficDistribution*>(pattern.getDistribution());
    pattern.start();
    EXPECT_EQ(m_pc->m_sent.size(), 1u);
    pattern.start(); // sends once more but keeps one interval timer
    EXPECT_EQ(m_pc->m_sent.size(), 2u);
    m_world.m_time.runFor(3000);
    EXPECT_EQ(m_pc->m_sent.size(), 5u);
    pattern.setValue(500);
    EXPECT_EQ(distribution->getInterval(), 500u);
    m_world.m_time.runFor(1500); // the running 1000 ms timer, then 500 ms ones
    EXPECT_EQ(m_pc->m_sent.size(), 7u);
    pattern.stop();
    EXPECT_FALSE(distribution->isRunning());
    m_world.m_time.runFor(5000);
    EXPECT_EQ(m_pc->m_sent.size(), 7u);

    pattern.start(); // still running when the record goes: its timer goes with it (ASan checks)
}

TEST(EngineEvents, PostToTheRegisteredReceiverOnly)
{
    EXPECT_FALSE(Simulation::postEngineEvent(Simulation::eRefreshEventListEvent));
    auto receiver = std::make_unique<CReceiver>(Simulation::eRefreshEventListEvent);
    EXPECT_EQ(Simulation::getEventReceiver(Simulation::eRefreshEventListEvent), receiver.get());
    EXPECT_TRUE(Simulation::postEngineEvent(Simulation::eRefreshEventListEvent));
    EXPECT_FALSE(Simulation::postEngineEvent(Simulation::eResetSimulationEvent));
    EXPECT_EQ(receiver->deliver(), 1);

    // A receiver that went without unregistering is not posted to.
    QObject* forgotten = new QObject;
    Simulation::setEventReceiver(Simulation::eResetSimulationEvent, forgotten);
    delete forgotten;
    EXPECT_FALSE(Simulation::postEngineEvent(Simulation::eResetSimulationEvent));
    receiver.reset();
    EXPECT_EQ(Simulation::getEventReceiver(Simulation::eRefreshEventListEvent), nullptr);
}

} // namespace UserTrafficCases
