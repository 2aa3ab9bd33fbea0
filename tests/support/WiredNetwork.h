#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Network.h"
#include "tests/support/SimTime.h"

#include <cstdint>
#include <string>
#include <vector>

class CJob;
namespace Device {
class CDevice;
class CPc;
class CRouter;
class CSwitch;
} // namespace Device
namespace Icmp {
class CIcmpProcess;
}
namespace Link {
class CCopper;
}
namespace Port {
class CPort;
}

namespace Test {

// Runs the program's start-up registrations (process classes, catalogue, command lines; not the stored
// preferences) once in this test process, with a fixed seed.
void startWiredEngine();

// A network as the program builds one: devices from the catalogue through the real start-up hooks, copper
// cables, its own simulation controller, and simulated time.
class CWiredNetwork
{
public:
    explicit CWiredNetwork(std::uint32_t seed = 1);
    ~CWiredNetwork();

    // A device of the catalogue model, named, added to the network and switched on.
    Device::CDevice* add(int type, const char* model, const char* name);
    template <class T> T* add(int type, const char* model, const char* name)
    {
        return dynamic_cast<T*>(add(type, model, name));
    }
    // A straight-through (or crossover) cable between the named ports; null when a port is missing or taken.
    Link::CCopper* cable(Device::CDevice* a, const std::string& portA, Device::CDevice* b,
        const std::string& portB, bool crossOver = false);
    Link::CCopper* cable(Port::CPort* a, Port::CPort* b, bool crossOver = false);
    // Runs simulated time until the router or switch has finished booting (at once without an
    // operating-system image, which stops it in the ROM monitor or boot loader); a switch's ports are then
    // switched on as its boot would. False when it is still booting after a minute.
    bool settle(Device::CDevice* device);
    // Sets the host port's address; false when the port is missing or carries none.
    static bool setAddress(
        Device::CDevice* device, const std::string& port, const char* address, const char* mask);

private:
    struct CRestore
    {
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        ~CRestore();
    } m_restore;

public:
    CSimTime time;
    Simulation::CSimulation simulation;
    CNetwork network;
};

// The n-th switch port of the switch in module order (0 the first), or null.
Port::CPort* switchPortAt(const Device::CSwitch* sw, int n);

// The ping road, every device from the catalogue and cabled:
//   PC0 10.0.0.2/24 gateway 10.0.0.1 - switch port 0 | switch port 1 - router FastEthernet0/0 10.0.0.1/24 |
//   router FastEthernet1/0 192.168.1.1/24 - PC1 192.168.1.2/24 gateway 192.168.1.1 (crossover).
// The router and the switch have finished booting and the router's two interfaces are up. The switch ports
// start listening: nothing crosses the switch until its spanning tree forwards, 30 s later.
struct CPingRoad
{
    Device::CPc* pc0 = nullptr;
    Device::CSwitch* sw = nullptr;
    Device::CRouter* router = nullptr;
    Device::CPc* pc1 = nullptr;
    // Every device was made and every cable joined.
    bool complete() const { return pc0 && sw && router && pc1; }
};
CPingRoad buildPingRoad(CWiredNetwork& net);

// A ping job of a device's ICMP process and what its callbacks reported, each line with the clock:
// "<ms> reply <address> time=<ms> TTL=<ttl>", "<ms> timeout", "<ms> unreachable <address>",
// "<ms> finished sent=<n> received=<n>", "<ms> abort".
class CPingRecorder
{
public:
    explicit CPingRecorder(CSimTime& time)
        : m_time(&time)
    {
    }
    // Starts a ping of `count` echoes (2 s time-out, 1 s apart); false when the device has no ICMP process.
    bool start(Device::CDevice* device, const char* destination, int count, int timeout = 2000);
    // Runs simulated time until the job finished (at most limit ms between timers).
    bool runToEnd(std::uint64_t limit = 60000);

    std::vector<std::string> lines;
    bool finished = false;

private:
    static void onReply(void* user);
    static void onTimeout(void* user);
    static void onUnreachable(void* user);
    static void onFinished(void* user);
    static void onAbort(void* user);
    void add(const std::string& text);

    CSimTime* m_time;
    CJob* m_job = nullptr; // owned by the ICMP process
};

} // namespace Test
