#pragma once

#include "Classes/Common/Items/Extras/ExtrasTypes.h"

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

    InputController() = default;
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
    /// Empties every set; the battle screen calls it once the battle is left.
    void Clear();

    // TODO(JoypadController): the input controller owns one, made with it; Clear clears it, and an accessor lends it.
    // TODO(DragPinchCapture): the same, made with the tuning value 0.3.

    std::set<OnPlayerShootListener*> shootListeners;
    std::set<OnPlayerSwitchInPostMortemListener*> postMortemSwitchListeners;
    std::set<OnSmartZoomListener*> smartZoomListeners;
    std::set<OnNextTargetListener*> nextTargetListeners;
    std::set<OnAmmoSelectedListener*> ammoSelectedListeners;
    std::set<OnPlayerUseEquipmentListener*> useEquipmentListeners;
    std::set<OnClipReloadListener*> clipReloadListeners;
};
