/*
 * Checks the team page of the battle results, which shows one table per team with the same
 * headers. Tests describe a battle as a short list of entries; the fixture turns them into players
 * and vehicles, builds the page and then finds rows by the player's name or by their place on
 * screen. Sorting is driven by real taps on the headings, and a tap in one header sorts both
 * tables. The last test measures where texts and arrows are drawn on a tablet and on a phone.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsTeamPageController.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Framework/DeviceKind.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;
using BattleResultsStructs::FullResultData;
using Page = UIBattleResultsTeamPageController;

namespace
{
// One player with a vehicle. Tests fill it by position, so changing the order of the fields
// changes the meaning of every list, often without a compile error.
struct Entry
{
    const char* name;
    int32_t team;
    int32_t squad; // prebattle id
    int32_t damage;
    int32_t kills;
    int32_t teamKills;
    int32_t xp;
    bool destroyed;
};

// Owns one root, one results screen and one data object per test, and every page built in the test
// uses them.
class UIBattleResultsTeamPageTest : public Testing::UITest
{
protected:
    UIBattleResultsTeamPageTest()
    {
        items.Init();
        LocalizationSystem::Init();
        screen->AddControl(root.Get());
    }

    /// The player is account 1 in team 1.
    std::unique_ptr<Page> Show(std::initializer_list<Entry> entries)
    {
        // Accounts are numbered from 1 in the order of the list, so the first entry is the player
        // and has to be in team 1.
        data->personal.accountDBID = 1;
        data->personal.team = 1;
        int64_t account = 0;
        for (const Entry& entry : entries)
        {
            ++account;
            data->players[account] = {.name = entry.name, .prebattleID = entry.squad, .team = entry.team};
            // Vehicle ids are ten times the account, 10, 20 and so on, so that mixing up the two
            // kinds of id finds nothing. The map makes the vehicle on first use, and a later call
            // with the same accounts overwrites it; entries beyond a shorter list would remain.
            auto& vehicle = data->vehicles[static_cast<int32_t>(account) * 10];
            vehicle.accountDBID = account;
            vehicle.team = entry.team;
            vehicle.damageDealt = entry.damage;
            vehicle.kills = entry.kills;
            vehicle.tkills = entry.teamKills;
            vehicle.xp = entry.xp;
            // -1 means that the vehicle survived, while 0 is a death reason.
            vehicle.deathReason = entry.destroyed ? 0 : -1;
        }
        resultsScreen->SetBattleResultData(data.Get());
        auto page = std::make_unique<Page>(resultsScreen.Get(), root.Get());
        page->SetBattleResult(data.Get());
        page->Init();
        RunFrames();
        return page;
    }

    /// The rows of a table from the top, each by its player's name.
    std::vector<std::wstring> Names(const char* panel) const
    {
        auto* table = ControlBinder(root.Get()).Get(panel)->FindByName<UIScrollView>("TableContent");
        std::vector<const UIControl*> rows;
        for (const RefPtr<UIControl>& row : table->GetContainer()->GetChildren())
        {
            rows.push_back(row.Get());
        }
        // Sorted by height on screen, since the order of the children need not be the order in
        // which the rows are seen.
        std::ranges::sort(rows, {}, [](const UIControl* row) { return row->GetRect().y; });
        std::vector<std::wstring> names;
        for (const UIControl* row : rows)
        {
            names.push_back(row->FindByName<UIStaticText>("Name", false)->GetText());
        }
        return names;
    }

    // Looks through the left table and then the right one, and returns null if neither has the
    // name. When a name occurs twice the first match wins, so tests give each player a name of its
    // own.
    UIControl* Row(const wchar_t* name) const
    {
        for (const char* panel : {"LeftPanel", "RightPanel"})
        {
            auto* table = ControlBinder(root.Get()).Get(panel)->FindByName<UIScrollView>("TableContent");
            for (const RefPtr<UIControl>& row : table->GetContainer()->GetChildren())
            {
                if (row->FindByName<UIStaticText>("Name", false)->GetText() == name)
                {
                    return row.Get();
                }
            }
        }
        return nullptr;
    }

    // The row has to exist, as the result of the search is used without a check.
    std::wstring Text(const wchar_t* row, const char* column) const
    {
        return Row(row)->FindByName<UIStaticText>(column, false)->GetText();
    }

    // Taps only the left header; the right table is expected to follow.
    void PressColumn(const char* column)
    {
        Tap(ControlBinder(root.Get()).Get("LeftPanel")->FindByName("TableHeader")->FindByName(column, false));
    }

    Items items;
    Dossiers dossiers;
    // The page's room on a tablet; a phone's is 928 x 548.
    const RefPtr<UIControl> root = MakeRef<UIControl>(Rect(0, 0, 992, 676));
    const RefPtr<BattleResultsScreen> resultsScreen = MakeRef<BattleResultsScreen>();
    const RefPtr<FullResultData> data = MakeRef<FullResultData>();
};
} // namespace

TEST_F(UIBattleResultsTeamPageTest, TeamsStandApartSortedByExperienceAndEachColumnSortsBothWays)
{
    const auto page = Show({{"Me", 1, 0, 300, 1, 0, 500, true},
                            {"Ally", 1, 0, 900, 2, 0, 200, false},
                            {"Buddy", 1, 0, 100, 0, 0, 800, true},
                            {"Foe", 2, 0, 500, 3, 0, 400, true},
                            {"Rival", 2, 0, 700, 0, 0, 100, false}});
    // Before any tap the order is by experience, highest first: 800, 500, 200 on the left and 400,
    // 100 on the right.
    EXPECT_THAT(Names("LeftPanel"), testing::ElementsAre(L"Buddy", L"Me", L"Ally"));
    EXPECT_THAT(Names("RightPanel"), testing::ElementsAre(L"Foe", L"Rival"));

    // The first tap on damage puts the highest on top, 900, 300, 100, and the second turns this
    // round. That gives the same names as the opening order, but now because 100, 300, 900 is
    // rising.
    PressColumn("Damage");
    EXPECT_THAT(Names("LeftPanel"), testing::ElementsAre(L"Ally", L"Me", L"Buddy"));
    EXPECT_THAT(Names("RightPanel"), testing::ElementsAre(L"Rival", L"Foe"));
    PressColumn("Damage");
    EXPECT_THAT(Names("LeftPanel"), testing::ElementsAre(L"Buddy", L"Me", L"Ally"));
    // Names are in rising order after a single tap, from Ally to Me.
    PressColumn("Name");
    EXPECT_THAT(Names("LeftPanel"), testing::ElementsAre(L"Ally", L"Buddy", L"Me"));
    EXPECT_TRUE(page->IsSortAscending());

    // The heading of the sorted column is lit, with the arrow of its order, in both headers.
    for (const char* panel : {"LeftPanel", "RightPanel"})
    {
        // The binder starts at the heading itself, because every heading has parts with these same
        // names.
        const ControlBinder name(ControlBinder(root.Get()).Get(panel)->FindByName("TableHeader")->FindByName("Name"));
        EXPECT_TRUE(name.Get("Selected")->GetVisible()) << panel;
        EXPECT_TRUE(name.Get("DirectionUp")->GetVisible()) << panel;
        const ControlBinder damage(
            ControlBinder(root.Get()).Get(panel)->FindByName("TableHeader")->FindByName("Damage"));
        EXPECT_FALSE(damage.Get("Selected")->GetVisible()) << panel;
    }
}

TEST_F(UIBattleResultsTeamPageTest, ARowShowsItsFiguresItsSquadAndWhetherItWasDestroyed)
{
    const auto page = Show({{"Me", 1, 70, 1234, 2, 0, 500, true},
                            {"Mate", 1, 70, 0, 2, 2, 300, false},
                            {"Other", 1, 30, 0, 0, 0, 200, false},
                            {"Foe", 2, 90, 0, 0, 0, 100, false}});
    // Thousands are set apart by a space.
    EXPECT_EQ(Text(L"Me", "Damage"), L"1 234");
    EXPECT_EQ(Text(L"Me", "Kills"), L"2");
    // Team kills cancel kills; the row's own "0" stays, as in every other column without a figure.
    EXPECT_EQ(Text(L"Mate", "Kills"), L"0");
    EXPECT_EQ(Text(L"Other", "Kills"), L"0");
    // In spite of its name, this background is visible for the destroyed vehicle and hidden for
    // the one that survived.
    EXPECT_TRUE(Row(L"Me")->FindByName("AliveBackground")->GetVisible());
    EXPECT_FALSE(Row(L"Mate")->FindByName("AliveBackground")->GetVisible());

    const Color own = Row(L"Me")->FindByName<UIStaticText>("Name")->GetTextColor();
    EXPECT_EQ(own, Page::kOwnRowColor);
    // Sharing the player's squad does not give a row the player's colour.
    EXPECT_NE(Row(L"Mate")->FindByName<UIStaticText>("Name")->GetTextColor(), Page::kOwnRowColor);

    // The player's squad is the first of the team although its id is not the lowest.
    EXPECT_EQ(Row(L"Me")->FindByName("Squad")->GetBackground()->GetFrame(), 2);
    EXPECT_EQ(Row(L"Mate")->FindByName("Squad")->GetBackground()->GetFrame(), 2);
    // Squad 30 has the lower id but gets frame 1, because frame 2 goes to the player's squad, 70.
    // Counting starts again for the enemy team, where 90 is the first and also gets 2.
    EXPECT_EQ(Row(L"Other")->FindByName("Squad")->GetBackground()->GetFrame(), 1);
    EXPECT_EQ(Row(L"Foe")->FindByName("Squad")->GetBackground()->GetFrame(), 2);
    // Squad numbers 3 and 5 share one frame, so a high number still has a picture.
    EXPECT_EQ(Page::SquadFrame(5), Page::SquadFrame(3));
}

TEST_F(UIBattleResultsTeamPageTest, AVehicleWithoutItsPlayerAndAnEmptyEnemyTableStillShow)
{
    const auto page = Show({{"Me", 1, 0, 0, 0, 0, 10, false}});
    // Only the player goes; the vehicle stays, and the row is made from the vehicle, so it must
    // appear under the unknown name. The data is changed behind the page's back, hence the
    // explicit refresh.
    data->players.erase(1);
    page->Refresh();
    RunFrames();
    EXPECT_THAT(Names("LeftPanel"), testing::ElementsAre(LocalizedString("unknownPlayerName")));
    EXPECT_TRUE(Names("RightPanel").empty());
    // The temporary string lives until the end of the whole expression, so the pointer is valid
    // during the search.
    EXPECT_FALSE(Row(LocalizedString("unknownPlayerName").c_str())->FindByName("Squad")->GetVisible());
}

namespace
{
/// Where a label's text is drawn, on screen.
Rect TextBox(const UIStaticText* label)
{
    // Takes the label's place on screen and sets the measured text into it by the label's
    // alignment. The label may be wider than its text, so comparing whole labels would report
    // overlaps that nobody sees.
    const Rect rect = label->GetRect(true);
    const Vector2 size = label->GetTextSize();
    const Vector2 corner = rect.GetPosition() + AlignInBox(label->GetTextAlign(), size, rect.GetSize());
    return {corner, size};
}

/// The arrow's chevron is drawn in the middle half of its square, from side to side.
Rect ArrowStroke(const UIControl* arrow)
{
    // Leaves out the empty quarters above and below: a square 20 high at y 100 gives a box 10 high
    // at y 105.
    const Rect square = arrow->GetRect(true);
    return {square.x, square.y + square.dy / 4, square.dx, square.dy / 2};
}

// Two boxes overlap only if they do so on both axes. The comparisons are strict, so a box that
// ends at x 10 and another that starts there merely touch and count as apart.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.dx && b.x < a.x + a.dx && a.y < b.y + b.dy && b.y < a.y + a.dy;
}

// These names serve both for the headings and for the labels in a row, which lets the last test
// pair each figure with its heading.
constexpr const char* kColumns[] = {"Name", "Vehicle", "Damage", "Kills", "Experience", "Achievements"};
} // namespace

TEST_F(UIBattleResultsTeamPageTest, WhicheverColumnSortsItsHeadingsAndFiguresKeepApartAndInsideTheTable)
{
    constexpr float kMargin = 8; // between a text or an arrow and the edge of its table
    const struct
    {
        eTarvoDevice device;
        Vector2 page;
    } devices[] = {{eTarvoDevice::Tablet, {992, 676}}, {eTarvoDevice::Phone, {928, 548}}};
    for (const auto& [device, page] : devices)
    {
        // The device is set and the root resized before the page is built, so the page is made for
        // the new device.
        SetDeviceKind(device);
        root->SetSize(page);
        // Clears the controls of the previous device's page, which was itself destroyed at the end
        // of the last pass, so that lookups by name cannot find old ones.
        root->RemoveAllControls();
        // One row per team is enough here, with long figures for the player to make the columns
        // tight.
        const auto controller = Show({{"Me", 1, 70, 12345, 12, 0, 2345, true}, {"Foe", 2, 0, 0, 0, 0, 100, false}});
        for (const char* panel : {"LeftPanel", "RightPanel"})
        {
            const UIControl* table = ControlBinder(root.Get()).Get(panel);
            const Rect inside = table->GetRect(true);
            // The table itself must end inside the page, or the margins measured against it below
            // would prove little.
            EXPECT_LE(inside.x + inside.dx, page.x) << panel;
            UIControl* header = table->FindByName("TableHeader");
            for (const char* sorted : kColumns)
            {
                // Lighting a heading and adding its arrow changes what is drawn, so the whole
                // header is measured again after each tap.
                Tap(header->FindByName(sorted, false));
                std::vector<std::pair<std::string, Rect>> shown;
                for (const char* column : kColumns)
                {
                    const UIControl* heading = header->FindByName(column, false);
                    // A heading has one text for each state. Collecting what is visible, and not
                    // the one expected, lets the count below catch a heading that shows both or
                    // neither.
                    for (const char* part : {"Unselected", "Selected"})
                    {
                        const auto* text = heading->FindByName<UIStaticText>(part, false);
                        if (text->GetVisible())
                        {
                            shown.emplace_back(std::string(column) + " text", TextBox(text));
                        }
                    }
                    for (const char* arrow : {"DirectionUp", "DirectionDown"})
                    {
                        if (heading->FindByName(arrow, false)->GetVisible())
                        {
                            shown.emplace_back(std::string(column) + " arrow",
                                               ArrowStroke(heading->FindByName(arrow, false)));
                        }
                    }
                }
                // Six headings with one text each and a single arrow make 7 boxes. Two arrows, or
                // none, would stop the test here.
                ASSERT_EQ(shown.size(), std::size(kColumns) + 1) << "one arrow, by the sorted column";
                for (size_t i = 0; i < shown.size(); ++i)
                {
                    const auto& [name, box] = shown[i];
                    EXPECT_GE(box.x, inside.x + kMargin) << panel << ": " << name << ", sorted by " << sorted;
                    EXPECT_LE(box.x + box.dx, inside.x + inside.dx - kMargin)
                        << panel << ": " << name << ", sorted by " << sorted;
                    // Starting after i compares each pair once and no box with itself: 21 pairs
                    // for 7 boxes.
                    for (size_t j = i + 1; j < shown.size(); ++j)
                    {
                        EXPECT_FALSE(Overlap(box, shown[j].second))
                            << panel << ": " << name << " and " << shown[j].first << ", sorted by " << sorted;
                    }
                }
            }

            // Each figure stands under its heading.
            const wchar_t* player = panel == std::string_view("LeftPanel") ? L"Me" : L"Foe";
            for (const char* column : kColumns)
            {
                // The drawn figure is compared with the heading's full width, not with the
                // heading's text, so a figure may be wider than the word above it.
                const Rect figure = TextBox(Row(player)->FindByName<UIStaticText>(column, false));
                const Rect heading = header->FindByName(column, false)->GetRect(true);
                EXPECT_GE(figure.x, heading.x) << panel << ": " << column;
                EXPECT_LE(figure.x + figure.dx, heading.x + heading.dx) << panel << ": " << column;
            }
        }
    }
    // The device kind is shared beyond this test, so it goes back to the tablet that the fixture's
    // root size is meant for.
    SetDeviceKind(eTarvoDevice::Tablet);
}
