/*
 * Lets the player spread each class's waiting crew experience over its skills locally, then sends
 * the outcome. Activation fills `remaining` from the avatar data; each confirmed hand-out moves an
 * amount from there into a DistributionConfiguredSkill and selects where to go on. Once no class
 * has both a remainder and an unfinished skill, the classes are sent one at a time, each
 * successful reply starting the next, and the finish dialog closes the sequence. The skills page
 * and the hand-out control take turns inside the same content control.
 */
#include "Classes/Hangar/Crew/Distribution/CrewXpDistributionController.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/CrewScreen.h"
#include "Classes/Hangar/Crew/Skills/CrewSkillsController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarAction.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <algorithm>
#include <numeric>

using namespace Pelma;

namespace
{
// Climbs to the topmost control, so that a dialog added there belongs to the whole tree and not to
// the page area. Null in gives null out.
UIControl* Root(UIControl* control)
{
    while (control && control->GetParent())
    {
        control = control->GetParent();
    }
    return control;
}
} // namespace

// For a top level above 40, the pairs (40, 0), (20, 0), (20, 0) give index 1: 20 beats 40, and the
// equal level after it does not replace it. With (40, 5), (20, 0) the answer is 0, because held
// experience outweighs the lower level.
int32_t CrewXpDistributionController::ChooseSkillInTraining(const std::vector<std::pair<int32_t, int32_t>>& skills)
{
    int32_t chosen = 0;
    // Starting at the top level keeps finished skills from being chosen by level; if all are
    // finished, or the list is empty, index 0 stands.
    int32_t best = ConfiguredSkill::MAX_LEVEL;
    for (std::size_t index = 0; index < skills.size(); ++index)
    {
        const auto [level, assigned] = skills[index];
        if (assigned > 0)
        {
            // No level from 0 up is below -1, so from here on only another skill that holds
            // experience can take over.
            best = -1;
            chosen = int32_t(index);
        }
        else if (level < best)
        {
            best = level;
            chosen = int32_t(index);
        }
    }
    return chosen;
}

CrewXpDistributionController::CrewXpDistributionController(CrewScreen* screen, bool showIntro)
    : CrewBaseSkillsController(screen)
    , showIntro(showIntro)
{
    // If the package does not load, the controls stay null, and the code that shows them tests for
    // that.
    if (const RefPtr<UIPackage> package = LoadPackage("~res:/UI/Screens/Hangar/Crew/DistributeXpScreen.yaml"))
    {
        distribution = package->GetControl<UIXpDistributionControl>("Screen");
        introDialog = package->GetControl<UIXpDistributionDialog>("DistributionIntroDialog");
        resetDialog = package->GetControl<UIXpDistributionDialog>("DistributionResetDialog");
        finishDialog = package->GetControl<UIXpDistributionDialog>("DistributionFinishDialog");
    }
    if (distribution)
    {
        distribution->SetDelegate(this);
    }
    const auto bind = [this](UIXpDistributionDialog* dialog, void (CrewXpDistributionController::*ok)(),
                             void (CrewXpDistributionController::*back)()) {
        if (dialog)
        {
            dialog->SetOkMessage({this, ok});
            dialog->SetBackMessage({this, back});
        }
    };
    bind(introDialog.Get(), &CrewXpDistributionController::OnIntroOkPressed,
         &CrewXpDistributionController::OnIntroBackPressed);
    bind(resetDialog.Get(), &CrewXpDistributionController::OnResetOkPressed,
         &CrewXpDistributionController::OnResetBackPressed);
    bind(finishDialog.Get(), &CrewXpDistributionController::OnFinishOkPressed,
         &CrewXpDistributionController::OnFinishBackPressed);
}

// The controls are reference counted and may outlive the controller, so the delegate and the
// messages that point back to it are cleared before it goes.
CrewXpDistributionController::~CrewXpDistributionController()
{
    if (distribution)
    {
        distribution->SetDelegate(nullptr);
        distribution->RemoveFromParent();
    }
    for (UIXpDistributionDialog* dialog : {introDialog.Get(), resetDialog.Get(), finishDialog.Get()})
    {
        if (dialog)
        {
            dialog->SetOkMessage({});
            dialog->SetBackMessage({});
            dialog->RemoveFromParent();
        }
    }
}

// Supplies the skill type that can take experience locally; Distributed and OnDistributeXp cast
// back to it.
RefPtr<ConfiguredSkill> CrewXpDistributionController::CreateConfiguredSkill(const Skill* skill,
                                                                            const AvatarDescr* avatar)
{
    return MakeRef<DistributionConfiguredSkill>(skill, avatar);
}

DistributionConfiguredSkill* CrewXpDistributionController::Distributed(const Skill& skill) const
{
    return dynamic_cast<DistributionConfiguredSkill*>(GetConfiguredSkillById(skill.id));
}

// Levels come from the configured skills, not the avatar data, so levels gained in this hand-out
// already count. Null means that the class can take nothing more, or that there are no crew
// definitions.
const Skill* CrewXpDistributionController::FirstUnfinishedSkill(Tank::eTankClass tankClass) const
{
    if (!GetCrew())
    {
        return nullptr;
    }
    for (const auto& skill : GetCrew()->GetVehicleClassSkills(tankClass))
    {
        if (const DistributionConfiguredSkill* configured = Distributed(*skill);
            configured && configured->GetLevel() < ConfiguredSkill::MAX_LEVEL)
        {
            return skill.Get();
        }
    }
    return nullptr;
}

bool CrewXpDistributionController::IsAllXpDistributed(Tank::eTankClass tankClass) const
{
    // The range test has to come first, as the class then indexes `remaining`. A class outside the
    // range counts as done.
    if (tankClass < 0 || tankClass >= Tank::CLASS_COUNT || remaining[tankClass] == 0)
    {
        return true;
    }
    // A remainder may be left over: with 500 still waiting and each skill at the top level, the
    // class is done, because nothing can take the 500.
    return FirstUnfinishedSkill(tankClass) == nullptr;
}

bool CrewXpDistributionController::IsAllXpDistributed() const
{
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        if (!IsAllXpDistributed(static_cast<Tank::eTankClass>(index)))
        {
            return false;
        }
    }
    return true;
}

// Sums the avatar's figures and not `remaining`, so the reset dialog shows the full amount,
// including what has been handed out locally.
int32_t CrewXpDistributionController::TotalUndistributed() const
{
    int32_t total = 0;
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        total += int32_t(GetAvatarDescr().GetSkillsDescr(static_cast<Tank::eTankClass>(index)).undistributedXP);
    }
    return total;
}

// Returns to the state before any hand-out. Remainders and skills must be reset together:
// refilling `remaining` alone would leave the same experience both waiting and held by a skill.
void CrewXpDistributionController::ResetDistributedXp()
{
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        remaining[index] =
            int32_t(GetAvatarDescr().GetSkillsDescr(static_cast<Tank::eTankClass>(index)).undistributedXP);
        // Without crew definitions there are no skills to reset, but the remainders are still
        // filled.
        if (!GetCrew())
        {
            continue;
        }
        for (const auto& skill : GetCrew()->GetVehicleClassSkills(static_cast<Tank::eTankClass>(index)))
        {
            if (DistributionConfiguredSkill* configured = Distributed(*skill))
            {
                configured->Reset();
            }
        }
    }
    handedOut = false;
}

void CrewXpDistributionController::UpdateClassIndicators()
{
    if (UICrewSkillsControl* page = GetSkillsControl())
    {
        // The warning holds only while some experience still waits for a skill to take it.
        page->SetScreenDescriptionText(IsAllXpDistributed() ? std::string() : "#crew:skills/distribution/tip",
                                       UIHangarHelpers::UI_COLOR_RED);
        for (int index = 0; index < Tank::CLASS_COUNT; ++index)
        {
            const auto tankClass = static_cast<Tank::eTankClass>(index);
            page->SetVehicleClassUndistributedIndicator(tankClass, !IsAllXpDistributed(tankClass));
        }
    }
}

// Brings the page in line after `remaining` or the skills have changed; call it after the change,
// since each step reads the current values. Passing false keeps this redraw from being reported to
// the tutorial as a selection by the player.
void CrewXpDistributionController::UpdateAllState()
{
    UpdateTrainButtons();
    UpdateUndistributedXp(false);
    UpdateClassIndicators();
    RefreshCells();
    RefreshDescription();
}

void CrewXpDistributionController::UpdateUndistributedXp(bool byUser)
{
    UICrewSkillsControl* page = GetSkillsControl();
    const SkillID selected = GetSelectedSkill();
    if (!page)
    {
        return;
    }
    // With no skill selected there is no class whose remainder could be shown, and the id's class
    // must not be used as an index.
    if (selected == SkillID::INVALID_ID)
    {
        page->SetUndistributedXpVisible(false);
        return;
    }
    page->SetUndistributedXpVisible(true);
    const Tank::eTankClass tankClass = selected.tankClass;
    page->SetDistributionProgress(tankClass, remaining[tankClass],
                                  int32_t(GetAvatarDescr().GetSkillsDescr(tankClass).undistributedXP));
    // Only a selection made by the player tells the tutorial whether experience is left to spend;
    // redraws and automatic selections stay silent.
    if (byUser)
    {
        const bool exhausted =
            remaining[tankClass] <= 0 || GetAvatarDescr().GetSkillLevel(selected) > ConfiguredSkill::MAX_LEVEL - 1;
        ReportTutorialAction(exhausted ? ACTION_SKILL_XP_EXHAUSTED : ACTION_SKILL_XP_LEFT);
    }
}

void CrewXpDistributionController::UpdateTrainButtons()
{
    UICrewSkillsControl* page = GetSkillsControl();
    if (!page)
    {
        return;
    }
    const SkillID selected = GetSelectedSkill();
    const ConfiguredSkill* skill = GetConfiguredSkillById(selected);
    // The invalid id is ruled out before its class indexes `remaining`, and the null test guards
    // the level read. Training needs at least 1 point left and a skill below the top level.
    const bool disabled = selected == SkillID::INVALID_ID || remaining[selected.tankClass] < 1 || !skill ||
                          skill->GetLevel() > ConfiguredSkill::MAX_LEVEL - 1;
    page->GetTrainButton()->SetDisabled(disabled);
    page->GetForceTrainButton()->SetVisible(false);
    // A reset is offered only after something was handed out; ResetDistributedXp clears the flag
    // again.
    page->SetResetButtonVisible(handedOut);
}

void CrewXpDistributionController::SkillSelected(const std::string& name, bool byUser)
{
    // The base goes first so that the figures below are drawn for the selection it leaves behind.
    CrewBaseSkillsController::SkillSelected(name, byUser);
    UpdateUndistributedXp(byUser);
}

void CrewXpDistributionController::Activate(UIControl* content)
{
    // Fills `remaining` before the base activates, because overrides such as UpdateTrainButtons
    // and SkillSelected read it if they are called meanwhile.
    ResetDistributedXp();
    CrewBaseSkillsController::Activate(content);
    // The set was rebuilt at the crew's levels; the remainders follow it.
    ResetDistributedXp();
    SetHeaderTitleLocalizeKey("#crew:skills/distribution/header");
    if (UICrewSkillsControl* page = GetSkillsControl())
    {
        page->SetTrainButtonText("#crew:skills/distribution/acquireSkills");
    }
    // Must be set before ShowIntro, which climbs from this control to find where its dialog goes.
    contentControl = content;
    UpdateUndistributedXp(false);
    UpdateClassIndicators();
    UpdateTrainButtons();
    if (showIntro)
    {
        ShowIntro();
    }
    ReportTutorialAction(ACTION_XP_DISTRIBUTION_OPENED);
}

void CrewXpDistributionController::Deactivate()
{
    // The hand-out control may be standing in for the skills page at this moment, so it is taken
    // off the tree here.
    if (distribution)
    {
        distribution->RemoveFromParent();
    }
    CrewBaseSkillsController::Deactivate();
}

// Hands out nothing yet: it swaps the skills page for a control that previews the step, and
// OnDistributeXp carries it out on confirmation.
void CrewXpDistributionController::TrainSkillPressed()
{
    ReportTutorialAction(ACTION_TRAIN_SKILL_PRESSED);
    const SkillID selected = GetSelectedSkill();
    ConfiguredSkill* skill = GetConfiguredSkillById(selected);
    if (!skill || !distribution || !contentControl)
    {
        return;
    }
    const Tank::eTankClass tankClass = selected.tankClass;
    const int32_t left = remaining[tankClass];
    const int32_t cost = skill->GetCost();
    const InventoryData* inventory = GetHangarContext()->GetAccountRepository()->GetInventoryData();
    const auto total = int32_t(inventory->GetAvatarDescr().GetSkillsDescr(tankClass).undistributedXP);
    // The third argument is what would remain afterwards, floored at 0: with 500 left and a cost
    // of 200 it is 300, with 150 left it is 0.
    distribution->SetDistributionProgress(tankClass, left, left - cost >= 1 ? left - cost : 0, total);
    distribution->SetSkill(skill, left);

    if (UICrewSkillsControl* page = GetSkillsControl())
    {
        page->RemoveFromParent();
    }
    contentControl->AddControl(distribution.Get());
    distribution->UpdateLayout();
    // The header icon now shows the way back, matching HandleMenu, which goes back while this
    // control has a parent. Both ways out of the hand-out reset the icon.
    GetScreen()->SetMenuIconFrame(UIHangarHelpers::ICONS_SMALL_FRAME_BACK);
}

void CrewXpDistributionController::ShowSkillsPage()
{
    if (distribution)
    {
        distribution->RemoveFromParent();
    }
    // The parent test keeps a page that is already shown from being added a second time.
    if (UICrewSkillsControl* page = GetSkillsControl(); page && contentControl && !page->GetParent())
    {
        contentControl->AddControl(page);
        page->UpdateLayout();
    }
}

void CrewXpDistributionController::OnDistributeXp()
{
    // Holds a reference until the method ends, in case one of the calls below makes the stack let
    // go of this controller.
    const RefPtr<CrewXpDistributionController> keepAlive(this);
    ShowSkillsPage();
    GetScreen()->ResetMenuIconFrame();
    const SkillID selected = GetSelectedSkill();
    auto* skill = dynamic_cast<DistributionConfiguredSkill*>(GetConfiguredSkillById(selected));
    if (skill)
    {
        int32_t& left = remaining[selected.tankClass];
        // Takes the cost of the step or whatever is left, so the remainder never drops below zero
        // through this. With 350 left and a cost of 200, 200 moves and 150 stays; if the next step
        // also costs 200, it gets just the 150.
        const int32_t amount = std::min(left, skill->GetCost());
        left -= amount;
        skill->AddUndistributedXp(amount);
    }
    SelectNextSkillToDistribution();
    // Set before UpdateAllState, which decides by this flag whether the reset button is visible.
    handedOut = true;
    UpdateAllState();
    SendSkillsToServerIfAllDistributed();
    ReportTutorialAction(ACTION_XP_DISTRIBUTED);
}

// Leaves the selection alone while its class can still take experience. Otherwise it moves to the
// first unfinished skill of the first class, in index order, that has a remainder; if there is
// none, the selection stays.
void CrewXpDistributionController::SelectNextSkillToDistribution()
{
    const SkillID selected = GetSelectedSkill();
    if (selected != SkillID::INVALID_ID && !IsAllXpDistributed(selected.tankClass))
    {
        return;
    }
    for (int index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        const auto tankClass = static_cast<Tank::eTankClass>(index);
        if (remaining[index] == 0)
        {
            continue;
        }
        if (const Skill* next = FirstUnfinishedSkill(tankClass))
        {
            if (UICrewSkillsControl* page = GetSkillsControl())
            {
                // Passing false marks the selection as automatic, so it is not reported as the
                // player's.
                page->SelectSkill(next->name, false);
            }
            return;
        }
    }
}

void CrewXpDistributionController::SendSkillsToServerIfAllDistributed()
{
    if (!IsAllXpDistributed())
    {
        return;
    }
    ShowLoadingControl();
    // Names the class whose reply is awaited. It is set before the request because the response
    // handler advances from it.
    sendingClass = 0;
    SendVehicleClassSkillsToServer(Tank::LightTank);
}

// Sends one class as level gains over the avatar data plus the skill to train next. A skill at 40
// in the avatar data and 43 here contributes 3; one without a configured skill contributes 0.
void CrewXpDistributionController::SendVehicleClassSkillsToServer(Tank::eTankClass tankClass)
{
    std::vector<int32_t> increases;
    std::vector<std::pair<int32_t, int32_t>> levels;
    if (GetCrew())
    {
        for (const auto& skill : GetCrew()->GetVehicleClassSkills(tankClass))
        {
            const DistributionConfiguredSkill* configured = Distributed(*skill);
            const int32_t level = configured ? configured->GetLevel() : GetAvatarDescr().GetSkillLevel(skill->id);
            // Both lists grow once per skill in list order, so the index found in `levels` refers
            // to the same skill in `increases`. Skipping a skill in one list would shift the gains
            // onto others.
            increases.push_back(level - GetAvatarDescr().GetSkillLevel(skill->id));
            levels.emplace_back(level, configured ? configured->GetUndistributedXP() : 0);
        }
    }
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->DistributeXpBetweenSkills(
        tankClass, ChooseSkillInTraining(levels), increases,
        {this, &CrewXpDistributionController::OnActivateSkillResponse});
}

void CrewXpDistributionController::OnActivateSkillResponse(const CommandResponse* response)
{
    const RefPtr<CrewXpDistributionController> keepAlive(this);
    // A failure ends the chain: no further class is sent and the finish dialog does not appear.
    // The local hand-out is left untouched here.
    if (response->result < AccountResults::RES_SUCCESS)
    {
        HideLoadingControl();
        return;
    }
    // Goes on to the next class that has skills and waits for its reply; if class 1 has none, the
    // reply for class 0 leads straight to class 2. Running out of classes falls through to the
    // finish.
    for (++sendingClass; sendingClass < Tank::CLASS_COUNT; ++sendingClass)
    {
        const auto tankClass = static_cast<Tank::eTankClass>(sendingClass);
        if (GetCrew() && !GetCrew()->GetVehicleClassSkills(tankClass).empty())
        {
            SendVehicleClassSkillsToServer(tankClass);
            return;
        }
    }
    HideLoadingControl();
    ShowFinishInfo();
    ReportTutorialAction(ACTION_SKILLS_SENT);
}

// Whether the hand-out control has a parent tells which page is shown. From the hand-out, back
// returns to the skills page without spending anything; from the skills page it leaves this
// controller.
void CrewXpDistributionController::HandleBack()
{
    if (!distribution || !distribution->GetParent())
    {
        PopController();
        return;
    }
    ShowSkillsPage();
    GetScreen()->ResetMenuIconFrame();
    ReportTutorialAction(ACTION_XP_DISTRIBUTION_BACK);
}

void CrewXpDistributionController::HandleMenu()
{
    if (distribution && distribution->GetParent())
    {
        HandleBack();
        return;
    }
    CrewBaseSkillsController::HandleMenu();
}

void CrewXpDistributionController::ShowDialog(UIXpDistributionDialog* dialog)
{
    // Before activation there is no content control, hence no root, and the dialog is not shown.
    UIControl* root = Root(contentControl);
    if (dialog && root)
    {
        root->AddControl(dialog);
        dialog->UpdateLayout();
    }
}

void CrewXpDistributionController::ShowIntro()
{
    // Cleared before the dialog is tested, so a later activation does not show the intro again.
    showIntro = false;
    if (!introDialog)
    {
        return;
    }
    // One figure for all classes together: remainders of 300 and 200, with the rest at 0, read
    // 500.
    const int32_t total = std::accumulate(remaining.begin(), remaining.end(), 0);
    introDialog->SetDescription(
        StringFormat(LocalizedString("#crew:skills/distribution/nonActive/descr"), "crewXp:Currency", total));
    introDialog->SetCrewXp(total, -1);
    ShowDialog(introDialog.Get());
    ReportTutorialAction(ACTION_XP_INTRO_SHOWN);
}

// Asks first: the hand-out is undone in OnResetOkPressed, and going back keeps it.
void CrewXpDistributionController::ShowResetInfo()
{
    if (resetDialog)
    {
        resetDialog->SetCrewXp(TotalUndistributed(), -1);
        ShowDialog(resetDialog.Get());
    }
}

void CrewXpDistributionController::ShowFinishInfo()
{
    ShowDialog(finishDialog.Get());
}

void CrewXpDistributionController::OnIntroOkPressed()
{
    // The dialog needs no null test in these handlers, because the constructor binds them only to
    // dialogs that exist.
    introDialog->RemoveFromParent();
    ReportTutorialAction(ACTION_XP_INTRO_CLOSED);
}

void CrewXpDistributionController::OnIntroBackPressed()
{
    // Popping may release the stack's reference to this controller while the method is still
    // running.
    const RefPtr<CrewXpDistributionController> keepAlive(this);
    introDialog->RemoveFromParent();
    PopController();
}

void CrewXpDistributionController::OnResetOkPressed()
{
    resetDialog->RemoveFromParent();
    // The reset comes before the refresh, which would otherwise draw the old remainders and
    // levels.
    ResetDistributedXp();
    UpdateAllState();
    ReportTutorialAction(ACTION_XP_RESET);
}

void CrewXpDistributionController::OnResetBackPressed()
{
    resetDialog->RemoveFromParent();
}

void CrewXpDistributionController::OnFinishOkPressed()
{
    const RefPtr<CrewXpDistributionController> keepAlive(this);
    finishDialog->RemoveFromParent();
    ReportTutorialAction(ACTION_XP_FINISH_CLOSED);
    // The temporary reference keeps the new controller alive until the call returns, while
    // `keepAlive` does the same for this one as it is replaced.
    ReplaceController(MakeRef<CrewSkillsController>(GetCrewScreen()).Get());
}

// The classes have been sent by now, so going back just leaves the controller, without opening the
// skills page as the OK button does.
void CrewXpDistributionController::OnFinishBackPressed()
{
    const RefPtr<CrewXpDistributionController> keepAlive(this);
    finishDialog->RemoveFromParent();
    PopController();
}
