/*
 * Draws a text over a control's background and leaves font, line breaking and measuring to a
 * TextBlock. The text calls pass straight through to that block, while the colours and the shadow
 * stay in the label and are combined with inherited colour only when drawing. The block has a
 * rectangle of its own that must follow the control's size, so SetSize and CopyDataFrom both set
 * it.
 */
#include "Engine/UI/Controls/UIStaticText.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/Text/FontManager.h"

namespace Pelma
{
PELMA_REGISTER_CLASS(UIStaticText);

UIStaticText::UIStaticText(const Rect& rect)
    : UIControl(rect)
    , textBlock(TextBlock::Create(rect.GetSize()))
{
    UIControl::SetInputEnabled(false);
}

const std::wstring& UIStaticText::GetText() const
{
    return textBlock->GetText();
}

void UIStaticText::SetText(const std::wstring& text, const Vector2& requestedSize)
{
    textBlock->SetText(text, requestedSize);
}

Font* UIStaticText::GetFont() const
{
    return textBlock->GetFont();
}

void UIStaticText::SetFont(Font* font)
{
    textBlock->SetFont(font);
}

void UIStaticText::SetFontByPresetName(const std::string& presetName)
{
    if (Font* font = FontManager::Instance()->GetFont(presetName))
    {
        SetFont(font);
    }
    else
    {
        ContentProblems::Report("font", presetName);
    }
}

std::string UIStaticText::GetFontPresetName() const
{
    return FontManager::Instance()->GetFontName(GetFont());
}

int UIStaticText::GetTextAlign() const
{
    return textBlock->GetAlign();
}

void UIStaticText::SetTextAlign(int alignBits)
{
    textBlock->SetAlign(alignBits);
}

bool UIStaticText::GetMultiline() const
{
    return textBlock->GetMultiline();
}

void UIStaticText::SetMultiline(bool multiline)
{
    textBlock->SetMultiline(multiline);
}

int UIStaticText::GetFittingOption() const
{
    return textBlock->GetFittingOption();
}

void UIStaticText::SetFittingOption(int fittingBits)
{
    textBlock->SetFittingOption(fittingBits);
}

Vector2 UIStaticText::GetTextSize() const
{
    return textBlock->GetTextSize();
}

Vector2 UIStaticText::GetTextSpriteOffset() const
{
    return textBlock->GetSpriteOffset();
}

int UIStaticText::GetLineCount() const
{
    return textBlock->GetLineCount();
}

bool UIStaticText::IsTextRightToLeft() const
{
    return textBlock->IsRtl();
}

Animation* UIStaticText::TextColorAnimation(const Color& to, float seconds, Curve curve, int track)
{
    // Animates the label's own colour. Draw applies the inherited colour on top, so a fade of the
    // control still shows while this runs.
    return Animate(&textColor, to, seconds, curve, track);
}

Animation* UIStaticText::ShadowColorAnimation(const Color& to, float seconds, Curve curve, int track)
{
    return Animate(&shadowColor, to, seconds, curve, track);
}

void UIStaticText::SetSize(const Vector2& newSize)
{
    textBlock->SetRectSize(newSize);
    UIControl::SetSize(newSize);
}

void UIStaticText::SetParentColor(const Color& parentColor)
{
    UIControl::SetParentColor(parentColor);
    // Kept because InheritColor combines the text with the parent's colour directly, not with the
    // background's draw colour.
    parentDrawColor = parentColor;
}

void UIStaticText::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    // An empty text still has its background drawn.
    if (GetText().empty())
    {
        return;
    }

    // Drawn before the text, so that the text lies over its shadow.
    if (!shadowOffset.IsZero())
    {
        Placement2D shifted = geometry.GetPlacement();
        // The pivot is the point of the text that is laid on the position, so moving it back moves
        // the drawing forward. Without scale or rotation, an offset of (2, 3) turns a pivot of (0,
        // 0) into (-2, -3), and the shadow appears 2 further along x and 3 along y.
        shifted.pivot -= shadowOffset;
        // A shadow keeps its colour and only fades along.
        textBlock->Draw(shifted, shadowColor.WithAlpha(InheritColor(shadowColor).a));
    }
    textBlock->Draw(geometry.GetPlacement(), InheritColor(textColor));
}

Color UIStaticText::InheritColor(const Color& own) const
{
    // An unset mode differs from every set one, which is why the field is optional and has no
    // default mode.
    if (textColorInheritType)
    {
        return UIControlBackground::CombineColors(own, parentDrawColor, *textColorInheritType);
    }
    // Only the alpha is taken over: an own alpha of 0.5 on a background at 0.5 draws at 0.25, with
    // the text's hue unchanged.
    return own.WithAlpha(own.a * GetBackground()->GetDrawColor().a);
}

RefPtr<UIControl> UIStaticText::CreateBlank() const
{
    return MakeRef<UIStaticText>();
}

void UIStaticText::CopyDataFrom(UIControl* source)
{
    if (const auto* label = dynamic_cast<const UIStaticText*>(source))
    {
        // Cloned, so that a later change of text or font in one label does not reach the other.
        textBlock = label->textBlock->Clone();
        textColor = label->textColor;
        shadowColor = label->shadowColor;
        shadowOffset = label->shadowOffset;
        textColorInheritType = label->textColorInheritType;
    }
    UIControl::CopyDataFrom(source);
    // The block may still have the source's rectangle, or its own old one when the source is no
    // label.
    textBlock->SetRectSize(GetSize());
}
} // namespace Pelma
