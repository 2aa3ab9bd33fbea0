#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/TranslationDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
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

void expectSteps(const Steps& all, const std::vector<StepRow>& rows);

void expectItems(const Items& all, const std::vector<ItemRow>& rows);

// What holds for a whole family: its size, how many steps stand in the inbound column, the one layer they
// all stand on, and that no constant is listed twice.
void expectShape(const Steps& steps, const Items& items, std::size_t stepCount, std::size_t itemCount,
    std::size_t inboundCount, int layer);

// What a whole family adds up to, so that a step missing, doubled or put in
// the wrong column shows even when it is not among the rows.
struct FamilyShape {
    std::size_t steps;
    std::size_t inbound;
    std::set<int> layers;
    std::size_t items;
};

void expectShape(const std::vector<const Traffic::CFlowChartNode*>& steps,
    const std::vector<const Activity::CCheckItem*>& items, const FamilyShape& shape);

// Each listed step is a separate object with a text and a layer the window shows.
void expectDistinctSteps(const Steps& steps);

// The steps that carry one name, in list order; names repeat.
Steps named(const Steps& steps, const std::string& name);

std::size_t countDirection(const Steps& steps, bool direction);

std::size_t distinctTexts(const Steps& steps);

bool allOnLayer(const Steps& steps, int layer);

// Every placeholder token that the family's texts hold: the engines must fill exactly these.
std::set<std::string> placeholdersOf(const Steps& steps);

} // namespace CatalogueTest
