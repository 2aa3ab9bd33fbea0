/*
 * Checks how devices are stored in racks and tables of a wiring closet and how that closet is
 * shown. The first tests work on bare rack and table objects and pin down their room in numbers.
 * The next place devices through the logical view, which books that room in the home closet, and
 * compare the result as text through closetText. The window tests save and reopen a file and
 * switch to the closet view at several zoom steps. The last ones cover the text of the device
 * tooltip and the choice of cable pictures.
 */
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/core/Scheduler.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/shell/ModeBars.h"
#include "documents/NetworkFile.h"
#include "gui/shell/AppWindow.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalCable.h"
#include "gui/workspace/PhysicalRack.h"
#include "gui/workspace/RackView.h"
#include "gui/workspace/QuickDeviceInfo.h"
#include "gui/shell/InterfaceLocks.h"
#include "engine/ports/HostPort.h"
#include "engine/core/IpAddress.h"
#include "gui/workspace/Workspace.h"
#include "gui/shell/PixmapStore.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/gui/support/ShownWorkspace.h"

#include <QtTest/QTest>
#include <QtXml/QDomDocument>
#include <QtCore/QSet>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtGui/QHelpEvent>
#include <set>

namespace PhysicalRackCases {

namespace {

Device::CDeviceDescriptor* modelOf(int type, const char* name)
{
    return Device::findDeviceDescriptor(type, name);
}

// The closet's containers and what each holds, as text: "Rack: Router0@5 Switch0@16".
QStringList closetText(const CPhysicalObject* closet)
{
    // Lines and entries keep the order of the children, so a comparison also checks the order of
    // placing. In a rack the number after the @ is the slot the device was given; on a table every
    // PC shows 50, so there it does not tell neighbours apart.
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

// Places devices the way a user does, through the logical view, so the physical tree is filled as
// a side effect and not by the test. A null result means that nothing was placed, which is why the
// tests assert the pointers before using them.
class PhysicalPlacesTest : public GuiKit::CShownWorkspaceTest
{
protected:
    Device::CDevice* place(int type, const char* model, const QPointF& point)
    {
        return view->placeDevice(point, QPixmap(), modelOf(type, model));
    }
};

// Runs with a whole window, for what needs the file commands, the zoom or the logical and physical
// switch. prompt and seam supply the answers and file names that dialogs would otherwise ask for.
class PhysicalWindowTest : public GuiKit::CShownWindowTest
{
protected:
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

} // namespace

// A device of n units takes 3n + 5 slots, and the first 5 slots of the rack stay free. One unit
// takes 8, so the slot after 5 is 13; asking for 0 units still needs a run of 5.
TEST(PhysicalRackObjectTest, SlotsAreBookedInRunsOfThreeUnitsAndFiveAfterAKeptTop)
{
    GuiKit::startOnce(); // places load their background pictures
    CPhysicalObject closet(CPhysicalObject::eWiringCloset, QStringLiteral("Closet"), nullptr);
    auto* rack = new CPhysicalRackObject(QStringLiteral("Rack"), &closet);
    EXPECT_EQ(rack->findFreeSlot(1), 5);
    rack->markSlots(5, true, 1);
    EXPECT_EQ(rack->findFreeSlot(1), 13);
    EXPECT_EQ(rack->findFreeSlot(0), 13); // five free slots in a row
    // Twelve 1-unit devices fit, a thirteenth does not.
    int placed = 1;
    // placed starts at 1 for the device already booked at slot 5. The loop ends when findFreeSlot
    // gives -1, its answer for a rack without a long enough run.
    for (int slot = rack->findFreeSlot(1); slot >= 0; slot = rack->findFreeSlot(1), ++placed)
        rack->markSlots(slot, true, 1);
    EXPECT_EQ(placed, 12);
    // A freed run in the middle is the first one found again.
    rack->markSlots(21, false, 1);
    // 21 is the third device's slot, 5 + 8 + 8. The gap it leaves is 8 slots long, enough for one
    // unit but not for the 11 that two units need, so the next call finds nothing.
    EXPECT_EQ(rack->findFreeSlot(1), 21);
    EXPECT_EQ(rack->findFreeSlot(2), -1);

    // Two units take 11 slots, so eight devices use 88 and a ninth would need 99. Five units take
    // 20, so four use 80 and a fifth would need 100. Both limits agree with the twelve 1-unit
    // devices, which use 96.
    struct Case { int units; int fit; } cases[] = { { 2, 8 }, { 5, 4 } };
    for (const Case& c : cases) {
        CPhysicalRackObject fresh(QStringLiteral("Rack"), nullptr);
        int count = 0;
        for (int slot = fresh.findFreeSlot(c.units); slot >= 0; slot = fresh.findFreeSlot(c.units), ++count)
            fresh.markSlots(slot, true, c.units);
        EXPECT_EQ(count, c.fit) << c.units;
    }
}

// A table has no slots, only a used width that grows with each device. hasRoom must be asked
// before addUsedWidth, as it tells whether one more device of that width still fits.
TEST(PhysicalTableObjectTest, ATableTakesFivePcsTwoPrintersOrFourOthers)
{
    GuiKit::startOnce();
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

// Routers and switches share a rack, PCs go to a table, and each container appears with its first
// device. The router fills two units, 6 + 5 = 11 slots from slot 5 on, so the switch gets slot 16.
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
    // With the rack gone the table has moved up to index 0. The cast is needed because the used
    // width is kept by the table class, not by the plain place.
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
    // The twelfth PC opens a new closet although the third table holds a single PC and has room
    // for four more: the number of containers decides, not the room left on them. The new closet
    // stands in the same building and becomes the home closet, so later devices follow it.
    Device::CDevice* next = place(Device::ePc, "PC-CX", QPointF(400, 500));
    CPhysicalObject* closet = workspace->physicalRoot()->findDeviceNode(next)->getParentObject()->getParentObject();
    EXPECT_NE(closet, first);
    EXPECT_EQ(closet->getType(), CPhysicalObject::eWiringCloset);
    EXPECT_EQ(closet->getParentObject(), first->getParentObject());
    EXPECT_EQ(workspace->homeCloset(), closet);
}

TEST_F(PhysicalWindowTest, RacksAndTablesComeBackFromTheFileWithTheirRoomBooked)
{
    Device::CDevice* router = view()->placeDevice(QPointF(100, 100), QPixmap(), modelOf(Device::eRouter, "Router-CX"));
    Device::CDevice* pc = view()->placeDevice(QPointF(300, 300), QPixmap(), modelOf(Device::ePc, "PC-CX"));
    ASSERT_TRUE(router && pc);
    // The names are copied as text because the checks come after fileNew and fileOpen, when the
    // pointers to the placed devices must no longer be used.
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
    // The rack must come back as the rack class and not as a plain place of that kind, since only
    // the class can book slots.
    ASSERT_NE(dynamic_cast<CPhysicalRackObject*>(closet->getChildObjectAt(0)), nullptr);
    // The router's slots are booked again: the next rack device goes below it.
    Device::CDevice* sw = view()->placeDevice(QPointF(500, 100), QPixmap(), modelOf(Device::eSwitch, "7134-86"));
    ASSERT_NE(sw, nullptr);
    // A rack read without its bookings would offer slot 5 again, on top of the router; 16 shows
    // that the router's 11 slots were taken into account.
    EXPECT_EQ(closetText(closet).front(), QStringLiteral("Rack: %1@5 %2@16").arg(routerName, sw->getName()));
}

TEST_F(PhysicalWindowTest, ThePhysicalSwitchShowsTheClosetsRackAndTableAndZoomsInSteps)
{
    auto placeModel = [&](int type, const char* model, const QPointF& at) {
        return view()->placeDevice(at, QPixmap(), modelOf(type, model));
    };
    Device::CDevice* router = placeModel(Device::eRouter, "Router-CX", QPointF(420, 70));
    Device::CDevice* sw = placeModel(Device::eSwitch, "7134-86", QPointF(420, 220));
    Device::CDevice* pc0 = placeModel(Device::ePc, "PC-CX", QPointF(250, 380));
    Device::CDevice* pc1 = placeModel(Device::ePc, "PC-CX", QPointF(590, 380));
    ASSERT_TRUE(router && sw && pc0 && pc1);
    for (auto [a, b] : { std::pair { pc0, sw }, std::pair { pc1, sw }, std::pair { router, sw } }) {
        // The cable tool is chosen anew for each pair, and the two clicks on the device icons then
        // set its ends. The points are mapped from scene to viewport because the mouse events go
        // to the viewport.
        view()->addItem(QStringLiteral("Auto"), nullptr, false);
        for (Device::CDevice* end : { a, b })
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                view()->mapFromScene(view()->findComponentItem(end)->centrePoint()));
    }
    ASSERT_EQ(network()->getNumberOfLinks(), 3u);

    // The physical switch shows the Intercity first; the working closet is a step away.
    QTest::mouseClick(window->getPLSwitch()->secondButton(), Qt::LeftButton);
    EXPECT_EQ(window->currentWorkspace()->rackView(), nullptr);
    window->currentWorkspace()->switchToHomeCloset();
    // This pointer and the containers taken from it hold only until the next zoom or switch, which
    // replaces the view. That is why the checks below ask the workspace for rackView again.
    CRackView* closetView = window->currentWorkspace()->rackView();
    ASSERT_NE(closetView, nullptr);
    EXPECT_TRUE(closetView->isVisible());
    ASSERT_EQ(closetView->containers().size(), 2u);
    CRackWidget* rack = closetView->containers()[0];
    CRackWidget* table = closetView->containers()[1];
    EXPECT_FALSE(rack->isTable());
    EXPECT_TRUE(table->isTable());
    // The device pictures on them come from the device windows (tested with those).

    // Zooming in twice goes to step 160 and stays; each step builds the view anew at its scale.
    window->zoomIn();
    window->zoomIn();
    EXPECT_EQ(window->currentWorkspace()->getPhysicalZoomStep(), 160);
    ASSERT_NE(window->currentWorkspace()->rackView(), nullptr);
    // A smaller step means a closer view. From the starting step 200 the first zoom in leads to
    // 160 and the second changes nothing; two steps out then pass 200 and end at 240.
    EXPECT_EQ(window->currentWorkspace()->rackView()->scale(), 0.4);
    window->zoomOut();
    window->zoomOut();
    EXPECT_EQ(window->currentWorkspace()->getPhysicalZoomStep(), 240);
    window->zoomReset();
    EXPECT_EQ(window->currentWorkspace()->getPhysicalZoomStep(), 200);
    // The physical zoom is kept apart from the logical view, whose percentage has not moved.
    EXPECT_EQ(view()->zoomPercent(), 100);

    // Back to the logical view: the closet view goes.
    QTest::mouseClick(window->getPLSwitch()->firstButton(), Qt::LeftButton);
    EXPECT_EQ(window->currentWorkspace()->rackView(), nullptr);
}

TEST_F(PhysicalPlacesTest, TheDeviceTooltipReportsPortsGatewayAndPhysicalLocation)
{
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(200, 200));
    Device::CDevice* router = place(Device::eRouter, "Router-CX", QPointF(400, 200));
    ASSERT_TRUE(pc && router);
    const QString pcText = view->deviceTipText(pc);
    const QStringList lines = pcText.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Link   IP Address         MAC Address      "));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Down   <not set>          "))) << lines[1].toStdString();
    EXPECT_TRUE(pcText.contains(QStringLiteral("\nGateway:  <not set>\nDNS Server:  <not set>\n")));
    EXPECT_TRUE(pcText.endsWith(
        QStringLiteral("Physical Location: Intercity, Home City, Corporate Office, Main Wiring Closet")));

    // A router lists its host ports with their addresses, then its host name.
    Port::CPort* first = nullptr;
    // Takes the first port with an address of its own and stops there. The cast in the condition
    // also makes the static_cast below valid.
    for (int i = 0; i < router->getPortCount() && !first; ++i)
        if (dynamic_cast<Port::CHostPort*>(router->getOrderedPortAt(i)))
            first = router->getOrderedPortAt(i);
    ASSERT_NE(first, nullptr);
    static_cast<Port::CHostPort*>(first)->setIpAddress(CIpAddress(QStringLiteral("10.0.0.1").toStdString()),
        CIpAddress(QStringLiteral("255.0.0.0").toStdString()));
    const QString routerText = view->deviceTipText(router);
    EXPECT_TRUE(routerText.startsWith(QStringLiteral("Port"))) << routerText.toStdString();
    EXPECT_TRUE(routerText.contains(QStringLiteral("10.0.0.1/8"))) << routerText.toStdString();
    // The host name is the one the router runs with, not its display name.
    EXPECT_TRUE(routerText.contains(QStringLiteral("Hostname: Router\n"))) << routerText.toStdString();
    // The line break in the expected texts matters: it ends the name, so a longer one that merely
    // starts with Router or R1 would not match.
    dynamic_cast<Device::CHalvoDevice*>(router)->setHostName("R1");
    EXPECT_TRUE(view->deviceTipText(router).contains(QStringLiteral("Hostname: R1\n")));
    EXPECT_FALSE(view->deviceTipText(router).contains(QStringLiteral("Router-CX")));
    EXPECT_EQ(CQuickDeviceInfo::deviceInfoText(nullptr), QStringLiteral("ERROR: DEVICE DOES NOT EXIST"));

    // Resting the mouse on the icon shows it, unless the activity locks tooltips: then nothing, not even a box.
    struct CTipLock : CInterfaceLockQuery {
        // The lock registers itself while it lives and takes itself out again in its destructor,
        // so no pointer to this local object is left behind when the test ends. It hands out a
        // text for every item but locks just the tooltips, and only while locked is true.
        CTipLock() { setInterfaceLockQuery(this); }
        ~CTipLock() override { setInterfaceLockQuery(nullptr); }
        bool isLocked(const QString& item, const QString&, const QString&, QString* text) const override
        {
            *text = item;
            return locked && item == QLatin1String("Global Tooltip");
        }
        bool locked = true;
    } lock;
    const QPoint on = at(view->findComponentItem(pc)->centrePoint());
    QHelpEvent locked(QEvent::ToolTip, on, view->viewport()->mapToGlobal(on));
    // The event is sent straight to the viewport, so the test need not wait for the mouse to rest.
    // With the lock on, the tip text must not appear and no message box may be recorded; the same
    // event after unlocking must show it.
    QApplication::sendEvent(view->viewport(), &locked);
    EXPECT_NE(QToolTip::text(), pcText);
    EXPECT_TRUE(seam.informations.empty());
    lock.locked = false;
    QHelpEvent rest(QEvent::ToolTip, on, view->viewport()->mapToGlobal(on));
    QApplication::sendEvent(view->viewport(), &rest);
    EXPECT_EQ(QToolTip::text(), pcText);
    // The tooltip is shared by the whole application, so it is hidden before other tests look at
    // it.
    QToolTip::hideText();
    EXPECT_EQ(CQuickDeviceInfo::padRight(QStringLiteral("abcdef"), 3), QStringLiteral("abcdef"));
    // The container and the device are left out of the location. Here both are called Rack, and so
    // begins the place Rackham, which must stay whole: cutting the text at the first Rack would
    // leave only Intercity and City.
    EXPECT_EQ(CQuickDeviceInfo::locationText(QStringLiteral("Intercity,City,Rackham,Rack,Rack"), QStringLiteral("Rack")),
        QStringLiteral("Intercity, City, Rackham"));
}

// Connects one link of each sort and asks for the pictures at a given end. On the serial link one
// port is made the DCE end, so the same cable has to give DCE pictures there and DTE pictures at
// the other port.
TEST_F(PhysicalPlacesTest, CablePicturesFollowTheCableKindTheEndAndThePlugDirection)
{
    Port::CPort serialPort(Port::eSerial);
    Port::CPort smartPort(Port::eSmartSerial);
    Link::CSerial serial(0);
    ASSERT_TRUE(serial.connectPorts(&serialPort, &smartPort));
    serial.setDcePort(&serialPort);
    Port::CPort copperA(Port::eCopperFastEthernet);
    Port::CPort copperB(Port::eCopperFastEthernet);
    Link::CCopper crossover(Link::CCopper::eCrossOver, 0);
    ASSERT_TRUE(crossover.connectPorts(&copperA, &copperB));
    Port::CPort coaxA(Port::eCopperCoaxial);
    Port::CPort coaxB(Port::eCopperCoaxial);
    Link::CCoaxialLine coax(0);
    coax.connectPorts(&coaxA, &coaxB);

    // One row is one call of loadImage with its expected results. Direction 0 gives a plug
    // pointing down, 1 one pointing up, and 2 the side form, which also shifts the picture by 42
    // to the left. For copper, horizontal swaps the upright body for a lying tail. An empty name
    // means no picture.
    struct Case {
        const Port::CPort* port;
        int direction;
        bool horizontal;
        const char* head;
        const char* body;
        const char* tail;
        QPoint offset;
    } cases[] = {
        { &serialPort, 0, false, "gRealSerialDCE_HeadDown.xpm", "gRealSerialDCE_Vert.xpm", "", {} },
        { &serialPort, 2, false, "gRealSerialDCE_HeadDownSide.xpm", "gRealSerialDCE_Vert.xpm", "", { -42, 0 } },
        { &smartPort, 1, false, "gRealSmartSerialDTE_HeadUp.xpm", "gRealSmartSerialDTE_Vert_HeadSide.xpm", "", {} },
        { &smartPort, 0, true, "gRealSmartSerialDTE_HeadDown.xpm", "gRealSmartSerialDTE_Vert_HeadDown.xpm", "", {} },
        { &copperA, 1, false, "gRealCopperXO_HeadUp.xpm", "gRealCopperXO_Vert.xpm", "", {} },
        { &copperA, 0, true, "gRealCopperXO_TABLE.xpm", "", "gRealCopperXO_TABLE_Horiz.xpm", {} },
        { &coaxA, 0, false, "", "", "", {} },
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each case starts with empty outputs and cannot pass on what
        // the row before left in them.
        QString head, body, tail, tip;
        QPoint offset;
        CPhysicalCable::loadImage(c.port, c.direction, c.horizontal, &head, &body, &tail, &offset, &tip);
        const auto art = [](const char* name) {
            return *name ? QStringLiteral("../art/PhysicalView/Cables/") + QLatin1String(name) : QString();
        };
        EXPECT_EQ(head, art(c.head)) << c.head;
        EXPECT_EQ(body, art(c.body)) << c.head;
        EXPECT_EQ(tail, art(c.tail)) << c.head;
        EXPECT_EQ(offset, c.offset) << c.head;
        EXPECT_EQ(tip.isEmpty(), !*c.head) << c.head;
    }
    // A link without pictures leaves an empty widget without a tip.
    QWidget holder;
    // Both cables are children of holder and stand on the stack. They are declared after it and so
    // destroyed before it; the other way round, holder would delete them itself.
    CPhysicalCable none(&holder, &coaxA, 0, 0, 0, 10, 40, 2.0);
    EXPECT_TRUE(none.picture().isNull());
    EXPECT_TRUE(none.toolTip().isEmpty());
    // A head-up cable stands above its box by its picture less the plug.
    CPhysicalCable up(&holder, &copperA, 1, 5, 100, 10, 60, 2.0);
    ASSERT_FALSE(up.picture().isNull());
    EXPECT_EQ(up.picture().height(), 30);
    // Scale 2.0 halves the measures: the picture is 60 / 2 = 30 high, and (60 - 18) / 2 = 21 of it
    // rise above the box, so it starts at 100 - 21 = 79. The remaining 9 are the plug, which
    // reaches into the box.
    EXPECT_EQ(up.y(), 100 - (60 - 18) / 2);

    // The pictures are the program's own drawings (the closet's cables are tested with the device pictures).
    EXPECT_FALSE(Art::isPlaceholder(Art::cachedPixmap(up.headArt())));
}

} // namespace PhysicalRackCases

