#pragma once

#include "Engine/UI/Controls/ScrollGesture.h"
#include "Engine/UI/Controls/ScrollHelper.h"
#include "Engine/UI/Controls/UIScrollBarDelegate.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// A clipped window on content that scrolls along each axis on which it is larger than the view.
///
/// AddControl puts a control into the container, a child named "scrollContainerControl"; only scroll bars stay direct
/// children. The container's size is the size of the content, and its position the scroll position: 0 at the start
/// and negative when scrolled.
class UIScrollView : public UIControl, public UIScrollBarDelegate
{
public:
    explicit UIScrollView(const Rect& rect = Rect());

    UIControl* GetContainer() const { return container.Get(); }
    /// Sizes the container to hold its children, and to be no smaller than the view.
    /// A hidden child counts only when it has no children of its own, so that it can serve as a spacer.
    void RecalculateContentSize();

    /// The setters stop any scrolling.
    Vector2 GetScrollPosition() const { return container->GetPosition(); }
    void SetScrollPosition(const Vector2& offset);
    float GetHorizontalScrollPosition() const { return GetScrollPosition().x; }
    void SetHorizontalScrollPosition(float offset);
    float GetVerticalScrollPosition() const { return GetScrollPosition().y; }
    void SetVerticalScrollPosition(float offset);
    void ScrollToTop() { SetVerticalScrollPosition(0); }
    /// The scroll position of both axes under another name: 0 at the start, negative when scrolled, and current while
    /// a finger drags the content.
    Vector2 GetPadding() const { return GetScrollPosition(); }
    void SetPadding(const Vector2& offset) { SetScrollPosition(offset); }
    /// The scrolling along each axis. An element size set here holds until the container is resized.
    ScrollHelper& GetHorizontalScroll()
    {
        SyncHelpers();
        return scrolls[0];
    }
    ScrollHelper& GetVerticalScroll()
    {
        SyncHelpers();
        return scrolls[1];
    }

    void ScrollToPosition(const Vector2& offset, float seconds);
    void ScrollToHorizontalPosition(float offset, float seconds);
    void ScrollToVerticalPosition(float offset, float seconds);

    float VisibleAreaSize(UIScrollBar* bar) override;
    float TotalAreaSize(UIScrollBar* bar) override;
    float ViewPosition(UIScrollBar* bar) override;
    void OnViewPositionChanged(UIScrollBar* bar, float distance) override;

    using UIControl::AddControl;
    void AddControl(UIControl* control) override;
    void RemoveControl(UIControl* control) override;
    /// Empties the container; the scroll bars stay.
    void RemoveAllControls() override;
    void SetSize(const Vector2& newSize) override;
    void Update(float timeElapsed) override;
    bool SystemInput(UIEvent* event) override;
    void CopyDataFrom(UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

protected:
    ~UIScrollView() override;

    RefPtr<UIControl> CreateBlank() const override;

    UIControl* GetContentContainer() const override { return container.Get(); }

private:
    void CreateContainer();
    void SyncHelpers();

    RefPtr<UIControl> container;
    std::array<ScrollHelper, 2> scrolls; ///< By axis.
    Vector2 syncedContentSize{-1, -1};   ///< The container's size when the scrolls last took it as their element size.
    ScrollGesture gesture;
    bool sizedByLayout = false; ///< Content from a layout is measured again whenever the view is resized.
};
} // namespace Pelma
