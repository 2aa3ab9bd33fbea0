#pragma once

#include "tests/support/WiredNetwork.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Device {
class CDevice;
class CRouter;
} // namespace Device

namespace Test {

// The ways a test can drive simulated time to a moment. A simulated network must reach the same state in
// each of them.
enum class EDrive {
    OneAdvance, // one advance of the scheduler to the moment
    FiveSecondSteps, // advances of 5 s, the last one shorter
    ThirtySecondSteps,
    MinuteSteps,
    TimerByTimer, // one due time after the other, then the clock is carried to the moment
};
const char* driveName(EDrive drive);
const std::vector<EDrive>& everyDrive();

// Drives the clock to the absolute simulated time `until` in that way. Answers false when the clock did
// not get there (it stood still on the way); the clock never passes `until`.
bool driveTo(CSimTime& time, std::uint64_t until, EDrive drive);

// A scenario that changes a running network: it builds its network in `net`, reaches each moment at which
// it acts with `to` (absolute simulated milliseconds) and answers the state to compare.
using CScenario = std::function<std::string(CWiredNetwork& net, const std::function<void(std::uint64_t)>& to)>;

struct CDrivenState
{
    EDrive drive;
    std::string state;
};
// Runs the scenario once per drive, each time on a new network seeded alike, and answers each run's state.
std::vector<CDrivenState> runEveryWay(const CScenario& scenario, std::uint32_t seed = 1);
// Empty when every run reached the state of the one-advance run; otherwise, per differing run, its drive and
// the first line that differs.
std::string differencesBetweenDrives(const std::vector<CDrivenState>& runs);

// State texts for a scenario's answer, one line per item, ages and remaining times in milliseconds.
// The routing table, each route with its age, and the RIP database with each route's timers.
std::string routingState(Device::CRouter* router);
// The ARP table of a router, switch or PC, each entry with its age.
std::string arpState(Device::CDevice* device);
// The MAC tables of a switch, VLAN by VLAN, each entry with its remaining age.
std::string macState(Device::CDevice* device);
// Every device of the network by name: its clock, and the routing, ARP and MAC states that apply to it.
std::string networkState(CWiredNetwork& net);

} // namespace Test
