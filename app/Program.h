#pragma once

#include <functional>

class QWidget;

namespace App {

// The whole program: the application object, the preferences, the engine, the main window and the event
// loop, then the shut-down in order; the exit code. `shown`, when given, is called with the main window once
// it shows (a test closes it from there).
int runProgram(int argc, char* argv[], const std::function<void(QWidget*)>& shown = {});

} // namespace App
