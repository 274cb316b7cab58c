/*
 * Measures a text, draws it through the glyph atlas and renders it to a sprite, from one cached
 * layout. The setters store their values; GetLayout turns them into options and builds a new
 * layout when these or the font's size or spacing differ from the cached ones. Draw gives the
 * lines to a GlyphPainter, which batches quads by texture, while RenderToSprite rasterises
 * straight into an image and bypasses the atlas. GetLineOrigin reads the cache without checking
 * it, so GetLayout has to come first and must have returned lines.
 */
#include "Engine/Render/Text/TextBlock.h"

#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/Text/FontFace.h"
#include "Engine/Render/Text/GlyphAtlas.h"
#include "Engine/Render/Text/TextLayout.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Pelma
{
namespace
{
/// How far ink may reach beyond the box of a text, on each side, in ems.
constexpr float kOverhang = 0.05f;
/// A scaled text takes its glyphs from this many sizes an octave, so that an animation does not flood the atlas.
constexpr float kSizesPerOctave = 4.0f;
/// Larger glyphs are enlarged from this size.
constexpr float kLargestPixelSize = 512.0f;

std::atomic<bool> biDiSupport = false;

/// One axis of the room for a text. A rectangle of no size sets no limit.
float ChooseLimit(float requested, float own)
{
    // With 0 requested and 120 of its own the limit is 120; with -1 requested there is none.
    const float limit = requested == 0 ? own : requested;
    return limit > 0 ? limit : TextLayout::kUnlimited;
}

/// Collects the quads of one text, and hands them on whenever the atlas changes its texture.
class GlyphPainter
{
public:
    GlyphPainter(const Placement2D& placement, const Color& color, float fontSize)
        : placement(placement)
        , color(color)
    {
        const float pixelsPerUnit = system2D.GetView().pixelsPerUnit;
        const float scale = std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
        // Rounded up to the next quarter octave, so that below the largest size glyphs are shrunk
        // rather than enlarged: a scale of 1.1 gives a step of about 1.19.
        const float scaleStep = std::exp2(std::ceil(std::log2(scale) * kSizesPerOctave) / kSizesPerOctave);
        pixelSize = std::clamp(fontSize * pixelsPerUnit * scaleStep, 1.0f, kLargestPixelSize);
        unitsPerTexel = fontSize / pixelSize;
        exact = placement.angle == 0 && placement.scale.x == 1 && placement.scale.y == 1;
    }

    // Hands on the quads that are still waiting, so placement and color have to outlive the
    // painter.
    ~GlyphPainter() { Submit(); }

    void PaintLine(const TextLayout::Line& line, Vector2 baseline)
    {
        if (exact)
        {
            // Without a turn or a scale, a shift on the screen is the same shift in the rectangle,
            // so the correction can be added to the baseline.
            const Vector2 onScreen = placement.Apply(baseline);
            baseline += system2D.SnapToPixel(onScreen) - onScreen;
        }
        for (const TextLayout::Glyph& glyph : line.glyphs)
        {
            // The pen stands on a whole texel; the rest of its way is in the picture of the glyph.
            const float steps = std::round(glyph.position.x / unitsPerTexel * GlyphAtlas::kSubpixelSteps);
            // Rounded down, also below zero, so that the step is 0 to 3: 10.3 texels give 41
            // steps, which is texel 10 and step 1; -0.3 gives -1, which is texel -1 and step 3.
            const float penX = std::floor(steps / GlyphAtlas::kSubpixelSteps);
            const float penY = std::round(glyph.position.y / unitsPerTexel);
            const GlyphAtlas::Entry entry =
                atlas.Get(*glyph.face, glyph.index, pixelSize, int(steps - penX * GlyphAtlas::kSubpixelSteps));
            if (!entry.area.IsEmpty())
            {
                AddQuad(baseline + Vector2(penX + entry.left, penY + entry.top) * unitsPerTexel, entry.area);
            }
        }
    }

private:
    void AddQuad(const Vector2& corner, const PixelRect& area)
    {
        // The last request to the atlas may have started a new texture. The quads collected so far
        // have coordinates in the old one, which the reference held here keeps alive, so they go
        // out first.
        if (texture.Get() != atlas.GetTexture())
        {
            Submit();
            texture = atlas.GetTexture();
        }
        const auto makeVertex = [&](int x, int y) {
            return Vertex2D{placement.Apply(corner + Vector2(float(x), float(y)) * unitsPerTexel),
                            texture->GetTextureCoordinates(Vector2(float(area.x + x), float(area.y + y))), color};
        };
        const Vertex2D topLeft = makeVertex(0, 0);
        const Vertex2D bottomRight = makeVertex(area.dx, area.dy);
        vertices.insert(vertices.end(),
                        {topLeft, makeVertex(0, area.dy), bottomRight, topLeft, bottomRight, makeVertex(area.dx, 0)});
    }

    void Submit()
    {
        system2D.DrawTriangles(vertices, texture.Get());
        vertices.clear();
    }

    RenderSystem2D& system2D = *RenderSystem2D::Instance();
    GlyphAtlas& atlas = *GlyphAtlas::Instance();
    const Placement2D& placement;
    const Color& color;
    float pixelSize;
    float unitsPerTexel;
    bool exact;
    RefPtr<Texture> texture;
    std::vector<Vertex2D> vertices;
};

void Stamp(const FontFace::Bitmap& glyph, int penX, int penY, Image& image)
{
    const PixelRect place{penX + glyph.left, penY + glyph.top, glyph.coverage->GetWidth(), glyph.coverage->GetHeight()};
    const PixelRect inside = place.Intersection({0, 0, image.GetWidth(), image.GetHeight()});
    for (int y = inside.y; y < inside.y + inside.dy; ++y)
    {
        for (int x = inside.x; x < inside.x + inside.dx; ++x)
        {
            uint8_t& alpha = *image.GetPixel(x, y);
            // The larger value wins, so that a glyph's blank margin does not wipe out the ink of a
            // neighbour that it overlaps.
            alpha = std::max(alpha, *glyph.coverage->GetPixel(x - place.x, y - place.y));
        }
    }
}
} // namespace

/// A layout, with what it was built from apart from the text and the font's faces.
struct TextBlock::Cache
{
    float fontSize;
    int verticalSpacing;
    TextLayout::Options options;
    TextLayout layout;
};

// Defined here, where Cache is complete, because the unique_ptr must be able to delete it.
TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

RefPtr<TextBlock> TextBlock::Create(const Vector2& rectSize)
{
    auto block = RefPtr<TextBlock>::Adopt(new TextBlock());
    block->rectSize = rectSize;
    return block;
}

RefPtr<TextBlock> TextBlock::Clone() const
{
    RefPtr<TextBlock> clone = Create(rectSize);
    clone->SetText(text, requestedSize);
    clone->SetFont(font.Get());
    clone->SetAlign(align);
    clone->SetFittingOption(fitting);
    clone->SetMultiline(multiline, multilineBySymbol);
    return clone;
}

void TextBlock::SetBiDiSupportEnabled(bool enabled)
{
    biDiSupport = enabled;
}

bool TextBlock::IsBiDiSupportEnabled()
{
    return biDiSupport;
}

uint64_t TextBlock::GetShapingCount()
{
    return TextLayout::GetBuildCount();
}

void TextBlock::SetText(const std::wstring& newText, const Vector2& newRequestedSize)
{
    // No reset is needed for the size: GetLayout compares the limits that come from it.
    requestedSize = newRequestedSize;
    if (text != newText)
    {
        text = newText;
        cache.reset();
    }
}

void TextBlock::SetFont(Font* newFont)
{
    // GetLayout compares the size and spacing of the font but not its faces, so another font has
    // to drop the layout here.
    if (font.Get() != newFont)
    {
        font = newFont;
        cache.reset();
    }
}

void TextBlock::SetMultiline(bool enabled, bool bySymbol)
{
    multiline = enabled;
    multilineBySymbol = bySymbol;
}

Vector2 TextBlock::GetTextSize() const
{
    return text.empty() ? Vector2() : GetLayout().size;
}

Vector2 TextBlock::GetTextOffset() const
{
    return AlignInBox(align, GetTextSize(), rectSize);
}

Vector2 TextBlock::GetSpriteOffset() const
{
    // The overhang counts on both sides: at size 25 it is 1.25, rounded up to 2, which makes 4
    // together.
    const float overhang = text.empty() ? 0.0f : std::ceil(GetLayout().fontSize * kOverhang);
    return Vector2(2 * overhang, 0);
}

int TextBlock::GetLineCount() const
{
    return text.empty() ? 0 : static_cast<int>(GetLayout().lines.size());
}

bool TextBlock::IsRtl() const
{
    return GetLayout().rightToLeft;
}

Vector2 TextBlock::GetCaretPosition(size_t index) const
{
    const std::vector<TextLayout::Line>& lines = GetLayout().lines;
    if (lines.empty())
    {
        return Vector2();
    }
    // Searched from the end, so that an index where a line wraps belongs to the later line. The
    // first line starts at 0, which stops the search.
    size_t line = lines.size() - 1;
    while (lines[line].firstCharacter > index)
    {
        --line;
    }
    const std::vector<float>& carets = lines[line].carets;
    // An index among the blanks dropped at a wrap, or beyond the end, takes the last caret of the
    // line.
    return GetLineOrigin(line) + Vector2(carets[std::min(index - lines[line].firstCharacter, carets.size() - 1)], 0);
}

size_t TextBlock::GetCaretIndex(const Vector2& point) const
{
    const TextLayout& layout = GetLayout();
    if (layout.lines.empty())
    {
        return 0;
    }
    size_t line = 0;
    // A point above the text falls to the first line and one below it to the last.
    while (line + 1 < layout.lines.size() && point.y >= GetLineOrigin(line + 1).y)
    {
        ++line;
    }
    const float x = point.x - GetLineOrigin(line).x;
    const std::vector<float>& carets = layout.lines[line].carets;
    const auto nearest = std::min_element(carets.begin(), carets.end(),
                                          [x](float a, float b) { return std::abs(a - x) < std::abs(b - x); });
    // A line cut with dots has carets for the dots too, so the sum may pass the end of the text:
    // "abcd" shown as "abc..." has 7 carets.
    return std::min(layout.lines[line].firstCharacter + size_t(nearest - carets.begin()), text.size());
}

void TextBlock::Draw(const Placement2D& placement, const Color& color) const
{
    // A scale of 0 must not reach the painter, which takes its logarithm.
    if (text.empty() || !font || color.a <= 0 || placement.scale.x == 0 || placement.scale.y == 0 ||
        !RenderManager::IsOptionEnabled(RenderOptions::TEXT_DRAW))
    {
        return;
    }
    const TextLayout& layout = GetLayout();
    GlyphPainter painter(placement, color, layout.fontSize);
    for (size_t line = 0; line < layout.lines.size(); ++line)
    {
        painter.PaintLine(layout.lines[line], GetLineOrigin(line) + Vector2(0, layout.ascent));
    }
}

RefPtr<Sprite> TextBlock::RenderToSprite() const
{
    const float pixelsPerUnit = VirtualCoordinatesSystem::Instance()->GetVirtualToPhysicalFactor();
    const Vector2 size = GetTextSize() + GetSpriteOffset();
    const PixelRect area{0, 0, int(std::ceil(size.x * pixelsPerUnit)), int(std::ceil(size.y * pixelsPerUnit))};
    const RefPtr<Image> image = Image::Create(area.dx, area.dy, FORMAT_A8);
    if (!image)
    {
        return nullptr;
    }

    const TextLayout& layout = GetLayout();
    // The sprite's box begins half the offset to the left of the text; subtracting its corner
    // makes positions relative to the image.
    const Vector2 corner = GetTextOffset() - GetSpriteOffset() / 2.0f;
    for (size_t line = 0; line < layout.lines.size(); ++line)
    {
        const Vector2 baseline = GetLineOrigin(line) + Vector2(0, layout.ascent) - corner;
        for (const TextLayout::Glyph& glyph : layout.lines[line].glyphs)
        {
            const Vector2 pen = (baseline + glyph.position) * pixelsPerUnit;
            const float penX = std::floor(pen.x);
            // The exact fraction is used here, as the picture is not shared through the atlas;
            // vertically the pen goes to a whole pixel.
            const auto bitmap = glyph.face->Rasterise(glyph.index, layout.fontSize * pixelsPerUnit, pen.x - penX);
            if (bitmap.coverage)
            {
                Stamp(bitmap, int(penX), int(std::lround(pen.y)), *image);
            }
        }
    }
    return Sprite::CreateFromTexture(Texture::CreateFromImage(image.Get()).Get(), area, size);
}

const TextLayout& TextBlock::GetLayout() const
{
    if (!font)
    {
        // Has no lines, so callers that loop over them or test for them do not reach GetLineOrigin
        // while there is no cache.
        static const TextLayout nothing;
        return nothing;
    }

    // Only what can change the result goes into the options, so resizing a plain label does not shape it again.
    TextLayout::Options options;
    options.autoDirection = biDiSupport;
    options.reduce = fitting & FITTING_REDUCE;
    options.endWithDots = fitting & FITTING_POINTS;
    if (multiline)
    {
        options.wrap = multilineBySymbol ? TextLayout::Wrap::BySymbol : TextLayout::Wrap::ByWord;
        options.justify = align & ALIGN_HJUSTIFY;
    }
    if (multiline || options.reduce || options.endWithDots)
    {
        options.maxWidth = ChooseLimit(requestedSize.x, rectSize.x);
    }
    // A single line ended with dots is cut by its width, so the height stays out of its options.
    if (options.reduce || (multiline && options.endWithDots))
    {
        options.maxHeight = ChooseLimit(requestedSize.y, rectSize.y);
    }

    if (!cache || cache->options != options || cache->fontSize != font->GetSize() ||
        cache->verticalSpacing != font->GetVerticalSpacing())
    {
        cache = std::make_unique<Cache>(font->GetSize(), font->GetVerticalSpacing(), options,
                                        TextLayout::Build(*font, text, options));
    }
    return cache->layout;
}

Vector2 TextBlock::GetLineOrigin(size_t line) const
{
    const TextLayout& layout = cache->layout;
    // Across, the line is placed by its own width; down, by the height of the whole text, so that
    // the lines stay together as one block.
    const Vector2 origin = AlignInBox(align, Vector2(layout.lines[line].width, layout.size.y), rectSize);
    return origin + Vector2(0, layout.linePitch * float(line));
}
} // namespace Pelma
