#pragma once

#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControl.h"

#include <array>

namespace Pelma
{
/// A control with a background and a text for each state. Without a sprite it is an invisible tap area.
///
/// The setters take a mask of state bits. What is set for STATE_NORMAL also holds for every state that was never
/// given that property itself, so a caption need only be set once.
class UIButton : public UIControl
{
public:
    explicit UIButton(const Rect& rect = Rect());

    void SetStateSprite(int states, const FilePath& path, int frame = 0);
    void SetStateSprite(int states, Sprite* sprite, int frame = 0);
    void SetStateFrame(int states, int frame);
    void SetStateDrawType(int states, UIControlBackground::eDrawType drawType);
    void SetStateModification(int states, int modificationBits);
    void SetStateColor(int states, const Color& color);
    void SetStateColorInheritType(int states, UIControlBackground::eColorInheritType mode);

    void SetStateText(int states, const std::wstring& text, const Vector2& requestedSize = Vector2());
    void SetStateFont(int states, Font* font);
    void SetStateTextColor(int states, const Color& color);
    void SetStateTextAlign(int states, int alignBits);
    void SetStateTextMultiline(int states, bool multiline);
    void SetStateTextColorInheritType(int states, UIControlBackground::eColorInheritType mode);

    /// The same caption in every state.
    void SetText(const std::wstring& text);
    /// The caption in the present state.
    const std::wstring& GetText() const;
    /// The room that the captions leave at the edges.
    void SetTextPadding(float left, float top, float right, float bottom);

    /// The state's own background or text control, made as a copy of the normal one if need be.
    UIControlBackground* GetStateBackground(int state);
    UIStaticText* GetStateTextControl(int state);
    UIControlBackground* GetCurrentBackground() const override;
    /// Null while the button has no text.
    UIStaticText* GetCurrentTextControl() const;

    void SetSize(const Vector2& newSize) override;
    void Draw(const UIGeometricData& geometry) override;
    void CopyDataFrom(UIControl* source) override;

protected:
    ~UIButton() override = default;

    RefPtr<UIControl> CreateBlank() const override;

private:
    enum Property : unsigned;

    /// What one state shows; null parts fall back on the normal state's. The normal background is the control's own.
    struct Look
    {
        RefPtr<UIControlBackground> background;
        RefPtr<UIStaticText> text;
        unsigned ownProperties = 0;
    };

    static constexpr int kStateCount = 6;

    template <class Change>
    void ChangeBackgrounds(int states, Property property, Change change);
    template <class Change>
    void ChangeTexts(int states, Property property, Change change);
    const Look& GetCurrentLook() const;
    Rect GetTextRect() const;
    void PlaceTexts();

    std::array<Look, kStateCount> looks; ///< By the number of the state's bit.
    Vector2 paddingBefore;
    Vector2 paddingAfter;
};
} // namespace Pelma
