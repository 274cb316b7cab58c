/*
 * Checks three labels that adjust themselves to what they show: a struck-out text, a text with an
 * icon beside it and a discount badge. The first two are loaded from a layout for each alignment,
 * given a shorter and a longer text, and compared with positions worked out from the measured text
 * width. The badge is checked for its rounding, its sign and the values that hide it.
 */
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/UICommon/Labels/UIStaticTextStriked.h"
#include "Classes/UICommon/Labels/UIStaticTextWithAlignedIcon.h"
#include "Engine/Core/Strings/Format.h"
#include "Tests/Support/UI/UITest.h"

#include <limits>

using namespace Pelma;

namespace
{
using Labels = Testing::UITest;

// Space between the text and its icon; the constant below is how far the strike reaches past the
// text on either side.
constexpr float kGap = 5;
constexpr float kOverhang = 2;
} // namespace

TEST_F(Labels, AStrikeAndAnIconKeepToTheTextWhateverItsAlignmentAndLength)
{
    // The icon's offset counts from the left edge of the text's 150 wide room. For a text 50 wide
    // it is 50 + 5 = 55 on the left, 150 - 50 - 20 - 5 = 75 on the right and (150 + 50) / 2 + 5 =
    // 105 in the centre.
    const struct
    {
        const char* align;
        float shareBefore; ///< of the room that the text leaves, before the strike
        float (*iconOffset)(float written);
    } cases[] = {
        {"left", 0, [](float written) { return written + kGap; }},
        // Before the text, when that ends at the right edge of its room.
        {"right", 1, [](float written) { return 150 - written - 20 - kGap; }},
        {"center", 0.5f, [](float written) { return (150 + written) / 2 + kGap; }},
    };
    for (const auto& [align, shareBefore, iconOffset] : cases)
    {
        // Each round uses the same names, so the controls of the last one must go before these are
        // looked up.
        screen->RemoveAllControls();
        LoadLayout(Format("old (UIStaticTextStriked):\n"
                          "  {rect: [10, 0, 100, 24], font: 21, rawText: 1 670, align: %s, line (Group): {height: 2}}\n"
                          "price (UIStaticTextWithAlignedIcon):\n"
                          "  rect: [0, 40, 300, 30]\n"
                          "  text (Label): {rawText: 12, pos: [8, 0], width: 150, align: %s}\n"
                          "  icon (Group): {size: [20, 20], pos: [0, 5]}",
                          align, align));
        auto* old = Find<UIStaticTextStriked>("old");
        auto* price = Find<UIStaticTextWithAlignedIcon>("price");
        auto* text = price->FindByName<UIStaticText>("text");
        const UIControl* icon = price->FindByName("icon");

        for (const wchar_t* shown : {L"1 670", L"12 345 670"})
        {
            old->SetText(shown);
            text->SetText(shown);
            RunFrames();
            const float struck = old->GetTextSize().x;
            const UIControl* line = old->FindByName("line");
            // For a text 60 wide, aligned right, the strike starts at (100 - 60) * 1 - 2 = 38 and
            // is 64 wide.
            EXPECT_FLOAT_EQ(line->GetPosition().x, (100 - struck) * shareBefore - kOverhang) << align;
            EXPECT_FLOAT_EQ(line->GetSize().x, struck + 2 * kOverhang) << align;

            // Once it follows a change of the text, the icon stands level with the text, not where the layout put it.
            const float offset = iconOffset(text->GetTextSize().x);
            EXPECT_EQ(icon->GetPosition(), Vector2(8 + offset, 0)) << align << ' ' << testing::PrintToString(shown);
            price->FitSize();
            EXPECT_FLOAT_EQ(price->GetSize().x, 8 + offset + 20) << align;
        }
    }
}

TEST_F(Labels, ADiscountShowsOnlyAPositiveShareInItsOwnSign)
{
    LoadLayout("badge (UIDiscountLabel): {size: [60, 24], value (Label): {}}");
    auto* badge = Find<UIDiscountLabel>("badge");
    const auto* value = Find<UIStaticText>("value");
    EXPECT_FALSE(badge->GetVisible()) << "before a value is set";

    // Rounds 24.9 to 25, where cutting off the fraction would show 24.
    badge->SetValue(0.249f);
    EXPECT_TRUE(badge->GetVisible());
    EXPECT_EQ(value->GetText(), L"-25%");
    badge->SetDisplayStyle(UIDiscountLabel::STYLE_PLUS);
    EXPECT_EQ(value->GetText(), L"+25%");

    for (const float nothing : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()})
    {
        // Shows the badge first, so that hiding it must be the work of the next call. Not-a-number
        // fails every ordered comparison, so a test for "zero or less" would not catch it.
        badge->SetValue(0.5f);
        badge->SetValue(nothing);
        EXPECT_FALSE(badge->GetVisible()) << nothing;
    }
}
