/*
 * Checks the variable joypad by touching it at offsets from its centre and reading the analog
 * state it gives back. The fixture puts one square joypad on the test screen, and each test drives
 * it with presses, moves and lifts in screen points. The state is read while the finger is down
 * and again after the lift.
 */
#include "Classes/Battle/Controls/JoypadVar.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
constexpr float kSide = 240;
constexpr Vector2 kCentre = {220, 520};

class VariableJoypad : public Testing::UITest
{
protected:
    VariableJoypad()
    {
        joypad = Add<JoypadVar>(Rect(kCentre - Vector2(kSide, kSide) / 2, {kSide, kSide}),
                                "~res:/Gfx/UI/BattleScreenHUD/Joypad");
        joypad->drawZones = false;
    }
    ~VariableJoypad() override { screen->RemoveAllControls(); }

    MapsList maps;
    GameOptions options;
    JoypadVar* joypad = nullptr;
};

TEST_F(VariableJoypad, EachSectorGivesItsDirectionAtFullSpeedWithoutLevels)
{
    const struct
    {
        // Screen y grows downwards, so {0, -100} is up: flag 1, angle 90. A diagonal adds two
        // flags: up and right give 1 + 8 = 9.
        Vector2 offset;
        std::uint32_t flags;
        float angle;
    } cases[] = {
        {{0, -100}, 1, 90},   {{100, 0}, 8, 0},       {{0, 100}, 2, 270},    {{-100, 0}, 4, 180},
        {{100, -110}, 9, 45}, {{-100, -110}, 5, 135}, {{100, 110}, 10, 315}, {{-100, 110}, 6, 225},
    };
    for (const auto& each : cases)
    {
        Press(kCentre + each.offset);
        const JoypadAnalogState& state = joypad->GetJoypadAnalogState();
        EXPECT_EQ(state.flags, each.flags) << each.offset.x << ", " << each.offset.y;
        EXPECT_FLOAT_EQ(state.angle, each.angle);
        EXPECT_FLOAT_EQ(state.speed, 1);
        Release(kCentre + each.offset);
        EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0u);
    }
}

TEST_F(VariableJoypad, TheDeadAreaGivesNoMovementAndDrivingForwardSlidesTheCentreDown)
{
    Press(kCentre + Vector2(9, -9));
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0u);
    Move(kCentre + Vector2(0, -100));
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 1u);
    Advance(0.5f);
    // The centre is in the joypad's own points: it starts at 120 and after half a second is at 120
    // * 1.17 = 140.4.
    EXPECT_NEAR(joypad->GetZoneCentre().y, kSide / 2 * (1 + 0.17f), 0.01f);
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 1u) << "the finger stays in its sector";
}
} // namespace
