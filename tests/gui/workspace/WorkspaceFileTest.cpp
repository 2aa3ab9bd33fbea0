#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/support/SimTime.h"

#include <QtXml/QDomDocument>

#include <memory>

namespace {

const QString kHome = QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet");

class WorkspaceFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        CNetwork::setCurrentNetwork(&network);
        workspace = std::make_unique<CWorkspace>();
    }
    void TearDown() override
    {
        workspace.reset();
        CNetwork::setCurrentNetwork(nullptr);
    }

    Device::CDevice* place(int type, const QPointF& point)
    {
        Device::CDeviceDescriptor* model = GuiKit::firstModel(type);
        return workspace->logicalView()->placeDevice(point, QPixmap(), model);
    }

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
    EXPECT_EQ(logical.firstChildElement(QStringLiteral("DEVCLUSTERID")).text(), QStringLiteral("1-1"));
    const QDomElement physical = logical.nextSiblingElement();
    EXPECT_EQ(physical.tagName(), QStringLiteral("PHYSICAL"));
    EXPECT_EQ(physical.text(), kHome + QStringLiteral(",PC0"));
    // A renamed device is written under its new name.
    pc->setName(QStringLiteral("Desk"));
    EXPECT_EQ(workspace->createWorkspaceElement(doc, pc).lastChildElement().text(), kHome + QStringLiteral(",Desk"));
}

TEST_F(WorkspaceFileTest, ReadingIconsAndPlacesRefusesWhatNamesNothing)
{
    Device::CDevice* device = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    ASSERT_NE(device, nullptr);
    network.addDevice(device);
    QDomDocument doc;
    EXPECT_FALSE(workspace->deserializeDeviceItem(parse(doc, "<LOGICAL><X>a</X><Y>2</Y></LOGICAL>"), device));
    ASSERT_TRUE(workspace->deserializeDeviceItem(parse(doc, "<LOGICAL><X>300</X><Y>200</Y></LOGICAL>"), device));
    CComponentItem* icon = workspace->logicalView()->findComponentItem(device);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->clusterId(), QStringLiteral("1-1"));
    EXPECT_EQ(icon->centrePoint(), QPointF(300, 200));
    EXPECT_TRUE(workspace->placeDevice(kHome + QStringLiteral(",PC0"), device));
    EXPECT_EQ(workspace->physicalRoot()->getPath(device), kHome + QStringLiteral(",PC0"));
    EXPECT_TRUE(workspace->takeReadWarnings().isEmpty());

    // A path that names no place costs the one device its place, not the whole file: it goes home, said.
    Device::CDevice* lost = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    network.addDevice(lost);
    lost->setName(QStringLiteral("Lost"));
    EXPECT_TRUE(workspace->placeDevice(QStringLiteral("Intercity,Nowhere,Closet,Lost"), lost));
    EXPECT_EQ(workspace->physicalRoot()->getPath(lost), kHome + QStringLiteral(",Lost"));
    EXPECT_EQ(workspace->takeReadWarnings().size(), 1);
}

TEST_F(WorkspaceFileTest, HomeRackNamingNoPlaceMakesTheFirstClosetHome)
{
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
    EXPECT_EQ(workspace->createWorkspaceElement(out, pc).lastChildElement().text(),
        QStringLiteral("Intercity,Town,Back Room,PC0"));

    // A tree without any closet gets one under its root.
    ASSERT_TRUE(workspace->deserialize(parse(doc,
        "<PHYSICALWORKSPACE><HOMERACK/><NODE><X>0</X><Y>0</Y><TYPE>0</TYPE><NAME>Intercity</NAME><SX>1</SX>"
        "<SY>1</SY><W>20000</W><H>20000</H><PATH/><CHILDREN/></NODE><BGPATH/></PHYSICALWORKSPACE>"), &error));
    ASSERT_NE(workspace->homeCloset(), nullptr);
    EXPECT_EQ(workspace->physicalRoot()->getPathTo(workspace->homeCloset()), QStringLiteral("Intercity,Wiring Closet"));
}

} // namespace
