#include "engine/core/TypeCast.h"

#include <gtest/gtest.h>

#include <vector>

namespace TypeCastCases {

struct CBase
{
    virtual ~CBase() = default;
};
struct CWanted : CBase
{
};
struct CDerivedWanted : CWanted
{
};
struct COther : CBase
{
};
struct CThird : CBase
{
};

// The casts remember the types they met; whatever the order of the types, every answer is dynamic_cast's,
// also once more types take turns than are remembered.
TEST(TypeCast, AnswersAsDynamicCastWhateverTheTypesTakingTurns)
{
    CWanted wanted;
    CDerivedWanted derived;
    COther other;
    CThird third;
    const std::vector<std::vector<CBase*>> orders = {
        { &wanted, &other, &wanted, &other },
        { &wanted, &derived, &other, &third, &wanted, &third, &derived, &other },
        { &other, &third, &other, &derived, &third, &wanted, &other, &derived },
    };
    for (const auto& order : orders) {
        for (int round = 0; round < 2; ++round) {
            for (CBase* object : order) {
                EXPECT_EQ(Util::typeCast<CWanted>(object), dynamic_cast<CWanted*>(object));
                EXPECT_EQ(Util::typeCast<const CWanted>(static_cast<const CBase*>(object)),
                    dynamic_cast<const CWanted*>(object));
            }
        }
    }
    EXPECT_EQ(Util::typeCast<CWanted>(static_cast<CBase*>(nullptr)), nullptr);
}

} // namespace TypeCastCases
