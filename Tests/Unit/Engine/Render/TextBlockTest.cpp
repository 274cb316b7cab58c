/*
 * Checks how a text block breaks, reduces, cuts and orders its text, and when the text is shaped
 * again. The fixture gives the block a font of its own, and most expectations are worked out from
 * what that same font measures instead of fixed pixel sizes. A test sets text, requested size or
 * fitting and then reads the line count, size or caret positions back. One test goes through a
 * UIStaticText to count shapings over several frames, and the last one loads font files that
 * cannot be used.
 */
#include "Engine/Render/Text/TextBlock.h"

#include "Engine/Render/Text/FTFont.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class TextBlockTest : public Testing::UITest
{
protected:
    // Members are initialised before this body runs, so both the font and the block exist here.
    TextBlockTest() { block->SetFont(font.Get()); }

    float WidthOf(std::wstring_view text) const { return font->GetStringSize(text).x; }

    // A clone, because one test changes the font's size and the change should stay with this
    // fixture.
    RefPtr<Font> font = FontManager::Instance()->GetFont("KestrinCondC_25")->Clone();
    RefPtr<TextBlock> block = TextBlock::Create({120, 40});
};

TEST_F(TextBlockTest, LinesBreakAtWordsWithinTheRequestedSize)
{
    // In the requested size, 0 stands for the block's own 120 units, a positive number is the
    // limit itself and -1 sets no limit: the same four words take 2, 4 and 1 lines. An empty line
    // counts, so "a", nothing and "b" make 3, and a word too long for the width is split.
    const struct
    {
        const wchar_t* text;
        Vector2 requested;
        int lines;
    } cases[] = {
        {L"heavy tank heavy tank", {0, -1}, 2},
        {L"heavy tank heavy tank", {70, -1}, 4},
        {L"heavy tank heavy tank", {-1, 0}, 1},
        {L"a\n\nb", {-1, -1}, 3},
        {L"mmmmmmmmmm", {0, -1}, 2},
    };
    block->SetMultiline(true);
    for (const auto& [text, requested, lines] : cases)
    {
        block->SetText(text, requested);
        EXPECT_EQ(block->GetLineCount(), lines) << testing::PrintToString(text) << requested.x;
        EXPECT_EQ(block->GetTextSize().y, lines * font->GetFontHeight());
    }
}

TEST_F(TextBlockTest, ATextThatIsTooWideIsReducedOrCutOnlyWhenAsked)
{
    // With no fitting option set the text keeps its full width, although the block is only 120
    // wide.
    block->SetText(L"A text that is too wide");
    EXPECT_GT(block->GetTextSize().x, 180);
    for (const int fitting : {TextBlock::FITTING_REDUCE, TextBlock::FITTING_POINTS})
    {
        block->SetFittingOption(fitting);
        // The upper bound is the block's width. The lower one makes sure that the text still fills
        // most of it and is not reduced or cut too far.
        EXPECT_THAT(block->GetTextSize().x, testing::AllOf(testing::Gt(95), testing::Le(120))) << fitting;
    }
}

TEST_F(TextBlockTest, WrappedTextCutWithDotsKeepsToTheLinesThatItsHeightHolds)
{
    const std::wstring text = L"heavy tank heavy tank heavy tank heavy tank heavy tank";
    const float pitch = font->GetFontHeight() + font->GetVerticalSpacing();
    block->SetMultiline(true);
    // Without a limit on the height this gives the count of all lines. It must exceed 3, so that
    // each of the heights tried below really cuts something.
    block->SetText(text, {120, -1});
    const int all = block->GetLineCount();
    ASSERT_GT(all, 3);

    block->SetFittingOption(TextBlock::FITTING_POINTS);
    for (const int held : {1, 2, 3})
    {
        // One line needs the font's height and each further one a pitch more, so three lines need
        // the height plus 2 * pitch. The extra unit keeps rounding from costing the last line.
        block->SetText(text, {120, font->GetFontHeight() + pitch * float(held - 1) + 1});
        EXPECT_EQ(block->GetLineCount(), held);
        EXPECT_LE(block->GetTextSize().x, 120);
    }
    // The last line kept ends with dots: it is wider than the same words would be without the rest.
    block->SetText(text, {120, font->GetFontHeight() + 1});
    const float cut = block->GetTextSize().x;
    block->SetText(L"heavy tank", {120, font->GetFontHeight() + 1});
    EXPECT_GT(cut, block->GetTextSize().x);
    // A text that its height holds is left whole.
    block->SetText(text, {120, pitch * float(all) + 1});
    EXPECT_EQ(block->GetLineCount(), all);
}

TEST_F(TextBlockTest, ArabicIsJoinedAndRunsRightToLeftAroundItsNumbers)
{
    // Joined letters take narrower forms than the same letter standing alone, so three together
    // must stay under three quarters of three single ones.
    EXPECT_LT(WidthOf(L"\u0628\u0628\u0628"), 0.75f * 3 * WidthOf(L"\u0628"));
    // The direction marks on both sides of the word have no width.
    EXPECT_EQ(WidthOf(L"\u200Ftank\u200E"), WidthOf(L"tank"));
    EXPECT_TRUE(font->IsCharAvaliable(L'\u0628') && font->IsCharAvaliable(L' '));
    EXPECT_FALSE(font->IsCharAvaliable(L'\u6226'));

    TextBlock::SetBiDiSupportEnabled(true);
    // The three letters have the indices 0 to 2, the space 3 and the digits 4 to 6. The letters
    // run leftwards, so x(0) > x(2); the number lies left of the word, so x(2) > x(6); its digits
    // still run rightwards, so x(6) > x(5).
    block->SetText(L"\u062F\u0631\u0639 120");
    const auto x = [&](size_t index) { return block->GetCaretPosition(index).x; };
    EXPECT_TRUE(block->IsRtl());
    EXPECT_GT(x(0), x(2));
    EXPECT_GT(x(2), x(6));
    EXPECT_GT(x(6), x(5));
}

TEST_F(TextBlockTest, AnUnchangedLabelIsNotShapedAgain)
{
    UIStaticText* label = Add<UIStaticText>(Rect(0, 0, 200, 40));
    label->SetFont(font.Get());
    label->SetText(L"Credits");
    RunFrames();
    // Read only after frames have run, so that the label's first shaping is already counted.
    const uint64_t shapings = TextBlock::GetShapingCount();
    const float width = label->GetTextSize().x;

    // The same text, another colour and another place leave the glyphs as they are, so the counter
    // must stand still over three more frames.
    label->SetText(L"Credits");
    label->SetTextColor(Color::Black);
    label->SetPosition({30, 30});
    RunFrames(3);
    EXPECT_EQ(TextBlock::GetShapingCount(), shapings);

    // The font is changed behind the label's back and no frame runs before the measurement, so
    // that must already show the new size. It costs exactly one shaping.
    font->SetSize(50);
    EXPECT_NEAR(label->GetTextSize().x, 2 * width, 2);
    EXPECT_EQ(TextBlock::GetShapingCount(), shapings + 1);
}

TEST_F(TextBlockTest, AMissingOrBrokenFontIsNullAndReported)
{
    EXPECT_FALSE(FTFont::Create("~res:/Fonts/Absent.ttf"));
    EXPECT_FALSE(FTFont::Create(WriteResource("Fonts/Broken.ttf", "no font at all")));
    EXPECT_EQ(TakeProblems().size(), 2u);
}
} // namespace
