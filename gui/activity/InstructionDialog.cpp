/*
 * Shows the student the instruction pages of an activity, keeps its clock and opens the results
 * window. A half-second timer drives tick, which refreshes the completion and the time and, when a
 * countdown runs out, freezes the device windows and moves to the timeout page or the results. The
 * running time is the clock's reading plus the time carried over from before; a zero timer id
 * means stopped, and the final reading is then kept apart. The free functions register the makers
 * through which the rest of the program creates these windows.
 */
#include "gui/activity/InstructionDialog.h"
#include "gui/activity/ActivityWizard.h"

#include "documents/ActivityFile.h"
#include "documents/DocumentHost.h"
#include "documents/ElapsedTime.h"
#include "documents/Prompt.h"
#include "gui/activity/ActivityLocks.h"
#include "gui/activity/CheckAnswerPage.h"
#include "gui/activity/PageScript.h"
#include "gui/activity/WorkspaceCorners.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/CoveredKeys.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/PixmapStore.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QTimerEvent>
#include <QtGui/QCloseEvent>
#include <QtGui/QShowEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolTip>

#include <cmath>
#include <utility>

namespace {

class CWallClock : public CActivityClock
{
public:
    // Started at once, because an elapsed timer that was never started has no defined reading.
    CWallClock() { m_timer.start(); }
    void restart() override { m_timer.restart(); }
    qint64 elapsed() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

ActivityClockMaker& clockMaker()
{
    // Created on first use and handed out by reference, so the setter can replace it. It begins
    // empty.
    static ActivityClockMaker maker;
    return maker;
}

std::unique_ptr<CActivityClock> makeClock()
{
    // An empty maker selects the wall clock.
    if (clockMaker())
        return clockMaker()();
    return std::make_unique<CWallClock>();
}

CActivityFile* installedActivity()
{
    CDocumentHost* host = documentHost();
    // Null both without a host and when the open file is not an activity.
    return host ? dynamic_cast<CActivityFile*>(host->getNetworkFile()) : nullptr;
}

} // namespace

void setActivityClockMaker(ActivityClockMaker maker)
{
    // Affects dialogs built from now on; an existing one keeps the clock it made in its
    // constructor.
    clockMaker() = std::move(maker);
}

void installActivityWindows()
{
    // Static because its address is handed over and has to stay valid after this function returns.
    static const CActivityLockQuery locks;
    setInterfaceLockQuery(&locks);
    Activity::setActivityScriptMaker([](CActivityFile* activity) -> std::unique_ptr<Activity::CActivityScript> {
        return std::make_unique<CPageScript>(activity);
    });
    setInstructionWindowMaker([](CActivityFile& activity) -> std::unique_ptr<CInstructionWindow> {
        return std::make_unique<CInstructionDialog>(&activity);
    });
    installActivityWizard();
}

CInstructionDialog::CInstructionDialog(CActivityFile* activity, QWidget* parent, const char* name)
    : CBaseInstructionDialog(parent ? parent : mainWindow(), name)
    , m_time(makeClock())
    , m_activity(activity)
{
    // A tool window of the main window: a click on the workspace does not send it behind. The window
    // system learns whom it stays above before it first maps the window, even while the main window is
    // still being built (an activity opened at start-up).
    setWindowFlags(Qt::Tool);
    if (QWidget* top = parentWidget() ? parentWidget()->window() : nullptr) {
        // Asking for the ids makes both native windows exist; before that windowHandle() may be
        // null and the transient parent could not be set.
        top->winId();
        winId();
        windowHandle()->setTransientParent(top->windowHandle());
        // Shown before the main window was, the window manager found no window to keep it above: shown
        // again once the main window is on the screen.
        if (!top->isVisible())
            top->windowHandle()->installEventFilter(this);
    }
    m_progressLbl->setText(tr("Completion:        "));
    setWindowIcon(Art::devicePicture(0, 32));
    setWindowTitle(QStringLiteral("CX Activity"));
    connect(m_txtInfo, &QTextEdit::textChanged, this, &CInstructionDialog::m_txtInstruction_textChanged);
    // Opened by hand, so the results are not marked as caused by the time limit.
    connect(m_checkAnswerButton, &QPushButton::clicked, this, [this] { showAnswerPage(false); });
    connect(m_resetButton, &QPushButton::clicked, this, &CInstructionDialog::resetActivity);
    connect(m_prevBtn, &QPushButton::clicked, this, &CInstructionDialog::m_prevBtn_clicked);
    connect(m_nextBtn, &QPushButton::clicked, this, &CInstructionDialog::m_nextBtn_clicked);
    connect(m_topCB, &QCheckBox::toggled, this, &CInstructionDialog::m_topCB_toggled);
}

CInstructionDialog::~CInstructionDialog()
{
    stopClock();
    // Otherwise device windows frozen by a run-out countdown would stay read-only after the
    // activity's window is gone.
    thaw();
    // The results window belongs to its activity and goes with it.
    if (CCheckAnswerPage* results = CCheckAnswerPage::current(); results && results->activity() == m_activity)
        delete results;
}

void CInstructionDialog::showPage(const QString& text)
{
    // Changing the text fires textChanged, which sends the plain text on through updateText.
    m_txtInfo->setText(text);
    // Pages count from 0 inside and from 1 on the label: index 0 of 3 reads "1/3".
    m_pageNum->setText(QStringLiteral("%1/%2").arg(m_activity->getCurrentPage() + 1).arg(m_activity->getPageCount()));
}

bool CInstructionDialog::goToPage(int index)
{
    // A negative index leaves the page unchanged and shows the current one again. The text is
    // fetched by the index that the activity reports afterwards, not by the argument.
    if (index >= 0)
        m_activity->setCurrentPage(static_cast<std::uint32_t>(index));
    showPage(m_activity->getInstructionPage(static_cast<std::int32_t>(m_activity->getCurrentPage())));
    return true;
}

void CInstructionDialog::setNavigationEnabled(bool enabled)
{
    m_prevBtn->setEnabled(enabled);
    m_nextBtn->setEnabled(enabled);
}

// Starts the clock afresh from zero and writes the first label without waiting for a tick.
void CInstructionDialog::updateTime()
{
    // The old timer is ended first, or two would run and only the newer one's id would be known.
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_continuedFrom = 0;
    m_stoppedAt = 0;
    m_time->restart();
    m_timerId = startTimer(500);
    m_completionDelay = m_completionPeriod;
    switch (m_activity->getTimerType()) {
    case 0:
        m_timeLbl->setText(tr("Time Elapsed: ") + formatElapsedTime(0, false));
        break;
    case 1:
        m_timeLbl->setText(tr("Time Left: ") + formatElapsedTime(static_cast<std::uint64_t>(std::max(0, m_activity->getCountdownMs())), false));
        break;
    default:
        // No timer: the completion shows from the first tick.
        m_completionDelay = 0;
        m_timeLbl->clear();
        break;
    }
}

void CInstructionDialog::continueTime(std::int64_t usedMs)
{
    // Has to come first, since it sets m_continuedFrom to zero and writes a label for an unused
    // clock; both are then replaced.
    updateTime();
    m_continuedFrom = std::max<std::int64_t>(0, usedMs);
    const int type = m_activity->getTimerType();
    if (type == 0) {
        m_timeLbl->setText(tr("Time Elapsed: ") + formatElapsedTime(static_cast<std::uint64_t>(m_continuedFrom), false));
    } else if (type == 1) {
        // With a countdown of 600000 ms and 90000 ms used, 510000 ms are left. Time used beyond
        // the countdown shows as 0.
        const std::int64_t left = std::max<std::int64_t>(0, m_activity->getCountdownMs() - m_continuedFrom);
        m_timeLbl->setText(tr("Time Left: ") + formatElapsedTime(static_cast<std::uint64_t>(left), false));
    }
}

std::int64_t CInstructionDialog::clockTime() const
{
    // While the timer runs this is the carried time plus the clock's reading, for example 60000 +
    // 5000 = 65000; once stopped, it is the value that stopClock kept.
    return m_timerId != 0 ? m_continuedFrom + m_time->elapsed() : m_stoppedAt;
}

void CInstructionDialog::stopClock()
{
    if (m_timerId != 0) {
        // Taken before the fields below are reset. A second call finds no timer and leaves the
        // kept time alone.
        m_stoppedAt = m_continuedFrom + m_time->elapsed();
        killTimer(m_timerId);
    }
    m_timerId = 0;
    m_continuedFrom = 0;
    m_time->restart();
}

void CInstructionDialog::restarted()
{
    m_progressLbl->setToolTip(QString());
    m_progressLbl->setText(tr("Completion:        "));
    thaw();
}

void CInstructionDialog::timeUp()
{
    m_activity->setTimeUp(true);
    // Remembers that this window did the freezing, so that thaw lifts read-only only in that case.
    m_frozeWindows = true;
    deviceWindows()->setReadOnly(true);
}

void CInstructionDialog::thaw()
{
    if (!m_frozeWindows)
        return;
    m_frozeWindows = false;
    deviceWindows()->setReadOnly(false);
}

bool CInstructionDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* top = qobject_cast<QWindow*>(watched);
    if (top && event->type() == QEvent::Expose && top->isExposed() && windowHandle()) {
        // Needed for the first exposure only. Left in place, the filter would hide and show this
        // window each time the main window is exposed.
        top->removeEventFilter(this);
        windowHandle()->setTransientParent(top);
        // Mapped again, the window is managed as the main window's own.
        if (isVisible()) {
            hide();
            show();
        }
    }
    // The event is passed on, so the main window still gets its exposure.
    return CBaseInstructionDialog::eventFilter(watched, event);
}

bool CInstructionDialog::event(QEvent* event)
{
    // Other timers and all other events go to the base class.
    if (event->type() != QEvent::Timer || static_cast<QTimerEvent*>(event)->timerId() != m_timerId)
        return CBaseInstructionDialog::event(event);
    // A tick is dropped while a different document is installed; the timer keeps running and the
    // clock's reading still grows.
    if (installedActivity() != m_activity)
        return false;
    tick();
    return true;
}

void CInstructionDialog::tick()
{
    // While the author works in the wizard the activity's clock and results wait; its test mode is the
    // student's view and runs them.
    if (m_timerId == 0 || (CActivityWizard::current() && !CActivityWizard::current()->isTestMode()))
        return;
    // The delay below counts from the last restart of the clock, while the displayed time also
    // includes what was carried over.
    const qint64 started = m_time->elapsed();
    const qint64 elapsed = m_continuedFrom + started;
    const int type = m_activity->getTimerType();
    // With a period of 10000 ms, a reading of 4000 leaves 6000 to wait, and from 10000 on the
    // completion is shown. Without a timer type of 0 or 1 there is no wait.
    m_completionDelay = type == 0 || type == 1 ? m_completionPeriod - static_cast<int>(started) : 0;
    const double score = m_activity->getScorePercent();
    // A negative score means none is available now, and the last text stays.
    if (m_completionDelay <= 0 && score >= 0) {
        m_progressLbl->setToolTip(QString());
        // Rounded to a whole number, so 66.67 reads 67%.
        QString text = tr("Completion: %1%").arg(std::lround(score));
        if (m_activity->countConnectivityTests() > 0) {
            // The star and the tool tip tell the student that the percentage leaves the
            // connectivity tests out.
            text += QLatin1Char('*');
            m_progressLbl->setToolTip(
                tr("This activity has connectivity tests. Click on \"Check Results\" for evaluation."));
        }
        m_progressLbl->setText(text);
        m_completionDelay = m_completionPeriod;
    }
    CCheckAnswerPage* results = CCheckAnswerPage::current();
    if (type == 0) {
        m_elapsedMs = elapsed > 0 ? static_cast<int>(elapsed) : 0;
        const QString shown = formatElapsedTime(static_cast<std::uint64_t>(m_elapsedMs), false);
        m_timeLbl->setText(tr("Time Elapsed: ") + shown);
        setWindowTitle(QStringLiteral("CX Activity: ") + shown);
        if (results) {
            // A completed activity stops the clock, and later ticks return at the top. m_elapsedMs
            // keeps the final time, which is still sent to the results.
            if (results->isCompleted())
                stopClock();
            results->updateTime(m_elapsedMs);
        }
    } else if (type == 1) {
        m_remainingMs = static_cast<int>(std::max<qint64>(0, m_activity->getCountdownMs() - elapsed));
        if (m_remainingMs == 0) {
            // Stopped before anything is opened, so the timeout is handled once and not again at
            // the next tick.
            stopClock();
            timeUp();
            // A timeout page takes precedence. Otherwise the results open marked as out of time,
            // or a results window already open is given that mark.
            if (m_activity->getTimeoutPage() >= 0)
                goToPage(m_activity->getTimeoutPage());
            else if (!results)
                showAnswerPage(true);
            else
                results->setTimeLimitReached(true);
            // Read again because showAnswerPage may just have created the window.
            results = CCheckAnswerPage::current();
        }
        if (results)
            results->updateTime(m_remainingMs);
        const QString shown = formatElapsedTime(static_cast<std::uint64_t>(m_remainingMs), false);
        m_timeLbl->setText(tr("Time Left: ") + shown);
        setWindowTitle(QStringLiteral("CX Activity: ") + shown);
    } else {
        m_timeLbl->hide();
    }
}

void CInstructionDialog::showAnswerPage(bool timeLimitReached)
{
    // At most one results window exists; if one is open, only the instruction text is refreshed
    // and this dialog hidden.
    if (!CCheckAnswerPage::current()) {
        CAppWindow* main = mainWindow();
        auto* page = new CCheckAnswerPage(m_activity, main, timeLimitReached, "CCheckAnswerPage");
        if (main) {
            const int top = main->menuBar() ? main->menuBar()->height() : 0;
            // Fills the main window below its menu bar: with a height of 700 and a bar of 24, it
            // starts at 24 and is 676 high.
            page->setGeometry(0, top, main->width(), main->height() - top);
            // The results lie over the workspace and its bars, which stay shown beneath.
            CoveredKeys::keepOffWhileShown(page, main);
        }
        page->show();
        page->raise();
        page->coverDeviceWindows();
        // Fills in the time now, since after a stopped clock no further tick would do it.
        if (m_activity->getTimerType() == 0)
            page->updateTime(m_elapsedMs);
        else if (m_activity->getTimerType() == 1)
            page->updateTime(m_remainingMs);
    }
    m_txtInfo->setText(m_activity->getInstructionPage(static_cast<std::int32_t>(m_activity->getCurrentPage())));
    hide();
}

void CInstructionDialog::resetActivity()
{
    const int answer = prompt()->question(QStringLiteral("Reset Activity? -- Corvalumenix 4.11"),
        tr("All unsaved changes will be lost,\nreset activity?"), { tr("Ok"), tr("Cancel") }, 0, -1);
    // Only "Ok" has index 0; cancelling or dismissing the question changes nothing.
    if (answer != 0)
        return;
    m_progressLbl->setText(tr("Completion:        "));
    m_activity->resetActivity();
}

void CInstructionDialog::closeEvent(QCloseEvent* event)
{
    // A close request from the window system takes the base class's course; a close() made by the
    // program is refused and minimizes the window instead.
    if (event->spontaneous()) {
        CBaseInstructionDialog::closeEvent(event);
        return;
    }
    event->ignore();
    showMinimized();
}

void CInstructionDialog::showEvent(QShowEvent* event)
{
    // The first time over the workspace's lower right, where it covers neither the menus, the tool bar nor
    // the wizard's badge; the frame is taken to be as wide as the main window's.
    QWidget* top = parentWidget() ? parentWidget()->window() : nullptr;
    // The main window must be on the screen for its frame to be known. Until then m_placed stays
    // false and the next show tries again; afterwards the user's own placement is respected.
    if (!m_placed && top && top->isVisible()) {
        const QRect frame = top->frameGeometry();
        const QRect inner = top->geometry();
        // A frame of 1016 by 739 around an inner area of 1000 by 700 adds 16 and 39.
        const QSize extra(frame.width() - inner.width(), frame.height() - inner.height());
        move(instructionWindowFrame(top, size() + extra).topLeft());
        m_placed = true;
    }
    CBaseInstructionDialog::showEvent(event);
}

void CInstructionDialog::m_txtInstruction_textChanged()
{
    emit updateText(m_txtInfo->toPlainText());
}

void CInstructionDialog::m_prevBtn_clicked()
{
    // The page is changed before showPage runs, so the number on the label is already the new one.
    showPage(m_activity->previousPage());
}

void CInstructionDialog::m_nextBtn_clicked()
{
    showPage(m_activity->nextPage());
}

void CInstructionDialog::m_topCB_toggled(bool on)
{
    // Read before the flags change, because setWindowFlags hides the window and can lose its
    // position; that is also why show() follows.
    const QPoint at = pos() + QPoint(4, 30);
    setWindowFlags(on ? Qt::Tool | Qt::WindowStaysOnTopHint : Qt::Tool);
    move(at);
    show();
}
