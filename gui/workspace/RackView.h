#pragma once

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>

#include <deque>
#include <utility>
#include <vector>

class CPhysicalCable;
class CPhysicalObject;
class QHBoxLayout;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
}

// A port light change for the wiring closet view: 2235 + light (0 off, 1 amber, 2 up, 3 traffic), with the
// port and its device as the engine named them. Both may be gone by the time it arrives.
class CRackLightEvent : public QEvent
{
public:
    static constexpr int kFirstType = 2235;
    CRackLightEvent(int light, Port::CPort* port, Device::CDevice* device)
        : QEvent(static_cast<QEvent::Type>(kFirstType + light)), port(port), device(device)
    {
    }
    Port::CPort* port;
    Device::CDevice* device;
};

// A rack (a frame with 102 slots) or a table, drawn by the program, with the pictures of the devices its node
// holds (made by the installed picture maker); a rack hangs the cables of its pictures.
class CRackWidget : public QWidget
{
    Q_OBJECT
public:
    CRackWidget(CPhysicalObject* node, double scale, QWidget* parent);
    CPhysicalObject* node() const { return m_node; }
    bool isTable() const;
    // The pictures and, at the same index, their devices (only compared once the device may be gone).
    const std::vector<QWidget*>& pictures() const { return m_pictures; }
    const std::vector<Device::CDevice*>& devices() const { return m_devices; }
    // The top of a rack slot at the scale.
    int slotY(int slot) const;
    // The divisor the pictures are drawn at: 1 / scale / 2.
    double divisor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPhysicalObject* m_node;
    double m_scale;
    std::vector<QWidget*> m_pictures;
    std::vector<Device::CDevice*> m_devices;
};

// The wiring closet view: the closet's racks and tables left to right. Port lights follow the engine's posted
// light events; a traffic flash is turned back by a 100 ms timer.
class CRackView : public QScrollArea
{
    Q_OBJECT
public:
    CRackView(CPhysicalObject* closet, double scale, QWidget* parent);
    ~CRackView() override;

    CPhysicalObject* closet() const { return m_closet; }
    double scale() const { return m_scale; }
    const std::vector<CRackWidget*>& containers() const { return m_containers; }
    // The light widget of a port of a device on the closet's pictures; null for any other port.
    QWidget* lightOf(const Port::CPort* port) const;
    void startLightTimer();
    void stopLightTimer();
    void restoreTrafficLights();

protected:
    bool event(QEvent* event) override;

private:
    void handleLight(CRackLightEvent* event);
    // Whether a device of the closet's pictures is the port's, and both are still there.
    bool isShownPort(const Device::CDevice* device, const Port::CPort* port) const;
    // Lets go of the light widgets of every port of the closet's devices.
    void clearLightWidgets();

    CPhysicalObject* m_closet;
    double m_scale;
    std::vector<CRackWidget*> m_containers;
    std::deque<std::pair<Device::CDevice*, Port::CPort*>> m_traffic;
    int m_timer = 0;
};

// The closet view the engine's light events go to; null while none is shown.
CRackView* currentRackView();
void setCurrentRackView(CRackView* view);
// Whether the physical view is shown (the logical view's lights then wait); readable on any thread.
bool isPhysicalViewShown();
void setPhysicalViewShown(bool shown);
// Posts a light change to the shown closet view (any thread); nothing while none is shown.
bool isRackViewPosting();
void postRackLight(Device::CDevice* device, Port::CPort* port, int light);
