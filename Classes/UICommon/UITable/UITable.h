#pragma once

#include "Classes/UICommon/UITable/TableModel.h"

#include <optional>

class TableModelFilter;

/// A grid that sorts by the column whose head is tapped. It is as large as its content and does not scroll.
class UITable : public Pelma::UIControl
{
public:
    explicit UITable(const Pelma::Rect& rect = {});

    /// Builds all cells, unless this is the model already. Null empties the table.
    void SetModel(TableModel* newModel);
    /// The filter is used during the call only. Null shows every row.
    void ApplyFilter(TableModelFilter* filter);
    void Reset();

private:
    struct Row
    {
        Pelma::RefPtr<Pelma::UIControl> control;
        bool visible = true;
    };

    void BuildHeader();
    void BuildRows();
    void RefreshRows();
    void OnHeaderColumnPressed(int column);

    Pelma::RefPtr<TableModel> model;
    Pelma::RefPtr<Pelma::UIControl> header;
    std::vector<Pelma::RefPtr<UITableHeaderColumn>> headerColumns;
    std::vector<Row> rows;
    std::vector<int> rowOrder; ///< Indices of `rows`, from the top down.
    std::optional<int> sortColumn;
};
