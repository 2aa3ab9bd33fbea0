#pragma once

#include <chrono>
#include <functional>

#include <QtCore/QString>

class QWidget;

namespace App {

// The whole program: the application object, the preferences, the engine, the main window and the event
// loop, then the shut-down in order; the exit code. `shown`, when given, is called with the main window once
// it shows (a test closes it from there).
int runProgram(int argc, char* argv[], const std::function<void(QWidget*)>& shown = {});

// The local socket of the X display that DISPLAY names (":0", ":0.1", "unix:0"); empty for a display on
// another host or a name that is no display.
QString displaySocket(const QString& display);
// Whether a server takes connections on the socket now.
bool socketAccepts(const QString& path);
// How long the program waits at its start for an X display that takes no connections yet (one started just
// before it); 10 s unless set.
void setDisplayWait(std::chrono::milliseconds wait);

} // namespace App
