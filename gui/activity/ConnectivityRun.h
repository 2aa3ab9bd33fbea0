#pragma once

namespace Traffic {
class CUserTraffic;
}
namespace Simulation {
class CScheduler;
}

// Sends the traffic three times in simulation mode, the scheduler advanced 5000 ms after each, and answers
// the state it reached. The mode it found is put back afterwards, so a test run in simulation mode keeps the
// event list. Takes the traffic over and releases it.
int runConnectivityTest(Traffic::CUserTraffic* traffic, Simulation::CScheduler* scheduler);
