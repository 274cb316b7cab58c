/*
 * Shows a scrolling list by keeping cells only for the rows in view and filling them through a
 * delegate. FullRefresh asks the delegate for the row lengths and turns them into running offsets;
 * ShowRowsInView searches these at each update to hide and show rows. Setters mostly just mark a
 * refresh as due, so the next Update does the work. Cells move between the shown map and the spare
 * list, while scrolling moves only the container that holds them. Scroll offsets are zero or
 * negative inside the content, whereas callers and scroll bars pass positive distances.
 */
#include "Engine/UI/Controls/UIList.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIScrollBar.h"

#include <algorithm>

namespace Pelma
{
PELMA_REGISTER_CLASS(UIList);

namespace
{
constexpr char kContainerName[] = "scrollContainer";
/// A delegate that never asks for spare cells must not pile them up.
constexpr std::size_t kMaxSpareCells = 128;
} // namespace

UIList::UIList(const Rect& rect, eListOrientation orientation)
    : UIControl(rect)
    , orientation(orientation)
{
    SetClipContents(true);
    // The other methods use the container without a null check, so it has to exist from
    // construction on.
    CreateContainer();
}

UIList::~UIList()
{
    // Scroll bars hold a plain pointer to the list and may outlive it, so that pointer is cleared
    // here.
    for (const RefPtr<UIControl>& child : GetChildren())
    {
        UIScrollBar::Unbind(child.Get(), this);
    }
}

void UIList::CreateContainer()
{
    scrollContainer = MakeRef<UIControl>(Rect({}, GetSize()));
    scrollContainer->SetName(kContainerName);
    scrollContainer->SetInputEnabled(false);
    scrollContainer->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_TO_PARENT);
    BringChildBack(scrollContainer.Get());
}

void UIList::SetDelegate(UIListDelegate* newDelegate)
{
    delegate = newDelegate;
    Refresh();
}

void UIList::SetOrientation(eListOrientation newOrientation)
{
    orientation = newOrientation;
    Refresh();
}

// The cell returned stays among the spares until ShowRow takes it out, so a second call with the
// same identifier before then can give the same cell.
RefPtr<UIListCell> UIList::GetReusableCell(const std::string& identifier)
{
    // A row filled again by a refresh gets the cell that it had, when that is of the kind asked for.
    const auto own = std::find_if(spareCells.begin(), spareCells.end(), [&](const RefPtr<UIListCell>& cell) {
        const auto former = formerRows.find(cell.Get());
        return cell->identifier == identifier && former != formerRows.end() && former->second == rowBeingShown;
    });
    if (own != spareCells.end())
    {
        return *own;
    }
    const auto spare = std::find_if(spareCells.begin(), spareCells.end(),
                                    [&](const RefPtr<UIListCell>& cell) { return cell->identifier == identifier; });
    return spare == spareCells.end() ? nullptr : *spare;
}

std::vector<UIListCell*> UIList::GetVisibleCells() const
{
    std::vector<UIListCell*> cells;
    for (const auto& [index, cell] : shownCells)
    {
        cells.push_back(cell.Get());
    }
    return cells;
}

void UIList::SetScrollPosition(float distance)
{
    // An explicit position overrules a ScrollToElement that is still waiting for the rows.
    wantedRow.reset();
    // Subtracting from 0 turns a distance of 0 into plain 0, where a unary minus would give
    // negative zero.
    scroll.SetPosition(0 - distance);
    MoveContainer();
}

void UIList::ScrollToElement(int index)
{
    // The offsets are out of date while a refresh is due, so the row is only noted and FullRefresh
    // scrolls to it.
    if (needRefresh)
    {
        wantedRow = index;
        return;
    }
    // With ten rows of 44 in a view of 100, row 2 gives 88, while row 9 starts at 396 but is held
    // to 440 - 100 = 340. An index past the end picks the last offset, the end of the content.
    const float rowStart = rowOffsets[std::clamp(index, 0, GetRowCount())];
    SetScrollPosition(std::min(rowStart, std::max(GetContentSize() - GetViewSize(), 0.0f)));
}

float UIList::GetViewSize() const
{
    return GetSize()[GetAxis()];
}

float UIList::VisibleAreaSize(UIScrollBar* /*bar*/)
{
    return GetViewSize();
}

float UIList::TotalAreaSize(UIScrollBar* /*bar*/)
{
    return GetContentSize();
}

float UIList::ViewPosition(UIScrollBar* /*bar*/)
{
    return GetScrollPosition();
}

void UIList::OnViewPositionChanged(UIScrollBar* /*bar*/, float distance)
{
    SetScrollPosition(distance);
}

void UIList::AddControl(UIControl* control)
{
    UIControl::AddControl(control);
    UIScrollBar::Bind(control, this);
}

void UIList::RemoveControl(UIControl* control)
{
    if (control && control->GetParent() == this && scrollContainer != control)
    {
        // Unbinding comes first because the removal may release the last reference to the control.
        UIScrollBar::Unbind(control, this);
        UIControl::RemoveControl(control);
    }
}

void UIList::RemoveAllControls()
{
    UIControl::RemoveAllControls();
    // Hiding turns the shown cells into spares, so the spares can only be cleared after it.
    HideAllRows();
    spareCells.clear();
    Refresh();
}

void UIList::SetSize(const Vector2& newSize)
{
    if (newSize != GetSize())
    {
        Refresh();
    }
    UIControl::SetSize(newSize);
    scrollContainer->SetSize(newSize);
}

void UIList::SystemWillAppear()
{
    Refresh();
    UIControl::SystemWillAppear();
}

void UIList::Update(float timeElapsed)
{
    // Rows must be known before the scroll moves, and the container must be moved before the rows
    // in view are chosen.
    if (needRefresh)
    {
        FullRefresh();
    }
    gesture.DropLostTouch(*this);
    scroll.GetPosition(gesture.TakeMovement()[GetAxis()], timeElapsed, gesture.IsTouched());
    MoveContainer();
    ShowRowsInView();
}

bool UIList::SystemInput(UIEvent* event)
{
    // Handlers run by the event may drop the last outside reference to the list; this one keeps it
    // alive until the gesture has been updated.
    const RefPtr<UIList> self(this);
    const bool consumed = UIControl::SystemInput(event);
    const bool horizontal = orientation == ORIENTATION_HORIZONTAL;
    gesture.Observe(*this, *event, consumed, {horizontal, !horizontal, scroll.IsCoasting()});
    return consumed;
}

void UIList::FullRefresh()
{
    // Cleared first, so that a Refresh called by the delegate below counts for the next update,
    // and so that ScrollToElement further down acts at once.
    needRefresh = false;
    // The shown cells become spares but stay where they are until the rows are filled again: a row keeps its cell,
    // and a finger on it keeps its touch. Those that no row takes back leave at the end.
    std::vector<RefPtr<UIListCell>> retired;
    for (const auto& [index, cell] : shownCells)
    {
        formerRows[cell.Get()] = index;
        cell->index = -1;
        retired.push_back(cell);
    }
    shownCells.clear();
    // Placed in front, these cells are found before older spares, and the trimming at the end
    // drops the older ones first.
    spareCells.insert(spareCells.begin(), retired.begin(), retired.end());

    // Holds one entry more than there are rows: lengths 44, 60 and 44 give 0, 44, 104, 148.
    // Negative lengths count as 0, because the searches in ShowRowsInView need offsets that never
    // fall.
    std::vector<float> offsets{0};
    const int count = delegate ? delegate->ElementsCount(this) : 0;
    for (int index = 0; index < count; ++index)
    {
        const int length = GetAxis() == 0 ? delegate->CellWidth(this, index) : delegate->CellHeight(this, index);
        offsets.push_back(offsets.back() + static_cast<float>(std::max(length, 0)));
    }
    // Must be worked out before the old offsets and view size are overwritten. Only shrunken
    // content or a grown view pulls the position back to the end at once.
    const bool shrank = offsets.back() < GetContentSize() || GetViewSize() > scroll.GetViewSize();
    rowOffsets = std::move(offsets);

    scroll.SetViewSize(GetViewSize());
    scroll.SetElementSize(GetContentSize());
    if (wantedRow)
    {
        ScrollToElement(*wantedRow);
    }
    else if (shrank && scroll.GetPosition() < scroll.GetEndPosition())
    {
        scroll.SetPosition(scroll.GetEndPosition());
    }
    MoveContainer();
    ShowRowsInView();

    formerRows.clear();
    for (const RefPtr<UIListCell>& cell : retired)
    {
        // A cell that a row took back has its index again, and one moved to another parent is left
        // there.
        if (cell->index < 0 && cell->GetParent() == scrollContainer.Get())
        {
            scrollContainer->RemoveControl(cell.Get());
        }
    }
    if (spareCells.size() > kMaxSpareCells)
    {
        spareCells.resize(kMaxSpareCells);
    }
}

void UIList::ShowRowsInView()
{
    const float viewStart = -scroll.GetPosition();
    const auto begin = rowOffsets.begin();
    // Finds the first row that ends after the view's start, and then the first that starts at or
    // after its end. With rows of 44, a view of 100 and a distance of 50, these are 1 and 4, so
    // rows 1 to 3 are shown. An empty list gives 0 and 0.
    const int first = static_cast<int>(std::upper_bound(begin + 1, rowOffsets.end(), viewStart) - (begin + 1));
    const int end = static_cast<int>(std::lower_bound(begin, rowOffsets.end() - 1, viewStart + GetViewSize()) - begin);

    while (!shownCells.empty() && shownCells.begin()->first < first)
    {
        HideRow(shownCells.begin()->first);
    }
    while (!shownCells.empty() && shownCells.rbegin()->first >= end)
    {
        HideRow(shownCells.rbegin()->first);
    }

    // The delegate's data may have shrunk ahead of its call of Refresh.
    for (int index = first; index < end && index < GetRowCount() && delegate; ++index)
    {
        if (!shownCells.contains(index) && index < delegate->ElementsCount(this))
        {
            ShowRow(index);
        }
    }
}

void UIList::ShowRow(int index)
{
    rowBeingShown = index;
    const RefPtr<UIListCell> cell = delegate->CellAtIndex(this, index);
    rowBeingShown = -1;
    // CellAtIndex may return null; the row then stays empty and is asked for again at the next
    // update.
    if (!cell || index >= GetRowCount())
    {
        return;
    }

    // A delegate that keeps its own cells may move one to another row.
    std::erase_if(shownCells, [&](const auto& shown) { return shown.second == cell; });
    std::erase(spareCells, cell);
    shownCells[index] = cell;
    cell->index = index;

    const int axis = GetAxis();
    // The list sets size and place along its direction, so anchors on that axis are switched off;
    // those across it stay.
    for (const Anchor anchor : axis == 0 ? std::array{Anchor::Left, Anchor::HCenter, Anchor::Right}
                                         : std::array{Anchor::Top, Anchor::VCenter, Anchor::Bottom})
    {
        cell->SetAnchorEnabled(anchor, false);
    }
    Vector2 cellSize = cell->GetSize();
    cellSize[axis] = rowOffsets[index + 1] - rowOffsets[index];
    if (cellSize[1 - axis] == 0)
    {
        cellSize[1 - axis] = GetSize()[1 - axis];
    }
    Vector2 place = cell->GetPosition();
    // A position refers to the pivot point: a row starting at 88 with a pivot at 22 is placed at
    // 110.
    place[axis] = rowOffsets[index] + cell->GetPivotPoint()[axis];
    cell->SetPosition(place);
    if (cellSize != cell->GetSize())
    {
        cell->SetSize(cellSize);
    }

    const Message onTap(this, &UIList::OnCellTapped);
    // A cell used again still has its handler; removing it first keeps a tap from being reported
    // twice.
    cell->RemoveEvent(EVENT_TOUCH_UP_INSIDE, onTap);
    cell->AddEvent(EVENT_TOUCH_UP_INSIDE, onTap);

    // Children stay in list order, which is what paths and overlapping cells expect.
    const auto following = shownCells.upper_bound(index);
    if (following == shownCells.end())
    {
        scrollContainer->AddControl(cell);
    }
    else
    {
        scrollContainer->InsertChildBelow(cell.Get(), following->second.Get());
    }
}

void UIList::HideRow(int index)
{
    // The local reference keeps the cell alive once the map and the container have let go of it.
    const RefPtr<UIListCell> cell = std::move(shownCells.extract(index).mapped());
    scrollContainer->RemoveControl(cell.Get());
    cell->index = -1;

    if (spareCells.size() < kMaxSpareCells)
    {
        spareCells.push_back(cell);
    }
}

void UIList::HideAllRows()
{
    while (!shownCells.empty())
    {
        HideRow(shownCells.begin()->first);
    }
}

void UIList::MoveContainer()
{
    Vector2 offset;
    offset[GetAxis()] = scroll.GetPosition();
    scrollContainer->SetPosition(offset);
}

void UIList::OnCellTapped(BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    auto* cell = dynamic_cast<UIListCell*>(caller);
    // A cell that is no longer in the container is not reported.
    if (delegate && cell && scrollContainer == cell->GetParent())
    {
        delegate->OnCellSelected(this, cell);
    }
}

RefPtr<UIControl> UIList::CreateBlank() const
{
    return MakeRef<UIList>();
}

void UIList::CopyDataFrom(UIControl* source)
{
    HideAllRows();
    // The list's own RemoveControl refuses the container, so the base version is called. The
    // member keeps the old container alive until CreateContainer replaces it.
    UIControl::RemoveControl(scrollContainer.Get());
    UIControl::CopyDataFrom(source);
    if (const auto* list = dynamic_cast<const UIList*>(source))
    {
        orientation = list->orientation;
        // The copy of the container holds copies of cells, which only a delegate may supply.
        UIControl::RemoveControl(FindByName(kContainerName, false));
    }
    CreateContainer();
    Refresh();
}
} // namespace Pelma
