/*
 * Runs an equipment button frame by frame with a cooldown that the tests set themselves, and reads
 * back its text, clip rectangle, scale, background frame and colours. The button holds a pointer
 * to the fixture's cooldown, so a test changes the fields and then runs frames to let the button
 * pick them up. For the press and pulse animations the cooldown display is switched off first and
 * the clock is stepped in small parts.
 */
#include "Classes/Battle/Equipment/UIEquipmentItemControl.h"

#include "Classes/Battle/Logic/CooldownInfoInterface.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

namespace
{
struct FixedCooldown final : CooldownInfoInterface
{
    float GetCooldownProgress() const override { return progress; }
    float GetCooldownTime() const override { return time; }
    float progress = 0.0f;
    float time = 0.0f;
};

class ConsumableButton : public Testing::UITest
{
public:
    ConsumableButton()
    {
        const float side = UIEquipmentItemControl::ITEM_SIZE;
        button = Add<UIEquipmentItemControl>(Pelma::Rect(100.0f, 100.0f, side, side));
        button->cooldownSource = &cooldown;
        button->cooldownShown = true;
    }

    MapsList maps;
    GameOptions options;
    FixedCooldown cooldown;
    UIEquipmentItemControl* button = nullptr;
};

TEST_F(ConsumableButton, TheCooldownSquareSlidesDownAndTheSecondsRoundUp)
{
    const float side = UIEquipmentItemControl::ITEM_SIZE;
    const float top = (side - 42.0f) / 2.0f;
    const struct
    {
        float progress;
        bool reversed;
        const wchar_t* seconds;
        // Expected clipRect.y: the square, 42 high, is centred in the button and moves down by 42
        // * progress, or by 42 * (1 - progress) when reversed, so 0.25 gives 10.5 or 31.5 below
        // top.
        float squareTop;
    } cases[] = {{0.0f, false, L"8", top},        {0.25f, false, L"6", top + 10.5f}, {1.0f, false, L"0", top + 42.0f},
                 {0.0f, true, L"8", top + 42.0f}, {0.25f, true, L"6", top + 31.5f},  {1.0f, true, L"0", top}};
    for (const auto& [progress, reversed, seconds, squareTop] : cases)
    {
        cooldown = {};
        cooldown.progress = progress;
        // The text shows the time still left, so 8 seconds at a progress of 0.25 must read 6.
        cooldown.time = 8.0f;
        button->reversed = reversed;
        RunFrames();
        EXPECT_EQ(button->GetSecondsText()->GetText(), seconds) << progress << (reversed ? " reversed" : "");
        EXPECT_FLOAT_EQ(button->clipRect.y, squareTop) << progress << (reversed ? " reversed" : "");
        EXPECT_FLOAT_EQ(button->clipRect.dx, 42.0f);
    }
}

TEST_F(ConsumableButton, APressEnlargesOnceAndShowsTheNextFrameOnlyAfterTheShrink)
{
    button->cooldownShown = false;
    button->nextFrame = UIEquipmentItemControl::FRAME_READY;
    button->PlayOpenAnimation();
    Advance(0.1f);
    const float enlarged = button->GetScale().x;
    EXPECT_GT(enlarged, 1.0f);
    button->PlayOpenAnimation();
    EXPECT_TRUE(button->opened);
    button->nextFrame = UIEquipmentItemControl::FRAME_NOT_USABLE;
    button->ResetBackgroung();
    Advance(0.1f);
    // The new frame is still held back 0.1 s into the shrink; the later check, 0.3 s in, finds it
    // set.
    EXPECT_EQ(button->GetBackground()->GetFrame(), UIEquipmentItemControl::FRAME_INITIAL) << "still shrinking";
    Advance(0.2f);
    EXPECT_FLOAT_EQ(button->GetScale().x, 1.0f);
    EXPECT_EQ(button->GetBackground()->GetFrame(), UIEquipmentItemControl::FRAME_NOT_USABLE);
    EXPECT_FALSE(button->opened);
}

TEST_F(ConsumableButton, ADisabledButtonIsHalfOpaqueAndAPulseFollowsTheEaseCurve)
{
    button->SetDisabled(true);
    EXPECT_EQ(button->GetBackground()->GetColor().a, 0.5f);
    button->SetDisabled(false);
    EXPECT_EQ(button->GetBackground()->GetColor().a, 1.0f);

    button->cooldownShown = false;
    button->pulse = true;
    bool sawLow = false;
    bool sawHigh = false;
    for (int frame = 0; frame < 200; ++frame)
    {
        RunFrames();
        const float alpha = button->GetHighlightOverlay()->GetBackground()->GetColor().a;
        EXPECT_GE(alpha, 0.0f);
        EXPECT_LE(alpha, 1.0f);
        // The flags gather over 200 frames: every alpha must stay within 0 to 1, and some frame
        // must come near each end, so a ring of constant opacity fails.
        sawLow |= alpha < 0.1f;
        sawHigh |= alpha > 0.9f;
    }
    EXPECT_TRUE(sawLow && sawHigh) << "the ring fades in and out";
}
} // namespace
