#pragma once

#include "engine/devices/NetworkWorkspace.h"
#include "gui/workspace/PhysicalObject.h"

#include <QtCore/QSize>
#include <QtWidgets/QWidget>

#include <memory>
#include <utility>

class CLogicalWorkspace;
class CRackView;
class QGraphicsScene;
class QStackedLayout;
class CSelectedItems;

// A document's workspace: the logical view and the physical tree. It writes and reads the workspace parts of
// the network file.
class CWorkspace : public QWidget, public CNetworkWorkspace
{
    Q_OBJECT
public:
    explicit CWorkspace(QWidget* parent = nullptr);
    ~CWorkspace() override;

    CLogicalWorkspace* logicalView() const { return m_logical; }
    // The logical view's canvas, whichever view is shown: packets are drawn there.
    QGraphicsScene* getCanvas() const;
    double getTopZ() const;
    // Whether the device's icon belongs to the cluster the logical view shows.
    bool checkIfCurrent(const Device::CDevice* device) const;
    // The selection the workspace's views share.
    CSelectedItems* getSelectedItems() const { return m_selectedItems.get(); }
    CPhysicalObject* physicalRoot() const { return m_physicalRoot.get(); }
    CPhysicalObject* homeCloset() const { return m_homeCloset; }
    QString getLogicalBackgroundPath() const { return m_logicalBackgroundPath; }
    void setLogicalBackgroundPath(const QString& path) { m_logicalBackgroundPath = path; }
    // A wiring closet under an Intercity, city or building (20 by 20 metres at 50, 50); null elsewhere.
    CPhysicalObject* addCloset(CPhysicalObject* place);

    // The physical view: the wiring closet view of the home closet, built anew whenever it is shown.
    void switchToPhysical();
    void switchToLogical();
    bool isPhysicalShown() const { return m_physicalShown; }
    // Shows the closet's racks and tables; false for a node that is no wiring closet.
    bool showCloset(CPhysicalObject* closet);
    CRackView* rackView() const { return m_rackView; }
    double getPhysicalScale() const { return m_physicalScale; }
    int getPhysicalZoomStep() const { return m_physicalZoomStep; }
    // The main window's zoom: the closet view's steps 160, 200 and 240 (scale 0.4, 0.25, 0.1) while it is
    // shown, the logical view's otherwise.
    void zoomIn();
    void zoomOut();
    void zoomReset();

    // CNetworkWorkspace
    QDomElement createWorkspaceElement(QDomDocument& doc, Device::CDevice* device) override;
    bool deserializeDeviceItem(const QDomElement& logical, Device::CDevice* device) override;
    bool placeDevice(const QString& path, Device::CDevice* device) override;
    void forgetDevice(Device::CDevice* device) override;
    void connection(Link::CCable* cable) override;
    int getSelectedItemCount() const override;
    QDomElement serialize(QDomDocument& doc) override;
    bool deserialize(const QDomElement& physicalWorkspace, QString* error) override;
    QDomElement serializeClusters(QDomDocument& doc) override;
    bool deserializeClusters(const QDomElement& clusters, QString* error) override;
    QDomElement serializeLines(QDomDocument& doc) override;
    QDomElement serializeRectangles(QDomDocument& doc) override;
    QDomElement serializeEllipses(QDomDocument& doc) override;
    void deserializeLines(const QDomElement& first) override;
    void deserializeRectangles(const QDomElement& first) override;
    void deserializeEllipses(const QDomElement& first) override;
    void showRootClusterContents() override;
    QStringList takeReadWarnings() override;
    bool isDeviceInCurrentCluster(const Device::CDevice* device) const override;
    bool deserialize32(const QDomElement& x, const QDomElement& y, Device::CDevice* device) override;
    void stop() override;
    void start() override;
    CCopiedSelection copySelection(QDomDocument& doc, QDomElement& clusters) override;
    void beginPaste() override;
    bool pasteCluster(const QDomElement& cluster, QString* error) override;
    bool pasteDeviceItem(const QDomElement& logical, Device::CDevice* device, QString* error) override;
    bool pasteNote(const QDomElement& note, QString* error) override;
    void endPaste() override;
    bool isDeviceNameUsed(const QString& name) const override;

public slots:
    // The select tool, leaving the add-PDU state.
    void doSelect();
    // The logical view picks devices for a new PDU.
    void doAddPDUState();
    void addDevice(Device::CDevice* device) override;
    // A device brought back by undo: into the place its recorded path names (a rack or table of that closet
    // with room, made anew when the old one went), or the home closet when the place is gone.
    void restoreDevice(const QString& path, Device::CDevice* device);
    void deleteDevice(Device::CDevice* device);
    void addLink(Link::CLink* link);
    void deleteLink(Link::CLink* link);

    // ---- Device templates ----
    // The Device Template Manager of the logical view, the workspace's tool state reset first.
    void doSaveTemplateManager();

    // ---- Navigating and rearranging the physical tree (the location bar and dialog) ----
public:
    // The place the physical view shows: never a rack, table or device; null before the physical view
    // was first shown.
    CPhysicalObject* getCurrentLocation() const { return m_currentLocation; }
    // The grids of the Intercity, City and Building levels (spacing in metres, on).
    std::pair<QSize, bool> getInterCityGrid() const { return m_interCityGrid; }
    std::pair<QSize, bool> getCityGrid() const { return m_cityGrid; }
    std::pair<QSize, bool> getBuildingGrid() const { return m_buildingGrid; }
    // 0 none, 1 move object.
    int getPhysicalTool() const { return m_physicalTool; }

public slots:
    // Shows the place (a rack or table: its closet; a device node: nothing) and names its path to the bar.
    void switchTo(CPhysicalObject* place);
    void switchTo(const QString& path);
    void switchToHomeCloset();
    void switchToInterCity();
    // A new city, building or closet at the current location where its level allows one.
    void addCity();
    void addBuilding();
    void addCloset();
    // Toggles move-object mode, the bar's move button shown down while it lasts.
    void setMoveDevice();
    void resetState();
    // Moves the place or device node into the destination; `object` becomes the node that now stands for
    // it (a device's node is made anew by its placement).
    void moveObject(CPhysicalObject*& object, CPhysicalObject* destination);

signals:
    // The city, building and closet names on the path of the place shown (empty where none).
    void updateToolbar(QString& city, QString& building, QString& closet);

signals:
    // The logical view's add-PDU tool picked a device.
    void deviceSelected(Device::CDevice* device);

private:
    void buildDefaultTree();
    void warn(const QString& text);

    // Made before the view and kept until after it: the view holds it.
    std::unique_ptr<CSelectedItems> m_selectedItems;
    CLogicalWorkspace* m_logical;
    std::unique_ptr<CPhysicalObject> m_physicalRoot;
    CPhysicalObject* m_homeCloset = nullptr;
    QString m_logicalBackgroundPath;
    QStackedLayout* m_stack = nullptr;
    CRackView* m_rackView = nullptr;
    CPhysicalObject* m_shownCloset = nullptr;
    bool m_physicalShown = false;
    double m_physicalScale = 0.25;
    int m_physicalZoomStep = 200;
    void setPhysicalZoomStep(int step);
    // A closet shown again after its racks or tables changed.
    void rebuildRackView();
    QStringList m_readWarnings;

    // ---- Navigating and rearranging the physical tree ----
    CPhysicalObject* m_currentLocation = nullptr;
    std::pair<QSize, bool> m_interCityGrid { QSize(2000, 2000), false };
    std::pair<QSize, bool> m_cityGrid { QSize(200, 200), false };
    std::pair<QSize, bool> m_buildingGrid { QSize(20, 20), false };
    int m_physicalTool = 0;
};
