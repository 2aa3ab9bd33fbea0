#pragma once

// A one-shot activity that a terminal line runs on simulated time (a ping, a traceroute) until it ends by
// itself or the user aborts it. The line holds its running job through this interface.
class CJob
{
public:
    virtual ~CJob() = default;
    virtual void start() = 0;
    // Ends the job at once, on the user's request.
    virtual void finish() = 0;
};
