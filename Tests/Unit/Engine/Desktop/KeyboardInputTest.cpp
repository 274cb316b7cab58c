#include "Engine/Desktop/Input/KeyboardInput.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Tests/Support/UI/UITest.h"

#include <SDL_events.h>

using namespace Pelma;

namespace
{
using KeyboardInputTest = Testing::UITest;

void SendKey(SDL_EventType type, SDL_Scancode place)
{
    SDL_KeyboardEvent event{};
    event.type = type;
    event.keysym.scancode = place;
    KeyboardInput::OnKey(event);
}

TEST_F(KeyboardInputTest, TheKeyboardIsAGamepadExceptWhileAFieldIsEdited)
{
    const GamepadDevice& gamepad = InputSystem::Instance()->GetGamepadDevice();
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    EXPECT_EQ(gamepad.GetLeftStick(), Vector2(-1, 1));

    Add<UITextField>()->OpenKeyboard();
    SendKey(SDL_KEYUP, SDL_SCANCODE_A);
    SendKey(SDL_KEYDOWN, SDL_SCANCODE_S);
    EXPECT_EQ(gamepad.GetLeftStick(), Vector2(0, 1));
}
} // namespace
