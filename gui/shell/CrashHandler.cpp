/*
 * Reports a fatal signal or a call of std::terminate on the error output, then lets the process
 * end abnormally.
 */
#include "gui/shell/CrashHandler.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

namespace Shell {
namespace {

const char* g_title = "Corvalumenix";

void say()
{
    // Only async-signal-safe calls: this may run inside a fault.
    const char* parts[] = { g_title, ": ", crashText(), "\n" };
    for (const char* part : parts) {
        const ssize_t written = ::write(STDERR_FILENO, part, std::strlen(part));
        (void)written;
    }
}

void onTerminate()
{
    say();
    std::abort();
}

void onSignal(int signal)
{
    say();
    // With the default action back, the raised signal ends the process with its own status instead
    // of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void installCrashHandler(const char* title)
{
    // Only the pointer is kept, so the title's text must outlive the handler.
    g_title = title ? title : "Corvalumenix";
    std::set_terminate(&onTerminate);
    for (int signal : { SIGSEGV, SIGBUS, SIGFPE, SIGILL })
        std::signal(signal, &onSignal);
}

const char* crashTitle()
{
    return g_title;
}

const char* crashText()
{
    return "Corvalumenix has stopped working unexpectedly. Please save a diagnostic file and attach it to the "
           "reported bug.";
}

} // namespace Shell
