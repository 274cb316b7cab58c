/*
 * Checks what the mixed list of headers and items does by itself, through a small subclass whose
 * rows come from a string. Setting the rows corrects the selection and refreshes the UI list,
 * which then asks the subclass for the count, the entries and the set-up of each cell. Taps travel
 * the other way: the base class turns them into calls with a row index, which the subclass
 * records. The selection lives in a separate object with one slot for each kind of list.
 */
#include "Classes/ExternalChat/UI/XChatMixedList.h"
#include "Engine/UI/Controls/UIList.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;
using testing::Pair;

namespace
{
/// A list whose rows are given as a string: 'h' a header, 'i' an item.
class RowsList final : public XChatMixedList
{
public:
    RowsList(UIList* list, XChatSelection* selection)
        : XChatMixedList(list, "XChatContactsRoomsHeader.yaml", selection, XChatSelection::LIST_CONTACTS_ROOMS)
    {
    }

    void SetRows(std::string_view rows)
    {
        entries.clear();
        for (char row : rows)
        {
            entries.emplace_back().header = row == 'h';
        }
        // The selection is corrected before the refresh, so that the cells are not set up with an
        // index left over from the previous rows.
        EnsureCorrectSelection();
        Refresh();
    }

    std::vector<int> selections;
    std::vector<std::pair<int, int>> buttons; ///< row, flags

protected:
    void HandleCellSelection(const BaseEntry&, int index) override { selections.push_back(index); }
    // The flag tells which button was tapped; the pair puts the row first, the reverse of the
    // parameter order.
    void HandleCellButton(std::uint8_t flags, const BaseEntry&, int index) override
    {
        buttons.emplace_back(index, flags);
    }
    int EntriesCount() const override { return static_cast<int>(entries.size()); }
    void SetupCell(UIControl* cell, const BaseEntry& entry) override
    {
        // Only item rows are searched for the button container; headers are left as they are.
        if (!entry.IsHeader())
        {
            SetupButtons(BUTTON_INFO, cell->FindByName("buttons"));
        }
    }
    // The index is not checked: it must be below EntriesCount(). The reference lasts until the
    // next SetRows(), which clears the entries.
    const BaseEntry& GetEntryAt(int index) const override { return entries[index]; }

private:
    std::vector<BaseEntry> entries;
};

class XChatMixedListTest : public Testing::UITest
{
protected:
    UIList* list = Add<UIList>(Rect(0, 0, 400, 300));
    XChatSelection selection;
    // Must stay below list and selection: members are built in the order of declaration, and this
    // one uses both.
    RowsList rows{list, &selection};
};

TEST_F(XChatMixedListTest, TheSelectionSettlesOnTheFirstItemWhenItIsNoneOrAHeader)
{
    rows.SetRows("hihii");
    // Nothing was selected and row 0 is a header, so the choice falls on row 1.
    EXPECT_EQ(rows.GetSelectedIndex(), 1);
    rows.SetSelectedByIndex(4);
    EXPECT_EQ(selection.GetSelectedIndex(XChatSelection::LIST_CONTACTS_ROOMS), 4);
    // Five rows end at index 4, so 5 is out of range and clears the selection instead of being
    // clamped to the last row.
    rows.SetSelectedByIndex(5);
    EXPECT_EQ(rows.GetSelectedIndex(), XChatSelection::kNone);
    rows.SetRows("hhii");
    EXPECT_EQ(rows.GetSelectedIndex(), 2);
    // With headers alone there is no row to settle on, and the earlier index 2 is not kept.
    rows.SetRows("hh");
    EXPECT_EQ(rows.GetSelectedIndex(), XChatSelection::kNone);
    // Each kind of list keeps a slot of its own.
    EXPECT_EQ(selection.GetSelectedIndex(XChatSelection::LIST_SEARCH_RESULTS), XChatSelection::kNone);
}

TEST_F(XChatMixedListTest, RowButtonsAreRightAlignedStepByStepInTheOrderRemoveAddInfo)
{
    const RefPtr<UIControl> buttons = MakeRef<UIControl>(Rect(0, 0, 200, 40));
    for (const char* name : {"btnInfo", "btnAdd", "btnRemove"})
    {
        const auto button = MakeRef<UIControl>(Rect(0, 0, 30, 30));
        button->SetName(name);
        buttons->AddControl(button.Get());
    }
    // The width of a button plus the gap of 20 between two of them.
    const float step = 30 + 20;
    const struct
    {
        std::uint8_t flags;
        // A value of -1 means that the button must be hidden. With all three shown, remove touches
        // the right edge, add ends 50 from it and info 100, so their left edges are at 170, 120
        // and 70.
        float add, info; // right-edge distances of the visible ones
    } cases[] = {
        {XChatMixedList::BUTTON_INFO, -1, 0},
        {XChatMixedList::BUTTON_INFO | XChatMixedList::BUTTON_ADD, 0, step},
        {XChatMixedList::BUTTON_INFO | XChatMixedList::BUTTON_ADD | XChatMixedList::BUTTON_REMOVE, step, 2 * step},
        {XChatMixedList::BUTTON_ADD | XChatMixedList::BUTTON_REMOVE, step, -1},
    };
    for (const auto& [flags, add, info] : cases)
    {
        // The same container serves all the cases, so each call must also undo what the previous
        // one showed or moved.
        XChatMixedList::SetupButtons(flags, buttons.Get());
        UIControl* addButton = buttons->FindByName("btnAdd");
        UIControl* infoButton = buttons->FindByName("btnInfo");
        EXPECT_EQ(buttons->FindByName("btnRemove")->GetVisible(), (flags & XChatMixedList::BUTTON_REMOVE) != 0);
        // Visibility is settled first, because the position of a hidden button is not checked.
        ASSERT_EQ(addButton->GetVisible(), add >= 0) << int(flags);
        ASSERT_EQ(infoButton->GetVisible(), info >= 0) << int(flags);
        if (add >= 0)
        {
            EXPECT_FLOAT_EQ(buttons->GetSize().x - (addButton->GetRect().x + addButton->GetRect().dx), add)
                << int(flags);
        }
        if (info >= 0)
        {
            EXPECT_FLOAT_EQ(buttons->GetSize().x - (infoButton->GetRect().x + infoButton->GetRect().dx), info)
                << int(flags);
        }
    }
    // A cell without a button container passes null here, and the call must simply do nothing.
    XChatMixedList::SetupButtons(XChatMixedList::BUTTON_INFO, nullptr);
}

TEST_F(XChatMixedListTest, TapsReachTheListenerAndAReusedCellReportsItsNewRow)
{
    rows.SetRows("hiiiiiiiiiiiii");
    RunFrames();
    Tap(list->GetVisibleCells()[0]);
    // A tap on the header is reported with its index, but the selection stays on row 1, as a
    // header cannot be selected.
    EXPECT_THAT(rows.selections, ElementsAre(0));
    EXPECT_EQ(rows.GetSelectedIndex(), 1);

    // The view is 300 high, so this scrolls the first rows out of it and their cells can serve
    // later rows.
    list->SetScrollPosition(64 * 8);
    RunFrames(2);
    UIListCell* cell = list->GetVisibleCells()[1];
    // The row is read from the cell itself, so the check does not depend on which cell was reused
    // for it.
    const int row = cell->GetIndex();
    ASSERT_GT(row, 5);
    Tap(cell->FindByName("btnInfo"));
    // A row number remembered from the cell's first use would show up here as a wrong index.
    EXPECT_THAT(rows.buttons, ElementsAre(Pair(row, XChatMixedList::BUTTON_INFO)));
}
} // namespace
