/*
 * Shows either the battle button or the repair button in the garage's top panel. Setting a state
 * records it, writes the repair hint when that state asks for one, and then swaps the buttons to
 * match. The members keep references to both buttons, so the one taken out of the panel can come
 * back later.
 */
#include "Classes/Lobby/Hangar/Fragments/HangarBattleButtonFragment.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Scene/Controls/UIParticles.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

HangarBattleButtonFragment::HangarBattleButtonFragment(UIControl* mainControls, UIControl* topPanel)
    : topPanel(topPanel)
    , battleButton(ControlBinder(topPanel).Get("battleButton"))
    , repairButton(ControlBinder(topPanel).Get("repairButton"))
    , repairText(ControlBinder(mainControls).Get<UIStaticText>("repairText"))
{
}

HangarBattleButtonFragment::~HangarBattleButtonFragment() = default;

void HangarBattleButtonFragment::SetBattleRepairButton(eBattleRepairButton newState, int32 repairCost)
{
    state = newState;
    if (state == REPAIR)
    {
        // The player sees what the repair takes before pressing it.
        repairText->SetText(
            StringFormat(LocalizedPlural("garage/repairHint", repairCost), "cost:Currency", repairCost));
    }
    UpdateBattleButton();
}

void HangarBattleButtonFragment::UpdateBattleButton()
{
    const bool isRepair = state == REPAIR;
    (isRepair ? battleButton : repairButton)->RemoveFromParent();
    topPanel->BringChildFront((isRepair ? repairButton : battleButton).Get());
    repairText->SetVisible(isRepair);
    if (isRepair)
    {
        // The code below touches only the battle button, which is out of the panel now; the next
        // battle state sets it afresh.
        return;
    }

    battleButton->SetDisabled(state == BATTLE_DISABLED);
    for (const char* name : {"particlesTop", "particlesBottom", "particlesGlow"})
    {
        auto* particles = ControlBinder(battleButton.Get()).Get<UIParticles>(name);
        state == BATTLE_ENABLED ? particles->Start() : particles->Stop();
    }
}
