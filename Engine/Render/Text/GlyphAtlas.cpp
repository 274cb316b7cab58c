/*
 * Caches drawn glyphs by face, glyph, size and subpixel step, and packs their coverage into rows
 * on one page. A miss in Get rasterises the glyph, and Store copies it to the page and marks that
 * area of the texture as changed. A full page is replaced together with the entries that point
 * into it.
 */
#include "Engine/Render/Text/GlyphAtlas.h"

#include "Engine/Render/Text/FontFace.h"

#include <algorithm>
#include <bit>

namespace Pelma
{
namespace
{
constexpr int kPageSide = 2048;
/// Blank pixels between glyphs, so that filtering reaches no neighbour.
constexpr int kGap = 1;
} // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    const size_t variant = size_t(std::bit_cast<uint32_t>(key.pixelSize)) << 32 | key.glyph * kSubpixelSteps;
    return std::hash<const FontFace*>()(key.face) ^ (variant + key.subpixelStep);
}

GlyphAtlas::Entry GlyphAtlas::Get(const FontFace& face, uint32_t glyph, float pixelSize, int subpixelStep)
{
    const Key key{&face, glyph, pixelSize, subpixelStep};
    if (const auto found = entries.find(key); found != entries.end())
    {
        return found->second;
    }
    const FontFace::Bitmap bitmap = face.Rasterise(glyph, pixelSize, float(subpixelStep) / kSubpixelSteps);
    const Entry entry{bitmap.coverage ? Store(*bitmap.coverage) : PixelRect{}, bitmap.left, bitmap.top};
    // Added after Store, which may clear the map. A blank or oversized glyph is kept too, with an
    // empty area, so it is not rasterised at every request.
    entries.emplace(key, entry);
    return entry;
}

PixelRect GlyphAtlas::Store(const Image& coverage)
{
    const int width = coverage.GetWidth();
    const int height = coverage.GetHeight();
    if (std::max(width, height) + 2 * kGap > kPageSide)
    {
        return {};
    }
    if (!page || !HasRoomFor(width, height))
    {
        StartAfresh();
    }

    // On a new page a glyph of 20 by 30 lands at (1, 1), and the next one in its row at x = 22.
    const PixelRect area{shelf.dx + kGap, shelf.y + kGap, width, height};
    shelf.dx += width + kGap;
    shelf.dy = std::max(shelf.dy, height + kGap);
    for (int y = 0; y < height; ++y)
    {
        std::copy_n(coverage.GetPixel(0, y), width, page->GetPixel(area.x, area.y + y));
    }
    texture->MarkChanged(area);
    return area;
}

// Moves the shelf to a new row when the width does not fit, so it changes state as well as testing
// it.
bool GlyphAtlas::HasRoomFor(int width, int height)
{
    if (shelf.dx + width + 2 * kGap > kPageSide)
    {
        shelf = {0, shelf.y + shelf.dy, 0, 0};
    }
    return shelf.y + height + 2 * kGap <= kPageSide;
}

void GlyphAtlas::StartAfresh()
{
    entries.clear();
    page = Image::Create(kPageSide, kPageSide, FORMAT_A8);
    texture = Texture::CreateFromImage(page.Get());
    shelf = {};
}
} // namespace Pelma
