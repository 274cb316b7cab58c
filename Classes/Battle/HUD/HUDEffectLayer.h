#pragma once

#include "Engine/UI/UIControl.h"

#include <map>

class HUDLayer;

/// A layer over the HUD that draws a pulsing glow over the controls it is asked to highlight. It takes no input.
class HUDEffectLayer : public Pelma::UIControl
{
public:
    /// The HUD it lies over; the layer itself needs nothing of it.
    HUDEffectLayer(const Pelma::Rect& rect, HUDLayer* hud);
    ~HUDEffectLayer() override;

    /// Nothing when the control is highlighted already.
    void StartControlAnimation(Pelma::UIControl* control);
    /// Nothing when the control has no highlight.
    void StopControlAnimation(Pelma::UIControl* control);
    /// A glow for the rectangle, added to the layer.
    Pelma::UIControl* CreateAnimatedControl(const Pelma::Rect& rect);

    /// Null when the control has no running highlight.
    Pelma::UIControl* GetGlow(const Pelma::UIControl* control) const;

    static constexpr const char* kGlowSprite = "~res:/Gfx/UI/Tutorial/glow_equipmentKeys";

private:
    std::map<const Pelma::UIControl*, Pelma::RefPtr<Pelma::UIControl>> glows;
};
