/*
 * Checks the sequence that carries finished quest cards into a bag after a battle, both as plain
 * arithmetic and as it plays on a screen. The fixture loads the real layout, fills it with blank
 * cards and starts the sequence; tests then advance the clock and watch the overlay, the target
 * and the bag. EndTime is the shared yardstick: one test pins its values, and others place their
 * checks just before and after it. Two tests leave the overlay out and exercise the flight path
 * and the frame animation by themselves.
 */
#include "Classes/Lobby/Quests/BattleResults/UIBattleResultsQuests.h"

#include "Classes/Lobby/Quests/BattleResults/BattleResultsQuestsAnimations.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class UIBattleResultsQuestsTest : public Testing::UITest
{
protected:
    /// The overlay of the game's layout over the screen, with plain cards and the target in the top right corner.
    UIBattleResultsQuests* Show(int cards)
    {
        package = UIPackageLoader().LoadPackage("~res:/UI/Screens/Lobby/Quests/BattleResultsQuests.yaml");
        overlay = RefPtr(package->GetControl<UIBattleResultsQuests>("Screen"));
        overlay->SetRect(Rect(0, 0, 1024, 768));
        UIControl* quests = overlay->FindByPath("QuestsContainer/Quests");
        for (int card = 0; card < cards; ++card)
        {
            // Cards are 300 wide and 320 apart, so card 1 starts at x = 320, leaving a gap of 20.
            quests->AddControl(MakeRef<UIControl>(Rect(320.0f * card, 0, 300, 380)));
        }
        target = Add<UIControl>(Rect(900, 100, 64, 64));
        screen->AddControl(overlay.Get());
        // Started last, once the cards, the target and the overlay are all in place; the target is
        // hidden from here until the overlay goes.
        overlay->StartAnim(target);
        return overlay.Get();
    }

    RefPtr<UIPackage> package;
    RefPtr<UIBattleResultsQuests> overlay;
    UIControl* target = nullptr;
};
} // namespace

TEST(UIBattleResultsQuests, TheSequenceLastsAsLongAsItsCardsAndRewardsNeed)
{
    // One completed card: its reward ends at 1.5667, the flight starts at 1.7667 and ends at 2.8667.
    EXPECT_NEAR(UIBattleResultsQuests::EndTime(1, 1), 3.1366667f, 1e-5f);
    // A card that was not completed skips its reward, and all after it comes so much earlier.
    EXPECT_NEAR(UIBattleResultsQuests::EndTime(1, 0), 3.1366667f - 0.56666666f, 1e-5f);
    // Each further completed card adds 0.25 + 0.5667 + 0.2 = 1.0167 seconds, the middle part being
    // its reward.
    EXPECT_NEAR(UIBattleResultsQuests::EndTime(2, 2) - UIBattleResultsQuests::EndTime(1, 1), 0.25f + 0.56666666f + 0.2f,
                1e-5f);
}

TEST_F(UIBattleResultsQuestsTest, TheTargetWaitsUntilTheOverlayHasGone)
{
    Show(1);
    EXPECT_FALSE(target->GetVisible());
    // The blank cards do not count as completed, so the end is 3.1367 - 0.5667 = 2.57. The checks
    // fall at 2.47 and 2.67, a tenth of a second either side of it.
    Advance(UIBattleResultsQuests::EndTime(1, 0) - 0.1f);
    EXPECT_EQ(overlay->GetParent(), screen.Get());
    EXPECT_FALSE(target->GetVisible());
    Advance(0.2f);
    EXPECT_EQ(overlay->GetParent(), nullptr);
    EXPECT_TRUE(target->GetVisible());
}

TEST_F(UIBattleResultsQuestsTest, ATapEndsItAtOnce)
{
    Show(2);
    Advance(1.2f);
    Tap(Vector2(512, 700));
    EXPECT_EQ(overlay->GetParent(), nullptr);
    EXPECT_TRUE(target->GetVisible());
}

TEST_F(UIBattleResultsQuestsTest, ACardRisesHighOnItsWayIntoTheBag)
{
    const RefPtr<UIControl> card = MakeRef<UIControl>(Rect(100, 500, 300, 380));
    const FlyAnimation flight(card.Get(), Vector2(900, 300), 1.1f);
    EXPECT_EQ(flight.PointAt(0.0f), Vector2(100, 500));
    EXPECT_EQ(flight.PointAt(1.0f), Vector2(900, 300));
    // Smaller y is higher on the screen. The card goes from y = 500 to 300, so a straight flight
    // would be at 400 halfway; the arc has to pass well above even its end point.
    EXPECT_LT(flight.PointAt(0.5f).y, 300.0f - FlyAnimation::kRise / 2) << "above the target";
}

TEST_F(UIBattleResultsQuestsTest, TheBagsFramesShowOneAfterAnother)
{
    const RefPtr<UIControl> bag = MakeRef<UIControl>(Rect(0, 0, 64, 64));
    screen->AddControl(bag.Get());
    const auto frames = MakeRef<SpriteBgFrameAnimation>(bag.Get(), Interpolation::Linear);
    for (const int frame : {8, 7, 6})
    {
        frames->AddFrame(frame, 0.03f);
    }
    bag->StartAnimation(frames);
    std::vector<int> shown;
    for (int frame = 0; frame < 12; ++frame)
    {
        RunFrames();
        // Only changes are recorded, so a frame that stays for several steps counts once, while a
        // skipped one would leave a hole in the list.
        if (shown.empty() || shown.back() != bag->GetBackground()->GetFrame())
        {
            shown.push_back(bag->GetBackground()->GetFrame());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{8, 7, 6})) << "none is skipped";
}

TEST_F(UIBattleResultsQuestsTest, TheBagOpensAfterTheFlightsAndStaysOpenUntilTheOverlayGoes)
{
    Show(1);
    const UIControl* bag = overlay->FindByPath("BagFg/BagFgAnim");
    // With one completed card the flight ends at 2.8667 and the whole sequence at 3.1367, which
    // leaves 0.27 for the bag after the last flight.
    const float flightsEnd = UIBattleResultsQuests::EndTime(1, 0) - 0.27f;
    Advance(flightsEnd - 0.05f);
    EXPECT_FALSE(bag->GetVisible());

    std::vector<int> shown;
    float lastChangeAt = -1;
    // Runs until the overlay has left the screen, so the list also proves that the bag never goes
    // back to an earlier frame before then.
    for (float elapsed = flightsEnd - 0.05f; overlay->GetParent(); elapsed += kFrameSeconds)
    {
        RunFrames();
        if (bag->GetVisible() && (shown.empty() || shown.back() != bag->GetBackground()->GetFrame()))
        {
            shown.push_back(bag->GetBackground()->GetFrame());
            // The frame has just been run, so its time is added before measuring from the end of
            // the flights.
            lastChangeAt = elapsed + kFrameSeconds - flightsEnd;
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_NEAR(lastChangeAt, 0.22f, 0.02f) << "the last frame comes after seven steps";
}
