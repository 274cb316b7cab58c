#include "Classes/Battle/Controls/JoypadAnalog.h"

#include "Classes/Battle/Controls/JoyPadVis.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
constexpr char kSprite[] = "~res:/Gfx/UI/BattleScreenHUD/Joypad";
/// As wide as the layout's joypad.
constexpr float kSide = 240;
constexpr Vector2 kCentre = {220, 520};

class Stops : public JoypadBase::JoypadListener
{
public:
    void OnCruiseStop() override { ++count; }
    int count = 0;
};

class AnalogJoypad : public Testing::UITest
{
protected:
    ~AnalogJoypad() override { screen->RemoveAllControls(); }

    JoypadAnalog* Make()
    {
        auto* joypad = Add<JoypadAnalog>(Rect(kCentre - Vector2(kSide, kSide) / 2, {kSide, kSide}), kSprite);
        joypad->SetListener(&stops);
        return joypad;
    }

    MapsList maps;
    GameOptions options;
    Stops stops;
};

TEST_F(AnalogJoypad, AFingerAboveTheCentreDrivesForwardAtTheSpeedOfItsDistance)
{
    JoypadAnalog* joypad = Make();
    Press(kCentre - Vector2(0, 100));
    // 100 of the 120 units from the centre to the edge, less a dead zone of 14.4: level 13 of 16.
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0x00D1u);
    EXPECT_EQ(joypad->GetVisual()->GetSelectedSide(), 7);

    Press(kCentre + Vector2(0, 100), 2);
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0x00D1u) << "a second finger changes nothing";

    Move(kCentre - Vector2(0, 500)); // past the edge, clamped to it: full speed
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0x0001u);
    EXPECT_LE((joypad->GetVisual()->GetStick()->GetPosition() - Vector2(kSide, kSide) / 2).Length(), 76.01f);

    Release(kCentre - Vector2(0, 500));
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0u);
    EXPECT_EQ(stops.count, 1);
    EXPECT_EQ(joypad->GetVisual()->GetSelectedSide(), JoyPadVis::kNoSide);
}

TEST_F(AnalogJoypad, TheDeadSquareHoldsEvenWhereItsDiagonalIsLonger)
{
    JoypadAnalog* joypad = Make();
    // The dead half-size is 6 % of the width, 14.4, or more as the player's sensitivity scales it.
    Press(kCentre + Vector2(14, 14));
    EXPECT_FALSE(joypad->GetJoypadAnalogState().active);
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0u);
    Move(kCentre + Vector2(30, 0));
    EXPECT_TRUE(joypad->GetJoypadAnalogState().active);
}

TEST_F(AnalogJoypad, WithCruiseALiftFarOutKeepsDrivingAndATapInTheCircleStops)
{
    options.joypad.cruise = true;
    JoypadAnalog* joypad = Make();
    Press(kCentre - Vector2(0, 100));
    Release(kCentre - Vector2(0, 100));
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0x00D1u);
    EXPECT_TRUE(joypad->IsMovingOnCruise());
    EXPECT_EQ(stops.count, 0);

    Press(kCentre - Vector2(0, 30));
    Release(kCentre - Vector2(0, 30));
    EXPECT_FALSE(joypad->IsMovingOnCruise());
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags, 0u);
    EXPECT_EQ(stops.count, 1);
}

TEST_F(AnalogJoypad, TheSniperViewWidensOnlyTheForwardColumn)
{
    JoypadAnalog* joypad = Make();
    // 30 units right and 90 up: outside the arcade column of 48 x 1.4, inside the sniper one of 72 x 1.4.
    Press(kCentre + Vector2(30, -90));
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags & 0xF, 9u);
    joypad->OnSniperMode();
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags & 0xF, 9u) << "until the finger moves";
    Move(kCentre + Vector2(30, -91));
    EXPECT_EQ(joypad->GetJoypadAnalogState().flags & 0xF, 1u);
}
} // namespace
