// The logical view's elements of the network file: each device's LOGICAL, the notes, the drawn shapes and
// the cluster tree.
#include "gui/workspace/LogicalWorkspace.h"

#include "engine/devices/Device.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/SelectedItems.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QGraphicsScene>
#include <QtXml/QDomDocument>

#include <cmath>

namespace {

// Warnings and above are logged by default; the debug line in deserialize32 appears only when the
// category is enabled.
Q_LOGGING_CATEGORY(lcLogicalFile, "cx.workspace.file", QtWarningMsg)

const QString kRootClusterId = QStringLiteral("1-1");
// Devices read without a place in this view stand in rows of this many, this far apart.
constexpr int kUnplacedOrigin = 60;
constexpr int kUnplacedPerRow = 20;
constexpr int kUnplacedSpacing = 80;
// Coordinates beyond this are no place on any canvas; an item there is read at the edge.
constexpr double kCoordinateLimit = 1.0e6;
// Each of LINES, RECTANGLES, ELLIPSES and NOTES: more items than any drawing holds are not read.
constexpr int kMaxItemsPerList = 100000;

// The element belongs to no parent until the caller appends it. Empty text still yields an
// element, which keeps the later fields in their positions for readers that go by index.
QDomElement textElement(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// Six significant digits: 1234.5678 is written as 1234.57.
QString real(double value)
{
    return QString::number(value, 'g', 6);
}

// Exact enough that the value reads back unchanged.
QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

// The order red, green, blue matters because colourOf reads by position. Alpha is not written.
QDomElement colourElement(QDomDocument& doc, const QColor& colour)
{
    QDomElement element = doc.createElement(QStringLiteral("Color"));
    element.appendChild(textElement(doc, QStringLiteral("Red"), QString::number(colour.red())));
    element.appendChild(textElement(doc, QStringLiteral("Green"), QString::number(colour.green())));
    element.appendChild(textElement(doc, QStringLiteral("Blue"), QString::number(colour.blue())));
    return element;
}

// The children of an element by position, whatever they are called.
std::vector<QDomElement> fieldsOf(const QDomElement& element)
{
    // Readers address fields by index, so the order in which the serialize methods append elements
    // is part of the format. The limit of 16 leaves room for the longest one written here, an
    // ELLIPSE with 11 fields.
    std::vector<QDomElement> fields;
    for (QDomElement child = element.firstChildElement(); !child.isNull() && fields.size() < 16;
         child = child.nextSiblingElement())
        fields.push_back(child);
    return fields;
}

// A missing field reads as empty text, which the number conversions turn into 0, so short elements
// need no separate check.
QString fieldText(const std::vector<QDomElement>& fields, std::size_t index)
{
    return index < fields.size() ? fields[index].text() : QString();
}

int clampCoordinate(double value)
{
    // Infinity and NaN become 0 first, because converting them to int is undefined. Other values
    // are limited and then cut toward zero: 2000000 gives 1000000 and -3.7 gives -3.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

double clampReal(double value)
{
    // The same limits as clampCoordinate, but the fraction is kept for notes and ellipses, whose
    // exact position is stored.
    return std::isfinite(value) ? std::clamp(value, -kCoordinateLimit, kCoordinateLimit) : 0.0;
}

QColor colourOf(const QDomElement& element)
{
    const std::vector<QDomElement> parts = fieldsOf(element);
    // Each part is forced into the range QColor accepts: 300 becomes 255, -5 becomes 0, and a
    // missing or unreadable part counts as 0.
    return QColor(std::clamp(fieldText(parts, 0).toInt(), 0, 255), std::clamp(fieldText(parts, 1).toInt(), 0, 255),
        std::clamp(fieldText(parts, 2).toInt(), 0, 255));
}

// The whole-number point of a shape's fields at index and index + 1.
QPoint cornerAt(const std::vector<QDomElement>& fields, std::size_t index)
{
    return QPoint(
        clampCoordinate(fieldText(fields, index).toInt()), clampCoordinate(fieldText(fields, index + 1).toInt()));
}

// A shape's outline colour from its fifth field; black when it has none.
QColor shapeColour(const std::vector<QDomElement>& fields)
{
    return fields.size() > 4 ? colourOf(fields[4]) : QColor(Qt::black);
}

// A user note from a NOTE element's fields, at its written position; the caller files it.
CCanvasNote* readNote(QGraphicsScene* scene, const std::vector<QDomElement>& fields)
{
    // The fields are X, Y, Z and TEXT in that order. A NOTE stores no colour, so each one read
    // gets this fixed one. The scene owns the note once it is added.
    auto* note = new CCanvasNote(QColor(248, 248, 255), false);
    scene->addItem(note);
    note->setText(fieldText(fields, 3));
    note->setZValue(clampReal(fieldText(fields, 2).toDouble()));
    note->setPos(clampReal(fieldText(fields, 0).toDouble()), clampReal(fieldText(fields, 1).toDouble()));
    return note;
}

} // namespace

void CLogicalWorkspace::warn(const QString& text)
{
    // Every warning is logged, but only the first 50 are kept for the caller, so a badly damaged
    // file cannot grow the list without end.
    qCWarning(lcLogicalFile).noquote() << text;
    if (m_readWarnings.size() < 50)
        m_readWarnings << text;
}

QStringList CLogicalWorkspace::takeReadWarnings()
{
    // Swapping hands over the list and empties the member in one step; a second call without new
    // warnings returns an empty list.
    QStringList warnings;
    warnings.swap(m_readWarnings);
    return warnings;
}

void CLogicalWorkspace::fileReadItem(QGraphicsItem* item, const QString& id)
{
    // The clusters must be in the tree before the items that name them are filed, or those items
    // end up at the top level. The root id is accepted without a lookup.
    if (id == kRootClusterId || getClusterByID(m_rootCluster, id)) {
        setItemClusterId(item, id);
    } else {
        // An item filed nowhere could never be shown again: it stays in sight, at the top level.
        warn(QStringLiteral("An item names the cluster \"%1\", which the file does not hold; it is put at the top level.")
                 .arg(id));
        setItemClusterId(item, kRootClusterId);
    }
    // An item that was only read must not stay selected. When pasting, notePasted selects it
    // again, which is why it is called after this method.
    if (m_selectedItems->contains(item))
        m_selectedItems->removeItem(item);
    // Uses the id the item was actually filed under, which may be the root's rather than the one
    // passed in. Only items of the shown cluster are visible.
    item->setVisible(itemClusterId(item) == m_currentCluster->getId());
}

// --- Writing ---------------------------------------------------------------------------------------------

QDomElement CLogicalWorkspace::serializeLogical(QDomDocument& doc, const Device::CDevice* device) const
{
    // A device without an icon still gets a full element, at 0, 0 in the root cluster. Positions
    // are icon centres rounded to whole numbers, since the readers reject anything else.
    QDomElement logical = doc.createElement(QStringLiteral("LOGICAL"));
    const CComponentItem* icon = findComponentItem(device);
    const QPointF centre = icon ? icon->centrePoint() : QPointF();
    logical.appendChild(textElement(doc, QStringLiteral("X"), QString::number(qRound(centre.x()))));
    logical.appendChild(textElement(doc, QStringLiteral("Y"), QString::number(qRound(centre.y()))));
    logical.appendChild(
        textElement(doc, QStringLiteral("DEVCLUSTERID"), icon ? icon->clusterId() : kRootClusterId));
    return logical;
}

QDomElement CLogicalWorkspace::serializeNotes(QDomDocument& doc) const
{
    QDomElement notes = doc.createElement(QStringLiteral("NOTES"));
    for (QGraphicsItem* item : itemsOfType(CCanvasNote::Type)) {
        auto* note = static_cast<CCanvasNote*>(item);
        // Labels are left out here just as copyNote leaves them out of a copy.
        if (note->isLabel())
            continue;
        QDomElement element = doc.createElement(QStringLiteral("NOTE"));
        element.appendChild(textElement(doc, QStringLiteral("X"), exact(note->x())));
        element.appendChild(textElement(doc, QStringLiteral("Y"), exact(note->y())));
        element.appendChild(textElement(doc, QStringLiteral("Z"), exact(note->zValue())));
        QDomElement text = textElement(doc, QStringLiteral("TEXT"), note->text());
        // The attribute does not affect reading, which takes only the text of each field.
        text.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
        element.appendChild(text);
        element.appendChild(textElement(doc, QStringLiteral("NOTECLUSTERID"), note->getClusterId()));
        notes.appendChild(element);
    }
    return notes;
}

QDomElement CLogicalWorkspace::serializeLines(QDomDocument& doc) const
{
    // Each LINE holds four coordinates, the colour and the cluster id, at the indexes 0 to 3, 4
    // and 5 that deserializeLines uses.
    QDomElement lines = doc.createElement(QStringLiteral("LINES"));
    for (QGraphicsItem* item : itemsOfType(CCanvasLine::Type)) {
        auto* line = static_cast<CCanvasLine*>(item);
        // The ends as they lie on the canvas: a moved line is saved where it was moved to.
        const QPoint start = line->sceneStart().toPoint();
        const QPoint end = line->sceneEnd().toPoint();
        QDomElement element = doc.createElement(QStringLiteral("LINE"));
        element.appendChild(textElement(doc, QStringLiteral("StartX"), QString::number(start.x())));
        element.appendChild(textElement(doc, QStringLiteral("StartY"), QString::number(start.y())));
        element.appendChild(textElement(doc, QStringLiteral("EndX"), QString::number(end.x())));
        element.appendChild(textElement(doc, QStringLiteral("EndY"), QString::number(end.y())));
        element.appendChild(colourElement(doc, line->pen().color()));
        element.appendChild(textElement(doc, QStringLiteral("LINECLUSTERID"), line->getClusterId()));
        lines.appendChild(element);
    }
    return lines;
}

QDomElement CLogicalWorkspace::serializeRectangles(QDomDocument& doc) const
{
    QDomElement rectangles = doc.createElement(QStringLiteral("RECTANGLES"));
    for (QGraphicsItem* item : itemsOfType(CCanvasRectangle::Type)) {
        auto* rectangle = static_cast<CCanvasRectangle*>(item);
        // The two corner points that the reader spans the same rectangle from again.
        const QRect r = rectangle->sceneRectangle().toRect();
        QDomElement element = doc.createElement(QStringLiteral("RECTANGLE"));
        element.appendChild(textElement(doc, QStringLiteral("TopLeftX"), QString::number(r.left())));
        element.appendChild(textElement(doc, QStringLiteral("TopLeftY"), QString::number(r.top())));
        // The corner is the last point inside the rectangle, not the edge beyond it: left 10 and
        // width 5 give 14.
        element.appendChild(textElement(doc, QStringLiteral("BottomRightX"), QString::number(r.left() + r.width() - 1)));
        element.appendChild(textElement(doc, QStringLiteral("BottomRightY"), QString::number(r.top() + r.height() - 1)));
        element.appendChild(colourElement(doc, rectangle->pen().color()));
        // The fill flag stands at index 5 and pushes the cluster id to 6, one place further than
        // in a LINE.
        element.appendChild(textElement(doc, QStringLiteral("Filled"), rectangle->isFilled() ? QStringLiteral("1") : QStringLiteral("0")));
        element.appendChild(textElement(doc, QStringLiteral("RECTCLUSTERID"), rectangle->getClusterId()));
        rectangles.appendChild(element);
    }
    return rectangles;
}

QDomElement CLogicalWorkspace::serializeEllipses(QDomDocument& doc) const
{
    QDomElement ellipses = doc.createElement(QStringLiteral("ELLIPSES"));
    for (QGraphicsItem* item : itemsOfType(CCanvasEllipse::Type)) {
        auto* ellipse = static_cast<CCanvasEllipse*>(item);
        QDomElement element = doc.createElement(QStringLiteral("ELLIPSE"));
        // Despite the element names this is the ellipse's own position, the same value written
        // exactly as CenterX below.
        element.appendChild(textElement(doc, QStringLiteral("TopLeftX"), real(ellipse->x())));
        element.appendChild(textElement(doc, QStringLiteral("TopLeftY"), real(ellipse->y())));
        // The second point lies the size divided by 2.75 away from the position: at x 100 with
        // width 55, 55 / 2.75 = 20 and the value is 120.
        element.appendChild(textElement(doc, QStringLiteral("BottomRightX"), real(ellipse->x() + ellipse->width() / 2.75)));
        element.appendChild(textElement(doc, QStringLiteral("BottomRightY"), real(ellipse->y() + ellipse->height() / 2.75)));
        element.appendChild(colourElement(doc, ellipse->pen().color()));
        element.appendChild(textElement(doc, QStringLiteral("Filled"), ellipse->isFilled() ? QStringLiteral("1") : QStringLiteral("0")));
        element.appendChild(textElement(doc, QStringLiteral("ELLIPSECLUSTERID"), ellipse->getClusterId()));
        // The corner point above rebuilds a slightly larger ellipse; the exact centre and size follow, and
        // readers that know them use them.
        element.appendChild(textElement(doc, QStringLiteral("CenterX"), exact(ellipse->x())));
        element.appendChild(textElement(doc, QStringLiteral("CenterY"), exact(ellipse->y())));
        element.appendChild(textElement(doc, QStringLiteral("Width"), exact(ellipse->width())));
        element.appendChild(textElement(doc, QStringLiteral("Height"), exact(ellipse->height())));
        ellipses.appendChild(element);
    }
    return ellipses;
}

void CLogicalWorkspace::serializeClusterChildren(const CClusterObject* cluster, QDomElement& element,
    QDomDocument& doc) const
{
    // Writes the tree depth first, each child's element holding its own children. A cluster
    // without an icon has no name or position to write, so it is skipped together with everything
    // below it.
    for (int i = 0; i < cluster->getChildCount(); ++i) {
        const CClusterObject* child = cluster->getChildCluster(i);
        const CClusterItem* icon = findClusterItem(child);
        if (!icon)
            continue;
        QDomElement entry = doc.createElement(QStringLiteral("CLUSTER"));
        QDomElement name = textElement(doc, QStringLiteral("NAME"), icon->getName());
        name.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
        entry.appendChild(name);
        const QPointF centre = icon->centrePoint();
        entry.appendChild(textElement(doc, QStringLiteral("X"), QString::number(qRound(centre.x()))));
        entry.appendChild(textElement(doc, QStringLiteral("Y"), QString::number(qRound(centre.y()))));
        // The id of the cluster that holds this one. Nesting already says the same, but
        // readCluster follows this field when the two differ.
        entry.appendChild(textElement(doc, QStringLiteral("CLOUDID"), icon->getHolderId()));
        entry.appendChild(textElement(doc, QStringLiteral("CLUSTERID"), child->getId()));
        serializeClusterChildren(child, entry, doc);
        element.appendChild(entry);
    }
}

void CLogicalWorkspace::serializeCluster(const CClusterItem* icon, QDomElement& element, QDomDocument& doc) const
{
    // Writes one cluster with its whole subtree and appends it to the given element. A missing
    // icon or cluster adds nothing, so the caller need not check.
    if (!icon || !icon->getCluster())
        return;
    QDomElement entry = doc.createElement(QStringLiteral("CLUSTER"));
    entry.appendChild(textElement(doc, QStringLiteral("NAME"), icon->getName()));
    const QPointF centre = icon->centrePoint();
    entry.appendChild(textElement(doc, QStringLiteral("X"), QString::number(qRound(centre.x()))));
    entry.appendChild(textElement(doc, QStringLiteral("Y"), QString::number(qRound(centre.y()))));
    entry.appendChild(textElement(doc, QStringLiteral("CLOUDID"), icon->getHolderId()));
    // The id is the one in use at the time of copying. pasteCluster compares it with the ids
    // present when the copy is pasted.
    entry.appendChild(textElement(doc, QStringLiteral("CLUSTERID"), icon->getCluster()->getId()));
    serializeClusterChildren(icon->getCluster(), entry, doc);
    element.appendChild(entry);
}

QDomElement CLogicalWorkspace::serializeClusters(QDomDocument& doc) const
{
    // The root has no icon, hence no position or holder. Its name and id are written as constants,
    // and deserializeClusters expects ROOTCLUSTER as the first child of CLUSTERS.
    QDomElement clusters = doc.createElement(QStringLiteral("CLUSTERS"));
    QDomElement root = doc.createElement(QStringLiteral("ROOTCLUSTER"));
    QDomElement name = textElement(doc, QStringLiteral("NAME"), QStringLiteral("Root"));
    name.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    root.appendChild(name);
    root.appendChild(textElement(doc, QStringLiteral("CLUSTERID"), kRootClusterId));
    serializeClusterChildren(m_rootCluster, root, doc);
    clusters.appendChild(root);
    return clusters;
}

// --- Pasting and restoring -------------------------------------------------------------------------------

void CLogicalWorkspace::beginCopyDrop(const QPointF& dropPoint, const QPointF& dragOrigin)
{
    // Puts the view in the state that dropCopy sets up for a real drag, so that a paste made from
    // now on shifts items by the same vector. endCopyDrop has to follow.
    m_state = eCopyDrag;
    m_dropPoint = dropPoint;
    m_dragOrigin = dragOrigin;
}

void CLogicalWorkspace::endCopyDrop()
{
    // A state entered in the meantime by something else is left alone.
    if (m_state == eCopyDrag)
        m_state = eSelect;
}

QPointF CLogicalWorkspace::pasteOffset(const QString& clusterId) const
{
    // Every item in the shown cluster moves by the same vector, so a group keeps its layout:
    // dragged from (100, 100) to (250, 180), each shifts by (150, 80). Items in other clusters
    // were not under the pointer and get the fixed offset.
    if (m_state == eCopyDrag && clusterId == m_currentCluster->getId())
        return m_dropPoint - m_dragOrigin;
    return QPointF(-5, -50);
}

void CLogicalWorkspace::notePasted(QGraphicsItem* item, UNDO_ACTION single)
{
    // Items inside a pasted cluster are not on the shown canvas. They are neither selected nor
    // recorded one by one.
    if (!m_pasteFlag || itemClusterId(item) != m_currentCluster->getId())
        return;
    m_selectedItems->addItem(item);
    m_pastedItems.push_back(item);
    // Counted after adding, so the first pasted item sets its own undo action and a second one
    // turns it into eUndoPaste. An item still selected from before the paste would count as well.
    if (selectedItems().size() <= 1) {
        m_undoAction = single;
        // Only the pointer that belongs to this kind of undo is set.
        if (single == eUndoClusterCreated)
            m_lastPlacedItem = static_cast<CClusterItem*>(item);
        else if (single == eUndoDeviceAdded)
            m_undoItem = item;
        else if (single == eUndoNoteAdded)
            m_undoNote = static_cast<CCanvasNote*>(item);
    } else {
        m_undoAction = eUndoPaste;
    }
}

bool CLogicalWorkspace::pasteLogical(const QDomElement& logical, Device::CDevice* device, QString* error)
{
    // All the checks come before the icon is created, so a refused paste leaves nothing on the
    // canvas.
    if (!device || logical.isNull()) {
        if (error)
            *error = QStringLiteral("The copied device has no LOGICAL element.");
        return false;
    }
    // A device has at most one icon in this view, and findComponentItem looks icons up by device.
    if (findComponentItem(device)) {
        if (error)
            *error = QStringLiteral("\"%1\" already has its icon on the canvas.").arg(device->getName());
        return false;
    }
    const std::vector<QDomElement> fields = fieldsOf(logical);
    bool okX = false;
    bool okY = false;
    const int x = fieldText(fields, 0).toInt(&okX);
    const int y = fieldText(fields, 1).toInt(&okY);
    if (!okX || !okY) {
        if (error)
            *error = QStringLiteral("The icon's position \"%1\", \"%2\" is not a pair of whole numbers.")
                         .arg(fieldText(fields, 0), fieldText(fields, 1));
        return false;
    }
    // The id is translated first because pasteOffset compares it with the shown cluster, which is
    // known only by its present id.
    const QString id = pastedClusterId(fields.size() > 2 ? fields[2].text() : kRootClusterId);
    const QPointF point = QPointF(clampCoordinate(x), clampCoordinate(y)) + pasteOffset(id);
    // Clamped again because the offset can push a point at the limit beyond it: 1000000 shifted by
    // 150 goes back to 1000000.
    CComponentItem* icon = addDeviceIcon(QPointF(clampCoordinate(point.x()), clampCoordinate(point.y())),
        workspacePicture(device->getDescriptor(), device->getDeviceType()), device, id);
    // Filing comes first: it settles the cluster the item belongs to and clears its selection, and
    // notePasted depends on both.
    fileReadItem(icon, id);
    notePasted(icon, eUndoDeviceAdded);
    return true;
}

CCanvasNote* CLogicalWorkspace::pasteNote(const QDomElement& element)
{
    // A missing note is only warned about and returns null, so the rest of the paste can go on.
    if (element.isNull()) {
        warn(QStringLiteral("A copied note is missing; nothing is pasted for it."));
        return nullptr;
    }
    const std::vector<QDomElement> fields = fieldsOf(element);
    CCanvasNote* note = readNote(m_scene, fields);
    const QString id = pastedClusterId(fields.size() > 4 ? fields[4].text() : kRootClusterId);
    // Restoring (the flag clear) puts the note back where it was.
    if (m_pasteFlag || (m_state == eCopyDrag && id == m_currentCluster->getId())) {
        // readNote has already placed the note at its written position; the offset is added to
        // that and the fraction is kept.
        const QPointF to = note->pos() + pasteOffset(id);
        note->setPos(clampReal(to.x()), clampReal(to.y()));
    }
    fileReadItem(note, id);
    notePasted(note, eUndoNoteAdded);
    return note;
}

void CLogicalWorkspace::freeClusterId(const QString& id)
{
    // Gives up an id so that another cluster can take it, by renumbering the present holder under
    // the same parent. Nothing happens for the root or for an id that is not in use.
    CClusterObject* holder = id == kRootClusterId ? nullptr : getClusterByID(m_rootCluster, id);
    if (!holder || holder == m_rootCluster || !holder->getParent())
        return;
    CClusterObject* parent = holder->getParent();
    renumberCluster(parent, findFreeClusterNumber(parent, parent->getChildCount()), holder);
}

bool CLogicalWorkspace::deserializeCluster(const QDomElement& element, CClusterObject* parent, bool paste,
    QString* error)
{
    // Checks the element and the receiving cluster before anything is changed. Clearing paste puts
    // a cluster back with its own name and position, setting it makes a renamed, shifted copy.
    if (element.isNull() || element.tagName() != QLatin1String("CLUSTER")) {
        if (error)
            *error = QStringLiteral("The element \"%1\" is no CLUSTER element.").arg(element.tagName());
        return false;
    }
    // The parent must belong to the present tree. A pointer into another view's tree is refused
    // here.
    if (!parent || !m_rootCluster->contains(parent)) {
        if (error)
            *error = QStringLiteral("The cluster that is to receive \"%1\" is not part of this view.")
                         .arg(element.firstChildElement(QStringLiteral("NAME")).text());
        return false;
    }
    // The new cluster stands one level below its parent, so under the root it is level 2.
    // readCluster returns null only for excess depth, which is why the message can name that
    // cause.
    if (!readCluster(element, parent, CClusterObject::levelOf(parent->getId()) + 1, paste)) {
        if (error)
            *error = QStringLiteral("The cluster \"%1\" would nest deeper than %2 levels.")
                         .arg(element.firstChildElement(QStringLiteral("NAME")).text())
                         .arg(CClusterObject::kMaxLevel);
        return false;
    }
    return true;
}

// --- Reading ---------------------------------------------------------------------------------------------

bool CLogicalWorkspace::deserializeLogical(const QDomElement& logical, Device::CDevice* device, QString* error)
{
    // Three cases follow: a null element puts the icon at 0, 0; an element without children gets a
    // place in the rows; anything else must hold two whole numbers or the read fails.
    if (!device)
        return false;
    const std::vector<QDomElement> fields = fieldsOf(logical);
    bool okX = true;
    bool okY = true;
    int x = logical.isNull() ? 0 : fieldText(fields, 0).toInt(&okX);
    int y = logical.isNull() ? 0 : fieldText(fields, 1).toInt(&okY);
    if (!logical.isNull() && fields.empty()) {
        // A document written without this view gives its devices no place: they stand in rows from the top
        // left, in the order they are read, rather than on one another.
        const int index = static_cast<int>(m_icons.size());
        // The number of icons already present picks the place. At index 23, 23 % 20 = 3 gives x =
        // 60 + 3 * 80 = 300, and 23 / 20 = 1 gives y = 60 + 80 = 140.
        x = kUnplacedOrigin + index % kUnplacedPerRow * kUnplacedSpacing;
        y = kUnplacedOrigin + index / kUnplacedPerRow * kUnplacedSpacing;
        okX = okY = true;
    }
    if (!okX || !okY) {
        if (error)
            *error = QStringLiteral("The icon's position \"%1\", \"%2\" is not a pair of whole numbers.")
                         .arg(fieldText(fields, 0), fieldText(fields, 1));
        return false;
    }
    const QString id = fields.size() > 2 ? fields[2].text() : kRootClusterId;
    // The position is used as written, without the paste offset, and the icon is neither selected
    // nor recorded for undo.
    CComponentItem* icon = addDeviceIcon(QPointF(clampCoordinate(x), clampCoordinate(y)),
        workspacePicture(device->getDescriptor(), device->getDeviceType()), device, id);
    fileReadItem(icon, id);
    return true;
}

bool CLogicalWorkspace::deserialize32(const QDomElement& x, const QDomElement& y, Device::CDevice* device)
{
    qCDebug(lcLogicalFile).noquote() << "          CLogicalWorkspace::deserialize32 ....... ";
    bool okX = false;
    bool okY = false;
    const int oldX = x.text().toInt(&okX);
    const int oldY = y.text().toInt(&okY);
    // Both texts must be whole numbers. The failure is reported by the return value alone, before
    // an icon is made.
    if (!device || !okX || !okY)
        return false;
    // Both coordinates are shifted by fixed amounts, so an x of -720 lands at 0. Adding a double
    // keeps a very large value from overflowing int before it is clamped. The icon goes to the
    // root cluster.
    CComponentItem* icon
        = addDeviceIcon(QPointF(clampCoordinate(oldX + 720.0), clampCoordinate(oldY + 450.0)),
            workspacePicture(device->getDescriptor(), device->getDeviceType()), device, kRootClusterId);
    fileReadItem(icon, kRootClusterId);
    return true;
}

void CLogicalWorkspace::deserializeNotes(const QDomElement& notes)
{
    // Takes the NOTES element itself, whereas the shape readers take the first item of their list.
    // A null element simply yields no notes.
    int count = 0;
    for (QDomElement element = notes.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        // Counting before reading lets exactly 100000 notes through; the next one gives the
        // warning and ends the loop.
        if (++count > kMaxItemsPerList) {
            warn(QStringLiteral("The file holds more than %1 notes; the rest are not read.").arg(kMaxItemsPerList));
            break;
        }
        const std::vector<QDomElement> fields = fieldsOf(element);
        CCanvasNote* note = readNote(m_scene, fields);
        fileReadItem(note, fields.size() > 4 ? fields[4].text() : kRootClusterId);
    }
}

void CLogicalWorkspace::deserializeLines(const QDomElement& first)
{
    // Starts at the given element and walks its siblings. Each line is created from its points
    // first and then filed, which sets its cluster and visibility.
    int count = 0;
    for (QDomElement element = first; !element.isNull() && count < kMaxItemsPerList;
         element = element.nextSiblingElement(), ++count) {
        const std::vector<QDomElement> fields = fieldsOf(element);
        const QPoint from = cornerAt(fields, 0);
        const QPoint to = cornerAt(fields, 2);
        // Two points at the origin end the whole list rather than skipping one item. An element
        // without coordinates reads this way too, since missing fields count as 0.
        if (from.isNull() && to.isNull())
            break;
        const QColor colour = shapeColour(fields);
        CCanvasLine* line = addLine(from, to, colour, true);
        fileReadItem(line, fields.size() > 5 ? fields[5].text() : kRootClusterId);
    }
}

void CLogicalWorkspace::deserializeRectangles(const QDomElement& first)
{
    // Follows the same steps as the lines, with the fill flag as an extra field before the cluster
    // id.
    int count = 0;
    for (QDomElement element = first; !element.isNull() && count < kMaxItemsPerList;
         element = element.nextSiblingElement(), ++count) {
        const std::vector<QDomElement> fields = fieldsOf(element);
        const QPoint from = cornerAt(fields, 0);
        const QPoint to = cornerAt(fields, 2);
        if (from.isNull() && to.isNull())
            break;
        const QColor colour = shapeColour(fields);
        // A missing or unreadable flag counts as 0, which gives an outline only.
        const bool filled = fieldText(fields, 5).toInt() != 0;
        CCanvasRectangle* rectangle = addRectangle(from, to, colour, true, filled);
        fileReadItem(rectangle, fields.size() > 6 ? fields[6].text() : kRootClusterId);
    }
}

void CLogicalWorkspace::deserializeEllipses(const QDomElement& first)
{
    int count = 0;
    for (QDomElement element = first; !element.isNull() && count < kMaxItemsPerList;
         element = element.nextSiblingElement(), ++count) {
        const std::vector<QDomElement> fields = fieldsOf(element);
        const QPoint from = cornerAt(fields, 0);
        // The second point is written with fractions, so it is read as a real number and cut to a
        // whole one: 120.7 becomes 120.
        const QPoint to(clampCoordinate(std::trunc(fieldText(fields, 2).toFloat())),
            clampCoordinate(std::trunc(fieldText(fields, 3).toFloat())));
        if (from.isNull() && to.isNull())
            break;
        const QColor colour = shapeColour(fields);
        const bool filled = fieldText(fields, 5).toInt() != 0;
        CCanvasEllipse* ellipse = addEllipse(from, to, colour, true, filled);
        // Eleven fields mean that the exact values are present. An element with fewer keeps the
        // shape built from its two points.
        if (fields.size() > 10) {
            bool ok[4] = { false, false, false, false };
            const double x = fields[7].text().toDouble(&ok[0]);
            const double y = fields[8].text().toDouble(&ok[1]);
            const double w = fields[9].text().toDouble(&ok[2]);
            const double h = fields[10].text().toDouble(&ok[3]);
            // The exact values are used all together or not at all, so one unreadable number
            // cannot mix a new position with an old size.
            if (ok[0] && ok[1] && ok[2] && ok[3]) {
                ellipse->setPos(clampReal(x), clampReal(y));
                ellipse->setSize(clampReal(w), clampReal(h));
            }
        }
        fileReadItem(ellipse, fields.size() > 6 ? fields[6].text() : kRootClusterId);
    }
}

bool CLogicalWorkspace::deserializeClusters(const QDomElement& clusters, QString*)
{
    // The old tree goes with its icons; devices, notes and shapes keep their ids and are filed again.
    deleteClusterTree();
    // The icons go before the clusters they refer to. From here until the assignment below,
    // m_currentCluster may still point into the deleted tree, so nothing that uses it may run in
    // between.
    delete m_rootCluster;
    m_rootCluster = new CClusterObject(nullptr);
    m_rootCluster->setName(QStringLiteral("Root"));
    m_rootCluster->setId(kRootClusterId);
    // Reading a file brings the view back to the top level, whichever cluster was shown before.
    m_currentCluster = m_rootCluster;
    // A document written without this view holds no root cluster: it keeps the one a new workspace has.
    const QDomElement rootElement = clusters.firstChildElement();
    // With no root element there are no children to walk, and the new root keeps the name and id
    // set above.
    for (QDomElement child = rootElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("NAME")) {
            m_rootCluster->setName(child.text());
        } else if (child.tagName() == QLatin1String("CLUSTERID")) {
            // Every item at the top level carries "1-1"; a root of another id would leave them nowhere.
            if (child.text() != kRootClusterId)
                warn(QStringLiteral("The root cluster's id \"%1\" is read as \"1-1\".").arg(child.text()));
        } else if (child.tagName() == QLatin1String("CLUSTER")) {
            // The root is level 1, so its children are read at level 2. The result is not checked:
            // a cluster left out has already given its warning, and the rest of the file is still
            // read.
            readCluster(child, m_rootCluster, 2, false);
        }
    }
    return true;
}

CClusterItem* CLogicalWorkspace::readCluster(const QDomElement& element, CClusterObject* parent, int level, bool paste)
{
    // Tested before anything is created, so a refused cluster leaves no object or icon behind.
    if (level > CClusterObject::kMaxLevel) {
        warn(QStringLiteral("A cluster nests deeper than %1 levels; it is left out, and what it holds is put at the top level.")
                 .arg(CClusterObject::kMaxLevel));
        return nullptr;
    }
    auto* cluster = new CClusterObject(parent);
    CClusterItem* icon = makeClusterIcon(cluster);
    icon->setHolderId(parent->getId());
    int x = 0;
    int y = 0;
    // Nested clusters wait until this one has its final id and parent, since their level and the
    // check of their own ids depend on it. This also makes the order of the child elements
    // unimportant.
    std::vector<QDomElement> children;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("NAME")) {
            icon->setName(child.text());
        } else if (tag == QLatin1String("CLUSTERID")) {
            cluster->setId(child.text());
        } else if (tag == QLatin1String("CLOUDID")) {
            const QString holder = child.text();
            if (holder != parent->getId()) {
                // A holder other than the enclosing element's cluster is followed only if it
                // exists, is not this cluster or one below it, and still has a level free beneath
                // it. Otherwise the cluster stays with the given parent.
                CClusterObject* other = getClusterByID(m_rootCluster, holder);
                // The tree stays a tree, and within the editor's levels.
                if (other && other != cluster && !cluster->contains(other)
                    && CClusterObject::levelOf(other->getId()) < CClusterObject::kMaxLevel) {
                    other->addChild(cluster);
                    icon->setHolderId(holder);
                }
            }
        } else if (tag == QLatin1String("X")) {
            x = clampCoordinate(child.text().toInt());
        } else if (tag == QLatin1String("Y")) {
            y = clampCoordinate(child.text().toInt());
        } else if (tag == QLatin1String("CLUSTER")) {
            children.push_back(child);
        }
    }
    // An id must be one of this tree's and unique in it, or the items that name it would land elsewhere.
    const QString id = cluster->getId();
    // CLOUDID may have moved the cluster, so its id is judged against the parent it has now.
    const CClusterObject* holder = cluster->getParent() ? cluster->getParent() : parent;
    const bool wellFormed = CClusterObject::levelOf(id) == CClusterObject::levelOf(holder->getId()) + 1;
    bool unique = true;
    // The id is taken away during the search, because the cluster is already in the tree and would
    // otherwise find itself.
    cluster->setId(QString());
    if (getClusterByID(m_rootCluster, id))
        unique = false;
    cluster->setId(id);
    if (!wellFormed || !unique) {
        // The replacement is formed from the holder's id and a free number, searched from its
        // child count on, so it fits the level by construction.
        const QString fresh = CClusterObject::childId(holder->getId(), findFreeClusterNumber(holder, holder->getChildCount()));
        warn(QStringLiteral("The cluster id \"%1\" does not fit its place in the tree; the cluster is numbered \"%2\".")
                 .arg(id, fresh));
        cluster->setId(fresh);
    }
    // What the copy's devices and notes name follows the pasted cluster to its id.
    if (paste && !id.isEmpty())
        m_pastedClusterIds[id] = cluster->getId();
    // X and Y name the centre while the item is placed by its top left corner: for an image 64
    // wide and x 100, the icon goes to 68.
    const QSize image = icon->getImageSize();
    icon->setPos(x - image.width() / 2, y - image.height() / 2);
    icon->setVisible(icon->getHolderId() == m_currentCluster->getId());
    // The level comes from the settled id instead of the level parameter, since the cluster may
    // have been moved elsewhere in the tree. A child that is too deep is dropped without undoing
    // this one.
    for (const QDomElement& child : children)
        readCluster(child, cluster, CClusterObject::levelOf(cluster->getId()) + 1, paste);
    if (!paste)
        return icon;
    // A pasted cluster is named apart from every cluster on the canvas and placed beside the copied one.
    const QString base = QStringLiteral("Copy%1").arg(icon->getName());
    // For a cluster named Lab the candidates are CopyLab, CopyLab(1), CopyLab(2) and so on until
    // one is free. Nested clusters are read with the same flag and are renamed likewise.
    QString name = base;
    for (int n = 1; clusterNameExists(name); ++n)
        name = QStringLiteral("%1(%2)").arg(base).arg(n);
    icon->setName(name);
    if (m_state == eCopyDrag && icon->getHolderId() == m_currentCluster->getId()) {
        const QPointF offset = m_dropPoint - m_dragOrigin;
        // The shifted centre is clamped before half the image is taken off, so the limit applies
        // to the same point that the file stores.
        icon->setPos(clampCoordinate(x + offset.x()) - image.width() / 2,
            clampCoordinate(y + offset.y()) - image.height() / 2);
    } else {
        // The same shift of 5 left and 50 up that pasteOffset gives devices and notes, so they
        // stay in line with the cluster.
        icon->setPos(x - image.width() / 2 - 5, y - image.height() / 2 - 50);
    }
    // Called once the icon has its final holder and place. For clusters nested in the pasted one
    // it does nothing, as their holder is not the cluster on show.
    notePasted(icon, eUndoClusterCreated);
    return icon;
}

