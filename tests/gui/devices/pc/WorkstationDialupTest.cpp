/*
 * Drives a PC's Dial-up program through its window, while simulated time moves only when a test
 * fires the scheduler's timers. One fixture gives a PC a modem with no line attached, for the
 * field checks and the missing dial tone. The other wires two PCs and a router to a cloud by phone
 * lines, for a call that connects and one that rings unanswered. A test clicks or types in the
 * widgets, fires timers, delivers the posted Qt events, then reads the status text, the buttons
 * and the engine's port and call state. Engine objects are changed under the engine lock, and
 * posted events must be delivered before the widgets are read.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "documents/NetworkFile.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Cloud.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Link.h"
#include "engine/ports/Module.h"
#include "engine/ports/PortType.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationDialup.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace WorkstationDialupCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// A PC whose card is the host modem, its line not cabled to any phone network.
class WorkstationDialupTest : public CDeviceWindowTest
{
protected:
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(150, 300)));
        ASSERT_NE(pc, nullptr);
        {
            // The lock covers just the module swap; the block closes before the icon click opens
            // the window.
            Simulation::CEngineLock lock;
            Port::CModule* root = pc->getModuleTree();
            // Slot 0 is emptied first so the modem module can take it, which makes the modem the
            // PC's port 0.
            root->removeModule(0);
            ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1AM"), 0));
        }
        ASSERT_EQ(pc->getPortAt(0)->getType(), Port::eModem);
        clickIcon(pc);
        dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        // The button is looked up by its object name, so renaming it in the dialog makes findChild
        // return null here.
        QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_dialupButton"), Qt::LeftButton);
        dialup = qobject_cast<CWorkstationDialup*>(dialog->application());
        ASSERT_NE(dialup, nullptr);
    }
    Simulation::CScheduler* scheduler() const { return window->getNetworkFile()->getScheduler(); }

    // Null until SetUp fills them. A fatal check in SetUp keeps the test body from running, so the
    // tests use them without checking again.
    Device::CPc* pc = nullptr;
    CWorkstationDialog* dialog = nullptr;
    CWorkstationDialup* dialup = nullptr;
};

} // namespace

TEST_F(WorkstationDialupTest, EveryFieldIsNeededAndAnUncabledModemHasNoDialTone)
{
    EXPECT_TRUE(dialup->m_dialButton->isVisible());
    EXPECT_FALSE(dialup->m_disconnectBtn->isVisible());
    EXPECT_FALSE(dialup->m_cancelButton->isVisible());
    // Name and number are filled and the password is left empty, so one missing field out of three
    // must be enough to bring up the prompt.
    dialup->m_unameInputEdit->setText("student");
    dialup->m_dialInputEdit->setText("5551");
    QTest::mouseClick(dialup->m_dialButton, Qt::LeftButton);
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].caption, "Incomplete fields");
    EXPECT_EQ(prompt.calls[0].text, "All fields are required to establish a connection.");
    // Emptied so that the later check for no prompts sees only what the second click causes.
    prompt.calls.clear();

    dialup->m_passInputEdit->setText("lantern");
    // Read before the click, so the measured time covers the whole attempt.
    const std::uint64_t start = scheduler()->currentTime();
    QTest::mouseClick(dialup->m_dialButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(prompt.calls.empty());
    EXPECT_EQ(dialup->m_statusMessage->text(), "Dialing...");
    EXPECT_TRUE(dialup->m_disconnectBtn->isVisible());
    EXPECT_FALSE(dialup->m_dialButton->isVisible());
    // Three ways out: the status changes, no timers remain, or 10000 ms of simulated time pass.
    // The last two keep a status that stays at dialing from hanging the test. Posted events are
    // delivered after each timer, so the condition reads an up-to-date label.
    while (dialup->m_statusMessage->text() == "Dialing..." && !scheduler()->isEmpty()
        && scheduler()->currentTime() < start + 10000) {
        scheduler()->fireNextTimer();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(dialup->m_statusMessage->text(), "No dial tone.");
    // Together the two bounds accept 2000 to 2099 ms: with a start of 500, a clock of 2500 passes
    // and 2600 fails.
    EXPECT_GE(scheduler()->currentTime() - start, 2000u);
    EXPECT_LT(scheduler()->currentTime() - start, 2100u) << "the network answers within 2000 ms or not at all";
    EXPECT_TRUE(dialup->m_dialButton->isVisible());
    EXPECT_EQ(dialup->m_dialInputEdit->text(), "5551") << "the fields keep what was typed";

    // Hanging up from the window's modem, port 0, whichever page the Config tab shows.
    dialog->showGlobalSettings();
    // The slot is called directly rather than by a click. No call is up at this point, yet the
    // status must still change.
    dialup->m_disconnectBtn_clicked();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialup->m_statusMessage->text(), "Disconnected.");
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(WorkstationDialupTest, AStatusWithoutTheDialupProgramOpenChangesNothing)
{
    QTest::mouseClick(dialup->m_closeButton, Qt::LeftButton);
    // Deletions put off with deleteLater wait for an event loop; naming this event type carries
    // them out now. The fixture's dialup pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog->application(), nullptr);
    // Passes when the status is dropped quietly: no crash, and no program opened to show it.
    dialog->forwardDialupStatus("Connected.", true);
    EXPECT_EQ(dialog->application(), nullptr);
}

namespace {

// Two PCs and a router with modems on the cloud's telephone ports: 5551, 5552 and the router's 5553. A
// router answers a call; a PC only dials.
class WorkstationDialupCallTest : public CDeviceWindowTest
{
protected:
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        // The links' and protocols' jitter repeats: the call's frames meet in the same order every run.
        Util::seedRandom(53);
        caller = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(100, 300)));
        callee = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(500, 300)));
        cloud = dynamic_cast<Device::CCloud*>(place(Device::eCloud, "Cloud-CX", QPointF(300, 150)));
        router = bootedRouter(QPointF(300, 450));
        ASSERT_TRUE(caller && callee && cloud && router);
        // Held to the end of SetUp, since the modules, numbers and links below all change engine
        // objects.
        Simulation::CEngineLock lock;
        for (Device::CPc* pc : { caller, callee }) {
            Port::CModule* root = pc->getModuleTree();
            root->removeModule(0);
            ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1AM"), 0));
        }
        Port::CModule* routerRoot = router->getModuleTree();
        // The modem port is taken from the module in slot 6 itself, so the test does not depend on
        // how the router numbers its ports.
        routerRoot->removeModule(6);
        ASSERT_TRUE(routerRoot->insertModule(Port::createModule(Port::eCxRouterModule, "CX-ROUTER-QB-1AM"), 6));
        Port::CPort* routerModem = routerRoot->getSlotModuleAt(6)->getPortAt(0);
        routerModem->setPower(true);
        // Must match the name and password typed by openDialup; the connecting test relies on them
        // to bring the line protocol up.
        router->setUserPassword("student", "lantern", 0);
        Port::CModule* cloudRoot = cloud->getModuleTree();
        // The PCs use two modem ports found on the cloud by name; the router's line gets a further
        // one from the module put in slot 8.
        cloudRoot->removeModule(8);
        ASSERT_TRUE(cloudRoot->insertModule(Port::createModule(Port::eCxCloudModule, "CX-CLOUD-QB-1AM"), 8));
        // Each pair holds the device's end, then the cloud's end. The order matches the numbers
        // array, so index 2 ties the router's modem to 5553.
        const std::pair<Port::CPort*, Port::CPort*> lines[] = { { caller->getPortAt(0), cloud->getPort("Modem4") },
            { callee->getPortAt(0), cloud->getPort("Modem5") },
            { routerModem, cloudRoot->getSlotModuleAt(8)->getPortAt(0) } };
        const char* numbers[] = { "5551", "5552", "5553" };
        for (int i = 0; i < 3; ++i) {
            // The cast gives null both for a port that was not found and for one of another type,
            // so a single check covers both.
            auto* pots = dynamic_cast<Port::CCloudPotsPort*>(lines[i].second);
            ASSERT_NE(pots, nullptr) << numbers[i];
            pots->setPhoneNumber(numbers[i]);
            // The number is set on the port and also registered with the cloud.
            ASSERT_TRUE(cloud->addPhoneNumber(numbers[i], pots));
            auto* phone = new Link::CPhoneLine(0);
            ASSERT_TRUE(phone->connectPorts(lines[i].first, pots)) << numbers[i];
            network()->addLink(phone);
        }
        // A local variable hides the field of the same name, so this-> is needed to store the
        // pointer the tests read.
        this->routerModem = routerModem;
    }
    Simulation::CScheduler* scheduler() const { return window->getNetworkFile()->getScheduler(); }
    // The caller's Dial-up program, open on its desktop with the user name and password typed.
    CWorkstationDialup* openDialup(CWorkstationDialog*& dialog)
    {
        // The dialog goes back through the reference because tests need the window later. A null
        // result means the window or the program did not open; the phone number is left for the
        // test to type.
        clickIcon(caller);
        dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(caller));
        if (!dialog)
            return nullptr;
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_dialupButton"), Qt::LeftButton);
        auto* dialup = qobject_cast<CWorkstationDialup*>(dialog->application());
        if (dialup) {
            QTest::keyClicks(dialup->m_unameInputEdit, "student");
            QTest::keyClicks(dialup->m_passInputEdit, "lantern");
        }
        return dialup;
    }
    // Fires timers one at a time, delivering what they post, until the status reads the text (when given) or
    // the span ends.
    void runUntil(CWorkstationDialup* dialup, const QString& text, std::uint64_t span)
    {
        // An empty text means run for the whole span. From a time of 3000 with a span of 1000,
        // firing stops once the clock reads 4000 or more, so the last timer may overshoot. The
        // status is compared before the first timer, and nothing reports a timeout, so callers
        // check the text themselves.
        const std::uint64_t end = scheduler()->currentTime() + span;
        while ((text.isEmpty() || dialup->m_statusMessage->text() != text) && !scheduler()->isEmpty()
            && scheduler()->currentTime() < end) {
            scheduler()->fireNextTimer();
            QCoreApplication::sendPostedEvents();
        }
    }

    Device::CPc* caller = nullptr;
    Device::CPc* callee = nullptr;
    Device::CCloud* cloud = nullptr;
    Device::CRouter* router = nullptr;
    Port::CPort* routerModem = nullptr;
};

} // namespace

// A live call: Dial reaches the router's modem through the cloud and comes up; Disconnect hangs up the modem
// the call was made on, port 0, whichever page the window shows.
TEST_F(WorkstationDialupCallTest, DialConnectsThroughTheCloudAndDisconnectHangsUp)
{
    CWorkstationDialog* dialog = nullptr;
    CWorkstationDialup* dialup = openDialup(dialog);
    ASSERT_NE(dialup, nullptr);
    QTest::keyClicks(dialup->m_dialInputEdit, "5553");
    QTest::mouseClick(dialup->m_dialButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialup->m_statusMessage->text(), "Dialing...");
    runUntil(dialup, "Connected.", 10000);
    ASSERT_EQ(dialup->m_statusMessage->text(), "Connected.");
    // The link is up at both ends before the protocol is checked; that takes further exchanges,
    // awaited below.
    EXPECT_EQ(cloud->getCallCount(), 1);
    EXPECT_TRUE(caller->getPortAt(0)->isLinkUp());
    EXPECT_TRUE(routerModem->isLinkUp());
    EXPECT_TRUE(dialup->m_disconnectBtn->isVisible());
    EXPECT_FALSE(dialup->m_dialButton->isVisible());
    // CHAP with the router's user name and password brings the line protocol up.
    for (int i = 0; i < 10 && !routerModem->isProtocolUp(); ++i)
        runUntil(dialup, QString(), 1000);
    // The wait above allows up to ten spans of 1000 ms and watches the router's end only, so the
    // caller's end is checked separately here.
    EXPECT_TRUE(routerModem->isProtocolUp());
    EXPECT_TRUE(caller->getPortAt(0)->isProtocolUp());

    // Closed and opened again while the call is up, the program shows it connected.
    QTest::mouseClick(dialup->m_closeButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_dialupButton"), Qt::LeftButton);
    // Closing deleted the earlier program, so the pointer has to be fetched again before any use.
    dialup = qobject_cast<CWorkstationDialup*>(dialog->application());
    ASSERT_NE(dialup, nullptr);
    EXPECT_TRUE(dialup->m_disconnectBtn->isVisible());

    // The Config tab on the Global page: the window's current page is no modem page.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    dialog->showGlobalSettings();
    // Back to the desktop so that the click lands on a visible button, while the Config tab stays
    // on its Global page.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
    QTest::mouseClick(dialup->m_disconnectBtn, Qt::LeftButton);
    runUntil(dialup, "Disconnected.", 2000);
    EXPECT_EQ(dialup->m_statusMessage->text(), "Disconnected.");
    // The status text can change before the rest of the call is torn down; this extra time lets
    // the cloud and the router's end drop it too.
    runUntil(dialup, QString(), 1000);
    EXPECT_EQ(cloud->getCallCount(), 0);
    EXPECT_FALSE(caller->getPortAt(0)->isLinkUp());
    EXPECT_FALSE(routerModem->isLinkUp());
    EXPECT_FALSE(routerModem->isProtocolUp());
    EXPECT_TRUE(dialup->m_dialButton->isVisible());
    EXPECT_TRUE(takeErrors().empty());
}

// A PC only dials: another PC's number rings until the caller gives up and hangs up.
TEST_F(WorkstationDialupCallTest, APcsNumberRingsUnansweredAndTheCallerHangsUp)
{
    CWorkstationDialog* dialog = nullptr;
    CWorkstationDialup* dialup = openDialup(dialog);
    ASSERT_NE(dialup, nullptr);
    QTest::keyClicks(dialup->m_dialInputEdit, "5552");
    const std::uint64_t start = scheduler()->currentTime();
    QTest::mouseClick(dialup->m_dialButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialup->m_statusMessage->text(), "Dialing...");
    runUntil(dialup, "Phone number not answering.", 10000);
    EXPECT_EQ(dialup->m_statusMessage->text(), "Phone number not answering.");
    // With a start of 1200, the message may not appear before 6200; the 10000 ms span above sets
    // the upper limit.
    EXPECT_GE(scheduler()->currentTime() - start, 5000u);
    runUntil(dialup, QString(), 1000);
    EXPECT_EQ(cloud->getCallCount(), 0) << "the PC hangs up";
    // Read again after the hang-up, which must not replace the reason for the failure with another
    // status.
    EXPECT_EQ(dialup->m_statusMessage->text(), "Phone number not answering.");
    EXPECT_TRUE(dialup->m_dialButton->isVisible());
    EXPECT_TRUE(takeErrors().empty());
}

} // namespace WorkstationDialupCases
