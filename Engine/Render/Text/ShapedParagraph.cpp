/*
 * Shapes a paragraph with mixed directions and faces, and sets parts of it as lines. The
 * constructor settles a level and a face for every character, then shapes the whole once for the
 * advances by which lines are broken. SetLine shapes its stretch again and works out glyph
 * positions and carets at the wanted size. Both go through GetRunsFromLeftToRight, which cuts the
 * text into runs and puts them in visual order.
 */
#include "Engine/Render/Text/ShapedParagraph.h"

#include "Engine/Render/Text/BiDiHelper.h"
#include "Engine/Render/Text/FontFace.h"

#include <algorithm>

namespace Pelma
{
namespace
{
bool IsRightToLeft(int8_t level)
{
    return level % 2 != 0;
}

const FontFace* ChooseFace(const Font::Faces& faces, wchar_t character)
{
    // Faces are tried in list order; a character that none of them has goes to the first face, so
    // the list must not be empty.
    const auto found =
        std::find_if(faces.begin(), faces.end(), [&](const auto& face) { return face->HasGlyph(character); });
    return (found != faces.end() ? *found : faces.front()).get();
}
} // namespace

ShapedParagraph::ShapedParagraph(const Font::Faces& fontFaces, std::wstring_view paragraph, bool rightToLeft)
    : text(paragraph)
    , advances(paragraph.size())
{
    // Control characters have no glyphs; they keep their places, so that indices stay those of the caller's text.
    constexpr wchar_t kZeroWidthSpace = 0x200B;
    std::replace(text.begin(), text.end(), L'\t', L' ');
    std::replace_if(text.begin(), text.end(), [](wchar_t character) { return character < L' '; }, kZeroWidthSpace);

    levels = BiDiHelper::GetLevels(text, rightToLeft);
    for (const wchar_t character : text)
    {
        faces.push_back(ChooseFace(fontFaces, character));
    }
    for (const Run& run : GetRunsFromLeftToRight(0, text.size()))
    {
        for (const auto& glyph : faces[run.begin]->Shape(text, run.begin, run.end, IsRightToLeft(run.level)))
        {
            // A glyph that stands for several characters gives its whole advance to the first of
            // them, and the others stay at 0.
            advances[glyph.character] += glyph.advance;
        }
    }
}

TextLayout::Line ShapedParagraph::SetLine(size_t begin, size_t end, float fontSize, float extraSpace) const
{
    TextLayout::Line line;
    line.carets.resize(end - begin + 1);
    std::vector<float> widths(end - begin);

    for (const Run& run : GetRunsFromLeftToRight(begin, end))
    {
        const FontFace* face = faces[run.begin];
        const bool rightToLeft = IsRightToLeft(run.level);
        const float runLeft = line.width;
        for (const auto& glyph : face->Shape(text, run.begin, run.end, rightToLeft))
        {
            const bool blank = text[glyph.character] == L' ';
            const float advance = glyph.advance * fontSize + (blank ? extraSpace : 0.0f);
            line.glyphs.push_back({face, glyph.index, Vector2(line.width, 0) + glyph.offset * fontSize});
            line.width += advance;
            widths[glyph.character - begin] += advance;
        }

        // Carets follow the order of the text: in a right-to-left run from 10 to 18 with widths 3
        // and 5 they stand at 18, 15 and, at its end, 10.
        float caret = rightToLeft ? line.width : runLeft;
        for (size_t character = run.begin; character < run.end; ++character)
        {
            line.carets[character - begin] = caret;
            caret += rightToLeft ? -widths[character - begin] : widths[character - begin];
        }
        // The caret after the last character belongs to the run that ends the line's text, which
        // need not be the rightmost one.
        if (run.end == end)
        {
            line.carets.back() = caret;
        }
    }
    return line;
}

std::vector<ShapedParagraph::Run> ShapedParagraph::GetRunsFromLeftToRight(size_t begin, size_t end) const
{
    std::vector<Run> runs;
    int8_t highestLevel = 0;
    for (size_t character = begin; character < end; ++character)
    {
        if (runs.empty() || levels[character] != runs.back().level || faces[character] != faces[character - 1])
        {
            runs.push_back({character, character, levels[character]});
            highestLevel = std::max(highestLevel, levels[character]);
        }
        ++runs.back().end;
    }

    // From the deepest level outwards, every stretch at that level or deeper is turned round.
    for (int8_t level = highestLevel; level > 0; --level)
    {
        // Runs A to E with levels 0, 1, 2, 1, 0 come out as A D C B E: level 2 turns C alone, then
        // level 1 turns B C D.
        const auto isInside = [level](const Run& run) { return run.level >= level; };
        for (auto from = runs.begin(); (from = std::find_if(from, runs.end(), isInside)) != runs.end();)
        {
            const auto to = std::find_if_not(from, runs.end(), isInside);
            std::reverse(from, to);
            from = to;
        }
    }
    return runs;
}
} // namespace Pelma
