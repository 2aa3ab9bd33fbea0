/*
 * Exercises the shared translation table and the objects that read from it. A step hands out the
 * address of its table entry, and a decision made from the step fills placeholders in that text.
 * Check items keep a key apart from a label.
 */
#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/TranslationDB.h"

#include <gtest/gtest.h>

#include <memory>

namespace CatalogueFormCases {

namespace {

// Sits at namespace scope so that it is constructed before any test body runs.
const Traffic::CFlowChartNode kSendStep("CPort_send", "[[PORT_NAME]] sends out the frame.",
                                        Traffic::CFlowChartNode::kOut, 1);

} // namespace

TEST(TranslationDB, SameSourceTextIsOneEntry)
{
    auto* table = CTranslationDB::instance();
    EXPECT_EQ(table, CTranslationDB::instance());
    EXPECT_EQ(table->entry("Default Gateway"), table->entry("Default Gateway"));
    EXPECT_EQ(*table->entry("Default Gateway"), QStringLiteral("Default Gateway"));
}

TEST(TranslationDB, StepBuiltBeforeStartUpReadsTheEntryThroughItsAddress)
{
    EXPECT_EQ(kSendStep.getText(), CTranslationDB::instance()->entry("[[PORT_NAME]] sends out the frame."));
    // A real copy is needed: the pointer would show the entry's new content after retranslate(),
    // and the comparison would prove nothing.
    const QString copyBefore = *kSendStep.getText();
    CTranslationDB::instance()->retranslate();
    EXPECT_EQ(*kSendStep.getText(), copyBefore);
}

TEST(Decision, FillsEveryOccurrenceWithTheFirstPairOnly)
{
    const Traffic::CFlowChartNode twice("CTest_twice", "[[PORT_NAME]] and [[PORT_NAME]] [[OTHER]]",
                                        Traffic::CFlowChartNode::kIn, 2);
    std::unique_ptr<Traffic::CDecision> decision(twice.createDecision());
    // The first pair uses up both occurrences, leaving none for Fa0/1, and [[OTHER]] has no pair.
    decision->addReplacement("[[PORT_NAME]]", "Fa0/0").addReplacement("[[PORT_NAME]]", "Fa0/1");
    EXPECT_EQ(decision->getText(), QStringLiteral("Fa0/0 and Fa0/0 [[OTHER]]"));
    // The pair without effect is still stored, so 0 and 1 are valid indexes and 2 throws.
    EXPECT_EQ(decision->getReplacementCount(), 2u);
    EXPECT_THROW(decision->getReplacementAt(2), std::out_of_range);
    // An empty token must match nothing.
    decision->addReplacement("", "X");
    EXPECT_EQ(decision->getText(), QStringLiteral("Fa0/0 and Fa0/0 [[OTHER]]"));
}

TEST(CheckItem, KeyAndLabelMayDiffer)
{
    const Activity::CCheckItem banner("Banner motd", "Banner MOTD");
    EXPECT_EQ(banner.key(), QStringLiteral("Banner motd"));
    EXPECT_EQ(banner.label(), QStringLiteral("Banner MOTD"));
    const Activity::CCheckItem keyOnly("Speed", nullptr);
    EXPECT_FALSE(keyOnly.hasLabel());
    EXPECT_TRUE(keyOnly.label().isEmpty());
}

} // namespace CatalogueFormCases
