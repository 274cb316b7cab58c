#pragma once

#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class UIControl;
}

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

    void SetBattleRepairButton(eBattleRepairButton newState);

    Pelma::UIControl* GetBattleButton() const { return battleButton.Get(); }
    Pelma::UIControl* GetRepairButton() const { return repairButton.Get(); }

private:
    void UpdateBattleButton();

    Pelma::RefPtr<Pelma::UIControl> topPanel; ///< holds one of the two buttons at a time
    Pelma::RefPtr<Pelma::UIControl> battleButton;
    Pelma::RefPtr<Pelma::UIControl> repairButton;
    Pelma::RefPtr<Pelma::UIControl> repairText;
    eBattleRepairButton state = BATTLE_DISABLED;
};
