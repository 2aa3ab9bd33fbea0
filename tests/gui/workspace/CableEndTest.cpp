#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/ModuleViews.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/support/TypedConsole.h"

#include <QtGui/QDrag>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>

#include <ostream>
#include <string>

// The cabling tool waits for a cable's second end while the first end's port goes: it lets go of that end and
// waits for a first end again, with the same cable; an end whose port stays is kept.
namespace CableEndCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

enum class EWay {
    ePcCardTakenOut,
    eRouterModuleTakenOut,
    eDeviceDeleted,
    eAutomaticFirstDeviceDeleted,
    eOtherDevicesCardTakenOut,
    eNoInterfaceOfASubInterface
};

struct CWay
{
    const char* name;
    EWay way;
    // The cable letter the device box hands over.
    char cable;
    // Whether the way deletes the port of the first end.
    bool endGoes;
};

// A module goes through the Physical tab of the device's window; a device through the view's own deletion, which
// its Delete tool, a cluster's deletion and undo share; "no interface" is typed at the router's console.
const CWay kWays[] = {
    { "PcCardTakenOut", EWay::ePcCardTakenOut, 'S', true },
    { "RouterModuleTakenOut", EWay::eRouterModuleTakenOut, 'X', true },
    { "DeviceDeleted", EWay::eDeviceDeleted, 'S', true },
    { "AutomaticFirstDeviceDeleted", EWay::eAutomaticFirstDeviceDeleted, 'A', true },
    // The end on the router stays while PC1's card, and the cable in it, go.
    { "OtherDevicesCardTakenOut", EWay::eOtherDevicesCardTakenOut, 'S', false },
    // The end on FastEthernet0/0 stays while its sub-interface goes.
    { "NoInterfaceOfASubInterface", EWay::eNoInterfaceOfASubInterface, 'S', false },
};

void PrintTo(const CWay& way, std::ostream* out)
{
    *out << way.name;
}

// PC0 and PC1 on either side of Router0, placed as the student places them, the main window shown.
class CableEndTest : public CDeviceWindowTest
{
protected:
    void TearDown() override
    {
        ComponentDrag::setDragRunner({});
        CDeviceWindowTest::TearDown();
    }

    // The router boots first when it is to be typed at.
    void placeDevices(bool typedAt)
    {
        pc0 = place(Device::ePc, "PC-CX", QPointF(100, 300));
        pc1 = place(Device::ePc, "PC-CX", QPointF(700, 300));
        router = typedAt ? bootedRouter(QPointF(400, 300)) : place(Device::eRouter, "Router-CX", QPointF(400, 300));
        ASSERT_TRUE(pc0 && pc1 && router);
    }

    // A click on the device's icon with the port chosen from its menu.
    void clickPort(Device::CDevice* device, const char* port)
    {
        seam.menuChoices.push_back(QString::fromLatin1(port));
        clickIcon(device);
    }

    // In the device's window: the power switch off, then the module of the slot dragged out of its bay straight
    // onto the MODULES list, as a quick flick does (a drag that enters a bay on its way ends the wiring tool).
    void takeOutModule(Device::CDevice* device, int slot)
    {
        showDeviceDialog(device);
        CFamilyDialog* dialog = windowOf(device);
        ASSERT_NE(dialog, nullptr);
        CModuleContainer* picture = dialog->moduleContainer();
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->powerSwitch(), nullptr);
        QTest::mouseClick(picture->powerSwitch(), Qt::LeftButton);
        ASSERT_FALSE(device->isPowerOn());
        CModuleTarget* bay = nullptr;
        for (CModuleTarget* target : picture->findChildren<CModuleTarget*>())
            if (target->kind() == CModuleTarget::eBay && target->module()
                && target->parentModule() == device->getModuleTree() && target->slotIndex() == slot)
                bay = target;
        ASSERT_NE(bay, nullptr);
        ComponentDrag::setDragRunner([dialog](QDrag* drag) {
            DeviceWindowKit::dropOn(dialog->moduleListView()->viewport(), drag->mimeData());
        });
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), bay->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bay, &move);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The cable waits for its second end from the device's port: no error box, the dashed line from its icon.
    void expectWaitingFrom(Device::CDevice* device, const char* port)
    {
        EXPECT_TRUE(seam.informations.empty()) << seam.informations.front().toStdString();
        EXPECT_EQ(view()->getState(), CLogicalWorkspace::eCableSecond);
        ASSERT_NE(view()->pendingCable(), nullptr);
        EXPECT_EQ(view()->pendingCable()->getFromPort(), device->getPort(port));
        ASSERT_NE(view()->connectLine(), nullptr);
        EXPECT_EQ(view()->connectLine()->getStartPoint(), view()->findComponentItem(device)->centrePoint());
    }

    Device::CDevice* pc0 = nullptr;
    Device::CDevice* pc1 = nullptr;
    Device::CDevice* router = nullptr;
};

class CableEnd : public CableEndTest, public ::testing::WithParamInterface<CWay>
{
protected:
    void SetUp() override
    {
        CableEndTest::SetUp();
        placeDevices(GetParam().way == EWay::eNoInterfaceOfASubInterface);
    }

    void removePort(EWay way)
    {
        switch (way) {
        case EWay::ePcCardTakenOut:
            takeOutModule(pc0, 0);
            EXPECT_EQ(pc0->getPort("FastEthernet"), nullptr);
            break;
        case EWay::eRouterModuleTakenOut:
            takeOutModule(router, 0);
            EXPECT_EQ(router->getPort("FastEthernet0/0"), nullptr);
            break;
        case EWay::eDeviceDeleted:
            view()->removeDevice(view()->findComponentItem(router));
            router = nullptr;
            break;
        case EWay::eAutomaticFirstDeviceDeleted:
            view()->removeDevice(view()->findComponentItem(pc0));
            pc0 = nullptr;
            break;
        case EWay::eOtherDevicesCardTakenOut:
            takeOutModule(pc1, 0);
            EXPECT_EQ(network()->getNumberOfLinks(), 0u) << "the PC's cable went with its card";
            break;
        case EWay::eNoInterfaceOfASubInterface:
            console.type("no interface FastEthernet0/0.1\rend\r");
            EXPECT_EQ(router->getPort("FastEthernet0/0.1"), nullptr);
            break;
        }
        // The engine's notices reach the view.
        QCoreApplication::sendPostedEvents();
    }

    ::Test::CTypedConsole console { nullptr };
};

TEST_P(CableEnd, TheToolLetsGoOfAnEndWhosePortGoesAndKeepsOneThatStays)
{
    const CWay& row = GetParam();
    CLogicalWorkspace* tool = view();
    if (row.way == EWay::eOtherDevicesCardTakenOut) {
        // PC1's card holds a cable, so that taking it out tells the view of a cable that went.
        tool->addItem(QStringLiteral("S"), nullptr, false);
        clickPort(pc1, "FastEthernet");
        clickPort(router, "FastEthernet1/0");
        ASSERT_EQ(network()->getNumberOfLinks(), 1u);
    }
    if (row.way == EWay::eNoInterfaceOfASubInterface) {
        console = ::Test::CTypedConsole(router);
        ASSERT_TRUE(console.valid());
        console.type("\x03\x1a\r\renable\rconfigure terminal\rinterface FastEthernet0/0.1\rexit\r");
        ASSERT_NE(router->getPort("FastEthernet0/0.1"), nullptr);
    }

    // The cable and its first end: the router's FastEthernet0/0, or PC0 for the automatic cable.
    tool->addItem(QString(QLatin1Char(row.cable)), nullptr, false);
    const bool automatic = row.cable == 'A';
    if (automatic)
        clickIcon(pc0);
    else
        clickPort(row.way == EWay::ePcCardTakenOut ? pc0 : router,
            row.way == EWay::ePcCardTakenOut ? "FastEthernet" : "FastEthernet0/0");
    ASSERT_EQ(tool->getState(), automatic ? CLogicalWorkspace::eAutoSecond : CLogicalWorkspace::eCableSecond);
    ASSERT_NE(tool->connectLine(), nullptr);
    Link::CCable* cable = tool->pendingCable();
    ASSERT_EQ(cable == nullptr, automatic);
    const Port::CPort* firstEnd = cable ? cable->getFromPort() : nullptr;
    seam.informations.clear();
    prompt.calls.clear();

    removePort(row.way);
    EXPECT_TRUE(seam.informations.empty()) << seam.informations.front().toStdString();
    EXPECT_TRUE(prompt.calls.empty()) << prompt.calls.front().text.toStdString();

    if (!row.endGoes) {
        // The end is kept: the next port chosen finishes the cable from it.
        EXPECT_EQ(tool->getState(), CLogicalWorkspace::eCableSecond);
        EXPECT_NE(tool->connectLine(), nullptr);
        ASSERT_EQ(tool->pendingCable(), cable);
        EXPECT_EQ(cable->getFromPort(), firstEnd);
        const unsigned links = network()->getNumberOfLinks();
        Device::CDevice* far = row.way == EWay::eOtherDevicesCardTakenOut ? pc0 : pc1;
        clickPort(far, "FastEthernet");
        EXPECT_TRUE(seam.informations.empty()) << seam.informations.front().toStdString();
        ASSERT_EQ(network()->getNumberOfLinks(), links + 1);
        EXPECT_EQ(cable->getFromPort(), firstEnd);
        EXPECT_EQ(cable->getToPort(), far->getPort("FastEthernet"));
        return;
    }

    // The dashed line is gone and the same tool waits for a first end.
    EXPECT_EQ(tool->connectLine(), nullptr);
    EXPECT_EQ(tool->getState(), automatic ? CLogicalWorkspace::eAutoFirst : CLogicalWorkspace::eCableFirst);
    EXPECT_EQ(tool->pendingCable(), cable);
    if (cable) {
        EXPECT_EQ(cable->getFromPort(), nullptr);
        EXPECT_EQ(cable->getToPort(), nullptr);
    }

    // A click on another device starts a new cable there, without "Connection Error".
    if (automatic) {
        clickIcon(pc1);
        EXPECT_TRUE(seam.informations.empty()) << seam.informations.front().toStdString();
        EXPECT_EQ(tool->getState(), CLogicalWorkspace::eAutoSecond);
        ASSERT_NE(tool->connectLine(), nullptr);
        EXPECT_EQ(tool->connectLine()->getStartPoint(), tool->findComponentItem(pc1)->centrePoint());
        return;
    }
    clickPort(pc1, "FastEthernet");
    expectWaitingFrom(pc1, "FastEthernet");
    EXPECT_EQ(tool->pendingCable(), cable);
}

// The engine's notice reaches only the shown view. A first end that went without it is let go at the next
// click, which starts a new cable instead of meeting the end that went.
TEST_F(CableEndTest, AFirstEndThatWentUnannouncedIsLetGoAtTheNextClick)
{
    placeDevices(false);
    view()->addItem(QStringLiteral("S"), nullptr, false);
    clickPort(pc0, "FastEthernet");
    expectWaitingFrom(pc0, "FastEthernet");
    CLogicalWorkspace* shown = currentLogicalView();
    ASSERT_EQ(shown, view());
    setCurrentLogicalView(nullptr);
    takeOutModule(pc0, 0);
    QCoreApplication::sendPostedEvents();
    setCurrentLogicalView(shown);
    ASSERT_EQ(view()->pendingCable()->getFromPort(), nullptr);

    clickPort(pc1, "FastEthernet");
    expectWaitingFrom(pc1, "FastEthernet");
    EXPECT_TRUE(prompt.calls.empty()) << prompt.calls.front().text.toStdString();
}

std::string wayName(const ::testing::TestParamInfo<CWay>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, CableEnd, ::testing::ValuesIn(kWays), wayName);

} // namespace

} // namespace CableEndCases
