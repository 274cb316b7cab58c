/*
 * Scrolls a list, a scroll view and a scroll bar by touch and by code, and checks positions,
 * visible rows and selections. The fixture is the list's delegate: it supplies the row count,
 * heights and cells, and refreshes the list from inside the selection callback. Tests change
 * rowCount and then call Refresh to make the list ask again. Positions are zero at the start and
 * grow negative as the content moves on.
 */
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
/// Rows are 50 and 100 high in turn, in a view of 200.
class ScrollingTest : public Testing::UITest, public UIListDelegate
{
protected:
    ScrollingTest()
    {
        list->SetDelegate(this);
        RunFrames();
    }

    int ElementsCount(UIList*) override { return rowCount; }
    int CellHeight(UIList*, int index) override { return index % 2 == 0 ? 50 : 100; }

    RefPtr<UIListCell> CellAtIndex(UIList*, int) override
    {
        RefPtr<UIListCell> cell = list->GetReusableCell("row");
        // Counts a cell only when the list has none to give back, so cellsMade shows how well
        // cells are reused.
        cellsMade += cell ? 0 : 1;
        return cell ? cell : MakeRef<UIListCell>(Rect(), "row");
    }

    void OnCellSelected(UIList*, UIListCell* cell) override
    {
        selections.push_back(cell->GetIndex());
        list->Refresh();
    }

    std::vector<int> RowsInView()
    {
        // Lets the list lay itself out first, so the rows match the latest scroll or refresh.
        RunFrames();
        std::vector<int> rows;
        for (const UIListCell* cell : list->GetVisibleCells())
        {
            rows.push_back(cell->GetIndex());
        }
        return rows;
    }

    UIList* list = Add<UIList>(Rect(0, 0, 300, 200));
    int rowCount = 1000;
    int cellsMade = 0;
    std::vector<int> selections;
};

TEST_F(ScrollingTest, OnlyTheRowsInViewExistAndTheirCellsAreReused)
{
    // Rows 0 to 2 end at 50, 150 and 200, which fills the view exactly; row 3 would start at its
    // lower edge.
    EXPECT_THAT(RowsInView(), ElementsAre(0, 1, 2));
    // A pair of rows takes 150, so the view from 160 to 360 cuts row 2 (150 to 200) and row 5 (350
    // to 450).
    list->SetScrollPosition(160);
    EXPECT_EQ(list->GetScrollPosition(), -160);
    EXPECT_THAT(RowsInView(), ElementsAre(2, 3, 4, 5));
    list->ScrollToElement(999);
    EXPECT_THAT(RowsInView(), ElementsAre(997, 998, 999));
    // Four is the most rows seen at once above, so the jump to the end made no new cells.
    EXPECT_EQ(cellsMade, 4);

    // Four rows are 300 high, so the position is pulled back to 100, where row 1 (50 to 150) is
    // cut.
    rowCount = 4;
    list->Refresh();
    EXPECT_THAT(RowsInView(), ElementsAre(1, 2, 3));
}

TEST_F(ScrollingTest, ATouchOnACoastingListOnlyStopsIt)
{
    Drag({100, 180}, {100, 20}, 0.1f);
    RunFrames(3);
    Press({100, 100});
    const float stoppedAt = list->GetScrollPosition();
    Release({100, 100});
    Advance(1);
    // Further than the 160 the finger moved, so the list was coasting when it was pressed.
    EXPECT_LT(stoppedAt, -160);
    EXPECT_EQ(list->GetScrollPosition(), stoppedAt);

    Tap(list->GetVisibleCells()[1]);
    // A single entry also shows that the touch that stopped the list selected nothing.
    EXPECT_THAT(selections, ElementsAre(RowsInView()[1]));
}

TEST_F(ScrollingTest, ATapOutlivesARefreshWhileTheFingerIsDownUnlessItsRowGoes)
{
    const UIListCell* second = list->GetVisibleCells()[1];
    Press(CentreOf(second));
    list->Refresh();
    RunFrames(2);
    EXPECT_EQ(list->GetVisibleCells()[1], second) << "the row keeps its cell";
    Release(CentreOf(second));
    EXPECT_THAT(selections, ElementsAre(1));

    // The selection's own refresh has come and gone; now the row under the finger goes away.
    RunFrames(2);
    Press(CentreOf(list->GetVisibleCells()[1]));
    rowCount = 1;
    list->Refresh();
    RunFrames(2);
    // Lifts the finger where row 1 was; the list still holds just the selection from the first
    // tap.
    Release(CentreOf(second));
    EXPECT_THAT(selections, ElementsAre(1));
    EXPECT_THAT(RowsInView(), ElementsAre(0));
}

TEST_F(ScrollingTest, APullPastTheStartIsPositiveAndEndsAtExactlyZero)
{
    Press({100, 10});
    Move({100, 310});
    EXPECT_GT(list->GetScrollPosition(), 100);
    Release({100, 310});
    Advance(1);
    EXPECT_EQ(list->GetScrollPosition(), 0);
}

TEST_F(ScrollingTest, DraggingTheBarScrollsItsList)
{
    list->AddControl(MakeRef<UIScrollBar>(Rect(280, 0, 20, 200)));
    RunFrames();
    // The finger moves 240 along a bar 200 long, more than enough to reach the last row.
    Drag({290, 10}, {290, 250});
    EXPECT_EQ(RowsInView().back(), 999);
}

TEST_F(ScrollingTest, ARowInsideAColumnLeavesItTheUprightDrags)
{
    UIScrollView* view = Add<UIScrollView>(Rect(0, 0, 300, 300));
    list->SetOrientation(UIList::ORIENTATION_HORIZONTAL);
    view->AddControl(list);
    // Hidden, but it still counts towards the content, which becomes 990 + 10 = 1000 high. With a
    // view of 300, -700 is then the furthest position.
    view->AddControl(MakeRef<UIControl>(Rect(0, 990, 10, 10)))->SetVisible(false);
    view->RecalculateContentSize();
    RunFrames();

    // Mostly sideways, so the list takes it and the view ignores the 10 upwards. The next drag is
    // mostly upright and goes to the view, leaving the list at -100.
    Drag({200, 150}, {100, 140}, 0.2f, 0.2f);
    Drag({200, 150}, {190, 90}, 0.2f, 0.2f);
    EXPECT_NEAR(list->GetScrollPosition(), -100, 0.01f);
    EXPECT_NEAR(view->GetVerticalScrollPosition(), -60, 0.01f);

    view->ScrollToVerticalPosition(-700, 0.3f);
    Advance(1);
    EXPECT_EQ(view->GetScrollPosition(), Vector2(0, -700));
}
} // namespace

namespace
{
TEST_F(ScrollingTest, AnElementSizeSetByHandBoundsTheScrollUntilTheContainerIsResized)
{
    UIScrollView* view = Add<UIScrollView>(Rect(0, 0, 300, 300));
    view->GetContainer()->SetSize({1000, 300});
    // Overrides the container's width of 1000, so the furthest position is 300 - 600 = -300.
    // Resizing the container to 1200 replaces the value, and 300 - 1200 = -900 may stay.
    view->GetHorizontalScroll().SetElementSize(600);
    view->SetPadding({-900, 0});
    RunFrames();
    Advance(1);
    EXPECT_EQ(view->GetPadding(), Vector2(-300, 0)) << "springs back to the end of 600";

    view->GetContainer()->SetSize({1200, 300});
    view->SetPadding({-900, 0});
    Advance(1);
    EXPECT_EQ(view->GetHorizontalScrollPosition(), -900);
}
} // namespace
