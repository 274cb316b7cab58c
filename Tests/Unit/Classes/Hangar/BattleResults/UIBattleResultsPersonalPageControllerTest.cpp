/*
 * Checks the personal page of the battle results: the banner texts, the columns for basic and
 * premium accounts, the rolling figures and the medal strip. The fixture loads the layout once,
 * and each page it builds writes to those same controls, which the tests then read by path.
 * Figures hold their final values as soon as the page is initialised; the roll starts only when
 * the page is told that it becomes visible. Because the layout is not on the shown screen, the
 * fixture drives its frames itself.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsPersonalPageController.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/BattleResults/UIAnimatedNumber.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

#include <cstring>

using namespace Pelma;
using BattleResultsStructs::FullResultData;
using Page = UIBattleResultsPersonalPageController;

namespace
{
class UIBattleResultsPersonalPageTest : public Testing::UITest
{
protected:
    UIBattleResultsPersonalPageTest()
    {
        items.Init();
        LocalizationSystem::Init();
        // Loaded once per test, so pages built one after another share these controls and whatever
        // an earlier page left in them.
        ControlBinder::Load(root.Get(), "BattleResults.yaml");
    }

    /// Builds the page over the screen's layout for a battle paid 1000 credits and 100 experience.
    std::unique_ptr<Page> Show(bool premiumBattle, int32_t dailyXPFactor10, uint32_t bonusType)
    {
        // Only the arguments vary; the payment and the premium factors of 1.5 stay fixed. No
        // winner is set, which makes the battle a draw, and finish reason 1 picks the
        // extermination text.
        data->personal.credits = 1000;
        data->personal.xp = 100;
        data->personal.isPremium = premiumBattle;
        data->personal.premiumXPFactor10 = 15;
        data->personal.premiumCreditsFactor10 = 15;
        data->personal.dailyXPFactor10 = dailyXPFactor10;
        data->common.bonusType = bonusType;
        data->common.finishReason = 1;
        // The screen gets the data before the page is built on it, and the page then receives the
        // same object.
        screen->SetBattleResultData(data.Get());
        auto page = std::make_unique<Page>(nullptr, screen.Get(), ControlBinder(root.Get()).Get("PersonalPage"), true);
        page->SetBattleResult(data.Get());
        page->Init();
        return page;
    }

    std::wstring Text(std::string_view path) const
    {
        return ControlBinder(root.Get()).Get<UIStaticText>(path)->GetText();
    }

    UIAnimatedNumber* Figure(std::string_view path) const
    {
        return ControlBinder(root.Get()).Get<UIAnimatedNumber>(path);
    }

    // Counts the digits still moving in all four figures, so 0 means that the whole page is at
    // rest.
    int32_t RollingDigits() const
    {
        int32_t rolling = 0;
        for (const char* path : {"WithoutPremium/Experience/Value", "WithoutPremium/Credits/Value",
                                 "WithPremium/Experience/Value", "WithPremium/Credits/Value"})
        {
            for (const RefPtr<UIAnimatedDigit>& digit : Figure(path)->GetDigits())
            {
                rolling += digit->IsAnimating() ? 1 : 0;
            }
        }
        return rolling;
    }

    /// The page is not on the shown screen, so its controls are updated here.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            // Each pass advances the test's own frame, then the scheduler, then the detached
            // controls by one frame's time. Without the last step the digits would not be updated.
            RunFrames();
            scheduler.Update();
            root->SystemUpdate(kFrameSeconds);
        }
    }

    // Reads the opacity from the background of the column's Content control, not from the column
    // itself.
    float Alpha(std::string_view column) const
    {
        return ControlBinder(root.Get()).Get(std::string(column) + "/Content")->GetBackground()->GetColor().a;
    }

    TimeScheduler scheduler;
    Items items;
    Dossiers dossiers;
    MapsList maps;
    GameOptions options;
    const RefPtr<UIControl> root = MakeRef<UIControl>();
    const RefPtr<BattleResultsScreen> screen = MakeRef<BattleResultsScreen>();
    const RefPtr<FullResultData> data = MakeRef<FullResultData>();
};
} // namespace

TEST_F(UIBattleResultsPersonalPageTest, TheBannerNamesTheOutcomeAndHowTheBattleEnded)
{
    using BattleResult::DEFEAT;
    using BattleResult::DRAW;
    using BattleResult::VICTORY;
    EXPECT_EQ(Page::BannerName(VICTORY), "Win");
    EXPECT_EQ(Page::BannerName(DEFEAT), "Lose");
    EXPECT_EQ(Page::BannerName(DRAW), "Tie");
    EXPECT_EQ(Page::ResultKey(DEFEAT), "#battle_results:Result_Lose");

    // Reasons 1 and 2 have a text for each outcome, marked by the ending of the key. Reasons 0, 3,
    // 4 and 5 have one key without an outcome, and 6 has no key at all.
    const struct
    {
        BattleResult::Enum result;
        uint32_t reason;
        const char* key;
    } cases[] = {
        {VICTORY, 0, "#battle_results:Reason_unknown"},  {VICTORY, 1, "#battle_results:Reason_extermination_Win"},
        {DEFEAT, 2, "#battle_results:Reason_base_Lose"}, {DRAW, 1, "#battle_results:Reason_extermination_Tie"},
        {DEFEAT, 3, "#battle_results:Reason_timeout"},   {VICTORY, 4, "#battle_results:Reason_failure"},
        {DEFEAT, 5, "#battle_results:Reason_technical"}, {VICTORY, 6, ""},
    };
    for (const auto& each : cases)
    {
        EXPECT_EQ(Page::ReasonKey(each.result, each.reason), each.key) << each.reason;
        // The empty key has no text to look up. For the others, a result equal to the key itself
        // means that the translation is missing.
        if (*each.key)
        {
            EXPECT_NE(LocalizedString(std::string_view(each.key)),
                      std::wstring(each.key, each.key + std::strlen(each.key)))
                << "no text for " << each.key;
        }
    }
}

TEST_F(UIBattleResultsPersonalPageTest, TheColumnOfTheBattlesAccountTypeIsOpaqueAndTheDailyFactorIsWrittenWhole)
{
    // Paid as basic, so the premium column is the faded one and shows 1000 * 1.5 = 1500. A daily
    // factor of 10 means 1, for which the label stays empty.
    const std::unique_ptr<Page> basic = Show(false, 10, 1);
    EXPECT_EQ(Alpha("WithoutPremium"), 1.0f);
    EXPECT_EQ(Alpha("WithPremium"), 0.25f);
    EXPECT_EQ(Figure("WithoutPremium/Credits/Value")->GetValue(), 1000u);
    EXPECT_EQ(Figure("WithPremium/Credits/Value")->GetValue(), 1500u);
    EXPECT_EQ(Text("WithoutPremium/Experience/Currency/Label"), L"");
    EXPECT_TRUE(ControlBinder(root.Get()).Get("ShareButton")->GetVisible());
    EXPECT_EQ(Text("Banner/ReasonText"), LocalizedString("#battle_results:Reason_extermination_Tie"))
        << "a battle without a winner is a draw";

    // Built over the same controls while the first page still lives, so the checks that follow
    // read what this page wrote. The factor 30 is shown as x3 in both columns, whichever type was
    // paid.
    const std::unique_ptr<Page> premium = Show(true, 30, 20);
    EXPECT_EQ(Alpha("WithoutPremium"), 0.25f);
    EXPECT_EQ(Alpha("WithPremium"), 1.0f);
    EXPECT_EQ(Text("WithPremium/Experience/Currency/Label"), L"x3");
    EXPECT_EQ(Text("WithoutPremium/Experience/Currency/Label"), L"x3");
    EXPECT_FALSE(ControlBinder(root.Get()).Get("ShareButton")->GetVisible()) << "these results are not shared";

    // The returned page is dropped at once; its texts stay because the controls belong to the
    // root.
    Show(false, 20, 6);
    EXPECT_EQ(Text("WithPremium/Experience/Currency/Label"), L"x2");
    EXPECT_FALSE(ControlBinder(root.Get()).Get("ShareButton")->GetVisible());
}

TEST_F(UIBattleResultsPersonalPageTest, ANewResultsFiguresRollOnceToTheirSums)
{
    const std::unique_ptr<Page> page = Show(true, 10, 1);
    // The values are already final here, 1000 / 1.5 giving 667, although nothing has rolled yet.
    EXPECT_EQ(Figure("WithoutPremium/Credits/Value")->GetValue(), 667u);
    EXPECT_EQ(Figure("WithPremium/Credits/Value")->GetValue(), 1000u);
    EXPECT_EQ(RollingDigits(), 0);

    page->WillBecomeVisible();
    EXPECT_EQ(RollingDigits(), 2 + 3 + 3 + 4) << "experience 67 and 100, credits 667 and 1000";
    // Enough frames for the slowest digit to come to rest.
    Frames(250);
    EXPECT_EQ(RollingDigits(), 0);
    const UIAnimatedNumber* credits = Figure("WithPremium/Credits/Value");
    // Digits are indexed from the units upwards, so in 1000 the 1 is at index 3 and the zeros are
    // at 0 to 2.
    for (unsigned index = 0; index < 4; ++index)
    {
        EXPECT_EQ(credits->GetDigits()[index]->GetShownDigit(), index == 3 ? 1 : 0) << index;
    }

    // Leaving the tab and coming back shows the sums at once.
    page->WillBecomeInvisible();
    // The page remembers that this result has already rolled, so showing it again starts no digit.
    page->WillBecomeVisible();
    EXPECT_EQ(RollingDigits(), 0);
}

TEST_F(UIBattleResultsPersonalPageTest, LeavingThePageWhileTheFiguresRollShowsThemAtRest)
{
    const std::unique_ptr<Page> page = Show(false, 10, 1);
    page->WillBecomeVisible();
    Frames(20);
    // Proves that the page is left in the middle of the roll; if the digits had already stopped,
    // the checks below would pass without testing anything.
    ASSERT_GT(RollingDigits(), 0);
    page->WillBecomeInvisible();
    EXPECT_EQ(RollingDigits(), 0);
    const UIAnimatedNumber* credits = Figure("WithoutPremium/Credits/Value");
    // The digits must stop on the sum 1000, not on whatever they were passing when the page was
    // left.
    EXPECT_EQ(credits->GetDigits()[3]->GetShownDigit(), 1);
    EXPECT_EQ(credits->GetDigits()[0]->GetShownDigit(), 0);
}

TEST_F(UIBattleResultsPersonalPageTest, TheMedalStripTakesHalfItsHeightFromTheBannerOnceWhateverTheRefreshes)
{
    const std::unique_ptr<Page> plain = Show(false, 10, 1);
    const ControlBinder ui(root.Get());
    // Measured while there are no medals and the strip is hidden, so this is the banner's full
    // height.
    const float full = ui.Get("Banner")->GetSize().y;
    EXPECT_FALSE(ui.Get("ScrollableMedalContainer")->GetVisible());

    screen->earnedVehicleAchievements = {{"warrior"}};
    const std::unique_ptr<Page> page = Show(false, 10, 1);
    ASSERT_TRUE(ui.Get("ScrollableMedalContainer")->GetVisible());
    // The banner gives up half of the strip's height: a strip 100 high would cost it 50.
    const float shortened = full - ui.Get("ScrollableMedalContainer")->GetSize().y / 2.0f;
    EXPECT_FLOAT_EQ(ui.Get("Banner")->GetSize().y, shortened);
    // Each refresh must work from the full height; taking the half off the current height would
    // shrink the banner again every time.
    page->Refresh();
    page->Refresh();
    EXPECT_FLOAT_EQ(ui.Get("Banner")->GetSize().y, shortened);
}
