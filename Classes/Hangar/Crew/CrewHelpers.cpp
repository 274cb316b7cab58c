/*
 * Answers how far the crews' training has come and builds the dialogs that celebrate a trained
 * skill or a mastered vehicle. Both create functions choose among three cases: every class fully
 * trained, this class fully trained, or skills still left, where the active skill is recommended
 * next. They read the account's own descriptor, clone a dialog from a shared package and fill it.
 * Either may return null, so the caller must be ready to show nothing.
 */
#include "Classes/Hangar/Crew/CrewHelpers.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/UICrewProgressAchievementDialog.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/DefaultUIPackageBuilder.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr char kDialogs[] = "~res:/UI/Screens/Hangar/Crew/CrewDialogs.yaml";

const Crew* Definitions()
{
    // Null while there is no `Items` instance; callers take that as nothing to show or nothing
    // trained.
    const Items* items = Items::Instance();
    return items ? items->GetCrew() : nullptr;
}

bool AreAllClassesFullyTrained(const AvatarDescr& avatar)
{
    for (int32_t index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        // One class with a skill below the top level is enough to answer no.
        if (!CrewHelpers::IsClassFullyTrained(avatar, static_cast<Tank::eTankClass>(index)))
        {
            return false;
        }
    }
    return true;
}

/// A key with the class's name in it, localised.
WideString ClassText(const char* key, Tank::eTankClass tankClass)
{
    // The class name replaces the `%s` before the lookup, so each class needs its own localised
    // entry under the key.
    return LocalizedString(Format(key, Vehicles::GetTankClassName(tankClass).c_str()));
}

/// A copy of the prototype, so that the package keeps its own.
template <class Dialog>
RefPtr<Dialog> TakeDialog(HangarContext* context, const char* name)
{
    DefaultUIPackageBuilder builder(context->GetPackagesCache());
    const RefPtr<UIPackage> package = UIPackageLoader(&builder).LoadPackage(kDialogs);
    Dialog* prototype = package ? package->GetControl<Dialog>(name) : nullptr;
    // A missing package or an unknown control name gives null, which is why the dialogs are tested
    // before they are filled.
    return prototype ? prototype->template CloneAs<Dialog>() : nullptr;
}

const AvatarDescr& AccountCrews(HangarContext* context)
{
    // This is the descriptor in the inventory data, not the copy that the crew screen's pages
    // share.
    return context->GetAccountRepository()->GetInventoryData()->GetAvatarDescr();
}
} // namespace

namespace CrewHelpers
{
bool IsClassFullyTrained(const AvatarDescr& avatar, Tank::eTankClass tankClass)
{
    const Crew* crew = Definitions();
    if (!crew)
    {
        // Without definitions no class counts as trained, so no dialog congratulates on it and its
        // experience still counts as waiting to be handed out.
        return false;
    }
    // One skill below level 5 fails the class; a class without any skills passes.
    return std::ranges::all_of(crew->GetVehicleClassSkills(tankClass), [&avatar](const auto& skill) {
        return avatar.GetSkillLevel(skill->id) >= ConfiguredSkill::MAX_LEVEL;
    });
}

bool IsAllXpDistributed(const AvatarDescr& avatar)
{
    for (int32_t index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        const auto tankClass = static_cast<Tank::eTankClass>(index);
        const SkillsDescr& skills = avatar.GetSkillsDescr(tankClass);
        // Experience counts as waiting only if there is at least 1, no current skill takes it, and
        // the class has something left to train. A class with 500 and no current skill makes the
        // answer false, but the same 500 in a fully trained class does not, since no skill could
        // use it.
        if (skills.undistributedXP >= 1 && skills.GetCurrentSkill() == -1 && !IsClassFullyTrained(avatar, tankClass))
        {
            return false;
        }
    }
    return true;
}

Pelma::RefPtr<ConfiguredSkill> CreateConfiguredSkill(const AvatarDescr* avatar, const Crew* crew, const SkillID& id)
{
    // Null covers missing definitions, the invalid id, an id without a definition and a missing
    // descriptor, so callers need only one test.
    const Skill* skill = crew && id != SkillID::INVALID_ID ? crew->GetSkillByID(id) : nullptr;
    return skill && avatar ? Pelma::MakeRef<ConfiguredSkill>(skill, avatar) : nullptr;
}
} // namespace CrewHelpers

namespace CrewHelpers
{
void SetDialogRecommendedSkill(UICrewProgressAchievementDialog* dialog, const AvatarDescr& avatar, const Crew* crew,
                               const SkillID& id)
{
    if (const RefPtr<ConfiguredSkill> skill = CreateConfiguredSkill(&avatar, crew, id))
    {
        // The recommendation describes what training will bring: a skill at level 2 is shown at
        // level 3. The override sits on an object made just for this dialog, so other views of the
        // skill keep the crew's level.
        skill->OverrideLevel(skill->GetLevel() + 1);
        dialog->SetRecommendedSkill(*skill);
    }
}

RefPtr<UISkillTrainedDialog> CreateSkillTrainedDialog(HangarContext* context, const SkillID& trained)
{
    const Crew* crew = Definitions();
    const AvatarDescr& avatar = AccountCrews(context);
    const RefPtr<ConfiguredSkill> skill = CreateConfiguredSkill(&avatar, crew, trained);
    if (!skill)
    {
        return nullptr;
    }
    const Tank::eTankClass tankClass = trained.tankClass;
    RefPtr<UISkillTrainedDialog> dialog;
    // The widest case must come first. When all classes are trained this one is too, so testing
    // the class first would hide this branch.
    if (AreAllClassesFullyTrained(avatar))
    {
        dialog = TakeDialog<UISkillTrainedDialog>(context, "AllSkillsTrainedDialog");
        if (dialog)
        {
            dialog->SetTrainedSkill(*skill);
            dialog->SetLabelTop(LocalizedString("#crew:skills/skillDescription/tip2"));
            dialog->SetLabelBottom(LocalizedString("#crew:skills/congratulation/tip2"));
        }
    }
    else if (IsClassFullyTrained(avatar, tankClass))
    {
        // The same layout serves both completed cases; only the labels tell a finished class from
        // a finished crew.
        dialog = TakeDialog<UISkillTrainedDialog>(context, "AllSkillsTrainedDialog");
        if (dialog)
        {
            dialog->SetTrainedSkill(*skill);
            dialog->SetLabelTop(ClassText("#crew:skills/congratulation/tip1/%s", tankClass));
            dialog->SetLabelBottom(ClassText("#crew:skills/congratulation/desc/%s", tankClass));
        }
    }
    else
    {
        const SkillID active = avatar.GetActiveSkill(tankClass);
        // The class still has skills to train but none is active, so there is nothing to recommend
        // and no dialog is made.
        if (active == SkillID::INVALID_ID)
        {
            return nullptr;
        }
        dialog = TakeDialog<UISkillTrainedDialog>(context, "SkillTrainedDialog");
        if (dialog)
        {
            SetDialogRecommendedSkill(dialog.Get(), avatar, crew, active);
            dialog->SetTrainedSkill(*skill);
            dialog->SetTip(ClassText("#crew:mastery/congratulation/desc1/%s", tankClass));
        }
    }
    return dialog;
}

RefPtr<UICrewProgressAchievementDialog> CreateMasteryAchievementDialog(HangarContext* context,
                                                                       const ItemCompactDescr& vehicle)
{
    const Crew* crew = Definitions();
    const VehicleType* type = VehicleCache::Instance() ? VehicleCache::Instance()->GetVehicle(vehicle) : nullptr;
    // The class picks the case and the tank's name fills the top label, so a vehicle missing from
    // the cache ends here.
    if (!crew || !type || !type->tank)
    {
        return nullptr;
    }
    const AvatarDescr& avatar = AccountCrews(context);
    const Tank::eTankClass tankClass = type->tank->tankClass;
    RefPtr<UICrewProgressAchievementDialog> dialog;
    // The cases are tested in the same order as for a trained skill, from all classes down to this
    // one.
    if (AreAllClassesFullyTrained(avatar))
    {
        dialog = TakeDialog<UICrewProgressAchievementDialog>(context, "MasteryAchievedWithAllSkillsDialog");
        if (dialog)
        {
            dialog->SetLabelBottom(LocalizedString("#crew:skills/congratulation/tip2"));
        }
    }
    else if (IsClassFullyTrained(avatar, tankClass))
    {
        dialog = TakeDialog<UICrewProgressAchievementDialog>(context, "MasteryAchievedWithAllSkillsDialog");
        if (dialog)
        {
            dialog->SetLabelBottom(ClassText("#crew:skills/congratulation/desc/%s", tankClass));
        }
    }
    else
    {
        const SkillID active = avatar.GetActiveSkill(tankClass);
        if (active == SkillID::INVALID_ID)
        {
            return nullptr;
        }
        dialog = TakeDialog<UICrewProgressAchievementDialog>(context, "MasteryAchievedDialog");
        if (dialog)
        {
            SetDialogRecommendedSkill(dialog.Get(), avatar, crew, active);
            dialog->SetTip(ClassText("#crew:mastery/congratulation/desc1/%s", tankClass));
        }
    }
    if (dialog)
    {
        // The top label is the same in all three cases: the localised word for the vehicle, a
        // space and the vehicle's localised name.
        dialog->SetLabelTop(Format(L"%ls %ls", LocalizedString("AVATAR_SCREEN_VEHICLE").c_str(),
                                   LocalizedString(type->tank->userString).c_str()));
    }
    return dialog;
}
} // namespace CrewHelpers
