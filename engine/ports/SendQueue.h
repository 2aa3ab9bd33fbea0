#pragma once

#include "engine/core/Pdu.h"

#include <cstddef>
#include <deque>
#include <memory>

class CProcess;

namespace Traffic {
class CFlowChartNode;
class CFrameInstance;
class CUserTraffic;
}

namespace Port {

class CPort;

// The frames a process holds for its port while the port is busy, oldest first. Each waiting frame is a copy
// of its own and keeps the user-traffic record of its event alive in the simulation, so the frame can leave
// later in an event of its own. A new frame never overtakes older ones.
class CPortSendQueue
{
public:
    CPortSendQueue(CProcess& owner, const Traffic::CFlowChartNode& bufferStep, const Traffic::CFlowChartNode& takeOutStep);
    ~CPortSendQueue();
    CPortSendQueue(const CPortSendQueue&) = delete;
    CPortSendQueue& operator=(const CPortSendQueue&) = delete;

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Queues a copy of the signal. Alone in the queue with the port free, it goes at once and the port's answer
    // is returned; otherwise it waits (with the buffer step) and the oldest frame goes if the port is free.
    bool send(CPort& port, const Traffic::CSignal& signal, Traffic::CFrameInstance* frame);
    // Hands the oldest frame to the port, in an event of its own with the take-out step; false when nothing
    // went (the port is busy or nothing waits) or the port refused it.
    bool sendFront(CPort* port);
    // Drops the oldest frame, once the port has sent it. Nothing when none of the waiting frames is on its way:
    // the queue was emptied while a frame was on the line, and the frames queued since have not gone yet.
    void popFront();
    void clear();

private:
    void dropFront();

    struct CEntry
    {
        std::unique_ptr<Traffic::CSignal> frame; // our copy
        Traffic::CUserTraffic* traffic = nullptr; // the record of the copy's event, or null
        bool counted = false; // we hold a reference on it
    };

    CProcess& m_owner;
    const Traffic::CFlowChartNode& m_bufferStep;
    const Traffic::CFlowChartNode& m_takeOutStep;
    std::deque<CEntry> m_entries;
    bool m_frontOnLine = false; // the oldest frame was handed to the port
};

} // namespace Port
