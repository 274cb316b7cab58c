/*
 * Turns garage events into the course of a tutorial: screens, account updates and squad events
 * arrive as actions in HandleAction, which passes them to the running lesson, ends that lesson if
 * it is done, and then looks for a successor or, once the tutorial is over, for a hint. Completion
 * travels separately: marking a lesson sends it to the server, and the changed stats come back to
 * be merged into a bit mask that lessons and listeners read. The device keeps a small progress
 * record with the last started lesson and its seconds. Starting and finishing a lesson can raise
 * further actions, so these methods are re-entrant and the order of their steps matters. The rest
 * answers the lessons' questions about vehicles, research and crews.
 */
#include "Classes/Hangar/Tutorial/HangarTutorial.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/Showcase/UIHangarShowcaseController.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/Tutorial/HangarLesson.h"
#include "Classes/Hangar/Tutorial/LessonsContainer.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/TutorialOptions.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Hangar/UIHangarLayout.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Crew/CrewProgressAchievements.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Screens/UIScreenManager.h"

using namespace Pelma;

namespace
{
// Compared with the crew's mastery level in GetVehicleClassWithFullMasteryVoduv; a level of 99
// does not count.
constexpr int kFullMastery = 100;

/// 0 for what is no bit of the mask.
constexpr uint64 BitOf(int lesson)
{
    // The range check comes first because shifting by a negative count, or by 64 and more, is
    // undefined. Lesson 3 gives 8, and -1 gives 0, which tests as not set and adds nothing when
    // merged into a mask.
    return lesson >= 0 && lesson <= TutorialIds::ACCOUNT_COMPLETED ? uint64{1} << lesson : 0;
}

/// The moments at which the next lesson may begin.
bool IsCueForLesson(HangarAction action)
{
    return action == ACTION_LESSON_FINISHED || action == ACTION_HANGAR_SHOWN || action == ACTION_BATTLE_RESULTS_SHOWN;
}

// The format must hold exactly one %ls, which takes the lesson's label as a wide string.
void NoteForCrashReports(const wchar_t* format, const HangarLesson& lesson)
{
    CrashReportHelper::Instance()->SetHangarTutorialState(
        Format(format, UTF8Utils::EncodeToWideString(lesson.GetLabel())));
}

bool IsOptionSet(const char* name)
{
    return GameOptions::GetOptionValue<bool>(HANGAR_TUTORIAL_GROUP, name);
}

// The id maps are kept by nation, so the same nation must choose both the map and the descriptor.
// A name that the map lacks gives the invalid descriptor instead of an error.
ItemCompactDescr FindModule(const char* typeName, Nations::eNationId nation, const ItemIdMap& ids,
                            const std::string& name)
{
    const auto found = ids.find(name);
    return found != ids.end() ? Items::MakeItemCompactDesc(typeName, nation, found->second)
                              : ItemCompactDescr::INVALID_VALUE;
}

/// From the list, which unlike a vehicle's descriptor needs no loading. Null for an unknown vehicle.
const Tank* FindDefinition(const HangarTank* vehicle)
{
    return vehicle ? VehicleCache::Instance()->GetVehicleList().FindTank(vehicle->GetItemCompactDescr()) : nullptr;
}

// A result of zero or more is a success and a negative one a failure, which is logged under the
// command's name. The pointer must be a CommandResponse, since the cast cannot check it.
bool HasSucceeded(const char* command, const void* callerData)
{
    const auto* response = static_cast<const CommandResponse*>(callerData);
    if (response->result < 0)
    {
        Logger::Debug("%s cmd error: %d, %s", command, response->result, response->errorText);
    }
    return response->result >= 0;
}
} // namespace

HangarTutorial::HangarTutorial(HangarContext* context, LessonSource nextLesson)
    : context(context)
    , repository(context->GetAccountRepository())
    , playerName(AccountSingleton::Instance()->GetPlayerName())
    , nextLesson(std::move(nextLesson))
    , voduvTreeCache(context->GetVoduvTreeInfoCache())
    , lessonTimer(MakeRef<ScreenTimer>())
{
    // Needs playerName, which the initializer list has set by now, because the record is kept by
    // player.
    LoadState();
    GameOptions::Instance()->AddDelegate(this);
    // Called by hand to read the options as they stand now. It has to come before
    // OnTutorialsCompletedUpdated below, which takes the server's mask and status only when
    // debugMode is off.
    OnDevOptionsChanged();
    repository->GetCrewProgressAchievements()->AddListener(this);

    // The subscriptions are a member, so they end together with this object and need no removal in
    // the destructor.
    StatsData* stats = repository->GetStatsData();
    subscriptions.Add(stats, STATS_EVENT_GARAGE_TUTORIAL, {this, &HangarTutorial::OnTutorialsCompletedUpdated});
    subscriptions.Add(stats, STATS_EVENT_MONEY, {this, &HangarTutorial::OnMoneyUpdated});
    subscriptions.Add(stats, STATS_EVENT_ACCOUNT_ATTRS, {this, &HangarTutorial::OnAccountUpdated});
    PlayerEvents* events = &AccountSingleton::Instance()->GetPlayerEvents();
    subscriptions.Add(events, PLAYER_EVENT_SQUAD_FORMED, {this, &HangarTutorial::OnSquadFormed});
    subscriptions.Add(events, PLAYER_EVENT_SQUAD_DISBANDED, {this, &HangarTutorial::OnSquadDisbanded});

    // Fetches the present state by hand, so that mask and status are filled before the lessons
    // container is made.
    OnTutorialsCompletedUpdated();
    lessons = MakeRef<LessonsContainer>(this);
    // The parameter of the same name has been moved from, so the member has to be named through
    // this.
    if (!this->nextLesson)
    {
        // A bare pointer is enough here: the container is held by a member that is declared before
        // nextLesson, and so is destroyed after it.
        this->nextLesson = [container = lessons.Get()] { return container->GetNextLesson(); };
    }
    // Fills the unlock names that the turret, gun and vehicle getters look up.
    LoadConfig();
}

HangarTutorial::~HangarTutorial()
{
    // A screen may still hold the layer, which was given a pointer to this tutorial, so it is
    // emptied and taken off before that pointer goes stale.
    if (layer)
    {
        layer->ClearLayer();
        layer->RemoveFromParent();
    }
    repository->GetCrewProgressAchievements()->RemoveListener(this);
    // At exit a screen may hold the hangar for longer than the options live.
    if (GameOptions* options = GameOptions::Instance())
    {
        options->RemoveDelegate(this);
        // A session in which no lesson began leaves the count that was kept.
        if (lessonTimer->IsRunning())
        {
            // Stores the seconds so far, from which StartLesson goes on when the same lesson
            // begins in a later session.
            progress.secondsPassedSinceLessonStart = static_cast<int32>(lessonTimer->GetSeconds());
        }
        SaveState();
    }
}

UIHangarTutorialLayer* HangarTutorial::GetUILayer() const
{
    if (!layer)
    {
        // The getter is const and the layer mutable, so that asking for it can create it; the cast
        // is needed because the layer takes a tutorial it may change.
        layer = MakeRef<UIHangarTutorialLayer>(Rect({0, 0}, TutorialUtils::GetVirtualScreenSize()),
                                               const_cast<HangarTutorial*>(this));
    }
    return layer.Get();
}

void HangarTutorial::AttachLayerTo(UIControl* screen)
{
    screen->AddControl(GetUILayer());
}

void HangarTutorial::DetachLayerFrom(const UIControl* screen)
{
    // The parent is compared because the next screen may attach the layer before the old one
    // detaches it. If B has taken it from A, a late call for A must leave it on B.
    if (layer && layer->GetParent() == screen)
    {
        layer->RemoveFromParent();
    }
}

void HangarTutorial::HandleAction(HangarAction action)
{
    // Automated test runs see neither lessons nor hints, because every action is dropped here.
    if (GameCore::IsAutotestingActive())
    {
        return;
    }
    // Retained, because what a lesson does to the screens comes back here as actions, which may end it.
    if (const RefPtr<HangarLesson> lesson = currentLesson)
    {
        lesson->HandleAction(action);
        // If a nested action has already ended the lesson and no other has begun, this finds no
        // current lesson and returns at once.
        FinishLessonIfCompleted();
    }

    // Checked after the lesson has had the action, so an action that ends a lesson can also be the
    // cue for the next. If the nested ACTION_LESSON_FINISHED has already started one,
    // currentLesson is set and no second one is started.
    if (!IsTutorialActive())
    {
        HandleActionAfterTutorial(action);
    }
    else if (!currentLesson && IsCueForLesson(action) && nextLesson)
    {
        // Null means that no lesson is due here; the next cue asks again.
        if (const RefPtr<HangarLesson> lesson = nextLesson())
        {
            StartLesson(lesson);
        }
    }
}

void HangarTutorial::Update(float timeElapsed)
{
    // Held by a local reference because Update may lead to actions that reset currentLesson while
    // the lesson's own code is still running.
    if (const RefPtr<HangarLesson> lesson = currentLesson)
    {
        lesson->Update(timeElapsed);
        FinishLessonIfCompleted();
    }
}

void HangarTutorial::StartLesson(const RefPtr<HangarLesson>& lesson)
{
    // Set before Start, because the lesson's first steps may raise actions that must already reach
    // it.
    currentLesson = lesson;
    // The last started lesson is kept on the device, so a lesson resumed in a new session is
    // recognised as the same one and causes no new save.
    if (progress.lastStartedLesson != lesson->GetLessonId())
    {
        progress.lastStartedLesson = lesson->GetLessonId();
        SaveState();
        lessonTimer->Stop();
    }
    // The same lesson again keeps a running count; in a new session it goes on from the one kept.
    lessonTimer->Start(static_cast<uint32>(std::max(progress.secondsPassedSinceLessonStart, 0)));
    NoteForCrashReports(L"lesson: %ls", *lesson);
    // A lesson may be complete as soon as it starts, for instance when its steps find nothing to
    // do, hence the check right after.
    lesson->Start();
    FinishLessonIfCompleted();
}

void HangarTutorial::FinishLessonIfCompleted()
{
    // Does nothing while the lesson is neither cancelled nor finished, so it can be called after
    // every step that might have ended it.
    if (!currentLesson || !(isLessonCancelled || currentLesson->IsFinished()))
    {
        return;
    }
    NoteForCrashReports(L"lesson finished: %ls", *currentLesson);
    if (layer)
    {
        // Removes what the lesson left on the layer before a successor can put up its own content.
        layer->ClearLayer();
    }
    // The id must be read before the reset below, after which GetCurrentLesson gives NONE.
    const TutorialIds::Enum lesson = GetCurrentLesson();
    // Reads and clears the flag in one step. Left set, it would end the next lesson as soon as
    // that one started.
    const bool wasCancelled = std::exchange(isLessonCancelled, false);
    // Has to precede ACTION_LESSON_FINISHED, since HandleAction starts a lesson only while none is
    // current.
    currentLesson.Reset();
    progress.secondsPassedSinceLessonStart = static_cast<int32>(lessonTimer->GetSeconds());

    // Nothing follows the last lesson, or a hint.
    if (lesson > TutorialIds::BATTLE_TUTORIAL && lesson < TutorialIds::LESSON_CONGRATULATIONS)
    {
        // A cancelled lesson is only logged; the next one waits for another cue, such as the
        // hangar being shown. A finished one raises the cue itself, so its successor may start
        // inside this call.
        wasCancelled ? AnalyticsBridge::Instance()->LogTutorialCanceled(TutorialIds::TutorialLessonNames[lesson])
                     : HandleAction(ACTION_LESSON_FINISHED);
    }
}

void HangarTutorial::LoadState()
{
    progress = TutorialProgress::Load(playerName);
}

void HangarTutorial::SaveState() const
{
    progress.Save(playerName);
}

TutorialIds::Enum HangarTutorial::GetCurrentLesson() const
{
    return currentLesson ? currentLesson->GetLessonId() : TutorialIds::NONE;
}

void HangarTutorial::CancelCurrentLesson()
{
    // With no lesson running this clears the flag, so a cancellation cannot carry over to a lesson
    // that starts later.
    isLessonCancelled = currentLesson != nullptr;
}

bool HangarTutorial::IsLessonCompleted(TutorialIds::Enum lesson) const
{
    // Two ways to be completed: the lesson's own bit, or an id up to LESSON_CONGRATULATIONS once
    // the tutorial is no longer in progress. Later ids count by their bit alone.
    return (completed & BitOf(lesson)) != 0 || (lesson <= TutorialIds::LESSON_CONGRATULATIONS && !IsTutorialActive());
}

TutorialIds::Enum HangarTutorial::GetPreviousLesson(TutorialIds::Enum lesson)
{
    const auto previous = static_cast<TutorialIds::Enum>(lesson - 1);
    // The optional devices lesson is stepped over: the lesson right after it gets the one right
    // before it. There is no lower bound, so the caller must not ask for the predecessor of the
    // first id.
    return previous == TutorialIds::LESSON_OPTIONAL_DEVICES ? GetPreviousLesson(previous) : previous;
}

void HangarTutorial::MarkLessonCompleted(TutorialIds::Enum lesson, int value, bool logAnalytics)
{
    // Sent before the check below, so a lesson that is not the current one can be marked as well.
    // The timer and the progress record change only for the running lesson, and only while it does
    // not count as completed.
    SendCompletedTutorialToServer(lesson, value);
    if (IsLessonCompleted(lesson) || !currentLesson || lesson != currentLesson->GetLessonId())
    {
        return;
    }

    if (logAnalytics)
    {
        // Must come before the timer is stopped, as it reports the seconds the lesson took.
        AnalyticsBridge::Instance()->LogTutorialLessonComplete(TutorialIds::TutorialLessonNames[lesson],
                                                               static_cast<int>(lessonTimer->GetSeconds()));
    }
    lessonTimer->Stop();
    ++progress.sequentialLessonNumber;
    progress.secondsPassedSinceLessonStart = 0;
    SaveState();
}

void HangarTutorial::SendCompletedTutorialToServer(TutorialIds::Enum lesson, int value)
{
    if (debugMode)
    {
        // Both masks get the bit, so that a later merge in OnTutorialsCompletedUpdated agrees with
        // what is set here.
        debugServerLessonsCompleted |= BitOf(lesson);
        completed |= BitOf(lesson);
        NotifyListeners();
        // Takes the place of the server's answer: the timer's callback raises
        // ACTION_LESSON_MARKED, as OnCompletedTutorialsSent does after a successful command.
        debugTimer.Start(0, false, {this, &HangarTutorial::OnDebugMarkedOnServer});
        return;
    }

    AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic();
    // Compares with the server's own mask and not with the local one, so a lesson the server
    // already has is not sent twice.
    if (!logic || (repository->GetStatsData()->GetTutorialsCompleted() & BitOf(lesson)) != 0)
    {
        return;
    }
    // The lesson has dealt with the last battle, so the garage must not open its results.
    AccountSingleton::Instance()->ClearBattleResults();
    // SELECTED_VEHICLE is -1 and lands here. It becomes the selected vehicle's inventory id, or 0
    // when no vehicle is selected; values from 0 up are sent as given.
    if (value < 0)
    {
        const HangarTank* selected = repository->GetHangarVoduvList()->GetSelectedTank();
        value = selected ? static_cast<int>(selected->GetVehicleInventoryID()) : 0;
    }
    logic->CompleteTutorial(lesson, value, lesson == TutorialIds::BATTLE_TUTORIAL,
                            {this, &HangarTutorial::OnCompletedTutorialsSent});
}

void HangarTutorial::OnCompletedTutorialsSent(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    // After a failure the lesson gets no ACTION_LESSON_MARKED; the error is just logged.
    if (HasSucceeded("CompleteTutorial", response))
    {
        HandleAction(ACTION_LESSON_MARKED);
    }
}

void HangarTutorial::CancelTutorial()
{
    // In debug mode the status changes here. Otherwise the command goes to the server, and the
    // status follows when the stats bring the new value.
    if (debugMode)
    {
        status = Status::Cancelled;
    }
    else if (AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic())
    {
        logic->CancelTutorial({this, &HangarTutorial::OnCancelTutorialSent});
    }
    // Sets the flag that the next call acts on, so the lesson ends now. As it counts as cancelled,
    // no ACTION_LESSON_FINISHED is raised, which could start another lesson while the status still
    // says in progress.
    CancelCurrentLesson();
    FinishLessonIfCompleted();
    NotifyListeners();
}

void HangarTutorial::OnCancelTutorialSent(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    HasSucceeded("CancelTutorial", response);
}

void HangarTutorial::AddListener(HangarTutorialListener* listener)
{
    listeners.Add(listener);
    // Saves the listener from having to ask for the state at registration; it must therefore be
    // ready to be called from within AddListener.
    listener->OnCompletedTutorialsChanged(this);
}

void HangarTutorial::NotifyListeners()
{
    listeners.Notify(&HangarTutorialListener::OnCompletedTutorialsChanged, this);
}

void HangarTutorial::OnTutorialsCompletedUpdated()
{
    // In debug mode mask and status come from the developers' options, and the server's values
    // must not overwrite them.
    if (!debugMode)
    {
        const StatsData& stats = *repository->GetStatsData();
        debugServerLessonsCompleted = static_cast<uint64>(stats.GetTutorialsCompleted());
        // The cast relies on Status having the server's numbers, so its enumerators must not be
        // renumbered.
        status = static_cast<Status>(stats.GetCompleteStatus());
        Logger::Debug("HangarTutorial: the server has the lessons %llx, status %d",
                      static_cast<unsigned long long>(debugServerLessonsCompleted), static_cast<int>(status));
    }
    // Merged, not assigned: a bit that is set locally stays even if the server's mask lacks it.
    completed |= debugServerLessonsCompleted;
    NotifyListeners();
}

void HangarTutorial::OnDevOptionsChanged()
{
    debugMode = IsOptionSet(HANGAR_TUTORIAL_DEBUG);
    if (!debugMode)
    {
        return;
    }

    status = IsOptionSet(HANGAR_TUTORIAL_SKIPPED) ? Status::Cancelled : Status::InProgress;
    // Applied second, so with both options set the tutorial is Completed and not Cancelled.
    status = IsOptionSet(HANGAR_TUTORIAL_COMPLETED) ? Status::Completed : status;
    // The mask is rebuilt from nothing, so that switching off a lesson's option also takes its bit
    // away. The table of option names is indexed by lesson id and needs an entry for each id below
    // COUNT.
    completed = 0;
    for (int lesson = 0; lesson < TutorialIds::COUNT; ++lesson)
    {
        completed |= IsOptionSet(HANGAR_TUTORIAL_LESSON_OPTIONS[lesson]) ? BitOf(lesson) : 0;
    }
    debugServerLessonsCompleted = completed;
    NotifyListeners();
}

void HangarTutorial::OnAccountUpdated()
{
    // Raised on every account update while premium is active, not just on the change, so its
    // receivers must bear repeats.
    if (repository->GetStatsData()->IsPremiumAccount())
    {
        HandleAction(ACTION_PREMIUM_ACTIVE);
    }
}

void HangarTutorial::OnSquadDisbanded()
{
    // The screen manager is tested first because a squad can disband while there is none. Away
    // from the garage the pointer stays null and the event is dropped.
    const auto* garage = UIScreenManager::Instance() && Screens::GetCurrentId() == SCREEN_GARAGE
                             ? Screens::Get<GarageScreen>(SCREEN_GARAGE)
                             : nullptr;
    const UIHangarLayout* layout = garage ? garage->GetHangarLayout() : nullptr;
    if (layout && layout->GetCurrentLayout() == UIHangarLayout::LAYOUT_MAIN_HANGAR)
    {
        HandleAction(ACTION_SQUAD_DISBANDED);
    }
}

void HangarTutorial::OnTrainedSkillsChanged(CrewProgressAchievements* achievements)
{
    const std::vector<SkillID>& skills = achievements->GetTrainedSkills();
    // The last entry is taken as the latest skill. The test for empty is needed because back() on
    // an empty vector is undefined.
    lastTrainedSkill = skills.empty() ? SkillID::INVALID_ID : skills.back();
}

void HangarTutorial::SetBattleResultData(BattleResultsStructs::FullResultData* results)
{
    battleResults = results;
}

void HangarTutorial::EnsureCorrectSelectedTank()
{
    // Level 1 is wanted until LESSON_NEW_TANK_1 is completed, then level 2 until LESSON_NEW_NATION
    // is. After that, or once the tutorial is over, the player's selection is left alone.
    if (!IsLessonCompleted(TutorialIds::LESSON_NEW_TANK_1))
    {
        repository->GetHangarVoduvList()->EnsureSelectedTutorialTankOfLevel(1);
    }
    else if (!IsLessonCompleted(TutorialIds::LESSON_NEW_NATION))
    {
        repository->GetHangarVoduvList()->EnsureSelectedTutorialTankOfLevel(2);
    }
}

Nations::eNationId HangarTutorial::GetTutorialSelectedNation() const
{
    const HangarVoduvList& vehicles = *repository->GetHangarVoduvList();
    // Stays invalid when the player has no first-level vehicle.
    Nations::eNationId nation = ItemCompactDescr::INVALID_VALUE.GetNationID();
    for (const RefPtr<HangarTank>& vehicle : vehicles.GetTanks())
    {
        if (const Tank* tank = FindDefinition(vehicle.Get()); tank && tank->level == 1)
        {
            nation = vehicle->GetNation();
            // The selected vehicle decides if it is of the first level; otherwise the last one in
            // the list does. With first-level vehicles of nations A and B, a selected A gives A,
            // and a selected second-level vehicle gives B.
            if (vehicle.Get() == vehicles.GetSelectedTank())
            {
                break;
            }
        }
    }
    return nation;
}

bool HangarTutorial::CanResearchTank(const ModulesGameLogic& rules, ItemCompactDescr item)
{
    // The type test comes first, so modules drop out before the rules are asked.
    return item.GetItemType() == ItemType::Vehicle && rules.IsReqItemsUnlocked(item) && rules.CanUnlockModule(item) &&
           !ItemsInfo::IsUnlocked(item);
}

bool HangarTutorial::HasResearchableTankInModulesGameLogic(const ModulesGameLogic& rules) const
{
    const ModulesTreeData& tree = *rules.GetTreeData();
    for (uint32_t i = 0; i < tree.GetPrevTankListSize(); ++i)
    {
        // Whether this tree's own vehicle can be researched depends on the vehicle before it, so
        // the question goes to rules made for each predecessor and not to the rules passed in.
        const VehicleType* previous = VehicleCache::Instance()->GetVehicle(tree.GetPrevTankTreeInfoByIndex(i)->item);
        if (previous && CanResearchTank(*MakeRef<ModulesGameLogic>(previous, context), tree.GetTankCompactDescr()))
        {
            return true;
        }
    }
    for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
    {
        // The module list can hold vehicles next to modules; CanResearchTank filters them by type.
        if (CanResearchTank(rules, tree.GetModuleTreeInfoByIndex(i)->item))
        {
            return true;
        }
    }
    return false;
}

bool HangarTutorial::HasResearchableTankInNation(Nations::eNationId nation) const
{
    VoduvTreeInfoCache& trees = *voduvTreeCache;
    // Loaded on demand, so the first question about a nation can cost more than later ones.
    if (!trees.IsLoadedNationVoduv(nation))
    {
        trees.LoadNationSettings(nation);
    }
    const VoduvTreeNationData* tree = trees.GetNationVoduvTechTreeData(nation);
    if (!tree)
    {
        return false;
    }
    for (uint32_t i = 0; i < tree->GetNationTankListSize(); ++i)
    {
        const TreeTankInfo* vehicle = tree->GetTankTechTreeInfoByIndex(i);
        // A vehicle that is not researched itself cannot lead to another, and skipping it saves
        // building its rules.
        if (!vehicle->vehicleType || !ItemsInfo::IsUnlocked(vehicle->vehicle))
        {
            continue;
        }
        // Kept in a local because the tree reference below points into it and must stay valid
        // through the loop.
        const RefPtr<ModulesGameLogic> rules = MakeRef<ModulesGameLogic>(vehicle->vehicleType, context);
        const ModulesTreeData& modules = *rules->GetTreeData();
        for (uint32_t j = 0; j < modules.GetModuleListSize(); ++j)
        {
            if (CanResearchTank(*rules, modules.GetModuleTreeInfoByIndex(j)->item))
            {
                return true;
            }
        }
    }
    return false;
}

int HangarTutorial::GetVehicleClassWithFullMasteryVoduv() const
{
    const AvatarDescr& crews = repository->GetInventoryData()->GetAvatarDescr();
    // An ordered map, so the search below finds the lowest class number. With two mastered
    // vehicles in class 1 and three in class 3 the result is 1; one in each class gives -1.
    std::map<int, int> masteredByClass;
    for (const RefPtr<HangarTank>& vehicle : repository->GetHangarVoduvList()->GetTanks())
    {
        const Tank* tank = FindDefinition(vehicle.Get());
        // Classes from CLASS_COUNT up are left out, as the result must be a real vehicle class.
        if (tank && tank->tankClass < Tank::CLASS_COUNT &&
            crews.GetMasteryLevel(vehicle->GetItemCompactDescr()) >= kFullMastery)
        {
            ++masteredByClass[tank->tankClass];
        }
    }
    const auto first = std::ranges::find_if(masteredByClass, [](const auto& entry) { return entry.second >= 2; });
    return first != masteredByClass.end() ? first->first : -1;
}

void HangarTutorial::LoadConfig()
{
    const YamlNode config = YamlParser::Load("~res:/hangar_tutorial.yaml");
    for (const YamlNode& path : config["vehicle_unlocks"])
    {
        // Entries under an unknown nation name are skipped without a message; the getters log an
        // error when such a nation is asked for.
        if (const Nations::eNationId nation = Nations::NameToId(path.GetKey()); nation != Nations::Unknown)
        {
            unlocks[nation] = {path["turret"].AsString(), path["gun"].AsString(), path["vehicle"].AsString()};
        }
    }
}

HangarTutorial::UnlockPath HangarTutorial::FindUnlocks(Nations::eNationId nation, const char* getterName) const
{
    const auto found = unlocks.find(nation);
    if (found == unlocks.end())
    {
        // The getter's name is passed in just for this message, to show which lookup failed. The
        // caller goes on with an empty path.
        Logger::Error("HangarTutorial::%s unlock doesn't exist for nation %d", getterName, nation);
        return {};
    }
    return found->second;
}

ItemCompactDescr HangarTutorial::GetTurretUnlock(Nations::eNationId nation) const
{
    return FindModule("vehicleTurret", nation, VehicleCache::Instance()->GetTurretIDs(nation),
                      FindUnlocks(nation, "GetTurretUnlock").turret);
}

ItemCompactDescr HangarTutorial::GetGunUnlock(Nations::eNationId nation) const
{
    return FindModule("vehicleGun", nation, VehicleCache::Instance()->GetGunIDs(nation),
                      FindUnlocks(nation, "GetGunUnlock").gun);
}

namespace
{
/// The module tree screen's vehicle and rules, while it shows one.
std::pair<ItemCompactDescr, const ModulesGameLogic*> ModulesScreenTree()
{
    const auto* screen = Screens::Get<ModulesTreeScreen>(SCREEN_MODULES_TREE);
    return screen ? std::pair{screen->GetVehicle(), static_cast<const ModulesGameLogic*>(screen->GetModulesGameLogic())}
                  : std::pair{ItemCompactDescr::INVALID_VALUE, static_cast<const ModulesGameLogic*>(nullptr)};
}
} // namespace

bool HangarTutorial::IsTurretResearched() const
{
    return ItemsInfo::IsUnlocked(GetTurretUnlock(ModulesScreenTree().first.GetNationID()));
}

bool HangarTutorial::IsTurretInstalled() const
{
    const auto [vehicle, rules] = ModulesScreenTree();
    // Without the module tree screen there are no rules, and the test ends before the unlock is
    // looked up, which would log an error for an unknown nation.
    return rules && rules->IsInstalled(GetTurretUnlock(vehicle.GetNationID()));
}

bool HangarTutorial::IsGunResearched() const
{
    return ItemsInfo::IsUnlocked(GetGunUnlock(ModulesScreenTree().first.GetNationID()));
}

bool HangarTutorial::IsGunInstalled() const
{
    const auto [vehicle, rules] = ModulesScreenTree();
    // Follows the turret's check: no rules means not installed.
    return rules && rules->IsInstalled(GetGunUnlock(vehicle.GetNationID()));
}

bool HangarTutorial::CanStartFreeXpLesson2() const
{
    // Reads the mask directly, so the end of the tutorial does not make either hint count as
    // completed. At least 1 point of free experience is required.
    if (!(completed & BitOf(TutorialIds::HINT_FREE_XP_1)) || (completed & BitOf(TutorialIds::HINT_FREE_XP_2)) ||
        repository->GetStatsData()->GetFreeXP() < 1)
    {
        return false;
    }
    if (Screens::GetCurrentId() == SCREEN_MODULES_TREE)
    {
        // The research dialog is open.
        const UIScreen* screen = Screens::Get(SCREEN_MODULES_TREE);
        // The dialog is recognised by its control's name, so renaming that control in the layout
        // would keep the hint from starting here.
        return screen && screen->FindByName("DialogControl") != nullptr;
    }
    if (Screens::GetCurrentId() == SCREEN_SHOWCASE)
    {
        const auto* showcase = Screens::Get<ShowcaseScreen>(SCREEN_SHOWCASE);
        // The showcase's controller may not exist yet, in which case the hint waits.
        return showcase && showcase->GetController() && showcase->GetController()->ResearchNeedsFreeXP();
    }
    return false;
}

ItemCompactDescr HangarTutorial::GetVehicleUnlock(Nations::eNationId nation) const
{
    int32 id = 0;
    // FindIdByName fills id and reports whether the name was found. The condition is evaluated
    // first, so the descriptor is made with the filled id, and a failed search never uses the
    // initial 0.
    return VehicleCache::Instance()->GetVehicleList().FindIdByName(nation,
                                                                   FindUnlocks(nation, "GetVehicleUnlock").vehicle, id)
               ? Items::MakeItemCompactDesc("vehicle", nation, id)
               : ItemCompactDescr::INVALID_VALUE;
}
