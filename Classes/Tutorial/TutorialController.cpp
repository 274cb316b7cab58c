/*
 * Drives the scripted battle from a YAML list of lessons, which hold tasks, which hold steps.
 * Start prepares the map and the overlays, reads the checkpoint and hands over to StartTutorial,
 * at once or after a delay. Update then runs the current step and, when it is done, moves the
 * three indices on and starts the next. Both ways to the end, EndAsCompleted and OnBattleFinished,
 * go through ShowFinishDialog, whose finishShown flag lets only the first of them count. What has
 * been unlocked lives partly in the HUD and the camera, so a checkpoint reads it from there.
 */
#include "Classes/Tutorial/TutorialController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Camera/InputLayer.h"
#include "Classes/Battle/Equipment/UIShellSelectorControl.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/UIMinimap.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/Battle/Screens/GameMenuUI.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialCompleteDialog.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Classes/Tutorial/TutorialLesson.h"
#include "Classes/Tutorial/TutorialSceneObjects.h"
#include "Classes/Tutorial/TutorialStep.h"
#include "Classes/Tutorial/TutorialTask.h"
#include "Classes/Tutorial/UITutorialProgressBar.h"
#include "Classes/Utils/Text/Base32.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIButton.h"

using namespace Pelma;

namespace
{
// The keys of the checkpoint file.
constexpr char kFinishedKey[] = "finished";
constexpr char kLessonKey[] = "lesson";
constexpr char kTaskKey[] = "task";
constexpr char kStepKey[] = "step";
constexpr char kJoypadKey[] = "joypad";
constexpr char kShootButtonsKey[] = "shootButtons";
constexpr char kSniperButtonsKey[] = "sniperButtons";
constexpr char kShellSelectorKey[] = "shellTypeSelector";
constexpr char kAimKey[] = "aim";
/// Written by an older client, read still.
constexpr char kLegacyFinishedKey[] = "battleTutorialFinished";

constexpr std::uint32_t kReadAttributes = File::OPEN | File::READ;
constexpr std::uint32_t kWriteAttributes = File::CREATE | File::WRITE;

const char* const kHiddenObjects[] = {
    TutorialController::TRUCK_EYE_NAME,   TutorialController::BUNKER_EYE_NAME,  TutorialController::POS_1_ARROW_NAME,
    TutorialController::POS_2_ARROW_NAME, TutorialController::POS_3_ARROW_NAME, TutorialController::POS_4_ARROW_NAME,
    TutorialController::SELECT_01_NAME,   TutorialController::SELECT_02_NAME,   TutorialController::SELECT_03_NAME,
    TutorialController::SELECT_04_NAME,   TutorialController::ENEMY1_EYE,       TutorialController::ENEMY2_EYE,
    TutorialController::ENEMY3_EYE,
};

AnalyticsBridge* Analytics()
{
    AccountSingleton* account = AccountSingleton::Instance();
    return account != nullptr ? account->GetAnalyticsBridge() : nullptr;
}

bool HasAnyJoypad(const HUDLayer* hud)
{
    return hud != nullptr && (hud->GetAnalogJoypad() != nullptr || hud->GetVariableJoypad() != nullptr ||
                              hud->GetFloatingJoypad() != nullptr || hud->GetGearPad() != nullptr);
}
} // namespace

TutorialController::TutorialController(BattleScreen* screen, JoypadController* joypadController, BattleContext* context)
    : battleScreen(screen)
    , joypadController(joypadController)
    , battleContext(context)
{
    const auto file = MakeRef<KeyedArchive>();
    if (!file->LoadFromYamlFile(FilePath(TUTORIAL_FILE)))
    {
        Logger::Error("TutorialController: %s cannot be read", TUTORIAL_FILE);
    }
    // Lessons are keyed from 1 without gaps: "lesson 1" and "lesson 2" with no "lesson 3" give two
    // entries, at indices 0 and 1, and a "lesson 4" would go unread. With an empty list
    // StartTutorial finds no task and goes straight to the closing dialog.
    for (int number = 1;; ++number)
    {
        const KeyedArchive* lesson = file->GetArchive(Format("lesson %d", number));
        if (lesson == nullptr)
        {
            break;
        }
        lessons.push_back(MakeRef<TutorialLesson>(lesson));
    }
}

TutorialController::~TutorialController()
{
    // Stopped first, so that the resume callback cannot reach a controller that is being taken
    // apart.
    startTimer.Stop();
    // The step goes while the panel and the effect layer are still held, since its destructor lets
    // go of what it listens to.
    currentStep = nullptr;
    if (finishDialog)
    {
        finishDialog->RemoveFromParent();
        finishDialog = nullptr;
    }
    if (tutorialDialog)
    {
        tutorialDialog->RemoveFromParent();
    }
    if (effectLayer)
    {
        effectLayer->RemoveFromParent();
    }
}

GameScene* TutorialController::GetScene() const
{
    return battleScreen != nullptr ? battleScreen->GetScene() : nullptr;
}

HUDLayer* TutorialController::GetHUDLayer() const
{
    return battleScreen != nullptr ? battleScreen->GetHUD() : nullptr;
}

// An index out of range gives null. StartTutorial and CreateNextRunnableStep rely on this, as
// lessonIndex equals the number of lessons once the last one is passed.
TutorialLesson* TutorialController::GetLesson(int index) const
{
    return index >= 0 && index < GetLessonsCount() ? lessons[static_cast<std::size_t>(index)].Get() : nullptr;
}

UITutorialProgressBar* TutorialController::GetProgressBar() const
{
    return tutorialDialog ? tutorialDialog->FindByName<UITutorialProgressBar>("progressBar") : nullptr;
}

void TutorialController::EnableShoot()
{
    // Set even without a HUD: IsShootEnabled, OnHitDamage and the checkpoint read this flag, not
    // the state of the buttons.
    shootEnabled = true;
    if (HUDLayer* hud = GetHUDLayer())
    {
        hud->EnableShootButtons();
    }
}

void TutorialController::EnableJoypad()
{
    if (HUDLayer* hud = GetHUDLayer())
    {
        hud->EnableJoypad();
    }
}

void TutorialController::EnableCameraController()
{
    if (InputLayer* layer = battleScreen != nullptr ? battleScreen->GetInputLayer() : nullptr)
    {
        layer->SetInputEnabled(true, true);
    }
}

// The owner's name is Base32-encoded, which leaves only characters that a file name can hold and
// gives each owner a file of its own.
FilePath TutorialController::GetProgressFilePath()
{
    return FilePath(std::string(TUTORIAL_PROGRESS_DIRECTORY) + Base32::Encode(AccountSyncData::GetOwnerName()));
}

RefPtr<File> TutorialController::CreateProgressFile(std::uint32_t attributes)
{
    if ((attributes & File::CREATE) != 0)
    {
        FileSystem::CreateDirectory(FilePath(TUTORIAL_PROGRESS_DIRECTORY));
    }
    return File::Create(GetProgressFilePath(), attributes);
}

void TutorialController::HideTutorialObjects()
{
    GameScene* scene = GetScene();
    if (scene == nullptr)
    {
        return;
    }
    for (const char* name : kHiddenObjects)
    {
        TutorialSceneObjects::SetVisible(TutorialSceneObjects::Find(scene, name), false);
    }
    for (int path = 1; path <= PATH_COUNT; ++path)
    {
        // Markers are counted up to the first one missing, so their numbers must run without a
        // gap: with path2-1, path2-2 and path2-4 on the map, the search stops at 3 and path2-4 is
        // not hidden.
        for (int marker = 1;; ++marker)
        {
            Entity* object = TutorialSceneObjects::Find(scene, Format("path%d-%d.sc2", path, marker));
            if (object == nullptr)
            {
                break;
            }
            TutorialSceneObjects::SetVisible(object, false);
        }
    }
}

void TutorialController::CreateOverlays()
{
    HUDLayer* hud = GetHUDLayer();
    if (battleScreen == nullptr || hud == nullptr)
    {
        return;
    }
    const Rect screen = battleScreen->GetRect();
    tutorialDialog = MakeRef<TutorialDialog>(screen, this);
    tutorialDialog->SetName("tutorialDialog");
    effectLayer = MakeRef<TutorialHUDEffectLayer>(screen, hud);
    // Hidden until StartTutorial, so the panel does not show during the wait before a resumed
    // step.
    tutorialDialog->SetVisible(false);
    hud->AddControl(effectLayer.Get());
    hud->AddControl(tutorialDialog.Get());
    if (hud->GetChatButton() != nullptr)
    {
        hud->GetChatButton()->SetVisible(false);
    }
    hud->BringChildBack(effectLayer.Get());
    hud->HideMenuButton();
}

// The order matters. The overlays must exist before the progress bar is set up, and the aim and
// the indices need their defaults before RestoreCheckpoint, which overwrites them only when it
// accepts the file.
void TutorialController::Start()
{
    HideTutorialObjects();
    CreateOverlays();
    TutorialCamera::SetFollowAim(this, GameCamera::FOLLOW_AIM_NEVER);
    lessonIndex = taskIndex = stepIndex = 0;
    RestoreCheckpoint();
    const TutorialLesson* lesson = GetLesson(lessonIndex);
    if (UITutorialProgressBar* bar = GetProgressBar())
    {
        bar->Init(lessonIndex, taskIndex, lesson != nullptr ? lesson->GetTasksCount() : 0, GetLessonsCount());
    }
    if (finishedBefore)
    {
        started = true;
        EndAsCompleted();
    }
    else if (lessonIndex != 0 || taskIndex != 0)
    {
        // Only the lesson and the task decide on the wait. A checkpoint at lesson 0, task 0, step
        // 3 starts at once with step 3, while one at lesson 1, task 0 waits for RESUME_DELAY,
        // during which started stays false.
        startTimer.Start(RESUME_DELAY, false, Timer::Callback(this, &TutorialController::StartTutorial));
    }
    else
    {
        StartTutorial(nullptr, 0.0f);
    }
}

// Each early return leaves the indices that Start has zeroed and unlocks nothing, so the training
// begins at its beginning. Otherwise the indices are taken over and the controls are switched on
// again here, because the steps that unlocked them are not run a second time.
void TutorialController::RestoreCheckpoint()
{
    AccountSingleton* account = AccountSingleton::Instance();
    const AvatarGameLogic* avatar =
        battleContext && battleContext->GetBattle() ? battleContext->GetBattle()->GetPlayerAvatar() : nullptr;
    if ((account != nullptr && account->IsOnTutorialQueue()) || (avatar != nullptr && avatar->IsTutorialAccount()))
    {
        return;
    }
    const RefPtr<File> file = CreateProgressFile(kReadAttributes);
    const auto archive = MakeRef<KeyedArchive>();
    if (!file || !archive->Load(file.Get()))
    {
        return;
    }
    // These are zero-based, like the members: 1, 2, 0 names the first step of the second lesson's
    // third task, which the warning below would print as 2, 3, 1.
    const int lesson = archive->GetInt32(kLessonKey);
    const int task = archive->GetInt32(kTaskKey);
    const int step = archive->GetInt32(kStepKey);
    // A checkpoint that names no step of this file (one of an older file, or a damaged one) is not to be trusted:
    // the training starts from the beginning, with nothing unlocked.
    const TutorialTask* named = GetLesson(lesson) != nullptr ? GetLesson(lesson)->GetTask(task) : nullptr;
    if (named == nullptr || step < 0 || step >= named->GetStepsCount())
    {
        Logger::Warning("TutorialController: the checkpoint names lesson %d, task %d, step %d, which do not exist",
                        lesson + 1, task + 1, step + 1);
        return;
    }
    lessonIndex = lesson;
    taskIndex = task;
    stepIndex = step;
    finishedBefore = archive->GetBool(kFinishedKey);
    if (archive->GetBool(kLegacyFinishedKey) && account != nullptr)
    {
        account->battleTutorialPassed = true;
    }
    HUDLayer* hud = GetHUDLayer();
    if (hud != nullptr && archive->GetBool(kJoypadKey))
    {
        hud->EnableJoypad();
    }
    if (archive->GetBool(kShootButtonsKey))
    {
        EnableShoot();
    }
    if (hud != nullptr && archive->GetBool(kSniperButtonsKey))
    {
        hud->EnableSniperButton();
    }
    if (hud != nullptr && archive->GetBool(kShellSelectorKey))
    {
        hud->EnableShellTypeSelectorForTutorial();
        // The selector was tapped in the lesson that unlocked it.
        if (hud->GetShellSelector() != nullptr)
        {
            hud->GetShellSelector()->SetInputEnabled(true, true);
        }
    }
    TutorialCamera::SetFollowAim(this, archive->GetInt32(kAimKey, GameCamera::FOLLOW_AIM_NEVER));
}

RefPtr<TutorialStep> TutorialController::CreateCurrentStep()
{
    const TutorialLesson* lesson = GetLesson(lessonIndex);
    const TutorialTask* task = lesson != nullptr ? lesson->GetTask(taskIndex) : nullptr;
    return task != nullptr ? task->CreateStep(this, stepIndex) : RefPtr<TutorialStep>();
}

// Each round closes one kind of gap: a step of unknown type moves stepIndex on by one, and a task
// with no steps left goes to GoToNextActualTask, which puts stepIndex back to 0. The loop ends
// because the position only moves forward through a finite list.
RefPtr<TutorialStep> TutorialController::CreateNextRunnableStep()
{
    for (;;)
    {
        const TutorialLesson* lesson = GetLesson(lessonIndex);
        const TutorialTask* task = lesson != nullptr ? lesson->GetTask(taskIndex) : nullptr;
        if (task == nullptr)
        {
            return {};
        }
        if (stepIndex < task->GetStepsCount())
        {
            if (RefPtr<TutorialStep> step = CreateCurrentStep())
            {
                return step;
            }
            // The file names a step that this program does not know: it is passed over.
            Logger::Warning("TutorialController: lesson %d, task %d, step %d has an unknown type", lessonIndex + 1,
                            taskIndex + 1, stepIndex + 1);
            ++stepIndex;
            continue;
        }
        if (GoToNextActualTask())
        {
            return {};
        }
    }
}

void TutorialController::StartTutorial(Timer* /*timer*/, float /*elapsed*/)
{
    started = true;
    const TutorialLesson* lesson = GetLesson(lessonIndex);
    const TutorialTask* task = lesson != nullptr ? lesson->GetTask(taskIndex) : nullptr;
    // There are three outcomes. The current task's condition holds, and the indices stay, a
    // restored stepIndex included; it does not hold, and GoToNextActualTask finds a later task,
    // entered at step 0; or there is no such task, and the tutorial closes.
    const bool taskLeft = (task != nullptr && task->IsActual(this)) || (task != nullptr && !GoToNextActualTask());
    if (taskLeft)
    {
        currentStep = CreateNextRunnableStep();
    }
    if (currentStep)
    {
        currentStep->Start();
    }
    else
    {
        EndAsCompleted();
    }
    if (tutorialDialog)
    {
        // After EndAsCompleted the panel has already been taken off the HUD, so this shows it only
        // when a step runs.
        tutorialDialog->SetVisible(true);
    }
}

bool TutorialController::IsInLastSteps() const
{
    // The last kill ends the tutorial only through the steps that follow it.
    constexpr int kClosingSteps = 3;
    const int lastLesson = GetLessonsCount() - 1;
    const TutorialLesson* lesson = GetLesson(lastLesson);
    if (lesson == nullptr || lessonIndex != lastLesson || taskIndex != lesson->GetTasksCount() - 1)
    {
        return false;
    }
    // With 8 steps in the last task, 8 - 3 = 5, so the steps at indices 5, 6 and 7 are the closing
    // ones. A task of three steps or fewer counts as a whole.
    return stepIndex >= lesson->GetTask(taskIndex)->GetStepsCount() - kClosingSteps;
}

// Goes through the arena's map of vehicles rather than the visible ones, so being out of sight
// does not make an enemy count as dead. The player's own id is left out, and with no other vehicle
// listed the answer is false.
bool TutorialController::IsAnotherVehicleAlive() const
{
    const std::int32_t own = battleContext->GetVehiclesInBattle()->playerVehicleId;
    for (const auto& [id, info] : battleContext->GetClientArena()->GetVehiclesMap())
    {
        if (id != own && info->isAlive)
        {
            return true;
        }
    }
    return false;
}

void TutorialController::Update(float timeElapsed)
{
    if (!currentStep)
    {
        return;
    }
    if (!IsInLastSteps() && !IsAnotherVehicleAlive())
    {
        EndAsCompleted();
        return;
    }
    currentStep->Update(timeElapsed);
    if (!currentStep->IsDone())
    {
        return;
    }
    currentStep->Finish();
    // The finished step is let go before its successor is made, so that it no longer counts as
    // current while the indices move.
    currentStep = nullptr;
    ++stepIndex;
    const TutorialLesson* lesson = GetLesson(lessonIndex);
    const TutorialTask* task = lesson != nullptr ? lesson->GetTask(taskIndex) : nullptr;
    // GoToNextActualTask is called only when the task has run out of steps, and it moves the
    // indices as a side effect. False means that another task was found, with stepIndex back at 0,
    // and the code below makes its first step.
    if ((task == nullptr || stepIndex >= task->GetStepsCount()) && GoToNextActualTask())
    {
        // Saved while currentStep is null, which is what marks the checkpoint as finished.
        SaveCheckpointForCurrentStep();
        EndAsCompleted();
        return;
    }
    currentStep = CreateNextRunnableStep();
    if (!currentStep)
    {
        SaveCheckpointForCurrentStep();
        EndAsCompleted();
        return;
    }
    if (currentStep->IsCheckpoint())
    {
        // Saved before Start, so the file names this step as the one to resume at and holds the
        // controls as they were before it began.
        SaveCheckpointForCurrentStep();
    }
    currentStep->Start();
}

// The current task is left even if its condition still holds, as the index moves before the first
// test. The bar gets one NextTask for each task passed, so tasks skipped for their condition
// advance it too.
bool TutorialController::GoToNextActualTask()
{
    stepIndex = 0;
    UITutorialProgressBar* bar = GetProgressBar();
    for (;;)
    {
        if (bar != nullptr)
        {
            bar->NextTask();
        }
        const TutorialLesson* lesson = GetLesson(lessonIndex);
        if (++taskIndex >= (lesson != nullptr ? lesson->GetTasksCount() : 0))
        {
            taskIndex = 0;
            if (++lessonIndex >= GetLessonsCount())
            {
                if (AnalyticsBridge* analytics = Analytics())
                {
                    analytics->LogTutorialEnd();
                }
                return true;
            }
            // The last lesson's bar is full one task early, as the tutorial closes with it.
            const int tasks = GetLesson(lessonIndex)->GetTasksCount();
            if (bar != nullptr)
            {
                bar->NextLesson(lessonIndex == GetLessonsCount() - 1 ? tasks - 1 : tasks);
            }
            if (AnalyticsBridge* analytics = Analytics())
            {
                // lessonIndex has already moved on, so its zero-based value is the one-based
                // number of the lesson just passed: leaving the first lesson reports 1.
                analytics->LogTutorialStepFinished(lessonIndex);
            }
        }
        const TutorialTask* task = GetLesson(lessonIndex)->GetTask(taskIndex);
        if (task != nullptr && task->IsActual(this))
        {
            return false;
        }
    }
}

// currentStep decides what is written: with a step, its position and the controls unlocked so far;
// without one, only the finished flag. Callers must therefore set or clear currentStep before they
// call this.
void TutorialController::SaveCheckpointForCurrentStep()
{
    const AvatarGameLogic* avatar =
        battleContext && battleContext->GetBattle() ? battleContext->GetBattle()->GetPlayerAvatar() : nullptr;
    if (avatar != nullptr && avatar->IsTutorialAccount())
    {
        return;
    }
    const auto archive = MakeRef<KeyedArchive>();
    archive->SetBool(kFinishedKey, !currentStep);
    if (currentStep)
    {
        const HUDLayer* hud = GetHUDLayer();
        const GameCamera* camera = TutorialCamera::Get(this);
        archive->SetInt32(kLessonKey, lessonIndex);
        archive->SetInt32(kTaskKey, taskIndex);
        archive->SetInt32(kStepKey, stepIndex);
        archive->SetBool(kJoypadKey, HasAnyJoypad(hud));
        archive->SetBool(kShootButtonsKey, shootEnabled);
        archive->SetBool(kSniperButtonsKey, hud != nullptr && hud->IsSniperButtonEnabled());
        archive->SetBool(kShellSelectorKey, hud != nullptr && hud->IsShellTypeSelectorEnabled());
        archive->SetInt32(kAimKey, camera != nullptr ? camera->GetFollowAimOverride() : GameCamera::FOLLOW_AIM_NEVER);
    }
    if (const RefPtr<File> file = CreateProgressFile(kWriteAttributes))
    {
        archive->Save(file.Get());
    }
}

void TutorialController::ReleaseCurrentStep()
{
    currentStep = nullptr;
}

void TutorialController::EndAsCompleted()
{
    if (finishShown)
    {
        return;
    }
    // An end within the wait before a resumed step: nothing may start behind the dialog.
    startTimer.Stop();
    started = true;
    ReleaseCurrentStep();
    if (GameMenuUI* menu = battleScreen != nullptr ? battleScreen->GetGameMenu() : nullptr)
    {
        menu->Hide();
    }
    ShowFinishDialog(false);
    // finishShown is set by now, so if this event leads back to OnBattleFinished, that returns at
    // once.
    if (GameLogicFacade* facade = GetGameLogic(); facade != nullptr && facade->battleEvents)
    {
        facade->battleEvents->OnBattleFinished();
    }
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->battleTutorialPassed = true;
    }
}

void TutorialController::OnBattleFinished(BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    // The player's death and the battle's end each hide the controls, the end often later: a dialog that the player
    // has closed meanwhile does not come back.
    if (finishShown)
    {
        return;
    }
    // With another vehicle still alive the end counts as a timeout, the player's own death
    // included, and battleTutorialPassed is left as it was. With none alive it is treated as a
    // win, as in EndAsCompleted.
    const bool botsAlive = IsAnotherVehicleAlive();
    startTimer.Stop();
    started = true;
    ReleaseCurrentStep();
    if (GameMenuUI* menu = battleScreen != nullptr ? battleScreen->GetGameMenu() : nullptr)
    {
        menu->Hide();
    }
    if (botsAlive)
    {
        ShowFinishDialog(true);
        if (AnalyticsBridge* analytics = Analytics())
        {
            analytics->LogTutorialTimeout();
        }
        return;
    }
    ShowFinishDialog(false);
    if (GameLogicFacade* facade = GetGameLogic(); facade != nullptr && facade->battleEvents)
    {
        facade->battleEvents->OnBattleFinished();
    }
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->battleTutorialPassed = true;
    }
}

void TutorialController::ShowFinishDialog(bool timeout)
{
    // Set before anything else, so that later ends return early even when there is no battle
    // screen to hold a dialog.
    finishShown = true;
    if (HUDLayer* hud = GetHUDLayer())
    {
        hud->HideMenuButton();
        if (hud->GetMinimap() != nullptr)
        {
            hud->GetMinimap()->RemoveFromParent();
        }
        hud->HideBottomHud();
        hud->HideBattleStatusControl();
    }
    if (effectLayer)
    {
        effectLayer->StopAllAnimations();
    }
    if (tutorialDialog)
    {
        tutorialDialog->SetTask("", "", Color::White);
        tutorialDialog->RemoveFromParent();
    }
    if (battleScreen == nullptr)
    {
        return;
    }
    finishDialog = MakeRef<TutorialCompleteDialog>(battleScreen->GetRect(),
                                                   timeout ? TutorialCompleteDialog::TYPE_TIMEOUT
                                                           : TutorialCompleteDialog::TYPE_COMPLETED_WITH_REWARD);
    finishDialog->SetName("tutorialFinish");
    finishDialog->AddFinishEvent({battleScreen, [this] { OnDialogOkPressed(nullptr, nullptr, nullptr); }});
    battleScreen->AddControl(finishDialog.Get());
}

void TutorialController::OnDialogOkPressed(BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (finishDialog)
    {
        finishDialog->RemoveFromParent();
        finishDialog = nullptr;
    }
}

// The started flag is needed because before the first step, as in the wait before a resumed one,
// there is neither a step nor a dialog, and the tutorial would already look finished.
bool TutorialController::IsFinished() const
{
    return !currentStep && !finishDialog && started;
}

// A step holds fire only while it is current: shootEnabled stays set, so shooting comes back when
// the step goes.
bool TutorialController::IsShootEnabled() const
{
    return shootEnabled && !(currentStep && currentStep->HoldsFire());
}

void TutorialController::RefreshOptions()
{
    if (effectLayer)
    {
        effectLayer->RefreshOptions();
    }
}

// Vehicles already visible get the hit listener in the loop here, and those that come later get it
// in OnVehicleEnterWorld. Without the loop, hits on the vehicles present from the start would go
// unheard.
void TutorialController::OnGameLogicComes()
{
    battleFinishedMessage = Message(battleScreen, [this](BaseObject* caller, void* userData, void* callerData) {
        OnBattleFinished(caller, userData, callerData);
    });
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS, battleFinishedMessage);
    battleEventsSubscribed = true;
    battleContext->GetVehiclesInBattle()->AddVehiclePresenceDelegate(this);
    for (VehicleGameLogic* vehicle : battleContext->GetVehiclesInBattle()->GetVisibleVehicles())
    {
        vehicle->AddHitDamageListener(this);
    }
}

void TutorialController::OnGameLogicLeaves()
{
    // The flag pairs each RemoveEvent with an earlier AddEvent, and clearing it keeps a second
    // leave from removing the message again.
    if (battleEventsSubscribed)
    {
        gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS, battleFinishedMessage);
        battleEventsSubscribed = false;
    }
    battleContext->GetVehiclesInBattle()->RemoveVehiclePresenceDelegate(this);
    for (VehicleGameLogic* vehicle : battleContext->GetVehiclesInBattle()->GetVisibleVehicles())
    {
        vehicle->RemoveHitDamageListener(this);
    }
}

void TutorialController::OnVehicleEnterWorld(VehicleGameLogic* vehicle)
{
    vehicle->AddHitDamageListener(this);
}

void TutorialController::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    vehicle->RemoveHitDamageListener(this);
}

void TutorialController::OnHitDamage(const Vector3& /*point*/, ShotResult::Enum /*result*/,
                                     std::uint8_t /*effectsIndex*/, bool isPlayerVehicle)
{
    // Hits reported with isPlayerVehicle do not count, nor do hits before shooting was unlocked.
    // Once set, the flag stays until a step calls ResetPlayerHit.
    if (!isPlayerVehicle && shootEnabled)
    {
        playerHasHit = true;
    }
}
