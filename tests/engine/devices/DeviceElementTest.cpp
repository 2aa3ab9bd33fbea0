/*
 * Checks how a device is written to an ENGINE element and read back, and how an older DEVICE
 * element is read by position. The fixture's create makes a device from the fake catalogue, read
 * parses a text and calls deserialize or deserialize32, and error keeps the message. Reading
 * checks the common children before it sets the name, power and description, and takes the module
 * tree last. A malformed element therefore changes nothing, while a module tree that fails leaves
 * the earlier values set. A derived kind reads its own children after the common ones.
 */
#include "engine/devices/Device.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"
#include "tests/engine/devices/FakeCatalogue.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace DeviceElementCases {

namespace {

using ::Test::CFakeCatalogue;
using ::Test::CTestDevice;
using ::Test::xmlText;

// Both arguments go in unescaped, so module can be markup. The defaults make an element that even
// a device without a module tree accepts, because an empty MODULE asks for no change.
QString engineXml(const QString& power = "true", const QString& module = "<MODULE/>")
{
    return QStringLiteral("<ENGINE><TYPE model=\"Bare\">Pc</TYPE><NAME translate=\"true\">Lab PC</NAME>"
                          "<POWER>%1</POWER><DESCRIPTION>second row</DESCRIPTION>%2</ENGINE>")
        .arg(power, module);
}

// A 3.x device element: sixteen children, of which the name, the power, the ports and the description count.
QString olderXml(const QString& name)
{
    // Apart from the fifth, the children are called C1 to C16, names that mean nothing to the
    // reader: what counts is the position. Position 1 holds the name, 2 the power and 11 the
    // description.
    QString children;
    for (int position = 1; position <= 16; ++position) {
        QString text;
        if (position == 1)
            text = name;
        else if (position == 2)
            text = "true";
        else if (position == 6)
            text = "o_pc";
        else if (position == 11)
            text = "old notes";
        // The first arg fills both places of %1 and the second fills %2, so position 2 becomes a
        // C2 element around the text true.
        children += QStringLiteral("<C%1>%2</C%1>").arg(position).arg(text);
    }
    // This finds its match because position 5 was left without text. The replacement stays in
    // fifth place, so the later positions do not move.
    children.replace("<C5></C5>", "<PORTS><PORT/></PORTS>");
    return "<DEVICE>" + children + "</DEVICE>";
}

class DeviceElement : public ::testing::Test
{
protected:
    // The catalogue hands out a raw pointer; wrapping it here makes the test the owner.
    std::unique_ptr<Device::CDevice> create(const std::string& model, int type = Device::eRouter)
    {
        return std::unique_ptr<Device::CDevice>(catalogue.createDevice(type, model));
    }

    bool read(Device::CDevice& device, const QString& xml, bool older = false)
    {
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, xml);
        EXPECT_FALSE(element.isNull()) << xml.toStdString();
        // An old message is dropped first, so that what error holds afterwards comes from this
        // read.
        error.clear();
        return older ? device.deserialize32(element, &error) : device.deserialize(element, &error);
    }

    ::Test::CSimTime time;
    CFakeCatalogue catalogue;
    QString error;
};

TEST_F(DeviceElement, WritesTheCommonChildrenInOrder)
{
    const auto device = create("PC-CX", Device::ePc);
    device->setName("PC0");
    QDomDocument doc;
    const QDomElement engine = device->serialize(doc);
    EXPECT_EQ(engine.tagName(), "ENGINE");
    QStringList names;
    // The order is part of the format: the reader expects each common child at its own position
    // and refuses a misplaced one.
    for (QDomElement child = engine.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    EXPECT_EQ(names, QStringList({ "TYPE", "NAME", "POWER", "DESCRIPTION", "MODULE" }));
    const QDomElement type = engine.firstChildElement("TYPE");
    EXPECT_EQ(type.text(), "Pc");
    EXPECT_EQ(type.attribute("model"), "PC-CX");
    EXPECT_EQ(engine.firstChildElement("NAME").text(), "PC0");
    EXPECT_EQ(engine.firstChildElement("NAME").attribute("translate"), "true");
    EXPECT_EQ(engine.firstChildElement("POWER").text(), "false");
    // An empty description is an empty element.
    EXPECT_FALSE(engine.firstChildElement("DESCRIPTION").hasChildNodes());
    EXPECT_EQ(engine.firstChildElement("MODULE").firstChildElement("PORT").firstChildElement("TYPE").text(),
        "eCopperFastEthernet");
}

TEST_F(DeviceElement, ADeviceIsWrittenAndReadBackWithItsModules)
{
    const auto router = create("Router-CX");
    router->setName("Core");
    // The angle brackets show that the description is escaped on writing and restored on reading.
    router->setDescription("the <core> router");
    router->setPower(true);
    // Serial0/0 belongs to the fixed board and Serial0/1 to the removable card, so one setting is
    // carried by each kind of module.
    router->getPort("Serial0/0")->setClockRate(64000);
    router->getPort("Serial0/1")->setDescription("on the card");

    EXPECT_TRUE(::Test::xmlRoundTrip(*router, [&](const QDomElement& saved) {
        auto fresh = create("Router-CX");
        // A null result tells the helper that the saved element could not be read.
        return fresh->deserialize(saved, &error) ? std::move(fresh) : nullptr;
    })) << error.toStdString();

    // The values are looked at through the getters as well, since one that was neither written nor
    // read would not show up as a difference in the XML.
    QDomDocument doc;
    const auto fresh = create("Router-CX");
    ASSERT_TRUE(fresh->deserialize(router->serialize(doc), &error)) << error.toStdString();
    EXPECT_EQ(fresh->getName(), "Core");
    EXPECT_EQ(fresh->getDescription(), "the <core> router");
    EXPECT_TRUE(fresh->isPowerOn());
    EXPECT_EQ(fresh->getPort("Serial0/0")->getClockRate(), 64000u);
    EXPECT_EQ(fresh->getPort("Serial0/1")->getDescription(), "on the card");
}

TEST_F(DeviceElement, TheFileModulesReplaceTheRemovableOnes)
{
    // Written with slot 1 empty: reading drops the model's card there but keeps the fixed board.
    const auto original = create("Router-CX");
    original->getModuleTree()->removeModule(1);
    QDomDocument doc;
    const QDomElement saved = original->serialize(doc);

    // A new device of this model comes with a card in slot 1, so an empty slot after reading is
    // the work of the file.
    const auto device = create("Router-CX");
    ASSERT_TRUE(device->deserialize(saved, &error)) << error.toStdString();
    EXPECT_NE(device->getModuleTree()->getSlotModuleAt(0), nullptr);
    EXPECT_EQ(device->getModuleTree()->getSlotModuleAt(1), nullptr);
    EXPECT_NE(device->getPort("Serial0/0"), nullptr);
    EXPECT_EQ(device->getPort("Serial0/1"), nullptr);
    // The two ports left are those that did not come with the removed card.
    EXPECT_EQ(device->getPortCount(), 2);
}

TEST_F(DeviceElement, OnlyTheExactTextTrueSwitchesTheDeviceOn)
{
    const struct
    {
        const char* text;
        bool on;
    } rows[] = { { "true", true }, { "True", false }, { "1", false }, { "true ", false }, { "", false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        CTestDevice device(Device::ePc);
        // The device starts in the opposite state. The rows that expect off therefore show that
        // other texts, such as 1 or True, switch it off and do not just leave it as it was.
        device.setPower(!row.on);
        ASSERT_TRUE(read(device, engineXml(row.text))) << error.toStdString();
        EXPECT_EQ(device.isPowerOn(), row.on);
        EXPECT_EQ(device.getName(), "Lab PC");
        EXPECT_EQ(device.getDescription(), "second row");
    }
}

TEST_F(DeviceElement, AnOlderDeviceIsReadByPosition)
{
    const auto device = create("PC-CX", Device::ePc);
    // The last argument selects deserialize32, the reader that goes by position.
    ASSERT_TRUE(read(*device, olderXml("Lab PC"), true)) << error.toStdString();
    EXPECT_EQ(device->getName(), "Lab PC");
    EXPECT_TRUE(device->isPowerOn());
    EXPECT_EQ(device->getDescription(), "old notes");
    // The ports are not read by the device itself: the catalogue is asked once and is handed the
    // PORTS element.
    EXPECT_EQ(catalogue.olderReads, 1);
    EXPECT_EQ(catalogue.olderTag, "PORTS");

    // An empty name is marked for the network reader to replace.
    const auto unnamed = create("PC-CX", Device::ePc);
    ASSERT_TRUE(read(*unnamed, olderXml(""), true)) << error.toStdString();
    EXPECT_EQ(unnamed->getName(), "_-_-_no_name_-_-_");

    // Cutting in front of C11 leaves ten children, so child 11 is the first one the reader misses.
    QString truncated = olderXml("x");
    truncated = truncated.left(truncated.indexOf("<C11>")) + "</DEVICE>";
    const auto shortOne = create("PC-CX", Device::ePc);
    EXPECT_FALSE(read(*shortOne, truncated, true));
    EXPECT_EQ(error, "DEVICE element: child 11 (description) is missing.");
    // The name at position 1 was there to be read but was not applied, so the count is checked
    // before anything is set.
    EXPECT_EQ(shortOne->getName(), "");
}

TEST_F(DeviceElement, AModuleTreeThatCannotBeReadFailsAfterTheRest)
{
    // The fake catalogue now refuses module trees, which leaves the rest of the element in order.
    catalogue.failReads = true;
    const auto device = create("Router-CX");
    EXPECT_FALSE(read(*device, engineXml("true", "<MODULE><SLOT>2</SLOT></MODULE>")));
    EXPECT_EQ(error, "MODULE element: bad slot.");
    // Name and power were set before the modules failed, so a caller that gets false here holds a
    // partly read device.
    EXPECT_EQ(device->getName(), "Lab PC");
    EXPECT_TRUE(device->isPowerOn());
}

TEST_F(DeviceElement, AMalformedElementFailsBeforeAnythingIsSet)
{
    const QString good = engineXml();
    QString swapped = good;
    // Both elements stay complete and just change places; the reader names the first position that
    // does not fit.
    swapped.replace("<NAME translate=\"true\">Lab PC</NAME><POWER>true</POWER>",
        "<POWER>true</POWER><NAME translate=\"true\">Lab PC</NAME>");
    // Seventy SLOT elements around the innermost DEVICE go past the limit of 64 levels.
    QString deep = "<DEVICE>deep</DEVICE>";
    for (int i = 0; i < 70; ++i)
        deep = "<SLOT>" + deep + "</SLOT>";
    const struct
    {
        const char* name;
        QString xml;
        const char* message;
    } rows[] = {
        { "not an engine element", "<DEVICE><TYPE>Pc</TYPE></DEVICE>",
            "An ENGINE element was expected, not DEVICE." },
        { "misplaced name", swapped, "ENGINE element: child 2 should be NAME, not POWER." },
        { "no description", "<ENGINE><TYPE/><NAME/><POWER>true</POWER><MODULE/></ENGINE>",
            "ENGINE element: child 4 should be DESCRIPTION, not MODULE." },
        { "no module", "<ENGINE><TYPE/><NAME/><POWER>true</POWER><DESCRIPTION/></ENGINE>",
            "ENGINE element: child 5 (MODULE) is missing." },
        { "empty", "<ENGINE/>", "ENGINE element: child 1 (TYPE) is missing." },
        { "modules for a device without module tree", engineXml("true", "<MODULE><SLOT>2</SLOT></MODULE>"),
            "The device has no module tree to read its modules into." },
        { "nested too deep", engineXml("true", "<MODULE>" + deep + "</MODULE>"),
            "ENGINE element: elements nest deeper than 64 levels." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The device is named Kept and is off, while the elements made by engineXml say Lab PC and
        // true, so a value set too early would show.
        CTestDevice device(Device::ePc, "Kept");
        EXPECT_FALSE(read(device, row.xml));
        EXPECT_EQ(error.toStdString(), row.message);
        EXPECT_EQ(device.getName(), "Kept");
        EXPECT_FALSE(device.isPowerOn());
    }
}

TEST_F(DeviceElement, WithoutACatalogueModulesAreNeitherWrittenNorLost)
{
    const auto router = create("Router-CX");
    // With no catalogue services installed the device can neither look up its model nor write or
    // read a module tree.
    Device::setCatalogueServices(nullptr);
    QDomDocument doc;
    const QDomElement engine = router->serialize(doc);
    // The fallback text tells an absent attribute from an empty one: model is written, but without
    // a value.
    EXPECT_EQ(engine.firstChildElement("TYPE").attribute("model", "missing"), "");
    EXPECT_FALSE(engine.firstChildElement("MODULE").hasChildNodes());
    // The empty MODULE reads as no change; a full one cannot be read.
    ASSERT_TRUE(router->deserialize(engine, &error)) << error.toStdString();
    // This port is on the removable card, the one that a file with slot 1 empty would have taken
    // away.
    EXPECT_NE(router->getPort("Serial0/1"), nullptr);
    EXPECT_FALSE(read(*router, engineXml("true", "<MODULE><SLOT>2</SLOT></MODULE>")));
    EXPECT_EQ(error, "No reader of module trees is installed.");
    // The fixture's catalogue is installed again before the test ends.
    Device::setCatalogueServices(&catalogue);
}

// A device kind that saves one child of its own after the common ones.
class CNotedDevice : public CTestDevice
{
public:
    CNotedDevice()
        : CTestDevice(Device::eServer)
    {
    }
    QDomElement serialize(QDomDocument& doc) const override
    {
        // The base class writes first, which puts NOTE behind the five common children, where
        // deserialize looks for it.
        QDomElement engine = CTestDevice::serialize(doc);
        Util::appendTextChild(doc, engine, "NOTE", note);
        return engine;
    }
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override
    {
        // If the common children fail, the method stops here: NOTE is not read, and the base
        // class's message is kept.
        if (!CTestDevice::deserialize(engine, error))
            return false;
        // The reader starts behind the common children, so a derived kind does not have to count
        // or skip them.
        Util::CChildReader reader = ownChildren(engine, error);
        // No value comes back when the next child is not a NOTE. The method then returns false and
        // note keeps its old text, although the common values are already set.
        const std::optional<QString> text = reader.nextText("NOTE");
        if (text)
            note = *text;
        return text.has_value();
    }
    QString note;
};

TEST_F(DeviceElement, AKindReadsItsOwnChildrenAfterTheCommonOnes)
{
    CNotedDevice device;
    device.note = "mine";
    EXPECT_TRUE(::Test::xmlRoundTrip(device, [](const QDomElement& saved) {
        auto fresh = std::make_unique<CNotedDevice>();
        // The fresh device counts as read only if its note arrived too; otherwise the lambda
        // returns null.
        return fresh->deserialize(saved) && fresh->note == "mine" ? std::move(fresh) : nullptr;
    }));
}

} // namespace

} // namespace DeviceElementCases
