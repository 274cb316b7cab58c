/*
 * Converts between a delegate's scroll position and the place of a slider on a track. Update reads
 * the sizes and position from the delegate and lays out the slider; Input goes the other way and
 * hands the delegate a distance, so the slider itself follows at the next update. The delegate is
 * a plain pointer that its owner has to clear through Unbind.
 */
#include "Engine/UI/Controls/UIScrollBar.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

namespace Pelma
{
PELMA_REGISTER_CLASS(UIScrollBar);

namespace
{
constexpr char kSliderName[] = "slider";
constexpr float kMinSliderLength = 24;
} // namespace

UIScrollBar::UIScrollBar(const Rect& rect, eScrollOrientation orientation)
    : UIControl(rect)
    , orientation(orientation)
{
    FindOrCreateSlider();
}

void UIScrollBar::Bind(UIControl* control, UIScrollBarDelegate* scroller)
{
    if (auto* bar = dynamic_cast<UIScrollBar*>(control); bar && !bar->delegate)
    {
        bar->delegate = scroller;
    }
}

void UIScrollBar::Unbind(UIControl* control, const UIScrollBarDelegate* scroller)
{
    if (auto* bar = dynamic_cast<UIScrollBar*>(control); bar && bar->delegate == scroller)
    {
        bar->delegate = nullptr;
    }
}

void UIScrollBar::FindOrCreateSlider()
{
    slider = FindByName(kSliderName, false);
    if (!slider)
    {
        slider = AddControl(MakeRef<UIControl>());
        slider->SetName(kSliderName);
        slider->SetInputEnabled(false);
    }
}

void UIScrollBar::Update(float /*timeElapsed*/)
{
    PlaceSlider();
}

void UIScrollBar::PlaceSlider()
{
    const float visibleSize = delegate ? delegate->VisibleAreaSize(this) : 0;
    const float totalSize = delegate ? delegate->TotalAreaSize(this) : 0;
    // Without a delegate both sizes are 0 and the slider is hidden, so the code below has a
    // delegate and a divisor above 0.
    slider->SetVisible(visibleSize > 0 && totalSize > visibleSize);
    if (!slider->GetVisible())
    {
        return;
    }

    const int axis = GetAxis();
    const float track = GetSize()[axis];
    // With a track of 200, 100 of 400 visible and a position of -150, the slider is 50 long and
    // halfway along: 150 * 0.5 = 75. The minimum length gives way to a shorter track.
    const float way = std::clamp(-delegate->ViewPosition(this) / (totalSize - visibleSize), 0.0f, 1.0f);
    Vector2 sliderSize = GetSize();
    sliderSize[axis] = std::min(std::max(track * visibleSize / totalSize, kMinSliderLength), track);
    Vector2 corner;
    corner[axis] = (track - sliderSize[axis]) * way;
    slider->SetRect({corner, sliderSize});
}

void UIScrollBar::Input(UIEvent* event)
{
    const int axis = GetAxis();
    const float sliderLength = slider->GetSize()[axis];
    const float freeTrack = GetSize()[axis] - sliderLength;
    if (!delegate || !slider->GetVisible() || freeTrack <= 0 || event->phase == UIEvent::PHASE_CANCELLED)
    {
        return;
    }

    const float finger = GetGeometricData().ToLocal(event->point)[axis];
    if (event->phase == UIEvent::PHASE_BEGAN)
    {
        grabOffset = finger - slider->GetRect().GetPosition()[axis];
        // A press beside the slider takes hold of its middle, so the slider jumps to the finger.
        if (grabOffset < 0 || grabOffset > sliderLength)
        {
            grabOffset = sliderLength / 2;
        }
    }

    event->RaiseHandledLevel(UIEvent::INPUT_HANDLED_HARD);
    // Reverses PlaceSlider: in that example a slider held at 20 with the finger at 125 gives 105 /
    // 150 = 0.7, a distance of 210.
    const float way = std::clamp((finger - grabOffset) / freeTrack, 0.0f, 1.0f);
    delegate->OnViewPositionChanged(this, way * (delegate->TotalAreaSize(this) - delegate->VisibleAreaSize(this)));
}

RefPtr<UIControl> UIScrollBar::CreateBlank() const
{
    return MakeRef<UIScrollBar>();
}

void UIScrollBar::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // Copying may replace the children, so the slider is looked up again by name.
    FindOrCreateSlider();
    if (const auto* bar = dynamic_cast<const UIScrollBar*>(source))
    {
        orientation = bar->orientation;
    }
}
} // namespace Pelma
