/*
 * Describes the font, colour and shadow of text as plain values, so a style can be copied and kept
 * without holding a font.
 */
#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector2.h"

#include <string>

namespace Pelma
{
class UIStaticText;
}

/// How the plain runs of a rich text are drawn.
struct TextStyle
{
    static constexpr char DefaultFontPreset[] = "KestrinCondC_21";
    static constexpr char DefaultFontPresetBold[] = "KestrinCondC_Bold_21";
    static const TextStyle Default;

    TextStyle() = default;
    TextStyle(std::string fontPreset, const Pelma::Color& textColor, const Pelma::Vector2& shadowOffset,
              const Pelma::Color& shadowColor);

    static TextStyle CreateFromStaticText(Pelma::UIStaticText* text);

    // Looked up when a label is made; an unknown name falls back on DefaultFontPreset.
    std::string fontPreset = DefaultFontPreset;
    Pelma::Color textColor{1, 1, 1, 1};
    Pelma::Vector2 shadowOffset{0, 1};
    Pelma::Color shadowColor{0, 0, 0, 0.75f};
};
