#pragma once

namespace Traffic {
class CFrameInstance;
}

// A picture of a packet drawn on the logical view in simulation mode. Every such canvas item answers the type
// 1103; a click on one that carries a frame instance opens that event's PDU information.
class CPduPicture
{
public:
    enum { Type = 1103 };
    virtual ~CPduPicture() = default;
    // The event the picture shows; null for the trail and the travelling outline.
    virtual Traffic::CFrameInstance* frameInstance() const { return nullptr; }
};
