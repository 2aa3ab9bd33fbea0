#pragma once

#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Switch.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/support/WiredNetwork.h"

#include <string>
#include <vector>

namespace SwitchKit {

// A catalogue switch (7134-86 unless told) booted on simulated time, its console on a screen and at the
// logout screen.
class CBootedSwitch
{
public:
    explicit CBootedSwitch(const char* model = "7134-86");
    ~CBootedSwitch();

    CommandSet::CConsoleLine& console() { return *m_console; }
    // Types the keys and answers what the screen shows since the last take.
    std::string type(const std::string& keys);
    // Puts the console into the mode without its entry callback, shows its prompt and forgets the screen.
    void enter(const std::string& mode);
    // The running configuration as the image writes it.
    std::vector<std::string> runningConfig();

    ::Test::CWiredNetwork net;
    CliTest::CScreen screen;
    Device::CSwitch* sw = nullptr;
    bool booted = false;

private:
    CommandSet::CConsoleLine* m_console = nullptr;
};

// The lines of a text, split at "\n".
std::vector<std::string> splitLines(const std::string& text);

} // namespace SwitchKit
