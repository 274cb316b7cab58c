/*
 * Checks how a stick or a finger on a joypad becomes a JoypadAnalogState, and how JoypadController
 * passes that state on. The first tests call the conversions directly and compare direction bits,
 * levels, angle and speed. The later ones give the controller a fake joypad and a recording
 * listener, then call Update by hand: each call polls the input again. A gamepad stick that is off
 * its rest takes the place of the joypad.
 */
#include "Classes/Battle/Controls/JoypadController.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Application/Input/InputSystem.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

#include <vector>

using namespace Pelma;

namespace
{
constexpr float kDiagonal = JoypadAnalogState::kDiagonal;

// The state is returned by reference, so whatever a test writes into it is what the controller
// sees at its next Update.
class FixedJoypad : public JoypadAnalogStateProvider
{
public:
    const JoypadAnalogState& GetJoypadAnalogState() override { return state; }
    JoypadAnalogState state;
};

class Recorder : public JoypadController::OnStateChangeListener
{
public:
    void OnJoypadStateChange(const JoypadAnalogState& previous, const JoypadAnalogState& current) override
    {
        // Both states are copied, so later changes to the joypad leave the record as it was.
        changes.push_back({previous, current});
    }
    std::vector<std::pair<JoypadAnalogState, JoypadAnalogState>> changes;
};

class Joypads : public Testing::UITest
{
protected:
    // The InputSystem is shared by all tests of the process, so a stick left pushed by a failed
    // test must not reach the next one.
    ~Joypads() override { InputSystem::Instance()->ReleaseAll(); }

    MapsList maps;
    GameOptions options;
};

TEST_F(Joypads, AStickGivesTheDirectionSpeedAndTurnLevelsThatTheServerReads)
{
    // Both components together make a stick pushed half way, of length 0.5: speed level 8 of 16.
    const float kHalfAt45 = 0.5f * kDiagonal;
    const struct
    {
        Vector2 stick;
        std::uint32_t flags;
        float angle;
        // Stick y grows upwards but dirY grows downwards, so pushing ahead gives -1.
        float dirX;
        float dirY;
        float speed;
    } cases[] = {
        {{0, 1}, 0x0001, 90, 0, -1, 1},                                    // W: full speed ahead
        {{1, 1}, 0x0709, 45, kDiagonal, -kDiagonal, 23.0f / 16},           // W and D: strength 141, level 23
        {{kHalfAt45, kHalfAt45}, 0x0789, 45, kDiagonal, -kDiagonal, 0.5f}, // turn level 7 of t = 0.4545
        {{0, -1}, 0x0002, 270, 0, 1, 1},
        {{-1, 0}, 0x0004, 180, -1, 0, 1},
        {{1, 0}, 0x0008, 0, 1, 0, 1},
        {{0.03f, 0}, 0, 0, 0, 0, 0}, // inside the stick's dead zone
    };
    for (const auto& each : cases)
    {
        const JoypadAnalogState state = JoypadAnalogState::GetJoypadStateFromVector(each.stick);
        // The hexadecimal digits read from the right as direction, speed level and turn level:
        // 0x0789 is forward 1 and right 8, speed 8/16 and turn 7. The speed digit is 0 at full
        // speed and beyond, as for level 23.
        EXPECT_EQ(state.flags, each.flags) << each.stick.x << ", " << each.stick.y;
        EXPECT_NEAR(state.angle, each.angle, 0.01f) << each.stick.x << ", " << each.stick.y;
        EXPECT_FLOAT_EQ(state.dirX, each.dirX);
        EXPECT_FLOAT_EQ(state.dirY, each.dirY);
        EXPECT_FLOAT_EQ(state.speed, each.speed);
    }
    EXPECT_FLOAT_EQ(JoypadAnalogState::GetJoypadStateFromVector({0, 1}).strength, 100);
    EXPECT_FALSE(JoypadAnalogState::GetJoypadStateFromVector({0.03f, 0}).active);
}

// The flags go from backward and right, 2 + 8 = 10, to backward and left, 2 + 4 = 6, and dirX
// changes its sign with them. The angle stays at the 315 degrees where the stick really is. The
// option is not passed in: the conversion reads it from the current game options.
TEST_F(Joypads, InvertedBackZonesSteerABackwardDiagonalToTheOtherSide)
{
    const Vector2 downRight(kDiagonal, -kDiagonal);
    EXPECT_EQ(JoypadAnalogState::GetJoypadStateFromVector(downRight).flags & 0xF, 10u);

    options.analogJoypad.invertBackZones = true;
    const JoypadAnalogState state = JoypadAnalogState::GetJoypadStateFromVector(downRight);
    EXPECT_NEAR(state.angle, 315, 0.01f);
    EXPECT_EQ(state.flags & 0xF, 6u);
    EXPECT_NE(state.flags >> JoypadAnalogState::TURN_LEVEL_SHIFT, 0u);
    EXPECT_FLOAT_EQ(state.dirX, -kDiagonal);
}

// Offsets are from the joypad's centre with y downwards. The column reaches 24 to each side. The
// lower edge of the side zone starts at 19.2 and drops by tan 15 = 0.27 for each unit further out,
// so at x = 100 it lies at 39 or lower and (100, 30) is still plain right, while (100, 100) is a
// corner.
TEST_F(Joypads, RectangularZonesSplitTheJoypadIntoColumnsSidesAndCorners)
{
    // A joypad of 240 with the shipped zones: a column 48 wide, a row from -19.2 to 19.2, sides sloping by 15 degrees.
    const float kSlope = 15 * 0.017453292f;
    const struct
    {
        Vector2 offset;
        std::uint32_t direction;
    } cases[] = {
        {{0, -100}, JoypadAnalogState::FLAG_FORWARD},
        {{0, 100}, JoypadAnalogState::FLAG_BACKWARD},
        {{100, 0}, JoypadAnalogState::FLAG_RIGHT},
        {{-100, 0}, JoypadAnalogState::FLAG_LEFT},
        {{10, 0}, JoypadAnalogState::FLAG_RIGHT}, // the central rectangle's right triangle
        {{0, -10}, JoypadAnalogState::FLAG_FORWARD},
        {{100, -100}, JoypadAnalogState::FLAG_FORWARD | JoypadAnalogState::FLAG_RIGHT},
        {{-100, -100}, JoypadAnalogState::FLAG_FORWARD | JoypadAnalogState::FLAG_LEFT},
        {{100, 100}, JoypadAnalogState::FLAG_BACKWARD | JoypadAnalogState::FLAG_RIGHT},
        {{100, 30}, JoypadAnalogState::FLAG_RIGHT}, // still above the sloping edge of the side zone
    };
    for (const auto& each : cases)
    {
        // Whether the joypad is active and how strongly it is pushed are set beforehand; the call
        // is given only the offset and the zones.
        JoypadAnalogState state;
        state.active = true;
        state.strength = 100;
        state.CalcJoyAndFlags2(each.offset, 48, 19.2f, -19.2f, kSlope, 0.9f);
        EXPECT_EQ(state.flags & 0xF, each.direction) << each.offset.x << ", " << each.offset.y;
    }

    // Level with a corner the turn is full; straight above it nearly none.
    JoypadAnalogState level;
    level.active = true;
    level.strength = 100;
    level.CalcJoyAndFlags2({200, -19.3f}, 48, 19.2f, -19.2f, kSlope, 0.9f);
    // A full turn reads as 0 in these bits, as full speed does in its own; the slightest turn
    // reads as 1.
    EXPECT_EQ((level.flags >> JoypadAnalogState::TURN_LEVEL_SHIFT) & 0xF, 0u);
    JoypadAnalogState above = level;
    // At 24.5 the point is just outside the column's half width of 24, so it counts as a corner
    // with hardly any turn.
    above.CalcJoyAndFlags2({24.5f, -100}, 48, 19.2f, -19.2f, kSlope, 0.9f);
    EXPECT_EQ((above.flags >> JoypadAnalogState::TURN_LEVEL_SHIFT) & 0xF, 1u);
}

TEST_F(Joypads, TheControllerTellsEachChangeOnceAndAnInstalledJoypadAtRestToo)
{
    JoypadController controller;
    Recorder recorder;
    FixedJoypad joypad;
    controller.AddListener(&recorder);

    controller.Update(kFrameSeconds);
    EXPECT_TRUE(recorder.changes.empty()) << "no joypad, no news";

    // The first Update after the installation is reported even though the joypad is at rest and
    // its flags are 0; the second finds nothing new.
    controller.SetJoypad(&joypad);
    controller.Update(kFrameSeconds);
    controller.Update(kFrameSeconds);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].second.flags, 0u);

    joypad.state = JoypadAnalogState::GetJoypadStateFromVector({0, 1});
    controller.Update(kFrameSeconds);
    // The flags still hold the full speed of the push ahead, and the listener is not called for a
    // strength that differs from them.
    joypad.state.strength = 50; // strength alone is no news
    controller.Update(kFrameSeconds);
    ASSERT_EQ(recorder.changes.size(), 2u);
    EXPECT_EQ(recorder.changes[1].first.flags, 0u);
    EXPECT_EQ(recorder.changes[1].second.flags, 1u);

    // The reset tells the listener itself, without waiting for an Update.
    controller.ResetState();
    ASSERT_EQ(recorder.changes.size(), 3u);
    EXPECT_EQ(recorder.changes[2].first.flags, 1u);
    EXPECT_EQ(recorder.changes[2].second.flags, 0u);

    // Clear drops the listener but not the joypad: the record stays at three changes while the
    // controller's own state still follows to the right.
    controller.Clear();
    joypad.state = JoypadAnalogState::GetJoypadStateFromVector({1, 0});
    controller.Update(kFrameSeconds);
    EXPECT_EQ(recorder.changes.size(), 3u);
    EXPECT_EQ(controller.GetState().flags, 8u);
}

TEST_F(Joypads, AStickOffRestOverridesTheJoypadEvenWithinItsOwnDeadZone)
{
    JoypadController controller;
    Recorder recorder;
    FixedJoypad joypad;
    joypad.state = JoypadAnalogState::GetJoypadStateFromVector({0, 1});
    controller.AddListener(&recorder);
    controller.SetJoypad(&joypad);
    controller.Update(kFrameSeconds);
    ASSERT_EQ(controller.GetState().flags, 1u);

    // The joypad goes on asking for forward throughout this test; the stick pushed right wins, and
    // the two are not combined.
    InputSystem::Instance()->SendGamepadElement(GamepadDevice::ELEMENT_LEFT_STICK_X, 1);
    controller.Update(kFrameSeconds);
    EXPECT_EQ(controller.GetState().flags, 8u);

    // Past the controller's rest of 0.01 but inside the stick's dead zone of 0.05: the vehicle stops.
    InputSystem::Instance()->SendGamepadElement(GamepadDevice::ELEMENT_LEFT_STICK_X, 0.03f);
    // The stick is still the source here and its state is empty, so the joypad's forward does not
    // come through.
    controller.Update(kFrameSeconds);
    EXPECT_EQ(controller.GetState().flags, 0u);

    InputSystem::Instance()->SendGamepadElement(GamepadDevice::ELEMENT_LEFT_STICK_X, 0);
    // Only with the stick back within its rest does the controller listen to the joypad again.
    controller.Update(kFrameSeconds);
    EXPECT_EQ(controller.GetState().flags, 1u);
}
} // namespace
