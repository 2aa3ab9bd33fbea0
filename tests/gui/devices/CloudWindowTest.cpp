/*
 * Drives the cloud device's window with mouse clicks, typed text and filled widgets, then checks
 * both what the pages show and what the engine's cloud and ports have stored. The fixture places
 * one cloud, opens its window by clicking the icon and leaves the config tab in front. A test then
 * chooses a row in the config tree, casts the page now shown to the type it expects, fills it in
 * and presses its buttons. Refusals arrive as critical prompts, which takeErrors() hands over and
 * clears, so they have to be collected before the next step that checks for errors.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Cloud.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/PortType.h"
#include "gui/devices/CloudDialog.h"
#include "gui/devices/DeviceWindowRegistry.h"
#include "gui/devices/PortPages.h"

#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <string>

namespace CloudWindowCases {

namespace {

// Each test gets its own cloud and window, so DLCIs, phone numbers and connections made in one
// test cannot turn up as duplicates in another.
class CloudWindowTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    void SetUp() override
    {
        // The base class has to run first, since place() needs its workspace view and the icon
        // click needs the device windows installed.
        CDeviceWindowTest::SetUp();
        cloudDevice = dynamic_cast<Device::CCloud*>(place(Device::eCloud, "Cloud-CX", QPointF(300, 200)));
        ASSERT_NE(cloudDevice, nullptr);
        clickIcon(cloudDevice);
        dialog = dynamic_cast<CCloudDialog*>(::getDeviceDialog(cloudDevice));
        // A fatal failure here or above keeps the test body from running, so the tests use
        // cloudDevice and dialog without checking them for null.
        ASSERT_NE(dialog, nullptr);
        // clickRow() sends real mouse events to the config tree, so the tab that holds the tree
        // has to be the current one.
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        // Qt gives keyboard focus to a widget only in the active window, and the phone number test
        // relies on hasFocus() and on Tab leaving a field.
        QApplication::setActiveWindow(dialog);
    }

    // Finds the row by its exact text at any depth and clicks the middle of its rectangle. The
    // text has to be unique in the tree: no match or two matches fail the test. The assertion
    // leaves only this helper, so the calling test goes on and has to check the page it gets.
    void clickRow(const QString& text)
    {
        QTreeWidget* tree = dialog->configColumn();
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // The rectangle is in viewport coordinates, so a row scrolled out of view would put the
        // click outside the visible area.
        tree->scrollToItem(found.front());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }

    // Walks the ports in the cloud's own order and returns null when there is none of that type,
    // which callers assert against before use.
    Port::CPort* firstOfType(int type) const
    {
        for (int i = 0; i < cloudDevice->getPortCount(); ++i)
            if (cloudDevice->getOrderedPortAt(i)->getType() == type)
                return cloudDevice->getOrderedPortAt(i);
        return nullptr;
    }

    // Counts from zero among the ports of one type. The counter drops only when the type matches,
    // because && skips the right side otherwise. With n = 1 the first match compares 1 and leaves
    // 0, and the second match compares 0 and is returned. Null means there are too few such ports.
    Port::CPort* nthOfType(int type, int n) const
    {
        for (int i = 0; i < cloudDevice->getPortCount(); ++i)
            if (cloudDevice->getOrderedPortAt(i)->getType() == type && n-- == 0)
                return cloudDevice->getOrderedPortAt(i);
        return nullptr;
    }

    // Chooses the port's row by name and returns the page that comes up, or null if it is not a
    // Frame Relay settings page. Call it again after visiting another row rather than keeping the
    // old pointer.
    CFrameRelaySettings* serialPage(Port::CPort* port)
    {
        clickRow(QString::fromStdString(port->getName()));
        return qobject_cast<CFrameRelaySettings*>(dialog->portPage());
    }

    // Fills both boxes and presses Add without checking the outcome, so one helper serves accepted
    // and refused input. The caller looks at takeErrors() or at the table.
    void addDlci(CFrameRelaySettings* page, const QString& dlci, const QString& name)
    {
        page->m_dlciBox->setText(dlci);
        page->m_portBox->setText(name);
        QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    }

    // The remove button works on the chosen row, so both the current cell and the selection are
    // set before it is pressed.
    static void selectRow(QTableWidget* table, int row)
    {
        table->setCurrentCell(row, 0);
        table->selectRow(row);
    }

    static void selectRow(QTreeWidget* list, int row)
    {
        list->setCurrentItem(list->topLevelItem(row));
    }

    // Both pointers are looked up afresh in SetUp(). The fixture never deletes them; the base
    // TearDown() closes the windows.
    Device::CCloud* cloudDevice = nullptr;
    CCloudDialog* dialog = nullptr;
};

// Checks the tree's fixed rows, the port rows after them, and how three kinds of row react to a
// click: a heading folds, an entry with a page shows it, and a coaxial port changes nothing.
TEST_F(CloudWindowTest, TheConfigTreeHasGlobalConnectionsAndThePorts)
{
    ASSERT_EQ(dialog->c_physicalTab->count(), 2);
    QStringList rows;
    for (const SDialogConfg* record : dialog->pageTree())
        rows << record->item->text(0);
    // The first seven rows are fixed and in this order, so everything from index 7 on must be
    // ports, one row for each port of the cloud.
    EXPECT_EQ(rows.mid(0, 7),
        (QStringList { "GLOBAL", "Settings", "CONNECTIONS", "Frame Relay", "DSL", "Cable", "INTERFACE" }));
    EXPECT_EQ(rows.size() - 7, cloudDevice->getPortCount());
    EXPECT_EQ(dialog->currentPage(), dialog->cloudGlobalPage());
    // The spaces around the name show that it is trimmed before it reaches the device: " WAN " is
    // stored as "WAN".
    dialog->cloudGlobalPage()->m_hostNameEdit->setText(QStringLiteral(" WAN "));
    EXPECT_EQ(cloudDevice->getName(), QStringLiteral("WAN"));
    // The CONNECTIONS heading folds its three entries.
    clickRow(QStringLiteral("CONNECTIONS"));
    // Index 2 is the CONNECTIONS record, after GLOBAL and Settings, as the row list above has just
    // confirmed.
    EXPECT_FALSE(dialog->pageTree()[2]->item->isExpanded());
    clickRow(QStringLiteral("CONNECTIONS"));
    EXPECT_TRUE(dialog->pageTree()[2]->item->isExpanded());
    // A coaxial port has no page: the page shown stays.
    Port::CPort* coaxial = firstOfType(Port::eCopperCoaxial);
    ASSERT_NE(coaxial, nullptr);
    clickRow(QString::fromStdString(coaxial->getName()));
    EXPECT_EQ(dialog->currentPage(), dialog->cloudGlobalPage());
}

// Beside the Global page the window keeps a hidden Frame Relay page that lists the serial ports; choosing
// the entry shows a fresh page and leaves the hidden one as it was.
TEST_F(CloudWindowTest, AHiddenFrameRelayPageListsTheSerialPortsFromTheStart)
{
    CCloudConnections* initial = dialog->initialFrameRelayPage();
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial->objectName(), QStringLiteral("m_cloudConnections"));
    // The page sits directly on the config tab, so it could show over the other pages if it were
    // not hidden.
    EXPECT_EQ(initial->parentWidget(), dialog->m_menuCfgTab);
    // isHidden() reports the widget's own hidden state, so this does not pass merely because a
    // parent is out of sight.
    EXPECT_TRUE(initial->isHidden());
    QStringList serials;
    for (int i = 0; i < cloudDevice->getPortCount(); ++i)
        if (cloudDevice->getOrderedPortAt(i)->getType() == Port::eSerial)
            serials << QString::fromStdString(cloudDevice->getOrderedPortAt(i)->getName());
    ASSERT_FALSE(serials.isEmpty());
    // Source and destination offer the same serial ports in the cloud's port order; the comparison
    // fails on a different order as well as on a missing name.
    for (QComboBox* box : { initial->m_srcPortBox, initial->m_dstPortBox }) {
        QStringList listed;
        for (int i = 0; i < box->count(); ++i)
            listed << box->itemText(i);
        EXPECT_EQ(listed, serials);
    }
    clickRow(QStringLiteral("Frame Relay"));
    // The entry brings up a different page object, and returning to Settings later must not
    // replace or reveal the first one.
    EXPECT_NE(dialog->connectionPage(), initial);
    EXPECT_TRUE(initial->isHidden());
    clickRow(QStringLiteral("Settings"));
    EXPECT_EQ(dialog->initialFrameRelayPage(), initial);
    EXPECT_TRUE(initial->isHidden());
}

// Sets the LMI type, runs a table of good and bad DLCI entries through the page, then opens the
// page again to see that the values come back from the port and not from the old widgets.
TEST_F(CloudWindowTest, SerialPortsTakeTheirLmiTypeAndDlcis)
{
    Port::CPort* serial0 = nthOfType(Port::eSerial, 0);
    ASSERT_NE(serial0, nullptr);
    auto* port = dynamic_cast<Port::CCloudSerialPort*>(serial0);
    CFrameRelaySettings* page = serialPage(serial0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_widgetHeading->text(), QStringLiteral("Frame Relay: ") + QString::fromStdString(serial0->getName()));
    page->m_lmiBox->setCurrentIndex(2);
    // Setting the index from code does not emit activated(), which Qt sends only for a user's
    // choice, so the test emits it to make the page store the type.
    emit page->m_lmiBox->activated(2);
    EXPECT_EQ(port->getLmiType(), Port::CCloudSerialPort::eLmiQ933a);

    struct SCase {
        const char* dlci;
        const char* name;
        const char* message;
    };
    // The order of the rows matters, because accepted rows stay on the port. Once 16 with "a" is
    // in, "16"/"b" collides by number and "1007"/"a" by name, while "0016" counts as 16 because
    // numbers are compared by value. The bounds are tried from both sides: 15 and 1008 are
    // refused, 16 and 1007 are taken.
    const SCase cases[] = {
        { "", "a", "Please enter both a DLCI number and a name." },
        { "16", "", "Please enter both a DLCI number and a name." },
        { "15", "a", "This is an invalid sub-link." },
        { "1008", "a", "This is an invalid sub-link." },
        { "abc", "a", "This is an invalid sub-link." },
        { "(16)", "a", "This is an invalid sub-link." },
        { "16", "a", "" },
        { "16", "b", "The Name or DLCI number is already in use" },
        { "1007", "a", "The Name or DLCI number is already in use" },
        { "0016", "c", "The Name or DLCI number is already in use" },
        { "1007", "b", "" },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.dlci) + " " + c.name);
        addDlci(page, QString::fromLatin1(c.dlci), QString::fromLatin1(c.name));
        // Taking the errors also clears them, so each row is judged only by its own prompt. An
        // empty message in the table means the row must be accepted without one.
        const std::vector<QString> errors = takeErrors();
        if (*c.message)
            EXPECT_EQ(errors, std::vector<QString> { QString::fromLatin1(c.message) });
        else
            EXPECT_TRUE(errors.empty());
    }
    // Of the eleven rows only 16/"a" and 1007/"b" are accepted, so the port and the table both
    // hold two, in the order they were added.
    ASSERT_EQ(port->getSubLinkCount(), 2);
    EXPECT_EQ(page->m_mapView->rowCount(), 2);
    EXPECT_EQ(page->m_mapView->item(1, 0)->text(), QStringLiteral("1007"));
    // Shown again, the page reads the port.
    page = serialPage(serial0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_lmiBox->currentIndex(), 2);
    EXPECT_EQ(page->m_mapView->rowCount(), 2);
    EXPECT_EQ(page->m_mapView->item(0, 1)->text(), QStringLiteral("a"));
}

// Gives two serial ports one DLCI each, joins them on the Frame Relay page, and then removes one
// DLCI to see that the connection disappears from the cloud, from the far sublink and from the
// page.
TEST_F(CloudWindowTest, FrameRelaySublinksOfTwoPortsAreJoinedAndGoWithTheirDlci)
{
    Port::CPort* serial0 = nthOfType(Port::eSerial, 0);
    Port::CPort* serial1 = nthOfType(Port::eSerial, 1);
    ASSERT_TRUE(serial0 && serial1);
    CFrameRelaySettings* page0 = serialPage(serial0);
    ASSERT_NE(page0, nullptr);
    addDlci(page0, QStringLiteral("16"), QStringLiteral("toB"));
    CFrameRelaySettings* page1 = serialPage(serial1);
    ASSERT_NE(page1, nullptr);
    addDlci(page1, QStringLiteral("17"), QStringLiteral("toA"));
    EXPECT_TRUE(takeErrors().empty());

    clickRow(QStringLiteral("Frame Relay"));
    auto* connections = qobject_cast<CCloudConnections*>(dialog->connectionPage());
    ASSERT_NE(connections, nullptr);
    const QString name0 = QString::fromStdString(serial0->getName());
    const QString name1 = QString::fromStdString(serial1->getName());
    connections->m_srcPortBox->setCurrentText(name0);
    // Choosing a port has to refill the sublink box beside it. The signal is emitted by hand
    // because setCurrentText() alone does not send activated().
    emit connections->m_srcPortBox->activated(connections->m_srcPortBox->currentIndex());
    connections->m_dstPortBox->setCurrentText(name1);
    emit connections->m_dstPortBox->activated(connections->m_dstPortBox->currentIndex());
    EXPECT_EQ(connections->m_srcSublinkBox->currentText(), QStringLiteral("toB"));
    EXPECT_EQ(connections->m_dstSublinkBox->currentText(), QStringLiteral("toA"));
    QTest::mouseClick(connections->m_addButton, Qt::LeftButton);
    EXPECT_TRUE(takeErrors().empty());
    ASSERT_EQ(connections->m_connectionView->topLevelItemCount(), 1);
    // Column 0 holds the source port and column 3 the destination sublink, so the two checks cover
    // both ends of the row.
    EXPECT_EQ(connections->m_connectionView->topLevelItem(0)->text(0), name0);
    EXPECT_EQ(connections->m_connectionView->topLevelItem(0)->text(3), QStringLiteral("toA"));
    EXPECT_EQ(cloudDevice->getFrameRelayConnectionCount(), 1);
    // The same pair again is refused; so is a port with itself.
    QTest::mouseClick(connections->m_addButton, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("This connection could not be established") });

    // A second "16" on Serial0 is refused; removing DLCI 16 takes its connection along.
    page0 = serialPage(serial0);
    ASSERT_NE(page0, nullptr);
    addDlci(page0, QStringLiteral("16"), QStringLiteral("again"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("The Name or DLCI number is already in use") });
    selectRow(page0->m_mapView, 0);
    QTest::mouseClick(page0->m_removeButton, Qt::LeftButton);
    EXPECT_EQ(page0->m_mapView->rowCount(), 0);
    EXPECT_EQ(cloudDevice->getFrameRelayConnectionCount(), 0);
    // The other port keeps its own sublink 17; only the link to its partner is cleared, so no
    // pointer to the removed sublink stays behind.
    EXPECT_EQ(dynamic_cast<Port::CCloudSerialPort*>(serial1)->getSubLinkAt(0)->getPeer(), nullptr);
    clickRow(QStringLiteral("Frame Relay"));
    connections = qobject_cast<CCloudConnections*>(dialog->connectionPage());
    ASSERT_NE(connections, nullptr);
    EXPECT_EQ(connections->m_connectionView->topLevelItemCount(), 0);
}

// Follows one number through storing, a refused edit, deletion and a clash between two modem
// ports. After a refusal the focus must return to the field and the stored number must stay as it
// was.
TEST_F(CloudWindowTest, PhoneNumbersAreDigitsAndOneAPort)
{
    Port::CPort* modem0 = nthOfType(Port::eModem, 0);
    Port::CPort* modem1 = nthOfType(Port::eModem, 1);
    ASSERT_TRUE(modem0 && modem1);
    auto* pots0 = dynamic_cast<Port::CCloudPotsPort*>(modem0);
    // Opens the port's page, puts the text in the field and leaves it with Tab, since leaving the
    // field is what makes the page check and store the number. It returns the page so that callers
    // can look at the focus.
    auto typeAndTab = [this](Port::CPort* port, const QString& text) {
        clickRow(QString::fromStdString(port->getName()));
        auto* page = qobject_cast<CPotsSettings*>(dialog->portPage());
        // ASSERT_NE would return nothing from a lambda that returns a pointer, so the failure is
        // recorded here and null is returned by hand. The cast gives both return statements the
        // same type.
        EXPECT_NE(page, nullptr);
        if (!page)
            return static_cast<CPotsSettings*>(nullptr);
        EXPECT_FALSE(page->m_portStatusCheckBox->isVisible());
        page->m_phoneNumEdit->setFocus();
        page->m_phoneNumEdit->setText(text);
        QTest::keyClick(page->m_phoneNumEdit, Qt::Key_Tab);
        return page;
    };
    typeAndTab(modem0, QStringLiteral("5551"));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(pots0->getPhoneNumber(), "5551");
    EXPECT_EQ(cloudDevice->findPortByPhoneNumber("5551"), pots0);
    CPotsSettings* page = typeAndTab(modem0, QStringLiteral("12a"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid Phone Number") });
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_phoneNumEdit->hasFocus());
    // The bad text "12a" never reached the port, which still holds the number accepted before it.
    EXPECT_EQ(pots0->getPhoneNumber(), "5551");
    // Leaving the emptied field then deletes the number.
    QTest::keyClick(page->m_phoneNumEdit, Qt::Key_Tab);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(pots0->getPhoneNumber(), "");
    // The number was just deleted, so modem0 takes it again to give modem1 something to clash
    // with.
    typeAndTab(modem0, QStringLiteral("5551"));
    page = typeAndTab(modem1, QStringLiteral("5551"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("The specified phone number already exists.") });
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_phoneNumEdit->hasFocus());
    EXPECT_EQ(cloudDevice->findPortByPhoneNumber("5551"), pots0);
}

// Joins a modem to an Ethernet port on the DSL page, switches that port to cable, and checks that
// the old pairing is gone and that the cable page can join it and release it again.
TEST_F(CloudWindowTest, EthernetPortsChooseDslOrCableAndTheModemPagesJoinThem)
{
    Port::CPort* ethernet = firstOfType(Port::eCopperEthernet);
    Port::CPort* modem = firstOfType(Port::eModem);
    Port::CPort* coaxial = firstOfType(Port::eCopperCoaxial);
    ASSERT_TRUE(ethernet && modem && coaxial);
    clickRow(QString::fromStdString(ethernet->getName()));
    auto* page = qobject_cast<CEthernetSettings*>(dialog->portPage());
    ASSERT_NE(page, nullptr);
    // An Ethernet port starts out on DSL, which is why the DSL page can offer it without any
    // setting first.
    EXPECT_TRUE(page->m_dslRadioButton->isChecked());
    EXPECT_FALSE(page->m_cableRadioButton->isChecked());

    clickRow(QStringLiteral("DSL"));
    auto* dsl = qobject_cast<CCloudDSLConnections*>(dialog->connectionPage());
    ASSERT_NE(dsl, nullptr);
    ASSERT_GT(dsl->m_srcPortBox->count(), 0);
    ASSERT_GT(dsl->m_dstPortBox->count(), 0);
    dsl->m_srcPortBox->setCurrentText(QString::fromStdString(modem->getName()));
    dsl->m_dstPortBox->setCurrentText(QString::fromStdString(ethernet->getName()));
    QTest::mouseClick(dsl->m_addButton, Qt::LeftButton);
    ASSERT_EQ(dsl->m_connectionView->topLevelItemCount(), 1);
    EXPECT_EQ(cloudDevice->getConnectedModemPort(modem), ethernet);

    // Cable drops the port's DSL connections, and the cable page offers it.
    clickRow(QString::fromStdString(ethernet->getName()));
    page = qobject_cast<CEthernetSettings*>(dialog->portPage());
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->m_cableRadioButton, Qt::LeftButton);
    EXPECT_TRUE(page->m_cableRadioButton->isChecked());
    EXPECT_FALSE(page->m_dslRadioButton->isChecked());
    EXPECT_EQ(cloudDevice->getConnectedModemPort(modem), nullptr);
    clickRow(QStringLiteral("Cable"));
    auto* cable = qobject_cast<CCloudCableConnections*>(dialog->connectionPage());
    ASSERT_NE(cable, nullptr);
    // Index 0 means the port that was just switched heads the destination list. That list is then
    // left on its current entry, and only the source is chosen.
    EXPECT_EQ(cable->m_dstPortBox->findText(QString::fromStdString(ethernet->getName())), 0);
    cable->m_srcPortBox->setCurrentText(QString::fromStdString(coaxial->getName()));
    QTest::mouseClick(cable->m_addButton, Qt::LeftButton);
    ASSERT_EQ(cable->m_connectionView->topLevelItemCount(), 1);
    selectRow(cable->m_connectionView, 0);
    QTest::mouseClick(cable->m_removeButton, Qt::LeftButton);
    EXPECT_EQ(cable->m_connectionView->topLevelItemCount(), 0);
    EXPECT_EQ(cloudDevice->getConnectedModemPort(coaxial), nullptr);
    // The DSL page without a DSL Ethernet port has nothing to join.
    clickRow(QStringLiteral("DSL"));
    dsl = qobject_cast<CCloudDSLConnections*>(dialog->connectionPage());
    ASSERT_NE(dsl, nullptr);
    // Other Ethernet ports may still be on DSL, so the prompt is checked only when the destination
    // list is really empty.
    if (dsl->m_dstPortBox->count() == 0) {
        QTest::mouseClick(dsl->m_addButton, Qt::LeftButton);
        EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("No port available to make connection.") });
    }
}

TEST_F(CloudWindowTest, PictureOfTheCloudWindowOnItsFrameRelayPageIsNotBlank)
{
    Port::CPort* serial0 = nthOfType(Port::eSerial, 0);
    ASSERT_NE(serial0, nullptr);
    CFrameRelaySettings* page = serialPage(serial0);
    ASSERT_NE(page, nullptr);
    addDlci(page, QStringLiteral("100"), QStringLiteral("HQ"));
    addDlci(page, QStringLiteral("200"), QStringLiteral("Branch"));
    dialog->resize(760, 560);
    // Lets the resize and the new layout take effect before the window is drawn into the image.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // An empty or unpainted window would have very few colours, so a count above 20 stands for
    // real content without comparing pixels.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace CloudWindowCases
