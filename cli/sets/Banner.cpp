/*
 * Sets or clears the message-of-the-day banner of the device behind a line. A text that closes on
 * the command line is stored at once; otherwise a dialogue object takes over the line's input and
 * appends each typed line until the delimiter turns up. The stored text keeps both its opening and
 * its closing delimiter, which the configuration printing relies on.
 */
#include "cli/sets/Banner.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/devices/HalvoDevice.h"

namespace CommandSet {
namespace {

Device::CHalvoDevice* bannerDevice(CLine& line)
{
    return dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
}

// Back to the mode's own prompt and key listener, without its entry action.
void restoreBannerMode(CLine& line)
{
    line.setCommandMode(line.getCurrentMode(), true);
}

} // namespace

void bannerMotdCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = bannerDevice(line);
    if (!device)
        return;
    if (!words.empty() && words.front() == "no") {
        device->setBannerMotd(std::string());
        return;
    }
    if (words.empty())
        return;
    std::string text = trimLeft(words.back());
    if (text.empty())
        return;
    const char delimiter = text.front();
    // Drops the C of a typed "^C", so "^CHello^C" becomes "^Hello^C". The search below starts past
    // the opening delimiter, finds the next "^" at index 6 and stores "^Hello^".
    if (delimiter == '^' && text.size() > 1 && text[1] == 'C')
        text.erase(1, 1);
    const std::size_t closing = text.find(delimiter, 1);
    if (closing != std::string::npos) {
        device->setBannerMotd(text.substr(0, closing + 1));
        return;
    }
    line.println(std::string("Enter TEXT message.  End with the character '") + delimiter + "'.");
    auto* entry = new Common::Global::CBannerCallBack(line, text);
    entry->prompt();
    line.setCustomCallBack(entry);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

namespace Common::Global {

CBannerCallBack::CBannerCallBack(CLine& line, const std::string& text)
    : CCustomCallBack(line)
    , m_text(text)
    , m_delimiter(text.empty() ? '\0' : text.front())
{
}

void CBannerCallBack::handleInput()
{
    CLine& line = getLine();
    const std::string typed = line.getInput();
    const std::size_t closing = typed.find(m_delimiter);
    // The line break goes in before the typed text, so it also separates the first collected line
    // from the text given with the command.
    m_text += "\n";
    if (closing == std::string::npos) {
        m_text += typed;
        return;
    }
    // Whatever follows the delimiter on the closing line is dropped.
    m_text += typed.substr(0, closing + 1);
    line.clearInput();
    line.flushOutput(-1);
    restoreBannerMode(line);
    line.println("");
    line.showPrompt();
    if (Device::CHalvoDevice* device = bannerDevice(line))
        device->setBannerMotd(m_text);
}

void CBannerCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    restoreBannerMode(line);
    line.clearInput();
    line.showPrompt();
}

} // namespace Common::Global

} // namespace CommandSet
