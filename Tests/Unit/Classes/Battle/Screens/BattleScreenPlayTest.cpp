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
#include "Classes/Tutorial/TutorialLesson.h"
#include "Classes/Tutorial/TutorialTask.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/Timers/TimeScheduler.h"
#include "Engine/Core/Animation/AnimationManager.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/File.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/CapturedLog.h"
#include "Tests/Unit/Classes/Battle/Screens/BattleOnScreen.h"

#include <gtest/gtest.h>

#include <optional>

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

/// The shipped training has this many steps, each of which the game may be closed in.
constexpr int kShippedSteps = 81;

/// The training resumed at one step of the shipped file, as a player who comes back meets it.
class TrainingClosedInAStep : public TrainingBattleScreen, public ::testing::WithParamInterface<int>
{
public:
    struct Place
    {
        int lesson = 0;
        int task = 0;
        int step = 0;
    };

    /// The place of the n-th step of the file, counted over every lesson and task; none past the last.
    static std::optional<Place> NthStep(const TutorialController& tutorial, int n)
    {
        for (int lesson = 0; lesson < tutorial.GetLessonsCount(); ++lesson)
        {
            for (int task = 0; task < tutorial.GetLesson(lesson)->GetTasksCount(); ++task)
            {
                const int steps = tutorial.GetLesson(lesson)->GetTask(task)->GetStepsCount();
                if (n < steps)
                {
                    return Place{lesson, task, n};
                }
                n -= steps;
            }
        }
        return std::nullopt;
    }

    void Frame()
    {
        Pelma::SystemTimer::realFrameDelta = kFrameSeconds;
        Pelma::AnimationManager::Update(kFrameSeconds);
        scheduler.Update();
        battleScreen->Update(kFrameSeconds);
    }

    TimeScheduler scheduler;
};

TEST_P(TrainingClosedInAStep, TheStepLetsGoOfNothingThatWentBeforeIt)
{
    // Closing the game unloads the battle screen, which lets the HUD, the world's plates and the camera's controller
    // go before the training, and with it the step that runs: whatever the step still holds, it touches nothing freed.
    // Only the sanitizers' build sees a touch of freed memory.
    TutorialController* tutorial = battleScreen->GetTutorialController();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_FALSE(NthStep(*tutorial, kShippedSteps).has_value()) << "every step of the file is closed in";
    const std::optional<Place> place = NthStep(*tutorial, GetParam());
    ASSERT_TRUE(place.has_value());
    SCOPED_TRACE(testing::Message() << "lesson " << place->lesson + 1 << ", task " << place->task + 1 << ", step "
                                    << place->step + 1);
    auto checkpoint = Pelma::MakeRef<Pelma::KeyedArchive>();
    checkpoint->SetInt32("lesson", place->lesson);
    checkpoint->SetInt32("task", place->task);
    checkpoint->SetInt32("step", place->step);
    {
        const Pelma::RefPtr<Pelma::File> file =
            TutorialController::CreateProgressFile(Pelma::File::CREATE | Pelma::File::WRITE);
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(checkpoint->Save(file.Get()));
    }

    tutorial->Start();
    const int waitFrames = static_cast<int>(TutorialController::RESUME_DELAY / kFrameSeconds) * 2;
    for (int frame = 0; frame < waitFrames && !tutorial->IsStarted(); ++frame)
    {
        Frame();
    }
    ASSERT_TRUE(tutorial->IsStarted());
    // Closed on the frame on which the step began: a presentation or a tip is in its midst.
    battleScreen->UnloadResources();
}

INSTANTIATE_TEST_SUITE_P(EveryStepOfTheShippedFile, TrainingClosedInAStep, ::testing::Range(0, kShippedSteps));
} // namespace
