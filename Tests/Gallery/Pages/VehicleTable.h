#pragma once

#include "Classes/UICommon/UITable/TableModel.h"
#include "Classes/UICommon/UITable/TableModelFilter.h"

/// Four vehicles, sortable by name and by level but not by class. As a filter it passes those from level 5 on.
class VehicleTable final : public TableModel, public TableModelFilter
{
public:
    int GetColumnsCount() const override;
    int GetRowsCount() const override;
    float GetRowHeight() const override { return 48; }
    float GetHeaderHeight() const override { return 48; }
    float GetColumnWidth(int) const override { return 200; }
    bool CanSortByColumn(int column) const override;
    bool CompareRows(int column, int firstRow, int secondRow) const override;
    Pelma::RefPtr<Pelma::UIControl> CreateCell(int row, int column) override;
    Pelma::RefPtr<UITableHeaderColumn> CreateHeaderColumn(int column) override;
    bool AcceptRow(int row) override;
};
