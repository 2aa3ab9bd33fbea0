#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QDomDocument;
class QDomElement;

namespace Device {
class CDevice;
}
namespace Link {
class CCable;
}

// A note of the logical view as a copy of the selection holds it.
struct CCopiedNote
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    QString text;
    QString clusterId;
};

// What copying the logical view's selection takes, each list in copy order: the devices (selected, or inside
// a selected cluster at any depth), the notes, and the cables whose two ends are among those devices, each
// once. The CLUSTER elements of the selected clusters are appended to the caller's element.
struct CCopiedSelection
{
    std::vector<Device::CDevice*> devices;
    std::vector<CCopiedNote> notes;
    std::vector<Link::CCable*> cables;
};

// What the NETWORK element needs of the workspace of its document: the logical view writes and reads each
// device's icon, the physical view its place; both draw the cables that were read. The workspace implements
// it.
class CNetworkWorkspace
{
public:
    virtual ~CNetworkWorkspace() = default;

    // The device's WORKSPACE element: LOGICAL (its icon), then PHYSICAL, whose text is the path of the node
    // holding the device and whose attribute "translate" is "true".
    virtual QDomElement createWorkspaceElement(QDomDocument& doc, Device::CDevice* device) = 0;
    // Creates the device's icon in the logical view from its LOGICAL element; false when it cannot.
    virtual bool deserializeDeviceItem(const QDomElement& logical, Device::CDevice* device) = 0;
    // Attaches the device to the node of the physical view at the path below its root; false when there is
    // none.
    virtual bool placeDevice(const QString& path, Device::CDevice* device) = 0;
    // A device whose element could not be read is about to be deleted: whatever the views made for it goes.
    virtual void forgetDevice(Device::CDevice* device) = 0;
    // Draws a cable read from the file in the logical and the physical view.
    virtual void connection(Link::CCable* cable) = 0;
    // A device of a 3.1 or 3.2 file: its icon at the old place the two nodes give (x, y from the old
    // origin); false when they are not whole numbers.
    virtual bool deserialize32(const QDomElement& x, const QDomElement& y, Device::CDevice* device)
    {
        return true;
    }
    // A device read without a place of its own goes where new devices go (the home closet).
    virtual void addDevice(Device::CDevice* device) { }
    // The number of entries in the logical view's selection.
    virtual int getSelectedItemCount() const = 0;

    // What the network document needs of its workspace besides the devices. A workspace without views (the
    // headless one, and the tests') writes these elements empty and reads whatever they hold.

    // PHYSICALWORKSPACE: the home rack, the physical tree, the background image, the notes.
    virtual QDomElement serialize(QDomDocument& doc);
    // False, with a message, when the element cannot be read.
    virtual bool deserialize(const QDomElement& physicalWorkspace, QString* error);
    // CLUSTERS: the cluster tree of the logical view.
    virtual QDomElement serializeClusters(QDomDocument& doc);
    // False, with a message, when the element is no cluster tree.
    virtual bool deserializeClusters(const QDomElement& clusters, QString* error);
    // LINES, RECTANGLES and ELLIPSES: the drawings of the logical view. Each reader gets the first child of
    // its element and reads it and its following siblings.
    virtual QDomElement serializeLines(QDomDocument& doc);
    virtual QDomElement serializeRectangles(QDomDocument& doc);
    virtual QDomElement serializeEllipses(QDomDocument& doc);
    virtual void deserializeLines(const QDomElement& first);
    virtual void deserializeRectangles(const QDomElement& first);
    virtual void deserializeEllipses(const QDomElement& first);
    // After a read: the geographic view shows the root of the physical tree, the logical view the root
    // cluster's contents.
    virtual void showPhysicalRoot() { }
    virtual void showRootClusterContents() { }
    // The timers of the views (only the shown document's run).
    virtual void stop() { }
    virtual void start() { }
    // What the last read mended or left out item by item (the file opened all the same); emptied by taking.
    virtual QStringList takeReadWarnings() { return {}; }
    // Whether the device's icon is in the cluster that the logical view shows.
    virtual bool isDeviceInCurrentCluster(const Device::CDevice* device) const { return true; }

    // Copy and paste of the logical view's selection (the document builds and reads the copy). A workspace
    // without views has nothing selected and takes every pasted item.
    virtual CCopiedSelection copySelection(QDomDocument& doc, QDomElement& clusters) { return {}; }
    // Empties the selection and the previously pasted items; what is pasted next is selected.
    virtual void beginPaste() { }
    // A copied cluster with its sub-clusters, in the cluster that holds a cluster of its id, or else in the
    // shown one; false, with the reason, when it is refused.
    virtual bool pasteCluster(const QDomElement& cluster, QString* error) { return true; }
    // The icon of a pasted device from its copied LOGICAL element; false, with the reason, when refused.
    virtual bool pasteDeviceItem(const QDomElement& logical, Device::CDevice* device, QString* error)
    {
        return true;
    }
    virtual bool pasteNote(const QDomElement& note, QString* error) { return true; }
    // The paste is over (done or stopped): pasted items are no longer selected as they come.
    virtual void endPaste() { }
    // Whether a device icon of the logical view shows a device of exactly this name.
    virtual bool isDeviceNameUsed(const QString& name) const { return false; }

    // What an activity asks of the logical view: whether a cable is being drawn (no score is taken then), and
    // the texts of its notes, which take the activity's variable values.
    virtual bool isConnecting() const { return false; }
    virtual int getNoteCount() const { return 0; }
    virtual QString getNoteText(int index) const { return QString(); }
    virtual void setNoteText(int index, const QString& text) { }
};
