/*
 * Tests the DNS client without a network: first the message headers and the host-name check, then
 * the client's host table, its resolve call and its XML element. Clients are built with a null
 * argument, so a look-up here is either answered from the table or refused inside the call, and
 * the callback can be read as soon as resolve returns. The element tests read well-formed and
 * malformed XML into a client and compare the name server address left afterwards.
 */
#include "engine/core/Exception.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/dns/DnsMessages.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace DnsClientCases {

namespace {

using namespace Dns;

// Records what the look-up reported.
class CRecordingCallback : public CDnsCallback
{
public:
    void onLookupFailed(const std::string& name, int code) override
    {
        failedName = name;
        failedCode = code;
    }
    void onLookupSucceeded(const std::vector<CIpAddress>& found) override { addresses = found; }

    std::string failedName;
    // Stays 0 until a failure is reported, so a non-zero value also proves that onLookupFailed
    // ran.
    int failedCode = 0;
    std::vector<CIpAddress> addresses;
};

CIpAddress ip(const char* text) { return CIpAddress(std::string(text)); }

TEST(DnsMessagesTest, HeadersOwnCopiesAndKeepTheirSize)
{
    CDnsHeader header(true);
    const CDnsResponse answer("web.lab", ip("10.0.0.3"));
    header.addQuery(CDnsQuery("web.lab"));
    header.addAnswer(answer);
    header.addAnswer(CDnsResponse("web.lab", ip("10.0.0.4")));
    // A header has size 1 whatever it carries; this one holds a query and two answers.
    EXPECT_EQ(header.getSize(), 1);
    EXPECT_EQ(CDnsQuery("x").getSize(), 1);
    EXPECT_EQ(answer.getSize(), 2);

    // The clone belongs to the caller, hence the unique_ptr.
    std::unique_ptr<CDnsHeader> copy(header.clone());
    EXPECT_TRUE(copy->isResponse());
    // Different pointers show that the clone copied its answers instead of sharing them with the
    // first header.
    EXPECT_NE(copy->getAnswer(), header.getAnswer());
    EXPECT_EQ(copy->getAnswerAt(1)->getAddress(), ip("10.0.0.4"));
    EXPECT_EQ(copy->getQuery()->getName(), "web.lab");
    EXPECT_EQ(copy->getAnswers().size(), 2u);
    // With one query and two answers, indexes 1 and 2 are the first ones past the end.
    EXPECT_THROW(copy->getQueryAt(1), Util::CEngineException);
    EXPECT_THROW(copy->getAnswerAt(2), Util::CEngineException);
    // On an empty header the getters without an index return null, where the indexed ones throw.
    EXPECT_EQ(CDnsHeader().getQuery(), nullptr);
    EXPECT_EQ(CDnsHeader().getAnswer(), nullptr);
}

TEST(DnsMessagesTest, HostNamesStartAndEndWithANameCharacter)
{
    // Hyphen and dot may not stand at either end, and a space or slash is refused even in the
    // middle.
    for (const char* bad : { "", "-a", "a-", "a.", ".a", "a b", "a/b" })
        EXPECT_FALSE(isValidHostName(bad)) << '"' << bad << '"';
    // Brackets, underscore, backslash and backquote count as name characters: "A[1]" may end with
    // a bracket and the last name with a backquote. Dot and hyphen are accepted here between two
    // such characters.
    for (const char* good : { "a_b", "A[1]", "1.2", "web.lab", "r-1", "a\\b`" })
        EXPECT_TRUE(isValidHostName(good)) << good;
}

TEST(DnsClientTest, TheHostTableKeepsAddressesInOrder)
{
    CDnsClient client(nullptr);
    EXPECT_TRUE(client.addHost("pc1", ip("10.0.0.1")));
    // Only the exact pair of name and address is a duplicate; the next line adds a second address
    // under the same name.
    EXPECT_FALSE(client.addHost("pc1", ip("10.0.0.1")));
    EXPECT_TRUE(client.addHost("pc1", ip("10.0.0.2")));
    EXPECT_FALSE(client.addHost("-bad", ip("10.0.0.9")));
    EXPECT_TRUE(client.addHost("a", ip("10.0.0.5")));
    EXPECT_EQ(client.getHostAddressList("pc1"), (std::vector<CIpAddress> { ip("10.0.0.1"), ip("10.0.0.2") }));
    // Names are sorted, so "a" comes first although it was added last, while the addresses of one
    // name keep the order they were added in.
    EXPECT_EQ(client.getHostNameAt(0), "a");
    EXPECT_EQ(client.getHostAt(1).name, "pc1");
    EXPECT_THROW(client.getHostAt(2), Util::CEngineException);
    EXPECT_TRUE(client.hasHostAddress("pc1", ip("10.0.0.2")));

    client.removeHostAddress("pc1", ip("10.0.0.1"));
    // Removing an address the host lacks, or one from an unknown host, does nothing, so pc1 still
    // has 10.0.0.2.
    client.removeHostAddress("pc1", ip("10.0.0.7"));
    client.removeHostAddress("nobody", ip("10.0.0.1"));
    EXPECT_TRUE(client.hasHost("pc1"));
    // The last address takes the host entry with it; asking for its list then gives an empty one,
    // not an exception.
    client.removeHostAddress("pc1", ip("10.0.0.2"));
    EXPECT_FALSE(client.hasHost("pc1"));
    EXPECT_TRUE(client.getHostAddressList("pc1").empty());
    client.removeHost("a");
    EXPECT_EQ(client.getHostCount(), 0);
}

TEST(DnsClientTest, ResolveAnswersFromTheTableOrRefusesAtOnce)
{
    CDnsClient client(nullptr);
    client.addHost("web.lab", ip("10.0.0.3"));
    // The table is consulted before this switch matters, so web.lab is still answered below.
    client.setDomainLookup(false);
    // A null callback is accepted when the table knows the name.
    EXPECT_EQ(client.resolve("web.lab", nullptr), nullptr);

    // The callback can live on the stack because resolve returns null here: no job exists that
    // would own and delete it.
    CRecordingCallback known;
    EXPECT_EQ(client.resolve("web.lab", &known), nullptr);
    EXPECT_EQ(known.addresses, std::vector<CIpAddress> { ip("10.0.0.3") });

    CRecordingCallback off;
    EXPECT_EQ(client.resolve("other.lab", &off), nullptr);
    EXPECT_EQ(off.failedName, "other.lab");
    // Code 2 reports that look-up is switched off; code 3, further down, that no answer came.
    EXPECT_EQ(off.failedCode, 2);

    // No query travels yet: the caller hears at once that no answer comes, instead of waiting for ever.
    client.setDomainLookup(true);
    CRecordingCallback unanswered;
    EXPECT_EQ(client.resolve("other.lab", &unanswered), nullptr);
    EXPECT_EQ(unanswered.failedCode, 3);

    // Gives reset a name server to clear, next to the web.lab entry still in the table.
    client.setServerAddress(ip("10.0.0.3"));
    client.reset();
    EXPECT_TRUE(client.isDomainLookupEnabled());
    EXPECT_EQ(client.getHostCount(), 0);
    EXPECT_FALSE(client.getServerAddress().isValid());
}

TEST(DnsClientTest, TheElementHoldsOnlyAValidNameServer)
{
    const struct
    {
        const char* server;
        const char* saved;
    } cases[] = { { "10.0.0.3", "10.0.0.3" }, { "0.0.0.0", "" }, { nullptr, "" } };
    for (const auto& item : cases) {
        CDnsClient client(nullptr);
        if (item.server)
            client.setServerAddress(ip(item.server));
        QDomDocument doc;
        const QDomElement element = client.serialize(doc);
        EXPECT_EQ(element.tagName(), "DNS_CLIENT");
        EXPECT_EQ(element.firstChildElement("SERVER_IP").text(), QString::fromLatin1(item.saved));
    }

    // One client takes all the reads below, so each starts from the address the previous one left.
    CDnsClient client(nullptr);
    client.setServerAddress(ip("10.0.0.9"));
    QDomDocument doc;
    QString error;
    ASSERT_TRUE(client.deserialize(::Test::parseElement(doc, "<DNS_CLIENT><SERVER_IP/></DNS_CLIENT>"), &error));
    EXPECT_EQ(client.getServerAddress(), ip("10.0.0.9")); // an empty child keeps it
    ASSERT_TRUE(client.deserialize(
        ::Test::parseElement(doc, "<DNS_CLIENT><SERVER_IP>10.0.0.3</SERVER_IP></DNS_CLIENT>"), &error));
    EXPECT_EQ(client.getServerAddress(), ip("10.0.0.3"));
    // Text that is present but is no address still reads successfully and clears the name server,
    // unlike the empty child above.
    ASSERT_TRUE(client.deserialize(
        ::Test::parseElement(doc, "<DNS_CLIENT><SERVER_IP>10.0.0.999</SERVER_IP></DNS_CLIENT>"), &error));
    EXPECT_FALSE(client.getServerAddress().isValid());
    EXPECT_FALSE(client.deserialize(::Test::parseElement(doc, "<DNS_SERVER/>"), &error));
    EXPECT_TRUE(error.contains("DNS_CLIENT")) << error.toStdString();
}

// Hostile elements never throw: a failed read names the fault and keeps the name server; what the format
// allows (an address that is none, text nested in another element) reads as no name server or as nothing.
TEST(DnsClientTest, HostileElementsFailCleanlyOrReadAsTheFormatAllows)
{
    // Eighty nested elements around an otherwise good address, so only the depth can make the read
    // fail.
    QString deep = QStringLiteral("<DNS_CLIENT><SERVER_IP>");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("<X>");
    deep += QStringLiteral("10.0.0.4");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("</X>");
    deep += QStringLiteral("</SERVER_IP></DNS_CLIENT>");
    const struct
    {
        const char* what;
        QString text;
        bool reads;
        const char* server; // afterwards; null when not valid
    } cases[] = {
        { "deep nesting", deep, false, "10.0.0.9" },
        { "wrong element", QStringLiteral("<FILE_MANAGER/>"), false, "10.0.0.9" },
        { "nested text is not the element's own",
            QStringLiteral("<DNS_CLIENT><SERVER_IP><X>10.0.0.4</X></SERVER_IP></DNS_CLIENT>"), true,
            "10.0.0.9" },
        { "no child", QStringLiteral("<DNS_CLIENT/>"), true, "10.0.0.9" },
        { "not an address", QStringLiteral("<DNS_CLIENT><SERVER_IP>10.0.0.4.5</SERVER_IP></DNS_CLIENT>"),
            true, nullptr },
        { "a huge text",
            QStringLiteral("<DNS_CLIENT><SERVER_IP>%1</SERVER_IP></DNS_CLIENT>").arg(QString(100000, '9')),
            true, nullptr },
        { "by position, whatever the name",
            QStringLiteral("<DNS_CLIENT><OTHER> 10.0.0.5 </OTHER></DNS_CLIENT>"), true, "10.0.0.5" },
    };
    for (const auto& item : cases) {
        CDnsClient client(nullptr);
        client.setServerAddress(ip("10.0.0.9"));
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, item.text);
        // The text must parse as XML, so that a failure below comes from deserialize and not from
        // the parser.
        ASSERT_FALSE(element.isNull()) << item.what;
        QString error;
        bool read = false;
        EXPECT_NO_THROW(read = client.deserialize(element, &error)) << item.what;
        EXPECT_EQ(read, item.reads) << item.what << ": " << error.toStdString();
        // The error text is filled exactly when the read fails.
        EXPECT_EQ(error.isEmpty(), item.reads) << item.what;
        if (item.server)
            EXPECT_EQ(client.getServerAddress(), ip(item.server)) << item.what;
        else
            EXPECT_FALSE(client.getServerAddress().isValid()) << item.what;
    }
}

} // namespace

} // namespace DnsClientCases
