/*
 * Hands touches on to a delegate unchanged and turns gamepad buttons into commands for the
 * player's vehicle and camera. A gamepad event comes in through the callback that the constructor
 * registers and is offered to the recognisers; one that fires calls a handler here, which calls
 * the input or the camera controller. The constructor does not build the recognisers, so buttons
 * have no effect until `InitGamepadEventRecognizers` has run. Some buttons change their meaning
 * with the gamepad's profile.
 */
#include "Classes/Battle/Camera/InputLayer.h"

#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

using Pelma::GamepadDevice;

namespace
{
constexpr char kGamepadGroup[] = "Gamepad";

// The level is read when a recogniser is made, so a changed option counts only after the
// recognisers have been built again.
float SwitchLevel(const char* key, bool global)
{
    return GameOptions::Instance()->Get<float>({key, kGamepadGroup, global});
}
} // namespace

InputLayer::InputLayer(CameraController* cameraController, const Pelma::Rect& rect, InputController* inputController)
    : UIControl(rect)
    , cameraController(cameraController)
    , inputController(inputController)
    , layerRect(rect)
{
    SetName("InputLayer");
    SetMultiInput(true, true);
    // The callback captures `this`, so its id is kept for the destructor to take it back;
    // otherwise the input system would go on calling a layer that is gone.
    gamepadCallback =
        Pelma::InputSystem::Instance()->AddGamepadCallback([this](Pelma::UIEvent* event) { OnGamepadEvent(event); });
}

InputLayer::~InputLayer()
{
    Pelma::InputSystem::Instance()->RemoveGamepadCallback(gamepadCallback);
    RemoveGamepadEventRecognizers();
}

void InputLayer::SetDelegate(InputLayerDelegate* newDelegate)
{
    delegate = Pelma::RefPtr<InputLayerDelegate>(newDelegate);
}

void InputLayer::Input(Pelma::UIEvent* event)
{
    if (delegate)
    {
        delegate->Input(event);
    }
}

void InputLayer::InputCancelled(Pelma::UIEvent* event)
{
    if (delegate)
    {
        delegate->InputCancelled(event);
    }
}

void InputLayer::Update(float timeElapsed)
{
    if (delegate)
    {
        delegate->Update(timeElapsed);
    }
}

// The event's id names the element and the x of its point carries the element's value. Without a
// delegate the event is dropped, so the recognisers do not learn of a press or release made in
// that time.
void InputLayer::OnGamepadEvent(Pelma::UIEvent* event)
{
    if (!delegate)
    {
        return;
    }
    const auto element = static_cast<GamepadDevice::eElement>(event->id);
    // A handler may rebuild the list.
    const std::vector<Pelma::RefPtr<GamepadEventRecognizer>> current = recognizers;
    // The copy holds references of its own, so a recogniser whose handler clears the list stays
    // alive until the loop is done.
    for (const Pelma::RefPtr<GamepadEventRecognizer>& recognizer : current)
    {
        recognizer->ProcessGamepadElementStateChange(element, event->point.x);
    }
}

void InputLayer::InitGamepadEventRecognizers()
{
    RemoveGamepadEventRecognizers();
    using Handler = void (InputLayer::*)(Pelma::BaseObject*, void*, void*);
    // The left shoulder alone also fires on release, because its handler starts something on the
    // press that must end when the button is let go.
    const struct
    {
        GamepadDevice::eElement element;
        Handler handler;
        const char* key;
        bool global;
        int mode;
    } table[] = {
        {GamepadDevice::ELEMENT_BUTTON_A, &InputLayer::OnGamepadButtonAPressed, "ABXY buttons switch level", true,
         GamepadButtonPressRecognizer::FIRE_ON_PRESS},
        {GamepadDevice::ELEMENT_BUTTON_B, &InputLayer::OnGamepadButtonBPressed, "ABXY buttons switch level", true,
         GamepadButtonPressRecognizer::FIRE_ON_PRESS},
        {GamepadDevice::ELEMENT_BUTTON_X, &InputLayer::OnGamepadButtonXPressed, "ABXY buttons switch level", true,
         GamepadButtonPressRecognizer::FIRE_ON_PRESS},
        {GamepadDevice::ELEMENT_BUTTON_Y, &InputLayer::OnGamepadButtonYPressed, "ABXY buttons switch level", true,
         GamepadButtonPressRecognizer::FIRE_ON_PRESS},
        {GamepadDevice::ELEMENT_LEFT_SHOULDER, &InputLayer::OnGamepadLShoulderPressed, "Shoulder buttons switch level",
         true, GamepadButtonPressRecognizer::FIRE_ON_PRESS | GamepadButtonPressRecognizer::FIRE_ON_RELEASE},
        {GamepadDevice::ELEMENT_RIGHT_SHOULDER, &InputLayer::OnGamepadRShoulderPressed, "Shoulder buttons switch level",
         true, GamepadButtonPressRecognizer::FIRE_ON_PRESS},
        {GamepadDevice::ELEMENT_LEFT_TRIGGER, &InputLayer::OnGamepadLTriggerPressed, "Triggers switch level", false,
         GamepadButtonPressRecognizer::FIRE_ON_PRESS},
        {GamepadDevice::ELEMENT_RIGHT_TRIGGER, &InputLayer::OnGamepadRTriggerPressed, "Triggers switch level", false,
         GamepadButtonPressRecognizer::FIRE_ON_PRESS},
    };
    for (const auto& each : table)
    {
        auto recognizer = Pelma::MakeRef<GamepadButtonPressRecognizer>(each.element, Pelma::Message(this, each.handler),
                                                                       SwitchLevel(each.key, each.global), each.mode);
        if (each.element == GamepadDevice::ELEMENT_RIGHT_SHOULDER)
        {
            // A plain pointer: the list owns the recogniser, and `RemoveGamepadEventRecognizers`
            // drops both together.
            modifier = recognizer.Get();
        }
        recognizers.push_back(recognizer);
    }
}

void InputLayer::RemoveGamepadEventRecognizers()
{
    recognizers.clear();
    modifier = nullptr;
}

void InputLayer::SetupRect()
{
    // Worked out from the full rectangle each time, so repeated calls do not cut the strip twice.
    // With a layer 1000 wide starting at 0 and a strip of 300, the area is 700 wide, from 300 for
    // a right-handed player and from 0 for a left-handed one.
    Pelma::Rect area = layerRect;
    const bool joypadMovesCamera = GameOptions::GetOptionValue<bool>("General", "Joypad zone accepts camera input");
    if (!postMortem && !joypadMovesCamera)
    {
        // The joypad's strip lies at the left, or at the right with a left-handed layout.
        const float strip = GameOptions::Instance()->GetBattleControlsLayout()->GetLeftArea().dx;
        area.dx -= strip;
        if (!GameOptions::Instance()->GetPlayerOptions()->leftHanded)
        {
            area.x = strip;
        }
    }
    SetRect(area);
}

void InputLayer::OnDevOptionsChanged()
{
    InitGamepadEventRecognizers();
    SetupRect();
}

void InputLayer::OnPostMortem(bool newPostMortem)
{
    postMortem = newPostMortem;
    SetupRect();
}

bool InputLayer::IsExtendedGamepad() const
{
    const GamepadDevice& gamepad = Pelma::InputSystem::Instance()->GetGamepadDevice();
    return gamepad.IsConnected() && gamepad.GetProfile() == GamepadDevice::PROFILE_EXTENDED;
}

// Y, X and A pass 0, 1 and 2. X, for example, picks the second ammunition slot with the modifier
// held and the second equipment slot without it. `modifier` is null while no recognisers exist,
// hence the test before it is asked.
void InputLayer::UseSlot(int offset)
{
    if (IsExtendedGamepad() && modifier && modifier->IsPressed())
    {
        inputController->AmmoSelected(GameplayUtils::_START_AMMO_SLOT_IDX + offset);
    }
    else
    {
        inputController->PlayerUseEquipment(GameplayUtils::_START_EQUIPMENT_SLOT_IDX + offset, eExtrasTypes(0));
    }
}

void InputLayer::OnGamepadButtonAPressed(Pelma::BaseObject*, void*, void*)
{
    UseSlot(2);
}

void InputLayer::OnGamepadButtonXPressed(Pelma::BaseObject*, void*, void*)
{
    UseSlot(1);
}

void InputLayer::OnGamepadButtonYPressed(Pelma::BaseObject*, void*, void*)
{
    UseSlot(0);
}

void InputLayer::OnGamepadButtonBPressed(Pelma::BaseObject*, void*, void*)
{
    inputController->ClipReload();
}

void InputLayer::OnGamepadLShoulderPressed(Pelma::BaseObject* sender, void*, void*)
{
    // This handler runs on press and on release, and the recogniser's state tells which; a sender
    // of another type counts as a release.
    const auto* recognizer = dynamic_cast<const GamepadButtonPressRecognizer*>(sender);
    const bool pressed = recognizer && recognizer->IsPressed();
    if (Pelma::InputSystem::Instance()->GetGamepadDevice().GetProfile() != GamepadDevice::PROFILE_EXTENDED)
    {
        if (pressed)
        {
            inputController->SmartZoom();
        }
        return;
    }
    // Held, the shoulder looks about while the gun keeps its aim; drags do not turn the camera meanwhile.
    if (!cameraController)
    {
        return;
    }
    if (pressed)
    {
        // The camera controller stops hearing drags before the free look starts and hears them
        // again after it has stopped; a press needs its release for the listener to come back.
        inputController->dragPinchCapture->RemoveDragListener(cameraController);
        cameraController->StartFreeCameraRotation();
    }
    else
    {
        cameraController->StopFreeCameraRotation();
        inputController->dragPinchCapture->AddDragListener(cameraController);
    }
}

void InputLayer::OnGamepadRShoulderPressed(Pelma::BaseObject*, void*, void*)
{
    // On an extended gamepad the press does nothing by itself; the held button is what `UseSlot`
    // looks at.
    if (Pelma::InputSystem::Instance()->GetGamepadDevice().GetProfile() != GamepadDevice::PROFILE_EXTENDED)
    {
        inputController->PlayerShoot();
    }
}

void InputLayer::OnGamepadLTriggerPressed(Pelma::BaseObject*, void*, void*)
{
    inputController->SmartZoom();
}

void InputLayer::OnGamepadRTriggerPressed(Pelma::BaseObject*, void*, void*)
{
    inputController->PlayerShoot();
}
