#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace App {

// The whole program: the application object, the preferences, the engine, the main window and the event
// loop, then the shut-down in order; the exit code. `shown`, when given, is called with the main window once
// it shows (a test closes it from there).
int runProgram(int argc, char* argv[], const std::function<void(QWidget*)>& shown = {});
// How long the program waits at its start for an X display that takes no connections yet (one started just
// before it); 10 s unless set.
void setDisplayWait(std::chrono::milliseconds wait);

} // namespace App
