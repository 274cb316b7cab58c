/*
 * Opens a font file once for two libraries: HarfBuzz chooses and places glyphs, and FreeType draws
 * them. Both read the same bytes in memory. Measures leave here in ems, so one face serves every
 * font size, while rasterising takes a size in pixels. Shaping needs no lock because its font is
 * immutable; rasterising takes one, as FreeType works in state that belongs to the face.
 */
#include "Engine/Render/Text/FontFace.h"

#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Files/FileSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace Pelma
{
namespace
{
/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64.0f);
}
} // namespace

// Closing the FreeType library also frees its face. The destructor body runs before the members
// go, so the file bytes are still there while both libraries shut down.
struct FontFace::Libraries
{
    ~Libraries()
    {
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);
    }

    std::string file;
    hb_font_t* shaper = nullptr;
    float emsPerUnit = 0.0f;

    std::mutex rasteriserMutex;
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
};

// Faces are shared by absolute path and stay in the map until the program ends. Failures are not
// remembered, so a later call tries the file again.
std::shared_ptr<FontFace> FontFace::Get(const FilePath& path)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<FontFace>> faces;

    const std::string key = path.GetAbsolutePathname();
    {
        const std::lock_guard lock(mutex);
        if (const auto found = faces.find(key); found != faces.end())
        {
            return found->second;
        }
    }

    // Read without the lock, so that a slow file does not hold up other threads. Two threads may
    // load the same face; the first to be entered wins and both receive it.
    auto file = FileSystem::ReadFile(path);
    const std::shared_ptr<FontFace> face(file ? new FontFace(std::move(*file)) : nullptr);
    // The constructor cannot return an error; a null shaper is its sign of failure.
    if (!face || !face->libraries->shaper)
    {
        return nullptr;
    }
    const std::lock_guard lock(mutex);
    return faces.try_emplace(key, face).first->second;
}

FontFace::FontFace(std::string file)
    : libraries(std::make_unique<Libraries>())
{
    Libraries& own = *libraries;
    // Moved to its final place first, because both libraries keep pointers into these bytes.
    own.file = std::move(file);
    if (FT_Init_FreeType(&own.freeType) != 0 ||
        FT_New_Memory_Face(own.freeType, reinterpret_cast<const FT_Byte*>(own.file.data()), FT_Long(own.file.size()), 0,
                           &own.face) != 0 ||
        !FT_IS_SCALABLE(own.face))
    {
        return;
    }
    // With 2048 units to the em, an ascender of 1900 becomes about 0.93. FreeType gives descenders
    // below the baseline as negative, hence the change of sign.
    own.emsPerUnit = 1.0f / own.face->units_per_EM;
    ascent = own.face->ascender * own.emsPerUnit;
    descent = -own.face->descender * own.emsPerUnit;

    hb_blob_t* blob =
        hb_blob_create(own.file.data(), unsigned(own.file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    own.shaper = hb_font_create(face);
    hb_font_make_immutable(own.shaper);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(wchar_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(libraries->shaper, hb_codepoint_t(character), &glyph);
}

// Glyphs come in visual order, left to right, even for right-to-left text. Their number can differ
// from the number of characters.
std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::wstring_view text, size_t begin, size_t end,
                                                   bool rightToLeft) const
{
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    // The whole text is handed over, not just the range, so that letters at its edges take the
    // joined forms their neighbours call for. Clusters also count from the start of the text: with
    // `begin` 4, the first character has cluster 4.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                        int(end - begin));
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Fills in only what is still unset, here script and language; the direction above stands.
    hb_buffer_guess_segment_properties(buffer.get());

    // Without optional ligatures every letter keeps a place of its own for the caret.
    constexpr hb_feature_t kNoLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                           HB_FEATURE_GLOBAL_END};
    hb_shape(libraries->shaper, buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // HarfBuzz answers in font units by default. An advance of 1024 at 2048 units to the em
    // becomes 0.5. Its y axis points up, so the vertical offset is negated.
    const float scale = libraries->emsPerUnit;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index)
    {
        const hb_glyph_position_t& position = positions[index];
        glyphs.push_back({infos[index].codepoint, infos[index].cluster, position.x_advance * scale,
                          Vector2(position.x_offset * scale, -position.y_offset * scale)});
    }
    return glyphs;
}

FontFace::Bitmap FontFace::Rasterise(uint32_t glyph, float pixelSize, float shift) const
{
    // Held until the pixels are copied: each load overwrites the one glyph slot of the face.
    const std::lock_guard lock(libraries->rasteriserMutex);
    const FT_Face face = libraries->face;

    // Light hinting works only vertically: it sharpens a line of text without moving its letters.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
    {
        return {};
    }
    // Moves the outline by a fraction of a pixel before it is rendered; a shift of 0.25 is 16 in
    // 64ths.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    {
        return {};
    }

    const FT_Bitmap& source = face->glyph->bitmap;
    // A glyph without ink, such as a space, has an empty bitmap, so the image is null and nothing
    // is copied.
    const RefPtr<Image> coverage = Image::Create(int(source.width), int(source.rows), FORMAT_A8);
    for (int y = 0; coverage && y < coverage->GetHeight(); ++y)
    {
        std::copy_n(source.buffer + y * source.pitch, source.width, coverage->GetPixel(0, y));
    }
    // FreeType measures the top upwards from the baseline; negated, it counts downwards like image
    // rows.
    return {coverage, face->glyph->bitmap_left, -face->glyph->bitmap_top};
}
} // namespace Pelma
