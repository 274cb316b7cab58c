/*
 * Builds a consumable's button from layered child controls and animates it each frame from fields
 * that its owner sets. Update either moves the cool-down square and rewrites the seconds or, when
 * no cool-down is being drawn, pulses the highlight ring. A press runs as a chain on animation
 * track 0: PlayOpenAnimation enlarges, its end event calls PlayCloseAnimation, and the end of the
 * shrink shows nextFrame. The opened flag ties these together: it refuses a second enlargement,
 * holds back frame changes and pauses the cool-down drawing.
 */
#include "Classes/Battle/Equipment/UIEquipmentItemControl.h"

#include "Classes/Battle/Controls/UIClippableControlBackground.h"
#include "Classes/Battle/Equipment/UIEquipmentIcon.h"
#include "Classes/Battle/Logic/CooldownInfoInterface.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <cmath>

namespace
{
/// The side of the cool-down square, unscaled.
constexpr float kCooldownSquare = 42.0f;
constexpr float kPressSeconds = 0.15f;
constexpr float kSecondsFontSize = 19.0f;
constexpr float kDisabledAlpha = 0.5f;

/// Covers the whole button, drawn round its centre.
void FillButton(Pelma::UIControl* part, const Pelma::Vector2& size, float margin)
{
    // The margin comes off both sides: a 63-unit button with a margin of 7.5 gives a 48-unit part.
    // The pivot is taken from the new size, so SetSize has to come first.
    part->SetSize(size - Pelma::Vector2(2.0f * margin, 2.0f * margin));
    part->SetPivotPoint(part->GetSize() * 0.5f);
    part->SetPosition(size * 0.5f);
    part->SetInputEnabled(false);
}

/// The engine's ease-in-ease-out from 0 to 1, with its control points at 2 % and 98 %.
float EaseInEaseOut(float u)
{
    // A cubic Bézier from 0 to 1, with 3 * 0.02 = 0.06 and 3 * 0.98 = 2.94 as the middle weights.
    // At u = 0.5 it gives 0.0075 + 0.3675 + 0.125 = 0.5.
    return 0.06f * u * (1.0f - u) * (1.0f - u) + 2.94f * u * u * (1.0f - u) + u * u * u;
}
} // namespace

UIEquipmentItemControl::UIEquipmentItemControl(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
    , clipRect(rect)
{
    const Pelma::RefPtr<Pelma::Sprite> keys = Pelma::Sprite::Create(SPRITE);
    SetSprite(keys.Get(), FRAME_INITIAL);
    GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
    const Pelma::Vector2 size = GetSize();

    highlightOverlay = AddControl(Pelma::MakeRef<Pelma::UIControl>());
    highlightOverlay->SetName("overlay");
    FillButton(highlightOverlay, size, 0.0f);
    highlightOverlay->SetVisible(false);
    highlightOverlay->SetSprite(keys.Get(), FRAME_HIGHLIGHT);
    highlightOverlay->GetBackground()->SetColorInheritType(Pelma::UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    highlightOverlay->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);

    cooldownOverlay = AddControl(Pelma::MakeRef<Pelma::UIControl>());
    cooldownOverlay->SetName("cooldown");
    FillButton(cooldownOverlay, size, 0.0f);
    cooldownOverlay->SetVisible(false);
    // The clipping background reads this control's clipRect through a pointer, so Update moves the
    // square just by writing the field. It goes in before the colour and draw modes are set, as
    // those belong to the background object.
    const Pelma::RefPtr<UIClippableControlBackground> clipped = Pelma::MakeRef<UIClippableControlBackground>();
    clipped->clipRect = &clipRect;
    cooldownOverlay->SetBackground(clipped.Get());
    cooldownOverlay->SetSprite(keys.Get(), FRAME_OVERLAY_COOLDOWN);
    cooldownOverlay->GetBackground()->SetColorInheritType(Pelma::UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    cooldownOverlay->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);

    icon = AddControl(Pelma::MakeRef<UIEquipmentIcon>());
    icon->SetName("icon");
    // The margin is measured against the sprite's own width, or the button's if there is no
    // sprite.
    const float keysWidth = keys ? keys->GetSize().x : size.x;
    FillButton(icon, size, (keysWidth - ICON_SIZE) / 2.0f);
    icon->GetBackground()->SetColorInheritType(Pelma::UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    icon->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);

    secondsText = AddControl(Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(Pelma::Vector2(), size)));
    secondsText->SetName("seconds");
    secondsText->SetInputEnabled(false);
    if (const Pelma::RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(kSecondsFontSize, true, 0))
    {
        secondsText->SetFont(font.Get());
    }
    secondsText->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    secondsText->SetShadowColor(Pelma::Color(0.0f, 0.0f, 0.0f, 0.5f));
    secondsText->SetShadowOffset(Pelma::Vector2(1.0f, 1.0f));
}

void UIEquipmentItemControl::ShowNextFrame()
{
    // nextFrame is read when the animation ends, so a state that changes during a press still
    // shows its latest frame.
    currentFrame = nextFrame;
    SetSpriteFrame(currentFrame);
    GetBackground()->SetColor(Pelma::Color::White);
}

void UIEquipmentItemControl::ResetBackgroung()
{
    if (opened)
    {
        // The shrink that follows the enlarged half shows the next frame when it ends.
        return;
    }
    // Queued behind a running shrink on the same track.
    WaitAnimation(0.0f, 0)->AddEvent(Pelma::Animation::EVENT_ANIMATION_END,
                                     Pelma::Message(this, [this] { ShowNextFrame(); }));
}

void UIEquipmentItemControl::PlayOpenAnimation()
{
    if (opened)
    {
        return;
    }
    // baseScale is part of the factor so that a resized button grows in proportion: 1.2 on a base
    // of 0.5 gives 0.6.
    const float factor = GameOptions::Instance()->equipmentControl.enlargeScale * baseScale;
    ScaleAnimation(Pelma::Vector2(factor, factor), kPressSeconds, Pelma::Interpolation::Linear, 0)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, Pelma::Message(this, [this] { PlayCloseAnimation(); }));
    opened = true;
}

void UIEquipmentItemControl::PlayCloseAnimation()
{
    if (!opened)
    {
        return;
    }
    ScaleAnimation(Pelma::Vector2(baseScale, baseScale), kPressSeconds, Pelma::Interpolation::Linear, 0)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, Pelma::Message(this, [this] { ShowNextFrame(); }));
    // Cleared as the shrink starts, not when it ends: a new press is accepted from here on.
    opened = false;
}

void UIEquipmentItemControl::SetDisabled(bool disabled, bool hierarchic)
{
    UIControl::SetDisabled(disabled, hierarchic);
    GetBackground()->SetColor(disabled ? Pelma::Color(1.0f, 1.0f, 1.0f, kDisabledAlpha) : Pelma::Color::White);
}

void UIEquipmentItemControl::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    elapsed += timeElapsed;
    if (cooldownSource != nullptr && cooldownShown && !opened)
    {
        const float progress = cooldownSource->GetCooldownProgress();
        const float left = 1.0f - progress;
        // Rounded up, so the figure reaches 0 only when the cool-down is complete: 90 s at a
        // progress of 0.25 leaves 67.5, shown as 68.
        const int seconds = static_cast<int>(std::ceil(left * cooldownSource->GetCooldownTime()));
        // The text is shaped again only when the figure changes.
        if (seconds != shownSeconds || secondsText->GetText().empty())
        {
            shownSeconds = seconds;
            secondsText->SetText(std::to_wstring(seconds));
        }
        const Pelma::Vector2 scale = GetScale();
        // At scale 1 on a 63-unit overlay the square rests at y = 10.5; a progress of 0.25 puts it
        // at 21, or at 42 when reversed.
        const float width = kCooldownSquare * scale.x;
        const float height = kCooldownSquare * scale.y;
        const Pelma::Vector2 overlay = cooldownOverlay->GetSize();
        // The square slides down out of its place: an active stage empties from the top, a reversed cool-down fills
        // from the bottom.
        clipRect = Pelma::Rect((overlay.x - width) / 2.0f,
                               (overlay.y - height) / 2.0f + (reversed ? left : progress) * height, width, height);
    }
    else if (pulse)
    {
        // The sine's -1 to 1 is mapped to 0 to 1 before easing, so the ring's alpha stays in
        // range.
        const float wave = std::sin(GameOptions::Instance()->equipmentControl.pulsationFrequency * elapsed);
        highlightOverlay->GetBackground()->SetColor(
            Pelma::Color(1.0f, 1.0f, 1.0f, EaseInEaseOut((wave + 1.0f) / 2.0f)));
    }
}
