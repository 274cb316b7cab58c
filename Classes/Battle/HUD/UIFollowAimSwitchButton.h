#pragma once

#include "Classes/Battle/Controls/UITransparentButton.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Options/Player/PlayerOptions.h"

/// The on-screen switch of manual follow aim: while the player's follow-aim mode is manual, it shows whether follow
/// aim is on in the current camera mode and toggles it on a tap. It does not take the touch, so the same finger can
/// turn the camera.
class UIFollowAimSwitchButton final : public GameLogicAware, public PlayerOptionsDelegate, public UITransparentButton
{
public:
    /// The sprite's frames: on and off in sniper mode, then in arcade mode.
    enum eFrame
    {
        FRAME_SNIPER_ON = 0,
        FRAME_SNIPER_OFF = 1,
        FRAME_ARCADE_ON = 2,
        FRAME_ARCADE_OFF = 3,
    };

    static constexpr char SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/FollowAim";

    UIFollowAimSwitchButton();

    void OnPlayerOptionsChanged() override;
    /// The HUD's call when the developer options change.
    void OnOptionsChanged();

    bool IsSniperMode() const { return sniperMode; }

protected:
    ~UIFollowAimSwitchButton() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void OnSniperMode(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnArcadeMode(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnPress(Pelma::BaseObject* caller, void* userData, void* callerData);
    void UpdateLook();

    /// The camera mode last announced by the camera.
    bool sniperMode = false;
};
