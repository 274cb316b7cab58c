/*
 * Builds text styles, from given values or from an existing label.
 */
#include "Classes/UICommon/UIFormatter/TextStyle.h"

#include "Classes/UICommon/UIFormatter/FontNames.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

const TextStyle TextStyle::Default;

TextStyle::TextStyle(std::string fontPreset, const Color& textColor, const Vector2& shadowOffset,
                     const Color& shadowColor)
    : fontPreset(std::move(fontPreset))
    , textColor(textColor)
    , shadowOffset(shadowOffset)
    , shadowColor(shadowColor)
{
}

// The font is taken by its preset name, so a cloned font yields its preset only if SetFontName
// recorded it.
TextStyle TextStyle::CreateFromStaticText(UIStaticText* text)
{
    return {GetFontName(text->GetFont()), text->GetTextColor(), text->GetShadowOffset(), text->GetShadowColor()};
}
