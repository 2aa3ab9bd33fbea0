/*
 * Drives opened activities through the main window and reads the results back from its widgets. A
 * test usually has writeLab author a hub-and-two-PCs lab, opens it with openLab, changes the
 * student's network with setAddress, and then clicks buttons in the instruction window or on the
 * results page. Two clocks run separately: the activity's own clock follows g_now and shows on the
 * dialog once tick() is called, while the network's scheduler counts simulated milliseconds.
 * Questions and file choosers are answered from prompt and seam, so their answers must be queued
 * before the click or call that asks. Clock maker, lock query and script maker are process-wide
 * hooks, which SetUp and TearDown install and clear around each test.
 */
#include "activity/Variable.h"
#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scenario.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "gui/activity/ActivityWizard.h"
#include "gui/activity/CheckAnswerPage.h"
#include "gui/activity/InstructionDialog.h"
#include "gui/devices/frame/DeviceDialog.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/activity/PageScript.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/Timer.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/ScreenPlacement.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/support/SimTime.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabWidget>
#include <QtTest/QTest>
#include <QtXml/QDomDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace ActivityWindowCases {

namespace {

// The activity clock reads this instead of the wall: the tests move it.
qint64 g_now = 0;

// Elapsed time is the distance between g_now and its value at the last restart. Nothing moves by
// itself: a test sets g_now, then calls the dialog's tick() to have the new time noticed.
class CTestClock : public CActivityClock
{
public:
    // After a restart at 3500, setting g_now to 4000 gives 500 ms elapsed, not 4000.
    void restart() override { m_start = g_now; }
    qint64 elapsed() const override { return g_now - m_start; }

private:
    // A clock built in the middle of a test starts at zero elapsed, because it takes g_now as it
    // stands then. Tests that open a second activity rely on this.
    qint64 m_start = g_now;
};

// Fires every 100 ms of simulated time, up to a limit, and counts the firings that came from anywhere but the
// test's own thread or while its scheduler ran on the wall clock.
class CFiringProbe : public CNTTimer
{
public:
    // The tally lives outside the probe because every firing starts a new probe object; the counts
    // have to outlast the whole chain.
    struct CSeen
    {
        int firings = 0;
        int elsewhere = 0;
    };

    // All three pointers are borrowed and handed on to each successor, so they must outlive the
    // chain. checkResultsInSimulatedTime keeps the handle and the tally on its stack and cancels
    // the handle before it returns.
    CFiringProbe(Simulation::CScheduler* scheduler, CTimerHandle* handle, CSeen* seen)
        : CNTTimer(100, false, false)
        , m_scheduler(scheduler)
        , m_handle(handle)
        , m_seen(seen)
    {
    }
    void fire() override
    {
        ++m_seen->firings;
        // A paused scheduler moves only when code steps it, so a firing while it is not paused, or
        // on a thread other than the application's, means that something else drove the clock.
        if (QThread::currentThread() != qApp->thread() || !m_scheduler->isPaused())
            ++m_seen->elsewhere;
        // The repetition comes from starting a fresh probe through the same handle. The limit ends
        // the chain after 400 firings, which is 40 s of simulated time at 100 ms each.
        if (m_seen->firings < 400)
            m_handle->start(new CFiringProbe(m_scheduler, m_handle, m_seen));
    }

private:
    Simulation::CScheduler* m_scheduler;
    CTimerHandle* m_handle;
    CSeen* m_seen;
};

// Takes the first unlinked Ethernet or Fast Ethernet copper port in index order, and gives null
// when there is none or the device is null. A port counts as taken once it has a link, so cabling
// the hub twice uses two different ports.
Port::CPort* freeCopperPort(Device::CDevice* device)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port->getLink() && (port->getType() == Port::eCopperFastEthernet || port->getType() == Port::eCopperEthernet))
            return port;
    }
    return nullptr;
}

// Gives null, with the network untouched, when no device can be made for the type and model. The
// name matters later: the tests find devices by it, in the answer network as well as in the
// student's.
Device::CDevice* addDevice(CNetworkFile& document, int type, const char* model, const char* name)
{
    Device::CDevice* device = Device::createDevice(type, model);
    if (!device)
        return nullptr;
    device->setName(QString::fromLatin1(name));
    document.getNetwork()->addDevice(device);
    device->setPower(true);
    return device;
}

// Both ends are connected before the link joins the network. A failed ASSERT leaves only this
// function, not the test that called it, and then the link is not added.
void cable(CNetworkFile& document, Device::CDevice* a, Device::CDevice* b)
{
    auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
    ASSERT_TRUE(copper->connectPorts(freeCopperPort(a), freeCopperPort(b)));
    document.getNetwork()->addLink(copper);
}

// Addresses the first host port alone and stops there. A null device or one without a host port
// gives false, which is why callers wrap the call in ASSERT_TRUE.
bool setAddress(Device::CDevice* device, const char* address, const char* mask)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        if (auto* host = dynamic_cast<Port::CHostPort*>(device->getPortAt(i))) {
            host->setIpAddress(CIpAddress(address), CIpAddress(mask));
            return true;
        }
    }
    return false;
}

// Hub0 cabled to PC0 and PC1, addressed 10.0.0.1 and 10.0.0.2 /8 when asked.
void buildHubLab(CNetworkFile& document, bool addressed)
{
    Device::CDevice* hub = addDevice(document, Device::eHub, "Hub-CX", "Hub0");
    Device::CDevice* pc0 = addDevice(document, Device::ePc, "PC-CX", "PC0");
    Device::CDevice* pc1 = addDevice(document, Device::ePc, "PC-CX", "PC1");
    ASSERT_TRUE(hub && pc0 && pc1);
    cable(document, hub, pc0);
    cable(document, hub, pc1);
    // The answer network is built with addresses and the initial one without. That difference is
    // what the student has to make up: two PCs with an address and a mask each, four assessed
    // items in all.
    if (addressed) {
        ASSERT_TRUE(setAddress(pc0, "10.0.0.1", "255.0.0.0"));
        ASSERT_TRUE(setAddress(pc1, "10.0.0.2", "255.0.0.0"));
    }
}

// Walks the whole subtree and checks each descendant whose text is one of the keys. The starting
// node itself is not compared, and nothing already checked is unchecked.
void tick(Activity::CTreeNode* node, const QStringList& keys)
{
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (keys.contains(child->getText()))
            child->setChecked(true);
        tick(child, keys);
    }
}

// The device names are matched against the root's direct children only, the keys against
// everything beneath them, so an item with a matching text under Hub0 stays unticked. The check
// states are refreshed once, from the root, after all the ticking.
void tickDevices(Activity::CTreeNode* root, const QStringList& devices, const QStringList& keys)
{
    for (int i = 0; i < root->getChildCount(); ++i) {
        if (devices.contains(root->getChild(i)->getText()))
            tick(root->getChild(i), keys);
    }
    root->updateCheckStates();
}

// A ping from PC0 to PC1 that the answer network's first scenario holds as a connectivity test.
void addPingTest(CNetworkFile& answer, int condition)
{
    // The network must already hold PC0 and PC1 and the document a scenario at index 0, so this
    // runs after buildHubLab. The traffic points at the answer network's devices; the results page
    // later shows the student's addresses for the same names.
    CNetwork* network = answer.getNetwork();
    Device::CDevice* pc0 = network->getDevice("PC0");
    Device::CDevice* pc1 = network->getDevice("PC1");
    auto* ping = new Traffic::COneTimeTraffic(0x00ff00, Traffic::eIcmpTraffic, pc0, pc1, QString(), nullptr, nullptr, 0);
    // An ICMP message of type 8 and code 0 is an echo request. The header is handed over as a
    // unique_ptr and so belongs to the traffic from here on.
    ping->setOwnedPdu(std::make_unique<Ip::CIpHeader>(
        1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), new Icmp::CIcmpMessage(8, 0, 0)));
    ping->setTestCondition(condition);
    answer.getScenarioSet()->getScenarioAt(0)->addUserTraffic(ping);
}

class ActivityWindow : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        // The base class is set up first. The clock maker has to be in place before an activity is
        // opened, since the tests expect its clock to start from g_now, and g_now goes back to 0
        // because it is shared by all tests of the process.
        CShownWindowTest::SetUp();
        installActivityWindows();
        setActivityClockMaker([] { return std::make_unique<CTestClock>(); });
        g_now = 0;
        directory = GuiKit::scratchFolder();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks it was run with are still installed. Clearing
        // them afterwards keeps the next test from inheriting this one's.
        window.reset();
        setActivityClockMaker(nullptr);
        setInstructionWindowMaker(nullptr);
        setInterfaceLockQuery(nullptr);
        Activity::setActivityScriptMaker(nullptr);
    }

    // Writes "lab.cxa": the answer network addressed, the user network a copy of the bare initial one, PC0's
    // and PC1's address and mask assessed, a ping test, and the timer given.
    QString writeLab(int timerType, int countdownMs, int testCondition = Traffic::eExpectSuccess,
        const QString& lockingTree = QString(), const QStringList& pages = {})
    {
        // The shown network is remembered here and given back to the window after the authored
        // documents have been destroyed, so writing a lab leaves the window showing what it showed
        // before.
        CNetworkFile* shown = window->getNetworkFile();
        // Each call writes to the same path. A test that needs two labs renames the first before
        // it writes the second.
        const QString file = directory + QStringLiteral("/lab.cxa");
        {
            CActivityFile authored;
            CNetworkFile answer;
            buildHubLab(answer, true);
            if (testCondition != Traffic::eNotTested)
                addPingTest(answer, testCondition);
            CNetworkFile initial;
            buildHubLab(initial, false);
            EXPECT_TRUE(authored.setAnswerNetwork(&answer));
            EXPECT_TRUE(authored.setInitialNetwork(&initial));
            EXPECT_TRUE(authored.setUserNetwork(&initial));
            // Only these four items count towards completion: one PC addressed is 2 of 4, or 50%.
            tickDevices(authored.getAssessmentTree(), { "PC0", "PC1" }, { "IP Address", "Subnet Mask" });
            const QStringList texts = pages.isEmpty() ? QStringList { "Give PC0 and PC1 their addresses.", "Done" } : pages;
            authored.setCurrentPageText(texts.front());
            // Page 0 exists from the start, so the loop inserts only the later ones: two texts
            // need one insertion. An inserted page becomes the current one, which is why its text
            // can be set straight after.
            for (qsizetype i = 1; i < texts.size(); ++i) {
                authored.insertPage();
                authored.setCurrentPageText(texts[i]);
            }
            // Without this the activity would be saved standing on its last page, and the tests
            // expect it to open on the first.
            authored.setCurrentPage(0);
            if (!lockingTree.isEmpty()) {
                QDomDocument locks;
                EXPECT_TRUE(locks.setContent(lockingTree));
                EXPECT_TRUE(authored.getLockingTree()->deserialize(locks.documentElement(), nullptr));
            }
            // The hook runs after the networks, pages and locks but before the timer is set, so a
            // timer type or count-down set by a test's authoring function would be overwritten by
            // the arguments.
            if (authoring)
                authoring(authored);
            // Type 1 counts down from the milliseconds given and type 0 counts the elapsed time
            // up. Type 2 is what the NoTime page command sets.
            authored.setTimerType(timerType);
            authored.setCountdown(countdownMs);
            authored.pauseSchedulers();
            EXPECT_TRUE(authored.saveFile(file));
        }
        window->setNetworkFile(shown);
        window->connectWorkspaceSignals(shown->getWorkspace(), true);
        return file;
    }

    // The file name is queued for the chooser that File > Open brings up. If the activity open
    // before has changes, opening asks about them first, so the caller queues that answer
    // beforehand. The result is null when the shown document is no activity. It belongs to the
    // window and is not to be used after another file has been opened.
    CActivityFile* openLab(const QString& file)
    {
        seam.fileNames.push_back(file);
        EXPECT_TRUE(window->fileOpen());
        return dynamic_cast<CActivityFile*>(window->getNetworkFile());
    }

    // Finds the window among all top-level widgets by type and object name, whether it is visible,
    // hidden or minimised. Null means that there is no instruction window at all.
    CInstructionDialog* instructions() const
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CInstructionDialog*>(top); dialog && top->objectName() == "Activity Instructions")
                return dialog;
        }
        return nullptr;
    }

    // Uses EXPECT because a function that returns a value cannot hold a fatal assertion. A missing
    // part, or a null owner, is reported by name and comes back as null.
    template <typename T>
    T* part(QWidget* owner, const char* name) const
    {
        T* found = owner ? owner->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The click is handled before mouseClick returns, connectivity tests included, so the page can
    // be looked up at once. The lookup goes by object name among the window's descendants; a
    // closed page whose deletion is still queued could be found as well.
    CCheckAnswerPage* checkResults()
    {
        QTest::mouseClick(part<QPushButton>(instructions(), "m_checkAnswerButton"), Qt::LeftButton);
        return window->findChild<CCheckAnswerPage*>("CCheckAnswerPage");
    }

    // Check Results with a probe ticking in the activity's network. Simulation mode's settling and the
    // connectivity tests step simulated time themselves: every tick fires on this thread while the scheduler
    // stands still, and the clock moves by their steps alone (the settling and three tries of 5 s), however
    // slow the machine is.
    CCheckAnswerPage* checkResultsInSimulatedTime(CActivityFile* activity)
    {
        Simulation::CScheduler* scheduler = activity->getScheduler();
        // probe.start names no scheduler, so the activity's scheduler is first checked to be the
        // current one. Otherwise the firings would say nothing about this network.
        EXPECT_EQ(Simulation::CScheduler::currentScheduler(), scheduler);
        EXPECT_TRUE(scheduler->isPaused());
        const std::uint64_t before = scheduler->currentTime();
        CFiringProbe::CSeen seen;
        CTimerHandle probe;
        {
            // The engine lock covers the starting of the timer only and is released before the
            // click. The cancelling below takes it again in the same way.
            Simulation::CEngineLock lock;
            EXPECT_TRUE(probe.start(new CFiringProbe(scheduler, &probe, &seen)));
        }
        CCheckAnswerPage* page = checkResults();
        {
            Simulation::CEngineLock lock;
            probe.cancel();
        }
        // The three tries alone last 15000 ms, which makes about 150 firings at one per 100 ms, so
        // more than 100 proves that the probe really ran. The exact sum of the times below is the
        // stricter check: a single millisecond from the wall clock would break it.
        EXPECT_GT(seen.firings, 100);
        EXPECT_EQ(seen.elsewhere, 0);
        EXPECT_TRUE(scheduler->isPaused());
        EXPECT_EQ(scheduler->currentTime(), before + Simulation::CSimulation::kSettleTime + 15000);
        return page;
    }

    // Column 0 holds the verdict, 1 the expected outcome, 2 the source, 3 the target with its
    // address and 4 the kind of traffic. An empty cell reads as an empty string, so a comparison
    // fails instead of the test crashing.
    QString cellText(CCheckAnswerPage* page, int row, int column) const
    {
        QTableWidgetItem* item = page->m_PDUTable->item(row, column);
        return item ? item->text() : QString();
    }

    // Look the device up again after a reset or restart: the student's network is rebuilt then,
    // and pointers taken earlier no longer belong to it.
    Device::CDevice* userDevice(CActivityFile* activity, const char* name) const
    {
        return activity->getUserNetwork()->getNetwork()->getDevice(QLatin1String(name));
    }

    // An answer is the index of a button in the question's own order: for Ok and Cancel, 0 is Ok
    // and 1 is Cancel; for the save question 1 is No and 2 is Cancel. The questions asked are kept
    // in calls.
    GuiKit::CRecordingPrompt prompt;
    // Stands in for the file choosers and message boxes. File names are queued before the command
    // that asks for one, and each message shown is recorded in informations as its caption, a
    // colon and its text.
    GuiKit::CRecordingSeam seam;
    QString directory;
    // More of the activity, written by the test before the lab is saved.
    std::function<void(CActivityFile&)> authoring;
};

} // namespace

TEST_F(ActivityWindow, AnOpenedActivityShowsItsFirstPageClockAndCompletion)
{
    CActivityFile* activity = openLab(writeLab(1, 60000));
    ASSERT_NE(activity, nullptr);
    CInstructionDialog* dialog = instructions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "CX Activity");
    EXPECT_EQ(part<QLineEdit>(dialog, "m_pageNum")->text(), "1/2");
    EXPECT_EQ(part<QTextEdit>(dialog, "m_txtInfo")->toPlainText(), "Give PC0 and PC1 their addresses.");
    auto* time = part<QLabel>(dialog, "m_timeLbl");
    auto* progress = part<QLabel>(dialog, "m_progressLbl");
    EXPECT_EQ(time->text(), "Time Left: 00:01:00");
    EXPECT_TRUE(dialog->isClockRunning());

    // No percentage before the clock has run three seconds.
    // From its construction the window shows the blank completion, never the form's design text.
    EXPECT_EQ(progress->text(), "Completion:        ");
    // Half a second short of the limit the label is still blank. The 57.5 s left are shown as 58,
    // so the remaining time is not cut down to whole seconds.
    g_now = 2500;
    dialog->tick();
    EXPECT_EQ(progress->text(), "Completion:        ");
    EXPECT_EQ(time->text(), "Time Left: 00:00:58");
    // The limit is inclusive: exactly 3000 ms brings the percentage. It is 0 because neither PC
    // has an address yet, and the tooltip explains that connectivity tests are still to be
    // evaluated.
    g_now = 3000;
    dialog->tick();
    EXPECT_EQ(progress->text(), "Completion: 0%*");
    EXPECT_EQ(progress->toolTip(), "This activity has connectivity tests. Click on \"Check Results\" for evaluation.");
    EXPECT_EQ(dialog->windowTitle(), "CX Activity: 00:00:57");

    QTest::mouseClick(part<QPushButton>(dialog, "m_nextBtn"), Qt::LeftButton);
    EXPECT_EQ(part<QLineEdit>(dialog, "m_pageNum")->text(), "2/2");
    EXPECT_EQ(part<QTextEdit>(dialog, "m_txtInfo")->toPlainText(), "Done");
    // Next on the last page stays there and does not wrap round to the first.
    QTest::mouseClick(part<QPushButton>(dialog, "m_nextBtn"), Qt::LeftButton);
    EXPECT_EQ(part<QLineEdit>(dialog, "m_pageNum")->text(), "2/2");
    QTest::mouseClick(part<QPushButton>(dialog, "m_prevBtn"), Qt::LeftButton);
    EXPECT_EQ(part<QLineEdit>(dialog, "m_pageNum")->text(), "1/2");

    // The reset asks first; Cancel changes nothing.
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    prompt.answers.push_back(1);
    QTest::mouseClick(part<QPushButton>(dialog, "m_resetButton"), Qt::LeftButton);
    ASSERT_FALSE(prompt.calls.empty());
    EXPECT_EQ(prompt.calls.back().caption, "Reset Activity? -- Corvalumenix 4.11");
    EXPECT_EQ(prompt.calls.back().text, "All unsaved changes will be lost,\nreset activity?");
    EXPECT_EQ(prompt.calls.back().buttons, QStringList({ "Ok", "Cancel" }));
    // The addressed PC0 is not seen yet, because the percentage is worked out on a tick and none
    // has come since. The tick at 3500 finds 2 of the 4 items right and shows 50%.
    EXPECT_EQ(progress->text(), "Completion: 0%*");
    g_now = 3500;
    dialog->tick();
    EXPECT_EQ(progress->text(), "Completion: 50%*");
    prompt.answers.push_back(0);
    QTest::mouseClick(part<QPushButton>(dialog, "m_resetButton"), Qt::LeftButton);
    // The user network is rebuilt from the bare initial one.
    EXPECT_EQ(progress->text(), "Completion:        ");
    EXPECT_TRUE(dialog->isClockRunning());
    // The reset restarted the clock at 3500, so this is 500 ms into the new run: no percentage
    // yet, and 59.5 s left shows as a full minute. At 6500 the run is 3000 ms old and the
    // percentage returns, at 0 because PC0's address went with the old network.
    g_now = 4000;
    dialog->tick();
    EXPECT_EQ(progress->text(), "Completion:        ");
    EXPECT_EQ(time->text(), "Time Left: 00:01:00");
    g_now = 6500;
    dialog->tick();
    EXPECT_EQ(progress->text(), "Completion: 0%*");
}

// "Top" keeps the window above the others and lets it go again; a close from the program only minimises it,
// so that the activity keeps its instructions.
TEST_F(ActivityWindow, TopKeepsTheInstructionsAboveAndAProgrammedCloseOnlyMinimisesThem)
{
    ASSERT_NE(openLab(writeLab(1, 60000)), nullptr);
    CInstructionDialog* dialog = instructions();
    ASSERT_NE(dialog, nullptr);
    auto* top = part<QCheckBox>(dialog, "m_topCB");
    ASSERT_NE(top, nullptr);
    // Qt hides a window when its flags are changed, so visibility is checked after each click on
    // the box as well as the flag itself.
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    top->click();
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog->isVisible());
    top->click();
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog->isVisible());

    // close() gives false because the window refuses the close event. A minimised window still
    // counts as visible in Qt, so both checks below hold together.
    EXPECT_FALSE(dialog->close());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isMinimized());
    EXPECT_EQ(instructions(), dialog);
}

TEST_F(ActivityWindow, CheckResultsListsTheItemsRunsTheTestsAndGivesTheVerdict)
{
    // Any moment the activity's clock followed the wall would show on it.
    ::Test::CTickingWallClocks ticking;
    CActivityFile* activity = openLab(writeLab(1, 60000));
    ASSERT_NE(activity, nullptr);
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    CCheckAnswerPage* page = checkResultsInSimulatedTime(activity);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CCheckAnswerPage::current(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(instructions()->isVisible());
    // PC0 is right and PC1 is not: 2 of 4 items. All four belong to the IP group, and 0/0 for
    // routing means that nothing of that kind is assessed.
    EXPECT_EQ(page->m_compCompText->text(), ": 2");
    EXPECT_EQ(page->m_reqCompText->text(), ": 4");
    EXPECT_EQ(page->m_ipText->text(), ": 2/4");
    EXPECT_EQ(page->m_routingText->text(), ": 0/0");

    const QList<QTreeWidgetItem*> pc1 = page->m_checkAnswerTree->findItems("PC1", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(pc1.size(), 1);
    QStringList statuses;
    // Collects the status text of the leaves in tree order and leaves out the groups above them.
    // It is a std::function because the lambda has to call itself by name.
    const std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            if (item->child(i)->childCount() == 0)
                statuses << item->child(i)->text(1);
            collect(item->child(i));
        }
    };
    collect(pc1.front());
    // Exactly two leaves per PC, the address and the mask, also shows that items which were not
    // ticked in the assessment tree are not listed.
    EXPECT_EQ(statuses, QStringList({ "Incorrect", "Incorrect" }));
    const QList<QTreeWidgetItem*> pc0 = page->m_checkAnswerTree->findItems("PC0", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(pc0.size(), 1);
    statuses.clear();
    collect(pc0.front());
    EXPECT_EQ(statuses, QStringList({ "Correct", "Correct" }));

    EXPECT_EQ(cellText(page, 0, 0), "Incorrect");
    EXPECT_EQ(cellText(page, 0, 1), "Successful");
    EXPECT_EQ(cellText(page, 0, 2), "PC0");
    EXPECT_EQ(cellText(page, 0, 3), "PC1 : 0.0.0.0");
    EXPECT_EQ(cellText(page, 0, 4), "ICMP");
    EXPECT_EQ(page->m_txtFeedbackMsg->text(), "You did not complete the activity. Please close this window and try again.");
    EXPECT_EQ(page->m_feedbackLbl->text(), "This activity is incomplete, please try again.");
    EXPECT_FALSE(page->isCompleted());

    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);
    EXPECT_TRUE(instructions()->isVisible());
    // Runs the deletions that are still queued, so that the next lookup by name in checkResults
    // cannot come upon the closed page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With PC1 addressed as well, all 4 items are right and the echo comes back, so the second
    // check has to give the opposite verdict. The page is a new one, which is why the pointer is
    // assigned again.
    ASSERT_TRUE(setAddress(userDevice(activity, "PC1"), "10.0.0.2", "255.0.0.0"));
    page = checkResultsInSimulatedTime(activity);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_compCompText->text(), ": 4");
    EXPECT_EQ(cellText(page, 0, 0), "Correct");
    EXPECT_EQ(cellText(page, 0, 3), "PC1 : 10.0.0.2");
    EXPECT_EQ(page->m_txtFeedbackMsg->text(), "Congratulations! You completed the activity.");
    EXPECT_EQ(page->m_feedbackLbl->text(), "Congratulations on completing this activity!");
    EXPECT_TRUE(page->isCompleted());
    EXPECT_EQ(page->getFailedTests(), 0);
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
}

TEST_F(ActivityWindow, ATestMarkedFailWhoseEchoFailsIsJudgedCorrect)
{
    // Both PCs addressed in the user network, but PC1 on another network: the echo cannot come back.
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eExpectFailure));
    ASSERT_NE(activity, nullptr);
    // Only PC0 is given an address; PC1 keeps what the bare initial network gave it. The echo
    // therefore fails, which is what this test expects, and the verdict is Correct although two
    // assessed items are still wrong.
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    CCheckAnswerPage* page = checkResults();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(cellText(page, 0, 1), "Fail");
    EXPECT_EQ(cellText(page, 0, 0), "Correct");
    EXPECT_EQ(page->getFailedTests(), 0);
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
}

TEST_F(ActivityWindow, ACountdownWithoutATimeoutPageOpensTheResultsAndAsksBeforeRestarting)
{
    CActivityFile* activity = openLab(writeLab(1, 10000));
    ASSERT_NE(activity, nullptr);
    CInstructionDialog* dialog = instructions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(part<QLabel>(dialog, "m_timeLbl")->text(), "Time Left: 00:00:10");
    // One tick at the end of the count-down does everything: the label reaches zero, the clock
    // stops and the results open with the time limit marked as reached.
    g_now = 10000;
    dialog->tick();
    EXPECT_EQ(part<QLabel>(dialog, "m_timeLbl")->text(), "Time Left: 00:00:00");
    EXPECT_FALSE(dialog->isClockRunning());
    CCheckAnswerPage* page = CCheckAnswerPage::current();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isTimeLimitReached());
    EXPECT_EQ(page->m_timeLbl->text(), "Time Left: 00:00:00");

    prompt.answers.push_back(1); // No
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
    ASSERT_FALSE(prompt.calls.empty());
    EXPECT_EQ(prompt.calls.back().caption, "Restart Activity? -- Corvalumenix 4.11");
    EXPECT_EQ(prompt.calls.back().buttons, QStringList({ "Yes", "No" }));
    EXPECT_EQ(CCheckAnswerPage::current(), page);
    EXPECT_TRUE(page->isVisible());

    // The old run's percentage is read before the restart, so that the blank text found afterwards
    // is known to be a change.
    EXPECT_EQ(part<QLabel>(dialog, "m_progressLbl")->text(), "Completion: 0%*");
    prompt.answers.push_back(0); // Yes
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The restart's first text is the blank completion, not the old run's percentage.
    EXPECT_EQ(part<QLabel>(dialog, "m_progressLbl")->text(), "Completion:        ");
    EXPECT_EQ(part<QLabel>(dialog, "m_progressLbl")->toolTip(), "");
    EXPECT_TRUE(dialog->isClockRunning());
}

TEST_F(ActivityWindow, ACountdownWithATimeoutPageTurnsToItAndOpensNoResults)
{
    const QString file = writeLab(1, 10000);
    CActivityFile* activity = openLab(file);
    ASSERT_NE(activity, nullptr);
    // The page number counts from 0, so 1 is the second page, shown as "2/2". It is set on the
    // opened document, since writeLab has no argument for it.
    activity->setTimeoutPage(1);
    g_now = 10000;
    instructions()->tick();
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);
    EXPECT_EQ(part<QLineEdit>(instructions(), "m_pageNum")->text(), "2/2");
    EXPECT_FALSE(instructions()->isClockRunning());
}

TEST_F(ActivityWindow, TheResultsKeepTheirListWhenTheLanguageChanges)
{
    CActivityFile* activity = openLab(writeLab(0, 0));
    ASSERT_NE(activity, nullptr);
    CCheckAnswerPage* page = checkResults();
    ASSERT_NE(page, nullptr);
    const int items = page->m_checkAnswerTree->topLevelItemCount();
    // The slot is called by name through the meta-object, directly on this thread. The tree and
    // the totals are filled at run time and have to survive the renewal of the fixed texts.
    QMetaObject::invokeMethod(page, "languageChange");
    EXPECT_EQ(page->m_checkAnswerTree->topLevelItemCount(), items);
    EXPECT_TRUE(page->m_checkAnswerTree->findItems("New Item", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(page->m_reqCompText->text(), ": 4");
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
}

TEST_F(ActivityWindow, AFileThatIsNoActivityLeavesTheShownNetwork)
{
    CNetworkFile* shown = window->getNetworkFile();
    const QString file = directory + QStringLiteral("/broken.cxa");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The content is well-formed XML that holds a version and nothing else. Opening has to fail
    // without putting anything in place of the network already shown.
    out.write("<CORVALUMENIX_ACTIVITY><VERSION>4.1</VERSION></CORVALUMENIX_ACTIVITY>");
    out.close();
    seam.fileNames.push_back(file);
    EXPECT_FALSE(window->fileOpen());
    EXPECT_EQ(window->getNetworkFile(), shown);
    EXPECT_EQ(instructions(), nullptr);
}

namespace {

// The ID is what isInterfaceLocked is asked for and the TEXT is what the refusal message names:
// "Device_Remove" with the text "Remove" is reported as "Remove is locked." Without a text the ID
// serves for both. The arguments are filled in by one arg() call, so a percent sign followed by a
// digit inside the children would not be taken for a place to fill.
QString lockNode(const char* id, bool on, const QString& children = QString(), const char* text = nullptr)
{
    return QStringLiteral("<NODE on=\"%1\"><ID>%2</ID><TEXT>%3</TEXT>%4</NODE>")
        .arg(on ? "yes" : "no", id, text ? text : id, children);
}

// "Remove Devices" ticked or not under Topology / Global; PC1 has its own branch with its "Remove" saved as
// given, PC0 none; the "Activity" items come after the switching items, as older files keep them.
QString removeDevicesTree(bool removeDevices, bool pc1Remove)
{
    const QString global = lockNode("Global", false, lockNode("Create Devices", false) + lockNode("Remove Devices", removeDevices));
    const QString pc1 = lockNode("PC1", false, lockNode("Change Interface", false, QString(), "Add/Change Interfaces")
        + lockNode("Device_Remove", pc1Remove, QString(), "Remove"));
    const QString topology = lockNode("Topology", false, global + lockNode("Existing Devices", false, pc1));
    const QString interface = lockNode("Interface", false, lockNode("Switching to Logical", false)
        + lockNode("Activity", false, lockNode("View Assessment Items", true) + lockNode("View Connectivity Tests", false)));
    // The tree is written as disabled, yet the tests find it enabled in an opened activity:
    // opening turns it on, whatever the attribute in the file says.
    return QStringLiteral("<LOCKINGTREE enabled=\"no\">%1</LOCKINGTREE>").arg(lockNode("Locking", false, interface + topology));
}

// PC1's removal locked by its own item, as its master leaves it.
QString removeDevicesLocked()
{
    return removeDevicesTree(true, true);
}

} // namespace

TEST_F(ActivityWindow, ALockedRemovalIsRefusedWithItsMessageAndTheDeviceStays)
{
    CActivityFile* activity = openLab(writeLab(1, 60000, Traffic::eExpectSuccess, removeDevicesLocked()));
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->getLockingTree()->isEnabled());
    Device::CDevice* device = userDevice(activity, "PC1");
    CComponentItem* icon = view()->findComponentItem(device);
    ASSERT_NE(icon, nullptr);
    seam.informations.clear();
    // doDelete comes first and the click on the icon then names the device to remove. The messages
    // are cleared beforehand, so the single one counted belongs to this attempt.
    view()->doDelete();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->sceneBoundingRect().center()));
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: Remove is locked.");
    // The same device pointer and the same icon show that nothing was removed and put back.
    EXPECT_EQ(userDevice(activity, "PC1"), device);
    EXPECT_EQ(view()->findComponentItem(device), icon);
    // Unticked items and a plain network lock nothing.
    seam.informations.clear();
    EXPECT_FALSE(isInterfaceLocked("Create Devices"));
    EXPECT_FALSE(isInterfaceLocked("Device_Config", "PC1"));
    // Adding the suppression token to the item's name asks whether it is locked without showing
    // the message.
    EXPECT_TRUE(isInterfaceLocked(QStringLiteral("View Assessment Items") + messageSuppressionToken()));
    // With the whole tree switched off, an item that is still ticked no longer locks.
    activity->getLockingTree()->setEnabled(false);
    EXPECT_FALSE(isInterfaceLocked("Device_Remove", "PC1"));
}

// Opened, an activity builds the branch of every device of its initial network: a device the file holds no
// branch for takes its master's tick, one with a branch keeps its own, and a name in no tree locks nothing.
TEST_F(ActivityWindow, AnOpenedActivityLocksEachDeviceByItsBranchOrItsMaster)
{
    struct Row {
        bool removeDevices;
        const char* device;
        bool locked;
    };
    const Row rows[] = {
        { true, "PC1", false }, // its own tick, saved the other way
        { false, "PC1", true },
        { true, "PC0", true }, // no branch in the file: the master's
        { false, "PC0", false },
        { true, "NoSuchDevice", false },
        { false, "NoSuchDevice", false },
    };
    std::map<bool, QString> labs;
    for (bool removeDevices : { true, false }) {
        // PC1's own tick is saved as the opposite of its master's, so the answer for PC1 tells
        // which of the two was followed. With equal values the rows could not tell them apart.
        const QString written = writeLab(0, 0, Traffic::eNotTested, removeDevicesTree(removeDevices, !removeDevices));
        labs[removeDevices] = directory + (removeDevices ? QStringLiteral("/ticked.cxa") : QStringLiteral("/unticked.cxa"));
        // The file is moved away because the next round writes to lab.cxa again.
        ASSERT_TRUE(QFile::rename(written, labs[removeDevices]));
    }
    for (bool removeDevices : { true, false }) {
        SCOPED_TRACE(removeDevices ? "Remove Devices ticked" : "Remove Devices not ticked");
        // The activity open before is left unsaved.
        prompt.answers = { 1 };
        CActivityFile* activity = openLab(labs[removeDevices]);
        ASSERT_NE(activity, nullptr);
        ASSERT_EQ(activity->getFilePath(), labs[removeDevices]);
        ASSERT_TRUE(activity->getLockingTree()->isEnabled());
        for (const Row& row : rows) {
            // Only the rows written for the lab now open are checked; the others belong to the
            // other round.
            if (row.removeDevices != removeDevices)
                continue;
            SCOPED_TRACE(row.device);
            seam.informations.clear();
            EXPECT_EQ(isInterfaceLocked("Device_Remove", row.device), row.locked);
            // A refusal shows exactly one message and a permitted action none, so both the answer
            // and the messages are checked for each row.
            ASSERT_EQ(seam.informations.size(), row.locked ? 1u : 0u);
            if (row.locked) {
                EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: Remove is locked.");
            }
        }
        // The fixed item itself stays as saved.
        EXPECT_EQ(isInterfaceLocked(QStringLiteral("Remove Devices") + messageSuppressionToken()), removeDevices);
    }
}

TEST_F(ActivityWindow, ADeviceBranchSavedUnderAVariableNameLocksTheRenamedDevice)
{
    authoring = [](CActivityFile& activity) {
        Activity::CVariableManager* variables = activity.getVariableManager();
        // The variable is drawn at random, but from a pool with a single string, so it always
        // becomes PC0 and the test stays predictable.
        ASSERT_TRUE(variables->addStringPool("HOSTS", { "PC0" }));
        ASSERT_TRUE(variables->setVariable("HOST", Activity::eRandom, "HOSTS", ""));
        // The initial network names the device by the variable; the student's network has it applied.
        Simulation::CEngineLock lock;
        activity.getInitialNetwork()->getNetwork()->getDevice("PC0")->setName(QStringLiteral("[[HOST]]"));
    };
    // The branch is stored under the variable's name, just as the initial network names the
    // device. The lock must be found under PC0, while PC1, which has no branch here, follows the
    // unticked "Configure Devices".
    const QString branch = lockNode("[[HOST]]", false, lockNode("Device_Config", true, QString(), "Configure"));
    const QString tree = QStringLiteral("<LOCKINGTREE enabled=\"no\">%1</LOCKINGTREE>")
        .arg(lockNode("Locking", false, lockNode("Topology", false,
            lockNode("Global", false, lockNode("Configure Devices", false)) + lockNode("Existing Devices", false, branch))));
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested, tree));
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(isInterfaceLocked(QStringLiteral("Device_Config") + messageSuppressionToken(), "PC0"));
    EXPECT_FALSE(isInterfaceLocked("Device_Config", "PC1"));
    // The query for PC0 carries the suppression token and PC1 is not locked, so no message may
    // have appeared.
    EXPECT_TRUE(seam.informations.empty());
}

TEST_F(ActivityWindow, TheElapsedClockStopsOnceTheResultsFindTheActivityComplete)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested));
    ASSERT_NE(activity, nullptr);
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    ASSERT_TRUE(setAddress(userDevice(activity, "PC1"), "10.0.0.2", "255.0.0.0"));
    g_now = 4000;
    instructions()->tick();
    EXPECT_EQ(part<QLabel>(instructions(), "m_timeLbl")->text(), "Time Elapsed: 00:00:04");
    CCheckAnswerPage* page = checkResults();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isCompleted());
    // The results found the activity complete at 4000, but the clock stops on the tick that
    // follows. The final time is therefore 6 s, and the later tick at 9000 leaves it there.
    g_now = 6000;
    instructions()->tick();
    EXPECT_FALSE(instructions()->isClockRunning());
    EXPECT_EQ(page->m_timeLbl->text(), "Time Elapsed: 00:00:06");
    g_now = 9000;
    instructions()->tick();
    EXPECT_EQ(page->m_timeLbl->text(), "Time Elapsed: 00:00:06");
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
}

TEST_F(ActivityWindow, LockedCreationAndMovesAreRefusedBeforeAnythingChanges)
{
    // The masters are ticked, and so are the devices' own "Device Move" items below. Creating
    // devices has no item per device and is locked by its master alone.
    const QString global = lockNode("Global", false, lockNode("Create Devices", true) + lockNode("Move Devices", true)
        + lockNode("Connect Links", true));
    // A device's move is locked by its own item, which follows its master when the tree is built.
    const QString devices = lockNode("Existing Devices", false,
        lockNode("PC0", false, lockNode("Device Move", true, QString(), "Move"))
            + lockNode("PC1", false, lockNode("Device Move", true, QString(), "Move")));
    const QString tree = QStringLiteral("<LOCKINGTREE enabled=\"no\">%1</LOCKINGTREE>")
        .arg(lockNode("Locking", false, lockNode("Topology", false, global + devices)));
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested, tree));
    ASSERT_NE(activity, nullptr);

    CNetworkComponentBox* box = window->componentBox();
    box->showCategory(0);
    CDeviceButton* model = box->modelButtons().front();
    seam.informations.clear();
    QTest::mouseClick(model, Qt::LeftButton);
    // The refusal comes at the click on the model button, so the button is not armed and there is
    // nothing to place on the workspace.
    EXPECT_FALSE(model->isArmed());
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: Create Devices is locked.");

    Device::CDevice* pc0 = userDevice(activity, "PC0");
    CComponentItem* icon = view()->findComponentItem(pc0);
    ASSERT_NE(icon, nullptr);
    const QPointF before = icon->pos();
    const QPoint from = at(icon->sceneBoundingRect().center());
    seam.informations.clear();
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, from);
    // The move is built by hand so that it carries the left button as held down, as a drag does.
    // No button is named as its cause, because a move is not triggered by one. The 40 by 30 pixels
    // would shift the icon visibly if the lock let it through.
    QMouseEvent drag(QEvent::MouseMove, QPointF(from + QPoint(40, 30)), view()->viewport()->mapToGlobal(QPointF(from + QPoint(40, 30))),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view()->viewport(), &drag);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, from + QPoint(40, 30));
    EXPECT_EQ(icon->pos(), before);
    // Press, move and release together bring one message, not one for each event.
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: Move is locked.");
}

TEST_F(ActivityWindow, ALockedAssessmentTabIsCoveredAndChoosingItGoesBack)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eExpectSuccess, removeDevicesLocked()));
    ASSERT_NE(activity, nullptr);
    CCheckAnswerPage* page = checkResults();
    ASSERT_NE(page, nullptr);
    // The tree locks "View Assessment Items" and leaves "View Connectivity Tests" open, so only
    // the first tab has the cover.
    EXPECT_NE(page->m_assessmentItemsTab->findChild<QWidget*>("lockedCover"), nullptr);
    EXPECT_EQ(page->m_connectivityTestsTab->findChild<QWidget*>("lockedCover"), nullptr);
    seam.informations.clear();
    // Choosing the locked tab from code is refused like a click: the overall feedback comes back
    // to the front and the reason is shown once.
    page->m_resultsTab->setCurrentWidget(page->m_assessmentItemsTab);
    EXPECT_EQ(page->m_resultsTab->currentWidget(), page->m_overallFeedbackTab);
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Interface Locked -- Corvalumenix 4.11: View Assessment Items is locked.");
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
}

// The results lie over the main window, whose workspace and bars stay shown beneath: Tab walks the results and
// comes back to where it started, never reaching what they cover; once they close, the main window's widgets
// take the keyboard again as before.
TEST_F(ActivityWindow, TabOnTheResultsWalksThemAndNeverTheMainWindowBeneath)
{
    CActivityFile* activity = openLab(writeLab(0, 0));
    ASSERT_NE(activity, nullptr);
    QWidget* view = window->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    const Qt::FocusPolicy viewPolicy = view->focusPolicy();
    // The check that follows means something only if the workspace accepts the Tab key while no
    // results are shown.
    ASSERT_NE(viewPolicy & Qt::TabFocus, 0);
    CCheckAnswerPage* page = checkResults();
    ASSERT_NE(page, nullptr);
    // Key focus needs an active window, so the main window is made active before the walk starts
    // at the Close button.
    QApplication::setActiveWindow(window.get());
    page->m_closeButton->setFocus(Qt::TabFocusReason);
    QStringList beneath;
    int stops = 0;
    // The walk ends when the focus is back on Close. The bound of 200 stops it if the focus gets
    // caught in a circle that leaves Close out, and the count then fails the test.
    for (; stops < 200; ++stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == page->m_closeButton)
            break;
        // Stops outside the page are collected with object name and class instead of failing at
        // once, so that one failure lists them all.
        if (!focus || !page->isAncestorOf(focus))
            beneath << (focus ? focus->objectName() + "/" + focus->metaObject()->className() : "no focus");
    }
    EXPECT_LT(stops, 200) << "Tab never came back to Close";
    EXPECT_TRUE(beneath.isEmpty()) << beneath.join(", ").toStdString();
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
    // The policy is compared only after the queued deletions have run, when the results page is
    // really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->focusPolicy(), viewPolicy);
}

TEST_F(ActivityWindow, AMessageShowsEachTimeThePageIsProducedAndLeavesOnlyTheText)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested, QString(),
        { "{{MessagePopUp:Welcome}}Read this", "{{MessagePopUp:Time: 5 minutes}}{{messagepopup:x}}Two" }));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(part<QTextEdit>(instructions(), "m_txtInfo")->toPlainText(), "Read this");
    ASSERT_EQ(seam.informations.size(), 1u);
    EXPECT_EQ(seam.informations.back(), "Corvalumenix 4.11: Welcome");
    QTest::mouseClick(part<QPushButton>(instructions(), "m_nextBtn"), Qt::LeftButton);
    EXPECT_EQ(part<QTextEdit>(instructions(), "m_txtInfo")->toPlainText(), "Two");
    ASSERT_EQ(seam.informations.size(), 2u);
    // The arguments of a command are separated by colons and only the first is shown, so "Time: 5
    // minutes" becomes "Time". The lower-case command is unknown and shows nothing, yet it is
    // taken out of the page's text as well.
    EXPECT_EQ(seam.informations.back(), "Corvalumenix 4.11: Time");
    QTest::mouseClick(part<QPushButton>(instructions(), "m_prevBtn"), Qt::LeftButton);
    // Going back produces the first page again, and with it its message: one on opening, one on
    // Next and one on Previous make three.
    EXPECT_EQ(seam.informations.size(), 3u);
}

TEST_F(ActivityWindow, CountdownSetsTheTimerAndTheTimeoutPage)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested, QString(),
        { "{{Countdown:300:2}}Hurry", "Late" }));
    ASSERT_NE(activity, nullptr);
    // The command replaces the timer the file was saved with. Its seconds become milliseconds, 300
    // to 300000, and its page number counts from 1 while the document counts from 0, so 2 becomes
    // 1.
    EXPECT_EQ(activity->getTimerType(), 1);
    EXPECT_EQ(activity->getCountdownMs(), 300000);
    EXPECT_EQ(activity->getTimeoutPage(), 1);
    EXPECT_EQ(part<QLabel>(instructions(), "m_timeLbl")->text(), "Time Left: 00:05:00");
    g_now = 300000;
    instructions()->tick();
    EXPECT_EQ(part<QLineEdit>(instructions(), "m_pageNum")->text(), "2/2");
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);

    // Less than ten seconds is raised to 10000 ms, and a time that is no number ends at the same
    // value. A page that is left out or given as 0 becomes -1, which means no timeout page.
    const struct {
        const char* command;
        int milliseconds;
        int timeoutPage;
    } rows[] = { { "{{Countdown:5}}", 10000, -1 }, { "{{Countdown:abc:0}}", 10000, -1 }, { "{{Countdown:60:3}}", 60000, 2 } };
    auto* script = dynamic_cast<CPageScript*>(activity->getActivityScript());
    ASSERT_NE(script, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        script->execute(row.command);
        EXPECT_EQ(activity->getCountdownMs(), row.milliseconds);
        EXPECT_EQ(activity->getTimeoutPage(), row.timeoutPage);
    }
    script->execute("{{Elapsed}}");
    EXPECT_EQ(activity->getTimerType(), 0);
    script->execute("{{NoTime}}");
    EXPECT_EQ(activity->getTimerType(), 2);
}

TEST_F(ActivityWindow, NavigationEnablesThePagingButtonsOnlyWithOn)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested));
    ASSERT_NE(activity, nullptr);
    auto* script = dynamic_cast<CPageScript*>(activity->getActivityScript());
    ASSERT_NE(script, nullptr);
    auto* next = part<QPushButton>(instructions(), "m_nextBtn");
    auto* previous = part<QPushButton>(instructions(), "m_prevBtn");
    // The word has to be "on" in lower case; "On" and a missing argument both disable. An "on"
    // stands between the disabling rows so that each of them has to change the buttons.
    for (const auto& [command, enabled] : { std::pair { "{{Navigation:off}}", false }, { "{{Navigation:on}}", true },
             { "{{Navigation:On}}", false }, { "{{Navigation:on}}", true }, { "{{Navigation}}", false } }) {
        SCOPED_TRACE(command);
        // execute gives true when the command that follows is to be skipped, as a fulfilled
        // ConnTest asks. Navigation gives false whether it enables or disables.
        EXPECT_FALSE(script->execute(command));
        EXPECT_EQ(next->isEnabled(), enabled);
        EXPECT_EQ(previous->isEnabled(), enabled);
    }
    // Nothing between the braces, or only colons, is no command.
    EXPECT_FALSE(script->execute("{{}}"));
    EXPECT_FALSE(script->execute("{{:::}}"));
}

TEST_F(ActivityWindow, ConnTestTurnsThePageWhenTheEchoComesBackAndSkipsTheNextCommand)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested));
    ASSERT_NE(activity, nullptr);
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    ASSERT_TRUE(setAddress(userDevice(activity, "PC1"), "10.0.0.2", "255.0.0.0"));
    auto* script = dynamic_cast<CPageScript*>(activity->getActivityScript());
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->testConnectivity("PC0", "PC1"), Traffic::eStateSuccessful);
    // A name that is not in the network, and the hub, count as a failed test.
    EXPECT_EQ(script->testConnectivity("PC0", "Nowhere"), Traffic::eStateFailed);
    EXPECT_EQ(script->testConnectivity("PC0", "Hub0"), Traffic::eStateFailed);

    seam.informations.clear();
    // The echo comes back as expected, so the page turns to 2, the next command is skipped and the
    // one after it runs again. Only the second message appears.
    EXPECT_TRUE(script->runCommands({ "{{ConnTest:PC0:PC1:success:2}}", "{{MessagePopUp:skipped}}", "{{MessagePopUp:shown}}" }));
    EXPECT_EQ(part<QLineEdit>(instructions(), "m_pageNum")->text(), "2/2");
    EXPECT_EQ(seam.informations, std::vector<QString> { "Corvalumenix 4.11: shown" });

    // A test expected to fail turns the page only when the echo does not come back.
    activity->setCurrentPage(0);
    // The echo comes back although failure was expected, so the condition is not met and the page
    // stays. The unknown target in the next call does fail, and the page turns.
    EXPECT_FALSE(script->execute("{{ConnTest:PC0:PC1:fail:2}}"));
    EXPECT_EQ(activity->getCurrentPage(), 0u);
    EXPECT_TRUE(script->execute("{{ConnTest:PC0:Gone:fail:2}}"));
    EXPECT_EQ(activity->getCurrentPage(), 1u);
}

TEST_F(ActivityWindow, AConnTestSeenInSimulationModeLeavesSimulationModeOn)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested));
    ASSERT_NE(activity, nullptr);
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    ASSERT_TRUE(setAddress(userDevice(activity, "PC1"), "10.0.0.2", "255.0.0.0"));
    auto* script = dynamic_cast<CPageScript*>(activity->getActivityScript());
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    simulation->setSimulationMode(true);
    // The test goes through simulation mode itself, so it has to leave the mode as it found it.
    // Both cases are tried: on before and on after with events recorded, then off before and off
    // after.
    EXPECT_EQ(script->testConnectivity("PC0", "PC1"), Traffic::eStateSuccessful);
    EXPECT_TRUE(simulation->isSimulationMode());
    EXPECT_FALSE(simulation->getAllEvents().isEmpty());
    simulation->setSimulationMode(false);
    EXPECT_EQ(script->testConnectivity("PC0", "PC1"), Traffic::eStateSuccessful);
    EXPECT_FALSE(simulation->isSimulationMode());
}

TEST_F(ActivityWindow, ResetActivityActsOnceWhenItsPageIsProduced)
{
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested, QString(), { "{{ResetActivity}}First", "Second" }));
    ASSERT_NE(activity, nullptr);
    auto* script = dynamic_cast<CPageScript*>(activity->getActivityScript());
    ASSERT_NE(script, nullptr);
    // The start produced the page once and the reset produced it again: now the command does nothing.
    Device::CDevice* user = userDevice(activity, "PC0");
    // A reset would rebuild the student's network and with it PC0, so finding the same device
    // pointer afterwards shows that the command did nothing.
    EXPECT_FALSE(script->execute("{{ResetActivity}}"));
    EXPECT_EQ(userDevice(activity, "PC0"), user);
    // After a command of the same page that completes normally it never acts either.
    EXPECT_FALSE(script->runCommands({ "{{Elapsed}}", "{{ResetActivity}}" }));
    EXPECT_EQ(userDevice(activity, "PC0"), user);
}

TEST_F(ActivityWindow, LoadFileOpensAFileOfTheActivityFolderOnceThePageIsShown)
{
    // This lab is written first and renamed, because the one that loads it is written to the same
    // lab.cxa. Both lie in the same folder, which is where the relative name in the page is looked
    // up.
    const QString next = writeLab(0, 0, Traffic::eNotTested, QString(), { "Next activity" });
    QFile::rename(next, directory + QStringLiteral("/next.cxa"));
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested, QString(),
        { "First{{LoadFile:../outside.cxa}}", "{{LoadFile:next.cxa}}{{MessagePopUp:not run}}Second" }));
    ASSERT_NE(activity, nullptr);
    // A load waits for the event loop, so the events are run before checking that the path leading
    // out of the folder opened nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->getNetworkFile(), activity);

    seam.informations.clear();
    QTest::mouseClick(part<QPushButton>(instructions(), "m_nextBtn"), Qt::LeftButton);
    // The page is shown from the old document; the rest of its commands does not run.
    EXPECT_TRUE(seam.informations.empty());
    EXPECT_EQ(window->getNetworkFile(), activity);
    // Here the waiting load takes place and replaces the document. From this point the old
    // activity pointer must not be used; the new one is fetched from the window.
    QCoreApplication::processEvents();
    auto* opened = dynamic_cast<CActivityFile*>(window->getNetworkFile());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getFilePath(), directory + QStringLiteral("/next.cxa"));
    EXPECT_EQ(part<QTextEdit>(instructions(), "m_txtInfo")->toPlainText(), "Next activity");
}

TEST_F(ActivityWindow, FileCommandsRefusePathsOutsideTheActivityFolder)
{
    QDir(directory).mkpath(QStringLiteral("art"));
    // The picture is an empty file. It is enough here, because what is tested is where the path
    // leads and whether the file exists.
    QFile picture(directory + QStringLiteral("/art/bg.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested));
    ASSERT_NE(activity, nullptr);
    auto* script = dynamic_cast<CPageScript*>(activity->getActivityScript());
    auto* workspace = dynamic_cast<CWorkspace*>(activity->getWorkspace());
    ASSERT_TRUE(script && workspace);
    // Four ways to be refused: straight to the parent folder, out through a subfolder, an absolute
    // path, and a file that does not exist. The background path must still be empty after all
    // four.
    script->execute("{{LogicalBG:../lab.cxa}}");
    script->execute("{{LogicalBG:art/../../lab.cxa}}");
    script->execute("{{LogicalBG:/etc/passwd}}");
    script->execute("{{LogicalBG:art/none.png}}");
    EXPECT_EQ(workspace->getLogicalBackgroundPath(), "");
    script->execute("{{LogicalBG:art/bg.png}}");
    // The stored path is the canonical one, with links and dots resolved, so the expected value is
    // resolved in the same way.
    EXPECT_EQ(workspace->getLogicalBackgroundPath(), QFileInfo(directory + QStringLiteral("/art/bg.png")).canonicalFilePath());
    // A configuration for a PC or an unknown device, or from outside, loads nothing.
    EXPECT_FALSE(script->execute("{{LoadConfig:PC0:art/bg.png}}"));
    EXPECT_FALSE(script->execute("{{LoadConfig:Router9:art/bg.png}}"));
}

// The road that stopped the program: a count-down reaches 0, the student keeps the results ("No" to the
// restart) and opens another activity. The old results window went with its activity; nothing of the old
// run answers for the new one.
TEST_F(ActivityWindow, TheResultsWindowGoesWithItsActivityWhenAnotherIsOpened)
{
    // The first lab is renamed before the second is written, since both would otherwise be the
    // same file.
    const QString first = writeLab(1, 10000);
    const QString second = directory + QStringLiteral("/second.cxa");
    ASSERT_TRUE(QFile::rename(first, second));
    CActivityFile* activity = openLab(writeLab(1, 10000));
    ASSERT_NE(activity, nullptr);
    g_now = 10000;
    instructions()->tick();
    CCheckAnswerPage* page = CCheckAnswerPage::current();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isTimeLimitReached());
    prompt.answers.push_back(1); // No to the restart: the results stay
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
    ASSERT_EQ(CCheckAnswerPage::current(), page);

    prompt.answers.push_back(1); // No to saving the old work
    CActivityFile* next = openLab(second);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, activity);
    // Pages whose deletion is only queued are removed first, so whatever is found below would
    // really have outlived its activity.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A results window still standing would be closed now, and "Yes" would restart the freed activity.
    const QList<CCheckAnswerPage*> left = window->findChildren<CCheckAnswerPage*>();
    for (CCheckAnswerPage* stale : left) {
        prompt.answers.push_back(0);
        QTest::mouseClick(stale->m_closeButton, Qt::LeftButton);
    }
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);
    CInstructionDialog* dialog = instructions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // The new activity's clock was built while g_now stood at 10000 and counts from there, so the
    // full ten seconds are left although g_now was not put back.
    EXPECT_EQ(part<QLabel>(dialog, "m_timeLbl")->text(), "Time Left: 00:00:10");
    EXPECT_EQ(part<QLabel>(dialog, "m_progressLbl")->text(), "Completion:        ");
    // The new activity's own results, with its own time.
    CCheckAnswerPage* own = checkResults();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->activity(), next);
    // The new page must not take over the reached time limit of the page before it.
    EXPECT_FALSE(own->isTimeLimitReached());
    QTest::mouseClick(own->m_closeButton, Qt::LeftButton);
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);
}

// A student's save keeps the time the clock has run; once the count-down is out the network is frozen:
// device windows take no input, changes are refused and the work is not saved over the activity.
TEST_F(ActivityWindow, ASavedActivityKeepsItsTimeLeftAndTimeUpFreezesTheNetwork)
{
    // The device windows are installed process-wide and not by SetUp, so this test closes them and
    // clears the hook itself at its end.
    installDeviceWindows();
    CActivityFile* activity = openLab(writeLab(1, 300000));
    ASSERT_NE(activity, nullptr);
    g_now = 180000;
    // 180000 of 300000 ms have run, which leaves two minutes. The save that follows has to carry
    // this remainder into the file.
    instructions()->tick();
    EXPECT_EQ(part<QLabel>(instructions(), "m_timeLbl")->text(), "Time Left: 00:02:00");
    const QString saved = directory + QStringLiteral("/midway.cxa");
    seam.fileNames = { saved };
    ASSERT_TRUE(window->fileSaveAs());

    prompt.answers.push_back(1); // no save of the open work
    CActivityFile* reopened = openLab(saved);
    ASSERT_NE(reopened, nullptr);
    CInstructionDialog* dialog = instructions();
    auto* time = part<QLabel>(dialog, "m_timeLbl");
    EXPECT_EQ(time->text(), "Time Left: 00:02:00");
    // The reopened clock starts at zero while the file says two minutes are left, so this minute
    // leaves one and the next one ends the count-down.
    g_now += 60000;
    dialog->tick();
    EXPECT_EQ(time->text(), "Time Left: 00:01:00");

    Device::CDevice* pc0 = userDevice(reopened, "PC0");
    deviceWindows()->showDeviceDialog(pc0, window.get());
    CDeviceDialog* open = getDeviceDialog(pc0);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->c_physicalTab->currentWidget()->isEnabled());
    g_now += 60000;
    dialog->tick();
    EXPECT_EQ(time->text(), "Time Left: 00:00:00");
    EXPECT_TRUE(reopened->isTimeUp());
    CCheckAnswerPage* page = CCheckAnswerPage::current();
    ASSERT_NE(page, nullptr);
    // Every tab is checked, not just the one in front, because the window was opened while the
    // activity could still be changed.
    for (int i = 0; i < open->c_physicalTab->count(); ++i)
        EXPECT_FALSE(open->c_physicalTab->widget(i)->isEnabled()) << i;
    // A window opened now is read-only too; the workspace refuses changes.
    closeDeviceDialog(pc0);
    deviceWindows()->showDeviceDialog(pc0, window.get());
    ASSERT_NE(getDeviceDialog(pc0), nullptr);
    EXPECT_FALSE(getDeviceDialog(pc0)->c_physicalTab->currentWidget()->isEnabled());
    seam.informations.clear();
    // The lab was written without a locking tree, so it is the expired time that locks here.
    // Viewing the connectivity tests is still allowed.
    EXPECT_TRUE(isInterfaceLocked("Device_Remove", "PC0"));
    EXPECT_EQ(seam.informations, std::vector<QString> { "Interface Locked -- Corvalumenix 4.11: Remove is locked." });
    EXPECT_FALSE(isInterfaceLocked(QStringLiteral("View Connectivity Tests") + messageSuppressionToken()));
    // Neither Save nor Save As writes the student's network over the activity.
    const QString copy = directory + QStringLiteral("/copy.cxa");
    seam.fileNames = { copy };
    prompt.calls.clear();
    EXPECT_FALSE(window->fileSaveAs());
    EXPECT_FALSE(QFile::exists(copy));
    ASSERT_FALSE(prompt.calls.empty());
    EXPECT_EQ(prompt.calls.back().caption, "Time Limit Reached -- Corvalumenix 4.11");
    EXPECT_EQ(prompt.calls.back().text, "The time limit for this activity has been reached.\nThe activity can no longer be saved.");
    // The file is read in full before and after the refused save. Equal bytes prove that it was
    // not written, not even with the same network.
    const QByteArray before = [&] { QFile file(saved); file.open(QIODevice::ReadOnly); return file.readAll(); }();
    EXPECT_FALSE(window->fileSave());
    const QByteArray after = [&] { QFile file(saved); file.open(QIODevice::ReadOnly); return file.readAll(); }();
    EXPECT_EQ(after, before);

    // The restart lifts it all and starts the whole count-down again.
    prompt.answers.push_back(0);
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
    EXPECT_FALSE(reopened->isTimeUp());
    // The restart gives the author's full five minutes again, not the two that were left in the
    // saved file.
    EXPECT_EQ(time->text(), "Time Left: 00:05:00");
    EXPECT_FALSE(isInterfaceLocked("Device_Remove", "PC0"));
    deviceWindows()->showDeviceDialog(userDevice(reopened, "PC0"), window.get());
    ASSERT_NE(getDeviceDialog(userDevice(reopened, "PC0")), nullptr);
    EXPECT_TRUE(getDeviceDialog(userDevice(reopened, "PC0"))->c_physicalTab->currentWidget()->isEnabled());
    // Saving under the name refused before now works, which shows that the restart has lifted this
    // refusal too.
    seam.fileNames = { copy };
    EXPECT_TRUE(window->fileSaveAs());
    closeAllDeviceDialogs();
    setDeviceWindows(nullptr);
}

// An activity opened, or saved under another name, has nothing to save while its clock and network run on:
// New and Exit ask nothing. A change the student makes asks.
TEST_F(ActivityWindow, AnActivityOpenedOrSavedAsAsksNothingUntilTheStudentChangesIt)
{
    const QString lab = writeLab(1, 600000);
    // Lets everything run that moves without the student: five seconds on the activity's clock,
    // five on the network's, and the posted events. If this marked the document as changed, New or
    // Exit would ask. The count-down of 600000 ms is long enough not to run out.
    const auto runOn = [this](CActivityFile* activity) {
        g_now += 5000;
        instructions()->tick();
        activity->getScheduler()->advance(5000);
        QCoreApplication::sendPostedEvents();
    };
    struct CRow
    {
        const char* what;
        bool saveAs;
        bool change;
    };
    const CRow rows[] = {
        { "opened", false, false },
        { "opened and saved as", true, false },
        { "opened and an address given", false, true },
        { "saved as and an address given", true, true },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.what);
        prompt.answers = { 1 }; // "No", should opening ask
        CActivityFile* activity = openLab(lab);
        ASSERT_NE(activity, nullptr);
        runOn(activity);
        if (row.saveAs) {
            const QString copy = directory + QStringLiteral("/copy.cxa");
            // The copy left by an earlier row is removed, so that Save As does not find an
            // existing file under the name.
            QFile::remove(copy);
            seam.fileNames = { copy };
            ASSERT_TRUE(window->fileSaveAs());
            runOn(activity);
        }
        if (row.change) {
            ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
        }
        // Questions from opening and saving are dropped, so the count below is that of New alone:
        // one after a change, none without.
        prompt.calls.clear();
        prompt.answers = { 1 };
        EXPECT_TRUE(window->fileNew());
        EXPECT_EQ(prompt.calls.size(), row.change ? 1u : 0u);
        if (!prompt.calls.empty()) {
            EXPECT_EQ(
                prompt.calls[0].text, "Any unsaved changes will be lost. Do you want to save your network?");
        }
    }

    // File > Exit right after a Save As.
    CActivityFile* activity = openLab(lab);
    ASSERT_NE(activity, nullptr);
    runOn(activity);
    seam.fileNames = { directory + QStringLiteral("/exit.cxa") };
    ASSERT_TRUE(window->fileSaveAs());
    runOn(activity);
    prompt.calls.clear();
    // If Exit did ask, Cancel would keep the window open, so the result of close() and the empty
    // list of questions check the same thing from two sides.
    prompt.answers = { 2 }; // Cancel, should it ask
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompt.calls.empty()) << prompt.calls.front().text.toStdString();
}

// The author's wizard over a running activity: its clock and its results wait for the author.
TEST_F(ActivityWindow, TheWizardHoldsARunningActivityStill)
{
    CActivityFile* activity = openLab(writeLab(1, 30000));
    ASSERT_NE(activity, nullptr);
    ASSERT_NE(checkResults(), nullptr);
    window->action(QStringLiteral("fileActivityWizardAction"))->trigger();
    CActivityWizard* wizard = CActivityWizard::current();
    ASSERT_NE(wizard, nullptr);
    // The open results page has to be gone with the wizard's start, not merely hidden, so its
    // queued deletion is run before the search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);
    EXPECT_TRUE(window->findChildren<CCheckAnswerPage*>().isEmpty());
    QTest::mouseClick(wizard->m_initNetworkBtn, Qt::LeftButton);
    QTest::mouseClick(wizard->m_showInitNetworkBtn, Qt::LeftButton);
    // Twice the count-down has passed. A clock still running would reach zero on this tick and
    // open the results over the author's work.
    g_now = 60000;
    instructions()->tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(CCheckAnswerPage::current(), nullptr);
    EXPECT_FALSE(instructions()->isVisible());
    EXPECT_FALSE(instructions()->isClockRunning());
    // The author sees the initial network, not the one the student was working on.
    EXPECT_EQ(activity->getShownNetwork(), activity->getInitialNetwork());
    prompt.answers = { 0 };
    wizard->exitWizard(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The instruction window and the device windows are tool windows of the main window, so that a click on
// the workspace does not send them behind it.
TEST_F(ActivityWindow, TheInstructionsAndDeviceWindowsStayAboveTheMainWindow)
{
    installDeviceWindows();
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested));
    ASSERT_NE(activity, nullptr);
    deviceWindows()->showDeviceDialog(userDevice(activity, "PC0"), window.get());
    CDeviceDialog* device = getDeviceDialog(userDevice(activity, "PC0"));
    ASSERT_NE(device, nullptr);
    auto* top = part<QCheckBox>(instructions(), "m_topCB");
    // The first round leaves the box alone, the second switches "Top" on and the third switches it
    // off again. Each click changes the window's flags, and the window must remain a visible tool
    // window of the main window every time.
    for (const int toggles : { 0, 1, 2 }) {
        SCOPED_TRACE(toggles);
        if (toggles > 0)
            top->click();
        for (QWidget* shown : { static_cast<QWidget*>(instructions()), static_cast<QWidget*>(device) }) {
            EXPECT_EQ(shown->windowType(), Qt::Tool) << shown->objectName().toStdString();
            EXPECT_EQ(shown->parentWidget(), window.get());
            EXPECT_TRUE(shown->isVisible());
        }
    }
    EXPECT_FALSE(instructions()->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(instructions()->windowHandle(), nullptr);
    EXPECT_EQ(instructions()->windowHandle()->transientParent(), window->windowHandle());
    closeAllDeviceDialogs();
    setDeviceWindows(nullptr);

    // An activity named on the command line opens before the main window is shown: its instructions still
    // stay above the main window once both are on the screen.
    prompt.answers.push_back(0); // overwrite the lab
    const QString file = writeLab(0, 0, Traffic::eNotTested);
    // The first main window is destroyed before the second is built, so the instructions found
    // below belong to the new one.
    window.reset();
    window = std::make_unique<CAppWindow>(file);
    window->show();
    QCoreApplication::processEvents();
    ASSERT_NE(instructions(), nullptr);
    ASSERT_NE(instructions()->windowHandle(), nullptr);
    // The instructions existed before the main window had been shown, so the tie between the two
    // native windows is checked after the events have been handled.
    EXPECT_EQ(instructions()->windowHandle()->transientParent(), window->windowHandle());
}

// The instruction window opens over the workspace's lower right, wholly on the screen: it covers neither the
// menus, the tool bar, the mode bars nor their switches.
TEST_F(ActivityWindow, TheInstructionWindowOpensOverTheWorkspaceClearOfTheMenusAndBars)
{
    // The small size is set before the activity is opened, because the place of the instruction
    // window is checked as it opens, without any later move.
    window->setGeometry(0, 0, 780, 580);
    QCoreApplication::processEvents();
    ASSERT_NE(openLab(writeLab(1, 60000)), nullptr);
    ASSERT_NE(instructions(), nullptr);
    ASSERT_TRUE(instructions()->isVisible());
    const QRect frame = instructions()->frameGeometry();
    EXPECT_TRUE(availableArea(window.get()).contains(frame));
    EXPECT_TRUE(GuiKit::globalRect(window->findChild<QWidget*>(QStringLiteral("m_pWorkSpaceWnd"))).contains(frame));
    for (const auto& [name, control] : GuiKit::mainWindowControls(*window))
        EXPECT_FALSE(frame.intersects(control)) << name.toStdString();
}

// A device window stays above the main window, and so above the results laid over it: while the results are
// shown, by Check Results or at the end of the count-down, the open device windows are out of the way, and
// closing the results brings back those still open.
TEST_F(ActivityWindow, TheResultsComeAboveTheOpenDeviceWindows)
{
    installDeviceWindows();
    const QString lab = writeLab(1, 10000);
    for (const bool timeUp : { false, true }) {
        SCOPED_TRACE(timeUp ? "the count-down ends" : "Check Results");
        prompt.answers = { 1 }; // the activity open before is left unsaved
        CActivityFile* activity = openLab(lab);
        ASSERT_NE(activity, nullptr);
        deviceWindows()->showDeviceDialog(userDevice(activity, "PC0"), window.get());
        // A QPointer, because the restart after the time is up may destroy the device window. The
        // checks below therefore test the pointer before using it.
        const QPointer<CDeviceDialog> device = getDeviceDialog(userDevice(activity, "PC0"));
        ASSERT_TRUE(device && device->isVisible());
        CCheckAnswerPage* page = nullptr;
        if (timeUp) {
            // g_now carries on from round to round, so the ten seconds are added to it instead of
            // being set.
            g_now += 10000;
            instructions()->tick();
            page = CCheckAnswerPage::current();
        } else {
            page = checkResults();
        }
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_FALSE(device && device->isVisible());
        if (timeUp) {
            // Kept open ("No" to the restart), the results stay above.
            prompt.answers = { 1 };
            QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
            ASSERT_EQ(CCheckAnswerPage::current(), page);
            EXPECT_FALSE(device && device->isVisible());
            prompt.answers = { 0 };
        }
        QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
        ASSERT_EQ(CCheckAnswerPage::current(), nullptr);
        // The same window has to come back after Check Results. After the restart the student's
        // network is a new one, so there only the windows still registered are required to be
        // visible, as the loop below checks for both cases.
        if (!timeUp) {
            ASSERT_FALSE(device.isNull());
            EXPECT_TRUE(device->isVisible());
        }
        for (const auto& [name, open] : deviceWindows()->openDeviceDialogs())
            EXPECT_TRUE(open->isVisible()) << name.toStdString();
        EXPECT_TRUE(instructions()->isVisible());
    }
    closeAllDeviceDialogs();
    setDeviceWindows(nullptr);
}

// The connectivity test runs in simulated time alone, whatever the machine's pace: the activity's clock
// stands still until the test steps it.
TEST_F(ActivityWindow, TheActivitysSchedulerFollowsTheMainWindowsClockPolicy)
{
    ::Test::CTickingWallClocks ticking;
    CActivityFile* activity = openLab(writeLab(0, 0, Traffic::eNotTested));
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->getScheduler()->isPaused());
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    ASSERT_TRUE(setAddress(userDevice(activity, "PC1"), "10.0.0.2", "255.0.0.0"));
    auto* script = dynamic_cast<CPageScript*>(activity->getActivityScript());
    ASSERT_NE(script, nullptr);
    // The scheduler is already paused when the activity opens. The simulated time is noted before
    // the test so that its steps can be compared exactly: three tries of 5000 ms make 15000 on top
    // of the settling time.
    const std::uint64_t before = activity->getScheduler()->currentTime();
    EXPECT_EQ(script->testConnectivity("PC0", "PC1"), Traffic::eStateSuccessful);
    EXPECT_TRUE(activity->getScheduler()->isPaused());
    // Only the test's own steps moved the clock: the settling seconds of simulation mode and three tries of
    // 5 s each.
    EXPECT_EQ(activity->getScheduler()->currentTime(), before + Simulation::CSimulation::kSettleTime + 15000);
    prompt.answers.push_back(0);
    // The reset rebuilds the student's network, and the scheduler must still be paused after it.
    QTest::mouseClick(part<QPushButton>(instructions(), "m_resetButton"), Qt::LeftButton);
    EXPECT_TRUE(activity->getScheduler()->isPaused());
}

namespace {

// A picture counts as drawn when more than 20 colours are found in it. The waiting events are
// handled first, so that pending layout and painting are done. With an empty target the picture is
// only checked, not written.
void expectNotBlank(QWidget* widget, const QString& target)
{
    QCoreApplication::processEvents();
    const QImage shot = widget->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 3), 20);
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target));
    }
}

} // namespace

TEST_F(ActivityWindow, PictureOfTheInstructionAndResultsWindowsIsNotBlank)
{
    CActivityFile* activity = openLab(writeLab(1, 60000));
    ASSERT_NE(activity, nullptr);
    ASSERT_TRUE(setAddress(userDevice(activity, "PC0"), "10.0.0.1", "255.0.0.0"));
    window->resize(1000, 760);
    // Three seconds have to pass before the percentage appears, and the picture should show it.
    g_now = 3000;
    instructions()->tick();
    // The pictures are written only if this environment variable names a folder. The folder has to
    // exist, because saving an image does not create one.
    const QString folder = qEnvironmentVariable("CX_ACTIVITY_SCREENSHOTS");
    expectNotBlank(instructions(), folder.isEmpty() ? QString() : folder + QStringLiteral("/activity-instructions.png"));
    CCheckAnswerPage* page = checkResults();
    ASSERT_NE(page, nullptr);
    page->m_resultsTab->setCurrentWidget(page->m_assessmentItemsTab);
    expectNotBlank(window.get(), folder.isEmpty() ? QString() : folder + QStringLiteral("/activity-results.png"));
    QTest::mouseClick(page->m_closeButton, Qt::LeftButton);
}

} // namespace ActivityWindowCases
