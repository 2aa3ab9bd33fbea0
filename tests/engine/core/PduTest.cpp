/*
 * Checks chains of PDUs, in which each header owns the payload below it, through sizing, cloning,
 * detaching and saving as XML. There are two ways to read: an existing object fills itself with
 * deserialize, while createPduFromXml looks up the TYPE name in a table, creates the object and
 * then lets it read itself, payload included. The table is shared by the whole process, so the
 * fixture registers fake IP and UDP readers before each of its tests and removes them afterwards.
 * The plain Pdu tests run without these readers.
 */
#include "engine/core/Pdu.h"
#include "engine/core/PduTable.h"

#include "tests/support/XmlRoundTrip.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <limits>
#include <memory>

namespace PduCases {

using Traffic::CHeader;
using Traffic::CPdu;
using Traffic::CSegmentHeader;

namespace
{

// Stands in for the IP host stack's classes, which register themselves at
// start-up: an IP header keeps the "CIpHeader" type that CHeader writes.
class CFakeIpHeader : public CHeader
{
public:
    CFakeIpHeader* clone() const override { return new CFakeIpHeader(*this); }
    QString getClassName() const override { return QStringLiteral("CIpHeader"); }
    // CHeader writes its TYPE but not its payload, so the payload is appended here. It has to come
    // after TYPE, because deserialize finds it by position.
    QDomElement serialize(QDomDocument& doc) const override
    {
        QDomElement element = CHeader::serialize(doc);
        if (getPayload())
            element.appendChild(getPayload()->serialize(doc));
        return element;
    }
    bool deserialize(const QDomElement& element) override
    {
        if (!CHeader::deserialize(element))
            return false;
        // The first child is TYPE and the next one, if present, is the payload. A header without a
        // payload is accepted.
        const QDomElement payload = element.firstChildElement().nextSiblingElement();
        return payload.isNull() || readPayload(payload);
    }
};

// Inherits reading and writing from CSegmentHeader; only the name and the clone differ. The saved
// TYPE follows getClassName, and without its own clone a copy would turn into a plain
// CSegmentHeader.
class CFakeUdpHeader : public CSegmentHeader
{
public:
    using CSegmentHeader::CSegmentHeader;
    CFakeUdpHeader* clone() const override { return new CFakeUdpHeader(*this); }
    QString getClassName() const override { return QStringLiteral("CUdpHeader"); }
};

// Returns a new object that the caller has to delete. The table calls this through a function
// pointer for each element of the type.
CPdu* createFakeIp()
{
    return new CFakeIpHeader;
}
CPdu* createFakeUdp()
{
    return new CFakeUdpHeader;
}

// Gives each test a table with readers for CIpHeader and CUdpHeader. CTcpHeader stays without one,
// which the error cases rely on.
class PduTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traffic::registerPduCreator("CIpHeader", &createFakeIp));
        ASSERT_TRUE(Traffic::registerPduCreator("CUdpHeader", &createFakeUdp));
    }
    void TearDown() override
    {
        // A null creator removes the reader, so later tests do not find the fakes. Removing a
        // reader that a test has already removed does no harm.
        Traffic::registerPduCreator("CIpHeader", nullptr);
        Traffic::registerPduCreator("CUdpHeader", nullptr);
    }

    // Parses `xml` and re-creates the chain through the table.
    std::unique_ptr<CPdu> read(const QString& xml)
    {
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, xml);
        // An EXPECT, because the fatal ASSERT form only works in functions that return void.
        EXPECT_FALSE(element.isNull()) << xml.toStdString();
        // Clears the text of an earlier failure, so a message found after this call belongs to
        // this reading.
        error.clear();
        return std::unique_ptr<CPdu>(Traffic::createPduFromXml(element, &error));
    }

    // Holds the message of the latest failed reading, for the test to compare.
    QString error;
};

// One segment header per level, innermost a plain PDU.
QString nestedSegments(int levels)
{
    // Produces levels + 1 nested elements, as the plain PDU in the middle adds one. The payload
    // comes after the three values because a segment header reads its children by position.
    QString xml;
    for (int i = 0; i < levels; ++i)
        xml += "<PDU><TYPE>CSegmentHeader</TYPE><SRC>1</SRC><DST>2</DST><CHK>3</CHK>";
    xml += "<PDU/>";
    for (int i = 0; i < levels; ++i)
        xml += "</PDU>";
    return xml;
}

} // namespace

TEST(Pdu, SizesAddUpAlongTheChain)
{
    struct SCase {
        const char* what;
        std::unique_ptr<CPdu> pdu;
        int size;
    };
    // Only segment headers add to the size, 12 each; CPdu and CHeader count as 0. Two segments
    // over a PDU therefore give 24. The payloads created with new belong to the header they are
    // passed to.
    SCase cases[] = {
        { "plain PDU", std::make_unique<CPdu>(), 0 },
        { "header alone", std::make_unique<CHeader>(), 0 },
        { "segment alone", std::make_unique<CSegmentHeader>(), 12 },
        { "header over segment", std::make_unique<CHeader>(new CSegmentHeader), 12 },
        { "segment over segment over PDU",
            std::make_unique<CSegmentHeader>(new CSegmentHeader(new CPdu, 1, 2), 3, 4), 24 },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.pdu->getSize(), c.size);
    }
}

TEST(Pdu, CloneCopiesTheWholeChainAndOutlivesTheOriginal)
{
    auto original = std::make_unique<CHeader>(new CSegmentHeader(new CPdu, 1025, 80));
    static_cast<CSegmentHeader*>(original->getPayload())->setChecksum(77);
    std::unique_ptr<CHeader> copy(original->clone());
    // Deletes the original and its chain before the copy is examined. A copy that shared the
    // payload would now point to freed memory.
    original.reset();

    ASSERT_NE(copy->getPayload(), nullptr);
    // The cast proves that the payload was cloned as its own class and not cut down to a base
    // class.
    const auto* segment = dynamic_cast<const CSegmentHeader*>(copy->getPayload());
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->getSourcePort(), 1025u);
    EXPECT_EQ(segment->getDestinationPort(), 80u);
    EXPECT_EQ(segment->getChecksum(), 77u);
    ASSERT_NE(segment->getPayload(), nullptr);
    EXPECT_EQ(segment->getPayload()->getClassName(), "CPdu");
    EXPECT_EQ(copy->getSize(), 12);

    // The temporary is gone at the end of this statement, so the clone must stand on its own here
    // too.
    std::unique_ptr<CFakeUdpHeader> udp(CFakeUdpHeader(nullptr, 1, 2).clone());
    EXPECT_EQ(udp->getClassName(), "CUdpHeader");
}

TEST(Pdu, ALayerDetachesThePayloadAndDeletesOnlyItsHeader)
{
    // Kept only for comparing addresses; the header created next owns the segment.
    auto* segment = new CSegmentHeader(new CPdu, 1, 2);
    auto header = std::make_unique<CHeader>(segment);
    // Detaching hands ownership to the caller and empties the header, so deleting the header
    // afterwards leaves the payload alone.
    std::unique_ptr<CPdu> payload(header->detachPayload());
    EXPECT_EQ(payload.get(), segment);
    EXPECT_EQ(header->getPayload(), nullptr);
    header.reset();
    EXPECT_EQ(payload->getSize(), 12); // still whole

    CHeader wrapper(new CPdu);
    // Ownership moves into the wrapper, so the pointer must be released here or the segment would
    // be deleted twice.
    wrapper.setPayload(payload.release()); // the former payload is deleted
    EXPECT_EQ(wrapper.getSize(), 12);
    // Setting the current payload again must not delete it first, or the wrapper would keep a
    // dangling pointer.
    wrapper.setPayload(wrapper.getPayload()); // the same payload stays
    EXPECT_EQ(wrapper.getSize(), 12);
}

TEST(Pdu, WritesTheDocumentedElements)
{
    struct SCase {
        const char* what;
        std::unique_ptr<CPdu> pdu;
        const char* xml;
    };
    // A plain CHeader writes no payload, although one is set here. A segment with a null payload
    // also has no inner PDU, while a real one appears after CHK. The port 4294967295 is the
    // largest 32-bit value and must not come out as a negative number.
    SCase cases[] = {
        { "plain PDU", std::make_unique<CPdu>(), "<PDU/>" },
        { "plain header keeps the IP type", std::make_unique<CHeader>(new CPdu),
            "<PDU><TYPE>CIpHeader</TYPE></PDU>" },
        { "segment", std::make_unique<CSegmentHeader>(nullptr, 1025, 80),
            "<PDU><TYPE>CSegmentHeader</TYPE><SRC>1025</SRC><DST>80</DST><CHK>0</CHK></PDU>" },
        { "most derived name and payload", std::make_unique<CFakeUdpHeader>(new CPdu, 4294967295u, 0),
            "<PDU><TYPE>CUdpHeader</TYPE><SRC>4294967295</SRC><DST>0</DST><CHK>0</CHK><PDU/></PDU>" },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument doc;
        doc.appendChild(c.pdu->serialize(doc));
        // An indent of -1 leaves out line breaks and blanks, so the text can be compared as a
        // whole.
        EXPECT_EQ(doc.toString(-1), QString::fromLatin1(c.xml));
    }
}

TEST(Pdu, EverySavedClassSurvivesTheRoundTrip)
{
    EXPECT_TRUE(::Test::selfReadingRoundTrip(CPdu()));
    EXPECT_TRUE(::Test::selfReadingRoundTrip(CHeader()));
    EXPECT_TRUE(::Test::selfReadingRoundTrip(CSegmentHeader()));
    // The inner payload is a CSegmentHeader because the table can read that class without any
    // registration. A fake UDP header inside the chain would need the fixture.
    CSegmentHeader segment(new CSegmentHeader(new CPdu, 53, 1024), 4294967295u, 80);
    segment.setChecksum(65535);
    EXPECT_TRUE(::Test::selfReadingRoundTrip(segment));
    EXPECT_TRUE(::Test::selfReadingRoundTrip(CFakeUdpHeader(new CPdu, 68, 67)));
}

TEST(Pdu, SegmentReadsValuesByPosition)
{
    QDomDocument doc;
    // The element names A, B and C do not matter, only their places after TYPE. The type name is
    // not checked either: a CSegmentHeader reads an element marked CTcpHeader.
    const QDomElement element
        = ::Test::parseElement(doc, "<PDU><TYPE>CTcpHeader</TYPE><A>7</A><B/><C>9</C><PDU/></PDU>");
    CSegmentHeader segment(nullptr, 100, 200);
    ASSERT_TRUE(segment.deserialize(element));
    EXPECT_EQ(segment.getSourcePort(), 7u);
    EXPECT_EQ(segment.getDestinationPort(), 200u); // no text: left alone
    EXPECT_EQ(segment.getChecksum(), 9u);
    ASSERT_NE(segment.getPayload(), nullptr);
    EXPECT_EQ(segment.getPayload()->getClassName(), "CPdu");

    // Missing trailing elements are no error; their fields keep the values they had.
    const QDomElement truncated
        = ::Test::parseElement(doc, "<PDU><TYPE>CSegmentHeader</TYPE><SRC>5</SRC></PDU>");
    CSegmentHeader fresh;
    ASSERT_TRUE(fresh.deserialize(truncated));
    EXPECT_EQ(fresh.getSourcePort(), 5u);
    EXPECT_EQ(fresh.getDestinationPort(), 0u);
    EXPECT_EQ(fresh.getPayload(), nullptr);
}

TEST(Pdu, MalformedElementsAnswerFalseAndKeepTheObjectUsable)
{
    struct SCase {
        const char* what;
        const char* xml;
        std::uint32_t source, destination;
    };
    // Values are stored as they are read, so a failure halfway leaves the earlier ones changed. In
    // the row with 4294967296, which is 2 to the power of 32, the source is already 5 while the
    // destination is still 2. Signs are refused as well, even a plus.
    const SCase cases[] = {
        { "not a PDU", "<HEADER><TYPE>CSegmentHeader</TYPE><SRC>5</SRC></HEADER>", 1, 2 },
        { "source not a number", "<PDU><TYPE>CSegmentHeader</TYPE><SRC>abc</SRC><DST>5</DST></PDU>", 1, 2 },
        { "negative port", "<PDU><TYPE>CSegmentHeader</TYPE><SRC>-1</SRC></PDU>", 1, 2 },
        { "signed port", "<PDU><TYPE>CSegmentHeader</TYPE><SRC>+1</SRC></PDU>", 1, 2 },
        { "beyond 32 bits", "<PDU><TYPE>CSegmentHeader</TYPE><SRC>5</SRC><DST>4294967296</DST></PDU>", 5, 2 },
        { "unreadable payload",
            "<PDU><TYPE>CSegmentHeader</TYPE><SRC>5</SRC><DST>6</DST><CHK>0</CHK>"
            "<PDU><TYPE>CEthernetHeader</TYPE></PDU></PDU>",
            5, 6 },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, c.xml);
        ASSERT_FALSE(element.isNull());
        // Remembers the address for the comparison below; the segment owns the object.
        CPdu* before = new CPdu;
        CSegmentHeader segment(before, 1, 2);
        EXPECT_FALSE(segment.deserialize(element));
        EXPECT_EQ(segment.getSourcePort(), c.source);
        EXPECT_EQ(segment.getDestinationPort(), c.destination);
        EXPECT_EQ(segment.getPayload(), before); // the old chain is intact
        EXPECT_EQ(segment.getSize(), 12);
    }
    QDomDocument doc;
    // Element names are case-sensitive, so "pdu" is refused. The null element on the next line is
    // refused too.
    EXPECT_FALSE(CPdu().deserialize(::Test::parseElement(doc, "<pdu/>")));
    EXPECT_FALSE(CHeader().deserialize(QDomElement()));
}

TEST_F(PduTable, ReCreatesEachClassFromItsTypeName)
{
    struct SCase {
        const char* xml;
        const char* className;
    };
    const SCase cases[] = {
        { "<PDU/>", "CPdu" }, // as a plain CPdu writes itself
        { "<PDU><TYPE>CPdu</TYPE></PDU>", "CPdu" },
        { "<PDU><TYPE>CHeader</TYPE></PDU>", "CHeader" },
        { "<PDU><TYPE>CIpHeader</TYPE></PDU>", "CIpHeader" },
        { "<PDU><TYPE>CSegmentHeader</TYPE></PDU>", "CSegmentHeader" },
        { "<PDU><TYPE>CUdpHeader</TYPE><SRC>1</SRC></PDU>", "CUdpHeader" },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto pdu = read(c.xml);
        ASSERT_NE(pdu, nullptr) << error.toStdString();
        EXPECT_EQ(pdu->getClassName(), c.className);
    }
    // Lists the names the table knows, in a fixed order, whether or not a reader is registered:
    // CIcmpMessage and CTcpHeader appear although the fixture registers neither.
    EXPECT_EQ(Traffic::pduClassNames(),
        QStringList({ "CPdu", "CHeader", "CIpHeader", "CSegmentHeader", "CIcmpMessage", "CTcpHeader",
            "CUdpHeader" }));
}

TEST_F(PduTable, APlainHeaderReadsBackAsAnIpHeader)
{
    QDomDocument doc;
    const QDomElement element = CHeader(new CPdu).serialize(doc);
    // The error argument is optional.
    std::unique_ptr<CPdu> pdu(Traffic::createPduFromXml(element));
    ASSERT_NE(pdu, nullptr);
    // A plain header saves itself under the name CIpHeader, so it comes back as whatever class is
    // registered for that name. The original class is not restored.
    EXPECT_NE(dynamic_cast<CFakeIpHeader*>(pdu.get()), nullptr);

    // Until the IP host stack registers, the name is known but has no reader.
    Traffic::registerPduCreator("CIpHeader", nullptr);
    EXPECT_EQ(Traffic::createPduFromXml(element, &error), nullptr);
    EXPECT_EQ(error, "No reader registered for PDU class \"CIpHeader\".");
}

TEST_F(PduTable, AChainSurvivesTheTableRoundTrip)
{
    CFakeIpHeader ip;
    ip.setPayload(new CFakeUdpHeader(new CSegmentHeader(new CPdu, 7, 8), 1025, 53));
    // Reads through the table, so each level is created from its own TYPE, with the innermost PDU
    // having none.
    EXPECT_TRUE(::Test::xmlRoundTrip(ip, [](const QDomElement& element) {
        return std::unique_ptr<CPdu>(Traffic::createPduFromXml(element));
    }));
}

TEST_F(PduTable, RefusesWhatItCannotReCreate)
{
    struct SCase {
        const char* what;
        const char* xml;
        const char* error;
    };
    // The TYPE is looked up before the element name is checked. That is why the FRAME row reports
    // an unreadable CHeader and not a wrong element. For a broken payload the innermost message is
    // kept: the CUdpHeader is named, not the CIpHeader around it.
    const SCase cases[] = {
        { "unknown class", "<PDU><TYPE>CEthernetHeader</TYPE></PDU>",
            "Unknown PDU class \"CEthernetHeader\"." },
        { "other letter case", "<PDU><TYPE>cipheader</TYPE></PDU>", "Unknown PDU class \"cipheader\"." },
        { "empty type", "<PDU><TYPE/></PDU>", "Unknown PDU class \"\"." },
        { "registered later", "<PDU><TYPE>CTcpHeader</TYPE></PDU>",
            "No reader registered for PDU class \"CTcpHeader\"." },
        { "no TYPE child", "<PDU><SRC>1</SRC></PDU>", "PDU element without a TYPE child." },
        { "text only", "<PDU>CPdu</PDU>", "PDU element without a TYPE child." },
        { "not a PDU", "<FRAME><TYPE>CHeader</TYPE></FRAME>", "A CHeader element could not be read." },
        { "bad payload deep down",
            "<PDU><TYPE>CIpHeader</TYPE><PDU><TYPE>CUdpHeader</TYPE><SRC>x</SRC></PDU></PDU>",
            "A CUdpHeader element could not be read." },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.xml), nullptr);
        EXPECT_EQ(error, c.error);
    }
    // Only names the table already knows can be registered, and the built-in CSegmentHeader cannot
    // be replaced. Both calls answer false.
    EXPECT_FALSE(Traffic::registerPduCreator("CEthernetHeader", &createFakeIp));
    EXPECT_FALSE(Traffic::registerPduCreator("CSegmentHeader", &createFakeUdp));
    // Had the refused creator been stored, this would give a CUdpHeader.
    EXPECT_EQ(read("<PDU><TYPE>CSegmentHeader</TYPE></PDU>")->getClassName(), "CSegmentHeader");
}

TEST_F(PduTable, BoundsTheNestingOfSavedChains)
{
    // The outermost element counts as the first level, the plain PDU as the last.
    EXPECT_NE(read(nestedSegments(Traffic::kMaxPduNesting - 1)), nullptr) << error.toStdString();
    // This many segments plus the inner PDU make 65 levels, one too many. The case above stops at
    // 63 + 1 = 64 and is still accepted.
    EXPECT_EQ(read(nestedSegments(Traffic::kMaxPduNesting)), nullptr);
    EXPECT_EQ(error, "PDU elements nest deeper than 64 levels.");
    // Far beyond the limit the answer must be the same error, not a recursion that follows all
    // 1001 levels.
    EXPECT_EQ(read(nestedSegments(1000)), nullptr);
    EXPECT_EQ(error, "PDU elements nest deeper than 64 levels.");
    // A later reading starts counting afresh.
    EXPECT_NE(read(nestedSegments(3)), nullptr);
}

} // namespace PduCases
