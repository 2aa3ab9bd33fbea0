#pragma once

#include <QtCore/QString>

class QDomDocument;
class QDomElement;

namespace Device {
class CDevice;
}
namespace Link {
class CCable;
}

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
    // The number of entries in the logical view's selection.
    virtual int getSelectedItemCount() const = 0;
};
