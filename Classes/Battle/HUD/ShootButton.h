#pragma once

#include "Classes/Battle/Controls/UITransparentButton.h"
#include "Classes/Battle/Logic/AmmoType.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>

class CooldownTimerControl;
class GameOptions;
class UICircleProgress;

/// The fire button. Every tap is a shot request, which the battle may refuse; the button only shows whether the gun
/// can fire: faded while it reloads, is out of shells or is destroyed, with a spinning layer, the shared reload ring
/// and the seconds left during a reload, and the icon of the current shell.
class ShootButton final : public UITransparentButton,
                          public GameLogicAware,
                          public AmmoChangeListener,
                          public DamagedModulesDelegate,
                          public VehicleGunEventsDelegate
{
public:
    struct AmmoInfo
    {
        /// In the ammunition sprite.
        int iconFrame = 0;
        /// Shells bought with gold wear a frame of their own.
        bool hasGoldPrice = false;
    };

    /// The sprite's frames.
    enum eFireButtonFrame
    {
        FRAME_ROTATOR = 0,
        FRAME_FACE = 1,
        FRAME_RING = 2,
        FRAME_GOLD_SHELL = 3,
        FRAME_PLAIN_SHELL = 4,
    };

    static constexpr char FIRE_BUTTON_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/FireButton";
    static constexpr char AMMO_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/AmmoType";

    /// Without a ring; layouts make it by class name.
    ShootButton();
    /// `ring` is the reload ring that both buttons share; null for none.
    ShootButton(const Pelma::Rect& rect, UICircleProgress* ring);

    /// The reload ring over the fire button's sprite: full, eight segments, clockwise from the top.
    static Pelma::RefPtr<UICircleProgress> CreateCircleProgressBar();

    /// The looks' colours and timing, and the tap's tolerance, are shared by every shoot button.
    void OnDevOptionsChanged(GameOptions* options, bool debugDraw);

    void SetSize(const Pelma::Vector2& newSize) override;
    void Draw(const Pelma::UIGeometricData& geometry) override;

    void ReloadingStart() override;
    void ReloadingDone() override;
    void OnAmmoSpent() override;
    void DamagedModulesUpdated(const DamagedModule* module) override;
    void OnAmmoQuantityChanged(const AmmoType& /*ammo*/) override {}
    void OnAmmoAdded(const AmmoType& ammo) override;
    void OnCurrentAmmoChanged(int index, bool hasShells) override;

    bool IsReadyLook() const { return readyLook; }
    float GetRotatorAngle() const { return rotatorAngle; }
    CooldownTimerControl* GetCooldownTimer() const { return cooldownTimer.Get(); }
    Pelma::UIControlBackground* GetShellIcon() const { return shellIcon.Get(); }
    Pelma::UIControlBackground* GetShellFrame() const { return shellFrame.Get(); }
    Pelma::UIControlBackground* GetRotator() const { return rotator.Get(); }
    bool IsHudHidden() const { return hideHud; }

protected:
    ~ShootButton() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    /// The animation tracks of the layers' colours and of the spin.
    enum eTrack
    {
        TRACK_BUTTON = 0,
        TRACK_SHELL_ICON = 1,
        TRACK_SHELL_FRAME = 2,
        TRACK_ROTATOR = 3,
        TRACK_SPIN = 4,
    };

    void Disable();
    void Enable();
    /// Every layer's colour to these over the animation time.
    void AnimateLooks(const Pelma::Color& button, const Pelma::Color& icon, const Pelma::Color& frame,
                      const Pelma::Color& spinner);
    void PlaceCooldownTimer();
    bool IsGunDestroyed() const;

    VehicleGun* playerGun = nullptr;
    Pelma::RefPtr<CooldownTimerControl> cooldownTimer;
    Pelma::RefPtr<UICircleProgress> progressRing;
    Pelma::RefPtr<Pelma::UIControlBackground> shellIcon;
    Pelma::RefPtr<Pelma::UIControlBackground> shellFrame;
    Pelma::RefPtr<Pelma::UIControlBackground> rotator;
    float rotatorAngle = 0.0f;
    std::map<int, AmmoInfo> ammoInfos;
    bool ammoSpent = false;
    bool readyLook = true;
    bool hideHud = false;
};
