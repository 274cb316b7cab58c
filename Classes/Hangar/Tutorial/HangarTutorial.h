#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Tutorial/HangarAction.h"
#include "Classes/Hangar/Tutorial/HangarPredicate.h"
#include "Classes/Hangar/Tutorial/HangarTutorialListener.h"
#include "Classes/Hangar/Tutorial/TutorialProgress.h"
#include "Classes/NQ/Account/Crew/CrewProgressAchievementsListener.h"
#include "Classes/Options/Store/DevOptionsDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/ListenerSet.h"

#include <functional>
#include <map>

class AccountRepository;
class HangarContext;
class HangarLesson;
class LessonsContainer;
class UIHangarTutorialLayer;
class ModulesGameLogic;
class ScreenTimer;
class VoduvTreeInfoCache;

namespace BattleResultsStructs
{
struct FullResultData;
}

namespace Pelma
{
class UIControl;
}

/// Runs the garage's tutorial, one lesson at a time, on what the screens tell it that the player does.
/// The server keeps what is completed; in the developers' debug mode that stays on the device. Main thread only.
class HangarTutorial final : public Pelma::BaseObject,
                             public DevOptionsDelegate,
                             public CrewProgressAchievementsListener
{
public:
    /// As the value of `MarkLessonCompleted`: the selected vehicle's inventory id.
    static constexpr int SELECTED_VEHICLE = -1;

    /// Makes the lesson that is due, or gives null when there is none to take on the present screen.
    using LessonSource = std::function<Pelma::RefPtr<HangarLesson>()>;

    /// The lessons container hands out the lessons, unless another source is given.
    explicit HangarTutorial(HangarContext* context, LessonSource nextLesson = {});
    ~HangarTutorial() override;

    HangarContext* GetHangarContext() const { return context; }
    /// The layer through which lessons talk to the player, made when first asked for. The screens that take part put
    /// it on top of themselves.
    UIHangarTutorialLayer* GetUILayer() const;
    /// Puts the layer on top of the screen's children, taking it off the screen that held it.
    void AttachLayerTo(Pelma::UIControl* screen);
    /// Takes it off, when that screen holds it.
    void DetachLayerFrom(const Pelma::UIControl* screen);

    void HandleAction(HangarAction action);
    /// Once the tutorial is over: marks the hints whose occasion has passed, and chooses the one to show.
    void HandleActionAfterTutorial(HangarAction action);
    /// Once a frame.
    void Update(float timeElapsed);

    /// `TutorialIds::NONE` while none runs.
    TutorialIds::Enum GetCurrentLesson() const;
    /// For a lesson that gives up. It ends as soon as it has returned, and no other follows it at once.
    void CancelCurrentLesson();

    bool IsTutorialActive() const { return status == Status::InProgress; }
    bool IsTutorialCancelled() const { return status == Status::Cancelled; }
    /// Once the tutorial is over, in whichever way, every lesson counts as completed. Hints do not.
    bool IsLessonCompleted(TutorialIds::Enum lesson) const;
    static TutorialIds::Enum GetPreviousLesson(TutorialIds::Enum lesson);

    /// `value` is the chosen nation for the battle tutorial, and otherwise a vehicle's inventory id. The lesson counts
    /// as completed when the server says so.
    void MarkLessonCompleted(TutorialIds::Enum lesson, int value, bool logAnalytics);
    void CancelTutorial();

    /// A new listener is told at once.
    void AddListener(HangarTutorialListener* listener);
    void RemoveListener(HangarTutorialListener* listener) { listeners.Remove(listener); }

    void SetCurrentVehicle(const ItemCompactDescr& vehicle) { currentVehicle = vehicle; }
    ItemCompactDescr GetCurrentVehicle() const { return currentVehicle; }
    void SetBattleResultData(BattleResultsStructs::FullResultData* results);
    BattleResultsStructs::FullResultData* GetBattleResultData() const { return battleResults.Get(); }
    SkillID GetLastTrainedSkill() const { return lastTrainedSkill; }

    /// Keeps a vehicle of the level that the lessons expect selected.
    void EnsureCorrectSelectedTank();
    /// That of the player's first-level vehicle.
    Nations::eNationId GetTutorialSelectedNation() const;

    // What the lessons have the player research. Invalid for a nation that the tutorial does not know.
    ItemCompactDescr GetTurretUnlock(Nations::eNationId nation) const;
    ItemCompactDescr GetGunUnlock(Nations::eNationId nation) const;
    ItemCompactDescr GetVehicleUnlock(Nations::eNationId nation) const;
    ItemCompactDescr Get2ndLevelVehicle() const { return GetVehicleUnlock(GetTutorialSelectedNation()); }

    /// The first class with two vehicles whose crews have full mastery; -1 when there is none.
    int GetVehicleClassWithFullMasteryVoduv() const;

    /// False for any value that names no condition.
    bool GetPredicate(HangarPredicate predicate) const;
    /// Whether the tree's vehicle entry may be researched now: reachable, affordable and not yet researched.
    static bool CanResearchTank(const ModulesGameLogic& rules, ItemCompactDescr item);
    /// Whether some vehicle of the module tree may be researched now, from a vehicle that leads to it or from a
    /// module of the tree.
    bool HasResearchableTankInModulesGameLogic(const ModulesGameLogic& rules) const;
    /// Whether some researched vehicle of the nation's research tree may research a vehicle now. Loads the nation's
    /// tree when it is not loaded yet.
    bool HasResearchableTankInNation(Nations::eNationId nation) const;
    // Of the lessons' turret and gun for the nation of the vehicle that the module tree shows.
    bool IsTurretResearched() const;
    bool IsTurretInstalled() const;
    bool IsGunResearched() const;
    bool IsGunInstalled() const;
    /// Whether the second hint on free experience may begin: after the first, with free experience to spend, while a
    /// research that needs it is being offered.
    bool CanStartFreeXpLesson2() const;

    void OnDevOptionsChanged() override;
    void OnTrainedSkillsChanged(CrewProgressAchievements* achievements) override;

private:
    /// As the server numbers them.
    enum class Status
    {
        InProgress = 0,
        Cancelled = 1,
        Completed = 2,
    };

    /// By name, because an account may arrive before the definitions have been read.
    struct UnlockPath
    {
        std::string turret;
        std::string gun;
        std::string vehicle;
    };

    void StartLesson(const Pelma::RefPtr<HangarLesson>& lesson);
    void FinishLessonIfCompleted();

    /// The progress record that the device keeps for the player.
    void LoadState();
    void SaveState() const;
    void LoadConfig();
    UnlockPath FindUnlocks(Nations::eNationId nation, const char* getterName) const;
    void SendCompletedTutorialToServer(TutorialIds::Enum lesson, int value);
    void NotifyListeners();

    void OnTutorialsCompletedUpdated();
    void OnMoneyUpdated() { HandleAction(ACTION_MONEY_CHANGED); }
    void OnAccountUpdated();
    void OnSquadFormed() { HandleAction(ACTION_SQUAD_FORMED); }
    void OnSquadDisbanded();
    void OnCompletedTutorialsSent(Pelma::BaseObject* caller, void* userData, void* response);
    void OnCancelTutorialSent(Pelma::BaseObject* caller, void* userData, void* response);
    void OnDebugMarkedOnServer() { HandleAction(ACTION_LESSON_MARKED); }

    /// Stands in for the server's mask in debug mode, and so outlives a session.
    static inline std::uint64_t debugServerLessonsCompleted = 0;

    HangarContext* context; // owns this
    Pelma::RefPtr<AccountRepository> repository;
    const std::string playerName;
    Pelma::RefPtr<LessonsContainer> lessons;
    LessonSource nextLesson;
    Pelma::RefPtr<HangarLesson> currentLesson;
    bool isLessonCancelled = false;
    mutable Pelma::RefPtr<UIHangarTutorialLayer> layer;
    Pelma::RefPtr<VoduvTreeInfoCache> voduvTreeCache;
    std::map<Nations::eNationId, UnlockPath> unlocks;

    std::uint64_t completed = 0;
    Status status = Status::InProgress;
    TutorialProgress progress;
    Pelma::RefPtr<ScreenTimer> lessonTimer;

    ItemCompactDescr currentVehicle;
    Pelma::RefPtr<BattleResultsStructs::FullResultData> battleResults;
    SkillID lastTrainedSkill;

    bool debugMode = false;
    /// The garage has been shown since the last of its own hints.
    bool isAfterBattleHintPending = false;
    Timer debugTimer;
    Pelma::ListenerSet<HangarTutorialListener> listeners;
    ScopedSubscriptions subscriptions;
};
