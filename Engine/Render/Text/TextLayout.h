#pragma once

#include "Engine/Core/Math/Vector2.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace Pelma
{
class Font;
class FontFace;

/// A text as lines of placed glyphs, in virtual units.
struct TextLayout
{
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    enum class Wrap
    {
        None,
        ByWord,
        BySymbol
    };

    struct Options
    {
        float maxWidth = kUnlimited;
        float maxHeight = kUnlimited;
        Wrap wrap = Wrap::None;
        bool justify = false;
        bool reduce = false;        ///< shrink the font until the text fits
        bool endWithDots = false;   ///< cut lines that are too wide, and wrapped text that is too high
        bool autoDirection = false; ///< a paragraph runs the way its first letter does

        bool operator==(const Options&) const = default;
    };

    struct Glyph
    {
        const FontFace* face;
        uint32_t index;
        Vector2 position; ///< from the left end of the baseline
    };

    struct Line
    {
        size_t firstCharacter = 0;
        float width = 0.0f;
        std::vector<Glyph> glyphs;
        std::vector<float> carets; ///< x before each character, and after the last
    };

    static TextLayout Build(const Font& font, std::wstring_view text, const Options& options);
    /// How many layouts have been built.
    static uint64_t GetBuildCount();

    std::vector<Line> lines; ///< an empty text has one, with room for a caret
    Vector2 size;
    float fontSize = 0.0f; ///< after reducing
    float ascent = 0.0f;
    float linePitch = 0.0f;
    bool rightToLeft = false;
};
} // namespace Pelma
