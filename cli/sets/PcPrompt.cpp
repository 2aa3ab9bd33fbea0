/*
 * Assembles the command tree of the PC prompt and puts it where a new PC looks for it, wrapped in
 * a minimal OS image. Registration builds the set and its one mode, hands the set to the registry
 * and keeps the image in a function-local static; unregistering takes the image out of the
 * registry before destroying it. The tree then leads an entered line to a handler: the ones
 * defined here print help and usage texts, and giveLineBack is the shared ending for a command
 * that kept the line busy.
 */
#include "cli/sets/PcPrompt.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/sets/TelnetCommands.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Pc.h"

#include <memory>

namespace CommandSet {
namespace {

constexpr char kPcSetName[] = "PC1.0";

// What a PC needs of its image: only the command set; a PC neither boots nor keeps a configuration.
class CPcImage : public Device::COsImage
{
public:
    // Only borrows the set and does not delete it, so the registry has to keep the set for as long
    // as the image is in use.
    explicit CPcImage(CCommandSet* set)
        : m_set(set)
    {
    }
    CCommandSet* getCommandSet() override { return m_set; }
    std::string getName() const override { return kPcSetName; }
    std::string getPlatform() const override { return "PC"; }
    bool isImage() const override { return false; }
    std::vector<std::string> applyStartupConfig(CTerminalLine*, const std::vector<std::string>&) override
    {
        return {};
    }

private:
    CCommandSet* m_set; // the registry's
};

// Returns a reference to the owning pointer, so that callers can fill and reset it in place. The
// static is created on the first call, which avoids depending on the initialisation order of
// globals in other source files.
std::unique_ptr<CPcImage>& pcImage()
{
    static std::unique_ptr<CPcImage> image;
    return image;
}

void putLines(CLine& line, std::initializer_list<const char*> lines)
{
    for (const char* text : lines)
        line.println(text);
}

} // namespace

// The set stays in a unique_ptr while the mode is built, so an exception on the way deletes it. On
// success the caller gets a raw pointer and owns it.
CCommandSet* createPcCommandSet()
{
    auto set = std::make_unique<CCommandSet>(kPcSetName);
    CCommandMode* mode = buildPcUserMode(set.get());
    set->addMode(mode);
    // The set is the mode's only holder, so the mode goes with it.
    mode->release();
    return set.release();
}

// Returns the mode with its creator's reference still held; the caller drops it with release()
// after adding the mode to a set. In the chains below addCommand returns the new child and
// setEnterHandler the command it was called on, so each further addCommand in a chain goes one
// word deeper.
CCommandMode* buildPcUserMode(CCommandSet* set)
{
    auto* mode = new CCommandMode("user");
    mode->setCommandSet(set);
    mode->setPrompt("PC>");
    mode->setKeyListener(new CCommandPromptKeyListener);
    mode->setEnterCallBack(&pcEnterPromptCallBack);
    mode->setHelpHeader("Available Commands:");

    const char* const listHelp = "Display the list of available commands";
    mode->addCommand("?", listHelp)->setEnterHandler(&pcHelpCallBack);
    mode->addCommand("help", listHelp)->setEnterHandler(&pcHelpCallBack);

    // A bare "arp" prints the usage, as do ping, telnet and tracert; ipconfig and netstat have a
    // working command on the bare word instead.
    CCommand* arp = mode->addCommand("arp", "Display the arp table")->setEnterHandler(&pcArpUsageCallBack);
    arp->addCommand("-?", "")->setEnterHandler(&pcArpUsageCallBack);
    arp->addCommand("-a", "View the entire table")->setEnterHandler(&pcArpShowCallBack);
    arp->addCommand("-d", "Clear ARP cache")->setEnterHandler(&pcArpClearCallBack);
    arp->addCommand("/?", "")->setEnterHandler(&pcArpUsageCallBack);

    CCommand* ipconfig = mode->addCommand("ipconfig", "Display network configuration for each network adapter")
                             ->setEnterHandler(&pcIpconfigCallBack);
    ipconfig->addCommand("/?", "")->setEnterHandler(&pcIpconfigUsageCallBack);
    ipconfig->addCommand("/all", "")->setEnterHandler(&pcIpconfigAllCallBack);
    ipconfig->addCommand("/release", "")->setEnterHandler(&pcIpconfigReleaseCallBack);
    ipconfig->addCommand("/renew", "")->setEnterHandler(&pcIpconfigRenewCallBack);
    ipconfig->addCommand("A.B.C.D", "")
        ->addCommand("A.B.C.D", "")
        ->setEnterHandler(&pcIpconfigSetCallBack)
        ->addCommand("A.B.C.D", "")
        ->setEnterHandler(&pcIpconfigSetGatewayCallBack);

    CCommand* netstat = mode->addCommand("netstat", "Displays protocol statistics and current TCP/IP network connections")
                            ->setEnterHandler(&pcNetstatCallBack);
    netstat->addCommand("-?", "")->setEnterHandler(&pcNetstatUsageCallBack);
    netstat->addCommand("-r", "show routing table")->setEnterHandler(&pcNetstatRouteCallBack);
    netstat->addCommand("/?", "")->setEnterHandler(&pcNetstatUsageCallBack);

    // "-n" is accepted before or after the target: two separate nodes.
    CCommand* ping = mode->addCommand("ping", "Send echo messages")->setEnterHandler(&pcPingUsageCallBack);
    ping->addCommand("-?", "")->setEnterHandler(&pcPingUsageCallBack);
    ping->addCommand("-n", "Count")
        ->addCommand("<1-2147483647>", "Count")
        ->addCommand("WORD", "Ping destination address or hostname")
        ->setEnterHandler(&pcPingCallBack);
    ping->addCommand("/?", "")->setEnterHandler(&pcPingUsageCallBack);
    ping->addCommand("WORD", "Ping destination address or hostname")
        ->setEnterHandler(&pcPingCallBack)
        ->addCommand("-n", "Count")
        ->addCommand("<1-2147483647>", "Count")
        ->setEnterHandler(&pcPingCallBack);

    CCommand* telnet = mode->addCommand("telnet", "Telnet client")->setEnterHandler(&pcTelnetUsageCallBack);
    telnet->addCommand("-?", "")->setEnterHandler(&pcTelnetUsageCallBack);
    telnet->addCommand("/?", "")->setEnterHandler(&pcTelnetUsageCallBack);
    telnet->addCommand("WORD", "Destination address or hostname")->setEnterHandler(&telnetCallBack);

    CCommand* tracert = mode->addCommand("tracert", "Trace route to destination")->setEnterHandler(&pcTracertUsageCallBack);
    tracert->addCommand("-?", "")->setEnterHandler(&pcTracertUsageCallBack);
    tracert->addCommand("/?", "")->setEnterHandler(&pcTracertUsageCallBack);
    tracert->addCommand("WORD", "Trace route to destination address or hostname")->setEnterHandler(&pcTracertCallBack);
    return mode;
}

// The local unique_ptr owns the set until addCommandSet has returned, so a throw there, as on a
// second call, deletes the new set and leaves the present image as it is. Only afterwards is the
// set released to the registry and the image built around it.
void registerPcCommandSet()
{
    std::unique_ptr<CCommandSet> set(createPcCommandSet());
    CCommandSet::addCommandSet(Device::ePc, Device::kPcImageId, set.get());
    CCommandSet* registered = set.release();
    pcImage() = std::make_unique<CPcImage>(registered);
    Device::registerOsImage(Device::ePc, Device::kPcImageId, pcImage().get());
}

// The registry holds a plain pointer to the image, so its entry is set to null before the image is
// destroyed. The comparison leaves alone an image that was registered under the same id in the
// meantime.
void unregisterPcCommandSet()
{
    if (Device::findOsImage(Device::ePc, Device::kPcImageId) == pcImage().get())
        Device::registerOsImage(Device::ePc, Device::kPcImageId, nullptr);
    pcImage().reset();
}

// The exec history is selected before the first prompt appears, so it is in place when the first
// command is typed.
void pcEnterPromptCallBack(CLine& line)
{
    line.setCurrentHistory(&line.getExecHistory());
    line.writeLine("");
    line.writeLine("Corvalumenix PC Command Line 1.0");
    line.showPrompt();
}

// Runs the mode's own parser on an empty text with eHelp, so the listing comes from the command
// tree and a command added in buildPcUserMode needs no change here. The parse result is not used,
// and a line without a mode prints nothing.
void pcHelpCallBack(const CWords&, CLine& line)
{
    CCommandMode* mode = line.getCurrentMode();
    if (!mode)
        return;
    CParseResult result;
    CWords words;
    mode->parse(result, "", 0, words, line, eHelp, false, true);
}

// This and the other usage texts are fixed strings, not derived from the tree: a changed option in
// buildPcUserMode has to be changed here as well.
void pcPingUsageCallBack(const CWords&, CLine& line)
{
    putLines(line, { "Corvalumenix PC Ping", "", "Usage: ping [-n count] target", "" });
}

void pcTracertUsageCallBack(const CWords&, CLine& line)
{
    putLines(line, { "Corvalumenix PC Tracert", "", "Usage: tracert target", "" });
}

void pcTelnetUsageCallBack(const CWords&, CLine& line)
{
    putLines(line, { "Corvalumenix PC Telnet", "", "Usage: telnet target", "" });
}

void pcArpUsageCallBack(const CWords&, CLine& line)
{
    putLines(line, { "Corvalumenix PC ARP", "Display ARP entries: arp -a", "Clear ARP table: arp -d", "" });
}

void pcIpconfigUsageCallBack(const CWords&, CLine& line)
{
    putLines(line, { "Corvalumenix PC IP Configuration", "", "Usage:",
                       "ipconfig { /? | /renew | /release | <IP> <subnet mask> [<default gateway>] }", "" });
}

void pcNetstatUsageCallBack(const CWords&, CLine& line)
{
    putLines(line, { "Corvalumenix Netstat", "", "Usage:", "netstat [ -? | -r ]", "" });
}

// The mode is set to itself on purpose: a busy line still has its mode and lacks only that mode's
// key listener.
void giveLineBack(CLine& line, bool showPrompt)
{
    line.setCommandMode(line.getCurrentMode(), true);
    if (showPrompt)
        line.showPrompt();
    line.setJob(nullptr);
}

} // namespace CommandSet
