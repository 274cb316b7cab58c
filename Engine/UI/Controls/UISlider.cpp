/*
 * Turns a touch on a track into a value and shows that value by the place of a thumb. Touches and
 * SetValue both go through ChangeValue, which reports the change; a new range, a new size, loading
 * and copying only place the thumb again. Input and PlaceThumb are inverse mappings over the same
 * travel, the track's width less the thumb's, so they must change together.
 */
#include "Engine/UI/Controls/UISlider.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/UI/Layout/LayoutNode.h"

#include <algorithm>

namespace Pelma
{
PELMA_REGISTER_CLASS(UISlider);

namespace
{
constexpr char kThumbName[] = "thumbSpriteControl";
} // namespace

UISlider::UISlider(const Rect& rect)
    : UIControl(rect)
    , thumb(MakeRef<UIControl>())
    , minBackground(MakeRef<UIControlBackground>())
{
    thumb->SetName(kThumbName);
    thumb->SetInputEnabled(false);
    AddControl(thumb);
}

void UISlider::SetValue(float newValue)
{
    ChangeValue(newValue, nullptr);
}

void UISlider::SetMinMaxValue(float newMin, float newMax)
{
    minValue = newMin;
    maxValue = newMax;
    PlaceThumb();
}

void UISlider::SetSize(const Vector2& newSize)
{
    UIControl::SetSize(newSize);
    PlaceThumb();
}

void UISlider::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    UIGeometricData filled = geometry;
    filled.size.x = thumb->GetRect().GetCenter().x;
    minBackground->Draw(filled);
}

void UISlider::Input(UIEvent* event)
{
    // The travel is a divisor below. A thumb as wide as the track leaves none, and the event is
    // then not taken.
    if (event->phase == UIEvent::PHASE_CANCELLED || GetTravel() <= 0)
    {
        return;
    }

    // A list around the slider must not take the drag for scrolling.
    event->RaiseHandledLevel(UIEvent::INPUT_HANDLED_HARD);
    // Half the thumb is subtracted so that its centre comes under the finger. With a track of 200
    // and a thumb of 20, a touch at 100 gives 90 of 180, which is 5 in a range from 0 to 10.
    const float x = GetGeometricData().ToLocal(event->point).x - thumb->GetSize().x / 2;
    ChangeValue(Lerp(minValue, maxValue, std::clamp(x / GetTravel(), 0.0f, 1.0f)), event);
}

void UISlider::LoadFromYamlNode(const LayoutNode& node, UIYamlLoader&)
{
    // Written straight into the fields, so loading raises no event.
    for (const auto& [key, field] : {std::pair{"min", &minValue}, {"max", &maxValue}, {"value", &value}})
    {
        if (const LayoutValue* number = node.Find(key))
        {
            *field = number->AsFloat();
        }
    }
    if (const LayoutValue* frame = node.Find("filledFrame"))
    {
        // A clone, so that the other frame does not show on the track too.
        minBackground = GetBackground()->Clone();
        minBackground->SetFrame(frame->AsInt());
    }
}

void UISlider::LoadFromYamlNodeCompleted()
{
    PlaceThumb();
}

void UISlider::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // The copied children may include a thumb, which must replace the own one or PlaceThumb would
    // move the wrong control.
    if (UIControl* copiedThumb = FindByName(kThumbName, false))
    {
        thumb = copiedThumb;
    }
    else
    {
        AddControl(thumb);
    }

    if (const auto* slider = dynamic_cast<UISlider*>(source))
    {
        minBackground = slider->minBackground->Clone();
        value = slider->value;
        SetMinMaxValue(slider->minValue, slider->maxValue);
    }
}

RefPtr<UIControl> UISlider::CreateBlank() const
{
    return MakeRef<UISlider>();
}

void UISlider::ChangeValue(float newValue, UIEvent* cause)
{
    // The value is stored and the thumb placed before the event, so a handler sees the new state.
    if (std::exchange(value, newValue) != newValue)
    {
        PlaceThumb();
        PerformEventWithData(EVENT_VALUE_CHANGED, cause);
    }
}

float UISlider::GetTravel() const
{
    return GetSize().x - thumb->GetSize().x;
}

void UISlider::PlaceThumb()
{
    // An empty or reversed range puts the thumb at the start. A value of 15 in a range up to 10
    // shows at the end but stays 15.
    const float fraction = maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
    const Vector2 corner(fraction * GetTravel(), (GetSize().y - thumb->GetSize().y) / 2);
    thumb->SetPosition(corner + thumb->GetPivotPoint());
}
} // namespace Pelma
