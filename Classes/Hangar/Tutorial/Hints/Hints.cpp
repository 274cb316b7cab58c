/*
 * Builds hint lessons as trees of steps that run after the constructors have returned: highlight
 * something, explain it in a dialog, wait for a tap, and mark the hint completed. Most are a fork
 * of two branches, the hint itself and a watch for the player leaving the screen, and whichever
 * ends first ends the fork. Completion is marked inside the hint's branch, so a hint that is left
 * before that point can come again. Hints that change the carousel's filter for a demonstration
 * restore it on both branches.
 */
#include "Classes/Hangar/Tutorial/Hints/Hints.h"

#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/Carousel/HangarFilter.h"
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIScrollView.h"

#include <optional>

using namespace Pelma;
using namespace TutorialIds;

namespace
{
constexpr bool kWithShadow = true;
constexpr int kAnySide = UIHangarTutorialLayer::SIDE_ANY;
// How long a dialog stays before the wait for a tap begins, so that a tap made too early does not
// dismiss it unread.
constexpr float kReadingSeconds = 2;
/// How far inside the view a skill must lie to count as seen.
constexpr float kSkillVisibleMargin = 5;

/// Scrolls the garage's carousel to the selected vehicle, and is over at once.
class ScrollToSelectedTankStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;

    void Start() override
    {
        if (const auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE); garage && garage->GetCarousel())
        {
            garage->GetCarousel()->ScrollToSelectedTank();
        }
        // Finish is called even when there is no garage or carousel; otherwise the sequence would
        // stop at this step.
        Finish();
    }
};

/// Frames the skills of light tanks that can be seen in their scrolling row, with a dialog.
class HighlightVisibleSkillsStep final : public HangarLessonStep
{
public:
    // The parameters share their names with the members. In the initialisers the name inside the
    // parentheses is the parameter, so the members take over the moved values.
    HighlightVisibleSkillsStep(HangarTutorial* tutorial, std::wstring text,
                               UIHangarTutorialLayer::DialogSettings settings)
        : HangarLessonStep(tutorial)
        , text(std::move(text))
        , settings(std::move(settings))
    {
    }

    void Start() override
    {
        // The cast gives null both for a missing control and for one of another type, and either
        // case leads to the early finish below.
        auto* view = dynamic_cast<UIScrollView*>(GetControlByPath("Content/Skills"));
        const std::string row = Format("scrollContainerControl/AllSkillsContainer/%s/SkillsContainer",
                                       Vehicles::GetTankClassName(Tank::LightTank).c_str());
        UIControl* skills = view ? view->FindByPath(row) : nullptr;
        // With no skills to frame the step ends without a dialog, and the sequence goes on to its
        // next step.
        if (!skills || skills->GetChildren().empty())
        {
            Finish();
            return;
        }
        // The position is used with its sign reversed: the visible part of the container runs from
        // -scrolled to the view's width minus scrolled. At -100 in a view 400 wide, that is 100 to
        // 500.
        const float scrolled = view->GetHorizontalScrollPosition();
        // Kept optional so that the first visible skill sets the area. Starting from an empty
        // rectangle would stretch the union to the origin.
        std::optional<Rect> seen;
        for (const RefPtr<UIControl>& skill : skills->GetChildren())
        {
            const Rect place = BuildRelativeGeometricData(skill.Get(), view->GetContainer()).GetUnrotatedRect();
            const UIControl* content = skill->FindByName("Content", false);
            // The margin is a tolerance on both edges. With 100 to 500 visible, a skill starting
            // at 96 passes because 101 > 100, and one starting at 94 fails with 99. On the right
            // an edge at 504 passes with 499 and one at 506 fails. A skill without a Content child
            // is skipped.
            if (content && place.x + kSkillVisibleMargin > -scrolled &&
                place.GetRight() - kSkillVisibleMargin < view->GetSize().x - scrolled)
            {
                // The union is taken over the contents' own rectangles, not over the relative ones
                // used for the visibility test.
                seen = seen ? seen->Combine(content->GetRect(true)) : content->GetRect(true);
            }
        }
        Rect area = seen.value_or(Rect());
        area.dy -= 1;
        UIHangarTutorialLayer* layer = GetUILayer();
        // The highlight is made first, as an argument, and its result is what the dialog is
        // attached to.
        layer->ShowDialog(text, layer->HighlightRect(area, true, nullptr), settings);
        // The step is over once the dialog is up; the dialog stays until a later HideUI in the
        // sequence.
        Finish();
    }

private:
    std::wstring text;
    UIHangarTutorialLayer::DialogSettings settings;
};

/// The filter of the garage's carousel, emptied so that it shows every vehicle.
RefPtr<HangarFilter> AllVehicles(HangarTutorial* tutorial)
{
    // A fresh filter for each call, so a hint may narrow it further without touching another
    // hint's filter.
    const auto filter = MakeRef<HangarFilter>(tutorial->GetHangarContext());
    filter->Clear();
    return filter;
}
} // namespace

// The common form of a hint about one control. The shape gives the control, the inset used on all
// four sides, the text and the action that means the player has left.
HintSingleControl::HintSingleControl(HangarTutorial* tutorial, Enum lesson, const char* label, const Shape& shape)
    : HangarLesson(tutorial, lesson)
{
    SetLabel(label);
    HangarLessonCompositeStep* fork = Fork("");
    // MarkCompleted stands last, after the tap, so a hint cut short by the leaving action is still
    // clear and may be shown again.
    fork->StartSequence("")
        ->HighlightControlAndHide(shape.control, "", shape.inset, shape.inset, shape.inset, shape.inset)
        ->ShowDialog(shape.textKey, shape.control, kWithShadow, kAnySide)
        ->Wait(kReadingSeconds)
        ->WaitTap(false)
        ->HideUI()
        ->MarkCompleted(lesson, true);
    // A branch of its own beside the sequence: it ends the fork when the screen goes away, so the
    // hint does not keep waiting for a tap on a control that is gone.
    fork->WaitAction(shape.leaving);
}

HintBuyPremium::HintBuyPremium(HangarTutorial* tutorial)
    : HintSingleControl(
          tutorial, HINT_BUY_PREMIUM, "HintBuyPremium",
          {"BuyPremiumButton", 0, "#hangar_tutorial:result_screen/premium/hint", ACTION_BATTLE_RESULTS_HIDDEN})
{
}

HintShareBattleResults::HintShareBattleResults(HangarTutorial* tutorial)
    : HintSingleControl(
          tutorial, HINT_FACEBOOK, "HintShareBattleResults",
          {"ShareButton", -1, "#hangar_tutorial:result_screen/facebook/hint", ACTION_BATTLE_RESULTS_HIDDEN})
{
}

// Besides leaving the hangar, forming a squad ends this hint, as it does the vehicle info and shop
// hints; that is handled in HandleActionAfterTutorial and not in the steps.
HintChat::HintChat(HangarTutorial* tutorial)
    : HintSingleControl(tutorial, HINT_CHAT, "HintChat",
                        {"mainControls/chatButton", -1, "#hangar_tutorial:hangar/chat/hint", ACTION_HANGAR_HIDDEN})
{
}

HintVehicleInfo::HintVehicleInfo(HangarTutorial* tutorial)
    : HintSingleControl(tutorial, HINT_VEHICLE_INFO, "HintVehicleInfo",
                        {"infoButton", -4, "#hangar_tutorial:hangar/tank_info/hint", ACTION_HANGAR_HIDDEN})
{
}

HintShop::HintShop(HangarTutorial* tutorial)
    : HintSingleControl(tutorial, HINT_SHOP, "HintShop",
                        {"shopButton", -4, "#hangar_tutorial:hangar/shop/hint", ACTION_HANGAR_HIDDEN})
{
}

HintTankInBattle::HintTankInBattle(HangarTutorial* tutorial)
    : HangarLesson(tutorial, HINT_TANK_IN_BATTLE)
{
    SetLabel("HintTankInBattle");
    constexpr char kList[] = "voduvList/list";
    HangarLessonCompositeStep* fork = Fork("");
    HangarLessonCompositeStep* hint = fork->StartSequence("");
    // The filter is emptied first because the player's own filter could be hiding the vehicle. The
    // updates between filtering, scrolling and highlighting let the list settle, so that the cells
    // are framed where they end up.
    hint->SetVoduvListFilter(AllVehicles(tutorial).Get(), true)
        ->WaitUpdate()
        ->WaitUpdate()
        ->AddStep(MakeRef<ScrollToSelectedTankStep>(tutorial))
        ->WaitUpdate()
        ->HighlightTankCells(kList, false, true)
        ->WaitTap(false)
        ->HideUI();
    // Checked when the sequence gets here, after the first tap. If the vehicle has come back from
    // its battle in the meantime, this second explanation is skipped and the hint is still marked
    // completed.
    hint->StartSequenceIf(PRED_SELECTED_TANK_LOCKED)
        ->HighlightTankCells(kList, true, true)
        ->ShowDialog("#hangar_tutorial:hangar/tank_locked/hint2", "voduvList", kWithShadow, kAnySide)
        ->WaitTap(false)
        ->HideUI();
    hint->MarkCompleted(HINT_TANK_IN_BATTLE, true);

    HangarLessonCompositeStep* watch = fork->StartSequence("");
    // The waits sit side by side in a fork, so any one of these actions ends it. In a sequence all
    // eight would have to happen in turn.
    HangarLessonCompositeStep* elsewhere = watch->Fork("");
    for (const HangarAction leaving :
         {ACTION_TECH_TREE_SHOWN, ACTION_INVENTORY_SHOWN, ACTION_MODULES_TREE_SHOWN, ACTION_CREW_SCREEN_SHOWN,
          ACTION_TANK_SELECTED, ACTION_BATTLE_RESULTS_SHOWN, ACTION_AMMO_DIALOG_SHOWN, ACTION_SQUAD_FORMED})
    {
        elsewhere->WaitAction(leaving);
    }
    // Follows the inner fork, so it runs only after one of the actions. Cancelling leaves the hint
    // unmarked, and it can be offered again.
    watch->CancelLesson();
}

HintFreeXp::HintFreeXp(HangarTutorial* tutorial, Enum lesson)
    : HangarLesson(tutorial, lesson)
{
    // One class serves two lessons with separate completion marks; the first explains free
    // experience on the results page, the second on the screens where it is spent.
    if (lesson == HINT_FREE_XP_1)
    {
        SetLabel("HagarFreeXpLesson_1");
        // The first matching branch is taken, and the plain highlight after it is the default.
        // Both frame the same label and differ in the second control, which depends on whether the
        // results are shown with premium.
        HangarLessonCompositeStep* choice = Switch("");
        choice->StartSequenceIf(PRED_RESULTS_WITH_PREMIUM)
            ->HighlightControlAndHide("List/Free/Label", "List/Free/Aligner/WithPrem", 5, 0, 0, 0);
        choice->HighlightControlAndHide("List/Free/Label", "List/Free/Aligner/WithoutPrem", 5, 0, 0, 0);
        // Added to the lesson and not to the switch, so it follows either branch.
        ShowDialog("#hangar_tutorial:result_screen/free_xp", "List/Free/Aligner/WithoutPrem",
                   {kWithShadow, UIHangarTutorialLayer::SIDE_ABOVE, {{"default", 100}}})
            ->Wait(kReadingSeconds)
            ->WaitTap(false)
            ->HideUI()
            ->MarkCompleted(HINT_FREE_XP_1, true);
        return;
    }
    SetLabel("HagarFreeXpLesson_2");
    HangarLessonCompositeStep* choice = Switch("");
    // The module tree and the showcase name their controls differently, so each has its own
    // branch. Both explain the free experience first and then point to the button that spends it.
    choice->StartSequenceIf(PRED_MODULES_TREE_ACTIVE)
        ->HighlightControlAndHide("DialogControl/freeExperienceText", "DialogControl/freeExperienceIcon", 4, 4, 4, 4)
        ->ShowDialog("#hangar_tutorial:research/free_xp", "DialogControl/freeExperienceText", kWithShadow, kAnySide)
        ->WaitTap(false)
        ->HideUI()
        ->HighlightControl("DialogControl/researchButton", "", 0, 0, 0, 0);
    choice->StartSequenceIf(PRED_SHOWCASE_ACTIVE)
        ->HighlightControlAndHide("statContainer/experience", "", 0, -4, 0, 0)
        ->ShowDialog("#hangar_tutorial:research/free_xp", "statContainer/experience", kWithShadow, kAnySide)
        ->WaitTap(false)
        ->HideUI()
        ->HighlightControl("getTankButton", "", 0, 0, 0, 0);
    // Shared by both branches: it clears the last highlight before the lesson is marked.
    HideUI()->MarkCompleted(HINT_FREE_XP_2, true);
}

HintSelectSkill::HintSelectSkill(HangarTutorial* tutorial)
    : HangarLesson(tutorial, HINT_SELECT_SKILL)
{
    SetLabel("HintSelectSkill");
    // The placeholder stands for the name returned by GenerateActiveSkillControlName, since the
    // skill in training differs between accounts.
    constexpr char kSkill[] = "Content/LeftPart/Skills/$callFunction/Content";
    HangarLessonCompositeStep* fork = Fork("");
    HangarLessonCompositeStep* hint = fork->StartSequence("");
    hint->WaitUpdate();
    // A crew notification on screen would compete with the hint, so the sequence waits until it is
    // closed. Without one this part is skipped.
    hint->StartSequenceIf(PRED_CREW_NOTIFICATION_SHOWN)->WaitAction(ACTION_NOTIFICATION_CLOSED);
    // Scrolling comes before highlighting, with an update in between, because the active skill may
    // lie outside the visible part of the row. The second dialog then frames whatever skills are
    // visible at that scroll position.
    hint->WaitUpdate()
        ->ScrollToControlWithGeneratedControlPath("Content/LeftPart/Skills", &GenerateActiveSkillControlName,
                                                  "AllSkillsContainer/$callFunction")
        ->WaitUpdate()
        ->HighlightControlWithGeneratedControlPath(&GenerateActiveSkillControlName, kSkill, "", -2, -2, -2, -3)
        ->ShowDialogForGeneratedControlPath("#hangar_tutorial:hangar/choose_skill/hint1",
                                            &GenerateActiveSkillControlName, kSkill, kWithShadow,
                                            UIHangarTutorialLayer::SIDE_RIGHT)
        ->Wait(kReadingSeconds)
        ->WaitTap(false)
        ->HideUI()
        ->AddStep(MakeRef<HighlightVisibleSkillsStep>(
            tutorial, L"#hangar_tutorial:hangar/choose_skill/hint2",
            UIHangarTutorialLayer::DialogSettings{kWithShadow, UIHangarTutorialLayer::SIDE_BELOW, {}}))
        ->Wait(kReadingSeconds)
        ->WaitTap(false)
        ->HideUI()
        ->MarkCompleted(HINT_SELECT_SKILL, true);
    fork->WaitAction(ACTION_CREW_SCREEN_HIDDEN);
}

// Handed to the steps as a function pointer, so the name is worked out when a step runs and not
// when the lesson is built. It uses the active skill for light tanks and gives an empty string
// when the crew definitions are not available.
std::string HintSelectSkill::GenerateActiveSkillControlName(HangarTutorial* tutorial)
{
    const Crew* crew = Items::Instance() ? Items::Instance()->GetCrew() : nullptr;
    const AvatarDescr& avatar =
        tutorial->GetHangarContext()->GetAccountRepository()->GetInventoryData()->GetAvatarDescr();
    return crew ? crew->GetSkillNameByID(avatar.GetActiveSkill(Tank::LightTank)) : std::string();
}

HintUndistributedXp::HintUndistributedXp(HangarTutorial* tutorial)
    : HangarLesson(tutorial, HINT_UNDISTRIBUTED_XP)
{
    SetLabel("HintUndistributedXp");
    HangarLessonCompositeStep* fork = Fork("");
    // The whole walk through distribution is repeated while experience is left, so a player who
    // goes back to the mastery page is led in again.
    HangarLessonCompositeStep* loop = fork->Loop(PRED_CREW_XP_UNDISTRIBUTED);
    // WaitAction on a fork adds another parallel branch, so either opening the distribution or
    // seeing its introduction is enough to go on.
    loop->StartSequenceIf(PRED_MASTERY_OPEN)
        ->Fork("")
        ->WaitAction(ACTION_XP_DISTRIBUTION_OPENED)
        ->WaitAction(ACTION_XP_INTRO_SHOWN);
    // Skipped when the introduction is not on screen, so a player who does not get the dialog is
    // not left waiting for it to close.
    loop->StartSequenceIf(PRED_XP_INTRO_ON_SCREEN)
        ->HighlightButton("DistributionIntroDialog/Footer/Button", "", 0, 0, 0, 0)
        ->WaitAction(ACTION_XP_INTRO_CLOSED)
        ->HideUI();
    // Two branches: carrying the distribution through, or returning to the mastery page, which
    // ends this fork and lets the outer loop check again.
    HangarLessonCompositeStep* distribution = loop->Fork("");
    HangarLessonCompositeStep* distributing = distribution->StartSequence("");
    // One round handles one skill. It highlights the skills, then the train button, then the
    // distribute button, and starts over while the open controller still has experience to give
    // out.
    HangarLessonCompositeStep* rounds = distributing->Loop(PRED_DISTRIBUTION_UNFINISHED);
    rounds->HighlightUndistributedSkills("Content/Skills");
    HangarLessonCompositeStep* round = rounds->Fork("");
    HangarLessonCompositeStep* train = round->StartSequence("");
    // A press on the train button ends this fork whether or not its highlight has appeared. The
    // sequence alone would miss a press made before ACTION_SKILL_XP_LEFT.
    HangarLessonCompositeStep* press = train->Fork("");
    press->StartSequence("")
        ->WaitAction(ACTION_SKILL_XP_LEFT)
        ->HideUI()
        ->HighlightButton("Footer/TrainButton", "", 0, 0, 0, 0)
        ->WaitAction(ACTION_TRAIN_SKILL_PRESSED);
    press->WaitAction(ACTION_TRAIN_SKILL_PRESSED);
    train->HideUI()->WaitUpdate()->HighlightButton("Footer/DistributeXp", "", 0, 0, 0, 0);
    // Confirming the distribution and going back from it both finish the round.
    train->Fork("")->WaitAction(ACTION_XP_DISTRIBUTED)->WaitAction(ACTION_XP_DISTRIBUTION_BACK);
    // A reset, or a skill that has used up the experience, also ends the round, so the next one
    // starts from the choice of a skill with fresh highlights.
    round->WaitAction(ACTION_XP_RESET);
    round->WaitAction(ACTION_SKILL_XP_EXHAUSTED);
    // Runs at the end of every round, however it ended, so that no highlight is carried into the
    // next.
    rounds->HideUI();
    // Marked as soon as the skills are sent, before the closing dialog and the last explanation.
    // Leaving the screen during those no longer brings the hint back.
    distributing->WaitAction(ACTION_SKILLS_SENT)
        ->MarkCompleted(HINT_UNDISTRIBUTED_XP, true)
        ->WaitUpdate()
        ->HighlightButton("DistributionFinishDialog/Footer/Button", "", 0, 0, 0, 0)
        ->WaitAction(ACTION_XP_FINISH_CLOSED)
        ->HideUI()
        ->WaitUpdate()
        ->HighlightSkillsAndHide("Content/Skills", Tank::LightTank, "#hangar_tutorial:hangar/choose_skill/hint2")
        ->Wait(kReadingSeconds)
        ->WaitTap(false)
        ->HideUI();
    // Hides the highlights when the player goes back to the mastery page, because the controls
    // they frame are no longer on top.
    distribution->StartSequence("")->WaitAction(ACTION_MASTERY_OPENED)->HideUI();
    // Leaving the crew screen cancels the lesson, so experience still undistributed brings the
    // hint again on a later visit.
    fork->StartSequence("")->WaitAction(ACTION_CREW_SCREEN_HIDDEN)->CancelLesson();
}

void HintUndistributedXp::HandleAction(HangarAction action)
{
    // Holds a reference for the length of the call: the base class may finish the lesson and
    // release the last other one, and members are still used afterwards.
    const RefPtr<HangarLessonStep> self(this);
    // The base class goes first so that the steps have reacted to the action before the layer is
    // moved.
    HangarLesson::HandleAction(action);
    if (action == ACTION_XP_INTRO_SHOWN || action == ACTION_SKILLS_SENT)
    {
        UIControl* layer = GetUILayer();
        if (UIControl* parent = layer->GetParent())
        {
            // Both actions come with a dialog of the crew screen; raising the layer keeps the
            // highlight of the dialog's button above it.
            parent->BringChildFront(layer);
        }
    }
}

HintSkillProgress::HintSkillProgress(HangarTutorial* tutorial, Tank::eTankClass tankClass)
    : HangarLesson(tutorial, HINT_TRAINED_SKILL)
{
    const auto filter = AllVehicles(tutorial);
    // Narrows the emptied filter to the given class and to vehicles with full mastery, so the
    // carousel shows just the vehicles that the hint is about.
    filter->SetClassEnabled(tankClass, true);
    filter->SetMaxMastery(true);
    HangarLessonCompositeStep* fork = Fork("");
    // The player's filter is put back after the tap and given an update before the overlay is
    // hidden.
    fork->StartSequence("")
        ->SetVoduvListFilter(filter.Get(), false)
        ->WaitUpdate()
        ->WaitUpdate()
        ->ShowSkillProgress("voduvList/list", tankClass)
        ->Wait(kReadingSeconds)
        ->WaitTap(false)
        ->RestoreVoduvListFilter()
        ->WaitUpdate()
        ->HideUI()
        ->MarkCompleted(HINT_TRAINED_SKILL, true);
    // Restores the filter when the hangar is left in the middle of the hint; otherwise the
    // carousel would keep the narrowed one. Nothing is marked here, so the hint can return.
    fork->StartSequence("")->WaitAction(ACTION_HANGAR_HIDDEN)->RestoreVoduvListFilter();
}

HintSkillTrained::HintSkillTrained(HangarTutorial* tutorial, const SkillID& skill)
    : HangarLesson(tutorial, HINT_SKILL_ACQUIRED)
{
    HangarLessonCompositeStep* fork = Fork("");
    // Uses the full list of vehicles, since the player's own filter could hide those that the
    // trained skill is shown on. The two updates let the carousel refill before its cells are
    // used.
    fork->StartSequence("")
        ->SetVoduvListFilter(AllVehicles(tutorial).Get(), false)
        ->WaitUpdate()
        ->WaitUpdate()
        ->ShowTrainedSkill("voduvList/list", skill)
        ->Wait(kReadingSeconds)
        ->WaitTap(false)
        ->HideUI()
        ->RestoreVoduvListFilter()
        ->MarkCompleted(HINT_SKILL_ACQUIRED, true);
    // The same safeguard as for skill progress: leaving the hangar early gives the player's filter
    // back without completing the hint.
    fork->StartSequence("")->WaitAction(ACTION_HANGAR_HIDDEN)->RestoreVoduvListFilter();
}
