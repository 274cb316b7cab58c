// Which hint follows the tutorial, when.

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/Skills/CrewSkillsController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Hints/Hints.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/UICommon/Controller/ControllerStack.h"
#include "Engine/UI/Screens/UIScreenManager.h"

using namespace Pelma;
using namespace TutorialIds;

namespace
{
/// The lock reason of a vehicle that is still in a battle.
constexpr int kLockedInBattle = 1;

// The match is by exact dynamic type, so a controller derived from the one asked for does not
// count. The crew screen must also be the current one; a stack left behind on a screen that is no
// longer current gives false.
bool IsOnTopOfCrewScreen(const std::type_info& controller)
{
    if (Screens::GetCurrentId() != SCREEN_CREW)
    {
        return false;
    }
    auto* screen = Screens::Get<LobbyBaseScreen>(SCREEN_CREW);
    // The emptiness check has to come before the stack's last element is taken, since back() on an
    // empty container is undefined.
    if (!screen || screen->GetControllerStack()->IsEmpty())
    {
        return false;
    }
    const AbstractController* top = screen->GetControllerStack()->GetControllers().back().Get();
    // The null test guards typeid, which throws std::bad_typeid when it dereferences a null
    // pointer.
    return top && typeid(*top) == controller;
}
} // namespace

// Runs in a fixed order: note that a hint is due, record buttons already pressed, give way to a
// new squad, and then choose at most one hint. The first three steps come before the check for a
// running lesson, so they take effect even while another hint is on screen.
void HangarTutorial::HandleActionAfterTutorial(HangarAction action)
{
    // True while the hint has not been completed. A hint that was cancelled or left early stays
    // clear and can be chosen again.
    const auto isClear = [this](Enum hint) { return !IsLessonCompleted(hint); };
    const bool isCompleted = status == Status::Completed;
    const bool inGarage = TutorialUtils::IsScreenActive(SCREEN_GARAGE);
    const bool allXpDistributed = CrewHelpers::IsAllXpDistributed(repository->GetInventoryData()->GetAvatarDescr());

    // Arriving in the hangar arms one hint of the chat, shop and vehicle info group. If a lesson
    // is running at that moment the flag keeps its old value.
    if (!currentLesson && action == ACTION_HANGAR_SHOWN)
    {
        isAfterBattleHintPending = true;
    }
    // Pressed once, a button needs no hint any more, shown or not.
    const std::pair<HangarAction, Enum> marks[] = {{ACTION_CHAT_BUTTON, HINT_CHAT},
                                                   {ACTION_SHOP_BUTTON, HINT_SHOP},
                                                   {ACTION_INFO_BUTTON, HINT_VEHICLE_INFO},
                                                   {ACTION_RESULTS_BUY_PREMIUM, HINT_BUY_PREMIUM},
                                                   {ACTION_RESULTS_SHARED, HINT_FACEBOOK}};
    for (const auto& [pressed, hint] : marks)
    {
        if (action == pressed)
        {
            MarkLessonCompleted(hint, SELECTED_VEHICLE, true);
        }
    }
    // A squad formed under one of the hints that follow a battle: the garage's taps are now the squad's, and the hint
    // waits for a tap anywhere. It goes unseen, and comes again once the squad has broken up.
    if (const Enum shown = GetCurrentLesson();
        action == ACTION_SQUAD_FORMED && (shown == HINT_CHAT || shown == HINT_SHOP || shown == HINT_VEHICLE_INFO))
    {
        CancelCurrentLesson();
        FinishLessonIfCompleted();
        // The flag was dropped when the hint was made, so it has to be raised again here. Without
        // it ACTION_SQUAD_DISBANDED would find nothing pending and the interrupted hint would have
        // to wait for the next ACTION_HANGAR_SHOWN.
        isAfterBattleHintPending = true;
    }
    // One lesson at a time: nothing below may replace a lesson that is still current.
    if (currentLesson)
    {
        return;
    }

    RefPtr<HangarLesson> hint;
    switch (action)
    {
    // The branches are in order of priority and the first match wins: a vehicle in battle, a newly
    // trained skill, a class with full mastery, then the hints that follow a battle.
    case ACTION_AMMO_DIALOG_CLOSED:
    case ACTION_HANGAR_SHOWN:
    case ACTION_SQUAD_DISBANDED:
    {
        const HangarVoduvList& vehicles = *repository->GetHangarVoduvList();
        const int selected = vehicles.GetSelectedIndex();
        // The index is tested before the lock reason is asked for, because a negative index means
        // that no vehicle is selected.
        if (isCompleted && inGarage && selected >= 0 && vehicles.GetTankLockReason(selected) == kLockedInBattle &&
            !ClientPrebattle::GetCurrentTeamMate() && isClear(HINT_TANK_IN_BATTLE))
        {
            hint = MakeRef<HintTankInBattle>(this);
        }
        else if (allXpDistributed && isClear(HINT_SKILL_ACQUIRED) && inGarage &&
                 lastTrainedSkill != SkillID::INVALID_ID)
        {
            // Unlike its neighbours, this branch does not ask for a completed tutorial.
            hint = MakeRef<HintSkillTrained>(this, lastTrainedSkill);
        }
        else if (const int mastered = GetVehicleClassWithFullMasteryVoduv();
                 allXpDistributed && isClear(HINT_TRAINED_SKILL) && isCompleted && inGarage && battleResults &&
                 mastered != -1)
        {
            // The cast is reached only after -1, the answer for no such class, has been ruled out.
            hint = MakeRef<HintSkillProgress>(this, Tank::eTankClass(mastered));
        }
        else if (isAfterBattleHintPending && inGarage && isCompleted && !ClientPrebattle::GetCurrentTeamMate())
        {
            // In a squad the garage's taps are the squad's: a hint that waits for a tap anywhere would take the first
            // one meant for Ready. It waits for the squad to break up.
            if (isClear(HINT_CHAT))
            {
                hint = MakeRef<HintChat>(this);
            }
            else if (isClear(HINT_SHOP))
            {
                hint = MakeRef<HintShop>(this);
            }
            else if (isClear(HINT_VEHICLE_INFO))
            {
                hint = MakeRef<HintVehicleInfo>(this);
            }
            // Making a hint uses up the flag. With chat completed and shop still clear, the shop
            // hint is made and the flag falls, so a later ACTION_AMMO_DIALOG_CLOSED brings no
            // vehicle info hint until the hangar is shown again. If all three are completed, the
            // flag stays up and has no effect.
            isAfterBattleHintPending = !hint;
        }
        break;
    }
    case ACTION_BATTLE_RESULTS_SHOWN:
        if (isCompleted)
        {
            const UIScreen* screen = UIScreenManager::Instance()->GetScreen();
            const UIControl* premium = screen ? screen->FindByName("BuyPremiumButton") : nullptr;
            const auto* results = Screens::Get<BattleResultsScreen>(SCREEN_BATTLE_RESULTS);
            const BattleResultsStructs::FullResultData* data = results ? results->GetBattleResultData() : nullptr;
            // The premium hint goes before the sharing hint, and it needs the button to be both
            // present and visible because the hint frames that control.
            if (isClear(HINT_BUY_PREMIUM) && premium && premium->GetVisible())
            {
                hint = MakeRef<HintBuyPremium>(this);
            }
            else if (isClear(HINT_FACEBOOK) && data && data->personal.excellentBattle.available)
            {
                hint = MakeRef<HintShareBattleResults>(this);
            }
        }
        break;
    case ACTION_RESULTS_XP_PAGE:
        if (isCompleted && isClear(HINT_FREE_XP_1))
        {
            hint = MakeRef<HintFreeXp>(this, HINT_FREE_XP_1);
        }
        break;
    case ACTION_RESEARCH_NEEDS_FREE_XP:
    case ACTION_SHOWCASE_SHOWN:
        if (CanStartFreeXpLesson2())
        {
            hint = MakeRef<HintFreeXp>(this, HINT_FREE_XP_2);
        }
        // Done whether or not a hint was just chosen, so that the tutorial's layer stays above
        // whatever the module tree has added to the same parent.
        if (TutorialUtils::IsScreenActive(SCREEN_MODULES_TREE) && layer && layer->GetParent())
        {
            layer->GetParent()->BringChildFront(layer.Get());
        }
        break;
    case ACTION_CREW_SCREEN_SHOWN:
        // This hint does not wait for the tutorial to be completed. It and the skill hint below
        // exclude each other: one needs experience left to distribute, the other needs none.
        if (isClear(HINT_UNDISTRIBUTED_XP) && !allXpDistributed)
        {
            hint = MakeRef<HintUndistributedXp>(this);
        }
        [[fallthrough]];
    case ACTION_SKILLS_OPENED:
        // Reached from both crew actions, so the controller on top is checked here: when the crew
        // screen opens on some other controller, the hint waits for ACTION_SKILLS_OPENED.
        if (!hint && allXpDistributed && isCompleted && isClear(HINT_SELECT_SKILL) &&
            IsOnTopOfCrewScreen(typeid(CrewSkillsController)))
        {
            hint = MakeRef<HintSelectSkill>(this);
        }
        break;
    default:
        break;
    }
    if (hint)
    {
        StartLesson(hint);
    }
}
