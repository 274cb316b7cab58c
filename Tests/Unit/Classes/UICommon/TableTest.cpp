/*
 * Checks that a table sorts, sizes and rebuilds itself from a model of fixed integer keys. The
 * table asks the model for its cells and heads, and the tests find those again by the names that
 * the model gives them. A tap on a head makes the table order its rows through CompareRows. The
 * tests read that order from where the cells stand, not from any state of the table.
 */
#include "Classes/UICommon/UITable/UITable.h"
#include "Tests/Support/UI/UITest.h"

#include <array>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
using Tables = Testing::UITest;

/// Three rows of three columns; the middle column cannot sort.
struct Rows final : TableModel
{
    int GetColumnsCount() const override { return 3; }
    int GetRowsCount() const override { return static_cast<int>(keys.size()); }
    float GetRowHeight() const override { return 10; }
    float GetHeaderHeight() const override { return 20; }
    // Widths of 30, 31 and 32 add up to 93, so a column left out or counted twice shows in the
    // table's width.
    float GetColumnWidth(int column) const override { return 30.0f + static_cast<float>(column); }
    bool CanSortByColumn(int column) const override { return column != 1; }
    bool CompareRows(int column, int first, int second) const override
    {
        return keys[first][column] < keys[second][column];
    }

    RefPtr<UIControl> CreateCell(int row, int column) override
    {
        ++cellsMade;
        const auto cell = MakeRef<UIControl>(Rect(0, 0, 5, 5));
        // One named cell in a row is enough to find where the row stands.
        cell->SetName(column == 0 ? "row" + std::to_string(row) : "");
        return cell;
    }

    RefPtr<UITableHeaderColumn> CreateHeaderColumn(int column) override
    {
        const auto head = MakeRef<UITableHeaderColumn>(Rect(0, 0, GetColumnWidth(column), GetHeaderHeight()));
        head->SetName("head" + std::to_string(column));
        return head;
    }

    std::vector<std::array<int, 3>> keys = {{3, 0, 1}, {1, 0, 3}, {2, 0, 2}};
    int cellsMade = 0;
};
} // namespace

TEST_F(Tables, OnlySortableHeadsSortAndEachRemembersItsOrder)
{
    auto* table = Add<UITable>();
    const auto rows = MakeRef<Rows>();
    table->SetModel(rows.Get());
    EXPECT_EQ(table->GetSize(), Vector2(93, 50));
    const auto shown = [&] {
        std::vector<std::pair<float, int>> heights;
        for (int row = 0; row < rows->GetRowsCount(); ++row)
        {
            heights.emplace_back(table->FindByName("row" + std::to_string(row))->GetPosition(true).y, row);
        }
        // Pairs compare by height first, so the row numbers come out from top to bottom.
        std::ranges::sort(heights);
        std::vector<int> order;
        for (const auto& [y, row] : heights)
        {
            order.push_back(row);
        }
        return order;
    };
    const auto head = [&](int column) {
        return table->FindByName<UITableHeaderColumn>("head" + std::to_string(column));
    };

    Tap(head(1));
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(head(1)->IsActive());
    Tap(head(2));
    // Column 2 holds 1, 3, 2 for rows 0, 1, 2: upwards that is 0, 2, 1, and a second tap turns it
    // round.
    EXPECT_THAT(shown(), ElementsAre(0, 2, 1));
    Tap(head(2));
    EXPECT_THAT(shown(), ElementsAre(1, 2, 0));
    Tap(head(0));
    // Column 0 holds 3, 1, 2, which upwards gives the same order as before; only the active heads
    // tell the two apart.
    EXPECT_THAT(shown(), ElementsAre(1, 2, 0));
    EXPECT_TRUE(head(0)->IsActive());
    EXPECT_FALSE(head(2)->IsActive());
}

TEST_F(Tables, TheSameModelIsNotBuiltAgainAndNoneEmptiesTheTable)
{
    auto* table = Add<UITable>();
    const auto rows = MakeRef<Rows>();
    table->SetModel(rows.Get());
    table->SetModel(rows.Get());
    EXPECT_EQ(rows->cellsMade, 9);

    table->SetModel(nullptr);
    EXPECT_TRUE(table->GetChildren().empty());

    const auto none = MakeRef<Rows>();
    none->keys.clear();
    table->SetModel(none.Get());
    EXPECT_EQ(table->GetSize(), Vector2(93, 20));
}
