/*
 * Checks how a port is written to a PORT element and read back, in the current XML layout and in
 * an older one. Many cases build the element as text with portXml, pass it through readInto to
 * deserialize, and then ask the port's getters what arrived. Several tests first give the port a
 * value that differs from the expected one, so that a read which does nothing cannot pass. A bad
 * number falls back to a default and the read still succeeds, whereas a wrong structure or MAC
 * address fails the whole read and leaves the port as it was.
 */
#include "engine/core/MacAddress.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SavedElement.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace PortElementCases {

namespace {

using ::Test::xmlText;

// A PORT element of the current layout with the given texts, in the order a port writes them.
QString portXml(const QString& power = "true", const QString& bandwidth = "100000",
    const QString& clockRate = "0", const QString& mac = "0001.4200.0001", const QString& description = "")
{
    // The place numbers follow the argument list, not the element order: the MAC address is the
    // fourth argument but stands before the clock rate, the third. Passing the five texts in one
    // arg call fills the places in a single pass, so a percent sign inside a value is not taken
    // for a place. The texts go in unescaped, so a < or & in one of them would spoil the XML.
    return QStringLiteral(
        "<PORT><TYPE>eCopperFastEthernet</TYPE><POWER>%1</POWER><PINS>false</PINS>"
        "<BANDWIDTH>%2</BANDWIDTH><FULLDUPLEX>true</FULLDUPLEX>"
        "<AUTONEGOTIATEBANDWIDTH>true</AUTONEGOTIATEBANDWIDTH>"
        "<AUTONEGOTIATEDUPLEX>false</AUTONEGOTIATEDUPLEX><MACADDRESS>%4</MACADDRESS>"
        "<BIA>0001.4200.00FF</BIA><CLOCKRATE>%3</CLOCKRATE><DESCRIPTION>%5</DESCRIPTION></PORT>")
        .arg(power, bandwidth, clockRate, mac, description);
}

// Returns the port's own verdict. A null element fails the expectation here and prints the text,
// so a typo in a test's XML is not mistaken for a refusal by the port.
bool readInto(Port::CPort& port, const QString& xml, QString* error = nullptr)
{
    QDomDocument doc;
    const QDomElement element = ::Test::parseElement(doc, xml);
    EXPECT_FALSE(element.isNull()) << xml.toStdString();
    return port.deserialize(element, error);
}

// GoogleTest builds a new fixture for each test, so the simulated time exists before the ports and
// devices of a test body and outlives them.
class PortElement : public ::testing::Test
{
protected:
    ::Test::CSimTime time;
};

TEST_F(PortElement, WritesElevenChildrenInOrderAndReadsThemBack)
{
    Port::CPort port(Port::eCopperFastEthernet);
    // Power, wiring class, bandwidth and duplex are set to the opposite or another value than a
    // new Fast Ethernet port has (on, true, 100000, half). Reading them back into a fresh port
    // therefore proves that they came from the element.
    port.setPower(false);
    port.setWiringClass(false);
    port.setBandwidth(10000);
    port.setFullDuplex(true);
    port.setAutoNegotiateBandwidth(true);
    port.setMacAddress(CMacAddress("00E0.F700.1234"));
    port.setClockRate(64000);
    port.setDescription("uplink <to> \"core\"");

    QDomDocument doc;
    const QDomElement element = port.serialize(doc);
    // The burned-in address is picked by the port itself, so it is spliced into the expected text
    // instead of being a literal. The quotes and angle brackets of the description appear
    // unescaped because the comparison is on the parsed text, not on raw XML.
    EXPECT_EQ(xmlText(element).toStdString(),
        "<PORT>\n <TYPE>\n  \"eCopperFastEthernet\"\n <POWER>\n  \"false\"\n <PINS>\n  \"false\"\n"
        " <BANDWIDTH>\n  \"10000\"\n <FULLDUPLEX>\n  \"true\"\n <AUTONEGOTIATEBANDWIDTH>\n  \"true\"\n"
        " <AUTONEGOTIATEDUPLEX>\n  \"false\"\n <MACADDRESS>\n  \"00E0.F700.1234\"\n <BIA>\n  \""
            + port.getBurnedInAddress().toString()
            + "\"\n <CLOCKRATE>\n  \"64000\"\n <DESCRIPTION>\n  \"uplink <to> \"core\"\"\n");

    // The callback returns null when the saved element is refused, which lets the helper tell a
    // failed read from a port that reads but writes something else.
    EXPECT_TRUE(::Test::xmlRoundTrip(port, [](const QDomElement& saved) {
        auto fresh = std::make_unique<Port::CPort>(Port::eCopperFastEthernet);
        return fresh->deserialize(saved) ? std::move(fresh) : nullptr;
    }));

    // The getters are checked as well as the text, because two flags swapped both in writing and
    // in reading would still give a matching round trip.
    Port::CPort fresh(Port::eCopperFastEthernet);
    ASSERT_TRUE(fresh.deserialize(element));
    EXPECT_FALSE(fresh.getPower());
    EXPECT_FALSE(fresh.getWiringClass());
    EXPECT_EQ(fresh.getBandwidth(), 10000u);
    EXPECT_TRUE(fresh.isFullDuplex());
    EXPECT_TRUE(fresh.isAutoNegotiateBandwidth());
    EXPECT_FALSE(fresh.isAutoNegotiateDuplex());
    EXPECT_EQ(fresh.getMacAddress(), CMacAddress("00E0.F700.1234"));
    EXPECT_EQ(fresh.getBurnedInAddress(), port.getBurnedInAddress());
    EXPECT_EQ(fresh.getClockRate(), 64000u);
    EXPECT_EQ(fresh.getDescription(), "uplink <to> \"core\"");
}

TEST_F(PortElement, AnEmptyDescriptionIsAnEmptyElement)
{
    Port::CPort port(Port::eSerial);
    QDomDocument doc;
    // The check relies on DESCRIPTION being the last child, as in the order tested above.
    const QDomElement description = port.serialize(doc).lastChildElement();
    EXPECT_EQ(description.tagName(), "DESCRIPTION");
    EXPECT_FALSE(description.hasChildNodes());

    Port::CPort fresh(Port::eSerial);
    // The old text must be overwritten: an element without a text node means an empty description,
    // not "leave it as it is".
    fresh.setDescription("old");
    ASSERT_TRUE(fresh.deserialize(port.serialize(doc)));
    EXPECT_EQ(fresh.getDescription(), "");
}

// TYPE is written and must be present, but the reading port keeps the type it was constructed
// with. A serial port's element is therefore accepted by a Fast Ethernet port.
TEST_F(PortElement, TheFileTypeDoesNotChangeThePortType)
{
    Port::CPort serial(Port::eSerial);
    QDomDocument doc;
    Port::CPort port(Port::eCopperFastEthernet);
    ASSERT_TRUE(port.deserialize(serial.serialize(doc)));
    EXPECT_EQ(port.getType(), Port::eCopperFastEthernet);
}

// The older element has ten children instead of eleven, and MAC and CLOCK stand where the current
// layout has MACADDRESS and CLOCKRATE. Matching these by name would refuse them, so their position
// has to decide.
TEST_F(PortElement, AnOlderElementWithOneNegotiationFlagIsReadByPosition)
{
    // AUTONEGOTIATE stands for both flags, and the MAC address follows it as the seventh child.
    const QString older
        = "<PORT><TYPE>eCopperFastEthernet</TYPE><POWER>true</POWER><PINS>true</PINS>"
          "<BANDWIDTH>100000</BANDWIDTH><FULLDUPLEX>false</FULLDUPLEX>"
          "<AUTONEGOTIATE>true</AUTONEGOTIATE><MAC>0001.4200.0007</MAC><BIA>0001.4200.0008</BIA>"
          "<CLOCK>0</CLOCK><DESCRIPTION>old one</DESCRIPTION></PORT>";
    Port::CPort port(Port::eCopperFastEthernet);
    ASSERT_TRUE(readInto(port, older));
    EXPECT_TRUE(port.isAutoNegotiateBandwidth());
    EXPECT_TRUE(port.isAutoNegotiateDuplex());
    EXPECT_EQ(port.getMacAddress(), CMacAddress("0001.4200.0007"));
    EXPECT_EQ(port.getBurnedInAddress(), CMacAddress("0001.4200.0008"));
    EXPECT_EQ(port.getDescription(), "old one");
}

// The comparison takes neither case, surrounding blanks nor numbers into account; other text reads
// as off and is no error.
TEST_F(PortElement, OnlyTheExactTextTrueSwitchesThePortOn)
{
    const struct
    {
        const char* text;
        bool on;
    } rows[] = { { "true", true }, { "True", false }, { "TRUE", false }, { "1", false }, { " true", false },
        { "", false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Port::CPort port(Port::eCopperFastEthernet);
        // Starting from the opposite state makes each row depend on the read.
        port.setPower(!row.on);
        ASSERT_TRUE(readInto(port, portXml(row.text)));
        EXPECT_EQ(port.getPower(), row.on);
    }
}

// The fallback is the speed of the port's type, 100000 for Fast Ethernet, and not the value held
// before. The port starts each row at 10 to tell the two apart. "4294967296" is 2 to the 32nd, one
// more than a 32-bit unsigned number can hold, and " 10000" shows that a leading blank is refused
// too.
TEST_F(PortElement, ABandwidthOfZeroOrNoNumberKeepsTheTypeSpeed)
{
    // A zero bandwidth would divide the first frame's size by zero.
    const struct
    {
        const char* text;
        std::uint32_t kbps;
    } rows[] = { { "10000", 10000 }, { "0", 100000 }, { "fast", 100000 }, { "", 100000 }, { "-10", 100000 },
        { "1e5", 100000 }, { "4294967296", 100000 }, { " 10000", 100000 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Port::CPort port(Port::eCopperFastEthernet);
        port.setBandwidth(10);
        ASSERT_TRUE(readInto(port, portXml("true", row.text)));
        EXPECT_EQ(port.getBandwidth(), row.kbps);
    }

    ::Test::CTestDevice device(Device::ePc, "PC0");
    // A fixed delay makes the transmission time below predictable.
    device.setFixedProcessingDelay(1);
    Port::CPort* port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0");
    ASSERT_TRUE(readInto(*port, portXml("true", "0")));
    ::Test::CSizedPdu frame(1500);
    // The bandwidth is in kilobits per second, that is bits per millisecond: 12000 bits / 100000
    // is 0 in whole numbers, plus the delay of 1. The result matters less than reaching it without
    // a division by zero.
    EXPECT_EQ(port->getTransmissionTime(&frame, nullptr), 1500 * 8 / 100000 + 1);
}

// Unlike the bandwidth, a bad clock rate falls back to zero, the value of a port that gives no
// clock. The 9600 set first shows that the old rate is not kept.
TEST_F(PortElement, AClockRateThatIsNoUnsignedNumberReadsAsZero)
{
    const struct
    {
        const char* text;
        std::uint32_t rate;
    } rows[] = { { "64000", 64000 }, { "4000000", 4000000 }, { "-1", 0 }, { "fast", 0 }, { "", 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Port::CPort port(Port::eSerial);
        port.setClockRate(9600);
        ASSERT_TRUE(readInto(port, portXml("true", "1544", row.text)));
        EXPECT_EQ(port.getClockRate(), row.rate);
    }
}

// Reading is all or nothing. The bad MAC rows fail at child 8, after a valid POWER of true and an
// empty DESCRIPTION have been supplied, yet the port must still be off and hold "kept".
TEST_F(PortElement, AMalformedElementFailsWithAMessageAndLeavesThePortAlone)
{
    const QString good = portXml();
    QString swapped = good;
    swapped.replace("<POWER>true</POWER><PINS>false</PINS>", "<PINS>false</PINS><POWER>true</POWER>");
    // Cutting before MACADDRESS leaves seven good children, so the message names child 8.
    QString truncated = good.left(good.indexOf("<MACADDRESS>")) + "</PORT>";
    QString renamed = good;
    // The pattern also matches the end of AUTONEGOTIATEBANDWIDTH, in its opening and closing tags
    // alike, so the XML stays well formed. The first wrong child, the fourth, is the one reported.
    renamed.replace("BANDWIDTH>", "SPEED>");
    const struct
    {
        const char* name;
        QString xml;
        const char* message;
    } rows[] = {
        { "misplaced child", swapped, "PORT element: child 2 should be POWER, not PINS." },
        { "truncated", truncated, "PORT element: child 8 (MACADDRESS) is missing." },
        { "renamed child", renamed, "PORT element: child 4 should be BANDWIDTH, not SPEED." },
        { "not a port", "<LINK><TYPE>eCopper</TYPE></LINK>", "A PORT element was expected, not LINK." },
        { "empty", "<PORT/>", "PORT element: child 1 (TYPE) is missing." },
        { "bad MAC address", portXml("true", "100000", "0", "00E0.F7.zz"),
            "PORT element: MACADDRESS \"00E0.F7.zz\" is no MAC address." },
        { "MAC address without dots", portXml("true", "100000", "0", "00E0F7001234"),
            "PORT element: MACADDRESS \"00E0F7001234\" is no MAC address." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Port::CPort port(Port::eCopperFastEthernet);
        port.setPower(false);
        port.setDescription("kept");
        const CMacAddress mac = port.getMacAddress();
        QString error;
        EXPECT_FALSE(readInto(port, row.xml, &error));
        EXPECT_EQ(error.toStdString(), row.message);
        EXPECT_FALSE(port.getPower());
        EXPECT_EQ(port.getDescription(), "kept");
        EXPECT_EQ(port.getMacAddress(), mac);
        EXPECT_EQ(port.getBandwidth(), 100000u);
    }
}

TEST_F(PortElement, ReadingANewMacAddressIntoAPoweredDeviceAnnouncesIt)
{
    ::Test::CRecordingProcess listener; // outlives the device it listens to
    ::Test::CTestDevice device(Device::ePc, "PC0");
    Port::CPort* port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0");
    device.addEventListener(&listener);
    device.setPower(true);
    // The port gets the first address before the recording is cleared, so the events counted below
    // come from the two reads.
    port->setMacAddress(CMacAddress("0001.4200.0001"));
    listener.clear();

    // This read brings the address the port already holds and must stay silent; the next one
    // brings a new address and accounts for the single event.
    ASSERT_TRUE(readInto(*port, portXml("true", "100000", "0", "0001.4200.0001")));
    ASSERT_TRUE(readInto(*port, portXml("true", "100000", "0", "0001.4200.0002")));
    int announced = 0;
    for (const ::Test::CEventRecord& event : listener.events)
        announced += event.className == "CPortMacChangedEvent";
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(port->getMacAddress(), CMacAddress("0001.4200.0002"));
}

// A port kind that saves one child of its own after the common ones.
class CTaggedPort : public Port::CPort
{
public:
    using Port::CPort::CPort;

    // The common children must come first, since reading goes by position.
    QDomElement serialize(QDomDocument& doc) const override
    {
        QDomElement element = Port::CPort::serialize(doc);
        Util::appendTextChild(doc, element, "TAG", tag);
        return element;
    }
    // The common part is read first, and a failure there returns before the tag is touched. The
    // reader from ownChildren then starts behind the common children, wherever they end in the
    // layout at hand.
    bool deserialize(const QDomElement& element, QString* error = nullptr) override
    {
        if (!Port::CPort::deserialize(element, error))
            return false;
        Util::CChildReader reader = ownChildren(element, error);
        const std::optional<QString> text = reader.nextText("TAG");
        if (!text)
            return false;
        tag = *text;
        return true;
    }

    QString tag;
};

TEST_F(PortElement, AKindReadsItsOwnChildrenAfterTheCommonOnes)
{
    CTaggedPort port(Port::eCopperFastEthernet);
    port.tag = "mine";
    EXPECT_TRUE(::Test::xmlRoundTrip(port, [](const QDomElement& saved) {
        auto fresh = std::make_unique<CTaggedPort>(Port::eCopperFastEthernet);
        // The tag is compared inside the callback, so a fresh port that lost it counts as a failed
        // read.
        return fresh->deserialize(saved) && fresh->tag == "mine" ? std::move(fresh) : nullptr;
    }));

    // In the older layout the kind's children begin one place earlier.
    CTaggedPort older(Port::eCopperFastEthernet);
    // TAG is the eleventh child here but the twelfth in the current layout, so skipping a fixed
    // eleven children would miss it. The empty TYPE and FULLDUPLEX also show that these may lack a
    // text.
    ASSERT_TRUE(readInto(older,
        "<PORT><TYPE/><POWER>true</POWER><PINS>true</PINS><BANDWIDTH>0</BANDWIDTH><FULLDUPLEX/>"
        "<AUTONEGOTIATE>false</AUTONEGOTIATE><MACADDRESS>0001.4200.0007</MACADDRESS><BIA>0001.4200.0008</BIA>"
        "<CLOCKRATE>0</CLOCKRATE><DESCRIPTION/><TAG>old</TAG></PORT>"));
    EXPECT_EQ(older.tag, "old");
}

} // namespace

} // namespace PortElementCases
