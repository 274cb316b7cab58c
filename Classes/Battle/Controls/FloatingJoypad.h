#pragma once

#include "Classes/Battle/Controls/JoypadBase.h"

/// An area that carries a touch joypad: the joypad appears where the finger lands inside it and follows the finger
/// when it leaves the joypad, the faster the farther out it is. With "Floating disappear" it shows only while used.
class FloatingJoypad : public Pelma::UIControl, public JoypadBase::JoypadListener
{
public:
    FloatingJoypad(const Pelma::Rect& area, JoypadBase* joypad);
    ~FloatingJoypad() override;

    bool SystemInput(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;
    void OnCruiseStop() override;

    /// Per second, per squared point outside the joypad; the HUD sets it from its option, over 1000.
    float moveSpeed = 0.001f;

    JoypadBase* GetJoypad() const { return joypad.Get(); }
    bool IsJoypadShown() const { return joypad->GetParent() == this; }

private:
    static constexpr int kNoTouch = -1;

    /// Keeps at most half of the joypad outside the area.
    Pelma::Vector2 Clamped(const Pelma::Vector2& position) const;

    Pelma::RefPtr<JoypadBase> joypad;
    int touchId = kNoTouch;
    Pelma::Vector2 target;
    float followFactor = 0.0f;
    bool disappear = false;
};
