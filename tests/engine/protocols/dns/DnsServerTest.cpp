/*
 * Tests the DNS server's records, its XML element and its answers over UDP. The record and element
 * tests use a server built without a device, while the answering and saving tests take one out of
 * a whole Server device. For the answers, the layer below UDP is swapped for a recorder: a query
 * handed to processReceive passes through the server and UDP, and the reply ends as a copied
 * segment that the test unwraps. The malformed elements are all read into one server, which must
 * keep its three records each time.
 */
#include "engine/core/Exception.h"
#include "engine/core/Param.h"
#include "engine/core/Pdu.h"
#include "engine/devices/Server.h"
#include "engine/protocols/dns/DnsMessages.h"
#include "engine/protocols/dns/DnsServer.h"
#include "engine/protocols/dns/Startup.h"
#include "engine/protocols/transport/Startup.h"
#include "engine/protocols/transport/UdpProcess.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace DnsServerCases {

namespace {

using namespace Dns;

CIpAddress ip(const char* text) { return CIpAddress(std::string(text)); }

// Keeps a copy of every segment handed down to it, in place of the IP layer.
class CSentRecorder : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        // Cloned, so the recorder owns what it keeps and the test can examine it after the call
        // has returned.
        sent.emplace_back(signal->clone());
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    // In sending order, so index 0 is the reply to the first query.
    std::vector<std::unique_ptr<Traffic::CSignal>> sent;
};

class DnsServerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Transport::registerProcessClasses();
        Dns::registerProcessClasses();
    }

    // Reads the text into a server that may already hold records, so that a test can see what a
    // failed read leaves behind.
    static bool read(CDnsServerProcess& server, const QString& text, QString* error)
    {
        QDomDocument doc;
        return server.deserialize(::Test::parseElement(doc, text), error);
    }
};

TEST_F(DnsServerTest, RecordsKeepOneAddressPerValidName)
{
    CDnsServerProcess server(nullptr);
    EXPECT_TRUE(server.addRecord("web.lab", ip("10.0.0.3")));
    // A second address for a known name replaces the first and still returns true; the client's
    // host table would keep both.
    EXPECT_TRUE(server.addRecord("web.lab", ip("10.0.0.4")));
    EXPECT_TRUE(server.addRecord("a.lab", ip("10.0.0.5")));
    EXPECT_FALSE(server.addRecord("bad-", ip("10.0.0.6")));
    EXPECT_EQ(server.getRecordCount(), 2);
    // Records are sorted by name, so a.lab comes first although it was added last.
    EXPECT_EQ(server.getRecordAt(0).first, "a.lab");
    EXPECT_EQ(server.getRecordAt(1).second, ip("10.0.0.4"));
    EXPECT_THROW(server.getRecordAt(2), Util::CEngineException);
    EXPECT_EQ(server.lookUp("web.lab"), ip("10.0.0.4"));
    // Names are matched by case, and an unknown name gives an invalid address instead of an
    // exception.
    EXPECT_FALSE(server.lookUp("Web.lab").isValid());
    server.removeRecord("web.lab");
    // Removing a name that is not there does nothing.
    server.removeRecord("nothing");
    EXPECT_FALSE(server.hasRecord("web.lab"));

    // Without a device there is no UDP process, so the switch stays off.
    server.init();
    server.setEnabled(true);
    EXPECT_FALSE(server.isEnabled());
}

TEST_F(DnsServerTest, TheElementRoundTripsAndBadRecordsChangeNothing)
{
    CDnsServerProcess server(nullptr);
    server.addRecord("web.lab", ip("10.0.0.3"));
    server.addRecord("a.lab", ip("10.0.0.5"));
    QDomDocument doc;
    const QDomElement saved = server.serialize(doc);
    // A server without a device is never switched on, so the switch is saved as 0.
    EXPECT_EQ(saved.firstChildElement("ENABLED").text(), "0");
    EXPECT_EQ(saved.firstChildElement("MAPPINGS").firstChildElement().attribute("name"), "a.lab");

    CDnsServerProcess copy(nullptr);
    // Present before the read, to show that reading adds to the records instead of replacing them:
    // one kept and two read make three.
    copy.addRecord("kept.lab", ip("10.0.0.9"));
    QString error;
    ASSERT_TRUE(copy.deserialize(saved, &error)) << error.toStdString();
    EXPECT_EQ(copy.getRecordCount(), 3);
    EXPECT_EQ(copy.lookUp("web.lab"), ip("10.0.0.3"));

    // A read is all or nothing: in "a good record before a bad one", new.lab is valid but must not
    // be kept once the next name fails. A name listed twice in one element is refused, although
    // addRecord would simply replace the address.
    const struct
    {
        const char* what;
        const char* text;
    } bad[] = {
        { "invalid name",
            "<DNS_SERVER><ENABLED>1</ENABLED><MAPPINGS><NAME name=\"-x\">10.0.0.1</NAME></MAPPINGS>"
            "</DNS_SERVER>" },
        { "invalid address",
            "<DNS_SERVER><ENABLED>1</ENABLED><MAPPINGS><NAME name=\"x\">10.0.0</NAME></MAPPINGS>"
            "</DNS_SERVER>" },
        { "bad switch", "<DNS_SERVER><ENABLED>yes</ENABLED><MAPPINGS/></DNS_SERVER>" },
        { "negative switch", "<DNS_SERVER><ENABLED>-1</ENABLED><MAPPINGS/></DNS_SERVER>" },
        { "switch out of range", "<DNS_SERVER><ENABLED>99999999999</ENABLED><MAPPINGS/></DNS_SERVER>" },
        { "record without name",
            "<DNS_SERVER><ENABLED>1</ENABLED><MAPPINGS><NAME>10.0.0.1</NAME></MAPPINGS>"
            "</DNS_SERVER>" },
        { "address nested in another element",
            "<DNS_SERVER><ENABLED>1</ENABLED><MAPPINGS><NAME name=\"x\">"
            "<IP>10.0.0.1</IP></NAME></MAPPINGS></DNS_SERVER>" },
        { "a good record before a bad one",
            "<DNS_SERVER><ENABLED>1</ENABLED><MAPPINGS><NAME name=\"new.lab\">"
            "10.0.0.1</NAME><NAME name=\"bad..\">10.0.0.2</NAME></MAPPINGS>"
            "</DNS_SERVER>" },
        { "a name listed twice",
            "<DNS_SERVER><ENABLED>1</ENABLED><MAPPINGS><NAME name=\"new.lab\">"
            "10.0.0.1</NAME><NAME name=\"new.lab\">10.0.0.2</NAME></MAPPINGS>"
            "</DNS_SERVER>" },
        { "wrong element", "<DNS_CLIENT/>" },
    };
    for (const auto& item : bad) {
        QString message;
        EXPECT_FALSE(read(copy, item.text, &message)) << item.what;
        EXPECT_FALSE(message.isEmpty()) << item.what;
        EXPECT_EQ(copy.getRecordCount(), 3) << item.what;
        // Two cases list new.lab with a valid address first, so its absence shows that no part of
        // a failed element was applied.
        EXPECT_FALSE(copy.hasRecord("new.lab")) << item.what;
    }

    // Eighty NAME elements, each inside the one before.
    QString deep = QStringLiteral("<DNS_SERVER><ENABLED>0</ENABLED><MAPPINGS>");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("<NAME name=\"d%1\">").arg(i);
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("</NAME>");
    deep += QStringLiteral("</MAPPINGS></DNS_SERVER>");
    QString message;
    EXPECT_FALSE(read(copy, deep, &message));
    // These records have no address either, so the message is checked to make sure that the depth
    // was the reason for the refusal.
    EXPECT_TRUE(message.contains(QLatin1String("nest deeper"))) << message.toStdString();
    EXPECT_EQ(copy.getRecordCount(), 3);

    // Many records read.
    QString many = QStringLiteral("<DNS_SERVER><ENABLED>0</ENABLED><MAPPINGS>");
    // Splitting the index by 250 keeps the last two numbers of the address in range: record 999
    // becomes h999.lab at 10.0.3.249.
    for (int i = 0; i < 1000; ++i)
        many += QStringLiteral("<NAME name=\"h%1.lab\">10.0.%2.%3</NAME>").arg(i).arg(i / 250).arg(i % 250);
    many += QStringLiteral("</MAPPINGS></DNS_SERVER>");
    CDnsServerProcess large(nullptr);
    ASSERT_TRUE(read(large, many, &message)) << message.toStdString();
    // Each name holds a different index, so none replaces another and all 1000 count.
    EXPECT_EQ(large.getRecordCount(), 1000);
    EXPECT_FALSE(large.isEnabled());
}

TEST_F(DnsServerTest, AServerAnswersOnPort53FromItsRecords)
{
    Device::CServer device(QStringLiteral("Server0"));
    auto* server = dynamic_cast<CDnsServerProcess*>(device.getDnsServer());
    ASSERT_NE(server, nullptr);
    auto* udp = dynamic_cast<Udp::CUdpProcess*>(device.getUdp());
    ASSERT_NE(udp, nullptr);
    // A server inside a device starts switched on and already holds port 53.
    EXPECT_TRUE(server->isEnabled());
    EXPECT_EQ(udp->getProcessForPort(53), server);
    server->addRecord("web.lab", ip("10.0.0.3"));

    // What the server sends goes to a recorder in place of the IP layer.
    ASSERT_EQ(udp->getLowerProcessCount(), 1);
    // Kept so that it can be put back at the end: the recorder is declared after the device and is
    // destroyed first, so UDP must not be left pointing to it.
    CProcess* ipLayer = udp->getLowerProcessAt(0);
    udp->removeLowerProcess(ipLayer);
    CSentRecorder recorder;
    udp->addLowerProcess(&recorder);

    const Param::CUdpParam received(ip("10.0.0.2"), ip("10.0.0.3"), 1025, 53);
    CDnsHeader query(false);
    query.addQuery(CDnsQuery("web.lab"));
    server->processReceive(&query, nullptr, const_cast<Param::CUdpParam*>(&received), udp, nullptr);
    CDnsHeader unknown(false);
    unknown.addQuery(CDnsQuery("other.lab"));
    server->processReceive(&unknown, nullptr, const_cast<Param::CUdpParam*>(&received), udp, nullptr);
    // A stray answer is dropped.
    CDnsHeader stray(true);
    // The question matches a record, so the message can only be dropped for being an answer.
    stray.addQuery(CDnsQuery("web.lab"));
    EXPECT_FALSE(server->processReceive(&stray, nullptr, const_cast<Param::CUdpParam*>(&received), udp, nullptr));

    // Two queries give two segments; the stray answer added none.
    ASSERT_EQ(recorder.sent.size(), 2u);
    // The recorder holds transport segments, with the DNS message as their payload. The result is
    // null if either cast fails, and otherwise points into recorder.sent, which keeps ownership.
    auto answerIn = [](const std::unique_ptr<Traffic::CSignal>& signal) {
        auto* segment = dynamic_cast<Traffic::CHeader*>(signal.get());
        return segment ? dynamic_cast<const CDnsHeader*>(segment->getPayload()) : nullptr;
    };
    const CDnsHeader* found = answerIn(recorder.sent[0]);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isResponse());
    ASSERT_EQ(found->getAnswerCount(), 1);
    EXPECT_EQ(found->getAnswer()->getAddress(), ip("10.0.0.3"));
    const CDnsHeader* empty = answerIn(recorder.sent[1]);
    ASSERT_NE(empty, nullptr);
    // An unknown name gets a reply without addresses, not silence, so a client can fail at once
    // instead of retrying.
    EXPECT_EQ(empty->getAnswerCount(), 0);

    // Off gives the port back.
    server->setEnabled(false);
    EXPECT_EQ(udp->getProcessForPort(53), nullptr);
    // Undoes the swap while both the recorder and the device still exist.
    udp->removeLowerProcess(&recorder);
    udp->addLowerProcess(ipLayer);
}

} // namespace

namespace {

TEST_F(DnsServerTest, ASavedServerKeepsItsRecordsAndSwitch)
{
    Device::CServer device(QStringLiteral("Server0"));
    auto* server = dynamic_cast<CDnsServerProcess*>(device.getDnsServer());
    ASSERT_NE(server, nullptr);
    server->addRecord("web.lab", ip("10.0.0.3"));
    // A new device starts with the server on, so finding it off after the reload proves that the
    // switch was read from the element.
    server->setEnabled(false);

    QDomDocument doc;
    // Saves the whole device, so the server's element must also be found again within the device's
    // own.
    const QDomElement saved = device.serialize(doc);
    Device::CServer reopened(QStringLiteral("Server0"));
    QString error;
    ASSERT_TRUE(reopened.deserialize(saved, &error)) << error.toStdString();
    auto* readServer = dynamic_cast<CDnsServerProcess*>(reopened.getDnsServer());
    ASSERT_NE(readServer, nullptr);
    EXPECT_EQ(readServer->lookUp("web.lab"), ip("10.0.0.3"));
    EXPECT_FALSE(readServer->isEnabled());
    auto* udp = dynamic_cast<Udp::CUdpProcess*>(reopened.getUdp());
    ASSERT_NE(udp, nullptr);
    // The reopened device was built with the server on, so reading the switch must also have
    // released the port.
    EXPECT_EQ(udp->getProcessForPort(53), nullptr);
}

} // namespace

} // namespace DnsServerCases
