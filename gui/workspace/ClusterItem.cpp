/*
 * Keeps the tree of clusters and draws the icon that stands for a cluster inside the cluster
 * holding it. Ids encode a cluster's level and path, and static helpers take them apart or build a
 * child's id from its parent's. An icon owns its cluster, so deleting the icon unlinks the cluster
 * from its parent and deletes the clusters still below it. A new name is passed on to the cluster
 * and lays the label out again, while a move makes the view lay out its links.
 */
#include "gui/workspace/ClusterItem.h"

#include "documents/Options.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

CClusterContainer::~CClusterContainer()
{
    // Each child leaves the list and loses its parent before it is deleted, so that its own
    // destructor does not call back into removeChild on this node.
    while (!m_children.empty()) {
        CClusterContainer* child = m_children.front();
        m_children.erase(m_children.begin());
        child->m_parent = nullptr;
        delete child;
    }
}

void CClusterContainer::addChild(CClusterContainer* child)
{
    if (!child || child == this)
        return;
    // A node sits in one list at a time; adding a child this node already holds moves it to the
    // end.
    if (child->m_parent)
        child->m_parent->removeChild(child);
    m_children.push_back(child);
    child->m_parent = this;
}

void CClusterContainer::removeChild(CClusterContainer* child)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end())
        return;
    // Only unlinks: the child is not deleted, and this node no longer owns it.
    m_children.erase(found);
    child->m_parent = nullptr;
}

CClusterContainer* CClusterContainer::getChildAt(int index) const
{
    return index >= 0 && index < getChildCount() ? m_children[static_cast<std::size_t>(index)] : nullptr;
}

CClusterObject* CClusterContainer::getParent() const
{
    // Null for a root, and also when the parent is a plain container rather than a cluster.
    return dynamic_cast<CClusterObject*>(m_parent);
}

CClusterObject::CClusterObject(CClusterObject* parent)
    : CClusterContainer(nullptr)
{
    if (parent)
        parent->addChild(this);
}

CClusterObject::~CClusterObject()
{
    if (m_parent)
        m_parent->removeChild(this);
}

CClusterObject* CClusterObject::getChildCluster(int index) const
{
    return dynamic_cast<CClusterObject*>(getChildAt(index));
}

bool CClusterObject::contains(const CClusterObject* cluster) const
{
    for (const CClusterObject* node = cluster; node; node = node->getParent())
        if (node == this)
            return true;
    return false;
}

int CClusterObject::levelOf(const QString& id)
{
    return id.section(QLatin1Char('-'), 0, 0).toInt();
}

int CClusterObject::numberOf(const QString& id)
{
    // "2-1#3" gives 3; an id without '#', like the root's, gives 0.
    const qsizetype hash = id.indexOf(QLatin1Char('#'));
    return hash < 0 ? 0 : id.mid(hash + 1).toInt();
}

QString CClusterObject::childId(const QString& parentId, int number)
{
    // Child 2 of "1-1" becomes "2-1#2", and child 3 of that becomes "3-12#3". The parent's '#' is
    // dropped from the path so that numberOf finds just the new one.
    const qsizetype dash = parentId.indexOf(QLatin1Char('-'));
    QString path = dash < 0 ? parentId : parentId.mid(dash + 1);
    path.remove(QLatin1Char('#'));
    return QStringLiteral("%1-%2#%3").arg(levelOf(parentId) + 1).arg(path).arg(number);
}

CClusterItem::CClusterItem(const QPixmap& picture, CClusterObject* cluster, CLogicalWorkspace* view)
    : CComponentItem(picture, nullptr)
    , m_cluster(cluster)
    , m_view(view)
{
}

CClusterItem::~CClusterItem()
{
    delete m_cluster;
}

void CClusterItem::setName(const QString& name)
{
    m_name = name;
    if (m_cluster)
        m_cluster->setName(name);
    // Null and empty strings compare equal, so an empty first name lays out nothing and the name
    // line stays null.
    if (m_name != m_drawnName)
        layoutLabel();
    update();
}

void CClusterItem::layoutLabel()
{
    prepareGeometryChange();
    m_drawnName = m_name;
    const QFontMetrics metrics(labelFont());
    const QSize image = getImageSize();
    const int w = metrics.horizontalAdvance(m_name) + 6;
    // The first layout adds one line under the picture; a rename keeps the line where it is.
    const double top = m_nameRect.isNull() ? image.height() : m_nameRect.top();
    // With a picture 40 wide and a label 60 wide the line starts at 20 - 30 = -10, left of the
    // picture.
    m_nameRect = QRectF(image.width() / 2 - w / 2, top, w, metrics.height() - 1);
    m_width = std::max(image.width(), w);
    if (m_height == 0)
        m_height = image.height() + metrics.height();
}

QRectF CClusterItem::boundingRect() const
{
    const QSize image = getImageSize();
    // Before the first layout the height is still 0 and the picture's own height stands in.
    const double height = m_height > 0 ? m_height : image.height();
    const double width = std::max<double>(m_width, image.width());
    return QRectF(image.width() / 2 - static_cast<int>(width) / 2, 0, width, height).adjusted(-2, -2, 2, 2);
}

QPainterPath CClusterItem::shape() const
{
    const QSize image = getImageSize();
    QPainterPath path;
    path.addRect(QRectF(0, 0, image.width(), image.height()).united(m_nameRect));
    return path;
}

QRectF CClusterItem::getLabelRect() const
{
    // Shifted by 1 to the right, as paint draws the name.
    return m_nameRect.translated(std::trunc(pos().x() + 1), std::trunc(pos().y()));
}

bool CClusterItem::isOnLabel(const QPointF& scenePoint) const
{
    const QPointF local(std::trunc(scenePoint.x() - pos().x()), std::trunc(scenePoint.y() - pos().y()));
    return m_nameRect.contains(local);
}

void CClusterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, getPicture());
    if (!COptions::instance().isDeviceLabelHidden()) {
        painter->setFont(labelFont());
        painter->setPen(Qt::black);
        painter->drawText(m_nameRect.translated(1, 0), Qt::AlignCenter, m_name);
    }
    if (isSelected()) {
        const QSize image = getImageSize();
        painter->setPen(QPen(QColor(40, 90, 200), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(0, 0, image.width(), image.height()).adjusted(-1, -1, 1, 1));
    }
}

QVariant CClusterItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged && m_view)
        m_view->relayoutLinks();
    if (change == ItemSelectedHasChanged && immediateRepaint())
        repaintItemAtOnce(this);
    // Skips the base icon's handler, so the position and selection work is done here in full.
    return QGraphicsItem::itemChange(change, value);
}
