#pragma once

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>

#include <deque>
#include <map>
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

// The picture of one device in a rack or on a table: its body, name and a light for every port, with the
// cable of each cabled port hanging below it.
class CDevicePicture : public QWidget
{
    Q_OBJECT
public:
    // The scale is the closet view's, for the cable pictures.
    CDevicePicture(Device::CDevice* device, const QSize& size, double scale, QWidget* parent);
    Device::CDevice* getDevice() const { return m_device; }
    // The light of each port, by port.
    const std::map<Port::CPort*, QWidget*>& lights() const { return m_lights; }
    static QColor lightColour(int light);
    const std::vector<CPhysicalCable*>& cables() const { return m_cables; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Device::CDevice* m_device;
    std::map<Port::CPort*, QWidget*> m_lights;
    std::vector<CPhysicalCable*> m_cables;
};

// A rack (a frame with 102 slots) or a table, drawn by the program, with the pictures of the devices its node
// holds.
class CRackWidget : public QWidget
{
    Q_OBJECT
public:
    CRackWidget(CPhysicalObject* node, double scale, QWidget* parent);
    CPhysicalObject* node() const { return m_node; }
    bool isTable() const;
    const std::vector<CDevicePicture*>& pictures() const { return m_pictures; }
    // The top of a rack slot at the scale.
    int slotY(int slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPhysicalObject* m_node;
    double m_scale;
    std::vector<CDevicePicture*> m_pictures;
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
    // The light widget of a port below the closet; null for any other port.
    QWidget* lightOf(const Port::CPort* port) const;
    void startLightTimer();
    void stopLightTimer();
    void restoreTrafficLights();

protected:
    bool event(QEvent* event) override;

private:
    void handleLight(CRackLightEvent* event);

    CPhysicalObject* m_closet;
    double m_scale;
    std::vector<CRackWidget*> m_containers;
    std::map<const Port::CPort*, QPointer<QWidget>> m_lights;
    std::deque<Port::CPort*> m_traffic;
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
