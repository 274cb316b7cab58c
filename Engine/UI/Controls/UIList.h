#pragma once

#include "Engine/UI/Controls/ScrollGesture.h"
#include "Engine/UI/Controls/ScrollHelper.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIListDelegate.h"
#include "Engine/UI/Controls/UIScrollBarDelegate.h"

#include <map>
#include <vector>

namespace Pelma
{
/// A scrolling row or column of cells, of which only those in view exist. It clips its contents.
class UIList : public UIControl, public UIScrollBarDelegate
{
public:
    enum eListOrientation
    {
        ORIENTATION_VERTICAL = 0,
        ORIENTATION_HORIZONTAL = 1,
    };

    explicit UIList(const Rect& rect = Rect(), eListOrientation orientation = ORIENTATION_VERTICAL);

    UIListDelegate* GetDelegate() const { return delegate; }
    /// Not retained; null is allowed.
    void SetDelegate(UIListDelegate* newDelegate);
    eListOrientation GetOrientation() const { return orientation; }
    void SetOrientation(eListOrientation newOrientation);

    /// Has the rows asked for again at the next update.
    void Refresh() { needRefresh = true; }
    /// A cell with this identifier that is not in use; null when there is none.
    RefPtr<UIListCell> GetReusableCell(const std::string& identifier);
    /// In list order.
    std::vector<UIListCell*> GetVisibleCells() const;

    /// The offset of the content: 0 at the start, NEGATIVE when scrolled on, positive when pulled past the start.
    float GetScrollPosition() const { return scroll.GetPosition(); }
    /// Takes the POSITIVE distance from the start.
    void SetScrollPosition(float distance);
    /// Brings the row to the start of the view, or as near as the end of the list allows.
    void ScrollToElement(int index);
    void ResetScrollPosition() { SetScrollPosition(0); }
    void SetSlowDownTime(float seconds) { scroll.SetSlowDownTime(seconds); }
    void SetBorderMoveModifier(float share) { scroll.SetBorderMoveModifier(share); }

    float VisibleAreaSize(UIScrollBar* bar) override;
    float TotalAreaSize(UIScrollBar* bar) override;
    float ViewPosition(UIScrollBar* bar) override;
    void OnViewPositionChanged(UIScrollBar* bar, float distance) override;

    using UIControl::AddControl;
    void AddControl(UIControl* control) override;
    void RemoveControl(UIControl* control) override;
    void RemoveAllControls() override;
    void SetSize(const Vector2& newSize) override;
    void SystemWillAppear() override;
    void Update(float timeElapsed) override;
    bool SystemInput(UIEvent* event) override;
    void CopyDataFrom(UIControl* source) override;

protected:
    ~UIList() override;

    RefPtr<UIControl> CreateBlank() const override;

    /// Asks for the rows again, now.
    void FullRefresh();
    /// Whether the rows will be asked for again at the next update.
    bool IsRefreshPending() const { return needRefresh; }
    bool IsTouched() const { return gesture.IsTouched(); }
    float GetContentSize() const { return rowOffsets.back(); }
    float GetViewSize() const;
    /// The parent of the cells; its position is the scroll position.
    UIControl* GetScrollContainer() const { return scrollContainer.Get(); }

    UIControl* GetContentContainer() const override { return scrollContainer.Get(); }

private:
    int GetAxis() const { return orientation == ORIENTATION_HORIZONTAL ? 0 : 1; }
    void CreateContainer();
    int GetRowCount() const { return static_cast<int>(rowOffsets.size()) - 1; }
    void ShowRowsInView();
    void ShowRow(int index);
    void HideRow(int index);
    void HideAllRows();
    void MoveContainer();
    void OnCellTapped(BaseObject* caller, void* userData, void* callerData);

    eListOrientation orientation;
    UIListDelegate* delegate = nullptr;
    RefPtr<UIControl> scrollContainer;
    ScrollHelper scroll;
    ScrollGesture gesture;

    std::vector<float> rowOffsets{0}; ///< Where each row starts, and then where the last one ends.
    std::map<int, RefPtr<UIListCell>> shownCells;
    std::vector<RefPtr<UIListCell>> spareCells;
    /// During a full refresh: the row that each cell showed before it, and the row being filled now.
    std::map<const UIListCell*, int> formerRows;
    int rowBeingShown = -1;
    std::optional<int> wantedRow; ///< To scroll to once the rows are known.
    bool needRefresh = true;
};
} // namespace Pelma
