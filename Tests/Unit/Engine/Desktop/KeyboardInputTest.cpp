#include "Engine/Desktop/Input/KeyboardInput.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/UI/UITest.h"

#include <SDL_events.h>
#include <SDL_keyboard.h>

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

// The system makes text of a key when it reads it, so text input must already be on when a tap gives a field the
// keyboard and a key follows in the same batch of events.
TEST_F(KeyboardInputTest, TheSystemMakesTextWhileAFieldIsShownThatATapCouldFocus)
{
    const auto isOn = [] {
        KeyboardInput::Update();
        return bool(SDL_IsTextInputActive());
    };
    EXPECT_FALSE(isOn());

    UITextField* field = Add<UITextField>();
    EXPECT_TRUE(isOn());
    field->SetVisible(false);
    EXPECT_FALSE(isOn());
    field->SetVisible(true);
    field->SetDisabled(true);
    EXPECT_FALSE(isOn());
    field->SetDisabled(false);
    field->SetInputEnabled(false);
    EXPECT_FALSE(isOn());

    // A popup's field counts as the screen's does.
    field->RemoveFromParent();
    EXPECT_FALSE(isOn());
    UIControlSystem::Instance()->GetPopupContainer()->AddControl(MakeRef<UITextField>());
    EXPECT_TRUE(isOn());
}
} // namespace
