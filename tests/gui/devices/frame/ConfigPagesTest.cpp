/*
 * Walks the rows of the Config tab in device windows and checks that the page, the highlighted row
 * and the column's place survive leaving the tab, a power cycle and another click on the icon.
 * walkEveryRow carries the row tests: it boots the device, takes the column's place as a
 * reference, then compares texts that describe the screen before and after each disturbance. A map
 * from row name to change lets a test alter the engine behind a page and name the text that must
 * then appear. ConfigFrameTest runs once per kind of window instead and measures fields and frame
 * at two heights. Events must be settled between a change to the window and a reading of it, or
 * the old layout is measured.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/protocols/dns/DnsServer.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <map>
#include <utility>

namespace ConfigPagesCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;
using DeviceWindowKit::SWindow;

// A value changed behind a page, and the text the page shows for it once shown again.
struct SChange {
    // Called while another tab is in front. The walk holds no engine lock at that moment, so a
    // change that writes to the engine directly takes the lock itself.
    std::function<void()> change;
    QString shown;
};

class ConfigPagesTest : public CDeviceWindowTest
{
protected:
    // What the page shows: its boxes', labels' and lists' texts.
    static QStringList pageTexts(QWidget* page)
    {
        // The searches go through nested widgets and take hidden ones too, so a text found here is
        // held by the page but need not be in view.
        QStringList texts;
        for (QLineEdit* box : page->findChildren<QLineEdit*>())
            texts << box->text();
        for (QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        // The iterator also visits child items, so rows under a folded parent are read as well.
        for (QTreeWidget* list : page->findChildren<QTreeWidget*>())
            for (QTreeWidgetItemIterator it(list); *it; ++it)
                for (int column = 0; column < (*it)->columnCount(); ++column)
                    texts << (*it)->text(column);
        for (QListWidget* list : page->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        // The entries of a list box count whether chosen or not, so a match proves that the entry
        // exists, not that it is selected.
        for (QComboBox* box : page->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        return texts;
    }
    static QString heading(QWidget* page)
    {
        // A page without this label gives an empty text, which screenOf can still compare.
        auto* label = page->findChild<QLabel*>(QStringLiteral("m_widgetHeading"));
        return label ? label->text() : QString();
    }
    // The page shown and its highlighted row, as a student reads them.
    static std::string screenOf(CFamilyDialog* dialog)
    {
        // Qt keeps the current item and the selection apart, and a page switch can move one
        // without the other. Both are read so that a mismatch shows up in the text.
        QTreeWidgetItem* row = dialog->configColumn()->currentItem();
        const QList<QTreeWidgetItem*> selected = dialog->configColumn()->selectedItems();
        QString text = QStringLiteral("page %1 \"%2\", row %3")
                           .arg(dialog->currentPage()->objectName(), heading(dialog->currentPage()),
                               row ? row->text(0) : QStringLiteral("none"));
        // Passes with exactly one selected row that is also the current one. With nothing selected
        // the size is 0, so the mark is added then too.
        if (selected.size() != 1 || selected.front() != row)
            text += QStringLiteral(" (selection elsewhere)");
        return text.toStdString();
    }
    // The Config column's place in the window, and its first row's in the window when the column is scrolled
    // to its top. A column that grows with the window may be taller beside one page than another.
    static std::string columnPlace(CFamilyDialog* dialog)
    {
        QTreeWidget* column = dialog->configColumn();
        const QPoint top = column->mapTo(dialog, QPoint(0, 0));
        QScrollBar* bar = column->verticalScrollBar();
        const int scrolled = bar->value();
        // Item rectangles shift with the scroll position. Without the move to 0, a column scrolled
        // down to reach a low row would look as if it had moved in the window. The old value is
        // put back so that the measurement leaves no trace.
        bar->setValue(0);
        const QRect first = column->visualItemRect(column->topLevelItem(0));
        bar->setValue(scrolled);
        // The rectangle is relative to the viewport, not to the tree widget, so the viewport's own
        // offset is added. Mapping from the column would leave out its frame.
        const QRect row = first.translated(column->viewport()->mapTo(dialog, QPoint(0, 0)));
        return QStringLiteral("column at %1,%2, %3 wide, first row at %4,%5 %6x%7")
            .arg(top.x())
            .arg(top.y())
            .arg(column->width())
            .arg(row.x())
            .arg(row.y())
            .arg(row.width())
            .arg(row.height())
            .toStdString();
    }
    // Where the Config tab's frame stands in the window: the column and, under the page, the Equivalent
    // commands box with its heading.
    static std::string framePlace(CFamilyDialog* dialog)
    {
        std::string place = columnPlace(dialog);
        // A part that is null or hidden adds nothing to the text, so a box that vanishes beside
        // one page counts as a difference just as a moved one does.
        for (QWidget* part : { static_cast<QWidget*>(dialog->m_ConfigDescription),
                 static_cast<QWidget*>(dialog->m_eqQELCommands) })
            if (part && part->isVisible()) {
                const QRect drawn(part->mapTo(dialog, QPoint(0, 0)), part->size());
                place += QStringLiteral("; %1 at %2,%3 %4x%5")
                             .arg(part->objectName())
                             .arg(drawn.x())
                             .arg(drawn.y())
                             .arg(drawn.width())
                             .arg(drawn.height())
                             .toStdString();
            }
        return place;
    }
    // The page's single-line fields drawn taller than a line: a box, a list box or a number box (with the box
    // inside a list or number box counted once).
    static QStringList tallFields(QWidget* page)
    {
        QStringList tall;
        for (QWidget* field : page->findChildren<QWidget*>()) {
            // List boxes that can be edited and number boxes hold a line edit as a direct child.
            // Leaving that one out reports such a field once, under the outer widget.
            const bool box = qobject_cast<QLineEdit*>(field)
                && !qobject_cast<QComboBox*>(field->parentWidget())
                && !qobject_cast<QAbstractSpinBox*>(field->parentWidget());
            // Hidden fields are passed over because a layout need not have given them their size
            // yet.
            if (!field->isVisible() || !(box || qobject_cast<QComboBox*>(field) || qobject_cast<QAbstractSpinBox*>(field)))
                continue;
            const int line = field->sizeHint().height();
            // Two pixels of slack for the style: with a hint of 22, a height of 24 passes and one
            // of 25 is reported.
            if (field->height() > line + 2)
                tall << QStringLiteral("%1 %2 px tall, a line is %3").arg(field->objectName()).arg(field->height()).arg(line);
        }
        return tall;
    }
    static void settle()
    {
        // Posted events, layout requests among them, are delivered first, then what the event loop
        // has pending. Geometry read before this can still be that of the former page.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void bootWait(Device::CDevice* device)
    {
        // A device of another class gives null here and the function returns without waiting.
        auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
        // Gives up after 120 steps without reporting it, so a device that hangs in its boot is
        // noticed by the checks of the caller.
        for (int i = 0; halvo && i < 120 && halvo->isBooting(); ++i)
            runSeconds(1);
        if (halvo)
            runSeconds(2);
    }
    void typeInTerminal(Device::CDevice* device, const QString& keys)
    {
        // A failed ASSERT leaves just this helper. The caller goes on, and its later checks fail
        // because the change was not made.
        CCommandLine* terminal = terminalOf(device);
        ASSERT_NE(terminal, nullptr);
        terminal->typeText(keys);
        runSeconds(1);
    }
    // The CLI commands typed behind a page of a router or switch, from the user prompt back to it.
    std::function<void()> typed(Device::CDevice* device, const QString& commands)
    {
        // The text and the device pointer are copied, but the fixture is held by pointer, so
        // fixture and device must outlive the call. The commands have to end in a return because
        // "end" is joined straight on: "hostname Alpha\r" becomes "hostname Alpha\rend\r".
        return [this, device, commands] {
            typeInTerminal(device, QStringLiteral("\r\renable\rconfigure terminal\r") + commands + QStringLiteral("end\r"));
        };
    }
    static void setAddress(Port::CPort* port, const char* address, const char* mask = "255.255.255.0")
    {
        // Held until the function returns, so the address and its mask are set under one lock.
        Simulation::CEngineLock lock;
        // A null port or one that is no host port is left as it is without a message. The walk
        // then fails because the page does not show the new address.
        if (auto* host = dynamic_cast<Port::CHostPort*>(port))
            host->setIpAddress(CIpAddress(address), CIpAddress(mask));
    }
    static QString rowName(const SDialogConfg* record) { return record->item->text(0); }

    // Every entry row of the device's window: clicked, then shown again after each other tab, after the
    // power switch and after a click on the icon, with the values changed behind it read again. The column
    // stays where it stood when the window opened.
    void walkEveryRow(Device::CDevice* device, const std::map<QString, SChange>& changes = {})
    {
        bootWait(device);
        clickIcon(device);
        CFamilyDialog* dialog = windowOf(device);
        ASSERT_NE(dialog, nullptr);
        QTabWidget* tabs = dialog->c_physicalTab;
        tabs->setCurrentWidget(dialog->m_menuCfgTab);
        settle();
        // The rest of the walk measures the Config tab, so it stops here if the window has kept
        // another tab in front.
        ASSERT_EQ(tabs->currentWidget(), dialog->m_menuCfgTab) << takeErrors().size();
        // Taken before the first click, so it is the place at opening that the pages are held to.
        const std::string place = columnPlace(dialog);
        // Cutting at ", row " drops the page name and heading, which differ between devices.
        // Because the remainder is compared whole, a trailing "(selection elsewhere)" fails as
        // well.
        EXPECT_EQ(screenOf(dialog).substr(screenOf(dialog).find(", row ")), ", row Settings");
        std::vector<SDialogConfg*> entries;
        // Headers fold their section and open no page, so just the entries are walked.
        for (SDialogConfg* record : dialog->pageTree())
            if (!record->isHeader)
                entries.push_back(record);
        ASSERT_FALSE(entries.empty());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The records stay as built: no module changes here.
            const SDialogConfg* record = entries[i];
            const QString name = rowName(record);
            SCOPED_TRACE(name.toStdString());
            // Kept for a row that opens no page: the click must then leave this very text.
            const std::string before = screenOf(dialog);
            clickConfigRow(dialog, name);
            settle();
            const std::string shown = screenOf(dialog);
            // The row named in the text tells whether the click took, since the current row moves
            // to an entry that opened its page.
            if (shown.find(", row " + name.toStdString()) != std::string::npos) {
                EXPECT_EQ(shown.find("selection elsewhere"), std::string::npos) << shown;
            } else {
                // A port without a page of its own leaves the page shown, and its row highlighted.
                EXPECT_EQ(shown, before);
                // With no page of its own, the row has nothing to come back to, so the tab, power
                // and change steps are passed over.
                continue;
            }
            EXPECT_EQ(columnPlace(dialog), place) << shown;
            // One round trip per other tab: leaving Config and coming back must bring the same
            // page, row and column place.
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->widget(tab) == dialog->m_menuCfgTab)
                    continue;
                SCOPED_TRACE(tabs->tabText(tab).toStdString());
                tabs->setCurrentIndex(tab);
                tabs->setCurrentWidget(dialog->m_menuCfgTab);
                settle();
                EXPECT_EQ(screenOf(dialog), shown);
                EXPECT_EQ(columnPlace(dialog), place) << shown;
            }
            {
                SCOPED_TRACE("power switch off and on");
                // The power handlers are called directly, with Physical in front. A device that
                // boots again is waited for before Config is asked for, because the tab is
                // disabled while the device is off.
                tabs->setCurrentWidget(dialog->m_physicalTab);
                dialog->powerStateChanged(false);
                dialog->powerStateChanged(true);
                bootWait(device);
                tabs->setCurrentWidget(dialog->m_menuCfgTab);
                settle();
                EXPECT_EQ(tabs->currentWidget(), dialog->m_menuCfgTab);
                EXPECT_EQ(screenOf(dialog), shown);
            }
            {
                SCOPED_TRACE("window raised again");
                clickIcon(device);
                settle();
                // The same pointer means that the click raised the open window and did not build a
                // second one.
                EXPECT_EQ(windowOf(device), dialog);
                EXPECT_EQ(screenOf(dialog), shown);
            }
            const auto change = changes.find(name);
            // Rows missing from the map end their round here, having been checked for their return
            // alone.
            if (change != changes.end()) {
                SCOPED_TRACE("a value changed behind the page");
                // If the text stood on the page already, the check after the change would pass
                // even on a stale page.
                EXPECT_FALSE(pageTexts(dialog->currentPage()).contains(change->second.shown));
                // On the CLI tab where there is one, else on Physical.
                tabs->setCurrentWidget(dialog->m_cliTab ? dialog->m_cliTab : dialog->m_physicalTab);
                // Nothing tells the page of this change here. Coming back to the tab is what must
                // make it read the engine again.
                change->second.change();
                tabs->setCurrentWidget(dialog->m_menuCfgTab);
                settle();
                EXPECT_EQ(screenOf(dialog), shown);
                EXPECT_TRUE(pageTexts(dialog->currentPage()).contains(change->second.shown))
                    << change->second.shown.toStdString() << " not in: "
                    << pageTexts(dialog->currentPage()).join(QLatin1String(" | ")).toStdString();
            }
        }
        EXPECT_TRUE(takeErrors().empty());
        // In a taller window too, the column stays where it stands beside Settings.
        dialog->resize(dialog->width(), dialog->height() + 240);
        clickConfigRow(dialog, QStringLiteral("Settings"));
        settle();
        // A second reference, since the taller layout may place the column differently. What
        // counts is that it stays put from one row to the next.
        const std::string taller = columnPlace(dialog);
        for (const SDialogConfg* record : entries) {
            SCOPED_TRACE("taller window, " + rowName(record).toStdString());
            clickConfigRow(dialog, rowName(record));
            settle();
            EXPECT_EQ(columnPlace(dialog), taller) << screenOf(dialog);
        }
        closeDeviceDialog(device);
    }
};

// Takes its helpers from ConfigPagesTest and one SWindow per run, whose window field says what to
// place.
class ConfigFrameTest : public ConfigPagesTest, public ::testing::WithParamInterface<SWindow>
{
};

// Each page of the Config tab, at the window's opening size and in a taller window, shows its single-line fields a
// line tall, the room left to its lists, and leaves the column and the Equivalent commands box where they stand
// beside Settings.
TEST_P(ConfigFrameTest, EveryPageShowsItsFieldsALineTallInAFrameThatStaysPut)
{
    Device::CDevice* device = placeWindow(GetParam().window);
    ASSERT_NE(device, nullptr);
    clickIcon(device);
    CFamilyDialog* dialog = windowOf(device);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    settle();
    ASSERT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_menuCfgTab);
    // Misfits are gathered instead of asserted one by one, so a single run lists each bad page
    // with its window size and row name.
    QStringList failures;
    // The first pass adds 0 and keeps the opening size, the second adds 240 pixels to it.
    for (const int taller : { 0, 240 }) {
        const QString size = taller ? QStringLiteral("taller window") : QStringLiteral("opening size");
        dialog->resize(dialog->width(), dialog->height() + taller);
        clickConfigRow(dialog, QStringLiteral("Settings"));
        settle();
        // Taken anew in each pass, beside Settings, because a taller window may move the box under
        // the page.
        const std::string frame = framePlace(dialog);
        for (const SDialogConfg* record : dialog->pageTree()) {
            if (record->isHeader)
                continue;
            clickConfigRow(dialog, rowName(record));
            settle();
            const QString where = size + QStringLiteral(", ") + rowName(record) + QStringLiteral(": ");
            // The places are compared as text, so a shift of a single pixel is a misfit.
            if (const std::string now = framePlace(dialog); now != frame)
                failures << where + QString::fromStdString(now) + QStringLiteral(" (beside Settings ")
                        + QString::fromStdString(frame) + QStringLiteral(")");
            for (const QString& field : tallFields(dialog->currentPage()))
                failures << where + field;
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(takeErrors().empty());
}

// The name becomes the suffix of the test's name, for which GoogleTest wants unique names made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryDeviceWindow, ConfigFrameTest, ::testing::ValuesIn(DeviceWindowKit::everyDeviceWindow()),
    [](const ::testing::TestParamInfo<SWindow>& info) { return std::string(info.param.name); });

TEST_F(ConfigPagesTest, EveryRouterRowShowsItsPageAgainReadAfresh)
{
    Device::CRouter* router = bootedRouter(QPointF(100, 100));
    ASSERT_NE(router, nullptr);
    walkEveryRow(router,
        { { "Settings", { typed(router, QStringLiteral("hostname Alpha\r")), QStringLiteral("Alpha") } },
            { "Static",
                { typed(router, QStringLiteral("ip route 10.9.9.0 255.255.255.0 10.0.0.2\r")),
                    QStringLiteral("10.9.9.0/24 via 10.0.0.2") } },
            { "RIP", { typed(router, QStringLiteral("router rip\rnetwork 10.0.0.0\r")), QStringLiteral("10.0.0.0") } },
            { "FastEthernet0/0",
                { typed(router, QStringLiteral("interface FastEthernet0/0\rip address 10.1.1.1 255.255.255.0\r")),
                    QStringLiteral("10.1.1.1") } } });
}

TEST_F(ConfigPagesTest, EveryRowOfARouterWithSwitchingShowsItsPageAgain)
{
    Device::CRouter* router = bootedRouter(QPointF(100, 100));
    ASSERT_NE(router, nullptr);
    {
        // The inner block gives the lock back before the walk, which runs the device and has a
        // change that takes the lock itself.
        Simulation::CEngineLock lock;
        router->enableSwitching();
    }
    // Asked for after switching is enabled, and asserted because the change below uses the pointer
    // unchecked.
    auto* vlans = router->getProcess<Switching::CVlanManager>();
    ASSERT_NE(vlans, nullptr);
    walkEveryRow(router, { { "VLAN Database", { [vlans] {
                                                   Simulation::CEngineLock lock;
                                                   vlans->addVlan(40, QStringLiteral("Forty"));
                                               },
                                                  QStringLiteral("Forty") } } });
}

TEST_F(ConfigPagesTest, EveryHomeRouterRowShowsItsOwnPageAgain)
{
    auto* router = dynamic_cast<Device::CWirelessRouter*>(
        place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(100, 100)));
    ASSERT_NE(router, nullptr);
    auto* air = router->getProcess<Wireless::CWirelessServerProcess>();
    ASSERT_NE(air, nullptr);
    // These changes go to the engine objects and not through a terminal. The two addresses differ,
    // so an Internet page that showed the LAN port's value, or the reverse, would fail.
    walkEveryRow(router,
        { { "Internet", { [router] { setAddress(router->getPort("Internet"), "10.7.7.7"); }, QStringLiteral("10.7.7.7") } },
            { "LAN", { [router] { setAddress(router->getLanInterface(), "192.168.9.1"); }, QStringLiteral("192.168.9.1") } },
            { "Wireless", { [air] {
                               Simulation::CEngineLock lock;
                               air->setSsid(QStringLiteral("Upstairs"));
                           },
                              QStringLiteral("Upstairs") } } });
}

TEST_F(ConfigPagesTest, EverySwitchRowShowsItsPageAgain)
{
    Device::CHalvoDevice* sw = bootedDevice(Device::eSwitch, "7134-86", {}, QPointF(100, 100));
    ASSERT_NE(sw, nullptr);
    // In the second change "exit" leaves the VLAN's own mode, so that the "end" added by typed
    // starts from configuration mode.
    walkEveryRow(sw,
        { { "Settings", { typed(sw, QStringLiteral("hostname Beta\r")), QStringLiteral("Beta") } },
            { "VLAN Database", { typed(sw, QStringLiteral("vlan 40\rname Forty\rexit\r")), QStringLiteral("Forty") } } });
}

TEST_F(ConfigPagesTest, EveryEndDeviceRowShowsItsPageAgain)
{
    auto* server = dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", QPointF(100, 100)));
    ASSERT_NE(server, nullptr);
    // The record is added through the concrete process class, so a server whose DNS process is of
    // another class stops the test here.
    auto* dns = dynamic_cast<Dns::CDnsServerProcess*>(server->getDnsServer());
    ASSERT_NE(dns, nullptr);
    // The gateway, the DNS record and the port address end in 254, 9 and 5, so a page cannot pass
    // by showing the value meant for another row.
    walkEveryRow(server,
        { { "Settings", { [server] {
                             Simulation::CEngineLock lock;
                             server->setDefaultGateway(CIpAddress("10.0.0.254"));
                         },
                            QStringLiteral("10.0.0.254") } },
            { "DNS", { [dns] {
                          Simulation::CEngineLock lock;
                          dns->addRecord("www.nine.lab", CIpAddress("10.0.0.9"));
                      },
                         QStringLiteral("www.nine.lab") } },
            { "FastEthernet", { [server] { setAddress(server->getPort("FastEthernet"), "10.0.0.5"); },
                                  QStringLiteral("10.0.0.5") } } });

    // The walk of the server closed its window at the end, so this one starts with a window of its
    // own in the same network.
    auto* pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(250, 100)));
    ASSERT_NE(pc, nullptr);
    walkEveryRow(pc,
        { { "Settings", { [pc] {
                             Simulation::CEngineLock lock;
                             pc->setDefaultGateway(CIpAddress("10.0.0.254"));
                         },
                            QStringLiteral("10.0.0.254") } },
            { "FastEthernet", { [pc] { setAddress(pc->getPort("FastEthernet"), "10.0.0.6"); },
                                  QStringLiteral("10.0.0.6") } } });
    Device::CPc* laptop = wirelessPc(QPointF(400, 100));
    ASSERT_NE(laptop, nullptr);
    // With the default empty map, the walk checks that pages come back and alters no values.
    walkEveryRow(laptop);

    auto* printer = dynamic_cast<Device::CPc*>(place(Device::ePrinter, "Printer-CX", QPointF(550, 100)));
    ASSERT_NE(printer, nullptr);
    walkEveryRow(printer,
        { { "FastEthernet", { [printer] { setAddress(printer->getPort("FastEthernet"), "10.0.0.7"); },
                                QStringLiteral("10.0.0.7") } } });

    // Kinds walked without changes, so for them it is the page, the row and the column's place
    // that are checked.
    const struct {
        int type;
        const char* model;
    } others[] = {
        { Device::eIpPhone, "3815" },
        { Device::eAccessPoint, "AccessPoint-CX" },
        { Device::eBridge, "Bridge-CX" },
        { Device::eHub, "Hub-CX" },
        { Device::eRepeater, "Repeater-CX" },
        { Device::eCloud, "Cloud-CX" },
        { Device::eDslModem, "DSL-Modem-CX" },
        { Device::eCableModem, "Cable-Modem-CX" },
    };
    double x = 100;
    for (const auto& other : others) {
        SCOPED_TRACE(other.model);
        // The sum is stored before the call, so the first icon stands at x 160 and the eighth at
        // 580, 60 apart on one line below the earlier devices.
        Device::CDevice* device = place(other.type, other.model, QPointF(x += 60, 300));
        ASSERT_NE(device, nullptr);
        walkEveryRow(device);
    }
}

} // namespace

} // namespace ConfigPagesCases
