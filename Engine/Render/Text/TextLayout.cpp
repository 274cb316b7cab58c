/*
 * Breaks a text into lines, cuts or shrinks it to its limits, and measures the result. Build
 * splits the text at line breaks and prepares the paragraphs once; a Typesetter then sets them at
 * one font size, and with reduce Build repeats that at smaller sizes. Advances are in ems, so the
 * same paragraphs serve for these sizes too. Within Set, AddLines finds and sets the lines, and
 * KeepToHeight drops those beyond the height of a text that ends with dots.
 */
#include "Engine/Render/Text/TextLayout.h"

#include "Engine/Render/Text/BiDiHelper.h"
#include "Engine/Render/Text/FontFace.h"
#include "Engine/Render/Text/ShapedParagraph.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Pelma
{
namespace
{
constexpr std::wstring_view kDots = L"...";
constexpr float kSmallestReducedSize = 4.0f;
/// Reduced sizes are multiples of this, which keeps the glyph atlas from filling with near-copies.
constexpr float kReduceStep = 0.5f;
/// A text must fit a box that was made from its own measured width.
constexpr float kWidthTolerance = 0.01f;
constexpr float kUnlimitedHeight = TextLayout::kUnlimited;

std::atomic<uint64_t> buildCount = 0;

struct Paragraph
{
    size_t firstCharacter;
    bool rightToLeft;
    ShapedParagraph shaped;
};

/// Sets the paragraphs of a text at one font size.
class Typesetter
{
public:
    Typesetter(const Font& font, float fontSize, const TextLayout::Options& options)
        : font(font)
        , fontSize(fontSize)
        , options(options)
    {
    }

    TextLayout Set(const std::vector<Paragraph>& paragraphs) const
    {
        TextLayout layout;
        std::vector<LineStart> starts;
        for (const Paragraph& paragraph : paragraphs)
        {
            AddLines(paragraph, layout.lines, starts);
        }

        const float scale = font.GetSize() > 0 ? fontSize / font.GetSize() : 1.0f;
        const float lineHeight = font.GetFontHeight() * scale;
        layout.fontSize = fontSize;
        layout.ascent = font.GetAscent() * scale;
        layout.linePitch = lineHeight + font.GetVerticalSpacing() * scale;
        if (!options.reduce)
        {
            KeepToHeight(layout.lines, starts, lineHeight, layout.linePitch);
        }
        layout.rightToLeft = paragraphs.front().rightToLeft;
        layout.size.y = std::ceil(lineHeight + layout.linePitch * float(layout.lines.size() - 1));
        for (const TextLayout::Line& line : layout.lines)
        {
            // Without the tolerance 100.005 would be rounded up to 101, though such a line is
            // accepted at a limit of 100.
            layout.size.x = std::max(layout.size.x, std::ceil(line.width - kWidthTolerance));
        }
        return layout;
    }

private:
    /// Where a line begins in its paragraph.
    struct LineStart
    {
        const Paragraph* paragraph;
        size_t begin;
    };

    /// Wrapped text that is cut with dots keeps to the lines that its height holds, the last ending with dots.
    void KeepToHeight(std::vector<TextLayout::Line>& lines, const std::vector<LineStart>& starts, float lineHeight,
                      float linePitch) const
    {
        if (!options.endWithDots || options.wrap == TextLayout::Wrap::None || !(options.maxHeight < kUnlimitedHeight))
        {
            return;
        }
        // The first line needs its height and the others a pitch: 70 holds two lines of height 30
        // and pitch 34, since 40.01 / 34 is about 1.2. One line is kept even when there is no room
        // for it.
        const float room = (options.maxHeight + kWidthTolerance - lineHeight) / linePitch;
        const size_t held = room < 0 ? 1 : static_cast<size_t>(room) + 1;
        if (held >= lines.size())
        {
            return;
        }
        lines.resize(held);
        const auto [paragraph, begin] = starts[held - 1];
        const size_t firstCharacter = lines.back().firstCharacter;
        // Set again from its beginning to the end of the paragraph, so that letters of the next
        // word may fill the width before the dots. The new line does not know its firstCharacter,
        // hence the copy.
        lines.back() = CutWithDots(*paragraph, begin, paragraph->shaped.GetText().size());
        lines.back().firstCharacter = firstCharacter;
    }

    void AddLines(const Paragraph& paragraph, std::vector<TextLayout::Line>& lines,
                  std::vector<LineStart>& starts) const
    {
        const std::wstring& text = paragraph.shaped.GetText();
        size_t begin = 0;
        // Runs at least once, so an empty paragraph still makes an empty line.
        do
        {
            const size_t next = FindNextLine(paragraph.shaped, begin);
            const bool wrapped = next < text.size();
            size_t end = next;
            // Blanks at a wrap would count in the width and shift aligned text; the last line of a
            // paragraph keeps its own.
            while (wrapped && end > begin && text[end - 1] == L' ')
            {
                --end;
            }

            TextLayout::Line line = paragraph.shaped.SetLine(begin, end, fontSize);
            const auto blanks = std::count(text.begin() + begin, text.begin() + end, L' ');
            if (options.endWithDots && line.width > options.maxWidth + kWidthTolerance)
            {
                line = CutWithDots(paragraph, begin, end);
            }
            else if (options.justify && wrapped && blanks > 0)
            {
                // A line of 88 with 3 blanks in a width of 100 gets 4 more per blank. The last
                // line of a paragraph is not wrapped and stays as it is.
                line = paragraph.shaped.SetLine(begin, end, fontSize, (options.maxWidth - line.width) / blanks);
            }
            line.firstCharacter = paragraph.firstCharacter + begin;
            lines.push_back(std::move(line));
            starts.push_back({&paragraph, begin});
            begin = next;
        } while (begin < text.size());
    }

    /// The end of the longest stretch from `begin` that fits the width. Blanks may hang over.
    size_t FindFittingEnd(const ShapedParagraph& paragraph, size_t begin, float width) const
    {
        const std::wstring& text = paragraph.GetText();
        size_t end = begin;
        for (float used = 0.0f; end < text.size(); ++end)
        {
            used += paragraph.GetAdvance(end) * fontSize;
            // A character without an advance may share the glyph of an earlier one, so the line
            // does not end in front of it.
            if (used > width + kWidthTolerance && text[end] != L' ' && paragraph.GetAdvance(end) > 0)
            {
                break;
            }
        }
        return end;
    }

    size_t FindNextLine(const ShapedParagraph& paragraph, size_t begin) const
    {
        const std::wstring& text = paragraph.GetText();
        const bool wraps = options.wrap != TextLayout::Wrap::None;
        const size_t end = wraps ? FindFittingEnd(paragraph, begin, options.maxWidth) : text.size();
        if (end == text.size())
        {
            return end;
        }
        for (size_t next = end; options.wrap == TextLayout::Wrap::ByWord && next > begin + 1; --next)
        {
            // A hyphen after a blank is no place to break, so in "5 -3" the sign stays with its
            // number.
            const bool afterHyphen = text[next - 1] == L'-' && text[next - 2] != L' ';
            if (text[next - 1] == L' ' || afterHyphen)
            {
                return next;
            }
        }
        // A word too long for the line is broken where the width ends. At least one character is
        // taken, or AddLines would not come to an end.
        return std::max(end, begin + 1);
    }

    TextLayout::Line CutWithDots(const Paragraph& paragraph, size_t begin, size_t end) const
    {
        const auto set = [&](std::wstring_view text) {
            return ShapedParagraph(font.GetFaces(), text, paragraph.rightToLeft).SetLine(0, text.size(), fontSize);
        };
        end = std::min(end, FindFittingEnd(paragraph.shaped, begin, options.maxWidth - set(kDots).width));
        std::wstring kept = paragraph.shaped.GetText().substr(begin, end - begin);

        // Kerning and joining change at the cut, so the estimate may still be a letter too long.
        for (;; kept.pop_back())
        {
            kept.erase(kept.find_last_not_of(L' ') + 1);
            TextLayout::Line line = set(kept + std::wstring(kDots));
            // With nothing left the dots stand alone, even if they are too wide; this also keeps
            // pop_back from an empty string.
            if (kept.empty() || line.width <= options.maxWidth + kWidthTolerance)
            {
                return line;
            }
        }
    }

    const Font& font;
    float fontSize;
    const TextLayout::Options& options;
};

std::vector<Paragraph> SplitParagraphs(const Font& font, std::wstring_view text, bool autoDirection)
{
    std::vector<Paragraph> paragraphs;
    // The end of the text counts as a start too, so an empty text has one paragraph and "a\n" has
    // two. Set relies on there being at least one.
    for (size_t begin = 0; begin <= text.size();)
    {
        const std::wstring_view paragraph = text.substr(begin, text.find(L'\n', begin) - begin);
        const bool rightToLeft = autoDirection && BiDiHelper::IsRtlString(paragraph);
        paragraphs.push_back({begin, rightToLeft, ShapedParagraph(font.GetFaces(), paragraph, rightToLeft)});
        begin += paragraph.size() + 1;
    }
    return paragraphs;
}
} // namespace

TextLayout TextLayout::Build(const Font& font, std::wstring_view text, const Options& options)
{
    ++buildCount;
    const std::vector<Paragraph> paragraphs = SplitParagraphs(font, text, options.autoDirection);

    float fontSize = font.GetSize();
    TextLayout layout = Typesetter(font, fontSize, options).Set(paragraphs);
    while (options.reduce && fontSize > kSmallestReducedSize)
    {
        // The measured width is whole, so the limit is rounded up as well: a text of 99.2 measures
        // 100 and still fits a limit of 99.5.
        const float fit = std::min(std::ceil(options.maxWidth) / layout.size.x, options.maxHeight / layout.size.y);
        if (!(fit < 1.0f))
        {
            break;
        }
        // Wrapped text gains lines as well as height, so there the ratio would overshoot.
        const float estimate = options.wrap == Wrap::None ? std::ceil(fontSize * fit) : fontSize;
        // Unwrapped text that is 150 wide at size 20 goes to size 14 for a width of 100, as 13.3
        // is rounded up. Taking off at least one step makes sure that the loop ends.
        fontSize = std::max(std::min(estimate, fontSize - kReduceStep), kSmallestReducedSize);
        layout = Typesetter(font, fontSize, options).Set(paragraphs);
    }
    return layout;
}

uint64_t TextLayout::GetBuildCount()
{
    return buildCount;
}
} // namespace Pelma
