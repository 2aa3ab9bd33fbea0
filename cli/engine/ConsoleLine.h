#pragma once

#include "cli/engine/Line.h"

#include <mutex>
#include <string>

namespace CommandSet {

class CDisplaySink;

// The console line "con0": it writes to the display sink of an open device window and keeps the text while
// no window is open, and runs the console login.
class CConsoleLine : public CLine
{
public:
    explicit CConsoleLine(Device::CTerminalLineDevice* device);

    // The sink is not owned; null while no window is open.
    void setDisplay(CDisplaySink* sink);
    CDisplaySink* getDisplay() const;
    void setScreenText(const std::string& text);
    std::string getScreenText() const;

    void write(const std::string& text) override;
    void clearScreen() override;
    void writeLine(const std::string& text) override;
    void moveCursorBack(int count) override;
    void moveCursorLeft(int count) override;
    void moveCursorRight(int count) override;
    void eraseLine() override;
    void setTextColor(int red, int green, int blue) override;
    void moveCursorToEnd() override;
    bool isScreenAtLineStart() const override;
    void checkTimeout() override;

private:
    void restartLogin(bool askUserName);
    void giveUp();

    mutable std::mutex m_displayMutex; // guards only the sink and the kept text
    CDisplaySink* m_display = nullptr;
    std::string m_screenText;
    bool m_atLineStart = true; // the last text written ended with a line end
};

} // namespace CommandSet
