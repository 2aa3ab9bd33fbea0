/*
 * Tests the variable manager: its pools and variables, the replacement of [[NAME]] references in
 * texts, its XML form and its use on a whole document. Values flow from a pool, through a variable
 * that takes one position, a random draw or the entire range, into the text that holds the
 * reference. A refused call or element must leave the manager as it was. Only the last case needs
 * the engine, a host and a document.
 */
#include "activity/Pool.h"
#include "activity/VariableManager.h"
#include "documents/NetworkFile.h"
#include "engine/core/Assessment.h"
#include "engine/core/Scenario.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "tests/activity/ActivityKit.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace VariableManagerCases {

namespace {

using namespace Activity;

// The unresolved reference follows this mark, brackets included, so the tests append it to build
// the expected text.
const QString kError = QStringLiteral("ERROR: VARIABLE NOT FOUND ");

// Every test gets a new manager in which [[R]] is 5, position 0 of 5 to 9, and [[HOST]] is PC3.
// Pools are added before variables, because setVariable refuses a pool name it cannot find.
class Variables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(manager.addNumberPool("FIVE_TO_NINE", 5, 9));
        ASSERT_TRUE(manager.addStringPool("HOSTS", { "PC3" }));
        ASSERT_TRUE(manager.setVariable("R", eElementPosition, "FIVE_TO_NINE", "0"));
        ASSERT_TRUE(manager.setVariable("HOST", eElementPosition, "HOSTS", "0"));
    }
    CVariableManager manager;
};

TEST_F(Variables, ReferencesAreReplacedByValuesOrMarked)
{
    ASSERT_TRUE(manager.addNumberPool("TWO", 2, 3));
    ASSERT_TRUE(manager.addNumberPool("TEN", 10, 20));
    ASSERT_TRUE(manager.setVariable("K", eElementPosition, "TWO", "0"));
    ASSERT_TRUE(manager.setVariable("WHOLE", eEntireRange, "TEN", ""));
    struct Case
    {
        const char* text;
        QString shown;
    };
    // An index in braces picks a position in the variable's pool: R{1} is 5 + 1 = 6, and R{K}
    // takes K's value 2 and gives 7. Position 7 is past the end of 5 to 9, J is unknown and one
    // brace is left open, so these keep their reference behind the error mark. Brackets that never
    // close are plain text.
    const Case cases[] = {
        { "Ping [[HOST]] now", "Ping PC3 now" },
        { "Ping [[GUEST]] now", "Ping " + kError + "[[GUEST]] now" },
        { "[[GUEST]] and [[GUEST]]", kError + "[[GUEST]] and " + kError + "[[GUEST]]" },
        { "[[R{1}]]", "6" },
        { "[[R{7}]]", kError + "[[R{7}]]" },
        { "[[R{123}]]", kError + "[[R{123}]]" },
        { "[[R{K}]]", "7" },
        { "[[R{J}]]", kError + "[[R{J}]]" },
        { "[[R{1]]", kError + "[[R{1]]" },
        { "range [[WHOLE]]", "range 10 - 20" },
        { "no reference [[ here", "no reference [[ here" },
        { "plain", "plain" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.substituteVariables(c.text), c.shown) << c.text;
}

TEST_F(Variables, AValueHoldingAReferenceIsNotTakenForOne)
{
    ASSERT_TRUE(manager.addStringPool("TRICK", { "[[HOST]]" }));
    ASSERT_TRUE(manager.setVariable("T", eElementPosition, "TRICK", "0"));
    // The text put in for [[T]] is not scanned again; only the [[HOST]] written in the source text
    // becomes PC3.
    EXPECT_EQ(manager.substituteVariables("[[T]] [[HOST]]"), "[[HOST]] PC3");
}

TEST_F(Variables, PoolsAreAddedReplacedAndRefused)
{
    // A number pool needs two different bounds: 5 to 5 is refused, while 5 to 6 passes with two
    // values.
    EXPECT_FALSE(manager.addNumberPool("SAME", 5, 5));
    EXPECT_EQ(manager.findPool("SAME"), nullptr);
    ASSERT_TRUE(manager.addNumberPool("PAIR", 5, 6));
    EXPECT_EQ(manager.findPool("PAIR")->size(), 2u);

    const std::size_t pools = manager.getStringPools().size();
    // Adding under a known name replaces the pool, so the count stays and position 1 reads PC8.
    ASSERT_TRUE(manager.addStringPool("HOSTS", { "PC7", "PC8" }));
    EXPECT_EQ(manager.getStringPools().size(), pools);
    EXPECT_EQ(manager.findPool("HOSTS")->getValueAt(1), "PC8");
    EXPECT_FALSE(manager.addStringPool(QString(), { "x" }));
    EXPECT_FALSE(manager.addStringPool("EMPTY", {}));
    EXPECT_TRUE(manager.addStringPool("", { "x" }));
}

TEST_F(Variables, APoolInUseIsNotRemovedAndNoPoolMakesNoVariable)
{
    // HOST still uses this pool, so it stays until that variable is gone. The last removal fails
    // because the pool no longer exists.
    EXPECT_FALSE(manager.removePool(EPoolKind::eString, "HOSTS"));
    EXPECT_NE(manager.findPool("HOSTS"), nullptr);
    ASSERT_TRUE(manager.removeVariable("HOST"));
    EXPECT_TRUE(manager.removePool(EPoolKind::eString, "HOSTS"));
    EXPECT_FALSE(manager.removePool(EPoolKind::eString, "HOSTS"));

    EPoolKind kind = EPoolKind::eNumber;
    EXPECT_FALSE(manager.getPoolKind("NOWHERE", kind));
    const std::size_t count = manager.getVariables().size();
    // A refused call leaves the list alone: an unknown pool neither creates LOST nor detaches R
    // from its pool, and 3 is not an accepted variable type.
    EXPECT_FALSE(manager.setVariable("LOST", eRandom, "NOWHERE", ""));
    EXPECT_FALSE(manager.setVariable("R", eRandom, "NOWHERE", ""));
    EXPECT_FALSE(manager.setVariable("BAD", 3, "FIVE_TO_NINE", ""));
    EXPECT_EQ(manager.getVariables().size(), count);
    EXPECT_EQ(manager.findVariable("R")->getPool(), manager.findPool("FIVE_TO_NINE"));
    EXPECT_TRUE(manager.drawValues());
}

TEST_F(Variables, AVariableMovedToAPoolOfAnotherKindChangesKindInItsPlace)
{
    ASSERT_TRUE(manager.addIpPool("NETS", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.4"), CIpAddress("10.0.0.5")));
    ASSERT_TRUE(manager.setVariable("R", eElementPosition, "NETS", "1"));
    ASSERT_EQ(manager.getVariables().size(), 2u);
    EXPECT_EQ(manager.getVariables()[0]->getName(), "R");
    EXPECT_EQ(manager.getVariables()[0]->kind(), EPoolKind::eIp);
    EXPECT_EQ(manager.substituteVariables("[[R]]"), "10.0.0.5");
}

TEST_F(Variables, TheSavedElementReadsBackTheSame)
{
    ASSERT_TRUE(manager.addIpPool("NETS", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.4"), CIpAddress("10.0.0.9")));
    ASSERT_TRUE(manager.addNumberPool("NEG", -5, 5));
    ASSERT_TRUE(manager.setVariable("ADDR", eRandom, "NETS", ""));
    ASSERT_TRUE(manager.setVariable("N", eRandom, "NEG", ""));
    QDomDocument doc;
    doc.appendChild(manager.serialize(doc));
    const QDomElement root = doc.documentElement();
    QStringList containers;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        containers << child.tagName();
    // Address pools reuse the STRING_POOL tag, so a reader can tell them from text pools only by
    // their container.
    EXPECT_EQ(containers, QStringList({ "NUMBER_POOLS", "STRING_POOLS", "IP_POOLS", "VARIABLES_POOLS" }));
    EXPECT_EQ(root.firstChildElement("IP_POOLS").firstChildElement().tagName(), "STRING_POOL");

    CVariableManager read;
    QString error;
    ASSERT_TRUE(read.deserialize(root, &error)) << error.toStdString();
    ASSERT_EQ(read.getIpPools().size(), 1u);
    EXPECT_EQ(read.getNumberPools()[1]->getStart(), -5);
    // ADDR and N are random, so the two managers are compared with each other and not with fixed
    // texts: the drawn values themselves must be in the saved element.
    EXPECT_EQ(read.substituteVariables("[[ADDR]] [[N]] [[HOST]]"), manager.substituteVariables("[[ADDR]] [[N]] [[HOST]]"));
    QDomDocument again;
    again.appendChild(read.serialize(again));
    EXPECT_EQ(again.toString(), doc.toString());
}

TEST(VariablesFile, UnknownVariableElementsAreSkippedAndFaultyOnesRefuseTheWholeElement)
{
    const char* pools = "<NUMBER_POOLS><NUMBER_POOL><NAME>N</NAME><START>1</START><END>3</END></NUMBER_POOL></NUMBER_POOLS>"
                        "<STRING_POOLS/><IP_POOLS/>";
    // Wraps the given variables in an otherwise complete element with number pool N from 1 to 3,
    // so that a refusal comes down to the variable.
    auto element = [&](const char* variables) {
        return QByteArray("<VARIABLE_MANAGER>") + pools + "<VARIABLES_POOLS>" + variables + "</VARIABLES_POOLS></VARIABLE_MANAGER>";
    };
    const char* goodVariable = "<NUMBER_VAR><NAME>A</NAME><POOL_NAME>N</POOL_NAME><TYPE>1</TYPE><VALUE>2</VALUE><INDEX>-1</INDEX></NUMBER_VAR>";
    {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(element((QByteArray("<OTHER_VAR/>") + goodVariable).constData())));
        CVariableManager manager;
        ASSERT_TRUE(manager.deserialize(doc.documentElement()));
        ASSERT_EQ(manager.getVariables().size(), 1u);
        EXPECT_EQ(manager.substituteVariables("[[A]]"), "2"); // the stored value, nothing drawn
    }
    // In turn: an unknown pool, a text variable on a number pool, type 7, a value that is no
    // number, missing fields, missing containers, and a pool start that is just a minus sign.
    const QByteArray hostile[] = {
        element("<NUMBER_VAR><NAME>A</NAME><POOL_NAME>GONE</POOL_NAME><TYPE>1</TYPE><VALUE>2</VALUE><INDEX>-1</INDEX></NUMBER_VAR>"),
        element("<STRING_VAR><NAME>A</NAME><POOL_NAME>N</POOL_NAME><TYPE>1</TYPE><VALUE>2</VALUE><INDEX>-1</INDEX></STRING_VAR>"),
        element("<NUMBER_VAR><NAME>A</NAME><POOL_NAME>N</POOL_NAME><TYPE>7</TYPE><VALUE>2</VALUE><INDEX>-1</INDEX></NUMBER_VAR>"),
        element("<NUMBER_VAR><NAME>A</NAME><POOL_NAME>N</POOL_NAME><TYPE>1</TYPE><VALUE>two</VALUE><INDEX>-1</INDEX></NUMBER_VAR>"),
        element("<NUMBER_VAR><NAME>A</NAME><POOL_NAME>N</POOL_NAME></NUMBER_VAR>"),
        "<VARIABLE_MANAGER><NUMBER_POOLS/><STRING_POOLS/></VARIABLE_MANAGER>",
        "<VARIABLE_MANAGER><NUMBER_POOLS><NUMBER_POOL><NAME>N</NAME><START>-</START><END>3</END></NUMBER_POOL></NUMBER_POOLS>"
        "<STRING_POOLS/><IP_POOLS/><VARIABLES_POOLS/></VARIABLE_MANAGER>",
    };
    for (const QByteArray& xml : hostile) {
        SCOPED_TRACE(xml.toStdString());
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(xml));
        CVariableManager manager;
        // KEPT shows that a refused element changes nothing. The first five elements hold a sound
        // pool N, which must not reach the manager when a variable after it is faulty.
        ASSERT_TRUE(manager.addStringPool("KEPT", { "k" }));
        QString error;
        EXPECT_FALSE(manager.deserialize(doc.documentElement(), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(manager.getNumberPools().size(), 0u);
        EXPECT_EQ(manager.getStringPools().size(), 1u);
        EXPECT_TRUE(manager.getVariables().empty());
    }
}

TEST_F(Variables, TheCheckTreeAcceptsAnyValueOfAnEntireRangeVariable)
{
    ASSERT_TRUE(manager.addIpPool("NETS", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.1"), CIpAddress("10.0.0.9")));
    ASSERT_TRUE(manager.setVariable("ADDR", eEntireRange, "NETS", ""));
    // compareWithVariable takes no manager and uses the one set here. It points at a fixture
    // member, so it is cleared before the test ends; the checks between are EXPECT, which do not
    // return early and skip that.
    setCurrentActivityVariables(&manager);
    EXPECT_TRUE(compareWithVariable("[[ADDR]]", "10.0.0.5"));
    EXPECT_FALSE(compareWithVariable("[[ADDR]]", "10.0.0.10"));
    EXPECT_TRUE(compareWithVariable("[[HOST]]", "PC3"));
    setCurrentActivityVariables(nullptr);
}

TEST_F(Variables, ApplyingToANetworkRewritesItsTextsOnce)
{
    ActivityKit::startEngine();
    // The host registers itself on construction, so it stands before the document. The cast to
    // CNotedWorkspace below is unchecked and relies on this host having created the workspace.
    ActivityKit::CActivityHost host;
    CNetworkFile document;
    Device::CDevice* pc = ActivityKit::addDevice(document, Device::ePc, "PC-CX", "[[HOST]]");
    ASSERT_TRUE(pc);
    document.setDescription("Lab of [[HOST]]");
    document.getScenarioSet()->getScenarioAt(0)->setName("Scenario [[R]]");
    auto* workspace = static_cast<ActivityKit::CNotedWorkspace*>(document.getWorkspace());
    workspace->notes = { "note [[HOST]]", "[[NONE]]" };

    // Adapter that hands the document's parts to applyToNetwork. It keeps a reference, so the
    // document must outlive it.
    class CTarget : public CVariableTarget
    {
    public:
        explicit CTarget(CNetworkFile& d)
            : document(d)
        {
        }
        QString getDescription() const override { return document.getDescription(); }
        void setDescription(const QString& text) override { document.setDescription(text); }
        CScenarioSet* getScenarioSet() const override { return document.getScenarioSet(); }
        CNetwork* getNetwork() const override { return document.getNetwork(); }
        CNetworkWorkspace* getWorkspace() const override { return document.getWorkspace(); }
        CNetworkFile& document;
    } target(document);

    EXPECT_FALSE(manager.applyToNetwork(nullptr));
    ASSERT_TRUE(manager.applyToNetwork(&target));
    EXPECT_EQ(pc->getName(), "PC3");
    EXPECT_EQ(document.getNetwork()->getDevice("PC3"), pc);
    EXPECT_EQ(document.getDescription(), "Lab of PC3");
    EXPECT_EQ(document.getScenarioSet()->getScenarioAt(0)->getName(), "Scenario 5");
    EXPECT_EQ(workspace->notes[0], "note PC3");
    EXPECT_EQ(workspace->notes[1], kError + "[[NONE]]");
    // The first application wrote PC3 over the reference, so nothing is left to replace: the name
    // stays PC3 although HOSTS now holds PC9.
    ASSERT_TRUE(manager.addStringPool("HOSTS", { "PC9" }));
    ASSERT_TRUE(manager.drawValues());
    ASSERT_TRUE(manager.applyToNetwork(&target));
    EXPECT_EQ(pc->getName(), "PC3");
}

} // namespace

} // namespace VariableManagerCases
