/*
 * Shows a model's rows under a header, and sorts and filters them without making the cells again.
 * The rows stay in model order in one list, while a second list of indices holds the order on
 * screen. Sorting changes only the indices and filtering only the visible flags; RefreshRows then
 * places the rows from both. The header has to be built before the rows, because its width becomes
 * the table's.
 */
#include "Classes/UICommon/UITable/UITable.h"

#include "Classes/UICommon/UITable/TableModelFilter.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UITable);

UITable::UITable(const Rect& rect)
    : UIControl(rect)
    , header(MakeRef<UIControl>())
{
}

void UITable::SetModel(TableModel* newModel)
{
    if (model == newModel)
    {
        return;
    }

    model = newModel;
    Reset();
    if (model)
    {
        BuildHeader();
        BuildRows();
    }
}

void UITable::ApplyFilter(TableModelFilter* filter)
{
    if (!model)
    {
        return;
    }

    // Goes through the rows in model order, so the filter is given the model's row numbers however
    // the table is sorted.
    for (int index = 0; Row & row : rows)
    {
        row.visible = !filter || filter->AcceptRow(index++);
    }
    RefreshRows();
}

void UITable::Reset()
{
    header->RemoveFromParent();
    header->RemoveAllControls();
    for (const Row& row : rows)
    {
        row.control->RemoveFromParent();
    }
    // These refer to one another by index and have to be cleared together. A sort column left
    // behind would point into the heads of the next model.
    headerColumns.clear();
    rows.clear();
    rowOrder.clear();
    sortColumn.reset();
}

void UITable::BuildHeader()
{
    float x = 0;
    for (int column = 0; column < model->GetColumnsCount(); ++column)
    {
        const RefPtr<UITableHeaderColumn> head = model->CreateHeaderColumn(column);
        head->SetActive(false);
        head->SetPosition({x, 0});
        head->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, [this, column] { OnHeaderColumnPressed(column); }});
        header->AddControl(head);
        headerColumns.push_back(head);
        // Widths of 100, 50 and 80 put the heads at 0, 100 and 150 and make the header 230 wide.
        // BuildRows adds up the same widths, which keeps cells under their heads.
        x += model->GetColumnWidth(column);
    }
    header->SetSize({x, model->GetHeaderHeight()});
    AddControl(header);
}

void UITable::BuildRows()
{
    for (int index = 0; index < model->GetRowsCount(); ++index)
    {
        const RefPtr<UIControl> row = MakeRef<UIControl>();
        float x = 0;
        for (int column = 0; column < model->GetColumnsCount(); ++column)
        {
            row->AddControl(model->CreateCell(index, column))->SetPosition({x, 0});
            x += model->GetColumnWidth(column);
        }
        rows.push_back({row});
        rowOrder.push_back(index);
    }
    RefreshRows();
}

// With a header 30 high and rows 20 high, three rows of which the second is hidden lie at 30 and
// 50, and the table is 70 high.
void UITable::RefreshRows()
{
    float y = model->GetHeaderHeight();
    for (const int index : rowOrder)
    {
        const Row& row = rows[index];
        if (!row.visible)
        {
            // The row list still owns the control, so the row can come back under another filter.
            row.control->RemoveFromParent();
            continue;
        }

        AddControl(row.control)->SetPosition({0, y});
        y += model->GetRowHeight();
    }
    SetSize({header->GetSize().x, y});
}

void UITable::OnHeaderColumnPressed(int column)
{
    if (!model->CanSortByColumn(column))
    {
        return;
    }

    UITableHeaderColumn& head = *headerColumns[column];
    if (sortColumn == column)
    {
        // Only a repeated tap turns the order round. A newly chosen column sorts in the order its
        // head already has.
        head.ToggleOrder();
    }
    else
    {
        if (sortColumn)
        {
            headerColumns[*sortColumn]->SetActive(false);
        }
        sortColumn = column;
        head.SetActive(true);
    }

    const bool ascending = head.GetOrder() == UITableHeaderColumn::ORDER_ASCENDING;
    std::ranges::sort(rowOrder, [&](int first, int second) {
        // Descending order swaps the rows and does not negate the result: a negated comparison
        // would be true both ways for equal rows, which the sort does not allow. Equal rows may
        // end up in any order. Hidden rows are sorted too, so they reappear in the right place.
        return ascending ? model->CompareRows(column, first, second) : model->CompareRows(column, second, first);
    });
    RefreshRows();
}
