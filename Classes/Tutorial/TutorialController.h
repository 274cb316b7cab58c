#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Files/File.h"

#include <cstdint>
#include <vector>

class BattleContext;
class BattleScreen;
class GameScene;
class HUDLayer;
class JoypadController;
class TutorialCompleteDialog;
class TutorialDialog;
class TutorialHUDEffectLayer;
class TutorialLesson;
class TutorialStep;
class UITutorialProgressBar;

namespace Pelma
{
class KeyedArchive;
}

/// Runs the scripted training battle: it walks the lessons of the tutorial file one step at a time, owns the task
/// panel, the highlights over the HUD and the closing dialog, remembers where a player who comes back resumes, and
/// tells the analytics of the lessons passed. The battle screen makes it only for the training arena.
class TutorialController final : public GameLogicAware, public VehiclePresenceDelegate, public HitDamageListener
{
public:
    static constexpr char TUTORIAL_FILE[] = "~res:/tutorial.yaml";
    static constexpr char TUTORIAL_PROGRESS_DIRECTORY[] = "~doc:/tutorial_progress/";

    // Objects of the tutorial map that stay hidden until a step shows them.
    static constexpr char TRUCK_EYE_NAME[] = "old_truck_eye.sc2";
    static constexpr char BUNKER_EYE_NAME[] = "bunker_eye.sc2";
    static constexpr char POS_1_ARROW_NAME[] = "Tut_arrow_1.sc2";
    static constexpr char POS_2_ARROW_NAME[] = "Tut_arrow_2.sc2";
    static constexpr char POS_3_ARROW_NAME[] = "Tut_arrow_3.sc2";
    static constexpr char POS_4_ARROW_NAME[] = "Tut_arrow_4.sc2";
    static constexpr char SELECT_01_NAME[] = "select01.sc2";
    static constexpr char SELECT_02_NAME[] = "select02.sc2";
    static constexpr char SELECT_03_NAME[] = "select03.sc2";
    static constexpr char SELECT_04_NAME[] = "select04.sc2";
    static constexpr char ENEMY1_EYE[] = "enemy1_tut_eye.sc2";
    static constexpr char ENEMY2_EYE[] = "enemy2_tut_eye.sc2";
    static constexpr char ENEMY3_EYE[] = "enemy3_tut_eye.sc2";
    /// The path markers "path<i>-<j>.sc2" of the map run over these first numbers.
    static constexpr int PATH_COUNT = 4;
    /// A player who comes back waits this long before the step resumes, to find his bearings.
    static constexpr float RESUME_DELAY = 2.0f;

    /// `joypadController` is kept for the steps and not used here.
    TutorialController(BattleScreen* screen, JoypadController* joypadController, BattleContext* context);
    ~TutorialController();
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;

    void Start();
    void Update(float timeElapsed);
    /// True once the closing dialog has been dismissed.
    bool IsFinished() const;
    void RefreshOptions();
    /// Once a lesson has taught it, and while no tip waits for the player's tap.
    bool IsShootEnabled() const;
    void OnPlayerShoot() { playerHasShot = true; }

    // What the steps use.
    BattleScreen* GetBattleScreen() const { return battleScreen; }
    GameScene* GetScene() const;
    /// Null without a battle screen.
    HUDLayer* GetHUDLayer() const;
    BattleContext* GetBattleContext() const { return battleContext.Get(); }
    JoypadController* GetJoypadController() const { return joypadController; }
    TutorialDialog* GetTutorialDialog() const { return tutorialDialog.Get(); }
    TutorialHUDEffectLayer* GetEffectLayer() const { return effectLayer.Get(); }
    void EnableShoot();
    void EnableJoypad();
    void EnableCameraController();
    bool WasPlayerShoot() const { return playerHasShot; }
    void ResetPlayerShoot() { playerHasShot = false; }
    bool WasPlayerHit() const { return playerHasHit; }
    void ResetPlayerHit() { playerHasHit = false; }

    /// The checkpoint file of this server and account; `attributes` are those of `Pelma::File`. Null when it cannot
    /// be opened.
    static Pelma::RefPtr<Pelma::File> CreateProgressFile(std::uint32_t attributes);
    /// Where that file lies.
    static Pelma::FilePath GetProgressFilePath();

    // Where the driver stands, for whoever watches it.
    int GetLessonIndex() const { return lessonIndex; }
    int GetTaskIndex() const { return taskIndex; }
    int GetStepIndex() const { return stepIndex; }
    int GetLessonsCount() const { return static_cast<int>(lessons.size()); }
    TutorialLesson* GetLesson(int index) const;
    TutorialStep* GetCurrentStep() const { return currentStep.Get(); }
    TutorialCompleteDialog* GetFinishDialog() const { return finishDialog.Get(); }
    bool IsStarted() const { return started; }

    void OnVehicleEnterWorld(VehicleGameLogic* vehicle) override;
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    void OnHitDamage(const Pelma::Vector3& point, ShotResult::Enum result, std::uint8_t effectsIndex,
                     bool isPlayerVehicle) override;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void HideTutorialObjects();
    void CreateOverlays();
    void RestoreCheckpoint();
    void StartTutorial(Timer* timer, float elapsed);
    /// Moves past the task that ended to the next one whose condition holds. True when none is left.
    bool GoToNextActualTask();
    void SaveCheckpointForCurrentStep();
    /// The step at the current indices, or null when they lie outside the file or its type is unknown.
    Pelma::RefPtr<TutorialStep> CreateCurrentStep();
    /// The current step, or the first known one after it; advances the indices past steps that cannot be made.
    /// Null, with the tutorial at its end, when none is left.
    Pelma::RefPtr<TutorialStep> CreateNextRunnableStep();
    bool IsInLastSteps() const;
    bool IsAnotherVehicleAlive() const;
    /// The step goes without `Finish`: it lets go of everything it listens to in its destructor.
    void ReleaseCurrentStep();
    void EndAsCompleted();
    void ShowFinishDialog(bool timeout);
    void OnBattleFinished(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnDialogOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    UITutorialProgressBar* GetProgressBar() const;

    Timer startTimer;
    std::vector<Pelma::RefPtr<TutorialLesson>> lessons;
    std::int32_t lessonIndex = 0;
    std::int32_t taskIndex = 0;
    std::int32_t stepIndex = 0;
    Pelma::RefPtr<TutorialStep> currentStep;
    Pelma::RefPtr<TutorialDialog> tutorialDialog;
    Pelma::RefPtr<TutorialCompleteDialog> finishDialog;
    /// The closing dialog is shown once a battle, however many of its ends are heard.
    bool finishShown = false;
    Pelma::RefPtr<TutorialHUDEffectLayer> effectLayer;
    BattleScreen* battleScreen;
    JoypadController* joypadController;
    Pelma::RefPtr<BattleContext> battleContext;
    bool playerHasShot = false;
    bool playerHasHit = false;
    bool shootEnabled = false;
    bool started = false;
    /// The checkpoint said the tutorial had ended: no step is made.
    bool finishedBefore = false;
    bool battleEventsSubscribed = false;
    /// Kept to take it off the battle's events again: a message equals only its own copies.
    Pelma::Message battleFinishedMessage;
};
