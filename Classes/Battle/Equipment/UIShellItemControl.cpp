/*
 * Assembles a shell button from parts that are created once, kept by reference and moved in and
 * out of the control tree as the flags and the count change. UpdateBackground derives the ring and
 * the background frame, and calls UpdateIcon when the ring appears or disappears; UpdateIcon takes
 * the parts out and adds back those that the flags ask for. The public flags do nothing by
 * themselves, so a caller that changes one has to call the matching update afterwards.
 */
#include "Classes/Battle/Equipment/UIShellItemControl.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

namespace
{
constexpr char kShellSprite[] = "~res:/Gfx/UI/BattleScreenHUD/ammo";
constexpr char kNoShellSprite[] = "~res:/Gfx/UI/BattleScreenHUD/ammo_no";
constexpr char kTypeSprite[] = "~res:/Gfx/UI/BattleScreenHUD/AmmoType";
constexpr char kCounterSprite[] = "~res:/Gfx/UI/BattleScreenHUD/CounterAmmo";
constexpr char kFontPattern[] = "KestrinCondC_Bold_%d_shells";
constexpr float kIconSize = 48.0f;
constexpr float kTextHeight = 15.0f;
constexpr float kCounterMargin = 11.0f;
constexpr float kDefaultFontSize = 13.0f;
constexpr float kDisabledAlpha = 0.5f;

Pelma::RefPtr<Pelma::UIControl> CentredPicture(const Pelma::Vector2& itemSize)
{
    Pelma::RefPtr<Pelma::UIControl> picture = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0, 0, kIconSize, kIconSize));
    // The pivot sits in the middle of the picture, so on a 63-unit item it covers 7.5 to 55.5 on
    // both axes and scales about its centre.
    picture->SetPivotPoint(Pelma::Vector2(kIconSize, kIconSize) * 0.5f);
    picture->SetPosition(itemSize * 0.5f);
    picture->SetInputEnabled(false);
    picture->GetBackground()->SetColorInheritType(Pelma::UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    picture->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    return picture;
}

Pelma::Color HalfAlpha(Pelma::Color color)
{
    color.a *= 0.5f;
    return color;
}
} // namespace

UIShellItemControl::UIShellItemControl(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    const Pelma::Vector2 size = GetSize();
    SetSprite(Pelma::FilePath(KEYS_SPRITE), FRAME_EMPTY);
    GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);

    shellIcon = CentredPicture(size);
    typeMarker = CentredPicture(size);
    arrow = CentredPicture(size);
    highlight = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(Pelma::Vector2(), size));
    highlight->SetInputEnabled(false);
    highlight->SetSprite(Pelma::FilePath(KEYS_SPRITE), FRAME_SELECTED_HIGHLIGHT);
    highlight->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);

    nameText = Pelma::MakeRef<Pelma::UIStaticText>();
    nameText->SetInputEnabled(false);
    nameText->SetTextAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_TOP);
    nameText->SetShadowOffset(Pelma::Vector2(1.0f, 1.0f));

    counterPlate = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, 0.0f, kTextHeight));
    counterPlate->SetInputEnabled(false);
    counterPlate->SetSprite(Pelma::FilePath(kCounterSprite), 0);
    counterPlate->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    countText = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0.0f, 0.0f, 0.0f, kTextHeight));
    countText->SetInputEnabled(false);
    countText->SetTextAlign(Pelma::ALIGN_RIGHT | Pelma::ALIGN_VCENTER);
    countText->SetShadowOffset(Pelma::Vector2(1.0f, 1.0f));
    counterPlate->AddControl(countText.Get());
    countText->SetAnchor(Anchor::Right, 0.0f);
    countText->SetAnchor(Anchor::VCenter, -2.0f);

    OnOptionsChanged();
    // count starts at 0 and SetCount ignores an equal value, so the first figure is written here.
    countText->SetText(L"0");
    UpdateBackground();
    // No flag is set yet, so UpdateBackground finds no change in the ring and does not rebuild;
    // the first assembly needs this call.
    UpdateIcon();
}

void UIShellItemControl::OnOptionsChanged()
{
    GameOptions* options = GameOptions::Instance();
    const float size = options ? options->ammoControl.textSize : kDefaultFontSize;
    // Without a font the labels keep the font and place they had; the colours below are applied
    // either way.
    if (const Pelma::RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(kFontPattern, size, true, 0))
    {
        nameText->SetFont(font.Get());
        countText->SetFont(font.Get());
        // The name stands at the top, clear of the counter at the bottom.
        nameText->SetRect(Pelma::Rect(10.5f, static_cast<float>(font->GetVerticalSpacing()) + 7.5f, 0.0f, kTextHeight));
    }
    ApplyTextColors(GetDisabled());
}

void UIShellItemControl::ApplyTextColors(bool disabled)
{
    const GameOptions* options = GameOptions::Instance();
    const Pelma::Color text = options ? options->ammoControl.textColor : Pelma::Color::White;
    const Pelma::Color shadow = options ? options->ammoControl.textShadowColor : Pelma::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // Both colours are read from the options on every call, so disabling twice does not halve the
    // alpha twice.
    for (Pelma::UIStaticText* label : {nameText.Get(), countText.Get()})
    {
        label->SetTextColor(disabled ? HalfAlpha(text) : text);
        label->SetShadowColor(disabled ? HalfAlpha(shadow) : shadow);
    }
}

void UIShellItemControl::SetDisabled(bool disabled, bool hierarchic)
{
    UIControl::SetDisabled(disabled, hierarchic);
    GetBackground()->SetColor(disabled ? Pelma::Color(1.0f, 1.0f, 1.0f, kDisabledAlpha) : Pelma::Color::White);
    ApplyTextColors(disabled);
}

void UIShellItemControl::UpdateBackground()
{
    // A frozen item also keeps its highlightShown, which UpdateIcon still obeys.
    if (frozen)
    {
        return;
    }
    const bool wasShown = highlightShown;
    highlightShown = clipReloadOffered || selected;
    if (highlightShown)
    {
        // A clip reload takes precedence over the selection when both flags are set.
        highlight->SetSpriteFrame(clipReloadOffered ? FRAME_CLIP_RELOAD_HIGHLIGHT : FRAME_SELECTED_HIGHLIGHT);
    }
    SetSpriteFrame(count <= 0 ? FRAME_EMPTY : FRAME_SHELLS_LEFT);
    if (wasShown != highlightShown)
    {
        UpdateIcon();
    }
}

void UIShellItemControl::UpdateIcon()
{
    // Every part comes out first, so the order in which they go back in, from shell to counter,
    // stays the same whichever flags have changed.
    for (const Pelma::RefPtr<Pelma::UIControl>& part : {shellIcon, highlight, typeMarker, arrow})
    {
        part->RemoveFromParent();
    }
    nameText->RemoveFromParent();
    counterPlate->RemoveFromParent();
    // An invisible item is left without parts and needs another UpdateIcon once it is shown.
    if (!GetVisible())
    {
        return;
    }
    if (showShell)
    {
        AddControl(shellIcon.Get());
    }
    if (highlightShown)
    {
        AddControl(highlight.Get());
    }
    if (showShell && count >= 1)
    {
        AddControl(typeMarker.Get());
    }
    if (showArrow)
    {
        AddControl(arrow.Get());
    }
    if (showShell)
    {
        AddControl(nameText.Get());
        AddControl(counterPlate.Get());
        // The anchors refer to the parent, so they are set once the plate is in the tree.
        counterPlate->SetAnchor(Anchor::Right, kCounterMargin);
        counterPlate->SetAnchor(Anchor::Bottom, kCounterMargin);
    }
    shellIcon->SetSprite(Pelma::FilePath(count >= 1 ? kShellSprite : kNoShellSprite), iconFrame);
    typeMarker->SetSprite(Pelma::FilePath(kTypeSprite), iconFrame);
    UpdateLayout();
}

void UIShellItemControl::SetCount(int newCount)
{
    if (newCount == count)
    {
        return;
    }
    count = newCount;
    countText->SetText(std::to_wstring(count));
    // Two units are added to the measured text: a figure 16 wide gives a label and a plate of 18.
    const float width = countText->GetTextSize().x + 2.0f;
    countText->SetSize(Pelma::Vector2(width, kTextHeight));
    counterPlate->SetSize(Pelma::Vector2(width, counterPlate->GetSize().y));
    UpdateBackground();
    // UpdateBackground rebuilds only when the ring changes, and not at all on a frozen item, so
    // the shell picture and the kind mark, which depend on count >= 1, need this call.
    UpdateIcon();
}

void UIShellItemControl::SetIconFrame(int frame)
{
    iconFrame = frame;
    UpdateIcon();
}

void UIShellItemControl::SetShellName(const std::wstring& name)
{
    nameText->SetText(name);
}
