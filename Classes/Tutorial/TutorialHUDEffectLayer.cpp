/*
 * Puts highlights over HUD controls by measuring a control once, when its highlight starts, and
 * adding a picture to this layer at that place. Each highlight has a reference that doubles as its
 * on/off state: the start methods do nothing while it is set, and Stop removes the picture and
 * clears it. Because nothing follows a control that moves or is resized, RefreshOptions has to be
 * called after such a change.
 */
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"

#include "Classes/Battle/Controls/JoypadAnalog.h"
#include "Classes/Battle/Controls/UITransparentButton.h"
#include "Classes/Battle/DamagedModules/UIDamagedModules.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/ShootButton.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// The glow's pivot lies a quarter down, where the panel's top edge meets it.
constexpr float kGlowPivotY = 0.25f;
} // namespace

TutorialHUDEffectLayer::TutorialHUDEffectLayer(const Rect& rect, HUDLayer* hud)
    : UIControl(rect)
    , hud(hud)
{
    SetName("tutorialEffectLayer");
    SetInputEnabled(false, true);
}

TutorialHUDEffectLayer::~TutorialHUDEffectLayer()
{
    // Stopping touches only the layer's own children and never reads hud, so it does not depend on
    // the HUD still being there.
    StopAllAnimations();
}

UIControl* TutorialHUDEffectLayer::CreateAnimatedCircleControl(const Rect& rect, float factor)
{
    auto circle = MakeRef<UIControl>(Rect());
    circle->SetInputEnabled(false, true);
    circle->SetSprite(FilePath(CIRCLE_SPRITE), 0);
    circle->SetSizeFromBg(true);
    // The longer side of the target decides the size. For a target of 100 by 60, a factor of 1.5
    // and a sprite 300 across, the scale is 100 * 1.5 / 300 = 0.5. A sprite without size gets a
    // scale of 1 instead of a division by zero.
    const float spriteSide = std::max(circle->GetSize().x, circle->GetSize().y);
    const float scale = spriteSide > 0.0f ? std::max(rect.dx, rect.dy) * factor / spriteSide : 1.0f;
    circle->SetScale({scale, scale});
    circle->SetPosition(rect.GetCenter());
    return AddControl(circle);
}

void TutorialHUDEffectLayer::Blink(UIControl* circle)
{
    circle->GetBackground()->SetColor(Color::Transparent);
    circle->ColorAnimation(Color::White, BLINK_HALF);
    circle->ColorAnimation(Color::Transparent, BLINK_HALF);
    // Runs once both fades are through and queues the next round; StopAnimations breaks the chain.
    circle->CallAnimation([circle] { Blink(circle); });
}

void TutorialHUDEffectLayer::StartCircle(RefPtr<UIControl>& circle, UIControl* target)
{
    if (circle || target == nullptr)
    {
        return;
    }
    // The position is that of the pivot, so the scaled pivot is taken off to find the corner. A
    // control of 100 by 60 at (200, 100), with pivot (50, 30) and scale 2, covers 200 by 120 from
    // (100, 40).
    const Vector2 size = target->GetSize() * target->GetScale();
    const Vector2 origin = target->GetPosition(true) - target->GetPivotPoint() * target->GetScale();
    circle = CreateAnimatedCircleControl(Rect(origin.x, origin.y, size.x, size.y), CIRCLE_FACTOR);
    Blink(circle.Get());
}

void TutorialHUDEffectLayer::Stop(RefPtr<UIControl>& highlight)
{
    if (!highlight)
    {
        return;
    }
    // The blinking is ended first, as its callback holds a plain pointer to the control. The
    // parameter refers to the member itself, so clearing it lets the highlight be started again.
    highlight->StopAnimations();
    RemoveControl(highlight.Get());
    highlight = nullptr;
}

void TutorialHUDEffectLayer::StartShootButtonsAnimation()
{
    StartCircle(shootCircle, hud != nullptr ? hud->GetRightShootButton() : nullptr);
}

void TutorialHUDEffectLayer::StopShootButtonsAnimation()
{
    Stop(shootCircle);
}

void TutorialHUDEffectLayer::StartSniperButtonAnimation()
{
    StartCircle(sniperCircle, hud != nullptr ? hud->GetZoomButton() : nullptr);
}

void TutorialHUDEffectLayer::StopSniperButtonAnimation()
{
    Stop(sniperCircle);
}

void TutorialHUDEffectLayer::StartJoypadAnimation()
{
    // Only the analogue joypad is circled; the other kinds have no single place to point at.
    StartCircle(joypadCircle, hud != nullptr ? hud->GetAnalogJoypad() : nullptr);
}

void TutorialHUDEffectLayer::StopJoypadAnimation()
{
    Stop(joypadCircle);
}

void TutorialHUDEffectLayer::StartDamagedPartsAnimation()
{
    UIDamagedModules* modules = hud != nullptr ? hud->GetDamagedModules() : nullptr;
    UIControl* panel = modules != nullptr ? modules->GetDevicePanel() : nullptr;
    // A panel can only come from existing modules, so past this test modules is not null either.
    if (damagedPartsGlow || panel == nullptr)
    {
        return;
    }
    auto glow = MakeRef<UIControl>(Rect());
    glow->SetInputEnabled(false, true);
    glow->SetSprite(FilePath(DAMAGED_PARTS_SPRITE), 0);
    glow->SetSizeFromBg(false);
    // A glow of 400 by 200 gets its pivot at (200, 50), and that point is laid on the panel
    // rectangle's x and y.
    glow->SetPivotPoint({glow->GetSize().x * 0.5f, glow->GetSize().y * kGlowPivotY});
    const Rect place = panel->GetRect(true);
    glow->SetPosition({place.x, place.y});
    // The player's scale option and the panel's own extra scale multiply: 1.2 and 0.5 give 0.6.
    // Without options the first counts as 1.
    const float optionScale = GameOptions::Instance() ? GameOptions::Instance()->hud.healthBarScale : 1.0f;
    const float scale = optionScale * modules->GetAdditionalScale();
    glow->SetScale({scale, scale});
    damagedPartsGlow = AddControl(glow);
}

void TutorialHUDEffectLayer::StopDamagedPartsAnimation()
{
    Stop(damagedPartsGlow);
}

void TutorialHUDEffectLayer::StopAllAnimations()
{
    StopShootButtonsAnimation();
    StopSniperButtonAnimation();
    StopJoypadAnimation();
    StopDamagedPartsAnimation();
}

void TutorialHUDEffectLayer::RefreshOptions()
{
    // Stopping must come before starting, since a start returns early while the reference is set.
    // If the HUD control is gone by now, the highlight stays off.
    if (shootCircle)
    {
        StopShootButtonsAnimation();
        StartShootButtonsAnimation();
    }
    if (sniperCircle)
    {
        StopSniperButtonAnimation();
        StartSniperButtonAnimation();
    }
    if (joypadCircle)
    {
        StopJoypadAnimation();
        StartJoypadAnimation();
    }
    if (damagedPartsGlow)
    {
        StopDamagedPartsAnimation();
        StartDamagedPartsAnimation();
    }
}
