#pragma once

#include "engine/core/XmlInput.h"

#include <QtCore/QString>
#include <QtXml/QDomElement>

#include <memory>
#include <vector>

class QDomDocument;

namespace Activity
{

class CTreeNode;

// Check states, as saved in activity files.
enum class ECheckType : unsigned int {
    Off = 0,
    NoChange = 1, // some but not all items below are On
    On = 2,
};

// Component classes by which an activity counts its results.
enum ENodeClass : int {
    eIpClass = 0, // IP settings and host services
    eRoutingClass = 1, // routing
    eAclClass = 2, // access lists
    eNatClass = 3, // NAT
    ePhysicalClass = 4, // power, port and line settings
    eSwitchingClass = 5, // switching
    eUnusedClass = 6,
    eOtherClass = 7, // others, and every container node
};

// An object whose settings an activity checks against the answer network.
class CComparable
{
public:
    virtual ~CComparable() = default;
    // A new subtree of the object's current settings; the caller owns it.
    virtual CTreeNode* compare() = 0;
    // Compares with `other` (an object of the same class; skipped when the
    // down-cast fails) along the node's children, marking each leaf.
    virtual void compareWith(CTreeNode* node, CComparable* other) = 0;
};

// An object that an activity can set up from its initial tree.
class CInitialPopulator
{
public:
    virtual ~CInitialPopulator() = default;
    // A new subtree to apply, owned by the caller, or null (most classes).
    virtual CTreeNode* getPopulateTree();
    // Applies the items found among the node's children.
    virtual void populate(CTreeNode* node) = 0;
};

// What the check-tree operations need of the open activity's variables. The
// activity document implements it and installs it while it is the current
// document; outside an activity none is installed.
class CActivityVariables
{
public:
    virtual ~CActivityVariables() = default;
    // Finds the variable the text names (a name between "[[" and "]]" is
    // looked up without the brackets); its saved TYPE goes to `type`.
    virtual bool findVariable(const QString& text, int& type) const = 0;
    // Whether the pool of the variable the text names holds the value; false
    // when there is no such variable.
    virtual bool acceptsValue(const QString& text, const QString& value) const = 0;
    // The text with every "[[name]]" replaced by that variable's value.
    virtual QString substituteVariables(const QString& text) const = 0;
};

// Installed by the activity document that becomes current; null to leave one.
// The caller keeps ownership and uninstalls before deleting it.
void setCurrentActivityVariables(const CActivityVariables* variables);
const CActivityVariables* currentActivityVariables();

// Whether `actual` is what `expected` asks for: outside an activity false;
// with a variable named by `expected`, that variable's pool decides; else the
// exact equality of both texts.
bool compareWithVariable(const QString& expected, const QString& actual);
// The value read as a decimal integer (not a number: 0), tested for being
// above 0, gives the same answer as `flag`.
bool compareBoolean(const QString& value, bool flag);

// A node of an activity's check tree or initial set-up. Its key identifies it
// among its siblings (matched exactly); its name is for display only. A node
// owns its children; the tree belongs to whoever holds its root.
class CTreeNode
{
public:
    CTreeNode(int nodeClass, const QString& name, const QString& key, const QString& value = QString(),
        bool variableEnabled = false);
    // Deletes the whole subtree.
    virtual ~CTreeNode();

    CTreeNode(const CTreeNode&) = delete;
    CTreeNode& operator=(const CTreeNode&) = delete;

    // Deep copy, owned by the caller; copies are Off, closed, not translated.
    virtual CTreeNode* clone() const;
    // The node alone, copied in the same way.
    virtual CTreeNode* cloneWithoutChildren() const;
    // A copy that keeps, at every level, only children that are not Off.
    CTreeNode* cloneCheckedTree() const;

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& getText() const { return m_key; } // the key
    void setText(const QString& key) { m_key = key; }
    int getNodeClass() const { return m_nodeClass; }
    void setNodeClass(int nodeClass) { m_nodeClass = nodeClass; }
    ECheckType getCheckType() const { return m_checkType; }
    void setCheckType(ECheckType checkType) { m_checkType = checkType; }
    // On when true, Off otherwise.
    void setChecked(bool checked) { m_checkType = checked ? ECheckType::On : ECheckType::Off; }
    const QString& getNodeValue() const { return m_value; }
    void setNodeValue(const QString& value) { m_value = value; }
    const QString& getVariableName() const { return m_variableName; }
    void setVariableName(const QString& name) { m_variableName = name; }
    const QString& getIncorrectFeedback() const { return m_incorrectFeedback; }
    void setIncorrectFeedback(const QString& feedback) { m_incorrectFeedback = feedback; }
    bool isVariableEnabled() const { return m_variableEnabled; }
    void setVariableEnabled(bool enabled) { m_variableEnabled = enabled; }
    bool isOpen() const { return m_open; }
    void setOpen(bool open) { m_open = open; }
    bool isTranslate() const { return m_translate; }
    void setTranslate(bool translate) { m_translate = translate; }
    CTreeNode* getParent() const { return m_parent; }

    int getChildCount() const { return static_cast<int>(m_children.size()); }
    // Throws std::out_of_range outside 0..count-1.
    CTreeNode* getChild(int index) const;
    // Takes ownership and becomes the node's parent; a node held by another
    // parent is moved here. Throws when the node is this one or an ancestor.
    void addChild(CTreeNode* node);
    // The first child with that key, or null.
    CTreeNode* findChild(const QString& key) const;
    // Deletes that child with its subtree; nothing for a node that is not a child.
    void removeChild(CTreeNode* node);

    // Takes over the check types of a tree of the same shape (children matched
    // by key); an Off node in `other` changes nothing here or below.
    void copyCheckTypes(const CTreeNode* other);
    // Takes over the author's settings (variable name, feedback when not
    // empty, variable and open flags) of the matched children, at every level.
    void mergeSettings(const CTreeNode* other);
    // Recomputes every inner node's check type from its leaves.
    void updateCheckStates();

    int countLeaves() const;
    int countChecked() const;
    int countLeavesOfClass(int nodeClass) const;
    int countCheckedOfClass(int nodeClass) const;

    // The text an item is compared with or applies: empty outside an
    // activity; the variable name itself when it names a variable of type 0
    // (its pool decides); else the variable name with its references replaced.
    QString getResolvedValue() const;

    // A new, unattached NODE element of `doc` holding the subtree.
    QDomElement serialize(QDomDocument& doc) const;
    // Reads the children and then this node's settings from a NODE element;
    // the caller built this node from the element's class, name and key. A
    // malformed element (bad number, node class outside 0..7, check type
    // above 2, nesting deeper than kMaxNesting) answers false; children read
    // before the fault stay, the faulty child is dropped, and `error` says why.
    bool deserialize(const QDomElement& element, QString* error = nullptr);
    // Builds the root from the element's class, name and key and reads it;
    // null on failure. The caller owns the tree.
    static CTreeNode* createFromXml(const QDomElement& element, QString* error = nullptr);

    static constexpr int kMaxNesting = Util::kMaxXmlNesting;

private:
    // Matched child of `other` for each of ours, by key, searching on from the
    // previous match and wrapping round; null where there is none. Linear in
    // the children of both (their keys are indexed once).
    std::vector<const CTreeNode*> matchChildren(const CTreeNode* other) const;
    static CTreeNode* createHead(const QDomElement& element, QString* error);
    bool read(const QDomElement& element, int depth, QString* error);
    bool isAncestorOrSelf(const CTreeNode* node) const;

    QString m_incorrectFeedback;
    QString m_name;
    QString m_key;
    CTreeNode* m_parent = nullptr; // not owned
    std::vector<std::unique_ptr<CTreeNode>> m_children;
    int m_nodeClass;
    ECheckType m_checkType = ECheckType::Off;
    bool m_open = false;
    QString m_variableName;
    QString m_value;
    bool m_variableEnabled;
    bool m_translate = false; // saved on device nodes, never read back
};

} // namespace Activity
