/*
 * Exercises the assessment tree and the variables its nodes refer to: XML saving and loading,
 * child ownership, copies, check states, leaf counts and the transfer of settings between trees.
 * Most tests build a tree with leaf() and container(), run one operation and read the outcome back
 * through the getters or keys(). Variables are reached through one process-wide pointer, which the
 * InActivity fixture sets and clears again; OutsideAnActivityNothingResolves needs it to be null.
 */
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"

#include "tests/support/XmlRoundTrip.h"

#include <gtest/gtest.h>

#include <QtCore/QMap>
#include <QtXml/QDomDocument>

#include <memory>
#include <stdexcept>

namespace AssessmentCases {

using Activity::CTreeNode;
using Activity::ECheckType;

namespace
{

using Tree = std::unique_ptr<CTreeNode>;

// Returns a node that nobody owns yet, so the caller must give it to a parent or a Tree. Name and
// key differ, "Label IP" against "IP", which lets a test notice when the two are mixed up.
CTreeNode* leaf(const char* key, ECheckType check = ECheckType::Off, int nodeClass = Activity::eIpClass)
{
    auto* node = new CTreeNode(nodeClass, QStringLiteral("Label %1").arg(key), key);
    node->setCheckType(check);
    return node;
}

// The new node takes over the children through addChild, so nested calls build a whole tree and
// only the outermost result needs an owner. Containers get eOtherClass while leaves default to
// eIpClass, which is what lets the per-class counts show that containers are left out.
CTreeNode* container(
    const char* key, std::initializer_list<CTreeNode*> children, ECheckType check = ECheckType::Off)
{
    CTreeNode* node = leaf(key, check, Activity::eOtherClass);
    for (CTreeNode* child : children)
        node->addChild(child);
    return node;
}

QStringList keys(const CTreeNode* node)
{
    QStringList list;
    for (int i = 0; i < node->getChildCount(); ++i)
        list << node->getChild(i)->getText();
    return list;
}

// The DOM document dies on return, so the tree must hold everything it needs by itself. A null
// result means that createFromXml refused the element; the reason is then in error if the caller
// passed one.
std::unique_ptr<CTreeNode> readTree(const QString& xml, QString* error = nullptr)
{
    QDomDocument doc;
    const QDomElement element = ::Test::parseElement(doc, xml);
    // This has to be EXPECT and not ASSERT, because a fatal gtest assertion returns without a
    // value and does not compile in a function that returns one.
    EXPECT_FALSE(element.isNull()) << xml.toStdString();
    return std::unique_ptr<CTreeNode>(CTreeNode::createFromXml(element, error));
}

// Opens all levels first and closes them afterwards, so each node contains the next one. The
// result is a single chain: nestedNodes(3) is a node in a node in a node, with one leaf at the
// bottom.
QString nestedNodes(int levels)
{
    QString xml;
    for (int i = 0; i < levels; ++i)
        xml += "<NODE><NAME eclass=\"7\">n</NAME><ID>k</ID>";
    for (int i = 0; i < levels; ++i)
        xml += "</NODE>";
    return xml;
}

// The open activity's variables: a name and type per variable, and a pool that
// holds the values listed for it.
class CFakeVariables : public Activity::CActivityVariables
{
public:
    // Type 0 marks a variable whose expected value is decided by the pool; any other type stands
    // for its single value. The fake only reports the type, and the code under test acts on it.
    struct SVariable {
        int type;
        QString value;
        QStringList pool;
    };
    QMap<QString, SVariable> variables;

    // Gives the name between the first "[[" and the next "]]", so "x [[HOST]] [[HOST]]" yields
    // "HOST". Text without "[[" counts as a name as it stands, and an opening without a closing
    // yields an empty name, which matches none of the fixture's variables.
    static QString nameIn(const QString& text)
    {
        const int open = text.indexOf("[[");
        if (open < 0)
            return text;
        // The search starts behind the opening brackets. For "[[NET]]" open is 0 and close is 5,
        // so the name starts at 2 and is 5 - 0 - 2 = 3 characters long.
        const int close = text.indexOf("]]", open + 2);
        return close < 0 ? QString() : text.mid(open + 2, close - open - 2);
    }
    // Leaves type untouched when the variable is unknown, so callers must look at the result
    // first.
    bool findVariable(const QString& text, int& type) const override
    {
        const auto it = variables.find(nameIn(text));
        if (it == variables.end())
            return false;
        type = it->type;
        return true;
    }
    // An exact, case-sensitive lookup in the list. A variable with an empty pool, such as HOST in
    // the fixture, accepts no value, not even its own.
    bool acceptsValue(const QString& text, const QString& value) const override
    {
        const auto it = variables.find(nameIn(text));
        return it != variables.end() && it->pool.contains(value);
    }
    // Replaces every marker of every known variable, whatever its type. That "[[NET]]" still
    // resolves to itself in the tests below therefore depends on the node checking the type before
    // it calls this.
    QString substituteVariables(const QString& text) const override
    {
        QString result = text;
        for (auto it = variables.begin(); it != variables.end(); ++it)
            result.replace("[[" + it.key() + "]]", it->value);
        return result;
    }
};

// Makes vars the current variables for the length of one test. HOST has a type other than 0 and is
// replaced by its value; NET has type 0 and is matched against its pool.
class InActivity : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vars.variables["HOST"] = { 1, "R1", {} };
        vars.variables["NET"] = { 0, "10.0.0.0", { "10.0.0.1", "10.0.0.2" } };
        Activity::setCurrentActivityVariables(&vars);
    }
    // The pointer must be cleared here because vars is destroyed together with the fixture, and
    // because tests outside an activity expect null.
    void TearDown() override { Activity::setCurrentActivityVariables(nullptr); }

    CFakeVariables vars;
};

} // namespace

TEST(TreeNode, ATreeSurvivesTheRoundTrip)
{
    Tree root(container("R1", { leaf("Hostname"), container("Fa0/0", { leaf("IP"), leaf("Mask") }) }));
    CTreeNode* ip = root->getChild(1)->getChild(0);
    ip->setNodeValue("10.0.0.1");
    ip->setVariableEnabled(true);
    // The ampersand and angle brackets here, and the quotes in the feedback below, have to be
    // escaped in XML attributes, so they show that no text is damaged on the way.
    ip->setVariableName("[[NET]] & <more>");
    ip->setIncorrectFeedback("Check the \"address\".");
    ip->setCheckType(ECheckType::On);
    root->getChild(1)->setCheckType(ECheckType::NoChange);
    root->getChild(0)->setNodeClass(Activity::ePhysicalClass);

    EXPECT_TRUE(::Test::xmlRoundTrip(
        *root, [](const QDomElement& element) { return Tree(CTreeNode::createFromXml(element)); }));

    // Neither flag is read back.
    root->setTranslate(true);
    // Both flags are switched on before saving, so finding them off in the loaded tree proves that
    // the reader ignores them and not merely that they were never set.
    root->setOpen(true);
    QDomDocument doc;
    Tree back(CTreeNode::createFromXml(root->serialize(doc)));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isTranslate());
    EXPECT_FALSE(back->isOpen());
    EXPECT_EQ(keys(back.get()), QStringList({ "Hostname", "Fa0/0" }));
    EXPECT_EQ(back->getChild(0)->getNodeClass(), Activity::ePhysicalClass);
    const CTreeNode* backIp = back->getChild(1)->getChild(0);
    EXPECT_EQ(backIp->getName(), "Label IP");
    EXPECT_EQ(backIp->getNodeValue(), "10.0.0.1");
    EXPECT_TRUE(backIp->isVariableEnabled());
    EXPECT_EQ(backIp->getVariableName(), "[[NET]] & <more>");
    EXPECT_EQ(backIp->getIncorrectFeedback(), "Check the \"address\".");
    EXPECT_EQ(backIp->getCheckType(), ECheckType::On);
    EXPECT_EQ(back->getChild(1)->getCheckType(), ECheckType::NoChange);
}

// The order of the elements is part of the format: the reader goes by position and not by tag, so
// an ID written before the NAME would come back as the name.
TEST(TreeNode, WritesNameThenIdThenChildren)
{
    // The last two arguments are the node value and the variable flag, which reappear below as
    // nodeValue="3" and variableEnabled="true".
    Tree root(new CTreeNode(Activity::eRoutingClass, "Routes", "Routes", "3", true));
    root->setTranslate(true);
    root->addChild(new CTreeNode(Activity::eOtherClass, "", ""));
    QDomDocument doc;
    const QDomElement node = root->serialize(doc);

    const QDomElement name = node.firstChildElement();
    EXPECT_EQ(name.tagName(), "NAME");
    EXPECT_EQ(name.text(), "Routes");
    EXPECT_EQ(name.attribute("eclass"), "1");
    EXPECT_EQ(name.attribute("checkType"), "0");
    EXPECT_EQ(name.attribute("nodeValue"), "3");
    EXPECT_EQ(name.attribute("variableEnabled"), "true");
    // These two attributes are written even though their texts were never set.
    EXPECT_TRUE(name.hasAttribute("variableName"));
    EXPECT_TRUE(name.hasAttribute("incorrectFeedback"));
    const QDomElement id = name.nextSiblingElement();
    EXPECT_EQ(id.tagName(), "ID");
    EXPECT_EQ(id.text(), "Routes");
    EXPECT_EQ(id.attribute("translate"), "true");
    const QDomElement child = id.nextSiblingElement();
    EXPECT_EQ(child.tagName(), "NODE");
    // The translate attribute is left out when the flag is off, whereas variableEnabled is written
    // as "false".
    EXPECT_FALSE(child.firstChildElement().nextSiblingElement().hasAttribute("translate"));
    EXPECT_EQ(child.firstChildElement().attribute("variableEnabled"), "false");
    EXPECT_TRUE(child.nextSiblingElement().isNull());
}

TEST(TreeNode, ReadsMissingAndOddAttributesAsDefaults)
{
    struct SCase {
        const char* what;
        const char* name;
        ECheckType check;
        bool variable;
    };
    // Only the exact text "true" switches the variable on; "TRUE" and "yes" read as false without
    // an error. A missing or empty checkType means Off, while "1" is NoChange and "2" is On.
    const SCase cases[] = {
        { "no attributes", "<NAME>n</NAME>", ECheckType::Off, false },
        { "empty check type", "<NAME checkType=\"\">n</NAME>", ECheckType::Off, false },
        { "upper-case TRUE", "<NAME checkType=\"2\" variableEnabled=\"TRUE\">n</NAME>", ECheckType::On,
            false },
        { "yes", "<NAME checkType=\"1\" variableEnabled=\"yes\">n</NAME>", ECheckType::NoChange, false },
        { "true", "<NAME variableEnabled=\"true\">n</NAME>", ECheckType::Off, true },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Tree node = readTree(QStringLiteral("<NODE>%1<ID>k</ID></NODE>").arg(c.name));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getCheckType(), c.check);
        EXPECT_EQ(node->isVariableEnabled(), c.variable);
        // None of the rows has an eclass attribute, so the class falls back to 0.
        EXPECT_EQ(node->getNodeClass(), 0);
        EXPECT_EQ(node->getText(), "k");
    }
    // Tags are not looked at and missing children read as empty texts.
    const Tree bare = readTree("<NODE><X>n</X><Y>k</Y><Z><A eclass=\"5\">c</A></Z></NODE>");
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(bare->getChildCount(), 1);
    // The first element gave the name, the second the key, and the third became a child although
    // its tag is Z. Within it the single element A supplies name and class, and the key stays
    // empty.
    EXPECT_EQ(bare->getChild(0)->getNodeClass(), Activity::eSwitchingClass);
    EXPECT_EQ(bare->getChild(0)->getName(), "c");
    EXPECT_EQ(bare->getChild(0)->getText(), "");
    // An element without any content is still a valid node; only a null element or a bad attribute
    // is refused.
    const Tree empty = readTree("<NODE/>");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getName(), "");
    EXPECT_EQ(empty->getChildCount(), 0);
}

TEST(TreeNode, MalformedNodesAnswerFalseAndKeepWhatWasRead)
{
    struct SCase {
        const char* what;
        const char* badChild;
        const char* error;
    };
    // Valid classes run from 0 to 7 and valid check types from 0 to 2, so 8, -1 and 3 lie just
    // outside. A number too large for an int is refused as well and does not wrap round, and the
    // message quotes the text as it was written.
    const SCase cases[] = {
        { "class not a number", "<NODE><NAME eclass=\"x\">b</NAME><ID>b</ID></NODE>",
            "NODE attribute \"eclass\" has the bad value \"x\"." },
        { "class too high", "<NODE><NAME eclass=\"8\">b</NAME><ID>b</ID></NODE>",
            "NODE attribute \"eclass\" has the bad value \"8\"." },
        { "class negative", "<NODE><NAME eclass=\"-1\">b</NAME><ID>b</ID></NODE>",
            "NODE attribute \"eclass\" has the bad value \"-1\"." },
        { "check type too high", "<NODE><NAME checkType=\"3\">b</NAME><ID>b</ID></NODE>",
            "NODE attribute \"checkType\" has the bad value \"3\"." },
        { "check type huge", "<NODE><NAME checkType=\"99999999999\">b</NAME><ID>b</ID></NODE>",
            "NODE attribute \"checkType\" has the bad value \"99999999999\"." },
        { "bad grandchild",
            "<NODE><NAME>b</NAME><ID>b</ID><NODE><NAME checkType=\"on\">c</NAME><ID>c</ID></NODE></NODE>",
            "NODE attribute \"checkType\" has the bad value \"on\"." },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument doc;
        // The faulty child sits between two good ones, a and z. Reading stops at the fault, so a
        // is kept and z is never reached.
        const QDomElement element = ::Test::parseElement(doc,
            QStringLiteral("<NODE><NAME checkType=\"2\">r</NAME><ID>r</ID>"
                           "<NODE><NAME eclass=\"4\">a</NAME><ID>a</ID></NODE>%1"
                           "<NODE><NAME>z</NAME><ID>z</ID></NODE></NODE>")
                .arg(c.badChild));
        ASSERT_FALSE(element.isNull());
        CTreeNode root(Activity::eOtherClass, "r", "r");
        QString error;
        EXPECT_FALSE(root.deserialize(element, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(keys(&root), QStringList({ "a" })); // the faulty child is dropped whole
        EXPECT_EQ(root.getChild(0)->getNodeClass(), Activity::ePhysicalClass);
        EXPECT_EQ(root.countLeaves(), 1);
        // The saved root has checkType "2", which would be On. It stays Off because the children
        // are read before the node's own attributes, and the failure ends the reading in between.
        EXPECT_EQ(root.getCheckType(), ECheckType::Off); // its own settings come last

        // The sibling after a is the faulty child. Read on its own through createFromXml it gives
        // no node at all, in contrast to deserialize, which leaves a partly filled one behind.
        EXPECT_EQ(CTreeNode::createFromXml(element.firstChildElement("NODE").nextSiblingElement()), nullptr);
    }
    QString error;
    EXPECT_EQ(CTreeNode::createFromXml(QDomElement(), &error), nullptr);
    EXPECT_EQ(error, "NODE element missing.");
}

TEST(TreeNode, BoundsTheNestingOfSavedTrees)
{
    QString error;
    // The outermost node counts as a level, so a chain of exactly kMaxNesting nodes still loads
    // and one more is refused.
    const Tree deepest = readTree(nestedNodes(CTreeNode::kMaxNesting), &error);
    ASSERT_NE(deepest, nullptr) << error.toStdString();
    EXPECT_EQ(deepest->countLeaves(), 1);

    EXPECT_EQ(readTree(nestedNodes(CTreeNode::kMaxNesting + 1), &error), nullptr);
    EXPECT_EQ(error, "NODE elements nest deeper than 64 levels.");
    EXPECT_EQ(readTree(nestedNodes(1000), &error), nullptr);
    EXPECT_EQ(error, "NODE elements nest deeper than 64 levels.");
}

TEST(TreeNode, ChildrenAreOwnedAndFoundByKey)
{
    Tree root(container("root", { leaf("a"), leaf("b"), leaf("a") }));
    // With a key that occurs twice the first child wins, and the comparison is case-sensitive.
    EXPECT_EQ(root->findChild("a"), root->getChild(0));
    EXPECT_EQ(root->findChild("A"), nullptr);
    EXPECT_EQ(root->getChild(1)->getParent(), root.get());
    EXPECT_THROW(root->getChild(3), std::out_of_range);
    EXPECT_THROW(root->getChild(-1), std::out_of_range);

    // Removal goes by pointer and not by key: the first a disappears and the second one stays
    // behind b.
    root->removeChild(root->getChild(0));
    EXPECT_EQ(keys(root.get()), QStringList({ "b", "a" }));
    // A node that is not a child must be left alone. This one lives on the stack, so deleting it
    // would be an error in itself.
    CTreeNode stranger(0, "s", "s");
    root->removeChild(&stranger);
    EXPECT_EQ(root->getChildCount(), 2);

    // Moving a node between parents leaves it owned once.
    Tree other(container("other", {}));
    // addChild takes the node away from its former parent, which is why root shrinks from b, a to
    // just a. Without that both trees would delete the same node.
    other->addChild(root->getChild(0));
    EXPECT_EQ(keys(root.get()), QStringList({ "a" }));
    EXPECT_EQ(other->getChild(0)->getParent(), other.get());

    CTreeNode* inner = container("inner", {});
    root->addChild(inner);
    // root is the parent of inner, so accepting it as a child would close a cycle that recursion
    // and destruction could not leave. A node as its own child is the shortest such cycle, and
    // after both refusals inner is still empty.
    EXPECT_THROW(inner->addChild(root.get()), Util::CEngineException);
    EXPECT_THROW(inner->addChild(inner), Util::CEngineException);
    EXPECT_EQ(inner->getChildCount(), 0);
}

TEST(TreeNode, CopiesStartOffClosedAndUntranslated)
{
    Tree root(container("root", { leaf("a", ECheckType::On), container("c", { leaf("d", ECheckType::On) }) },
        ECheckType::On));
    root->setOpen(true);
    root->setTranslate(true);
    root->setVariableName("[[X]]");
    root->setIncorrectFeedback("wrong");
    root->setNodeValue("v");

    // The texts, the value and the class are copied, but check type, open flag and translate flag
    // start afresh, although all three were set on the original.
    const Tree alone(root->cloneWithoutChildren());
    EXPECT_EQ(alone->getChildCount(), 0);
    EXPECT_EQ(alone->getCheckType(), ECheckType::Off);
    EXPECT_FALSE(alone->isOpen());
    EXPECT_FALSE(alone->isTranslate());
    EXPECT_EQ(alone->getVariableName(), "[[X]]");
    EXPECT_EQ(alone->getIncorrectFeedback(), "wrong");
    EXPECT_EQ(alone->getNodeValue(), "v");
    EXPECT_EQ(alone->getNodeClass(), Activity::eOtherClass);

    const Tree deep(root->clone());
    // The original is destroyed before the copy is examined, so the copy must own all of its
    // nodes, and their parent pointers must lead into the copy.
    root.reset();
    EXPECT_EQ(deep->countLeaves(), 2);
    EXPECT_EQ(deep->countChecked(), 0);
    EXPECT_EQ(deep->getChild(1)->getChild(0)->getParent(), deep->getChild(1));
}

TEST(TreeNode, CheckedTreeKeepsOnlyChildrenThatAreNotOff)
{
    // The root is copied whatever happens to its children; here both are Off, so it comes back
    // alone.
    const Tree allOff(container("root", { leaf("a"), leaf("b") }, ECheckType::On));
    EXPECT_EQ(Tree(allOff->cloneCheckedTree())->getChildCount(), 0);

    // Filtering is repeated at each level: c stays because it is NoChange, but its Off leaf d is
    // dropped, and f goes from the top level.
    const Tree mixed(container("root",
        { leaf("a", ECheckType::On),
            container("c", { leaf("d"), leaf("e", ECheckType::On) }, ECheckType::NoChange), leaf("f") }));
    const Tree checked(mixed->cloneCheckedTree());
    EXPECT_EQ(keys(checked.get()), QStringList({ "a", "c" }));
    EXPECT_EQ(keys(checked->getChild(1)), QStringList({ "e" }));
    EXPECT_EQ(checked->countChecked(), 0); // the copies are Off
}

TEST(TreeNode, InnerCheckStatesFollowTheLeaves)
{
    using E = ECheckType;
    struct SCase {
        const char* what;
        std::vector<E> leaves;
        E expected;
    };
    // A container takes over the state its children share and becomes NoChange when they differ or
    // when one of them is itself only partly checked.
    const SCase cases[] = {
        { "one on, one off", { E::On, E::Off }, E::NoChange },
        { "both on", { E::On, E::On }, E::On },
        { "both off", { E::Off, E::Off }, E::Off },
        { "only child partly", { E::NoChange }, E::NoChange },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The root starts as On, so a result of Off or NoChange can only come from the update.
        Tree root(container("root", {}, E::On));
        for (E check : c.leaves)
            root->addChild(leaf("x", check));
        root->updateCheckStates();
        EXPECT_EQ(root->getCheckType(), c.expected);
    }
    // Depth first: the inner container is settled before its parent.
    Tree root(
        container("root", { container("c", { leaf("a", E::On), leaf("b", E::On) }), leaf("d", E::On) }));
    // c starts as Off and turns On through its two leaves. If root were settled first it would see
    // Off beside On and end up as NoChange.
    root->updateCheckStates();
    EXPECT_EQ(root->getChild(0)->getCheckType(), E::On);
    EXPECT_EQ(root->getCheckType(), E::On);
    // A node without children has nothing to derive its state from, so it keeps the one it has.
    Tree lone(leaf("x", E::NoChange));
    lone->updateCheckStates();
    EXPECT_EQ(lone->getCheckType(), E::NoChange);
}

TEST(TreeNode, CountsLeavesOverallPerClassAndChecked)
{
    // A node without children is itself a leaf, even when it is the root.
    Tree single(leaf("x"));
    EXPECT_EQ(single->countLeaves(), 1);

    Tree root(container("root",
        { container("c1",
              { leaf("a", ECheckType::On, Activity::eRoutingClass), leaf("b"), leaf("c", ECheckType::On) }),
            container("c2", { leaf("d", ECheckType::On, Activity::eRoutingClass), leaf("e") }) },
        ECheckType::On));
    // The checked leaves are a, c and d; the root is On too but is not counted. The routing leaves
    // are a and d, which leaves b, c and e for the IP class, with only c checked.
    EXPECT_EQ(root->countLeaves(), 5);
    EXPECT_EQ(root->countChecked(), 3);
    EXPECT_EQ(root->countLeavesOfClass(Activity::eRoutingClass), 2);
    EXPECT_EQ(root->countCheckedOfClass(Activity::eRoutingClass), 2);
    EXPECT_EQ(root->countLeavesOfClass(Activity::eIpClass), 3);
    EXPECT_EQ(root->countCheckedOfClass(Activity::eIpClass), 1);
    EXPECT_EQ(root->countLeavesOfClass(Activity::eOtherClass), 0); // containers never count
}

TEST(TreeNode, CopyCheckTypesMatchesChildrenByKey)
{
    Tree mine(container("root", { leaf("a"), leaf("b"), container("c", { leaf("d") }) }));
    // The Off root hides what lies below it: its child a is On, yet nothing in mine gets switched
    // on.
    const Tree off(container("root", { leaf("a", ECheckType::On) }, ECheckType::Off));
    mine->copyCheckTypes(off.get());
    EXPECT_EQ(mine->countChecked(), 0);
    EXPECT_EQ(mine->getCheckType(), ECheckType::Off);

    // The children stand in a different order and x has no counterpart in mine, so copying by
    // position would give wrong states. x is simply passed over.
    const Tree reordered(container("root",
        { container("c", { leaf("d", ECheckType::On) }, ECheckType::On), leaf("x"), leaf("b", ECheckType::On),
            leaf("a", ECheckType::Off) },
        ECheckType::NoChange));
    mine->copyCheckTypes(reordered.get());
    EXPECT_EQ(mine->getCheckType(), ECheckType::NoChange);
    EXPECT_EQ(mine->getChild(0)->getCheckType(), ECheckType::Off);
    EXPECT_EQ(mine->getChild(1)->getCheckType(), ECheckType::On);
    EXPECT_EQ(mine->getChild(2)->getCheckType(), ECheckType::On);
    EXPECT_EQ(mine->getChild(2)->getChild(0)->getCheckType(), ECheckType::On);
}

TEST(TreeNode, RepeatedKeysMatchInTurn)
{
    Tree mine(container("root", { leaf("line"), leaf("line") }));
    const Tree other(container(
        "root", { leaf("line", ECheckType::On), leaf("line", ECheckType::NoChange) }, ECheckType::On));
    // If each search started at the first child, both lines would get On. The second one is looked
    // up behind the first match and so finds NoChange.
    mine->copyCheckTypes(other.get());
    EXPECT_EQ(mine->getChild(0)->getCheckType(), ECheckType::On);
    EXPECT_EQ(mine->getChild(1)->getCheckType(), ECheckType::NoChange);
}

TEST(TreeNode, MatchingSearchesOnFromThePreviousMatchAndWrapsRound)
{
    // b finds their b; a, searched for after that, wraps round to their a; the second b searches on from a;
    // the three x take their two in turn and wrap round to the first.
    Tree mine(container("root", { leaf("b"), leaf("a"), leaf("b"), leaf("x"), leaf("x"), leaf("x") }));
    const Tree other(container("root",
        { leaf("a", ECheckType::On), leaf("b", ECheckType::NoChange), leaf("x", ECheckType::On),
            leaf("x", ECheckType::Off) },
        ECheckType::On));
    mine->copyCheckTypes(other.get());
    // By index the six children match 1, 0, 1, 2, 3 and 2 in the other tree. The last x starts
    // behind index 3, passes the end and comes to 2 again.
    const std::vector<ECheckType> expected { ECheckType::NoChange, ECheckType::On, ECheckType::NoChange,
        ECheckType::On, ECheckType::Off, ECheckType::On };
    for (int i = 0; i < mine->getChildCount(); ++i)
        EXPECT_EQ(mine->getChild(i)->getCheckType(), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(TreeNode, MergeSettingsCarriesTheAuthorsChoicesOnly)
{
    Tree mine(container("root", { leaf("a"), container("c", { leaf("d") }) }));
    mine->getChild(0)->setIncorrectFeedback("keep me");
    // The order is reversed against mine, so the settings can only arrive in the right place when
    // children are matched by key at each level.
    Tree theirs(container("root", { container("c", { leaf("d") }), leaf("a", ECheckType::On) }));
    theirs->setVariableName("root's own");
    CTreeNode* a = theirs->getChild(1);
    a->setVariableName("[[HOST]]");
    a->setVariableEnabled(true);
    a->setOpen(true);
    a->setNodeValue("not taken");
    CTreeNode* d = theirs->getChild(0)->getChild(0);
    d->setIncorrectFeedback("Wrong mask.");
    d->setVariableName("[[MASK]]");

    mine->mergeSettings(theirs.get());
    // Only the nodes below the root receive settings; the root's own variable name is not carried
    // over.
    EXPECT_EQ(mine->getVariableName(), "");
    const CTreeNode* myA = mine->getChild(0);
    EXPECT_EQ(myA->getVariableName(), "[[HOST]]");
    EXPECT_TRUE(myA->isVariableEnabled());
    EXPECT_TRUE(myA->isOpen());
    // An empty feedback text in the source does not overwrite one that is already there.
    EXPECT_EQ(myA->getIncorrectFeedback(), "keep me");
    EXPECT_EQ(myA->getNodeValue(), "");
    // The node value and the check type stay as they were, although both were set in the source;
    // check types travel through copyCheckTypes.
    EXPECT_EQ(myA->getCheckType(), ECheckType::Off);
    const CTreeNode* myD = mine->getChild(1)->getChild(0);
    EXPECT_EQ(myD->getIncorrectFeedback(), "Wrong mask.");
    EXPECT_EQ(myD->getVariableName(), "[[MASK]]");
}

TEST(Assessment, CompareBooleanReadsTheTextAsANumber)
{
    struct SCase {
        const char* value;
        bool flag;
        bool expected;
    };
    // A number above zero counts as true. Text that is no number, such as "up" or "", acts like 0,
    // and "-3" counts as false too, so it matches the flag false.
    const SCase cases[] = {
        { "1", true, true },
        { "0", false, true },
        { "up", false, true },
        { "2", false, false },
        { "", true, false },
        { "-3", false, true },
        { "7", true, true },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.flag ? " true" : " false"));
        EXPECT_EQ(Activity::compareBoolean(c.value, c.flag), c.expected);
    }
}

TEST(Assessment, OutsideAnActivityNothingResolves)
{
    // The rest of the test means something only while no variables are installed, so it stops here
    // if another test has left some behind.
    ASSERT_EQ(Activity::currentActivityVariables(), nullptr);
    // Without an activity even equal texts do not match, and the plain name "R1" below resolves to
    // an empty text, where inside an activity it would resolve to itself.
    EXPECT_FALSE(Activity::compareWithVariable("R1", "R1"));
    CTreeNode node(0, "Hostname", "Hostname");
    node.setVariableName("R1");
    EXPECT_EQ(node.getResolvedValue(), "");
}

TEST_F(InActivity, VariablesDecideTheExpectedValue)
{
    EXPECT_TRUE(Activity::compareWithVariable("R1", "R1")); // no variable: equal texts
    EXPECT_FALSE(Activity::compareWithVariable("R1", "r1"));
    EXPECT_TRUE(Activity::compareWithVariable("[[NET]]", "10.0.0.2")); // the pool decides
    // A variable of type 0 is compared with its pool and not with its own text, so the marker does
    // not match itself.
    EXPECT_FALSE(Activity::compareWithVariable("[[NET]]", "[[NET]]"));

    struct SCase {
        const char* variableName;
        const char* resolved;
    };
    const SCase cases[] = {
        { "", "" },
        { "plain text", "plain text" },
        { "[[NET]]", "[[NET]]" }, // type 0: left for the pool
        { "[[HOST]]-a", "R1-a" }, // other types: replaced by the value
        { "x [[HOST]] [[HOST]]", "x R1 R1" },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.variableName);
        CTreeNode node(0, "Hostname", "Hostname");
        node.setVariableName(c.variableName);
        EXPECT_EQ(node.getResolvedValue(), c.resolved);
    }
}

TEST(Assessment, InterfacesDefaultToNoPopulateTree)
{
    // Overrides populate alone, so this compiles only as long as getPopulateTree has a default in
    // the base.
    struct CPopulator : Activity::CInitialPopulator {
        void populate(CTreeNode*) override { }
    } populator;
    EXPECT_EQ(populator.getPopulateTree(), nullptr);
}

} // namespace AssessmentCases
