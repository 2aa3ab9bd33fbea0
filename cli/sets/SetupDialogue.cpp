/*
 * Runs a question-and-answer setup on a terminal line and turns the answers into a configuration
 * script. Each question has a state number: ask() stores it with the prompt text, and
 * handleInput() takes the next line typed as the answer to that state. A good answer opens the
 * next question; a bad one usually leaves the state alone, so the same prompt comes up again. The
 * answers gather in fields until buildScript() writes the script from them. The last question then
 * chooses between save(), another round and cancel(), and both ways out end in finish().
 */
#include "cli/sets/SetupDialogue.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/ExecCommands.h"
#include "engine/core/Md5.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/ports/HostPort.h"

#include <algorithm>
#include <vector>

namespace CommandSet {

// Shows the first question, then makes the line send what is typed to the dialogue. The dialogue
// has to outlive this function, so it is made with new and handed to the line by pointer.
void setupCallBack(const CWords&, CLine& line)
{
    line.println("");
    line.println("");
    line.println("         --- System Configuration Dialog ---");
    line.println("");
    auto* dialogue = new Router::Common::Enable::CSetupCallBack(line);
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

namespace Router::Common::Enable {
namespace {

constexpr char kYesOrNo[] = "% Please answer 'yes' or 'no'.";
constexpr char kNoDefault[] = "% No defaulting allowed";
constexpr char kBadAddress[] = "% Bad Internet address.\n% Enter an Internet address of the form 'X.X.X.X', where "
                               "each\n% letter corresponds to a decimal number between 0 and 255.\n";
constexpr char kBadMask[] = "% Bad subnet mask.\n% Enter an subnet mask of the form 'X.X.X.X', where each\nletter "
                            "corresponds to a decimal number between 0 and 255.\n";
constexpr char kGlobal[] = "Configuring global parameters:\n";

// An answer that is neither word is kept apart from a no, since it repeats the question instead of
// choosing a way.
enum class EAnswer { eYes, eNo, eNeither };

// Expects the answer trimmed and in lower case, as handleInput() passes it. A shortened word such
// as "y" or "ye" counts as "yes".
EAnswer yesOrNo(const std::string& answer)
{
    if (isPrefixOf(answer, "yes"))
        return EAnswer::eYes;
    if (isPrefixOf(answer, "no"))
        return EAnswer::eNo;
    return EAnswer::eNeither;
}

// A password the script can carry: its line re-reads it unchanged only without outer blanks and without a
// first word that the command takes for an encoding mark.
bool survivesScript(const std::string& password)
{
    // The rfind from position 0 is a starts-with test: "7up" passes, while "7" and "7 up" fail.
    return !password.empty() && trim(password) == password && password != "7" && password.rfind("7 ", 0) != 0;
}

constexpr char kUnfitPassword[]
    = "% The password may not begin or end with a blank, nor begin with the word 7";

std::string lower(const std::string& text)
{
    return toLower(text);
}

} // namespace

// Sets which question is open but prints nothing. The caller has to show the prompt afterwards, as
// prompt() and the end of handleInput() do.
void CSetupCallBack::ask(int state, const std::string& question)
{
    CLine& line = getLine();
    m_state = state;
    line.setPromptText(question);
}

void CSetupCallBack::prompt()
{
    CLine& line = getLine();
    ask(0, "Continue with configuration dialog? [yes/no]: ");
    line.clearInput();
    line.showPrompt();
}

// The device's name; a device outside a network has none, and then its host name stands in.
std::string CSetupCallBack::defaultHostName() const
{
    Device::CTerminalLineDevice* device = getLine().getDevice();
    if (!device)
        return {};
    const std::string name = device->getName().toStdString();
    return name.empty() ? device->getHostName() : name;
}

void CSetupCallBack::askHostName()
{
    ask(2, "  Enter host name [" + defaultHostName() + "]: ");
}

void CSetupCallBack::askAddress()
{
    ask(8, "    IP address for this interface" + (m_ipAddress.isValid() ? " [" + m_ipAddress.toString() + "]" : "")
            + ": ");
}

Port::CHostPort* CSetupCallBack::chosenPort() const
{
    Device::CTerminalLineDevice* device = getLine().getDevice();
    if (!device || m_portName.empty())
        return nullptr;
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        // The name must match exactly, which works because state 6 stores it in the port's own
        // spelling. A port that is no CHostPort gives null, just like a missing one.
        if (port && port->getName() == m_portName)
            return dynamic_cast<Port::CHostPort*>(port);
    }
    return nullptr;
}

// Checks one answer and moves the dialogue on. A break leads to the end of the function, where the
// input is cleared and the current prompt shown, whether or not ask() has changed it. A return
// follows cancel() and save(), which have already gone through finish() and shown the prompt that
// comes next.
void CSetupCallBack::handleInput()
{
    CLine& line = getLine();
    // The raw text is kept beside the folded one: passwords need their case and blanks, and the
    // host name needs its case.
    const std::string typed = line.getInput();
    const std::string answer = toLower(trim(typed));
    Device::CTerminalLineDevice* device = line.getDevice();
    switch (m_state) {
    case 0:
        if (yesOrNo(answer) == EAnswer::eNo) {
            cancel();
            return;
        }
        if (yesOrNo(answer) == EAnswer::eNeither) {
            line.println(kYesOrNo);
            break;
        }
        line.println("\nAt any point you may enter a question mark '?' for help.\nUse ctrl-c to abort configuration "
                     "dialog at any prompt.\nDefault settings are in square brackets '[]'.\n\n\nBasic management "
                     "setup configures only enough connectivity\nfor management of the system, extended setup will "
                     "ask you\nto configure each interface on the system\n");
        ask(1, "Would you like to enter basic management setup? [yes/no]: ");
        break;
    case 1:
        if (yesOrNo(answer) == EAnswer::eYes) {
            line.println(kGlobal);
            askHostName();
        } else if (yesOrNo(answer) == EAnswer::eNo) {
            // The state stays at 1, so the same question follows this message.
            line.println("% This version of Corvalumenix supports only basic management setup.");
        } else {
            line.println(kYesOrNo);
        }
        break;
    case 2:
        // When nothing but blanks was typed, the name offered in brackets is taken.
        m_hostName = trim(typed);
        if (m_hostName.empty())
            m_hostName = defaultHostName();
        line.println("\n  The enable secret is a password used to protect access to\n  privileged EXEC and "
                     "configuration modes. This password, after\n  entered, becomes encrypted in the "
                     "configuration.");
        ask(3, "  Enter enable secret: ");
        break;
    case 3:
        // The secret needs no survivesScript() test, because the script carries its MD5 hash and
        // not the text itself.
        m_enableSecret = typed;
        if (typed.empty()) {
            line.println(kNoDefault);
            break;
        }
        line.println("\n  The enable password is used when you do not specify an\n  enable secret password, with "
                     "some older software versions, and\n  some boot images.");
        ask(4, "  Enter enable password: ");
        break;
    case 4:
        // This password goes into the script as plain text, so it must pass survivesScript(). Each
        // failed check prints its own message and leaves state 4 open.
        m_enablePassword = typed;
        if (typed.empty())
            line.println(kNoDefault);
        else if (!survivesScript(typed))
            line.println(kUnfitPassword);
        else if (typed == m_enableSecret)
            line.println("% Please choose a password that is different from the enable secret");
        else {
            line.println("\n  The virtual terminal password is used to protect\n  access to the router over a "
                         "network interface.");
            ask(5, "  Enter virtual terminal password: ");
        }
        break;
    case 5:
        m_vtyPassword = typed;
        if (typed.empty()) {
            line.println(kNoDefault);
        } else if (!survivesScript(typed)) {
            line.println(kUnfitPassword);
        } else {
            printInterfaceSummary();
            ask(6, "Enter interface name used to connect to the\nmanagement network from the above interface "
                   "summary: ");
        }
        break;
    case 6: {
        if (answer.empty()) {
            line.println(kNoDefault);
            break;
        }
        // Cleared before the search, so that a failed one leaves no port from an earlier round
        // behind.
        m_portName.clear();
        Port::CHostPort* port = nullptr;
        for (int i = 0; device && i < device->getPortCount(); ++i) {
            Port::CPort* candidate = device->getPortAt(i);
            // The full name is needed, in upper or lower case: "fastethernet0/0" finds
            // "FastEthernet0/0", but "fa0/0" does not.
            if (candidate && lower(candidate->getName()) == answer) {
                // A port of this name that is no CHostPort leaves the pointer null and is turned
                // down like an unknown name.
                port = dynamic_cast<Port::CHostPort*>(candidate);
                break;
            }
        }
        if (!port) {
            line.println("Invalid interface");
            break;
        }
        m_portName = port->getName();
        line.println("\nConfiguring interface " + m_portName + ":");
        ask(7, "  Configure IP on this interface? [yes]: ");
        break;
    }
    case 7: {
        // Enter alone takes the bracketed default and means yes, so it is settled before yesOrNo()
        // is asked.
        const EAnswer yes = answer.empty() ? EAnswer::eYes : yesOrNo(answer);
        if (yes == EAnswer::eNeither) {
            line.println(kYesOrNo);
            break;
        }
        Port::CHostPort* port = chosenPort();
        if (yes == EAnswer::eNo || !port) {
            // An invalid address tells buildScript() to write "no ip address" for the chosen port.
            // If the port has gone since state 6, buildScript() notices it and asks for the
            // interface again.
            m_ipAddress = CIpAddress();
            if (!buildScript())
                break;
        } else {
            // The port's present address becomes the default that an empty answer in state 8
            // accepts.
            m_ipAddress = port->getIpAddress();
            askAddress();
        }
        break;
    }
    case 8: {
        // When the port had no valid address there is no default, and an empty answer is refused
        // like a bad one.
        const CIpAddress candidate = answer.empty() ? m_ipAddress : CIpAddress(answer);
        if (!candidate.isValid() || !candidate.isValidHost()) {
            line.println(kBadAddress);
            break;
        }
        m_ipAddress = candidate;
        m_subnetMask = candidate.getClassfulMask();
        ask(9, "    Subnet mask for this interface [" + m_subnetMask.toString() + "] : ");
        break;
    }
    case 9: {
        if (!answer.empty())
            m_subnetMask = CIpAddress(answer);
        const bool bad = !m_subnetMask.isValid() || m_subnetMask < m_ipAddress.getClassfulMask()
            || m_subnetMask == CIpAddress::nullAddress() || m_subnetMask.isBroadcast()
            || !m_ipAddress.isValidHostForMask(m_subnetMask);
        if (bad) {
            line.println(kBadMask);
            Port::CHostPort* port = chosenPort();
            // A bad mask leads back to the address question, with the port's own address as the
            // default in place of the one just typed.
            m_ipAddress = port ? port->getIpAddress() : CIpAddress();
            askAddress();
            break;
        }
        // The result is not needed: the state is 10 on success and 6 on failure, and the prompt
        // shown below fits either.
        buildScript();
        break;
    }
    case 10:
        if (answer == "0") {
            line.println("% You can enter the setup, by typing setup at QEL command prompt");
            cancel();
            return;
        }
        // The new round begins at the host name. Earlier answers stay in their fields until
        // overwritten, but the defaults come from the device and the port again.
        if (answer == "1") {
            line.println(kGlobal);
            askHostName();
        } else if (answer.empty() || answer == "2") {
            save();
            return;
        } else {
            line.println("% A decimal number between 0 and 2.");
        }
        break;
    default:
        break;
    }
    line.clearInput();
    line.showPrompt();
}

void CSetupCallBack::printInterfaceSummary()
{
    CLine& line = getLine();
    Device::CTerminalLineDevice* device = line.getDevice();
    line.println("\nCurrent interface summary\n\nInterface              IP-Address      OK? Method Status          "
                 "      Protocol");
    // The ordered list first; then the ports it leaves out, such as a switch's VLAN interfaces, which are the
    // ones a switch is managed through.
    std::vector<Port::CPort*> ports;
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        if (Port::CPort* port = device->getOrderedPortAt(i))
            ports.push_back(port);
    }
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        // Keeps a port that the ordered list has already given from being listed twice.
        if (port && std::find(ports.begin(), ports.end(), port) == ports.end())
            ports.push_back(port);
    }
    for (Port::CPort* port : ports) {
        line.println("");
        auto* host = dynamic_cast<Port::CHostPort*>(port);
        const std::string address
            = host && host->getIpAddress().isValid() ? host->getIpAddress().toString() : std::string("unassigned");
        const std::string method = host && host->isDhcpEnabled() ? "DHCP" : "manual";
        // Power is looked at first, so a port that is switched off reads "administratively down"
        // whatever its link says.
        const std::string status = !port->getPower() ? "administratively down" : port->isLinkUp() ? "up" : "down";
        // The widths 23, 16, 4, 7 and 22 add up to 72 characters, which puts the last value under
        // "Protocol" in the heading.
        line.println(padRight(port->getName(), 23) + padRight(address, 16) + padRight("YES", 4)
            + padRight(method, 7) + padRight(status, 22) + (port->isProtocolUp() ? "up" : "down"));
        line.flushOutput(-1);
    }
    line.println("");
}

// Writes the script from the stored answers, shows it and opens the final question. Nothing is
// applied yet; save() runs m_script later. When it returns false, m_script is left as it was.
bool CSetupCallBack::buildScript()
{
    CLine& line = getLine();
    Device::CTerminalLineDevice* device = line.getDevice();
    Port::CHostPort* chosen = chosenPort();
    if (!chosen || !device) {
        // The interface went while the questions ran.
        line.println("Invalid interface");
        ask(6, "Enter interface name used to connect to the\nmanagement network from the above interface summary: ");
        return false;
    }
    // The 5 marks what follows as a hash rather than plain text. Assigning the list drops the
    // script of an earlier round, so its lines do not pile up.
    m_script = { "!", "hostname " + quoteIfSpaced(m_hostName),
        "enable secret 5 " + Util::md5Crypt(m_enableSecret.c_str()), "enable password " + m_enablePassword,
        "line vty 0 4", "password " + m_vtyPassword, "!" };
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port)
            continue;
        m_script.push_back("interface " + port->getName());
        if (port == chosen) {
            m_script.emplace_back("no shutdown");
            m_script.push_back(m_ipAddress.isValid()
                    ? "ip address " + m_ipAddress.toString() + " " + m_subnetMask.toString()
                    : std::string("no ip address"));
        } else {
            // Ports that were not chosen are shut on a router only; a switch needs them to carry
            // its traffic.
            if (device->getDeviceType() == Device::eRouter)
                m_script.emplace_back("shutdown");
            if (dynamic_cast<Port::CHostPort*>(port))
                m_script.emplace_back("no ip address");
        }
        m_script.emplace_back("!");
    }
    m_script.emplace_back("end");
    line.println("\nThe following configuration command script was created:\n");
    for (const std::string& text : m_script) {
        line.println(text);
        line.flushOutput(-1);
    }
    line.println("\n[0] Go to the QEL command prompt without saving this config.\n[1] Return back to the setup "
                 "without saving this config.\n[2] Save this configuration to nvram and exit.\n");
    ask(10, "Enter your selection [2]: ");
    return true;
}

// A start by command is recognised by the "enable" mode; any other mode, or none, counts as the
// boot. The mode must therefore not change before finish() has asked.
bool CSetupCallBack::startedByBoot() const
{
    CCommandMode* mode = getLine().getCurrentMode();
    return !mode || mode->getName() != "enable";
}

void CSetupCallBack::save()
{
    CLine& line = getLine();
    line.println("Building configuration...");
    line.flushOutput(-1);
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    if (device) {
        // After a boot the VLAN database is loaded before the script's interface lines run.
        // cancel() loads it too when the dialogue is left early.
        if (startedByBoot())
            device->loadVlanDatabase();
        const std::vector<std::string> rejected = CQelCommandSet::applyStartupConfig(line, m_script);
        // The script runs silently; a line it refused would otherwise go unnoticed.
        for (const std::string& text : rejected)
            line.println("% Not applied: " + text);
        // The saved text is read back from the running configuration, so this must come after the
        // script has run. It holds what the device took on, not the script as written.
        device->setStartupConfig(runningConfigOf(line));
    }
    line.println("[OK]\nUse the enabled mode 'configure' command to modify this configuration.");
    line.println("");
    finish();
}

void CSetupCallBack::finish()
{
    CLine& line = getLine();
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    line.clearInput();
    // After a boot the line goes to the login prompt and returns here, without being put into
    // "enable" mode.
    if (startedByBoot() && device) {
        line.flushOutput(-1);
        device->printLoginPrompt();
        return;
    }
    line.setMode("enable");
    line.showPrompt();
}

// Drops the answers without applying them. Selection 0 and a no to the first question come here as
// well.
void CSetupCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    if (startedByBoot() && device)
        device->loadVlanDatabase();
    finish();
}

} // namespace Router::Common::Enable

} // namespace CommandSet
