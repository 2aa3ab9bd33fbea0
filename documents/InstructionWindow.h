#pragma once

#include <QtCore/QString>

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
    void showWindow() override { visible = true; }
    void hideWindow() override { visible = false; }
    void activateWindow() override { active = true; }

    QString shownPage;
    int pagesShown = 0;
    int clockRestarts = 0;
    bool clockRunning = false;
    bool visible = false;
    bool active = false;
};

// Makes the instruction window of a new activity; null puts back the headless one.
using InstructionWindowMaker = std::function<std::unique_ptr<CInstructionWindow>(CActivityFile&)>;
void setInstructionWindowMaker(InstructionWindowMaker maker);
std::unique_ptr<CInstructionWindow> makeInstructionWindow(CActivityFile& activity);
