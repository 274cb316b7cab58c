#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/DestructibleManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Tutorial/Steps/TutorialControlIntroductionStep.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Unit/Classes/Battle/Screens/BattleOnScreen.h"

#include <gtest/gtest.h>

namespace
{
/// A battle on the screen that shows it, loaded and appeared, as the player meets it.
class BattleScreenPlay : public Testing::BattleOnScreen
{
public:
    explicit BattleScreenPlay(std::uint8_t arenaGuiType = 1)
        : BattleOnScreen(arenaGuiType)
    {
        battleScreen->LoadResources();
        battleScreen->WillAppear();
    }
};

class TrainingBattleScreen : public BattleScreenPlay
{
public:
    TrainingBattleScreen()
        : BattleScreenPlay(4)
    {
    }
};

TEST_F(BattleScreenPlay, TheWatchedVehicleTakesTheCameraAndEveryPlateStaysAsItWas)
{
    ASSERT_NE(battleScreen->GetGameLogic(), nullptr);
    const VehicleUIObject* enemy = battleScreen->GetUILayer()->FindVehicleUIObject(kEnemy);
    const VehicleUIObject* own = battleScreen->GetUILayer()->FindVehicleUIObject(kTank);
    ASSERT_NE(enemy, nullptr);
    const bool enemyShown = enemy->GetBox()->GetVisible();
    const bool ownShown = own != nullptr && own->GetBox()->GetVisible();

    battleScreen->OnChoosenInPostMortem(kEnemy, kTank);
    EXPECT_EQ(battleScreen->GetScene()->GetCamera()->GetOwner(), battleScreen->GetScene()->GetTankModel(kEnemy));
    EXPECT_EQ(enemy->GetBox()->GetVisible(), enemyShown);

    battleScreen->OnChoosenInPostMortem(kTank, kEnemy);
    EXPECT_EQ(battleScreen->GetScene()->GetCamera()->GetOwner(), battleScreen->GetScene()->GetTankModel(kTank));
    EXPECT_EQ(enemy->GetBox()->GetVisible(), enemyShown);
    if (own != nullptr)
    {
        EXPECT_EQ(own->GetBox()->GetVisible(), ownShown);
    }
}

TEST_F(TrainingBattleScreen, ALessonHearsOfAShotOnlyWhenItWentOut)
{
    TutorialController* tutorial = battleScreen->GetTutorialController();
    ASSERT_NE(tutorial, nullptr);
    Battle* battle = Context().GetBattle();
    const VehicleDescr& descr = PlayerVehicle();
    const std::int32_t shell = descr.gun->shots[0].shell->compactDescr.GetValue();
    Avatar().updateVehicleAmmo(shell, 30, 1, 0);
    Avatar().updateVehicleSetting(0, shell);
    const auto period = [&](int value) {
        Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_PERIOD,
                                                OC::Dumps(OC::Tup{value, 0.0, 10, OC::Val()}));
    };

    period(3);
    battle->OnPlayerShoot();
    EXPECT_FALSE(tutorial->WasPlayerShoot()) << "no lesson has let the player shoot yet";

    tutorial->EnableShoot();
    period(2);
    battle->OnPlayerShoot();
    EXPECT_FALSE(tutorial->WasPlayerShoot()) << "the countdown refused the shot";

    period(3);
    battle->OnPlayerShoot();
    EXPECT_TRUE(tutorial->WasPlayerShoot());
    tutorial->ResetPlayerShoot();
    battle->OnPlayerShoot();
    EXPECT_FALSE(tutorial->WasPlayerShoot()) << "the gun waits for the server's answer to the first shot";
}

TEST_F(TrainingBattleScreen, AControlInTheMiddleOfItsPresentationIsLetGoSafelyAfterTheHUD)
{
    // The game is closed while the sniper button is being presented: the battle lets its HUD go before its training,
    // whose step then takes its tap off the button.
    auto archive = Pelma::MakeRef<Pelma::KeyedArchive>();
    archive->SetString("control", "sniper button");
    auto step = Pelma::MakeRef<TutorialControlIntroductionStep>(battleScreen->GetTutorialController(), archive.Get());
    step->Start();
    ASSERT_NE(step->GetControl(), nullptr);
    ASSERT_FALSE(step->IsDone());
    const Pelma::UIControl* button = step->GetControl();

    battleScreen->UnloadResources();
    EXPECT_EQ(step->GetControl(), button);
    EXPECT_EQ(button->GetParent(), nullptr) << "the HUD has let it go";
    step = nullptr;
}
} // namespace
