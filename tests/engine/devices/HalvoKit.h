#pragma once

#include "engine/devices/HalvoDevice.h"
#include "engine/devices/OsImage.h"
#include "tests/support/TestLineDevices.h"

#include <string>
#include <vector>

namespace Test {

// A console line that also keeps the mode a booting device puts it in.
class CBootLine : public CFakeTerminalLine
{
public:
    using CFakeTerminalLine::CFakeTerminalLine;
    using CFakeTerminalLine::setMode;
    void setMode(const std::string& name, bool) override { mode = name; }
    void clearCommandMode() override { mode.clear(); }
    void setBootKeyListener() override { bootListener = true; }
    void showPrompt() override { screen += "<prompt " + mode + ">"; }
    bool bootListener = false;
};

class CBootLineFactory : public CommandSet::CTerminalLineFactory
{
public:
    CBootLineFactory()
        : m_previous(CommandSet::terminalLineFactory())
    {
        CommandSet::setTerminalLineFactory(this);
    }
    ~CBootLineFactory() override { CommandSet::setTerminalLineFactory(m_previous); }
    CommandSet::CTerminalLine* createConsoleLine(Device::CTerminalLineDevice*) override
    {
        return new CBootLine(CommandSet::CTerminalLine::EKind::eConsole, 0);
    }
    CommandSet::CTerminalLine* createVirtualLine(Device::CTerminalLineDevice*, int number) override
    {
        return new CBootLine(CommandSet::CTerminalLine::EKind::eVirtual, number);
    }
    static CBootLine* console(const Device::CHalvoDevice& device)
    {
        return static_cast<CBootLine*>(device.getConsoleLine());
    }

private:
    CommandSet::CTerminalLineFactory* m_previous;
};

// An image whose configuration knows "hostname NAME" and refuses "bad"; its banner is one line.
class CFakeImage : public Device::COsImage
{
public:
    CFakeImage(std::string name, std::string platform, bool image = true, bool setup = true)
        : m_name(std::move(name))
        , m_platform(std::move(platform))
        , m_image(image)
        , m_setup(setup)
    {
    }
    CommandSet::CCommandSet* getCommandSet() override { return nullptr; }
    std::string getName() const override { return m_name; }
    std::string getPlatform() const override { return m_platform; }
    bool isImage() const override { return m_image; }
    void printBootBanner(CommandSet::CTerminalLine* line) override
    {
        line->println("Banner of " + m_name);
        line->flushOutput(-1);
    }
    std::vector<std::string> writeRunningConfig(const Device::CHalvoDevice& device) const override
    {
        return { "hostname " + device.getHostName(), "end", "" };
    }
    std::vector<std::string> applyStartupConfig(
        CommandSet::CTerminalLine* line, const std::vector<std::string>& lines) override
    {
        std::vector<std::string> failed;
        for (const std::string& text : lines) {
            applied.push_back(text);
            if (text.rfind("hostname ", 0) == 0 && target)
                target->setHostName(text.substr(9));
            else if (text == "bad")
                failed.push_back(text);
        }
        return failed;
    }
    bool runSetupDialogue(CommandSet::CTerminalLine* line, Device::CHalvoDevice& device) override
    {
        if (!m_setup)
            return false;
        line->println("--- System Configuration Dialog ---");
        device.printLoginPrompt();
        return true;
    }

    Device::CHalvoDevice* target = nullptr;
    std::vector<std::string> applied;

private:
    std::string m_name;
    std::string m_platform;
    bool m_image;
    bool m_setup;
};

} // namespace Test
