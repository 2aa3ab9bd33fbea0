#pragma once

#include "gui/shell/EngineTypes.h"
#include "gui/workspace/ConnectionItem.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaType>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsView>

#include <memory>
#include <vector>

class CComponentItem;
class CCursorBank;
class QGraphicsRectItem;
class QGraphicsScene;
namespace Device {
class CDevice;
class CDeviceDescriptor;
}
namespace Link {
class CCable;
class CLink;
}
namespace Port {
class CPort;
}

// What the engine posts to the logical view (it never calls a widget): a link's lights changed (2234), a
// connection to draw (2235), a wireless association to remove (2236).
class CLinkLightEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2234);
    explicit CLinkLightEvent(Link::CLink* link) : QEvent(kType), link(link) { }
    Link::CLink* link;
};
class CConnectionEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2235);
    CConnectionEvent(Device::CDevice* first, Device::CDevice* second, CConnectionItem::CONNECT_TYPES type,
        Link::CCable* cable)
        : QEvent(kType), first(first), second(second), type(type), cable(cable)
    {
    }
    Device::CDevice* first;
    Device::CDevice* second;
    CConnectionItem::CONNECT_TYPES type;
    Link::CCable* cable;
};
class CDisconnectionEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2236);
    CDisconnectionEvent(Device::CDevice* first, Device::CDevice* second) : QEvent(kType), first(first), second(second) { }
    Device::CDevice* first;
    Device::CDevice* second;
};

// The logical view: device icons and the links between them on a canvas, with the tools that place, wire,
// select, move and delete them.
class CLogicalWorkspace : public QGraphicsView
{
    Q_OBJECT
public:
    enum EState {
        eSelect = 0,
        eHand = 1,
        eNote = 2,
        eButtonDown = 6,
        eDragging = 7,
        eCableFirst = 8,
        eCableSecond = 9,
        eAutoFirst = 10,
        eAutoSecond = 11,
        eInspect = 12,
        eDeleteTool = 13,
        eAddPdu = 14,
        ePlaceOnce = 15,
        ePlaceRepeat = 16
    };

    explicit CLogicalWorkspace(QWidget* parent = nullptr);
    ~CLogicalWorkspace() override;

    QGraphicsScene* canvas() const { return m_scene; }
    int getState() const { return m_state; }
    const std::vector<CComponentItem*>& icons() const { return m_icons; }
    std::vector<CConnectionItem*> linkItems() const;
    std::vector<QGraphicsItem*> selectedItems() const;
    CComponentItem* findComponentItem(const Device::CDevice* device) const;
    CConnectionItem* findLinkItem(const Link::CLink* link) const;
    // The device icon under the canvas point, or null.
    CComponentItem* iconAtPoint(const QPointF& point) const { return iconAt(point); }
    CConnectionItem* connectLine() const { return m_connectLine.get(); }
    Link::CCable* pendingCable() const { return m_pendingCable.get(); }
    int zoomPercent() const { return m_zoomPercent; }
    double zoomScale() const { return m_zoomPercent / 100.0; }

    // A new powered-on device of the model, centred on the point; null when the model is not registered.
    Device::CDevice* placeDevice(const QPointF& point, const QPixmap& picture, Device::CDeviceDescriptor* model);
    // An icon for a device that exists already (read from a file).
    CComponentItem* addDeviceIcon(const QPointF& point, const QPixmap& picture, Device::CDevice* device,
        const QString& clusterId);
    // The picture a device's model is shown with on the canvas.
    static QPixmap workspacePicture(const Device::CDeviceDescriptor* model, int typeCode);

    // The free pair of ports and the cable that suits them, already attached; null when none fits.
    static std::unique_ptr<Link::CCable> autoConnect(Device::CDevice* a, Device::CDevice* b,
        CConnectionItem::CONNECT_TYPES* type);
    // Whether a cable can join the two ports, its link type and, for copper, its copper kind.
    static bool findCableType(const Port::CPort* a, const Port::CPort* b, int* linkType, int* copperKind);
    // The ports offered by the port menu of a device, in menu order.
    static std::vector<Port::CPort*> freePorts(Device::CDevice* device);
    // The port menu's entry ids in menu order: 5000 for the console port, a port's index in the device for
    // the others, and 5001 alone ("No Available Ports") when no port is free.
    static constexpr int kConsoleEntry = 5000;
    static constexpr int kNoPortEntry = 5001;
    static std::vector<int> portMenuIds(Device::CDevice* device);
    // The port an entry id stands for; null for "No Available Ports" and ids that name no port.
    static Port::CPort* portOfMenuId(Device::CDevice* device, int id);

    void removeDevice(CComponentItem* icon);
    void removeLinkItem(CConnectionItem* item);
    // The device's icon and its links' items go; the network is not touched.
    void dropIcon(Device::CDevice* device);
    // Everything the view shows goes (the document is closing); the network keeps its devices.
    void clearItems();

public slots:
    void addItem(const QString& text, Device::CDeviceDescriptor* model, bool keep);
    void cancelItem();
    void doSelect();
    void doDelete();
    void doHand();
    void doNote();
    void doInspect();
    void doAddPdu();
    void connection(char letter);
    void connection(Device::CDevice* a, Device::CDevice* b, CConnectionItem::CONNECT_TYPES type, Link::CCable* cable);
    void connection(Link::CCable* cable);
    void disconnection(Device::CDevice* a, Device::CDevice* b);
    void disconnection(Link::CLink* link);
    void zoomIn();
    void zoomOut();
    void zoomReset();

signals:
    void changePLToolBoxState(int state);
    void deviceCreated(Device::CDevice* device);
    void deviceDeleted(Device::CDevice* device);
    void connectionCreated(Link::CLink* link);
    void connectionDeleted(Link::CLink* link);
    void reset();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A cursor of the workspace cursor bank on the viewport.
    void setToolCursor(int index);
    QGraphicsItem* topItemAt(const QPointF& point) const;
    CComponentItem* iconAt(const QPointF& point) const;
    Port::CPort* choosePort(CComponentItem* icon);
    void releaseInWiring(CComponentItem* icon, const QPointF& point);
    void finishLink(Device::CDevice* a, Device::CDevice* b);
    void connectionError();
    void deleteSelection();
    void moveSelection(const QPointF& offset);
    void deleteUnderTool(QGraphicsItem* item);

    QGraphicsScene* m_scene;
    // The view's own cursors, made once and kept while it lives.
    std::unique_ptr<CCursorBank> m_cursors;
    int m_state = eSelect;
    Device::CDeviceDescriptor* m_placeDescriptor = nullptr;
    QPixmap m_placeImage;
    char m_repeatCableLetter = 0;
    std::unique_ptr<Link::CCable> m_pendingCable;
    int m_dceEnd = -1;
    CConnectionItem::CONNECT_TYPES m_connectType = CConnectionItem::CONNECT_STRAIGHT;
    Port::CPort* m_connectPort1 = nullptr;
    CComponentItem* m_autoConnectFirst = nullptr;
    std::unique_ptr<CConnectionItem> m_connectLine;
    double m_nextIconZ = 20000.0;
    double m_nextLinkZ = 0.0;
    std::vector<CComponentItem*> m_icons;
    QGraphicsRectItem* m_selectRect = nullptr;
    QGraphicsItem* m_pressedItem = nullptr;
    QPointF m_pressPoint;
    QPointF m_lastPoint;
    int m_zoomPercent = 100;
    bool m_shownOnce = false;
    QPoint m_panFrom;
};

// The logical view the engine's events go to (the shown workspace's); null when none.
CLogicalWorkspace* currentLogicalView();
void setCurrentLogicalView(CLogicalWorkspace* view);
// Installs the engine's notifier that posts to the current logical view (once; the main window calls it).
void installWorkspaceNotifier();
// The main window is closing: the engine's events are no longer drawn.
void setWorkspaceClosing(bool closing);
