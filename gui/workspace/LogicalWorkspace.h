#pragma once

#include "engine/devices/NetworkWorkspace.h"
#include "gui/shell/EngineTypes.h"
#include "gui/workspace/ConnectionItem.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaType>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsView>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CCanvasEllipse;
class CCanvasLine;
class CCanvasNote;
class CCanvasRectangle;
class CClusterItem;
class CClusterObject;
class CComponentItem;
class CCursorBank;
class CDeviceTemplateManager;
class CNoteEdit;
class CSelectedItems;
class CWorkspace;
class QDomDocument;
class QDomElement;
class QFrame;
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
namespace Traffic {
class CFrameInstance;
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
        ePlaceRepeat = 16,
        eMoveToCluster = 17,
        eTemplate = 20,
        eCopyDrag = 21
    };

    // The kind of the last undoable action.
    enum UNDO_ACTION {
        eUndoNone = 0,
        eUndoDeviceAdded = 1,
        eUndoDevicesDeleted = 2,
        eUndoLinkAdded = 3,
        eUndoLinkDeleted = 4,
        eUndoClusterCreated = 5,
        eUndoClusterDeleted = 6,
        eUndoNoteAdded = 7,
        eUndoNoteDeleted = 8,
        eUndoSelectionDeleted = 9,
        eUndoPaste = 10
    };

    // The selection is the workspace's, shared with its other views; a view made without one keeps its own.
    explicit CLogicalWorkspace(QWidget* parent = nullptr, CSelectedItems* selection = nullptr);
    ~CLogicalWorkspace() override;

    QGraphicsScene* canvas() const { return m_scene; }
    // The z above every device, link and note; packet pictures go above it.
    double getTopZ() const;
    // The packet picture (type 1103) that carries a frame instance under the canvas point, or null.
    QGraphicsItem* pduPictureAt(const QPointF& point) const;
    // A click on a packet picture: its event's PDU information, or the box of a PDU still on its link.
    void showPduInfo(Traffic::CFrameInstance* frame);
    // The inspect tool on a device icon: the menu "InspectMenu" of the device's tables (a PC or server
    // opens its ARP table at once); the table chosen opens in a floating dock window.
    void inspectDevice(CComponentItem* icon);
    int getState() const { return m_state; }
    const std::vector<CComponentItem*>& icons() const { return m_icons; }
    std::vector<CConnectionItem*> linkItems() const;
    CSelectedItems* getSelectedItems() const { return m_selectedItems; }
    void clearSelectedItems();
    // The selection's canvas items, in its order.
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

    // The free pair of ports and the cable that suits them, already attached; null when none fits. Ports the
    // activity locks for connecting are passed over; the first of them met is given through `locked`.
    static std::unique_ptr<Link::CCable> autoConnect(Device::CDevice* a, Device::CDevice* b,
        CConnectionItem::CONNECT_TYPES* type, Port::CPort** locked = nullptr);
    // Whether the activity locks connecting (or disconnecting) the port; the lock's box unless `quiet`.
    static bool isPortLocked(const char* item, const Port::CPort* port, bool quiet, QWidget* parent = nullptr);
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

    // --- Clusters ---
    CClusterObject* getParentCluster() const { return m_currentCluster; }
    CClusterObject* rootCluster() const { return m_rootCluster; }
    // The items a cluster holds directly (those that carry its id), in canvas order.
    std::vector<QGraphicsItem*> membersOf(const CClusterObject* cluster) const;
    void createCluster();
    void moveItem();
    // Moves the selection (or the pressed item) into the cluster; true when something moved.
    bool addItemToCluster(CClusterObject* target);
    // The clusters a move may go to, depth first from the root, with their depth; none inside a selected
    // cluster, so the tree stays a tree.
    std::vector<std::pair<CClusterObject*, int>> moveTargets() const;
    CClusterObject* getClusterByID(CClusterObject* from, const QString& id) const;
    // The cluster icon shown in the cluster that stands for the device icon; null when none does.
    CClusterItem* getCurrentClusterItem(const CComponentItem* icon, const CClusterObject* shown) const;
    CClusterItem* findClusterItem(const CClusterObject* cluster) const;
    bool clusterNameExists(const QString& name) const;
    static int deepestLevel(const CClusterObject* cluster);
    // The smallest number from the start that no child of the parent carries.
    static int findFreeClusterNumber(const CClusterObject* parent, int start);
    void renumberCluster(CClusterObject* parent, int number, CClusterObject* cluster);
    void uncluster(CClusterItem* icon);
    void unclusterInPlace(CClusterItem* icon);
    void deleteClusterItem(CClusterItem* icon);
    bool isDeviceInCurrentCluster(const Device::CDevice* device) const;
    // Lays every link out for the shown cluster: drawn to the icons standing for its ends, hidden when both
    // ends are folded into one icon or lie outside.
    void relayoutLinks();

    // --- Notes and shapes ---
    CCanvasNote* placeNote(const QPointF& point);
    // A finished note with the text at the canvas point (kept inside the canvas), in the shown cluster.
    CCanvasNote* addNote(const QPointF& point, const QString& text);
    void openNoteEditor(CCanvasNote* note);
    void openNameEditor(CClusterItem* icon);
    CNoteEdit* noteEditor() const { return m_noteEditor; }
    CNoteEdit* nameEditor() const { return m_nameEditor; }
    QFrame* noteFrame() const { return m_noteFrame; }
    QFrame* nameFrame() const { return m_nameFrame; }
    CCanvasNote* editedNote() const { return m_editedNote; }
    std::vector<QGraphicsItem*> itemsOfType(int type) const;
    CCanvasLine* addLine(const QPoint& from, const QPoint& to, const QColor& colour, bool fromFile);
    CCanvasRectangle* addRectangle(const QPoint& from, const QPoint& to, const QColor& colour, bool fromFile,
        bool filled);
    CCanvasEllipse* addEllipse(const QPoint& from, const QPoint& to, const QColor& colour, bool fromFile,
        bool filled);
    int getDrawMode() const { return m_drawMode; }
    // The drawing palette's choices: 0 none, 1 line, 2 rectangle, 3 ellipse; the colour; the fill (-1 until
    // the palette says, then 0 "No Fill" or 1 "Fill Color").
    void setDrawMode(int mode) { m_drawMode = mode; }
    void setDrawColor(const QColor& colour) { m_drawColor = colour; }
    void setFillChoice(int fill) { m_fillChoice = fill; }

    // --- Keyboard ---
    void startKeyboardFocus();
    void cancelKeyboardFocus();
    void openFocusedItem();
    void selectFocusedItem();
    void focusUp();
    void focusDown();
    void focusRight();
    void focusLeft();
    void moveSelectionUp();
    void moveSelectionDown();
    void moveSelectionRight();
    void moveSelectionLeft();
    void highlightNextLink();
    void highlightPreviousLink();
    void focusItem(CComponentItem* icon);
    bool isFocusShown() const;
    CComponentItem* focusedItem() const { return m_focusItem; }
    CComponentItem* lastPlacedItem() const { return m_lastPlacedItem; }
    CConnectionItem* keyLink() const { return m_keyLinkChosen ? m_keyLink : nullptr; }
    CConnectionItem* linkHighlight() const { return m_linkHighlight.get(); }

    // --- File elements ---
    QDomElement serializeLogical(QDomDocument& doc, const Device::CDevice* device) const;
    QDomElement serializeNotes(QDomDocument& doc) const;
    QDomElement serializeLines(QDomDocument& doc) const;
    QDomElement serializeRectangles(QDomDocument& doc) const;
    QDomElement serializeEllipses(QDomDocument& doc) const;
    QDomElement serializeClusters(QDomDocument& doc) const;
    // Appends a copied or recorded cluster icon's CLUSTER element, with its sub-clusters.
    void serializeCluster(const CClusterItem* icon, QDomElement& element, QDomDocument& doc) const;
    // False, with the reason, when a device's LOGICAL element cannot be read.
    bool deserializeLogical(const QDomElement& logical, Device::CDevice* device, QString* error = nullptr);
    // A device of a 3.1 or 3.2 file, whose origin lay at (720, 450) of this canvas.
    bool deserialize32(const QDomElement& x, const QDomElement& y, Device::CDevice* device);
    void deserializeNotes(const QDomElement& notes);
    void deserializeLines(const QDomElement& first);
    void deserializeRectangles(const QDomElement& first);
    void deserializeEllipses(const QDomElement& first);
    // Replaces the cluster tree with the file's; the root always becomes "1-1", clusters deeper than the
    // editor's levels are left out. False, with the reason, for an element that is no cluster tree.
    bool deserializeClusters(const QDomElement& clusters, QString* error = nullptr);
    // What reading skipped or mended, item by item; emptied by taking it.
    QStringList takeReadWarnings();

    // --- Pasting and restoring ---
    // While the paste flag is set, the items pasted into the shown cluster are selected and listed.
    bool getPasteFlag() const { return m_pasteFlag; }
    const std::vector<QGraphicsItem*>& pastedItems() const { return m_pastedItems; }
    int getUndoAction() const { return m_undoAction; }
    // A device icon from a copy document's LOGICAL element, offset from the copied one; false, with the
    // reason, when the element cannot be read.
    bool pasteLogical(const QDomElement& logical, Device::CDevice* device, QString* error = nullptr);
    // A note from a copy document's NOTE element: offset while pasting, in place while restoring.
    CCanvasNote* pasteNote(const QDomElement& note);
    // A cluster, its icon and its sub-clusters under the parent; pasting renames and offsets them. False,
    // with the reason, for an element that is no cluster.
    bool deserializeCluster(const QDomElement& element, CClusterObject* parent, bool paste, QString* error = nullptr);
    // Before a cluster of that id is pasted or restored: the cluster that holds the id now is numbered anew in
    // its parent, so the copy takes the id its items name. The root keeps its id.
    void freeClusterId(const QString& id);
    // A copy dropped by dragging: the pasted items are placed by the offset from the origin to the drop
    // point while the copy-by-dragging state lasts.
    void beginCopyDrop(const QPointF& dropPoint, const QPointF& dragOrigin);
    void endCopyDrop();
    // The selection as a copy takes it: selected devices and notes, the devices and notes inside selected
    // clusters at any depth, and each cable whose two ends are copied, once. The selected clusters' CLUSTER
    // elements are appended to `clusters`.
    CCopiedSelection copySelection(QDomDocument& doc, QDomElement& clusters) const;
    // A copied cluster goes into the cluster that holds a cluster of its id, looked for from the shown one up
    // to the root; that cluster is numbered anew so that the copy takes the id. Without one, into the shown
    // cluster. False, with the reason, when refused.
    bool pasteCluster(const QDomElement& element, QString* error = nullptr);
    bool isDeviceNameUsed(const QString& name) const;
    // The drag type of a copy made by dragging with Ctrl held; only this view's copy-by-dragging state
    // takes its drop.
    static QString copyDragType();

    void removeDevice(CComponentItem* icon);
    // False, with the link kept, when the activity locks disconnecting one of its ends.
    bool removeLinkItem(CConnectionItem* item);
    // --- Undo ---
    // Takes back the last recorded action once; afterwards nothing is left to undo.
    void undo();
    // The workspace that writes and reads a device's WORKSPACE element, so that undoing a deletion puts a
    // device back in its place of the physical tree too.
    void setFileWorkspace(CWorkspace* workspace) { m_fileWorkspace = workspace; }
    // The COPY document recorded for undoing the last deletion; null when there is none.
    const QDomDocument* undoDocument() const { return m_undoDocument.get(); }
    // The "Viewport" window: the whole canvas at 0.3 in a floating dock of the main window, made once.
    void showViewPort();
    QGraphicsView* overviewView() const { return m_overviewView; }
    QWidget* overviewDock() const { return m_overviewDock; }
    // The tooltip of a device icon: the device's report and its physical location, read under the engine lock.
    QString deviceTipText(Device::CDevice* device) const;
    // The cable letter of the wiring tools for a connect type; 0 for one without a cable.
    static char cableLetterOfConnectType(CConnectionItem::CONNECT_TYPES type);
    // The Device Template Manager; null until it was first opened.
    CDeviceTemplateManager* templateManager() const { return m_templateManager; }
    // The select tool again, the tool box told.
    void leaveTemplateMode();
    // The device's icon and its links' items go; the network is not touched.
    void dropIcon(Device::CDevice* device);
    // Everything the view shows goes (the document is closing); the network keeps its devices.
    void clearItems();

public slots:
    // Setting it starts a paste: the ids the pasted clusters get are recorded afresh.
    void setPasteFlag(bool paste);
    void clearPrevPastedItems() { m_pastedItems.clear(); }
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
    // While a panel takes part of the view, the view scrolls, and zooms out by the zoom steps where need be, so
    // that every shown device stays in view whatever its width. The zoom the view had comes back with the
    // panel's going, unless it was changed meanwhile.
    void keepDevicesInView(bool on);
    void showClusterContents();
    void showClusterContents(const QString& id);
    void showRootClusterContents();
    void noteChange(const QString& text);
    void noteClusterNameChange(const QString& text);
    void setClusterName();
    void setEditHidden();
    void editClosed();
    // Device templates: the manager opened, a device to be picked, the picked device saved (or, outside
    // the picking, the chosen template renamed) with that image path.
    void doSaveTemplateManager();
    void deviceTemplateSelect();
    void addCustomTemplate(const QString& imagePath);

signals:
    // The add-PDU tool picked a device.
    void deviceSelected(Device::CDevice* device);
    // A packet picture with explanation steps was clicked.
    void pduInfoRequested(Traffic::CFrameInstance* frame);
    void changePLToolBoxState(int state);
    void deviceCreated(Device::CDevice* device);
    void deviceDeleted(Device::CDevice* device);
    // A device icon's label shows a new display name.
    void deviceRenamed(Device::CDevice* device);
    void connectionCreated(Link::CLink* link);
    void connectionDeleted(Link::CLink* link);
    // A link was drawn or taken away, however it came or went.
    void linksChanged();
    void reset();
    void signalClusterForward(const QString& id, const QString& name);
    void clusterCreated();
    void clusterLastDeleted();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Notes the scroll position while the view is at 100 per cent, before a zoom step leaves it.
    void keepUnzoomedScroll();
    void bringDevicesIntoView();
    // The visible links in the order the keyboard steps through them, gathered once; false when there are none.
    bool fillLinkCycle();
    // Chooses the cycle's current link and draws its highlight.
    void highlightCycleLink();
    // A cursor of the workspace cursor bank on the viewport.
    void setToolCursor(int index);
    QGraphicsItem* topItemAt(const QPointF& point) const;
    CComponentItem* iconAt(const QPointF& point) const;
    Port::CPort* choosePort(CComponentItem* icon);
    void releaseInWiring(CComponentItem* icon, const QPointF& point);
    void finishLink(Device::CDevice* a, Device::CDevice* b);
    // While the tool waits for a second end, the first one's port may go (its module taken out, its device
    // deleted): the same cable, or the automatic choice, then waits for a first end again.
    void letGoOfGoneEnd();
    void connectionError();
    void deleteSelection();
    void moveSelection(const QPointF& offset);
    void deleteUnderTool(QGraphicsItem* item);
    void buildEditors();
    void placeEditorFrame(QFrame* frame, const QRectF& rect);
    void warn(const QString& text);
    // Files an item read or pasted in the cluster its id names; an id that names none files it in the root.
    void fileReadItem(QGraphicsItem* item, const QString& id);
    // The cluster's icon; null when it would nest deeper than the editor's levels.
    CClusterItem* readCluster(const QDomElement& element, CClusterObject* parent, int level, bool paste);
    // An item pasted into the shown cluster joins the selection and the pasted items; the undo kind follows.
    void notePasted(QGraphicsItem* item, UNDO_ACTION single);
    QPointF pasteOffset(const QString& clusterId) const;
    // The id a pasted item's cluster got when it was pasted, which may differ from the copied one.
    QString pastedClusterId(const QString& id) const;
    void copyDevice(CComponentItem* icon, CCopiedSelection& copy) const;
    void copyNote(const CCanvasNote* note, CCopiedSelection& copy) const;
    void copyClusterContents(CClusterItem* icon, const std::vector<QGraphicsItem*>& selected, CCopiedSelection& copy,
        std::vector<CConnectionItem*>& pending) const;
    // Runs the drag of a copy to its end; the drop copies and pastes at the drop point.
    void startCopyDrag();
    bool dropCopy(const QPointF& dropPoint);
    CClusterItem* makeClusterIcon(CClusterObject* cluster);
    void serializeClusterChildren(const CClusterObject* cluster, QDomElement& element, QDomDocument& doc) const;
    QString nextClusterName(const CClusterObject* in) const;
    bool offersMove(const CClusterObject* cluster) const;
    void removeAnnotation(QGraphicsItem* item);
    bool askUncluster(CClusterItem* icon);
    void moveFocus(bool vertical, bool forward);
    void finishDrawing(const QPointF& point);
    void forgetItem(QGraphicsItem* item);
    // The menus of a cluster's icon for the wiring tools: the free ports, or the devices, folded into it.
    Port::CPort* chooseClusterPort(CClusterItem* icon);
    CComponentItem* chooseClusterDevice(CClusterItem* icon);
    std::vector<CComponentItem*> devicesIn(const CClusterObject* cluster) const;
    // Every cluster icon goes with its cluster; the root stays, without children.
    void deleteClusterTree();

    // Undo records: the COPY document of items about to be deleted, a dissolved cluster, a deleted cable.
    struct CUnclusterRecord
    {
        QString name;
        QPointF centre;
        std::vector<QGraphicsItem*> members;
    };
    void recordUndoItems(const std::vector<QGraphicsItem*>& items);
    void recordUndoMembers(CClusterObject* cluster, QDomDocument& doc, QDomElement& devices, QDomElement& notes,
        std::vector<CComponentItem*>& recorded);
    void recordUndoDevice(CComponentItem* icon, QDomDocument& doc, QDomElement& devices,
        std::vector<CComponentItem*>& recorded);
    void recordUncluster(CClusterItem* icon);
    void recordUndoLink(CConnectionItem* item);
    bool restoreUndoDocument();
    void restoreUnclusterRecords();
    void undoLinkDeleted();
    void undoNoteDeleted();
    void undoPaste();
    bool isLiveItem(const QGraphicsItem* item) const;

    QGraphicsScene* m_scene;
    std::unique_ptr<CSelectedItems> m_ownSelection;
    CSelectedItems* m_selectedItems;
    // The view's own cursors, made once and kept while it lives.
    std::unique_ptr<CCursorBank> m_cursors;
    int m_state = eSelect;
    Device::CDeviceDescriptor* m_placeDescriptor = nullptr;
    QPixmap m_placeImage;
    char m_repeatCableLetter = 0;
    std::unique_ptr<Link::CCable> m_pendingCable;
    int m_dceEnd = -1;
    CConnectionItem::CONNECT_TYPES m_connectType = CConnectionItem::CONNECT_STRAIGHT;
    CComponentItem* m_autoConnectFirst = nullptr;
    std::unique_ptr<CConnectionItem> m_connectLine;
    double m_nextIconZ = 20000.0;
    double m_nextLinkZ = 0.0;
    std::vector<CComponentItem*> m_icons;
    QGraphicsRectItem* m_selectRect = nullptr;
    QGraphicsItem* m_pressedItem = nullptr;
    // The packet picture the select or inspect tool pressed; compared, never followed.
    QGraphicsItem* m_pressedPdu = nullptr;
    QPointF m_pressPoint;
    QPointF m_lastPoint;
    int m_zoomPercent = 100;
    // Where the view was scrolled when it last left 100 per cent, for Zoom Reset to go back to.
    QPoint m_unzoomedScroll;
    // The zoom and scroll position before bringDevicesIntoView zoomed out; none once given back or changed.
    std::optional<int> m_zoomBeforeFit;
    QPoint m_scrollBeforeFit;
    bool m_keepDevicesInView = false;
    bool m_shownOnce = false;
    QPoint m_panFrom;

    CClusterObject* m_rootCluster = nullptr;
    CClusterObject* m_currentCluster = nullptr;

    QFrame* m_noteFrame = nullptr;
    CNoteEdit* m_noteEditor = nullptr;
    QFrame* m_nameFrame = nullptr;
    CNoteEdit* m_nameEditor = nullptr;
    CCanvasNote* m_editedNote = nullptr;
    CClusterItem* m_renamedCluster = nullptr;
    QString m_oldClusterName;
    double m_nextNoteZ = 40000.0;

    int m_drawMode = 0;
    QColor m_drawColor = Qt::black;
    int m_fillChoice = -1;
    bool m_drawPressed = false;
    QPoint m_drawPress;
    QGraphicsItem* m_tempShape = nullptr;

    QGraphicsRectItem* m_focusRect = nullptr;
    CComponentItem* m_focusItem = nullptr;
    CComponentItem* m_lastPlacedItem = nullptr;
    std::vector<CConnectionItem*> m_linkCycle;
    int m_linkCycleIndex = -1;
    CConnectionItem* m_keyLink = nullptr;
    bool m_keyLinkChosen = false;
    std::unique_ptr<CConnectionItem> m_linkHighlight;

    QStringList m_readWarnings;

    bool m_pasteFlag = false;
    std::vector<QGraphicsItem*> m_pastedItems;
    std::map<QString, QString> m_pastedClusterIds;
    int m_undoAction = eUndoNone;
    std::unique_ptr<QDomDocument> m_undoDocument;
    int m_undoDeviceCount = 0;
    QGraphicsItem* m_undoItem = nullptr;
    CCanvasNote* m_undoNote = nullptr;
    QString m_undoNoteText;
    QString m_undoNoteClusterId;
    int m_undoNoteX = 0;
    int m_undoNoteY = 0;
    Device::CDevice* m_undoLinkDevice1 = nullptr;
    Device::CDevice* m_undoLinkDevice2 = nullptr;
    CConnectionItem::CONNECT_TYPES m_undoLinkType = CConnectionItem::CONNECT_STRAIGHT;
    std::vector<CUnclusterRecord> m_unclusterRecords;
    // The devices a deletion left, in network order; the record's links name them.
    std::vector<Device::CDevice*> m_undoKeptDevices;
    // While a deletion of several items or an undo runs, the single deletions inside record nothing.
    bool m_undoBatch = false;
    CWorkspace* m_fileWorkspace = nullptr;
    QGraphicsView* m_overviewView = nullptr;
    QPointer<QWidget> m_overviewDock;
    QPointF m_dropPoint;
    QPointF m_dragOrigin;
    CDeviceTemplateManager* m_templateManager = nullptr;
    // A press in template mode: the manager prepared for the device and run modally.
    void templateDevicePressed(CComponentItem* icon);
    void runTemplateManagerModally();
    void saveTemplate(CComponentItem* icon, const QString& imagePath);
    void renameTemplate(const QString& imagePath);
};

// The logical view the engine's events go to (the shown workspace's); null when none.
CLogicalWorkspace* currentLogicalView();
void setCurrentLogicalView(CLogicalWorkspace* view);
// Installs the engine's notifier that posts to the current logical view (once; the main window calls it).
void installWorkspaceNotifier();
// The main window is closing: the engine's events are no longer drawn.
void setWorkspaceClosing(bool closing);
