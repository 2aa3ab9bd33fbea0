/*
 * Checks how a workspace is written to XML and read back by calling CWorkspace and its logical
 * view directly on small DOM trees, without going through a network file. The fixture gives each
 * test its own CNetwork, made the current one, and a CWorkspace built on top of it. A test either
 * places devices and shapes and inspects the elements written for them, or hands parsed XML to one
 * of the reading calls and inspects the icons, shapes, clusters and places that result. Input that
 * is incomplete or names unknown places is covered too, where the reader falls back, warns or
 * returns false.
 */
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/support/SimTime.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <memory>

namespace WorkspaceFileCases {

namespace {

// Path of the closet that a new workspace uses as home: names from the root down, joined by
// commas. Expected device paths are formed by appending to it, such as ",Table,PC0".
const QString kHome = QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet");

// Members are destroyed in reverse order of declaration, so workspace must stay declared after
// network: it then goes first even when TearDown has not reset it.
class WorkspaceFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        // The network is made current before the workspace is constructed, and TearDown undoes the
        // two steps in the opposite order, so the fixture's workspace exists only while its
        // network is the current one.
        CNetwork::setCurrentNetwork(&network);
        workspace = std::make_unique<CWorkspace>();
    }
    void TearDown() override
    {
        workspace.reset();
        CNetwork::setCurrentNetwork(nullptr);
    }

    // The point becomes the centre of the new icon, not its corner: a device placed at (240, 130)
    // is written with X 240 and Y 130. The result can be null, which callers check before they use
    // it.
    Device::CDevice* place(int type, const QPointF& point)
    {
        Device::CDeviceDescriptor* model = GuiKit::firstModel(type);
        return workspace->logicalView()->placeDevice(point, QPixmap(), model);
    }

    // The element returned belongs to doc, and parsing into the same doc again replaces its
    // content. A test therefore finishes with one element before it parses the next.
    static QDomElement parse(QDomDocument& doc, const QString& xml)
    {
        doc.setContent(xml);
        return doc.documentElement();
    }

    ::Test::CSimTime sim;
    GuiKit::CRecordingSeam seam;
    CNetwork network;
    std::unique_ptr<CWorkspace> workspace;
};

TEST_F(WorkspaceFileTest, NewNetworkWritesTheDefaultTreeWithItsHomeCloset)
{
    QDomDocument doc;
    const QDomElement physical = workspace->serialize(doc);
    EXPECT_EQ(physical.tagName(), QStringLiteral("PHYSICALWORKSPACE"));
    // The order of the children matters as much as their names here: the checks step from sibling
    // to sibling, so an element slipped in between HOMERACK, NODE, BGPATH and NOTES fails the
    // test.
    const QDomElement home = physical.firstChildElement();
    EXPECT_EQ(home.tagName(), QStringLiteral("HOMERACK"));
    EXPECT_EQ(home.text(), kHome);
    EXPECT_EQ(home.attribute(QStringLiteral("translate")), QStringLiteral("true"));
    const QDomElement node = home.nextSiblingElement();
    EXPECT_EQ(node.tagName(), QStringLiteral("NODE"));
    EXPECT_EQ(node.firstChildElement(QStringLiteral("NAME")).text(), QStringLiteral("Intercity"));
    EXPECT_EQ(node.firstChildElement(QStringLiteral("TYPE")).text(), QStringLiteral("0"));
    const QDomElement background = node.nextSiblingElement();
    EXPECT_EQ(background.tagName(), QStringLiteral("BGPATH"));
    EXPECT_TRUE(background.text().isEmpty());
    EXPECT_EQ(background.nextSiblingElement().tagName(), QStringLiteral("NOTES"));
}

TEST_F(WorkspaceFileTest, DeviceElementHoldsItsIconCentreClusterAndPlace)
{
    Device::CDevice* pc = place(Device::ePc, QPointF(240, 130));
    ASSERT_NE(pc, nullptr);
    QDomDocument doc;
    const QDomElement element = workspace->createWorkspaceElement(doc, pc);
    const QDomElement logical = element.firstChildElement(QStringLiteral("LOGICAL"));
    EXPECT_EQ(logical.firstChildElement(QStringLiteral("X")).text(), QStringLiteral("240"));
    EXPECT_EQ(logical.firstChildElement(QStringLiteral("Y")).text(), QStringLiteral("130"));
    // "1-1" is the id of the root cluster, where a device stands when it has been put in no other.
    EXPECT_EQ(logical.firstChildElement(QStringLiteral("DEVCLUSTERID")).text(), QStringLiteral("1-1"));
    const QDomElement physical = logical.nextSiblingElement();
    EXPECT_EQ(physical.tagName(), QStringLiteral("PHYSICAL"));
    // The path ends in the device's own name, and the PC stands on a "Table" inside the closet
    // instead of directly in it. PHYSICAL is also the last child of the element, which is what
    // lets other tests fetch the path with lastChildElement().
    EXPECT_EQ(physical.text(), kHome + QStringLiteral(",Table,PC0"));
    // A renamed device is written under its new name.
    pc->setName(QStringLiteral("Desk"));
    EXPECT_EQ(workspace->createWorkspaceElement(doc, pc).lastChildElement().text(), kHome + QStringLiteral(",Table,Desk"));
}

TEST_F(WorkspaceFileTest, ReadingIconsAndPlacesRefusesWhatNamesNothing)
{
    Device::CDevice* device = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    ASSERT_NE(device, nullptr);
    network.addDevice(device);
    QDomDocument doc;
    // An X that is not a number is refused, unlike an X that is absent, which gets a place in the
    // icon rows. The refusal leaves the device usable: the next call reads the same device
    // successfully.
    EXPECT_FALSE(workspace->deserializeDeviceItem(parse(doc, "<LOGICAL><X>a</X><Y>2</Y></LOGICAL>"), device));
    ASSERT_TRUE(workspace->deserializeDeviceItem(parse(doc, "<LOGICAL><X>300</X><Y>200</Y></LOGICAL>"), device));
    CComponentItem* icon = workspace->logicalView()->findComponentItem(device);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->clusterId(), QStringLiteral("1-1"));
    EXPECT_EQ(icon->centrePoint(), QPointF(300, 200));
    // This path has no "Table" part, and the device is put directly in the closet, as the path
    // says. The table is added only when the device has to be given a place of its own.
    EXPECT_TRUE(workspace->placeDevice(kHome + QStringLiteral(",PC0"), device));
    EXPECT_EQ(workspace->physicalRoot()->getPath(device), kHome + QStringLiteral(",PC0"));
    // No warning may be pending at this point, so that the single one counted at the end can only
    // come from the lost device.
    EXPECT_TRUE(workspace->takeReadWarnings().isEmpty());

    // A path that names no place costs the one device its place, not the whole file: it goes home, said.
    Device::CDevice* lost = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    network.addDevice(lost);
    lost->setName(QStringLiteral("Lost"));
    EXPECT_TRUE(workspace->placeDevice(QStringLiteral("Intercity,Nowhere,Closet,Lost"), lost));
    EXPECT_EQ(workspace->physicalRoot()->getPath(lost), kHome + QStringLiteral(",Table,Lost"));
    EXPECT_EQ(workspace->takeReadWarnings().size(), 1);
}

TEST_F(WorkspaceFileTest, HomeRackNamingNoPlaceMakesTheFirstClosetHome)
{
    // HOMERACK leads to nothing because Intercity has no child "Gone". "Back Room", the one node
    // of TYPE 3, lies two levels down under "Town", so the search for a closet has to go below the
    // root's direct children.
    const QString xml = QStringLiteral(
        "<PHYSICALWORKSPACE><HOMERACK>Intercity,Gone</HOMERACK>"
        "<NODE><X>0</X><Y>0</Y><TYPE>0</TYPE><NAME>Intercity</NAME><SX>1</SX><SY>1</SY><W>20000</W><H>20000</H>"
        "<PATH/><CHILDREN><NODE><X>5</X><Y>5</Y><TYPE>1</TYPE><NAME>Town</NAME><SX>1</SX><SY>1</SY><W>2000</W>"
        "<H>2000</H><PATH/><CHILDREN><NODE><X>1</X><Y>1</Y><TYPE>3</TYPE><NAME>Back Room</NAME><SX>1</SX>"
        "<SY>1</SY><W>20</W><H>20</H><PATH/><CHILDREN/></NODE></CHILDREN></NODE></CHILDREN></NODE>"
        "<BGPATH/><NOTES/></PHYSICALWORKSPACE>");
    QDomDocument doc;
    QString error;
    ASSERT_TRUE(workspace->deserialize(parse(doc, xml), &error));
    ASSERT_NE(workspace->homeCloset(), nullptr);
    EXPECT_EQ(workspace->physicalRoot()->getPathTo(workspace->homeCloset()), QStringLiteral("Intercity,Town,Back Room"));

    Device::CDevice* pc = place(Device::ePc, QPointF(100, 100));
    ASSERT_NE(pc, nullptr);
    QDomDocument out;
    // Newly placed devices follow the replaced home closet: the table now stands in "Back Room",
    // and nothing of the default tree is left in the path.
    EXPECT_EQ(workspace->createWorkspaceElement(out, pc).lastChildElement().text(),
        QStringLiteral("Intercity,Town,Back Room,Table,PC0"));

    // A tree without any closet gets one under its root.
    ASSERT_TRUE(workspace->deserialize(parse(doc,
        "<PHYSICALWORKSPACE><HOMERACK/><NODE><X>0</X><Y>0</Y><TYPE>0</TYPE><NAME>Intercity</NAME><SX>1</SX>"
        "<SY>1</SY><W>20000</W><H>20000</H><PATH/><CHILDREN/></NODE><BGPATH/></PHYSICALWORKSPACE>"), &error));
    ASSERT_NE(workspace->homeCloset(), nullptr);
    EXPECT_EQ(workspace->physicalRoot()->getPathTo(workspace->homeCloset()), QStringLiteral("Intercity,Wiring Closet"));
}

TEST_F(WorkspaceFileTest, OlderShapeElementsAreReadAsTheyWereWrittenAndNotesKeepTheirDepth)
{
    // The shape readers for ellipses, lines and rectangles take the first child of the list
    // element and walk on from there, hence the firstChildElement() in those calls. The reader of
    // notes takes the NOTES element itself.
    CLogicalWorkspace* view = workspace->logicalView();
    QDomDocument doc;
    // Files of earlier releases hold an ellipse's centre and a corner the reader spans it from; that
    // ellipse comes back as those files always gave it.
    view->deserializeEllipses(parse(doc, "<ELLIPSES><ELLIPSE><TopLeftX>200</TopLeftX><TopLeftY>100</TopLeftY>"
                                         "<BottomRightX>240</BottomRightX><BottomRightY>120</BottomRightY>"
                                         "<Color><Red>1</Red><Green>2</Green><Blue>3</Blue></Color><Filled>1</Filled>"
                                         "</ELLIPSE></ELLIPSES>").firstChildElement());
    ASSERT_EQ(view->itemsOfType(CCanvasEllipse::Type).size(), 1u);
    auto* ellipse = static_cast<CCanvasEllipse*>(view->itemsOfType(CCanvasEllipse::Type).front());
    // The stored "top left" (200, 100) becomes the ellipse's position, its centre. The corner lies
    // 40 and 20 away, yet the size is 112 by 57 and not the plain doubles 80 and 40, so these
    // numbers pin down the exact spanning and rounding of the reader.
    EXPECT_EQ(ellipse->pos(), QPointF(200, 100));
    EXPECT_EQ(ellipse->width(), 112);
    EXPECT_EQ(ellipse->height(), 57);
    EXPECT_TRUE(ellipse->isFilled());
    EXPECT_EQ(ellipse->getClusterId(), QStringLiteral("1-1"));

    // Lines stop at the first element whose points are all 0.
    view->deserializeLines(parse(doc, "<LINES><LINE><StartX>1</StartX><StartY>2</StartY><EndX>3</EndX><EndY>4</EndY>"
                                      "</LINE><LINE/><LINE><StartX>9</StartX></LINE></LINES>").firstChildElement());
    // The empty second LINE reads as all zeros and ends the list, so the third, with StartX 9, is
    // not read and only one line exists.
    EXPECT_EQ(view->itemsOfType(CCanvasLine::Type).size(), 1u);

    // What this release writes reads back to the same geometry, moved lines included.
    CCanvasRectangle* rectangle = view->addRectangle(QPoint(10, 20), QPoint(50, 80), Qt::blue, true, false);
    CCanvasLine* line = view->addLine(QPoint(5, 5), QPoint(60, 70), Qt::red, true);
    // The move changes the line's position in the scene, not the two points it was made from. The
    // start is then (15, 15), and the written element has to carry that instead of (5, 5).
    line->moveBy(10, 10);
    CCanvasEllipse* drawn = view->addEllipse(QPoint(300, 300), QPoint(313, 309), Qt::green, true, false);
    QDomDocument out;
    const QDomElement rectangles = view->serializeRectangles(out);
    const QDomElement lines = view->serializeLines(out);
    const QDomElement ellipses = view->serializeEllipses(out);
    const QRectF rectangleWas = rectangle->sceneRectangle();
    const QPointF lineStart = line->sceneStart();
    const double width = drawn->width();
    // A second workspace starts without shapes, so whatever it shows must have come from the
    // elements just written.
    CWorkspace other;
    other.logicalView()->deserializeRectangles(rectangles.firstChildElement());
    other.logicalView()->deserializeLines(lines.firstChildElement());
    other.logicalView()->deserializeEllipses(ellipses.firstChildElement());
    EXPECT_EQ(static_cast<CCanvasRectangle*>(other.logicalView()->itemsOfType(CCanvasRectangle::Type).front())->sceneRectangle(),
        rectangleWas);
    bool found = false;
    // Two lines were written, the one read from the older file and the moved one, so the moved one
    // is searched for by its start. The ellipse check below relies on order instead: the drawn
    // ellipse was added last and is taken with back().
    for (QGraphicsItem* item : other.logicalView()->itemsOfType(CCanvasLine::Type))
        found |= static_cast<CCanvasLine*>(item)->sceneStart() == lineStart;
    EXPECT_TRUE(found) << "the moved line is saved where it was moved to";
    EXPECT_EQ(static_cast<CCanvasEllipse*>(other.logicalView()->itemsOfType(CCanvasEllipse::Type).back())->width(), width);

    // A note comes back at its depth, in the root when it names no cluster.
    view->deserializeNotes(parse(doc, "<NOTES><NOTE><X>10.5</X><Y>20</Y><Z>12.5</Z><TEXT>hi</TEXT></NOTE></NOTES>"));
    auto* note = static_cast<CCanvasNote*>(view->itemsOfType(CCanvasNote::Type).front());
    // Depth and position are compared with fractions, so a reader that cut them to whole numbers
    // would fail here.
    EXPECT_EQ(note->zValue(), 12.5);
    EXPECT_EQ(note->pos(), QPointF(10.5, 20));
    EXPECT_EQ(note->getClusterId(), QStringLiteral("1-1"));
}

TEST_F(WorkspaceFileTest, APlaceNamedWithACommaAndTwoDevicesOfOneNameAreSavedAndFoundAgain)
{
    CPhysicalObject* building = workspace->homeCloset()->getParentObject();
    // The comma in this name is also the separator of paths. In a written path it appears as "\,",
    // so that "North, East" stays one part and is not split into two.
    building->setName(QStringLiteral("North, East"));
    Device::CDevice* first = place(Device::ePc, QPointF(100, 100));
    Device::CDevice* second = place(Device::ePc, QPointF(300, 100));
    first->setName(QStringLiteral("Desk"));
    second->setName(QStringLiteral("Desk"));
    // In the order the network file writes them: the devices (which name their nodes), then the section.
    QDomDocument doc;
    const QString firstPath = workspace->createWorkspaceElement(doc, first).lastChildElement().text();
    const QString secondPath = workspace->createWorkspaceElement(doc, second).lastChildElement().text();
    const QDomElement section = workspace->serialize(doc);
    EXPECT_EQ(firstPath, QStringLiteral("Intercity,Home City,North\\, East,Main Wiring Closet,Table,Desk"));
    // Both devices yield the same path text, so the path alone cannot tell them apart. The reader
    // has to give each its own node among those that share the name.
    EXPECT_EQ(firstPath, secondPath);

    CWorkspace reopened;
    QString error;
    ASSERT_TRUE(reopened.deserialize(section, &error)) << error.toStdString();
    EXPECT_EQ(reopened.homeCloset()->getParentObject()->getName(), QStringLiteral("North, East"));
    // The first call must claim one of the two "Desk" nodes, so that the second call with the same
    // path moves on to the other.
    ASSERT_TRUE(reopened.placeDevice(firstPath, first));
    ASSERT_TRUE(reopened.placeDevice(secondPath, second));
    EXPECT_TRUE(reopened.takeReadWarnings().isEmpty()) << "both found their own node in the closet read";
    EXPECT_NE(reopened.physicalRoot()->findDeviceNode(first), reopened.physicalRoot()->findDeviceNode(second));
    // The closet holds just the table, and the table exactly two nodes: placing the devices used
    // the nodes that were read and added no others.
    ASSERT_EQ(reopened.homeCloset()->getChildCount(), 1u);
    EXPECT_EQ(reopened.homeCloset()->getChildObjectAt(0)->getChildCount(), 2u);
    // The devices belong to the fixture's network and are still shown by its workspace, so the
    // second workspace lets go of them before it is destroyed at the end of this test.
    reopened.forgetDevice(first);
    reopened.forgetDevice(second);
}

TEST_F(WorkspaceFileTest, DevicesOfOlderFilesStandAtTheirOldPlaceInTheHomeCloset)
{
    Device::CDevice* device = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    ASSERT_NE(device, nullptr);
    network.addDevice(device);
    QDomDocument doc;
    const QDomElement old = parse(doc, "<DEVICE><A/><B/><X>0</X><Y>-50</Y><E/><KIND>o_pc</KIND><BAD>x</BAD></DEVICE>");
    // Children of older device elements are found by position, so this steps over A and B to the
    // third one. The second argument of deserialize32 is the element with the y value: BAD holds
    // "x", which is no number, and is refused.
    const QDomElement x = old.firstChildElement().nextSiblingElement().nextSiblingElement();
    EXPECT_FALSE(workspace->deserialize32(x, old.lastChildElement(), device));
    ASSERT_TRUE(workspace->deserialize32(x, x.nextSiblingElement(), device));
    workspace->addDevice(device);
    CComponentItem* icon = workspace->logicalView()->findComponentItem(device);
    ASSERT_NE(icon, nullptr);
    // Old coordinates are shifted by (720, 450): x is 0 + 720 = 720 and y is -50 + 450 = 400.
    EXPECT_EQ(icon->centrePoint(), QPointF(720, 400));
    EXPECT_EQ(icon->clusterId(), QStringLiteral("1-1"));
    EXPECT_EQ(workspace->physicalRoot()->getPath(device), kHome + QStringLiteral(",Table,") + device->getName());
}

TEST_F(WorkspaceFileTest, ClusterTreeIsRebuiltUnderTheClusterItsHolderIdNames)
{
    CLogicalWorkspace* view = workspace->logicalView();
    QDomDocument doc;
    QString error;
    // C is nested inside B, but its CLOUDID is A's id "2-1#1". The id decides, not the nesting, so
    // A ends up with one child and B with none.
    ASSERT_TRUE(view->deserializeClusters(parse(doc,
        "<CLUSTERS><ROOTCLUSTER><NAME>Top</NAME><CLUSTERID>1-1</CLUSTERID>"
        "<CLUSTER><NAME>A</NAME><X>100</X><Y>100</Y><CLOUDID>1-1</CLOUDID><CLUSTERID>2-1#1</CLUSTERID></CLUSTER>"
        "<CLUSTER><NAME>B</NAME><X>200</X><Y>100</Y><CLOUDID>1-1</CLOUDID><CLUSTERID>2-1#2</CLUSTERID>"
        "<CLUSTER><NAME>C</NAME><X>5</X><Y>5</Y><CLOUDID>2-1#1</CLOUDID><CLUSTERID>3-11#1</CLUSTERID></CLUSTER>"
        "</CLUSTER></ROOTCLUSTER></CLUSTERS>"), &error));
    CClusterObject* root = view->rootCluster();
    ASSERT_EQ(root->getChildCount(), 2);
    EXPECT_EQ(root->getName(), QStringLiteral("Top"));
    CClusterObject* a = root->getChildCluster(0);
    EXPECT_EQ(a->getName(), QStringLiteral("A"));
    ASSERT_EQ(a->getChildCount(), 1) << "C is filed under the cluster its CLOUDID names";
    EXPECT_EQ(a->getChildCluster(0)->getName(), QStringLiteral("C"));
    EXPECT_EQ(root->getChildCluster(1)->getChildCount(), 0);
    EXPECT_EQ(view->findClusterItem(a)->centrePoint(), QPointF(100, 100));
    // Written back, the root is "Root" and "1-1" whatever it was called.
    QDomDocument out;
    const QDomElement written = view->serializeClusters(out).firstChildElement();
    EXPECT_EQ(written.firstChildElement(QStringLiteral("NAME")).text(), QStringLiteral("Root"));
    EXPECT_EQ(written.firstChildElement(QStringLiteral("CLUSTERID")).text(), QStringLiteral("1-1"));
    // A document written without this view holds no root cluster: the tree is the one of a new workspace.
    ASSERT_TRUE(view->deserializeClusters(parse(doc, "<CLUSTERS/>"), &error)) << error.toStdString();
    // The root is fetched again because reading clusters sets up the tree anew; the pointers taken
    // above describe the earlier tree.
    EXPECT_EQ(view->rootCluster()->getName(), QStringLiteral("Root"));
    EXPECT_EQ(view->rootCluster()->getId(), QStringLiteral("1-1"));
    EXPECT_EQ(view->rootCluster()->getChildCount(), 0);
}

// A document written without this workspace holds an empty PHYSICALWORKSPACE: the tree stays that of a new
// workspace, its home closet too; a part of the three is still refused.
TEST_F(WorkspaceFileTest, AnEmptyPhysicalWorkspaceKeepsTheTreeOfANewOne)
{
    QDomDocument before;
    // The whole section is compared as text, so any change to a place, the home closet, the
    // background or the notes would show.
    const QString fresh = ::Test::xmlText(workspace->serialize(before));
    QDomDocument doc;
    QString error;
    ASSERT_TRUE(workspace->deserialize(parse(doc, "<PHYSICALWORKSPACE/>"), &error)) << error.toStdString();
    QDomDocument after;
    EXPECT_EQ(::Test::xmlText(workspace->serialize(after)), fresh);
    EXPECT_TRUE(workspace->takeReadWarnings().isEmpty());
    // Having none of the three leading elements is accepted as "nothing written", but having only
    // HOMERACK counts as damage, and the error tells how many were found.
    EXPECT_FALSE(workspace->deserialize(parse(doc, "<PHYSICALWORKSPACE><HOMERACK>x</HOMERACK></PHYSICALWORKSPACE>"), &error));
    EXPECT_EQ(error.toStdString(), "PHYSICALWORKSPACE holds 1 of its first three elements (HOMERACK, NODE, BGPATH).");
}

TEST_F(WorkspaceFileTest, IconsWrittenWithoutAPlaceStandInRowsInTheOrderTheyAreRead)
{
    QDomDocument doc;
    std::vector<QPointF> centres;
    for (int i = 0; i < 22; ++i) {
        Device::CDevice* device = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
        ASSERT_NE(device, nullptr);
        network.addDevice(device);
        // Without X and Y the view picks the place itself: 20 icons to a row, 80 apart both ways,
        // starting at (60, 60). Icon i stands at x = 60 + 80 * (i % 20) and y = 60 + 80 * (i /
        // 20), so icon 19 ends the first row at x 1580 and icon 20 starts the next at (60, 140).
        ASSERT_TRUE(workspace->deserializeDeviceItem(parse(doc, "<LOGICAL/>"), device));
        CComponentItem* icon = workspace->logicalView()->findComponentItem(device);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->clusterId(), QStringLiteral("1-1"));
        centres.push_back(icon->centrePoint());
    }
    EXPECT_EQ(centres[0], QPointF(60, 60));
    EXPECT_EQ(centres[1], QPointF(140, 60));
    EXPECT_EQ(centres[19], QPointF(60 + 19 * 80, 60));
    EXPECT_EQ(centres[20], QPointF(60, 140));
    EXPECT_EQ(centres[21], QPointF(140, 140));
}

} // namespace

} // namespace WorkspaceFileCases
