/*
 * Drives the complex PDU dialog with simulated clicks and typing and checks the traffic that comes
 * out. The first test runs a settings page alone through a table of inputs; the others work in the
 * application window on a small network. There the path is tool button, source device, destination
 * device, dialog fields, then the create or edit button, which checks the input and puts traffic
 * into the current scenario. A finished dialog is deleted later by Qt, so tests that wait for its
 * end hold it in a QPointer and flush the deferred deletes.
 */
#include "documents/NetworkFile.h"
#include "engine/core/EventFilter.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/PortBase.h"
#include "engine/core/Scenario.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/CreateCustomPDU.h"
#include "gui/simulation/GenericL3Config.h"
#include "gui/simulation/PDUInfo.h"
#include "gui/simulation/PDUNetworkViews.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/simulation/UserCreatedPDU.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

namespace ComplexPduCases {

namespace {

// Real key events pass through the field's length limit and input handling as a user's typing
// does, which setText() would partly bypass.
void typeInto(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// Each refused row must give exactly one message, so validate() has to stop at the first field
// that fails.
TEST(GenericL3Config, ChecksTheShownFieldsInOrder)
{
    GuiKit::startOnce();
    struct Case
    {
        bool ping; // ports hidden, else the sequence number
        const char* address;
        const char* ttl;
        const char* sequence;
        const char* source;
        const char* destination;
        const char* caption; // empty: accepted
        const char* text;
    };
    // The rows also fix the order and the wording. The third has both a bad address and the TTL
    // "25x", and only the TTL is reported, so the TTL is checked before the address. Text that is
    // not a plain number, such as "+123" or "1234a", gets the "Enter a valid" message, while a
    // number outside the limits, such as 65536, gets "out of range". A TTL of 0 is accepted, but a
    // port of 0 is not.
    const Case cases[] = {
        { true, "10.0.0.1", "0", "1", "", "", "", "" },
        { true, "10.0.0.1", "256", "1", "", "", "Invalid TTL -- Corvalumenix 4.11",
            "The TTL is out of range. It must be between 0 and 255." },
        { true, "bad", "25x", "1", "", "", "Invalid TTL -- Corvalumenix 4.11", "Enter a valid TTL. Valid range is 0 to 255." },
        { true, "10.0.0.1", "32", "", "", "", "Invalid Sequence Number -- Corvalumenix 4.11",
            "Enter a valid sequence number. Valid range is 1 to 65535" },
        { true, "", "32", "1", "", "", "Invalid IP -- Corvalumenix 4.11", "The destination IP address is invalid." },
        { true, "10.0.0.256", "32", "1", "", "", "Invalid IP -- Corvalumenix 4.11", "The destination IP address is invalid." },
        { false, "10.0.0.1", "32", "", "65535", "42", "", "" },
        { false, "10.0.0.1", "32", "", "", "42", "Invalid Source Port -- Corvalumenix 4.11",
            "Enter a valid source port. Valid range is 1 to 65535." },
        { false, "10.0.0.1", "32", "", "+123", "42", "Invalid Source Port -- Corvalumenix 4.11",
            "Enter a valid source port. Valid range is 1 to 65535." },
        { false, "10.0.0.1", "32", "", "1234a", "42", "Invalid Source Port -- Corvalumenix 4.11",
            "Enter a valid source port. Valid range is 1 to 65535." },
        { false, "10.0.0.1", "32", "", "65536", "42", "Invalid Source Port -- Corvalumenix 4.11",
            "The source port is out of range. It must be between 1 and 65535." },
        { false, "10.0.0.1", "32", "", "1025", "0", "Invalid Destination Port -- Corvalumenix 4.11",
            "The destination port is out of range. It must be between 1 and 65535." },
    };
    for (const Case& each : cases) {
        // The recorder and the page are new for each row, so the message count starts from zero
        // and no text carries over.
        GuiKit::CRecordingPrompt prompt;
        CGenericL3Config page(nullptr, QStringLiteral("Generic L3 Config"));
        // Hiding selects the fields that validate() passes over. The page itself is never shown,
        // so what matters is the explicit hide, not whether a field is visible on screen.
        if (each.ping) {
            page.m_txtSrcPort->hide();
            page.m_txtDestPort->hide();
        } else {
            page.m_txtSeqNum->hide();
        }
        typeInto(page.m_txtIPAddress, QString::fromLatin1(each.address));
        typeInto(page.m_txtTTL, QString::fromLatin1(each.ttl));
        typeInto(page.m_txtSeqNum, QString::fromLatin1(each.sequence));
        typeInto(page.m_txtSrcPort, QString::fromLatin1(each.source));
        typeInto(page.m_txtDestPort, QString::fromLatin1(each.destination));
        const bool expected = *each.caption == 0;
        EXPECT_EQ(page.validate(), expected) << each.ttl << " " << each.source;
        if (expected) {
            EXPECT_TRUE(prompt.calls.empty());
            continue;
        }
        // ASSERT guards the index: calls[0] must exist before its fields are read.
        ASSERT_EQ(prompt.calls.size(), 1u) << each.ttl << " " << each.source;
        EXPECT_EQ(prompt.calls[0].kind, "critical");
        EXPECT_EQ(prompt.calls[0].caption, QString::fromLatin1(each.caption));
        EXPECT_EQ(prompt.calls[0].text, QString::fromLatin1(each.text));
        // Nothing typed is corrected.
        EXPECT_EQ(page.m_txtTTL->text(), QString::fromLatin1(each.ttl));
    }
    CGenericL3Config page;
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Generic Configuration"));
    EXPECT_EQ(page.m_txtTTL->maxLength(), 3);
    // Fifteen characters just fit the longest dotted address, 255.255.255.255. Three for the TTL
    // still let "256" and "25x" through, which is why validate() has to refuse them.
    EXPECT_EQ(page.m_txtIPAddress->maxLength(), 15);
    page.m_txtTTL->setText(QStringLiteral("x"));
    // Text that is not a number reads as 0, the same as a typed 0, so ttl() means something only
    // after validate() has accepted the page.
    EXPECT_EQ(page.ttl(), 0u);
    page.setDestinationAddress(CIpAddress("192.168.1.2"));
    EXPECT_EQ(page.m_txtIPAddress->text(), QStringLiteral("192.168.1.2"));
}

class ComplexPduTest : public SimulationKit::CSimulationWindowTest
{
protected:
    void SetUp() override
    {
        CSimulationWindowTest::SetUp();
        buildRoad();
        // A fatal failure inside a called function only leaves that function. Checking here makes
        // SetUp itself fail, and GoogleTest then skips the test body, which relies on the devices
        // and the window.
        ASSERT_FALSE(HasFatalFailure());
    }

    // The click goes to the viewport, because that child widget is what receives the mouse in a
    // scrolling view. The device must already have an item there, since the result of the search
    // is dereferenced.
    void clickDevice(Device::CDevice* device)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(device)->centrePoint()));
    }
    QToolButton* complexTool() const { return window->toolBox()->button(CPLToolBox_Impl::eAddComplexPDU); }
    CScenario* scenario() const { return window->getNetworkFile()->getScenarioSet()->getCurrentScenario(); }
    // Gives null when the dock holds no widget or one of another type, so callers assert on it
    // before use. Each call looks again, which matters once an edit dialog has taken the place of
    // a create dialog.
    CCreateCustomPDU* dialog() const { return qobject_cast<CCreateCustomPDU*>(window->getComplexPduDock()->widget()); }
    // Switches to simulation by its shortcut and leaves only the ICMP filter on, so that other
    // protocols do not get in among the visible events. The filters are changed in place, then
    // given to the simulation and refreshed in the panel.
    void enterSimulationIcmpOnly()
    {
        typeShift(Qt::Key_S);
        Traffic::CFilterList* filters = window->getNetworkFile()->getFilters();
        for (int i = 0; i < filters->getCount(); ++i)
            filters->getFilterAt(i)->setEnabled(filters->getFilterAt(i)->getName() == QLatin1String("ICMP"));
        simulation()->setEventFilter(filters);
        panel()->updateFilters();
    }
    // Opens the dialog on PC0 and picks PC1 as the destination.
    CCreateCustomPDU* openOnPc0()
    {
        // The order matters: with the tool on, the first device clicked becomes the source and
        // opens the dialog, and the second fills in the destination address. If no dialog opened,
        // the second click is left out and null is returned.
        QTest::mouseClick(complexTool(), Qt::LeftButton);
        clickDevice(pc0);
        CCreateCustomPDU* opened = dialog();
        if (opened)
            clickDevice(pc1);
        return opened;
    }
    // Walks inwards from the outermost layer, one payload at a time, until it meets an IP header.
    // It ends with null when a layer is not a header or has no payload. The result still belongs
    // to the PDU it was found in.
    static Ip::CIpHeader* ipOf(Traffic::CSignal* signal)
    {
        while (signal) {
            if (auto* ip = dynamic_cast<Ip::CIpHeader*>(signal))
                return ip;
            auto* header = dynamic_cast<Traffic::CHeader*>(signal);
            signal = header ? header->getPayload() : nullptr;
        }
        return nullptr;
    }
};

TEST_F(ComplexPduTest, APingOfTtl32MadeAtTimeZeroLeavesPc0WithThatTtl)
{
    enterSimulationIcmpOnly();
    // QPointer turns null when the dialog is destroyed, which is how the test later sees that it
    // has gone.
    QPointer<CCreateCustomPDU> made = openOnPc0();
    ASSERT_NE(made, nullptr);
    QDockWidget* dock = window->getComplexPduDock();
    EXPECT_FALSE(dock->isHidden());
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Create Complex PDU"));
    EXPECT_EQ(made->objectName(), QStringLiteral("Create Custom PDU"));
    EXPECT_EQ(made->m_sourceDeviceLabel->text(), QStringLiteral("Source Device: PC0"));
    EXPECT_EQ(made->m_appComboBox->count(), 16);
    EXPECT_EQ(made->m_appComboBox->currentText(), QStringLiteral("PING"));
    EXPECT_TRUE(made->m_editPDUBtn->isHidden());
    EXPECT_TRUE(made->m_autoSelectPort->isChecked());
    EXPECT_EQ(made->m_portsComboBox->count(), 1);
    EXPECT_EQ(made->m_simulationButtons->id(made->m_periodicRB), 1);
    CGenericL3Config* page = made->settingsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("Generic L3 Config"));
    EXPECT_EQ(page->m_txtTTL->text(), QStringLiteral("32"));
    // PING shows the sequence number and hides the ports, the same split as the ping rows of the
    // settings page table.
    EXPECT_TRUE(page->m_txtSrcPort->isHidden());
    EXPECT_FALSE(page->m_txtSeqNum->isHidden());
    // Nobody typed this address; it comes from the click on PC1.
    EXPECT_EQ(page->m_txtIPAddress->text(), QStringLiteral("192.168.1.2"));

    // Set up only now, so the message indexes below count from the first press of the create
    // button.
    GuiKit::CRecordingPrompt boxes;
    typeInto(page->m_txtSeqNum, QStringLiteral("1"));
    // The time starts empty.
    QTest::mouseClick(made->m_createPDUBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].caption, QStringLiteral("Incorrect Time -- Corvalumenix 4.11"));
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("The time entered is invalid."));
    typeInto(made->m_timeLE, QStringLiteral("0"));
    // The time is now valid, so the only thing wrong at the second press is the TTL: 256 is one
    // above the limit.
    typeInto(page->m_txtTTL, QStringLiteral("256"));
    QTest::mouseClick(made->m_createPDUBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].caption, QStringLiteral("Invalid TTL -- Corvalumenix 4.11"));
    EXPECT_EQ(boxes.calls[1].text, QStringLiteral("The TTL is out of range. It must be between 0 and 255."));
    // Neither refused press may leave traffic behind, and the dialog must stay open so the input
    // can be corrected.
    EXPECT_EQ(scenario()->getUserTrafficCount(), 0);
    ASSERT_FALSE(made.isNull());

    typeInto(page->m_txtTTL, QStringLiteral("32"));
    QTest::mouseClick(made->m_createPDUBtn, Qt::LeftButton);
    // Deferred deletes wait for control to return to an event loop, which does not happen inside a
    // test, so they are sent by hand. The null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(made.isNull());
    EXPECT_TRUE(dock->isHidden());
    EXPECT_EQ(window->getUserCreatedPdu()->getMode(), CUserCreatedPDU::eNoMode);
    ASSERT_EQ(scenario()->getUserTrafficCount(), 1);
    auto* traffic = dynamic_cast<Traffic::COneTimeTraffic*>(scenario()->getUserTrafficAt(0));
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(traffic->getDestinationText(), QStringLiteral("192.168.1.2"));
    // The colour must fit in 24 bits, with nothing set above red, green and blue.
    EXPECT_LE(traffic->getColor(), 0xffffffu);
    QTreeWidgetItem* row = window->getUserCreatedPdu()->m_PDUListView->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(PduColumn::eType), QStringLiteral("ICMP"));
    // The typed "0" is listed as seconds with three decimals.
    EXPECT_EQ(row->text(PduColumn::eTime), QStringLiteral("0.000"));
    EXPECT_EQ(row->text(PduColumn::ePeriodic), QStringLiteral("N"));

    // One step forward is enough for the first visible event to be the ping at PC0.
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    const auto* first = dynamic_cast<Traffic::CFrameInstance*>(simulation()->getVisibleEvents().getEventAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getDevice(), pc0);
    Ip::CIpHeader* leaving = ipOf(first->getOutboundPdu());
    ASSERT_NE(leaving, nullptr);
    // Read from the outbound side at the sender, where no router has lowered the TTL yet, so it
    // must still be 32.
    EXPECT_EQ(leaving->getTtl(), 32);
    EXPECT_EQ(leaving->getDestinationAddress().toString(), "192.168.1.2");
    // Its PDU window shows the TTL chosen on the settings page.
    CPDUInfo info(nullptr, const_cast<Traffic::CFrameInstance*>(first));
    QLayout* column = info.outboundDetails()->layout();
    // itemAt() returns null past the end, so the count is checked before the second entry, the IP
    // section, is dereferenced.
    ASSERT_GE(column->count(), 2);
    auto* ip = qobject_cast<CPDUIP*>(column->itemAt(1)->widget());
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->m_txtTTL->toPlainText(), QStringLiteral("TTL: 32"));
}

// A listed sub-interface deleted while the dialog is open: the chosen port is found again by its name.
TEST_F(ComplexPduTest, ASubInterfaceDeletedWhileTheDialogIsOpenIsFoundAgainByName)
{
    // Each \r stands for Enter. The closing "exit" leaves the interface's own mode, so the next
    // command is typed in global configuration mode.
    const std::string make = "interface FastEthernet0/0.20\rencapsulation dot1Q 20\rip address 10.0.20.1 255.255.255.0\rexit\r";
    struct Row
    {
        const char* name;
        bool madeAgain; // typed again after "no interface"
    };
    const Row rows[] = { { "DeletedOnly", false }, { "DeletedAndMadeAgain", true } };
    // Ctrl+C and Ctrl+Z first bring the console out of whatever it was doing. This is done once,
    // and both rows rely on the console staying in configuration mode.
    typeAt(router, "\x03\x1a\r\renable\rconfigure terminal\r");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        typeAt(router, make);
        // Traffic from the first row is still in the scenario during the second, so the new entry
        // is found at index "before" and the total must be one more.
        const int before = scenario()->getUserTrafficCount();
        QTest::mouseClick(complexTool(), Qt::LeftButton);
        clickDevice(router);
        QPointer<CCreateCustomPDU> made = dialog();
        ASSERT_NE(made, nullptr);
        clickDevice(pc1);
        // The index is taken while the sub-interface still exists. The same entry is chosen after
        // the deletion, when the port object it was listed for is no longer on the router.
        const int listed = made->m_portsComboBox->findText(QStringLiteral("FastEthernet0/0.20"));
        ASSERT_GE(listed, 0);
        typeAt(router, "no interface FastEthernet0/0.20\r");
        if (row.madeAgain)
            typeAt(router, make);
        // With automatic selection off, the port chosen in the list is the one that counts.
        made->m_autoSelectPort->setChecked(false);
        made->m_portsComboBox->setCurrentIndex(listed);
        typeInto(made->settingsPage()->m_txtSeqNum, QStringLiteral("1"));
        typeInto(made->m_timeLE, QStringLiteral("0"));
        GuiKit::CRecordingPrompt boxes;
        QTest::mouseClick(made->m_createPDUBtn, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(scenario()->getUserTrafficCount(), before + 1);
        Traffic::CUserTraffic* traffic = scenario()->getUserTrafficAt(before);
        Port::CPortBase* port = traffic->getPort();
        // Traffic is made in both cases. If the name exists again, its port must be the very
        // object the router holds now, hence the pointer comparison; if not, the traffic carries
        // no port.
        if (row.madeAgain) {
            ASSERT_NE(port, nullptr);
            EXPECT_EQ(port->getName(), "FastEthernet0/0.20");
            EXPECT_EQ(port, router->getPort("FastEthernet0/0.20"));
        } else {
            EXPECT_EQ(port, nullptr);
        }
    }
}

TEST_F(ComplexPduTest, EditingReplacesThePduWithTheSameColourAndAFreshPagePerApplication)
{
    enterSimulationIcmpOnly();
    QPointer<CCreateCustomPDU> made = openOnPc0();
    ASSERT_NE(made, nullptr);
    GuiKit::CRecordingPrompt boxes;
    typeInto(made->settingsPage()->m_txtSeqNum, QStringLiteral("7"));
    typeInto(made->m_timeLE, QStringLiteral("3"));
    QTest::mouseClick(made->m_createPDUBtn, Qt::LeftButton);
    ASSERT_EQ(scenario()->getUserTrafficCount(), 1);
    // Saved before the edit, because the edit puts a new traffic object in the place of this one.
    const std::uint32_t colour = scenario()->getUserTrafficAt(0)->getColor();

    CUserCreatedPDU* userPanel = window->getUserCreatedPdu();
    // Calls the double-click handler directly with the edit column, so no row position has to be
    // worked out; the empty point plays no part in the choice of column.
    userPanel->m_PDUListView_doubleClicked(userPanel->m_PDUListView->topLevelItem(0), QPoint(), PduColumn::eEdit);
    QPointer<CCreateCustomPDU> edit = dialog();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->m_editPDUBtn->isHidden());
    EXPECT_TRUE(edit->m_createPDUBtn->isHidden());
    // From here to the time field, the values must come back out of the stored traffic, as the
    // edit dialog is a new object.
    EXPECT_EQ(edit->m_appComboBox->currentText(), QStringLiteral("PING"));
    EXPECT_EQ(edit->settingsPage()->m_txtIPAddress->text(), QStringLiteral("192.168.1.2"));
    EXPECT_EQ(edit->settingsPage()->m_txtTTL->text(), QStringLiteral("32"));
    EXPECT_EQ(edit->settingsPage()->m_txtSeqNum->text(), QStringLiteral("7"));
    EXPECT_EQ(edit->m_timeLE->text(), QStringLiteral("3"));

    // DNS: a fresh page, UDP to port 42, the address typed again.
    edit->m_appComboBox->setFocus();
    // Home jumps to the first entry of the list, which is DNS.
    QTest::keyClick(edit->m_appComboBox, Qt::Key_Home);
    ASSERT_EQ(edit->m_appComboBox->currentText(), QStringLiteral("DNS"));
    // The page has to be asked for again after a change of application, because the dialog
    // replaces it and an older pointer would refer to the former page.
    CGenericL3Config* page = edit->settingsPage();
    EXPECT_EQ(page->m_txtDestPort->text(), QStringLiteral("42"));
    EXPECT_EQ(page->m_txtIPAddress->text(), QString());
    EXPECT_TRUE(page->m_txtSeqNum->isHidden());
    typeInto(page->m_txtIPAddress, QStringLiteral("192.168.1.2"));
    typeInto(page->m_txtSrcPort, QStringLiteral("1025"));
    QTest::mouseClick(edit->m_periodicRB, Qt::LeftButton);
    // Periodic traffic swaps the two time fields: the interval opens for input and the one-time
    // field closes.
    EXPECT_TRUE(edit->m_intervalLE->isEnabled());
    EXPECT_FALSE(edit->m_timeLE->isEnabled());
    // Zero is just below the minimum of 1 second, so the edit is refused and the dialog stays
    // usable for the second try.
    typeInto(edit->m_intervalLE, QStringLiteral("0"));
    QTest::mouseClick(edit->m_editPDUBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].caption, QStringLiteral("Incorrect interval -- Corvalumenix 4.11"));
    EXPECT_EQ(boxes.calls[0].text, QStringLiteral("The minimum value for the interval is 1 (Sec)."));
    typeInto(edit->m_intervalLE, QStringLiteral("2"));
    QTest::mouseClick(edit->m_editPDUBtn, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(edit.isNull());
    // Still one entry: the edit replaces the ping and does not add to it, although the class
    // changes from one-time to patterned traffic.
    ASSERT_EQ(scenario()->getUserTrafficCount(), 1);
    auto* patterned = dynamic_cast<Traffic::CPatternedTraffic*>(scenario()->getUserTrafficAt(0));
    ASSERT_NE(patterned, nullptr);
    EXPECT_EQ(patterned->getColor(), colour);
    EXPECT_EQ(patterned->getType(), 2);
    // The interval is typed in seconds and stored in milliseconds: 2 becomes 2000.
    EXPECT_EQ(patterned->getValue(), 2000u);
    const auto* udp = dynamic_cast<const Udp::CUdpHeader*>(ipOf(patterned->getPdu())->getPayload());
    ASSERT_NE(udp, nullptr);
    EXPECT_EQ(udp->getDestinationPort(), 42u);
    EXPECT_EQ(udp->getSourcePort(), 1025u);

    // A port without an application opens as OTHER and keeps the port.
    auto* segment = new Udp::CUdpHeader(nullptr, 1025, 8080);
    // Built by hand to reach a port that no listed application uses. Protocol 17 is UDP, matching
    // the segment inside, and the time of 5000 milliseconds must show as "5" in the dialog.
    Traffic::COneTimeTraffic other(0x123456, 2, pc0, nullptr, QStringLiteral("192.168.1.2"),
        new Ip::CIpHeader(17, CIpAddress(), CIpAddress("192.168.1.2"), segment), nullptr, 5000);
    // The test takes charge of freeing the PDU. Locals go in reverse order, so the dialog is
    // destroyed first, then the PDU, then the traffic that pointed to it.
    std::unique_ptr<Traffic::CPdu> owned(other.getPdu());
    CCreateCustomPDU loose(nullptr, pc0, CCreateCustomPDU::usablePortsOf(pc0));
    loose.editTraffic(&other);
    EXPECT_EQ(loose.m_appComboBox->currentText(), QStringLiteral("OTHER"));
    EXPECT_EQ(loose.settingsPage()->m_txtDestPort->text(), QStringLiteral("8080"));
    EXPECT_EQ(loose.m_timeLE->text(), QStringLiteral("5"));
    // Without a name argument the dialog keeps its class name, unlike the one opened by the
    // window, which is called "Create Custom PDU".
    EXPECT_EQ(loose.objectName(), QStringLiteral("CCreateCustomPDU"));
}

TEST_F(ComplexPduTest, PictureOfTheComplexPduDialogIsNotBlank)
{
    QPointer<CCreateCustomPDU> made = openOnPc0();
    ASSERT_NE(made, nullptr);
    QDockWidget* dock = window->getComplexPduDock();
    // Lets pending layout and paint events run, so the grab shows the dialog in its settled form.
    QCoreApplication::processEvents();
    const QImage shot = dock->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A blank or unpainted dock would have only a few colours; more than 8 calls for text, frames
    // and controls to be drawn.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 8);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_COMPLEX_PDU_SCREENSHOT"));
}

} // namespace

} // namespace ComplexPduCases
