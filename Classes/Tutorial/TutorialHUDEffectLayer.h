#pragma once

#include "Engine/UI/UIControl.h"

class HUDLayer;

/// The battle tutorial's highlights over the HUD: a blinking circle round the shoot button, the sniper button or the
/// joypad, and a steady glow round the damage panels. It takes no input.
class TutorialHUDEffectLayer final : public Pelma::UIControl
{
public:
    static constexpr char CIRCLE_SPRITE[] = "~res:/Gfx/UI/Tutorial/GlowButtonAttack";
    static constexpr char DAMAGED_PARTS_SPRITE[] = "~res:/Gfx/UI/Tutorial/glow_DamagedModules_2";
    /// The circles are this much wider than the control they surround.
    static constexpr float CIRCLE_FACTOR = 1.5f;
    static constexpr float BLINK_HALF = 0.5f;

    TutorialHUDEffectLayer(const Pelma::Rect& rect, HUDLayer* hud);

    void StartShootButtonsAnimation();
    void StopShootButtonsAnimation();
    void StartSniperButtonAnimation();
    void StopSniperButtonAnimation();
    void StartJoypadAnimation();
    void StopJoypadAnimation();
    void StartDamagedPartsAnimation();
    void StopDamagedPartsAnimation();
    void StopAllAnimations();
    /// Measures the HUD's controls anew for every highlight that is on.
    void RefreshOptions();
    /// A blinking circle round the rectangle (absolute), added to the layer; the caller may blink it.
    Pelma::UIControl* CreateAnimatedCircleControl(const Pelma::Rect& rect, float factor);
    /// Fades the circle in and out, a second a round, for as long as it lives.
    static void Blink(Pelma::UIControl* circle);

    Pelma::UIControl* GetShootCircle() const { return shootCircle.Get(); }
    Pelma::UIControl* GetSniperCircle() const { return sniperCircle.Get(); }
    Pelma::UIControl* GetJoypadCircle() const { return joypadCircle.Get(); }
    Pelma::UIControl* GetDamagedPartsGlow() const { return damagedPartsGlow.Get(); }

protected:
    ~TutorialHUDEffectLayer() override;

private:
    void StartCircle(Pelma::RefPtr<Pelma::UIControl>& circle, Pelma::UIControl* target);
    void Stop(Pelma::RefPtr<Pelma::UIControl>& highlight);

    HUDLayer* hud;
    Pelma::RefPtr<Pelma::UIControl> shootCircle;
    Pelma::RefPtr<Pelma::UIControl> sniperCircle;
    Pelma::RefPtr<Pelma::UIControl> joypadCircle;
    Pelma::RefPtr<Pelma::UIControl> damagedPartsGlow;
};
