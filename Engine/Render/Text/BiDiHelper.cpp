/*
 * Finds out which way text runs, with the help of FriBidi. The direction found for a whole text
 * can serve as the base direction when levels are computed for its paragraphs.
 */
#include "Engine/Render/Text/BiDiHelper.h"

#include <fribidi.h>

namespace Pelma
{
// The result is always true, and `isRtl` may be null.
bool BiDiHelper::PrepareString(std::wstring_view text, std::wstring& prepared, bool* isRtl)
{
    prepared = text;
    std::erase(prepared, L'\r');
    if (isRtl)
    {
        *isRtl = IsRtlString(prepared);
    }
    return true;
}

bool BiDiHelper::IsRtlString(std::wstring_view text)
{
    for (const wchar_t character : text)
    {
        // Digits, spaces and punctuation are passed over, so "12 abc" is decided by the "a". A
        // text without letters counts as left to right.
        const FriBidiCharType type = fribidi_get_bidi_type(FriBidiChar(character));
        if (FRIBIDI_IS_LETTER(type))
        {
            return FRIBIDI_IS_RTL(type);
        }
    }
    return false;
}

// With a left-to-right base, three Latin letters, a space and three Hebrew letters give 0 0 0 0 1
// 1 1.
std::vector<int8_t> BiDiHelper::GetLevels(std::wstring_view paragraph, bool baseIsRtl)
{
    std::vector<int8_t> levels(paragraph.size(), baseIsRtl ? 1 : 0);
    if (paragraph.empty())
    {
        return levels;
    }
    const std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());

    // It fails only for want of memory, and the base level then stands.
    FriBidiParType direction = baseIsRtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    std::ignore = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data());
    return levels;
}
} // namespace Pelma
