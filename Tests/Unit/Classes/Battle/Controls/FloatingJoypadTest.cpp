/*
 * Checks a joypad that has no fixed place: it appears where the finger goes down inside an area,
 * drives while the finger is held and disappears on the lift. Touches are given in screen
 * coordinates, while the joypad's position is relative to the area, which starts 200 down the
 * screen.
 */
#include "Classes/Battle/Controls/FloatingJoypad.h"

#include "Classes/Battle/Controls/JoypadAnalog.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class Floating : public Testing::UITest
{
protected:
    Floating()
    {
        joypad = MakeRef<JoypadAnalog>(Rect(0, 0, 240, 240), "~res:/Gfx/UI/BattleScreenHUD/Joypad");
        area = Add<FloatingJoypad>(Rect(0, 200, 400, 568), joypad.Get());
    }
    // The members are destroyed only after this body, so the controls leave the screen while the
    // options and the maps still exist.
    ~Floating() override { screen->RemoveAllControls(); }

    MapsList maps;
    GameOptions options;
    RefPtr<JoypadAnalog> joypad;
    FloatingJoypad* area = nullptr;
};

TEST_F(Floating, TheJoypadAppearsUnderTheFingerDrivesAndGoesOnTheLift)
{
    EXPECT_FALSE(area->IsJoypadShown()) << "it shows only while used";
    Press({200, 500});
    ASSERT_TRUE(area->IsJoypadShown());
    // The finger is at (200, 300) within the area; less half of the joypad's 240, that is (80,
    // 180).
    EXPECT_EQ(joypad->GetPosition(), Vector2(80, 180)) << "centred on the finger, in the area";
    Move({200, 400});
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags & 0xF, JoypadAnalogState::FLAG_FORWARD);
    Release({200, 400});
    EXPECT_FALSE(area->IsJoypadShown());
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0u);
}

TEST_F(Floating, NearTheEdgeTheJoypadStaysAtMostHalfOutsideAndFollowsAFingerThatLeavesIt)
{
    Press({5, 560});
    // From (5, 360) in the area, less 120 each way.
    EXPECT_EQ(joypad->GetPosition(), Vector2(-115, 240)) << "half of it outside, less five points";
    const Vector2 placed = joypad->GetPosition();
    Move({60, 500}); // inside the joypad: it stays
    Advance(0.2f);
    EXPECT_EQ(joypad->GetPosition(), placed);
    Move({300, 500}); // beyond its right edge at 125: it follows
    Advance(0.2f);
    EXPECT_GT(joypad->GetPosition().x, placed.x);
}
} // namespace
