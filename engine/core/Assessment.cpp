/*
 * Holds the tree of assessment items and the comparisons made against activity variables. Nodes
 * own their children and point back to their parent, so addChild() is the one place here that
 * links nodes, and cloning and reading from XML both go through it. Check marks and settings pass
 * from one tree to another by matching children on their keys, level by level. Check states flow
 * upwards from the leaves, which are also all that the counts look at. The current variables are a
 * process-wide pointer that must be set before variables can be compared or resolved.
 */
#include "engine/core/Assessment.h"

#include "engine/core/Exception.h"
#include "engine/core/XmlInput.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QStringView>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace Activity
{

namespace
{

// Not owned: whoever sets it must keep the object alive while it is current. The atomic protects
// the pointer, not the object behind it.
std::atomic<const CActivityVariables*> g_activityVariables { nullptr };

// Keeps the first message, so the innermost cause survives while failures return through the
// recursion. A null error pointer means the caller wants no text.
void setTreeError(QString* error, const QString& text)
{
    if (error && error->isEmpty())
        *error = text;
}

// A missing or empty attribute reads as `fallback`; anything else must be a
// decimal within [lowest, highest].
bool readNumber(const QDomElement& element, const QString& attribute, int lowest, int highest, int fallback,
    int& value, QString* error)
{
    const QString text = element.attribute(attribute);
    if (text.isEmpty()) {
        value = fallback;
        return true;
    }
    bool ok = false;
    // Text that is not a number and numbers outside the range fail alike, and `value` is then left
    // untouched. With a range of 0 to 2, "2" passes and "3" is refused.
    const int parsed = text.toInt(&ok, 10);
    if (!ok || parsed < lowest || parsed > highest) {
        setTreeError(
            error, QStringLiteral("NODE attribute \"%1\" has the bad value \"%2\".").arg(attribute, text));
        return false;
    }
    value = parsed;
    return true;
}

// Needs no checks: Qt returns a null element when there is no child or sibling, and asking a null
// element for its sibling gives null again.
QDomElement secondChildElement(const QDomElement& element)
{
    return element.firstChildElement().nextSiblingElement();
}

} // namespace

CTreeNode* CInitialPopulator::getPopulateTree()
{
    return nullptr;
}

void setCurrentActivityVariables(const CActivityVariables* variables)
{
    g_activityVariables.store(variables);
}

const CActivityVariables* currentActivityVariables()
{
    return g_activityVariables.load();
}

// Without current variables nothing matches, not even equal texts. A known variable decides by its
// own rule; other texts must be identical, including case.
bool compareWithVariable(const QString& expected, const QString& actual)
{
    const CActivityVariables* variables = currentActivityVariables();
    if (!variables)
        return false;
    int type = 0;
    if (variables->findVariable(expected, type))
        return variables->acceptsValue(expected, actual);
    return expected == actual;
}

// Only numbers above zero count as true. "3" matches true, while "0", "-1" and "abc" all match
// false.
bool compareBoolean(const QString& value, bool flag)
{
    bool ok = false;
    int number = value.toInt(&ok, 10);
    if (!ok)
        number = 0;
    return (number > 0) == flag;
}

CTreeNode::CTreeNode(
    int nodeClass, const QString& name, const QString& key, const QString& value, bool variableEnabled)
    : m_name(name)
    , m_key(key)
    , m_nodeClass(nodeClass)
    , m_value(value)
    , m_variableEnabled(variableEnabled)
{
}

// Destroys the whole subtree through the owning child pointers. A node that sits in a tree must be
// removed through its parent, which would otherwise delete it a second time.
CTreeNode::~CTreeNode() = default;

// Check type and open state are not carried over, so a copy has to be given its marks separately,
// for instance by copyCheckTypes(). The caller owns the result.
CTreeNode* CTreeNode::cloneWithoutChildren() const
{
    auto* copy = new CTreeNode(m_nodeClass, m_name, m_key, m_value, m_variableEnabled);
    if (!m_variableName.isEmpty())
        copy->m_variableName = m_variableName;
    copy->m_incorrectFeedback = m_incorrectFeedback;
    return copy;
}

CTreeNode* CTreeNode::clone() const
{
    CTreeNode* copy = cloneWithoutChildren();
    for (const auto& child : m_children)
        copy->addChild(child->clone());
    return copy;
}

CTreeNode* CTreeNode::cloneCheckedTree() const
{
    // The starting node is copied whatever its state, but a child that is Off is cut with
    // everything below it. Run updateCheckStates() first if marks were set on leaves only, or a
    // checked leaf under an Off parent is lost.
    CTreeNode* copy = cloneWithoutChildren();
    for (const auto& child : m_children) {
        if (child->m_checkType != ECheckType::Off)
            copy->addChild(child->cloneCheckedTree());
    }
    return copy;
}

CTreeNode* CTreeNode::getChild(int index) const
{
    if (index < 0 || index >= getChildCount())
        throw std::out_of_range("CTreeNode::getChild(): out of range");
    return m_children[index].get();
}

// Walks up from this node, so it asks whether `node` lies above, not below. The cost is the depth,
// not the size of the tree.
bool CTreeNode::isAncestorOrSelf(const CTreeNode* node) const
{
    for (const CTreeNode* n = this; n; n = n->m_parent) {
        if (n == node)
            return true;
    }
    return false;
}

// Takes ownership, and moves the node if it already has a parent. Adding an existing child again
// puts it last: a, b, c becomes b, c, a.
void CTreeNode::addChild(CTreeNode* node)
{
    if (!node)
        return;
    // Tested before anything is detached, so the throw leaves both trees as they were. A cycle
    // would make the recursive methods run without end.
    if (isAncestorOrSelf(node))
        throw Util::CEngineException("CTreeNode::addChild(): a node cannot hold itself or an ancestor.");
    if (CTreeNode* former = node->m_parent) {
        auto& siblings = former->m_children;
        const auto it = std::find_if(
            siblings.begin(), siblings.end(), [node](const auto& child) { return child.get() == node; });
        if (it != siblings.end()) {
            // Give up ownership before erasing, or the erase would delete the node that is being
            // moved.
            it->release();
            siblings.erase(it);
        }
    }
    node->m_parent = this;
    m_children.emplace_back(node);
}

// Looks at direct children only, and the first one wins when keys repeat.
CTreeNode* CTreeNode::findChild(const QString& key) const
{
    for (const auto& child : m_children) {
        if (child->m_key == key)
            return child.get();
    }
    return nullptr;
}

// Deletes the child with its subtree, so pointers into it are invalid afterwards. The search goes
// by address, as keys may repeat; a node that is not a child here is ignored.
void CTreeNode::removeChild(CTreeNode* node)
{
    const auto it = std::find_if(
        m_children.begin(), m_children.end(), [node](const auto& child) { return child.get() == node; });
    if (it != m_children.end())
        m_children.erase(it);
}

// Gives one entry per child of ours, null where the key is absent; the entries belong to `other`,
// which must not be null. Ours A, A, B against theirs A, B, A match positions 0, 2 and, after
// wrapping round, 1.
std::vector<const CTreeNode*> CTreeNode::matchChildren(const CTreeNode* other) const
{
    std::vector<const CTreeNode*> matches(m_children.size(), nullptr);
    if (other->m_children.empty())
        return matches;
    // Their children's positions grouped by key, ascending within a key, found through an open-addressed table
    // of the distinct keys in one array: each of ours then finds the first position after the previous match,
    // or wraps round to the first, by one search. Keys are viewed, not copied; a few arrays, no allocation per
    // child. Seeded like Qt's own hashes: the keys come from files.
    const std::size_t count = other->m_children.size();
    // A power of two lets the mask replace a division, and at least half the slots stay empty,
    // which guarantees that probing ends. Three children give 8 slots.
    std::size_t size = 2;
    while (size < 2 * count)
        size *= 2;
    const std::size_t mask = size - 1;
    const size_t seed = QHashSeed::globalSeed();
    std::vector<int> table(size, -1); // the distinct key of each slot
    std::vector<QStringView> keys; // the distinct keys, first seen first
    std::vector<int> keyOf(count); // each child's distinct key
    // Returns the slot that holds the key, or the empty slot where it would go.
    const auto slotOf = [&](QStringView key) {
        std::size_t slot = qHash(key, seed) & mask;
        while (table[slot] >= 0 && keys[static_cast<std::size_t>(table[slot])] != key)
            slot = (slot + 1) & mask;
        return slot;
    };
    for (std::size_t j = 0; j < count; ++j) {
        const QStringView key(other->m_children[j]->m_key);
        const std::size_t slot = slotOf(key);
        if (table[slot] < 0) {
            table[slot] = static_cast<int>(keys.size());
            keys.push_back(key);
        }
        keyOf[j] = table[slot];
    }
    // The positions of key k run from starts[k] to starts[k + 1].
    std::vector<int> starts(keys.size() + 1, 0);
    // Counts are stored one place ahead so that the running sum turns them into start offsets. For
    // keys A, B, A the array goes from 0, 2, 1 to 0, 2, 3, and the positions become 0, 2, 1.
    for (const int k : keyOf)
        ++starts[static_cast<std::size_t>(k) + 1];
    for (std::size_t k = 1; k < starts.size(); ++k)
        starts[k] += starts[k - 1];
    std::vector<int> positions(count);
    // A separate write cursor per key, because `starts` is still needed for the lookups below.
    std::vector<int> filled(starts.begin(), starts.end() - 1);
    for (std::size_t j = 0; j < count; ++j)
        positions[static_cast<std::size_t>(filled[static_cast<std::size_t>(keyOf[j])]++)] = static_cast<int>(j);
    int previous = -1;
    for (size_t i = 0; i < m_children.size(); ++i) {
        const int k = table[slotOf(QStringView(m_children[i]->m_key))];
        if (k < 0)
            continue;
        const auto first = positions.begin() + starts[static_cast<std::size_t>(k)];
        const auto last = positions.begin() + starts[static_cast<std::size_t>(k) + 1];
        // The group is never empty, since its key came from one of these children, so *first is
        // valid. A single child of theirs may therefore match several of ours.
        const auto next = std::upper_bound(first, last, previous);
        const int j = next == last ? *first : *next;
        matches[i] = other->m_children[static_cast<std::size_t>(j)].get();
        previous = j;
    }
    return matches;
}

// An Off node in `other` ends the descent and leaves our marks below it as they are; it does not
// clear them.
void CTreeNode::copyCheckTypes(const CTreeNode* other)
{
    if (!other || other->m_checkType == ECheckType::Off)
        return;
    m_checkType = other->m_checkType;
    const auto matches = matchChildren(other);
    for (size_t i = 0; i < matches.size(); ++i) {
        if (matches[i])
            m_children[i]->copyCheckTypes(matches[i]);
    }
}

// Applies to the children and below, not to this node itself. Values and check types stay ours.
void CTreeNode::mergeSettings(const CTreeNode* other)
{
    if (!other)
        return;
    const auto matches = matchChildren(other);
    for (size_t i = 0; i < matches.size(); ++i) {
        const CTreeNode* theirs = matches[i];
        if (!theirs)
            continue;
        CTreeNode& ours = *m_children[i];
        // Copied even when empty, so a variable can be taken away, whereas empty feedback below
        // leaves ours in place.
        ours.m_variableName = theirs->m_variableName;
        if (!theirs->m_incorrectFeedback.isEmpty())
            ours.m_incorrectFeedback = theirs->m_incorrectFeedback;
        ours.m_variableEnabled = theirs->m_variableEnabled;
        ours.m_open = theirs->m_open;
        ours.mergeSettings(theirs);
    }
}

// Works from the bottom up: children are settled before their sum is taken, and a leaf keeps its
// own state.
void CTreeNode::updateCheckStates()
{
    if (m_children.empty())
        return;
    int sum = 0;
    for (const auto& child : m_children) {
        child->updateCheckStates();
        if (child->m_checkType == ECheckType::On)
            sum += 2;
        else if (child->m_checkType == ECheckType::NoChange)
            sum += 1;
    }
    // On weighs 2 and NoChange 1. On, On, Off gives 4 of 6, hence NoChange; only a full 6 gives
    // On, and 0 gives Off.
    if (sum == 2 * getChildCount())
        m_checkType = ECheckType::On;
    else if (sum > 0)
        m_checkType = ECheckType::NoChange;
    else
        m_checkType = ECheckType::Off;
}

// A node without children counts as a leaf itself, so the result is at least 1.
int CTreeNode::countLeaves() const
{
    if (m_children.empty())
        return 1;
    int count = 0;
    for (const auto& child : m_children)
        count += child->countLeaves();
    return count;
}

// Counts leaves that are On; the state of inner nodes is ignored, so stale parent marks do not
// distort it.
int CTreeNode::countChecked() const
{
    if (m_children.empty())
        return m_checkType == ECheckType::On ? 1 : 0;
    int count = 0;
    for (const auto& child : m_children)
        count += child->countChecked();
    return count;
}

// The class is compared at the leaves only; that of an inner node plays no part.
int CTreeNode::countLeavesOfClass(int nodeClass) const
{
    if (m_children.empty())
        return m_nodeClass == nodeClass ? 1 : 0;
    int count = 0;
    for (const auto& child : m_children)
        count += child->countLeavesOfClass(nodeClass);
    return count;
}

int CTreeNode::countCheckedOfClass(int nodeClass) const
{
    if (m_children.empty())
        return m_nodeClass == nodeClass && m_checkType == ECheckType::On ? 1 : 0;
    int count = 0;
    for (const auto& child : m_children)
        count += child->countCheckedOfClass(nodeClass);
    return count;
}

QString CTreeNode::getResolvedValue() const
{
    const CActivityVariables* variables = currentActivityVariables();
    if (!variables || m_variableName.isEmpty())
        return QString();
    // A name that is itself a variable of type 0 is returned unresolved. Everything else,
    // including text with no such variable, goes through substitution.
    int type = -1;
    if (variables->findVariable(m_variableName, type) && type == 0)
        return m_variableName;
    return variables->substituteVariables(m_variableName);
}

// NAME, ID and then the children must keep this order, because reading goes by position and not by
// tag.
QDomElement CTreeNode::serialize(QDomDocument& doc) const
{
    QDomElement node = doc.createElement(QStringLiteral("NODE"));

    QDomElement name = doc.createElement(QStringLiteral("NAME"));
    name.appendChild(doc.createTextNode(m_name));
    name.setAttribute(QStringLiteral("eclass"), QString::number(m_nodeClass));
    name.setAttribute(QStringLiteral("checkType"), QString::number(static_cast<unsigned int>(m_checkType)));
    name.setAttribute(QStringLiteral("nodeValue"), m_value);
    name.setAttribute(QStringLiteral("variableEnabled"),
        m_variableEnabled ? QStringLiteral("true") : QStringLiteral("false"));
    name.setAttribute(QStringLiteral("variableName"), m_variableName);
    name.setAttribute(QStringLiteral("incorrectFeedback"), m_incorrectFeedback);
    node.appendChild(name);

    QDomElement id = doc.createElement(QStringLiteral("ID"));
    id.appendChild(doc.createTextNode(m_key));
    if (m_translate)
        id.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    node.appendChild(id);

    for (const auto& child : m_children)
        node.appendChild(child->serialize(doc));
    return node;
}

// Sets only class, name and key; read() fills in the rest. A missing ID gives an empty key.
CTreeNode* CTreeNode::createHead(const QDomElement& element, QString* error)
{
    // By position: NAME first, ID second, whatever their tags.
    const QDomElement name = element.firstChildElement();
    int nodeClass = 0;
    if (!readNumber(name, QStringLiteral("eclass"), eIpClass, eOtherClass, 0, nodeClass, error))
        return nullptr;
    return new CTreeNode(nodeClass, name.text(), secondChildElement(element).text());
}

// Fills an existing node, which keeps its own name, key and class. Children are appended to those
// already there, and the ones read before a failure stay.
bool CTreeNode::deserialize(const QDomElement& element, QString* error)
{
    if (error)
        error->clear();
    return read(element, 1, error);
}

bool CTreeNode::read(const QDomElement& element, int depth, QString* error)
{
    // Checked before going deeper, which bounds the recursion and so the stack used by a deeply
    // nested file.
    if (depth > kMaxNesting) {
        setTreeError(error, Util::nestingError(QStringLiteral("NODE")));
        return false;
    }
    if (element.isNull()) {
        setTreeError(error, QStringLiteral("NODE element missing."));
        return false;
    }
    const QDomElement name = element.firstChildElement();
    // Starts at the third element, after NAME and ID; with fewer elements the loop does not run.
    for (QDomElement child = secondChildElement(element).nextSiblingElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Held by a smart pointer until it is fully read, so a failed child is deleted and never
        // joins the tree.
        std::unique_ptr<CTreeNode> node(createHead(child, error));
        if (!node || !node->read(child, depth + 1, error))
            return false;
        addChild(node.release());
    }

    int checkType = 0;
    if (!readNumber(name, QStringLiteral("checkType"), 0, 2, 0, checkType, error))
        return false;
    // The range check above makes this cast valid. The node's own attributes are set only once its
    // children and this number have been accepted.
    m_checkType = static_cast<ECheckType>(checkType);
    m_value = name.attribute(QStringLiteral("nodeValue"));
    m_variableEnabled = name.attribute(QStringLiteral("variableEnabled")) == QLatin1String("true");
    m_variableName = name.attribute(QStringLiteral("variableName"));
    m_incorrectFeedback = name.attribute(QStringLiteral("incorrectFeedback"));
    return true;
}

// Unlike deserialize(), builds the root from the element as well. The caller owns the result; on
// failure the partial tree is deleted and null returned.
CTreeNode* CTreeNode::createFromXml(const QDomElement& element, QString* error)
{
    if (error)
        error->clear();
    if (element.isNull()) {
        setTreeError(error, QStringLiteral("NODE element missing."));
        return nullptr;
    }
    std::unique_ptr<CTreeNode> root(createHead(element, error));
    if (!root || !root->read(element, 1, error))
        return nullptr;
    return root.release();
}

} // namespace Activity
