#pragma once

// What ports and cables need of the subsystems above them. Each is a small interface that the real class
// implements; the port finds it by testing its higher process, its device or its signal.

namespace Device {
class CDevice;
}
namespace Link {
class CLink;
}
namespace Param {
class CParam;
}
namespace Traffic {
class CSignal;
class CFrameInstance;
} // namespace Traffic
class CProcess;

namespace Port {

class CPort;

// The medium access above a half-duplex Ethernet port (CSMA/CD): told when a frame begins to arrive while its
// own frame is still being sent, it keeps that frame queued instead of removing it at the end of
// transmission.
class CCollisionSensing
{
public:
    virtual ~CCollisionSensing() = default;
    virtual void setCollisionDetected() = 0;
};

// The repeating process above every port of a hub: in simulation mode it decides whether a signal that begins
// to arrive collides on the hub, and marks the frames involved.
class CCollisionDomain
{
public:
    virtual ~CCollisionDomain() = default;
    virtual void checkCollision(Traffic::CSignal* signal, CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame)
        = 0;
};

// A signal that hubs and repeaters pass on raw: it goes straight to the far port's higher process, without
// transmission time, frame instance or end of transmission.
class CRepeatedSignal
{
public:
    virtual ~CRepeatedSignal() = default;
};

// A frame of the wireless encapsulation: the medium hands data frames only to associated antennas and every
// other frame to all antennas in range.
class CWirelessFrame
{
public:
    virtual ~CWirelessFrame() = default;
    // The frame-type word is 0x2000 to 0x2FFF.
    virtual bool isDataFrame() const = 0;
};

// The WAN cloud, which switches one of its telephone ports between telephone and DSL signalling according to
// the device at the other end of the line.
class CPotsPortSwitching
{
public:
    virtual ~CPotsPortSwitching() = default;
    virtual void setPotsPortDsl(CPort* port, bool dsl) = 0;
};

// What ports and cables tell the main window and the workspace of the installed document. The engine never
// touches a widget: an implementation posts events to the views. Without one (tests, the engine alone)
// nothing is drawn and nothing is closing.
class CWorkspaceNotifier
{
public:
    virtual ~CWorkspaceNotifier() = default;
    // The main window is shutting down.
    virtual bool isClosing() const = 0;
    // The simulation toolbar is shown (simulation mode).
    virtual bool isSimulationToolbarShown() const = 0;
    virtual bool isLogicalShown() const = 0;
    virtual bool isRackViewShown() const = 0;
    // Redraws the lights of the link on the logical view (a posted canvas update).
    virtual void updateCanvas(Link::CLink* link) = 0;
    // Posts the port's new light to the rack view.
    virtual void postRackViewUpdate(Device::CDevice* device, CPort* port, int light) = 0;
    // Removes the drawn link between the two devices from the views.
    virtual void disconnection(Device::CDevice* first, Device::CDevice* second) = 0;
    // Draws on the logical view a link made elsewhere (a wireless association: connection type 8109, no
    // cable).
    virtual void connection(Device::CDevice*, Device::CDevice*, int) { }
};

// Installed by the main window; null to remove it. The caller keeps ownership.
void setWorkspaceNotifier(CWorkspaceNotifier* notifier);
CWorkspaceNotifier* workspaceNotifier();

} // namespace Port
