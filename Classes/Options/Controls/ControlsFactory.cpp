/*
 * Gives controls a common look by writing fills, fonts and texts into the control that is passed
 * in. Buttons and button-like cells share one four-state look, while the other cells and panels
 * take a single flat colour. Borders and scroll bars are child controls that are looked up by name
 * before they are added, so a repeated call does not stack a second set. The only state kept
 * between calls is the pair of fonts.
 */
#include "Classes/Options/Controls/ControlsFactory.h"

#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIScrollBar.h"

#include <utility>

using namespace Pelma;

namespace
{
constexpr float kFontSize = 25.0f;
constexpr float kSliderCap = 10.0f;
constexpr char kScrollBarName[] = "ScrollBar";

constexpr int kButtonStates =
    UIControl::STATE_NORMAL | UIControl::STATE_PRESSED_INSIDE | UIControl::STATE_DISABLED | UIControl::STATE_SELECTED;
constexpr Color kButtonColor(0.0f, 0.0f, 0.0f, 0.5f);
// Channels run from 0 to 1, so byte values are divided by 255: 97 becomes about 0.38. Unlike the
// plain button colour, this one is opaque.
constexpr Color kAccentedButtonColor(97.0f / 255.0f, 69.0f / 255.0f, 68.0f / 255.0f, 1.0f);

void Fill(UIControl* control, const Color& color)
{
    control->GetBackground()->SetDrawType(UIControlBackground::DRAW_FILL);
    control->GetBackground()->SetColor(color);
}

void SetButtonLook(UIButton* button, const Color& normal)
{
    button->SetStateDrawType(kButtonStates, UIControlBackground::DRAW_FILL);
    // Only the normal colour differs between callers; the pressed, disabled and selected colours
    // are common to every button.
    button->SetStateColor(UIControl::STATE_NORMAL, normal);
    button->SetStateColor(UIControl::STATE_PRESSED_INSIDE, {0.5f, 0.5f, 0.5f, 0.5f});
    button->SetStateColor(UIControl::STATE_DISABLED, {0.2f, 0.2f, 0.2f, 0.2f});
    button->SetStateColor(UIControl::STATE_SELECTED, {0.0f, 0.0f, 1.0f, 0.2f});
    button->SetStateFont(kButtonStates, ControlsFactory::GetFontLight());
}
} // namespace

Font* ControlsFactory::GetFontLight()
{
    // The static reference keeps the font alive after the call, so callers get a borrowed pointer
    // and must not release it.
    static const RefPtr<Font> fontLight = CloneFontFromMostSuitablePreset(kFontSize, true, 0);
    return fontLight.Get();
}

Font* ControlsFactory::GetFontDark()
{
    static const RefPtr<Font> fontDark = CloneFontFromMostSuitablePreset(kFontSize, true, 0);
    return fontDark.Get();
}

RefPtr<UIButton> ControlsFactory::CreateButton(const Rect& rect, const std::wstring& text, bool accented)
{
    auto button = MakeRef<UIButton>(rect);
    CustomizeButton(button.Get(), text, accented);
    return button;
}

// Can be called again to change the text or accent: the border lines are found by name and not
// added twice.
void ControlsFactory::CustomizeButton(UIButton* button, const std::wstring& text, bool accented)
{
    SetButtonLook(button, accented ? kAccentedButtonColor : kButtonColor);
    button->SetStateText(kButtonStates, text);
    AddBorder(button);
}

void ControlsFactory::AddBorder(UIControl* control)
{
    const Vector2 size = control->GetSize();
    // A 100 by 40 control gets side lines at x 0 and 99, from y 1 with height 38, and full-width
    // lines at y 0 and 39. The sides stop short of the corners because two half-transparent lines
    // would look brighter where they overlap.
    const std::pair<const char*, Rect> lines[] = {{"LeftLine", {0.0f, 1.0f, 1.0f, size.y - 2.0f}},
                                                  {"RightLine", {size.x - 1.0f, 1.0f, 1.0f, size.y - 2.0f}},
                                                  {"TopLine", {0.0f, 0.0f, size.x, 1.0f}},
                                                  {"BottomLine", {0.0f, size.y - 1.0f, size.x, 1.0f}}};
    for (const auto& [name, rect] : lines)
    {
        // A line that is already there keeps its old rectangle, even if the control has been
        // resized since.
        if (!control->FindByName(name, false))
        {
            const auto line = MakeRef<UIControl>(rect);
            line->SetName(name);
            Fill(line.Get(), {1.0f, 1.0f, 1.0f, 0.5f});
            control->AddControl(line.Get());
        }
    }
}

void ControlsFactory::CusomizeBottomLevelControl(UIControl* control)
{
    Fill(control, {0.5f, 0.5f, 0.5f, 1.0f});
}

void ControlsFactory::CusomizeListControl(UIControl* control)
{
    Fill(control, {0.92f, 0.92f, 0.92f, 1.0f});
}

void ControlsFactory::CustomizeListCell(UIListCell* cell, const std::wstring& text)
{
    constexpr int kStates = UIControl::STATE_NORMAL | UIControl::STATE_SELECTED;
    cell->SetStateFont(kStates, GetFontDark());
    cell->SetStateText(kStates, text);
    cell->SetStateDrawType(kStates, UIControlBackground::DRAW_FILL);
    // With no colour of its own, an unselected cell shows whatever is behind it.
    cell->SetStateColor(UIControl::STATE_NORMAL, Color::Transparent);
    cell->SetStateColor(UIControl::STATE_SELECTED, {1.0f, 0.8f, 0.8f, 1.0f});
}

void ControlsFactory::CustomizePropertyCell(UIControl* control, bool active)
{
    Fill(control, active ? Color(0.5f, 0.5f, 0.5f, 0.5f) : Color(0.4f, 0.4f, 0.4f, 1.0f));
}

void ControlsFactory::CustomizeEditablePropertyCell(UIControl* control)
{
    Fill(control, {0.2f, 0.2f, 0.2f, 0.6f});
}

void ControlsFactory::CustomizeUneditablePropertyCell(UIControl* control)
{
    Fill(control, {0.4f, 0.4f, 0.4f, 0.5f});
}

void ControlsFactory::CustomizePropertySectionCell(UIControl* control)
{
    Fill(control, {0.4f, 0.8f, 0.4f, 1.0f});
}

void ControlsFactory::CustomizePropertySubsectionCell(UIControl* control)
{
    Fill(control, {0.4f, 0.8f, 0.4f, 0.5f});
}

void ControlsFactory::CustomizePropertyButtonCell(UIListCell* cell)
{
    // Takes the button colours and font but no text or border, which stay with the caller.
    SetButtonLook(cell, kButtonColor);
}

void ControlsFactory::SetScrollbar(UIList* list, bool vertical)
{
    SetScrollbar(list, vertical, list);
}

void ControlsFactory::SetScrollbar(UIControl* control, bool vertical, UIScrollBarDelegate* delegate)
{
    // A repeated call leaves the existing bar with its first delegate and orientation.
    if (!control || control->FindByName(kScrollBarName))
    {
        return;
    }
    // Loaded before the bar is built, because the sprite's size sets the bar's thickness.
    const RefPtr<Sprite> sprite = Sprite::Create(vertical ? "~res:/Gfx/UI/CommonUIElements/VerticalScroll"
                                                          : "~res:/Gfx/UI/CommonUIElements/HorizontalScroll");
    if (!sprite)
    {
        return;
    }

    const Vector2 size = control->GetSize();
    // The bar lies along the right or bottom edge. For a 300 by 200 control and a sprite 8 wide,
    // the vertical bar starts at x 292 and measures 8 by 200.
    const auto bar = vertical
                         ? MakeRef<UIScrollBar>(Rect(size.x - sprite->GetWidth(), 0.0f, sprite->GetWidth(), size.y),
                                                UIScrollBar::ORIENTATION_VERTICAL)
                         : MakeRef<UIScrollBar>(Rect(0.0f, size.y - sprite->GetHeight(), size.x, sprite->GetHeight()),
                                                UIScrollBar::ORIENTATION_HORIZONTAL);
    UIControlBackground& slider = *bar->GetSlider()->GetBackground();
    slider.SetSprite(sprite.Get(), 0);
    if (vertical)
    {
        slider.SetDrawType(UIControlBackground::DRAW_STRETCH_VERTICAL);
        // The caps keep the slider's ends undistorted while its middle stretches.
        slider.SetTopBottomStretchCap(kSliderCap);
    }
    else
    {
        slider.SetDrawType(UIControlBackground::DRAW_STRETCH_HORIZONTAL);
        slider.SetLeftRightStretchCap(kSliderCap);
    }
    bar->SetName(kScrollBarName);
    bar->SetDelegate(delegate);
    // The bar covers the edge of the content, and must not take touches there.
    bar->SetInputEnabled(false);
    control->AddControl(bar.Get());
}
