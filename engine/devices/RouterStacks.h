#pragma once

namespace Port {
class CPort;
}

namespace Device {

class CRouter;

// What the link layers build under a router's ports: the per-kind stack between the port and the router's
// port dispatcher when a port is added, its tear-down when the port goes, and the change of a serial port's
// encapsulation (0 HDLC, 1 PPP, 2 Frame Relay) or of an Ethernet sub-interface's tagging (3 off, 4 on).
// The link layers install one at start-up; the router builds the loopback stack itself.
class CRouterPortStacks
{
public:
    virtual ~CRouterPortStacks() = default;
    virtual void buildStack(CRouter& router, Port::CPort& port) = 0;
    virtual void tearDownStack(CRouter& router, Port::CPort& port) = 0;
    virtual void setSerialEncapsulation(CRouter& router, Port::CPort& port, int kind) = 0;
};

// Null removes it; the caller keeps ownership.
void setRouterPortStacks(CRouterPortStacks* stacks);
CRouterPortStacks* routerPortStacks();

} // namespace Device
