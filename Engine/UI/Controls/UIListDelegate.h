#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/Controls/UIListCell.h"

namespace Pelma
{
class UIList;

/// Supplies the rows of a UIList.
class UIListDelegate
{
public:
    static constexpr int kDefaultCellSize = 44;

    virtual ~UIListDelegate() = default;

    virtual int ElementsCount(UIList* list) = 0;
    /// Fills and returns a cell: `list->GetReusableCell(identifier)` or, when that gives null, a new one.
    virtual RefPtr<UIListCell> CellAtIndex(UIList* list, int index) = 0;
    /// Only the size along the list's direction is asked for; across it a cell keeps its own size or anchors.
    virtual int CellWidth(UIList* /*list*/, int /*index*/) { return kDefaultCellSize; }
    virtual int CellHeight(UIList* /*list*/, int /*index*/) { return kDefaultCellSize; }
    virtual void OnCellSelected(UIList* /*list*/, UIListCell* /*cell*/) {}
};
} // namespace Pelma
