#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// A horizontal track with a thumb, the child "thumbSpriteControl". The own background is the track.
/// EVENT_VALUE_CHANGED comes with every change, from code too.
class UISlider : public UIControl
{
public:
    explicit UISlider(const Rect& rect = Rect());

    float GetValue() const { return value; }
    /// Not held to the range, so that the value and the range can be set in any order.
    void SetValue(float newValue);
    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    void SetMinValue(float newMin) { SetMinMaxValue(newMin, maxValue); }
    void SetMaxValue(float newMax) { SetMinMaxValue(minValue, newMax); }
    void SetMinMaxValue(float newMin, float newMax);

    UIControl* GetThumb() const { return thumb.Get(); }
    /// Drawn over the track, from its start to the thumb.
    UIControlBackground* GetMinBackground() const { return minBackground.Get(); }
    UIControlBackground* GetMaxBackground() const { return GetBackground(); }

    void SetSize(const Vector2& newSize) override;
    void Draw(const UIGeometricData& geometry) override;
    void Input(UIEvent* event) override;
    void LoadFromYamlNode(const LayoutNode& node, UIYamlLoader& loader) override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(UIControl* source) override;

protected:
    ~UISlider() override = default;

    RefPtr<UIControl> CreateBlank() const override;

private:
    void ChangeValue(float newValue, UIEvent* cause);
    float GetTravel() const;
    void PlaceThumb();

    RefPtr<UIControl> thumb;
    RefPtr<UIControlBackground> minBackground;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};
} // namespace Pelma
