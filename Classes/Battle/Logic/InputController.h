#pragma once

#include "Classes/Battle/Controls/JoypadController.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Engine/Core/Base/RefPtr.h"

#include <memory>
#include <set>

/// The player's commands, from the HUD's buttons, the gamepad, the keyboard and the replay, fanned out to whoever
/// listens. Listeners put themselves into the sets and take themselves out.
class InputController
{
public:
    class OnPlayerShootListener
    {
    public:
        virtual void OnPlayerShoot() = 0;

    protected:
        ~OnPlayerShootListener() = default;
    };

    class OnPlayerSwitchInPostMortemListener
    {
    public:
        virtual void OnPlayerSwitchToNextInPostMortem() = 0;
        virtual void OnPlayerSwitchToPreviousInPostMortem() = 0;

    protected:
        ~OnPlayerSwitchInPostMortemListener() = default;
    };

    class OnSmartZoomListener
    {
    public:
        virtual void OnSmartZoom() = 0;

    protected:
        ~OnSmartZoomListener() = default;
    };

    class OnNextTargetListener
    {
    public:
        virtual void OnNextTarget() = 0;

    protected:
        ~OnNextTargetListener() = default;
    };

    class OnAmmoSelectedListener
    {
    public:
        virtual void OnAmmoSelected(int index) = 0;

    protected:
        ~OnAmmoSelectedListener() = default;
    };

    class OnPlayerUseEquipmentListener
    {
    public:
        virtual void OnPlayerUseEquipment(int slot, eExtrasTypes kind) = 0;

    protected:
        ~OnPlayerUseEquipmentListener() = default;
    };

    class OnClipReloadListener
    {
    public:
        virtual void OnClipReload() = 0;

    protected:
        ~OnClipReloadListener() = default;
    };

    /// Taps wait this long for a second one, in seconds.
    static constexpr float kTapWindow = 0.3f;

    InputController();
    InputController(const InputController&) = delete;
    InputController& operator=(const InputController&) = delete;
    ~InputController();

    void PlayerShoot();
    void SwitchToNextPlayerInPostMortem();
    void SwitchToPreviousPlayerInPostMortem();
    void SmartZoom();
    void AmmoSelected(int index);
    void PlayerUseEquipment(int slot, eExtrasTypes kind);
    void ClipReload();
    /// Empties every set, and the joypad controller's and the gesture capture's listeners; the battle screen calls it
    /// once the battle is left.
    void Clear();

    /// Every way of driving ends here.
    const std::unique_ptr<JoypadController> joypadController;
    /// The battle's touches that reach no HUD control become its drags, pinches and taps.
    const Pelma::RefPtr<DragPinchCapture> dragPinchCapture;

    std::set<OnPlayerShootListener*> shootListeners;
    std::set<OnPlayerSwitchInPostMortemListener*> postMortemSwitchListeners;
    std::set<OnSmartZoomListener*> smartZoomListeners;
    std::set<OnNextTargetListener*> nextTargetListeners;
    std::set<OnAmmoSelectedListener*> ammoSelectedListeners;
    std::set<OnPlayerUseEquipmentListener*> useEquipmentListeners;
    std::set<OnClipReloadListener*> clipReloadListeners;
};
