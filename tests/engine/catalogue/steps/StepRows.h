#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/TranslationDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Row tables for the catalogue families' tests: a constant, where it stands in its family's construction
// order, and its values byte for byte.
namespace CatalogueTest
{

struct StepRow {
    const Traffic::CFlowChartNode* step;
    std::size_t position;
    const char* name;
    const char* text;
    bool direction;
    int layer;
};

struct ItemRow {
    const Activity::CCheckItem* item;
    std::size_t position;
    const char* key;   // nullptr: the key is made from a number or a name when the node is built
    const char* label; // nullptr: the item is only recognised, never built
};

constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

using Steps = std::vector<const Traffic::CFlowChartNode*>;
using Items = std::vector<const Activity::CCheckItem*>;

inline void expectSteps(const Steps& all, const std::vector<StepRow>& rows)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.position));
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

inline void expectItems(const Items& all, const std::vector<ItemRow>& rows)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.label ? row.label : row.key) + " at " + std::to_string(row.position));
        ASSERT_LT(row.position, all.size());
        EXPECT_EQ(all[row.position], row.item);
        if (row.key)
            EXPECT_EQ(row.item->key().toStdString(), std::string(row.key));
        else
            EXPECT_TRUE(row.item->key().isEmpty());
        if (!row.label) {
            EXPECT_FALSE(row.item->hasLabel());
            continue;
        }
        ASSERT_TRUE(row.item->hasLabel());
        EXPECT_EQ(row.item->labelEntry(), CTranslationDB::instance()->entry(row.label));
        EXPECT_EQ(row.item->label().toStdString(), std::string(row.label));
    }
}

// What holds for a whole family: its size, how many steps stand in the inbound column, the one layer they
// all stand on, and that no constant is listed twice.
inline void expectShape(const Steps& steps, const Items& items, std::size_t stepCount, std::size_t itemCount,
    std::size_t inboundCount, int layer)
{
    EXPECT_EQ(steps.size(), stepCount);
    EXPECT_EQ(items.size(), itemCount);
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

// What a whole family adds up to, so that a step missing, doubled or put in
// the wrong column shows even when it is not among the rows.
struct FamilyShape {
    std::size_t steps;
    std::size_t inbound;
    std::set<int> layers;
    std::size_t items;
};

inline void expectShape(const std::vector<const Traffic::CFlowChartNode*>& steps,
    const std::vector<const Activity::CCheckItem*>& items, const FamilyShape& shape)
{
    EXPECT_EQ(steps.size(), shape.steps);
    EXPECT_EQ(items.size(), shape.items);
    std::size_t inbound = 0;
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

// Each listed step is a separate object with a text and a layer the window shows.
inline void expectDistinctSteps(const Steps& steps)
{
    EXPECT_EQ(std::set<const Traffic::CFlowChartNode*>(steps.begin(), steps.end()).size(), steps.size());
    for (const auto* step : steps) {
        SCOPED_TRACE(step->getName());
        ASSERT_NE(step->getText(), nullptr);
        EXPECT_FALSE(step->getText()->isEmpty());
        EXPECT_GE(step->getLayer(), 1);
        EXPECT_LE(step->getLayer(), 7);
    }
}

// The steps that carry one name, in list order; names repeat.
inline Steps named(const Steps& steps, const std::string& name)
{
    Steps result;
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(result),
        [&](const auto* step) { return step->getName() == name; });
    return result;
}

inline std::size_t countDirection(const Steps& steps, bool direction)
{
    return std::count_if(
        steps.begin(), steps.end(), [&](const auto* step) { return step->getDirection() == direction; });
}

inline std::size_t distinctTexts(const Steps& steps)
{
    std::set<QString> texts;
    for (const auto* step : steps)
        texts.insert(*step->getText());
    return texts.size();
}

inline bool allOnLayer(const Steps& steps, int layer)
{
    return std::all_of(steps.begin(), steps.end(), [&](const auto* step) { return step->getLayer() == layer; });
}

// Every placeholder token that the family's texts hold: the engines must fill exactly these.
inline std::set<std::string> placeholdersOf(const Steps& steps)
{
    std::set<std::string> tokens;
    for (const auto* step : steps) {
        const std::string text = step->getText()->toStdString();
        for (auto open = text.find("[["); open != std::string::npos; open = text.find("[[", open + 2)) {
            const auto close = text.find("]]", open);
            if (close == std::string::npos)
                break;
            tokens.insert(text.substr(open, close + 2 - open));
        }
    }
    return tokens;
}

} // namespace CatalogueTest
