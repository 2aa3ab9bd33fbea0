/*
 * Holds the tree of places and devices behind the physical view, in which a parent owns its
 * children and deletes them. A position is kept in pixels of the parent's background; scales turn
 * it into distances that are summed along the tree and handed to the engine for devices. A cable
 * is recorded in the places from each end up to the one where both ends meet, so moving a device
 * means taking records down and building them again. Places are read from a file without their
 * devices, and an empty device node can then be found by its path.
 */
#include "gui/workspace/PhysicalObject.h"

#include "engine/core/Point3D.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/SavedElement.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/PhysicalRack.h"

#include <QtXml/QDomDocument>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The tree has seven kinds of place; anything nested far deeper is not a tree the program wrote.
constexpr int kMaxNodeDepth = 16;

QDomElement physicalTextElement(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// Six significant digits are kept, so 0.123456789 is written as 0.123457 and 1234567 as
// 1.23457e+06.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A device's position is engine state (wireless reach reads it on the scheduler thread).
void moveDevice(Device::CDevice* device, double x, double y)
{
    Simulation::CEngineLock lock;
    device->setPosition(CPoint3D(x, y, 0));
}

} // namespace

CPhysicalContainer::~CPhysicalContainer()
{
    // Children are taken out one by one, so that each one's destructor finds its parent's list consistent.
    while (!m_children.empty()) {
        CPhysicalContainer* child = m_children.front();
        m_children.erase(m_children.begin());
        // With the parent cleared, the child's destructor skips its own removeChild call.
        child->m_parent = nullptr;
        delete child;
    }
}

// The child leaves its old parent first, so it never stands in two lists and is never deleted
// twice. Adding it to the same parent again moves it to the end. The caller must not pass an
// ancestor, which would close the tree into a ring.
void CPhysicalContainer::addChild(CPhysicalContainer* child)
{
    if (!child || child == this)
        return;
    if (child->m_parent)
        child->m_parent->removeChild(child);
    m_children.push_back(child);
    child->m_parent = this;
}

// The child is detached but not deleted; from here on the caller has to delete it or give it a new
// parent.
bool CPhysicalContainer::removeChild(CPhysicalContainer* child)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end())
        return false;
    m_children.erase(found);
    child->m_parent = nullptr;
    return true;
}

// Joining through addChild sets the parent's list and the back pointer together. A device given
// here is merely stored; setDevice is the call that positions it and books its room.
CPhysicalObject::CPhysicalObject(int type, const QString& name, CPhysicalContainer* parent, Device::CDevice* device)
    : CPhysicalContainer(nullptr)
    , m_device(device)
    , m_type(type)
    , m_name(name)
{
    if (parent)
        parent->addChild(this);
}

// Leaving the parent's list here allows a node to be deleted directly without a dangling entry
// staying behind.
CPhysicalObject::~CPhysicalObject()
{
    if (m_parent)
        m_parent->removeChild(this);
}

CPhysicalObject* CPhysicalObject::getChildObjectAt(unsigned index) const
{
    return dynamic_cast<CPhysicalObject*>(getChildAt(index));
}

CPhysicalObject* CPhysicalObject::getParentObject() const
{
    return dynamic_cast<CPhysicalObject*>(m_parent);
}

CPhysicalObject* CPhysicalObject::root()
{
    CPhysicalObject* node = this;
    while (CPhysicalObject* up = node->getParentObject())
        node = up;
    return node;
}

const CPhysicalObject* CPhysicalObject::root() const
{
    return const_cast<CPhysicalObject*>(this)->root();
}

QString CPhysicalObject::defaultBackground(int type)
{
    switch (type) {
    case eIntercity:
        return QStringLiteral("../art/Background/gGeoViewInterCity.png");
    case eCity:
        return QStringLiteral("../art/Background/gGeoViewCity.png");
    case eBuilding:
        return QStringLiteral("../art/Background/gGeoViewBuilding.png");
    default:
        return QString();
    }
}

// The scale is the place's width or height per background pixel: a width of 500 on a picture 1000
// pixels wide gives 0.5. Without a usable picture it is 1, which also avoids a division by zero.
void CPhysicalObject::recomputeScales()
{
    const bool picture = !m_background.isNull() && m_background.width() > 0 && m_background.height() > 0;
    m_scaleX = picture ? m_width / m_background.width() : 1.0;
    m_scaleY = picture ? m_height / m_background.height() : 1.0;
}

// An empty path means the default picture of the kind. Kinds without one, from the wiring closet
// on, end up with no picture and scales of 1.
void CPhysicalObject::setBackground(QString path)
{
    if (path.isEmpty())
        path = defaultBackground(m_type);
    m_backgroundPath = path;
    m_background = path.isEmpty() ? QPixmap() : Art::cachedPixmap(path);
    recomputeScales();
}

void CPhysicalObject::setWidth(double width)
{
    m_width = width;
    recomputeScales();
}

void CPhysicalObject::setHeight(double height)
{
    m_height = height;
    recomputeScales();
}

// Moving one place shifts the devices nested below it, so the positions are worked out again from
// the root for the whole tree. The loop ends when getDeviceAt returns null past the last device.
void CPhysicalObject::replaceDevicePositions()
{
    CPhysicalObject* top = root();
    for (int i = 0;; ++i) {
        Device::CDevice* device = top->getDeviceAt(i);
        if (!device)
            break;
        double x = 0;
        double y = 0;
        top->getDevicePosition(device, &x, &y);
        moveDevice(device, x, y);
    }
}

// The engine hears of each coordinate separately: setX followed by setY first passes on a position
// with the new x and the old y.
void CPhysicalObject::setX(int x)
{
    m_x = x;
    replaceDevicePositions();
}

void CPhysicalObject::setY(int y)
{
    m_y = y;
    replaceDevicePositions();
}

// Attaching sends the node's position to the engine at once, so the node should already be in its
// place in the tree. Passing null just detaches and leaves the old device's position alone.
void CPhysicalObject::setDevice(Device::CDevice* device)
{
    m_device = device;
    if (!device)
        return;
    double x = 0;
    double y = 0;
    getAbsolutePosition(this, &x, &y);
    moveDevice(device, x, y);
    // Room in a rack or on a table is not saved: attaching books it again.
    if (m_type == eDevice)
        PhysicalPlaces::bookDevice(this, device);
}

// Adds up offsets on the way back from the device. A child at x 100 in a place of scale 0.5, with
// the device 20 further inside, gives 100 * 0.5 + 20 = 70. Only children are searched, not the
// node itself, and a device that is not found gives -1, -1 and false.
bool CPhysicalObject::getDevicePosition(const Device::CDevice* device, double* x, double* y) const
{
    for (CPhysicalContainer* entry : m_children) {
        const auto* child = dynamic_cast<const CPhysicalObject*>(entry);
        if (!child)
            continue;
        double ox = 0;
        double oy = 0;
        // The extra test of device keeps a null argument from matching nodes that hold no device.
        if (!(child->m_device == device && device) && !child->getDevicePosition(device, &ox, &oy))
            continue;
        // Positions inside a closet do not count, so a device in a closet has the position of the
        // closet itself.
        if (m_type >= eWiringCloset) {
            *x = 0;
            *y = 0;
        } else {
            *x = child->m_x * m_scaleX + ox;
            *y = child->m_y * m_scaleY + oy;
        }
        return true;
    }
    *x = -1;
    *y = -1;
    return false;
}

// Recursion first finds where this place lies from the top, then adds the child's offset inside
// it. A null child gives the place's own origin. As in getDevicePosition, closets and deeper kinds
// add nothing, so both methods agree.
void CPhysicalObject::getAbsolutePosition(const CPhysicalObject* child, double* x, double* y) const
{
    *x = 0;
    *y = 0;
    if (const CPhysicalObject* parent = getParentObject())
        parent->getAbsolutePosition(this, x, y);
    if (child && m_type < eWiringCloset) {
        *x += child->m_x * m_scaleX;
        *y += child->m_y * m_scaleY;
    }
}

Device::CDevice* CPhysicalObject::getDeviceAt(int index) const
{
    // Depth first, pre-order; nothing below a device-holding node is searched.
    std::vector<const CPhysicalObject*> stack { this };
    while (!stack.empty()) {
        const CPhysicalObject* node = stack.back();
        stack.pop_back();
        if (node->m_device) {
            if (index == 0)
                return node->m_device;
            --index;
            continue;
        }
        // Children are pushed last to first so that the first is popped first, which keeps the
        // order of the tree.
        for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it)
            if (const auto* child = dynamic_cast<const CPhysicalObject*>(*it))
                stack.push_back(child);
    }
    return nullptr;
}

CPhysicalObject* CPhysicalObject::findDeviceNode(const Device::CDevice* device)
{
    // Without this test a null device would match the first place that has none.
    if (!device)
        return nullptr;
    if (m_device == device)
        return this;
    for (CPhysicalContainer* entry : m_children)
        if (auto* child = dynamic_cast<CPhysicalObject*>(entry))
            if (CPhysicalObject* found = child->findDeviceNode(device))
                return found;
    return nullptr;
}

CPhysicalObject* CPhysicalObject::findFirstOfType(int type)
{
    if (m_type == type)
        return this;
    for (CPhysicalContainer* entry : m_children)
        if (auto* child = dynamic_cast<CPhysicalObject*>(entry))
            if (CPhysicalObject* found = child->findFirstOfType(type))
                return found;
    return nullptr;
}

QString CPhysicalObject::escapeName(const QString& name)
{
    // Backslashes are doubled before commas are escaped; the other way round, the backslash put
    // before a comma would be doubled too and splitPath would cut the name there.
    QString escaped = name;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char(','), QStringLiteral("\\,"));
    return escaped;
}

// Undoes joinPath: an escaped comma stays in its name and a bare one ends it. A backslash before
// any other character, or at the end, is kept as it is. An empty path gives one empty name, not an
// empty list.
QStringList CPhysicalObject::splitPath(const QString& path)
{
    QStringList names;
    QString name;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('\\') && i + 1 < path.size()
            && (path.at(i + 1) == QLatin1Char(',') || path.at(i + 1) == QLatin1Char('\\'))) {
            name += path.at(++i);
        } else if (c == QLatin1Char(',')) {
            names << name;
            name.clear();
        } else {
            name += c;
        }
    }
    names << name;
    return names;
}

QString CPhysicalObject::joinPath(const QStringList& names)
{
    QStringList escaped;
    for (const QString& name : names)
        escaped << escapeName(name);
    return escaped.join(QLatin1Char(','));
}

// Names are added while the recursion returns, from the node outwards, so a branch without the
// node leaves the list untouched.
bool CPhysicalObject::findPathTo(const CPhysicalObject* node, QStringList* names) const
{
    if (node == this) {
        names->prepend(m_name);
        return true;
    }
    for (CPhysicalContainer* entry : m_children) {
        const auto* child = dynamic_cast<const CPhysicalObject*>(entry);
        if (child && child->findPathTo(node, names)) {
            names->prepend(m_name);
            return true;
        }
    }
    return false;
}

QString CPhysicalObject::getPathTo(const CPhysicalObject* node) const
{
    QStringList names;
    if (!node || !findPathTo(node, &names))
        return QString();
    return joinPath(names);
}

QString CPhysicalObject::getPath(const Device::CDevice* device)
{
    CPhysicalObject* node = findDeviceNode(device);
    if (!node)
        return QString();
    // The device may have been renamed since, so the node takes its name before the path is built.
    // serialize writes m_name, so a tree written before this call can still carry the older name.
    node->m_name = device->getName();
    return getPathTo(node);
}

// The first name must be this node's own. Several siblings may share a name, so a failed branch is
// given up and the next one tried.
CPhysicalObject* CPhysicalObject::findByNames(const QStringList& names, int first, bool freeDevice)
{
    if (first >= names.size() || names[first] != m_name)
        return nullptr;
    // When a free node is wanted, one that already holds a device does not match. Devices with
    // equal paths therefore go to different nodes as each is attached in turn.
    if (first == names.size() - 1)
        return freeDevice && (m_type != eDevice || m_device) ? nullptr : this;
    for (CPhysicalContainer* entry : m_children)
        if (auto* child = dynamic_cast<CPhysicalObject*>(entry))
            if (CPhysicalObject* found = child->findByNames(names, first + 1, freeDevice))
                return found;
    return nullptr;
}

CPhysicalObject* CPhysicalObject::findByPath(const QString& path)
{
    return findByNames(splitPath(path), 0, false);
}

CPhysicalObject* CPhysicalObject::findFreeDeviceNode(const QString& path)
{
    return findByNames(splitPath(path), 0, true);
}

// --- Cable records ---------------------------------------------------------------------------------------

CPhysicalObject::CCableInfo* CPhysicalObject::findCable(const Link::CLink* link)
{
    for (const auto& cable : m_cables)
        if (cable->link == link)
            return cable.get();
    return nullptr;
}

const CPhysicalObject::CCableInfo* CPhysicalObject::getCableInfo(int index) const
{
    return index >= 0 && index < getCableCount() ? m_cables[static_cast<std::size_t>(index)].get() : nullptr;
}

// Meant to be called on a place that contains both devices. If either is outside it, or both ends
// are one device, nothing is recorded.
void CPhysicalObject::addCableInfo(Link::CLink* link, Device::CDevice* a, Device::CDevice* b)
{
    CPhysicalObject* nodeA = findDeviceNode(a);
    CPhysicalObject* nodeB = findDeviceNode(b);
    if (!link || !nodeA || !nodeB || a == b)
        return;
    nodeA->addCableSide(link, a, b, nullptr, 0);
    nodeB->addCableSide(link, a, b, nullptr, 1);
}

// Walks from one end to the root and notes in each place the child through which that end is
// reached. The first side leaves records up to the root; the second completes those it meets.
void CPhysicalObject::addCableSide(Link::CLink* link, Device::CDevice* a, Device::CDevice* b, CPhysicalObject* from,
    int side)
{
    for (CPhysicalObject* place = this; place; from = place, place = place->getParentObject()) {
        if (CCableInfo* record = place->findCable(link)) {
            (side == 0 ? record->childA : record->childB) = from;
            // Both ends lie in the same child, so the cable does not show at this level and the
            // record goes. For two closets of one building, the building keeps its record, while
            // the city and the Intercity lose theirs.
            if (record->childA == record->childB)
                place->m_cables.erase(std::find_if(place->m_cables.begin(), place->m_cables.end(),
                    [record](const std::unique_ptr<CCableInfo>& c) { return c.get() == record; }));
        } else if (place->m_type != eDevice) {
            auto record = std::make_unique<CCableInfo>();
            record->link = link;
            record->endA = a;
            record->endB = b;
            (side == 0 ? record->childA : record->childB) = from;
            place->m_cables.push_back(std::move(record));
        }
    }
}

// Must start at a place that has a record, so at the device's parent and not at the device node,
// where the walk would stop at once. One-sided records are erased on the way up to the meeting
// place.
void CPhysicalObject::removeCableSide(Link::CLink* link, Device::CDevice* a, Device::CDevice* b,
    CPhysicalObject* from, int side)
{
    for (CPhysicalObject* place = this; place; place = place->getParentObject()) {
        CCableInfo* record = place->findCable(link);
        if (!record)
            return;
        // This is where the ends meet. Its record now serves the other end alone, which is carried
        // on up to the root, as if that side had just been added by itself. A later addCableSide
        // can then meet it anywhere.
        if (record->childA && record->childB) {
            (side == 0 ? record->childA : record->childB) = nullptr;
            if (CPhysicalObject* parent = place->getParentObject())
                parent->addCableSide(link, a, b, place, side == 0 ? 1 : 0);
            return;
        }
        place->m_cables.erase(std::find_if(place->m_cables.begin(), place->m_cables.end(),
            [record](const std::unique_ptr<CCableInfo>& c) { return c.get() == record; }));
    }
}

// The device's node must already be under the new place, since it is looked up there. Cables that
// merely pass through the old place are left alone.
void CPhysicalObject::rerouteCables(Device::CDevice* device, CPhysicalObject* oldPlace, CPhysicalObject* newPlace)
{
    if (!oldPlace || !newPlace)
        return;
    // Counting down keeps the lower indexes valid while records are erased.
    for (int i = oldPlace->getCableCount() - 1; i >= 0; --i) {
        if (i >= oldPlace->getCableCount())
            continue;
        // A copy is needed because removeCableSide may erase the record whose link and ends are
        // used afterwards.
        const CCableInfo record = *oldPlace->m_cables[static_cast<std::size_t>(i)];
        int side = -1;
        if (record.endA == device)
            side = 0;
        else if (record.endB == device)
            side = 1;
        if (side < 0)
            continue;
        oldPlace->removeCableSide(record.link, record.endA, record.endB, nullptr, side);
        // The walk starts at the node's parent with the node as its child, because device nodes
        // keep no records. If the node is not found, this side stays unrecorded.
        CPhysicalObject* node = newPlace->findDeviceNode(device);
        if (node && node->getParentObject())
            node->getParentObject()->addCableSide(record.link, record.endA, record.endB, node, side);
    }
}

bool CPhysicalObject::removeCableInfo(Link::CLink* link)
{
    // Searching from the top, the first record found is the one where the ends meet. The two child
    // pointers lead from there to the remaining records, and they must be followed before the
    // record holding them is erased.
    if (CCableInfo* record = findCable(link)) {
        if (record->childA)
            record->childA->removeCableInfo(link);
        if (record->childB)
            record->childB->removeCableInfo(link);
        m_cables.erase(std::find_if(m_cables.begin(), m_cables.end(),
            [record](const std::unique_ptr<CCableInfo>& c) { return c.get() == record; }));
        return true;
    }
    for (CPhysicalContainer* entry : m_children)
        if (auto* child = dynamic_cast<CPhysicalObject*>(entry))
            if (child->removeCableInfo(link))
                return true;
    return false;
}

void CPhysicalObject::removeDeviceCableInfos(const Device::CDevice* device)
{
    for (std::size_t i = 0; i < m_cables.size();) {
        CCableInfo* record = m_cables[i].get();
        if (record->endA != device && record->endB != device) {
            ++i;
            continue;
        }
        if (record->childA)
            record->childA->removeDeviceCableInfos(device);
        if (record->childB)
            record->childB->removeDeviceCableInfos(device);
        // The index stays put after erasing, as the next record has moved into this slot.
        m_cables.erase(m_cables.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (CPhysicalContainer* entry : m_children)
        if (auto* child = dynamic_cast<CPhysicalObject*>(entry))
            child->removeDeviceCableInfos(device);
}

// The two ends are counted with the bends, so a cable with three bends has points 0 to 4. An
// unknown record has none.
int CPhysicalObject::getCablePointCount(int index) const
{
    const CCableInfo* record = getCableInfo(index);
    return record ? static_cast<int>(record->bendPoints.size()) + 2 : 0;
}

QPoint CPhysicalObject::getCablePoint(int index, int point) const
{
    const CCableInfo* record = getCableInfo(index);
    if (!record)
        return QPoint();
    // Point 0 is end A and 1 up to the number of bends are the bends; any other value gives end B.
    const int bends = static_cast<int>(record->bendPoints.size());
    if (point >= 1 && point <= bends)
        return record->bendPoints[static_cast<std::size_t>(point - 1)];
    const Device::CDevice* end = point == 0 ? record->endA : record->endB;
    double wx = 0;
    double wy = 0;
    root()->getDevicePosition(end, &wx, &wy);
    double ox = 0;
    double oy = 0;
    getAbsolutePosition(nullptr, &ox, &oy);
    // The device's position from the top, less this place's origin, is turned back into background
    // pixels and rounded: position 300, origin 100 and scale 0.5 give 400.
    double px = std::floor((wx - ox) / m_scaleX + 0.5);
    double py = std::floor((wy - oy) / m_scaleY + 0.5);
    // Coordinates too large for an int are halved together until they fit, which roughly keeps
    // their direction. A finite double is below 2 to the power 1024, so the guard is ample. A
    // scale of 0 gives infinity or no number, and the result is then the zero point.
    for (int guard = 0; guard < 2100 && (std::fabs(px) > INT_MAX || std::fabs(py) > INT_MAX || !std::isfinite(px)
                                            || !std::isfinite(py));
         ++guard) {
        if (!std::isfinite(px) || !std::isfinite(py))
            return QPoint();
        px = std::floor(px / 2 + 0.5);
        py = std::floor(py / 2 + 0.5);
    }
    return QPoint(static_cast<int>(px), static_cast<int>(py));
}

// --- File elements ---------------------------------------------------------------------------------------

QDomElement CPhysicalObject::serialize(QDomDocument& doc) const
{
    QDomElement node = doc.createElement(QStringLiteral("NODE"));
    node.appendChild(physicalTextElement(doc, QStringLiteral("X"), QString::number(m_x)));
    node.appendChild(physicalTextElement(doc, QStringLiteral("Y"), QString::number(m_y)));
    node.appendChild(physicalTextElement(doc, QStringLiteral("TYPE"), QString::number(m_type)));
    QDomElement name = physicalTextElement(doc, QStringLiteral("NAME"), m_name);
    name.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    node.appendChild(name);
    node.appendChild(physicalTextElement(doc, QStringLiteral("SX"), number(m_scaleX)));
    node.appendChild(physicalTextElement(doc, QStringLiteral("SY"), number(m_scaleY)));
    node.appendChild(physicalTextElement(doc, QStringLiteral("W"), number(m_width)));
    node.appendChild(physicalTextElement(doc, QStringLiteral("H"), number(m_height)));
    node.appendChild(physicalTextElement(doc, QStringLiteral("PATH"), m_backgroundPath));
    QDomElement children = doc.createElement(QStringLiteral("CHILDREN"));
    for (CPhysicalContainer* entry : m_children)
        if (const auto* child = dynamic_cast<const CPhysicalObject*>(entry))
            children.appendChild(child->serialize(doc));
    node.appendChild(children);
    return node;
}

std::optional<int> CPhysicalObject::kindOf(const QDomElement& node)
{
    // The third child; a node written without it (an older file) is of the first kind.
    QDomElement field = node.firstChildElement();
    for (int i = 0; i < 2 && !field.isNull(); ++i)
        field = field.nextSiblingElement();
    if (field.isNull())
        return int(eIntercity);
    // A kind the program does not know is kept as it is.
    const std::optional<std::uint32_t> kind = Util::readUnsigned(field.text());
    // Values above INT_MAX would not fit the int that holds the kind, so they are refused like
    // text that is no number.
    if (!kind || *kind > std::uint32_t(INT_MAX))
        return std::nullopt;
    return int(*kind);
}

// Fields are set before the children are read, so a false result leaves this node partly filled
// and the caller should not go on using it.
bool CPhysicalObject::deserialize(const QDomElement& node, QString* error, int depth)
{
    // Checked before anything is read, which bounds the recursion. A node at depth 16 is still
    // accepted, one at 17 is not.
    if (depth > kMaxNodeDepth) {
        if (error)
            *error = QStringLiteral("The places of the physical view nest deeper than %1 levels.").arg(kMaxNodeDepth);
        return false;
    }
    // Children are taken by position; a missing one reads as 0 or empty.
    std::vector<QDomElement> fields;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        fields.push_back(child);
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i].text() : QString(); };
    // A kind that is no number would be read as the Intercity's and saved so: the place is refused.
    const std::optional<int> kind = kindOf(node);
    if (!kind) {
        Util::setReadError(error,
            QStringLiteral("the place \"%1\" is of the kind \"%2\", which is no number.")
                .arg(field(3), field(2)));
        return false;
    }
    // The members are set directly, not through setX and setY, so reading does not move devices in
    // the engine.
    m_x = field(0).toInt();
    m_y = field(1).toInt();
    m_type = *kind;
    m_name = field(3);
    m_scaleX = field(4).toDouble();
    m_scaleY = field(5).toDouble();
    m_width = field(6).toDouble();
    m_height = field(7).toDouble();
    // The tag is checked because in a file without PATH the ninth element is already the list of
    // children.
    if (fields.size() > 8 && fields[8].tagName() == QLatin1String("PATH")) {
        const QString path = fields[8].text();
        // setBackground works the scales out again from the picture and so replaces the saved
        // ones; width and height must be read before it. A closet or deeper kind with an empty
        // path skips it and keeps the saved scales.
        if (!path.isEmpty() || m_type <= eBuilding)
            setBackground(path);
    }
    // The last child holds the children, whatever it is called (older files have no PATH before it).
    if (fields.size() < 9)
        return true;
    const QDomElement list = fields.back();
    for (QDomElement entry = list.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        const int type = kindOf(entry).value_or(eIntercity); // a wrong kind is refused as the child is read
        // This name is provisional: reading the child replaces it with the saved one.
        QString name;
        if (type == eRack)
            name = QStringLiteral("Rack");
        else if (type == eTable)
            name = QStringLiteral("Table");
        CPhysicalObject* child = PhysicalPlaces::createNode(type, name, this);
        if (!child->deserialize(entry, error, depth + 1))
            return false;
    }
    return true;
}

// A device that is not in this tree gives an empty path, and the element is still written.
QDomElement CPhysicalObject::serializePhysical(QDomDocument& doc, const Device::CDevice* device)
{
    QDomElement physical = physicalTextElement(doc, QStringLiteral("PHYSICAL"), getPath(device));
    physical.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    return physical;
}
