/*
 * Follows the settings of two cloud ports, a serial port with sub-links and a phone port with a
 * number, through the ways they can change or be checked. Values are set directly, written to an
 * element and read into another port, or turned into a check tree. compare builds that tree,
 * compareWith marks its nodes, and populate takes new values from the nodes' variable names, so a
 * tree must be built before either can run. The tests also fix what counts as a duplicate and what
 * survives defaults or unusable input.
 */
#include "engine/ports/CloudPorts.h"
#include "engine/core/Assessment.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace CloudPortsCases {

using Activity::CTreeNode;
using Port::CCloudPotsPort;
using Port::CCloudSerialPort;
using Port::CSubLink;

namespace {

// Passes a null node through as null, so a missing parent gives the same result as a missing key.
CTreeNode* child(CTreeNode* node, const char* key)
{
    return node ? node->findChild(QString::fromLatin1(key)) : nullptr;
}

TEST(CloudSerialPort, SubLinkNamesAndDlcisAreUniquePerPort)
{
    CCloudSerialPort port(Port::eSerial);
    CCloudSerialPort other(Port::eSerial);
    // An accepted sub-link is handed over to the port. The refused ones below stay with the
    // caller, hence their unique_ptr.
    EXPECT_TRUE(port.addSubLink(new CSubLink(&port, "east", 16)));
    auto sameDlci = std::make_unique<CSubLink>(&port, "west", 16);
    auto sameName = std::make_unique<CSubLink>(&port, "east", 17);
    EXPECT_FALSE(port.addSubLink(sameDlci.get()));
    EXPECT_FALSE(port.addSubLink(sameName.get()));
    EXPECT_EQ(port.getSubLinkCount(), 1);
    EXPECT_TRUE(other.addSubLink(new CSubLink(&other, "east", 16))) << "another port may use both";

    EXPECT_EQ(port.findSubLink(16, "east"), port.getSubLinkAt(0));
    // Both values must match: DLCI 16 exists, but under the name east.
    EXPECT_EQ(port.findSubLink(16, "west"), nullptr);
    EXPECT_THROW(port.getSubLinkAt(1), std::out_of_range);

    // DLCI 99 is on no sub-link of the port, so the removal can only succeed through the name.
    const CSubLink byName(&port, "east", 99);
    EXPECT_TRUE(port.removeSubLink(&byName)) << "removal matches by name only";
    EXPECT_EQ(port.getSubLinkCount(), 0);
    EXPECT_FALSE(port.removeSubLink(&byName));
}

TEST(CloudSerialPort, ClockIs56000FromTheStartAndAfterDefaults)
{
    CCloudSerialPort port(Port::eSerial);
    EXPECT_EQ(port.getClockRate(), 56000u);
    EXPECT_EQ(port.getLmiType(), CCloudSerialPort::eLmiHalvo);
    ::Test::CSimTime time;
    port.setClockRate(64000);
    port.setLmiType(CCloudSerialPort::eLmiAnsi);
    port.addSubLink(new CSubLink(&port, "a", 1));
    // Of the three changes made above, only the clock rate goes back.
    port.setDefaultSettings();
    EXPECT_EQ(port.getClockRate(), 56000u);
    EXPECT_EQ(port.getLmiType(), CCloudSerialPort::eLmiAnsi) << "the LMI type stays";
    EXPECT_EQ(port.getSubLinkCount(), 1) << "the sub-links stay";
}

TEST(CloudSerialPort, ElementRoundTripsAndDropsRepeatedSubLinks)
{
    ::Test::CSimTime time;
    QDomDocument doc;
    CCloudSerialPort port(Port::eSerial);
    port.setLmiType(CCloudSerialPort::eLmiQ933a);
    port.addSubLink(new CSubLink(&port, "east", 16));
    port.addSubLink(new CSubLink(&port, "west", 17));
    QDomElement element = port.serialize(doc);
    // The sub-links come last with the LMI type directly before them, and the lookups in this test
    // depend on that order.
    EXPECT_EQ(element.lastChildElement().tagName(), "SUBLINKS");
    EXPECT_EQ(element.lastChildElement().previousSiblingElement().text(), "eLmiQ933a");
    // A repeat of the first sub-link's DLCI is dropped on reading.
    QDomElement repeat = port.getSubLinkAt(0)->serialize(doc);
    // The first child holds the name. Changing it to north leaves DLCI 16 as the only clash with
    // east, so the repeat must be dropped on the DLCI alone.
    repeat.firstChildElement().firstChild().setNodeValue("north");
    element.lastChildElement().appendChild(repeat);

    CCloudSerialPort copy(Port::eSerial);
    ASSERT_TRUE(copy.deserialize(element));
    EXPECT_EQ(copy.getLmiType(), CCloudSerialPort::eLmiQ933a);
    // Three sub-link elements go in and two are kept, in their saved order.
    ASSERT_EQ(copy.getSubLinkCount(), 2);
    EXPECT_EQ(copy.getSubLinkAt(1)->getName(), "west");
    EXPECT_EQ(copy.getSubLinkAt(1)->getDlci(), 17u);
    // Sub-links that were read belong to the port that read them, not to the one that wrote them.
    EXPECT_EQ(copy.getSubLinkAt(1)->getPort(), &copy);

    // 7 matches no named LMI type, so it is written under the name of the default one.
    port.setLmiType(7);
    CCloudSerialPort unknown(Port::eSerial);
    // Starting from another type shows that reading replaces the value; the 1 expected below is
    // eLmiHalvo.
    unknown.setLmiType(CCloudSerialPort::eLmiAnsi);
    QDomElement seven = port.serialize(doc);
    EXPECT_EQ(seven.lastChildElement().previousSiblingElement().text(), "eLmiHalvo");
    ASSERT_TRUE(unknown.deserialize(seven));
    EXPECT_EQ(unknown.getLmiType(), 1);

    QDomElement broken = doc.createElement("PORT");
    EXPECT_FALSE(unknown.deserialize(broken));
    // The two sub-links came from the element read just before.
    EXPECT_EQ(unknown.getSubLinkCount(), 2) << "a malformed element leaves the port as it was";
}

TEST(CloudSerialPort, CheckTreeMatchesSubLinksByDlciAndName)
{
    CCloudSerialPort port(Port::eSerial);
    port.addSubLink(new CSubLink(&port, "east", 16));
    std::unique_ptr<CTreeNode> tree(port.compare());
    CTreeNode* group = child(tree.get(), "Frame Relay");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(child(group, "LMI Type")->getNodeValue(), "1");
    CTreeNode* subLinks = child(group, "Sublinks");
    ASSERT_EQ(subLinks->getChildCount(), 1);
    // A sub-link's node text is its DLCI, a space and its name.
    EXPECT_EQ(subLinks->getChild(0)->getText(), "16 east");

    // Has no sub-links of its own, so the match below can only come from comparing port with the
    // tree.
    CCloudSerialPort answer(Port::eSerial);
    port.compareWith(tree.get(), &answer);
    EXPECT_EQ(subLinks->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(child(group, "LMI Type")->getCheckType(), Activity::ECheckType::On);

    CCloudSerialPort wrong(Port::eSerial);
    wrong.addSubLink(new CSubLink(&wrong, "west", 16));
    wrong.setLmiType(CCloudSerialPort::eLmiAnsi);
    // Marks the same tree again, replacing the On results of the previous comparison.
    wrong.compareWith(tree.get(), &answer);
    EXPECT_EQ(subLinks->getChild(0)->getCheckType(), Activity::ECheckType::Off) << "DLCI 16, another name";
    EXPECT_EQ(child(group, "LMI Type")->getCheckType(), Activity::ECheckType::Off);
}

TEST(CloudSerialPort, PopulateSetsTheLmiTypeAndAddsNamedSubLinks)
{
    ::Test::CFakeActivity activity;
    // Serves only to produce a tree of the right shape; its values are not what populate should
    // copy.
    CCloudSerialPort model(Port::eSerial);
    model.addSubLink(new CSubLink(&model, "east", 16));
    std::unique_ptr<CTreeNode> tree(model.compare());
    CTreeNode* group = child(tree.get(), "Frame Relay");
    child(group, "LMI Type")->setVariableName("2");
    CTreeNode* subLinks = child(group, "Sublinks");
    // The variable name wins over the node's own text: 16 east is in the tree, but 20 north is
    // added.
    subLinks->getChild(0)->setVariableName("20 north");
    // This node is given no variable name, so it must add nothing, and the count below stays at 1.
    subLinks->addChild(new CTreeNode(Activity::eOtherClass, "x", "x"));

    CCloudSerialPort port(Port::eSerial);
    port.populate(tree.get());
    EXPECT_EQ(port.getLmiType(), 2);
    ASSERT_EQ(port.getSubLinkCount(), 1);
    EXPECT_NE(port.findSubLink(20, "north"), nullptr);
}

TEST(CloudPotsPort, NumberIsSavedAlwaysComparedAndPopulated)
{
    ::Test::CSimTime time;
    QDomDocument doc;
    CCloudPotsPort port(Port::eModem);
    QDomElement empty = port.serialize(doc);
    ASSERT_EQ(empty.lastChildElement().tagName(), "PHONENUMBER");
    // The element is written even for an empty number, only without a text child.
    EXPECT_FALSE(empty.lastChildElement().hasChildNodes());
    CCloudPotsPort copy(Port::eModem);
    copy.setPhoneNumber("5551234");
    ASSERT_TRUE(copy.deserialize(empty));
    EXPECT_EQ(copy.getPhoneNumber(), "5551234") << "an empty number keeps the one there";

    port.setPhoneNumber("5550000");
    ASSERT_TRUE(copy.deserialize(port.serialize(doc)));
    EXPECT_EQ(copy.getPhoneNumber(), "5550000");

    std::unique_ptr<CTreeNode> tree(port.compare());
    CTreeNode* number = child(tree.get(), "Phone Number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getNodeValue(), "5550000");
    EXPECT_EQ(number->getNodeClass(), Activity::eOtherClass);
    EXPECT_TRUE(number->isVariableEnabled());
    copy.compareWith(tree.get(), &port);
    EXPECT_EQ(number->getCheckType(), Activity::ECheckType::On);
    copy.setPhoneNumber("1");
    // The tree still carries 5550000, so the number 1 turns the node off.
    copy.compareWith(tree.get(), &port);
    EXPECT_EQ(number->getCheckType(), Activity::ECheckType::Off);

    ::Test::CFakeActivity activity;
    // populate must take 777 from here rather than the node's value 5550000.
    number->setVariableName("777");
    copy.populate(tree.get());
    EXPECT_EQ(copy.getPhoneNumber(), "777");
    copy.setDefaultSettings();
    EXPECT_EQ(copy.getPhoneNumber(), "777") << "defaults keep the number";
}

} // namespace

} // namespace CloudPortsCases
