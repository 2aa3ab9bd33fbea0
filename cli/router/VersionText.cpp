/*
 * Looks up the router model behind a terminal line and counts a device's ports by kind for the
 * version texts. The counting runs over two parallel arrays of names and texts, so an entry and
 * its text must keep the same index.
 */
#include "cli/router/VersionText.h"

#include "cli/engine/Line.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"

#include <array>

namespace CommandSet {

// A failed cast leaves its field null, so a line on another kind of device gives a model that
// tests false.
CRouterModel routerModel(CLine& line)
{
    CRouterModel model;
    model.router = dynamic_cast<Device::CRouter*>(line.getDevice());
    if (model.router)
        model.descriptor = dynamic_cast<const Device::CRouterDescriptor*>(model.router->getDescriptor());
    return model;
}

std::vector<std::string> interfaceCountLines(const Device::CDevice& device, unsigned* total)
{
    static const std::array<const char*, 4> kinds = { "Ethernet", "FastEthernet", "GigabitEthernet", "Serial" };
    static const std::array<const char*, 4> texts = { " Ethernet/IEEE 802.3 interface(s)",
        " FastEthernet/IEEE 802.3 interface(s)", " Gigabit Ethernet/IEEE 802.3 interface(s)",
        " Low-speed serial(sync/async) network interface(s)" };
    std::array<unsigned, 4> counts {};
    for (int i = 0; i < device.getPortCount(); ++i) {
        const Port::CPort* port = device.getPortAt(i);
        if (!port || port->getType() == Port::eSubInterface)
            continue;
        const std::string name = port->getTypeName();
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            // The match is exact, so a port of another type is left out of the total too. Two
            // FastEthernet ports, one Serial port and a sub-interface give a total of 3 and two
            // lines, FastEthernet first.
            if (name == kinds[kind]) {
                ++counts[kind];
                break;
            }
        }
    }
    std::vector<std::string> lines;
    if (total)
        *total = 0;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (total)
            *total += counts[kind];
        if (counts[kind] > 0)
            lines.push_back(std::to_string(counts[kind]) + texts[kind]);
    }
    return lines;
}

} // namespace CommandSet
