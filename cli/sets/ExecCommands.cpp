/*
 * Runs the EXEC commands for privileged mode, configuration files, configuration mode and reload.
 * A handler either acts at once or starts a dialogue object, which puts its question in the line's
 * prompt and then receives the answer through handleInput or the break through cancel. A dialogue
 * ends by setting the line's mode, apart from reload, which power-cycles the device instead. The
 * configuration is a list of text lines throughout: the running one is generated on demand by the
 * command set's writer, while the startup one is stored on the device.
 */
#include "cli/sets/ExecCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/engine/Type7.h"
#include "cli/engine/VirtualLine.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Md5.h"
#include "cli/sets/PcParts.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/lnq/LnqProcess.h"

namespace CommandSet {
namespace {

constexpr char kConfigureText[] = "Enter configuration commands, one per line.  End with CNTL/Z.";
constexpr char kBadFilename[] = "\n?Bad filename\n%Error parsing filename (Bad file number)";
constexpr std::size_t kMaxPasswordLength = 25;

Device::CHalvoDevice* halvo(CLine& line)
{
    return dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
}

// Shows the question first, then routes the following input to the dialogue. The listener decides
// which keys count as an answer, so confirmations get a different one from typed file names.
void startDialogue(CLine& line, CCustomCallBack* dialogue, CKeyListener* listener)
{
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(listener);
}

// The question becomes the line's prompt, and input left from the command is cleared so that it
// can't be taken for the answer.
void askQuestion(CLine& line, const std::string& question)
{
    line.setPromptText(question);
    line.clearInput();
    line.showPrompt();
}

// The mode is set before the prompt is shown, so that the prompt belongs to "enable" and no longer
// to the question.
void backToEnable(CLine& line)
{
    line.clearInput();
    line.setMode("enable");
    line.showPrompt();
}

} // namespace

std::vector<std::string> runningConfigOf(CLine& line)
{
    auto* set = dynamic_cast<CQelCommandSet*>(line.getCommandSet());
    if (!set || !set->getRunningConfigWriter() || !line.getDevice())
        return {};
    return set->getRunningConfigWriter()(*line.getDevice());
}

std::size_t configSize(const std::vector<std::string>& lines)
{
    // Counts one byte for each line end: "hostname R1" and "!" give 12 + 2 = 14.
    std::size_t size = 0;
    for (const std::string& text : lines)
        size += text.size() + 1;
    return size;
}

void printConfigLines(CLine& line, const std::vector<std::string>& lines)
{
    for (const std::string& text : lines) {
        // The stored entry is "banner motd ", the delimiter, the text and the delimiter again, so
        // the text starts at index 13 and is 14 characters shorter than the entry. "banner motd
        // #Hi#" has 16 characters, which leaves 2 from index 13 and prints "banner motd ^CHi^C".
        // Below 15 characters there is no text between the delimiters.
        if (text.compare(0, 11, "banner motd") != 0)
            line.println(text);
        else if (text.size() < 15)
            line.println("banner motd ^C^C");
        else
            line.println("banner motd ^C" + text.substr(13, text.size() - 14) + "^C");
    }
}

void enableCallBack(const CWords&, CLine& line)
{
    Device::CTerminalLineDevice* device = line.getDevice();
    if (!device || line.getCurrentModeName() != "user")
        return;
    // The secret takes precedence: once one is set, the dialogue checks only that, and the enable
    // password is not consulted.
    const bool hasSecret = !device->getEnableSecret().empty();
    const bool hasPassword = !device->getEnablePassword().empty();
    if (!hasSecret && !hasPassword) {
        // A virtual line can't enter privileged mode on a device that has neither secret nor
        // password; another line goes straight in.
        if (dynamic_cast<CVirtualLine*>(&line))
            line.writeLine("% No password set");
        else
            line.setMode("enable");
        return;
    }
    startDialogue(line, new Common::User::CPasswordCallBack(line, !hasSecret), CPasswordKeyListener::getInstance());
}

void exitCallBack(const CWords&, CLine& line)
{
    line.setMode("logout");
}

void disableCallBack(const CWords&, CLine& line)
{
    line.setMode("user");
}

namespace Common::User {

void CPasswordCallBack::prompt()
{
    askQuestion(getLine(), "Password: ");
}

// Checks one answer against either the password or the secret, as chosen when the dialogue was
// made. A wrong answer leaves the mode alone, so the same question is shown again; the third one
// sends the line back to "user".
void CPasswordCallBack::handleInput()
{
    CLine& line = getLine();
    Device::CTerminalLineDevice* device = line.getDevice();
    std::string typed = line.getInput();
    bool right = false;
    if (device && m_checksPassword) {
        std::string expected = device->getEnablePassword();
        bool known = true;
        // A non-zero type means the password is stored encoded and must be decoded before the
        // comparison; type 0 is compared as it stands.
        if (device->getEnablePasswordType() != 0) {
            std::string clear;
            known = decodeType7Password(expected, clear);
            expected = clear;
        }
        // Only the first 25 typed characters take part in the comparison.
        if (typed.size() > kMaxPasswordLength)
            typed.resize(kMaxPasswordLength);
        // A stored text that does not decode lets no answer in.
        right = known && !expected.empty() && typed == expected;
    } else if (device) {
        const std::string& secret = device->getEnableSecret();
        // The stored secret also serves as the salt argument, so hashing the right answer
        // reproduces the whole stored string. An empty secret never matches.
        right = !secret.empty() && Util::md5Crypt(typed.c_str(), secret.c_str()) == secret;
    }
    if (right) {
        // Count of failures: the first and second fall through to a new prompt, and the third
        // makes m_failed reach 3 and closes the dialogue.
        line.setMode("enable");
    } else if (++m_failed >= 3) {
        line.println(m_checksPassword ? "% Bad passwords\n" : "% Bad secrets\n");
        line.flushOutput();
        line.setMode("user");
    }
    line.clearInput();
    line.showPrompt();
}

// A break counts as an empty answer: it goes through the same check and uses up one of the three
// tries.
void CPasswordCallBack::cancel()
{
    getLine().clearInput();
    handleInput();
}

} // namespace Common::User

void configureTerminalCallBack(const CWords&, CLine& line)
{
    line.println(kConfigureText);
    line.setMode("global");
}

void configureCallBack(const CWords&, CLine& line)
{
    startDialogue(line, new Common::Enable::CConfigureCallBack(line), CCustomCommandLineKeyListener::getInstance());
}

void copyRunningConfigStartupConfigCallBack(const CWords&, CLine& line)
{
    startDialogue(line, new Common::Enable::CCopyRunStart(line), CCustomCommandLineKeyListener::getInstance());
}

// Looks for a stored configuration before asking anything, so the dialogue starts only when there
// is something to copy.
void copyStartupConfigRunningConfigCallBack(const CWords&, CLine& line)
{
    Device::CHalvoDevice* device = halvo(line);
    if (!device || device->getStartupConfig().empty()) {
        line.println("%% Non-volatile configuration memory invalid or not present");
        return;
    }
    startDialogue(line, new Common::Enable::CCopyStartRun(line), CCustomCommandLineKeyListener::getInstance());
}

void eraseStartupConfigCallBack(const CWords&, CLine& line)
{
    startDialogue(line, new Common::Enable::CEraseConfigCallBack(line), CConfirmKeyListener::getInstance());
}

void reloadCallBack(const CWords&, CLine& line)
{
    startDialogue(line, new Common::Enable::CReloadCallBack(line), CConfirmKeyListener::getInstance());
}

void showRunningConfigCallBack(const CWords&, CLine& line)
{
    // Without this test a set that is no image would still print the header lines around an empty
    // configuration.
    if (!dynamic_cast<CQelCommandSet*>(line.getCommandSet()))
        return;
    const std::vector<std::string> config = runningConfigOf(line);
    line.println("Building configuration...");
    line.println("");
    // The size is that of the configuration entries, not of the printed text, where a banner's
    // delimiters are shown as "^C" and take more characters.
    line.println("Current configuration : " + std::to_string(configSize(config)) + " bytes");
    printConfigLines(line, config);
    line.println("");
}

void showStartupConfigCallBack(const CWords&, CLine& line)
{
    Device::CHalvoDevice* device = halvo(line);
    // An empty startup configuration is how an erased or never saved one is represented, so it is
    // reported as absent.
    if (!device || device->getStartupConfig().empty()) {
        line.println("startup-config is not present");
        return;
    }
    const std::vector<std::string>& config = device->getStartupConfig();
    line.println("Using " + std::to_string(configSize(config)) + " bytes");
    printConfigLines(line, config);
    line.println("");
}

void clearArpCacheCallBack(const CWords&, CLine& line)
{
    if (Arp::CArpProcess* arp = PcParts::arp(line))
        arp->clearCache();
}

void clearLnqTableCallBack(const CWords&, CLine& line)
{
    Device::CHalvoDevice* device = halvo(line);
    // A device of another kind, or one whose neighbour discovery is not this process, leaves the
    // pointer null and the command does nothing.
    if (auto* lnq = device ? dynamic_cast<Lnq::CLnqProcess*>(device->getNeighbourDiscovery()) : nullptr)
        lnq->getNeighborTable().clear();
}

namespace Common::Enable {

void CCopyRunStart::prompt()
{
    askQuestion(getLine(), "Destination filename [startup-config]? ");
}

void CCopyRunStart::handleInput()
{
    CLine& line = getLine();
    const std::string answer = trim(line.getInput());
    // An empty answer accepts the name shown in brackets. Another name prints an error and leaves
    // the stored configuration unchanged.
    if (answer.empty() || answer == "startup-config") {
        line.println("Building configuration...");
        if (Device::CHalvoDevice* device = halvo(line))
            device->setStartupConfig(runningConfigOf(line));
        line.println("[OK]");
    } else {
        line.println("%Error copying nvram:" + answer + " (Invalid argument)");
    }
    backToEnable(line);
}

void CCopyRunStart::cancel()
{
    getLine().println(kBadFilename);
    backToEnable(getLine());
}

void CCopyStartRun::prompt()
{
    askQuestion(getLine(), "Destination filename [running-config]? ");
}

void CCopyStartRun::handleInput()
{
    CLine& line = getLine();
    const std::string answer = trim(line.getInput());
    Device::CHalvoDevice* device = halvo(line);
    if (!answer.empty() && answer != "running-config") {
        line.println("%Error opening system:" + answer + " (No such file or directory)");
    } else if (device) {
        // Taken as a copy, so that the text being applied, and measured afterwards, stays the same
        // whatever the applied commands do to the device.
        const std::vector<std::string> config = device->getStartupConfig();
        CQelCommandSet::applyStartupConfig(line, config);
        const std::size_t size = configSize(config);
        // The duration is a fixed text and the rate is worked out from it, with the fraction cut
        // off: 1000 bytes give 1000 / 0.416 = 2403 bytes/sec.
        line.println("\n" + std::to_string(size) + " bytes copied in 0.416 secs ("
            + std::to_string(static_cast<std::size_t>(static_cast<double>(size) / 0.416)) + " bytes/sec)");
    }
    backToEnable(line);
}

void CCopyStartRun::cancel()
{
    getLine().println(kBadFilename);
    backToEnable(getLine());
}

void CConfigureCallBack::prompt()
{
    askQuestion(getLine(), "Configuring from terminal, memory, or network [terminal]? ");
}

void CConfigureCallBack::handleInput()
{
    CLine& line = getLine();
    const std::string answer = toLower(trim(line.getInput()));
    // Case is ignored and abbreviations are accepted, so "T" or "term" chooses the terminal, as
    // does an empty answer.
    if (answer.empty() || isPrefixOf(answer, "terminal")) {
        line.println(kConfigureText);
        line.setMode("global");
    } else if (isPrefixOf(answer, "memory") || isPrefixOf(answer, "network")) {
        line.println("% This command is not supported by Corvalumenix.");
        line.setMode("enable");
    } else {
        line.println("?Must be \"terminal\", \"memory\" or \"network\"");
        line.setMode("enable");
    }
    line.clearInput();
    line.showPrompt();
}

// A break is handled as an empty answer, which picks the default in brackets, so it enters
// configuration mode.
void CConfigureCallBack::cancel()
{
    getLine().clearInput();
    handleInput();
}

void CEraseConfigCallBack::prompt()
{
    askQuestion(getLine(), "Erasing the nvram filesystem will remove all configuration files! Continue? [confirm]");
}

void CEraseConfigCallBack::handleInput()
{
    CLine& line = getLine();
    line.println("[OK]");
    line.flushOutput();
    // Storing an empty list is the erase itself; the show and copy commands then report that no
    // startup configuration is present.
    if (Device::CHalvoDevice* device = halvo(line))
        device->setStartupConfig({});
    line.println("Erase of nvram: complete");
    // Printed without a line end, because cancel() supplies it and then returns the line to
    // "enable". Success and refusal share that ending.
    line.print("%SYS-7-NV_BLOCK_INIT: Initialized the geometry of nvram");
    cancel();
}

void CEraseConfigCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    line.flushOutput();
    backToEnable(line);
}

void CReloadCallBack::prompt()
{
    askQuestion(getLine(), "Proceed with reload? [confirm]");
}

void CReloadCallBack::handleInput()
{
    CLine& line = getLine();
    line.println("");
    line.println("%SYS-5-RELOAD: Reload requested by console. Reload Reason: Reload Command.");
    // Flushed before the power goes off, so that the reload message is put out ahead of the reset.
    line.flushOutput();
    Simulation::postEngineEvent(Simulation::eResetSimulationEvent);
    // The power cycle resets this line and boots the device, which applies its startup configuration.
    if (Device::CTerminalLineDevice* device = line.getDevice()) {
        // Both steps are needed, in this order: switching off ends the current state and switching
        // on boots the device again.
        device->setPower(false);
        device->setPower(true);
    }
}

void CReloadCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    line.flushOutput();
    backToEnable(line);
}

} // namespace Common::Enable

} // namespace CommandSet
