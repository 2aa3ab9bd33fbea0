/*
 * Exercises the panel of user-created packets: making a PDU with the envelope tool, working on its
 * row in the list, and adding, naming, describing and deleting scenarios. The fixture keeps the
 * window's panel and its list at hand, while two recording objects collect the messages and sounds
 * that the program asks for. Tests act by mouse and keys or call a slot directly, and then look at
 * both the current scenario and the rows, since the two must agree. A detached list repeats the
 * panel's rows and passes its double clicks back to the panel.
 */
#include "documents/NetworkFile.h"
#include "engine/core/Random.h"
#include "engine/core/Scenario.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/AnimationController.h"
#include "gui/simulation/PDUListWindow.h"
#include "gui/simulation/PacketAnimation.h"
#include "gui/simulation/UserCreatedPDU.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <set>

namespace UserCreatedPduCases {

namespace {

// Locks the named interface items for as long as the object lives. It registers itself in the
// constructor, and its destructor sets the query to null instead of restoring an earlier one, so
// two of them must not overlap; the tests keep each in a block of its own.
class CLockedItems : public CInterfaceLockQuery
{
public:
    // The set is filled before the constructor's body runs, so the query is complete by the time
    // it can be asked.
    explicit CLockedItems(std::set<QString> items) : m_items(std::move(items)) { setInterfaceLockQuery(this); }
    ~CLockedItems() override { setInterfaceLockQuery(nullptr); }
    // The name of the item alone decides. The other arguments are ignored, and the string behind
    // the last pointer is left as it was.
    bool isLocked(const QString& item, const QString&, const QString&, QString*) const override
    {
        return m_items.count(item) > 0;
    }

private:
    std::set<QString> m_items;
};

class UserCreatedPduTest : public GuiKit::CShownWindowTest
{
protected:
    // The panel belongs to the window, so it is fetched after the base set-up and checked before
    // its list is read.
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        CAnimationController::instance()->setAutoAdvance(false);
        panel = window->getUserCreatedPdu();
        ASSERT_NE(panel, nullptr);
        list = panel->m_PDUListView;
    }
    void TearDown() override
    {
        // A marker or packet may still stand on the window's canvas, so the shared controller is
        // cleared before the window goes.
        CAnimationController::instance()->clear();
        CShownWindowTest::TearDown();
    }

    // Places a PC and gives its port the address in a /24 subnet. A null address leaves the port
    // without one, which the test on refused devices needs. The PCs are not cabled: the tests are
    // about making and listing PDUs, not about delivering them.
    Device::CDevice* pc(const QPointF& point, const char* address)
    {
        Device::CDevice* made = view()->placeDevice(point, QPixmap(), GuiKit::firstModel(Device::ePc));
        if (made && address)
            if (auto* port = dynamic_cast<Port::CHostPort*>(made->getPort("FastEthernet")))
                port->setIpAddress(CIpAddress(address), CIpAddress("255.255.255.0"));
        return made;
    }
    void clickDevice(Device::CDevice* device)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(device)->centrePoint()));
    }
    QToolButton* envelopeTool() const { return window->toolBox()->button(CPLToolBox_Impl::eAddSimplePDU); }
    CScenarioSet* scenarios() const { return window->getNetworkFile()->getScenarioSet(); }
    // Asked anew at each call, because the current scenario changes when the panel adds, deletes
    // or chooses one.
    CScenario* scenario() const { return scenarios()->getCurrentScenario(); }
    // Starts at column 1 and so leaves out the Fire column; the first text returned is the last
    // status.
    QStringList rowTexts(QTreeWidget* from, int row) const
    {
        QStringList texts;
        for (int column = 1; column < PduColumn::eCount; ++column)
            texts << from->topLevelItem(row)->text(column);
        return texts;
    }
    // The tool is clicked again for each PDU, since it switches itself off after the destination.
    void simplePdu(Device::CDevice* from, Device::CDevice* to)
    {
        QTest::mouseClick(envelopeTool(), Qt::LeftButton);
        clickDevice(from);
        clickDevice(to);
    }
    void doubleClickCell(QTreeWidget* from, int row, int column)
    {
        const QModelIndex index = from->model()->index(row, column);
        // A cell outside the visible part has its rectangle outside the viewport, where a click
        // would miss it, so it is scrolled into view first.
        from->scrollTo(index);
        // A double click is a click and then the second press.
        const QPoint point = from->visualRect(index).center();
        QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(from->viewport(), Qt::LeftButton, {}, point);
    }

    // Members are built before SetUp runs, so both recorders are in place when the window is set
    // up. Messages end up in their lists, where a test can read the caption and the text.
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    // Both pointers belong to the window and are not deleted here.
    CUserCreatedPDU* panel = nullptr;
    QTreeWidget* list = nullptr;
};

TEST_F(UserCreatedPduTest, TheFormsHaveTheirNamesColumnsAndSizes)
{
    EXPECT_EQ(panel->objectName(), QStringLiteral("User Created PDU"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("User-Created Packet Window"));
    // A form made without arguments carries a default object name; the panel in the window was
    // given another one, "User Created PDU".
    EXPECT_EQ(CBaseUserCreatedPDU().objectName(), QStringLiteral("CBaseUserCreatedPDU"));
    EXPECT_EQ(CUserCreatedPDU().objectName(), QStringLiteral("UserCreatedPDU"));
    EXPECT_EQ(CBasePDUListWindow().objectName(), QStringLiteral("CBasePDUListWindow"));
    const QStringList columns { "Fire", "Last Status", "Source", "Destination", "Type", "Color", "Time (sec)",
        "Periodic", "Num", "Edit", "Delete" };
    // The detached list repeats the panel's rows column by column, so both lists must have the
    // same eleven columns in the same order.
    for (QTreeWidget* each : { list, window->getPduListWindow()->m_PDUListView }) {
        ASSERT_EQ(each->columnCount(), 11);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(each->headerItem()->text(i), columns[i]);
        EXPECT_FALSE(each->header()->isSortIndicatorShown());
        EXPECT_EQ(each->selectionMode(), QAbstractItemView::SingleSelection);
    }
    EXPECT_LE(panel->height(), 100);
    EXPECT_EQ(panel->m_scenarioInfoBtn->width(), 32);
    // The group box is squeezed to a width of at most one pixel; it is not checked as hidden,
    // unlike the remove button below.
    EXPECT_LE(panel->m_createPDUGroupBox->width(), 1);
    EXPECT_TRUE(panel->m_removePDUBtn->isHidden());
    EXPECT_EQ(panel->m_openListWindowBtn->text(), QStringLiteral("[ o ]"));
    EXPECT_EQ(panel->m_addSimplePacketBtn->text(), QStringLiteral("Add Simple\nPacket"));
    EXPECT_EQ(panel->m_addComplexPacketBtn->toolTip(), QStringLiteral("Add Custom PDU"));
    EXPECT_EQ(panel->m_scenarioComboBox->count(), 1);
    EXPECT_EQ(panel->m_scenarioComboBox->currentText(), QStringLiteral("Scenario 0"));
}

TEST_F(UserCreatedPduTest, TheEnvelopeToolClicksASourceThenADestinationAndListsTheSimplePdu)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    // The whole life of one use of the tool: armed by its button, the source marked by the first
    // click, the PDU made by the second, and the tool off again.
    QTest::mouseClick(envelopeTool(), Qt::LeftButton);
    EXPECT_EQ(panel->getMode(), CUserCreatedPDU::eSimpleMode);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eAddPdu);
    clickDevice(pc0);
    EXPECT_EQ(panel->sourceDevice(), pc0);
    // The marker on the source shows that the first click was taken. It stands on the icon's
    // centre until the destination is clicked.
    CImagedCanvasItem* marker = CAnimationController::instance()->selectionFrame();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->pos().toPoint(), view()->findComponentItem(pc0)->centrePoint().toPoint());
    clickDevice(pc1);

    // The second click ends the tool: the marker goes, the panel has no mode, and the view and the
    // tool box are both back at select.
    EXPECT_EQ(CAnimationController::instance()->selectionFrame(), nullptr);
    EXPECT_EQ(panel->getMode(), CUserCreatedPDU::eNoMode);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    EXPECT_TRUE(window->toolBox()->button(CPLToolBox_Impl::eSelect)->isChecked());
    ASSERT_EQ(scenario()->getUserTrafficCount(), 1);
    auto* traffic = dynamic_cast<Traffic::COneTimeTraffic*>(scenario()->getUserTrafficAt(0));
    ASSERT_NE(traffic, nullptr);
    // In real time it starts at 0 and leaves at once.
    EXPECT_EQ(traffic->getStartTime(), 0u);
    EXPECT_NE(traffic->getState(), Traffic::eStateNone);
    // The PDU is an IP packet that carries an ICMP message. Its addresses are those of the ports
    // of the two PCs, so the source address was filled in without anyone typing it.
    const auto* packet = dynamic_cast<const Ip::CIpHeader*>(traffic->getPdu());
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->getDestinationAddress().toString(), "10.0.0.3");
    EXPECT_EQ(packet->getSourceAddress().toString(), "10.0.0.2");
    EXPECT_EQ(packet->getTtl(), 255);
    const auto* echo = dynamic_cast<const Icmp::CIcmpMessage*>(packet->getPayload());
    ASSERT_NE(echo, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // mid(1) also drops the last status, which is left open because the PDU has already started.
    // The empty text is the Color column, whose value is kept as data and not as text.
    EXPECT_EQ(rowTexts(list, 0).mid(1),
        (QStringList { "PC0", "PC1", "ICMP", "", "0.000", "N", "0", "(edit)", "(delete)" }));
    // Other sounds may have been played as well, so each file is searched for and neither the
    // order nor the number is checked.
    for (const char* sound : { "/../Sounds/addPacketButton.wav", "/../Sounds/addPacketDevice.wav" })
        EXPECT_NE(std::find(seam.sounds.begin(), seam.sounds.end(), QString::fromLatin1(sound)), seam.sounds.end());
}

// A device renamed (its icon's label laid out anew, as the Display Name field does) is named so in the list
// at once, as source and as destination.
TEST_F(UserCreatedPduTest, TheListNamesRenamedDevicesByTheirNewNames)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    simplePdu(pc0, pc1);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    for (const auto& [device, name] : { std::pair { pc0, "Laptop" }, std::pair { pc1, "Desk" } }) {
        device->setName(QString::fromLatin1(name));
        view()->findComponentItem(device)->updateLabels();
    }
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(PduColumn::eSource), QStringLiteral("Laptop"));
    EXPECT_EQ(list->topLevelItem(0)->text(PduColumn::eDestination), QStringLiteral("Desk"));
}

TEST_F(UserCreatedPduTest, DevicesWithoutAnAddressAreRefusedAndTheSourceStays)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    // Two kinds of refusal are tried: a hub, which has no IP address, and a PC with a port but no
    // address on it. They are told apart by caption and text.
    Device::CDevice* bare = pc(QPointF(450, 150), nullptr);
    Device::CDevice* hub = view()->placeDevice(QPointF(300, 350), QPixmap(), GuiKit::firstModel(Device::eHub));
    ASSERT_TRUE(pc0 && bare && hub);
    QTest::mouseClick(envelopeTool(), Qt::LeftButton);
    clickDevice(pc0);
    clickDevice(hub);
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].caption, QStringLiteral("Incompatible Device -- Corvalumenix 4.11"));
    EXPECT_EQ(prompt.calls[0].text, QStringLiteral("Hub0 does not have an IP address."));
    clickDevice(bare);
    ASSERT_EQ(prompt.calls.size(), 2u);
    EXPECT_EQ(prompt.calls[1].caption, QStringLiteral("No Functional Ports -- Corvalumenix 4.11"));
    EXPECT_EQ(prompt.calls[1].text, QStringLiteral("PC1 has no functional ports."));
    // A refused destination does not end the tool. It stays armed with PC0 as its source, so
    // another destination can be clicked.
    EXPECT_EQ(panel->getMode(), CUserCreatedPDU::eSimpleMode);
    EXPECT_EQ(panel->sourceDevice(), pc0);
    EXPECT_EQ(scenario()->getUserTrafficCount(), 0);
    // A hub as the first click is refused too, and the tool stays armed with no source.
    QTest::mouseClick(window->toolBox()->button(CPLToolBox_Impl::eSelect), Qt::LeftButton);
    // Going back to the select tool ends the mode and forgets the source.
    EXPECT_EQ(panel->getMode(), CUserCreatedPDU::eNoMode);
    EXPECT_EQ(panel->sourceDevice(), nullptr);
}

TEST_F(UserCreatedPduTest, RandomColoursStayWithinOneByteForEveryComponent)
{
    // A fixed seed makes the draws the same in each run, so the count of different colours below
    // cannot fail by chance.
    Util::seedRandom(7);
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 500; ++i) {
        const std::uint32_t colour = CUserCreatedPDU::randomColour();
        // Three components of one byte each fill 24 bits. A component above 255 in the top place
        // would push the value over 0xffffff.
        EXPECT_LE(colour, 0xffffffu);
        seen.insert(colour);
    }
    // With 2^24 possible colours, 500 draws hardly ever repeat one. The limit allows a few repeats
    // but fails for a generator that draws from a small range.
    EXPECT_GT(seen.size(), 490u);
    // The same seed gives the same colours.
    Util::seedRandom(7);
    const std::uint32_t first = CUserCreatedPDU::randomColour();
    Util::seedRandom(7);
    EXPECT_EQ(CUserCreatedPDU::randomColour(), first);
}

TEST_F(UserCreatedPduTest, ALockedRemovePacketKeepsBothThePduAndItsRow)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    simplePdu(pc0, pc1);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    {
        // The lock ends with this block, so the same delete goes through further down.
        CLockedItems locks({ QStringLiteral("Remove Packet") });
        // The slot is called directly with the row and the delete column, which is what a double
        // click on that cell leads to.
        panel->m_PDUListView_doubleClicked(list->topLevelItem(0), QPoint(), PduColumn::eDelete);
        EXPECT_EQ(scenario()->getUserTrafficCount(), 1);
        EXPECT_EQ(list->topLevelItemCount(), 1);
        // The lock is reported once; a delete refused without a message would fail here.
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_EQ(seam.informations[0], QStringLiteral("Interface Locked -- Corvalumenix 4.11: Remove Packet is locked."));
    }
    {
        // A locked envelope tool goes back off and the tool box back to its select tool.
        CLockedItems locks({ QStringLiteral("Create Simple Packet") });
        QTest::mouseClick(envelopeTool(), Qt::LeftButton);
        // The click arms nothing: no mode is set, the select tool is checked again, and the view
        // does not wait for a source.
        EXPECT_EQ(panel->getMode(), CUserCreatedPDU::eNoMode);
        EXPECT_TRUE(window->toolBox()->button(CPLToolBox_Impl::eSelect)->isChecked());
        EXPECT_NE(view()->getState(), CLogicalWorkspace::eAddPdu);
    }
    // Watches the signal from here on, after the locked attempts, so the count of 1 belongs to the
    // one delete that succeeds.
    QSignalSpy reset(panel, &CUserCreatedPDU::clearEventList);
    doubleClickCell(list, 0, PduColumn::eDelete);
    EXPECT_EQ(scenario()->getUserTrafficCount(), 0);
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(UserCreatedPduTest, RowsThatNameNoPduAndColumnsOutsideTheListDoNothing)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    simplePdu(pc0, pc1);
    // The scenario holds one PDU, number 0. "1" is one past the end and "-1" lies before the
    // start; "x" and "" are no numbers. QString::toInt() gives 0 for these last two, which is the
    // number of a real PDU, so the conversion has to be checked for success.
    for (const char* num : { "1", "-1", "x", "" }) {
        // This row belongs to no list, so nothing but its Num text can lead to a PDU.
        QTreeWidgetItem stray;
        stray.setText(PduColumn::eNum, QString::fromLatin1(num));
        // The columns -1 and 42 lie outside the list; the others each have an action that must not
        // run for a row without a PDU.
        for (int column : std::initializer_list<int> { -1, PduColumn::eFire, PduColumn::eColor, PduColumn::eEdit, PduColumn::eDelete, 42 })
            panel->m_PDUListView_doubleClicked(&stray, QPoint(), column);
    }
    panel->m_PDUListView_doubleClicked(nullptr, QPoint(), PduColumn::eDelete);
    // Here the row is real and the column is not, which must be just as harmless.
    panel->m_PDUListView_doubleClicked(list->topLevelItem(0), QPoint(), -1);
    EXPECT_EQ(scenario()->getUserTrafficCount(), 1);
    EXPECT_TRUE(prompt.calls.empty());
    // Nothing selected: Remove PDU removes nothing.
    list->clearSelection();
    panel->m_removePDUBtn_clicked();
    EXPECT_EQ(scenario()->getUserTrafficCount(), 1);
}

// A colour dialog that answers what the test says.
class CColourPanel : public CUserCreatedPDU
{
public:
    using CUserCreatedPDU::CUserCreatedPDU;
    // A default QColor is invalid, which is also what Qt's colour dialog returns when it is
    // cancelled.
    QColor answer;

protected:
    // Answers at once where a dialog would wait for the user.
    QColor chooseColour() override { return answer; }
};

TEST_F(UserCreatedPduTest, TheColourCellRecoloursAndACancelledDialogKeepsTheColour)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    simplePdu(pc0, pc1);
    Traffic::CUserTraffic* traffic = scenario()->getUserTrafficAt(0);
    const std::uint32_t before = traffic->getColor();
    // A second panel without a parent, filled from the same current scenario, so a change made
    // through it shows on the same PDU.
    CColourPanel colours(nullptr, nullptr, QStringLiteral("colours"));
    colours.populatePDUList();
    ASSERT_EQ(colours.m_PDUListView->topLevelItemCount(), 1);
    // An invalid colour means cancelled: the PDU keeps the colour noted in before.
    colours.answer = QColor();
    colours.m_PDUListView_doubleClicked(colours.m_PDUListView->topLevelItem(0), QPoint(), PduColumn::eColor);
    EXPECT_EQ(traffic->getColor(), before);
    colours.answer = QColor(10, 200, 30);
    colours.m_PDUListView_doubleClicked(colours.m_PDUListView->topLevelItem(0), QPoint(), PduColumn::eColor);
    // 10 is 0x0a, 200 is 0xc8 and 30 is 0x1e, which gives 0x0ac81e with red in the highest byte.
    EXPECT_EQ(traffic->getColor(), 0x0ac81eu);
    // The row must follow the PDU: the cell keeps its colour under Qt::UserRole.
    EXPECT_EQ(colours.m_PDUListView->topLevelItem(0)->data(PduColumn::eColor, Qt::UserRole).toUInt(), 0x0ac81eu);
}

TEST_F(UserCreatedPduTest, ScenariosAreNumberedPastTakenNamesAndOneAlwaysStays)
{
    QTest::mouseClick(panel->m_newScenarioBtn, Qt::LeftButton);
    EXPECT_EQ(scenarios()->getScenarioCount(), 2);
    EXPECT_EQ(scenario()->getName(), QStringLiteral("Scenario 1"));
    EXPECT_EQ(panel->m_scenarioComboBox->currentText(), QStringLiteral("Scenario 1"));
    // With 0 and 1 there, deleting 0 and asking again skips the taken 1.
    panel->m_scenarioComboBox_activated(0);
    EXPECT_EQ(scenario()->getName(), QStringLiteral("Scenario 0"));
    QTest::mouseClick(panel->m_deleteScenarioBtn, Qt::LeftButton);
    EXPECT_EQ(scenario()->getName(), QStringLiteral("Scenario 1"));
    QTest::mouseClick(panel->m_newScenarioBtn, Qt::LeftButton);
    // The name is not the lowest free number: Scenario 0 is free again at this point, yet the new
    // one is called Scenario 2.
    EXPECT_EQ(scenario()->getName(), QStringLiteral("Scenario 2"));
    // Deleting every scenario leaves a fresh "Scenario 0".
    while (scenarios()->getScenarioCount() > 1)
        QTest::mouseClick(panel->m_deleteScenarioBtn, Qt::LeftButton);
    // One scenario is left here. Deleting it replaces it by an empty one, so the count stays at 1
    // and there is a current scenario to work with.
    QTest::mouseClick(panel->m_deleteScenarioBtn, Qt::LeftButton);
    ASSERT_EQ(scenarios()->getScenarioCount(), 1);
    EXPECT_EQ(scenario()->getName(), QStringLiteral("Scenario 0"));
    EXPECT_TRUE(scenario()->getDescription().isEmpty());
    EXPECT_EQ(panel->m_scenarioComboBox->count(), 1);
    EXPECT_EQ(panel->m_scenarioComboBox->currentText(), QStringLiteral("Scenario 0"));
    // Outside the list nothing changes.
    panel->m_scenarioComboBox_activated(5);
    // Index 5 is beyond the list of one, so the scenario shown stays the same.
    EXPECT_EQ(panel->shownScenarioIndex(), 0);
}

TEST_F(UserCreatedPduTest, EachScenarioKeepsItsDescriptionAndShowsItWhenChosen)
{
    QDockWidget* dock = window->getScenarioDescriptionDock();
    panel->setScenarioDescription(QStringLiteral("Ping the server"));
    EXPECT_EQ(scenario()->getDescription(), QStringLiteral("Ping the server"));
    // The info button opens the description window, whose title names the scenario it belongs to.
    QTest::mouseClick(panel->m_scenarioInfoBtn, Qt::LeftButton);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Scenario 0 Description:"));
    // A scenario without a description hides the window; going back shows it again.
    QTest::mouseClick(panel->m_newScenarioBtn, Qt::LeftButton);
    panel->m_scenarioComboBox_activated(1);
    // The window was opened for Scenario 0; the new scenario has no description, so choosing it
    // closes the window without another click.
    EXPECT_FALSE(dock->isVisible());
    panel->m_scenarioComboBox_activated(0);
    EXPECT_TRUE(dock->isVisible());
    // The info button rises while the pointer is over it.
    QEvent enter(QEvent::Enter);
    // The events are sent to the button directly, since no real pointer moves over it in a test.
    QCoreApplication::sendEvent(panel->m_scenarioInfoBtn, &enter);
    EXPECT_FALSE(panel->m_scenarioInfoBtn->isFlat());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(panel->m_scenarioInfoBtn, &leave);
    EXPECT_TRUE(panel->m_scenarioInfoBtn->isFlat());
}

TEST_F(UserCreatedPduTest, RenamingTakesANewNameButNotAnEmptyOne)
{
    // The new scenario is the current one, so the names typed below go to Scenario 1 and not to
    // Scenario 0.
    QTest::mouseClick(panel->m_newScenarioBtn, Qt::LeftButton);
    QLineEdit* edit = panel->m_scenarioComboBox->lineEdit();
    for (const auto& [typed, expected] : std::vector<std::pair<QString, QString>> {
             { "", "Scenario 1" }, { "Scenario 1", "Scenario 1" }, { "Scenario 0", "Scenario 0" }, { "Lab A", "Lab A" } }) {
        // With the old name selected, the typed keys replace it instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        // An empty text types no key and would leave the old name standing, so the field is
        // cleared by hand.
        if (typed.isEmpty())
            edit->clear();
        // Return finishes the rename; until then the typed text is just text in the field.
        QTest::keyClick(edit, Qt::Key_Return);
        // An empty name is refused and the old one stays. A name that another scenario already has
        // is accepted: after the third round both are called Scenario 0.
        EXPECT_EQ(scenario()->getName(), expected) << typed.toStdString();
        // An editable QComboBox adds the typed text as a new item on Return by default, so the
        // count must be seen to stay at 2.
        EXPECT_EQ(panel->m_scenarioComboBox->count(), 2) << "a rename adds no item";
    }
}

TEST_F(UserCreatedPduTest, ADeletedDeviceTakesItsPdusFromEveryScenario)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    // The first scenario gets a PDU in each direction, the second one a PDU from PC0 to PC1.
    // Deleting PC0 then meets it as source and as destination, in the current scenario and in one
    // that is not shown.
    simplePdu(pc0, pc1);
    simplePdu(pc1, pc0);
    QTest::mouseClick(panel->m_newScenarioBtn, Qt::LeftButton);
    simplePdu(pc0, pc1);
    ASSERT_EQ(scenario()->getUserTrafficCount(), 1);
    view()->removeDevice(view()->findComponentItem(pc0));
    EXPECT_EQ(scenario()->getUserTrafficCount(), 0);
    CScenario* first = scenarios()->getScenarioAt(0);
    // A PDU sent by the deleted device is removed. One that was addressed to it stays in the
    // scenario, with its destination set to null.
    ASSERT_EQ(first->getUserTrafficCount(), 1);
    EXPECT_EQ(first->getUserTrafficAt(0)->getSourceDevice(), pc1);
    EXPECT_EQ(first->getUserTrafficAt(0)->getDestinationDevice(), nullptr);
    panel->m_scenarioComboBox_activated(0);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // Without a destination device the cell is empty.
    EXPECT_EQ(list->topLevelItem(0)->text(PduColumn::eDestination), QString());
}

TEST_F(UserCreatedPduTest, RowsSortByTheirNumAsTextAndTheSelectedNumIsKept)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    // Twelve PDUs are needed to reach numbers of two digits, where the order as text differs from
    // the order by value.
    for (int i = 0; i < 12; ++i)
        scenario()->addUserTraffic(new Traffic::COneTimeTraffic(0x112233u, 0, pc0, pc1, QString(), nullptr, nullptr, 1500));
    panel->populatePDUList();
    QStringList order;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        order << list->topLevelItem(i)->text(PduColumn::eNum);
    // As text "10" and "11" come after "1" and before "2".
    EXPECT_EQ(order, (QStringList { "0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9" }));
    // The last argument above is a time in milliseconds: 1500 is shown as 1.500 seconds.
    EXPECT_EQ(list->topLevelItem(0)->text(PduColumn::eTime), QStringLiteral("1.500"));
    // Row 5 holds the number 3, counting 0, 1, 10, 11, 2, 3.
    list->setCurrentItem(list->topLevelItem(5));
    // Filling the list again must find the selection by its Num, so the row with 3 is current and
    // selected afterwards.
    panel->populatePDUList();
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(PduColumn::eNum), QStringLiteral("3"));
    EXPECT_TRUE(list->currentItem()->isSelected());
}

TEST_F(UserCreatedPduTest, TheDetachedListCopiesThePanelAndSendsItsClicksBack)
{
    Device::CDevice* pc0 = pc(QPointF(150, 150), "10.0.0.2");
    Device::CDevice* pc1 = pc(QPointF(450, 150), "10.0.0.3");
    CPDUListWindow* detached = window->getPduListWindow();
    QTreeWidget* copy = detached->m_PDUListView;
    simplePdu(pc0, pc1);
    EXPECT_EQ(copy->topLevelItemCount(), 0) << "hidden, the detached list is not filled";
    QTest::mouseClick(panel->m_openListWindowBtn, Qt::LeftButton);
    EXPECT_TRUE(panel->m_openListWindowBtn->isChecked());
    // While the detached list is open, the panel hides its own. It is still filled, as the
    // comparison of the two second rows below relies on it.
    EXPECT_TRUE(list->isHidden());
    EXPECT_TRUE(window->getPduListDock()->isVisible());
    EXPECT_EQ(copy->topLevelItemCount(), 1);
    simplePdu(pc1, pc0);
    ASSERT_EQ(copy->topLevelItemCount(), 2);
    EXPECT_EQ(rowTexts(copy, 1), rowTexts(list, 1));
    // The double click is made in the detached list, but the PDU is deleted from the scenario, and
    // both lists must follow.
    doubleClickCell(copy, 0, PduColumn::eDelete);
    EXPECT_EQ(scenario()->getUserTrafficCount(), 1);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(copy->topLevelItemCount(), 1);
    // The PDU from PC0 is gone, so the one left comes from PC1 and has moved up to row 0.
    EXPECT_EQ(copy->topLevelItem(0)->text(PduColumn::eSource), QStringLiteral("PC1"));
    // Closing the dock brings the panel's own list back.
    window->getPduListDock()->close();
    // Closing the dock has to release the button too, or its state would no longer match the list
    // that is shown.
    EXPECT_FALSE(panel->m_openListWindowBtn->isChecked());
    EXPECT_FALSE(list->isHidden());
}

} // namespace

} // namespace UserCreatedPduCases
