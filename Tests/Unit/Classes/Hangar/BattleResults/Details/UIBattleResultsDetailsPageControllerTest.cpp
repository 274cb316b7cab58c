/*
 * Drives the details page of the battle results through its real layout and checks the texts,
 * colours and visible rows of its tabs. A test fills the result data, calls Show to hand it to the
 * screen and the page, and then picks a tab, which builds that tab's controls on the first visit.
 * Controls are looked up by path from the page, so a tab's rows can be read only after the tab has
 * been selected. The efficiency panels are also tested without any layout, through static
 * functions that work on the interaction details alone.
 */
#include "Classes/Hangar/BattleResults/Details/UIBattleResultsDetailsPageController.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyPanels.h"
#include "Classes/Hangar/BattleResults/Details/UIDetailsEfficiencyPageController.h"
#include "Classes/Hangar/BattleResults/Details/UIDetailsExperiencePageController.h"
#include "Classes/Hangar/BattleResults/Details/UIDetailsRewardPageController.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

#include <ctime>

using namespace Pelma;
using BattleResultsStructs::FullResultData;
using BattleResultsStructs::VehInteractionDetails;
using Page = UIBattleResultsDetailsPageController;

namespace
{
// Holds a basic battle of a surviving player with no earnings. Tests change the data before Show,
// or call Refresh on the page after a later change.
class UIBattleResultsDetailsPageTest : public Testing::UITest
{
protected:
    // The items, the texts and the layout are loaded before any page exists, because Show looks up
    // its control in the loaded layout.
    UIBattleResultsDetailsPageTest()
    {
        items.Init();
        LocalizationSystem::Init();
        // As big as the screen, which the layout fills.
        root->SetSize(Vector2(1024.0f, 768.0f));
        ControlBinder::Load(root.Get(), "BattleResults.yaml");
        screen->AddControl(root.Get());
        // The personal account id is also the key in the player table, so the player's own entry
        // is the one named Veteran. A death reason of -1 stands for a vehicle that survived.
        data->personal.accountDBID = 1;
        data->personal.team = 1;
        data->personal.deathReason = -1;
        data->players[1].name = "Veteran";
        data->players[1].team = 1;
    }

    // Brings the page up in the order it needs: the screen gets the data, the page is built on its
    // control, receives the same data, is initialized and made visible, and then a frame runs so
    // that the layout settles.
    void Show()
    {
        resultsScreen->SetBattleResultData(data.Get());
        page = std::make_unique<Page>(resultsScreen.Get(), ControlBinder(root.Get()).Get("TabsContent/DetailsPage"));
        page->SetBattleResult(data.Get());
        page->Init();
        page->GetControl()->SetVisible(true);
        RunFrames();
    }

    // Goes through the tab switcher, as a tap would, so the page is told by its usual route. It
    // needs the page that Show creates.
    void SelectTab(int tag)
    {
        ControlBinder(page->GetControl()).Get<UITabSwitcher>("DetailsTabs")->SelectTabByTag(tag, true);
        RunFrames();
    }

    // A path may start below the page's direct children, so a test can ask for AutoLoad/Gold
    // without naming the tab.
    UIControl* Get(std::string_view path) const { return ControlBinder(page->GetControl()).Get(path); }
    std::wstring Text(std::string_view path) const
    {
        return ControlBinder(page->GetControl()).Get<UIStaticText>(path)->GetText();
    }
    const Color& TextColor(std::string_view path) const
    {
        return ControlBinder(page->GetControl()).Get<UIStaticText>(path)->GetTextColor();
    }
    // Reads the opacity of the control's background, not that of its text.
    float Alpha(std::string_view path) const { return Get(path)->GetBackground()->GetColor().a; }

    Items items;
    Dossiers dossiers;
    const RefPtr<UIControl> root = MakeRef<UIControl>();
    const RefPtr<BattleResultsScreen> resultsScreen = MakeRef<BattleResultsScreen>();
    const RefPtr<FullResultData> data = MakeRef<FullResultData>();
    // Declared last and so destroyed first, while the screen and the data whose pointers it was
    // given are still alive.
    std::unique_ptr<Page> page;
};

} // namespace

TEST_F(UIBattleResultsDetailsPageTest, EachTabIsBuiltOnceOnItsFirstVisitAndARefreshStartsAgainOnTheFigures)
{
    Show();
    EXPECT_TRUE(page->IsInitialized());
    // The page opens on the statistics tab without any selection.
    EXPECT_EQ(page->GetCurrentSubPage(), page->GetSubPage(Page::TAB_STATISTICS));
    EXPECT_TRUE(Get("StatisticsPage")->GetVisible());

    SelectTab(Page::TAB_CREDITS);
    UIDetailsPageController* credits = page->GetSubPage(Page::TAB_CREDITS);
    EXPECT_TRUE(credits->IsInitialized());
    EXPECT_FALSE(Get("StatisticsPage")->GetVisible());
    EXPECT_TRUE(Get("CreditsPage")->GetVisible());
    // Loading the layout a second time would add children, so an unchanged count after coming back
    // shows that it did not happen.
    const size_t creditsChildren = credits->GetControl()->GetChildren().size();
    SelectTab(Page::TAB_EXPERIENCE);
    SelectTab(Page::TAB_CREDITS);
    EXPECT_EQ(credits->GetControl()->GetChildren().size(), creditsChildren) << "the layout is loaded once";

    // A tag past the last tab shows nothing.
    const RefPtr<UIControl> fake = MakeRef<UIControl>();
    fake->SetTag(7);
    page->TabSwitcherSelectTab(fake.Get());
    EXPECT_EQ(page->GetCurrentSubPage(), nullptr);
    EXPECT_FALSE(Get("CreditsPage")->GetVisible());

    page->Refresh();
    // The tabs are fetched from the page again, since Refresh has replaced them and the credits
    // pointer taken above belongs to the old set.
    EXPECT_NE(page->GetSubPage(Page::TAB_CREDITS), nullptr);
    EXPECT_FALSE(page->GetSubPage(Page::TAB_CREDITS)->IsInitialized()) << "new tabs, built again when shown";
    EXPECT_EQ(page->GetCurrentSubPage(), page->GetSubPage(Page::TAB_STATISTICS));
    EXPECT_TRUE(Get("StatisticsPage")->GetVisible());
}

TEST_F(UIBattleResultsDetailsPageTest, TheFiguresTellTheClockTheDistanceAndTheTeamDamage)
{
    // The distance is shown in thousands with two decimals, so 1234 becomes 1.23.
    data->personal.mileage = 1234;
    data->personal.tkills = 1;
    data->personal.tdamageDealt = 1250;
    data->personal.directHits = 7;
    data->personal.piercings = 5;
    // 425 seconds are 7 minutes and 5 seconds, and the seconds are padded to 7:05.
    data->common.duration = 425;
    // The time is built as local time, so the expected 09:05 holds in whatever time zone the test
    // runs. The structure counts years from 1900 and months from 0.
    std::tm morning{};
    morning.tm_year = 126;
    morning.tm_mon = 5;
    morning.tm_mday = 1;
    morning.tm_hour = 9;
    morning.tm_min = 5;
    // A negative value lets mktime work out whether daylight saving applies; a wrong fixed value
    // could shift the hour.
    morning.tm_isdst = -1;
    data->common.arenaCreateTime = static_cast<int32_t>(std::mktime(&morning));
    Show();

    EXPECT_EQ(Text("RightPanel/ArenaDuration/Value"), L"7:05");
    EXPECT_EQ(Text("RightPanel/Mileage/Value"), L"1.23");
    EXPECT_EQ(Text("RightPanel/ArenaCreationTime/Value"), L"09:05");
    EXPECT_EQ(Text("LeftPanel/TeamDamageDealt/Value"), L"1/1 250") << "team kills first";
    EXPECT_EQ(Text("LeftPanel/TeamDamageDealt/Caption"), L"Allies destroyed / damage to allies")
        << "the caption names a count and then hit points";
    EXPECT_EQ(Text("LeftPanel/HitsAndPierced/Value"), L"7/5");

    // A survivor has no time alive, and the table closes at the duration's split line.
    EXPECT_FALSE(Get("RightPanel/LifeTime")->GetVisible());
    const UIControl* duration = Get("RightPanel/ArenaDuration");
    // The split line's position is relative to its row, so the row's own position is added before
    // comparing with the bottom line.
    EXPECT_FLOAT_EQ(Get("RightPanel/BottomLine")->GetPosition().y,
                    duration->GetPosition().y + duration->FindByName("SplitLine")->GetPosition().y);
}

TEST_F(UIBattleResultsDetailsPageTest, ADestroyedVehicleShowsHowLongItLasted)
{
    // Any battle that ends with the vehicle destroyed needs a reason other than -1; 0 already
    // counts as destroyed.
    data->personal.deathReason = 0;
    data->personal.lifeTime = 59;
    Show();
    EXPECT_TRUE(Get("RightPanel/LifeTime")->GetVisible());
    EXPECT_EQ(Text("RightPanel/LifeTime/Value"), L"0:59");
}

TEST_F(UIBattleResultsDetailsPageTest, CreditsShowPenaltiesInRedAndLeaveOutWhatTheBattleDidNotBring)
{
    data->personal.credits = 1000;
    // Factors are stored in tenths: 10 means 1.0, and the premium 15 below means 1.5.
    data->personal.aogasFactor10 = 10;
    data->personal.premiumCreditsFactor10 = 15;
    data->personal.creditsPenalty = 500;
    data->personal.creditsContributionOut = 200;
    Show();
    SelectTab(Page::TAB_CREDITS);

    for (const char* column : {"ContributionOut/WithoutPrem/Value", "ContributionOut/WithPrem/Value"})
    {
        // The penalty and the contribution are added, 500 + 200 = 700, and shown as a loss. The
        // premium factor of 1.5 does not touch them, or the premium column would read -1050.
        EXPECT_EQ(Text(column), L"-700") << column;
        EXPECT_EQ(TextColor(column), Color(1.0f, 0.0f, 0.0f, 1.0f)) << column;
    }
    // Nothing was received here, so the amount keeps the normal white.
    EXPECT_EQ(TextColor("ContributionIn/WithPrem/Value"), Color(1.0f, 1.0f, 1.0f, 1.0f));
    // No quest paid anything: its rows and then the whole group go.
    EXPECT_FALSE(Get("Quests")->GetVisible());
    // Ammunition bought for no gold drops the gold line and keeps the credits at 0.
    EXPECT_FALSE(Get("AutoLoad/Gold")->GetVisible());
    EXPECT_TRUE(Get("AutoLoad/Credit")->GetVisible());
    EXPECT_EQ(Text("AutoLoad/Credit/Value"), L"0");

    // A basic battle: the basic column opaque, the premium one faded, from the header down.
    for (const char* row : {"Header", "Earned", "AutoRepair"})
    {
        // The premium flag was left unset, which makes the basic column the one that applies.
        EXPECT_FLOAT_EQ(Alpha(std::string(row) + "/WithoutPrem"), 1.0f) << row;
        EXPECT_FLOAT_EQ(Alpha(std::string(row) + "/WithPrem"), 0.25f) << row;
    }
}

TEST_F(UIBattleResultsDetailsPageTest, QuestRewardsAndPremiumBattlesShowInTheirColumns)
{
    data->personal.isPremium = true;
    data->personal.eventCredits = 300;
    // The second number is the gold part of the cost, shown below as -5; with it above zero the
    // gold line stays.
    data->personal.autoLoadCost = {120, 5};
    Show();
    SelectTab(Page::TAB_CREDITS);
    EXPECT_TRUE(Get("Quests")->GetVisible());
    // The reward was in credits only, so the group and its credit row stay while the gold row
    // goes.
    EXPECT_TRUE(Get("Quests/Credit")->GetVisible());
    EXPECT_FALSE(Get("Quests/Gold")->GetVisible());
    EXPECT_EQ(Text("AutoLoad/Gold/Value"), L"-5");
    // The premium flag swaps the opacities: the premium column is now opaque and the basic one
    // fades to a quarter.
    EXPECT_FLOAT_EQ(Alpha("Earned/WithPrem"), 1.0f);
    EXPECT_FLOAT_EQ(Alpha("Earned/WithoutPrem"), 0.25f);
}

TEST_F(UIBattleResultsDetailsPageTest, ANewExperienceRecordIsMarkedBesideItsCaption)
{
    data->personal.xp = 640;
    data->personal.aogasFactor10 = 10;
    Show();
    SelectTab(Page::TAB_EXPERIENCE);
    // Without a change of the experience record the badge stays hidden, even though experience was
    // earned.
    EXPECT_FALSE(Get("Earned/LabelRecord")->GetVisible());

    BattleResultsStructs::DossierPopUpInfo record;
    // A change is recognised as an experience record by this database index, so it has to come
    // from the dossiers and not from a fixed number.
    record.record = static_cast<uint32_t>(dossiers.GetMaxXpRecordDbIndex());
    record.value2 = 640;
    data->personal.accountDossierChanges.push_back(record);
    EXPECT_TRUE(UIDetailsExperiencePageController::IsNewXpRecord(*data));
    page->Refresh();
    // Refresh goes back to the statistics tab with unbuilt tabs, so the experience tab must be
    // selected again before its controls can be read.
    SelectTab(Page::TAB_EXPERIENCE);
    const UIControl* label = Get("Earned/Label");
    const UIControl* badge = Get("Earned/LabelRecord");
    EXPECT_TRUE(badge->GetVisible());
    // The badge starts exactly where the caption ends.
    EXPECT_FLOAT_EQ(badge->GetRect().x, label->GetRect().x + label->GetSize().x);
    EXPECT_EQ(Text("Earned/WithoutPrem/Value"), L"640");
}

TEST_F(UIBattleResultsDetailsPageTest, TheCreditsAndExperienceTablesSpreadOverTheirPanelOrThePanelEndsBelowThem)
{
    data->personal.credits = 1000;
    data->personal.xp = 640;
    data->personal.aogasFactor10 = 10;
    Show();
    // The two tables close with different rows, so each tab is paired with the row that marks its
    // lower end.
    for (const auto& [tab, last] :
         {std::pair{Page::TAB_CREDITS, "Total/Credit"}, {Page::TAB_EXPERIENCE, "Total/Vehicle"}})
    {
        SelectTab(tab);
        // By the second pass both tabs are built and both have rows such as Header, so the path
        // must name the tab to reach the right one.
        const std::string page = tab == Page::TAB_CREDITS ? "CreditsPage/" : "ExperiencePage/";
        // These rectangles are compared across different parents, which the true argument makes
        // possible.
        const Rect view = Get(page + "Content/UIScrollView")->GetRect(true);
        const Rect header = Get(page + "Header")->GetRect(true);
        const Rect total = Get(page + last)->GetRect(true);
        // From the panel's top to its bottom, and from its left to its right.
        EXPECT_NEAR(header.y, view.y, 1.0f) << page;
        EXPECT_NEAR(total.y + total.dy, view.y + view.dy, 1.0f) << page;
        EXPECT_NEAR(total.x, view.x, 1.0f) << page;
        EXPECT_NEAR(total.dx, view.dx, 1.0f) << page;
        // The amounts keep to the right edge, their captions to the left.
        const Rect amount = Get(page + last + "/WithPrem")->GetRect(true);
        // The amounts stop 8 units short of the panel's right edge.
        EXPECT_NEAR(amount.x + amount.dx, view.x + view.dx - 8, 1.0f) << page;
        // Rows grow, but not without end: a panel taller than that ends below the table.
        EXPECT_GT(header.dy, 44.0f) << page;
        EXPECT_LE(header.dy, 44.0f * UIDetailsRewardPageController::kMostRowGrowth) << page;
    }
}

TEST(UIEfficiencyPanels, DevicesShowTheirWorstStateAndTheRadioOnlyCounts)
{
    // A frame is the device's own column plus an offset for its state: nothing when untouched, 7
    // when damaged and 14 when destroyed. Crew frames work alike, with an offset of 5 for an
    // injury.
    VehInteractionDetails details;
    details.criticalDevices = {1, 3, 5};
    details.destroyedDevices = {5};
    details.criticalTankmen = {0};
    using Panel = UIEfficiencyCriticalPanel;
    EXPECT_EQ(Panel::DeviceFrame(0, details), 5) << "an untouched engine";
    EXPECT_EQ(Panel::DeviceFrame(1, details), 0 + 7) << "a damaged ammunition bay";
    // Device 5 is in both lists and the worse state wins: 2 + 14 = 16, not 2 + 7 = 9.
    EXPECT_EQ(Panel::DeviceFrame(5, details), 2 + 14) << "a gun damaged and destroyed shows destroyed";
    EXPECT_EQ(Panel::DeviceFrame(3, details), Panel::kNoIcon);
    EXPECT_EQ(Panel::CrewFrame(0, details), 4 + 5) << "an injured commander";
    EXPECT_EQ(Panel::CrewFrame(4, details), 0);

    // The radio has no icon, yet damage to it alone must still bring up the panel.
    VehInteractionDetails radioOnly;
    radioOnly.criticalDevices = {3};
    EXPECT_TRUE(Panel::IsDataPresent(radioOnly));
}

TEST(UIEfficiencyPanels, EachPanelShowsForItsOwnDealing)
{
    // Reasons 0, 1 and 2 count as the player's kill and have a text; -1 is a survivor, and 3 and
    // 100 are deaths that the panel leaves out.
    const struct
    {
        int8_t deathReason;
        bool killed;
    } kills[] = {{-1, false}, {0, true}, {1, true}, {2, true}, {3, false}, {100, false}};
    for (const auto& [reason, killed] : kills)
    {
        VehInteractionDetails details;
        details.deathReason = reason;
        // Without the cast an int8_t would be printed as a character and not as a number.
        EXPECT_EQ(UIEfficiencyKillPanel::IsDataPresent(details), killed) << int(reason);
        EXPECT_EQ(UIEfficiencyKillPanel::KillTextKey(reason).empty(), !killed) << int(reason);
    }
    VehInteractionDetails assisted;
    // Set explicitly, because a reason of 0 would count as a kill.
    assisted.deathReason = -1;
    assisted.damageAssistedRadio = 80;
    EXPECT_TRUE(UIEfficiencyAssistPanel::IsDataPresent(assisted));
    EXPECT_FALSE(UIEfficiencyDamagePanel::IsDataPresent(assisted));
    EXPECT_FALSE(UIEfficiencySpotPanel::IsDataPresent(assisted));
}

TEST_F(UIBattleResultsDetailsPageTest, TheEnemiesListOpensOnTheFirstAndShowsItsPanels)
{
    // The first enemy is found through both tables: vehicle 20 belongs to account 2, and that
    // account's name is Raven.
    VehInteractionDetails shot;
    shot.vehicleId = 20;
    shot.deathReason = -1;
    shot.damageAssistedRadio = 80;
    shot.spotted = 1;
    VehInteractionDetails burnt;
    burnt.vehicleId = 99; // not in the vehicle table
    burnt.deathReason = 1;
    burnt.damageDealt = 350;
    burnt.piercings = 2;
    burnt.criticalDevices = {3};
    // The list keeps this order, so Raven's vehicle is row 0 and the burnt one row 1.
    data->personal.details = {shot, burnt};
    data->vehicles[20].team = 2;
    data->vehicles[20].accountDBID = 2;
    data->players[2].name = "Raven";
    data->players[2].team = 2;
    Show();
    SelectTab(Page::TAB_EFFICIENCY);
    RunFrames(2);

    auto* efficiency = static_cast<UIDetailsEfficiencyPageController*>(page->GetSubPage(Page::TAB_EFFICIENCY));
    // The first row is selected without any input.
    EXPECT_EQ(efficiency->GetSelectedIndex(), 0);
    EXPECT_FALSE(Get("NoResultText")->GetVisible());
    EXPECT_TRUE(Get("AssistPanel")->GetVisible());
    EXPECT_EQ(Text("AssistPanel/AssistedTrack/Value"), L"0");
    // The total adds the two kinds of assistance, 0 for tracks and 80 for radio.
    EXPECT_EQ(Text("AssistPanel/AssistedTotal/Value"), L"80");
    EXPECT_TRUE(Get("SpotPanel")->GetVisible());
    // This enemy survived and took no damage from the player, so both panels stay away.
    EXPECT_FALSE(Get("KillPanel")->GetVisible());
    EXPECT_FALSE(Get("DamagePanel")->GetVisible());

    auto* list = ControlBinder(page->GetControl()).Get<UIList>("VehicleList");
    const std::vector<UIListCell*> cells = list->GetVisibleCells();
    // An assertion, because the checks below index both cells.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->GetSelected());
    EXPECT_EQ(ControlBinder(cells[0]).Get<UIStaticText>("PlayerName")->GetText(), L"Raven");
    // Vehicle 99 leads to no player, so the row falls back to this text.
    EXPECT_EQ(ControlBinder(cells[1]).Get<UIStaticText>("PlayerName")->GetText(), L"Unknown player");
    EXPECT_FALSE(ControlBinder(cells[0]).Get("Killed")->GetVisible());
    EXPECT_TRUE(ControlBinder(cells[1]).Get("Crited")->GetVisible()) << "a radio hit counts";

    efficiency->SelectVehicleCell(list, 1);
    RunFrames();
    // The same cell pointers are used before and after the selection, so this also relies on the
    // list keeping its cells when only the selection changes.
    EXPECT_TRUE(cells[1]->GetSelected());
    EXPECT_FALSE(cells[0]->GetSelected());
    EXPECT_TRUE(Get("KillPanel")->GetVisible());
    EXPECT_EQ(Text("KillPanel/Description"), L"By a fire you started");
    EXPECT_EQ(Text("DamagePanel/DamageDealt/Value"), L"350");
    EXPECT_TRUE(Get("CriticalPanel")->GetVisible());
    // The total includes the radio, although no icon stands for it.
    EXPECT_EQ(Text("CriticalPanel/Total/Value"), L"1");
    EXPECT_FALSE(Get("AssistPanel")->GetVisible());
}

TEST_F(UIBattleResultsDetailsPageTest, ABattleWithoutEnemiesEngagedSaysSoAlone)
{
    Show();
    SelectTab(Page::TAB_EFFICIENCY);
    // The interaction list was left empty, so the message takes the place of both panels.
    EXPECT_TRUE(Get("NoResultText")->GetVisible());
    EXPECT_FALSE(Get("EfficiencyPage/LeftPanel")->GetVisible());
    EXPECT_FALSE(Get("EfficiencyPage/RightPanel")->GetVisible());
}
