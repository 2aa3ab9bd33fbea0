#pragma once

#include "gui/workspace/ComponentItem.h"

#include <QtCore/QString>

#include <vector>

class QGraphicsItem;
class CLogicalWorkspace;

// A node of the cluster tree; it owns the children still in its list.
class CClusterContainer
{
public:
    explicit CClusterContainer(CClusterContainer* parent) : m_parent(parent) { }
    virtual ~CClusterContainer();
    CClusterContainer(const CClusterContainer&) = delete;
    CClusterContainer& operator=(const CClusterContainer&) = delete;

    virtual void addChild(CClusterContainer* child);
    virtual void removeChild(CClusterContainer* child);
    CClusterContainer* getChildAt(int index) const;
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    class CClusterObject* getParent() const;
    CClusterContainer* getParentContainer() const { return m_parent; }

protected:
    CClusterContainer* m_parent;
    std::vector<CClusterContainer*> m_children;
};

// One cluster: its id ("level-path#number", the root "1-1") and its name. The items it holds are those that
// carry its id (the view lists them).
class CClusterObject : public CClusterContainer
{
public:
    // The deepest level the editor nests clusters to, the root being level 1.
    static constexpr int kMaxLevel = 4;

    explicit CClusterObject(CClusterObject* parent);
    ~CClusterObject() override;

    QString getId() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    CClusterObject* getChildCluster(int index) const;
    // Whether the cluster is this one or lies below it.
    bool contains(const CClusterObject* cluster) const;

    static int levelOf(const QString& id);
    static int numberOf(const QString& id);
    // The id of a child numbered n of a parent with this id.
    static QString childId(const QString& parentId, int number);

private:
    QString m_id;
    QString m_name;
};

// The icon of a cluster, shown among the members of the cluster that holds it. It owns its cluster.
class CClusterItem : public CComponentItem
{
public:
    enum { Type = 1104 };

    CClusterItem(const QPixmap& picture, CClusterObject* cluster, CLogicalWorkspace* view);
    ~CClusterItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    // The picture and the name: a click on the name edits it.
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString getName() const { return m_name; }
    // Names the cluster too.
    void setName(const QString& name);
    QString getHolderId() const { return m_holderId; }
    void setHolderId(const QString& id) { m_holderId = id; }
    CClusterObject* getCluster() const { return m_cluster; }
    // The name's rectangle on the canvas, where the name editor opens.
    QRectF getLabelRect() const;
    // The name line under the picture, relative to the picture's top left corner; null until first named.
    QRectF nameRect() const { return m_nameRect; }
    bool isOnLabel(const QPointF& scenePoint) const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Lays the name line out for the current name: as wide as its text, centred on the picture.
    void layoutLabel();

    QString m_name;
    QString m_drawnName;
    QRectF m_nameRect;
    int m_width = 0;
    int m_height = 0;
    QString m_holderId;
    CClusterObject* m_cluster;
    CLogicalWorkspace* m_view;
};
