/*
 * Builds the step trees of the garage lessons: going to battle and its rewards, ammunition,
 * equipment, crew training, a first vehicle of another nation and the closing congratulation. Each
 * constructor sets the objective, frames a control, waits for the tap or action that answers it
 * and clears the overlay before the next stretch. Conditional sequences skip work that the player
 * has already done, while the completion mark is still reached. Values read from the account or
 * the screen in a constructor are frozen into the steps, whereas predicates are asked during play.
 */
#include "Classes/Hangar/Tutorial/Lessons/SequentialLessons.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/Steps/HangarLessonGarageSteps.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"

using namespace Pelma;
using namespace TutorialIds;

namespace
{
constexpr bool kAnimated = true;
constexpr bool kAllowDrag = true;
constexpr bool kWithShadow = true;
constexpr int kAnySide = UIHangarTutorialLayer::SIDE_ANY;

constexpr char kBattleButton[] = "mainControls/topPanel/battleButton";
constexpr char kMenuButton[] = "menuButton";
constexpr char kApplyButton[] = "applyBtn";

/// Queues the notification that the whole tutorial is complete, and is over at once.
class ShowTutorialCompleteNotificationStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;

    void Start() override
    {
        GetTutorial()->GetHangarContext()->GetNotificationSystem()->PushHangarTutorialCompleteNotification();
        // Nothing else ends this step; without the call the lesson would not get on to the
        // completion mark queued behind it.
        Finish();
    }
};

/// Back to the garage from the inventory, once the lesson's work there is done.
void LeaveInventory(HangarLessonCompositeStep* lesson)
{
    // The frame stays on the menu button until the inventory reports itself hidden, and the garage
    // is awaited only after that. Add this last, because steps behind it would play in the garage.
    lesson->HighlightControl(kMenuButton, "", -6, -6, -6, -6)
        ->WaitTapControl(kMenuButton, kAllowDrag)
        ->WaitAction(ACTION_INVENTORY_HIDDEN)
        ->HideUI()
        ->WaitAction(ACTION_HANGAR_SHOWN);
}
} // namespace

LessonBattle::LessonBattle(HangarTutorial* tutorial, Enum lesson)
    : HangarLesson(tutorial, lesson)
{
    SetLabel("LessonBattle");
    switch (lesson)
    {
    case LESSON_BATTLE_1:
        // The first battle has no objective of its own: it is shown under that of the gun, whose
        // research LessonGunUnlock takes up.
        SetTutorialObjective(LESSON_GUN_UNLOCK, kAnimated);
        break;
    case LESSON_BATTLE_2:
        SetTutorialObjective(LESSON_BATTLE_2, LESSON_BATTLE_2_REWARD, kAnimated);
        break;
    case LESSON_BATTLE_3:
        // The third battle is played under the objective of the next vehicle, so a dialog beside
        // the battle button adds what the objective does not say.
        SetTutorialObjective(LESSON_NEW_TANK_1, LESSON_NEW_TANK_2, !kAnimated)
            ->ShowDialog("#hangar_tutorial:hangar/task_tank_new/hint2", kBattleButton, !kWithShadow,
                         UIHangarTutorialLayer::SIDE_LEFT);
        break;
    default:
        // Named for the vehicle selected as the lesson begins.
        if (const HangarTank* selected =
                tutorial->GetHangarContext()->GetAccountRepository()->GetHangarVoduvList()->GetSelectedTank())
        {
            // The lookup may find nothing; the name is then an empty string and the objective is
            // still shown. The finished text is fixed here, so selecting another vehicle later
            // does not change it.
            const Tank* tank = VehicleCache::Instance()->GetVehicleList().FindTank(selected->GetItemCompactDescr());
            SetTutorialObjective(StringFormat(LocalizedString("#hangar_tutorial:task/battle_4"), "vehicle:Localized",
                                              tank ? tank->userString : std::string()),
                                 LESSON_BATTLE_4_REWARD, kAnimated);
        }
        else
        {
            // With no vehicle selected there is no name to insert, so the objective falls back to
            // the lesson's own identifier.
            SetTutorialObjective(LESSON_BATTLE_4, LESSON_BATTLE_4_REWARD, kAnimated);
        }
        break;
    }
    // Shared by all the cases. The lesson lasts until the garage is shown again, and adds no
    // completion mark of its own.
    HighlightButton(kBattleButton, "", 0, 0, 0, 0)
        ->WaitTapControl(kBattleButton, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_HANGAR_SHOWN);
}

LessonExcellentBattle::LessonExcellentBattle(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_EXCELLENT_BATTLE)
{
    SetLabel("LessonExcellentBattle");
    constexpr char kGet[] = "btnGet";
    // The attempt may leave no results on screen, which is why both stretches below ask for an
    // active results screen first.
    TryToShowAnyBattleResultsFaked();
    StartSequenceIf(PRED_BATTLE_RESULTS_ACTIVE)
        ->ShowFakeExcellentBattleScreen()
        ->WaitUpdate()
        ->HighlightButton(kGet, "", 0, 0, 0, -1)
        ->WaitTapControl(kGet, kAllowDrag)
        ->HideUI();
    // Outside both conditions, so the lesson completes even if no results could be shown and does
    // not hold up the tutorial.
    MarkCompleted(LESSON_EXCELLENT_BATTLE, true);
    // Asked afresh, because the results may have been closed since the first check. Here the back
    // action itself is awaited, not a tap on the framed button.
    StartSequenceIf(PRED_BATTLE_RESULTS_ACTIVE)
        ->HighlightButton("Header/menuButton", "", -6, -6, -6, -6)
        ->WaitAction(ACTION_BATTLE_RESULTS_BACK)
        ->HideUI();
}

LessonAmmo::LessonAmmo(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_AMMO)
{
    SetLabel("AmmoLesson");
    SetTutorialObjective(LESSON_AMMO, kAnimated)
        ->HighlightControl("tankAmmo", "", -2, -8, -2, -8)
        ->WaitTapControl("tankAmmo", kAllowDrag)
        ->WaitAction(ACTION_INVENTORY_SHOWN)
        ->HideUI()
        ->HighlightControlAndHide("cell0/currentItem", "", -5, -5, -5, -5)
        // Below the shell, not beside it over the figures that its row shows and the slider that fills it.
        ->ShowDialog("#hangar_tutorial:ammo/task_ammo_apply/hint1", "cell0/currentItem", kWithShadow,
                     UIHangarTutorialLayer::SIDE_BELOW)
        ->Wait(2)
        ->WaitTap(false)
        ->HideUI();
    // Skipped as a whole when the ammunition is already full. Otherwise the slider comes first and
    // the apply button is framed only once the layout is full, so that the purchase covers a full
    // load.
    StartSequenceIf(PRED_AMMO_NOT_FULL)
        ->ShowDialog("#hangar_tutorial:ammo/task_ammo_apply/hint2", "cell0/slider/highlight", !kWithShadow,
                     UIHangarTutorialLayer::SIDE_BELOW)
        ->HighlightControl("cell0/slider", "", 0, 0, 0, 0)
        ->ShowSliderAnimation("cell0/slider")
        ->LockOnControlAndWaitAction("cell0/slider", ACTION_AMMO_LAYOUT_FULL, kAllowDrag)
        ->HideUI()
        ->HighlightControl(kApplyButton, "", -2, -2, -2, -4)
        ->WaitTapControl(kApplyButton, kAllowDrag)
        ->WaitAction(ACTION_AMMO_BOUGHT_FULL)
        ->HideUI();
    // Follows the purchase, or the skipped sequence, and precedes the way out, so the lesson
    // counts as done while the player is still in the inventory.
    MarkCompleted(LESSON_AMMO, true)->AddCompletedNotification(LESSON_AMMO);
    LeaveInventory(this);
}

LessonBattleReward::LessonBattleReward(HangarTutorial* tutorial, Enum lesson)
    : HangarLesson(tutorial, lesson)
{
    SetLabel("LessonBattleReward");
    // Every lesson other than LESSON_BATTLE_2_REWARD is paired with LESSON_BATTLE_4, so another
    // reward lesson would need its own case here. LESSON_BATTLE_2_REWARD gives LESSON_BATTLE_2,
    // and the notification then names battle and reward together.
    const Enum battle = lesson == LESSON_BATTLE_2_REWARD ? LESSON_BATTLE_2 : LESSON_BATTLE_4;
    MarkCompleted(lesson, false)->AddCompletedNotification(battle, lesson);
}

LessonEquipment::LessonEquipment(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_EQUIPMENT)
{
    SetLabel("EquipmentLesson");
    // The cell of the equipment that the lesson has the player buy.
    const std::string cell = Format("equipment_cell_%d/icon", 20);
    // The result of the Format above is "equipment_cell_20/icon", used below for the frame, the
    // dialog and the lock alike, so that all three stay on the same cell.
    SetTutorialObjective(LESSON_EQUIPMENT, kAnimated)
        ->ClipHighlight(false, "tankEquipment", "", -1, -8, -1, -8, -10)
        ->HighlightControl("tankEquipment", "", -1, -8, -1, -8);
    // The tap and the second clip are children of the fork, running side by side; chained to the
    // lesson instead, the clip would come only after the tap.
    HangarLessonCompositeStep* fork = Fork("");
    fork->WaitTapControl("tankEquipment", kAllowDrag);
    fork->ClipHighlight(true, "tankEquipment", "hangarMenu/menu", -1, -8, -1, -8, -10);
    HideUI()->WaitAction(ACTION_INVENTORY_SHOWN);
    // This and the next sequence are separate conditions, not branches of a switch: each is asked
    // in its turn, so one, both or neither may play.
    StartSequenceIf(PRED_EQUIPMENT_PLATFORM_ID_0)
        ->WaitUpdate()
        ->ShowDialog("#hangar_tutorial:consumables/task_consumables/hint1", kApplyButton, !kWithShadow,
                     UIHangarTutorialLayer::SIDE_ABOVE)
        ->HighlightControl(kApplyButton, "", -2, -2, -2, -4)
        ->WaitTapControl(kApplyButton, kAllowDrag)
        ->HideUI();
    // The apply button is framed only after the cell has reported its equipment selected, so there
    // is something to apply.
    StartSequenceIf(PRED_NO_TUTORIAL_EQUIPMENT)
        ->WaitUpdate()
        ->HighlightControl(cell, "", -4, -4, -5, -5)
        ->ShowDialog("#hangar_tutorial:consumables/task_consumables/hint2", cell, !kWithShadow, kAnySide)
        ->LockOnControlAndWaitAction(cell, ACTION_TUTORIAL_EQUIPMENT_SELECTED, kAllowDrag)
        ->HideUI()
        ->WaitUpdate()
        ->HighlightControl(kApplyButton, "", -2, -2, -2, -4)
        ->WaitTapControl(kApplyButton, kAllowDrag)
        ->HideUI();
    // Also reached when neither condition held, as with equipment that is already in place.
    MarkCompleted(LESSON_EQUIPMENT, true)->AddCompletedNotification(LESSON_EQUIPMENT);
    LeaveInventory(this);
}

LessonVehicleUnlockPart1::LessonVehicleUnlockPart1(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_NEW_TANK_1)
{
    SetLabel("LessonVehicleUnlockPart1");
    // Only explains the missing experience and asks for nothing but a tap. It marks itself
    // completed without a notification; LessonVehicleUnlockPart2 announces both parts.
    SetTutorialObjective(LESSON_NEW_TANK_1, LESSON_NEW_TANK_2, kAnimated)
        ->AddStep(MakeRef<ShowNotEnoughXpStep>(tutorial, "mainControls/modulesContainer/tankXp"))
        ->WaitTap(false)
        ->HideUI()
        ->MarkCompleted(LESSON_NEW_TANK_1, false);
}

LessonMastery::LessonMastery(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_MASTERY)
{
    SetLabel("LessonMastery");
    constexpr char kList[] = "voduvList/list";
    constexpr char kMenu[] = "hangarMenu/menu";
    constexpr char kCrewButton[] = "mainControls/topPanel/crewContainer/crewButton";
    constexpr char kProgress[] = "Content/LeftPart/Content/ProgressPanel";
    constexpr char kSchool[] = "Content/LeftPart/Content/Train/SchoolType/School";
    constexpr char kTrain[] = "Footer/TrainAvatarButton";
    constexpr char kBack[] = "Header/menuButton";
    constexpr float kCrewButtonDelay = 2;
    // Only the carousel stays clear of the clip: the height of all above it, fixed as the lesson is made.
    const UIScreen* screen = UIScreenManager::Instance() ? UIScreenManager::Instance()->GetScreen() : nullptr;
    const UIControl* list = screen ? screen->FindByPath(kList) : nullptr;
    // With a screen 768 high and a list 150 high this gives 618. If the screen or the list is not
    // found, the list counts as 0 and the result is the full 768.
    const float above = TutorialUtils::GetVirtualScreenSize().y - (list ? list->GetSize().y : 0);

    ClipHighlight(false, kList, "", 0, above, 0, 0, 0);
    HangarLessonCompositeStep* intro = Fork("");
    intro->ClipHighlight(true, kList, kMenu, 0, above, 0, 0, 0);
    intro->ShowCrewControl(kList, "mainControls/topPanel/crewContainer", kCrewButtonDelay);
    // Clears the overlay of the introduction, so the school branch below has to set up its clip
    // again.
    SetTutorialObjective(LESSON_MASTERY, kAnimated)->HideUI();
    // Each branch marks the lesson completed itself, since nothing after the switch does; a
    // further branch would have to do the same.
    HangarLessonCompositeStep* choice = Switch("");
    choice->StartSequenceIf(PRED_HANGAR_CREW_MASTERED)
        ->MarkCompleted(LESSON_MASTERY, true)
        ->AddCompletedNotification(LESSON_MASTERY);
    HangarLessonCompositeStep* school = choice->StartSequence("");
    // Uses the same height above the carousel as the introduction, so both clips leave the same
    // strip open.
    school->ClipHighlight(false, kList, "", 0, above, 0, 0, 0)->HighlightButton(kCrewButton, "", -2, -2, -2, -2);
    HangarLessonCompositeStep* toCrew = school->Fork("");
    toCrew->ClipHighlight(true, kList, kMenu, 0, above, 0, 0, 0);
    toCrew->LockOnControlAndWaitAction(kCrewButton, ACTION_CREW_SCREEN_SHOWN, kAllowDrag);
    // First two texts to read, each held for two seconds before a tap counts, then two deeds in a
    // fixed order: a school must be selected before the train button is framed. Completion follows
    // the upgrade, ahead of the hint that leads back.
    school->HideUI()
        ->HighlightMasteryParams("Content/RightPart", {0, 0, -3, 0})
        ->Wait(2)
        ->WaitTap(false)
        ->HideUI()
        ->HighlightControl(kProgress, "", -3, 0, 0, 0)
        ->ShowDialog("#hangar_tutorial:mastery/task_crew_school/hint3", kProgress, kWithShadow, kAnySide)
        ->Wait(2)
        ->WaitTap(false)
        ->HideUI()
        ->HighlightControlAndHide(kSchool, "", 0, 0, 0, 0)
        ->ShowDialog("#hangar_tutorial:mastery/task_crew_school/hint4", kSchool, !kWithShadow,
                     UIHangarTutorialLayer::SIDE_RIGHT)
        ->LockOnControlAndWaitAction(kSchool, ACTION_MASTERY_SCHOOL_SELECTED, kAllowDrag)
        ->HideUI()
        ->HighlightControl(kTrain, "", -2, -2, -2, -3)
        ->LockOnControlAndWaitAction(kTrain, ACTION_MASTERY_UPGRADED, kAllowDrag)
        ->HideUI()
        ->MarkCompleted(LESSON_MASTERY, true)
        ->AddCompletedNotification(LESSON_MASTERY)
        ->HighlightButton(kBack, "", -6, -6, -6, -6)
        ->ShowDialog("#hangar_tutorial:mastery/task_crew_school/hint5", kBack, kWithShadow, kAnySide)
        ->WaitTapControl(kBack, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_HANGAR_SHOWN);
    // Behind the switch, so the objective is taken down for a crew mastered beforehand as well as
    // for one just trained.
    HideTutorialObjective();
}

LessonNewNation::LessonNewNation(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_NEW_NATION)
{
    SetLabel("LessonNewNation");
    const HangarTank* shown = AccountSingleton::Instance()->GetHangarTank();
    // Must be set before the first HighlightNations call, which reads it while the tree is being
    // built. Without a current vehicle it is Unknown, and only a nation equal to that would be
    // left out.
    ownNation = shown ? shown->GetNation() : Nations::Unknown;

    constexpr char kTreeButton[] = "voduvPanel/voduvList/voduvTreeButton";
    constexpr char kBuyButton[] = "ModuleInfo/StateControl/VehiclelPanel/ButtonContainer/BuyButton";
    constexpr char kGetButton[] = "showcase/getTankButton";
    constexpr char kToHangar[] = "showcase/congratsDialog/toHangarButton";
    constexpr char kContent[] = "NationContent";

    SetTutorialObjective(LESSON_NEW_NATION, kAnimated);
    HangarLessonCompositeStep* choice = Switch("");
    // The full tour is for the case that this predicate names; otherwise the last branch below
    // completes the lesson at once.
    HangarLessonCompositeStep* single = choice->StartSequenceIf(PRED_ONE_FIRST_LEVEL_VEHICLE);
    single->HighlightButton(kTreeButton, "", 0, 0, -2, 0)
        ->WaitTapControl(kTreeButton, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_TECH_TREE_SHOWN);
    HighlightNations(single, kAllowDrag);
    single
        ->ShowDialog("#hangar_tutorial:tree_voduv/task_new_nation/hint1", "Content/BottomControl/CheckboxContainer",
                     kWithShadow, kAnySide)
        ->WaitAction(ACTION_NATION_TREE_CHANGED)
        ->HideUI();
    // The two actions wait in a fork rather than in the sequence, so neither has to be reported
    // before the other.
    single->Fork("")->WaitAction(ACTION_TECH_TREE_SHOWN)->WaitAction(ACTION_NATION_TREE_SHOWN);

    // Goes round for as long as the module tree is not open: the player may look at one nation
    // after another, and sees the classes explained for each.
    HangarLessonCompositeStep* tour = single->Loop(PRED_MODULES_TREE_INACTIVE);
    struct ClassTour
    {
        Tank::eTankClass tankClass;
        const char* name;
        int iconFrame;
    };
    // The name is a piece of the text key, not a label to show, so it must match the key's
    // spelling exactly.
    const ClassTour classes[] = {{Tank::LightTank, "lightTank", 1},
                                 {Tank::MediumTank, "mediumTank", 2},
                                 {Tank::HeavyTank, "heavyTank", 3},
                                 {Tank::AT_SPG, "AT-SPG", 4}};
    // Runs while the lesson is built and adds a dialog, a tap and a clearing for each class. For
    // "AT-SPG" the keys end in "task_new_nation/AT-SPG/header" and "task_new_nation/AT-SPG/descr".
    for (const ClassTour& each : classes)
    {
        const std::string key = Format("#hangar_tutorial:tree_voduv/task_new_nation/%s/", each.name);
        tour->HighlightTankClassesWithDialog(kContent, each.tankClass, key + "header", key + "descr", each.iconFrame)
            ->WaitTap(false)
            ->HideUI();
    }
    tour->HighlightTank1Level(kContent, "#hangar_tutorial:tree_voduv/task_new_nation/hint2");
    // The nations stay open to a tap during the tour, now with dragging from their buttons
    // disallowed, unlike the first call.
    HighlightNations(tour, !kAllowDrag);
    // Two ways out of a round: opening the module tree, which also ends the loop, or changing the
    // nation, which clears the overlay, waits for the new tree and leads into another round.
    HangarLessonCompositeStep* leave = tour->Fork("");
    leave->WaitAction(ACTION_MODULES_TREE_SHOWN);
    HangarLessonCompositeStep* another = leave->StartSequence("");
    another->WaitAction(ACTION_NATION_TREE_CHANGED)->HideUI();
    another->Fork("")->WaitAction(ACTION_TECH_TREE_SHOWN)->WaitAction(ACTION_NATION_TREE_SHOWN);
    tour->HideUI();

    // Reached only after the loop, with the module tree open, where the buy button is. The
    // purchase completes the lesson, so the tap that leaves the showcase no longer matters to it.
    single->WaitUpdate()
        ->HighlightButton(kBuyButton, "", -13, -2, -13, -2)
        ->WaitTapControl(kBuyButton, kAllowDrag)
        ->HideUI()
        ->WaitAction(ACTION_SHOWCASE_SHOWN)
        ->HighlightButton(kGetButton, "", -2, -2, -2, -2)
        ->LockOnControlAndWaitAction(kGetButton, ACTION_VEHICLE_BOUGHT, kAllowDrag)
        ->HideUI()
        ->MarkCompleted(LESSON_NEW_NATION, true)
        ->AddCompletedNotification(LESSON_NEW_NATION)
        ->HighlightButton(kToHangar, "", -2, -2, -2, -2)
        ->WaitTapControl(kToHangar, kAllowDrag)
        ->HideUI();
    // Has no predicate and is added last, so it catches whatever the first branch does not take.
    choice->StartSequence("")->MarkCompleted(LESSON_NEW_NATION, true)->AddCompletedNotification(LESSON_NEW_NATION);
}

void LessonNewNation::HighlightNations(HangarLessonCompositeStep* sequence, bool allowDrag)
{
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        // The player's own nation gets neither a frame nor a lock, which steers the choice to a
        // different one.
        if (nation == ownNation)
        {
            continue;
        }
        // The control's name is the nation's name with "Button" appended: a nation named "ussr"
        // would need a control "ussrButton". Renaming either side breaks the match.
        const std::string button = Nations::IdToName(nation) + "Button";
        sequence->HighlightControl(button, "", -1, -1, -1, -1)->LockOnControl(button, allowDrag);
    }
}

LessonCongratulations::LessonCongratulations(HangarTutorial* tutorial)
    : HangarLesson(tutorial, LESSON_CONGRATULATIONS)
{
    SetLabel("LessonTutorialComplete");
    // The notification is queued first and the mark set right after it, with no input from the
    // player in between.
    AddStep(MakeRef<ShowTutorialCompleteNotificationStep>(tutorial))->MarkCompleted(LESSON_CONGRATULATIONS, true);
}
