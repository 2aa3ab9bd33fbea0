/*
 * Prints two router listings straight from live engine objects, without changing them. Each
 * handler casts the line's device to a router and, when that or a later lookup gives null, ends
 * without printing, so a non-router device gets no output. The protocols listing then walks the
 * ports in order, while the NAT listing goes from router to process to table.
 */
#include "cli/router/ShowProtocols.h"

#include "cli/engine/Line.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatTable.h"

#include <string>

namespace CommandSet {

void showProtocolsCallBack(const CWords&, CLine& line)
{
    const auto* router = dynamic_cast<const Device::CRouter*>(line.getDevice());
    if (!router)
        return;
    line.println("Global values:");
    line.println("  Internet Protocol routing is enabled");
    line.printStop();
    for (int i = 0; i < router->getOrderedPortCount(); ++i) {
        // The list can hold ports of other kinds; the cast gives null for them and they are left
        // out.
        const auto* port = dynamic_cast<const Port::CRouterPort*>(router->getOrderedPortAt(i));
        if (!port)
            continue;
        // Power is tested before the link, so a port switched off reads "administratively down"
        // whatever its link state.
        const std::string status = !port->getPower() ? "administratively down" : port->isLinkUp() ? "up" : "down";
        line.println(port->getName() + " is " + status + ", line protocol is " + (port->isProtocolUp() ? "up" : "down"));
        if (port->getIpAddress().isValid())
            line.println("  Internet address is " + port->getIpAddress().toString() + "/"
                + std::to_string(port->getSubnetMask().getMaskBits()));
        line.printStop();
    }
}

void showIpNatTranslationsCallBack(const CWords&, CLine& line)
{
    const auto* router = dynamic_cast<const Device::CRouter*>(line.getDevice());
    const auto* nat = router ? dynamic_cast<const Nat::CNatProcess*>(router->getNatProcess()) : nullptr;
    const Nat::CNatTable* table = nat ? nat->getTranslationTable() : nullptr;
    // Tested before the heading, so an empty table prints nothing at all.
    if (!table || table->getEntryCount() == 0)
        return;
    line.println("Pro  Inside global     Inside local       Outside local      Outside global");
    for (int i = 0; i < table->getEntryCount(); ++i)
        if (const Nat::CNatEntry* entry = table->getEntryAt(i))
            line.println(entry->formatTranslation());
    line.println("");
}

} // namespace CommandSet
