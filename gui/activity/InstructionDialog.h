#pragma once

#include "documents/InstructionWindow.h"
#include "gui/activity/ActivityForms.h"

#include <QtCore/QtGlobal>

#include <functional>
#include <memory>

class CActivityFile;
class QCloseEvent;

// Where the activity clock reads its time: milliseconds since the last restart. The program measures wall
// time; tests put in a clock of their own.
class CActivityClock
{
public:
    virtual ~CActivityClock() = default;
    virtual void restart() = 0;
    virtual qint64 elapsed() const = 0;
};
using ActivityClockMaker = std::function<std::unique_ptr<CActivityClock>()>;
// Null puts back the wall clock.
void setActivityClockMaker(ActivityClockMaker maker);

// Every new activity gets its instruction window, its page commands and its interface locks from here.
void installActivityWindows();

// The small window through which a student works an activity: the page with its number and paging, the
// clock, the completion, the check of results and the reset.
class CInstructionDialog : public CBaseInstructionDialog, public CInstructionWindow
{
    Q_OBJECT
public:
    explicit CInstructionDialog(CActivityFile* activity, QWidget* parent = nullptr,
        const char* name = "Activity Instructions");
    ~CInstructionDialog() override;

    // CInstructionWindow
    void showPage(const QString& text) override;
    void updateTime() override;
    void stopTimer() override { stopClock(); }
    void continueTime(std::int64_t usedMs) override;
    std::int64_t clockTime() const override;
    void restarted() override;
    void showWindow() override { show(); }
    void hideWindow() override { hide(); }
    void activateWindow() override { QWidget::activateWindow(); }

    virtual void stopClock();
    bool goToPage(int index);
    void setNavigationEnabled(bool enabled);
    bool isClockRunning() const { return m_timerId != 0; }
    // One tick of the clock, as its timer gives it.
    void tick();

signals:
    void updateText(const QString& text);

public slots:
    virtual void resetActivity();
    virtual void showAnswerPage(bool timeLimitReached = false);

protected:
    void languageChange() override { }
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void m_txtInstruction_textChanged();
    void m_prevBtn_clicked();
    void m_nextBtn_clicked();
    void m_topCB_toggled(bool on);

private:
    // Shows the time ran out: the student's network is frozen until the activity restarts.
    void timeUp();
    void thaw();

    std::unique_ptr<CActivityClock> m_time;
    int m_timerId = 0;
    // What a continued clock had run before it was started; the time the clock had when it stopped.
    std::int64_t m_continuedFrom = 0;
    std::int64_t m_stoppedAt = 0;
    bool m_frozeWindows = false;
    // Placed over the shown main window once; later the window stays where the student left it.
    bool m_placed = false;
    int m_elapsedMs = 0;
    int m_remainingMs = 0;
    int m_completionDelay = 0;
    int m_completionPeriod = 3000;
    CActivityFile* m_activity;
};
