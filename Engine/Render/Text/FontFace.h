#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Render/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Pelma
{
class FilePath;

/// One font file: HarfBuzz shapes with it and FreeType draws its glyphs. Safe on any thread.
/// Shaping is unhinted and in ems, so a text measures the same on every device.
class FontFace
{
public:
    struct ShapedGlyph
    {
        uint32_t index;
        size_t character; ///< the first of those it stands for
        float advance;
        Vector2 offset; ///< y grows downwards
    };

    struct Bitmap
    {
        RefPtr<Image> coverage; ///< A8; null for a blank glyph
        int left = 0;           ///< from the pen on the baseline to the top left pixel
        int top = 0;
    };

    /// Each file is read once and stays for the life of the process. Null when it is missing or no font.
    static std::shared_ptr<FontFace> Get(const FilePath& path);
    ~FontFace();

    float GetAscent() const { return ascent; }
    float GetDescent() const { return descent; }
    bool HasGlyph(wchar_t character) const;

    /// The glyphs of `text[begin, end)` from left to right; the rest of the text decides how its ends join.
    std::vector<ShapedGlyph> Shape(std::wstring_view text, size_t begin, size_t end, bool rightToLeft) const;
    /// `shift` moves the glyph to the right by a fraction of a pixel.
    Bitmap Rasterise(uint32_t glyph, float pixelSize, float shift) const;

private:
    struct Libraries;

    explicit FontFace(std::string file);

    std::unique_ptr<Libraries> libraries;
    float ascent = 0.0f;
    float descent = 0.0f;
};
} // namespace Pelma
