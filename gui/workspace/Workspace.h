#pragma once

#include "engine/devices/NetworkWorkspace.h"
#include "gui/workspace/PhysicalObject.h"

#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <memory>
#include <utility>

class CGeoView;
class CLogicalWorkspace;
class CRackView;
class QGraphicsScene;
class QStackedLayout;
class CSelectedItems;

// A document's workspace: a stack of the logical view, the geographic view of the physical places and, while
// a wiring closet is shown, that closet's view. It keeps the tree of places in step with the devices and
// links, and writes and reads the workspace parts of the network file.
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
    // Stores the logical view's background and shows it there; an empty path takes it away.
    void setLogicalBackgroundPath(const QString& path);
    // A wiring closet under an Intercity, city or building (20 by 20 metres at 50, 50); null elsewhere.
    CPhysicalObject* addCloset(CPhysicalObject* place);

    CGeoView* getGeoView() const { return m_geoView; }
    CPhysicalObject* getPhysicalRoot() const { return m_physicalRoot.get(); }
    // The place the physical view shows: an Intercity, city, building or wiring closet.
    CPhysicalObject* getCurrentLocation() const { return m_currentLocation; }
    bool isPhysicalShown() const { return m_physicalShown; }
    bool isLogicalShown() const;
    bool isRackViewShown() const;
    CRackView* rackView() const { return m_rackView; }
    double getPhysicalScale() const { return m_physicalScale; }
    int getPhysicalZoomStep() const { return m_physicalZoomStep; }
    // 0 none, 1 move object, 2 delete location.
    int getPhysicalTool() const { return m_physicalTool; }
    std::pair<QSize, bool> getInterCityGrid() const { return m_interCityGrid; }
    std::pair<QSize, bool> getCityGrid() const { return m_cityGrid; }
    std::pair<QSize, bool> getBuildingGrid() const { return m_buildingGrid; }
    QColor getGridColor() const { return m_gridColor; }
    // The move menu's entries below the node, each with the place or device it stands for; with an object to
    // move, only the places that can take it.
    struct CMoveEntry {
        QString text;
        QPixmap picture;
        CPhysicalObject* target;
    };
    std::vector<CMoveEntry> buildMoveMenu(CPhysicalObject* node, const CPhysicalObject* moved) const;
    // Shows the closet's racks and tables; false for a node that is no wiring closet.
    bool showCloset(CPhysicalObject* closet);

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
    // The select tool, leaving the add-PDU state and the physical tool modes.
    void doSelect();
    void doHand();
    void doInspect();
    void doNote();
    // The logical view's delete tool; in the physical view the delete-location mode.
    void doDelete();
    // Ends the physical tool mode.
    void resetState();
    // The main window's zoom: the closet view's steps 160, 200 and 240 (scale 0.4, 0.25, 0.1) while it is
    // shown, the logical view's while that is; the geographic view has none.
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void doZoomReset() { zoomReset(); }
    void nameChanged(Device::CDevice* device);

    // Shows the place the physical view was last at, leaving the logical view.
    void switchToPhysical();
    void switchToLogical();
    void switchToHomeCloset();
    void switchToInterCity();
    // The place of that path below the root ("Intercity,Home City"); an unknown path is ignored.
    void switchTo(const QString& path);
    // A closet gets its closet view, an Intercity, city or building the geographic view; a rack or table
    // shows its closet, a device node nothing.
    void switchTo(CPhysicalObject* place);
    void upLevel();
    void addCity();
    void addBuilding();
    void addCloset();
    void setMoveDevice();
    void setDeleteLocation();
    // The move menu over every place and device: the chosen one moves into the current location.
    void moveDevice();
    // The move menu for the place or device node: it moves to the place chosen.
    void moveDevice(CPhysicalObject* object);
    void moveDevice(Device::CDevice* device);
    // Moves a place or device node to the destination; `object` then names the node that stands for it.
    // A place goes only into a place of a higher level, never into itself or below itself.
    void moveObject(CPhysicalObject*& object, CPhysicalObject* destination);
    // Deletes a place, moving what it holds into the current location where it stood on the map. The home
    // closet and devices are refused with a warning.
    void deleteLocation(CPhysicalObject* place);
    void setGridSizes(std::pair<QSize, bool> interCity, std::pair<QSize, bool> city, std::pair<QSize, bool> building);
    void setGridColor(QColor color);
    // The background for the visible view: the logical view's or the shown place's; none for a closet.
    void setBackgroundPath(const QString& path);
    void setPhysicalBackgroundPath(const QString& path);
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

signals:
    // The logical view's add-PDU tool picked a device.
    void deviceSelected(Device::CDevice* device);
    // The names of the city, building and closet on the way to the place shown (empty where there is none).
    void updateToolbar(QString& city, QString& building, QString& closet);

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
    bool m_rackRebuildPending = false;
    CGeoView* m_geoView = nullptr;
    CPhysicalObject* m_currentLocation = nullptr;
    CPhysicalObject* m_shownCloset = nullptr;
    bool m_physicalShown = false;
    double m_physicalScale = 0.25;
    int m_physicalZoomStep = 200;
    int m_physicalTool = 0;
    bool m_overviewHidden = false;
    std::pair<QSize, bool> m_interCityGrid { QSize(2000, 2000), false };
    std::pair<QSize, bool> m_cityGrid { QSize(200, 200), false };
    std::pair<QSize, bool> m_buildingGrid { QSize(20, 20), false };
    QColor m_gridColor { 255, 255, 255 };
    void setPhysicalZoomStep(int step);
    void deleteRackView();
    void showNewTree();
    void refreshPhysicalView();
    void setZoomActionsEnabled(bool on);
    // The device's world position from its node, after a move.
    void placeInWorld(Device::CDevice* device);
    // Whether `node` is `place` or lies below it.
    static bool isWithin(const CPhysicalObject* node, const CPhysicalObject* place);
    void appendMoveEntries(std::vector<CMoveEntry>& entries, CPhysicalObject* node, const CPhysicalObject* moved,
        int depth) const;
    // A closet shown again after its racks or tables changed.
    void rebuildRackView();
    // The closet's cables and lights follow a link made or taken away while it is shown.
    void linksChanged();
    QStringList m_readWarnings;
};
