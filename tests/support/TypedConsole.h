#pragma once

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/devices/TerminalLineDevice.h"

#include <string>

namespace Test {

// A device's console as the student types at it: keys in, the screen read back.
class CTypedConsole
{
public:
    explicit CTypedConsole(Device::CDevice* device)
    {
        if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device))
            m_line = dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0));
    }

    bool valid() const { return m_line != nullptr; }
    CommandSet::CConsoleLine& line() { return *m_line; }
    // A key below 32 is typed as Ctrl with its letter: "\x03" is Ctrl+C.
    void type(const std::string& keys)
    {
        for (const char key : keys) {
            const auto code = static_cast<unsigned char>(key);
            m_line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
        }
    }
    // The screen since the last call.
    std::string take()
    {
        const std::string text = m_line->getScreenText();
        m_line->setScreenText(std::string());
        return text;
    }

protected:
    CommandSet::CConsoleLine* m_line = nullptr;
};

} // namespace Test
