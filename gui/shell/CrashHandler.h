#pragma once

// The process-wide crash handler: when an exception escapes or the process faults, it says so on the error
// output with the title and the request to report the bug. It writes no dump file (there is no minidump on
// this platform).
namespace Shell {

void installCrashHandler(const char* title);
// The title the handler shows ("Corvalumenix" when none was given).
const char* crashTitle();
// The sentence the handler shows.
const char* crashText();

} // namespace Shell
