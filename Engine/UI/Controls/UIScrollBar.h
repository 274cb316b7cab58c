#pragma once

#include "Engine/UI/Controls/UIScrollBarDelegate.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// Shows which part of its delegate's content is in view, and scrolls it when dragged. The slider, a child named
/// "slider", is hidden while everything fits. A bar added to a list or a scroll view takes that as its delegate.
class UIScrollBar : public UIControl
{
public:
    enum eScrollOrientation
    {
        ORIENTATION_VERTICAL = 0,
        ORIENTATION_HORIZONTAL = 1,
    };

    explicit UIScrollBar(const Rect& rect = Rect(), eScrollOrientation orientation = ORIENTATION_VERTICAL);

    UIScrollBarDelegate* GetDelegate() const { return delegate; }
    /// Not retained; null is allowed.
    void SetDelegate(UIScrollBarDelegate* newDelegate) { delegate = newDelegate; }
    eScrollOrientation GetOrientation() const { return orientation; }
    void SetOrientation(eScrollOrientation newOrientation) { orientation = newOrientation; }
    /// Makes `scroller` the delegate of `control`, or ends that, if the control is a scroll bar.
    static void Bind(UIControl* control, UIScrollBarDelegate* scroller);
    static void Unbind(UIControl* control, const UIScrollBarDelegate* scroller);

    UIControl* GetSlider() const { return slider.Get(); }

    void Update(float timeElapsed) override;
    void Input(UIEvent* event) override;
    void CopyDataFrom(UIControl* source) override;

protected:
    ~UIScrollBar() override = default;

    RefPtr<UIControl> CreateBlank() const override;

private:
    int GetAxis() const { return orientation == ORIENTATION_HORIZONTAL ? 0 : 1; }
    void FindOrCreateSlider();
    void PlaceSlider();

    eScrollOrientation orientation;
    UIScrollBarDelegate* delegate = nullptr;
    RefPtr<UIControl> slider;
    float grabOffset = 0; ///< From the slider's start to the finger.
};
} // namespace Pelma
