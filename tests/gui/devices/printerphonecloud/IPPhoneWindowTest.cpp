/*
 * Checks the window of an IP phone, a device that the engine models as a switch with its own
 * management address. Fields on the Global page and on the two port pages are filled and left as a
 * user would do it, and the results are read from the phone's gateway and management interface.
 * The Physical tab is drawn into an image, and chosen spots are compared with the ground colour or
 * with brightness limits. The same checks run at several zoom steps by scaling the coordinates
 * with the view's divisor.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Switch.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/SubInterface.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/frame/ModuleViews.h"
#include "gui/devices/printerphonecloud/IPPhoneDialog.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "tests/gui/support/GuiKit.h"

#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <string>

namespace IPPhoneWindowCases {

namespace {

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

class IPPhoneWindowTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    Device::CDevice* placePhone() { return place(Device::eIpPhone, "3815", QPointF(300, 200)); }

    // Opens the phone's window on its Config tab, or returns null when the device has a window of
    // another kind. The window is made active because fields take the focus, and so apply on Tab,
    // only in the active window.
    CIPPhoneDialog* open(Device::CDevice* device)
    {
        clickIcon(device);
        auto* dialog = dynamic_cast<CIPPhoneDialog*>(::getDeviceDialog(device));
        if (dialog) {
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
            QApplication::setActiveWindow(dialog);
        }
        return dialog;
    }

    static void clickRow(CIPPhoneDialog* dialog, const QString& text) { clickConfigRow(dialog, text); }

    // Replaces the field's text by real key presses and leaves with Tab, which is what applies it.
    // setText() alone would leave the value pending.
    static void typeAndTab(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Reads the gateway stored in the phone, not the text in the window, so the two can be
    // compared. The device must be a switch. An invalid address comes back when its host part
    // holds no gateway.
    static CIpAddress gatewayOf(Device::CDevice* phone)
    {
        Simulation::CEngineLock lock;
        auto* holder = dynamic_cast<Device::CDefaultGatewayHolder*>(dynamic_cast<Device::CSwitch*>(phone)->getHostIp());
        return holder ? holder->getDefaultGateway() : CIpAddress();
    }

    // The interface that carries the phone's own address: that of the active VLAN, or else that of
    // VLAN 1. The result is null without a VLAN database, so callers assert on it.
    static Port::CHostPort* managementOf(Device::CDevice* phone)
    {
        Port::CVlanDatabase* vlans = dynamic_cast<Device::CSwitch*>(phone)->getVlanDatabase();
        if (!vlans)
            return nullptr;
        Port::CHostPort* active = vlans->getActiveVlanInterface();
        return active ? active : vlans->getVlanInterface(1);
    }
};

TEST_F(IPPhoneWindowTest, ThePhoneOpensItsOwnWindowWithGlobalAndBothPorts)
{
    Device::CDevice* phone = placePhone();
    ASSERT_NE(phone, nullptr);
    CIPPhoneDialog* dialog = open(phone);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->c_physicalTab->count(), 2);
    EXPECT_EQ(dialog->c_physicalTab->tabText(1), QStringLiteral("Config"));
    QStringList rows;
    // The group headings are rows too, so the first port is at index 3, after GLOBAL, Settings and
    // INTERFACE.
    for (const SDialogConfg* record : dialog->pageTree())
        rows << record->item->text(0);
    EXPECT_EQ(rows, (QStringList { "GLOBAL", "Settings", "INTERFACE", "Switch", "PC" }));
    EXPECT_EQ(dialog->currentPage(), dialog->phoneGlobalPage());
    EXPECT_EQ(dialog->phoneGlobalPage()->objectName(), QStringLiteral("m_IPPhoneGlobalCfg"));
    EXPECT_EQ(dialog->phoneGlobalPage()->m_hostNameEdit->text(), phone->getName());
    EXPECT_TRUE(dialog->phoneGlobalPage()->m_gatewayEdit->text().isEmpty());
    clickRow(dialog, QStringLiteral("Switch"));
    CHostPortPage* page = dialog->interfacePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_widgetHeading->text(), QStringLiteral("Switch"));
    // No DHCP or Static choice on the phone: its radios change nothing.
    QTest::mouseClick(page->radioDHCP, Qt::LeftButton);
    // A DHCP choice that took effect would lock the address field.
    EXPECT_TRUE(page->m_ipAddrEdit->isEnabled());
    clickRow(dialog, QStringLiteral("Settings"));
    EXPECT_EQ(dialog->currentPage(), dialog->phoneGlobalPage());
}

// The gateway applies only when a Tab or click leaves its field; a refusal keeps the stored one.
TEST_F(IPPhoneWindowTest, TheGatewayAppliesOnLeavingItsFieldAndARefusalKeepsTheStoredOne)
{
    Device::CDevice* phone = placePhone();
    ASSERT_NE(phone, nullptr);
    CIPPhoneDialog* dialog = open(phone);
    ASSERT_NE(dialog, nullptr);
    QLineEdit* gateway = dialog->phoneGlobalPage()->m_gatewayEdit;
    const struct {
        const char* typed;
        const char* stored;
        bool refused;
    } rows[] = {
        { "10.0.0.1", "10.0.0.1", false },
        { "10.0.0", "10.0.0.1", true },
        { "10.0.0.254", "10.0.0.254", false },
        { "300.1.1.1", "10.0.0.254", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        typeAndTab(gateway, QString::fromLatin1(row.typed));
        const std::vector<QString> errors = takeErrors();
        EXPECT_EQ(gatewayOf(phone), ip(row.stored));
        if (row.refused) {
            EXPECT_EQ(errors, std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
            // The field is emptied although the phone keeps its gateway, so field and phone differ
            // until the window is opened again, which is checked after the loop.
            EXPECT_TRUE(gateway->text().isEmpty());
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(gateway->text(), QString::fromLatin1(row.typed));
        }
    }
    // The window shown again reads the stored gateway.
    closeDeviceDialog(phone);
    dialog = open(phone);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->phoneGlobalPage()->m_gatewayEdit->text(), QStringLiteral("10.0.0.254"));
}

// The address typed on a port's page is the phone's own, on its management interface.
TEST_F(IPPhoneWindowTest, AnAddressOnAPortPageIsThePhonesOwnWithAClassfulMaskAndAMacRefusalIsUndone)
{
    Device::CDevice* phone = placePhone();
    ASSERT_NE(phone, nullptr);
    Port::CHostPort* management = managementOf(phone);
    ASSERT_NE(management, nullptr);
    CIPPhoneDialog* dialog = open(phone);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("Switch"));
    CHostPortPage* page = dialog->interfacePage();
    ASSERT_NE(page, nullptr);
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("172.16.5.9"));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(management->getIpAddress(), ip("172.16.5.9"));
    EXPECT_EQ(management->getSubnetMask(), ip("255.255.0.0"));
    EXPECT_EQ(page->m_subnetEdit->text(), QStringLiteral("255.255.0.0"));
    // The other port's page shows the same address.
    clickRow(dialog, QStringLiteral("PC"));
    // Fetched again after the row click, as the page now has to be the one for the PC port.
    page = dialog->interfacePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_ipAddrEdit->text(), QStringLiteral("172.16.5.9"));
    // A refused address: one message, the field emptied, the stored address kept.
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("172.16"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    EXPECT_TRUE(page->m_ipAddrEdit->text().isEmpty());
    EXPECT_EQ(management->getIpAddress(), ip("172.16.5.9"));

    // The MAC field: a refused address goes back to the port's; macChanged() empties it instead.
    ASSERT_NE(page->m_macAddrEdit, nullptr);
    const QString own = page->m_macAddrEdit->text();
    // The text is set without leaving the field, and the check is then called directly, so the
    // difference between validMac() and macChanged() shows without a focus change in between.
    page->m_macAddrEdit->setText(QStringLiteral("0001.0002"));
    EXPECT_FALSE(dialog->validMac());
    EXPECT_EQ(page->m_macAddrEdit->text(), own);
    page->m_macAddrEdit->setText(QStringLiteral("0001.0002"));
    EXPECT_FALSE(dialog->macChanged());
    EXPECT_TRUE(page->m_macAddrEdit->text().isEmpty());
    // One message from each of the two refusals; neither may stay silent or report twice.
    EXPECT_EQ(takeErrors().size(), 2u);
    // The last group is short and is filled up on the left, so 1 becomes 0001, and the letters are
    // stored in capitals.
    page->m_macAddrEdit->setText(QStringLiteral("00e0.f7aa.1"));
    EXPECT_TRUE(dialog->macChanged());
    EXPECT_EQ(dialog->currentPort()->getMacAddress().toString(), "00E0.F7AA.0001");
}

// The phone's Physical tab shows a desk phone of its own shape, not the box the catalogue's other models are
// drawn on, at every zoom, with both ports on its rear panel where the model's table puts them.
TEST_F(IPPhoneWindowTest, ThePhysicalTabShowsADeskPhoneWithItsPortsOnItsRearPanel)
{
    Device::CDevice* phone = placePhone();
    ASSERT_NE(phone, nullptr);
    CIPPhoneDialog* dialog = open(phone);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    QCoreApplication::processEvents();
    CModuleContainer* view = dialog->moduleContainer();
    ASSERT_NE(view, nullptr);
    const Port::CModuleDescriptor* board = phone->getDescriptor()->getChassisModel()->getDefaultModule(0);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getPortViewCount(), 2);
    // The steps add up on the one view: first as opened, then zoomed in, then zoomed out from
    // there.
    for (const int zoom : { 0, 1, -1 }) {
        if (zoom > 0)
            view->zoomIn();
        else if (zoom < 0)
            view->zoomOut();
        const double divisor = view->divisor();
        SCOPED_TRACE(divisor);
        QImage image(view->size(), QImage::Format_ARGB32);
        // The image starts transparent, so a spot that nothing painted cannot pass for the ground
        // colour.
        image.fill(Qt::transparent);
        view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Turns a box given in full-size coordinates into image pixels. The right and bottom edges
        // lose one pixel because a QRect made from two points includes its second corner. With a
        // divisor of 2, the box 0, 0, 200, 30 runs from 0, 0 to 99, 14, which is 100 by 15 pixels.
        const auto at = [divisor](int left, int top, int right, int bottom) {
            return QRect(QPoint(int(left / divisor), int(top / divisor)),
                QPoint(int(right / divisor) - 1, int(bottom / divisor) - 1));
        };
        // A phone's outline, taller than the flat box: the view's ground above its body on the left, the body
        // in its middle.
        EXPECT_EQ(view->size(), QSize(int(600 / divisor), int(420 / divisor)));
        const QColor ground = view->palette().color(view->backgroundRole());
        EXPECT_EQ(image.pixelColor(at(0, 0, 200, 30).center()), ground);
        EXPECT_EQ(image.pixelColor(at(0, 0, 20, 20).center()), ground);
        EXPECT_EQ(image.pixelColor(at(0, 400, 10, 420).center()), ground);
        EXPECT_NE(image.pixelColor(at(200, 200, 400, 400).center()), ground);
        // The dark handset on the left, the lit green display and the light keypad keys.
        const QColor handset = GuiKit::meanOf(image, at(100, 200, 150, 300));
        EXPECT_LT(handset.lightness(), 60);
        const QColor display = GuiKit::meanOf(image, at(250, 136, 540, 148));
        EXPECT_GT(display.lightness(), 140);
        EXPECT_GT(display.green(), display.red());
        EXPECT_GT(display.green(), display.blue());
        EXPECT_GT(GuiKit::meanOf(image, at(330, 260, 340, 266)).lightness(), 180) << "the 2 key";
        // Each port: on the phone's rear panel, its opening dark.
        for (int i = 0; i < board->getPortViewCount(); ++i) {
            SCOPED_TRACE(i);
            const Port::CPortView* port = board->getPortViewAt(i);
            // The catalogue's port positions use the same full-size coordinates as the picture, so
            // they go through the same scaling.
            const QRect place = at(port->getLeft(), port->getTop(), port->getRight(), port->getBottom());
            EXPECT_TRUE(image.rect().contains(place.adjusted(-4, -4, 4, 4)));
            // A patch of 5 by 4 pixels around the port's centre, small enough to stay within the
            // opening: for a centre at 50, 40 it covers 48 to 52 across and 38 to 41 down.
            const QRect opening(place.center() - QPoint(2, 2), QSize(5, 4));
            EXPECT_LT(GuiKit::meanOf(image, opening).lightness(), 50);
            // Points three pixels outside the port's edges must not show the ground: the port has
            // to sit on the body of the phone, not hang over its edge.
            for (const QPoint& beside : { place.topLeft() - QPoint(3, 0), place.topRight() + QPoint(3, 0),
                     place.bottomLeft() + QPoint(0, 3), place.topLeft() - QPoint(0, 3) })
                EXPECT_NE(image.pixelColor(beside), ground) << beside.x() << "," << beside.y();
        }
    }
}

TEST_F(IPPhoneWindowTest, PictureOfTheIpPhoneWindowIsNotBlank)
{
    Device::CDevice* phone = placePhone();
    ASSERT_NE(phone, nullptr);
    CIPPhoneDialog* dialog = open(phone);
    ASSERT_NE(dialog, nullptr);
    // On its Physical tab, with the phone's own picture.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    // A fixed size keeps the picture from depending on the window's default size.
    dialog->resize(760, 560);
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A blank window would have very few colours; the limit of 20 asks for real content without
    // tying the test to exact pixels.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace IPPhoneWindowCases
