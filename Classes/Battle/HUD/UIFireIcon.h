#pragma once

#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/EquipmentType.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

#include <map>

class GameOptions;

/// In the middle of the HUD while the player's vehicle burns, with a glow that pulses behind it. A fire-fighting
/// consumable used while it shows puts an extinguisher beside it, and the icon goes a moment later.
class UIFireIcon final : public Pelma::UIControl,
                         public GameLogicAware,
                         public DamagedModulesDelegate,
                         public EquipmentChangeListener,
                         public TimerListener
{
public:
    UIFireIcon();

    void OnDevOptionsChanged(const GameOptions& options);
    void BurningUpdated(bool burning) override;
    /// An item that the vehicle cache does not know is passed over.
    void UpdateEquipment(const EquipmentType& equipment) override;
    void OnTimer(Timer* timer) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    Pelma::UIControl* GetExtinguisher() const { return extinguisher.Get(); }
    Pelma::UIControlBackground* GetGlow() const { return glow.Get(); }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    ~UIFireIcon() override;

    void Hide();

    Pelma::RefPtr<Pelma::UIControlBackground> glow;
    Pelma::RefPtr<Pelma::UIControl> extinguisher;
    Timer timer{this};
    std::map<Equipment::EquipmentID, bool> usedStates;
    DamagedModules* listenedModules = nullptr;
};
