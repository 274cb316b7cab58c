/*
 * Checks the sums and sort orders behind the profile's tabs without opening a screen: grid places
 * and dividers, column widths, bar heights and the order of medals. The layout tests call the
 * rules directly with plain numbers. The medal tests need the fixture, which loads texts, items
 * and achievements first, and a stub record that knows nothing but progress, so that each order
 * follows from figures written in the test.
 */
#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/Profile/AchievementGrid.h"
#include "Classes/Hangar/Profile/UIBriefTabController.h"
#include "Classes/Hangar/Profile/UIMedalsTabController.h"
#include "Classes/Hangar/Profile/UIStatisticsTabController.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/UIControl.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

using namespace Pelma;
using namespace Achievements;
using Entry = UIMedalsTabController::AchievementListData;

namespace
{
/// Progress by name; nothing else.
class ProgressOf final : public AchievementDescr
{
public:
    explicit ProgressOf(std::map<std::string, std::pair<uint32_t, uint32_t>> progress)
        : progress(std::move(progress))
    {
    }

    // An unlisted name gives false and leaves both outputs untouched, so a caller must not read
    // them then.
    bool GetAchievementProgress(const std::string& name, uint32_t& current, uint32_t& target) const override
    {
        const auto found = progress.find(name);
        if (found == progress.end())
        {
            return false;
        }
        std::tie(current, target) = found->second;
        return true;
    }
    bool GetAchievementStep(const std::string&, uint32_t&) const override { return false; }
    bool GetAchievementValue(const std::string&, uint32_t&) const override { return false; }
    bool GetAchievementSeries(const std::string&, uint32_t&) const override { return false; }
    bool GetAchievementRank(const std::string&, uint32_t&) const override { return false; }

private:
    std::map<std::string, std::pair<uint32_t, uint32_t>> progress;
};

class ProfileRulesTest : public testing::Test
{
protected:
    ProfileRulesTest()
    {
        LocalizationSystem::Init();
        items.Init();
        dossiers.InitAchievements();
    }

    Items items;
    Dossiers dossiers;
};

// Keeps the list's order, so a failed comparison prints medal names.
std::vector<std::string> Names(const std::vector<Entry>& list)
{
    std::vector<std::string> names;
    for (const Entry& entry : list)
    {
        names.push_back(entry.name);
    }
    return names;
}
} // namespace

TEST(AchievementGrid, SharesTheSpareWidthBetweenAndAroundTheColumns)
{
    // With a view of 700 and items of 170, four columns fit and leave 20, shared by five gaps of
    // 4: x runs 4, 178, 352, 526. Nine items need three rows, 570 high. At 500 and 160 three
    // columns leave 20 for four gaps of 5. An empty grid still keeps the height of one row.
    const struct
    {
        float view, itemWidth, itemHeight;
        std::size_t count;
        std::vector<Vector2> positions;
        float height;
    } cases[] = {
        {700, 170, 190, 9, {{4, 0}, {178, 0}, {352, 0}, {526, 0}, {4, 190}, {526, 190}, {4, 380}}, 570},
        {500, 160, 150, 7, {{5, 0}, {170, 0}, {335, 0}, {5, 150}, {5, 300}}, 450},
        {700, 170, 190, 0, {}, 190},
        // Narrower than an item: one row, however many there are.
        {100, 170, 190, 3, {{100, 0}, {370, 0}, {640, 0}}, 190},
    };
    for (const auto& [view, itemWidth, itemHeight, count, positions, height] : cases)
    {
        const AchievementGrid grid(view, itemWidth, itemHeight);
        const std::vector<std::size_t> indices =
            count == 9 ? std::vector<std::size_t>{0, 1, 2, 3, 4, 7, 8}
                       : (count == 7 ? std::vector<std::size_t>{0, 1, 2, 3, 6} : std::vector<std::size_t>{0, 1, 2});
        // Runs over the positions, not the indices: the empty case has no positions and so checks
        // only its height, although it gets the default indices.
        for (std::size_t i = 0; i < positions.size(); ++i)
        {
            EXPECT_EQ(grid.PositionOf(indices[i]), positions[i]) << view << " item " << indices[i];
        }
        EXPECT_EQ(grid.HeightFor(count), height) << view << " with " << count;
    }
}

TEST(AchievementGrid, RulesRowsAndColumnsAcrossTheGrid)
{
    const auto prototype = MakeRef<UIControl>();
    const auto holder = MakeRef<UIControl>();
    // Nine items in four columns make three rows, hence two row lines, at 190 and 380. The column
    // lines split the given 800, not the view's 700, into four parts of 200.
    AchievementGrid(700, 170, 190).AddDividers(holder.Get(), prototype.Get(), 9, 800);

    std::vector<Rect> rows;
    std::vector<Vector2> columns;
    for (const RefPtr<UIControl>& divider : holder->GetChildren())
    {
        // Row lines are not turned. Column lines are the same kind of strip, 570 long and 2 thick,
        // turned a quarter and placed at 285, half the grid's height.
        if (divider->GetAngle() == 0)
        {
            rows.push_back(divider->GetRect());
        }
        else
        {
            EXPECT_FLOAT_EQ(divider->GetAngle(), std::numbers::pi_v<float> / 2);
            EXPECT_EQ(divider->GetSize(), Vector2(570, 2));
            columns.push_back(divider->GetPosition());
        }
    }
    EXPECT_EQ(rows, (std::vector<Rect>{{0, 190, 800, 2}, {0, 380, 800, 2}}));
    EXPECT_EQ(columns, (std::vector<Vector2>{{200, 285}, {400, 285}, {600, 285}}));
}

TEST(UIBriefTabController, ColumnsAreAFifthUnlessTheRatingNeedsMore)
{
    EXPECT_EQ(UIBriefTabController::ColumnWidth(1000, 150), 200);
    // A rating of 150 fits into a fifth of 1000, which is 200; one of 300 does not, and the
    // columns give way to 190.
    EXPECT_EQ(UIBriefTabController::ColumnWidth(1000, 300), 190);
    EXPECT_EQ(UIBriefTabController::ColumnWidth(1001, 100), 200); // whole units
}

TEST(UIStatisticsTabController, BarsShareOneScaleAboveTheirFoot)
{
    EXPECT_FLOAT_EQ(UIStatisticsTabController::BarHeight(90, 90, 260), 260);
    // The foot takes 62 of the 260 and the remaining 198 are scaled: 60 of 90 gives 62 + 132 =
    // 194. A largest value of zero must yield the bare foot, not a division by zero.
    EXPECT_FLOAT_EQ(UIStatisticsTabController::BarHeight(60, 90, 260), 62 + 198.0f * 60 / 90);
    EXPECT_FLOAT_EQ(UIStatisticsTabController::BarHeight(0, 90, 260), 62);
    EXPECT_FLOAT_EQ(UIStatisticsTabController::BarHeight(0, 0, 260), 62);
}

TEST_F(ProfileRulesTest, StepMedalsGoByHowNearTheirNextRankIs)
{
    // A step medal whose progress cannot be read, or has no target, counts as no progress.
    const ProgressOf progress({{MedalMerlan, {10, 100}}, {MedalTovik, {90, 100}}, {MedalPelgar, {5, 0}}});
    std::vector<Entry> list = {
        {MedalPelgar, 2, true}, {MedalSorvad, 0, true}, {MedalMerlan, 3, true}, {MedalTovik, 4, true}};
    // Tovik at 90 of 100 goes before Merlan at 10 of 100. Pelgar and Sorvad both count as no
    // progress; Pelgar is owned, with a value of 2, and so comes before Sorvad with 0.
    UIMedalsTabController::SortAchievements(list, &progress);
    EXPECT_EQ(Names(list), (std::vector<std::string>{MedalTovik, MedalMerlan, MedalPelgar, MedalSorvad}));
}

TEST_F(ProfileRulesTest, OwnedMedalsComeFirstOnAMixedList)
{
    // Step medals go by progress and the others by weight: no strict order on such a list, which once made the sort
    // read past its end. Long enough for the library's sort to leave insertion sort behind.
    const ProgressOf progress({{MedalMerlan, {10, 100}}, {MedalTovik, {90, 100}}});
    std::vector<Entry> list;
    for (int copy = 0; copy < 12; ++copy)
    {
        // Eight entries, twelve times over, make 96. Step and other medals alternate irregularly,
        // so the sort keeps comparing the two kinds with each other.
        for (const Entry& entry : std::initializer_list<Entry>{{MedalPelgar, 2, true},
                                                               {Warrior, 0},
                                                               {MedalMerlan, 3, true},
                                                               {Invader, 4},
                                                               {MedalSorvad, 0, true},
                                                               {MedalTovik, 4, true},
                                                               {Sniper, 1},
                                                               {MedalOlvath, 2, true}})
        {
            list.push_back(entry);
        }
    }
    UIMedalsTabController::SortAchievements(list, &progress);

    // Only the split between owned and unowned is checked, since the order among the owned ones is
    // not well defined on a mixed list.
    const auto firstUnowned = std::ranges::find_if(list, [](const Entry& entry) { return entry.value == 0; });
    // Six of the eight entries have a value above zero, so the first 72 places must be owned
    // medals.
    EXPECT_EQ(firstUnowned - list.begin(), 6 * 12);
    EXPECT_TRUE(std::all_of(firstUnowned, list.end(), [](const Entry& entry) { return entry.value == 0; }));
}
