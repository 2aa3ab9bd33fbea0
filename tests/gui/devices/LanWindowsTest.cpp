/*
 * Opens the windows of access points, bridges, hubs, repeaters, modems and an IP phone, and
 * compares what a page shows with what the engine holds. A typical test places a device, opens its
 * window on the Config tab, clicks a row to bring up a port's page, then types or clicks there and
 * reads the device, port or wireless server back. The page changes with the row, so it is fetched
 * with currentPage() after the click. Engine values that a test prepares are written under
 * CEngineLock before the window opens. Refused entries show up as error boxes, which takeErrors()
 * returns and forgets.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/DeviceWindowRegistry.h"
#include "gui/devices/LanDialogs.h"
#include "gui/devices/LanPages.h"
#include "gui/devices/PortPages.h"
#include "gui/forms/BridgeHubFastEth.h"
#include "gui/forms/BridgeHubFiberFastEth.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtGui/QFocusEvent>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <functional>

namespace LanWindowsCases {

namespace {

class LanWindowsTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // Null when the registry has no window for the device, which callers must check. Config is
    // made the current tab because a page on a hidden tab is not on screen to take clicks.
    CFamilyDialog* openOnConfig(Device::CDevice* device)
    {
        showDeviceDialog(device);
        CFamilyDialog* dialog = windowOf(device);
        if (dialog)
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        return dialog;
    }
    static QStringList tabs(CFamilyDialog* dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog->c_physicalTab->count(); ++i)
            names << dialog->c_physicalTab->tabText(i);
        return names;
    }
    static QStringList rows(CFamilyDialog* dialog)
    {
        // Headings such as GLOBAL and INTERFACE have records of their own, so they appear in the
        // list along with the rows below them.
        QStringList texts;
        for (const SDialogConfg* record : dialog->pageTree())
            texts << record->item->text(0);
        return texts;
    }
    // The ports of the module tree: the INTERFACE rows.
    static QStringList portNames(Device::CDevice* device)
    {
        // Callers compare these names with the rows as whole lists, so the order of the module
        // tree counts as well as the names.
        std::vector<Port::CPort*> ports;
        device->getModuleTree()->collectPorts(ports);
        QStringList names;
        for (Port::CPort* port : ports)
            names << QString::fromStdString(port->getName());
        return names;
    }
    // A bridge whose first card is of the model.
    Device::CDevice* bridgeWith(const char* model)
    {
        Device::CDevice* bridge = place(Device::eBridge, "Bridge-CX", QPointF(100, 100));
        if (!bridge)
            return nullptr;
        // One lock spans the removal and the insertion, so a thread that waits for the engine lock
        // does not meet the bridge with slot 0 empty.
        Simulation::CEngineLock lock;
        Port::CModule* root = bridge->getModuleTree();
        root->removeModule(0);
        // Slot 0 was emptied just before to make room for this card. A refused insertion becomes a
        // null bridge, so the caller's assertion stops the test before it opens a window on the
        // wrong ports.
        return root->insertModule(Port::createModule(Port::eCxSwitchModule, model), 0) ? bridge : nullptr;
    }
    // Clicks the first row with this text as a user would, so the window's own handling of the
    // column changes the page. A text that no row has adds a failure but does not stop the test;
    // callers go on to assert on the page they get.
    static void clickRow(CFamilyDialog* dialog, const QString& text)
    {
        QTreeWidget* column = dialog->configColumn();
        for (const SDialogConfg* record : dialog->pageTree())
            if (record->item->text(0) == text) {
                // visualItemRect() is measured in the viewport, and a row scrolled out of sight
                // has a rectangle outside it. Hence the scrolling comes first and the click goes
                // to the viewport, not to the tree widget.
                column->scrollToItem(record->item);
                QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(record->item).center());
                // The new page is laid out before anyone clicks on it.
                QCoreApplication::sendPostedEvents();
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    // The first port by index whose type is in the list, or null. The ports are the outer loop, so
    // the order of the types does not matter: if port 0 has the second type and port 1 the first,
    // port 0 is returned.
    static Port::CPort* portOfType(Device::CDevice* device, std::initializer_list<int> types)
    {
        for (int i = 0; i < device->getPortCount(); ++i)
            for (int type : types)
                if (device->getPortAt(i)->getType() == type)
                    return device->getPortAt(i);
        return nullptr;
    }
    // Stands for typing a value and tabbing out. The FocusOut event is sent straight to the field,
    // so the result does not depend on whether the field or its window really had the focus.
    static void leave(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    CFamilyDialog* accessPointOnWirelessPage(Device::CDevice*& ap, Port::CPort*& wirelessPort)
    {
        // `ap` works both ways: a null pointer asks for a new access point, while one the test has
        // already prepared is used as it is.
        if (!ap)
            ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(300, 200));
        if (!ap)
            return nullptr;
        // Null when neither type is found. The dialog is then still returned, but without a row
        // clicked, so a caller that needs the wireless page has to check the port or the page as
        // well.
        wirelessPort = portOfType(ap, { Port::eAccessPointWirelessG, Port::eAccessPointWirelessN });
        CFamilyDialog* dialog = openOnConfig(ap);
        if (dialog && wirelessPort)
            clickRow(dialog, QString::fromStdString(wirelessPort->getName()));
        return dialog;
    }
};

using DeviceWindowKit::expectChangedUnderEngineLock;

} // namespace

TEST_F(LanWindowsTest, EachLanDeviceOpensPhysicalAndConfigWithItsSections)
{
    Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(100, 100));
    Device::CDevice* bridge = place(Device::eBridge, "Bridge-CX", QPointF(250, 100));
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(400, 100));
    Device::CDevice* repeater = place(Device::eRepeater, "Repeater-CX", QPointF(550, 100));
    // The modems use the repeater's window; the IP phone has its own.
    Device::CDevice* phone = place(Device::eIpPhone, "3815", QPointF(100, 250));
    Device::CDevice* dsl = place(Device::eDslModem, "DSL-Modem-CX", QPointF(250, 250));
    Device::CDevice* cable = place(Device::eCableModem, "Cable-Modem-CX", QPointF(400, 250));
    // The table below reads these pointers in its loop without further checks, so all of them must
    // have been placed.
    ASSERT_TRUE(ap && bridge && hub && repeater && phone && dsl && cable);
    // `ports` tells whether the Config column has an INTERFACE section. The two modems repeat the
    // repeater's row because they open the same window class, page and form.
    const struct {
        Device::CDevice* device;
        bool ports;
        const char* globalPage;
        const char* className;
        const char* globalForm;
    } cases[] = {
        { ap, true, "m_apGlobalCfg", "CAPDialog", "CAPGlobalSettings" },
        { bridge, true, "m_bridgeGlobalCfg", "CBridgeDialog", "CBridgeGlobalSettings" },
        { hub, false, "m_hubGlobalCfg", "CHubDialog", "CHubGlobalSettings" },
        { repeater, false, "m_repeaterGlobalCfg", "CRepeaterDialog", "CRepeaterGlobalSettings" },
        { phone, true, "m_IPPhoneGlobalCfg", "CIPPhoneDialog", "CIPPhoneGlobalSettings" },
        { dsl, false, "m_repeaterGlobalCfg", "CRepeaterDialog", "CRepeaterGlobalSettings" },
        { cable, false, "m_repeaterGlobalCfg", "CRepeaterDialog", "CRepeaterGlobalSettings" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device->getName().toStdString());
        CFamilyDialog* dialog = openOnConfig(c.device);
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->metaObject()->className(), c.className);
        EXPECT_EQ(tabs(dialog), (QStringList { "Physical", "Config" }));
        QStringList expected { "GLOBAL", "Settings" };
        // A hub, repeater or modem must show exactly GLOBAL and Settings. The others add INTERFACE
        // and one row for each port; asking for more than one port keeps an empty section from
        // passing unnoticed.
        if (c.ports) {
            expected << "INTERFACE" << portNames(c.device);
            EXPECT_GT(portNames(c.device).size(), 1);
        }
        EXPECT_EQ(rows(dialog), expected);
        // The object name and the class are separate checks: the page keeps a window-specific name
        // such as "m_hubGlobalCfg" while deriving from the form, here CHubGlobalSettings.
        EXPECT_EQ(dialog->currentPage()->objectName(), QString::fromLatin1(c.globalPage));
        // The page is built on the device kind's designed form and shows the device's name.
        EXPECT_TRUE(dialog->currentPage()->inherits(c.globalForm));
        auto* name = dialog->currentPage()->findChild<QLineEdit*>(QStringLiteral("m_hostNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), c.device->getName());
        // The member may be null, and the first half of the condition then keeps isHidden() from
        // being called through it.
        EXPECT_TRUE(dialog->m_eqQELCommands == nullptr || dialog->m_eqQELCommands->isHidden());
        EXPECT_EQ(dialog->commandView(), nullptr);
        closeDeviceDialog(c.device);
    }
}

TEST_F(LanWindowsTest, SwitchedOffTheConfigTabIsRefusedAndTheEventListCleared)
{
    Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(100, 100));
    ASSERT_NE(ap, nullptr);
    showDeviceDialog(ap);
    // powerStateChanged() is called through CLanDeviceDialog, so a window of another class must
    // stop the test here.
    auto* dialog = dynamic_cast<CLanDeviceDialog*>(windowOf(ap));
    ASSERT_NE(dialog, nullptr);
    // Called directly in place of working the power switch. The one call has to reach both sides:
    // the device goes off and the Config page is disabled.
    dialog->powerStateChanged(false);
    EXPECT_FALSE(ap->isPowerOn());
    EXPECT_FALSE(dialog->m_menuCfgTab->isEnabled());
    // Index 1 is Config. The window answers with a box and returns to Physical by itself;
    // comparing with a list of exactly one error also shows that the way back raises no second
    // box.
    dialog->c_physicalTab->setCurrentIndex(1);
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Device must be powered on.") });
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
    dialog->powerStateChanged(true);
    EXPECT_TRUE(ap->isPowerOn());
    EXPECT_TRUE(dialog->m_menuCfgTab->isEnabled());
}

TEST_F(LanWindowsTest, TheDisplayNameFollowsTheTypingUnlessAnotherDeviceHasIt)
{
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(100, 100));
    Device::CDevice* other = place(Device::eRepeater, "Repeater-CX", QPointF(300, 100));
    ASSERT_TRUE(hub && other);
    {
        // Fixed names replace the ones given on placing, since the steps below depend on "Rep"
        // being taken. The scope releases the lock before the window opens.
        Simulation::CEngineLock lock;
        hub->setName(QStringLiteral("Hub0"));
        other->setName(QStringLiteral("Rep"));
    }
    CFamilyDialog* dialog = openOnConfig(hub);
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CHubGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_hostNameEdit->text(), QStringLiteral("Hub0"));
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    // The steps build on one another: `name` is what the hub is called after the step, starting
    // from what the step before left. For "Rep", the keys give "R", then "Re", both applied; "Rep"
    // belongs to the repeater and is refused, so the hub stays "Re". For "Repx" the same refusal
    // happens at the third key, and the fourth gives a free name that is applied.
    const struct {
        const char* typed;
        const char* name;
        QColor colour;
    } steps[] = {
        { "Rep", "Re", red }, // another device's name; "Re" was unique on the way
        { "Repx", "Repx", black }, // one more key makes it unique
        { "rep", "rep", black }, // letter case makes names differ
        { "  Lab hub  ", "Lab hub", black }, // trimmed
        { "   ", "Lab hub", red }, // blanks only: refused, the name stays
        { "", "Lab hub", red }, // empty: nothing applied
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        // Selecting all and pressing Delete empties the field before the new keys. An empty field
        // applies nothing, so the hub keeps its name until the first key.
        page->m_hostNameEdit->selectAll();
        page->m_hostNameEdit->setFocus();
        QTest::keyClick(page->m_hostNameEdit, Qt::Key_Delete);
        // One key event for each character lets the page judge every stage of the name; setting
        // the whole text at once would never pass through "Re".
        QTest::keyClicks(page->m_hostNameEdit, QString::fromLatin1(step.typed));
        EXPECT_EQ(hub->getName(), QString::fromLatin1(step.name));
        // The last step types nothing, so there is no text whose colour could show; only its name
        // is checked.
        if (*step.typed) {
            EXPECT_EQ(page->m_hostNameEdit->palette().color(QPalette::Text), step.colour);
        }
    }
    // The refused attempts at "Rep" must leave its owner as it was.
    EXPECT_EQ(other->getName(), QStringLiteral("Rep"));
}

TEST_F(LanWindowsTest, ABridgePortPageSetsStatusSpeedAndDuplexWithBothAutoBoxesTogether)
{
    Device::CDevice* bridge = bridgeWith("CX-SWITCH-QB-1CFE");
    ASSERT_NE(bridge, nullptr);
    Port::CPort* port = portOfType(bridge, { Port::eCopperFastEthernet });
    ASSERT_NE(port, nullptr);
    {
        // A known start for the clicks: fixed values with both Auto settings off, so that the
        // radios are enabled. Bandwidth is counted in kbit/s, so 100000 is the Fast Ethernet radio
        // and 10000 the Ethernet one.
        Simulation::CEngineLock lock;
        port->setAutoNegotiateBandwidth(false);
        port->setAutoNegotiateDuplex(false);
        port->setBandwidth(100000);
        port->setFullDuplex(true);
    }
    CFamilyDialog* dialog = openOnConfig(bridge);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QString::fromStdString(port->getName()));
    // The designed Fast Ethernet form, filled by the window.
    auto* page = qobject_cast<CBridgeHubFastEth*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_bridgeIfCfg"));
    EXPECT_EQ(page->m_widgetHeading->text(), QString::fromStdString(port->getName()));
    EXPECT_TRUE(page->m_fastEthRadio->isChecked());
    EXPECT_TRUE(page->m_fullDuplexRadio->isChecked());
    EXPECT_FALSE(page->m_bandwidthCheckBox->isChecked());
    EXPECT_TRUE(page->m_ethRadio->isEnabled());

    // A radio stretched over its cell takes a click on its button and text only.
    const auto tick = [](QWidget* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2)); };
    // A click reaches the port at once, from 100000 to 10000, without leaving the page or closing
    // the window.
    tick(page->m_ethRadio);
    EXPECT_EQ(port->getBandwidth(), 10000u);
    tick(page->m_halfDuplexRadio);
    EXPECT_FALSE(port->isFullDuplex());

    // Either Auto box checks both and locks every radio; unchecking the other frees them with the port's values.
    QTest::mouseClick(page->m_duplexCheckBox, Qt::LeftButton);
    EXPECT_TRUE(port->isAutoNegotiateBandwidth());
    EXPECT_TRUE(port->isAutoNegotiateDuplex());
    EXPECT_TRUE(page->m_bandwidthCheckBox->isChecked());
    for (QRadioButton* radio : { page->m_ethRadio, page->m_fastEthRadio, page->m_fullDuplexRadio, page->m_halfDuplexRadio })
        EXPECT_FALSE(radio->isEnabled()) << radio->objectName().toStdString();
    // The other box is clicked this time: duplex switched Auto on and bandwidth switches it off.
    // This shows that the two are tied in both directions.
    QTest::mouseClick(page->m_bandwidthCheckBox, Qt::LeftButton);
    EXPECT_FALSE(port->isAutoNegotiateBandwidth());
    EXPECT_FALSE(port->isAutoNegotiateDuplex());
    EXPECT_FALSE(page->m_duplexCheckBox->isChecked());
    for (QRadioButton* radio : { page->m_ethRadio, page->m_fastEthRadio, page->m_fullDuplexRadio, page->m_halfDuplexRadio })
        EXPECT_TRUE(radio->isEnabled()) << radio->objectName().toStdString();
    // Compared with the port and not with fixed values: whatever speed and duplex the port has
    // after Auto is switched off, the radios must show the same.
    EXPECT_EQ(page->m_ethRadio->isChecked(), port->getBandwidth() == 10000u);
    EXPECT_EQ(page->m_fullDuplexRadio->isChecked(), port->isFullDuplex());

    // The status click toggles, so the port must be on beforehand for the click to switch it off.
    ASSERT_TRUE(port->getPower());
    // The click arrives while another thread holds the engine lock, and the power may change only
    // after that lock is released. The reader answers a QString, hence the conversion of the
    // number.
    expectChangedUnderEngineLock([&] { QTest::mouseClick(page->m_portStatusCheckBox, Qt::LeftButton); },
        [&] { return QString::number(port->getPower()); });
    EXPECT_FALSE(port->getPower());

    // Settings puts the kept global page back; the port's page goes.
    QPointer<QWidget> portPage = page;
    clickRow(dialog, QStringLiteral("Settings"));
    EXPECT_EQ(dialog->currentPage(), dialog->globalPage());
    // Qt deletes an object given to deleteLater() only when its DeferredDelete event is delivered,
    // and a plain sendPostedEvents() may hold that event back. Naming the event type delivers it
    // now, and the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(portPage.isNull());
}

TEST_F(LanWindowsTest, TheAccessPointWirelessPageSetsTheSsidAndChecksTheWepKey)
{
    // Null asks the helper to place the access point; both variables are filled in by the call.
    Device::CDevice* ap = nullptr;
    Port::CPort* wirelessPort = nullptr;
    CFamilyDialog* dialog = accessPointOnWirelessPage(ap, wirelessPort);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(wirelessPort, nullptr);
    Wireless::CWirelessServerProcess* server = wirelessServerOf(ap);
    ASSERT_NE(server, nullptr);
    auto* page = qobject_cast<CWireless*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_apIfCfg"));
    EXPECT_EQ(page->m_SSIDEdit->text(), server->getSsid());
    // Security starts switched off, and the key field is locked for as long as it is.
    EXPECT_TRUE(page->radioDisabled->isChecked());
    EXPECT_FALSE(page->m_KeyEdit->isEnabled());
    EXPECT_TRUE(takeErrors().empty()) << "showing the page applies nothing";

    // The SSID on leaving the field, under the engine lock.
    expectChangedUnderEngineLock([&] { leave(page->m_SSIDEdit, QStringLiteral("Lab")); },
        [&] { return server->getSsid(); });
    // The helper watches for a change of value; this line settles which value it changed to.
    EXPECT_EQ(server->getSsid(), QStringLiteral("Lab"));
    EXPECT_TRUE(wirelessPort->getPower()) << "the restart leaves the port on";

    // Choosing WEP enables the key field; bad keys are refused with the field emptied.
    QTest::mouseClick(page->radioWEP, Qt::LeftButton);
    EXPECT_TRUE(page->m_KeyEdit->isEnabled());
    // Type 1 goes with the WEP radio and 0 with the Disabled one. The type changes with the click
    // itself, before a key is entered.
    EXPECT_EQ(server->getAuthenticationType(), 1);
    // Each row breaks one rule only, so its message can come from that rule alone. The first two
    // are all digits but 9 and 11 characters long; the other three have the right length of 10
    // with one character that is not a hex digit in sixth place.
    const struct {
        const char* key;
        const char* error;
    } bad[] = {
        { "123456789", "Key should be 10 Hex digits long." },
        { "12345678901", "Key should be 10 Hex digits long." },
        { "12345G7890", "Key should consists of Hex digits only." },
        { "12345(7890", "Key should consists of Hex digits only." },
        { "12345|7890", "Key should consists of Hex digits only." },
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.key);
        leave(page->m_KeyEdit, QString::fromLatin1(c.key));
        EXPECT_EQ(takeErrors(), std::vector<QString> { QString::fromLatin1(c.error) });
        EXPECT_TRUE(page->m_KeyEdit->text().isEmpty());
        // No good key has been entered yet, so an empty key here shows that the refused text did
        // not get through to the server.
        EXPECT_TRUE(server->getWepProcess()->getKey().isEmpty()) << "nothing stored";
    }
    // Ten hex digits in mixed case: accepted without a box, and stored as typed.
    leave(page->m_KeyEdit, QStringLiteral("AbCdEf0123"));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(server->getAuthenticationType(), 1);
    EXPECT_EQ(server->getWepProcess()->getKey(), QStringLiteral("AbCdEf0123")) << "letter case kept";

    // Leaving the key field empty turns security off and forgets the key.
    leave(page->m_KeyEdit, QString());
    EXPECT_TRUE(page->radioDisabled->isChecked());
    EXPECT_EQ(server->getAuthenticationType(), 0);
    EXPECT_TRUE(server->getWepProcess()->getKey().isEmpty());
    // Locked again as at the start, so entering another key takes a new click on WEP first.
    EXPECT_FALSE(page->m_KeyEdit->isEnabled());
    EXPECT_TRUE(wirelessPort->getPower());
}

TEST_F(LanWindowsTest, TheWirelessRestartSwitchesThePortOffAndOnForEveryEntry)
{
    Device::CDevice* ap = nullptr;
    Port::CPort* wirelessPort = nullptr;
    CFamilyDialog* dialog = accessPointOnWirelessPage(ap, wirelessPort);
    ASSERT_TRUE(dialog && wirelessPort);
    auto* page = qobject_cast<CWireless*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // The port's status box is not touched by a restart: switched off by hand, the restart brings the port up.
    QTest::mouseClick(page->m_portStatusCheckBox, Qt::LeftButton);
    EXPECT_FALSE(wirelessPort->getPower());
    // Applying the SSID restarts the wireless port by switching it off and then on, so it ends up
    // on whatever its state was before. Starting with the port off is what makes the second half
    // visible; a port that was on would look untouched.
    leave(page->m_SSIDEdit, QStringLiteral("Lab"));
    EXPECT_TRUE(wirelessPort->getPower());
    EXPECT_FALSE(page->m_portStatusCheckBox->isChecked()) << "the page shows what it showed";
}

TEST_F(LanWindowsTest, AnAccessPointOpensWithItsStoredWepKeyAndAppliesAnEditOnClose)
{
    // Placed here and not by the helper, because the key has to be stored before the page is
    // filled from the server.
    Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(300, 200));
    ASSERT_NE(ap, nullptr);
    Wireless::CWirelessServerProcess* server = wirelessServerOf(ap);
    ASSERT_NE(server, nullptr);
    {
        Simulation::CEngineLock lock;
        server->setAuthenticationType(1);
        server->getWepProcess()->setKey(QStringLiteral("0123456789"));
    }
    Port::CPort* wirelessPort = nullptr;
    // `ap` is not null this time, so the helper opens the window of the prepared access point.
    CFamilyDialog* dialog = accessPointOnWirelessPage(ap, wirelessPort);
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CWireless*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->radioWEP->isChecked());
    EXPECT_EQ(page->m_KeyEdit->text(), QStringLiteral("0123456789"));
    // Only the text is set and no FocusOut is sent, so the edit is still waiting in the field when
    // the window closes.
    page->m_SSIDEdit->setText(QStringLiteral("Closing"));
    closeDeviceDialog(ap);
    // Read from the server and not from the page, which need not outlive its window.
    EXPECT_EQ(server->getSsid(), QStringLiteral("Closing"));
    // The close that applied the SSID must not lose the key or store it altered.
    EXPECT_EQ(server->getWepProcess()->getKey(), QStringLiteral("0123456789"));
}

} // namespace LanWindowsCases

namespace LanWindowsCases {

TEST_F(LanWindowsTest, AFibrePortShowsItsFixedSpeedCheckedAndOnlyItsStatusChanges)
{
    // This card is chosen for its fibre port, which gets a form of its own in place of the one
    // with speed and duplex choices.
    Device::CDevice* bridge = bridgeWith("CX-SWITCH-QB-1FFE");
    ASSERT_NE(bridge, nullptr);
    Port::CPort* port = portOfType(bridge, { Port::eFiberFastEthernet });
    ASSERT_NE(port, nullptr);
    CFamilyDialog* dialog = openOnConfig(bridge);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QString::fromStdString(port->getName()));
    auto* page = qobject_cast<CBridgeHubFiberFastEth*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_bandwidthRadio->text(), QStringLiteral("100 Mbps"));
    EXPECT_EQ(page->m_duplexRadio->text(), QStringLiteral("Full Duplex"));
    // Checked and disabled together: the radios state what the port runs at and cannot be clicked
    // away from it.
    for (QRadioButton* radio : { page->m_bandwidthRadio, page->m_duplexRadio }) {
        EXPECT_TRUE(radio->isChecked());
        EXPECT_FALSE(radio->isEnabled());
    }
    // Searched for by object name with null as the passing answer: a port with a fixed speed and
    // duplex has nothing for an Auto box to decide.
    EXPECT_EQ(page->findChild<QCheckBox*>(QStringLiteral("m_bandwidthCheckBox")), nullptr);
    // The status box is the control on this form that still acts on the port; the click switches
    // the port off.
    QTest::mouseClick(page->m_portStatusCheckBox, Qt::LeftButton);
    EXPECT_FALSE(port->getPower());
}

} // namespace LanWindowsCases

namespace LanWindowsCases {

TEST_F(LanWindowsTest, PictureOfTheAccessPointWindowOnItsWirelessPageIsNotBlank)
{
    Device::CDevice* ap = nullptr;
    Port::CPort* wirelessPort = nullptr;
    CFamilyDialog* dialog = accessPointOnWirelessPage(ap, wirelessPort);
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CWireless*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // Fills the page before the picture is taken. WEP has to be chosen before the key, since the
    // key field is disabled until then.
    leave(page->m_SSIDEdit, QStringLiteral("Lab"));
    QTest::mouseClick(page->radioWEP, Qt::LeftButton);
    leave(page->m_KeyEdit, QStringLiteral("AbCdEf0123"));
    // A set size keeps the picture the same from run to run, and processing the events lets the
    // layout follow the resize before the window is drawn.
    dialog->resize(760, 560);
    QCoreApplication::processEvents();
    // grab() has the widget paint itself into a pixmap, so other windows lying over it do not show
    // in the picture.
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A window that painted nothing would come out in very few colours; more than 20 means that
    // texts, fields and frames were drawn.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace LanWindowsCases
