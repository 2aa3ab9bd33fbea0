#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class CActivityFile;

// What an activity asks of its instruction window: show a page, restart or stop its clock, and be shown,
// hidden and raised. The GUI supplies the window; without one a headless stand-in keeps what it was told.
class CInstructionWindow
{
public:
    virtual ~CInstructionWindow();
    // The page as shown, with the activity's current page number and page count.
    virtual void showPage(const QString& text) = 0;
    // Zeroes the clock and starts it again, showing the time by the activity's timer type.
    virtual void updateTime() = 0;
    // Stops the clock and zeroes it.
    virtual void stopTimer() = 0;
    // Starts the clock as though it had already run the milliseconds (a saved activity's time used).
    virtual void continueTime(std::int64_t usedMs)
    {
        (void)usedMs;
        updateTime();
    }
    // The milliseconds the clock has run since it was (re)started, counting what it continued from.
    virtual std::int64_t clockTime() const { return 0; }
    // The activity started again from its initial network: what the window showed of the old run goes.
    virtual void restarted() { }
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    virtual void activateWindow() = 0;
};

class CHeadlessInstructionWindow : public CInstructionWindow
{
public:
    void showPage(const QString& text) override
    {
        shownPage = text;
        ++pagesShown;
    }
    void updateTime() override
    {
        clockRunning = true;
        ++clockRestarts;
    }
    void stopTimer() override { clockRunning = false; }
    void continueTime(std::int64_t usedMs) override
    {
        updateTime();
        continuedFrom = usedMs;
    }
    std::int64_t clockTime() const override { return clockMs; }
    void restarted() override { ++restarts; }
    void showWindow() override { visible = true; }
    void hideWindow() override { visible = false; }
    void activateWindow() override { active = true; }

    QString shownPage;
    int pagesShown = 0;
    int clockRestarts = 0;
    std::int64_t continuedFrom = 0;
    std::int64_t clockMs = 0;
    int restarts = 0;
    bool clockRunning = false;
    bool visible = false;
    bool active = false;
};

// Makes the instruction window of a new activity; null puts back the headless one.
using InstructionWindowMaker = std::function<std::unique_ptr<CInstructionWindow>(CActivityFile&)>;
void setInstructionWindowMaker(InstructionWindowMaker maker);
std::unique_ptr<CInstructionWindow> makeInstructionWindow(CActivityFile& activity);
