#include "Classes/Common/AccountProtocol/BattleResultsConstants.h"
#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/NQ/JoinFailure.h"

#include <gtest/gtest.h>

TEST(BattleResultsConstants, JoinedListsKeepTheServersPositions)
{
    using namespace BattleResultsConstants;
    const struct
    {
        const Indices& indices;
        std::size_t size;
        Indices samples;
    } records[] = {
        {VEH_FULL_RESULTS_INDICES, 60, {{"repair", 27}, {"deathReason", 34}, {"avatarXP", 39}, {"questsProgress", 59}}},
        {VEH_PUBLIC_RESULTS_INDICES, 32, {{"health", 0}, {"accountDBID", 27}}},
        {VEH_CELL_RESULTS_INDICES, 76, {{"repair", 27}, {"firstBlood", 75}}},
        {VEH_BASE_RESULTS_INDICES, 89, {{"repair", 32}, {"xpPenalty", 35}, {"eventIndices", 85}}},
    };

    for (const auto& [indices, size, samples] : records)
    {
        EXPECT_EQ(indices.size(), size);
        for (const auto& [key, position] : samples)
        {
            EXPECT_EQ(indices.at(key), position) << key;
        }
    }
}

TEST(ServerCodes, UnknownOnesHaveAFallback)
{
    EXPECT_EQ(JOIN_FAILURE::GetTextKey(12), L"JOIN_FAILURE_COOLDOWN");
    EXPECT_EQ(JOIN_FAILURE::GetTextKey(13), L"JOIN_FAILURE_UNKNOWN");
    EXPECT_EQ(LOCK_REASON::GetName(LOCK_REASON::TANK_LOCK_REASON_NAMES, 4), "LOCK_REASON_PREBATTLE");
    EXPECT_EQ(LOCK_REASON::GetName(LOCK_REASON::TANK_LOCK_REASON_NAMES, 5), "");
    EXPECT_EQ(LOCK_REASON::GetName(LOCK_REASON::TANK_SELL_LOCK_NAMES, -1), "");
}
