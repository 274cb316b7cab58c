#pragma once

#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/UIControl.h"

#include <optional>
#include <string>

namespace Pelma
{
/// A label: a background with a text over it. It takes no input unless asked to.
/// Every measure is valid as soon as the text and the font are set, on screen or not.
class UIStaticText : public UIControl
{
public:
    using eColorInheritType = UIControlBackground::eColorInheritType;

    explicit UIStaticText(const Rect& rect = Rect());

    const std::wstring& GetText() const;
    /// The requested size is the room for the text, per axis: 0 the control's own size, -1 unconstrained.
    void SetText(const std::wstring& text, const Vector2& requestedSize = Vector2());

    Font* GetFont() const;
    void SetFont(Font* font);
    /// An unknown preset is a content problem and leaves the font as it is.
    void SetFontByPresetName(const std::string& presetName);
    /// Empty when the font is no preset.
    std::string GetFontPresetName() const;

    int GetTextAlign() const;
    void SetTextAlign(int alignBits);
    bool GetMultiline() const;
    /// Wraps by words.
    void SetMultiline(bool multiline);
    /// TextBlock's fitting bits: what happens to a text that is too large.
    int GetFittingOption() const;
    void SetFittingOption(int fittingBits);

    const Color& GetTextColor() const { return textColor; }
    void SetTextColor(const Color& color) { textColor = color; }
    const Color& GetShadowColor() const { return shadowColor; }
    void SetShadowColor(const Color& color) { shadowColor = color; }
    /// There is no shadow while the offset is zero.
    const Vector2& GetShadowOffset() const { return shadowOffset; }
    void SetShadowOffset(const Vector2& offset) { shadowOffset = offset; }
    /// Until this is called the text fades with the control's own draw colour. COLOR_IGNORE_PARENT ends that;
    /// any other mode makes the text follow the parent control.
    void SetTextColorInheritType(eColorInheritType mode) { textColorInheritType = mode; }

    Vector2 GetTextSize() const;
    /// Added to the text size, it gives a box that the text surely fits.
    Vector2 GetTextSpriteOffset() const;
    int GetLineCount() const;
    bool IsTextRightToLeft() const;
    TextBlock* GetTextBlock() const { return textBlock.Get(); }

    Animation* TextColorAnimation(const Color& to, float seconds, Curve curve = Interpolation::Linear, int track = 0);
    Animation* ShadowColorAnimation(const Color& to, float seconds, Curve curve = Interpolation::Linear, int track = 1);

    void SetSize(const Vector2& newSize) override;
    void SetParentColor(const Color& parentColor) override;
    void Draw(const UIGeometricData& geometry) override;
    void CopyDataFrom(UIControl* source) override;

protected:
    ~UIStaticText() override = default;

    RefPtr<UIControl> CreateBlank() const override;

private:
    Color InheritColor(const Color& own) const;

    RefPtr<TextBlock> textBlock;
    Color textColor = Color::White;
    Color shadowColor = Color::Black;
    Vector2 shadowOffset;
    std::optional<eColorInheritType> textColorInheritType;
    Color parentDrawColor = Color::White;
};
} // namespace Pelma
