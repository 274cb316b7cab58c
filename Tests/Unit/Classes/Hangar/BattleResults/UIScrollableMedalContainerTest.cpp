/*
 * Checks the strip of medals in the battle results: its banner, the placing and fading of the row,
 * the entrance animation and taps. The fixture loads the real layout, takes the strip out of it
 * and fills it by achievement names. A filled strip keeps its medals under one holder inside a
 * scroll view, while the entrance works with copies on a separate layer. Tests run frames after
 * filling, so positions are settled before they are measured.
 */
#include "Classes/Hangar/BattleResults/UIScrollableMedalContainer.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using BattleResultsStructs::AchievementData;

namespace
{
class UIScrollableMedalContainerTest : public Testing::UITest
{
protected:
    UIScrollableMedalContainerTest()
    {
        items.Init();
        LocalizationSystem::Init();
        ControlBinder::Load(root.Get(), "BattleResults.yaml");
        screen->AddControl(root.Get());
        strip = ControlBinder(root.Get()).Get<UIScrollableMedalContainer>("ScrollableMedalContainer/Content");
        // The container is switched on by hand, since no dialog is here to do it.
        ControlBinder(root.Get()).Get("ScrollableMedalContainer")->SetVisible(true);
        RunFrames();
    }

    // Gives each medal just its name and leaves the other achievement fields at their defaults. An
    // empty list is allowed and is a case of its own, tested below.
    void Fill(std::initializer_list<const char*> names, BattleResult::Enum result = BattleResult::VICTORY)
    {
        std::vector<AchievementData> medals;
        for (const char* name : names)
        {
            medals.push_back({name});
        }
        strip->InitContent(result, medals, nullptr);
        RunFrames();
    }

    // The pointers are borrowed from the holder, so fetch them again after a new fill instead of
    // keeping them.
    std::vector<UIControl*> Medals() const
    {
        std::vector<UIControl*> medals;
        for (const RefPtr<UIControl>& medal : Holder()->GetChildren())
        {
            medals.push_back(medal.Get());
        }
        return medals;
    }

    UIControl* Holder() const { return strip->FindByName("Holder"); }
    UIScrollView* View() const { return strip->FindByName<UIScrollView>("Medals"); }
    UIControl* Layer() const { return strip->FindByName("AnimationLayer"); }

    Items items;
    Dossiers dossiers;
    const RefPtr<UIControl> root = MakeRef<UIControl>(Rect(0, 0, 1024, 768));
    // Not owned here: the control tree under root keeps it alive.
    UIScrollableMedalContainer* strip = nullptr;
};
} // namespace

TEST_F(UIScrollableMedalContainerTest, TheBannerTakesTheOutcomesFrameAndAShortRowIsCentred)
{
    const struct
    {
        BattleResult::Enum result;
        int frame;
    } cases[] = {{BattleResult::VICTORY, 0}, {BattleResult::DEFEAT, 2}, {BattleResult::DRAW, 1}};
    for (const auto& each : cases)
    {
        Fill({"warrior", "invader"}, each.result);
        for (const char* part : {"LeftImagePart", "RightImagePart"})
        {
            EXPECT_EQ(strip->FindByName(part)->GetBackground()->GetFrame(), each.frame) << part;
        }
    }
    // The checks from here on look at the two medals left by the last pass of the loop.
    EXPECT_FALSE(strip->noMedals);
    ASSERT_EQ(Medals().size(), 2u);
    const Rect view = View()->GetGeometricData().GetBoundingRect();
    const Rect row = Holder()->GetGeometricData().GetBoundingRect();
    // Compares the gap before the row with the gap after it. For example, a view at 100 with width
    // 400 and a row at 200 with width 200 leave 100 on both sides.
    EXPECT_NEAR(row.x - view.x, view.x + view.dx - (row.x + row.dx), 1.0f) << "centred across";
    EXPECT_NEAR(row.y - view.y, view.y + view.dy - (row.y + row.dy), 1.0f) << "centred down";
    EXPECT_FLOAT_EQ(View()->GetHorizontalScrollPosition(), 0.0f);

    // A row wider than the view starts with its middle in the middle.
    Fill({"warrior", "invader", "sniper", "defender", "steelwall", "supporter", "scout", "evileye", "sturdy"});
    const float overflow = View()->GetContainer()->GetSize().x - View()->GetSize().x;
    ASSERT_GT(overflow, 0.0f);
    // Positions go negative as the content moves left. Content of 900 in a view of 600 overflows
    // by 300 and would start at -150, hiding as much on the left as on the right.
    EXPECT_FLOAT_EQ(View()->GetHorizontalScrollPosition(), -overflow / 2.0f);

    // Medals cut by the edges fade by how far they stick out over the margin.
    RunFrames();
    // The view's offset within its parent is the margin over which a medal fades out.
    const float fade = View()->GetPosition().x;
    for (UIControl* medal : Medals())
    {
        const float left = View()->GetHorizontalScrollPosition() + medal->GetRect().x;
        // A negative left edge sticks out on the left; otherwise the right edge is compared with
        // the view's width, and a medal wholly inside gives 0. With a margin of 40, a medal
        // sticking out by 10 has an alpha of 0.75.
        const float out = left < 0 ? -left : std::max(0.0f, left + medal->GetSize().x - View()->GetSize().x);
        EXPECT_NEAR(medal->GetBackground()->GetColor().a, std::clamp(1.0f - out / fade, 0.0f, 1.0f), 1e-4f);
    }

    // No medals: the row stays, the bag goes.
    strip->ShowQuestsBag(true);
    Fill({});
    EXPECT_TRUE(strip->noMedals);
    // These are the nine medals of the previous fill; an empty list only sets the flag and does
    // not clear the holder.
    EXPECT_EQ(Medals().size(), 9u);
    EXPECT_FALSE(strip->FindByName("QuestsButton")->GetVisible());
}

TEST_F(UIScrollableMedalContainerTest, MedalsPopInOneAfterAnotherAndTheStripIsTouchableBeforeTheLastShows)
{
    Fill({"warrior", "invader", "sniper"});
    strip->StartAnimation();
    ASSERT_EQ(Layer()->GetChildren().size(), 3u);
    EXPECT_FALSE(View()->GetInputEnabled());

    float elapsed = 0.0f;
    // -1 means not seen yet, so each time is written once, at the first frame in which the medal
    // is visible.
    std::vector<float> shownAt(3, -1.0f);
    float touchableAt = -1.0f;
    // Long enough for the whole entrance, as the last of three medals is due at about 0.89
    // seconds.
    while (elapsed < 1.5f)
    {
        RunFrames();
        elapsed += kFrameSeconds;
        for (size_t index = 0; index < 3; ++index)
        {
            if (shownAt[index] < 0 && Medals()[index]->GetVisible())
            {
                shownAt[index] = elapsed;
            }
        }
        if (touchableAt < 0 && View()->GetInputEnabled())
        {
            touchableAt = elapsed;
        }
    }
    for (size_t index = 0; index < 3; ++index)
    {
        // The medals are due at 0.48, 0.6864 and 0.8928 seconds. Two frames of tolerance allow for
        // times being read only at frame ends.
        EXPECT_NEAR(shownAt[index], 0.48f + 0.2064f * static_cast<float>(index), 2 * kFrameSeconds) << index;
    }
    // Falls between the first and the second medal, so input comes back while medals are still
    // appearing.
    EXPECT_NEAR(touchableAt, 0.6192f, 2 * kFrameSeconds);
    EXPECT_LT(touchableAt, shownAt[2]);
    EXPECT_TRUE(Layer()->GetChildren().empty()) << "the copies are gone";
}

TEST_F(UIScrollableMedalContainerTest, StoppingTheEntranceShowsEveryMedalAndATapNamesItsRecord)
{
    Fill({"warrior", "invader", "sniper"});
    strip->StartAnimation();
    RunFrames(5);
    strip->StopAnimation();
    // No frame has run since the stop, so the copies must be gone and the medals shown by the call
    // itself.
    EXPECT_TRUE(Layer()->GetChildren().empty());
    for (UIControl* medal : Medals())
    {
        EXPECT_TRUE(medal->GetVisible());
        EXPECT_TRUE(medal->GetInputEnabled());
    }
    EXPECT_TRUE(View()->GetInputEnabled());
    RunFrames(60);
    for (UIControl* medal : Medals())
    {
        EXPECT_TRUE(medal->GetVisible()) << "no pending show or hide is left";
    }

    Tap(Medals()[1]); // with no handler nothing happens
    // Starts at a value that tells a missing call apart from a delivered index.
    int32_t tapped = -1;
    strip->onMedalPressed =
        Message([&](BaseObject*, void*, void* dbIndex) { tapped = FromMessageData<int32_t>(dbIndex); });
    // Medals keep the order of the fill, so position 1 is "invader".
    Tap(Medals()[1]);
    EXPECT_EQ(tapped, dossiers.GetAchievementDbIndexByName("invader"));
}
