#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

// Row tables for the application-service families' steps and check items.
namespace AppSteps {

constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

struct StepRow {
    const Traffic::CFlowChartNode* step;
    const char* name;
    bool direction;
    int layer;
    const char* text;
};

struct ItemRow {
    const Activity::CCheckItem* item;
    const char* key; // null: the item has no key of its own
    const char* label;
};

// Every row byte for byte, and the rows stand in the family's list in table order.
inline void expectSteps(
    const std::vector<const Traffic::CFlowChartNode*>& list, const std::vector<StepRow>& rows)
{
    std::ptrdiff_t previous = -1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.step->getName(), std::string(row.name));
        ASSERT_NE(row.step->getText(), nullptr);
        EXPECT_EQ(row.step->getText()->toStdString(), std::string(row.text));
        EXPECT_EQ(row.step->getDirection(), row.direction);
        EXPECT_EQ(row.step->getLayer(), row.layer);
        const auto at = std::find(list.begin(), list.end(), row.step);
        ASSERT_NE(at, list.end()) << "not listed";
        EXPECT_GT(at - list.begin(), previous) << "listed out of order";
        previous = at - list.begin();
    }
}

inline void expectItems(
    const std::vector<const Activity::CCheckItem*>& list, const std::vector<ItemRow>& rows)
{
    std::ptrdiff_t previous = -1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.item->key().toStdString(), std::string(row.key ? row.key : ""));
        ASSERT_TRUE(row.item->hasLabel());
        EXPECT_EQ(row.item->label().toStdString(), std::string(row.label));
        const auto at = std::find(list.begin(), list.end(), row.item);
        ASSERT_NE(at, list.end()) << "not listed";
        EXPECT_GT(at - list.begin(), previous) << "listed out of order";
        previous = at - list.begin();
    }
}

// Each listed step is a separate object with a text and a layer the window shows.
inline void expectDistinctSteps(const std::vector<const Traffic::CFlowChartNode*>& list)
{
    EXPECT_EQ(std::set<const Traffic::CFlowChartNode*>(list.begin(), list.end()).size(), list.size());
    for (const auto* step : list) {
        SCOPED_TRACE(step->getName());
        ASSERT_NE(step->getText(), nullptr);
        EXPECT_FALSE(step->getText()->isEmpty());
        EXPECT_GE(step->getLayer(), 1);
        EXPECT_LE(step->getLayer(), 7);
    }
}

inline std::vector<const Traffic::CFlowChartNode*> named(
    const std::vector<const Traffic::CFlowChartNode*>& list, const std::string& name)
{
    std::vector<const Traffic::CFlowChartNode*> result;
    std::copy_if(list.begin(), list.end(), std::back_inserter(result),
        [&](const auto* step) { return step->getName() == name; });
    return result;
}

inline std::size_t countDirection(const std::vector<const Traffic::CFlowChartNode*>& list, bool direction)
{
    return std::count_if(
        list.begin(), list.end(), [&](const auto* step) { return step->getDirection() == direction; });
}

inline std::size_t distinctTexts(const std::vector<const Traffic::CFlowChartNode*>& list)
{
    std::set<QString> texts;
    for (const auto* step : list)
        texts.insert(*step->getText());
    return texts.size();
}

inline bool allOnLayer(const std::vector<const Traffic::CFlowChartNode*>& list, int layer)
{
    return std::all_of(list.begin(), list.end(), [&](const auto* step) { return step->getLayer() == layer; });
}

} // namespace AppSteps
