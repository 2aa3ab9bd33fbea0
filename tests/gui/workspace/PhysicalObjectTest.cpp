/*
 * Checks the tree of places, from the Intercity down to the single device, without opening a
 * window. Each test hangs nodes under a root on the stack, registers devices in the fixture's
 * network and ties a device to its node with setDevice. From then on paths, world positions and
 * cable records are asked of the tree, which finds the node for a given device. The last test
 * sends such a tree through XML and also feeds in older, garbled and far too deep elements.
 */
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/support/SimTime.h"

#include <QtXml/QDomDocument>

#include <memory>

namespace PhysicalObjectCases {

namespace {

// Gives each test its own network as the current one. GoogleTest runs TearDown before it destroys
// the fixture's members, so the current network is reset to null while network still exists, and
// the next test cannot meet a pointer to a dead one.
class PhysicalTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        CNetwork::setCurrentNetwork(&network);
    }
    void TearDown() override { CNetwork::setCurrentNetwork(nullptr); }

    // Takes the first PC model the kit offers, so the tests depend on no model name. Names may
    // repeat, which the path test needs for its two PCs. The device belongs to the network but has
    // no place in the tree until a node gets it through setDevice.
    Device::CDevice* pc(const QString& name)
    {
        Device::CDevice* device = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
        network.addDevice(device);
        device->setName(name);
        return device;
    }

    static CPhysicalObject* place(int type, const QString& name, CPhysicalObject* parent, int x = 0, int y = 0)
    {
        auto* node = new CPhysicalObject(type, name, parent);
        node->setX(x);
        node->setY(y);
        return node;
    }

    ::Test::CSimTime sim;
    CNetwork network;
};

TEST_F(PhysicalTreeTest, PathsFindPlacesAndEveryNameCanBeFoundAgain)
{
    CPhysicalObject root(CPhysicalObject::eIntercity, QStringLiteral("Intercity"), nullptr);
    CPhysicalObject* city = place(CPhysicalObject::eCity, QStringLiteral("Home City"), &root);
    CPhysicalObject* building = place(CPhysicalObject::eBuilding, QStringLiteral("North, East"), city);
    CPhysicalObject* closet = place(CPhysicalObject::eWiringCloset, QStringLiteral("A\\B"), building);
    EXPECT_EQ(root.findByPath(QStringLiteral("Intercity")), &root);
    EXPECT_EQ(root.findByPath(QStringLiteral("Home City")), nullptr);
    EXPECT_EQ(root.findByPath(QStringLiteral("Intercity,Home City")), city);
    // A "," in a name is escaped in its path, so the building is found again.
    const QString path = root.getPathTo(closet);
    // Commas part the names, so a comma inside a name gets a backslash and a backslash is doubled.
    // A plain split at commas would cut this path into five parts; splitPath has to give four.
    EXPECT_EQ(path, QStringLiteral("Intercity,Home City,North\\, East,A\\\\B"));
    EXPECT_EQ(root.findByPath(path), closet);
    EXPECT_EQ(CPhysicalObject::splitPath(path).size(), 4);
    EXPECT_EQ(root.findByPath(QStringLiteral("Intercity,Home City,North")), nullptr);
    EXPECT_TRUE(root.getPathTo(nullptr).isEmpty());

    // Two devices of one name in one place each get their own node back.
    Device::CDevice* first = pc(QStringLiteral("PC"));
    Device::CDevice* second = pc(QStringLiteral("PC"));
    place(CPhysicalObject::eDevice, QStringLiteral("PC"), closet);
    place(CPhysicalObject::eDevice, QStringLiteral("PC"), closet);
    const QString devicePath = path + QStringLiteral(",PC");
    // findFreeDeviceNode passes over nodes that already have a device, so each setDevice must come
    // before the next search. Without it the second call would return the same node again. Once
    // both nodes are taken the answer is null.
    CPhysicalObject* a = root.findFreeDeviceNode(devicePath);
    ASSERT_NE(a, nullptr);
    a->setDevice(first);
    CPhysicalObject* b = root.findFreeDeviceNode(devicePath);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    b->setDevice(second);
    EXPECT_EQ(root.findFreeDeviceNode(devicePath), nullptr);
    EXPECT_EQ(root.findDeviceNode(second), b);
    second->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(root.getPath(second), path + QStringLiteral(",Renamed"));
    EXPECT_EQ(b->getName(), QStringLiteral("Renamed"));
}

// Each place holds its offset from its parent, and the world position is their sum: 200 + 10 + 3 =
// 213 across, 100 + 20 + 4 = 124 down. The rack stands at 0, 0 and adds nothing.
TEST_F(PhysicalTreeTest, DevicesTakeTheirClosetsWorldPositionAndFollowAMovedCloset)
{
    CPhysicalObject root(CPhysicalObject::eIntercity, QStringLiteral("Intercity"), nullptr);
    CPhysicalObject* city = place(CPhysicalObject::eCity, QStringLiteral("City"), &root, 200, 100);
    CPhysicalObject* building = place(CPhysicalObject::eBuilding, QStringLiteral("B"), city, 10, 20);
    CPhysicalObject* closet = place(CPhysicalObject::eWiringCloset, QStringLiteral("C"), building, 3, 4);
    CPhysicalObject* rack = place(CPhysicalObject::eRack, QStringLiteral("Rack"), closet);
    // Without pictures every scale is 1, and changing a size leaves it so.
    closet->setWidth(20);
    EXPECT_EQ(closet->getScaleX(), 1.0);
    closet->setBackground(QString());
    EXPECT_TRUE(closet->getBackgroundPath().isEmpty());
    EXPECT_EQ(closet->getScaleY(), 1.0);
    EXPECT_EQ(CPhysicalObject::defaultBackground(CPhysicalObject::eCity), QStringLiteral("../art/Background/gGeoViewCity.png"));

    Device::CDevice* device = pc(QStringLiteral("PC0"));
    auto* node = new CPhysicalObject(CPhysicalObject::eDevice, QStringLiteral("PC0"), rack);
    node->setDevice(device);
    EXPECT_DOUBLE_EQ(device->getPosition().getX(), 213.0);
    EXPECT_DOUBLE_EQ(device->getPosition().getY(), 124.0);
    double x = 0;
    double y = 0;
    ASSERT_TRUE(root.getDevicePosition(device, &x, &y));
    EXPECT_EQ(QPointF(x, y), QPointF(213, 124));
    // The device must follow without any call on itself or its node: 200 + 10 + 30 = 240.
    closet->setX(30);
    EXPECT_DOUBLE_EQ(device->getPosition().getX(), 240.0);
    // A device of the network without a node gives false, and both outputs are overwritten with
    // -1, so the 213 and 124 from the call before cannot be taken for its position.
    EXPECT_FALSE(root.getDevicePosition(pc(QStringLiteral("Elsewhere")), &x, &y));
    EXPECT_EQ(QPointF(x, y), QPointF(-1, -1));
    EXPECT_EQ(root.getDeviceAt(0), device);
    EXPECT_EQ(root.getDeviceAt(1), nullptr);
}

// A cable is recorded in the places between its two devices, up to the lowest one that holds both.
// There childA and childB are the two children the cable runs through: device nodes in a shared
// rack, buildings in the city. Records belong to a link object, so the same link can be removed
// and added again with other ends.
TEST_F(PhysicalTreeTest, CableRecordsFollowTheirLinksUpToTheCommonPlace)
{
    CPhysicalObject root(CPhysicalObject::eIntercity, QStringLiteral("Intercity"), nullptr);
    CPhysicalObject* city = place(CPhysicalObject::eCity, QStringLiteral("City"), &root);
    CPhysicalObject* north = place(CPhysicalObject::eBuilding, QStringLiteral("North"), city);
    CPhysicalObject* south = place(CPhysicalObject::eBuilding, QStringLiteral("South"), city);
    // Closets and racks have the same names on both sides, so the counts only come out right if
    // places are told apart as objects and not by name.
    CPhysicalObject* closetN = place(CPhysicalObject::eWiringCloset, QStringLiteral("C"), north);
    CPhysicalObject* closetS = place(CPhysicalObject::eWiringCloset, QStringLiteral("C"), south);
    CPhysicalObject* rackN = place(CPhysicalObject::eRack, QStringLiteral("Rack"), closetN);
    CPhysicalObject* rackS = place(CPhysicalObject::eRack, QStringLiteral("Rack"), closetS);
    Device::CDevice* a = pc(QStringLiteral("A"));
    Device::CDevice* b = pc(QStringLiteral("B"));
    Device::CDevice* c = pc(QStringLiteral("C"));
    (new CPhysicalObject(CPhysicalObject::eDevice, QStringLiteral("A"), rackN))->setDevice(a);
    (new CPhysicalObject(CPhysicalObject::eDevice, QStringLiteral("B"), rackS))->setDevice(b);
    (new CPhysicalObject(CPhysicalObject::eDevice, QStringLiteral("C"), rackN))->setDevice(c);
    Link::CCopper longLink(Link::CCopper::eStraightThrough, 0);
    Link::CCopper shortLink(Link::CCopper::eStraightThrough, 0);

    // Within one rack: one record, in the rack, with both Device nodes.
    root.addCableInfo(&shortLink, a, c);
    ASSERT_EQ(rackN->getCableCount(), 1);
    EXPECT_EQ(rackN->getCableInfo(0)->childA, root.findDeviceNode(a));
    EXPECT_EQ(rackN->getCableInfo(0)->childB, root.findDeviceNode(c));
    EXPECT_EQ(closetN->getCableCount(), 0);
    EXPECT_EQ(rackN->getCablePointCount(0), 2);
    EXPECT_EQ(rackN->getCablePointCount(5), 0);
    EXPECT_TRUE(root.removeCableInfo(&shortLink));
    EXPECT_EQ(rackN->getCableCount(), 0);

    // Across two buildings: each place on the way, two-sided in the city, none in the Intercity.
    root.addCableInfo(&longLink, a, b);
    for (CPhysicalObject* way : { rackN, closetN, north, rackS, closetS, south })
        EXPECT_GE(way->getCableCount(), 1);
    ASSERT_EQ(city->getCableCount(), 1);
    EXPECT_EQ(city->getCableInfo(0)->childA, north);
    EXPECT_EQ(city->getCableInfo(0)->childB, south);
    EXPECT_EQ(root.getCableCount(), 0);

    // A moves into South's closet: the city, North and its closet drop the long link.
    CPhysicalObject* nodeA = root.findDeviceNode(a);
    // The node moves first, and rerouteCables is then told the old and the new container, since
    // the tree itself no longer shows where the device came from. Both ends are now in rackS, so
    // one record there replaces the whole way through the city.
    rackS->addChild(nodeA);
    root.rerouteCables(a, rackN, rackS);
    EXPECT_EQ(city->getCableCount(), 0);
    EXPECT_EQ(north->getCableCount(), 0);
    EXPECT_EQ(rackS->getCableCount(), 1);
    EXPECT_EQ(rackS->getCableInfo(0)->link, &longLink);

    EXPECT_TRUE(root.removeCableInfo(&longLink));
    EXPECT_FALSE(root.removeCableInfo(&longLink));
    EXPECT_EQ(rackS->getCableCount(), 0);
    // Deleting an end device takes every record of its links.
    root.addCableInfo(&shortLink, c, b);
    EXPECT_EQ(city->getCableCount(), 1);
    // Only b is named, yet the records on c's side must go too: a link is dropped along its whole
    // way, not just near the deleted device.
    root.removeDeviceCableInfos(b);
    for (CPhysicalObject* way : { rackN, closetN, north, city, rackS, closetS, south })
        EXPECT_EQ(way->getCableCount(), 0);
}

TEST_F(PhysicalTreeTest, NodeElementsReadByPositionAndRebuildRacksAndTables)
{
    CPhysicalObject root(CPhysicalObject::eIntercity, QStringLiteral("Intercity"), nullptr);
    CPhysicalObject* closet = place(CPhysicalObject::eWiringCloset, QStringLiteral("North, East"), &root, 7, 8);
    place(CPhysicalObject::eRack, QStringLiteral("Rack"), closet);
    place(CPhysicalObject::eTable, QStringLiteral("Table"), closet);
    place(9, QStringLiteral("Odd"), closet);
    QDomDocument doc;
    const QDomElement written = root.serialize(doc);

    CPhysicalObject read(CPhysicalObject::eIntercity, QStringLiteral("UNIVERSE"), nullptr);
    QString error;
    ASSERT_TRUE(read.deserialize(written, &error)) << error.toStdString();
    EXPECT_EQ(read.getName(), QStringLiteral("Intercity"));
    CPhysicalObject* readCloset = read.findByPath(root.getPathTo(closet));
    ASSERT_NE(readCloset, nullptr);
    EXPECT_EQ(readCloset->getX(), 7);
    ASSERT_EQ(readCloset->getChildCount(), 3u);
    EXPECT_EQ(readCloset->getChildObjectAt(0)->getType(), CPhysicalObject::eRack);
    EXPECT_EQ(readCloset->getChildObjectAt(1)->getName(), QStringLiteral("Table"));
    EXPECT_EQ(readCloset->getChildObjectAt(2)->getType(), 9);

    // An older NODE without PATH keeps its saved scales.
    QDomDocument old;
    // CHILDREN follows directly on H here, where the newer form has PATH in between, so reading by
    // position must allow for the gap. The inner NODE even ends after TYPE and is still accepted.
    old.setContent(QStringLiteral("<NODE><X>1</X><Y>2</Y><TYPE>2</TYPE><NAME>B</NAME><SX>0.5</SX><SY>0.25</SY>"
                                  "<W>10</W><H>10</H><CHILDREN><NODE><X/><Y/><TYPE>4</TYPE></NODE></CHILDREN></NODE>"));
    CPhysicalObject building(CPhysicalObject::eIntercity, QStringLiteral("UNIVERSE"), nullptr);
    ASSERT_TRUE(building.deserialize(old.documentElement(), &error));
    EXPECT_EQ(building.getScaleX(), 0.5);
    EXPECT_EQ(building.getScaleY(), 0.25);
    ASSERT_EQ(building.getChildCount(), 1u);
    EXPECT_EQ(building.getChildObjectAt(0)->getType(), CPhysicalObject::eRack);

    // A kind that is no number is refused, not read as the Intercity's; an unknown number is kept above.
    QDomDocument garbled;
    garbled.setContent(
        QStringLiteral("<NODE><X/><Y/><TYPE>1</TYPE><NAME>C</NAME><SX/><SY/><W/><H/><PATH/>"
                       "<CHILDREN><NODE><X/><Y/><TYPE>x</TYPE><NAME>B</NAME></NODE></CHILDREN></NODE>"));
    // The bad kind sits in a child, so the failure has to come up through the outer call. The
    // message names the place B although NAME stands after TYPE.
    CPhysicalObject city(CPhysicalObject::eIntercity, QStringLiteral("UNIVERSE"), nullptr);
    EXPECT_FALSE(city.deserialize(garbled.documentElement(), &error));
    EXPECT_EQ(error, QStringLiteral("the place \"B\" is of the kind \"x\", which is no number."));

    // A nesting far beyond any tree of places is refused with its reason.
    QString deep;
    // Every opened NODE is closed again below, so the text is well-formed and the refusal comes
    // from the 40 levels, not from the XML parser.
    for (int i = 0; i < 40; ++i)
        deep += QStringLiteral("<NODE><X/><Y/><TYPE>1</TYPE><NAME>n</NAME><SX/><SY/><W/><H/><PATH/><CHILDREN>");
    for (int i = 0; i < 40; ++i)
        deep += QStringLiteral("</CHILDREN></NODE>");
    QDomDocument hostile;
    hostile.setContent(deep);
    CPhysicalObject top(CPhysicalObject::eIntercity, QStringLiteral("UNIVERSE"), nullptr);
    EXPECT_FALSE(top.deserialize(hostile.documentElement(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("deeper"))) << error.toStdString();
}

} // namespace

} // namespace PhysicalObjectCases
