#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Render/Gpu/Texture.h"

#include <unordered_map>

namespace Pelma
{
class FontFace;

/// The glyphs that have been drawn, of all fonts and sizes, in one texture. When that is full it starts afresh with
/// another, and the old one lives until the draws that use it are done. Main thread only.
class GlyphAtlas final : public Singleton<GlyphAtlas>
{
public:
    /// A glyph is kept at this many positions within a pixel, so that letters are evenly spaced and still sharp.
    static constexpr int kSubpixelSteps = 4;

    struct Entry
    {
        PixelRect area; ///< empty for a blank glyph
        int left = 0;   ///< from the pen on the baseline to the corner of the area
        int top = 0;
    };

    /// Where the glyph lies in `GetTexture()`, which this call may replace.
    Entry Get(const FontFace& face, uint32_t glyph, float pixelSize, int subpixelStep);
    Texture* GetTexture() const { return texture.Get(); }

private:
    struct Key
    {
        const FontFace* face;
        uint32_t glyph;
        float pixelSize;
        int subpixelStep;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };

    PixelRect Store(const Image& coverage);
    bool HasRoomFor(int width, int height);
    void StartAfresh();

    std::unordered_map<Key, Entry, KeyHash> entries;
    RefPtr<Image> page;
    RefPtr<Texture> texture;
    PixelRect shelf; ///< the filled part of the row being filled
};
} // namespace Pelma
