#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace TextTableCases {

namespace {

// Built during static initialisation, before any application object, like
// the step catalogue.
const Traffic::CFlowChartNode kBufferStep("CPort_buffer",
    "The port is sending another frame at this time. The device buffers "
    "the frame to be sent later.",
    Traffic::CFlowChartNode::kOut, 1);
const Traffic::CFlowChartNode kBufferStepAgain("CWirelessPort_buffer",
    "The port is sending another frame at this time. The device "
    "buffers the frame to be sent later.",
    Traffic::CFlowChartNode::kOut, 2);
const Traffic::CFlowChartNode kReceiveStep(
    "CPort_receive", "[[PORT_NAME]] receives the frame.", Traffic::CFlowChartNode::kIn, 1);
const Activity::CCheckItem kGatewayItem("Default Gateway", "Default Gateway");
const Activity::CCheckItem kRouterItem("Router", Names::kRouter);

const char kUntranslated[] = "Nobody translates this.";

// Stands in for a language file: answers every message of the table's context
// except one, and nothing of any other context or with a comment.
class CBracketTranslator : public QTranslator
{
public:
    QString translate(
        const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        if (qstrcmp(context, "CTranslationDB") != 0 || disambiguation || !sourceText
            || qstrcmp(sourceText, kUntranslated) == 0)
            return QString();
        return QStringLiteral("<<") + QString::fromLatin1(sourceText) + QStringLiteral(">>");
    }
    bool isEmpty() const override { return false; }
};

QString translated(const char* source)
{
    return QStringLiteral("<<") + QString::fromLatin1(source) + QStringLiteral(">>");
}

// The start-up sequence: an application object, then the translator, then
// the table assigned again. Tear-down leaves the table in the source language.
class TranslatedTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        m_app.reset();
        CTranslationDB::instance()->retranslate();
    }

    int m_argc = 1;
    char m_name[16] = "catalogue_test";
    char* m_argv[2] = { m_name, nullptr };
    std::unique_ptr<QCoreApplication> m_app;
    CBracketTranslator m_translator;
};

} // namespace

TEST(TextTable, HoldsEveryNameFromItsConstructionAsItsSourceText)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    auto* table = CTranslationDB::instance();
    const std::size_t count = table->entryCount();
    for (const char* source : Names::kAllNames) {
        SCOPED_TRACE(source);
        const QString* entry = table->entry(source);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isNull());
        EXPECT_EQ(*entry, QString::fromLatin1(source));
    }
    // Naming them created nothing: they were there already.
    EXPECT_EQ(table->entryCount(), count);
    EXPECT_EQ(*kReceiveStep.getText(), QStringLiteral("[[PORT_NAME]] receives the frame."));
}

TEST(TextTable, InstanceIsOneObjectAndNamingAgainAddsNothing)
{
    auto* table = CTranslationDB::instance();
    const QString* router = table->entry(Names::kRouter);
    const std::size_t count = table->entryCount();
    EXPECT_EQ(CTranslationDB::instance(), table);
    EXPECT_EQ(table->entry(Names::kRouter), router);
    EXPECT_EQ(table->entryCount(), count);
    EXPECT_EQ(table->metaObject()->className(), std::string("CTranslationDB"));
    EXPECT_EQ(table->parent(), nullptr);
}

TEST(TextTable, SameSourceTextIsOneEntry)
{
    EXPECT_EQ(kBufferStep.getText(), kBufferStepAgain.getText());
    EXPECT_EQ(kGatewayItem.labelEntry(), CTranslationDB::instance()->entry("Default Gateway"));
    EXPECT_EQ(kRouterItem.labelEntry(), CTranslationDB::instance()->entry(Names::kRouter));
}

TEST(TextTable, NullSourceTextIsTheEntryWithoutText)
{
    auto* table = CTranslationDB::instance();
    const QString* none = table->entry(nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isNull());
    EXPECT_EQ(table->entry(nullptr), none);
    table->retranslate();
    EXPECT_TRUE(none->isNull());
    const Traffic::CFlowChartNode step(
        "CPppProcess_", static_cast<const char*>(nullptr), Traffic::CFlowChartNode::kIn, 2);
    std::unique_ptr<Traffic::CDecision> decision(step.createDecision());
    EXPECT_TRUE(decision->getText().isEmpty());
}

TEST_F(TranslatedTable, EntriesChangeOnlyWhenAssignedAgain)
{
    // Installing a language is not enough: the table keeps its texts until start-up assigns them again.
    EXPECT_EQ(*kReceiveStep.getText(), QStringLiteral("[[PORT_NAME]] receives the frame."));
    EXPECT_EQ(CTranslationDB::instance()->text(Names::kHub), QStringLiteral("Hub"));
}

TEST_F(TranslatedTable, StepsLabelsAndNamesReadTheTranslationThroughTheirAddress)
{
    auto* table = CTranslationDB::instance();
    const QString* router = table->entry(Names::kRouter);
    const QString routerBefore = *router;
    const QString stepBefore = *kReceiveStep.getText();
    std::unique_ptr<Traffic::CDecision> decision(kReceiveStep.createDecision());
    decision->addReplacement("[[PORT_NAME]]", "FastEthernet0/1");

    table->retranslate();

    EXPECT_EQ(*router, translated(Names::kRouter));
    EXPECT_EQ(table->text(Names::kRouter), translated(Names::kRouter));
    EXPECT_EQ(kRouterItem.label(), translated(Names::kRouter));
    EXPECT_EQ(kGatewayItem.label(), translated("Default Gateway"));
    EXPECT_EQ(kGatewayItem.key(), QStringLiteral("Default Gateway")); // keys never change
    EXPECT_EQ(*kReceiveStep.getText(), translated("[[PORT_NAME]] receives the frame."));
    EXPECT_EQ(decision->getText(), QStringLiteral("<<FastEthernet0/1 receives the frame.>>"));
    // Copies taken before keep the source text.
    EXPECT_EQ(routerBefore, QStringLiteral("Router"));
    EXPECT_EQ(stepBefore, QStringLiteral("[[PORT_NAME]] receives the frame."));
    for (const char* source : Names::kAllNames) {
        SCOPED_TRACE(source);
        EXPECT_EQ(table->text(source), translated(source));
    }
}

TEST_F(TranslatedTable, SameSourceTextsHoldEqualTextsAfterEveryAssignment)
{
    auto* table = CTranslationDB::instance();
    table->retranslate();
    EXPECT_EQ(*kBufferStep.getText(), *kBufferStepAgain.getText());
    EXPECT_EQ(*kBufferStep.getText(),
        translated("The port is sending another frame at this time. The device buffers the frame to be sent "
                   "later."));
    // An entry first named now is filled in the current language, like the older ones.
    const QString* late = table->entry("Default Gateway ");
    EXPECT_EQ(*late, translated("Default Gateway "));
    EXPECT_EQ(kGatewayItem.label(), translated("Default Gateway"));
}

TEST_F(TranslatedTable, MissingTranslationOrNoTranslatorGivesTheSourceText)
{
    auto* table = CTranslationDB::instance();
    const QString* untranslated = table->entry(kUntranslated);
    const QString* hub = table->entry(Names::kHub);
    table->retranslate();
    EXPECT_EQ(*untranslated, QString::fromLatin1(kUntranslated));
    EXPECT_EQ(*hub, translated(Names::kHub));

    QCoreApplication::removeTranslator(&m_translator);
    table->retranslate();
    EXPECT_EQ(*hub, QStringLiteral("Hub"));
    EXPECT_EQ(*kReceiveStep.getText(), QStringLiteral("[[PORT_NAME]] receives the frame."));
}

// The texts are the program's own, byte for byte.
TEST(Names, DeviceKindsInTableOrder)
{
    const std::pair<const char*, const char*> rows[] = {
        { "CAccessPoint", "Access Point" },
        { "CCloud", "Cloud" },
        { "CHub", "Hub" },
        { "CPc", "PC" },
        { "CRouter", "Router" },
        { "CSwitch", "Switch" },
        { "CServer", "Server" },
        { "CPrinter", "Printer" },
        { "CRepeater", "Repeater" },
        { "CBridge", "Bridge" },
        { "CDslModem", "DSL Modem" },
        { "CCableModem", "Cable Modem" },
        { "CWirelessRouter", "Wireless Router" },
        { "CIPPhone", "IP Phone" },
    };
    ASSERT_EQ(Names::kDeviceKindNames.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].first);
        EXPECT_STREQ(Names::kDeviceKindNames[i], rows[i].second);
        EXPECT_EQ(CTranslationDB::instance()->text(Names::kDeviceKindNames[i]),
            QString::fromLatin1(rows[i].second));
    }
    EXPECT_STREQ(Names::kIpPhone, "IP Phone");
    EXPECT_STREQ(Names::kPc, "PC");
}

TEST(Names, FilterNamesInTheirOrder)
{
    const char* const order[] = { "ARP", "LNQ", "DHCP", "EIGRP", "ICMP", "RIP", "TCP", "UDP", "VTP", "STP",
        "OSPF", "DTP", "TELNET", "TFTP", "HTTP", "DNS" };
    ASSERT_EQ(Names::kFilterNames.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(Names::kFilterNames[i], order[i]);
    }
    EXPECT_STREQ(Names::kFilterRip, "RIP");
    EXPECT_STREQ(Names::kFilterTelnet, "TELNET");
}

TEST(Names, MessagesKeepTheirExactSpelling)
{
    const std::pair<const char*, const char*> rows[] = {
        { Names::kChangeDeviceNameCaption, "Do You Want Change Device Name ?" },
        { Names::kOverwriteFileCaption, "Overwrite File?" },
        { Names::kOverwrite, "Overwrite" },
        { Names::kYes, "&Yes" },
        { Names::kNo, "&No" },
        { Names::kNoWritePermissionCaption, "No Write Permission" },
        { Names::kUnableToWriteToFile, "Unable to write to file " },
        { Names::kEraseStartupConfig, "Erase the startup-config file?" },
        { Names::kLogical, "Logical" },
        { Names::kIntercity, "Intercity" },
        { Names::kCity, "City" },
        { Names::kBuilding, "Building" },
        { Names::kMoveTo, "Move to " },
        { Names::kTable, "Table" },
        { Names::kRack, "Rack" },
        { Names::kInvalidUsernamePassword, "Invalid username/password." },
        { Names::kPhoneNotAnswering, "Phone number not answering." },
        { Names::kNoDialTone, "No dial tone." },
        { Names::kDisconnected, "Disconnected." },
        { Names::kDialing, "Dialing..." },
        { Names::kConnected, "Connected." },
        { Names::kPhoneBusy, "Phone number is busy." },
        { Names::kPhoneNotFound, "Phone number not found." },
    };
    for (const auto& [constant, text] : rows) {
        SCOPED_TRACE(text);
        EXPECT_STREQ(constant, text);
    }
    // The full list holds every group, each text once.
    std::set<std::string> all(Names::kAllNames.begin(), Names::kAllNames.end());
    EXPECT_EQ(all.size(), Names::kAllNames.size());
    for (const auto& [constant, text] : rows)
        EXPECT_EQ(all.count(text), 1u) << text;
}

} // namespace TextTableCases
