/*
 * Checks the row tree of the Config tab: which sections and port rows a window builds, what clicks
 * on headers and entries do, and how the port rows are torn down and made again. The expected port
 * rows come from a walk over the device's modules, so no port names of a model are written down.
 * The click tests address rows by their position in the page tree, headers included, and so depend
 * on the order of the fixed rows. Whether a page was destroyed or kept is seen through QPointer
 * once deferred deletes have been sent by hand.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Router.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <typeinfo>

namespace ConfigTreeCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

class ConfigTreeTest : public CDeviceWindowTest
{
protected:
    // The device's window on its Config tab, once the device has booted.
    CFamilyDialog* openOnConfig(Device::CDevice* device)
    {
        auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
        // Gives up after 120 steps and opens the window of a device that is still booting all the
        // same.
        for (int i = 0; halvo && i < 120 && halvo->isBooting(); ++i)
            runSeconds(1);
        showDeviceDialog(device);
        CFamilyDialog* dialog = windowOf(device);
        if (dialog)
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        // Null if no window opened, so callers assert it before use.
        return dialog;
    }
    static QStringList rows(CFamilyDialog* dialog)
    {
        // Headers are listed too, so an index in this list is also an index in the page tree.
        QStringList texts;
        for (const SDialogConfg* record : dialog->pageTree())
            texts << record->item->text(0);
        return texts;
    }
    // The device's ports in module order: the rows the INTERFACE section should end with.
    static QStringList portRows(Device::CDevice* device)
    {
        // The type test further down matches CRouter exactly, so a device of a class derived from
        // it gets no Console row.
        QStringList names;
        // A std::function lets the lambda call itself. A module's own ports come before those of
        // the modules in its slots: ports A and B with a card holding C give A, B, C. Empty slots
        // are passed over.
        std::function<void(Port::CModule*)> walk = [&](Port::CModule* module) {
            for (int i = 0; i < module->getPortCount(); ++i)
                names << QString::fromStdString(module->getPortAt(i)->getName());
            for (int slot = 0; slot < module->getSlotCount(); ++slot)
                if (module->getSlotModuleAt(slot))
                    walk(module->getSlotModuleAt(slot));
        };
        if (device->getModuleTree())
            walk(device->getModuleTree());
        // A router's console is on no module: its row closes the list.
        if (typeid(*device) == typeid(Device::CRouter))
            names << QStringLiteral("Console");
        return names;
    }
    static void click(CFamilyDialog* dialog, int row)
    {
        QTreeWidget* column = dialog->findChild<QTreeWidget*>(QStringLiteral("scrollView"));
        ASSERT_NE(column, nullptr);
        // The row is a position in the page tree, not among the rows in view, and the caller must
        // keep it in range.
        QTreeWidgetItem* item = dialog->pageTree()[static_cast<std::size_t>(row)]->item;
        // A row outside the viewport cannot take a mouse click, so it is scrolled into view before
        // its rectangle is read.
        column->scrollToItem(item);
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(item).center());
    }
    static QString pageHeading(CFamilyDialog* dialog)
    {
        QLabel* heading = dialog->currentPage()->findChild<QLabel*>(QStringLiteral("m_widgetHeading"));
        return heading ? heading->text() : QString();
    }
};

TEST_F(ConfigTreeTest, EachWindowBuildsItsSectionsWithOneRowPerPortInModuleOrder)
{
    auto* router = dynamic_cast<Device::CRouter*>(place(Device::eRouter, "Router-CX", QPointF(100, 100)));
    auto* switching = dynamic_cast<Device::CRouter*>(place(Device::eRouter, "Router-CX", QPointF(250, 100)));
    Device::CDevice* sw = place(Device::eSwitch, "7134-86", QPointF(400, 100));
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(550, 100));
    ASSERT_TRUE(router && switching && sw && hub);
    // Has to come before the window opens, since the sections are built from the state of the
    // device at that time. It is what sets this router apart from the first one of the same model.
    switching->enableSwitching();
    const struct {
        Device::CDevice* device;
        QStringList fixed;
        const char* globalPage;
    } cases[] = {
        { router, { "GLOBAL", "Settings", "ROUTING", "Static", "RIP", "INTERFACE" }, "m_routerGlobalCfg" },
        { switching, { "GLOBAL", "Settings", "ROUTING", "Static", "RIP", "SWITCHING", "VLAN Database", "INTERFACE" },
            "m_routerGlobalCfg" },
        { sw, { "GLOBAL", "Settings", "SWITCH", "VLAN Database", "INTERFACE" }, "m_switchGlobalCfg" },
        { hub, { "GLOBAL", "Settings" }, "m_hubGlobalCfg" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device->getName().toStdString());
        CFamilyDialog* dialog = openOnConfig(c.device);
        ASSERT_NE(dialog, nullptr);
        // A router lists its console line's page after its ports.
        const QStringList ports = c.device == hub ? QStringList() : portRows(c.device);
        // Guards the comparison below: with an empty list of ports, a window that built no port
        // rows would pass.
        EXPECT_FALSE(c.device != hub && ports.isEmpty());
        EXPECT_EQ(rows(dialog), c.fixed + ports);
        // The count takes in the Console row of a router as well, since portRows adds it to the
        // expected names.
        EXPECT_EQ(dialog->interfaceRowCount(), ports.size());
        EXPECT_EQ(dialog->currentPage()->objectName(), QString::fromLatin1(c.globalPage));
        EXPECT_EQ(dialog->currentPage(), dialog->globalPage());
        closeDeviceDialog(c.device);
    }
}

TEST_F(ConfigTreeTest, HeadersFoldTheirEntriesAndEntriesSwitchThePageArea)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    CFamilyDialog* dialog = openOnConfig(router);
    ASSERT_NE(dialog, nullptr);
    const QStringList before = rows(dialog);
    // The rows of this router are GLOBAL, Settings, ROUTING, Static, RIP and INTERFACE, so 1 is
    // Settings, 2 the ROUTING header and 4 RIP.
    const SDialogConfg* routing = dialog->pageTree()[2];
    ASSERT_TRUE(routing->isHeader);
    click(dialog, 2);
    EXPECT_FALSE(routing->isExpanded);
    EXPECT_FALSE(routing->item->isExpanded());
    click(dialog, 2);
    EXPECT_TRUE(routing->item->isExpanded());
    EXPECT_EQ(rows(dialog), before) << "no row is added or lost";

    // An interface entry opens a page made for it; Settings puts the kept global page back and the other goes.
    const int first = dialog->pageTree().size() - dialog->interfaceRowCount();
    // Six fixed rows remain once the interface rows are taken off the total, so this is row 6, and
    // the row before it, 5, is the INTERFACE header.
    click(dialog, first);
    EXPECT_EQ(dialog->currentPort(), dialog->pageTree()[static_cast<std::size_t>(first)]->port);
    EXPECT_EQ(pageHeading(dialog), before[first]);
    // Turns null when the widget is destroyed, which makes the end of the page visible without
    // touching freed memory.
    QPointer<QWidget> interfacePage = dialog->currentPage();
    EXPECT_TRUE(dialog->pageTree()[static_cast<std::size_t>(first - 1)]->item->isExpanded());
    click(dialog, 1);
    EXPECT_EQ(dialog->currentPage(), dialog->globalPage());
    // A widget given to deleteLater lives until this event is delivered, so the check for null
    // would fail without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(interfacePage.isNull());
    click(dialog, 4);
    QPointer<QWidget> rip = dialog->currentPage();
    EXPECT_EQ(rip->objectName(), QStringLiteral("m_routerRipCfg"));
    click(dialog, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(rip.isNull()) << "the RIP page is kept";
    click(dialog, 4);
    // The same widget as before, not a new one built for the row.
    EXPECT_EQ(dialog->currentPage(), rip.data());
}

TEST_F(ConfigTreeTest, RebuildingTheInterfaceRowsExpandsTheSectionAndKeepsOnlyTheFixedRows)
{
    Device::CDevice* sw = place(Device::eSwitch, "7134-86", QPointF(300, 200));
    ASSERT_NE(sw, nullptr);
    CFamilyDialog* dialog = openOnConfig(sw);
    ASSERT_NE(dialog, nullptr);
    const QStringList before = rows(dialog);
    // Rows 0 to 4 are fixed and 4 is the INTERFACE header, so 6 is the second port. Its page is
    // open when the section is emptied below, and the next click folds the section.
    click(dialog, 5 + 1);
    click(dialog, 4);
    ASSERT_FALSE(dialog->pageTree()[4]->isExpanded);
    dialog->layoutInterfaceSection();
    EXPECT_TRUE(dialog->pageTree()[4]->isExpanded);
    EXPECT_EQ(rows(dialog), before.mid(0, 5));
    EXPECT_EQ(dialog->interfaceRowCount(), 0);
    // The page of a removed port must not stay in front, so the global page takes its place.
    EXPECT_EQ(dialog->currentPage(), dialog->globalPage());
    dialog->createInterfaceList(sw->getModuleTree());
    EXPECT_EQ(rows(dialog), before);
    // Each item carries its own index as data. Checked after the rows were made again, because
    // stale numbers would lead a click to the wrong record.
    for (std::size_t i = 0; i < dialog->pageTree().size(); ++i)
        EXPECT_EQ(dialog->pageTree()[i]->item->data(0, Qt::UserRole).toInt(), static_cast<int>(i)) << "ids are positions";
}

} // namespace

} // namespace ConfigTreeCases
