#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/TranslationDB.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace Rows {

// One expected step: the constant, its place in its family's list and the values it must carry.
struct StepRow {
    const Traffic::CFlowChartNode* step;
    std::size_t index;
    const char* name;
    const char* text;
    bool direction;
    int layer;
};

// One expected check item; a null key stands for an item without a key of its own.
struct ItemRow {
    const Activity::CCheckItem* item;
    std::size_t index;
    const char* key;
    const char* label;
};

inline void expectStepRows(
    const std::vector<const Traffic::CFlowChartNode*>& steps, const std::vector<StepRow>& rows)
{
    for (const StepRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " #" + std::to_string(row.index));
        ASSERT_LT(row.index, steps.size());
        EXPECT_EQ(steps[row.index], row.step);
        EXPECT_EQ(row.step->getName(), row.name);
        ASSERT_NE(row.step->getText(), nullptr);
        // Compared as bytes, so that a lost trailing blank or a changed letter shows.
        EXPECT_EQ(row.step->getText()->toLatin1().toStdString(), std::string(row.text));
        EXPECT_EQ(row.step->getText(), CTranslationDB::instance()->entry(row.text));
        EXPECT_EQ(row.step->getDirection(), row.direction);
        EXPECT_EQ(row.step->getLayer(), row.layer);
    }
}

inline void expectItemRows(
    const std::vector<const Activity::CCheckItem*>& items, const std::vector<ItemRow>& rows)
{
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(std::string(row.key ? row.key : "(no key)") + " #" + std::to_string(row.index));
        ASSERT_LT(row.index, items.size());
        EXPECT_EQ(items[row.index], row.item);
        if (row.key)
            EXPECT_EQ(row.item->key().toLatin1().toStdString(), std::string(row.key));
        else
            EXPECT_TRUE(row.item->key().isEmpty());
        ASSERT_TRUE(row.item->hasLabel());
        EXPECT_EQ(row.item->label().toLatin1().toStdString(), std::string(row.label));
        EXPECT_EQ(row.item->labelEntry(), CTranslationDB::instance()->entry(row.label));
    }
}

// Every listed step is its own object with a text and a layer the window can show.
inline void expectWellFormed(const std::vector<const Traffic::CFlowChartNode*>& steps)
{
    std::set<const Traffic::CFlowChartNode*> distinct(steps.begin(), steps.end());
    EXPECT_EQ(distinct.size(), steps.size());
    for (const Traffic::CFlowChartNode* step : steps) {
        ASSERT_NE(step, nullptr);
        SCOPED_TRACE(step->getName());
        ASSERT_NE(step->getText(), nullptr);
        EXPECT_FALSE(step->getText()->isEmpty());
        EXPECT_GE(step->getLayer(), 1);
        EXPECT_LE(step->getLayer(), 7);
    }
}

inline std::size_t countNamed(const std::vector<const Traffic::CFlowChartNode*>& steps, const char* name)
{
    std::size_t count = 0;
    for (const Traffic::CFlowChartNode* step : steps)
        count += step->getName() == name;
    return count;
}

} // namespace Rows
