/*
 * Runs one scenario under several ways of driving the clock and reports where the resulting states
 * part. runEveryWay() gives each run a new network with the same seed and a function that moves
 * time through driveTo(); the scenario returns its state as text. differencesBetweenDrives() then
 * compares the texts line by line with the first run's. The state functions write such texts, with
 * ages and remaining times in them, so a timer that drifts shows up as well as a wrong route.
 */
#include "tests/support/SteppedRuns.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/Vlan.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace Test {

namespace {

std::uint64_t stepOf(EDrive drive)
{
    switch (drive) {
    case EDrive::FiveSecondSteps:
        return 5000;
    case EDrive::ThirtySecondSteps:
        return 30000;
    case EDrive::MinuteSteps:
        return 60000;
    default:
        // The two drives without a fixed step end here. driveTo() handles them before it divides
        // by the step.
        return 0;
    }
}

std::string portName(const Port::CPort* port)
{
    return port ? port->getName() : std::string("-");
}

// A newline at the end of the text adds no empty last line.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

const char* driveName(EDrive drive)
{
    switch (drive) {
    case EDrive::OneAdvance:
        return "one advance";
    case EDrive::FiveSecondSteps:
        return "5 s steps";
    case EDrive::ThirtySecondSteps:
        return "30 s steps";
    case EDrive::MinuteSteps:
        return "60 s steps";
    case EDrive::TimerByTimer:
        return "timer by timer";
    }
    return "?";
}

const std::vector<EDrive>& everyDrive()
{
    // The first drive listed is the one the others are measured against in
    // differencesBetweenDrives().
    static const std::vector<EDrive> drives { EDrive::OneAdvance, EDrive::FiveSecondSteps,
        EDrive::ThirtySecondSteps, EDrive::MinuteSteps, EDrive::TimerByTimer };
    return drives;
}

bool driveTo(CSimTime& time, std::uint64_t until, EDrive drive)
{
    const std::uint64_t start = time.now();
    // A target in the past cannot be reached and answers false; the present moment counts as
    // reached.
    if (until <= start)
        return until == start;
    // The scheduler's own advance, as the program's windows and scripts drive it.
    if (drive == EDrive::OneAdvance) {
        // advance() takes 32 bits, so a span over 4294967295 ms, about 49.7 days, is cut short and
        // the answer is false.
        time.advance(static_cast<std::uint32_t>(std::min<std::uint64_t>(until - start, UINT32_MAX)));
    } else if (drive == EDrive::TimerByTimer) {
        Simulation::CScheduler& scheduler = time.scheduler();
        // Peeked again after each firing, because a timer may queue others that are also due by
        // `until`.
        for (CNTTimer* next = scheduler.peekNextTimer(); next && next->getDueTime() <= until;
             next = scheduler.peekNextTimer())
            scheduler.fireNextTimer();
        // Firing leaves the clock at the last due time; this carries it over the rest of the span.
        time.runUntil(until);
    } else {
        // As many steps as the span holds: a clock that stands still on the way does not get there.
        const std::uint64_t step = stepOf(drive);
        // The division rounds up: 12000 ms in steps of 5000 gives (12000 + 4999) / 5000 = 3 steps,
        // of 5000, 5000 and 2000. The std::min keeps the last one from passing `until`.
        for (std::uint64_t steps = (until - start + step - 1) / step; steps > 0 && time.now() < until; --steps)
            time.advance(static_cast<std::uint32_t>(std::min(step, until - time.now())));
    }
    return time.now() == until;
}

std::vector<CDrivenState> runEveryWay(const CScenario& scenario, std::uint32_t seed)
{
    std::vector<CDrivenState> runs;
    for (EDrive drive : everyDrive()) {
        // Made anew for each drive and gone before the next, so no timers or tables carry over.
        // The scenario's text must therefore hold all that is to be compared.
        CWiredNetwork net(seed);
        std::string missed;
        // Refers to this run's network and must not be kept after the scenario returns. Only the
        // first miss is noted, since later ones may just follow from it.
        const auto to = [&](std::uint64_t until) {
            const std::uint64_t from = net.time.now();
            if (!driveTo(net.time, until, drive) && missed.empty())
                missed = "the clock stood still at " + std::to_string(net.time.now()) + " on its way from "
                    + std::to_string(from) + " to " + std::to_string(until) + "\n";
        };
        std::string state = scenario(net, to);
        // The note on a stalled clock goes in front of the state, so the run differs from the
        // first one unless that stalled in the same way.
        runs.push_back({ drive, missed + state });
    }
    return runs;
}

std::string differencesBetweenDrives(const std::vector<CDrivenState>& runs)
{
    std::string report;
    // An empty report means that no run differed from the first; with no runs there is nothing to
    // compare.
    if (runs.empty())
        return report;
    const std::vector<std::string> expected = linesOf(runs.front().state);
    for (std::size_t r = 1; r < runs.size(); ++r) {
        if (runs[r].state == runs.front().state)
            continue;
        const std::vector<std::string> actual = linesOf(runs[r].state);
        std::size_t at = 0;
        while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
            ++at;
        report += std::string(driveName(runs[r].drive)) + " differs from " + driveName(runs.front().drive)
            + " at line " + std::to_string(at + 1) + ":\n  " + (at < actual.size() ? actual[at] : "(end)")
            + "\n  instead of\n  " + (at < expected.size() ? expected[at] : "(end)") + "\n";
    }
    return report;
}

std::string routingState(Device::CRouter* router)
{
    std::ostringstream out;
    // Read once, so that all route ages below are measured from the same instant on the router's
    // own clock.
    const qint64 now = router->getDateTime().toMSecsSinceEpoch();
    if (auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess())) {
        Routing::CRoutingTable* table = routing->getRoutingTable();
        // Held during the whole walk, so that the counts and indices stay valid. Routes are
        // written in table order, so a changed order counts as a difference too.
        std::lock_guard<Routing::CRoutingTable> guard(*table);
        for (int n = 0; n < table->getNetworkCount(); ++n) {
            const Routing::CRoutingNetwork* network = table->getNetworkAt(n);
            for (int i = 0; i < network->getEntryCount(); ++i) {
                const Routing::CRoutingEntry* route = network->getEntryAt(i);
                out << "  route " << route->getType() << ' ' << route->getNetwork().toString() << '/'
                    << route->getSubnetMask().getMaskBits() << " [" << route->getAdminDistance() << '/'
                    << route->getMetric() << "] via " << route->getNextHop().toString() << ' '
                    << portName(route->getPort()) << (route->isPossiblyDown() ? " possibly down" : "");
                // A route without a valid time stamp is written without an age.
                if (route->getTimeStamp().isValid())
                    out << " age " << now - route->getTimeStamp().toMSecsSinceEpoch();
                out << '\n';
            }
        }
    }
    // A router whose RIP is not running adds no RIP lines at all, not even the update time.
    if (auto* rip = dynamic_cast<Rip::CRipProcess*>(router->getRipProcess()); rip && rip->isRunning()) {
        out << "  rip update in " << rip->getUpdateRemaining() << '\n';
        for (int e = 0; e < rip->getDatabaseEntryCount(); ++e) {
            const Routing::CNetworkRoutes* entry = rip->getDatabaseEntryAt(e);
            for (int i = 0; i < entry->getRouteCount(); ++i) {
                // The cast is unchecked and relies on the RIP database holding only RIP entries.
                const auto* route = static_cast<const Rip::CRipRoutingEntry*>(entry->getRouteAt(i));
                out << "  rip " << route->getNetwork().toString() << '/' << route->getSubnetMask().getMaskBits()
                    << " metric " << route->getMetric() << " via " << route->getNextHop().toString()
                    << (route->isPossiblyDown() ? " possibly down" : "")
                    << (route->isInHoldDown() ? " hold-down" : "") << " invalid " << route->getInvalidRemaining()
                    << " flush " << route->getFlushRemaining() << " hold " << route->getHoldDownRemaining() << '\n';
            }
        }
    }
    return out.str();
}

std::string arpState(Device::CDevice* device)
{
    // getArp() is called through each concrete class in turn. For any other device this stays
    // null, the cast below gives null as well and the text is empty.
    CProcess* process = nullptr;
    if (auto* router = dynamic_cast<Device::CRouter*>(device))
        process = router->getArp();
    else if (auto* pc = dynamic_cast<Device::CPc*>(device))
        process = pc->getArp();
    else if (auto* sw = dynamic_cast<Device::CSwitch*>(device))
        process = sw->getArp();
    auto* arp = dynamic_cast<Arp::CArpProcess*>(process);
    if (!arp)
        return std::string();
    std::ostringstream out;
    Arp::CArpTable* table = arp->getTable();
    for (unsigned i = 0; i < table->getEntryCount(); ++i) {
        const Arp::CArpEntry* entry = table->getEntryAt(i);
        // The stamp is written as stored, not turned into an age as for routes.
        out << "  arp " << entry->getIpAddress().toString() << ' ' << entry->getMacAddress().toString() << ' '
            << portName(entry->getPort()) << " stamp " << entry->getTimeStamp() << '\n';
    }
    return out.str();
}

std::string macState(Device::CDevice* device)
{
    auto* sw = dynamic_cast<Device::CSwitch*>(device);
    // Null both for a device that is no switch and for a switch without this kind of VLAN manager;
    // either way the text is empty.
    auto* vlans = sw ? dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager()) : nullptr;
    if (!vlans)
        return std::string();
    std::ostringstream out;
    for (int v = 0; v < vlans->getVlanCount(); ++v) {
        const Switching::CVlan* vlan = vlans->getVlanAt(v);
        const Switching::CMacTable* table = vlan->getMacTable();
        for (int i = 0; i < table->getEntryCount(); ++i) {
            const Switching::CMacEntry* entry = table->getEntryAt(i);
            out << "  mac " << vlan->getNumber() << ' ' << entry->getMacAddress().toString() << ' '
                << portName(entry->getPort()) << " age left " << entry->getRemainingAge() << '\n';
        }
    }
    return out.str();
}

std::string networkState(CWiredNetwork& net)
{
    // Sorting by name makes the text independent of the order in which devices were added. Names
    // must be unique, as a second device of the same name replaces the first. The order is that of
    // strings, so R10 comes before R2.
    std::map<std::string, Device::CDevice*> byName;
    for (unsigned i = 0; i < net.network.getNumberOfDevices(); ++i) {
        Device::CDevice* device = net.network.getDeviceByIndex(i);
        byName[device->getName().toStdString()] = device;
    }
    std::ostringstream out;
    out << "clock " << net.time.now() << '\n';
    for (const auto& [name, device] : byName) {
        out << name << '\n';
        if (auto* router = dynamic_cast<Device::CRouter*>(device))
            out << routingState(router);
        // Both give empty text for devices they do not cover, so no test of the type is needed
        // here.
        out << arpState(device) << macState(device);
    }
    return out.str();
}

} // namespace Test
