#pragma once

#include "Engine/Render/Text/Font.h"
#include "Engine/Render/Text/TextLayout.h"

#include <string>

namespace Pelma
{
/// A text without line breaks, with the direction and the face of every character settled. Any part of it can be set
/// as a line.
class ShapedParagraph
{
public:
    ShapedParagraph(const Font::Faces& fontFaces, std::wstring_view paragraph, bool rightToLeft);

    const std::wstring& GetText() const { return text; }
    /// In ems: the room that a character takes when the paragraph is one line.
    float GetAdvance(size_t character) const { return advances[character]; }
    /// `extraSpace` is added to every blank.
    TextLayout::Line SetLine(size_t begin, size_t end, float fontSize, float extraSpace = 0.0f) const;

private:
    /// Characters with one face and one direction.
    struct Run
    {
        size_t begin;
        size_t end;
        int8_t level;
    };

    std::vector<Run> GetRunsFromLeftToRight(size_t begin, size_t end) const;

    std::wstring text;
    std::vector<int8_t> levels;
    std::vector<const FontFace*> faces;
    std::vector<float> advances;
};
} // namespace Pelma
