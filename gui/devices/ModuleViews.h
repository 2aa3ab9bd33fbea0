#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <utility>
#include <vector>

class QDropEvent;
class QMimeData;
namespace Device {
class CDevice;
class CDeviceDescriptor;
}
namespace Port {
class CModule;
class CModuleDescriptor;
class CPhysicalView;
class CPort;
class CPortView;
}

class CModuleTarget;

// What module drags carry. A card names its model by type code and model name; a module taken out of its bay
// names the bay by a handle of this process's table, with the process's own mark, so that data from another
// program or a bay gone meanwhile finds nothing.
namespace ModuleDrag {

QString moduleMimeType();     // "Halvo/Module"
QString dropModuleMimeType(); // "Halvo/DropModule"
QMimeData* encodeModule(const Port::CModuleDescriptor& model);
// The registered model; null for foreign, malformed or unknown data.
Port::CModuleDescriptor* decodeModule(const QMimeData* data);
// The bay being dragged; null unless its drag is running in this process.
CModuleTarget* decodeDropModule(const QMimeData* data);

} // namespace ModuleDrag

// One rectangle of a device picture: a bay (empty, or showing the module in it), the power switch or a port.
// Bays of a module are laid out by the module's own target, so the targets mirror the module tree.
class CModuleTarget : public QWidget
{
    Q_OBJECT
public:
    enum EKind { eBay = 0, ePowerSwitch = 1, ePort = 2 };

    // A null picture path makes an empty bay. The caller places the target and sets its rectangle, parent
    // module, slot and kind.
    CModuleTarget(Device::CDevice* device, const QString& picturePath, QWidget* parent, double divisor,
        Port::CModule* module, const char* name, int mode, QWidget* owner);
    ~CModuleTarget() override;

    // The rectangle in the parent's picture at full size: left, top, right, bottom.
    void setBayRect(const QRect& rect) { m_bayRect = rect; }
    QRect bayRect() const { return m_bayRect; }
    void setParentModule(Port::CModule* module) { m_parentModule = module; }
    Port::CModule* parentModule() const { return m_parentModule; }
    void setSlotIndex(int slot) { m_slotIndex = slot; }
    int slotIndex() const { return m_slotIndex; }
    void setKind(int kind) { m_kind = kind; }
    int kind() const { return m_kind; }
    Port::CModule* module() const { return m_module; }
    Device::CDevice* device() const { return m_device; }
    double divisor() const { return m_divisor; }
    QString getImagePath() const { return m_picturePath; }
    bool isPowerOn() const { return m_powerOn; }
    const QPixmap& picture() const { return m_picture; }
    // Places the target at its rectangle divided by its divisor.
    void place();

    void setPowerImage(bool on, bool horizontal, int deviceType);
    void flipPowerSwitch();
    // The module's own bays and the modules in them, as child targets.
    void layoutBays();
    // Shows the module now in the bay (a drop plugged it in).
    void showModule(Port::CModule* module);

    // On rack and table pictures: a port area, hovered for the port's name.
    void setPort(Port::CPort* port) { m_port = port; }
    Port::CPort* port() const { return m_port; }
    int mode() const { return m_mode; }
    // Port areas and link lights of the module shown, on this target's picture (rack pictures only).
    void layoutPorts(Port::CModule* module);
    void setLinkLights(Port::CModule* module);
    // Cables of the module's cabled ports, and of the modules in its bays, down to the limit.
    void layoutCables(Port::CModule* module, int limit, const QPoint& offset);
    // The light widgets this target made, by port.
    const std::vector<std::pair<Port::CPort*, QPointer<QWidget>>>& lights() const { return m_lights; }

public slots:
    void zoomIn();
    void zoomOut();
    void home();

signals:
    void powerButClicked(bool on);
    void zoomedIn();
    void zoomedOut();
    void reset();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void rezoom(double divisor);
    void loadPicture();
    void startDragOut();
    void dropModule(QDropEvent* event);
    // The port's name while the port is there; nothing once it is gone.
    QString portToolTip() const;

    Device::CDevice* m_device;
    QString m_picturePath;
    double m_divisor;
    Port::CModule* m_module;
    Port::CModule* m_parentModule = nullptr;
    Port::CPort* m_port = nullptr;
    std::vector<std::pair<Port::CPort*, QPointer<QWidget>>> m_lights;
    QRect m_bayRect;
    int m_slotIndex = -1;
    int m_mode;
    int m_kind = eBay;
    QWidget* m_owner;
    QPixmap m_picture;
    bool m_powerOn = false;
    bool m_horizontal = false;
};

// The picture of a whole chassis with its bays, modules and power switch, at a zoom divisor of 1 to 4.
class CModuleContainer : public QWidget
{
    Q_OBJECT
public:
    CModuleContainer(Device::CDevice* device, QWidget* parent, bool powerOn, const char* name, double divisor,
        int mode, QWidget* owner);
    ~CModuleContainer() override;

    double divisor() const { return m_divisor; }
    Device::CDevice* device() const { return m_device; }
    QString getImagePath() const { return m_picturePath; }
    const std::vector<CModuleTarget*>& targets() const { return m_targets; }
    // The power switch, when the picture has one.
    CModuleTarget* powerSwitch() const;
    int mode() const { return m_mode; }

    // On rack and table pictures: port areas and link lights of a module drawn on the chassis itself.
    void layoutPorts(Port::CModule* module);
    void setLinkLights(Port::CModule* module);
    // A rack hangs the cables of every cabled port down to the limit (its y times the divisor).
    void layoutAllCables(int limit);
    void layoutCables(Port::CModule* module, int limit);
    // The modules whose ports got light widgets from the chassis, and those widgets by port.
    const std::vector<Port::CModule*>& litModules() const { return m_litModules; }
    const std::vector<std::pair<Port::CPort*, QPointer<QWidget>>>& lights() const { return m_lights; }

public slots:
    void zoomIn();
    void zoomOut();
    void home();
    void powerChanged(bool on);

signals:
    void powerState(bool on);
    // The device picked on a rack or table while the workspace's move tool is on.
    void moveDevice(Device::CDevice* device);
    void zoomedIn();
    void zoomedOut();
    void reset();

protected:
    void paintEvent(QPaintEvent* event) override;
    // On a rack or table, a click hands the device to the move tool when that is on, and otherwise opens the
    // device's window.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CModuleTarget* addTarget(const QString& picture, Port::CModule* module, Port::CModule* parentModule,
        const Port::CPhysicalView* bay, bool powerOn);
    void rezoom(double divisor);
    void addPortArea(Port::CPort* port, const Port::CPortView* view);
    void hangCable(Port::CPort* port, const Port::CPortView* view, int limit);

    Device::CDevice* m_device;
    std::vector<Port::CModule*> m_litModules;
    bool m_pressed = false;
    bool m_moveWired = false;
    std::vector<std::pair<Port::CPort*, QPointer<QWidget>>> m_lights;
    QString m_picturePath;
    QPixmap m_picture;
    double m_divisor;
    int m_mode;
    QWidget* m_owner;
    std::vector<CModuleTarget*> m_targets;
};

// A card of the MODULES list (or the module information picture): the module's picture, dragged onto a
// free bay to plug the module in; the list's header is not draggable.
class CModuleListButton : public QToolButton
{
    Q_OBJECT
public:
    CModuleListButton(QWidget* parent, const char* name, bool draggable);

    virtual void setModuleDescriptor(Port::CModuleDescriptor* model);
    Port::CModuleDescriptor* moduleDescriptor() const { return m_model; }
    QString modelName() const { return m_modelName; }

public slots:
    void modClicked() { }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString m_picturePath;
    QString m_modelName;
    int m_moduleType = -1;
    bool m_draggable;
    Port::CModuleDescriptor* m_model = nullptr;
};

// Racks and tables draw their devices with the chassis picture in its rack mode.
void installRackPictures();

// The pictures of chassis, modules, empty bays and power switches, drawn when the art has no file.
namespace ModuleArt {
// The art file when there is one, else the drawn picture: an empty bay (kind 2) or the power switch, on (3)
// or off (4).
QPixmap picture(const QString& art, const QSize& fullSize, double divisor, int kind);
QPixmap modulePicture(const QString& art, const Port::CModuleDescriptor& model, const QSize& fullSize, double divisor);
QPixmap chassisPicture(const QString& art, const Device::CDeviceDescriptor& device, const QSize& fullSize, double divisor);
}
