#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "documents/NetworkFile.h"
#include "gui/shell/AppWindow.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalRack.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/gui/support/ShownWorkspace.h"

#include <QtTest/QTest>
#include <QtXml/QDomDocument>

namespace PhysicalRackCases {

namespace {

Device::CDeviceDescriptor* modelOf(int type, const char* name)
{
    return Device::findDeviceDescriptor(type, name);
}

// The closet's containers and what each holds, as text: "Rack: Router0@5 Switch0@16".
QStringList closetText(const CPhysicalObject* closet)
{
    QStringList lines;
    for (unsigned i = 0; i < closet->getChildCount(); ++i) {
        const CPhysicalObject* container = closet->getChildObjectAt(i);
        QStringList devices;
        for (unsigned j = 0; j < container->getChildCount(); ++j) {
            const CPhysicalObject* node = container->getChildObjectAt(j);
            devices << QStringLiteral("%1@%2").arg(node->getDevice() ? node->getDevice()->getName() : QStringLiteral("-"))
                           .arg(node->getX());
        }
        lines << container->getName() + QStringLiteral(": ") + devices.join(QLatin1Char(' '));
    }
    return lines;
}

class PhysicalPlacesTest : public GuiKit::CShownWorkspaceTest
{
protected:
    Device::CDevice* place(int type, const char* model, const QPointF& point)
    {
        return view->placeDevice(point, QPixmap(), modelOf(type, model));
    }
};

class PhysicalRoundTripTest : public GuiKit::CShownWindowTest
{
protected:
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

} // namespace

TEST(PhysicalRackObjectTest, SlotsAreBookedInRunsOfThreeUnitsAndFiveAfterAKeptTop)
{
    CPhysicalObject closet(CPhysicalObject::eWiringCloset, QStringLiteral("Closet"), nullptr);
    auto* rack = new CPhysicalRackObject(QStringLiteral("Rack"), &closet);
    EXPECT_EQ(rack->findFreeSlot(1), 5);
    rack->markSlots(5, true, 1);
    EXPECT_EQ(rack->findFreeSlot(1), 13);
    EXPECT_EQ(rack->findFreeSlot(0), 13); // five free slots in a row
    // Twelve 1-unit devices fit, a thirteenth does not.
    int placed = 1;
    for (int slot = rack->findFreeSlot(1); slot >= 0; slot = rack->findFreeSlot(1), ++placed)
        rack->markSlots(slot, true, 1);
    EXPECT_EQ(placed, 12);
    // A freed run in the middle is the first one found again.
    rack->markSlots(21, false, 1);
    EXPECT_EQ(rack->findFreeSlot(1), 21);
    EXPECT_EQ(rack->findFreeSlot(2), -1);

    struct Case { int units; int fit; } cases[] = { { 2, 8 }, { 5, 4 } };
    for (const Case& c : cases) {
        CPhysicalRackObject fresh(QStringLiteral("Rack"), nullptr);
        int count = 0;
        for (int slot = fresh.findFreeSlot(c.units); slot >= 0; slot = fresh.findFreeSlot(c.units), ++count)
            fresh.markSlots(slot, true, c.units);
        EXPECT_EQ(count, c.fit) << c.units;
    }
}

TEST(PhysicalTableObjectTest, ATableTakesFivePcsTwoPrintersOrFourOthers)
{
    struct Case { int type; int fit; } cases[] = { { Device::ePc, 5 }, { Device::ePrinter, 2 }, { Device::eSwitch, 4 } };
    for (const Case& c : cases) {
        CPhysicalTableObject table(QStringLiteral("Table"), nullptr);
        const int width = CPhysicalTableObject::tableWidthOfDeviceType(c.type);
        int count = 0;
        while (table.hasRoom(width)) {
            table.addUsedWidth(width);
            ++count;
        }
        EXPECT_EQ(count, c.fit) << c.type;
    }
}

TEST_F(PhysicalPlacesTest, NewDevicesGoIntoTheHomeClosetsRackAndTable)
{
    Device::CDevice* router = place(Device::eRouter, "Router-CX", QPointF(100, 100));
    Device::CDevice* sw = place(Device::eSwitch, "7134-86", QPointF(300, 100));
    Device::CDevice* pc0 = place(Device::ePc, "PC-CX", QPointF(100, 300));
    Device::CDevice* pc1 = place(Device::ePc, "PC-CX", QPointF(300, 300));
    ASSERT_TRUE(router && sw && pc0 && pc1);
    CPhysicalObject* closet = workspace->homeCloset();
    EXPECT_EQ(closet->getName(), QStringLiteral("Main Wiring Closet"));
    EXPECT_EQ(closetText(closet), (QStringList { QStringLiteral("Rack: %1@5 %2@16").arg(router->getName(), sw->getName()),
                                      QStringLiteral("Table: %1@50 %2@50").arg(pc0->getName(), pc1->getName()) }));
    EXPECT_EQ(workspace->physicalRoot()->getPath(pc0),
        QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet,Table,%1").arg(pc0->getName()));

    // Deleting the last device of the rack deletes the rack; the table's room comes back.
    view->removeDevice(view->findComponentItem(router));
    view->removeDevice(view->findComponentItem(sw));
    EXPECT_EQ(closetText(closet), (QStringList { QStringLiteral("Table: %1@50 %2@50").arg(pc0->getName(), pc1->getName()) }));
    view->removeDevice(view->findComponentItem(pc1));
    auto* table = dynamic_cast<CPhysicalTableObject*>(closet->getChildObjectAt(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getUsedWidth(), 786 + 50);
}

TEST_F(PhysicalPlacesTest, AFullHomeClosetGivesWayToANewClosetBesideIt)
{
    // Five PCs fill a table; eleven take three tables, and three containers end the closet.
    std::vector<Device::CDevice*> pcs;
    for (int i = 0; i < 11; ++i)
        pcs.push_back(place(Device::ePc, "PC-CX", QPointF(50 + 60 * i, 300)));
    CPhysicalObject* first = workspace->physicalRoot()->findDeviceNode(pcs.front())->getParentObject()->getParentObject();
    EXPECT_EQ(first->getChildCount(), 3u);
    Device::CDevice* next = place(Device::ePc, "PC-CX", QPointF(400, 500));
    CPhysicalObject* closet = workspace->physicalRoot()->findDeviceNode(next)->getParentObject()->getParentObject();
    EXPECT_NE(closet, first);
    EXPECT_EQ(closet->getType(), CPhysicalObject::eWiringCloset);
    EXPECT_EQ(closet->getParentObject(), first->getParentObject());
    EXPECT_EQ(workspace->homeCloset(), closet);
}

TEST_F(PhysicalRoundTripTest, RacksAndTablesComeBackFromTheFileWithTheirRoomBooked)
{
    Device::CDevice* router = view()->placeDevice(QPointF(100, 100), QPixmap(), modelOf(Device::eRouter, "Router-CX"));
    Device::CDevice* pc = view()->placeDevice(QPointF(300, 300), QPixmap(), modelOf(Device::ePc, "PC-CX"));
    ASSERT_TRUE(router && pc);
    const QString routerName = router->getName();
    const QString pcName = pc->getName();
    const QString path = GuiKit::scratchFolder() + QStringLiteral("/racks.cxn");
    seam.fileNames = { path };
    ASSERT_TRUE(window->fileSaveAs());
    prompt.answers = { 1 };
    ASSERT_TRUE(window->fileNew());
    ASSERT_TRUE(window->fileOpen(path));
    CWorkspace* workspace = window->currentWorkspace();
    CPhysicalObject* closet = workspace->homeCloset();
    ASSERT_NE(closet, nullptr);
    EXPECT_EQ(closetText(closet), (QStringList { QStringLiteral("Rack: %1@5").arg(routerName),
                                      QStringLiteral("Table: %1@50").arg(pcName) }));
    ASSERT_NE(dynamic_cast<CPhysicalRackObject*>(closet->getChildObjectAt(0)), nullptr);
    // The router's slots are booked again: the next rack device goes below it.
    Device::CDevice* sw = view()->placeDevice(QPointF(500, 100), QPixmap(), modelOf(Device::eSwitch, "7134-86"));
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(closetText(closet).front(), QStringLiteral("Rack: %1@5 %2@16").arg(routerName, sw->getName()));
}

} // namespace PhysicalRackCases
