/*
 * Checks the battle results page that shows earned medals and the goals a battle brought nearer.
 * The fixture puts one root control on the test screen and gives the results screen a data object;
 * a page built over them takes medals from the screen and goals from the data, then shows or hides
 * its panels. Two static functions, one wrapping items into rows and one turning dossier changes
 * into goals, are also tested without a page.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsAchievementPageController.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using Page = UIBattleResultsAchievementPageController;

namespace
{
class UIBattleResultsAchievementPageTest : public Testing::UITest
{
protected:
    UIBattleResultsAchievementPageTest()
    {
        items.Init();
        LocalizationSystem::Init();
        screen->AddControl(root.Get());
        resultsScreen->SetBattleResultData(data.Get());
    }

    // Builds a page over the shared root, so a second call works on the same controls. Frames run
    // before it returns so that the checks see updated controls.
    std::unique_ptr<Page> Show()
    {
        auto page = std::make_unique<Page>(resultsScreen.Get(), root.Get());
        page->SetBattleResult(data.Get());
        page->Init();
        RunFrames();
        return page;
    }

    bool Visible(const char* name) const { return ControlBinder(root.Get()).Get(name)->GetVisible(); }

    Items items;
    Dossiers dossiers;
    const RefPtr<UIControl> root = MakeRef<UIControl>(Rect(0, 0, 992, 676));
    const RefPtr<BattleResultsScreen> resultsScreen = MakeRef<BattleResultsScreen>();
    const RefPtr<BattleResultsStructs::FullResultData> data = MakeRef<BattleResultsStructs::FullResultData>();
};
} // namespace

TEST_F(UIBattleResultsAchievementPageTest, ABattleWithoutMedalsSaysSoAndOneWithThemFillsThePage)
{
    {
        // The inner block ends this page's life before the next one is built over the same root.
        const auto page = Show();
        EXPECT_TRUE(Visible("NoMedalLabel"));
        EXPECT_FALSE(Visible("BattleMedalsPanel"));
        EXPECT_FALSE(Visible("ComingSoonMedalsPanel"));
    }

    // Medals are put on the results screen, not in the battle data, and this must come before the
    // page that reads them is built.
    resultsScreen->earnedVehicleAchievements = {{"warrior"}, {"invader"}};
    const auto page = Show();
    EXPECT_FALSE(Visible("NoMedalLabel"));
    ASSERT_TRUE(Visible("BattleMedalsPanel"));
    const UIControl* panel = ControlBinder(root.Get()).Get("BattleMedalsPanel");
    EXPECT_FLOAT_EQ(panel->GetSize().y, root->GetSize().y) << "alone it takes the whole page";
    auto* view = ControlBinder(root.Get()).Get("BattleMedalsPanel")->FindByName<UIScrollView>("ScrollView");
    int medals = 0;
    // Content holds rows and the rows hold the medals, so adding up the rows gives a count that
    // does not depend on where they wrap.
    for (const RefPtr<UIControl>& row : view->GetContainer()->FindByName("Content")->GetChildren())
    {
        medals += static_cast<int>(row->GetChildren().size());
    }
    EXPECT_EQ(medals, 2);
}

TEST_F(UIBattleResultsAchievementPageTest, ItemsWrapAsSoonAsTheNextWouldOverflowTheRow)
{
    const auto view = MakeRef<UIScrollView>(Rect(0, 0, 400, 300));
    ControlBinder::Load(view.Get(), "BattleResultsAchievementPage.yaml");
    auto* panelView = ControlBinder(view.Get()).Get("BattleMedalsPanel")->FindByName<UIScrollView>("ScrollView");
    // The width is the boundary case: three items and two gaps are 3 * 120 + 2 * 10 = 380, an
    // exact fit, while a fourth would need 510.
    panelView->SetSize(Vector2(380, 300));
    // Keeps the items alive; the raw pointers in the next list, whose name hides the fixture's
    // member, do not own them.
    std::vector<RefPtr<UIAchievementItem>> held;
    std::vector<UIAchievementItem*> items;
    for (int index = 0; index < 5; ++index)
    {
        held.push_back(UIAchievementItem::CreateFromYaml(Vector2(120, 150)));
        held.back()->SetSize(Vector2(120, 150));
        items.push_back(held.back().Get());
    }
    Page::FillAchievementContainer(panelView, items);
    const UIControl* content = panelView->GetContainer()->FindByName("Content");
    ASSERT_EQ(content->GetChildren().size(), 2u) << "120 + 10 + 120 + 10 + 120 fits in 380, a fourth does not";
    EXPECT_EQ(content->GetChildren()[0]->GetChildren().size(), 3u);
    EXPECT_EQ(content->GetChildren()[1]->GetChildren().size(), 2u);
    const auto& row = content->GetChildren()[0]->GetChildren();
    EXPECT_FLOAT_EQ(row[1]->GetRect().x - (row[0]->GetRect().x + row[0]->GetSize().x), 10.0f);
}

TEST_F(UIBattleResultsAchievementPageTest, GoalsTheBattleBroughtCloserComeNearestFirstAndFillThePageAlone)
{
    const auto change = [&](const char* record, uint32_t before, uint32_t after) {
        return BattleResultsStructs::DossierPopUpInfo{
            static_cast<uint32_t>(dossiers.GetAchievementDbIndexByName(record)), before, after};
    };
    BattleResultsStructs::PersonalInfo personal;
    // Both records go from 10 to 150, so the order of the goals comes from their progress, 0.75
    // before 0.15, and not from the size of the change.
    personal.accountDossierChanges = {change("frags", 10, 150), change("spotted", 10, 150)};
    std::vector<Page::AchievementProgressData> goals;
    Page::ExtractAchievementsProgress(personal, goals);
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0].name, "medalPelgar");
    EXPECT_FLOAT_EQ(goals[0].progress, 0.75f);
    EXPECT_EQ(goals[1].name, "medalMerlan");
    EXPECT_FLOAT_EQ(goals[1].progress, 0.15f);

    // Alone, the goals take the whole page.
    data->personal.accountDossierChanges = personal.accountDossierChanges;
    const auto page = Show();
    EXPECT_FALSE(Visible("BattleMedalsPanel"));
    ASSERT_TRUE(Visible("ComingSoonMedalsPanel"));
    EXPECT_FLOAT_EQ(ControlBinder(root.Get()).Get("ComingSoonMedalsPanel")->GetSize().y, root->GetSize().y);
}
