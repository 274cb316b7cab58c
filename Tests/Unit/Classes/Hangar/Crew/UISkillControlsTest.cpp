/*
 * Checks the controls that show a skill: the cell, the short summary, the full description, the
 * undistributed experience bar and the panel with text. Layouts are written in the tests as text,
 * loaded onto the screen and searched by path, so the names in them must match the paths that the
 * controls and the tests use. The fixture turns a level, a training flag and an amount of
 * experience into a configured skill, which is handed to a control whose visibility, frames, texts
 * and sizes are then read back.
 */
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/ItemHooks.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"
#include "Tests/Unit/Classes/Hangar/Crew/PackedCrews.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;

namespace
{
// The name "cell" holds only until SetStaticInfo, which renames the control after its skill, so a
// test has to find it before that call.
constexpr std::string_view kCell = R"(
cell (UISkillControl):
  size: [100, 100]
  Content (Group):
    Icon (Group): {solid: ink}
    ProgressBar (UIHangarTankBaseParamBar): {size: [80, 6]}
    Level (Group): {solid: ink}
    CheckMark (Group): {}
    State (Group): {solid: ink}
    Selection (Group): {}
)";

// The sizes matter to the tests: Progress is 16 high, and the figures above it are expected at
// just that distance from the bottom.
constexpr std::string_view kSummary = R"(
summary (UIShortSkillDescriptionControl):
  size: [400, 40]
  Icon (Group):
    size: [40, 40]
    solid: ink
    Level (Group): {solid: ink}
  Holder (UIVerticalBox):
    left: 44
    right: 6
    Info (UIHorizontalBox):
      Name (Label): {wrap: true}
      NumberProgress (Group):
        size: [10, 20]
        Value (Label): {}
        Icon (Group): {size: [20, 20]}
      Status (Label): {size: [60, 20]}
    Progress (Group):
      size: [300, 16]
      Bar (UIHangarTankBaseParamBar): {size: [250, 6]}
      Value (Label): {}
)";

class SkillControls : public Testing::UITest
{
protected:
    void SetUp() override
    {
        // Skills are looked up in these items, so they must be loaded before SmoothRide is called.
        items.Init();
        // Level 1 costs 1000 and level 2 costs 2000, which are the totals behind the percentages
        // below. The top level costs 0.
        ItemHooks::Get().skillCost = [](int32_t level) { return level < 5 ? 500 << level : 0; };
    }

    // Clears the shared hook, so that no other test runs with these costs.
    void TearDown() override { ItemHooks::Get().skillCost = nullptr; }

    /// Smooth ride of the medium class at this level, trained or not, with this much crew experience.
    RefPtr<ConfiguredSkill> SmoothRide(uint8_t level, bool training, uint32_t xp = 0)
    {
        const Crew& crew = *items.GetCrew();
        const SkillID id = crew.GetSkillIDByName("smoothRide");
        std::array<uint8_t, 5> levels = {};
        levels[id.index] = level;
        const std::string packed = Testing::PackCrews({{Tank::MediumTank, xp, training ? 1u << id.index : 0u, levels}});
        // The crew is kept in the fixture and not in a local, because the skill is given its
        // address. Each call overwrites it, so a skill should be used before the next one is made.
        avatar = AvatarDescr(packed);
        return MakeRef<ConfiguredSkill>(crew.GetSkillByID(id), &avatar);
    }

    static int FrameOf(const UIControl* control) { return control->GetBackground()->GetFrame(); }

    Items items;
    AvatarDescr avatar;
};

TEST_F(SkillControls, ACellShowsLevelStateAndTraining)
{
    LoadLayout(kCell);
    auto* cell = Find<UISkillControl>("cell");
    const auto shown = [cell](const char* path) { return cell->FindByPath(path)->GetVisible(); };

    const auto untrained = SmoothRide(0, false);
    // Static information is set once for a skill, here with its name; the later states are shown
    // through SetDynamicInfo alone.
    cell->SetStaticInfo(*untrained);
    cell->SetDynamicInfo(*untrained);
    EXPECT_EQ(cell->GetName(), "smoothRide");
    // Level icon frames start with level 1, so level 0 has no frame and the icon is hidden.
    EXPECT_FALSE(shown("Content/Level"));
    EXPECT_FALSE(shown("Content/CheckMark"));
    EXPECT_FALSE(shown("Content/ProgressBar"));
    EXPECT_EQ(FrameOf(cell->FindByPath("Content/State")), UISkillControl::STATE_NOT_LEARNED);

    const auto training = SmoothRide(2, true, 3400);
    cell->SetDynamicInfo(*training);
    EXPECT_TRUE(shown("Content/Level"));
    // Frame 1 stands for level 2, as the frames count from 0.
    EXPECT_EQ(FrameOf(cell->FindByPath("Content/Level")), 1);
    EXPECT_TRUE(shown("Content/ProgressBar"));
    EXPECT_EQ(FrameOf(cell->FindByPath("Content/State")), UISkillControl::STATE_IN_TRAINING);
    // 3 400 of the 2 000 that the level takes: a full bar.
    const auto& intervals = cell->FindByPath<UIHangarTankBaseParamBar>("Content/ProgressBar")->GetIntervals();
    // This has to stop the test, since taking the last element of an empty list is undefined.
    ASSERT_FALSE(intervals.empty());
    // Intervals are in per cent. 3400 of 2000 would be 170, so the bar is cut at 100.
    EXPECT_THAT(intervals.back().end, FloatEq(100));

    // The training bit and some experience are still set at the top level. Being complete has to
    // win over them: the check mark replaces the bar and the state is learned, not in training.
    const auto top = SmoothRide(5, true, 100);
    cell->SetDynamicInfo(*top);
    EXPECT_TRUE(shown("Content/CheckMark"));
    EXPECT_FALSE(shown("Content/ProgressBar"));
    EXPECT_EQ(FrameOf(cell->FindByPath("Content/Level")), 4);
    EXPECT_EQ(FrameOf(cell->FindByPath("Content/State")), UISkillControl::STATE_LEARNED);

    cell->SetSelected(true);
    EXPECT_TRUE(shown("Content/Selection"));
    cell->SetSelected(false);
    EXPECT_FALSE(shown("Content/Selection"));
    // A clone must keep the derived type, or a cell copied from another would be a plain control
    // without the skill behaviour.
    EXPECT_EQ(cell->Clone()->GetTypeInfo(), typeid(UISkillControl));
}

TEST_F(SkillControls, ASummaryShowsTheProgressBetweenTwoAmounts)
{
    LoadLayout(kSummary);
    auto* summary = Find<UIShortSkillDescriptionControl>("summary");
    // Level 1 costs 1000, so 400 experience is 40%. The flags are combined bits, and a part whose
    // flag is absent, here the status, is hidden.
    summary->SetDescription(*SmoothRide(1, true, 400),
                            UIShortSkillDescriptionControl::SHOW_PROGRESS | UIShortSkillDescriptionControl::SHOW_XP);
    const auto text = [summary](const char* path) { return summary->FindByPath<UIStaticText>(path)->GetText(); };
    EXPECT_EQ(
        text("Holder/Info/Name"),
        LocalizedString(items.GetCrew()->GetSkillByID(items.GetCrew()->GetSkillIDByName("smoothRide"))->userString));
    EXPECT_EQ(text("Holder/Progress/Value"), L"40%");
    EXPECT_EQ(text("Holder/Info/NumberProgress/Value"), L"400 / 1 000");
    EXPECT_TRUE(summary->FindByPath("Holder/Progress")->GetVisible());
    EXPECT_FALSE(summary->FindByPath("Holder/Info/Status")->GetVisible());
    // The figures are lifted by the height of the progress block.
    EXPECT_EQ(summary->FindByPath("Holder/Info/NumberProgress")->GetAnchorDistance(UIControl::Anchor::Bottom), 16);

    // The texts follow the second amount: 200 of 1000 is 20%, and the 500 passed first appears in
    // neither of them.
    summary->SetSkillProgress(500, 200, 1000);
    EXPECT_EQ(text("Holder/Progress/Value"), L"20%");
    EXPECT_EQ(text("Holder/Info/NumberProgress/Value"), L"200 / 1 000");
    struct Case
    {
        int32_t now;
        std::wstring shown;
    };
    // With a total of 0 there is nothing to divide by, so any experience counts as 100% and none
    // as 0%.
    for (const Case& c : {Case{5, L"100%"}, Case{0, L"0%"}})
    {
        summary->SetSkillProgress(c.now, c.now, 0);
        EXPECT_EQ(text("Holder/Progress/Value"), c.shown);
    }

    // Reuses the same summary, so what the first description made visible has to be hidden again.
    // The status goes to the bottom edge, since no progress block stands under it.
    summary->SetDescription(*SmoothRide(0, false), UIShortSkillDescriptionControl::SHOW_STATUS);
    EXPECT_FALSE(summary->FindByPath("Holder/Progress")->GetVisible());
    EXPECT_FALSE(summary->FindByPath("Icon/Level")->GetVisible());
    EXPECT_TRUE(summary->FindByPath("Holder/Info/Status")->GetVisible());
    EXPECT_EQ(summary->FindByPath("Holder/Info/Status")->GetAnchorDistance(UIControl::Anchor::Bottom), 0);
}
} // namespace

namespace
{
constexpr std::string_view kDescription = R"(
description (UISkillDescriptionControl):
  size: [400, 200]
  ShortSkillDescr (UIShortSkillDescriptionControl):
    size: [400, 60]
    Icon (Group): {size: [60, 60], solid: ink, Level (Group): {solid: ink}}
    Holder (UIVerticalBox):
      left: 64
      Info (UIHorizontalBox):
        Name (Label): {wrap: true}
        NumberProgress (Group): {Value (Label): {}, Icon (Group): {}}
        Status (Label): {}
      Progress (Group): {size: [300, 16], Bar (UIHangarTankBaseParamBar): {}, Value (Label): {}}
  DescriptionView (UIScrollView):
    left: 0
    right: 0
    top: 0
    bottom: 0
    Holder (UIVerticalBox):
      EffectDescription (Group): {size: [400, 10], Title (Label): {top: 5}, Text (Paragraph): {top: 30}}
      FeatureDescription (Group): {size: [400, 10], Title (Label): {top: 5}, Text (Paragraph): {top: 30}}
      TipDescription (Group): {size: [400, 10], Title (Label): {top: 5}, Text (Paragraph): {top: 30}}
undistributed (UIUndistributedXp):
  size: [300, 40]
  Progress (UIHangarTankBaseParamBar): {size: [300, 6]}
  Value (Label): {}
  Label (Label): {}
)";

TEST_F(SkillControls, ADescriptionHidesASectionWithoutText)
{
    LoadLayout(kDescription);
    auto* description = Find<UISkillDescriptionControl>("description");
    // The scroll view puts a container of its own between itself and the Holder of the layout, so
    // the path has to pass through it.
    const std::string holder = "DescriptionView/scrollContainerControl/Holder/";
    const auto section = [&](const char* name) { return description->FindByPath(holder + name); };

    description->SetDescription(SmoothRide(3, true, 100).Get());
    for (const char* name : {"EffectDescription", "FeatureDescription", "TipDescription"})
    {
        EXPECT_TRUE(section(name)->GetVisible()) << name;
    }
    EXPECT_EQ(description->FindByPath<UIStaticText>(holder + "EffectDescription/Text")->GetText(),
              L"Driving spoils the aim 6% less.");
    EXPECT_TRUE(description->FindByPath("ShortSkillDescr/Holder/Progress")->GetVisible());
    // The layout puts the view at the top, 0. The control moves it below the summary, with the
    // height cut to a whole number.
    EXPECT_EQ(description->FindByPath("DescriptionView")->GetAnchorDistance(UIControl::Anchor::Top),
              std::trunc(description->FindByPath("ShortSkillDescr")->GetSize().y));
    // Kept to compare with the height after two sections are gone.
    const float full = description->FindByPath<UIScrollView>("DescriptionView")->GetContainer()->GetSize().y;

    // The same skill with no feature or tip, and an icon that is not there.
    const Skill& shipped = *items.GetCrew()->GetSkillByID(items.GetCrew()->GetSkillIDByName("smoothRide"));
    // A copy is changed, because the shipped skill belongs to the crew definitions and other
    // lookups return the same object.
    auto bare = MakeRef<Skill>(shipped);
    bare->featuresDescription.clear();
    bare->tipDescription.clear();
    bare->icon = "~res:/Gfx/UI/NoSuchIcon";
    const auto skill = MakeRef<ConfiguredSkill>(bare.Get(), &avatar);
    description->SetDescription(skill.Get());
    EXPECT_TRUE(section("EffectDescription")->GetVisible());
    EXPECT_FALSE(section("FeatureDescription")->GetVisible());
    EXPECT_FALSE(section("TipDescription")->GetVisible());
    // Hidden sections must also give up their height, or the description would scroll into empty
    // space.
    EXPECT_LT(description->FindByPath<UIScrollView>("DescriptionView")->GetContainer()->GetSize().y, full);
    TakeProblems();

    LoadLayout(kCell);
    auto* cell = Find<UISkillControl>("cell");
    cell->SetStaticInfo(*skill);
    // An icon that cannot be found hides its control, and the next skill with a real icon must
    // bring it back, since the same cell is used again.
    EXPECT_FALSE(cell->FindByPath("Content/Icon")->GetVisible());
    cell->SetStaticInfo(*SmoothRide(1, false));
    EXPECT_TRUE(cell->FindByPath("Content/Icon")->GetVisible());
    TakeProblems();
}

TEST_F(SkillControls, ADescriptionScrolledDownShowsTheNextSkillFromItsTop)
{
    LoadLayout(kDescription);
    auto* description = Find<UISkillDescriptionControl>("description");
    auto* view = description->FindByPath<UIScrollView>("DescriptionView");
    description->SetDescription(SmoothRide(3, true, 100).Get());
    // Without more than 40 to scroll, the drag of 60 could not get past the -20 asked for below,
    // and the test would prove nothing.
    ASSERT_GT(view->GetContainer()->GetSize().y, view->GetSize().y + 40) << "the description runs past its view";

    const Vector2 centre = CentreOf(view);
    Drag(centre, centre - Vector2(0, 60), 0.2f, 0.2f);
    // Time passes here so that the movement has settled before the position is read.
    Advance(1);
    // Scrolling down makes the position negative.
    ASSERT_LT(view->GetScrollPosition().y, -20);

    // Another skill, as the skills page shows it when its cell is tapped.
    const Crew& crew = *items.GetCrew();
    // The crew has only smooth ride raised, so this skill is at level 0; what counts is that it is
    // a different one.
    const auto other = MakeRef<ConfiguredSkill>(crew.GetSkillByID(crew.GetSkillIDByName("steadyHand")), &avatar);
    description->SetDescription(other.Get());
    // Had the old position been kept, the new text would open part of the way down.
    EXPECT_EQ(view->GetScrollPosition(), Vector2(0, 0));
}

TEST_F(SkillControls, TheUndistributedExperienceNamesItsClass)
{
    LoadLayout(kDescription);
    auto* undistributed = Find<UIUndistributedXp>("undistributed");
    // Uses a class and amounts of its own, without any configured skill, so this control depends
    // only on its arguments.
    undistributed->SetDistributionProgress(Tank::HeavyTank, 1500, 500, 2000);
    EXPECT_EQ(undistributed->FindByPath<UIStaticText>("Label")->GetText(), L"Heavy tank crew experience");
    EXPECT_FALSE(undistributed->FindByPath<UIStaticText>("Value")->GetText().empty());
    EXPECT_FALSE(undistributed->FindByPath<UIHangarTankBaseParamBar>("Progress")->GetIntervals().empty());
    // A second class on the same control must replace the label, and a total of 0 has to be
    // accepted.
    undistributed->SetDistributionProgress(Tank::SPG, 10, 0, 0);
    EXPECT_EQ(undistributed->FindByPath<UIStaticText>("Label")->GetText(), L"Artillery crew experience");
}
} // namespace

namespace
{
TEST_F(SkillControls, InArabicASummaryFillsFromTheRight)
{
    for (const char* locale : {"en", "ar"})
    {
        LocalizationSystem::SetCurrentLocale(locale);
        // Texts are loaded again after the locale changes, and the layout is built only then, so
        // its controls are laid out for the new language.
        LocalizationSystem::Init();
        screen->RemoveAllControls();
        // The first "summary" in the layout, seven letters long, is the control's own name. It
        // gets the locale added, so each round finds its own control.
        LoadLayout(std::string(kSummary).replace(kSummary.find("summary"), 7, std::string("summary_") + locale));
        auto* summary = Find<UIShortSkillDescriptionControl>(std::string("summary_") + locale);
        summary->SetDescription(*SmoothRide(1, true, 400), UIShortSkillDescriptionControl::SHOW_XP);
        const float name = summary->FindByPath("Holder/Info/Name")->GetPosition().x;
        const float figures = summary->FindByPath("Holder/Info/NumberProgress")->GetPosition().x;
        // One comparison serves both languages: the name stands to the right of the figures in
        // Arabic and to their left in English.
        EXPECT_EQ(name > figures, std::string(locale) == "ar") << locale;
    }
}

TEST_F(SkillControls, APanelWithTextFitsItsSummaryAndText)
{
    LoadLayout(std::string(R"(
panel (UISkillPanelWithText):
  size: [400, 10]
  Header (Group):
    top: 8
    size: [400, 10]
)") + R"(
    ShortSkillDescription (UIShortSkillDescriptionControl):
      size: [400, 40]
      Icon (Group): {size: [40, 40], solid: ink, Level (Group): {solid: ink}}
      Holder (UIVerticalBox):
        left: 44
        Info (UIHorizontalBox): {Name (Label): {wrap: true}, NumberProgress (Group): {Value (Label): {}}, Status (Label): {}}
        Progress (Group): {size: [300, 16], Bar (UIHangarTankBaseParamBar): {}, Value (Label): {}}
  Content (Group):
    size: [400, 10]
    bottom: 6
    SkillDescription (Paragraph): {top: 4, bottom: 4, size: [380, 10]}
)");
    auto* panel = Find<UISkillPanelWithText>("panel");
    const auto skill = SmoothRide(2, true);
    // With flags of 0, neither progress, experience nor status is asked for.
    panel->SetSkillDescription(*skill, 0);
    panel->SetText(skill->GetEffectDescr());
    // Heights depend on the wrapped text, so the layout is brought up to date before any size is
    // read.
    panel->UpdateLayout();
    const UIControl* header = panel->FindByPath("Header");
    const UIControl* content = panel->FindByPath("Content");
    const auto* text = panel->FindByPath<UIStaticText>("Content/SkillDescription");
    EXPECT_EQ(text->GetText(), L"Driving spoils the aim 4% less.");
    // The header grows from the 10 in the layout to the height of its summary.
    EXPECT_EQ(header->GetSize().y, panel->GetSummary()->GetSize().y);
    // The 8 is the header's own distance from the top, so the content starts right where the
    // header ends.
    EXPECT_EQ(content->GetAnchorDistance(UIControl::Anchor::Top), 8 + header->GetSize().y);
    // The paragraph keeps 4 above and 4 below itself.
    EXPECT_EQ(content->GetSize().y, text->GetSize().y + 8);
    // From top to bottom: 8 above the header, the header, the content, and the content's 6 from
    // the bottom.
    EXPECT_EQ(panel->GetSize().y, 8 + header->GetSize().y + content->GetSize().y + 6);
    // The sums above would also hold for a text of no height, so this makes sure that there was
    // something to fit.
    EXPECT_GT(text->GetSize().y, 0);
}
} // namespace
