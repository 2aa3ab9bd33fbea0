#pragma once

#include "engine/core/Timer.h"

#include <string>

namespace Port {
class CRouterPort;
}

namespace Ospf {

class COspfArea;
class COspfProcess;

// The hello sender of one OSPF port: the first hello at once, then one every
// hello interval (read anew at every tick).
class COspfHelloProtocol
{
public:
    COspfHelloProtocol(COspfProcess* process, COspfArea* area, Port::CRouterPort* port);

    void start();
    void stop() { m_timer.cancel(); }
    void onHelloTimer();
    void sendHello();
    // Whole seconds until the next hello, as hh:mm:ss.
    std::string getHelloDueText() const;
    Port::CRouterPort* getPort() const { return m_port; }

private:
    Port::CRouterPort* m_port; // not owned
    COspfProcess* m_process; // not owned
    COspfArea* m_area; // not owned
    CTimerHandle m_timer;
};

} // namespace Ospf
