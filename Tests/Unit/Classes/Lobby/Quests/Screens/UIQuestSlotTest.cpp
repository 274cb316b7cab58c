/*
 * Checks the card that shows one quest, from its texts and progress bar to the animations that
 * swap its body and present its reward. The first fixture assembles a bare card by hand, enough
 * for the rules on text, bar and badge. The second loads the game's own card with its pictures and
 * effects, and moves the clock to look at animations before, during and after their run. Both take
 * their quests from Driving, which builds them from a description and counters as the server's
 * data would.
 */
#include "Classes/Lobby/Quests/Screens/UIQuestSlot.h"

#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/Lobby/LobbyBasePackageLoader.h"
#include "Classes/Lobby/Quests/Screens/UICroppedControl.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"
#include "Tests/Unit/Classes/Lobby/Quests/QuestConditionEntries.h"

#include <cmath>

using namespace Pelma;
using OC::Arr;
using OC::Tab;
using OC::Tup;
using OC::Val;

namespace
{
/// A quest that counts metres up to `target`, at `current`.
RefPtr<QuestsStructs::Quest> Driving(const char* id, int32_t current, int32_t target, int32_t rewards = 0)
{
    QuestsStructs::QuestDescr descr;
    QuestsStructs::QuestDescr::ParseData(
        Tab{{"id", id},
            {"name", Tab{{"en", "Grand Tour"}}},
            {"description", Tab{{"en", ""}}},
            {"imageType", 0},
            {"bonus", Tab{{"credits", 100}}},
            {"conditions", Arr{Entry("bonus", Entry("cumulative", Tup{"value", Tup{"distance", target}}))}}},
        descr);
    QuestsStructs::QuestProgress progress;
    // A bonusCount above 0 marks the quest as completed, whatever the distance says.
    progress.counters = {{"distance", current}, {"bonusCount", rewards}};
    return MakeRef<QuestsStructs::Quest>(descr, progress);
}

class UIQuestSlotTest : public Testing::EngineTest
{
protected:
    UIQuestSlotTest()
    {
        for (const char* name : {"Title", "Status", "Progress"})
        {
            // Title and Value have to be text controls, as their text is written and read; for the
            // status and the progress a plain control will do.
            const RefPtr<UIControl> part =
                name == std::string("Title") ? MakeRef<UIStaticText>() : MakeRef<UIControl>();
            // The card finds its parts by these names, so they must match the paths it looks for.
            part->SetName(name);
            card->AddControl(part);
        }
        const RefPtr<UIHangarTankBaseParamBar> bar = MakeRef<UIHangarTankBaseParamBar>();
        bar->SetName("Bar");
        const RefPtr<UIStaticText> value = MakeRef<UIStaticText>();
        value->SetName("Value");
        Part("Progress")->AddControl(bar);
        Part("Progress")->AddControl(value);
    }

    UIControl* Part(std::string_view path) const { return card->FindByPath(path); }
    std::wstring Text(std::string_view path) const { return card->FindByPath<UIStaticText>(path)->GetText(); }
    float BarEnd() const
    {
        // The first interval starts the bar, so its end is the progress in per cent.
        return card->FindByPath<UIHangarTankBaseParamBar>("Progress/Bar")->GetIntervals().front().end;
    }

    RefPtr<UIQuestSlot> card = MakeRef<UIQuestSlot>();
};
} // namespace

TEST_F(UIQuestSlotTest, AnEmptyCardShowsNothingOfAQuest)
{
    card->SetQuest(nullptr);
    // Given null, the card still holds a quest object, one that says it is none, so callers need
    // no null check.
    EXPECT_TRUE(card->GetQuest()->IsNone());
    for (const char* part : {"Title", "Status", "Progress"})
    {
        EXPECT_FALSE(Part(part)->GetVisible()) << part;
    }
}

TEST_F(UIQuestSlotTest, ProgressReadsAsFiguresAndABarInPerCent)
{
    struct Case
    {
        int32_t current;
        int32_t target;
        const wchar_t* text;
        float bar;
    };
    // The last would wrap a 32-bit product of the progress and 100.
    for (const Case& each : {Case{3, 10, L"3 / 10", 30}, Case{0, 5, L"0 / 5", 0},
                             Case{30'000'000, 40'000'000, L"30 000 000 / 40 000 000", 75}})
    {
        card->SetQuest(Driving("tour", each.current, each.target).Get());
        EXPECT_TRUE(Part("Progress/Bar")->GetVisible());
        EXPECT_EQ(Text("Progress/Value"), each.text);
        // For example, 3 of 10 gives 30. In the last case 30 000 000 times 100 is 3 000 000 000,
        // above the 32-bit limit of 2 147 483 647, and must still give 75.
        EXPECT_FLOAT_EQ(BarEnd(), each.bar) << each.current;
    }

    // A target of 0 leaves no progress entry: the bar and the figures go, while the part that
    // holds them stays visible.
    card->SetQuest(Driving("tour", 0, 0).Get());
    EXPECT_TRUE(Part("Progress")->GetVisible());
    EXPECT_FALSE(Part("Progress/Bar")->GetVisible());
    EXPECT_FALSE(Part("Progress/Value")->GetVisible());
}

TEST_F(UIQuestSlotTest, OnlyTheSameQuestUpdatesTheProgressAndTheBadge)
{
    card->SetQuest(Driving("tour", 3, 10).Get());
    EXPECT_EQ(Text("Title"), L"Grand Tour");
    EXPECT_FALSE(Part("Status")->GetVisible());

    // The id decides. A quest called "other" changes neither the figures nor the badge, even when
    // it is further on or completed.
    card->UpdateProgress(Driving("other", 9, 10).Get());
    card->UpdateStatus(Driving("other", 9, 10, 1).Get());
    EXPECT_EQ(Text("Progress/Value"), L"3 / 10");
    EXPECT_FALSE(Part("Status")->GetVisible());

    card->UpdateProgress(Driving("tour", 9, 10).Get());
    EXPECT_EQ(Text("Progress/Value"), L"9 / 10");
    card->UpdateStatus(Driving("tour", 10, 10, 1).Get());
    EXPECT_TRUE(Part("Status")->GetVisible());
    EXPECT_EQ(Part("Status")->GetBackground()->GetFrame(), 1);
}

namespace
{
// Reads each layout straight from its file and keeps none, so CachePackage has nothing to do but
// report success.
class FilePackages final : public LobbyBasePackageLoader
{
public:
    RefPtr<UIPackage> LoadPackage(const FilePath& path) override { return UIPackageLoader().LoadPackage(path); }
    bool CachePackage(const FilePath& /*path*/) override { return true; }
};

/// The game's own card, on the screen, loading its pictures and effects from the game's layouts.
class QuestCardTest : public Testing::UITest
{
protected:
    QuestCardTest()
    {
        const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(UIQuestSlot::PACKAGE);
        card = RefPtr(package->GetControl<UIQuestSlot>("QuestSlot"));
        // Set before any quest, because the card gets its pictures and effects through this
        // loader.
        card->SetPackageLoader(&packages);
        screen->AddControl(card.Get());
    }

    RefPtr<QuestsStructs::Quest> Pictured(int imageType, int32_t rewards = 0)
    {
        RefPtr<QuestsStructs::Quest> quest = Driving("tour", 3, 10, rewards);
        // Driving describes image type 0, so the wanted type is put in afterwards.
        quest->imageType = imageType;
        return quest;
    }
    UIControl* Part(std::string_view path) const { return card->FindByPath(path); }

    // Declared before the card and therefore destroyed after it, as the card is given a pointer to
    // it.
    FilePackages packages;
    RefPtr<UIQuestSlot> card;
};
} // namespace

TEST_F(QuestCardTest, OnlyImageTypesOneToSeventeenHaveAPicture)
{
    // Type 0 comes after 17, so the test also sees that the picture of the quest before is taken
    // away.
    for (const int type : {1, 17, 0, 18, -1})
    {
        card->SetQuest(Pictured(type).Get());
        const bool pictured = Part("Clip/Content/Image/QuestImage") != nullptr;
        EXPECT_EQ(pictured, type >= 1 && type <= 17) << type;
        EXPECT_TRUE(Part("Clip/Content/Image")->GetVisible());
    }
    // A quest that is none hides the whole image part, whereas a type without a picture only
    // leaves it without one.
    card->SetQuest(MakeRef<QuestsStructs::Quest>().Get());
    EXPECT_FALSE(Part("Clip/Content/Image")->GetVisible());
}

TEST_F(QuestCardTest, TheOldBodyBurnsAwayAlongTheDiagonalAndTheNewOneGrowsIn)
{
    card->SetQuest(Pictured(3).Get());
    UIControl* holder = Part("Clip/ContentAnimationHolder");
    // The burn waits 0.2 and lasts 0.7, so it ends at 0.9. Meanwhile the holder with the effects
    // takes the place of the real content.
    card->CardContentDisappearAnimation(0.2f, 0.7f);
    EXPECT_FALSE(Part("Clip/Content")->GetVisible());
    EXPECT_TRUE(holder->GetVisible());
    // Held here, as the sweep removes them.
    const RefPtr<UICroppedControl> crop(
        card->FindByPath<UICroppedControl>("Clip/ContentAnimationHolder/ContentDisappear/Crop"));
    const RefPtr<UIControl> fire(Part("Clip/ContentAnimationHolder/ContentDisappear/FireLine"));
    ASSERT_NE(crop.Get(), nullptr);
    ASSERT_NE(fire.Get(), nullptr);
    const Vector2 size = holder->GetSize();
    // The length of the card's diagonal. The cut starts 20 units outside the bottom left corner
    // and ends as far beyond the top right one, so the edge is clear of the card at both ends. A
    // card of 300 by 400 has f = 500, a start at (-12, 416) and an end at (312, -16).
    const float f = std::sqrt(size.x * size.x + size.y * size.y);
    const Vector2 start(-20 * size.x / f, size.y + 20 * size.y / f);
    EXPECT_EQ(crop->GetCropPoint(), start);
    EXPECT_EQ(fire->GetPosition(), start);
    // A quarter of pi, so the fire lies at 45 degrees.
    EXPECT_NEAR(fire->GetAngle(), 0.7853982f, 1e-6f);

    card->CardContentAppearAnimation(0.2f, 0.7f);
    const RefPtr<UIControl> grow(Part("Clip/ContentAnimationHolder/ContentAppear/Scale"));
    ASSERT_NE(grow.Get(), nullptr);
    // Children are drawn in order, so the first one lies behind the others.
    EXPECT_EQ(holder->GetChildren().front()->GetName(), "ContentAppear") << "behind the burning body";
    EXPECT_EQ(grow->GetScale(), Vector2(0.8f, 0.8f));

    // The cut has moved since 0.2, but the new body starts only at 0.2 + 0.7 * 2 / 3 = 0.667. The
    // next step leads to 0.95, past the end at 0.9.
    Advance(0.55f);
    EXPECT_GT(crop->GetCropPoint().x, start.x) << "the cut is on its way";
    EXPECT_EQ(grow->GetScale(), Vector2(0.8f, 0.8f)) << "the new body waits for two thirds of the burn";
    Advance(0.4f);
    EXPECT_EQ(crop->GetParent(), nullptr);
    EXPECT_EQ(crop->GetCropPoint(), Vector2(size.x + 20 * size.x / f, -20 * size.y / f));
    EXPECT_EQ(fire->GetPosition(), crop->GetCropPoint());
    EXPECT_EQ(fire->GetParent(), nullptr);
    // With both bodies gone from the holder, the holder hides and the real content is shown again.
    EXPECT_EQ(Part("Clip/ContentAnimationHolder/ContentAppear"), nullptr);
    EXPECT_FALSE(holder->GetVisible());
    EXPECT_TRUE(Part("Clip/Content")->GetVisible());
}

TEST_F(QuestCardTest, TheRewardGrowsOverTheDimmedCardAndShrinksBack)
{
    card->SetQuest(Pictured(3, 1).Get());
    card->StateAppearAnimation(0, 0.3f);
    // The badge starts at three times its size; for a quest that is not completed it stays at 1.
    EXPECT_EQ(Part("Status")->GetScale(), Vector2(3, 3));

    // The last argument chooses the direction: false brings the large reward in, true takes it
    // out.
    card->PlayRewardAnimation(0.1f, 0.4f, false);
    UIControl* large = Part("RewardAnimationHolder/RewardScaling");
    ASSERT_NE(large, nullptr);
    EXPECT_NE(large->FindByPath("Image/RewardImageCredit2x"), nullptr);
    EXPECT_EQ(large->GetScale(), Vector2(0.5f, 0.5f));
    // Wait and growth take 0.1 + 0.4 = 0.5, so at 0.6 the reward has its full size and the card
    // behind it is dimmed to an alpha of 0.3.
    Advance(0.6f);
    EXPECT_EQ(large->GetScale(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(Part("Title")->GetBackground()->GetColor().a, 0.3f);

    card->PlayRewardAnimation(0.1f, 0.4f, true);
    Advance(0.6f);
    EXPECT_FALSE(large->GetVisible());
    EXPECT_EQ(Part("Title")->GetBackground()->GetColor(), Color::White);
    // The small reward on the card takes over once the large one has gone.
    EXPECT_TRUE(Part("Clip/Content/Reward/Image")->GetVisible());
    EXPECT_TRUE(Part("Clip/Content")->GetVisible());
    EXPECT_FALSE(Part("Clip/ContentAnimationHolder")->GetVisible());
}

TEST_F(QuestCardTest, TheRewardIsWrittenInTheColourOfItsCurrency)
{
    card->SetQuest(Pictured(3, 1).Get()); // paid in credits
    card->PlayRewardAnimation(0.1f, 0.4f, false);
    // The reward is written twice, small on the card and large in the animation, and both must
    // take the theme's colour.
    for (const char* path : {"Clip/Content/Reward/Text", "RewardAnimationHolder/RewardScaling/Text"})
    {
        ASSERT_NE(card->FindByPath<UIStaticText>(path), nullptr) << path;
        EXPECT_EQ(card->FindByPath<UIStaticText>(path)->GetTextColor(), UIYamlLoader::GetThemeColor("credits")) << path;
    }
}

TEST_F(QuestCardTest, PlayingOutWithoutPlayingInStillBringsTheCardBack)
{
    card->SetQuest(Pictured(3).Get());
    card->StateAppearAnimation(0, 0.3f);
    EXPECT_EQ(Part("Status")->GetScale(), Vector2(1, 1)) << "no badge for a quest that is not completed";

    // Dimmed by hand to the alpha that playing in would have left, since this test skips that
    // step.
    Part("Title")->GetBackground()->SetColor({1, 1, 1, 0.3f});
    card->PlayRewardAnimation(0, 0.2f, true);
    Advance(0.3f);
    // No large reward was made, so there is nothing to shrink, yet the card's colour still has to
    // return to full white.
    EXPECT_TRUE(Part("RewardAnimationHolder")->GetChildren().empty());
    EXPECT_EQ(Part("Title")->GetBackground()->GetColor(), Color::White);
}
