/*
 * Carries out the port security commands on a switch port and prints the state of one port. The
 * configuring handlers take the port from the line's selected interface, while the display takes
 * it from the words typed. A port's security record is reached in two ways: one makes it on first
 * use, the other returns null if there is none, so that removing or showing settings does not
 * create it. Static and sticky addresses go through one shared routine that checks sticky mode,
 * the maximum and duplicates before it stores anything. Refusals are printed on the line.
 */
#include "cli/switch/SwitchCommands.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/devices/Switch.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/PortSecurity.h"
#include "engine/protocols/switching/Vlan.h"

#include <algorithm>
#include <string>

namespace CommandSet {
namespace {

using Port::CSwitchPort;
using Switching::CPortSecurityProcess;

// Only the first selected interface is looked up. The result is null without a device or a
// selection, or when the name does not lead to a switch port, so callers must test it.
CSwitchPort* securedPort(CLine& line)
{
    if (!line.getDevice() || line.interfacePorts().empty())
        return nullptr;
    return dynamic_cast<CSwitchPort*>(line.getDevice()->getPortByName(line.interfacePorts().front()));
}

// The record, made on first use.
CPortSecurityProcess* record(CSwitchPort& port)
{
    return dynamic_cast<CPortSecurityProcess*>(port.getPortSecurity());
}

// Looks the record up without making one, so null tells the caller that port security has not been
// touched on this port.
CPortSecurityProcess* existingRecord(const CSwitchPort& port)
{
    return dynamic_cast<CPortSecurityProcess*>(port.findPortSecurity());
}

// The access VLAN of an access port, the native VLAN of a trunk.
std::int32_t portVlan(const CSwitchPort& port)
{
    return port.isAccessMode() ? port.getAccessVlan() : port.getNativeVlan();
}

// Null when there is no VLAN manager, the number is not positive or the VLAN does not exist. The
// sign is tested before the cast, which would turn -1 into 4294967295.
Switching::CMacTable* vlanTable(CLine& line, std::int32_t vlan)
{
    Switching::CVlanManager* vlans = lineVlanManager(line);
    Switching::CVlan* found = vlans && vlan > 0 ? vlans->getVlan(static_cast<std::uint32_t>(vlan)) : nullptr;
    return found ? found->getMacTable() : nullptr;
}

// Adds the address in the last word, or removes it in the no form. A sticky address may create the
// record, while a static one needs a record to exist already. The checks run in order and the
// first that fails ends the command: record, sticky mode, maximum, duplicates on ports, then the
// VLAN's address table.
void addSecureAddress(const CWords& words, CLine& line, int kind)
{
    CSwitchPort* port = securedPort(line);
    if (!port || words.empty() || !CMacAddress::isValid(words.back()))
        return;
    const CMacAddress address(words.back());
    const bool sticky = kind == CPortSecurityProcess::eSticky;
    CPortSecurityProcess* security = sticky ? record(*port) : existingRecord(*port);
    // Removal does not look at the kind, so either command's no form removes the address whether
    // it is static or sticky. An address that is not there is passed over silently.
    if (isNoForm(words)) {
        if (security && security->hasSecureAddress(address))
            security->removeSecureAddress(address);
        return;
    }
    if (!security) {
        line.println("Port-security not enabled on interface " + port->getName() + ".");
        return;
    }
    if (sticky && !security->isStickyEnabled()) {
        line.println("Sticky mac is not enabled.");
        return;
    }
    const std::int32_t vlan = portVlan(*port);
    // Without the port's VLAN there is no table to hold the address: it is taken as absent from it.
    Switching::CMacTable* table = vlanTable(line, vlan);
    Switching::CMacEntry* entry = table ? table->findEntry(address) : nullptr;
    const bool onThisPort = entry && entry->getPort() == port;
    const bool listed = security->hasSecureAddress(address);
    // With a maximum of 1 and one address held, a new address is refused. Two cases go on to the
    // later checks: an address the table already has on this port, and a static one already in the
    // record, since neither is new to the port.
    if (static_cast<std::uint32_t>(security->getTotalAddressCount()) >= security->getMaximum() && !onThisPort
        && (sticky || !listed)) {
        line.println(
            "Total secure mac-addresses on interface " + port->getName() + " has reached maximum limit.");
        return;
    }
    const std::string duplicate = "Found duplicate mac-address " + toLower(address.toString()) + ".";
    const Device::CDevice* device = line.getDevice();
    // The scan takes in this port too, so an address already in its own record is reported as a
    // duplicate. Only ports in the same VLAN count: the same address may be secured on a port in
    // VLAN 10 and on another in VLAN 20.
    for (int i = 0; i < device->getPortCount(); ++i) {
        const auto* other = dynamic_cast<const CSwitchPort*>(device->getPortAt(i));
        const CPortSecurityProcess* otherRecord = other ? existingRecord(*other) : nullptr;
        if (otherRecord && portVlan(*other) == vlan && otherRecord->hasSecureAddress(address)) {
            line.println(duplicate);
            return;
        }
    }
    // While port security is disabled, only a non-dynamic entry on another port is a conflict; a
    // dynamic entry there does not stop the address from being recorded.
    if (!security->isEnabled()) {
        if (entry && !entry->isDynamic() && entry->getPort() != port) {
            line.println(duplicate);
            return;
        }
        if (!listed) {
            // The entry this port already has for the address is dropped from the table before the
            // address is recorded as sticky. onThisPort can be true only if a table was found, so
            // table is not null here.
            if (sticky && onThisPort)
                table->removeEntry(entry);
            security->addSecureAddress(address, kind);
        }
        return;
    }
    // Once enabled, the rule is stricter: an entry in the VLAN's table is refused whatever its
    // port and even if it is dynamic.
    if (entry) {
        line.println(duplicate);
        return;
    }
    if (!listed)
        security->addSecureAddress(address, kind);
}

} // namespace

void switchportPortSecurityCallBack(const CWords&, CLine& line)
{
    CSwitchPort* port = securedPort(line);
    if (!port)
        return;
    const std::int32_t mode = port->getSwitchportMode();
    // The port must have a fixed access or trunk mode first; with a dynamic mode the command stops
    // before a record is made.
    if (mode == CSwitchPort::eDynamicAuto || mode == CSwitchPort::eDynamicDesirable) {
        line.println("Command rejected: " + port->getName() + " is a dynamic port.");
        return;
    }
    const CPortSecurityProcess* existing = existingRecord(*port);
    // Repeating the command on an enabled port ends here, ahead of the static entry check, and
    // prints nothing.
    if (existing && existing->isEnabled())
        return;
    auto* device = dynamic_cast<Device::CSwitch*>(line.getDevice());
    const auto* switcher
        = device ? dynamic_cast<const Switching::CMacSwitcher*>(device->getSwitcher()) : nullptr;
    if (switcher && switcher->hasStaticEntryOnPort(port)) {
        line.println("Command rejected: " + port->getName() + " has static addresses.");
        return;
    }
    // Fetching the record through getPortSecurity makes it if this is the first use, so it must
    // come after the rejections above.
    port->getPortSecurity()->setEnabled(true);
}

// Clears the flag on an existing record and does not make one just to disable it.
void noSwitchportPortSecurityCallBack(const CWords&, CLine& line)
{
    CSwitchPort* port = securedPort(line);
    Switching::CPortSecurity* existing = port ? port->findPortSecurity() : nullptr;
    if (existing && existing->isEnabled())
        existing->setEnabled(false);
}

// The no form goes back to a maximum of 1 and leaves a port without a record alone. Either form
// can be refused by setMaximum, which reports that by returning false.
void switchportPortSecurityMaximumCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = securedPort(line);
    if (!port)
        return;
    const std::string refusal = "Maximum is less than number of currently secured mac-addresses.";
    if (isNoForm(words)) {
        CPortSecurityProcess* security = existingRecord(*port);
        if (security && !security->setMaximum(1))
            line.println(refusal);
        return;
    }
    // The empty test comes first because back() needs at least one word; a last word that is not a
    // number gives no value and leaves the maximum as it is.
    const std::optional<std::uint32_t> maximum = words.empty() ? std::nullopt : numberWord(words.back());
    CPortSecurityProcess* security = record(*port);
    if (!security || !maximum)
        return;
    // A refused value is reported only while port security is enabled; otherwise the command ends
    // without a message.
    if (!security->setMaximum(*maximum) && security->isEnabled())
        line.println(refusal);
}

void switchportPortSecurityViolationShutdownCallBack(const CWords&, CLine&)
{
    // The violation mode is always shutdown.
}

void switchportPortSecurityMacAddressCallBack(const CWords& words, CLine& line)
{
    addSecureAddress(words, line, CPortSecurityProcess::eStatic);
}

// Switches the mode only and takes no address. It has to be on before sticky addresses can be
// added, and the no form leaves a port without a record as it is.
void switchportPortSecurityMacAddressStickyCallBack(const CWords& words, CLine& line)
{
    CSwitchPort* port = securedPort(line);
    if (!port)
        return;
    if (isNoForm(words)) {
        if (CPortSecurityProcess* security = existingRecord(*port))
            security->setStickyEnabled(false);
        return;
    }
    if (CPortSecurityProcess* security = record(*port))
        security->setStickyEnabled(true);
}

void switchportPortSecurityMacAddressStickyMacCallBack(const CWords& words, CLine& line)
{
    addSecureAddress(words, line, CPortSecurityProcess::eSticky);
}

void showPortSecurityCallBack(const CWords&, CLine&)
{
    // The summary of all ports prints nothing.
}

void showPortSecurityInterfaceCallBack(const CWords& words, CLine& line)
{
    // The port is named by the words before an output modifier.
    const auto bar = std::find(words.begin(), words.end(), "|");
    const auto at = std::find(words.begin(), bar, "interface");
    std::string name;
    // The words after "interface" are joined without spaces, so "FastEthernet 0/1" is looked up as
    // "FastEthernet0/1". Without that keyword the loop does not run and the name stays empty.
    for (auto it = at == bar ? bar : at + 1; it != bar; ++it)
        name += *it;
    auto* port
        = line.getDevice() ? dynamic_cast<CSwitchPort*>(line.getDevice()->getPortByName(name)) : nullptr;
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    const CPortSecurityProcess* security = existingRecord(*port);
    // A port without a record is shown with fixed default values, so that displaying it does not
    // create a record.
    if (!security) {
        for (const char* text :
            { "Port Security              : Disabled", "Port Status                : Secure-down",
                "Violation Mode             : Shutdown", "Aging Time                 : 0 mins",
                "Aging Type                 : Absolute", "SecureStatic Address Aging : Disabled",
                "Maximum MAC Addresses      : 1", "Total MAC Addresses        : 0",
                "Configured MAC Addresses   : 0", "Sticky MAC Addresses       : 0",
                "Last Source Address:Vlan   : 0000.0000.0000:0", "Security Violation Count   : 0" })
            line.println(text);
        return;
    }
    // Error-disabled is tested first and wins over the rest. "Secure-up" needs both port security
    // enabled and the protocol up; an enabled port whose protocol is down shows "Secure-down".
    const char* status = port->isErrorDisabled()        ? "Secure-shutdown"
        : security->isEnabled() && port->isProtocolUp() ? "Secure-up"
                                                        : "Secure-down";
    const auto& last = security->getLastSourceAddress();
    line.println(
        std::string("Port Security              : ") + (security->isEnabled() ? "Enabled" : "Disabled"));
    line.println(std::string("Port Status                : ") + status);
    line.println("Violation Mode             : Shutdown");
    line.println("Aging Time                 : 0 mins");
    line.println("Aging Type                 : Absolute");
    line.println("SecureStatic Address Aging : Disabled");
    line.println("Maximum MAC Addresses      : " + std::to_string(security->getMaximum()));
    line.println("Total MAC Addresses        : " + std::to_string(security->getTotalAddressCount()));
    line.println("Configured MAC Addresses   : " + std::to_string(security->getConfiguredAddressCount()));
    line.println("Sticky MAC Addresses       : 0");
    line.println("Last Source Address:Vlan   : " + last.first.toString() + ":" + std::to_string(last.second));
    line.println("Security Violation Count   : " + std::to_string(security->getViolationCount()));
    line.println("");
}

void showPortSecurityInterfaceAddressCallBack(const CWords&, CLine&)
{
    // The address listing prints nothing.
}

} // namespace CommandSet
