/*
 * Checks the order in which tips are handed out: unseen ones first, in file order, as the number
 * of battles opens their groups, and then repeats chosen by weight. Take joins the keys of
 * successive tips into one string; it needs a file with tips, since GetNextTip returns null
 * without them.
 */
#include "Classes/Misc/TipsManager.h"

#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using namespace testing;

using TipsManagerTest = Testing::UITest;

namespace
{
std::string Take(TipsManager& tips, int count, uint32 battles)
{
    std::string keys;
    for (int i = 0; i < count; ++i)
    {
        keys += tips.GetNextTip(battles)->key;
    }
    return keys;
}
} // namespace

TEST_F(TipsManagerTest, NewTipsComeInOrderAsTheirGroupsOpenAndAreRememberedAcrossRuns)
{
    WriteResource("tips.yaml", R"(
        - list: [{key: a, weight: 1}, stray, {key: b, weight: 1}]
        - stray
        - {battlesLimit: 10, list: [{key: c, weight: 1}]}
        - {battlesLimit: 5, list: [{key: d, weight: 1}, {key: e, weight: 1}]})");
    {
        TipsManager tips;
        EXPECT_THAT(Take(tips, 30, 5), MatchesRegex("ab[ab]*"));
        // The sixth battle passes the limit of 5, and c comes first because its group stands
        // earlier in the file, despite its own limit of 10. Below, d and e still come at 0
        // battles, so an opened group stays open for the next manager.
        EXPECT_EQ(Take(tips, 1, 6), "c");
    }
    TipsManager tips;
    EXPECT_EQ(Take(tips, 2, 0), "de");
}

TEST_F(TipsManagerTest, AGroupWhoseListIsNoSequenceCountsButHasNoTips)
{
    WriteResource("tips.yaml", R"(
        - {list: {x: {key: a, weight: 1}}}
        - {battlesLimit: 0, list: [{key: b, weight: 1}]})");
    TipsManager tips;
    EXPECT_EQ(Take(tips, 4, 1), "bbbb");
}

TEST_F(TipsManagerTest, RepeatsGoByWeight)
{
    WriteResource("tips.yaml", "- list: [{key: a, weight: 0}, {key: b, weight: 1}, {key: c, weight: 0}]");
    Random::Seed(1);
    TipsManager tips;
    // New tips ignore weight, which gives abc; the five repeats can only be b, the one tip whose
    // weight is not zero.
    EXPECT_EQ(Take(tips, 8, 1), "abcbbbbb");
}

TEST_F(TipsManagerTest, AFileWithoutTipsGivesNone)
{
    WriteResource("tips.yaml", "[]");
    EXPECT_EQ(TipsManager().GetNextTip(1), nullptr);
}

TEST_F(TipsManagerTest, EveryShippedTipHasItsTextAndPicture)
{
    TipsManager tips;
    std::set<std::string> seen;
    // Unseen tips come before repeats, so the first key met twice means that the open groups are
    // exhausted.
    for (const auto* tip = tips.GetNextTip(1000); seen.insert(tip->key).second; tip = tips.GetNextTip(1000))
    {
        EXPECT_TRUE(LocalizationSystem::GetLocalizedStringQuiet(tip->key).size() > tip->key.size()) << tip->key;
        EXPECT_TRUE(Sprite::Exists("~res:/Gfx/UI/BattleLoadingScreen/Tips/" + tip->image)) << tip->image;
    }
}
