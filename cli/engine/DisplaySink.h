#pragma once

#include <string>

namespace CommandSet {

// Where a console line's screen goes: the device window's terminal widgets (which receive each operation as
// a posted event). Operations must not call back into the line.
class CDisplaySink
{
public:
    virtual ~CDisplaySink() = default;
    virtual void moveLeft() = 0;
    virtual void moveRight() = 0;
    // Erases the character before the cursor.
    virtual void backSpace() = 0;
    // Erases the current screen line.
    virtual void deleteCurrent() = 0;
    // Puts the cursor at the end of the current screen line.
    virtual void toEnd() = 0;
    virtual void textColor(int red, int green, int blue) = 0;
    // Text at the cursor; "\n" starts a new screen line.
    virtual void output(const std::string& text) = 0;
    // Empties the screen; the cursor is at its start.
    virtual void clear() = 0;
};

} // namespace CommandSet
