#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace CatalogueTest {

constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

// An expected step: the constant, its place in its family's list and its values.
struct StepRow {
    const Traffic::CFlowChartNode* step;
    std::size_t index;
    const char* name;
    const char* text;
    bool direction;
    int layer;
};

struct ItemRow {
    const Activity::CCheckItem* item;
    std::size_t index;
    const char* key;
    const char* label;
};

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

// Texts are compared as bytes, so a lost trailing blank or a mended typo fails.
inline void expectSteps(
    const std::vector<const Traffic::CFlowChartNode*>& steps, const std::vector<StepRow>& rows)
{
    for (const StepRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " #" + std::to_string(row.index));
        ASSERT_LT(row.index, steps.size());
        EXPECT_EQ(steps[row.index], row.step);
        EXPECT_EQ(row.step->getName(), row.name);
        ASSERT_NE(row.step->getText(), nullptr);
        EXPECT_EQ(row.step->getText()->toStdString(), row.text);
        EXPECT_EQ(row.step->getDirection(), row.direction);
        EXPECT_EQ(row.step->getLayer(), row.layer);
    }
}

inline void expectItems(
    const std::vector<const Activity::CCheckItem*>& items, const std::vector<ItemRow>& rows)
{
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_LT(row.index, items.size());
        EXPECT_EQ(items[row.index], row.item);
        EXPECT_EQ(row.item->key().toStdString(), row.key);
        ASSERT_TRUE(row.item->hasLabel());
        EXPECT_EQ(row.item->label().toStdString(), row.label);
    }
}

} // namespace CatalogueTest
