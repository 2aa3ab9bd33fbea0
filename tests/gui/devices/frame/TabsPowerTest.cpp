/*
 * Drives router windows on a running simulation and checks which tabs they let come to the front,
 * and what a change of tab or power sets off. The tests boot their routers, open the windows,
 * switch pages through c_physicalTab, and then read the page left in front, the message boxes the
 * kit collected, or the keys that reached the console line. A refusal comes either from the power
 * and boot state of the device or from an interface lock. CTabLocks and CRecordingListener plug
 * into places that outlive a test's local variables, the global lock query and the router's line,
 * so whatever a test installs there must be taken out before it ends.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "documents/Options.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/Router.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/shell/InterfaceLocks.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>

#include <set>

namespace TabsPowerCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// Stands in for the activity's lock rules. The constructor installs the object as the global query
// and the destructor resets the query to null rather than to an earlier one, so only one may exist
// at a time, and its scope is the time the locks apply.
class CTabLocks : public CInterfaceLockQuery
{
public:
    CTabLocks() { setInterfaceLockQuery(this); }
    ~CTabLocks() override { setInterfaceLockQuery(nullptr); }
    bool isLocked(const QString& item, const QString& device, const QString&, QString* text) const override
    {
        *text = item;
        // The key joins item and device with a slash. A lock for every device is stored with
        // nothing after the slash: "Use Config Tab/" matches when the window asks with an empty
        // device name, while "Device Use CLI Tab/Router0" matches that one router only.
        return locked.count(item + QStringLiteral("/") + device) > 0;
    }
    std::set<QString> locked;
};

// A device that is off opens only its Physical tab; the refused tab is not remembered.
TEST_F(CDeviceWindowTest, TabsOfADeviceThatIsOffOrBootingAreRefusedWithTheReason)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    {
        // The inner braces release the engine lock before the window is opened. The power goes off
        // on the device itself here, so the window meets a router that was already off.
        Simulation::CEngineLock lock;
        router->setPower(false);
    }
    showDeviceDialog(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    // Each pass expects exactly one message, so takeErrors has to hand over the collected boxes
    // and empty the list; otherwise the CLI pass would also see the message from the Config pass.
    for (QWidget* tab : { dialog->m_menuCfgTab, dialog->m_cliTab }) {
        dialog->c_physicalTab->setCurrentWidget(tab);
        EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
        EXPECT_EQ(takeErrors(), std::vector<QString> { "Device must be powered on." });
    }
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    EXPECT_TRUE(takeErrors().empty()) << "Physical is always there";

    // Switched on again it boots: its Config tab waits for the boot, its CLI tab shows the boot.
    dialog->powerStateChanged(true);
    ASSERT_TRUE(router->isBooting());
    // Enabled and still refused two lines below: during the boot the page is not disabled, the
    // refusal comes from the attempt to switch to it.
    EXPECT_TRUE(dialog->m_menuCfgTab->isEnabled());
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Device is booting." });
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_cliTab);
    EXPECT_TRUE(takeErrors().empty());

    // The router window's page names both boxes and the tab shown after them.
    QFile file(QStringLiteral(CX_HELP_DIR "/router-window.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // simplified() turns every run of white space into one space, so a sentence that wraps in the
    // page's source still matches the single-line text searched for.
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    for (const char* said : { "a click on Config or CLI shows the error box \"Device must be powered on.\"; after OK "
                              "the window shows Physical",
             "a click on Config shows the box \"Device is booting.\" in the same way; CLI shows the boot" })
        EXPECT_TRUE(page.contains(QLatin1String(said))) << said;
}

TEST_F(CDeviceWindowTest, ThePowerSwitchPowersTheDeviceAndItsTabsAndSoundsOnlyWithSoundsOn)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    showDeviceDialog(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    COptions& options = COptions::instance();
    // The options object is shared by the whole process, so the user's setting is kept here and
    // put back right after the second power change, ahead of the checks.
    const bool sound = options.isSoundOn();
    options.setSoundOn(false);
    // Drops sounds recorded while the router booted and the window opened; the final check
    // compares the whole list and expects just the one sound of switching on.
    seam.sounds.clear();
    dialog->powerStateChanged(false);
    EXPECT_FALSE(router->isPowerOn());
    EXPECT_FALSE(dialog->m_menuCfgTab->isEnabled());
    EXPECT_FALSE(dialog->m_cliTab->isEnabled());
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_cliTab) << "the shown tab stays";
    EXPECT_TRUE(seam.sounds.empty());
    options.setSoundOn(true);
    dialog->powerStateChanged(true);
    options.setSoundOn(sound);
    EXPECT_TRUE(router->isPowerOn());
    EXPECT_TRUE(dialog->m_cliTab->isEnabled());
    EXPECT_EQ(seam.sounds, std::vector<QString> { "/../Sounds/devicePower.wav" });
}

// Takes the place of the line's usual listener and only notes each key with its code. Nothing is
// passed on, so the typed commands are not carried out and the line stays as the test set it up.
class CRecordingListener : public CommandSet::CKeyListener
{
public:
    void keyPressed(CommandSet::CLine&, int key, int code) override { keys.emplace_back(key, code); }
    std::vector<std::pair<int, int>> keys;
};

// A router whose line is in a dialogue (no command mode) gets "n" and Enter typed when its Config tab opens.
TEST_F(CDeviceWindowTest, TheConfigTabAnswersADialogueOfTheLineThroughTheCommandView)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    showDeviceDialog(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    CommandSet::CConsoleLine* line = consoleOf(router);
    CRecordingListener listener;
    // The recorder is a local variable, so the former listener must go back on the line before the
    // test returns, or the line would keep a pointer to a destroyed object.
    CommandSet::CKeyListener* previous = line->getKeyListener();
    line->clearCommandMode();
    line->setKeyListener(&listener);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_menuCfgTab);
    // 13 is the carriage return that Enter sends; both keys come with code 0.
    EXPECT_EQ(listener.keys, (std::vector<std::pair<int, int>> { { 'n', 0 }, { 13, 0 } }));
    line->setKeyListener(previous);
    // The mode is set while the usual listener is back in place and the recorder is emptied
    // afterwards, so the second half counts only keys caused by opening the tab.
    line->setMode("user", true);
    listener.keys.clear();
    line->setKeyListener(&listener);
    // A tab widget reports a change only when the current page really changes, so the test steps
    // back to Physical before it opens Config a second time.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    EXPECT_TRUE(listener.keys.empty()) << "a line at its prompt without sessions is left alone";
    line->setKeyListener(previous);
    EXPECT_TRUE(takeErrors().empty());
}

// An outgoing session of the console line that the user left open: the Config tab leaves it through the
// command view, each session slot by its number, with the confirming Enter.
class CIdleSession : public CommandSet::CLineSession
{
public:
    void start(CommandSet::CTerminalLine*) override { }
    void finish() override { }
    CIpAddress getRemoteAddress() const override { return CIpAddress("10.0.0.2"); }
    void sendKey(char) override { }
};

TEST_F(CDeviceWindowTest, TheConfigTabDisconnectsTheConsolesOpenSessions)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    showDeviceDialog(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    CommandSet::CConsoleLine* line = consoleOf(router);
    line->setMode("user", true);
    // Two sessions are needed to show that the slots are counted: one alone would not tell
    // "disconnect 1" repeated from "disconnect 1" followed by "disconnect 2".
    line->addSession(new CIdleSession);
    line->addSession(new CIdleSession);
    CRecordingListener listener;
    CommandSet::CKeyListener* previous = line->getKeyListener();
    line->setKeyListener(&listener);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    line->setKeyListener(previous);
    std::string typed;
    for (const auto& [key, code] : listener.keys) {
        EXPECT_EQ(code, 0);
        typed += static_cast<char>(key);
    }
    // Read in order: Escape and Enter, then for each session the command with its Enter and one
    // more Enter to confirm. Since the recorder swallows the keys, neither session is closed by
    // them and both numbers turn up.
    EXPECT_EQ(typed, "\x1b\rdisconnect 1\r\rdisconnect 2\r\r");
    // The sessions are still on the line at this point, because the disconnect commands were only
    // recorded.
    line->closeAllSessions(false);
}

// Tab locks of the activity: for every device, or for the one named.
TEST_F(CDeviceWindowTest, ALockedTabReturnsToPhysicalForTheDevicesItLocks)
{
    Device::CRouter* a = bootedRouter(QPointF(200, 200));
    Device::CRouter* b = bootedRouter(QPointF(400, 200));
    ASSERT_TRUE(a && b);
    showDeviceDialog(a);
    showDeviceDialog(b);
    CTabLocks locks;
    // Only the first router placed, Router0, is locked; the name of the second builds a different
    // key, so its CLI tab opens.
    locks.locked.insert(QStringLiteral("Device Use CLI Tab/Router0"));
    windowOf(a)->c_physicalTab->setCurrentWidget(windowOf(a)->m_cliTab);
    EXPECT_EQ(windowOf(a)->c_physicalTab->currentWidget(), windowOf(a)->m_physicalTab);
    windowOf(b)->c_physicalTab->setCurrentWidget(windowOf(b)->m_cliTab);
    EXPECT_EQ(windowOf(b)->c_physicalTab->currentWidget(), windowOf(b)->m_cliTab);
    locks.locked.insert(QStringLiteral("Use Config Tab/"));
    // The second router starts this loop on its CLI tab, so landing on Physical shows that a
    // refusal leads there and not back to the tab shown before.
    for (Device::CRouter* router : { a, b }) {
        windowOf(router)->c_physicalTab->setCurrentWidget(windowOf(router)->m_menuCfgTab);
        EXPECT_EQ(windowOf(router)->c_physicalTab->currentWidget(), windowOf(router)->m_physicalTab);
    }
    // One box for the CLI tab of the first router and one for the Config tab of each router: 1 + 2
    // = 3.
    EXPECT_EQ(seam.informations.size(), 3u);
}

// The router window on its CLI tab after a boot is painted, not blank; under Xvfb the picture is kept.
TEST_F(CDeviceWindowTest, PictureOfTheRouterWindowOnItsCliTabIsNotBlank)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    // The Enter brings the line to its prompt, and the next check makes sure of that text before
    // any picture is taken.
    QTest::keyClick(terminalOf(router), Qt::Key_Return);
    ASSERT_TRUE(screen(terminalOf(router)).endsWith(QStringLiteral("Router>")));
    dialog->resize(760, 560);
    // Lets the resize and the layout it causes be handled before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    // The variable holds the path for the picture; when it is unset or empty the colours are still
    // checked and no file is written.
    const QString target = qEnvironmentVariable("CX_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target));
    }

    // The Physical tab of a "5453QV": the chassis with its bays, a card and the power switch.
    Device::CDevice* other = place(Device::eRouter, "5453QV", QPointF(500, 300));
    ASSERT_NE(other, nullptr);
    showDeviceDialog(other);
    CFamilyDialog* physical = windowOf(other);
    ASSERT_NE(physical, nullptr);
    physical->resize(900, 560);
    QCoreApplication::processEvents();
    const QImage chassis = physical->grab().toImage();
    QSet<QRgb> shades;
    // Looking at every second pixel in both directions is enough to tell a drawn chassis from a
    // plain fill: at 900 by 560 that is 450 x 280 = 126000 samples.
    for (int y = 0; y < chassis.height(); y += 2)
        for (int x = 0; x < chassis.width(); x += 2)
            shades.insert(chassis.pixel(x, y));
    EXPECT_GT(shades.size(), 20);
    if (!target.isEmpty()) {
        // replace() changes the string it is called on, hence the copy of target. "shot.png" gives
        // "shot-physical.png"; the path has to contain ".png" for the two pictures to get
        // different names.
        EXPECT_TRUE(chassis.save(QString(target).replace(QStringLiteral(".png"), QStringLiteral("-physical.png"))));
    }
}

} // namespace

} // namespace TabsPowerCases
