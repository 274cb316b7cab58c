#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/UICommon/UITable/TableModel.h"
#include "Classes/UICommon/UITable/TableModelFilter.h"
#include "Engine/Core/Base/Message.h"

#include <vector>

namespace Pelma
{
class UIPackage;
}

/// The vehicles that a quest accepts, by nation, class, level and name. The owned ones are marked.
class QuestVoduvTableModel final : public TableModel
{
public:
    static constexpr int COLUMN_COUNT = 4;

    explicit QuestVoduvTableModel(Pelma::UIPackage* package);

    int GetColumnsCount() const override { return static_cast<int>(headers.size()); }
    int GetRowsCount() const override { return static_cast<int>(rows.size()); }
    float GetRowHeight() const override;
    float GetHeaderHeight() const override;
    float GetColumnWidth(int /*column*/) const override { return columnWidth; }
    bool CanSortByColumn(int /*column*/) const override { return true; }
    bool CompareRows(int column, int firstRow, int secondRow) const override;
    Pelma::RefPtr<Pelma::UIControl> CreateCell(int row, int column) override;
    Pelma::RefPtr<UITableHeaderColumn> CreateHeaderColumn(int column) override;

    void SetColumnWidth(float width) { columnWidth = width; }
    void AddVehicle(const ItemCompactDescr& vehicle, bool inHangar);
    bool IsInHangar(int row) const { return row >= 0 && row < std::ssize(inHangar) && inHangar[row]; }
    int GetTotalVehicles() const { return GetRowsCount(); }
    int GetVehiclesInHangar() const;
    /// Gets the pressed row's vehicle (`AsVoidPointer`) as its caller data.
    void SetVehiclePressedMessage(const Pelma::Message& message) { vehiclePressed = message; }

private:
    void OnVehiclePressed(Pelma::BaseObject* caller, void* vehicle, void* callerData);

    std::vector<Pelma::RefPtr<UITableHeaderColumn>> headers;
    std::vector<Pelma::RefPtr<Pelma::UIControl>> cells;
    float columnWidth = 150.0f;
    std::vector<ItemCompactDescr> rows;
    std::vector<bool> inHangar;
    Pelma::Message vehiclePressed;
};

/// Shows only the owned vehicles of the model.
class QuestVoduvTableModelFilter final : public TableModelFilter
{
public:
    explicit QuestVoduvTableModelFilter(const QuestVoduvTableModel* model)
        : model(model)
    {
    }

    bool AcceptRow(int row) override { return model->IsInHangar(row); }

private:
    const QuestVoduvTableModel* model;
};

/// A header of the quest's vehicle table: light while it sorts, with the arrow of its order.
class UIQuestTableHeaderColumn final : public UITableHeaderColumn
{
public:
    static constexpr Pelma::Color ACTIVE_COLOR{0.627451f, 0.733333f, 0.815686f, 1.0f};
    static constexpr Pelma::Color INACTIVE_COLOR{0, 0, 0, 0.75f};

    using UITableHeaderColumn::UITableHeaderColumn;

    void SetOrder(eSortOrder newOrder) override;
    void SetActive(bool isActive) override;
};
