/*
 * Drives the PC window's wireless utility with mouse clicks and typed keys, then checks both what
 * its pages show and what the simulated client behind them holds. The fixture builds an access
 * point and a PC and opens the PC's window; a test then opens the utility, clicks through its
 * pages and lets simulated time run where a scan or an association has to finish. Refusals are
 * read from two places, takeErrors() for errors and seam.informations for notices. One test walks
 * through the pages and has the helpers below compare geometry, text sizes and pixels at each
 * stop. Clicks follow the utility's own page order, since a page is filled by the steps before it.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Point3D.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/wireless/WirelessClient.h"
#include "gui/devices/pc/WorkstationDialog.h"

#include <QtCore/QSet>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>

#include <functional>
#include <string>

namespace WirelessClientCases {

namespace {

// Position comes first and size second, so QRect(3, 4, 10, 20) reads "(3, 4, 10 x 20)"; a fault
// message can then set two rectangles side by side.
QString rectText(const QRect& rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The pixels of the utility that are not the page's own: where the utility shows something other than the
// page's picture, or lies outside the page.
int foreignPixels(QWidget* utility, QWidget* page)
{
    // Both pictures are brought to the same format without alpha, so that equal colours give equal
    // pixel values in the comparison below.
    const QImage shown = utility->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Grabbing the page renders the page and its children but not its siblings, so another page
    // lying over it appears in the first picture only and is counted.
    const QImage own = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int foreign = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            // Moves a point of the utility into page coordinates. With the page at (0, 20), the
            // utility's point (5, 10) becomes (5, -10), which lies outside the page's picture and
            // counts as foreign without its colour being read.
            const QPoint at = QPoint(x, y) - page->pos();
            if (!own.rect().contains(at) || own.pixel(at) != shown.pixel(x, y))
                ++foreign;
        }
    return foreign;
}

// What is wrong with the page the utility shows on top: another page showing beside or above it, a picture
// larger or smaller than the utility, a piece or widget outside it, a text that its box or face cannot hold
// in the font it is drawn with, two pieces covering each other.
QStringList faultsOf(CPCWirelessClientCfg* utility, CWirelessPage* page)
{
    // Faults are collected rather than ending at the first one, so a single run reports everything
    // wrong with a page. An empty list means the page passed.
    QStringList faults;
    // A hidden page ends the check at once, because the geometry and pixel tests below would
    // describe something nobody sees.
    if (!page->isVisible())
        return { QStringLiteral("the page is hidden") };
    // Qt keeps child widgets in stacking order, the topmost last, so a higher index in this list
    // means lying above.
    const QObjectList& stack = utility->children();
    for (CWirelessPage* other : utility->findChildren<CWirelessPage*>(Qt::FindDirectChildrenOnly)) {
        if (other == page || !other->isVisible())
            continue;
        // Clipped to the utility, because a part of the other page beyond its edge is not seen. A
        // visible page underneath is accepted as long as the page on top covers this clipped part,
        // which is how a prompt can stand over the Connect page.
        const QRect shown = other->geometry() & utility->rect();
        if (stack.indexOf(other) > stack.indexOf(page))
            faults << QStringLiteral("page %1 lies above it").arg(other->objectName());
        else if (!page->geometry().contains(shown))
            faults << QStringLiteral("page %1 shows beside it").arg(other->objectName());
    }
    QFrame* frame = page->frame();
    // The frame's rectangle in utility coordinates. It equals utility->rect() only if the frame
    // starts at the utility's top left corner and has exactly its size, so a shift of one pixel is
    // a fault too.
    const QRect picture(frame->mapTo(utility, QPoint(0, 0)), frame->size());
    if (picture != utility->rect())
        faults << QStringLiteral("the picture is %1, the utility %2").arg(rectText(picture), rectText(utility->rect()));
    // The utility's area seen from the frame, because the pieces are measured in frame
    // coordinates. A frame placed at (10, 5) gives an area starting at (-10, -5).
    const QRect inside(frame->mapFrom(utility, QPoint(0, 0)), utility->size());

    // Each piece and each widget the frame holds directly, in frame coordinates.
    struct SItem {
        QRect rect;
        QString what;
        // Null for a widget, set for a drawn piece. The overlap test below uses only this
        // difference and does not read through the pointer.
        const CWirelessPage::SDrawn* drawn;
    };
    std::vector<SItem> items;
    for (const CWirelessPage::SDrawn& drawn : page->drawn()) {
        items.push_back({ drawn.rect, QStringLiteral("\"%1\"").arg(drawn.text), &drawn });
        // Anything that is not one of the two text kinds counts as a face, whose caption must keep
        // a margin from the border.
        const bool face = drawn.kind != CWirelessPage::eText && drawn.kind != CWirelessPage::eBoldText;
        // The margin is 3 pixels left and right and 1 pixel above and below, so a face of 60 x 20
        // leaves 54 x 18 for its caption.
        const QRect box = face ? drawn.rect.adjusted(3, 1, -3, -1) : drawn.rect;
        // Captions are centred on one line, while plain texts wrap. A long text therefore grows
        // downwards and fails by its height, whereas a long caption fails by its width.
        const int flags = face ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        const QFont font = page->drawnFont(drawn);
        // The frame is passed as the paint device so that the font is measured at its resolution.
        // The result is already placed in the box by the alignment flags, which lets contains()
        // test it directly.
        const QRect needed = QFontMetrics(font, frame).boundingRect(box, flags, drawn.text);
        if (!box.contains(needed))
            faults << QStringLiteral("\"%1\" in %2 %3 needs %4").arg(drawn.text, font.toString(), rectText(box),
                rectText(needed));
    }
    // Only direct children are taken, because a nested widget, such as the viewport of a table,
    // lies within its parent and would be reported as covering it.
    for (QWidget* widget : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isVisible())
            items.push_back({ widget->geometry(), widget->objectName(), nullptr });
    for (const SItem& item : items)
        if (!inside.contains(item.rect))
            faults << QStringLiteral("%1 %2 lies outside the utility").arg(item.what, rectText(item.rect));
    // The inner loop starts after the outer index, so a pair is compared once and no item is
    // compared with itself. The cost grows with the square of the number of items, which is small
    // for one page.
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            const SItem& one = items[a];
            const SItem& two = items[b];
            // A hot spot lies exactly over its face.
            const bool hotSpotOnFace = (one.drawn == nullptr) != (two.drawn == nullptr) && one.rect == two.rect;
            // Rectangles that merely touch do not intersect: one at x 0 with width 10 and one at x
            // 10 share no pixel. The exception asks for equal rectangles of one widget and one
            // piece, so a hot spot a pixel off its face is still reported.
            if (one.rect.intersects(two.rect) && !hotSpotOnFace)
                faults << QStringLiteral("%1 %2 and %3 %4 cover each other")
                              .arg(one.what, rectText(one.rect), two.what, rectText(two.rect));
        }
    // Comes last as a check on the picture itself, since it also finds things that no rectangle
    // above describes, such as something other than a page painted over it.
    if (const int foreign = foreignPixels(utility, page))
        faults << QStringLiteral("%1 pixels of the utility are not the page's").arg(foreign);
    return faults;
}

// PC1 with the ZanTrix wireless card 10 m from an access point whose network "lab" asks the WEP key
// 0123456789, and PC1's window open on its desktop.
class WirelessClientTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // Prepares the state the tests start from. A fatal assertion here keeps the test body from
    // running, so the bodies may use ap, pc and dialog without testing them.
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        ap = wepAccessPoint(QPointF(300, 100));
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(300, 300)));
        // A failed dynamic_cast gives null, so these two lines also catch a device of the wrong
        // type before it is used.
        ASSERT_NE(ap, nullptr);
        ASSERT_NE(pc, nullptr);
        {
            // Held while the devices are changed, and released at the closing brace before
            // runSeconds lets simulated time pass. A failed assertion inside the block returns
            // early and releases it as well.
            Simulation::CEngineLock lock;
            ap->setPosition(CPoint3D(0.0, 0.0, 0.0));
            // The power is off during the exchange and comes back only once the card and the
            // position are in place, so the PC starts with its final equipment.
            pc->setPower(false);
            Port::CModule* root = pc->getModuleTree();
            // Position 0 is emptied first because the wireless card goes into that same position.
            root->removeModule(0);
            ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "Zantrix-HJB857V"), 0));
            // This is the place in the simulated world, kept apart from the QPointF given to
            // place(). With the access point at the origin, only x counts for the distance of 10.
            pc->setPosition(CPoint3D(10.0, 0.0, 0.0));
            pc->setPower(true);
        }
        // Gives the restarted PC time to come up before its window is opened.
        runSeconds(2);
        clickIcon(pc);
        // The click opens the window, and the registry then gives it back by device; asking before
        // the click would find none for this PC.
        dialog = dynamic_cast<CWorkstationDialog*>(::getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        // Qt gives the keyboard focus only to widgets of the active window, and the focus check in
        // the page walk depends on that.
        QApplication::setActiveWindow(dialog);
    }

    // Asked anew at each call instead of being kept in a field. The result is null if the PC has
    // no client or one of another type, which the connection test checks first.
    Wireless::CWirelessClientProcess* client() const
    {
        return dynamic_cast<Wireless::CWirelessClientProcess*>(pc->getWirelessClient());
    }
    // PC Wireless clicked on the desktop: the utility the PC window shows.
    CPCWirelessClientCfg* openUtility()
    {
        // The desktop tab comes to the front first, so that the icon is showing when it is
        // clicked.
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        auto* icon = dialog->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_PCWirelessButton"));
        // An ASSERT macro needs a function returning void, so a missing icon is reported here and
        // the click is skipped by hand.
        EXPECT_NE(icon, nullptr);
        if (icon)
            QTest::mouseClick(icon, Qt::LeftButton);
        // Null if the desktop shows no application or a different one, so callers assert the
        // result before using it.
        return qobject_cast<CPCWirelessClientCfg*>(dialog->application());
    }
    // Gives an empty name when there is no page, so a comparison fails with a readable message
    // instead of a crash. The WEP prompt does not count as the current page: while it stands over
    // Connect this still says "ConnectionInfo", so tests ask the prompt for isVisible().
    static QString current(CPCWirelessClientCfg* utility)
    {
        return utility->currentPage() ? utility->currentPage()->objectName() : QString();
    }
    // The utility's Connect page, its list filled by a finished scan, and the row of "lab" chosen.
    void chooseLab(CPCWirelessClientCfg* utility)
    {
        // The utility must still be on its first page. A failed assertion in this helper ends only
        // the helper and not the test that called it.
        QTest::mouseClick(utility->m_noAssociation->m_btnConnect, Qt::LeftButton);
        ASSERT_EQ(current(utility), "ConnectionInfo");
        runSeconds(2);
        QTableWidget* table = utility->m_connectionInfo->tblNetworks;
        // Exactly one row is expected because the fixture has a single access point; row 0 is then
        // certain to be "lab".
        ASSERT_EQ(table->rowCount(), 1);
        table->setCurrentCell(0, 0);
    }

    // Set in SetUp and not deleted here. The test framework builds a new fixture for each test, so
    // nothing in these fields carries over.
    Device::CAccessPoint* ap = nullptr;
    Device::CPc* pc = nullptr;
    CWorkstationDialog* dialog = nullptr;
};

TEST_F(WirelessClientTest, WithoutTheCardTheUtilityIsRefused)
{
    // A second PC is placed because the fixture's own already has the card; this one keeps the
    // modules it comes with.
    Device::CPc* plain = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(500, 300)));
    ASSERT_NE(plain, nullptr);
    clickIcon(plain);
    auto* other = dynamic_cast<CWorkstationDialog*>(::getDeviceDialog(plain));
    ASSERT_NE(other, nullptr);
    other->c_physicalTab->setCurrentWidget(other->m_DeskTopTab);
    auto* icon = other->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_PCWirelessButton"));
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(icon, Qt::LeftButton);
    // Comparing the whole vector also proves that no second error was raised.
    EXPECT_EQ(takeErrors(), std::vector<QString> { "A ZanTrix PC Wireless Interface is required to connect." });
    EXPECT_EQ(qobject_cast<CPCWirelessClientCfg*>(other->application()), nullptr);
}

// The scenario: no association at first; the list waits for the scan; Connect on "lab" asks the key, refuses a
// key with a letter beyond F, takes the right one, and the association shows on the Link Information tab.
TEST_F(WirelessClientTest, ConnectingToLabWithItsWepKeyShowsTheAssociation)
{
    ASSERT_NE(client(), nullptr);
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    EXPECT_TRUE(utility->isVisible());
    EXPECT_EQ(current(utility), "NoAssociation");

    QTest::mouseClick(utility->m_noAssociation->m_btnConnect, Qt::LeftButton);
    EXPECT_EQ(current(utility), "ConnectionInfo");
    QTableWidget* table = utility->m_connectionInfo->tblNetworks;
    // Checked before any simulated time passes, which shows that the rows come from the scan and
    // not from opening the page.
    EXPECT_EQ(table->rowCount(), 0) << "the scan has not ended";
    runSeconds(2);
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "lab");
    table->setCurrentCell(0, 0);

    QTest::mouseClick(utility->m_connectionInfo->m_btnConnect, Qt::LeftButton);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    QLineEdit* key = utility->m_securedConnWEP->m_editKey;
    // The key has the required ten characters, so only the letter G can be the cause of the
    // refusal.
    QTest::keyClicks(key, "012345678G");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "WEP Keys must be characters from 'A' to 'F' and '0' to '9'." });
    EXPECT_TRUE(utility->m_securedConnWEP->isVisible());
    EXPECT_FALSE(client()->isAssociated());

    // keyClicks types into whatever the field holds, and the refused key is still there, so
    // without this the right key would be added to it.
    key->clear();
    QTest::keyClicks(key, "0123456789");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    // takeErrors() hands over the errors and empties the list, so this sees only what happened
    // since the refused key.
    EXPECT_TRUE(takeErrors().empty());
    // The prompt closes as soon as the key is accepted, while the association itself needs the
    // simulated seconds that follow.
    EXPECT_FALSE(utility->m_securedConnWEP->isVisible());
    runSeconds(3);
    ASSERT_TRUE(client()->isAssociated());
    // The client and the utility are asked separately, since the window could lag behind the
    // simulation.
    EXPECT_TRUE(utility->isAssociated());

    QTest::mouseClick(utility->m_connectionInfo->m_btnLinkInfo, Qt::LeftButton);
    EXPECT_EQ(current(utility), "Association");
    QTest::mouseClick(utility->m_association->m_btnMoreInfo, Qt::LeftButton);
    EXPECT_EQ(current(utility), "NetworkStatus");
    EXPECT_EQ(utility->m_networkStatus->lblNetworkName->text(), "lab");
    QTest::mouseClick(utility->m_networkStatus->m_btnStats, Qt::LeftButton);
    EXPECT_EQ(current(utility), "NetworkStats");
    EXPECT_EQ(utility->m_networkStats->lblTransmitRate->text(), "54 Mbps");
}

TEST_F(WirelessClientTest, AShortKeyIsRefusedAndCancelLeavesTheClientAlone)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    chooseLab(utility);
    QTest::mouseClick(utility->m_connectionInfo->m_btnConnect, Qt::LeftButton);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    // These five characters are all permitted, so the length alone is refused. A 64-bit WEP key
    // has 40 secret bits, which is ten hexadecimal digits of four bits; five digits give only 20.
    QTest::keyClicks(utility->m_securedConnWEP->m_editKey, "01234");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "WEP Key must be 10 characters for 64-bit WEP." });
    QTest::mouseClick(utility->m_securedConnWEP->m_btnCancel, Qt::LeftButton);
    EXPECT_FALSE(utility->m_securedConnWEP->isVisible());
    // The same wait after which a successful connection stands in the test above, so its absence
    // here shows that Cancel started nothing.
    runSeconds(3);
    EXPECT_FALSE(client()->isAssociated());
}

TEST_F(WirelessClientTest, ConnectWithoutAChosenNetworkAsksForOne)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnConnect, Qt::LeftButton);
    // No simulated time has passed, so the list is still empty and no row can be chosen. The
    // answer is a notice and not an error, hence the look into seam.informations.
    QTest::mouseClick(utility->m_connectionInfo->m_btnConnect, Qt::LeftButton);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Connect: Select Wireless Network to proceed.");
    EXPECT_FALSE(utility->m_securedConnWEP->isVisible());
}

// The Profiles tab: the default profile stays, a new one is named, goes through the wizard's site list with
// the key and is stored under its name; it can be deleted again.
TEST_F(WirelessClientTest, ANewProfileIsStoredAndTheDefaultOneCannotBeDeleted)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnProfiles, Qt::LeftButton);
    EXPECT_EQ(current(utility), "Profiles");
    QTableWidget* profiles = utility->m_profiles->tblProfiles;
    ASSERT_EQ(profiles->rowCount(), 1);
    // Read from the table rather than written out, so the last line can prove that the same
    // profile is the one left over.
    const QString defaultName = profiles->item(0, 0)->text();
    profiles->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Profiles: Cannot delete default profile.");
    EXPECT_EQ(profiles->rowCount(), 1);

    // Answers the question for a name in place of a user: the function fills in the name and
    // returns true to accept it. The setting is static and thus shared beyond this utility, so it
    // must be taken back.
    CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
        name = QStringLiteral("Office");
        return true;
    });
    QTest::mouseClick(utility->m_profiles->m_btnNew, Qt::LeftButton);
    // Taken back right after the click, before the next assertion that could end the test, so that
    // the answer does not leak into later tests.
    CPCWirelessClientCfg::setNameQuestion(nullptr);
    EXPECT_EQ(current(utility), "ProfileEdit");
    runSeconds(2);
    QTableWidget* sites = utility->m_profileEdit->tblNetworks;
    ASSERT_EQ(sites->rowCount(), 1);
    sites->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profileEdit->m_btnConnect, Qt::LeftButton);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    QTest::keyClicks(utility->m_securedConnWEP->m_editKey, "0123456789");
    QTest::mouseClick(utility->m_securedConnWEP->m_btnConnect, Qt::LeftButton);
    EXPECT_TRUE(takeErrors().empty());
    // No simulated time runs between the prompt's Connect and this line, so the profile is stored
    // at once and does not wait for the association.
    ASSERT_NE(client()->findProfile("Office"), nullptr);
    EXPECT_EQ(client()->findProfile("Office")->ssid, "lab");
    EXPECT_EQ(client()->findProfile("Office")->wepKey, "0123456789");
    runSeconds(3);
    EXPECT_TRUE(client()->isAssociated());

    QTest::mouseClick(utility->m_association->m_btnProfiles, Qt::LeftButton);
    ASSERT_EQ(profiles->rowCount(), 2);
    // The row is searched by name so that the test does not depend on the sorting. If "Office" is
    // missing, -1 remains and the assertion stops before a row is chosen or deleted.
    int office = -1;
    for (int row = 0; row < profiles->rowCount(); ++row)
        if (profiles->item(row, 0)->text() == "Office")
            office = row;
    ASSERT_GE(office, 0);
    profiles->setCurrentCell(office, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    EXPECT_EQ(client()->findProfile("Office"), nullptr);
    ASSERT_EQ(profiles->rowCount(), 1);
    EXPECT_EQ(profiles->item(0, 0)->text(), defaultName);
}

// The wizard's advanced setup: the mode page takes the network name, the address page checks a static
// address, the WEP page the key; the confirm page shows them and Save stores the profile. A name sorting
// before "Default" makes the new profile the default one, which Delete refuses, while "Default" goes.
TEST_F(WirelessClientTest, TheWizardStoresAStaticWepProfileThatBecomesTheDefault)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnProfiles, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
        name = QStringLiteral("Alpha");
        return true;
    });
    QTest::mouseClick(utility->m_profiles->m_btnNew, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion(nullptr);
    ASSERT_EQ(current(utility), "ProfileEdit");
    runSeconds(2);
    ASSERT_EQ(utility->m_profileEdit->tblNetworks->rowCount(), 1);
    utility->m_profileEdit->tblNetworks->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profileEdit->m_btnAdvSetup, Qt::LeftButton);
    ASSERT_EQ(current(utility), "Mode");
    // The network chosen in the site list is carried over into the advanced setup, so the name
    // need not be typed.
    EXPECT_EQ(utility->m_mode->m_editNetworkName->text(), "lab");
    QTest::mouseClick(utility->m_mode->m_btnNext, Qt::LeftButton);
    ASSERT_EQ(current(utility), "NetworkSettings");

    CPCWirelessNetworkSettings* settings = utility->m_networkSettings;
    // click() sends the clicked signal as a user's choice does, which setChecked() would not.
    settings->radioStatic->click();
    // One part of the address is missing while the mask below is complete, so the refusal can come
    // only from the address. setText replaces the old content, so the correction further down
    // needs no clear().
    settings->m_editIIP->setText("10.0.0");
    settings->m_editSubnet->setText("255.0.0.0");
    QTest::mouseClick(settings->m_btnNext, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {
        "Please enter an IP address and Subnet Mask into the fields with format \"xxx.xxx.xxx.xxx\"." });
    EXPECT_EQ(current(utility), "NetworkSettings");
    settings->m_editIIP->setText("10.0.0.5");
    QTest::mouseClick(settings->m_btnNext, Qt::LeftButton);
    EXPECT_TRUE(takeErrors().empty());
    ASSERT_EQ(current(utility), "Security");

    utility->m_security->comboSecurity->setCurrentText("WEP");
    QTest::mouseClick(utility->m_security->m_btnNext, Qt::LeftButton);
    ASSERT_EQ(current(utility), "WEPSettings");
    // The wizard's key page applies the same length rule as the prompt, with the same message.
    utility->m_securityWEP->m_editKey->setText("12345");
    QTest::mouseClick(utility->m_securityWEP->m_btnNext, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "WEP Key must be 10 characters for 64-bit WEP." });
    utility->m_securityWEP->m_editKey->setText("0123456789");
    QTest::mouseClick(utility->m_securityWEP->m_btnNext, Qt::LeftButton);
    ASSERT_EQ(current(utility), "ConfirmSettings");
    EXPECT_EQ(utility->m_confirmSettings->lblNetworkName->text(), "lab");
    EXPECT_EQ(utility->m_confirmSettings->lblSecurity->text(), "WEP");
    EXPECT_EQ(utility->m_confirmSettings->lblIP->text(), "10.0.0.5");
    EXPECT_EQ(client()->findProfile("Alpha"), nullptr) << "nothing stored before Save";
    QTest::mouseClick(utility->m_confirmSettings->m_btnSave, Qt::LeftButton);
    EXPECT_EQ(current(utility), "ProfileSaved");
    // The profile under construction is given up once it is saved; from here on the client's
    // stored profile is the one to read.
    EXPECT_EQ(utility->pendingProfile(), nullptr);
    const Wireless::CProfile* alpha = client()->findProfile("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->ssid, "lab");
    EXPECT_EQ(alpha->authenticationType, 1);
    EXPECT_EQ(alpha->wepKey, "0123456789");
    // Follows from the static choice on the address page; together with the next line it shows
    // that the address was stored and not just displayed.
    EXPECT_FALSE(alpha->dhcpEnabled);
    EXPECT_EQ(alpha->ipAddress, CIpAddress("10.0.0.5"));

    QTest::mouseClick(utility->m_profileSaved->m_btnProfiles, Qt::LeftButton);
    QTableWidget* profiles = utility->m_profiles->tblProfiles;
    ASSERT_EQ(profiles->rowCount(), 2);
    EXPECT_EQ(profiles->item(0, 0)->text(), "Alpha");
    profiles->setCurrentCell(0, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Profiles: Cannot delete default profile.");
    // "Default" has moved to row 1 behind "Alpha". Being deletable now shows that the protection
    // follows the default role and not the name.
    profiles->setCurrentCell(1, 0);
    QTest::mouseClick(utility->m_profiles->m_btnDelete, Qt::LeftButton);
    EXPECT_EQ(client()->findProfile("Default"), nullptr);
    ASSERT_EQ(profiles->rowCount(), 1);
}

// Names of the wizard outside Latin-1 are refused, not mangled.
TEST_F(WirelessClientTest, AProfileNameOutsideLatin1IsRefused)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnProfiles, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
        // A sequence of three UTF-8 bytes stands for a code point of U+0800 or above, while
        // Latin-1 ends at U+00FF, so this name cannot be held in it.
        name = QString::fromUtf8("\xE5\xAE\xB6");
        return true;
    });
    QTest::mouseClick(utility->m_profiles->m_btnNew, Qt::LeftButton);
    CPCWirelessClientCfg::setNameQuestion(nullptr);
    // The refusal leaves the user on the list, and no half-made profile remains, as the last check
    // confirms.
    EXPECT_EQ(current(utility), "Profiles");
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.front(), "Profile: A profile name may hold only Latin-1 characters.");
    EXPECT_EQ(utility->pendingProfile(), nullptr);
}

TEST_F(WirelessClientTest, TheCloseSpotEndsTheUtility)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    QTest::mouseClick(utility->m_noAssociation->m_btnClose, Qt::LeftButton);
    EXPECT_EQ(dialog->application(), nullptr);
    // Carries out waiting deleteLater() calls now, so that they are done before time runs on. The
    // utility pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A scan ending afterwards reaches no utility.
    runSeconds(2);
}

// A walk through every page of the utility with its hot spots, checking at each stop the page on top.
TEST_F(WirelessClientTest, EveryPageShowsOnlyItsOwnPiecesAndEachTextFitsItsBox)
{
    CPCWirelessClientCfg* u = openUtility();
    ASSERT_NE(u, nullptr);
    CPCWirelessClientCfg::setNameQuestion([](QWidget*, QString& name) {
        name = QStringLiteral("Office");
        return true;
    });
    const auto click = [](QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    // One stop of the walk: a name for the failure trace, and the steps that lead from the stop
    // before to the page expected on top.
    struct SStop {
        const char* what;
        std::function<CWirelessPage*()> go;
    };
    // The order is fixed, because each function clicks on the page its predecessor left open. The
    // lambdas capture by reference and run in the loop below, while u and click are still alive.
    const SStop walk[] = {
        { "not associated", [&] { return u->m_noAssociation; } },
        { "Connect",
            [&] {
                click(u->m_noAssociation->m_btnConnect);
                runSeconds(2);
                return u->m_connectionInfo;
            } },
        { "the WEP prompt over Connect",
            [&] {
                u->m_connectionInfo->tblNetworks->setCurrentCell(0, 0);
                click(u->m_connectionInfo->m_btnConnect);
                return u->m_securedConnWEP;
            } },
        { "associated",
            [&] {
                QTest::keyClicks(u->m_securedConnWEP->m_editKey, "0123456789");
                click(u->m_securedConnWEP->m_btnConnect);
                runSeconds(3);
                click(u->m_connectionInfo->m_btnLinkInfo);
                return u->m_association;
            } },
        { "link status",
            [&] {
                click(u->m_association->m_btnMoreInfo);
                return u->m_networkStatus;
            } },
        { "statistics",
            [&] {
                click(u->m_networkStatus->m_btnStats);
                return u->m_networkStats;
            } },
        { "Profiles",
            [&] {
                click(u->m_networkStats->m_btnProfiles);
                return u->m_profiles;
            } },
        { "the wizard's site list",
            [&] {
                click(u->m_profiles->m_btnNew);
                runSeconds(2);
                return u->m_profileEdit;
            } },
        { "the WEP prompt over the site list",
            [&] {
                u->m_profileEdit->tblNetworks->setCurrentCell(0, 0);
                click(u->m_profileEdit->m_btnConnect);
                return u->m_securedConnWEP;
            } },
        { "mode",
            [&] {
                // The prompt has to go first, since it lies over the site list whose button is
                // clicked next.
                click(u->m_securedConnWEP->m_btnCancel);
                click(u->m_profileEdit->m_btnAdvSetup);
                return u->m_mode;
            } },
        // No user can choose ad hoc; the page is drawn all the same.
        { "ad hoc",
            [&] {
                // setChecked() works on a disabled button too, whereas click() does nothing there.
                u->m_mode->radioAdHoc->setChecked(true);
                click(u->m_mode->m_btnNext);
                return u->m_adHocSettings;
            } },
        { "addresses, typed",
            [&] {
                click(u->m_adHocSettings->m_btnNext);
                u->m_networkSettings->radioStatic->click();
                return u->m_networkSettings;
            } },
        { "security",
            [&] {
                // Back to DHCP, because Next refuses a static address that is not complete and the
                // walk would stay on this page.
                u->m_networkSettings->radioDHCP->click();
                click(u->m_networkSettings->m_btnNext);
                return u->m_security;
            } },
        { "WEP key",
            [&] {
                u->m_security->comboSecurity->setCurrentText("WEP");
                click(u->m_security->m_btnNext);
                return u->m_securityWEP;
            } },
        { "confirm",
            [&] {
                u->m_securityWEP->m_editKey->setText("0123456789");
                click(u->m_securityWEP->m_btnNext);
                return u->m_confirmSettings;
            } },
        { "saved",
            [&] {
                click(u->m_confirmSettings->m_btnSave);
                return u->m_profileSaved;
            } },
    };
    // Names are kept in a set, so the WEP prompt, visited twice, counts once: the 16 stops give 15
    // names if no two pages share one.
    QSet<QString> seen;
    for (const SStop& stop : walk) {
        SCOPED_TRACE(stop.what);
        CWirelessPage* page = stop.go();
        // Lets pending layout and paint events finish before positions and pictures are taken.
        QCoreApplication::processEvents();
        seen.insert(page->objectName());
        const QStringList faults = faultsOf(u, page);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        // Each stop that Tab reaches on the page shows that it has the keyboard (as after a Tab, which marks the
        // window so that its widgets draw their focus).
        dialog->setAttribute(Qt::WA_KeyboardFocusChange, true);
        // The tab bar lies outside the page, so parking the focus there gives a picture of the
        // page without any focus mark to compare with.
        QTabBar* away = dialog->c_physicalTab->tabBar();
        away->setFocus(Qt::TabFocusReason);
        const QImage without = page->grab().toImage();
        QStringList unshown;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // Leaves out widgets that Tab does not stop at. StrongFocus contains the TabFocus bit
            // and is tested, ClickFocus does not and is skipped; a widget with a focus proxy hands
            // the focus on to another one.
            if (!widget->isVisibleTo(page) || !widget->isEnabled() || widget->focusProxy()
                || (widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
                continue;
            widget->setFocus(Qt::TabFocusReason);
            // An identical picture means that a keyboard user could not tell where the focus is.
            if (page->grab().toImage() == without)
                unshown << widget->objectName();
            // The focus goes back so that the next widget is compared from the same starting
            // state.
            away->setFocus(Qt::TabFocusReason);
        }
        EXPECT_TRUE(unshown.isEmpty()) << "no sign of the keyboard on " << unshown.join(", ").toStdString();
    }
    CPCWirelessClientCfg::setNameQuestion(nullptr);
    // Compares the visited names with the pages the utility really has, so a page added later
    // without a stop in the walk makes this fail. It relies on distinct object names.
    EXPECT_EQ(seen.size(), u->findChildren<CWirelessPage*>(Qt::FindDirectChildrenOnly).size());
}

// The PC window shows the current tab again when the client reports an association change; the WEP prompt
// open over the Connect page stays on top of it.
TEST_F(WirelessClientTest, AnAssociationChangeUnderTheWepPromptKeepsThePromptOnTop)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    chooseLab(utility);
    QTest::mouseClick(utility->m_connectionInfo->m_btnConnect, Qt::LeftButton);
    ASSERT_TRUE(utility->m_securedConnWEP->isVisible());
    // Called directly, in place of waiting for the client to report a change.
    utility->refreshCurrentTab();
    EXPECT_EQ(current(utility), "ConnectionInfo");
    EXPECT_TRUE(utility->m_securedConnWEP->isVisible());
    // isVisible() stays true for a widget that another one covers, so the topmost widget at a
    // point of the Cancel button is looked up instead. The point (5, 5) is counted from the
    // button's own corner.
    QWidget* under = utility->childAt(utility->m_securedConnWEP->m_btnCancel->mapTo(utility, QPoint(5, 5)));
    EXPECT_TRUE(under == utility->m_securedConnWEP->m_btnCancel)
        << "under the prompt's Cancel: " << (under ? under->objectName().toStdString() : std::string("nothing"));
}

TEST_F(WirelessClientTest, TheNameBoxUsesTheProgramsFont)
{
    CBaseInputDialog box(nullptr, nullptr, true);
    for (QWidget* widget : std::initializer_list<QWidget*> { box.txtName, box.textLabel1, box.btnOk, box.btnCancel }) {
        SCOPED_TRACE(widget->objectName().toStdString());
        // The application may set a font for a widget class, so the expected font is asked for
        // each widget and not once for all.
        const QFont program = QApplication::font(widget);
        // QFontInfo names the family really used after substitution, so two requests that end in
        // the same font are equal.
        EXPECT_EQ(QFontInfo(widget->font()).family().toStdString(), QFontInfo(program).family().toStdString());
        // A font sized in pixels reports -1 here, so a fixed pixel size also fails against a
        // program font sized in points.
        EXPECT_EQ(widget->font().pointSizeF(), program.pointSizeF());
    }
}

TEST_F(WirelessClientTest, PictureOfTheConnectPageIsNotBlank)
{
    CPCWirelessClientCfg* utility = openUtility();
    ASSERT_NE(utility, nullptr);
    chooseLab(utility);
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // An empty window would show only a few colours; more than 20 means that the page's picture
    // and texts were drawn.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace WirelessClientCases
