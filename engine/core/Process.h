#pragma once

#include "engine/core/FlatMap.h"

#include <vector>

namespace Device
{
class CDevice;
class CDeviceEvent;
} // namespace Device
namespace Port
{
class CPort;
}
namespace Param
{
class CParam;
}
namespace Traffic
{
class CSignal;
class CFrameInstance;
class CUserTraffic;
} // namespace Traffic

// A node of a device's process graph: every port and protocol engine is one.
// Packets go down through processSend and up through processReceive. The
// device creates, wires and owns its processes; a process never owns its
// neighbours or its device.
//
// Invariant kept by the link operations: q appears among p's lower processes
// exactly as often as p appears among q's higher processes.
class CProcess
{
public:
    CProcess();
    explicit CProcess(Device::CDevice* device);
    // Unlinks this process from every neighbour still linked to it, so that no
    // neighbour keeps a pointer to a deleted process. Deletes nothing else.
    virtual ~CProcess();

    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    // Checks the wiring (counts of higher and lower processes) and caches what
    // the kind needs; throws Util::CEngineException with the kind's text.
    virtual void init() = 0;
    // A packet coming up. The caller keeps the signal; the parameter record and
    // the frame instance may be null. The caller passes itself as `caller`.
    virtual bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
        CProcess* caller, Traffic::CFrameInstance* frame)
        = 0;
    // A packet going down; `port` is the one to send on when the caller chose
    // one. False when the packet was refused. The caller keeps the signal.
    virtual bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
        CProcess* caller, Traffic::CFrameInstance* frame)
        = 0;
    // An event of the device (power, port state), in listener order.
    virtual void processEvent(Device::CDeviceEvent* event) = 0;
    // Builds and sends a user-created traffic; the base accepts and does nothing.
    virtual bool processUserTraffic(Traffic::CUserTraffic* traffic);
    // Forgets the running state (tables, counters); the base has none.
    virtual void reset();

    void addLowerProcess(CProcess* lower);
    // Inserts before `index` (0..count; count appends). Throws "out of range."
    // past the end and changes nothing.
    void insertLowerProcess(CProcess* lower, int index);
    // Removes the first occurrence on each side; nothing happens without one.
    void removeLowerProcess(CProcess* lower);
    // Throws "out of range." when the index is not below the count.
    void removeLowerProcessAt(int index);

    bool hasHigherProcess(const CProcess* process) const;
    bool hasLowerProcess(const CProcess* process) const;
    int getHigherProcessCount() const { return static_cast<int>(m_higherProcesses.size()); }
    int getLowerProcessCount() const { return static_cast<int>(m_lowerProcesses.size()); }
    // Throw std::out_of_range for an index outside the list.
    CProcess* getHigherProcessAt(int index) const;
    CProcess* getLowerProcessAt(int index) const;
    Device::CDevice* getDevice() const { return m_device; }

protected:
    // Called on this process when a lower process is being deleted while still
    // linked, after it has left the lower list.
    virtual void lowerProcessDeleted(CProcess* lower);

    // Subclasses read both lists directly to check their wiring in init().
    std::vector<CProcess*> m_higherProcesses; // not owned, in link order
    std::vector<CProcess*> m_lowerProcesses; // not owned, in link order
    Device::CDevice* m_device = nullptr; // not owned; null without a device
};

// A process above several ports that knows, for each port it serves, the
// lower process through which that port is reached (the top of the port's
// stack, or the port itself).
class CPortMappedProcess : public CProcess
{
public:
    explicit CPortMappedProcess(Device::CDevice* device);
    ~CPortMappedProcess() override;

    // Links `lower` (as addLowerProcess) and maps the port to it. Throws
    // "Port is already mapped to another process." and changes nothing when the
    // port is mapped.
    void mapPort(CProcess* lower, Port::CPort* port);
    // Unlinks the mapped process (as removeLowerProcess) and forgets the port.
    // Throws "Port is not mapped to a process." when it is not mapped.
    void unmapPort(Port::CPort* port);
    // The mapped lower process, or null.
    CProcess* getProcessForPort(Port::CPort* port) const;
    const Util::CFlatMap<Port::CPort*, CProcess*>& getPortMap() const { return m_portMap; }

protected:
    void lowerProcessDeleted(CProcess* lower) override;

    Util::CFlatMap<Port::CPort*, CProcess*> m_portMap; // ordered by pointer value; nothing owned
};
