#include "documents/ElapsedTime.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/ports/PortServices.h"
#include "gui/shell/AppWindow.h"
#include "gui/workspace/Workspace.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ModeBars.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/simulation/SimulationToolbar.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/simulation/SimulationRoad.h"

#include <QtCore/QEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

namespace ModeSwitchCases {

namespace {

TEST(ElapsedTime, TwoDigitsEachWithOrWithoutTheMilliseconds)
{
    // Without the fraction the time is rounded to the nearest second, not cut: 65499 ms gives
    // 00:01:05 and 65500 ms gives 00:01:06. With it the milliseconds are kept and padded to three
    // digits, so 3723004 ms ends in .004. Hours do not wrap into days: 360000000 ms is 100 hours
    // and takes three digits.
    const struct {
        std::uint64_t ms;
        bool fraction;
        const char* text;
    } cases[] = { { 0, false, "00:00:00" }, { 0, true, "00:00:00.000" }, { 65250, false, "00:01:05" },
        { 65250, true, "00:01:05.250" }, { 65500, false, "00:01:06" }, { 65499, false, "00:01:05" },
        { 3723004, true, "01:02:03.004" }, { 360000000, false, "100:00:00" } };
    for (const auto& c : cases)
        EXPECT_EQ(formatElapsedTime(c.ms, c.fraction), QString::fromLatin1(c.text)) << c.ms;
}

// Locks one item as an activity would.
class CLockOne : public CInterfaceLockQuery
{
public:
    explicit CLockOne(QString item)
        : m_item(std::move(item))
    {
        // Registration is global and the destructor sets the query to null instead of bringing
        // back an earlier one. Keep one lock alive at a time, in a block that ends where the lock
        // should end.
        setInterfaceLockQuery(this);
    }
    ~CLockOne() override { setInterfaceLockQuery(nullptr); }
    bool isLocked(const QString& item, const QString&, const QString&, QString* text) const override
    {
        // Any other item stays unlocked, so a test can block one direction of the switch and leave
        // the other free. The text is written just for the locked item.
        if (item != m_item)
            return false;
        *text = item;
        return true;
    }

private:
    QString m_item;
};

class ModeSwitchTest : public SimulationKit::CSimulationWindowTest
{
protected:
    QDockWidget* dock() const { return window->getSimulationDock(); }
    CSimulationToolbar* bar() const { return window->getSimulationToolbar(); }
};

TEST_F(ModeSwitchTest, ShiftSEntersSimulationAndShiftRLeavesIt)
{
    CRSSwitch* rs = window->getRSSwitch();
    EXPECT_TRUE(rs->isRealtime());
    // The switch shows the button of the mode it can go to, so in realtime the simulation button
    // is the one on view.
    EXPECT_FALSE(rs->simulationButton()->isHidden());
    EXPECT_TRUE(rs->realtimeButton()->isHidden());
    EXPECT_EQ(rs->simulationButton()->toolTip(), QStringLiteral("Simulation Mode (Shift+S)"));
    EXPECT_TRUE(dock()->isHidden());
    EXPECT_TRUE(bar()->isHidden());

    typeShift(Qt::Key_S);
    EXPECT_TRUE(simulation()->isSimulationMode());
    EXPECT_FALSE(rs->isRealtime());
    EXPECT_TRUE(window->isSimulationMode());
    EXPECT_FALSE(bar()->isHidden());
    EXPECT_TRUE(window->getRealtimeToolbar()->isHidden());
    // The toggle must start checked because the dock opens with the mode; otherwise the first
    // click below would show the dock instead of hiding it.
    EXPECT_TRUE(bar()->m_eventListBtn->isChecked());
    EXPECT_FALSE(dock()->isHidden());
    EXPECT_EQ(dock()->widget(), panel());
    EXPECT_FALSE(rs->realtimeButton()->isHidden());
    EXPECT_TRUE(rs->simulationPicture()->isVisible());
    // Entering simulation pauses the scheduler, which leaves time to the step controls.
    EXPECT_TRUE(window->getNetworkFile()->getScheduler()->isPaused());
    // The ports learn it too: their lights stop flashing with traffic.
    ASSERT_NE(Port::workspaceNotifier(), nullptr);
    EXPECT_TRUE(Port::workspaceNotifier()->isSimulationToolbarShown());

    // The Event List toggle hides and shows the panel's dock.
    QTest::mouseClick(bar()->m_eventListBtn, Qt::LeftButton);
    EXPECT_TRUE(dock()->isHidden());
    QTest::mouseClick(bar()->m_eventListBtn, Qt::LeftButton);
    EXPECT_FALSE(dock()->isHidden());
    // Closing the dock turns the toggle off.
    dock()->close();
    // The dock can be closed without the toggle, so the toggle has to follow the dock. If it
    // stayed checked, the next click would uncheck it and the dock would remain hidden.
    EXPECT_FALSE(bar()->m_eventListBtn->isChecked());
    QTest::mouseClick(bar()->m_eventListBtn, Qt::LeftButton);
    EXPECT_FALSE(dock()->isHidden());

    // Play is left running on purpose: leaving the mode has to stop it, which isPlaying() checks
    // below.
    panel()->m_playBtn->setChecked(true);
    typeShift(Qt::Key_R);
    EXPECT_FALSE(simulation()->isSimulationMode());
    EXPECT_TRUE(rs->isRealtime());
    EXPECT_FALSE(panel()->isPlaying());
    EXPECT_TRUE(dock()->isHidden());
    EXPECT_TRUE(bar()->isHidden());
    EXPECT_FALSE(window->getRealtimeToolbar()->isHidden());
    EXPECT_EQ(animation.calls.back(), "clear");
    EXPECT_FALSE(Port::workspaceNotifier()->isSimulationToolbarShown());
    // A second Shift+R changes nothing.
    typeShift(Qt::Key_R);
    EXPECT_TRUE(rs->isRealtime());
    EXPECT_TRUE(prompt.calls.empty());
}

// The docked panel takes the right of the workspace; the devices placed across it stay in view, and the view
// gets its own zoom back when the panel goes, unless the student zoomed meanwhile.
TEST_F(ModeSwitchTest, TheWorkspaceKeepsItsDevicesInViewBesideThePanel)
{
    buildRoad();
    // Pending layout and resize events must run before positions are measured, here and after each
    // mode change below.
    QCoreApplication::processEvents();
    const std::vector<Device::CDevice*> devices { pc0, sw, router, pc1 };
    // Returns the names of the devices not wholly inside the viewport. An empty string means all
    // four are in view, and a failure prints which ones are not.
    auto outOfView = [this, &devices]() {
        std::string out;
        const QRect room = view()->viewport()->rect();
        for (Device::CDevice* device : devices) {
            CComponentItem* icon = view()->findComponentItem(device);
            // An item's bounds are in scene coordinates and mapping them gives a polygon, so its
            // bounding rectangle in viewport pixels is what gets compared with the room.
            const QRect shown = view()->mapFromScene(icon->sceneBoundingRect()).boundingRect();
            if (!room.contains(shown))
                out += " " + device->getName().toStdString();
        }
        return out;
    };
    // If the road did not fit before the panel opened, the checks after it would prove nothing, so
    // the test stops here.
    ASSERT_EQ(outOfView(), std::string());
    const int before = view()->zoomPercent();
    // The first row expects the zoom from before the panel opened. The second takes its expected
    // value from the zoom read after zoomIn(), so its zoomAfter of 0 is not used.
    const struct {
        bool zoomsMeanwhile;
        int zoomAfter;
    } rows[] = { { false, before }, { true, 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.zoomsMeanwhile);
        typeShift(Qt::Key_S);
        QCoreApplication::processEvents();
        ASSERT_FALSE(window->getSimulationDock()->isHidden());
        EXPECT_EQ(outOfView(), std::string());
        int zoomed = 0;
        if (row.zoomsMeanwhile) {
            view()->zoomIn();
            zoomed = view()->zoomPercent();
        }
        typeShift(Qt::Key_R);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->getSimulationDock()->isHidden());
        EXPECT_EQ(view()->zoomPercent(), row.zoomsMeanwhile ? zoomed : row.zoomAfter);
        // Removes the zoom a row leaves behind. The second row compares with its own reading, so
        // it does not depend on the value reset to.
        view()->zoomReset();
    }
}

TEST_F(ModeSwitchTest, TheShapedButtonsSwitchAndALockedModeStays)
{
    CRSSwitch* rs = window->getRSSwitch();
    // Only the picture's tab takes clicks.
    EXPECT_FALSE(rs->simulationButton()->mask().contains(QPoint(5, 60)));
    // The mask cuts the button to its picture, so the click is aimed at the centre of the masked
    // area; the point (5, 60) checked above lies outside it.
    const QPoint tab = rs->simulationButton()->mask().boundingRect().center();
    QTest::mouseClick(rs->simulationButton(), Qt::LeftButton, {}, tab);
    EXPECT_FALSE(rs->isRealtime());
    QTest::mouseClick(rs->realtimeButton(), Qt::LeftButton, {}, rs->realtimeButton()->mask().boundingRect().center());
    EXPECT_TRUE(rs->isRealtime());

    {
        CLockOne lock(QStringLiteral("Switching to Simulation"));
        typeShift(Qt::Key_S);
        EXPECT_TRUE(rs->isRealtime());
        EXPECT_FALSE(simulation()->isSimulationMode());
        // The blocked key press must tell the user exactly once, besides leaving the mode as it
        // was.
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_EQ(seam.informations[0],
            QStringLiteral("Interface Locked -- Corvalumenix 4.11: Switching to Simulation is locked."));
    }
    // The lock ended with its block, so the same keys now work. This also puts the window in
    // simulation mode, which the lock on the way back needs as its starting point.
    typeShift(Qt::Key_S);
    {
        CLockOne lock(QStringLiteral("Switching to Realtime"));
        typeShift(Qt::Key_R);
        EXPECT_FALSE(rs->isRealtime());
        EXPECT_TRUE(simulation()->isSimulationMode());
    }
}

TEST_F(ModeSwitchTest, TheClocksShowTheSchedulersTime)
{
    runFor(65250);
    // The expected text comes from the scheduler's own time, not from 65250, so the check holds
    // even if the clock did not start at zero.
    const std::uint64_t now = window->getNetworkFile()->getScheduler()->currentTime();
    window->updateRealtimeClock();
    EXPECT_EQ(window->getRealtimeToolbar()->m_timeLbl->text(), QStringLiteral("Time: ") + formatElapsedTime(now, false));
    bar()->showClock();
    EXPECT_EQ(bar()->m_timeLbl->text(), QStringLiteral("Time: ") + formatElapsedTime(now, true));
    EXPECT_TRUE(bar()->m_timeLbl->text().contains(QLatin1Char('.')));
    EXPECT_FALSE(window->getRealtimeToolbar()->m_timeLbl->text().contains(QLatin1Char('.')));

    // The bars' buttons raise while the mouse is over them.
    for (QPushButton* button : { bar()->m_backBtn, bar()->m_eventListBtn, window->getRealtimeToolbar()->m_resetNetwork }) {
        EXPECT_TRUE(button->isFlat());
        // The events are sent straight to the button, so the result does not depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        EXPECT_FALSE(button->isFlat());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_TRUE(button->isFlat());
    }
}

TEST_F(ModeSwitchTest, TheBarsPlayControlsDriveThePanel)
{
    buildRoad();
    typeShift(Qt::Key_S);
    ASSERT_TRUE(startPing(pc0, "192.168.1.2", 1));
    QTest::mouseClick(bar()->m_forwardBtn, Qt::LeftButton);
    const int afterOne = panel()->m_eventListView->topLevelItemCount();
    ASSERT_GT(afterOne, 0);
    // A second step moves the current event past index 0, which gives the Back button somewhere to
    // go.
    QTest::mouseClick(bar()->m_forwardBtn, Qt::LeftButton);
    const int index = simulation()->getCurrentEventIndex();
    ASSERT_GT(index, 0);
    QTest::mouseClick(bar()->m_backBtn, Qt::LeftButton);
    EXPECT_LT(simulation()->getCurrentEventIndex(), index);
    // In simulation mode the clock moves only with the steps.
    const std::uint64_t stepped = window->getNetworkFile()->getScheduler()->currentTime();
    // Running the event loop gives any waiting timer its chance; the time must still be the one
    // the last step left.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->getNetworkFile()->getScheduler()->currentTime(), stepped);
}

TEST_F(ModeSwitchTest, SwitchesAndStepsPlayTheirSoundsOnlyWithSoundOn)
{
    // The option outlives the test, so the user's value is saved here and restored before the
    // sounds are compared.
    const bool saved = COptions::instance().isSoundOn();
    COptions::instance().setSoundOn(false);
    typeShift(Qt::Key_S);
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    typeShift(Qt::Key_R);
    EXPECT_TRUE(seam.sounds.empty());
    COptions::instance().setSoundOn(true);
    typeShift(Qt::Key_S);
    QTest::mouseClick(panel()->m_forwardBtn, Qt::LeftButton);
    QTest::mouseClick(panel()->m_backBtn, Qt::LeftButton);
    typeShift(Qt::Key_R);
    COptions::instance().setSoundOn(saved);
    // The four sounds follow the second pass in order: enter, forward, back, leave. A sound from
    // the silent first pass would have failed the earlier check.
    EXPECT_EQ(seam.sounds, (std::vector<QString> { QStringLiteral("/../Sounds/simulationTab.wav"),
                               QStringLiteral("/../Sounds/movieControlButton.wav"),
                               QStringLiteral("/../Sounds/movieControlButton.wav"),
                               QStringLiteral("/../Sounds/topologyTab.wav") }));
}

TEST_F(ModeSwitchTest, TheWorkspaceFontReachesTheListAndTheButtons)
{
    const COptions::CFont saved = COptions::instance().getWorkspaceFont();
    COptions::instance().setWorkspaceFont(13, QStringLiteral("Courier New"));
    // Storing the font in the options does not restyle open widgets by itself here; updateFonts()
    // is the step that is tested, and it is called again after the restore.
    window->updateFonts();
    // The list type is spelled out because the widgets have different pointer types, from which a
    // braced list could not deduce one.
    for (QWidget* widget : std::initializer_list<QWidget*> { panel()->m_eventListView, panel()->m_forwardBtn,
             bar()->m_forwardBtn, bar()->m_eventListBtn }) {
        EXPECT_EQ(widget->font().family(), QStringLiteral("Courier New")) << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pointSize(), 13) << widget->objectName().toStdString();
    }
    COptions::instance().setWorkspaceFont(saved.pointSize, saved.family);
    window->updateFonts();
}

TEST_F(ModeSwitchTest, ShiftPShowsThePhysicalViewAndShiftLHidesThePhysicalLocation)
{
    CPLSwitch* pl = window->getPLSwitch();
    typeShift(Qt::Key_P);
    EXPECT_TRUE(prompt.calls.empty());
    EXPECT_FALSE(pl->isLogical());
    EXPECT_TRUE(window->currentWorkspace()->isPhysicalShown());
    // The dock is opened by hand so that Shift+L has something to hide.
    window->getPhysicalLocationDock()->show();
    typeShift(Qt::Key_L);
    EXPECT_TRUE(window->getPhysicalLocationDock()->isHidden());
    EXPECT_TRUE(pl->isLogical());
    EXPECT_FALSE(window->currentWorkspace()->isPhysicalShown());
}

} // namespace

} // namespace ModeSwitchCases
