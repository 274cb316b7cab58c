/*
 * Turns a task's archive into a list of step descriptions and a condition, then builds step
 * objects from that list on request. The constructor reads the archive once, and the later calls
 * only read what it stored. The task therefore holds no progress of its own, and the same index
 * can be built again. IsActual weighs the condition against the battle's damage and the equipment
 * bar, while CreateStep finds the step's class by its type text in a table of factory functions.
 */
#include "Classes/Tutorial/TutorialTask.h"

#include "Classes/Battle/Equipment/UIEquipmentControl.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Tutorial/Steps/TutorialArmorAnimStep.h"
#include "Classes/Tutorial/Steps/TutorialCompleteStep.h"
#include "Classes/Tutorial/Steps/TutorialControlHighlightStep.h"
#include "Classes/Tutorial/Steps/TutorialControlIntroductionStep.h"
#include "Classes/Tutorial/Steps/TutorialControlVisibilityStep.h"
#include "Classes/Tutorial/Steps/TutorialDamagedModulesUberStep.h"
#include "Classes/Tutorial/Steps/TutorialDialogStep.h"
#include "Classes/Tutorial/Steps/TutorialEquipmentStep.h"
#include "Classes/Tutorial/Steps/TutorialHideDamagedModulesStep.h"
#include "Classes/Tutorial/Steps/TutorialHoldTipStep.h"
#include "Classes/Tutorial/Steps/TutorialMoveStep.h"
#include "Classes/Tutorial/Steps/TutorialNewStep.h"
#include "Classes/Tutorial/Steps/TutorialOverlayVisibilityStep.h"
#include "Classes/Tutorial/Steps/TutorialPlayerEnemyGunplayStep.h"
#include "Classes/Tutorial/Steps/TutorialRotateCameraStep.h"
#include "Classes/Tutorial/Steps/TutorialScaleDamagedModulesStep.h"
#include "Classes/Tutorial/Steps/TutorialShowLampStep.h"
#include "Classes/Tutorial/Steps/TutorialShowYamlStep.h"
#include "Classes/Tutorial/Steps/TutorialSlideTipStep.h"
#include "Classes/Tutorial/Steps/TutorialStartBotMovingStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitAimInSniperModeStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitAimStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitFireStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitKillTankStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitSniperModeStep.h"
#include "Classes/Tutorial/Steps/TutorialWaitStep.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

namespace
{
using StepMaker = RefPtr<TutorialStep> (*)(TutorialController*, const KeyedArchive*);

// Gives the step classes one common signature, so that the table below can hold plain function
// pointers. A class fits the table when it can be constructed from a controller and an archive.
template <class Step>
RefPtr<TutorialStep> Make(TutorialController* controller, const KeyedArchive* archive)
{
    return MakeRef<Step>(controller, archive);
}

/// The step classes by the "type" of their description, compared whole and case by case.
constexpr struct
{
    // Views a string literal, which lives as long as the program, so nothing has to own the text.
    std::string_view type;
    StepMaker make;
} kStepTypes[] = {
    {"move", &Make<TutorialMoveStep>},
    {"complete", &Make<TutorialCompleteStep>},
    {"dialog", &Make<TutorialDialogStep>},
    {"hold tip", &Make<TutorialHoldTipStep>},
    {"slide tip", &Make<TutorialSlideTipStep>},
    {"control introduction", &Make<TutorialControlIntroductionStep>},
    {"show lamp", &Make<TutorialShowLampStep>},
    {"hide damaged parts", &Make<TutorialHideDamagedModulesStep>},
    {"set overlay visibility", &Make<TutorialOverlayVisibilityStep>},
    {"show yaml", &Make<TutorialShowYamlStep>},
    {"control highlight", &Make<TutorialControlHighlightStep>},
    {"set control visibility", &Make<TutorialControlVisibilityStep>},
    {"scale damaged parts", &Make<TutorialScaleDamagedModulesStep>},
    {"damaged parts uber", &Make<TutorialDamagedModulesUberStep>},
    {"new step", &Make<TutorialNewStep>},
    {"rotate camera", &Make<TutorialRotateCameraStep>},
    {"wait aim in sniper mode", &Make<TutorialWaitAimInSniperModeStep>},
    {"wait aim", &Make<TutorialWaitAimStep>},
    {"wait fire", &Make<TutorialWaitFireStep>},
    {"wait kill tank", &Make<TutorialWaitKillTankStep>},
    {"wait sniper mode", &Make<TutorialWaitSniperModeStep>},
    {"wait", &Make<TutorialWaitStep>},
    {"player enemy gunplay", &Make<TutorialPlayerEnemyGunplayStep>},
    {"equipment", &Make<TutorialEquipmentStep>},
    {"start bot moving", &Make<TutorialStartBotMovingStep>},
    {"armor anim", &Make<TutorialArmorAnimStep>},
};
} // namespace

TutorialTask::TutorialTask(const KeyedArchive* archive)
{
    // Counting starts at 1 and ends at the first gap: with "step 1", "step 2" and "step 4" the
    // task has two steps, and the last is ignored.
    for (int number = 1;; ++number)
    {
        KeyedArchive* step = archive->GetArchive(Format("step %d", number));
        if (step == nullptr)
        {
            break;
        }
        // "step 1" lands at index 0, so the index that callers pass is one less than the number in
        // the archive.
        steps.emplace_back(step);
    }
    condition = ParseCondition(archive->GetString("condition"));
}

// Matches the text exactly. Anything but the two known words, an empty or misspelt one included,
// gives CONDITION_ALWAYS, so such a task is played unconditionally.
TutorialTask::eCondition TutorialTask::ParseCondition(std::string_view text)
{
    if (text == "hasContusedTankman")
    {
        return CONDITION_HAS_CONTUSED_TANKMAN;
    }
    return text == "hasDamagedModule" ? CONDITION_HAS_DAMAGED_MODULE : CONDITION_ALWAYS;
}

bool TutorialTask::IsActual(const TutorialController* controller) const
{
    // Answered before the controller is looked at, so an unconditional task is played even with a
    // null controller.
    if (condition == CONDITION_ALWAYS)
    {
        return true;
    }
    // Null is passed down this chain, so the single test below covers a missing controller,
    // battle, HUD or bar. A conditional task is then not played.
    const BattleContext* context = controller != nullptr ? controller->GetBattleContext() : nullptr;
    const HUDLayer* hud = controller != nullptr ? controller->GetHUDLayer() : nullptr;
    const UIEquipmentControl* bar = hud != nullptr ? hud->GetEquipmentContainer() : nullptr;
    if (context == nullptr || bar == nullptr)
    {
        return false;
    }
    const DamagedModules* damage = context->GetDamagedModules();
    // CONDITION_ALWAYS has already returned, which leaves two cases. A new condition needs its own
    // branch here, or it would be treated as the damaged module one.
    if (condition == CONDITION_HAS_CONTUSED_TANKMAN)
    {
        // Both halves must hold: a contused crew member without a healing slot on the bar gives
        // false, and so does the slot without the injury.
        return !damage->GetContusedCrews().empty() && bar->HasSlotWithAbility(EquipmentSlot::ABILITY_HEAL);
    }
    return !damage->GetDamagedModules().empty() && bar->HasSlotWithAbility(EquipmentSlot::ABILITY_REPAIR);
}

KeyedArchive* TutorialTask::GetStepArchive(int index) const
{
    // The range is checked before the cast, because -1 would become a huge unsigned index. With
    // three steps, 0 to 2 are valid.
    return index >= 0 && index < GetStepsCount() ? steps[static_cast<std::size_t>(index)].Get() : nullptr;
}

RefPtr<TutorialStep> TutorialTask::CreateStep(TutorialController* controller, int index) const
{
    const KeyedArchive* archive = GetStepArchive(index);
    if (archive == nullptr)
    {
        return {};
    }
    const std::string type = archive->GetString("type");
    Logger::Debug("TUTORIAL: created step: %s (%d)", type, index);
    // The first equal name wins. Whole texts are compared, so "wait aim" does not catch "wait aim
    // in sniper mode" and the order of the table does not matter.
    for (const auto& [name, make] : kStepTypes)
    {
        if (name == type)
        {
            return make(controller, archive);
        }
    }
    // An unknown type gives the same empty pointer as an index outside the task, so the caller
    // cannot tell the two apart by the result.
    return {};
}
