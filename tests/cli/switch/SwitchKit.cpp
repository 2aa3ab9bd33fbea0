/*
 * Boots one switch on simulated time and drives its console key by key. The constructor, type and
 * enter all end by taking the screen, so the next call sees only the text that it caused itself.
 */
#include "tests/cli/switch/SwitchKit.h"

#include "cli/engine/CommandSet.h"
#include "engine/devices/OsImage.h"

#include <stdexcept>

namespace SwitchKit {

CBootedSwitch::CBootedSwitch(const char* model)
{
    sw = net.add<Device::CSwitch>(Device::eSwitch, model, "Switch");
    if (!sw)
        throw std::runtime_error(std::string("no switch model ") + model);
    m_console = dynamic_cast<CommandSet::CConsoleLine*>(sw->getConsoleLine());
    m_console->setDisplay(&screen);
    booted = net.time.runUntilDone([this] { return !sw->isBooting(); }, 60000);
    net.time.runFor(1000);
    screen.take();
}

CBootedSwitch::~CBootedSwitch()
{
    // Members die in reverse order, so screen goes before net; detaching keeps the console from
    // pointing at a dead screen.
    if (m_console)
        m_console->setDisplay(nullptr);
}

std::string CBootedSwitch::type(const std::string& keys)
{
    CliTest::type(*m_console, keys);
    return screen.take();
}

void CBootedSwitch::enter(const std::string& mode)
{
    m_console->setMode(mode, true);
    m_console->discardOutput();
    m_console->showPrompt();
    screen.take();
}

std::vector<std::string> CBootedSwitch::runningConfig()
{
    Device::COsImage* image = sw->getCurrentImage();
    return image ? image->writeRunningConfig(*sw) : std::vector<std::string>();
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        // A text that ends in a newline yields a last empty string: "a\nb\n" gives "a", "b" and
        // "".
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace SwitchKit
