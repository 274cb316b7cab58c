#include "Engine/Desktop/Input/KeyboardInput.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/UIControlSystem.h"

#include <SDL.h>

#include <memory>

namespace Pelma::KeyboardInput
{
namespace
{
using EditKey = UIControlSystem::EditKey;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_TAB, EditKey::Tab},
};

struct PadKeys
{
    GamepadDevice::eElement element;
    SDL_Scancode positive;
    SDL_Scancode negative = SDL_SCANCODE_UNKNOWN;
};

constexpr PadKeys kPadKeys[] = {
    {GamepadDevice::ELEMENT_LEFT_STICK_X, SDL_SCANCODE_D, SDL_SCANCODE_A},
    {GamepadDevice::ELEMENT_LEFT_STICK_Y, SDL_SCANCODE_W, SDL_SCANCODE_S},
    {GamepadDevice::ELEMENT_RIGHT_STICK_X, SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT},
    {GamepadDevice::ELEMENT_RIGHT_STICK_Y, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN},
    // Y, X and A take the first, second and third consumable (or, with the right shoulder, shell kind): 1, 3 and 4
    // take them in the order that the battle screen shows them. 2 is B, the clip's reload.
    {GamepadDevice::ELEMENT_BUTTON_Y, SDL_SCANCODE_1},
    {GamepadDevice::ELEMENT_BUTTON_B, SDL_SCANCODE_2},
    {GamepadDevice::ELEMENT_BUTTON_X, SDL_SCANCODE_3},
    {GamepadDevice::ELEMENT_BUTTON_A, SDL_SCANCODE_4},
    {GamepadDevice::ELEMENT_LEFT_SHOULDER, SDL_SCANCODE_Q},
    {GamepadDevice::ELEMENT_RIGHT_SHOULDER, SDL_SCANCODE_E},
    {GamepadDevice::ELEMENT_LEFT_TRIGGER, SDL_SCANCODE_LSHIFT},
    {GamepadDevice::ELEMENT_RIGHT_TRIGGER, SDL_SCANCODE_SPACE},
};

bool IsEditing()
{
    return UIControlSystem::Instance()->GetEditedTextField() != nullptr;
}

void Edit(const SDL_KeyboardEvent& event)
{
    const SDL_Keysym& key = event.keysym;
    const bool shift = key.mod & KMOD_SHIFT;
    const bool isV = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
    if ((isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && shift))
    {
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        OnText(clipboard ? clipboard.get() : "");
        return;
    }
    for (const auto& [code, editKey] : kEditKeys)
    {
        if (code == key.sym && !(event.repeat && editKey == EditKey::Enter))
        {
            UIControlSystem::Instance()->OnEditKey(editKey == EditKey::Tab && shift ? EditKey::BackTab : editKey);
        }
    }
}

void MoveGamepad(SDL_Scancode key, bool pressed)
{
    InputSystem* input = InputSystem::Instance();
    KeyboardDevice& keyboard = input->GetKeyboard();
    pressed ? keyboard.OnKeyPressed(key) : keyboard.OnKeyReleased(key);
    for (const auto& [element, positive, negative] : kPadKeys)
    {
        if (key == positive || key == negative)
        {
            input->SendGamepadElement(element,
                                      float(keyboard.IsKeyPressed(positive) - keyboard.IsKeyPressed(negative)));
        }
    }
}
} // namespace

void OnKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keysym& key = event.keysym;
    const bool pressed = event.type == SDL_KEYDOWN;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK)
    {
        if (pressed && !event.repeat)
        {
            InputSystem::Instance()->SendKey(UIEvent::KEY_BACK);
        }
    }
    else if (pressed && (IsEditing() || key.sym == SDLK_TAB))
    {
        Edit(event);
    }
    else if (key.scancode != SDL_SCANCODE_UNKNOWN)
    {
        MoveGamepad(key.scancode, pressed);
    }
}

void OnText(const char* utf8)
{
    if (*utf8 != '\0')
    {
        UIControlSystem::Instance()->OnTextInput(UTF8Utils::EncodeToWideString(utf8));
    }
}

void Update()
{
    // The system makes text of a key only while text input is on, and at the moment it reads the key. A key typed at
    // once after the tap that gives a field the keyboard is read in the same batch of events as the tap, before the end
    // of that frame. So text input is on while a field is shown; what is typed while none has the focus goes nowhere.
    // Only where text input brings up a keyboard on the screen does it wait for the focus.
    const bool wanted =
        IsEditing() || (!SDL_HasScreenKeyboardSupport() && UIControlSystem::Instance()->IsTextFieldShown());
    if (wanted != bool(SDL_IsTextInputActive()))
    {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}
} // namespace Pelma::KeyboardInput
