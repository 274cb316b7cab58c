#pragma once

#include "Classes/UICommon/UITable/UITableHeaderColumn.h"

/// The data of a `UITable`, and the controls that show them.
class TableModel : public Pelma::BaseObject
{
public:
    virtual int GetColumnsCount() const = 0;
    virtual int GetRowsCount() const = 0;
    virtual float GetRowHeight() const = 0;
    virtual float GetHeaderHeight() const = 0;
    virtual float GetColumnWidth(int column) const = 0;
    virtual bool CanSortByColumn(int column) const = 0;
    /// Whether `firstRow` goes before `secondRow` in ascending order.
    virtual bool CompareRows(int column, int firstRow, int secondRow) const = 0;
    virtual Pelma::RefPtr<Pelma::UIControl> CreateCell(int row, int column) = 0;
    virtual Pelma::RefPtr<UITableHeaderColumn> CreateHeaderColumn(int column) = 0;
};
