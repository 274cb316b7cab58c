/*
 * Passes each command on to the listeners registered for it. The command methods hold no state and
 * go through Tell, so a command whose set is empty does nothing. Listeners are called in the set's
 * pointer order, not in the order in which they registered.
 */
#include "Classes/Battle/Logic/InputController.h"

namespace
{
/// A listener may leave its set while it is told.
template <class Listener, class Call, class... Arguments>
void Tell(const std::set<Listener*>& listeners, Call call, const Arguments&... arguments)
{
    // The loop walks a copy, since erasing the current listener from the live set would invalidate
    // its iterator.
    for (Listener* listener : std::set(listeners))
    {
        // A listener removed by an earlier one, or by Clear in mid-pass, is skipped; one added
        // meanwhile waits for the next call.
        if (listeners.contains(listener))
        {
            (listener->*call)(arguments...);
        }
    }
}
} // namespace

InputController::InputController()
    : joypadController(std::make_unique<JoypadController>())
    , dragPinchCapture(Pelma::MakeRef<DragPinchCapture>(kTapWindow))
{
}

InputController::~InputController() = default;

void InputController::PlayerShoot()
{
    Tell(shootListeners, &OnPlayerShootListener::OnPlayerShoot);
}

void InputController::SwitchToNextPlayerInPostMortem()
{
    Tell(postMortemSwitchListeners, &OnPlayerSwitchInPostMortemListener::OnPlayerSwitchToNextInPostMortem);
}

void InputController::SwitchToPreviousPlayerInPostMortem()
{
    Tell(postMortemSwitchListeners, &OnPlayerSwitchInPostMortemListener::OnPlayerSwitchToPreviousInPostMortem);
}

void InputController::SmartZoom()
{
    Tell(smartZoomListeners, &OnSmartZoomListener::OnSmartZoom);
}

void InputController::AmmoSelected(int index)
{
    Tell(ammoSelectedListeners, &OnAmmoSelectedListener::OnAmmoSelected, index);
}

void InputController::PlayerUseEquipment(int slot, eExtrasTypes kind)
{
    Tell(useEquipmentListeners, &OnPlayerUseEquipmentListener::OnPlayerUseEquipment, slot, kind);
}

void InputController::ClipReload()
{
    Tell(clipReloadListeners, &OnClipReloadListener::OnClipReload);
}

void InputController::Clear()
{
    joypadController->Clear();
    dragPinchCapture->Clear();
    shootListeners.clear();
    postMortemSwitchListeners.clear();
    smartZoomListeners.clear();
    nextTargetListeners.clear();
    ammoSelectedListeners.clear();
    useEquipmentListeners.clear();
    clipReloadListeners.clear();
}
