/*
 * Checks the VLAN database of a switch and the content of its vlan.dat file. The manager tests
 * share a fixture in which a listener collects each VLAN event as a number and a kind, so they can
 * compare both the resulting database and the exact order of announcements. They cover the
 * built-in VLANs, unique names, the limit of 64, and saving to and loading from XML, including
 * lists that must be refused whole. The tests of default names and of vlan.dat need no device and
 * work on the functions and the content class directly.
 */
#include "engine/catalogue/FileFactory.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/switching/VlanDat.h"
#include "tests/support/TestDevices.h"

#include <QtXml/QDomDocument>
#include <gtest/gtest.h>

namespace VlanCases {

using namespace Switching;

namespace {

// Keeps VLAN events in the order they arrive and ignores other device events. In the pairs, kind 0
// follows an added VLAN, 1 a removed one and 2 a name that was set.
class CVlanListener : public ::Test::CRecordingProcess
{
public:
    void processEvent(Device::CDeviceEvent* event) override
    {
        if (auto* vlanEvent = dynamic_cast<CVlanEvent*>(event))
            events.emplace_back(vlanEvent->getVlan(), vlanEvent->getKind());
    }
    std::vector<std::pair<std::uint32_t, std::int32_t>> events;
};

class VlanManager : public ::testing::Test
{
protected:
    // The manager is built on the device and needs it constructed first, which the order of the
    // members ensures.
    VlanManager()
        : device(Device::eSwitch, "Switch0")
        , manager(&device)
    {
        device.setPower(true);
        device.addEventListener(&listener);
        manager.init();
        // Anything announced while the manager starts is thrown away, so a test sees only the
        // events of its own steps.
        listener.events.clear();
    }
    // The listener is a member and is destroyed right after this body, so the device has to let go
    // of it here.
    ~VlanManager() override { device.removeEventListener(&listener); }

    ::Test::CTestDevice device;
    CVlanManager manager;
    CVlanListener listener;
};

} // namespace

// The number is filled with zeros to four digits: 10 gives VLAN0010. Longer numbers are kept
// whole, so 12345 gives nine characters.
TEST(VlanName, DefaultNamesArePaddedAndNeverCut)
{
    EXPECT_EQ(makeDefaultVlanName(10), "VLAN0010");
    EXPECT_EQ(makeDefaultVlanName(1234), "VLAN1234");
    EXPECT_EQ(makeDefaultVlanName(12345), "VLAN12345");
    EXPECT_EQ(makeDefaultVlanName(0), "VLAN0000");
}

TEST_F(VlanManager, AFreshManagerHoldsTheBuiltInVlansWhichCannotGo)
{
    ASSERT_EQ(manager.getVlanCount(), 5);
    // The manager lists VLANs in rising order of number, which is why index i can be compared with
    // row i.
    const std::pair<std::uint32_t, const char*> expected[] = { { 1, "default" }, { 1002, "fddi-default" },
        { 1003, "token-ring-default" }, { 1004, "fddinet-default" }, { 1005, "trnet-default" } };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(manager.getVlanAt(i)->getNumber(), expected[i].first);
        EXPECT_EQ(manager.getVlanAt(i)->getName(), expected[i].second);
        EXPECT_TRUE(manager.getVlanAt(i)->isBuiltIn());
        EXPECT_FALSE(manager.removeVlan(expected[i].first));
    }
    // Indexes on either side of the range 0 to 4 give null.
    EXPECT_EQ(manager.getVlanAt(5), nullptr);
    EXPECT_EQ(manager.getVlanAt(-1), nullptr);
    // The five refused removals above announce nothing.
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(VlanManager, NamesAreUniqueAndEveryChangeIsAnnounced)
{
    EXPECT_TRUE(manager.addVlan(10, ""));
    EXPECT_EQ(manager.getVlan(10)->getName(), "VLAN0010");
    // A default name counts as taken like a chosen one: VLAN 10 already holds VLAN0010.
    EXPECT_FALSE(manager.addVlan(20, "VLAN0010"));
    EXPECT_FALSE(manager.addVlan(10, "other"));
    EXPECT_TRUE(manager.addVlan(20, "Sales"));
    EXPECT_FALSE(manager.setVlanName(20, "default"));
    EXPECT_TRUE(manager.setVlanName(20, "Sales")); // its own name
    // An empty name is not stored; it puts the default name back.
    EXPECT_TRUE(manager.setVlanName(20, ""));
    EXPECT_EQ(manager.getVlan(20)->getName(), "VLAN0020");
    EXPECT_FALSE(manager.setVlanName(30, "x"));
    EXPECT_EQ(manager.findVlanByName("VLAN0020"), manager.getVlan(20));
    // The search by name is case-sensitive.
    EXPECT_EQ(manager.findVlanByName("vlan0020"), nullptr);
    EXPECT_TRUE(manager.removeVlan(10));
    EXPECT_FALSE(manager.removeVlan(10));
    // Refused calls leave no event. The first { 20, 2 } comes from giving VLAN 20 the name it
    // already had, so setting an unchanged name is announced as well; the second comes from going
    // back to the default name.
    const std::vector<std::pair<std::uint32_t, std::int32_t>> expected { { 10, 0 }, { 20, 0 }, { 20, 2 }, { 20, 2 },
        { 10, 1 } };
    EXPECT_EQ(listener.events, expected);
}

TEST_F(VlanManager, SixtyFourVlansAtMost)
{
    // Numbers 2 to 60 make 59 VLANs, and with the 5 built-in ones that is exactly 64. The limit
    // counts the built-in VLANs too.
    for (std::uint32_t number = 2; number < 61; ++number)
        EXPECT_TRUE(manager.addVlan(number, ""));
    EXPECT_EQ(manager.getVlanCount(), 64);
    EXPECT_FALSE(manager.addVlan(100, ""));
}

TEST_F(VlanManager, TheVlansElementRoundTripsAndReplacesUserVlans)
{
    manager.addVlan(10, "Ten");
    manager.addVlan(30, "");
    // This entry is there to show that loading a list empties the MAC table of a VLAN that stays.
    manager.getVlan(1)->getMacTable()->addEntry(new CMacEntry(nullptr, true, CMacAddress("0001.0001.0001")));
    QDomDocument doc;
    const QDomElement saved = manager.serialize(doc);
    EXPECT_EQ(saved.tagName(), "VLANS");
    // Five built-in VLANs plus 10 and 30 make 7 children.
    ASSERT_EQ(saved.childNodes().count(), 7);
    EXPECT_EQ(saved.firstChildElement().attribute("name"), "default");
    EXPECT_EQ(saved.firstChildElement().attribute("number"), "1");
    // Children are saved in order of number, so VLAN 10 comes second, right after VLAN 1.
    const QDomElement ten = saved.childNodes().at(1).toElement();
    EXPECT_EQ(ten.tagName(), "VLAN");
    EXPECT_EQ(ten.attribute("name"), "Ten");
    EXPECT_EQ(ten.attribute("number"), "10");
    // Only the name and the number are saved; learned addresses are not part of the element.
    EXPECT_EQ(ten.attributes().count(), 2);

    QDomDocument other;
    // The list leaves out VLANs 10 and 30, which must go, and gives VLAN 40 the name that VLAN 1
    // holds until the load. This is accepted because names need to be unique only in the final
    // result.
    other.setContent(QStringLiteral("<VLANS><VLAN name=\"Twenty\" number=\"20\"/><VLAN name=\"main\" number=\"1\"/>"
                                    "<VLAN name=\"default\" number=\"40\"/></VLANS>"));
    listener.events.clear();
    EXPECT_TRUE(manager.deserialize(other.documentElement()));
    EXPECT_EQ(manager.getVlan(10), nullptr);
    EXPECT_EQ(manager.getVlan(30), nullptr);
    EXPECT_EQ(manager.getVlan(20)->getName(), "Twenty");
    EXPECT_EQ(manager.getVlan(1)->getName(), "main");
    EXPECT_EQ(manager.getVlan(1)->getMacTable()->getEntryCount(), 0);
    // VLAN 1 gives up its name before VLAN 40 takes it.
    EXPECT_EQ(manager.getVlan(40)->getName(), "default");
    // Removals are announced first, then additions. VLAN 1 changes its name to main without an
    // event of kind 2, unlike a call to setVlanName.
    const std::vector<std::pair<std::uint32_t, std::int32_t>> expected { { 10, 1 }, { 30, 1 }, { 20, 0 }, { 40, 0 } };
    EXPECT_EQ(listener.events, expected);

    // Reset drops VLANs 20 and 40 and leaves the built-in ones.
    manager.reset();
    EXPECT_EQ(manager.getVlanCount(), 5);
}

// A list the database never writes would be merged or cut here and lose a VLAN on the next save and open.
TEST_F(VlanManager, AListWithANumberOrNameTwiceOrANumberItCannotHoldIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(manager.addVlan(10, "Ten"));
    QString many;
    // Numbers 2 to 61 are 60 VLANs; with the 5 built-in ones that makes 65, one more than fits.
    for (int number = 2; number < 62; ++number)
        many += QStringLiteral("<VLAN name=\"v%1\" number=\"%1\"/>").arg(number);
    // Each row holds a list and the exact message it must give. A built-in VLAN missing from the
    // list keeps its name, so VLAN 9 cannot be called default. In the first row that clash exists
    // too, but the repeated number is what gets reported. Children are counted from 1 in messages.
    const struct
    {
        const char* what;
        QString vlans;
        const char* message;
    } rows[] = {
        { "a number twice", "<VLAN number=\"9\" name=\"x\"/><VLAN number=\"9\" name=\"default\"/>",
            "VLANS element: VLAN 9 is listed twice." },
        { "a name twice", "<VLAN number=\"9\" name=\"x\"/><VLAN number=\"12\" name=\"x\"/>",
            "VLANS element: VLANs 9 and 12 are both named \"x\"." },
        { "the name of a built-in VLAN left out", "<VLAN number=\"9\" name=\"default\"/>",
            "VLANS element: VLANs 1 and 9 are both named \"default\"." },
        { "no number", "<VLAN name=\"x\"/>", "VLANS element: the VLAN number \"\" is no number from 1 to 4094." },
        { "letters", "<VLAN number=\"abc\" name=\"x\"/>",
            "VLANS element: the VLAN number \"abc\" is no number from 1 to 4094." },
        { "zero", "<VLAN number=\"0\" name=\"x\"/>",
            "VLANS element: the VLAN number \"0\" is no number from 1 to 4094." },
        { "past the highest", "<VLAN number=\"4095\" name=\"x\"/>",
            "VLANS element: the VLAN number \"4095\" is no number from 1 to 4094." },
        { "a sign", "<VLAN number=\"-9\" name=\"x\"/>",
            "VLANS element: the VLAN number \"-9\" is no number from 1 to 4094." },
        { "a blank", "<VLAN number=\" 9\" name=\"x\"/>",
            "VLANS element: the VLAN number \" 9\" is no number from 1 to 4094." },
        { "no name", "<VLAN number=\"9\"/>", "VLANS element: VLAN 9 has no name." },
        { "a stranger", "<VLAN number=\"9\" name=\"x\"/><X number=\"8\" name=\"y\"/>",
            "VLANS element: child 2 should be VLAN, not X." },
        { "more than the database holds", many,
            "VLANS element: with the built-in ones that makes 65 VLANs, but the database holds at most 64." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDomDocument doc;
        // The XML must parse, so that the refusal below comes from the manager and not from the
        // parser.
        ASSERT_TRUE(doc.setContent(QStringLiteral("<VLANS>") + row.vlans + QStringLiteral("</VLANS>")));
        listener.events.clear();
        QString error;
        EXPECT_FALSE(manager.deserialize(doc.documentElement(), &error));
        EXPECT_EQ(error.toStdString(), row.message);
        // The error text is optional: the same list is refused when no string is passed.
        EXPECT_FALSE(manager.deserialize(doc.documentElement()));
        // Checked after both attempts, so neither of them may have announced a change.
        EXPECT_TRUE(listener.events.empty());
        // The 5 built-in VLANs and VLAN 10 are all still there, so a list is checked in full
        // before anything is replaced.
        ASSERT_EQ(manager.getVlanCount(), 6);
        EXPECT_EQ(manager.getVlan(10)->getName(), "Ten");
        EXPECT_EQ(manager.getVlan(1)->getName(), "default");
    }
}

TEST(VlanDat, SizeElementsAndPartialReads)
{
    CVlanDatFileContent content;
    EXPECT_EQ(content.getSize(), 256);
    content.setVlanCount(7);
    // The size follows the count that was set, not the elements: 256 + 7 * 60 = 676, although no
    // VLANS element has been given yet.
    EXPECT_EQ(content.getSize(), 676);
    QDomDocument source;
    source.setContent(QStringLiteral("<R><VLANS><VLAN name=\"default\" number=\"1\"/></VLANS><VTP mode=\"x\"/></R>"));
    // The elements belong to the source document while serialize writes into another one, so nodes
    // have to be carried across documents.
    content.setVlansElement(source.documentElement().firstChildElement("VLANS"));
    content.setVtpElement(source.documentElement().firstChildElement("VTP"));

    QDomDocument doc;
    const QDomElement saved = content.serialize(doc);
    EXPECT_EQ(saved.tagName(), "FILE_CONTENT");
    EXPECT_EQ(saved.attribute("class"), "CVlanDatFileContent");
    EXPECT_EQ(saved.firstChildElement().tagName(), "VLAN_COUNT");
    EXPECT_EQ(saved.firstChildElement().text(), "7");
    EXPECT_EQ(saved.firstChildElement().nextSiblingElement().tagName(), "VLANS");
    EXPECT_EQ(saved.lastChildElement().tagName(), "VTP");

    // The caller owns what clone returns. The copy is used from here on, so the later reads leave
    // content as it was.
    std::unique_ptr<CVlanDatFileContent> copy(content.clone());
    EXPECT_EQ(copy->getVlanCount(), 7u);
    EXPECT_EQ(copy->getVtpElement().attribute("mode"), "x");

    // Without VTP the old element stays; without a count it becomes 0.
    QDomDocument partial;
    partial.setContent(QStringLiteral("<FILE_CONTENT class=\"CVlanDatFileContent\"><VLANS/></FILE_CONTENT>"));
    EXPECT_TRUE(copy->deserialize(partial.documentElement()));
    EXPECT_EQ(copy->getVlanCount(), 0u);
    EXPECT_EQ(copy->getVtpElement().attribute("mode"), "x");
    // An empty VLANS element counts as present and replaces the old list, while a missing VTP
    // element leaves the old one alone.
    EXPECT_FALSE(copy->getVlansElement().hasChildNodes());
    // Reading the full element brings back both the count and the list that the partial read had
    // replaced.
    EXPECT_TRUE(copy->deserialize(saved));
    EXPECT_EQ(copy->getVlanCount(), 7u);
    EXPECT_EQ(copy->getVlansElement().firstChildElement().attribute("name"), "default");

    // A saved vlan.dat is made again by its class name, as the file system reads its files.
    CVlanDatFileContent::registerFactory();
    // create finds the class by its name, so registerFactory has to run first. It returns the base
    // type, and the cast below proves that the right class was made.
    std::unique_ptr<File::CFileContent> made = File::getContentFactoryMap().create("CVlanDatFileContent", saved);
    auto* read = dynamic_cast<CVlanDatFileContent*>(made.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getVlanCount(), 7u);
    EXPECT_EQ(read->getVtpElement().attribute("mode"), "x");
}

} // namespace VlanCases
