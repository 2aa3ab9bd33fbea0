#pragma once

#include <QtWidgets/QTreeWidget>
#include <QtXml/QDomElement>

#include <map>
#include <set>
#include <vector>

class CActivityFile;
class CNetworkFile;
class QDomDocument;
namespace Activity {
class CTreeNode;
}

// One lockable interface item: its identifier, whether that identifier is a name the author gave (devices and
// scenarios), and the items that follow its tick.
class CCheckListLockItem : public QTreeWidgetItem
{
public:
    CCheckListLockItem(QTreeWidgetItem* parent, const QString& text, const QString& id);
    CCheckListLockItem(QTreeWidget* parent, const QString& text, const QString& id);

    QString getId() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    bool isTranslate() const { return m_translate; }
    void setTranslate(bool translate) { m_translate = translate; }
    bool isOn() const { return checkState(0) == Qt::Checked; }

    // The first lock item with the identifier from `start` on, depth first; null when none.
    static CCheckListLockItem* findLockItem(QTreeWidgetItem* start, const QString& id);
    // The NODE element of the item and its children.
    static QDomElement lockItemToXml(const CCheckListLockItem* item, QDomDocument& doc);
    // Reads a NODE into the item and, matched by identifier, into its children; false, changing nothing,
    // when the element is not a NODE.
    static bool lockItemFromXml(CCheckListLockItem* item, const QDomElement& element);

private:
    void init(const QString& id);
    QString m_id;
    bool m_translate = false;
};

// The tree of lockable interface items the author ticks on the wizard's "Locking Options" tab. It is a view of
// the activity's saved locking tree: it is built from it and writes every change straight back, so the
// document never depends on the widget living.
class CLockingTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CLockingTree(CActivityFile* activity, QWidget* parent = nullptr, const char* name = "Locking Tree");

    CCheckListLockItem* rootItem() const { return m_root; }
    // The item with the identifier, under the branch of `path1` (and then `path2`) when given.
    CCheckListLockItem* findItem(const QString& id, const QString& path1 = QString(), const QString& path2 = QString()) const;
    // The device and scenario branches rebuilt from the network, keeping the ticks of those that stay.
    void refreshFromNetwork(CNetworkFile* network);
    QDomElement saveLockingTree(QDomDocument& doc) const;
    // The saved form into the items; false when the element is not a LOCKINGTREE.
    bool loadLockingTree(const QDomElement& element);

public slots:
    void languageChange() { }

private:
    CCheckListLockItem* add(QTreeWidgetItem* parent, const char* text, const char* id = nullptr);
    // A branch item following the fixed item `master`.
    CCheckListLockItem* addLinked(QTreeWidgetItem* parent, const QString& text, const QString& id, const QString& master);
    void buildDevices(CNetworkFile* network);
    void buildScenarios(CNetworkFile* network);
    void forgetLinksBelow(QTreeWidgetItem* item);
    void stateChanged(QTreeWidgetItem* item, int column);
    void storeIntoActivity();

    CActivityFile* m_activity;
    CCheckListLockItem* m_root = nullptr;
    CCheckListLockItem* m_topology = nullptr;
    CCheckListLockItem* m_topologyGlobal = nullptr;
    CCheckListLockItem* m_devices = nullptr;
    CCheckListLockItem* m_simulation = nullptr;
    CCheckListLockItem* m_simulationGlobal = nullptr;
    CCheckListLockItem* m_scenarios = nullptr;
    std::map<QTreeWidgetItem*, std::vector<QTreeWidgetItem*>> m_links;
    std::set<QTreeWidgetItem*> m_passing;
    int m_quiet = 0;
};

// One node of an assessment or initial-setup tree, writing the author's ticks, feedback and variable straight
// into the node.
class CCheckListCompareItem : public QTreeWidgetItem
{
public:
    CCheckListCompareItem(QTreeWidgetItem* parent, Activity::CTreeNode* node);
    CCheckListCompareItem(QTreeWidget* parent, Activity::CTreeNode* node);

    Activity::CTreeNode* node() const { return m_node; }
    // Column 0: the name, and for a node with a value ": " and the value or its variable.
    void updateVariableLabel();
    // Empties the node's variable; false, changing nothing, when the node takes none.
    bool clearVariable();
    // What the author changed in a column goes into the node.
    void takeEdit(int column);
    void takeOpen(bool open);

private:
    void init();
    Activity::CTreeNode* m_node;
};
