#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>

#include <memory>
#include <optional>
#include <vector>

class QDomDocument;
class QDomElement;
namespace Device {
class CDevice;
}
namespace Link {
class CLink;
}

// A node of the tree of places. It owns its children, in the order they joined.
class CPhysicalContainer
{
public:
    explicit CPhysicalContainer(CPhysicalContainer* parent) : m_parent(parent) { }
    virtual ~CPhysicalContainer();
    CPhysicalContainer(const CPhysicalContainer&) = delete;
    CPhysicalContainer& operator=(const CPhysicalContainer&) = delete;

    // Takes the child from its old parent first; null does nothing.
    virtual void addChild(CPhysicalContainer* child);
    // Gives the child up without deleting it; false when it is not a child.
    virtual bool removeChild(CPhysicalContainer* child);
    unsigned getChildCount() const { return static_cast<unsigned>(m_children.size()); }
    CPhysicalContainer* getChildAt(unsigned index) const
    {
        return index < m_children.size() ? m_children[index] : nullptr;
    }
    CPhysicalContainer* getParent() const { return m_parent; }

protected:
    CPhysicalContainer* m_parent;
    std::vector<CPhysicalContainer*> m_children;
};

// A place of the physical tree (Intercity, city, building, wiring closet, rack, table) or the Device node of
// one placed device. Places are named by paths: the names from a place down to another joined with ",".
// A "," or "\" inside a name is written "\," or "\\" in a path, so every name can be found again.
class CPhysicalObject : public CPhysicalContainer
{
public:
    enum EType { eIntercity = 0, eCity = 1, eBuilding = 2, eWiringCloset = 3, eRack = 4, eTable = 5, eDevice = 6 };

    // One link as seen from one place: the children on the way to each end (null where the end is outside).
    struct CCableInfo {
        Link::CLink* link = nullptr;
        Device::CDevice* endA = nullptr;
        Device::CDevice* endB = nullptr;
        CPhysicalObject* childA = nullptr;
        CPhysicalObject* childB = nullptr;
        std::vector<QPoint> bendPoints;
    };

    CPhysicalObject(int type, const QString& name, CPhysicalContainer* parent, Device::CDevice* device = nullptr);
    ~CPhysicalObject() override;

    int getX() const { return m_x; }
    int getY() const { return m_y; }
    void setX(int x);
    void setY(int y);
    int getType() const { return m_type; }
    Device::CDevice* getDevice() const { return m_device; }
    // Books the device in this Device node and gives it the world position of its place.
    void setDevice(Device::CDevice* device);
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    void setWidth(double width);
    void setHeight(double height);
    double getScaleX() const { return m_scaleX; }
    double getScaleY() const { return m_scaleY; }
    QString getBackgroundPath() const { return m_backgroundPath; }
    // An empty path takes the type's own picture (Intercity, city and building have one).
    void setBackground(QString path);
    static QString defaultBackground(int type);

    CPhysicalObject* getChildObjectAt(unsigned index) const;
    CPhysicalObject* getParentObject() const;

    // Where the device lies below this place, in metres from its origin; (-1, -1) when it is not below.
    bool getDevicePosition(const Device::CDevice* device, double* x, double* y) const;
    // The world position of the child (or of this place when null).
    void getAbsolutePosition(const CPhysicalObject* child, double* x, double* y) const;
    Device::CDevice* getDeviceAt(int index) const;
    CPhysicalObject* findDeviceNode(const Device::CDevice* device);
    CPhysicalObject* findFirstOfType(int type);
    QString getPathTo(const CPhysicalObject* node) const;
    // The path to the device's node, whose name becomes the device's current name first.
    QString getPath(const Device::CDevice* device);
    CPhysicalObject* findByPath(const QString& path);
    // The first node at the path that holds no device yet: two devices of one name in one place each find
    // their own node.
    CPhysicalObject* findFreeDeviceNode(const QString& path);

    static QString escapeName(const QString& name);
    // The names of a path; an escaped "," belongs to its name.
    static QStringList splitPath(const QString& path);
    static QString joinPath(const QStringList& names);

    void addCableInfo(Link::CLink* link, Device::CDevice* a, Device::CDevice* b);
    bool removeCableInfo(Link::CLink* link);
    void removeDeviceCableInfos(const Device::CDevice* device);
    void rerouteCables(Device::CDevice* device, CPhysicalObject* oldPlace, CPhysicalObject* newPlace);
    int getCableCount() const { return static_cast<int>(m_cables.size()); }
    const CCableInfo* getCableInfo(int index) const;
    int getCablePointCount(int index) const;
    QPoint getCablePoint(int index, int point) const;

    QDomElement serialize(QDomDocument& doc) const;
    // Reads a NODE and its children; false, with the reason, when the nesting is beyond any real tree or a
    // place's kind is no number.
    bool deserialize(const QDomElement& node, QString* error = nullptr, int depth = 0);
    QDomElement serializePhysical(QDomDocument& doc, const Device::CDevice* device);

private:
    // The kind a NODE gives, nullopt when it is no number.
    static std::optional<int> kindOf(const QDomElement& node);
    CPhysicalObject* root();
    const CPhysicalObject* root() const;
    void addCableSide(Link::CLink* link, Device::CDevice* a, Device::CDevice* b, CPhysicalObject* from, int side);
    void removeCableSide(Link::CLink* link, Device::CDevice* a, Device::CDevice* b, CPhysicalObject* from, int side);
    CCableInfo* findCable(const Link::CLink* link);
    void replaceDevicePositions();
    void recomputeScales();
    CPhysicalObject* findByNames(const QStringList& names, int first, bool freeDevice);
    bool findPathTo(const CPhysicalObject* node, QStringList* names) const;

    int m_x = 0;
    int m_y = 0;
    Device::CDevice* m_device = nullptr;
    int m_type;
    QString m_name;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_width = 0;
    double m_height = 0;
    QPixmap m_background;
    QString m_backgroundPath;
    std::vector<std::unique_ptr<CCableInfo>> m_cables;
};
