/*
 * Adds training to the shared skill grid: one button makes the selected skill the active one of
 * its class, the other opens an experience exchange for it. The choice goes either straight to the
 * server or, when experience is still undistributed, through a separate controller.
 * UpdateTrainButtons decides which button is shown and runs after a selection, an avatar update
 * and a successful reply.
 */
#include "Classes/Hangar/Crew/Skills/CrewSkillsController.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Hangar/Crew/ActiveSkill/CrewActiveSkillChangeController.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/Exchange/CrewXpExchangeController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarAction.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"

using namespace Pelma;

namespace
{
/// Lets the garage's popup show crew notifications and their dialogs on this page as well.
constexpr auto kNotificationsWithCrew = static_cast<NotificationMask>(7);
} // namespace

CrewSkillsController::CrewSkillsController(CrewScreen* screen)
    : CrewBaseSkillsController(screen)
{
    activeNotifications = kNotificationsWithCrew;
}

void CrewSkillsController::Activate(UIControl* contentControl)
{
    // Runs first because it attaches the page and selects a skill, which already calls
    // UpdateTrainButtons below.
    CrewBaseSkillsController::Activate(contentControl);
    SetHeaderTitleLocalizeKey("#crew:mastery/header");
    if (UICrewSkillsControl* page = GetSkillsControl())
    {
        page->SetUndistributedXpVisible(false);
        page->SetTrainButtonText("#crew:skills/trainSkill");
    }
    ReportTutorialAction(ACTION_SKILLS_OPENED);
}

void CrewSkillsController::SkillSelected(const std::string& name, bool byUser)
{
    CrewBaseSkillsController::SkillSelected(name, byUser);
}

void CrewSkillsController::TrainSkillPressed()
{
    const SkillID selected = GetSelectedSkill();
    if (selected == SkillID::INVALID_ID)
    {
        // Nothing would be sent, nor answered.
        return;
    }
    const AvatarDescr& avatar = GetAvatarDescr();
    const SkillID active = avatar.GetActiveSkill(selected.tankClass);
    // Changing the active skill needs a further step only if the class has one and still holds
    // undistributed experience. With an active index of 2 and 300 experience the change controller
    // opens; with 0 experience, or a negative index, the request is sent directly.
    if (active.index >= 0 && avatar.GetSkillsDescr(selected.tankClass).undistributedXP != 0)
    {
        const auto change = MakeRef<CrewActiveSkillChangeController>(GetCrewScreen());
        change->SetSkills(GetConfiguredSkillById(active), GetConfiguredSkillById(selected));
        PushController(change.Get());
        return;
    }
    // Shown before the request and hidden first thing in OnActiveSkillSet, whether the reply is a
    // success or not.
    ShowLoadingControl();
    GetHangarContext()->GetAccountRepository()->GetInventoryRequester()->SetActiveCrewSkill(
        selected, {this, &CrewSkillsController::OnActiveSkillSet});
}

void CrewSkillsController::OnActiveSkillSet(const CommandResponse* response)
{
    HideLoadingControl();
    // On failure the buttons stay as they were, so the player can try again.
    if (response->result >= AccountResults::RES_SUCCESS)
    {
        UpdateTrainButtons();
    }
}

void CrewSkillsController::ForceTrainSkillPressed()
{
    // No selection, or one without a configured skill, gives null and the press is ignored.
    if (ConfiguredSkill* skill = GetConfiguredSkillById(GetSelectedSkill()))
    {
        PushController(MakeRef<CrewXpExchangeController>(GetCrewScreen(), skill).Get());
    }
}

void CrewSkillsController::UpdateTrainButtons()
{
    UICrewSkillsControl* page = GetSkillsControl();
    const SkillID selected = GetSelectedSkill();
    if (!page || selected == SkillID::INVALID_ID)
    {
        return;
    }
    const AvatarDescr& avatar = GetAvatarDescr();
    // Each class has its own active skill, so the comparison is within the selected skill's class.
    const bool active = avatar.GetActiveSkill(selected.tankClass) == selected;
    // A level of MAX_LEVEL counts as complete, MAX_LEVEL - 1 does not. Completion disables both
    // buttons but does not affect which is visible.
    const bool complete = avatar.GetSkillLevel(selected) > ConfiguredSkill::MAX_LEVEL - 1;
    UIControl* train = page->GetTrainButton();
    UIControl* forceTrain = page->GetForceTrainButton();
    // The two are exact opposites, so one of them is shown at a time.
    train->SetVisible(!active);
    forceTrain->SetVisible(active);
    train->SetDisabled(complete);
    forceTrain->SetDisabled(complete);
}
