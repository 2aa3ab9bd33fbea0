#include "engine/catalogue/ModuleDescriptions.h"
#include "engine/catalogue/TranslationDB.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace ModuleDescriptionsCases {

TEST(ModuleDescriptions, TwentyFiveDistinctEntriesOfTheTextTable)
{
    std::set<std::string> texts(ModuleDescriptions::kAll.begin(), ModuleDescriptions::kAll.end());
    EXPECT_EQ(texts.size(), 25u);
    for (const char* source : ModuleDescriptions::kAll) {
        SCOPED_TRACE(source);
        EXPECT_EQ(CTranslationDB::instance()->text(source), QString::fromLatin1(source));
    }
}

TEST(ModuleDescriptions, FiveHaveNoPlaceholderAndOnlyTheSerialModulesHoldATab)
{
    namespace D = ModuleDescriptions;
    const std::set<const char*> plain = { D::kFourPortSerial, D::kEightPortSerial, D::kTwoPortSerial,
        D::kCardCoverPlate, D::kModuleCoverPlate };
    for (const char* source : D::kAll) {
        SCOPED_TRACE(source);
        EXPECT_EQ(std::strstr(source, "[[MODULE_NAME]]") == nullptr, plain.count(source) == 1);
        const bool tab = source == D::kFourPortSerial || source == D::kEightPortSerial;
        EXPECT_EQ(std::strchr(source, '\t') != nullptr, tab);
    }
    EXPECT_NE(std::strstr(D::kFourPortSerial, "include: \tLow speed"), nullptr);
    EXPECT_NE(std::strstr(D::kTwoPortSerial, "include: Low speed"), nullptr);
    EXPECT_EQ(std::string(D::kEightPortSerial).rfind("The 8-port ", 0), 0u);
    EXPECT_STREQ(D::kCoaxial,
        "The [[MODULE_NAME]] card features a single coaxial connector, which are used for cable modem "
        "service "
        "connection.");
}

} // namespace ModuleDescriptionsCases
