/*
 * Checks a pad on which the first slide of the finger decides what the touch does: a steep one
 * engages a forward or backward gear, a shallow one turns the vehicle in place. Distances count
 * from the point where the finger went down, and a lift ends the touch, so the next press decides
 * anew. The results are read as gears and as the joypad state derived from them.
 */
#include "Classes/Battle/Controls/GearPad.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
// The shipped tuning: activation after 12 points, sectors divided at 30 degrees, 60 points to full speed, 70 to full
// steering, of which the central 14 keep the heading.
constexpr Vector2 kDown = {200, 500};

class GearPadTest : public Testing::UITest
{
protected:
    GearPadTest() { pad = Add<GearPad>(Rect(0, 300, 400, 400)); }
    ~GearPadTest() override { screen->RemoveAllControls(); }

    // The low four bits hold the direction; the speed and turn levels lie above them and are left
    // out here.
    std::uint32_t Direction() const { return pad->GetJoypadAnalogState().flags & 0xF; }

    MapsList maps;
    GameOptions options;
    GearPad* pad = nullptr;
};

// Screen y grows downwards, so an upward slide is negative and the forward gear is -1. Angles run
// from 0 at the right to 90 straight ahead: 21 is a hard right turn that still moves forward.
TEST_F(GearPadTest, ASteepFirstSlideEngagesAGearAndSteeringRightGivesTwentyOneDegrees)
{
    Press(kDown);
    Move(kDown + Vector2(0, -10));
    EXPECT_FALSE(pad->IsActivated()) << "not yet past the activation length";
    Move(kDown + Vector2(0, -20));
    EXPECT_FLOAT_EQ(pad->GetMoveGear(), -1);
    EXPECT_EQ(Direction(), JoypadAnalogState::FLAG_FORWARD);

    Move(kDown + Vector2(0, -60));
    EXPECT_FLOAT_EQ(pad->GetJoypadAnalogState().strength, 100);
    EXPECT_EQ(pad->GetJoypadAnalogState().flags, JoypadAnalogState::FLAG_FORWARD) << "full speed: no level bits";

    Move(kDown + Vector2(70, -60));
    EXPECT_FLOAT_EQ(pad->GetTurnGear(), 1);
    EXPECT_NEAR(pad->GetJoypadAnalogState().angle, 21, 0.01f);

    Release(kDown + Vector2(70, -60));
    EXPECT_FALSE(pad->GetJoypadAnalogState().active);
    EXPECT_EQ(pad->GetJoypadAnalogState().flags, 0u);
}

// The finger is never lifted: passing from 20 above the start to 20 below it is enough to go from
// forward to backward.
TEST_F(GearPadTest, SlidingAgainstTheGearChangesItAtOnce)
{
    Press(kDown);
    Move(kDown + Vector2(0, -20));
    ASSERT_FLOAT_EQ(pad->GetMoveGear(), -1);
    Move(kDown + Vector2(0, 20));
    EXPECT_FLOAT_EQ(pad->GetMoveGear(), 1);
    EXPECT_EQ(Direction(), JoypadAnalogState::FLAG_BACKWARD);
}

// The slope of the first slide decides: 11.4 up for 20 across is 29.7 degrees and turns, 12 up is
// 31 degrees and engages the forward gear. Both slides are about 23 long, well past the activation
// length of 12.
TEST_F(GearPadTest, AShallowFirstSlideTurnsInPlaceAndEngagesNoGear)
{
    Press(kDown);
    Move(kDown + Vector2(20, -20 * 0.57f)); // just under tan 30
    EXPECT_TRUE(pad->IsActivated());
    EXPECT_FLOAT_EQ(pad->GetMoveGear(), 0);
    Move(kDown + Vector2(60, -20 * 0.57f)); // past the 45 points of a turn in place
    EXPECT_EQ(Direction(), JoypadAnalogState::FLAG_RIGHT);
    EXPECT_FLOAT_EQ(pad->GetJoypadAnalogState().angle, 0);

    Release(kDown);
    Press(kDown);
    Move(kDown + Vector2(20, -20 * 0.6f)); // just over
    EXPECT_FLOAT_EQ(pad->GetMoveGear(), -1);
}

// At 20 left of the start the finger is short of the 45 needed to turn left, so neither turn is
// engaged. The state goes inactive, but its angle and strength keep their last values; only the
// direction bits are cleared.
TEST_F(GearPadTest, BackInTheMiddleOfATurnInPlaceThePadStopsAndKeepsItsHeading)
{
    Press(kDown);
    Move(kDown + Vector2(20, -20 * 0.57f));
    Move(kDown + Vector2(60, -20 * 0.57f));
    ASSERT_FLOAT_EQ(pad->GetTurnGear(), 1);
    const float strength = pad->GetJoypadAnalogState().strength;

    // A little left of the pad's centre, short of a turn the other way.
    Move(kDown + Vector2(-20, -20 * 0.57f));
    EXPECT_FLOAT_EQ(pad->GetTurnGear(), 0);
    EXPECT_FALSE(pad->GetJoypadAnalogState().active);
    EXPECT_EQ(Direction(), 0u);
    EXPECT_FLOAT_EQ(pad->GetJoypadAnalogState().angle, 0) << "the heading is not flipped to the left";
    EXPECT_FLOAT_EQ(pad->GetJoypadAnalogState().strength, strength);
}
} // namespace
