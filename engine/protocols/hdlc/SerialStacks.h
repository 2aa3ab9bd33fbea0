#pragma once

#include "engine/devices/RouterStacks.h"

namespace Port {
class CPort;
class CPortKeepAliveProcess;
}

namespace Hdlc {

// The router port stacks of the serial encapsulations. A serial port gets its encapsulation (HDLC unless
// changed; PPP over the phone signalling that queues its frames) on the port, mapped in the router's port dispatcher, with the router's IP side above it;
// a change of encapsulation replaces that process and hands the keepalive setting over. Every other port is
// left to the stacks installed before (Ethernet).
class CSerialPortStacks : public Device::CRouterPortStacks
{
public:
    void buildStack(Device::CRouter& router, Port::CPort& port) override;
    void tearDownStack(Device::CRouter& router, Port::CPort& port) override;
    void setSerialEncapsulation(Device::CRouter& router, Port::CPort& port, int kind) override;

    // The stacks this one passes the other ports to (not owned; may be null).
    void setNext(Device::CRouterPortStacks* next) { m_next = next; }
    Device::CRouterPortStacks* getNext() const { return m_next; }

private:
    void build(Device::CRouter& router, Port::CPort& port, int kind, bool keepAlive);

    Device::CRouterPortStacks* m_next = nullptr;
};

// The one instance the start-up installs.
CSerialPortStacks& serialPortStacks();

} // namespace Hdlc
