#pragma once

#include "tests/support/WiredNetwork.h"

namespace Device {
class CServer;
}

namespace Test {

// The application services' LAN, every device from the catalogue: PC0 10.0.0.2/24 (name server 10.0.0.3),
// Server0 10.0.0.3/24 whose DNS maps web.lab to itself, and R1 10.0.0.1/24 on FastEthernet0/0, all on one
// switch, run past the spanning-tree delay so that the switch forwards.
struct CServiceLan
{
    explicit CServiceLan(CWiredNetwork& net);
    bool complete() const { return pc0 && server0 && r1 && sw && ready; }

    Device::CPc* pc0 = nullptr;
    Device::CServer* server0 = nullptr;
    Device::CRouter* r1 = nullptr;
    Device::CSwitch* sw = nullptr;
    bool ready = false;
};

} // namespace Test
