/*
 * Checks which figures a medal's item shows and how they are written. Each case fills the same
 * item again from a sample record and a comparison record, then gathers all visible texts into one
 * string. Because the item is reused, a label left over from an earlier case would show up as
 * well.
 */
#include "Classes/Hangar/Profile/UIAchievementItem.h"

#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/SampleAchievements.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using namespace Achievements;
using Testing::SampleAchievements;

namespace
{
// Walks the tree depth first and puts each label's text after its parent's name. A hidden child is
// skipped with everything below it; the control passed in is not tested itself.
std::string GetVisibleTexts(const UIControl& control)
{
    const auto* label = dynamic_cast<const UIStaticText*>(&control);
    std::string texts = label ? Format("%s: %s; ", control.GetParent()->GetName(), label->GetText()) : "";
    for (const RefPtr<UIControl>& child : control.GetChildren())
    {
        texts += child->GetVisible() ? GetVisibleTexts(*child) : "";
    }
    return texts;
}

using UIAchievementItemTest = Testing::UITest;
} // namespace

TEST_F(UIAchievementItemTest, ShowsTheProgressOrElseTheSeriesOrElseTheCount)
{
    LocalizationSystem::Init();
    Items items;
    items.Init();
    const Dossiers dossiers;

    // Merlan has gone from 10 to 1204, so the difference is 1 194; past its target at rank 1 it
    // shows nothing. Beasthunter starts over at each target: 230 of 100 reads 30 / 100, while the
    // difference counts in full, 220. In the last case 3 is below the earlier 10, and no
    // difference appears.
    const struct
    {
        const char* name;
        SampleAchievements::Figures figures;
        bool showProgress;
        const char* shown;
    } cases[] = {
        {Warrior, {.value = 1234567}, true, "count: 1 234 567; "},
        {Warrior, {}, true, ""},
        {MedalMerlan, {.rank = 3, .current = 1204, .target = 5000}, true, "Progress: 1 204 / 5 000; Diff: 1 194; "},
        {MedalMerlan, {.rank = 1, .current = 60000, .target = 50000}, true, ""},
        {Beasthunter, {.current = 230, .target = 100}, true, "Progress: 30 / 100; Diff: 220; "},
        {TitleSniper, {.series = 23, .current = 23, .target = 10}, false, "series: 23; "},
        {Beasthunter, {.current = 3, .target = 10}, true, "Progress: 3 / 10; "},
    };
    const SampleAchievements before({.current = 10, .target = 100});
    const RefPtr<UIAchievementItem> item = UIAchievementItem::CreateFromYaml({160, 200});
    for (const auto& [name, figures, showProgress, shown] : cases)
    {
        const SampleAchievements now(figures);
        UIAchievementItem::InitializeItem(item.Get(), name, &now, &before, false, showProgress, true, true);
        EXPECT_EQ(GetVisibleTexts(*item), shown) << name;
    }

    // A comparison record without this progress leaves a partial figure behind; it makes no difference.
    const SampleAchievements now({.current = 1204, .target = 5000});
    // With no target given, the 1000 must not be used, or a difference of 204 would appear.
    const SampleAchievements unknown({.current = 1000});
    UIAchievementItem::InitializeItem(item.Get(), Beasthunter, &now, &unknown, false, true, true, true);
    EXPECT_EQ(GetVisibleTexts(*item), "Progress: 1 204 / 5 000; ");
}
