#pragma once

#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/UICommon/Input/InputLayerDelegate.h"
#include "Classes/Utils/Gamepad/GamepadButtonPressRecognizer.h"
#include "Engine/Application/Input/InputSystem.h"
#include "Engine/UI/UIControl.h"

#include <vector>

class CameraController;
class InputController;

/// The battle screen's full-screen, invisible layer under the HUD. Every touch that no HUD control takes goes to its
/// delegate, the battle's gesture capture; every gamepad button becomes a player command through its recognisers. The
/// joypad's strip is cut out of its touch area, so that driving does not turn the camera, except after death.
class InputLayer : public Pelma::UIControl, public PostMortemListener
{
public:
    InputLayer(CameraController* cameraController, const Pelma::Rect& rect, InputController* inputController);
    ~InputLayer() override;

    /// Null is allowed; until there is one, touches and gamepad buttons do nothing.
    void SetDelegate(InputLayerDelegate* newDelegate);
    InputLayerDelegate* GetDelegate() const { return delegate.Get(); }

    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;

    void InitGamepadEventRecognizers();
    void RemoveGamepadEventRecognizers();
    /// The touch area, from the layer's rectangle, the layout's joypad strip and the post-mortem state.
    void SetupRect();
    void OnDevOptionsChanged();
    void OnPostMortem(bool postMortem) override;
    void OnChoosenInPostMortem(int /*chosenVehicleId*/, int /*previousVehicleId*/) override {}

    void OnGamepadButtonAPressed(Pelma::BaseObject* sender, void* callerData, void* userData);
    void OnGamepadButtonBPressed(Pelma::BaseObject* sender, void* callerData, void* userData);
    void OnGamepadButtonXPressed(Pelma::BaseObject* sender, void* callerData, void* userData);
    void OnGamepadButtonYPressed(Pelma::BaseObject* sender, void* callerData, void* userData);
    void OnGamepadLShoulderPressed(Pelma::BaseObject* sender, void* callerData, void* userData);
    void OnGamepadRShoulderPressed(Pelma::BaseObject* sender, void* callerData, void* userData);
    void OnGamepadLTriggerPressed(Pelma::BaseObject* sender, void* callerData, void* userData);
    void OnGamepadRTriggerPressed(Pelma::BaseObject* sender, void* callerData, void* userData);

private:
    void OnGamepadEvent(Pelma::UIEvent* event);
    bool IsExtendedGamepad() const;
    /// A, X and Y: a shell kind with the right shoulder held on an extended gamepad, else a consumable.
    void UseSlot(int offset);

    GamepadButtonPressRecognizer* modifier = nullptr; // one of `recognizers`
    CameraController* cameraController;
    InputController* inputController;
    std::vector<Pelma::RefPtr<GamepadEventRecognizer>> recognizers;
    Pelma::Rect layerRect;
    Pelma::RefPtr<InputLayerDelegate> delegate;
    bool postMortem = false;
    Pelma::InputSystem::CallbackId gamepadCallback = 0;
};
