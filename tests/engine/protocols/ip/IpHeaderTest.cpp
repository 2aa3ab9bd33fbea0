/*
 * Checks IP headers and ICMP messages as PDUs: their defaults and sizes, deep copies, the XML they
 * are saved as, and how that XML is read back. Nested payloads are rebuilt through a process-wide
 * table that maps a TYPE text to a creator, so the classes must be registered before anything
 * nested is read. The fixture registers them before each of its tests, while the last test empties
 * the entries and lets the startup hooks fill them.
 */
#include "engine/core/Engine.h"
#include "engine/core/PduTable.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ip/Startup.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace IpHeaderCases {

namespace {

using Icmp::CIcmpMessage;
using Ip::CIpHeader;

class IpPduTest : public ::testing::Test
{
protected:
    // Registration is repeated for each test because the table is shared by the process and
    // IpStartupTest empties two of its entries.
    void SetUp() override { Ip::registerPduClasses(); }

    // The element's child tags and texts, "TAG=text" joined by blanks.
    static QString outline(const QDomElement& element)
    {
        QStringList parts;
        // A child whose first node is not text is printed with an empty value, so a nested payload
        // shows as "PDU=". Calling text() on it would run all the texts beneath it together.
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            parts << c.tagName() + QLatin1Char('=') + (c.firstChild().isText() ? c.text() : QString());
        return parts.join(QLatin1Char(' '));
    }

    // The caller supplies the document so that it outlives the returned element. A function that
    // returns a value cannot use ASSERT_TRUE, so a parse failure is reported and the test goes on.
    static QDomElement parse(QDomDocument& doc, const QString& xml)
    {
        EXPECT_TRUE(doc.setContent(xml));
        return doc.documentElement();
    }
};

TEST_F(IpPduTest, DefaultsAndSize)
{
    CIpHeader header;
    EXPECT_EQ(header.getVersion(), 4);
    EXPECT_EQ(header.getHeaderLength(), 5);
    EXPECT_EQ(header.getTtl(), 255);
    EXPECT_EQ(header.getProtocol(), 0);
    EXPECT_FALSE(header.getSourceAddress().isValid());
    EXPECT_FALSE(header.getDestinationAddress().isValid());
    EXPECT_EQ(header.getSize(), 32);
    EXPECT_EQ(header.getClassName(), QStringLiteral("CHeader"));
    EXPECT_EQ(header.className(), QStringLiteral("CIpHeader"));

    CIpHeader echo(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), new CIcmpMessage(8, 0, 0));
    // The size includes the payload: 32 for the header and 8 for the ICMP message.
    EXPECT_EQ(echo.getSize(), 40);
    EXPECT_TRUE(echo.isIcmp());
    EXPECT_FALSE(echo.isUdp());
}

TEST_F(IpPduTest, CloneIsAnIndependentChain)
{
    // The header built below takes over this message and frees it, so the test does not delete it.
    auto* inner = new CIcmpMessage(8, 0, 0);
    inner->setIdentifier(7);
    CIpHeader original(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), inner);
    original.setTypeOfService(3);
    original.setOptions(0xABCD);
    std::unique_ptr<CIpHeader> copy(original.clone());
    ASSERT_NE(copy->getPayload(), original.getPayload());
    EXPECT_EQ(copy->getTypeOfService(), 3);
    EXPECT_EQ(copy->getOptions(), 0xABCDu);
    EXPECT_EQ(static_cast<CIcmpMessage*>(copy->getPayload())->getIdentifier(), 7);
    // The copy is destroyed first; had it shared its payload, the original would now point at
    // freed memory.
    copy.reset();
    EXPECT_EQ(static_cast<CIcmpMessage*>(original.getPayload())->getIdentifier(), 7);
}

TEST_F(IpPduTest, WritesTheSavedForm)
{
    QDomDocument doc;
    auto* icmp = new CIcmpMessage(8, 0, 0);
    icmp->setIdentifier(2);
    icmp->setSequenceNumber(1);
    CIpHeader echo(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), icmp);
    echo.setTtl(128);
    const QDomElement element = echo.serialize(doc);
    EXPECT_EQ(element.tagName(), QStringLiteral("PDU"));
    EXPECT_EQ(outline(element),
        QStringLiteral("TYPE=CIpHeader SRCADDR=10.0.0.1 DSTADDR=10.0.0.2 PROTOCOL=1 TTL=128 PDU="));
    // The payload is written as the last child, and the outline above shows only that it is there,
    // so its contents are checked separately.
    EXPECT_EQ(outline(element.lastChildElement()),
        QStringLiteral("TYPE=CIcmpMessage ICMPTYPE=8 CODE=0 ID=2 SEQ=1 CHK=0"));

    CIpHeader empty;
    empty.setTtl(0);
    // Invalid addresses and protocol 0 are saved as empty elements, but TTL 0 is written out,
    // since an empty TTL would be read back as the default 255. Without a payload there is no PDU
    // element at all.
    EXPECT_EQ(outline(empty.serialize(doc)),
        QStringLiteral("TYPE=CIpHeader SRCADDR= DSTADDR= PROTOCOL= TTL=0"));
}

// Builds three levels, an IP header with a time-exceeded message that quotes another IP header,
// and expects each to come back with its own type and values.
TEST_F(IpPduTest, ReadsBackThroughThePduTable)
{
    QDomDocument doc;
    auto* icmp = new CIcmpMessage(11, 0, 1);
    icmp->setIdentifier(9);
    icmp->setSequenceNumber(33);
    icmp->setPayload(new CIpHeader(1, CIpAddress("1.2.3.4"), CIpAddress("5.6.7.8"), nullptr));
    // An invalid source and a TTL of 0 are values that could be lost on the way: a new header
    // starts with TTL 255, so reading 0 proves that the saved value was used.
    CIpHeader original(1, CIpAddress(), CIpAddress("10.0.0.2"), icmp);
    original.setTtl(0);
    std::unique_ptr<Traffic::CPdu> read(Traffic::createPduFromXml(original.serialize(doc)));
    auto* header = dynamic_cast<CIpHeader*>(read.get());
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->getSourceAddress().isValid());
    EXPECT_EQ(header->getDestinationAddress(), CIpAddress("10.0.0.2"));
    EXPECT_EQ(header->getTtl(), 0);
    EXPECT_EQ(header->getProtocol(), 1);
    auto* message = dynamic_cast<CIcmpMessage*>(header->getPayload());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getType(), 11);
    EXPECT_EQ(message->getChecksum(), 1);
    EXPECT_EQ(message->getIdentifier(), 9);
    EXPECT_EQ(message->getSequenceNumber(), 33);
    auto* offending = dynamic_cast<CIpHeader*>(message->getPayload());
    ASSERT_NE(offending, nullptr);
    EXPECT_EQ(offending->getSourceAddress(), CIpAddress("1.2.3.4"));
}

TEST_F(IpPduTest, ReadsByPositionAndRefusesBadInput)
{
    struct Case {
        const char* xml;
        bool ok;
        // An empty text means that the source address must come out invalid. This and the TTL are
        // checked only for input that is accepted.
        const char* source;
        int ttl;
    };
    // Bad address text is accepted and gives an invalid address, whereas a TTL of 70000 or a
    // protocol of "x" fails the whole read. A sixth child counts as payload only if its tag is
    // PDU; it must then name a known type, while OTHER is passed over.
    const Case cases[] = {
        // Order decides, not names: the second child is the source.
        { "<PDU><TYPE>CIpHeader</TYPE><DSTADDR>9.9.9.9</DSTADDR><X/><PROTOCOL/><TTL>7</TTL></PDU>", true,
            "9.9.9.9", 7 },
        { "<PDU><TYPE>CIpHeader</TYPE><A>bad</A><B/><C/><D/></PDU>", true, "", 255 },
        { "<PDU><TYPE>CIpHeader</TYPE><A/><B/><C/><D>70000</D></PDU>", false, "", 255 },
        { "<PDU><TYPE>CIpHeader</TYPE><A/><B/><C>x</C><D/></PDU>", false, "", 255 },
        { "<PDU><TYPE>CIpHeader</TYPE><A/><B/><C/><D/><PDU><TYPE>CFoo</TYPE></PDU></PDU>", false, "", 255 },
        { "<PDU><TYPE>CIpHeader</TYPE><A/><B/><C/><D/><PDU/></PDU>", false, "", 255 },
        { "<PDU><TYPE>CIpHeader</TYPE><A/><B/><C/><D/><OTHER/></PDU>", true, "", 255 },
        { "<NOTPDU/>", false, "", 255 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        QDomDocument doc;
        // A fresh header for each case keeps values from an earlier case out; the expected TTL of
        // 255 is simply the untouched default.
        CIpHeader header;
        EXPECT_EQ(header.deserialize(parse(doc, QString::fromLatin1(c.xml))), c.ok);
        // Holds for refused input too: a failed read must not leave a payload attached.
        EXPECT_EQ(header.getPayload(), nullptr);
        if (c.ok) {
            EXPECT_EQ(header.getSourceAddress().isValid(), *c.source != 0);
            if (*c.source) {
                EXPECT_EQ(header.getSourceAddress(), CIpAddress(c.source));
            }
            EXPECT_EQ(header.getTtl(), c.ttl);
        }
    }
}

TEST_F(IpPduTest, IcmpMessageRefusesAnUnknownPayloadType)
{
    QDomDocument doc;
    CIcmpMessage message;
    EXPECT_FALSE(message.deserialize(parse(doc,
        QStringLiteral("<PDU><TYPE>CIcmpMessage</TYPE><A>3</A><B>1</B><C/><D/><E/>"
                       "<PDU><TYPE>CEthernetIIHeader</TYPE></PDU></PDU>"))));
    EXPECT_EQ(message.getPayload(), nullptr);

    // Type and code keep the low eight bits; an absent value keeps the field.
    message.setIdentifier(5);
    EXPECT_TRUE(message.deserialize(
        parse(doc, QStringLiteral("<PDU><TYPE>CIcmpMessage</TYPE><A>259</A><B>2</B><C/><D>4</D><E>1</E></PDU>"))));
    // 259 is 0x103, and its low byte is 3.
    EXPECT_EQ(message.getType(), 3);
    EXPECT_EQ(message.getCode(), 2);
    EXPECT_EQ(message.getIdentifier(), 5);
    EXPECT_EQ(message.getSequenceNumber(), 4);
    EXPECT_EQ(message.getChecksum(), 1);
    EXPECT_EQ(message.getSize(), 8);
    EXPECT_EQ(message.getClassName(), QStringLiteral("CIcmpMessage"));
}

TEST_F(IpPduTest, CopyOfAnErrorKeepsTheOffendingPacket)
{
    CIcmpMessage error(11, 0, 0);
    error.setPayload(new CIpHeader(1, CIpAddress("10.0.0.1"), CIpAddress("10.9.0.1"), new CIcmpMessage(8, 0, 0)));
    std::unique_ptr<CIcmpMessage> copy(error.clone());
    ASSERT_NE(dynamic_cast<CIpHeader*>(copy->getPayload()), nullptr);
    EXPECT_NE(copy->getPayload(), error.getPayload());
    // The outer message, the quoted IP header and the echo inside it, 48 in all.
    EXPECT_EQ(copy->getSize(), 8 + 32 + 8);
}

TEST(IpStartupTest, TheStartupRegistersTheSavedClasses)
{
    // With both creators gone, reading the packet back at the end can succeed only if the startup
    // hooks have registered them again.
    Traffic::registerPduCreator(QStringLiteral("CIpHeader"), nullptr);
    Traffic::registerPduCreator(QStringLiteral("CIcmpMessage"), nullptr);
    Simulation::CEngineStartup startup;
    Ip::addIpStartupHooks(startup);
    // The hooks are listed before they run, PDU classes ahead of processes.
    EXPECT_EQ(startup.startupOrder(), (std::vector<std::string> { "IP stack PDUs", "IP stack processes" }));
    startup.runStartup(1);
    for (const char* name : { "Ip::CHostIp", "Icmp::CIcmpProcess", "Arp::CArpProcess", "Arp::CArpLookUp" })
        EXPECT_TRUE(Device::isProcessClassRegistered(name)) << name;
    QDomDocument doc;
    Ip::CIpHeader header(1, CIpAddress("1.1.1.1"), CIpAddress("2.2.2.2"), new Icmp::CIcmpMessage(0, 0, 0));
    std::unique_ptr<Traffic::CPdu> read(Traffic::createPduFromXml(header.serialize(doc)));
    ASSERT_NE(dynamic_cast<Ip::CIpHeader*>(read.get()), nullptr);
    // The payload is looked up in the table as well, so both classes must have been registered.
    // The static_cast relies on the assertion just before it.
    EXPECT_NE(dynamic_cast<Icmp::CIcmpMessage*>(static_cast<Ip::CIpHeader*>(read.get())->getPayload()), nullptr);
}

} // namespace

} // namespace IpHeaderCases
