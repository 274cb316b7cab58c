/*
 * Scales the measures of the first face, which are held in ems, by the font size, and leaves whole
 * texts to the layout code.
 */
#include "Engine/Render/Text/Font.h"

#include "Engine/Render/Text/FontFace.h"
#include "Engine/Render/Text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
Font::Font(std::shared_ptr<const Faces> faces)
    : faces(std::move(faces))
{
}

float Font::GetFontHeight() const
{
    // An ascent of 0.93 and a descent of 0.24 at size 14 make 16.38, hence 16.
    return std::round((faces->front()->GetAscent() + faces->front()->GetDescent()) * size);
}

float Font::GetAscent() const
{
    return faces->front()->GetAscent() * size;
}

Vector2 Font::GetStringSize(std::wstring_view text) const
{
    return TextLayout::Build(*this, text, {}).size;
}

bool Font::IsCharAvaliable(wchar_t character) const
{
    // Control characters such as "\n" are refused before any face is asked.
    return character >= L' ' &&
           std::any_of(faces->begin(), faces->end(), [&](const auto& face) { return face->HasGlyph(character); });
}
} // namespace Pelma
