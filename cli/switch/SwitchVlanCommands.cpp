#include "cli/switch/SwitchCommands.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"

#include <optional>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

using Switching::CVlan;
using Switching::CVlanManager;
using Vtp::CVtpProcess;

constexpr char kClientRefusal[] = "VTP VLAN configuration not allowed when device is in CLIENT mode.";
constexpr char kClientApplyRefusal[] = "Apply not allowed when device is in CLIENT state.";

std::string tooManyVlansText(const std::string& last)
{
    return "Proposed configuration has too many VLANs for this device's core memory\n"
           "resources.  Either reduce the number of VLANs proposed or use another VTP\n"
           "device to configure database.  (The latter will cause this device to enter\n"
           "TRANSPARENT mode automatically if propagated to it.)\n"
        + last;
}

std::string identicalNameText(std::uint32_t other, std::uint32_t vlan, const QString& name)
{
    return "VLAN #" + std::to_string(other) + " and #" + std::to_string(vlan)
        + " have an identical name: " + name.toStdString();
}

bool isFull(const CVlanManager& vlans)
{
    return vlans.getVlanCount() >= vlans.getMaxVlanCount();
}

// Why a new VLAN of that name could not be made: the full database or the VLAN that holds the name.
std::string creationFailure(
    const CVlanManager& vlans, std::uint32_t vlan, const QString& name, const std::string& last)
{
    if (isFull(vlans))
        return tooManyVlansText(last);
    const CVlan* other = vlans.findVlanByName(name);
    return identicalNameText(other ? other->getNumber() : 0, vlan, name) + "\n" + last;
}

const char* modeKeyword(int mode)
{
    switch (mode) {
    case CVtpProcess::eClient:
        return "client";
    case CVtpProcess::eTransparent:
        return "transparent";
    default:
        return "server";
    }
}

int modeFromKeyword(const std::string& keyword)
{
    if (keyword == "client")
        return CVtpProcess::eClient;
    if (keyword == "transparent")
        return CVtpProcess::eTransparent;
    return CVtpProcess::eServer;
}

// Sets the mode unless it is the current one, with the texts of both VTP mode commands.
void changeVtpMode(CVtpProcess& vtp, int mode, bool resetting, CLine& line)
{
    const std::string keyword = toUpper(modeKeyword(mode));
    if (vtp.getMode() == mode) {
        line.println("Device mode already VTP " + keyword + ".");
        return;
    }
    line.println(std::string(resetting ? "Resetting" : "Setting") + " device to VTP " + keyword + " mode.");
    line.flushOutput(-1);
    vtp.setMode(mode);
}

// The switch ports listed under a VLAN: its access ports, and ports of its access VLAN whose trunk is down.
std::vector<std::string> vlanPortLabels(const Device::CDevice& device, std::uint32_t vlan)
{
    std::vector<std::string> labels;
    for (int i = 0; i < device.getPortCount(); ++i) {
        const auto* port = dynamic_cast<const Port::CSwitchPort*>(device.getPortAt(i));
        if (!port || port->getAccessVlan() != static_cast<std::int32_t>(vlan))
            continue;
        if (port->isAccessMode() || !port->isProtocolUp())
            labels.push_back(port->getShortTypeName() + port->getNumberText());
    }
    return labels;
}

void printVlanTable(CLine& line, const std::vector<const CVlan*>& rows)
{
    line.println("");
    line.println("VLAN Name                             Status    Ports");
    line.println("---- -------------------------------- --------- -------------------------------");
    for (const CVlan* vlan : rows) {
        line.print(padRight(std::to_string(vlan->getNumber()), 4) + " "
            + padRight(vlan->getName().toStdString(), 32) + " active    ");
        const std::vector<std::string> labels = line.getDevice()
            ? vlanPortLabels(*line.getDevice(), vlan->getNumber())
            : std::vector<std::string>();
        int onLine = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (onLine == 4) {
                line.print(spaces(48));
                onLine = 0;
            }
            line.print(labels[i]);
            ++onLine;
            if (i + 1 == labels.size())
                break;
            if (onLine < 4)
                line.print(", ");
            else
                line.println("");
        }
        line.println("");
    }
}

void printVlanTypeTable(CLine& line, const std::vector<const CVlan*>& rows)
{
    line.println("");
    line.println("VLAN Type  SAID       MTU   Parent RingNo BridgeNo Stp  BrdgMode Trans1 Trans2");
    line.println("---- ----- ---------- ----- ------ ------ -------- ---- -------- ------ ------");
    for (const CVlan* vlan : rows)
        line.println(padRight(std::to_string(vlan->getNumber()), 4) + " enet  "
            + std::to_string(100000 + vlan->getNumber())
            + "     1500  -      -      -        -    -        0      0");
    line.println("");
}

std::vector<const CVlan*> allVlans(const CVlanManager& vlans)
{
    std::vector<const CVlan*> rows;
    for (int i = 0; i < vlans.getVlanCount(); ++i)
        rows.push_back(vlans.getVlanAt(i));
    return rows;
}

} // namespace

std::optional<std::uint32_t> numberWord(const std::string& word)
{
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(word));
}

Switching::CVlanManager* lineVlanManager(CLine& line)
{
    auto* holder = dynamic_cast<Port::CVlanDatabaseHolder*>(line.getDevice());
    return holder ? dynamic_cast<CVlanManager*>(holder->getVlanDatabase()) : nullptr;
}

Vtp::CVtpProcess* lineVtp(CLine& line)
{
    // A router with a switch module keeps its VLANs through VTP as a switch does.
    if (auto* router = dynamic_cast<Device::CRouter*>(line.getDevice()))
        return dynamic_cast<CVtpProcess*>(router->getVtp());
    auto* device = dynamic_cast<Device::CSwitch*>(line.getDevice());
    return device ? dynamic_cast<CVtpProcess*>(device->getVtp()) : nullptr;
}

void vlanDatabaseCallBack(const CWords&, CLine& line)
{
    line.println("% Warning: It is recommended to configure VLAN from config mode,");
    line.println("  as VLAN database mode is being deprecated. Please consult user");
    line.println("  documentation for configuring VTP/VLAN in config mode.");
    line.println("");
    line.setMode("vlanDatabase", false);
}

void vlanDatabaseExitCallBack(const CWords&, CLine& line)
{
    line.println("APPLY completed.");
    line.println("Exiting....");
    line.flushOutput(-1);
    line.setMode("enable", false);
}

void globalVlanCallBack(const CWords& words, CLine& line)
{
    CVlanManager* vlans = lineVlanManager(line);
    CVtpProcess* vtp = lineVtp(line);
    const std::optional<std::uint32_t> number = numberWord(words.empty() ? std::string() : words.back());
    if (!vlans || !vtp || !number)
        return;
    if (vtp->getMode() == CVtpProcess::eClient) {
        line.println(kClientRefusal);
        return;
    }
    const std::string n = std::to_string(*number);
    if (isNoForm(words)) {
        const CVlan* vlan = vlans->getVlan(*number);
        if (!vlan)
            return;
        if (vlan->isBuiltIn())
            line.println("Default VLAN " + n + " may not be deleted.");
        else
            vlans->removeVlan(*number);
        return;
    }
    if (!vlans->getVlan(*number) && !vlans->addVlan(*number, QString())) {
        line.println(creationFailure(
            *vlans, *number, Switching::makeDefaultVlanName(*number), "APPLY VLAN changes failed."));
        return;
    }
    line.currentVlan() = static_cast<int>(*number);
    line.setMode("vlan", false);
}

void vlanModeNameCallBack(const CWords& words, CLine& line)
{
    CVlanManager* vlans = lineVlanManager(line);
    if (!vlans)
        return;
    const auto number = static_cast<std::uint32_t>(line.currentVlan());
    const CVlan* vlan = vlans->getVlan(number);
    // The VLAN may have gone since the mode was entered (another line, VTP, the window).
    if (!vlan) {
        line.setMode("global", false);
        return;
    }
    if (vlan->isBuiltIn()) {
        line.println("Default VLAN " + std::to_string(number) + " may not have its name changed.");
        return;
    }
    const QString name
        = isNoForm(words) ? Switching::makeDefaultVlanName(number) : QString::fromStdString(words.back());
    const CVlan* other = vlans->findVlanByName(name);
    if (other == vlan)
        return;
    if (other) {
        line.println(identicalNameText(other->getNumber(), number, name));
        return;
    }
    vlans->setVlanName(number, name);
}

void vlanDatabaseVlanCallBack(const CWords& words, CLine& line)
{
    CVlanManager* vlans = lineVlanManager(line);
    CVtpProcess* vtp = lineVtp(line);
    const std::optional<std::uint32_t> number = numberWord(words.empty() ? std::string() : words.back());
    if (!vlans || !vtp || !number)
        return;
    if (vtp->getMode() == CVtpProcess::eClient) {
        line.println(kClientRefusal);
        return;
    }
    const std::string n = std::to_string(*number);
    const CVlan* vlan = vlans->getVlan(*number);
    if (isNoForm(words)) {
        if (!vlan) {
            line.println("VLAN " + n + " does not exist");
        } else if (vlan->isBuiltIn()) {
            line.println("A default VLAN may not be deleted.");
        } else {
            line.println("Deleting VLAN " + n + "...");
            vlans->removeVlan(*number);
        }
        return;
    }
    if (vlan) {
        line.println("VLAN " + n + " modified:");
        return;
    }
    const QString name = Switching::makeDefaultVlanName(*number);
    if (!vlans->addVlan(*number, name)) {
        line.println(creationFailure(*vlans, *number, name, "APPLY failed."));
        return;
    }
    line.println("VLAN " + n + " added:");
    line.println("    Name: " + name.toStdString());
}

void vlanNameCallBack(const CWords& words, CLine& line)
{
    CVlanManager* vlans = lineVlanManager(line);
    CVtpProcess* vtp = lineVtp(line);
    const std::optional<std::uint32_t> number = numberWord(words.size() > 1 ? words[1] : std::string());
    if (!vlans || !vtp || !number || words.size() < 4)
        return;
    if (vtp->getMode() == CVtpProcess::eClient) {
        line.println(kClientApplyRefusal);
        return;
    }
    const std::string n = std::to_string(*number);
    const QString name = QString::fromStdString(words.back());
    const CVlan* vlan = vlans->getVlan(*number);
    if (vlan && vlan->isBuiltIn()) {
        line.println("A default VLAN may not have its name changed.");
        return;
    }
    if (vlan) {
        const CVlan* other = vlans->findVlanByName(name);
        if (other && other != vlan) {
            line.println(identicalNameText(other->getNumber(), *number, name) + "\nAPPLY failed.");
            return;
        }
        vlans->setVlanName(*number, name);
        line.println("VLAN " + n + " modified:");
        line.println("    Name: " + name.toStdString());
        return;
    }
    if (!vlans->addVlan(*number, name)) {
        line.println(creationFailure(*vlans, *number, name, "APPLY failed."));
        return;
    }
    line.println("VLAN " + n + " added:");
    line.println("    Name: " + name.toStdString());
}

void noVlanNameCallBack(const CWords& words, CLine& line)
{
    CVlanManager* vlans = lineVlanManager(line);
    CVtpProcess* vtp = lineVtp(line);
    const std::optional<std::uint32_t> number = numberWord(words.size() > 2 ? words[2] : std::string());
    if (!vlans || !vtp || !number)
        return;
    if (vtp->getMode() == CVtpProcess::eClient) {
        line.println(kClientApplyRefusal);
        return;
    }
    const CVlan* vlan = vlans->getVlan(*number);
    if (!vlan) {
        line.println("VLAN " + std::to_string(*number) + " does not exist");
        return;
    }
    if (vlan->isBuiltIn()) {
        line.println("Error on database apply 23: Attempt to change name of a default VLAN");
        return;
    }
    const QString name = Switching::makeDefaultVlanName(*number);
    const CVlan* other = vlans->findVlanByName(name);
    if (other && other != vlan) {
        line.println(identicalNameText(other->getNumber(), *number, name));
        return;
    }
    vlans->setVlanName(*number, name);
    line.println("    Name: " + name.toStdString());
}

void vtpDomainCallBack(const CWords& words, CLine& line)
{
    CVtpProcess* vtp = lineVtp(line);
    if (!vtp || words.empty())
        return;
    std::string name = words.back();
    if (name.size() > 32) {
        name.resize(32);
        line.println("Domain name is truncated to 32 characters, maximum VTP domain name length.");
    }
    if (name == vtp->getDomainName()) {
        line.println("Domain name already set to " + name + ".");
        return;
    }
    const std::string current = vtp->getDomainName().empty() ? "NULL" : vtp->getDomainName();
    line.println("Changing VTP domain name from " + current + " to " + name);
    line.flushOutput(-1);
    if (name.find(' ') != std::string::npos) {
        line.println("Operation failed; Domain name contains spaces");
        return;
    }
    vtp->setDomainName(name);
}

void vtpModeCallBack(const CWords& words, CLine& line)
{
    CVtpProcess* vtp = lineVtp(line);
    if (!vtp || words.empty())
        return;
    // "no vtp mode" and the VLAN database's "no vtp client" both go back to server.
    if (isNoForm(words))
        changeVtpMode(*vtp, CVtpProcess::eServer, true, line);
    else
        changeVtpMode(*vtp, modeFromKeyword(words.back()), false, line);
}

void vlanDatabaseVtpModeCallBack(const CWords& words, CLine& line)
{
    CVtpProcess* vtp = lineVtp(line);
    if (!vtp || words.empty())
        return;
    if (!isNoForm(words)) {
        changeVtpMode(*vtp, modeFromKeyword(words.back()), false, line);
        return;
    }
    const int named = modeFromKeyword(words.back());
    if (vtp->getMode() != named) {
        line.println(std::string("Device mode not VTP ") + modeKeyword(named));
        return;
    }
    changeVtpMode(*vtp, CVtpProcess::eServer, true, line);
}

void vtpPasswordCallBack(const CWords& words, CLine& line)
{
    CVtpProcess* vtp = lineVtp(line);
    if (!vtp || words.empty())
        return;
    if (isNoForm(words)) {
        if (vtp->getPassword().empty()) {
            line.println("No password currently set.");
            return;
        }
        line.println("Clearing device VLAN database password.");
        line.flushOutput(-1);
        vtp->setPassword(std::string());
        return;
    }
    std::string password = words.back();
    if (password.size() > 64) {
        password.resize(64);
        line.println("Password is truncated to 64 characters, maximum VTP password length.");
    }
    if (password == vtp->getPassword()) {
        line.println("Password already set to " + password);
        return;
    }
    if (vtp->getDomainName().empty()) {
        line.println(" %The VTP password cannot be set for NULL domain");
        return;
    }
    line.println("Setting device VLAN database password to " + password);
    line.flushOutput(-1);
    vtp->setPassword(password);
}

void vtpVersionCallBack(const CWords& words, CLine& line)
{
    CVtpProcess* vtp = lineVtp(line);
    if (!vtp || words.empty())
        return;
    const int version = isNoForm(words) ? 1 : (words.back() == "2" ? 2 : 1);
    if (vtp->getMode() == CVtpProcess::eClient) {
        line.println("Cannot modify version in VTP client mode");
        return;
    }
    if (vtp->getVersion() == version) {
        line.println("VTP mode already in V" + std::to_string(version) + ".");
        return;
    }
    vtp->setVersion(version);
}

void vtpV2ModeCallBack(const CWords& words, CLine& line)
{
    CVtpProcess* vtp = lineVtp(line);
    if (!vtp)
        return;
    const bool on = !isNoForm(words);
    // The process refuses it in client mode or when nothing changes; the text is printed all the same.
    if (vtp->getMode() != CVtpProcess::eClient && vtp->getVersion() != (on ? 2 : 1))
        vtp->setVersion(on ? 2 : 1);
    line.println(on ? "V2 mode enabled." : "V2 mode disabled.");
}

void clearVtpCountersCallBack(const CWords&, CLine& line)
{
    if (CVtpProcess* vtp = lineVtp(line))
        vtp->getCounters().reset();
}

void showVtpPasswordCallBack(const CWords&, CLine& line)
{
    const CVtpProcess* vtp = lineVtp(line);
    if (!vtp)
        return;
    if (vtp->getPassword().empty())
        line.println("The VTP password is not configured.");
    else
        line.println("VTP Password: " + vtp->getPassword());
}

void showVtpCountersCallBack(const CWords&, CLine& line)
{
    const CVtpProcess* vtp = lineVtp(line);
    if (!vtp)
        return;
    const Vtp::CVtpCounters& counters = vtp->getCounters();
    const auto count = [&counters](int index) { return std::to_string(counters.get(index)); };
    line.println("VTP statistics:");
    line.println("Summary advertisements received    : " + count(CVtpProcess::eSummaryIn));
    line.println("Subset advertisements received     : " + count(CVtpProcess::eSubsetIn));
    line.println("Request advertisements received    : " + count(CVtpProcess::eRequestIn));
    line.println("Summary advertisements transmitted : " + count(CVtpProcess::eSummaryOut));
    line.println("Subset advertisements transmitted  : " + count(CVtpProcess::eSubsetOut));
    line.println("Request advertisements transmitted : " + count(CVtpProcess::eRequestOut));
    line.println("Number of config revision errors   : " + count(CVtpProcess::eRevisionErrors));
    line.println("Number of config digest errors     : " + count(CVtpProcess::eDigestErrors));
    line.println("Number of V1 summary errors        : 0");
    line.println("");
    line.println("");
    line.println("VTP pruning statistics:");
    line.println("");
    line.println("Trunk            Join Transmitted Join Received    Summary advts received from");
    line.println("                                                   non-pruning-capable device");
    line.println("---------------- ---------------- ---------------- ---------------------------");
}

void showVtpStatusCallBack(const CWords&, CLine& line)
{
    const CVtpProcess* vtp = lineVtp(line);
    const CVlanManager* vlans = lineVlanManager(line);
    if (!vtp || !vlans)
        return;
    static const char* const kModes[] = { "Server", "Client", "Transparent" };
    const int mode = vtp->getMode() >= 0 && vtp->getMode() <= 2 ? vtp->getMode() : 0;
    line.println("VTP Version                     : 2");
    line.println("Configuration Revision          : " + std::to_string(vtp->getConfigRevision()));
    line.println("Maximum VLANs supported locally : " + std::to_string(vlans->getMaxVlanCount()));
    line.println("Number of existing VLANs        : " + std::to_string(vlans->getVlanCount()));
    line.println(std::string("VTP Operating Mode              : ") + kModes[mode]);
    line.println("VTP Domain Name                 : " + vtp->getDomainName());
    line.println("VTP Pruning Mode                : Disabled");
    line.println(std::string("VTP V2 Mode                     : ")
        + (vtp->getVersion() == 1 ? "Disabled" : "Enabled"));
    line.println("VTP Traps Generation            : Disabled");
    line.println("MD5 digest                      : " + vtp->getDigestText());
    line.println("Configuration last modified by " + vtp->getUpdaterIp().toString() + " at "
        + vtp->getUpdateTimestamp());
    if (mode != CVtpProcess::eServer)
        return;
    const Port::CVlanInterface* active = vlans->getActiveVlanInterface();
    if (active && active->isProtocolUp() && active->getIpAddress().isValid())
        line.println("Local updater ID is " + active->getIpAddress().toString() + " on interface Vl"
            + std::to_string(active->getVlanNumber()) + " (lowest numbered VLAN interface found)");
    else
        line.println("Local updater ID is 0.0.0.0 (no valid interface found)");
}

void showVlanCallBack(const CWords&, CLine& line)
{
    if (const CVlanManager* vlans = lineVlanManager(line)) {
        printVlanTable(line, allVlans(*vlans));
        printVlanTypeTable(line, allVlans(*vlans));
    }
}

void showVlanBriefCallBack(const CWords&, CLine& line)
{
    if (const CVlanManager* vlans = lineVlanManager(line))
        printVlanTable(line, allVlans(*vlans));
}

void showVlanIdCallBack(const CWords& words, CLine& line)
{
    const CVlanManager* vlans = lineVlanManager(line);
    if (!vlans || words.empty())
        return;
    const std::optional<std::uint32_t> number = numberWord(words.back());
    const CVlan* vlan = number ? vlans->getVlan(*number) : nullptr;
    if (!vlan) {
        line.println("VLAN id " + words.back() + " not found in current VLAN database");
        return;
    }
    printVlanTable(line, { vlan });
    printVlanTypeTable(line, { vlan });
}

void showVlanNameCallBack(const CWords& words, CLine& line)
{
    const CVlanManager* vlans = lineVlanManager(line);
    if (!vlans || words.empty())
        return;
    const CVlan* vlan = vlans->findVlanByName(QString::fromStdString(words.back()));
    if (!vlan) {
        line.println("VLAN " + words.back() + " not found in current VLAN database");
        return;
    }
    printVlanTable(line, { vlan });
    printVlanTypeTable(line, { vlan });
}

} // namespace CommandSet
