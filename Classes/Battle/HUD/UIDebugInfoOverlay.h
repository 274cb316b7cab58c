#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Engine/UI/UIControl.h"

#include <cstdint>
#include <set>

namespace Pelma
{
class UIStaticText;
}

/// A developer overlay over the HUD with the gun and dispersion figures that the server reports for the player's
/// vehicle and the crew skills active now. The previous report stands on the left, the latest on the right, and
/// every line that the latest report changed is green.
class UIDebugInfoOverlay final : public Pelma::UIControl
{
public:
    struct DebugInfoState
    {
        /// How many states had been set when this one became current; a panel shows only a state above 0.
        std::int32_t updateCount = 0;
        float gunReloadTime = 0.0f;
        float dispersionMultiplier = 0.0f;
        float dispersionByTurretRotation = 0.0f;
        float dispersionByVehicleMovement = 0.0f;
        float dispersionByVehicleRotation = 0.0f;
        float aimingTime = 0.0f;
        std::set<SkillID> activeSkills;
    };

    static const Pelma::Color CHANGED;

    explicit UIDebugInfoOverlay(const Pelma::Rect& rect);

    void OnGunReloadTimeUpdated(float seconds);
    /// At least seven values; the last five are the dispersion multiplier, by turret rotation, by vehicle movement,
    /// by vehicle rotation, and the aiming time.
    void OnAimingInfoUpdated(const float* values);
    void OnSkillStateUpdated(SkillID skill, bool active);

    Pelma::UIControl* GetLeftPanel() const { return leftPanel.Get(); }
    Pelma::UIControl* GetRightPanel() const { return rightPanel.Get(); }
    const DebugInfoState& GetCurrentState() const { return current; }

protected:
    ~UIDebugInfoOverlay() override;

private:
    void SetDebugInfoState(const DebugInfoState& state);
    void UpdateDebugInfoView(Pelma::UIControl* panel, const DebugInfoState& state);
    Pelma::RefPtr<Pelma::UIControl> CreateGunInfoControls();

    DebugInfoState previous;
    DebugInfoState current;
    Pelma::RefPtr<Pelma::UIControl> leftPanel;
    Pelma::RefPtr<Pelma::UIControl> rightPanel;
};
