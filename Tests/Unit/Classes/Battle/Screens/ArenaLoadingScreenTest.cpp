/*
 * Checks the battle's loading screen against a live context: a player's name changes colour once
 * the arena reports that player ready, and the progress mark turns at a steady rate. The fixture
 * gives the screen its context before loading it and unloads it at the end, while the tests drive
 * the arena or the clock and read the controls by name.
 */
#include "Classes/Battle/Screens/ArenaLoadingScreen.h"

#include "Classes/Misc/TipsManager.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
class ArenaLoading : public Testing::OwnVehicleBattle
{
public:
    ArenaLoading()
    {
        screen->SetContext(&Context());
        screen->LoadResources();
    }

    ~ArenaLoading() override { screen->UnloadResources(); }

    /// The name cell of the row that stands for this vehicle, in whichever table holds it.
    Pelma::UIStaticText* NameOf(EntityID vehicle) const
    {
        for (const char* table : {"tableLeftBg", "tableRightBg"})
        {
            for (const auto& row : ControlBinder(screen.Get()).Get(table)->GetChildren())
            {
                // A hidden row is passed over even when its tag matches, and the result is null
                // when neither table shows the vehicle.
                if (row->GetVisible() && row->GetTag() == vehicle)
                {
                    return ControlBinder(row.Get()).Get<Pelma::UIStaticText>("nameColumn");
                }
            }
        }
        return nullptr;
    }

    void Ready(EntityID vehicle)
    {
        Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_AVATAR_READY, OC::Dumps(OC::Val(vehicle)));
    }

    // Declared before the screen, so it exists when the constructor body loads the screen and
    // outlives the fixture's reference to it.
    const TipsManager tips;
    Pelma::RefPtr<ArenaLoadingScreen> screen = Pelma::MakeRef<ArenaLoadingScreen>();
};

TEST_F(ArenaLoading, ARowTurnsFromDimToWhiteWhenItsPlayerHasLoadedAndNoOtherRowDoes)
{
    ASSERT_NE(NameOf(kTank), nullptr);
    ASSERT_NE(NameOf(kEnemy), nullptr);
    EXPECT_EQ(NameOf(kTank)->GetTextColor(), ArenaLoadingScreen::LOADING_COLOR);
    EXPECT_EQ(NameOf(kEnemy)->GetTextColor(), ArenaLoadingScreen::LOADING_COLOR);

    Ready(kEnemy);
    EXPECT_EQ(NameOf(kEnemy)->GetTextColor(), ArenaLoadingScreen::READY_COLOR);
    EXPECT_EQ(NameOf(kTank)->GetTextColor(), ArenaLoadingScreen::LOADING_COLOR) << "the player has not loaded yet";

    Ready(kTank);
    EXPECT_EQ(NameOf(kTank)->GetTextColor(), ArenaLoadingScreen::READY_COLOR);
}

TEST_F(ArenaLoading, TheMarkTurnsOnceEveryTwoPointSevenSeconds)
{
    Pelma::UIControl* mark = ControlBinder(screen.Get()).Get("progress");
    const auto turned = [mark] { return std::remainder(mark->GetAngle(), 2 * std::numbers::pi_v<float>); };
    RunFrames();
    const float start = turned();
    Advance(0.675f);
    // The difference is folded into -pi to pi once more, since two folded angles can lie further
    // apart: from 3.0 to -1.7 is -4.7, which folds to about 1.58, a quarter turn.
    EXPECT_NEAR(std::remainder(turned() - start, 2 * std::numbers::pi_v<float>), std::numbers::pi_v<float> / 2, 0.1f)
        << "a quarter turn in a quarter of the time";
    Advance(2.7f);
    EXPECT_NEAR(std::remainder(turned() - start, 2 * std::numbers::pi_v<float>), std::numbers::pi_v<float> / 2, 0.1f)
        << "a whole turn later it stands where it stood";
}
} // namespace
