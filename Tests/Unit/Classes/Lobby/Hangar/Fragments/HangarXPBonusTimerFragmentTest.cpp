/*
 * Puts the XP bonus countdown into a small layout and checks that it takes the placeholder's
 * place, survives a rebuild of its fragment and shows the current factor. The fragment works on
 * controls found by name under the root, so a second fragment over the same root meets what the
 * first one left.
 */
#include "Classes/Lobby/Hangar/Fragments/HangarXPBonusTimerFragment.h"

#include "Classes/Framework/GameCore.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;

using HangarXPBonusTimerFragmentTest = GarageWidgetTest;

TEST_F(HangarXPBonusTimerFragmentTest, TheCountdownReplacesItsPlaceholderOnceAndFollowsTheFactorAndTheTutorial)
{
    // Only for the news that the game has come back to the front.
    const auto game = MakeRef<GameCore>();
    LoadLayout("XpBonusCorner.yaml", "xpBonusResetTimer (UIControl): {right: 16, top: 8, size: [100, 40]}");
    const auto multiplier = [this] { return std::wstring(root->FindByName<UIStaticText>("xpMultiplier")->GetText()); };

    auto fragment = std::make_unique<HangarXPBonusTimerFragment>(root.Get(), Hub().GetHangarContext());
    UIControl* countdown = root->FindByName("xpBonusResetTimer");
    // Still a single child: the countdown stands in the placeholder's place, not beside it, and
    // keeps its anchoring 16 points from the right.
    ASSERT_EQ(root->GetChildren().size(), 1);
    EXPECT_EQ(countdown->GetTag(), 1);
    EXPECT_TRUE(countdown->GetVisible());
    EXPECT_TRUE(countdown->IsAnchorEnabled(UIControl::Anchor::Right) &&
                !countdown->IsAnchorEnabled(UIControl::Anchor::Left));
    EXPECT_EQ(countdown->GetAnchorDistance(UIControl::Anchor::Right), 16);
    EXPECT_EQ(multiplier(), L"x2");

    // The garage's view is built again over the same layout.
    fragment.reset();
    // Destroying the fragment hides the countdown but leaves it in the layout. The next fragment
    // finds that same control and shows it again instead of making another.
    EXPECT_FALSE(countdown->GetVisible());
    fragment = std::make_unique<HangarXPBonusTimerFragment>(root.Get(), Hub().GetHangarContext());
    EXPECT_EQ(root->FindByName("xpBonusResetTimer"), countdown);
    EXPECT_TRUE(countdown->GetVisible());

    ShopData& shop = *Repository().GetShopData();
    // The new factor reaches the label through the shop's event. The fraction is cut off, not
    // rounded: 3.7 reads x3.
    shop.dailyXPFactor = 3.7f;
    shop.PerformEvent(SHOP_EVENT_DAILY_XP_FACTOR);
    EXPECT_EQ(multiplier(), L"x3");

    ReachLesson(TutorialIds::LESSON_AMMO);
    EXPECT_FALSE(countdown->GetVisible()) << "not while the tutorial runs";
}
