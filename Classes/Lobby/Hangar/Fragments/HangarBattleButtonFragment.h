#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class UIControl;
class UIStaticText;
} // namespace Pelma

/// The garage's main button, which is one for battle or one for repair.
class HangarBattleButtonFragment
{
public:
    enum eBattleRepairButton
    {
        BATTLE_DISABLED = 0,
        BATTLE_ENABLED = 1,
        REPAIR = 2,
    };

    HangarBattleButtonFragment(Pelma::UIControl* mainControls, Pelma::UIControl* topPanel);
    ~HangarBattleButtonFragment();

    /// The repair state tells beside the button what the repair costs.
    void SetBattleRepairButton(eBattleRepairButton newState, Pelma::int32 repairCost = 0);

    Pelma::UIControl* GetBattleButton() const { return battleButton.Get(); }
    Pelma::UIControl* GetRepairButton() const { return repairButton.Get(); }

private:
    void UpdateBattleButton();

    Pelma::RefPtr<Pelma::UIControl> topPanel; ///< holds one of the two buttons at a time
    Pelma::RefPtr<Pelma::UIControl> battleButton;
    Pelma::RefPtr<Pelma::UIControl> repairButton;
    Pelma::RefPtr<Pelma::UIStaticText> repairText;
    eBattleRepairButton state = BATTLE_DISABLED;
};
