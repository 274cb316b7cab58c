/*
 * Tests the pulsing glow that a full-screen effect layer places over a highlighted control.
 * Starting an animation creates one child of the layer per control, which can be looked up by that
 * control until it is stopped. The tests step the clock by hand and compare the glow's alpha and
 * scale with its timeline.
 */
#include "Classes/Battle/HUD/HUDEffectLayer.h"

#include "Engine/UI/UIControlBackground.h"
#include "Tests/Support/UI/UITest.h"

#include <gtest/gtest.h>

using Pelma::Rect;
using Pelma::UIControl;
using Pelma::Vector2;

namespace
{
class Highlight : public Testing::UITest
{
protected:
    Highlight()
    {
        button = Add<UIControl>(Rect(100.0f, 200.0f, 80.0f, 40.0f));
        // The pivot is the centre of the 80 by 40 button, so the 1.5 scale grows it evenly on both
        // sides.
        button->SetPivotPoint(Vector2(40.0f, 20.0f));
        button->SetScale(Vector2(1.5f, 1.5f));
        layer = Add<HUDEffectLayer>(Rect(0.0f, 0.0f, 1024.0f, 768.0f), nullptr);
    }

    float Alpha(const UIControl* glow) const { return glow->GetBackground()->GetColor().a; }

    UIControl* button = nullptr;
    HUDEffectLayer* layer = nullptr;
};

TEST_F(Highlight, AGlowCoversTheScaledControlAndTakesNoTouch)
{
    layer->StartControlAnimation(button);
    UIControl* glow = layer->GetGlow(button);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetParent(), layer);
    // The glow takes the scaled size plus 14 in each direction: 134 by 74 here.
    EXPECT_EQ(glow->GetSize(), Vector2(80.0f * 1.5f + 14.0f, 40.0f * 1.5f + 14.0f));
    EXPECT_EQ(glow->GetPosition(true), button->GetPosition(true));
    EXPECT_EQ(glow->GetPivotPoint(), glow->GetSize() * 0.5f);
    EXPECT_EQ(glow->GetBackground()->GetDrawType(), Pelma::UIControlBackground::DRAW_STRETCH_BOTH);
    EXPECT_EQ(glow->GetBackground()->GetLeftRightStretchCap(), 9.0f);
    EXPECT_NE(glow->GetSprite(), nullptr) << HUDEffectLayer::kGlowSprite;
    EXPECT_FALSE(layer->GetInputEnabled());
    EXPECT_FALSE(glow->GetInputEnabled());
}

TEST_F(Highlight, TheGlowWaitsHalfASecondThenPulsesWhileItShrinksOntoTheControl)
{
    layer->StartControlAnimation(button);
    UIControl* glow = layer->GetGlow(button);
    EXPECT_EQ(glow->GetScale(), Vector2(1.3f, 1.3f));
    // The steps add up: 0.45 s is still inside the initial wait, and the next step reaches 0.75 s,
    // the middle of a pulse that runs from 0.5 s to 1 s.
    Advance(0.45f);
    EXPECT_EQ(Alpha(glow), 0.0f) << "invisible at first";
    EXPECT_EQ(glow->GetScale(), Vector2(1.3f, 1.3f));
    Advance(0.3f);
    EXPECT_GT(Alpha(glow), 0.9f) << "white halfway through the first pulse";
    EXPECT_LT(glow->GetScale().x, 1.3f);
    EXPECT_GT(glow->GetScale().x, 1.0f);
    Advance(0.22f);
    EXPECT_LT(Alpha(glow), 0.25f) << "almost transparent again as the pulse ends";
    Advance(0.1f);
    EXPECT_EQ(glow->GetScale(), Vector2(1.0f, 1.0f)) << "shrunk onto the control at one second";
    // The clock now reads 1.24 s, just short of the second pulse's middle at 1.25 s.
    Advance(0.17f);
    EXPECT_GT(Alpha(glow), 0.9f) << "white again half a second after the first time, for ever";
    EXPECT_TRUE(glow->IsAnimating(1));
}

TEST_F(Highlight, StartingTwiceKeepsTheRunningGlowAndStoppingRemovesOnlyThatOne)
{
    UIControl* other = Add<UIControl>(Rect(400.0f, 200.0f, 60.0f, 60.0f));
    layer->StartControlAnimation(button);
    UIControl* glow = layer->GetGlow(button);
    // At 0.7 s the glow is already visible, so a restart would show as a drop in alpha. No frame
    // runs before the comparison, which allows exact equality.
    Advance(0.7f);
    const float alpha = Alpha(glow);
    layer->StartControlAnimation(button);
    EXPECT_EQ(layer->GetGlow(button), glow);
    EXPECT_EQ(Alpha(glow), alpha) << "not restarted";
    EXPECT_EQ(layer->GetChildren().size(), 1u);

    layer->StopControlAnimation(other);
    EXPECT_EQ(layer->GetChildren().size(), 1u) << "a control never highlighted changes nothing";

    layer->StartControlAnimation(other);
    layer->StopControlAnimation(button);
    EXPECT_EQ(layer->GetGlow(button), nullptr);
    ASSERT_EQ(layer->GetChildren().size(), 1u);
    // The count alone could not tell which glow was removed.
    EXPECT_EQ(layer->GetChildren().front().Get(), layer->GetGlow(other));

    layer->StartControlAnimation(button);
    EXPECT_NE(layer->GetGlow(button), nullptr) << "a stopped highlight may start again";
    EXPECT_EQ(layer->GetChildren().size(), 2u);
}
} // namespace
