#pragma once

#include "Engine/UI/UIControl.h"

/// The head of a table's column. A subclass overrides the setters to show the order and the active state.
class UITableHeaderColumn : public Pelma::UIControl
{
public:
    enum eSortOrder
    {
        ORDER_ASCENDING = 0,
        ORDER_DESCENDING = 1,
    };

    using UIControl::UIControl;

    virtual eSortOrder GetOrder() const { return order; }
    virtual void SetOrder(eSortOrder newOrder) { order = newOrder; }
    void ToggleOrder();
    /// Whether the table is sorted by this column.
    virtual bool IsActive() const { return active; }
    virtual void SetActive(bool isActive) { active = isActive; }

    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    eSortOrder order = ORDER_ASCENDING;
    bool active = false;
};
