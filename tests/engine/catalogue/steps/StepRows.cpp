/*
 * Compares a catalogue family's steps and check items with tables of expected values, and filters
 * or counts steps for the family tests. Failures are reported through GoogleTest: an EXPECT lets
 * the checks go on, while a failed ASSERT leaves just the helper it stands in, so the calling test
 * still runs its next statement. Steps and items are passed around as pointers and compared by
 * identity, so an equal copy of a constant does not pass for the constant itself.
 */
#include "tests/engine/catalogue/steps/StepRows.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace CatalogueTest
{

void expectSteps(const Steps& all, const std::vector<StepRow>& rows)
{
    for (const auto& row : rows) {
        // Names repeat within a family, so the trace carries the position as well to tell which
        // row failed.
        SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.position));
        // Must come before the indexing below; a position past the end stops the helper and leaves
        // the later rows unchecked.
        ASSERT_LT(row.position, all.size());
        EXPECT_EQ(all[row.position], row.step);
        EXPECT_EQ(row.step->getName(), row.name);
        // The step must read the entry of its own source text, or a translation would never reach it.
        EXPECT_EQ(row.step->getText(), CTranslationDB::instance()->entry(row.text));
        EXPECT_EQ(row.step->getText()->toStdString(), std::string(row.text));
        EXPECT_EQ(row.step->getDirection(), row.direction);
        EXPECT_EQ(row.step->getLayer(), row.layer);
    }
}

void expectItems(const Items& all, const std::vector<ItemRow>& rows)
{
    for (const auto& row : rows) {
        // A row needs a label or a key, because a std::string cannot be built from two null
        // pointers.
        SCOPED_TRACE(std::string(row.label ? row.label : row.key) + " at " + std::to_string(row.position));
        ASSERT_LT(row.position, all.size());
        EXPECT_EQ(all[row.position], row.item);
        if (row.key)
            EXPECT_EQ(row.item->key().toStdString(), std::string(row.key));
        else
            EXPECT_TRUE(row.item->key().isEmpty());
        // A null label means the item must have none, so the label checks below do not apply to
        // this row.
        if (!row.label) {
            EXPECT_FALSE(row.item->hasLabel());
            continue;
        }
        ASSERT_TRUE(row.item->hasLabel());
        EXPECT_EQ(row.item->labelEntry(), CTranslationDB::instance()->entry(row.label));
        EXPECT_EQ(row.item->label().toStdString(), std::string(row.label));
    }
}

void expectShape(const Steps& steps, const Items& items, std::size_t stepCount, std::size_t itemCount,
    std::size_t inboundCount, int layer)
{
    EXPECT_EQ(steps.size(), stepCount);
    EXPECT_EQ(items.size(), itemCount);
    // A set drops repeated pointers, so equal sizes mean that no step is listed twice.
    EXPECT_EQ(std::set<const Traffic::CFlowChartNode*>(steps.begin(), steps.end()).size(), steps.size());
    EXPECT_EQ(std::set<const Activity::CCheckItem*>(items.begin(), items.end()).size(), items.size());
    std::size_t inbound = 0;
    std::set<std::pair<const QString*, bool>> shown;
    for (const auto* step : steps) {
        SCOPED_TRACE(step->getName());
        EXPECT_EQ(step->getLayer(), layer);
        ASSERT_NE(step->getText(), nullptr);
        inbound += step->getDirection() ? 1 : 0;
        // Steps that share a text differ in their column; two alike would be a copied row.
        EXPECT_TRUE(shown.emplace(step->getText(), step->getDirection()).second);
    }
    EXPECT_EQ(inbound, inboundCount);
}

void expectShape(const std::vector<const Traffic::CFlowChartNode*>& steps,
    const std::vector<const Activity::CCheckItem*>& items, const FamilyShape& shape)
{
    EXPECT_EQ(steps.size(), shape.steps);
    EXPECT_EQ(items.size(), shape.items);
    std::size_t inbound = 0;
    // Collects the layers that occur, so a family may span several; a family without steps gives
    // an empty set and matches {}.
    std::set<int> layers;
    for (const auto* step : steps) {
        ASSERT_NE(step, nullptr);
        ASSERT_NE(step->getText(), nullptr);
        EXPECT_FALSE(step->getText()->isEmpty()) << step->getName();
        inbound += step->getDirection() == kIn ? 1 : 0;
        layers.insert(step->getLayer());
    }
    EXPECT_EQ(inbound, shape.inbound);
    EXPECT_EQ(layers, shape.layers);
    EXPECT_EQ(std::set<const Traffic::CFlowChartNode*>(steps.begin(), steps.end()).size(), steps.size());
    EXPECT_EQ(std::set<const Activity::CCheckItem*>(items.begin(), items.end()).size(), items.size());
}

void expectDistinctSteps(const Steps& steps)
{
    // Distinctness is by object, not by text, so two steps may share one entry here, even in the
    // same column.
    EXPECT_EQ(std::set<const Traffic::CFlowChartNode*>(steps.begin(), steps.end()).size(), steps.size());
    for (const auto* step : steps) {
        SCOPED_TRACE(step->getName());
        ASSERT_NE(step->getText(), nullptr);
        EXPECT_FALSE(step->getText()->isEmpty());
        EXPECT_GE(step->getLayer(), 1);
        EXPECT_LE(step->getLayer(), 7);
    }
}

Steps named(const Steps& steps, const std::string& name)
{
    Steps result;
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(result),
        [&](const auto* step) { return step->getName() == name; });
    return result;
}

std::size_t countDirection(const Steps& steps, bool direction)
{
    return std::count_if(
        steps.begin(), steps.end(), [&](const auto* step) { return step->getDirection() == direction; });
}

// Compares the strings themselves and not their addresses, so equal texts count once even if they
// came from separate entries. Each step must have a text, since the pointer is dereferenced
// unchecked.
std::size_t distinctTexts(const Steps& steps)
{
    std::set<QString> texts;
    for (const auto* step : steps)
        texts.insert(*step->getText());
    return texts.size();
}

// Gives true for an empty list, so callers check the number of steps separately.
bool allOnLayer(const Steps& steps, int layer)
{
    return std::all_of(steps.begin(), steps.end(), [&](const auto* step) { return step->getLayer() == layer; });
}

std::set<std::string> placeholdersOf(const Steps& steps)
{
    std::set<std::string> tokens;
    for (const auto* step : steps) {
        const std::string text = step->getText()->toStdString();
        for (auto open = text.find("[["); open != std::string::npos; open = text.find("[[", open + 2)) {
            const auto close = text.find("]]", open);
            // An unclosed token ends the scan of this text alone; the next step is still read.
            if (close == std::string::npos)
                break;
            // The token keeps its brackets: in "The device sets the connection state to
            // [[STATE]]." open is 40 and close is 47, so 47 + 2 - 40 = 9 characters are taken.
            tokens.insert(text.substr(open, close + 2 - open));
        }
    }
    return tokens;
}

} // namespace CatalogueTest
