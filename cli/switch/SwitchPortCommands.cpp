/*
 * Handlers for the switch commands that pick and configure an interface, together with the one
 * that prints the boot settings. An interface command stores a port name on the line and changes
 * the line's mode; the handlers of that mode look the port up again from the stored name, so no
 * port pointer is kept between commands. If the lookup fails, they return without changing
 * anything. Handlers that can refuse a command check the port's present state first and change it
 * only after the checks pass.
 */
#include "cli/switch/SwitchCommands.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/core/Exception.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/ports/PortSecurity.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"

#include <optional>
#include <string>

namespace CommandSet {
namespace {

using Port::CSwitchPort;

// Upper end of the VLAN range here: a typed list is checked against it, and the whole trunk range
// is 1 to this number, both ends included.
constexpr std::uint32_t kLastVlan = 1005;

// Reads the number from the end of the command, so the words before it don't matter. The result is
// empty when there are no words, and callers must test it before use.
std::optional<std::uint32_t> lastNumber(const CWords& words)
{
    return words.empty() ? std::nullopt : numberWord(words.back());
}

// The switch port the line's interface mode configures, looked up by its name on each command.
CSwitchPort* configuredSwitchPort(CLine& line)
{
    // The empty test must come before front(), which is undefined on an empty list.
    if (!line.getDevice() || line.interfacePorts().empty())
        return nullptr;
    // The cast gives null for a port of another type as well as for a name that finds nothing, so
    // callers need just one null test.
    return dynamic_cast<CSwitchPort*>(line.getDevice()->getPortByName(line.interfacePorts().front()));
}

// The VLAN interface of the line's interface mode; when another line or the window removed it, says so.
Port::CVlanInterface* configuredVlanInterface(CLine& line)
{
    if (!line.getDevice() || line.interfacePorts().empty())
        return nullptr;
    const std::string& name = line.interfacePorts().front();
    auto* port = dynamic_cast<Port::CVlanInterface*>(line.getDevice()->getPortByName(name));
    if (!port)
        line.println("%Interface " + name + " does not exist.");
    return port;
}

// A port may have no security object at all; that counts as security being off.
bool securityOn(const CSwitchPort& port)
{
    const Switching::CPortSecurity* security = port.findPortSecurity();
    return security && security->isEnabled();
}

// Common path of the two dynamic mode commands. Port security is tested before nonegotiate, so a
// port with both gets just the security message, and either conflict leaves the mode as it was.
void setDynamicMode(CLine& line, std::int32_t mode)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (!port)
        return;
    if (securityOn(*port)) {
        line.println("Command rejected: Conflict with Port Security");
        return;
    }
    if (port->isNonegotiate()) {
        line.println("Command rejected: Conflict between 'nonegotiate' and 'dynamic' status.");
        return;
    }
    port->setSwitchportMode(mode);
}

} // namespace

// Joins the words after the first without spaces to form the port name, so "interface", "Fa",
// "0/1" looks up "Fa0/1". A failed lookup leaves the line's mode and stored port as they were.
void switchInterfaceCallBack(const CWords& words, CLine& line)
{
    std::string name;
    for (std::size_t i = 1; i < words.size(); ++i)
        name += words[i];
    auto* port
        = line.getDevice() ? dynamic_cast<Port::CPort*>(line.getDevice()->getPortByName(name)) : nullptr;
    if (!port || name.empty()) {
        line.println("%Invalid interface type and number");
        return;
    }
    // Replaces the stored list with a single name, the port's own and not the typed text. The
    // lookups above read the first entry, so this must be set for the new mode's commands to find
    // the port.
    line.interfacePorts().assign(1, port->getName());
    // The mode name is "int" plus the first letter of the port's own name: a port called
    // "FastEthernet0/1" leads to "intF".
    line.setMode(std::string("int") + port->getName().front(), false);
}

// Enters the VLAN interface mode, making the interface first if the manager doesn't have it.
// Entering it again for the same number reuses the existing one.
void interfaceVlanCallBack(const CWords& words, CLine& line)
{
    Switching::CVlanManager* vlans = lineVlanManager(line);
    const std::optional<std::uint32_t> number = lastNumber(words);
    if (!vlans || !number)
        return;
    if (!vlans->getVlanInterface(*number))
        vlans->addVlanInterface(*number);
    // Looked up again after the add, since the add may not have produced an interface; in that
    // case the line stays in its present mode.
    Port::CVlanInterface* port = vlans->getVlanInterface(*number);
    if (!port)
        return;
    line.interfacePorts().assign(1, port->getName());
    line.setMode("intV", false);
}

// Removes a VLAN interface. A number without an interface is ignored silently, while the default
// interface is refused with a message.
void noInterfaceVlanCallBack(const CWords& words, CLine& line)
{
    Switching::CVlanManager* vlans = lineVlanManager(line);
    const std::optional<std::uint32_t> number = lastNumber(words);
    if (!vlans || !number)
        return;
    Port::CVlanInterface* port = vlans->getVlanInterface(*number);
    if (!port)
        return;
    if (port->isDefault()) {
        line.println("% Default interface VLAN " + std::to_string(*number) + " may not be deleted.");
        return;
    }
    // The preference is cleared while the interface still exists, so that it doesn't stay on one
    // that is about to be removed.
    if (vlans->getActiveVlanInterface() == port)
        vlans->setPreferredVlanInterface(nullptr);
    vlans->removeVlanInterface(*number);
}

void intVShutdownCallBack(const CWords&, CLine& line)
{
    Port::CVlanInterface* port = configuredVlanInterface(line);
    if (!port)
        return;
    // Both states are read before the power change, because the empty line below is printed only
    // if one of them differs afterwards.
    const bool link = port->isLinkUp();
    const bool protocol = port->isProtocolUp();
    port->setPower(false);
    if (link != port->isLinkUp() || protocol != port->isProtocolUp())
        line.println("");
}

void intVNoShutdownCallBack(const CWords&, CLine& line)
{
    Port::CVlanInterface* port = configuredVlanInterface(line);
    if (!port)
        return;
    const bool link = port->isLinkUp();
    const bool protocol = port->isProtocolUp();
    port->setPower(true);
    Switching::CVlanManager* vlans = lineVlanManager(line);
    // Without its VLAN in the database the interface is powered but its link and protocol are held
    // down, and the handler ends before the comparison that prints the empty line.
    if (!vlans || !vlans->getVlan(static_cast<std::uint32_t>(port->getVlanNumber()))) {
        port->setProtocolUp(false);
        port->setLinkUp(false);
        return;
    }
    port->setLinkUp(true);
    // Has to run before the comparison below, which reads the link and protocol states as they
    // stand after the update.
    port->updateStatus();
    if (link != port->isLinkUp() || protocol != port->isProtocolUp())
        line.println("");
}

// The access flag and the switchport mode are two separate settings on the port; the access and
// trunk commands set both so that they agree.
void switchportModeAccessCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line)) {
        port->setAccessMode(true);
        port->setSwitchportMode(CSwitchPort::eModeAccess);
    }
}

void switchportModeTrunkCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line)) {
        port->setAccessMode(false);
        port->setSwitchportMode(CSwitchPort::eModeTrunk);
    }
}

void switchportModeDynamicAutoCallBack(const CWords&, CLine& line)
{
    setDynamicMode(line, CSwitchPort::eDynamicAuto);
}

void switchportModeDynamicDesirableCallBack(const CWords&, CLine& line)
{
    setDynamicMode(line, CSwitchPort::eDynamicDesirable);
}

// Returns the port to its own default mode with the access flag set. It is refused while
// nonegotiate is on, so nonegotiate has to be turned off first.
void noSwitchportModeCallBack(const CWords&, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (!port)
        return;
    if (port->isNonegotiate()) {
        line.println("Command rejected: An interface must be configured to the Access or Trunk\t"
                     "modes to be configured to NoNegotiate.");
        return;
    }
    port->setAccessMode(true);
    port->setSwitchportMode(port->getDefaultSwitchportMode());
}

// The "no" form is accepted in whatever mode the port is. The plain form is refused in both
// dynamic modes, the counterpart of the nonegotiate test in setDynamicMode: whichever setting
// comes first blocks the other.
void switchportNonegotiateCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (!port)
        return;
    if (isNoForm(words)) {
        port->setNonegotiate(false);
        return;
    }
    const std::int32_t mode = port->getSwitchportMode();
    if (mode == CSwitchPort::eDynamicAuto || mode == CSwitchPort::eDynamicDesirable) {
        line.println("Command rejected: Conflict between 'nonegotiate' and 'dynamic' status.");
        return;
    }
    port->setNonegotiate(true);
}

// Puts the port in an access VLAN and, if the database lacks that VLAN and has room, creates it
// first.
void switchportAccessVlanCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    const std::optional<std::uint32_t> number = lastNumber(words);
    if (!port || !number)
        return;
    Switching::CVlanManager* vlans = lineVlanManager(line);
    if (vlans && !vlans->getVlan(*number)) {
        // A full database makes nothing; saying it creates the VLAN would be false.
        if (vlans->getVlanCount() >= vlans->getMaxVlanCount()) {
            line.println("Proposed configuration has too many VLANs for this device's core memory\n"
                         "resources.  Either reduce the number of VLANs proposed or use another VTP\n"
                         "device to configure database.  (The latter will cause this device to enter\n"
                         "TRANSPARENT mode automatically if propagated to it.)\n"
                         "APPLY VLAN changes failed.");
        } else {
            line.println("% Access VLAN does not exist. Creating vlan " + std::to_string(*number));
            vlans->addVlan(*number, QString());
        }
    }
    // Reached on each path above, so the port takes the number even when the VLAN could not be
    // created.
    port->setAccessVlan(static_cast<std::int32_t>(*number));
}

void noSwitchportAccessVlanCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line))
        port->setAccessVlan(1);
}

// Replaces the trunk's allowed VLANs with the typed list. The list is parsed and checked in full
// before the port is touched, so a rejected list leaves the earlier setting in place.
void switchportTrunkAllowedVlanCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (!port || words.empty())
        return;
    const std::string& list = words.back();
    // The parser stops at the first character that is not part of a list and keeps the items before it.
    CPairList ranges;
    bool good = true;
    // A parser exception is turned into the same rejection as a bad range and doesn't leave the
    // handler.
    try {
        ranges = stringToVectorOfPairs(list);
    } catch (const Util::CEngineException&) {
        good = false;
    }
    // A single bad range rejects the whole list: 20 to 10 fails because it runs backwards, 1000 to
    // 1006 because it passes 1005, and 0 to 5 because it starts below 1.
    for (const auto& range : ranges)
        good = good && range.first >= 1 && range.first <= range.second && range.second <= kLastVlan;
    if (!good) {
        line.println("Command rejected: Bad VLAN list");
        return;
    }
    // Clearing the full range first makes the new list replace the old one; without it the ranges
    // would be added to those already allowed.
    port->removeTrunkVlanRange(1, kLastVlan);
    for (const auto& range : ranges)
        port->addTrunkVlanRange(range.first, range.second);
}

// Extends the allowed VLANs by one number, passed as a range whose ends are equal; unlike the list
// command, it clears nothing first.
void switchportTrunkAllowedVlanAddCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (const std::optional<std::uint32_t> number = lastNumber(words); port && number)
        port->addTrunkVlanRange(*number, *number);
}

void switchportTrunkAllowedVlanAllCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line))
        port->addTrunkVlanRange(1, kLastVlan);
}

void switchportTrunkAllowedVlanExceptCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (const std::optional<std::uint32_t> number = lastNumber(words); port && number) {
        // The order matters: the full range is added, then the one VLAN is taken out. For 10 this
        // leaves 1 to 9 and 11 to 1005, whatever was allowed before.
        port->addTrunkVlanRange(1, kLastVlan);
        port->removeTrunkVlanRange(*number, *number);
    }
}

void switchportTrunkAllowedVlanNoneCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line))
        port->removeTrunkVlanRange(1, kLastVlan);
}

void switchportTrunkAllowedVlanRemoveCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (const std::optional<std::uint32_t> number = lastNumber(words); port && number)
        port->removeTrunkVlanRange(*number, *number);
}

void switchportNativeVlanCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (!port)
        return;
    // Tested before the number is read, so the "no" form sets VLAN 1 whether or not a number
    // follows.
    if (isNoForm(words)) {
        port->setNativeVlan(1);
        return;
    }
    if (const std::optional<std::uint32_t> number = lastNumber(words))
        port->setNativeVlan(static_cast<std::int32_t>(*number));
}

void switchportVoiceVlanCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = configuredSwitchPort(line);
    if (const std::optional<std::uint32_t> number = lastNumber(words); port && number)
        port->setVoiceVlan(static_cast<std::int32_t>(*number));
}

// Stores 0 as the voice VLAN, where the plain command stores the typed number.
void noSwitchportVoiceVlanCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line))
        port->setVoiceVlan(0);
}

void switchLnqEnableCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line))
        port->setLnqEnabled(true);
}

void switchNoLnqEnableCallBack(const CWords&, CLine& line)
{
    if (CSwitchPort* port = configuredSwitchPort(line))
        port->setLnqEnabled(false);
}

void showBootCallBack(const CWords&, CLine& line)
{
    const auto* device = dynamic_cast<const Device::CHalvoDevice*>(line.getDevice());
    std::string entries;
    // The device test sits in the loop condition, so a device of another type gives an empty path
    // list and the fixed lines are still printed. Entries are joined with semicolons and none at
    // the ends: "a" and "b" become "a;b".
    for (int i = 0; device && i < device->getBootSystemCount(); ++i) {
        if (i)
            entries += ';';
        entries += device->getBootSystemAt(static_cast<unsigned>(i));
    }
    line.print("BOOT path-list      : " + entries);
    line.println("");
    line.println("Config file         : flash:/config.text");
    line.println("Private Config file : flash:/private-config.text");
    line.println("Enable Break        : no");
    line.println("Manual Boot         : no");
    line.println("HELPER path-list    : ");
    line.println("Auto upgrade        : yes");
    line.println("NVRAM/Config file");
    line.println("      buffer size:   65536");
}

} // namespace CommandSet
