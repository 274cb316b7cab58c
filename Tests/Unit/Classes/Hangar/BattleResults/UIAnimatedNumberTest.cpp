/*
 * Checks a number whose digits roll like a counter before coming to rest. The number lays its
 * digits out in groups of three and asks each to stop in turn, units first, while a digit moves
 * its cells by speed and elapsed time. The timed tests step the interface and the scheduler
 * together through Frame, because the rolling and the stops both depend on time passing. The last
 * test covers the digit images, which are drawn again after the render resources are lost.
 */
#include "Classes/Hangar/BattleResults/UIAnimatedNumber.h"

#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/RenderResource.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class UIAnimatedNumberTest : public Testing::UITest
{
protected:
    // Advances the interface, the scheduler and the test's own clock by one step. With the
    // scheduler left out, work that waits on it would not come due.
    void Frame()
    {
        RunFrames();
        scheduler.Update();
        elapsed += kFrameSeconds;
    }

    /// The digits' values from the most significant one, and the x of each.
    static std::vector<float> Positions(const UIAnimatedNumber& number)
    {
        std::vector<float> xs;
        // Digits are stored from the units up, so the loop counts down to read them from left to
        // right. Testing before the decrement lets it visit index 0 and then end, which an
        // unsigned index compared with >= 0 never would.
        for (unsigned index = number.GetDigitCount(); index-- > 0;)
        {
            xs.push_back(number.GetDigits()[index]->GetPosition().x);
        }
        return xs;
    }

    TimeScheduler scheduler;
    float elapsed = 0.0f;
};
} // namespace

TEST_F(UIAnimatedNumberTest, AFigureIsAsWideAsTheFontWritesItAndEachDigitStandsInItsPlace)
{
    // The digits' images carry room for ink beyond their boxes; the row of digits must not take that room as well.
    const RefPtr<Font> font = CloneFontFromMostSuitablePreset(25.0f, true, 0);
    const RefPtr<TextBlock> text = TextBlock::Create(Vector2());
    text->SetFont(font.Get());
    text->SetText(L"400", Vector2(-1.0f, -1.0f));
    auto* number = Add<UIAnimatedNumber>();
    number->SetValue(400);
    // The plain text block serves as the measure: the row of digits may differ from it by one unit
    // at most.
    EXPECT_NEAR(number->GetSize().x, text->GetTextSize().x, 1.0f);
    for (const auto& digit : number->GetDigits())
    {
        const auto* cell = dynamic_cast<const UIControlWithTextSprite*>(digit->FindByName("Value1"));
        ASSERT_NE(cell, nullptr);
        // The image is centred in its cell, where the text block would draw it.
        EXPECT_EQ(cell->GetDrawOffset(), Vector2());
    }
}

TEST_F(UIAnimatedNumberTest, DigitsStandInGroupsOfThreeFromTheLeft)
{
    auto* number = Add<UIAnimatedNumber>();
    number->SetValue(0);
    ASSERT_EQ(number->GetDigitCount(), 1u);
    // The width of one digit is measured and not fixed, so the positions below hold for whatever
    // font is used.
    const float w = number->GetDigits()[0]->GetSize().x;
    ASSERT_GT(w, 0.0f);
    EXPECT_FLOAT_EQ(number->GetSize().x, w);

    number->Reset();
    number->SetValue(999);
    EXPECT_THAT(Positions(*number), testing::ElementsAre(0.0f, w, 2 * w));
    EXPECT_FLOAT_EQ(number->GetSize().x, 3 * w);

    number->Reset();
    number->SetValue(1234567);
    ASSERT_EQ(number->GetDigitCount(), 7u);
    // A gap of 9 follows the millions and another the thousands: 1 at 0, then 2 at w + 9, and 5 at
    // 4w + 18. The full width has both gaps, 7w + 18.
    EXPECT_THAT(Positions(*number),
                testing::ElementsAre(0.0f, w + 9, 2 * w + 9, 3 * w + 9, 4 * w + 18, 5 * w + 18, 6 * w + 18));
    EXPECT_FLOAT_EQ(number->GetSize().x, 7 * w + 18);
    for (unsigned index = 0; index < 7; ++index)
    {
        // Index 0 holds the units, so 1234567 gives 7 at index 0 and 1 at index 6.
        EXPECT_EQ(number->GetDigits()[index]->GetValue(), 7 - index) << index;
    }
}

TEST_F(UIAnimatedNumberTest, DigitsComeToRestOnTheirValuesUnitsFirst)
{
    auto* number = Add<UIAnimatedNumber>();
    number->SetValue(1234);
    // After the first 0.1 seconds the 2 seconds are shared among four digits, 0.5 each, so the
    // stops fall at 0.1, 0.6, 1.1 and 1.6.
    number->StartAnimation(0.1f, 2.0f);
    EXPECT_EQ(number->GetRollingCount(), 4);

    std::vector<float> restedAt(4, -1.0f);
    // The limit of 5 seconds ends the loop if a digit never comes to rest, and the checks below
    // then report it.
    while (elapsed < 5.0f && number->GetRollingCount() > 0)
    {
        Frame();
        for (unsigned index = 0; index < 4; ++index)
        {
            // Notes only the first frame at which a digit is at rest.
            if (restedAt[index] < 0 && !number->GetDigits()[index]->IsAnimating())
            {
                restedAt[index] = elapsed;
            }
        }
    }
    EXPECT_EQ(number->GetRollingCount(), 0);
    for (unsigned index = 0; index < 4; ++index)
    {
        const UIAnimatedDigit& digit = *number->GetDigits()[index];
        EXPECT_EQ(digit.GetShownDigit(), 4 - index) << index;
        // The stop of digit i is asked for 0.1 + 0.5 i seconds in; it then rolls one cell further.
        const float stop = 0.1f + 0.5f * static_cast<float>(index);
        EXPECT_GE(restedAt[index], stop) << index;
        // Rolling one more cell takes its height divided by the speed of 350; the extra 0.1 leaves
        // room for the frame steps.
        EXPECT_LE(restedAt[index], stop + digit.GetSize().y / 350.0f + 0.1f) << index;
    }

    // Shown again, the number rests on its value at its first frame.
    number->StartAnimation(0.1f, 2.0f);
    Frame();
    for (unsigned index = 0; index < 4; ++index)
    {
        EXPECT_FALSE(number->GetDigits()[index]->IsAnimating()) << index;
    }
}

TEST_F(UIAnimatedNumberTest, StoppingShowsTheValueAtOnceAndNoLaterStopArrives)
{
    // The first time lies before any stop is due. The second lies after the stops at 0.1 and 0.6
    // but before those at 1.1 and 1.6, so some digits are done and others still wait.
    for (const float stopAfter : {0.05f, 0.8f})
    {
        auto* number = Add<UIAnimatedNumber>();
        number->SetValue(5678);
        number->StartAnimation(0.1f, 2.0f);
        elapsed = 0.0f;
        while (elapsed < stopAfter)
        {
            Frame();
        }
        number->StopAnimation();
        // Taken right after the stop, so a late stop would show up as a changed count once the
        // following frames have run.
        const int32_t rolling = number->GetRollingCount();
        for (int frame = 0; frame < 200; ++frame)
        {
            Frame();
        }
        for (unsigned index = 0; index < 4; ++index)
        {
            const UIAnimatedDigit& digit = *number->GetDigits()[index];
            EXPECT_FALSE(digit.IsAnimating()) << stopAfter << " " << index;
            EXPECT_EQ(digit.GetShownDigit(), 8 - index) << stopAfter << " " << index;
        }
        EXPECT_EQ(number->GetRollingCount(), rolling) << stopAfter;
        // Clears the number away before the next pass adds a new one.
        number->RemoveFromParent();
    }
}

TEST_F(UIAnimatedNumberTest, ADigitRollsOnlyWithSpeedAndHeight)
{
    auto* digit = Add<UIAnimatedDigit>();
    digit->SetValue(3);
    auto* lower = digit->FindByName("Value1", false);
    ASSERT_NE(lower, nullptr);

    // A delayed stop at rest changes nothing.
    digit->StopAnimation(false);
    EXPECT_EQ(digit->GetShownDigit(), 3);
    EXPECT_FALSE(digit->IsAnimating());

    // No speed has been set yet, so a whole second of updating must not move the cell.
    digit->StartAnimation();
    const float y = lower->GetPosition().y;
    digit->Update(1.0f);
    EXPECT_FLOAT_EQ(lower->GetPosition().y, y);
    EXPECT_EQ(digit->GetShownDigit(), 3);
    digit->StopAnimation(true);

    // A cell without height neither hangs the roll nor moves off its digit.
    lower->SetSize(Vector2(lower->GetSize().x, 0.0f));
    // With a speed set and no height, a roll that went on cell by cell would never use up its
    // distance, so the update must return and keep the 3.
    digit->SetAnimationSpeed(350.0f);
    digit->StartAnimation();
    digit->Update(1.0f);
    EXPECT_EQ(digit->GetShownDigit(), 3);
}

TEST_F(UIAnimatedNumberTest, LostImagesAreDrawnAgainOnTheNextFrameIntoTheSameSprites)
{
    auto* digit = Add<UIAnimatedDigit>();
    digit->SetValue(7);
    auto* lower = digit->FindByName("Value1", false);
    ASSERT_NE(lower, nullptr);
    // Holding references keeps the old sprite and texture alive, so a new object cannot take the
    // same address and make the pointer comparisons below misleading.
    const RefPtr<Sprite> sprite(lower->GetBackground()->GetSprite());
    ASSERT_TRUE(sprite);
    const RefPtr<Texture> lost(sprite->GetTexture());

    RenderResource::InvalidateAll();
    EXPECT_EQ(sprite->GetTexture(), lost.Get()) << "not while the engine is telling its resources";
    RunFrames();
    // The sprite stays and only its texture changes, with the same width as before.
    EXPECT_EQ(lower->GetBackground()->GetSprite(), sprite.Get());
    EXPECT_NE(sprite->GetTexture(), lost.Get());
    EXPECT_EQ(sprite->GetTexture()->GetWidth(), lost->GetWidth());

    // Once the last digit is gone, so is the holder, and its pending redraw with it.
    RenderResource::InvalidateAll();
    const RefPtr<Texture> kept(sprite->GetTexture());
    // The digit goes after the loss but before the next frame, while the redraw is still waiting;
    // the texture must then stay as it was.
    digit->RemoveFromParent();
    RunFrames();
    EXPECT_EQ(sprite->GetTexture(), kept.Get());
}
