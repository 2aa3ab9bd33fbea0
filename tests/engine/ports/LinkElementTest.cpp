/*
 * Checks how cables are written to XML and read back into a network. Helpers build networks of
 * identical routers and CABLE elements as text; the fixture's read() turns such an element into a
 * cable attached to the fixture's network, or into null with a message in error. Ends are stored
 * as device numbers plus port names, so a cable can be read only into a network whose devices
 * already exist in the same order. The tests cover the round trip of each cable kind, lengths and
 * delays, pasting with a device offset, and the exact message for malformed elements.
 */
#include "engine/ports/LinkElement.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace LinkElementCases {

namespace {

using ::Test::CTestDevice;

// A network of routers that each have one port of every cable kind, numbered in network order as the network
// writer numbers them.
void addRouters(CNetwork& network, int count)
{
    for (int i = 0; i < count; ++i) {
        // Names start again at Router0 on each call, so a second call on the same network gives
        // duplicate names; the tests tell such devices apart by index.
        auto* device = new CTestDevice(Device::eRouter, QStringLiteral("Router%1").arg(i));
        device->createPort(Port::eCopperFastEthernet, "FastEthernet0/0");
        device->createPort(Port::eSerial, "Serial0/0");
        device->createPort(Port::eFiberGigabitEthernet, "GigabitEthernet0/1");
        device->createPort(Port::eModem, "Modem0");
        device->createPort(Port::eCopperCoaxial, "Coaxial0");
        device->createPort(Port::eConsole, "Console");
        network.addDevice(device);
        // The count is taken after the device was added, so the first router gets 1 - 1 = 0 and
        // its save order equals its index. FROM, TO and DCEDEV hold this number.
        device->setSaveOrder(static_cast<int>(network.getNumberOfDevices()) - 1);
    }
}

Port::CPort* portOf(const CNetwork& network, int device, const char* name)
{
    return network.getDeviceByIndex(static_cast<unsigned int>(device))->getPort(name);
}

QString cableXml(const QString& length, const QString& from, const QString& portA, const QString& to,
    const QString& portB, const QString& extra)
{
    // The order of the children is part of the format. The two PORT elements have the same name
    // and are told apart only by their place, after FROM or after TO. What a kind needs beyond
    // that goes last: TYPE for copper, DCEDEV and DCEPORT for serial, nothing for fibre. The
    // arguments are filled in together in one call, so a percent sign inside one of them is not
    // taken for a placeholder.
    return QStringLiteral(
        "<CABLE><LENGTH>%1</LENGTH><FROM>%2</FROM><PORT>%3</PORT><TO>%4</TO><PORT>%5</PORT>%6"
        "</CABLE>")
        .arg(length, from, portA, to, portB, extra);
}

// The defaults describe a valid cross-over cable from Router0 to Router1, so a test for a bad
// element has to pass only the part that is wrong.
QString copperXml(const QString& from = "0", const QString& portA = "FastEthernet0/0",
    const QString& to = "1", const QString& portB = "FastEthernet0/0",
    const QString& kind = "<TYPE>eCrossOver</TYPE>")
{
    return cableXml("0", from, portA, to, portB, kind);
}

// Both ends are fixed to Serial0/0 of devices 0 and 1; only the reference to the DCE end varies,
// and it may name a port that is not on the cable.
QString serialXml(const QString& dceDevice, const QString& dcePort)
{
    return cableXml("0", "0", "Serial0/0", "1", "Serial0/0",
        QStringLiteral("<DCEDEV>%1</DCEDEV><DCEPORT>%2</DCEPORT>").arg(dceDevice, dcePort));
}

class LinkElement : public ::testing::Test
{
protected:
    // Three routers, numbered 0 to 2, so 3 is the first device number out of range.
    LinkElement() { addRouters(network, 3); }

    // Reads the CABLE element into a new cable of the kind; null (with the message kept) when it fails.
    std::unique_ptr<Link::CCable> read(const QString& kind, const QString& xml, int offset = 0)
    {
        QDomDocument doc;
        const QDomElement cable = ::Test::parseElement(doc, xml);
        EXPECT_FALSE(cable.isNull()) << xml.toStdString();
        std::unique_ptr<Link::CCable> link(Link::createCableForText(kind));
        EXPECT_TRUE(link) << kind.toStdString();
        // Emptied before each read, so a message from an earlier row cannot satisfy the comparison
        // for the next one.
        error.clear();
        // On failure the new cable is destroyed on return, and the caller is left with null and
        // the text in error. The offset is added to the device numbers in the element; 0 reads
        // them as they stand.
        if (!link || !link->deserialize32(cable, network, offset, &error))
            return nullptr;
        return link;
    }

    ::Test::CSimTime time;
    CNetwork network;
    QString error;
};

TEST_F(LinkElement, EveryCableKindIsWrittenAndReadBack)
{
    const struct
    {
        const char* name;
        // A function rather than a finished cable, so each row makes its own cable when its turn
        // comes and the table owns nothing.
        std::function<Link::CCable*()> make;
        const char* port;
        double length;
        // The text expected in LENGTH, which may differ from the way the number is written in
        // code: 1e6 is saved as "1e+06".
        const char* lengthText;
    } rows[] = {
        { "straight-through copper", [] { return new Link::CCopper(Link::CCopper::eStraightThrough, 0); },
            "FastEthernet0/0", 0, "0" },
        { "cross-over copper", [] { return new Link::CCopper(Link::CCopper::eCrossOver, 1); },
            "FastEthernet0/0", 1, "1" },
        { "roll-over console", [] { return new Link::CCopper(Link::CCopper::eRollOver, 1.5); }, "Console",
            1.5, "1.5" },
        { "custom copper", [] { return new Link::CCopper(Link::CCopper::eCustomCopper, 1e6); },
            "FastEthernet0/0", 1e6, "1e+06" },
        { "fibre", [] { return new Link::CFiber(123.25); }, "GigabitEthernet0/1", 123.25, "123.25" },
        { "serial", [] { return new Link::CSerial(0.5); }, "Serial0/0", 0.5, "0.5" },
        { "phone line", [] { return new Link::CPhoneLine(0); }, "Modem0", 0, "0" },
        { "coaxial", [] { return new Link::CCoaxialLine(2500); }, "Coaxial0", 2500, "2500" },
    };
    // A second network with the same numbering: device 2 there stands for device 2 here, and the
    // cable read back must end on the ports of this copy, not on the originals.
    CNetwork copy;
    addRouters(copy, 3);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Destroyed at the end of each pass, which frees the ports; the four copper rows could not
        // otherwise use the same devices one after the other.
        std::unique_ptr<Link::CCable> cable(row.make());
        // Running from device 2 to device 0 makes the ends unequal and out of order, so a reader
        // that swapped FROM and TO would be noticed.
        ASSERT_TRUE(cable->connectPorts(portOf(network, 2, row.port), portOf(network, 0, row.port)));
        if (auto* serial = dynamic_cast<Link::CSerial*>(cable.get()))
            serial->setDcePort(portOf(network, 0, row.port));

        QDomDocument doc;
        const QDomElement link = cable->serialize(doc);
        const QDomElement cableElement = link.firstChildElement("CABLE");
        // This outer TYPE names the cable class, such as eCopper. A copper cable has a second TYPE
        // inside CABLE for its wiring, such as eCrossOver.
        EXPECT_EQ(link.firstChildElement("TYPE").text(), Link::linkTypeText(cable->getLinkType()));
        EXPECT_EQ(cableElement.firstChildElement("LENGTH").text().toStdString(), row.lengthText);
        EXPECT_EQ(cableElement.firstChildElement("FROM").text(), "2");
        EXPECT_EQ(cableElement.firstChildElement("TO").text(), "0");

        // Declared outside the lambda because it owns the cable read back: the lambda returns only
        // a bare pointer, and the comparisons below still need the object.
        std::unique_ptr<Link::CCable> back;
        EXPECT_TRUE(::Test::xmlRoundTrip(*cable, [&](const QDomElement& saved) {
            back.reset(Link::createCableForText(saved.firstChildElement("TYPE").text()));
            if (!back || !back->deserialize(saved.firstChildElement("CABLE"), copy, &error))
                return static_cast<Link::CCable*>(nullptr);
            return back.get();
        })) << error.toStdString();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getLinkType(), cable->getLinkType());
        EXPECT_EQ(back->getLength(), row.length);
        EXPECT_EQ(back->getFromPort(), portOf(copy, 2, row.port));
        EXPECT_EQ(back->getToPort(), portOf(copy, 0, row.port));
        if (auto* copper = dynamic_cast<Link::CCopper*>(cable.get())) {
            EXPECT_EQ(dynamic_cast<Link::CCopper&>(*back).getCopperType(), copper->getCopperType());
        }
        if (dynamic_cast<Link::CSerial*>(cable.get())) {
            EXPECT_EQ(dynamic_cast<Link::CSerial&>(*back).getDcePort(), portOf(copy, 0, row.port));
        }
    }
}

TEST_F(LinkElement, ALongCableKeepsItsDecimalLengthAndDelay)
{
    // The writer's short decimal form must read back as the same length, not as a whole number.
    const struct
    {
        // Text that is no finite, non-negative number does not make the read fail: "metres", "-3",
        // "inf" and "nan" all give a cable of length 0. A bad device number, by contrast, refuses
        // the whole cable.
        const char* text;
        double length;
        // Whole milliseconds at 200000 m per millisecond, cut off and not rounded: 2.5e6 / 200000
        // = 12.5 gives 12, and 199999 m still gives 0.
        int delay;
    } rows[] = { { "0", 0, 0 }, { "1", 1, 0 }, { "1.5", 1.5, 0 }, { "1e+06", 1e6, 5 },
        { "199999", 199999, 0 }, { "2.5e+06", 2.5e6, 12 }, { "metres", 0, 0 }, { "", 0, 0 }, { "-3", 0, 0 },
        { "inf", 0, 0 }, { "nan", 0, 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto cable
            = read("eFiber", cableXml(row.text, "0", "GigabitEthernet0/1", "1", "GigabitEthernet0/1", ""));
        ASSERT_TRUE(cable) << error.toStdString();
        EXPECT_EQ(cable->getLength(), row.length);
        EXPECT_EQ(cable->getDelay(), row.delay);
    }
}

TEST_F(LinkElement, ASmartSerialLinkIsASerialCable)
{
    const auto cable = read("eSmartSerial", serialXml("1", "Serial0/0"));
    ASSERT_TRUE(cable) << error.toStdString();
    EXPECT_TRUE(dynamic_cast<Link::CSerial*>(cable.get()));
    QDomDocument doc;
    // The kind is accepted on reading but not kept: the cable is saved as eSerial, so the smart
    // serial text is gone after one load and save.
    EXPECT_EQ(cable->serialize(doc).firstChildElement("TYPE").text(), "eSerial");
    EXPECT_EQ(dynamic_cast<Link::CSerial&>(*cable).getDcePort(), portOf(network, 1, "Serial0/0"));
    // The base link's reader accepts this text, but no cable class is made for it, so callers must
    // be ready for null.
    EXPECT_EQ(Link::createCableForText("eOmnidirectional"), nullptr);
    EXPECT_EQ(Link::createCableForText("copper"), nullptr);
}

TEST_F(LinkElement, TheCopperKindIsOneOfFourExactTexts)
{
    const struct
    {
        const char* text;
        // The values match those getCopperType() returns. The text must fit exactly: another
        // letter case, a trailing space or the number itself is refused.
        int kind; // -1: the read fails
    } rows[] = { { "eStraightThrough", 0 }, { "eCrossOver", 1 }, { "eRollOver", 2 }, { "eCustomCopper", 3 },
        { "ecrossover", -1 }, { "eCrossOver ", -1 }, { "1", -1 }, { "", -1 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto cable = read("eCopper",
            copperXml("0", "FastEthernet0/0", "1", "FastEthernet0/0",
                QStringLiteral("<TYPE>%1</TYPE>").arg(row.text)));
        // An empty TYPE counts as present with an unknown kind and so gets this message; leaving
        // the element out gives the "child 6 (TYPE) is missing" message instead.
        if (row.kind < 0) {
            EXPECT_FALSE(cable);
            EXPECT_EQ(
                error, QStringLiteral("CABLE element: \"%1\" is no kind of copper cable.").arg(row.text));
        } else {
            ASSERT_TRUE(cable) << error.toStdString();
            EXPECT_EQ(dynamic_cast<Link::CCopper&>(*cable).getCopperType(), row.kind);
        }
    }
}

TEST_F(LinkElement, APastedCableCountsItsDevicesFromTheOffset)
{
    addRouters(network, 4); // seven devices: the copy's 0 and 1 are pasted as 5 and 6
    // The offset applies to all three device numbers: FROM 0 + 5 = 5, TO 1 + 5 = 6, and DCEDEV 1 +
    // 5 = 6, which keeps the DCE end on the pasted cable.
    const auto cable = read("eSerial", serialXml("1", "Serial0/0"), 5);
    ASSERT_TRUE(cable) << error.toStdString();
    EXPECT_EQ(cable->getFromPort(), portOf(network, 5, "Serial0/0"));
    EXPECT_EQ(cable->getToPort(), portOf(network, 6, "Serial0/0"));
    EXPECT_EQ(dynamic_cast<Link::CSerial&>(*cable).getDcePort(), portOf(network, 6, "Serial0/0"));

    // With offset 6, FROM becomes 6, the last device, and TO becomes 7, one too many. The message
    // gives the number after adding the offset. The first cable still holds Serial0/0 of device 6,
    // yet the complaint is about TO, so the device numbers are checked before the port is found to
    // be taken.
    EXPECT_FALSE(read("eSerial", serialXml("1", "Serial0/0"), 6));
    EXPECT_EQ(error, "CABLE element: TO names device 7, but the network has 7 devices.");
}

TEST_F(LinkElement, ASerialCableWithoutDceEndWritesItEmpty)
{
    Link::CSerial cable(0);
    ASSERT_TRUE(cable.connectPorts(portOf(network, 0, "Serial0/0"), portOf(network, 1, "Serial0/0")));
    QDomDocument doc;
    const QDomElement element = cable.serialize(doc).firstChildElement("CABLE");
    // Both elements are written even without a DCE end, because reading a serial cable fails when
    // either is missing. An empty pair means that no end is the DCE; an empty FROM, in contrast,
    // is an error.
    EXPECT_FALSE(element.firstChildElement("DCEDEV").hasChildNodes());
    EXPECT_FALSE(element.firstChildElement("DCEPORT").hasChildNodes());

    CNetwork copy;
    addRouters(copy, 2);
    Link::CSerial back(0);
    ASSERT_TRUE(back.deserialize(element, copy, &error)) << error.toStdString();
    EXPECT_EQ(back.getDcePort(), nullptr);
    EXPECT_EQ(back.getFromPort(), portOf(copy, 0, "Serial0/0"));
}

TEST_F(LinkElement, AMalformedCableFailsAndAttachesNothing)
{
    const QString fa = "FastEthernet0/0";
    QString swapped = copperXml();
    // The search text must match what copperXml() builds by default. If it did not, nothing would
    // be replaced, the cable would be valid and the row would fail.
    swapped.replace(
        "<FROM>0</FROM><PORT>FastEthernet0/0</PORT>", "<PORT>FastEthernet0/0</PORT><FROM>0</FROM>");
    QString renamed = copperXml();
    // The pattern leaves out the opening bracket, so it changes both the start tag and the end tag
    // and the XML stays well formed.
    renamed.replace("LENGTH>", "LEN>");
    const struct
    {
        const char* name;
        const char* kind;
        // Each element breaks one rule. A number too big for the type, such as
        // 99999999999999999999, counts as no number at all, while 2147483647 can be read and fails
        // only against the device count. The row with both ends on one device uses Console for the
        // second end because copper takes that port type, so the type check does not get in first.
        QString xml;
        // Messages count the children from 1: LENGTH, FROM, PORT, TO, PORT, then TYPE as child 6
        // for copper, or DCEDEV as 6 and DCEPORT as 7 for serial.
        const char* message;
    } rows[] = {
        { "negative FROM", "eCopper", copperXml("-1"), "CABLE element: FROM \"-1\" is no device number." },
        { "FROM no number", "eCopper", copperXml("one"), "CABLE element: FROM \"one\" is no device number." },
        { "FROM empty", "eCopper", copperXml(""), "CABLE element: FROM \"\" is no device number." },
        { "FROM decimal", "eCopper", copperXml("1.0"), "CABLE element: FROM \"1.0\" is no device number." },
        { "FROM too large for any number", "eCopper", copperXml("99999999999999999999"),
            "CABLE element: FROM \"99999999999999999999\" is no device number." },
        { "FROM beyond the devices", "eCopper", copperXml("3"),
            "CABLE element: FROM names device 3, but the network has 3 devices." },
        { "negative TO", "eCopper", copperXml("0", fa, "-2"),
            "CABLE element: TO \"-2\" is no device number." },
        { "TO beyond the devices", "eCopper", copperXml("0", fa, "2147483647"),
            "CABLE element: TO names device 2147483647, but the network has 3 devices." },
        { "unknown port", "eCopper", copperXml("0", "Fa9"),
            "CABLE element: device \"Router0\" has no port \"Fa9\"." },
        { "misplaced child", "eCopper", swapped, "CABLE element: child 2 should be FROM, not PORT." },
        { "renamed child", "eCopper", renamed, "CABLE element: child 1 should be LENGTH, not LEN." },
        { "no copper kind", "eCopper", copperXml("0", fa, "1", fa, ""),
            "CABLE element: child 6 (TYPE) is missing." },
        { "truncated", "eCopper", "<CABLE><LENGTH>0</LENGTH><FROM>0</FROM></CABLE>",
            "CABLE element: child 3 (PORT) is missing." },
        { "both ends on one device", "eCopper", copperXml("0", fa, "0", "Console"),
            "CABLE element: both ends are on device \"Router0\"." },
        { "refused port type", "eCopper", copperXml("0", "Serial0/0"),
            "CABLE element: a cable of type eCopper does not take port \"Serial0/0\" of \"Router0\" "
            "(eSerial)." },
        { "refused far port type", "eFiber", cableXml("0", "0", "GigabitEthernet0/1", "1", fa, ""),
            "CABLE element: a cable of type eFiber does not take port \"FastEthernet0/0\" of \"Router1\" "
            "(eCopperFastEthernet)." },
        { "negative DCEDEV", "eSerial", serialXml("-1", "Serial0/0"),
            "CABLE element: DCEDEV \"-1\" is no device number." },
        { "DCEDEV no number", "eSerial", serialXml("x", "Serial0/0"),
            "CABLE element: DCEDEV \"x\" is no device number." },
        { "DCEDEV beyond the devices", "eSerial", serialXml("3", "Serial0/0"),
            "CABLE element: DCEDEV names device 3, but the network has 3 devices." },
        { "unknown DCE port", "eSerial", serialXml("1", "Serial9"),
            "CABLE element: device \"Router1\" has no port \"Serial9\"." },
        { "DCE port off the cable", "eSerial", serialXml("2", "Serial0/0"),
            "CABLE element: the DCE end, port \"Serial0/0\" of \"Router2\", is no end of the cable." },
        { "no DCE elements", "eSerial", cableXml("0", "0", "Serial0/0", "1", "Serial0/0", ""),
            "CABLE element: child 6 (DCEDEV) is missing." },
        { "no DCEPORT", "eSerial", cableXml("0", "0", "Serial0/0", "1", "Serial0/0", "<DCEDEV>1</DCEDEV>"),
            "CABLE element: child 7 (DCEPORT) is missing." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(read(row.kind, row.xml));
        EXPECT_EQ(error.toStdString(), row.message);
        // Looks at every port of all three routers, not just the ones the element names. The rows
        // share one network, so a port left attached here would also disturb the rows that follow.
        for (int device = 0; device < 3; ++device) {
            const Device::CDevice* d = network.getDeviceByIndex(device);
            for (int i = 0; i < d->getPortCount(); ++i)
                EXPECT_EQ(d->getPortAt(i)->getLink(), nullptr) << d->getPortAt(i)->getName();
        }
    }
}

TEST_F(LinkElement, APortThatHasACableAlreadyIsRefused)
{
    Link::CCopper first(Link::CCopper::eCrossOver, 0);
    ASSERT_TRUE(
        first.connectPorts(portOf(network, 0, "FastEthernet0/0"), portOf(network, 2, "FastEthernet0/0")));
    // Reading never takes a port away from another cable, unlike connectPorts(), which moves the
    // port over and makes the old cable let go. The earlier cable must come out unchanged.
    EXPECT_FALSE(read("eCopper", copperXml()));
    EXPECT_EQ(
        error, "CABLE element: port \"FastEthernet0/0\" of \"Router0\" is joined by another link already.");
    EXPECT_EQ(first.getFromPort(), portOf(network, 0, "FastEthernet0/0"));
    EXPECT_EQ(portOf(network, 0, "FastEthernet0/0")->getLink(), &first);
}

TEST_F(LinkElement, TheBaseLinkKnowsTheSevenTypeTexts)
{
    const char* known[]
        = { "eCopper", "eFiber", "eSerial", "eSmartSerial", "ePhoneLine", "eOmnidirectional", "eCoaxial" };
    Link::CFiber link(0);
    for (const char* text : known) {
        SCOPED_TRACE(text);
        QDomDocument doc;
        const QDomElement element
            = ::Test::parseElement(doc, QStringLiteral("<LINK><TYPE>%1</TYPE></LINK>").arg(text));
        // The qualified name calls the base class version directly, whatever the cable classes
        // override. The fibre cable merely supplies an object, which is why texts of other kinds
        // pass as well.
        EXPECT_TRUE(link.Link::CLink::deserialize(element, network));
    }
    for (const char* text : { "eWireless", "ecopper", "" }) {
        SCOPED_TRACE(text);
        QDomDocument doc;
        const QDomElement element
            = ::Test::parseElement(doc, QStringLiteral("<LINK><TYPE>%1</TYPE></LINK>").arg(text));
        QString message;
        // Here a place for the message is passed; the loop above leaves it out, so the argument is
        // optional. For the empty text the message ends after the colon and space.
        EXPECT_FALSE(link.Link::CLink::deserialize(element, network, &message));
        EXPECT_EQ(message, QStringLiteral("Unknown type of link: %1").arg(text));
    }
}

TEST_F(LinkElement, AwkwardLengthsReadBackAsTheSameLengthAndDelay)
{
    // Six significant digits turned 399999.9 m (1 ms) into 400000 m (2 ms).
    const struct
    {
        double length;
        // The text has as many digits as the double needs to read back unchanged: 0.1 stays short,
        // while a third takes sixteen digits. The lengths can therefore be compared for equality
        // without a tolerance.
        const char* text;
    } rows[] = { { 399999.9, "399999.9" }, { 0.1, "0.1" }, { 1e-7, "1e-07" },
        { 123456789.123, "123456789.123" }, { 1.0 / 3.0, "0.3333333333333333" }, { 200000.5, "200000.5" },
        { 2e9 + 0.25, "2000000000.25" } };
    CNetwork copy;
    addRouters(copy, 2);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Link::CFiber cable(row.length);
        ASSERT_TRUE(cable.connectPorts(
            portOf(network, 0, "GigabitEthernet0/1"), portOf(network, 1, "GigabitEthernet0/1")));
        QDomDocument doc;
        const QDomElement saved = cable.serialize(doc);
        const QDomElement cableElement = saved.firstChildElement("CABLE");
        EXPECT_EQ(cableElement.firstChildElement("LENGTH").text().toStdString(), row.text);
        const std::unique_ptr<Link::CCable> back(Link::createCableForText(saved.firstChildElement("TYPE").text()));
        ASSERT_TRUE(back);
        ASSERT_TRUE(back->deserialize(cableElement, copy, &error)) << error.toStdString();
        EXPECT_EQ(back->getLength(), row.length);
        // Compared with the delay of the original cable, not with a fixed number, since the point
        // is that saving changes nothing: 123456789.123 m gives 617 on both sides.
        EXPECT_EQ(back->getDelay(), cable.getDelay());
    }
}

} // namespace

} // namespace LinkElementCases
