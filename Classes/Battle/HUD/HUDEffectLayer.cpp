/*
 * Highlights a control by laying a glow at its place. StartControlAnimation measures the control,
 * has CreateAnimatedControl add a glow of matching size as a child, animates it and files it under
 * the control's address; StopControlAnimation undoes this. The map holds one glow for a control
 * and does not learn when the control itself goes, so the caller must stop the highlight or drop
 * the layer.
 */
#include "Classes/Battle/HUD/HUDEffectLayer.h"

#include "Engine/Core/Animation/Animation.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

namespace
{
constexpr float kGlowCaps = 9.0f;
constexpr float kGlowMargin = 14.0f;
constexpr float kGlowStartScale = 1.3f;
constexpr float kGlowDelay = 0.5f;
constexpr float kGlowPulse = 0.5f;
} // namespace

HUDEffectLayer::HUDEffectLayer(const Rect& rect, HUDLayer* /*hud*/)
    : UIControl(rect)
{
    SetInputEnabled(false, true);
}

HUDEffectLayer::~HUDEffectLayer()
{
    for (auto& [control, glow] : glows)
    {
        if (glow)
        {
            glow->StopAnimations();
            glow = nullptr;
        }
    }
}

UIControl* HUDEffectLayer::CreateAnimatedControl(const Rect& rect)
{
    auto glow = MakeRef<UIControl>(Rect());
    glow->SetSprite(FilePath(kGlowSprite), 0);
    UIControlBackground* background = glow->GetBackground();
    background->SetDrawType(UIControlBackground::DRAW_STRETCH_BOTH);
    background->SetLeftRightStretchCap(kGlowCaps);
    background->SetTopBottomStretchCap(kGlowCaps);
    glow->SetInputEnabled(false, true);
    // The margin makes the glow larger than its rectangle: 240 by 40 becomes 254 by 54.
    glow->SetSize(Vector2(rect.dx + kGlowMargin, rect.dy + kGlowMargin));
    glow->SetPosition(rect.GetPosition());
    // The pivot is the centre while the position is the highlighted control's own, so the glow
    // lines up with a control that pivots about its centre too.
    glow->SetPivotPoint(glow->GetSize() * 0.5f);
    return AddControl(glow);
}

void HUDEffectLayer::StartControlAnimation(UIControl* control)
{
    if (control == nullptr || GetGlow(control) != nullptr)
    {
        return;
    }
    const Vector2 size = control->GetSize() * control->GetScale();
    const Vector2 position = control->GetPosition(true);
    UIControl* glow = CreateAnimatedControl(Rect(position.x, position.y, size.x, size.y));
    glow->StopAnimations();
    glow->SetScale(Vector2(kGlowStartScale, kGlowStartScale));
    glow->GetBackground()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));

    // Track 1 fades the glow in and out for ever; track 2 shrinks it onto the control once.
    glow->WaitAnimation(kGlowDelay, 1);
    Animation* pulse = glow->ColorAnimation(Color(1.0f, 1.0f, 1.0f, 1.0f), kGlowPulse, Interpolation::EaseOut, 1);
    pulse->EnableReverse();
    pulse->SetRepeatCount(Animation::kRepeatForever);
    glow->WaitAnimation(kGlowDelay, 2);
    glow->ScaleAnimation(Vector2(1.0f, 1.0f), kGlowPulse, Interpolation::EaseOut, 2);

    glows[control] = glow;
}

void HUDEffectLayer::StopControlAnimation(UIControl* control)
{
    // The lookup leaves a null entry for a control that had none, which GetGlow also reports as
    // null.
    RefPtr<UIControl>& glow = glows[control];
    if (!glow)
    {
        return;
    }
    glow->StopAnimations();
    RemoveControl(glow.Get());
    glow = nullptr;
}

UIControl* HUDEffectLayer::GetGlow(const UIControl* control) const
{
    const auto found = glows.find(control);
    return found != glows.end() ? found->second.Get() : nullptr;
}
